// Matching two genomes gene by gene.
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/AnalysisGenomes.h"
#include "analysis/GenomeComparison.h"
#include "io/GenomeFile.h"
#include "model/GenomeReader.h"
#include "model/genes/OrganGene.h"
#include "registry/GeneFieldRegistry.h"
#include "support/Fixtures.h"

namespace
{

class GenomeComparisonTest : public testing::Test
{
protected:
    // Runs before each TEST_F. The registry is a single shared instance, so Initialize is called
    // repeatedly when several of these tests run in one process. The plain TEST cases build their
    // inputs by hand and do not go through this setup.
    void SetUp() override { GeneFieldRegistry::Instance().Initialize(); }
};

ReceptorGene* AddReceptor(Genome& genome, std::uint8_t id, std::uint8_t chemical = 0)
{
    return AddGene<ReceptorGene>(genome,
                                 [&](ReceptorGene& gene)
                                 {
                                     gene.SetId(id);
                                     gene.SetChemical(chemical);
                                 });
}

std::vector<DifferenceKind> Kinds(const std::vector<GeneDifference>& differences)
{
    std::vector<DifferenceKind> kinds;
    for (const GeneDifference& difference : differences)
        kinds.push_back(difference.kind);
    return kinds;
}

// Takes both genomes over, so the caller's pointers are null afterwards. Cloning a genome or
// reading its version has to happen before this call.
ComparisonResult Compare(std::unique_ptr<Genome> left, std::unique_ptr<Genome> right)
{
    return GenomeComparer().CompareGenomes(std::move(left), "left.gen", std::move(right), "right.gen");
}

// A failed load is recorded with the reader's message, but the genome is returned anyway. The
// calling test goes on with whatever was read, so its later checks can fail as well.
std::unique_ptr<Genome> LoadFixtureGenome(const std::filesystem::path& path)
{
    auto genome = std::make_unique<Genome>();
    GenomeReader reader;
    EXPECT_TRUE(LoadGenomeFile(reader, path.string(), *genome)) << reader.GetError();
    return genome;
}

} // namespace

TEST(AssignMinimumCost, finds_the_cheapest_assignment)
{
    // Entry i of the result is the column given to row i. In the third case, taking the cheap 50
    // for row 0 would force 105 on row 1, 155 in total, while {1, 0} costs 105 + 1 = 106. In the
    // fourth, {1, 0, 2} costs 1 + 2 + 2 = 5. When all costs are equal the rows keep their own
    // order.
    const std::vector<std::tuple<std::vector<std::vector<std::int64_t>>, std::vector<std::int32_t>>> cases = {
        {{}, {}},
        {{{7}}, {0}},
        {{{50, 105}, {1, 105}}, {1, 0}},
        {{{4, 1, 3}, {2, 0, 5}, {3, 2, 2}}, {1, 0, 2}},
        {{{0, 0}, {0, 0}}, {0, 1}},
    };
    for (const auto& [costs, expected] : cases)
        EXPECT_EQ(AssignMinimumCost(costs), expected);
}

TEST_F(GenomeComparisonTest, a_gene_moved_ahead_of_two_others_is_the_one_reordered)
{
    auto left = MakeGenome(C3());
    auto right = MakeGenome(C3());
    for (const std::uint8_t id : std::initializer_list<std::uint8_t>{1, 2, 3})
        AddReceptor(*left, id);
    // Genes 2 and 3 keep their order relative to each other, so gene 1 alone counts as moved,
    // although all three have a new position.
    for (const std::uint8_t id : std::initializer_list<std::uint8_t>{2, 3, 1})
        AddReceptor(*right, id);
    const ComparisonResult result = Compare(std::move(left), std::move(right));

    ASSERT_EQ(result.differences.size(), 3u);
    EXPECT_EQ(result.differences[0].kind, DifferenceKind::REORDERED);
    EXPECT_EQ(result.differences[0].geneId, 1);
    EXPECT_TRUE(result.differences[0].positionChanged);
    for (std::size_t k : {1u, 2u})
    {
        // An unmoved pair is kept as CHANGED even when no field differs, and it still carries its
        // field rows. Test HasDifferingField() to tell a real change from an equal pair; neither
        // the kind nor a non-empty row list is enough.
        EXPECT_EQ(result.differences[k].kind, DifferenceKind::CHANGED);
        EXPECT_FALSE(result.differences[k].HasDifferingField());
        EXPECT_FALSE(result.differences[k].fieldDifferences.empty());
    }
    const auto shown = result.FilterDifferences(false, false);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].geneId, 1);
    // The first argument hides position changes, which were the only difference here.
    EXPECT_TRUE(result.FilterDifferences(true, false).empty());
    EXPECT_EQ(result.leftName, "left.gen");
    EXPECT_EQ(result.rightGeneCount, 3);
}

TEST_F(GenomeComparisonTest, identical_genomes_show_nothing_and_are_fully_similar)
{
    auto left = MakeGenome(C3());
    AddLobe(*left, "driv");
    AddReceptor(*left, 4, 10);
    // A second receptor with the same ID and chemical gives two genes under one key. Equal genes
    // could be paired either way at no cost, so the position checks below make sure that they are
    // not crossed.
    AddReceptor(*left, 4, 10);
    auto right = left->Clone();
    const ComparisonResult result = Compare(std::move(left), std::move(right));

    EXPECT_EQ(Kinds(result.differences), std::vector<DifferenceKind>(3, DifferenceKind::CHANGED));
    EXPECT_EQ(result.differences[1].rightPosition, 1) << "the i-th gene of a key pairs with the i-th";
    EXPECT_EQ(result.differences[2].rightPosition, 2);
    for (bool hidePositions : {false, true})
        for (bool hideUpdateTimes : {false, true})
            EXPECT_TRUE(result.FilterDifferences(hidePositions, hideUpdateTimes).empty());
    EXPECT_DOUBLE_EQ(result.ComputeSimilarity(), 100.0);
}

TEST_F(GenomeComparisonTest, genes_of_one_key_pair_by_fewest_differences)
{
    auto left = MakeGenome(C3());
    // The first receptor differs from the right one in chemical and locus, the second in nothing.
    // Pairing in order would join the first two genes and report the second as removed; pairing by
    // cost removes the gene at position 0 and leaves an equal pair.
    AddReceptor(*left, 7, 1)->SetLocus(9);
    AddReceptor(*left, 7, 2);
    auto right = MakeGenome(C3());
    AddReceptor(*right, 7, 2);
    const ComparisonResult result = Compare(std::move(left), std::move(right));

    ASSERT_EQ(result.differences.size(), 2u);
    EXPECT_EQ(result.differences[0].kind, DifferenceKind::REMOVED);
    EXPECT_EQ(result.differences[0].leftPosition, 0);
    EXPECT_EQ(result.differences[1].kind, DifferenceKind::CHANGED);
    EXPECT_EQ(result.differences[1].leftPosition, 1);
    EXPECT_FALSE(result.differences[1].HasDifferingField());
}

TEST_F(GenomeComparisonTest, one_gene_a_key_is_paired_however_different)
{
    auto left = MakeGenome(C3());
    // With a single gene on each side under ID 3 there is no other partner to weigh, so the two
    // are paired despite a different chemical and locus. They are not split into a removal and an
    // addition.
    AddReceptor(*left, 3, 1)->SetLocus(4);
    auto right = MakeGenome(C3());
    AddReceptor(*right, 3, 200)->SetLocus(5);
    AddReceptor(*right, 9);
    const ComparisonResult result = Compare(std::move(left), std::move(right));

    EXPECT_EQ(Kinds(result.differences), (std::vector{DifferenceKind::CHANGED, DifferenceKind::ADDED}));
    EXPECT_GE(result.differences[0].CountDifferingFields(), 2);
    // A side that has no gene is marked by position -1 and a null gene pointer, so both have to be
    // checked before use.
    EXPECT_EQ(result.differences[1].leftPosition, -1);
    EXPECT_EQ(result.differences[1].rightPosition, 1);
    EXPECT_EQ(result.differences[1].leftGene, nullptr);
}

TEST_F(GenomeComparisonTest, a_lobe_differing_only_in_update_time_is_dropped_when_update_times_are_hidden)
{
    // A lobe and a tract name their update time differently.
    for (const bool tract : {false, true})
    {
        SCOPED_TRACE(tract ? "tract" : "lobe");
        auto left = MakeGenome(C3());
        if (tract)
            AddTract(*left, "driv", "decn")->updateTime = 5;
        else
            AddLobe(*left, "driv")->updateTime = 5;
        // The clone is taken after the time is set to 5 and then gets 9, so the update time is the
        // one field that differs between the two genomes.
        auto right = left->Clone();
        if (tract)
            static_cast<BrainTractGene*>(right->GetGene(0))->updateTime = 9;
        else
            static_cast<BrainLobeGene*>(right->GetGene(0))->updateTime = 9;
        const ComparisonResult result = Compare(std::move(left), std::move(right));

        ASSERT_EQ(result.FilterDifferences(false, false).size(), 1u);
        EXPECT_TRUE(result.FilterDifferences(false, true).empty());
        EXPECT_EQ(result.CountDifferences().modified, 1) << "the similarity counts it whatever is hidden";
    }
}

TEST_F(GenomeComparisonTest, a_moved_lobe_with_only_an_update_time_change_stays_as_reordered)
{
    auto left = MakeGenome(C3());
    AddLobe(*left, "driv")->updateTime = 5;
    AddReceptor(*left, 1);
    AddReceptor(*left, 2);
    auto right = MakeGenome(C3());
    AddReceptor(*right, 1);
    AddReceptor(*right, 2);
    // The lobe goes from position 0 to position 2 and its update time from 5 to 9, so the pair has
    // two separate reasons to be shown.
    AddLobe(*right, "driv")->updateTime = 9;
    const ComparisonResult result = Compare(std::move(left), std::move(right));

    const auto shown = result.FilterDifferences(false, true);
    ASSERT_EQ(shown.size(), 1u);
    // The kind depends on what is hidden. With everything visible, the differing field makes the
    // pair CHANGED even though it moved; once update times are hidden, only the move is left and
    // the filter returns it as REORDERED. Hiding positions too removes it.
    EXPECT_EQ(shown[0].kind, DifferenceKind::REORDERED);
    EXPECT_TRUE(result.FilterDifferences(true, true).empty());
    EXPECT_EQ(result.FilterDifferences(false, false)[0].kind, DifferenceKind::CHANGED);
}

TEST(ComparisonSimilarity, weighs_moves_a_tenth_and_never_goes_below_zero)
{
    struct Case
    {
        std::int32_t left, right, added, removed, modified, reordered;
        double expected;
    };
    // The penalty is added + removed + modified + a tenth of reordered, divided by the larger gene
    // count. The first case gives 2 + 1 + 0.1 = 3.1 over 12, which leaves 74.17 percent; the
    // second gives 2 + 3 + 0.5 = 5.5 over 100. The last has a penalty of 5 over 3 genes and is
    // held at zero. Two empty genomes count as fully similar, with no division by zero.
    const Case cases[] = {
        {10, 12, 2, 0, 1, 1, 74.1666666},
        {100, 98, 0, 2, 3, 5, 94.5},
        {0, 0, 0, 0, 0, 0, 100.0},
        {2, 3, 3, 2, 0, 0, 0.0},
    };
    for (const Case& test : cases)
    {
        ComparisonResult result;
        result.leftGeneCount = test.left;
        result.rightGeneCount = test.right;
        const auto add = [&](DifferenceKind kind, std::int32_t count, bool differing)
        {
            for (std::int32_t k = 0; k < count; ++k)
            {
                GeneDifference difference;
                difference.kind = kind;
                // A CHANGED entry counts as modified only if one of its rows is marked as
                // differing. Without this row it would stand for an unchanged pair.
                if (differing)
                    difference.fieldDifferences.push_back({"Locus", "1", "2", true});
                result.differences.push_back(difference);
            }
        };
        add(DifferenceKind::ADDED, test.added, false);
        add(DifferenceKind::REMOVED, test.removed, false);
        add(DifferenceKind::CHANGED, test.modified, true);
        add(DifferenceKind::CHANGED, 4, false); // unchanged pairs count nowhere
        add(DifferenceKind::REORDERED, test.reordered, false);
        EXPECT_NEAR(result.ComputeSimilarity(), test.expected, 1e-6) << test.left << " vs " << test.right;
    }
}

TEST_F(GenomeComparisonTest, progress_is_reported_and_a_cancel_keeps_names_counts_and_genomes)
{
    std::vector<std::tuple<std::int32_t, std::int32_t, std::string>> reports;
    GenomeComparer comparer;
    comparer.progressCallback = [&](std::int32_t step, std::int32_t total, const std::string& message)
    {
        reports.emplace_back(step, total, message);
        return true;
    };
    const ComparisonResult empty = comparer.CompareGenomes(MakeGenome(C3()), "a", MakeGenome(C3()), "b");
    EXPECT_TRUE(empty.differences.empty());
    // Two empty genomes produce just these two reports. The closing one has a step and total of 0,
    // so a progress display must not divide by the total.
    EXPECT_EQ(reports, (std::vector<std::tuple<std::int32_t, std::int32_t, std::string>>{
                           {50, 100, "Comparing genomes..."}, {0, 0, "Comparison complete"}}));

    comparer.progressCallback = [](std::int32_t, std::int32_t, const std::string& message)
    { return message != "Comparing genes..."; };
    auto left = MakeGenome(C3());
    // The left genome needs a gene here: the empty comparison above never sent "Comparing
    // genes...", so without one the callback would have nothing to cancel. If the cancel were
    // ignored, this gene would show up as a difference.
    AddReceptor(*left, 1);
    const ComparisonResult cancelled = comparer.CompareGenomes(std::move(left), "a", MakeGenome(C3()), "b");
    EXPECT_TRUE(cancelled.differences.empty());
    EXPECT_EQ(cancelled.leftGeneCount, 1);
    EXPECT_EQ(cancelled.leftName, "a");
    EXPECT_NE(cancelled.leftGenome, nullptr);

    // Refusing the very first report stops the comparison before names and genomes are stored, so
    // the result has a null genome. Callers that can cancel have to allow for this as well as for
    // the partly filled result above.
    comparer.progressCallback = [](std::int32_t, std::int32_t, const std::string&) { return false; };
    const ComparisonResult refused = comparer.CompareGenomes(MakeGenome(C3()), "a", MakeGenome(C3()), "b");
    EXPECT_EQ(refused.leftGenome, nullptr);
    EXPECT_TRUE(refused.leftName.empty());
}

TEST_F(GenomeComparisonTest, organ_genes_are_numbered_by_their_place_among_organs)
{
    auto left = MakeGenome(C3());
    for (const std::uint8_t id : std::initializer_list<std::uint8_t>{1, 2, 3})
        AddGene<OrganGene>(*left, [&](OrganGene& organ) { organ.SetId(id); });
    auto right = MakeGenome(C3());
    // ID 9 matches none of the left organs, so nothing is paired and four differences result. The
    // added organ has number 0 because organs are counted separately in each genome, from zero,
    // and not by gene ID.
    AddGene<OrganGene>(*right, [](OrganGene& organ) { organ.SetId(9); });
    const ComparisonResult result = Compare(std::move(left), std::move(right));

    ASSERT_EQ(result.differences.size(), 4u);
    EXPECT_EQ(result.differences[0].GeneTypeName(), "Organ (0)");
    EXPECT_EQ(result.differences[2].GeneTypeName(), "Organ (2)");
    EXPECT_EQ(result.differences[3].kind, DifferenceKind::ADDED);
    EXPECT_EQ(result.differences[3].organNumber, 0);
}

TEST(GeneDifferenceTypeName, names_follow_the_comparisons_own_table)
{
    // The columns are type, subtype, organ number and name. An organ number of -1 means none and
    // gives plain "Organ"; 4 gives "Organ (4)". A subtype that exists under one type is unknown
    // under another: 3 is valid for type 1 but not for type 0.
    const std::vector<std::tuple<int, int, int, std::string>> cases = {
        {0, 0, -1, "Brain Lobe"},        {1, 3, -1, "Half-Lives"}, {1, 5, -1, "Neuro-Emitter"},
        {2, 8, -1, "Facial Expression"}, {3, 0, -1, "Organ"},      {3, 1, 4, "Organ (4)"},
        {2, 9, -1, "Unknown"},           {4, 0, -1, "Unknown"},    {0, 3, -1, "Unknown"},
    };
    for (const auto& [type, subtype, organ, name] : cases)
    {
        GeneDifference difference;
        difference.geneType = static_cast<std::uint8_t>(type);
        difference.geneSubtype = static_cast<std::uint8_t>(subtype);
        difference.organNumber = organ;
        EXPECT_EQ(difference.GeneTypeName(), name);
    }
}

TEST_F(GenomeComparisonTest, large_groups_of_one_key_are_paired_in_order)
{
    // The right group lacks the left group's first gene. Paired by cost, that gene is the one
    // removed; beyond the cap the i-th pairs with the i-th, so every pair differs and the last
    // left gene is the one removed.
    for (const std::size_t size : {MaximumCostPairedGroup, MaximumCostPairedGroup + 1})
    {
        auto left = MakeGenome(C3());
        auto right = MakeGenome(C3());
        for (std::size_t k = 0; k < size; ++k)
            AddReceptor(*left, 5, static_cast<std::uint8_t>(k));
        for (std::size_t k = 1; k < size; ++k)
            AddReceptor(*right, 5, static_cast<std::uint8_t>(k));
        const ComparisonResult result = Compare(std::move(left), std::move(right));
        const bool inOrder = size > MaximumCostPairedGroup;
        const DifferenceCounts counts = result.CountDifferences();
        EXPECT_EQ(counts.removed, 1) << size;
        // Paired in order, left gene i meets the right gene made from k = i + 1, so all size - 1
        // pairs differ. Paired by cost, each gene finds its equal and none is modified.
        EXPECT_EQ(counts.modified, inOrder ? static_cast<std::int32_t>(size) - 1 : 0) << size;
        for (const GeneDifference& difference : result.differences)
        {
            if (difference.kind == DifferenceKind::REMOVED)
            {
                EXPECT_EQ(difference.leftPosition, inOrder ? static_cast<std::int32_t>(size) - 1 : 0) << size;
            }
        }
    }
}

TEST_F(GenomeComparisonTest, a_genome_matches_its_own_copy_inside_a_creature_file)
{
    BRANNOCK_REQUIRE_FIXTURE(genomeFile, "genomes/c3-lilo.gen");
    BRANNOCK_REQUIRE_FIXTURE(creatureFile, "containers/lilo.creature");
    const ComparisonResult result = Compare(LoadFixtureGenome(genomeFile), LoadFixtureGenome(creatureFile));
    EXPECT_GT(result.leftGeneCount, 0);
    EXPECT_TRUE(result.FilterDifferences(false, false).empty());
    EXPECT_DOUBLE_EQ(result.ComputeSimilarity(), 100.0);
}

TEST_F(GenomeComparisonTest, an_edited_copy_of_a_fixture_shows_exactly_its_edits)
{
    BRANNOCK_REQUIRE_FIXTURE(genomeFile, "genomes/c3-lilo.gen");
    auto left = LoadFixtureGenome(genomeFile);
    // Genes whose key is the only one of its kind, so that each edit names one gene.
    const GeneKeyMap keys = BuildGeneKeyMap(left->GetGenes());
    std::vector<std::int32_t> single;
    for (const auto& [key, genes] : keys)
        if (genes.size() == 1)
            single.push_back(genes[0].first);
    std::sort(single.begin(), single.end());
    ASSERT_GE(single.size(), 20u);
    // The five picks are distinct, which keeps the edits on separate genes. The last uses index
    // 18, within the 20 entries asserted above. Since sorted positions are distinct, movedFrom is
    // at least 18, and putting that gene at the front really moves it.
    const std::int32_t edited[] = {single[2], single[6], single[10]};
    const std::int32_t deleted = single[14];
    const std::int32_t movedFrom = single[18];
    std::vector<std::unique_ptr<Gene>> genes;
    for (std::int32_t position = 0; position < static_cast<std::int32_t>(left->GetGeneCount()); ++position)
    {
        std::unique_ptr<Gene> gene = left->GetGene(static_cast<std::size_t>(position))->Clone();
        // The generation is a field that leaves the pairing intact: the edited gene is expected as
        // one CHANGED entry, not as a removal plus an addition. The cast wraps 255 to 0, which
        // still differs from the old value.
        if (std::find(std::begin(edited), std::end(edited), position) != std::end(edited))
            gene->SetGeneration(static_cast<std::uint8_t>(gene->GetGeneration() + 1));
        // The moved gene goes to the front and the deleted one is left out. All other genes keep
        // their relative order, so none of them may be reported although their positions shift.
        if (position == movedFrom)
            genes.insert(genes.begin(), std::move(gene));
        else if (position != deleted)
            genes.push_back(std::move(gene));
    }
    auto right = MakeGenome(left->GetGameVersion());
    right->ReplaceAllGenes(std::move(genes));
    const ComparisonResult result = Compare(std::move(left), std::move(right));

    const auto shown = result.FilterDifferences(false, false);
    ASSERT_EQ(shown.size(), 5u);
    std::vector<std::pair<std::int32_t, DifferenceKind>> found;
    for (const GeneDifference& difference : shown)
        found.emplace_back(difference.leftPosition, difference.kind);
    // Sorting by left position makes the list comparable with the expected one. Nothing was added,
    // so no entry has a left position of -1.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found,
              (std::vector<std::pair<std::int32_t, DifferenceKind>>{{edited[0], DifferenceKind::CHANGED},
                                                                    {edited[1], DifferenceKind::CHANGED},
                                                                    {edited[2], DifferenceKind::CHANGED},
                                                                    {deleted, DifferenceKind::REMOVED},
                                                                    {movedFrom, DifferenceKind::REORDERED}}));
}

// A comparison keeps the rows of every matched pair, most of them unchanged: a list with room
// for rows it never got multiplies the memory of a large comparison.
TEST_F(GenomeComparisonTest, every_pair_keeps_its_rows_without_spare_room)
{
    BRANNOCK_REQUIRE_FIXTURE(older, "genomes/c2-export.gen");
    BRANNOCK_REQUIRE_FIXTURE(newer, "genomes/c3-lilo.gen");
    // Same-version pairs give mostly matching genes, while the mixed pairs run in both directions,
    // since the two sides may contribute different fields to the rows.
    const std::pair<std::filesystem::path, std::filesystem::path> pairs[] = {
        {newer, newer}, {older, older}, {older, newer}, {newer, older}};
    for (const auto& [left, right] : pairs)
    {
        const ComparisonResult result = Compare(LoadFixtureGenome(left), LoadFixtureGenome(right));
        std::size_t withRows = 0;
        std::vector<std::string> spare;
        for (const GeneDifference& difference : result.differences)
        {
            const auto& rows = difference.fieldDifferences;
            if (!rows.empty())
                ++withRows;
            // Equal capacity and size means that the list holds no unused memory. An empty list
            // passes only if it allocated nothing.
            if (rows.capacity() != rows.size())
                spare.push_back(difference.GeneTypeName() + " at " + std::to_string(difference.leftPosition));
        }
        // Guards against a run in which no difference has rows, where the check for spare room
        // would prove nothing.
        EXPECT_GT(withRows, 0u);
        // The streamed message is evaluated only when the check fails, so spare.front() is never
        // reached with an empty list.
        EXPECT_TRUE(spare.empty()) << left.filename() << " against " << right.filename() << ": "
                                   << spare.size() << " lists with spare room, the first " << spare.front();
    }
}
