/*
 * Builds small genomes gene by gene, runs the genome validator on them and checks the issues of
 * one category at a time: repeated gene IDs, unresolved references, a required genus gene and too
 * few brain lobes. Expected texts are compared whole, so a change of wording in the checks has to
 * be made here too. Where a test names gene numbers, they are the zero-based order in which the
 * test added the genes.
 */
#include "analysis/StructureChecks.h"

#include <gtest/gtest.h>

#include "analysis/AnalysisGenomes.h"
#include "analysis/ValidationTestSupport.h"
#include "model/GeneSourceBytes.h"
#include "model/genes/GenusGene.h"
#include "model/genes/ReactionGene.h"
#include "model/genes/ReceptorGene.h"

namespace
{

// The tail shared by the duplicate messages. It starts with a blank because it is appended
// straight to "... and ID 7".
constexpr const char* CrossoverText =
    " but aren't next to each other. Crossover lines parents' genomes up at the first "
    "gene with these, so offspring can repeat or lose the genes between them.";

// A genome of receptors whose IDs are the given ones, in order.
std::unique_ptr<Genome> GenomeWithIds(std::initializer_list<std::uint8_t> ids)
{
    // Since all of these are receptor genes, the ID alone decides whether two keys are equal.
    auto genome = MakeGenome(C3());
    for (const std::uint8_t id : ids)
        AddGene<ReceptorGene>(*genome, [&](ReceptorGene& gene) { gene.SetId(id); });
    return genome;
}

// The bytes a reader keeps: a marker, then the header's type, subtype and ID.
std::shared_ptr<const GeneSourceBytes> SourceWithHeader(std::array<std::uint8_t, 3> stored,
                                                        std::array<std::uint8_t, 3> written)
{
    // Both arrays give type, subtype and ID in that order, so {1, 0, 3} lands in the three bytes
    // after the marker as type 1, subtype 0, ID 3.
    const ByteVector storedBytes{'g', 'e', 'n', 'e', stored[0], stored[1], stored[2], 0};
    const ByteVector writtenBytes{'g', 'e', 'n', 'e', written[0], written[1], written[2], 0};
    return GeneSourceBytes::Make(3, storedBytes, writtenBytes);
}

} // namespace

TEST(StructureChecks, duplicates_in_separate_blocks_are_errors_on_every_gene)
{
    // Genes 0 and 1 form one block of ID 7 and gene 5 another. As there is more than one block,
    // every gene of the key is reported, also the two that are neighbours.
    auto genome = GenomeWithIds({7, 7, 1, 2, 3, 7});
    const ValidationIssueList issues = Validate(*genome, "Duplicate IDs");
    ASSERT_EQ(issues.size(), 3u);
    EXPECT_EQ(GenesOf(issues),
              (std::vector<Gene*>{genome->GetGene(0), genome->GetGene(1), genome->GetGene(5)}));
    for (const ValidationIssue& issue : issues)
    {
        EXPECT_EQ(issue.severity, ValidationSeverity::Error);
        EXPECT_EQ(issue.description,
                  std::string("Genes #0, #1 and #5 share type 1, subtype 0 and ID 7") + CrossoverText);
        // One copy of the list for all of them: a copy each grows with the square of the genes.
        EXPECT_EQ(&issue.description.Text(), &issues.front().description.Text());
    }
    // The three 7s are one unbroken block, which is allowed however long it is.
    EXPECT_TRUE(Validate(*GenomeWithIds({1, 2, 3, 4, 7, 7, 7}), "Duplicate IDs").empty());
}

TEST(StructureChecks, duplicate_keys_are_reported_in_key_order)
{
    // The loop leaves reaction 5, lobe 9, reaction 5, lobe 9 as genes 0 to 3. The lobes' key, type
    // 0, sorts before the reactions' type 1, so gene 1's issue comes before gene 0's. Each key
    // yields two issues, hence the looks at 0 and 2.
    auto genome = MakeGenome(C3());
    for (int i = 0; i < 2; ++i)
    {
        AddGene<ReactionGene>(*genome, [](ReactionGene& gene) { gene.SetId(5); });
        AddLobe(*genome)->SetId(9);
    }
    const ValidationIssueList issues = Validate(*genome, "Duplicate IDs");
    ASSERT_EQ(issues.size(), 4u);
    EXPECT_EQ(issues[0].description,
              std::string("Genes #1 and #3 share type 0, subtype 0 and ID 9") + CrossoverText);
    EXPECT_EQ(issues[2].description,
              std::string("Genes #0 and #2 share type 1, subtype 2 and ID 5") + CrossoverText);
}

TEST(StructureChecks, duplicates_are_keyed_by_the_bytes_the_file_holds_until_edited)
{
    auto genome = GenomeWithIds({3, 1, 4});
    // The reader changed ID 1 of the file to 3; the saved genome still holds 1.
    genome->GetGene(2)->SetSourceBytes(SourceWithHeader({1, 0, 1}, {1, 0, 4}));
    genome->GetGene(2)->SetId(4);
    EXPECT_EQ(Validate(*genome, "Duplicate IDs").size(), 0u);
    // Stored ID 3 equals that of gene 0, with gene 1 between them, so both are reported. The ID 4
    // the gene holds would clash with nothing, which shows that the stored bytes decide while the
    // gene still equals the written ones.
    genome->GetGene(2)->SetSourceBytes(SourceWithHeader({1, 0, 3}, {1, 0, 4}));
    EXPECT_EQ(Validate(*genome, "Duplicate IDs").size(), 2u);
    // Once edited, the gene is judged by what it holds now.
    genome->GetGene(2)->SetId(5);
    EXPECT_EQ(Validate(*genome, "Duplicate IDs").size(), 0u);
}

TEST(StructureChecks, unresolved_references_give_one_error_per_gene_and_a_warning_per_line)
{
    auto genome = MakeGenome(C3());
    // Neither end names a lobe of the genome, so this single tract has two unresolved references.
    auto* tract = AddTract(*genome, "gone", "lost");
    const ValidationIssueList issues = ValidateGenome(ValidationContext{genome.get()});
    const ValidationIssueList missing = IssuesOf(issues, "Missing Dependencies");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0], ValidationIssue(2, "Missing Dependencies",
                                          "This gene depends on genes that could not be found.", tract));
    // The category must match exactly, so this doesn't pick up the "Missing Dependencies" error.
    // The line issues carry no gene and name it through its summary in the text instead.
    const ValidationIssueList lines = IssuesOf(issues, "Dependencies");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], ValidationIssue(1, "Dependencies",
                                        tract->GetSummary() +
                                            ": Missing Brain Lobe with ID 'gone' (required by source lobe)",
                                        nullptr));
}

TEST(StructureChecks, only_the_success_line_of_the_integrity_check_is_dropped)
{
    auto satisfied = MakeGenome(C3());
    // One lobe serves as both ends of the tract, so nothing is left to report and the list must be
    // empty, without even a line of success.
    AddLobe(*satisfied, "driv");
    AddTract(*satisfied, "driv", "driv");
    EXPECT_TRUE(Validate(*satisfied, "Dependencies").empty());

    // A finding that merely holds the word is kept.
    auto genome = MakeGenome(C3());
    // Only one line is expected though the genome has no lobe at all, unlike the two lines for
    // "gone" and "lost" above.
    AddTract(*genome, "    ", "passed");
    EXPECT_EQ(DescriptionsOf(*genome, "Dependencies").size(), 1u);
}

TEST(StructureChecks, a_genome_needs_a_genus_gene_of_any_kind)
{
    auto genome = MakeGenome(C2());
    EXPECT_EQ(DescriptionsOf(*genome, "Required Genes"),
              (std::vector<std::string>{"No Genus gene found - genome must have at least one Genus gene"}));
    // The flag doesn't matter here: a genus gene that is not expressed still meets the
    // requirement.
    AddGene<GenusGene>(*genome)->SetFlags(GeneFlags::DoNotExpress);
    EXPECT_TRUE(Validate(*genome, "Required Genes").empty());
    // A genome without a version is still checked and gets the same single issue.
    Genome unversioned;
    EXPECT_EQ(Validate(unversioned, "Required Genes").size(), 1u);
}

TEST(StructureChecks, dna2_brains_with_too_few_lobes_are_errors_per_sex)
{
    // Expected for a count below 8. Exactly 8 gets the other text, and 9 gets none.
    const std::string fewer =
        "A C2 brain needs 8, or 9 in the Ostrand Edition. With fewer, the engine adds default "
        "lobes to reach that number and gives the brain no life force, so the creature dies "
        "when the brain first updates.";
    const std::string eight =
        "The Ostrand Edition needs 9, so it adds a default lobe and gives the brain no life "
        "force, and the creature dies when the brain first updates. The original engine needs 8.";
    struct Case
    {
        int sharedLobes;
        int maleOnlyLobes;
        std::vector<std::string> expected;
    };
    // Shared lobes count for both sexes and male-only ones for males alone. Equal counts are
    // merged into one "Both sexes" issue, otherwise females come first: 7 shared and 1 male-only
    // give 7 and 8, one text each. With 8 and 1 the males reach 9, so only the females are
    // reported.
    const Case cases[] = {
        {9, 0, {}},
        {8, 0, {"Both sexes build 8 brain lobes. " + eight}},
        {1, 0, {"Both sexes build 1 brain lobe. " + fewer}},
        {0, 0, {"Both sexes build 0 brain lobes. " + fewer}},
        {7, 1, {"Females build 7 brain lobes. " + fewer, "Males build 8 brain lobes. " + eight}},
        {8, 1, {"Females build 8 brain lobes. " + eight}},
    };
    for (const Case& c : cases)
    {
        auto genome = MakeGenome(C2());
        for (int i = 0; i < c.sharedLobes; ++i)
            AddLobe(*genome);
        for (int i = 0; i < c.maleOnlyLobes; ++i)
            AddLobe(*genome)->SetFlags(GeneFlags::MaleOnly);
        EXPECT_EQ(DescriptionsOf(*genome, "Too Few Brain Lobes"), c.expected) << c.sharedLobes << " lobes";
    }
    // These genomes have no lobes at all, yet the check stays silent because it applies to neither
    // version.
    for (const GameVersion* version : {C1(), C3()})
        EXPECT_TRUE(Validate(*MakeGenome(version), "Too Few Brain Lobes").empty());
}
