#include "model/genes/HalfLivesGene.h"
#include "registry/ClassFieldBuilders.h"
#include "registry/FieldValueConverters.h"
#include "registry/GeneFieldRegistry.h"

// Neither field is compared: the gene lists and compares its half-lives per chemical itself.
// The table is edited only through the half-lives editor and the gene, so both setters do
// nothing.
void GeneFieldRegistry::RegisterHalfLivesFields()
{
    using namespace ClassFieldBuilders;
    using Kind = GeneFieldValueKind;
    using Control = GeneFieldControlKind;

    const std::string className = "HalfLivesGene";
    BeginGeneClass(className);
    RegisterCommonHeaderFields(className);

    GeneFieldDefinition table = MakeField("half_lives", "Chemical Half-Lives", "Half-Lives", "Chemistry",
                                          Kind::HalfLivesTable, Control::HalfLivesEditor, 0.0, 255.0);
    table.compared = false;
    // A view into the gene, not a copy: it shows later changes of the table.
    table.getter = [](const Gene* gene)
    { return std::any(&AsGeneClass<HalfLivesGene>(gene).GetHalfLives()); };
    table.setter = [](Gene*, const std::any&) {};
    table.formatter = [](const std::any&, const Gene*) { return std::string("256 Chemical Half-Lives"); };
    RegisterField(className, table);

    // Exists for the editor and the field help; it holds no gene data.
    GeneFieldDefinition selected = MakeField("half_life", "Half life of selected chemical", "Half-life",
                                             "Chemistry", Kind::UInt8, Control::Slider, 0.0, 255.0);
    selected.compared = false;
    selected.getter = [](const Gene*) { return std::any(std::uint8_t{0}); };
    selected.setter = [](Gene*, const std::any&) {};
    selected.formatter = FormatByteFieldValue;
    selected.parser = ParseByteFieldValue;
    RegisterField(className, selected);
}
