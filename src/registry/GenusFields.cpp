// The fields of the genus gene: the creature's species and its parents' monikers.
#include <string>

#include "model/genes/GenusGene.h"
#include "registry/EnumerationFields.h"
#include "registry/FieldValueConverters.h"
#include "registry/GeneFieldRegistry.h"
#include "registry/MemberFields.h"

namespace
{

// The same spelling is used by the help texts and their tables, which compare whole strings. A
// change here alone would part the fields from their documentation.
constexpr char ClassName[] = "GenusGene";

GeneFieldDefinition SpeciesField()
{
    GeneFieldDefinition definition =
        MakeField("genus", "Species", "Species", "Genus", GeneFieldValueKind::Enumeration,
                  GeneFieldControlKind::Choice, 0.0, 3.0);
    // Has to come before the formatter and the parser are made, since both copy the list as it is
    // at that moment.
    definition.choices = SpeciesChoices();
    BindEnumeration(definition, &GenusGene::GetGenus, &GenusGene::SetGenus);
    // The list is captured by value because the lambda outlives this function's local definition;
    // a reference to it would dangle.
    definition.formatter = [choices = definition.choices](const std::any& value, const Gene*)
    { return ChoiceOrUnknown(choices, value); };
    definition.parser = [choices = definition.choices](const std::string& text)
    { return std::any(ChoiceOrDecimal(choices, text)); };
    return definition;
}

// DNA1 and DNA2 keep 4 bytes of a moniker and DNA3 32, so the text control takes that many
// characters. The setter stores the whole text; the DNA writer cuts it.
GeneFieldDefinition MonikerField(std::string key, std::string label, std::string shortLabel,
                                 const std::string& (GenusGene::*get)() const,
                                 void (GenusGene::*set)(std::string), std::int32_t firstGeneration,
                                 std::int32_t lastGeneration)
{
    GeneFieldDefinition definition =
        MakeField(std::move(key), std::move(label), std::move(shortLabel), "Lineage",
                  GeneFieldValueKind::Moniker, GeneFieldControlKind::Text);
    // An upper limit of 2 gives 4 characters and 999 gives 32. A range must not run across 2 and
    // 3: one from 1 to 999 would allow 32 characters for DNA1 too.
    definition.maxLength = lastGeneration <= 2 ? 4 : 32;
    definition.minGameVersion = firstGeneration;
    definition.maxGameVersion = lastGeneration;
    // The any holds its own copy of the text, so later changes to the gene don't reach a value
    // already read.
    definition.getter = [get](const Gene* gene) { return std::any((AsGeneClass<GenusGene>(gene).*get)()); };
    // The value must hold exactly a std::string. Anything else, even a character pointer, makes
    // any_cast throw std::bad_any_cast before the gene is changed.
    definition.setter = [set](Gene* gene, const std::any& value)
    { (AsGeneClass<GenusGene>(gene).*set)(std::any_cast<std::string>(value)); };
    definition.formatter = FormatTextFieldValue;
    definition.parser = ParseTextFieldValue;
    return definition;
}

} // namespace

void GeneFieldRegistry::RegisterGenusFields()
{
    BeginGeneClass(ClassName);
    RegisterCommonHeaderFields(ClassName);
    RegisterField(ClassName, SpeciesField());
    // Each moniker is registered twice with the same key and accessors. The ranges 1 to 2 and 3 to
    // 999 don't overlap, so a game version fits just one definition and its text length.
    RegisterField(ClassName, MonikerField("mum", "Mother's Moniker", "Mum", &GenusGene::GetMum,
                                          &GenusGene::SetMum, 1, 2));
    RegisterField(ClassName, MonikerField("mum", "Mother's Moniker", "Mum", &GenusGene::GetMum,
                                          &GenusGene::SetMum, 3, 999));
    RegisterField(ClassName, MonikerField("dad", "Father's Moniker", "Dad", &GenusGene::GetDad,
                                          &GenusGene::SetDad, 1, 2));
    RegisterField(ClassName, MonikerField("dad", "Father's Moniker", "Dad", &GenusGene::GetDad,
                                          &GenusGene::SetDad, 3, 999));
}
