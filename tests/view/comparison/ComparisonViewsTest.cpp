// The texts, rows and tree of the comparison window's views.
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/AnalysisGenomes.h"
#include "model/GeneDetailsText.h"
#include "model/VersionNameData.h"
#include "model/genes/OrganGene.h"
#include "registry/GeneFieldRegistry.h"
#include "view/comparison/ComparisonViews.h"

namespace
{

// Builds a difference by hand, without genomes or gene pointers. Type 1 and id 4 are what the
// expected rows below read as "Receptor" and "4". A position of -1 means the gene is missing on
// that side.
GeneDifference Difference(DifferenceKind kind, std::int32_t left, std::int32_t right,
                          std::vector<FieldDifference> fields = {})
{
    GeneDifference difference;
    difference.kind = kind;
    difference.geneType = 1;
    difference.geneId = 4;
    difference.leftPosition = left;
    difference.rightPosition = right;
    difference.fieldDifferences = std::move(fields);
    return difference;
}

// Sets the differs flag itself, since nothing here compares the two values. A caller that passes
// its own texts must make them differ.
FieldDifference Changed(std::string name, std::string left = "1", std::string right = "2")
{
    return {std::move(name), std::move(left), std::move(right), true};
}

// An equal field, which the views are expected to leave out unless they are asked for all fields.
FieldDifference Same(std::string name)
{
    return {std::move(name), "1", "1", false};
}

} // namespace

// One difference can give no row, one row or several, so a row number is not an index into the
// differences. The last part of the test checks the way back from row to difference.
TEST(ComparisonDetailsRows, follow_the_kind_of_difference)
{
    const ComparisonCaptions captions{"Left", "Right", "Left -> Right"};
    // A pure move has no field differences, yet it still gets one row, with the positions standing
    // in for the values.
    const auto reordered = BuildDetailsRows(Difference(DifferenceKind::REORDERED, 3, 7), captions);
    ASSERT_EQ(reordered.size(), 1u);
    EXPECT_EQ(reordered[0], (DetailsRow{"3", "7", "4", "Receptor", "(position only)", "Pos 3", "Pos 7",
                                        "REORDERED", "Left -> Right", "Left", "Right"}));

    // With empty captions the last three cells stay empty. The missing side shows "--" as its
    // position and "---" as its value.
    const auto added = BuildDetailsRows(Difference(DifferenceKind::ADDED, -1, 5), {});
    EXPECT_EQ(added[0], (DetailsRow{"--", "5", "4", "Receptor", "(entire gene)", "---", "(added)", "ADDED",
                                    "", "", ""}));
    const auto removed = BuildDetailsRows(Difference(DifferenceKind::REMOVED, 2, -1), {});
    EXPECT_EQ(removed[0][1], "--");
    EXPECT_EQ(removed[0][5], "(removed)");
    EXPECT_EQ(removed[0][6], "---");

    // The flag for a field that one version lacks is set on top of differs. It adds the "[!]" to
    // the name and turns the kind cell into VERSION.
    FieldDifference versionOnly = Changed("Variant", "N/A (not in C2)", "0");
    versionOnly.onlyInOneVersion = true;
    const GeneDifference changed =
        Difference(DifferenceKind::CHANGED, 1, 1, {Changed("Locus"), Same("Organ"), versionOnly});
    // Three fields go in and two rows come out, because the equal "Organ" is skipped.
    const auto rows = BuildDetailsRows(changed, captions);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (DetailsRow{"1", "1", "4", "Receptor", "Locus", "1", "2", "CHANGED", "Left -> Right",
                                   "Left", "Right"}));
    // From the second row of a gene on, the position, id, type and caption cells are blank, so the
    // gene is named once per group.
    EXPECT_EQ(rows[1],
              (DetailsRow{"", "", "", "", "Variant [!]", "N/A (not in C2)", "0", "VERSION", "", "", ""}));
    // A CHANGED difference whose fields are all equal takes up no row at all, which the mapping
    // from rows to differences has to allow for.
    EXPECT_TRUE(
        BuildDetailsRows(Difference(DifferenceKind::CHANGED, 1, 1, {Same("Locus")}), captions).empty());

    // The changed gene fills rows 0 and 1, the added one row 2 and the moved one row 3. Row 4 is
    // past the end and -1 is no row, so both give -1.
    const std::vector<GeneDifference> shown = {changed, Difference(DifferenceKind::ADDED, -1, 5),
                                               Difference(DifferenceKind::REORDERED, 3, 7)};
    const std::vector<std::pair<std::int32_t, std::int32_t>> rowsToDifferences = {{-1, -1}, {0, 0}, {1, 0},
                                                                                  {2, 1},   {3, 2}, {4, -1}};
    for (const auto& [row, index] : rowsToDifferences)
        EXPECT_EQ(FindDifferenceOfDetailsRow(shown, row), index) << row;
}

// The limit is inclusive: 100 characters stay whole, and the 101st is replaced by the three dots,
// which come on top of the hundred.
TEST(ComparisonDetailsRows, long_values_are_cut_at_a_hundred_characters)
{
    const std::string hundred(100, 'a');
    EXPECT_EQ(ShortenValueText(hundred), hundred);
    EXPECT_EQ(ShortenValueText(hundred + "b"), hundred + "...");
    // Each accented letter takes two bytes in UTF-8, so 101 of them are 202 bytes and the cut
    // falls after byte 200. Counting bytes would cut after 50 letters.
    std::string accents;
    for (int k = 0; k < 101; ++k)
        accents += "\xc3\xa9";
    EXPECT_EQ(ShortenValueText(accents), accents.substr(0, 200) + "...") << "characters, not bytes";
}

// A width of -1 means that the call sets no width for that column. The expected lists have eleven
// entries, so a new details column needs a new entry in each of them.
TEST(ComparisonDetailsColumns, shrink_in_proportion_but_never_below_sixty)
{
    std::vector<bool> shown(DetailsColumnCount);
    for (std::size_t column = 0; column < DetailsColumnCount; ++column)
        shown[column] = DetailsColumns()[column].shownByDefault;
    const std::vector<int> present = {60, 60, 60, 150, 200, 220, 220, 80, 300, 220, 220};
    // With plenty of room the five fitted columns get 150, 200, 180, 180 and 260, together 970.
    // Room to spare does not stretch them, and those at 220 and 300 even come back smaller.
    const auto wide = FitDetailsColumnWidths(shown, present, 3000, 1.0);
    EXPECT_EQ(wide, (std::vector<int>{-1, -1, -1, 150, 200, 180, 180, -1, 260, -1, -1}));
    // 260 is the sum of the present widths of columns 0, 1, 2 and 7 (60 + 60 + 60 + 80), which get
    // no new width. The 485 left for the others is half of 970, so each of them is halved, as 150
    // to 75.
    const auto narrow = FitDetailsColumnWidths(shown, present, 260 + 6 + 485, 1.0);
    EXPECT_EQ(narrow, (std::vector<int>{-1, -1, -1, 75, 100, 90, 90, -1, 130, -1, -1}));
    // Here the proportional share of the 200 wide column would be far below 60, so the lower limit
    // decides.
    const auto tiny = FitDetailsColumnWidths(shown, present, 300, 1.0);
    EXPECT_EQ(tiny[4], 60);
    // A total width of 0 leaves every column as it is instead of shrinking them all to the limit.
    EXPECT_EQ(FitDetailsColumnWidths(shown, present, 0, 1.0), std::vector<int>(DetailsColumnCount, -1));

    // Hiding every column is not accepted: the details view then shows all eleven, while the
    // summary falls back to its first six.
    EXPECT_EQ(SettleDetailsColumnVisibility(std::vector<bool>(11, false)), std::vector<bool>(11, true));
    const auto summary = SettleSummaryColumnVisibility(std::vector<bool>(9, false));
    EXPECT_EQ(summary, (std::vector<bool>{true, true, true, true, true, true, false, false, false}));
}

// Only fields that differ are counted and named, so "Z" is missing from "2 fields changed (A, B)".
// One or two names are spelled out and five are just counted; the rows leave open where between
// them the change comes.
TEST(ComparisonSummaryTexts, describe_the_change_of_each_row)
{
    const std::vector<std::tuple<GeneDifference, std::string>> cases = {
        {Difference(DifferenceKind::REORDERED, 1, 2), "Order changed"},
        {Difference(DifferenceKind::REMOVED, 1, -1), "Only in left genome"},
        {Difference(DifferenceKind::ADDED, -1, 1), "Only in right genome"},
        {Difference(DifferenceKind::CHANGED, 1, 1, {Same("A")}), "No field changes"},
        {Difference(DifferenceKind::CHANGED, 1, 1, {Changed("X"), Same("A")}), "1 field changed (X)"},
        {Difference(DifferenceKind::CHANGED, 1, 1, {Changed("A"), Same("Z"), Changed("B")}),
         "2 fields changed (A, B)"},
        {Difference(DifferenceKind::CHANGED, 1, 1,
                    {Changed("A"), Changed("B"), Changed("C"), Changed("D"), Changed("E")}),
         "5 fields changed"},
    };
    for (const auto& [difference, text] : cases)
        EXPECT_EQ(DescribeDifferenceStatus(difference), text);

    // Column 3 holds the left position and column 4 the right one, so an added gene has "--" in
    // the first of them. Column 6 repeats the third caption.
    const GeneDifference added = Difference(DifferenceKind::ADDED, -1, 3);
    const std::vector<std::pair<std::size_t, std::string>> cells = {{0, "+"},  {1, "Receptor"}, {2, "4"},
                                                                    {3, "--"}, {4, "3"},        {6, "both"}};
    for (const auto& [column, text] : cells)
        EXPECT_EQ(SummaryCellText(added, column, {"", "", "both"}), text) << column;
    EXPECT_EQ(OpenCommandLabels(0).first, "Show in Left Genome");
    EXPECT_EQ(OpenCommandLabels(2).second, "Open in Right Genome");
}

// The sign works as in a comparison function: below zero puts the first row before the second. The
// last two arguments are the captions of the first and the second row.
TEST(ComparisonSummaryTexts, sorting_puts_missing_positions_last_and_kinds_in_rank)
{
    const GeneDifference added = Difference(DifferenceKind::ADDED, -1, 3);
    const GeneDifference removed = Difference(DifferenceKind::REMOVED, 5, -1);
    const GeneDifference changed = Difference(DifferenceKind::CHANGED, 2, 2, {Changed("A")});
    const GeneDifference reordered = Difference(DifferenceKind::REORDERED, 1, 4);
    // Compared as plain numbers, -1 would come before 5. A missing position has to sort after the
    // real ones, here on the left and further down on the right.
    EXPECT_GT(CompareSummaryRows(added, removed, 3, {}, {}), 0);
    EXPECT_LT(CompareSummaryRows(changed, removed, 3, {}, {}), 0);
    // By kind, added comes before removed and removed before changed. Changed and reordered share
    // a rank, so they compare as equal.
    EXPECT_LT(CompareSummaryRows(added, removed, 0, {}, {}), 0);
    EXPECT_LT(CompareSummaryRows(removed, changed, 0, {}, {}), 0);
    EXPECT_EQ(CompareSummaryRows(changed, reordered, 0, {}, {}), 0);
    EXPECT_GT(CompareSummaryRows(removed, added, 4, {}, {}), 0);
    // The same difference stands on both sides, so the captions alone can decide: "a" sorts before
    // "ab".
    EXPECT_LT(CompareSummaryRows(added, added, 6, {"", "", "a"}, {"", "", "ab"}), 0);
}

// The first text is the one returned, marked where the second departs from it, so a pair needs two
// calls with the arguments swapped. Where the first text is shorter, a bracketed blank stands for
// the missing character.
TEST(ComparisonDetailsTree, marks_differing_pose_characters)
{
    EXPECT_EQ(MarkDifferingCharacters("X0123", "X0133"), "X01[2]3");
    EXPECT_EQ(MarkDifferingCharacters("X0133", "X0123"), "X01[3]3");
    EXPECT_EQ(MarkDifferingCharacters("AB", "ABC"), "AB[ ]");
    EXPECT_EQ(MarkDifferingCharacters("ABC", "AB"), "AB[C]");
}

TEST(ComparisonDetailsTree, explains_a_changed_receptor_and_copies_as_indented_text)
{
    GeneFieldRegistry::Instance().Initialize();
    ComparisonResult result;
    result.leftGenome = MakeGenome(C3());
    AddGene<OrganGene>(*result.leftGenome, [](OrganGene& organ) { organ.SetId(1); });
    AddGene<OrganGene>(*result.leftGenome, [](OrganGene& organ) { organ.SetId(2); });
    // The genome owns the receptor and the pointer only borrows it, so the genome must outlive the
    // difference. It follows two organs, which makes its position 2.
    ReceptorGene* receptor =
        AddGene<ReceptorGene>(*result.leftGenome, [](ReceptorGene& gene) { gene.SetId(4); });
    // The clone has genes of its own, so the right gene is looked up in it and not taken from the
    // left pointer.
    result.rightGenome = result.leftGenome->Clone();
    // The right position is 3 although the gene sits at 2 in the clone: the tree shows the
    // positions of the difference and does not look them up.
    GeneDifference difference =
        Difference(DifferenceKind::CHANGED, 2, 3, {Changed("Pose String", "X0123", "X0133"), Same("Locus")});
    difference.geneType = 1;
    difference.geneSubtype = 0;
    difference.leftGene = receptor;
    difference.rightGene = result.rightGenome->GetGene(2);

    const auto tree = BuildDetailsTree(result, difference, false);
    const std::string text = FormatDetailsTreeText(tree);
    // The organ and chemical names come from the lookups themselves, so this pins the layout and
    // not the wording of those names. The equal "Locus" is absent because the last argument above
    // is false.
    EXPECT_EQ(text, "Gene Information\n"
                    "  Type: Receptor\n"
                    "  Gene ID: 4\n"
                    "  Organ: " +
                        DescribeOwningOrgan(result.leftGenome.get(), 2, true, true) +
                        " (1)\n"
                        "  Affects: " +
                        GetChemicalName(0, C3()) +
                        "\n"
                        "  Position: 2 -> 3\n"
                        "Field Changes\n"
                        "  Pose String: X01[2]3 -> X01[3]3\n");
    // The last child is the position line, bold here where the gene went from 2 to 3.
    EXPECT_TRUE(tree[0].children.back().bold);
    // With all fields asked for, an equal one appears with its single value and no arrow.
    const std::string all = FormatDetailsTreeText(BuildDetailsTree(result, difference, true));
    EXPECT_NE(all.find("  Locus: 1\n"), std::string::npos);

    GeneDifference reordered = difference;
    reordered.kind = DifferenceKind::REORDERED;
    reordered.fieldDifferences = {Same("Locus")};
    const auto moved = BuildDetailsTree(result, reordered, false);
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_TRUE(moved[1].children.empty()) << "an empty Field Changes node";

    // This difference carries no field differences, so the children expected under "Fields" cannot
    // come from that list. Without the request for all fields the second node is dropped
    // altogether.
    GeneDifference added = Difference(DifferenceKind::ADDED, -1, 0);
    added.geneType = 3;
    added.rightGene = result.rightGenome->GetGene(0);
    EXPECT_EQ(BuildDetailsTree(result, added, false).size(), 1u);
    const auto withFields = BuildDetailsTree(result, added, true);
    ASSERT_EQ(withFields.size(), 2u);
    EXPECT_EQ(withFields[1].text, "Fields");
    EXPECT_FALSE(withFields[1].children.empty());
    EXPECT_EQ(withFields[0].children.back().text, "Position: 0 (right only)");
}

// The gene counts are set by hand, so the line is built without any genomes. Of the two CHANGED
// entries one has just equal fields, which is why Modified is 1 and not 2.
TEST(ComparisonStatusLine, counts_only_real_changes)
{
    ComparisonResult result;
    result.leftGeneCount = 10;
    result.rightGeneCount = 12;
    result.differences = {Difference(DifferenceKind::ADDED, -1, 1), Difference(DifferenceKind::ADDED, -1, 2),
                          Difference(DifferenceKind::CHANGED, 1, 1, {Changed("A")}),
                          Difference(DifferenceKind::CHANGED, 2, 2, {Same("A")}),
                          Difference(DifferenceKind::REORDERED, 3, 4)};
    EXPECT_EQ(FormatComparisonStatus(result),
              "Left: 10 genes | Right: 12 genes | Added: 2 | Removed: 0 | Modified: 1 | Reordered: 1");
    EXPECT_EQ(FormatSimilarity(result), "74.2% similar");
}
