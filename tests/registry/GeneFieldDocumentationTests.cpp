/*
 * Checks how help records are added to the field registry and found again. A record covers a set
 * of generations and a set of target games, both given as bit masks, and names the keys it
 * explains. Registration throws when a record does not fit the fields of its class or explains a
 * key twice for the same generation and target; queries then pick records by generation, target
 * and exact key. The registry is shared by the whole process, so the tests build class names of
 * their own before they register anything.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "registry/GeneFieldRegistry.h"
#include "support/ProbeGene.h"

namespace
{

// Both masks use one bit per choice. In games, 1, 2 and 4 stand for generations 1, 2 and 3, so 3
// means the first two and 7 means all three; in targets, 1 is Docking Station and 2 is Village.
// The text is derived from the title, by which the tests tell records apart.
GeneFieldDocumentation Record(std::string title, std::uint8_t games, std::uint8_t targets,
                              std::vector<std::string> fieldKeys, std::vector<std::string> extraKeys = {})
{
    GeneFieldDocumentation record;
    record.section = "Probe";
    record.title = std::move(title);
    record.games = games;
    record.targets = targets;
    record.fieldKeys = std::move(fieldKeys);
    record.extraKeys = std::move(extraKeys);
    record.text = "Help for " + record.title;
    return record;
}

// A class of its own for every test, so that the records of one test never meet another's.
std::string FreshClass(bool withLobeField)
{
    // Kept for the life of the process, so the names run on as DocProbe1Gene, DocProbe2Gene and so
    // forth even when a test is repeated.
    static int counter = 0;
    const std::string name = "DocProbe" + std::to_string(++counter) + "Gene";
    using Access = GeneFieldRegistryTestAccess;
    Access::BeginGeneClass(name);
    // These supply expression_variant and is_ignored, which the refusal cases use as keys.
    Access::RegisterCommonHeaderFields(name);
    // The probe fields read the same member, since only their keys matter to help records.
    Access::RegisterField(name, ProbeByteField("tissue", "Tissue", &ProbeGene::level));
    Access::RegisterField(name, ProbeByteField("half_life", "Half-life", &ProbeGene::level));
    // With this field, lobe/number has an owner and must be a field key; without it, it is
    // accepted as an extra key.
    if (withLobeField)
        Access::RegisterField(name, ProbeByteField("lobe", "Lobe", &ProbeGene::level));
    return name;
}

// Turns the outcome into text that can be compared: the message of the exception when the record
// is refused, an empty string when it is accepted. Only std::logic_error and types derived from it
// are caught; another exception goes through and fails the test.
std::string RegistrationError(const std::string& className, GeneFieldDocumentation record)
{
    try
    {
        GeneFieldRegistry::Instance().RegisterFieldDocumentation(className, std::move(record));
    }
    catch (const std::logic_error& error)
    {
        return error.what();
    }
    return "";
}

TEST(GeneFieldDocumentation, records_that_do_not_fit_the_fields_are_refused)
{
    struct Case
    {
        GeneFieldDocumentation record;
        bool withLobeField;
        // Holds the part after the class name and title, which the loop adds; empty means the
        // record is accepted.
        std::string message;
    };
    // The refusals of 0, 8 and 9 show the edges of a three-bit mask. A key may go deeper than a
    // field, as in tissue/brain, but the part before the slash has to name one. The field must
    // also exist in the generations of the mask: expression_variant fails with 7, which includes
    // generation 1, and passes with 4, which is generation 3 alone.
    const Case cases[] = {
        {Record("T", 0, 1, {"tissue"}), false, "invalid games"},
        {Record("T", 8, 1, {"tissue"}), false, "invalid games"},
        {Record("T", 1, 0, {"tissue"}), false, "invalid targets"},
        {Record("T", 1, 9, {"tissue"}), false, "invalid targets"},
        {Record("T", 7, 7, {"tissue/brain"}), false, ""},
        {Record("T", 7, 7, {"lobe/number"}), false, "no field for key lobe/number"},
        {Record("T", 7, 1, {"expression_variant"}), false, "expression_variant is not in C1"},
        {Record("T", 4, 1, {"expression_variant"}), false, ""},
        {Record("T", 3, 1, {"is_ignored/on"}), false, "is_ignored/on is not in C1"},
        {Record("T", 1, 1, {}, {"lobe/number"}), false, ""},
        {Record("T", 1, 1, {}, {"lobe/number"}), true, "lobe/number belongs in field keys"},
        {Record("T", 1, 1, {"tissue", "tissue"}), false, "empty or repeated key tissue"},
        {Record("T", 1, 1, {"tissue"}, {""}), false, "empty or repeated key "},
    };
    for (const Case& c : cases)
    {
        // A fresh class per row keeps a record accepted in one row from clashing with a later row.
        const std::string className = FreshClass(c.withLobeField);
        const std::string expected = c.message.empty() ? "" : className + " help \"T\": " + c.message;
        EXPECT_EQ(RegistrationError(className, c.record), expected) << c.message;
    }
    // A class not made by these tests is held to the same check, and the refusal leaves its help
    // unchanged.
    EXPECT_EQ(RegistrationError("HalfLivesGene", Record("T", 0, 1, {"half_life"})),
              "HalfLivesGene help \"T\": invalid games");
}

TEST(GeneFieldDocumentation, a_key_is_explained_once_per_generation_and_target)
{
    const std::string className = FreshClass(false);
    // Masks 3 and 4 share no generation, so two records may explain the same key.
    EXPECT_EQ(RegistrationError(className, Record("First", 3, 1, {"tissue"})), "");
    EXPECT_EQ(RegistrationError(className, Record("Second", 4, 1, {"tissue"})), "");
    // Games 2 and 3 share generation 2, and targets 3 and 1 share Docking Station, so this record
    // meets "First" over tissue; "Second" covers generation 3 and does not clash. The free key
    // half_life comes before the clashing one, and its later registration by "Fourth" proves that
    // nothing of this record was kept.
    EXPECT_EQ(RegistrationError(className, Record("Third", 2, 3, {"half_life", "tissue"})),
              className + " help \"Third\": tissue is already explained by \"First\"");
    // Same key and generations as "First", but targets 2 and 1 have no bit in common.
    EXPECT_EQ(RegistrationError(className, Record("Other target", 3, 2, {"tissue"})), "");
    // A refused record is not added.
    EXPECT_EQ(RegistrationError(className, Record("Fourth", 2, 1, {"half_life"})), "");
}

TEST(GeneFieldDocumentation, queries_select_by_generation_target_and_exact_key)
{
    const std::string className = FreshClass(false);
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.RegisterFieldDocumentation(className, Record("Brain tissue", 7, 1, {"tissue/brain"}));
    registry.RegisterFieldDocumentation(className, Record("Early half-life", 3, 1, {"half_life"}));
    registry.RegisterFieldDocumentation(className, Record("Half-life", 4, 7, {"half_life"}));
    registry.RegisterFieldDocumentation(className, Record("Village tissue", 4, 2, {"tissue"}));

    const auto titles = [](const std::vector<const GeneFieldDocumentation*>& records)
    {
        std::vector<std::string> list;
        for (const GeneFieldDocumentation* record : records)
            list.push_back(record->title);
        return list;
    };
    using Titles = std::vector<std::string>;
    // Generation 3 is bit 4: masks 7 and 4 contain it, 3 & 4 is 0 and drops the early record, and
    // the village record fails on its target. The expected titles stand in the order of
    // registration.
    EXPECT_EQ(titles(registry.GetFieldDocumentation(className, 3, TargetGame::Creatures3DockingStation)),
              (Titles{"Brain tissue", "Half-life"}));
    EXPECT_EQ(titles(registry.GetFieldDocumentation(className, 3, TargetGame::CreaturesVillagePlayground)),
              (Titles{"Half-life", "Village tissue"}));
    // Generation 1 is bit 1, which masks 7 and 3 contain and mask 4 does not.
    EXPECT_EQ(titles(registry.GetFieldDocumentation(className, 1, TargetGame::Creatures3DockingStation)),
              (Titles{"Brain tissue", "Early half-life"}));
    // Generations run from 1 to 3; a number on either side gives an empty list and no error, as
    // does an unknown class.
    EXPECT_TRUE(registry.GetFieldDocumentation(className, 0, TargetGame::Creatures3DockingStation).empty());
    EXPECT_TRUE(registry.GetFieldDocumentation(className, 4, TargetGame::Creatures3DockingStation).empty());
    EXPECT_TRUE(
        registry.GetFieldDocumentation("NoSuchGene", 3, TargetGame::Creatures3DockingStation).empty());

    // Generation 2 is bit 2 of mask 3, so the early record is found and not the one for generation
    // 3.
    const GeneFieldDocumentation* found =
        registry.FindFieldDocumentation(className, "half_life", 2, TargetGame::Creatures3DockingStation);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->title, "Early half-life");
    // A record for tissue/brain does not answer for tissue, and the record with the plain key is
    // for Village only.
    EXPECT_EQ(registry.FindFieldDocumentation(className, "tissue", 3, TargetGame::Creatures3DockingStation),
              nullptr);
    EXPECT_NE(
        registry.FindFieldDocumentation(className, "tissue/brain", 3, TargetGame::Creatures3DockingStation),
        nullptr);
    EXPECT_EQ(
        registry.FindFieldDocumentation(className, "half_life", 0, TargetGame::Creatures3DockingStation),
        nullptr);
}

TEST(GeneFieldDocumentation, gene_queries_take_generation_and_target_from_the_genome)
{
    const std::string className = FreshClass(false);
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    // Mask 4 with target 2 limits this record to generation 3 and Village.
    registry.RegisterFieldDocumentation(className, Record("Half-life", 4, 2, {"half_life"}));

    PlacedProbe village = MakePlacedProbe(3, className);
    EXPECT_TRUE(registry.GetFieldDocumentationForGene(village.gene).empty());
    EXPECT_EQ(registry.FindFieldDocumentationForGene(village.gene, "half_life"), nullptr);
    // The target is taken from the genome when the query runs, so changing it brings the record
    // into view without registering again.
    village.genome->SetTargetGame(TargetGame::CreaturesVillagePlayground);
    EXPECT_EQ(registry.GetFieldDocumentationForGene(village.gene).size(), 1u);
    ASSERT_NE(registry.FindFieldDocumentationForGene(village.gene, "half_life"), nullptr);

    // Generation 0 gives a probe without a genome, so there is no generation or target to query
    // by; like a null gene, it finds nothing.
    const PlacedProbe loose = MakePlacedProbe(0, className);
    EXPECT_TRUE(registry.GetFieldDocumentationForGene(loose.gene).empty());
    EXPECT_EQ(registry.FindFieldDocumentationForGene(loose.gene, "half_life"), nullptr);
    EXPECT_TRUE(registry.GetFieldDocumentationForGene(nullptr).empty());
    EXPECT_EQ(registry.FindFieldDocumentationForGene(nullptr, "half_life"), nullptr);
}

} // namespace
