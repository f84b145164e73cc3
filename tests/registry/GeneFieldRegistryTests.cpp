/*
 * Checks the lists of the field registry: which definitions belong to a class, which of them a
 * generation uses, and how their values are shown. The tests work mostly on a probe class whose
 * fields differ between generations and include a repeated key. They register or place the probe
 * first, since the registry is one shared object and an unknown class gives only empty lists.
 * Several checks address entries by index, so they depend on the order of the fields as well as on
 * their presence.
 */
#include "registry/GeneFieldRegistry.h"

#include <algorithm>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "model/GeneTypes.h"
#include "registry/GeneComparison.h"
#include "support/ProbeGene.h"
#include "support/WarningRecorder.h"

namespace
{

std::vector<std::string> KeysOf(const std::vector<GeneFieldDefinition>& definitions)
{
    std::vector<std::string> keys;
    for (const GeneFieldDefinition& definition : definitions)
        keys.push_back(definition.key);
    return keys;
}

std::vector<std::string> LabelsOf(const std::vector<std::pair<std::string, std::string>>& fields)
{
    std::vector<std::string> labels;
    for (const auto& [label, text] : fields)
        labels.push_back(label);
    return labels;
}

// Gives the probe class and the classes that FindGeneTypeInfo knows for types 0 to 3 and subtypes
// 0 to 8. A pair it does not know gives null and is skipped.
std::vector<std::string> AllClassNames()
{
    std::vector<std::string> names{"ProbeGene"};
    for (int type = 0; type < 4; ++type)
    {
        for (int subtype = 0; subtype < 9; ++subtype)
        {
            if (const GeneTypeInfo* info =
                    FindGeneTypeInfo(static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(subtype)))
                names.emplace_back(info->className);
        }
    }
    return names;
}

TEST(GeneFieldRegistry, initialize_again_changes_no_list)
{
    RegisterProbeClass("ProbeGene");
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    std::map<std::string, std::size_t> sizes;
    // Taken before the further Initialize calls; fields registered a second time would make a list
    // longer.
    for (const std::string& name : AllClassNames())
        sizes[name] = registry.GetClassFields(name).size();

    // Two threads call Initialize side by side, so the test covers simultaneous calls as well as
    // repeated ones.
    std::thread other([&registry] { registry.Initialize(); });
    registry.Initialize();
    // The other thread must end before the lists are read again, and a std::thread destroyed
    // without join would terminate the program.
    other.join();

    for (const std::string& name : AllClassNames())
        EXPECT_EQ(registry.GetClassFields(name).size(), sizes[name]) << name;
}

TEST(GeneFieldRegistry, find_field_gives_the_later_definition_of_a_repeated_key)
{
    RegisterProbeClass("ProbeGene");
    const GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    // The probe class defines stage twice, as "Old Stage" and as "Stage". A lookup by key has no
    // generation to choose by and returns the later one.
    const GeneFieldDefinition* stage = registry.FindField("ProbeGene", "stage");
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->displayName, "Stage");
    EXPECT_EQ(registry.FindField("ProbeGene", "missing"), nullptr);
    EXPECT_EQ(registry.FindField("NoSuchGene", "stage"), nullptr);
}

TEST(GeneFieldRegistry, field_lists_follow_the_generation)
{
    RegisterProbeClass("ProbeGene");
    const GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    // The probe's own keys in generation 1. Here stage occurs once although it has two
    // definitions, because the list holds just the one for that generation.
    const std::vector<std::string> own1 = {"level",  "rate", "early", "stage",  "mode_a", "mode_b", "raw",
                                           "hidden", "note", "flags", "approx", "rule",   "derived"};
    std::vector<std::string> keys1 = KeysOf(registry.GetFieldsForVersion("ProbeGene", 1));
    // Ten header fields come before the probe's own, which therefore start at index 10.
    EXPECT_EQ(std::vector<std::string>(keys1.begin() + 10, keys1.end()), own1);

    const std::vector<GeneFieldDefinition> fields3 = registry.GetFieldsForVersion("ProbeGene", 3);
    const std::vector<std::string> keys3 = KeysOf(fields3);
    EXPECT_NE(std::ranges::find(keys3, "late"), keys3.end());
    EXPECT_EQ(std::ranges::find(keys3, "early"), keys3.end());
    // Same key, other definition: "Stage" is at index 17 here, whereas generation 1 has stage at
    // 10 + 3 = 13 and shows it as "Old Stage".
    EXPECT_EQ(fields3[17].displayName, "Stage");
    EXPECT_TRUE(registry.GetFieldsForVersion("NoSuchGene", 3).empty());

    const ProbeGene gene;
    // This gene has no genome, and with no game given either, the query falls back to the
    // generation 3 list. A game that is given decides the list by itself.
    EXPECT_EQ(KeysOf(registry.GetFieldsForGame(&gene, nullptr)), keys3);
    EXPECT_EQ(KeysOf(registry.GetFieldsForGame(&gene, GameVersionRegistry::Instance().GetC1())), keys1);
    // GetFields does not filter by generation, so it has as many entries as the class list.
    EXPECT_EQ(registry.GetFields(&gene).size(), registry.GetClassFields("ProbeGene").size());
    EXPECT_TRUE(registry.GetFields(nullptr).empty());
    EXPECT_TRUE(registry.GetFieldsForGame(nullptr, nullptr).empty());
}

TEST(GeneFieldRegistry, formatted_fields_list_the_compared_fields_of_the_gene_generation)
{
    PlacedProbe probe = MakePlacedProbe(1);
    probe.gene->level = 12;
    probe.gene->modeB = true;
    const auto fields = GeneFieldRegistry::Instance().GetFormattedFields(probe.gene);
    // Seventeen labels: five from the header and twelve of the probe's thirteen generation 1
    // fields. The one left out is hidden.
    EXPECT_EQ(LabelsOf(fields),
              (std::vector<std::string>{"Switch On", "Mutability Flags", "Gene ID", "Generation",
                                        "Sex Restriction", "Level", "Rate", "Early", "Old Stage", "Mode A",
                                        "Mode B", "Raw", "Note", "Flags", "Approx", "Rule", "Derived"}));
    // Each word brings its own trailing space, so the text ends with one.
    EXPECT_EQ(fields[1].second, "Mutable Duplicable Cut ");
    EXPECT_EQ(fields[5].second, "12");
    EXPECT_EQ(fields[10].second, "Yes");
    EXPECT_EQ(fields[11].second, "N/A");
    EXPECT_EQ(GetFormattedFields(*probe.gene), fields);

    // The temporary probe lives until the end of this statement, which is long enough for the
    // call; what is kept afterwards is text.
    const auto dna3 = GetFormattedFields(*MakePlacedProbe(3).gene);
    // In generation 1 this index holds "Sex Restriction", so the header labels also depend on the
    // generation.
    EXPECT_EQ(LabelsOf(dna3)[4], "Mutability Degree");
    EXPECT_EQ(LabelsOf(dna3)[5], "Variant");
}

TEST(GeneFieldRegistry, formatted_fields_of_a_gene_without_version_are_empty)
{
    const PlacedProbe loose = MakePlacedProbe(0);
    WarningRecorder recorder;
    EXPECT_TRUE(GetFormattedFields(*loose.gene).empty());
    // One call gives one warning. Without a genome the message ends at the parent line; with one,
    // as below, a further line says that the version is missing.
    EXPECT_EQ(
        recorder.warnings,
        std::vector<std::string>{"ERROR: GetFormattedFields() called on gene without version information\n"
                                 "  Gene type: ProbeGene\n"
                                 "  Has parent genome: no"});

    RegisterProbeClass("ProbeGene");
    // A genome that is given no game version is the second way for a gene to be without one.
    Genome genome;
    genome.AddGene(std::make_unique<ProbeGene>());
    // Cleared so that the next comparison sees the new warning alone.
    recorder.warnings.clear();
    EXPECT_TRUE(GetFormattedFields(*genome.GetGene(0)).empty());
    EXPECT_EQ(
        recorder.warnings,
        std::vector<std::string>{"ERROR: GetFormattedFields() called on gene without version information\n"
                                 "  Gene type: ProbeGene\n"
                                 "  Has parent genome: yes\n"
                                 "  Parent genome has version: no"});
}

TEST(GeneFieldRegistry, queries_hand_out_no_copies_of_the_class_list)
{
    RegisterProbeClass("ProbeGene");
    const GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    // The result is taken by value, yet its first element has the same address as the definition
    // FindField returns. It is therefore a view of the registry's own list; a copied vector would
    // hold its elements elsewhere.
    const auto fields = registry.GetClassFields("ProbeGene");
    EXPECT_EQ(&fields[0], registry.FindField("ProbeGene", "switch_on"));
    EXPECT_TRUE(registry.GetClassFields("NoSuchGene").empty());
}

} // namespace
