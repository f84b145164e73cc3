/*
 * Checks how two genes are compared: as rows that hold a text for each side and a mark for a
 * difference, and as a plain equal or unequal. The tests build probe genes with MakePlacedProbe
 * for a chosen generation, change flags or members, then call GetHeaderDifferences,
 * GetFieldDifferences or Equals. Small helpers cut the resulting rows down to names or pick one
 * row by its name. Rows and equality are checked separately, because two genes can be unequal
 * while no row is marked as different.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "registry/GeneComparison.h"
#include "support/ProbeGene.h"
#include "support/WarningRecorder.h"

namespace
{

// Keeps the order of the rows, so comparing the result with a list of names checks order and count
// as well as content.
std::vector<std::string> RowNames(const std::vector<FieldDifference>& rows)
{
    std::vector<std::string> names;
    for (const FieldDifference& row : rows)
        names.push_back(row.fieldName);
    return names;
}

// Gives the first row with this name, or null if there is none. The pointer leads into the
// caller's vector, so that vector must outlive it; a temporary vector is good only for a null
// check within the same expression.
const FieldDifference* FindRow(const std::vector<FieldDifference>& rows, const std::string& name)
{
    for (const FieldDifference& row : rows)
    {
        if (row.fieldName == name)
            return &row;
    }
    return nullptr;
}

// An empty result means that no row is marked, which is also the case when there are no rows at
// all. Tests that need rows to exist must check that separately.
std::vector<std::string> DifferingRows(const std::vector<FieldDifference>& rows)
{
    std::vector<std::string> names;
    for (const FieldDifference& row : rows)
    {
        if (row.differs)
            names.push_back(row.fieldName);
    }
    return names;
}

TEST(GeneComparison, header_rows_follow_the_generations)
{
    struct Case
    {
        int left;
        int right;
        std::size_t rows;
    };
    // Two genes of generation 1 give 7 rows, of generation 2 give 9 and of generation 3 give 10.
    // The mixed pair 1 and 3 gets 10, not the 7 of its left side, and a pair with generation 0
    // gets 10 too.
    const Case cases[] = {{3, 3, 10}, {2, 2, 9}, {1, 1, 7}, {1, 3, 10}, {0, 1, 10}};
    for (const Case& c : cases)
    {
        const PlacedProbe left = MakePlacedProbe(c.left);
        const PlacedProbe right = MakePlacedProbe(c.right);
        const std::vector<FieldDifference> rows = left.gene->GetHeaderDifferences(*right.gene);
        EXPECT_EQ(rows.size(), c.rows) << c.left << " against " << c.right;
        EXPECT_TRUE(DifferingRows(rows).empty()) << c.left << " against " << c.right;
    }
    const PlacedProbe dna1 = MakePlacedProbe(1);
    // The temporary probe on the right lives until the end of the full expression, so its gene can
    // still be read during the call.
    EXPECT_EQ(RowNames(dna1.gene->GetHeaderDifferences(*MakePlacedProbe(1).gene)),
              (std::vector<std::string>{"Switch On", "Mutable", "Duplicable", "Cut", "Sex Restriction",
                                        "Gene ID", "Generation"}));
}

TEST(GeneComparison, identical_genes_give_unchanged_rows_and_are_equal)
{
    const PlacedProbe left = MakePlacedProbe(3);
    const PlacedProbe right = MakePlacedProbe(3);
    left.gene->level = right.gene->level = 9;
    const std::vector<FieldDifference> rows = GetFieldDifferences(*left.gene, *right.gene);
    EXPECT_EQ(RowNames(rows),
              (std::vector<std::string>{"Switch On", "Mutable", "Duplicable", "Cut", "Sex Restriction",
                                        "Mutability Degree", "Do not express", "Gene ID", "Generation",
                                        "Expression Variant", "Level", "Rate", "Late", "Stage", "Probe Mode",
                                        "Raw", "Approx", "Rule"}));
    for (const FieldDifference& row : rows)
    {
        EXPECT_FALSE(row.differs) << row.fieldName;
        EXPECT_EQ(row.leftValue, row.rightValue) << row.fieldName;
    }
    // Neither modeA nor modeB is set in this test, and the group then reads as "Unknown" instead
    // of giving an empty text.
    EXPECT_EQ(FindRow(rows, "Probe Mode")->leftValue, "Unknown");
    EXPECT_EQ(FindRow(rows, "Raw")->leftValue, "N/A");
    EXPECT_TRUE(Equals(*left.gene, *right.gene));
}

TEST(GeneComparison, flag_bits_show_in_the_header_rows)
{
    struct Case
    {
        int generation;
        std::uint8_t left;
        std::uint8_t right;
        std::vector<std::string> differing;
        bool equal;
    };
    // The values are bit masks: 7 against 7 | 16 is 23 on the right, which adds one sex bit and so
    // changes one row, while 7 against 6 drops only bit 1, shown as "Mutable". Equality is
    // expected to fail in all five cases, including the two in which no row differs.
    const Case cases[] = {
        {3, 7, 7 | 16, {"Sex Restriction"}, false},
        // Both sex bits read "Male only", like bit 8 alone.
        {3, 8 | 16, 8, {}, false},
        // DNA1 has no carry flag: no row tells, yet the flag bytes differ.
        {1, 7, 7 | 32, {}, false},
        {2, 7, 7 | 32, {"Do not express"}, false},
        {3, 7, 6, {"Mutable"}, false},
    };
    for (const Case& c : cases)
    {
        const PlacedProbe left = MakePlacedProbe(c.generation);
        const PlacedProbe right = MakePlacedProbe(c.generation);
        left.gene->SetFlags(c.left);
        right.gene->SetFlags(c.right);
        const std::vector<FieldDifference> rows = GetFieldDifferences(*left.gene, *right.gene);
        // The casts make the message print numbers; a std::uint8_t would be streamed as a
        // character.
        EXPECT_EQ(DifferingRows(rows), c.differing) << int(c.left) << " against " << int(c.right);
        EXPECT_EQ(Equals(*left.gene, *right.gene), c.equal) << int(c.left) << " against " << int(c.right);
    }

    const PlacedProbe both = MakePlacedProbe(3);
    both.gene->SetFlags(8 | 16);
    const std::vector<FieldDifference> bothRows = both.gene->GetHeaderDifferences(*MakePlacedProbe(3).gene);
    EXPECT_EQ(FindRow(bothRows, "Sex Restriction")->leftValue, "Male only");
    // The DNA1 side never reads as carried.
    const PlacedProbe dna1 = MakePlacedProbe(1);
    dna1.gene->SetFlags(7 | 32);
    const std::vector<FieldDifference> dna1Rows = dna1.gene->GetHeaderDifferences(*MakePlacedProbe(3).gene);
    const FieldDifference* carry = FindRow(dna1Rows, "Do not express");
    // Ends the test here if the row is missing, so the next line cannot dereference null.
    ASSERT_NE(carry, nullptr);
    EXPECT_EQ(carry->leftValue, "No");
}

TEST(GeneComparison, switch_on_rows_compare_bytes_and_show_this_gene_text)
{
    const PlacedProbe dna1 = MakePlacedProbe(1);
    const PlacedProbe dna3 = MakePlacedProbe(3);
    dna1.gene->SetSwitchOn(2);
    dna3.gene->SetSwitchOn(2);
    // Switch On is the first header row, hence index 0. The row is copied, as the vector it comes
    // from is gone after this statement.
    const FieldDifference row = dna1.gene->GetHeaderDifferences(*dna3.gene)[0];
    EXPECT_EQ(row.leftValue, "Youth");
    EXPECT_EQ(row.rightValue, "Youth");
    EXPECT_FALSE(row.differs);
}

TEST(GeneComparison, fields_outside_a_generation_read_not_available)
{
    const PlacedProbe dna2 = MakePlacedProbe(2);
    const PlacedProbe dna3 = MakePlacedProbe(3);
    // Two DNA2 genes first, so that the mixed pair cannot be given the rows planned for them.
    EXPECT_EQ(FindRow(GetFieldDifferences(*dna2.gene, *MakePlacedProbe(2).gene), "Late"), nullptr);
    dna3.gene->late = 4;
    const std::vector<FieldDifference> rows = GetFieldDifferences(*dna2.gene, *dna3.gene);
    const FieldDifference* late = FindRow(rows, "Late");
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->leftValue, "N/A (not in C2)");
    EXPECT_EQ(late->rightValue, "4");
    EXPECT_TRUE(late->onlyInOneVersion);
    EXPECT_TRUE(late->differs);
    // A key in both generations compares through each side's own definition.
    EXPECT_NE(FindRow(rows, "Old Stage"), nullptr);
    // Two generation 3 genes list this row as "Stage". With the generation 2 gene on the left the
    // same pairing appears once, as "Old Stage".
    EXPECT_EQ(FindRow(rows, "Stage"), nullptr);

    // The reverse of the case above: here the field exists only on the left, so the right side
    // gets the "N/A" text, naming the generation of the right gene.
    const PlacedProbe dna1 = MakePlacedProbe(1);
    const std::vector<FieldDifference> dna1Rows = GetFieldDifferences(*dna1.gene, *dna3.gene);
    const FieldDifference* early = FindRow(dna1Rows, "Early");
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->leftValue, "0");
    EXPECT_EQ(early->rightValue, "N/A (not in C3)");
    EXPECT_TRUE(early->onlyInOneVersion);
}

TEST(GeneComparison, body_values_compare_by_kind)
{
    struct Case
    {
        const char* name;
        // Applied to the right gene only. A plain function pointer is enough because the lambdas
        // capture nothing.
        void (*change)(ProbeGene& right);
        // Null means that no row at all may be marked as different; the differs value of the case
        // is then not read.
        const char* row;
        bool differs;
        bool equal;
    };
    // The left gene keeps rate 0.5, so 0.50001 is off by about 0.00001 and counts as equal, while
    // 0.75 does not. For approx the left side is 11: 12 passes the field's own equality and 25
    // fails it. Of the two cases without a row name, a change to hidden leaves the genes equal,
    // but a change to flagsByte makes them unequal.
    const Case cases[] = {
        {"level", [](ProbeGene& g) { g.level = 3; }, "Level", true, false},
        // Below the tolerance of equality and equal as text.
        {"close floats", [](ProbeGene& g) { g.rate = 0.50001f; }, "Rate", false, true},
        {"floats", [](ProbeGene& g) { g.rate = 0.75f; }, "Rate", true, false},
        {"option group", [](ProbeGene& g) { g.modeB = true; }, "Probe Mode", true, false},
        {"custom equality holds", [](ProbeGene& g) { g.approx = 12; }, "Approx", false, true},
        {"custom equality fails", [](ProbeGene& g) { g.approx = 25; }, "Approx", true, false},
        // A text field whose holder carries a pointer compares by its texts.
        {"pointer holder",
         [](ProbeGene& g) {
             g.rule = {1, 2};
         },
         "Rule", true, false},
        // Not compared, or never listed: no row, and equality ignores them.
        {"hidden", [](ProbeGene& g) { g.hidden = 9; }, nullptr, false, true},
        {"flags key", [](ProbeGene& g) { g.flagsByte = 9; }, nullptr, false, false},
    };
    for (const Case& c : cases)
    {
        const PlacedProbe left = MakePlacedProbe(3);
        const PlacedProbe right = MakePlacedProbe(3);
        left.gene->rate = right.gene->rate = 0.5f;
        left.gene->modeA = right.gene->modeA = true;
        left.gene->approx = right.gene->approx = 11;
        // Must follow the shared starting values, which would otherwise overwrite the change to
        // rate or approx. For the option group the right gene ends with both modes set, against
        // modeA alone on the left.
        c.change(*right.gene);
        const std::vector<FieldDifference> rows = GetFieldDifferences(*left.gene, *right.gene);
        if (c.row)
        {
            const FieldDifference* row = FindRow(rows, c.row);
            ASSERT_NE(row, nullptr) << c.name;
            EXPECT_EQ(row->differs, c.differs) << c.name;
        }
        else
        {
            EXPECT_TRUE(DifferingRows(rows).empty()) << c.name;
        }
        EXPECT_EQ(Equals(*left.gene, *right.gene), c.equal) << c.name;
    }
}

TEST(GeneComparison, option_group_reads_the_short_label_of_the_set_member)
{
    const PlacedProbe left = MakePlacedProbe(3);
    const PlacedProbe right = MakePlacedProbe(3);
    left.gene->modeA = true;
    // With both members set the group reads "B", so having modeA set does not settle the text.
    right.gene->modeA = right.gene->modeB = true;
    const std::vector<FieldDifference> rows = GetFieldDifferences(*left.gene, *right.gene);
    const FieldDifference* row = FindRow(rows, "Probe Mode");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->leftValue, "A");
    EXPECT_EQ(row->rightValue, "B");
}

TEST(GeneComparison, genes_of_different_classes_give_no_rows_and_differ)
{
    const PlacedProbe left = MakePlacedProbe(3);
    // Same generation, different class name. Not even header rows come back for such a pair, so an
    // empty list must not be taken to mean that the genes are equal.
    const PlacedProbe right = MakePlacedProbe(3, "OtherProbeGene");
    EXPECT_TRUE(GetFieldDifferences(*left.gene, *right.gene).empty());
    EXPECT_FALSE(Equals(*left.gene, *right.gene));
}

TEST(GeneComparison, genes_without_version_give_the_header_rows_alone)
{
    const PlacedProbe loose = MakePlacedProbe(0);
    const PlacedProbe dna3 = MakePlacedProbe(3);
    // Has to exist before the call below, so that it is there to record the warning.
    const WarningRecorder recorder;
    const std::vector<FieldDifference> rows = GetFieldDifferences(*loose.gene, *dna3.gene);
    // Comparing the whole list also checks that exactly one warning was given. Generation 0 yields
    // a gene without a genome, and one such side is enough to trigger it.
    EXPECT_EQ(
        recorder.warnings,
        std::vector<std::string>{"ERROR: GetFieldDifferences() called on genes without version information\n"
                                 "  Left gene type: ProbeGene, has genome: no\n"
                                 "  Right gene type: ProbeGene, has genome: yes, has version: yes"});
    EXPECT_EQ(rows.size(), 10u);
}

TEST(GeneComparison, a_field_that_cannot_be_read_drops_its_row_and_makes_genes_unequal)
{
    // A class name of its own keeps the throwing field out of the ProbeGene definitions that the
    // other tests rely on.
    const std::string className = "FragileProbeGene";
    RegisterProbeClass(className);
    // Starts as an ordinary byte field over level; only the getter is then replaced, so reading
    // the value is the one thing that fails.
    GeneFieldDefinition fragile = ProbeByteField("fragile", "Fragile", &ProbeGene::level);
    fragile.getter = [](const Gene*) -> std::any { throw std::runtime_error("unreadable"); };
    GeneFieldRegistryTestAccess::RegisterField(className, fragile);

    const PlacedProbe left = MakePlacedProbe(3, className);
    const PlacedProbe right = MakePlacedProbe(3, className);
    // The exception must not leave this call. Only the unreadable row is lost, and "Rule" is still
    // listed.
    const std::vector<FieldDifference> rows = GetFieldDifferences(*left.gene, *right.gene);
    EXPECT_EQ(FindRow(rows, "Fragile"), nullptr);
    EXPECT_NE(FindRow(rows, "Rule"), nullptr);
    // Both genes are built alike and left unchanged, so the unreadable field is what makes them
    // unequal: a value that cannot be read does not count as a match.
    EXPECT_FALSE(Equals(*left.gene, *right.gene));
}

} // namespace
