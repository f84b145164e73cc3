/*
 * Builds small genomes gene by gene, runs ValidateGenome over them and compares the resulting
 * issue list as a whole, so both the content and the order of the issues are pinned. The
 * hand-built genomes come either from MakeGenome with a game version or from a bare Genome without
 * one, which decides which checks can report anything. The last test loads fixture files instead
 * and asks only for repeatable results and non-empty descriptions, because their exact issues are
 * not spelled out here.
 */
#include "analysis/GenomeValidator.h"

#include <gtest/gtest.h>

#include "analysis/AnalysisGenomes.h"
#include "analysis/ValidationTestSupport.h"
#include "io/GenomeFile.h"
#include "model/GenomeReader.h"
#include "model/genes/ReactionGene.h"
#include "model/genes/ReceptorGene.h"
#include "support/Fixtures.h"

namespace
{

ReactionGene* AddReaction(Genome& genome, std::uint8_t reactant1Proportion)
{
    return AddGene<ReactionGene>(genome,
                                 [&](ReactionGene& r) { r.SetReactant1Proportion(reactant1Proportion); });
}

// Order and repeats are kept, so comparing the result with a list checks the sequence of the
// checks as well as how often each one reports.
std::vector<std::string> Categories(const ValidationIssueList& issues)
{
    std::vector<std::string> categories;
    for (const ValidationIssue& issue : issues)
        categories.push_back(issue.category);
    return categories;
}

} // namespace

TEST(GenomeValidator, no_genome_gives_one_general_error)
{
    // A default context holds no genome. The issue's severity 2 is what the summary counts as an
    // error.
    const ValidationIssueList issues = ValidateGenome(ValidationContext{});
    EXPECT_EQ(issues, (ValidationIssueList{ValidationIssue(2, "General", "No genome loaded", nullptr)}));
    EXPECT_EQ(FormatValidationSummary(issues), "Validation complete: 1 error");
}

TEST(GenomeValidator, checks_run_in_their_fixed_order_whatever_the_gene_positions)
{
    auto genome = MakeGenome(C3());
    // The two reactions share their identity but not a block.
    auto* first = AddReaction(*genome, 0);
    // The receptor sits at position 1, between the reactions at 0 and 2. Both duplicate issues
    // still come before the receptor's own, which sorting by gene position would not give.
    auto* receptor = AddReceptorOn(*genome, 2, 0, 3);
    AddReaction(*genome, 1);
    first->SetRate(0.0f);
    const ValidationIssueList issues = ValidateGenome(ValidationContext{genome.get()});
    const std::vector<std::string> categories = Categories(issues);
    const std::vector<std::string> expected{"Duplicate IDs",
                                            "Duplicate IDs",
                                            "Invalid Reaction Proportion",
                                            "Reaction Rate Prevents Chemical Conversion",
                                            "Unknown Receptor Locus",
                                            "Required Genes",
                                            "No Half-Lives Gene at Birth"};
    EXPECT_EQ(categories, expected);
    EXPECT_EQ(IssuesOf(issues, "Unknown Receptor Locus")[0].gene, receptor);
}

TEST(GenomeValidator, a_genome_without_game_version_still_gets_its_version_free_checks)
{
    // A bare Genome has no game version. Locus 200 therefore brings no "Unknown Receptor Locus",
    // and the half-lives check is absent from the expected list too.
    Genome genome;
    AddReceptorOn(genome, 2, 0, 200);
    AddReaction(genome, 17);
    AddTract(genome, "gone", "");
    AddGait(genome, {0});
    AddPose(genome, 1)->SetPoseString("");
    const std::vector<std::string> expected{
        "Missing Dependencies", "Dependencies", "Invalid Reaction Proportion",
        "Required Genes",       "Empty Gait",   "Invalid Pose String"};
    EXPECT_EQ(Categories(ValidateGenome(ValidationContext{&genome})), expected);
}

TEST(GenomeValidator, validating_twice_gives_the_same_list)
{
    auto genome = MakeGenome(C2());
    AddReceptorOn(*genome, 2, 0, 9);
    AddReaction(*genome, 0);
    AddLobe(*genome)->SetFlags(GeneFlags::FemaleOnly);
    const ValidationIssueList first = ValidateGenome(ValidationContext{genome.get()});
    // Without this, two empty lists would satisfy the comparison below.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(ValidateGenome(ValidationContext{genome.get()}), first);
}

TEST(GenomeValidator, every_fixture_genome_validates_the_same_way_each_time)
{
    for (const char* file : {"c1-mum1.gen", "c2-export.gen", "c3-lilo.gen"})
    {
        const auto path = FindFixture(std::string("genomes/") + file);
        // GTEST_SKIP returns from the test, so one missing fixture also ends the run for the files
        // after it.
        if (!path)
            GTEST_SKIP() << "fixture " << file << " not found";
        Genome genome;
        GenomeReader reader;
        ASSERT_TRUE(LoadGenomeFile(reader, path->string(), genome)) << file;
        const ValidationIssueList first = ValidateGenome(ValidationContext{&genome});
        // Both runs use the same Genome object: a check that altered the genome would show up as a
        // difference, and the gene pointers in the issues stay comparable.
        const ValidationIssueList second = ValidateGenome(ValidationContext{&genome});
        EXPECT_EQ(second, first) << file;
        for (const ValidationIssue& issue : first)
            EXPECT_FALSE(issue.description.empty()) << file << ": " << issue.category;
        EXPECT_EQ(FormatValidationSummary(second), FormatValidationSummary(first)) << file;
    }
}
