/*
 * Pins the exact wording shown for crossovers: numbers, table cells, gene tooltips, explanations
 * of a link, simulation summaries and offspring sentences. Most tests run Analyze on two small
 * hand-made strands, build matching labels with LabelsFor and compare the returned text. Side 0 is
 * "this genome" and side 1 is "the partner" throughout. SwappedPair supplies the common case of
 * two neighbouring genes in opposite order, while other tests fill statistics or an offspring by
 * hand to reach a particular sentence.
 */
#include <gtest/gtest.h>

#include <random>

#include "../../analysis/crossover/CrossoverTestStrands.h"
#include "view/crossover/CrossoverTexts.h"

using namespace Crossover;

namespace
{
// Names each gene by side and position, so an expected text reveals where its label came from:
// "Gene 1.12" can only be the partner's #12. Labels must stay parallel to the strand genes.
SideLabels LabelsFor(const Analysis& a)
{
    SideLabels labels;
    for (std::size_t side = 0; side < 2; ++side)
        for (std::size_t g = 0; g < a.strands[side].genes.size(); ++g)
            labels[side].push_back(
                {"Gene " + std::to_string(side) + "." + std::to_string(g), "Receptor", {}});
    return labels;
}

// Ten distinct genes, then A B C D against A C B D, so that the swapped pair can be reached.
std::shared_ptr<const Analysis> SwappedPair()
{
    // The ten leading genes fill #0 to #9 on both sides. Key 2 then sits at #11 in this genome and
    // #12 in the partner, and key 3 the other way round; the expected positions below depend on
    // this.
    return Analyze(KeyStrand({20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 1, 2, 3, 4}),
                   KeyStrand({20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 1, 3, 2, 4}));
}

// Returns the first match with this key index and order flag, or npos when there is none, so
// callers must check for npos before using the result as an index.
std::size_t MatchOfKey(const Analysis& a, std::size_t key, bool outOfOrder)
{
    for (std::size_t m = 0; m < a.matches.size(); ++m)
        if (a.matches[m].key == key && a.matches[m].outOfOrder == outOfOrder)
            return m;
    return npos;
}
} // namespace

TEST(CrossoverTexts, numbers_and_cells)
{
    EXPECT_EQ(FormatShareTwoDecimals(1, 3), "33.33%");
    // A total of zero is treated as one, so 5 of 0 reads the same as 5 of 1 and nothing is divided
    // by zero.
    EXPECT_EQ(FormatShareTwoDecimals(5, 0), "500.00%");
    EXPECT_EQ(FormatShareTwoDecimals(5, 1), "500.00%");
    EXPECT_EQ(FormatShareOneDecimal(1234, 10000), "12.3%");
    EXPECT_EQ(FormatShareOneDecimal(3, 0), "300.0%");
    EXPECT_EQ(FormatExtraCopiesCell(1), "Extra copy");
    EXPECT_EQ(FormatExtraCopiesCell(3), "+3 copies");
    EXPECT_EQ(GeneMenuItemLabel(true, true), "Show Partner Gene");
    EXPECT_EQ(GeneMenuItemLabel(false, false), "Open This Gene");
    EXPECT_EQ(GeneOrderColumnTitles().size(), 7u);
    EXPECT_EQ(CrossoverEffectColumnTitles().front(), "From");

    struct EffectCase
    {
        Effect effect;
        const char* text;
    };
    // The first list holds skipped genes, counted by its length. The second holds pairs whose
    // second number is the copy count, so {1, 1} and {2, 2} add up to 3 extra copies, not 2.
    const EffectCase effects[] = {
        {{{4}, {}}, "skips 1 gene"},
        {{{}, {{1, 1}, {2, 2}}}, "gets 3 extra copies"},
        {{{4}, {{1, 1}}}, "skips 1 gene and gets 1 extra copy"},
        {{{4, 5}, {{1, 2}}}, "skips 2 genes and gets 2 extra copies"},
    };
    for (const EffectCase& c : effects)
        EXPECT_EQ(DescribeCrossoverEffect(c.effect), c.text);

    Strand strand = KeyStrand({1, 2});
    // A scan index of -1 marks an entry that holds bytes ahead of the first gene, so it gets words
    // instead of a number.
    strand.genes[0].scanIndex = -1;
    EXPECT_EQ(FormatGenePosition(strand, 0), "(bytes before the first gene)");
    EXPECT_EQ(FormatGenePosition(strand, 1), "#1");
}

TEST(CrossoverTexts, gene_tooltips_explain_the_crossover_there)
{
    const auto a = SwappedPair();
    const SideLabels labels = LabelsFor(*a);
    // Crossing over at this genome's #11 resumes at the partner's #12. Key 3 is this genome's #12
    // and the partner's #11, so it is passed over on both sides: one gene skipped.
    EXPECT_EQ(
        DescribeStrandGene(*a, labels, 0, 11),
        "This genome #11: Gene 0.11 (Receptor, ID 0)\nAt a crossover here, copying resumes at the other "
        "parent's #12. The offspring skips 1 gene.\nThis gene does not align between the two parents.");
    EXPECT_EQ(DescribeStrandGene(*a, labels, 1, 3), "Partner #3: Gene 1.3 (Receptor, ID 0)\nA crossover "
                                                    "can't occur here: the first crossover comes after "
                                                    "at least 10 genes.");

    // The second 9 is at #2, which is also too early for a crossover, yet the tooltip gives the
    // consecutive group as the reason. That reason therefore takes precedence over the ten-gene
    // rule.
    const auto lonely = Analyze(KeyStrand({1, 9, 9}), KeyStrand({1, 9}));
    const SideLabels lonelyLabels = LabelsFor(*lonely);
    EXPECT_EQ(
        DescribeStrandGene(*lonely, lonelyLabels, 0, 2),
        "This genome #2: Gene 0.2 (Receptor, ID 0)\nOnly the first gene in this consecutive group with the "
        "same type, subtype, and ID can be a crossover point.");
    // Key 8 at #1 is also within the first ten genes, but having no counterpart in the partner is
    // the reason reported.
    const auto apart = Analyze(KeyStrand({1, 8}), KeyStrand({1}));
    EXPECT_EQ(
        DescribeStrandGene(*apart, LabelsFor(*apart), 0, 1),
        "This genome #1: Gene 0.1 (Receptor, ID 0)\nThe other parent has no gene with this type and ID.");
}

TEST(CrossoverTexts, explanations_of_a_link)
{
    const auto a = SwappedPair();
    const SideLabels labels = LabelsFor(*a);
    // geneKeys holds key indexes by side and position, so this looks up the link of the swapped
    // gene at this genome's #11.
    const std::size_t b = MatchOfKey(*a, a->geneKeys[0][11], true);
    ASSERT_NE(b, npos);
    // The two directions differ. From this genome, key 3 is skipped. From the partner, key 3 has
    // already been copied at #11 when copying resumes at this genome's #11, so it is copied again
    // at #12: one extra.
    EXPECT_EQ(DescribeCrossoverPoint(*a, labels, b),
              "This genome: Gene 0.11 (#11). Partner: Gene 1.12 (#12). Matching type, subtype, and ID: "
              "Receptor, ID "
              "0.\nCrossover from this genome: Skip 1\nCrossover from partner: Extra 1");
    const std::vector<std::string> paragraphs = ExplainCrossoverAtMatch(*a, labels, b);
    // The paragraphs are read by fixed index below, so the count is asserted first.
    ASSERT_EQ(paragraphs.size(), 5u);
    EXPECT_EQ(paragraphs[1], "A crossover at this genome's #11 resumes copying at the partner's #12, so the "
                             "offspring skips 1 gene.");
    EXPECT_EQ(paragraphs[3],
              "Crossovers at 1 other position in this genome and 1 other position in the partner can "
              "skip these genes or copy them twice.");
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test; the recommendation itself is left open.
    EXPECT_EQ(paragraphs[4].rfind("Recommendation: ", 0), 0u);

    // A secondary match: the first copy's side is a crossover point of its own, resuming elsewhere.
    std::vector<int> types;
    // Gives 30 genes distinct types from 100 up, except type 0 at #20. Together with the change to
    // #0 further down, exactly #0 and #20 share a key.
    for (int i = 0; i < 30; ++i)
        types.push_back(i == 20 ? 0 : i + 100);
    Strand one;
    one.version = 3;
    for (int type : types)
    {
        StrandGene gene;
        gene.type = static_cast<std::uint8_t>(type);
        gene.byteLength = 20;
        gene.scanIndex = static_cast<std::int32_t>(one.genes.size());
        one.genes.push_back(gene);
    }
    one.genes[0].type = 0;
    const auto twins = Analyze(one, one);
    const SideLabels twinLabels = LabelsFor(*twins);
    std::size_t secondary = npos;
    // There is no break, so the last match at #20 is kept. The text expected below shows that it
    // is the one linked to the partner's #0.
    for (std::size_t m = 0; m < twins->matches.size(); ++m)
        if (twins->matches[m].thisPosition == 20)
            secondary = m;
    ASSERT_NE(secondary, npos);
    const auto explained = ExplainCrossoverAtMatch(*twins, twinLabels, secondary);
    EXPECT_EQ(explained[2],
              "A crossover at the partner's #0 resumes copying at the first match in the other parent, "
              "this genome's #0, not at this pair's gene.");
    // This pair links #20 to the partner's #0, but copying from the partner's #0 resumes at this
    // genome's #0. The partner's cell for this pair therefore shows no crossover.
    EXPECT_EQ(FormatCrossoverEffectCell(*twins, twins->matches[secondary], 1), "No crossover");
}

TEST(CrossoverTexts, summaries)
{
    const auto twins = Analyze(DistinctStrand(30), DistinctStrand(30));
    // All counters except the number of simulations stay at zero, which selects the headline for
    // no losses and no extras.
    OffspringStatistics none;
    none.simulations = 10000;
    // The last argument is the thousands separator. It changes 10,000 to 10.000 but not the
    // decimal point: the percentages below keep theirs even when "." is passed.
    CrossoverSummaryTexts texts = DescribeCrossoverSummary(*twins, none, 0, ",");
    EXPECT_EQ(texts.headline,
              "No shared genes were lost and no extra copies were found in the simulated offspring.");
    EXPECT_EQ(texts.explanation,
              "Matching genes have the same order in both parents, so crossovers preserve that order.");
    EXPECT_EQ(texts.details,
              "Based on 10,000 simulations. Genes are matched by type, subtype, and ID. Missing means "
              "absent from the child but present in both parents. Extra means more copies than either "
              "parent. Random gene deletions and duplications are excluded.");

    const auto pair = SwappedPair();
    OffspringStatistics hurt;
    hurt.simulations = 10000;
    hurt.affected = 1234;
    // 5 of 10,000 is 0.05%, which is shown as 0.1% at one decimal.
    hurt.severe = 5;
    hurt.withRandomEvents = 100;
    // The memory and length counters appear in the text as plain counts, whereas affected, severe
    // and random events become percentages of the simulations.
    hurt.memoryLimited = 2;
    hurt.lengthLimited = 3;
    texts = DescribeCrossoverSummary(*pair, hurt, OptionRandomEvents | OptionC2OstrandEdition, ".");
    EXPECT_EQ(texts.headline,
              "12.3% of simulated offspring had missing shared genes or extra copies. 0.1% affected 10 "
              "or more genes.");
    EXPECT_EQ(texts.explanation.rfind("1 matching gene is out of order. At a crossover", 0), 0u);
    EXPECT_NE(texts.details.find("Based on 10.000 simulations."), std::string::npos);
    EXPECT_NE(texts.details.find(
                  "1.0% had a random deletion or duplication allowed by gene flags. Byte mutations are "
                  "not simulated. 3 reached the C3/DS genome length limit and stopped copying. 2 "
                  "exceeded the C2 Ostrand Edition's genome memory allocation."),
              std::string::npos);
}

TEST(CrossoverTexts, offspring_sentences)
{
    const auto pair = SwappedPair();
    const SideLabels labels = LabelsFor(*pair);
    Offspring child;
    // An offspring without segments has no starting parent to name, so the sentence is empty.
    EXPECT_EQ(DescribeOffspring(*pair, child, 0), "");
    // The first child of seed 1 from twins of 200 distinct genes.
    const auto twins = Analyze(DistinctStrand(200), DistinctStrand(200));
    // The standard fixes the number sequence of mt19937 for a given seed. The "2 crossovers" below
    // also depends on how SimulateOffspring draws from the engine, so changing the number or order
    // of its draws can change this text.
    std::mt19937 engine(1);
    EXPECT_EQ(DescribeOffspring(*twins, twins->SimulateOffspring(engine, 0), 0),
              "Started with this genome. 2 crossovers. No shared genes are missing and no extra copies "
              "were found.");
    // Each segment is a side, a first position and an end position that is not included: 14 is the
    // strand length. The first segment is on side 1, hence "Started with the partner".
    child.segments = {{1, 0, 12}, {0, 12, 14}};
    child.events = {{1, 12, 12, 12, EventDuplication}};
    child.duplications = 1;
    child.effect.missing = {3};
    EXPECT_EQ(
        DescribeOffspring(*pair, child, 0),
        "Started with the partner. 1 crossover. Missing 1 shared gene. Random gene events: 0 deletions, 1 "
        "duplication.");
    // With the event gone the text says 0 crossovers although two segments remain, so crossovers
    // are counted from events and not from segments.
    child.events.clear();
    child.duplications = 0;
    child.effect = {};
    child.stopReason = StopLengthLimit;
    EXPECT_EQ(DescribeOffspring(*pair, child, 0),
              "Started with the partner. 0 crossovers. No shared genes are missing "
              "and no extra copies were found. Copying stopped at the C3/DS genome "
              "length limit.");
    // The event starts with the side being left, its position there and the position where the
    // other parent resumes: partner #12, then this genome's #11.
    EXPECT_EQ(DescribeOffspringCrossover(*pair, {1, 12, 11, 12, EventDeletion}),
              "At this crossover, copying moved from the partner's #12 to this genome's #11. A random "
              "deletion skipped "
              "the incoming parent's gene.");
    // The arguments after the labels are the offspring position, the source side, the position in
    // that source and whether the gene is an extra copy, which adds the second line.
    EXPECT_EQ(DescribeOffspringGene(*pair, labels, 5, 0, 3, true),
              "Offspring gene 5 came from this genome's #3: Gene 0.3.\nThis is an extra copy.");
    EXPECT_EQ(FormatWindowSourceLabel(2, "norn.gen"), "Window 2: norn.gen");
    EXPECT_EQ(FormatWindowClosedMessage(2), "Window 2 is no longer open.");
    EXPECT_EQ(FormatGameMismatchMessage("Creatures 2", "Creatures 3"),
              "This genome is from Creatures 2; the partner is from Creatures 3. Choose two genomes from the "
              "same game.");
    EXPECT_EQ(FormatCannotReadMessage("a.gen", "why"), "a.gen can't be read: why");
    EXPECT_EQ(FormatNoLongerContainsMessage("a.agents", "b.gen"), "a.agents no longer contains b.gen.");
}
