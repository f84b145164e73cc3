/*
 * Describes the two fields of the initial concentration gene to the registry: a chemical picked by
 * number and a concentration from 0 to 1. The common header fields go in first, then each
 * definition is built, bound to the gene's getter and setter, given its text converters and
 * registered.
 */
#include "model/genes/InitialConcentrationGene.h"
#include "registry/ClassFieldBuilders.h"
#include "registry/FieldValueConverters.h"
#include "registry/GeneFieldRegistry.h"
#include "registry/NamedValueConverters.h"

void GeneFieldRegistry::RegisterInitialConcentrationFields()
{
    using namespace ClassFieldBuilders;
    using Kind = GeneFieldValueKind;
    using Control = GeneFieldControlKind;

    const std::string className = "InitialConcentrationGene";
    BeginGeneClass(className);
    RegisterCommonHeaderFields(className);

    GeneFieldDefinition chemical = MakeField("chemical", "Chemical", "Chem", "Concentration", Kind::Chemical,
                                             Control::Choice, 0.0, 255.0);
    BindAccessors(chemical, &InitialConcentrationGene::GetChemical, &InitialConcentrationGene::SetChemical);
    chemical.formatter = FormatChemicalFieldValue;
    chemical.parser = ParseChemicalFieldValue;
    RegisterField(className, chemical);

    GeneFieldDefinition amount = MakeField("amount", "Concentration", "Amount", "Concentration", Kind::Float,
                                           Control::Slider, 0.0, 1.0);
    // The bound setter casts to exactly the type SetAmount takes, so the parser has to produce
    // that type.
    BindAccessors(amount, &InitialConcentrationGene::GetAmount, &InitialConcentrationGene::SetAmount);
    amount.formatter = FormatFloatFieldValue;
    amount.parser = ParseFloatFieldValue;
    RegisterField(className, amount);
}
