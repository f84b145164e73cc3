/*
 * Checks how a gene list turns a genome into rows: which positions are listed, in what order, and
 * which texts the cells and columns give. The tests build a small genome, hand it over with
 * SetGenome, set a filter or a sort order, and read the rows back as genome positions. After
 * SetFilter they call Rebuild before reading, whereas Sort and a successful NarrowFilter are read
 * at once. The rows get a raw pointer, so the genome is declared first and outlives them.
 */
#include "view/geneeditor/GeneListRows.h"

#include <gtest/gtest.h>

#include "analysis/AnalysisGenomes.h"
#include "model/GeneFactory.h"
#include "model/genes/GenusGene.h"
#include "view/geneeditor/GeneNames.h"
#include "view/geneeditor/TextCase.h"

namespace
{
// Gives the genome position behind the rows from top to bottom, so one comparison covers both
// which genes are listed and their order.
std::vector<std::size_t> ListedPositions(const GeneListRows& rows)
{
    std::vector<std::size_t> positions;
    for (std::size_t row = 0; row < rows.GetRowCount(); ++row)
        positions.push_back(rows.GetPositionOfRow(row));
    return positions;
}

using Positions = std::vector<std::size_t>;
} // namespace

TEST(GeneListRows, PlainTextAndKeyedFiltersNarrowTheRows)
{
    auto genome = MakeGenome(C3());
    // Positions follow the order of adding: 0 is the genus, 1 the lobe "driv", 2 the receptor with
    // ID 12 and 3 the lobe "verb".
    AddGene<GenusGene>(*genome);
    AddLobe(*genome, "driv", 1);
    AddGene<ReceptorGene>(*genome, [](ReceptorGene& gene) { gene.SetId(12); });
    AddLobe(*genome, "verb", 2);
    GeneListRows rows;
    rows.SetGenome(genome.get());
    rows.Rebuild();
    EXPECT_EQ(ListedPositions(rows), (Positions{0, 1, 2, 3}));

    // Plain text ignores case and also finds the ID and the position.
    rows.SetFilter("LOBE");
    rows.Rebuild();
    EXPECT_EQ(ListedPositions(rows), (Positions{1, 3}));
    // The ID is searched in its padded form, so 12 is found as "0012".
    rows.SetFilter("0012");
    rows.Rebuild();
    EXPECT_EQ(ListedPositions(rows), Positions{2});
    // No match runs on from one searched text into the next.
    rows.SetFilter("0012" + GetGeneSwitchOnText(*genome->GetGene(2)));
    rows.Rebuild();
    EXPECT_EQ(rows.GetRowCount(), 0u);
    // The keyed filter picks the lobe added with 2 and leaves out the one added with 1, although
    // both are lobes.
    rows.SetFilter("lobe_ref:2");
    rows.Rebuild();
    EXPECT_EQ(ListedPositions(rows), Positions{3});
    // Position 3 is now row 0. Position 1 is still in the genome but filtered out, so it has no
    // row number.
    EXPECT_EQ(rows.FindRowOfPosition(3), std::optional<std::size_t>(0));
    EXPECT_EQ(rows.FindRowOfPosition(1), std::nullopt);
    rows.SetFilter("");
    rows.Rebuild();
    EXPECT_EQ(rows.GetRowCount(), 4u);
}

TEST(GeneListRows, SearchTextsFoldOnlyLettersAndKeepOtherBytes)
{
    // One input and what both folds must give. The signs '@', '[', '`' and '{' sit directly beside
    // A-Z and a-z, so a range check that is off by one would change one of them.
    struct Case
    {
        std::string text, lower, upper;
    };
    // The neighbours of both letter ranges stay; so does a sign past ASCII, which has no case.
    const Case cases[] = {
        {"", "", ""},
        {"@AZ[`az{", "@az[`az{", "@AZ[`AZ{"},
        {"Lobe 0012: Driv", "lobe 0012: driv", "LOBE 0012: DRIV"},
        {"Turn 90\xc2\xb0", "turn 90\xc2\xb0", "TURN 90\xc2\xb0"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(FoldToLowerCase(c.text), c.lower) << c.text;
        EXPECT_EQ(FoldToUpperCase(c.text), c.upper) << c.text;
    }
}

TEST(GeneListRows, SortingStaysAcrossRebuildsAndNamesFollowChanges)
{
    auto genome = MakeGenome(C3());
    for (int id : {5, 1, 9})
        AddGene<ReceptorGene>(*genome,
                              [&](ReceptorGene& gene) { gene.SetId(static_cast<std::uint8_t>(id)); });
    GeneListRows rows;
    rows.SetGenome(genome.get());
    // Passing false sorts downwards: IDs 9, 5 and 1 lie at positions 2, 0 and 1. Sort also builds
    // the rows, so they can be read without a Rebuild and are not stale.
    rows.Sort(GeneListColumn::Id, false);
    EXPECT_EQ(ListedPositions(rows), (Positions{2, 0, 1}));
    EXPECT_EQ(rows.GetCellText(0, GeneListColumn::Description), "0009 Receptor");
    EXPECT_FALSE(rows.IsStale());

    genome->GetGene(1)->SetId(20);
    // The ID was set on the gene itself, so the test announces the change through the genome, and
    // the rows then report that they are stale.
    genome->NotifyChange(Genome::ChangeType::GeneChanged, 1);
    EXPECT_TRUE(rows.IsStale());
    rows.Rebuild();
    // The sort order outlives the rebuild. The IDs now read 5, 20, 9 by position, which gives 1,
    // 2, 0 from high to low.
    EXPECT_EQ(ListedPositions(rows), (Positions{1, 2, 0}));
    EXPECT_EQ(rows.GetCellText(0, GeneListColumn::Description), "0020 Receptor");
    EXPECT_EQ(rows.GetCellText(0, GeneListColumn::Position), "0001");
    // Three genes fill rows 0 to 2, so row 3 is one past the end and gives an empty text.
    EXPECT_EQ(rows.GetCellText(3, GeneListColumn::Position), "");
}

TEST(GeneListRows, WidthTextsHoldOneTextPerDistinctValue)
{
    auto genome = MakeGenome(C3());
    for (int degree : {40, 40, 41})
        AddGene<ReceptorGene>(*genome, [&](ReceptorGene& gene)
                              { gene.SetMutabilityDegree(static_cast<std::uint8_t>(degree)); });
    GeneListRows rows;
    rows.SetGenome(genome.get());
    // The texts can be collected straight after SetGenome, with no Rebuild or Sort before.
    const auto texts = rows.CollectColumnWidthTexts();
    EXPECT_TRUE(texts[GeneListColumn::Position].empty()) << "the gene count decides the \"#\" column";
    // Two genes share the degree 40, which appears once. The three receptors likewise share one
    // type text.
    EXPECT_EQ(texts[GeneListColumn::Degree], (std::vector<std::string>{"40", "41"}));
    EXPECT_EQ(texts[GeneListColumn::Type].size(), 1u);
    EXPECT_TRUE(texts[GeneListColumn::Description].empty());
}

TEST(GeneListRows, WidthTextsFollowAChangedGene)
{
    auto genome = MakeGenome(C3());
    for (int degree : {40, 41})
        AddGene<ReceptorGene>(*genome, [&](ReceptorGene& gene)
                              { gene.SetMutabilityDegree(static_cast<std::uint8_t>(degree)); });
    GeneListRows rows;
    rows.SetGenome(genome.get());
    EXPECT_EQ(rows.CollectColumnWidthTexts()[GeneListColumn::Degree], (std::vector<std::string>{"40", "41"}));

    // The old 40 has to vanish from the texts, not just gain a 7 beside it, so texts collected
    // earlier must not be served again after the change.
    genome->GetGene(0)->SetMutabilityDegree(7);
    genome->NotifyChange(Genome::ChangeType::GeneChanged, 0);
    EXPECT_EQ(rows.CollectColumnWidthTexts()[GeneListColumn::Degree], (std::vector<std::string>{"7", "41"}));

    // The counter tells how often the texts were collected. Comparing it before and after shows
    // whether stored texts were reused, which the texts alone could not show.
    const std::uint64_t collections = rows.GetWidthTextsCollections();
    rows.Sort(GeneListColumn::Id, false);
    rows.SetFilter("receptor");
    rows.Rebuild();
    EXPECT_EQ(rows.GetWidthTextsCollections(), collections) << "sorting and filtering keep the texts";
    // The test sends no notification of its own here, yet the next call sees the second type and
    // collects exactly once more.
    genome->AddGene(CreateGene(2, 1));
    EXPECT_EQ(rows.CollectColumnWidthTexts()[GeneListColumn::Type].size(), 2u);
    EXPECT_EQ(rows.GetWidthTextsCollections(), collections + 1);
}

TEST(GeneListRows, OnlyALongerPlainTextFilterNarrowsTheListedRows)
{
    auto genome = MakeGenome(C3());
    AddLobe(*genome, "driv", 1);
    AddGene<ReceptorGene>(*genome, [](ReceptorGene& gene) { gene.SetId(12); });
    AddLobe(*genome, "verb", 2);
    // The filter in use, the one that follows it, and whether NarrowFilter may thin out the listed
    // rows instead of needing a rebuild.
    struct NarrowCase
    {
        const char* from;
        const char* to;
        bool narrows;
    };
    // "lob" to "LOBE" narrows because case is ignored and the new text extends the old. A shorter
    // text could bring rows back, and an equal one is not longer. An empty start, text added in
    // front as in "xlobe", and a keyed filter on either side are refused too.
    const NarrowCase cases[] = {
        {"lob", "LOBE", true},       {"lobe", "lob", false},   {"lobe", "lobe", false},
        {"", "lobe", false},         {"lobe", "xlobe", false}, {"lobe_ref:1", "lobe_ref:12", false},
        {"lob", "lobe_ref:", false},
    };
    for (const NarrowCase& entry : cases)
    {
        GeneListRows rows;
        rows.SetGenome(genome.get());
        rows.SetFilter(entry.from);
        rows.Rebuild();
        EXPECT_EQ(rows.NarrowFilter(entry.to), entry.narrows) << entry.from << " to " << entry.to;
        // A second list built from scratch with the new filter is the yardstick for the narrowed
        // one.
        GeneListRows fresh;
        fresh.SetGenome(genome.get());
        fresh.SetFilter(entry.to);
        fresh.Rebuild();
        // The new filter is stored even when NarrowFilter returns false. The rows are compared
        // just for the narrowing cases, since the others have had no Rebuild yet.
        EXPECT_EQ(rows.GetFilter(), fresh.GetFilter());
        if (entry.narrows)
        {
            EXPECT_EQ(ListedPositions(rows), ListedPositions(fresh)) << entry.from << " to " << entry.to;
        }
    }

    // Narrowing keeps the sorted order and drops only what no longer matches.
    GeneListRows rows;
    rows.SetGenome(genome.get());
    rows.Sort(GeneListColumn::Position, false);
    rows.SetFilter("0");
    rows.Rebuild();
    EXPECT_EQ(ListedPositions(rows), (Positions{2, 1, 0}));
    EXPECT_TRUE(rows.NarrowFilter("000"));
    // The receptor's ID text "0012" contains "0" but not "000", so position 1 drops out while 2
    // and 0 keep their descending order. Position 0 thereby moves up from row 2 to row 1.
    EXPECT_EQ(ListedPositions(rows), (Positions{2, 0}));
    EXPECT_EQ(rows.FindRowOfPosition(0), std::optional<std::size_t>(1));
    EXPECT_EQ(rows.GetFilter(), "000");

    // Rows built before a genome change are rebuilt, not narrowed.
    genome->NotifyChange(Genome::ChangeType::GeneChanged, 0);
    // "0001" extends "000", so the text alone would allow narrowing; the change just announced is
    // what rules it out.
    EXPECT_FALSE(rows.NarrowFilter("0001"));
}
