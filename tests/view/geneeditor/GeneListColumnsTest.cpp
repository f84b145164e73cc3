/*
 * Checks what a gene list shows and how it is reordered. FormatGeneCellText gives the visible text
 * of a cell, while MakeGeneSortKey gives a separate text made for comparing, which
 * SortPositionsByKeys then orders. The move functions work on gene positions alone: they limit a
 * requested move so that a Genus gene at the top stays there and the genes remain inside the
 * genome, and they report when nothing would change.
 */
#include "view/geneeditor/GeneListColumns.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "model/Genome.h"
#include "model/genes/GenusGene.h"
#include "model/genes/ReceptorGene.h"
#include "support/GameVersions.h"

namespace
{
// The flags are a bit mask: 1, 2 and 4 give the letters M, D and C, 8 and 16 give the sex.
struct HeaderCase
{
    const GameVersion* version;
    int flags;
    int degree;
    const char* flagLetters;
    const char* degreeText;
    const char* sexLetter;
};
} // namespace

TEST(GeneListColumns, HeaderCellsShowFlagsDegreeAndSex)
{
    // The degree is shown only where the mutate bit is set, otherwise a dash takes its place, so
    // flags 6 with degree 128 give "-". Bit 32 puts parentheses around the cell in DNA2 and DNA3
    // but not in DNA1. Flags 8 | 16 name both sexes and show the same dash as neither.
    const HeaderCase cases[] = {
        {C3(), 7, 128, "MDC", "128", "-"},      {C3(), 6, 128, "-DC", "-", "-"},
        {C2(), 1 | 32, 40, "M--", "(40)", "-"}, {C3(), 32, 40, "---", "(-)", "-"},
        {C1(), 1 | 32, 40, "M--", "40", "-"},   {C3(), 8 | 16, 0, "---", "-", "-"},
        {C3(), 1 | 8, 0, "M--", "0", "M"},      {C3(), 16, 0, "---", "-", "F"},
    };
    for (const HeaderCase& entry : cases)
    {
        SCOPED_TRACE(std::to_string(entry.flags) + " in DNA" +
                     std::to_string(entry.version->GetVersionNumber()));
        Genome genome;
        genome.SetGameVersion(entry.version);
        auto gene = std::make_unique<ReceptorGene>();
        gene->SetFlags(static_cast<std::uint8_t>(entry.flags));
        gene->SetMutabilityDegree(static_cast<std::uint8_t>(entry.degree));
        // Taken before the move empties the unique_ptr. The genome then owns the gene, so the
        // pointer is good until the end of this round.
        Gene* added = gene.get();
        genome.AddGene(std::move(gene));
        EXPECT_EQ(FormatGeneCellText(added, 0, GeneListColumn::Flags, "", ""), entry.flagLetters);
        EXPECT_EQ(FormatGeneCellText(added, 0, GeneListColumn::Degree, "", ""), entry.degreeText);
        EXPECT_EQ(FormatGeneCellText(added, 0, GeneListColumn::Sex, "", ""), entry.sexLetter);
    }
}

TEST(GeneListColumns, NumberCellsArePaddedAsShown)
{
    ReceptorGene gene;
    gene.SetId(3);
    gene.SetGeneration(1);
    gene.SetVariant(2);
    EXPECT_EQ(FormatGeneCellText(&gene, 12, GeneListColumn::Position, "", ""), "0012");
    EXPECT_EQ(FormatGeneCellText(&gene, 12, GeneListColumn::Generation, "", ""), "1");
    EXPECT_EQ(FormatGeneCellText(&gene, 12, GeneListColumn::Id, "", ""), "0003");
    EXPECT_EQ(FormatGeneCellText(&gene, 12, GeneListColumn::Variant, "", ""), "2");
    EXPECT_EQ(FormatGeneCellText(&gene, 12, GeneListColumn::Description, "name", "label"), "name");
    EXPECT_EQ(FormatGeneCellText(&gene, 12, GeneListColumn::Type, "name", "label"), "label");
    // Count is not a column, and like a null gene it gives an empty text.
    EXPECT_EQ(FormatGeneCellText(&gene, 12, GeneListColumn::Count, "name", "label"), "");
    EXPECT_EQ(FormatGeneCellText(nullptr, 12, GeneListColumn::Position, "name", "label"), "");
}

TEST(GeneListColumns, WidestPositionTextsTakeEveryLengthOfTheLastPosition)
{
    const struct
    {
        std::size_t geneCount;
        std::vector<std::string> texts;
    } cases[] = {
        {0, {}},
        {1, {"8888"}},
        {10000, {"8888"}},
        {10001, {"8888", "88888"}},
        {50000, {"8888", "88888"}},
        {100001, {"8888", "88888", "888888"}},
    };
    for (const auto& [geneCount, texts] : cases)
        EXPECT_EQ(FormatWidestPositionTexts(geneCount, '8'), texts) << geneCount << " genes";
}

TEST(GeneListColumns, GenerationSortsByNumberAndTiesByPosition)
{
    std::vector<std::unique_ptr<ReceptorGene>> genes;
    for (int generation : {2, 10, 1, 2})
    {
        genes.push_back(std::make_unique<ReceptorGene>());
        genes.back()->SetGeneration(static_cast<std::uint8_t>(generation));
    }
    std::vector<std::string> keys;
    std::vector<std::pair<std::uint32_t, std::size_t>> keyed;
    for (std::size_t position = 0; position < genes.size(); ++position)
    {
        keys.push_back(MakeGeneSortKey(*genes[position], position, GeneListColumn::Generation, "", ""));
        // Keys are added in position order, so both halves of a pair hold the same number.
        keyed.emplace_back(static_cast<std::uint32_t>(position), position);
    }
    // Generations 2, 10, 1, 2 sort as 1, 2, 2, 10; compared as plain text, 10 would come before 2.
    // The equal ones at 0 and 3 keep their order here and swap when descending, which makes that
    // list the exact reverse.
    EXPECT_EQ(SortPositionsByKeys(keys, keyed, true), (std::vector<std::size_t>{2, 0, 3, 1}));
    EXPECT_EQ(SortPositionsByKeys(keys, keyed, false), (std::vector<std::size_t>{1, 3, 0, 2}));
}

TEST(GeneListColumns, TextKeysIgnoreCaseAndDegreeOfImmutableGenesSortsApart)
{
    ReceptorGene gene;
    EXPECT_EQ(MakeGeneSortKey(gene, 0, GeneListColumn::Description, "Hunger B", ""), "hunger b");
    EXPECT_EQ(MakeGeneSortKey(gene, 0, GeneListColumn::Flags, "", ""), "MDC");
    // Keys are padded with zeros so that comparing them as text orders them as numbers. The
    // padding differs from the cell, which shows four digits.
    EXPECT_EQ(MakeGeneSortKey(gene, 42, GeneListColumn::Position, "", ""), "000042");
    gene.SetMutabilityDegree(7);
    EXPECT_EQ(MakeGeneSortKey(gene, 0, GeneListColumn::Degree, "", ""), "007");
    gene.SetFlags(0);
    // An immutable gene gets a dash whatever degree it stores, here 7, and so never mixes with the
    // numbered ones.
    EXPECT_EQ(MakeGeneSortKey(gene, 0, GeneListColumn::Degree, "", ""), "-");
}

TEST(GeneListColumns, RelativeMovesKeepTheGenusFirstAndTheBlockInside)
{
    const auto makeGenome = [](bool genusFirst)
    {
        auto genome = std::make_unique<Genome>();
        genome->SetGameVersion(C3());
        for (int i = 0; i < 20; ++i)
        {
            if (i == 0 && genusFirst)
                genome->AddGene(std::make_unique<GenusGene>());
            else
                genome->AddGene(std::make_unique<ReceptorGene>());
        }
        return genome;
    };
    const auto withGenus = makeGenome(true);
    const auto withoutGenus = makeGenome(false);
    // Where the block's first gene lands: never above the Genus gene, never so far down that the
    // block runs past the end; nothing where no gene would move.
    struct MoveCase
    {
        const Genome* genome;
        std::vector<std::size_t> positions;
        int offset;
        std::optional<std::int32_t> moved;
    };
    // Positions run from 0 to 19. Gene 12 can go down by 7 to reach 19, and the block 15, 16 by 3,
    // since its last gene sets the limit. With a Genus on top, 2 can rise only to 1; without one,
    // 5 can rise to 0. Positions may come unsorted, as in 5, 3.
    const MoveCase cases[] = {
        {withGenus.get(), {2, 3}, -10, -1},     {withGenus.get(), {12}, 10, 7},
        {withGenus.get(), {15, 16}, 10, 3},     {withoutGenus.get(), {5}, -10, -5},
        {withGenus.get(), {5, 3}, -1, -1},      {withGenus.get(), {1}, -10, std::nullopt},
        {withGenus.get(), {}, 5, std::nullopt}, {nullptr, {3}, 1, std::nullopt},
    };
    for (const MoveCase& entry : cases)
        EXPECT_EQ(ComputeEffectiveMoveOffset(entry.genome, entry.positions, entry.offset), entry.moved)
            << entry.positions.size() << " genes by " << entry.offset;
}

TEST(GeneListColumns, MovesThatCannotMoveRecordNothing)
{
    Genome genome;
    genome.SetGameVersion(C3());
    genome.AddGene(std::make_unique<GenusGene>());
    for (int i = 1; i < 10; ++i)
        genome.AddGene(std::make_unique<ReceptorGene>());
    // The gene at 9 is already last, so the whole selection stays, although 2 would have room.
    EXPECT_EQ(ComputeEffectiveMoveOffset(&genome, {2, 9}, 1), std::nullopt);
    EXPECT_EQ(ComputeEffectiveMoveOffset(&genome, {1}, -1), std::nullopt);
    // The Genus gene itself does not move down either.
    EXPECT_EQ(ComputeEffectiveMoveOffset(&genome, {0}, 1), std::nullopt);
    EXPECT_EQ(ComputeEffectiveMoveOffset(&genome, {3, 4}, 10), std::optional<std::int32_t>(5));
    EXPECT_EQ(ComputeEffectiveMoveOffset(&genome, {4}, -10), std::optional<std::int32_t>(-3));
    // The highest position decides, wherever it stands in the list: 8 can move by 1 to 9, so the
    // requested 3 shrinks to 1.
    EXPECT_EQ(ComputeEffectiveMoveOffset(&genome, {8, 2, 5}, 3), std::optional<std::int32_t>(1));

    // An insertion point is a gap counted before the gene is taken out. To end at 5, the gene from
    // 2 goes in before old position 6; moving up needs no such correction.
    EXPECT_EQ(ComputeInsertionPointFor(2, 5), std::optional<std::size_t>(6));
    EXPECT_EQ(ComputeInsertionPointFor(5, 2), std::optional<std::size_t>(2));
    EXPECT_EQ(ComputeInsertionPointFor(4, 4), std::nullopt);
}

TEST(GeneListColumns, BlockMovesThatPutTheGenesBackChangeNothing)
{
    Genome genome;
    genome.SetGameVersion(C3());
    genome.AddGene(std::make_unique<GenusGene>());
    for (int i = 1; i < 10; ++i)
        genome.AddGene(std::make_unique<ReceptorGene>());
    struct BlockCase
    {
        std::vector<std::size_t> positions;
        std::size_t insertionPoint;
        bool changes;
    };
    // Any gap touching a connected block changes nothing, as 4 and 5 do for genes 3 and 4. Genes 3
    // and 5 are gathered side by side, so a gap between them does change the order. Gap 0 above a
    // Genus leaves 1 and 2 where they are, and 99 lies beyond the end but still moves gene 2.
    const BlockCase cases[] = {
        {{2, 3}, 10, true}, {{8, 9}, 10, false}, {{1, 2}, 0, false}, {{3, 4}, 4, false},
        {{3, 4}, 5, false}, {{3, 4}, 6, true},   {{3, 5}, 4, true},  {{0, 1}, 0, false},
        {{0}, 9, false},    {{2}, 99, true},     {{}, 3, false},
    };
    for (const BlockCase& entry : cases)
        EXPECT_EQ(BlockMoveChangesOrder(&genome, entry.positions, entry.insertionPoint), entry.changes)
            << entry.positions.size() << " genes before " << entry.insertionPoint;
}

TEST(GeneListColumns, HoverTextsSpellOutTheFlagsAndTheUnusedDegree)
{
    struct TooltipCase
    {
        int flags;
        int degree;
        int column;
        const char* text;
    };
    // Flags 5 is 1 | 4, so mutate and cut are on. The degree has a hover text only when bit 1 is
    // missing, and 200 must appear as an unsigned number, not as a negative one.
    const TooltipCase cases[] = {
        {5, 3, GeneListColumn::Flags, "Can mutate: Yes\nCan duplicate: No\nCan be cut: Yes"},
        {2, 3, GeneListColumn::Flags, "Can mutate: No\nCan duplicate: Yes\nCan be cut: No"},
        {6, 3, GeneListColumn::Degree, "Degree 3 is unused because this gene can't mutate"},
        {6, 200, GeneListColumn::Degree, "Degree 200 is unused because this gene can't mutate"},
        {7, 3, GeneListColumn::Degree, ""},
        {6, 3, GeneListColumn::Description, ""},
    };
    for (const TooltipCase& entry : cases)
    {
        ReceptorGene gene;
        gene.SetFlags(static_cast<std::uint8_t>(entry.flags));
        gene.SetMutabilityDegree(static_cast<std::uint8_t>(entry.degree));
        EXPECT_EQ(FormatGeneCellTooltip(gene, entry.column), entry.text)
            << entry.flags << " " << entry.column;
    }
}
