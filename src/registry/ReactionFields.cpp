/*
 * Describes the reaction gene to the field registry as eleven definitions: a proportion and a
 * chemical for each of two reactants and two products, the rate, and two captions. A helper makes
 * both fields of one side from its names and accessors and appends them to a list. The finished
 * list is then registered in its own order, after the common header fields.
 */
#include "model/genes/ReactionGene.h"
#include "registry/ClassFieldBuilders.h"
#include "registry/FieldValueConverters.h"
#include "registry/GeneFieldRegistry.h"
#include "registry/NamedValueConverters.h"

namespace
{

using namespace ClassFieldBuilders;
using Kind = GeneFieldValueKind;
using Control = GeneFieldControlKind;

using ByteGetter = std::uint8_t (ReactionGene::*)() const;
using ByteSetter = void (ReactionGene::*)(std::uint8_t);

// One reactant or product: its proportion, then its chemical.
void AddSide(std::vector<GeneFieldDefinition>& list, const std::string& key, const std::string& label,
             const std::string& shortLabel, const std::string& group, ByteGetter getProportion,
             ByteSetter setProportion, ByteGetter getChemical, ByteSetter setChemical)
{
    // For "reactant1" the key becomes "reactant1_proportion" and the short label "R1 Prop". The
    // range of 1 to 16 belongs to the definition; the parser receives the text alone and is not
    // told of it.
    GeneFieldDefinition proportion =
        MakeField(key + "_proportion", label + " Proportion", shortLabel + " Prop", group, Kind::UInt8,
                  Control::Spin, 1.0, 16.0);
    BindAccessors(proportion, getProportion, setProportion);
    proportion.formatter = FormatByteFieldValue;
    proportion.parser = ParseByteFieldValue;
    list.push_back(std::move(proportion));

    GeneFieldDefinition chemical =
        MakeField(key + "_chemical", label, shortLabel, group, Kind::Chemical, Control::Choice, 0.0, 255.0);
    BindAccessors(chemical, getChemical, setChemical);
    chemical.formatter = FormatChemicalFieldValue;
    chemical.parser = ParseChemicalFieldValue;
    list.push_back(std::move(chemical));
}

std::vector<GeneFieldDefinition> BuildReactionFields()
{
    std::vector<GeneFieldDefinition> list;
    // The four accessors differ only in name, not in type, so the compiler accepts a proportion
    // swapped with a chemical, or reactant 1 with reactant 2. Check the order here when changing a
    // call.
    AddSide(list, "reactant1", "Reactant 1", "R1", "Reactants", &ReactionGene::GetReactant1Proportion,
            &ReactionGene::SetReactant1Proportion, &ReactionGene::GetReactant1Chemical,
            &ReactionGene::SetReactant1Chemical);
    AddSide(list, "reactant2", "Reactant 2", "R2", "Reactants", &ReactionGene::GetReactant2Proportion,
            &ReactionGene::SetReactant2Proportion, &ReactionGene::GetReactant2Chemical,
            &ReactionGene::SetReactant2Chemical);
    AddSide(list, "product1", "Product 1", "P1", "Products", &ReactionGene::GetProduct1Proportion,
            &ReactionGene::SetProduct1Proportion, &ReactionGene::GetProduct1Chemical,
            &ReactionGene::SetProduct1Chemical);
    AddSide(list, "product2", "Product 2", "P2", "Products", &ReactionGene::GetProduct2Proportion,
            &ReactionGene::SetProduct2Proportion, &ReactionGene::GetProduct2Chemical,
            &ReactionGene::SetProduct2Chemical);

    // The field runs from 0.0 to 1.0, while the help texts for the rate speak in byte values such
    // as 128 and 172.
    GeneFieldDefinition rate =
        MakeField("rate", "Rate", "Rate", "Reaction", Kind::Float, Control::Slider, 0.0, 1.0);
    BindAccessors(rate, &ReactionGene::GetRate, &ReactionGene::SetRate);
    rate.formatter = FormatFloatFieldValue;
    rate.parser = ParseFloatFieldValue;
    list.push_back(std::move(rate));

    // The captions of the reaction dialog's two sections.
    list.push_back(MakeCaptionField("reactants", "Reactants"));
    list.push_back(MakeCaptionField("products", "Products"));
    return list;
}

} // namespace

void GeneFieldRegistry::RegisterReactionFields()
{
    const std::string className = "ReactionGene";
    BeginGeneClass(className);
    RegisterCommonHeaderFields(className);
    // The loop keeps the returned list alive until it ends, so the references into it stay valid.
    for (const GeneFieldDefinition& definition : BuildReactionFields())
        RegisterField(className, definition);
}
