/*
 * Checks the wording and number formats that the mutation dialogs show, along with their slider
 * ranges. Most functions take plain numbers and are compared with literal texts; the estimate text
 * instead needs a MutationContext, which is prepared from a genome whose flags decide how many
 * genes can mutate.
 */
#include "view/dialogs/MutationDialogTexts.h"

#include <gtest/gtest.h>

#include "model/GeneFactory.h"
#include "model/Genome.h"
#include "model/MutationContext.h"
#include "support/GameVersions.h"

TEST(MutationDialogTexts, sliders_run_to_255_for_creatures_2_and_in_thousandths_as_percentages_otherwise)
{
    const MutationSliderSetup c2 = MutationSlidersFor(2);
    EXPECT_EQ(c2.maximum, 255);
    EXPECT_FALSE(c2.percent);
    // The start is a fraction of the range, here 127 of 255. The test repeats the same float
    // division, so an exact comparison holds.
    EXPECT_EQ(c2.start, 127.0f / 255.0f);
    for (int game : {1, 3})
    {
        const MutationSliderSetup setup = MutationSlidersFor(game);
        EXPECT_EQ(setup.maximum, 1000);
        EXPECT_TRUE(setup.percent);
        EXPECT_EQ(setup.start, 0.5f);
    }
}

TEST(MutationDialogTexts, the_severity_word_takes_each_bound_to_the_word_above)
{
    // A bound belongs to the word above it: 0.1999 is still "Very Mild", 0.2 is "Mild". Both
    // slider starts, 0.5 and 127/255 (about 0.498), must read "Medium".
    const std::vector<std::pair<float, const char*>> cases = {
        {0.0f, "Very Mild"},         {0.1999f, "Very Mild"}, {0.2f, "Mild"},        {0.5f, "Medium"},
        {127.0f / 255.0f, "Medium"}, {0.6f, "Severe"},       {0.8f, "Very Severe"}, {1.0f, "Very Severe"},
    };
    for (const auto& [degree, word] : cases)
        EXPECT_EQ(MutationSeverityWord(degree), word) << degree;
}

TEST(MutationDialogTexts, the_expected_changes_have_two_decimals_below_ten)
{
    // The format switches at 10: 9.5 becomes "9.50", while 10.0 and 123.4 lose their decimals. A
    // tiny estimate shows as "0.00", and one gene takes the singular.
    const std::vector<std::tuple<std::size_t, double, const char*>> cases = {
        {1, 9.5, "Across 1 mutable gene, expect about 9.50 codon changes."},
        {3, 0.004, "Across 3 mutable genes, expect about 0.00 codon changes."},
        {12, 10.0, "Across 12 mutable genes, expect about 10 codon changes."},
        {12, 123.4, "Across 12 mutable genes, expect about 123 codon changes."},
    };
    for (const auto& [count, estimate, text] : cases)
        EXPECT_EQ(ExpectedChangesSentence(count, estimate), text);
}

TEST(MutationDialogTexts, the_estimate_text_says_why_there_is_no_estimate)
{
    MutationParameters parameters;
    // Without a context the last argument picks the message: false speaks of the loaded genome,
    // true of the saved file.
    EXPECT_EQ(MutationEstimateText(nullptr, parameters, false), "No genome loaded");
    EXPECT_EQ(MutationEstimateText(nullptr, parameters, true), "The saved file didn't load");

    Genome empty;
    // A genome without a game version gives a context that carries its failure, and the estimate
    // text then quotes the reason.
    const MutationContext failed = PrepareMutationContext(empty);
    EXPECT_EQ(MutationEstimateText(&failed, parameters, false),
              "Brannock could not prepare the genome for mutation.\n\nThe genome has no game version.");

    Genome genome;
    genome.SetGameVersion(C2());
    for (int k = 0; k < 5; ++k)
    {
        genome.AddGene(CreateGene(1, 0));
        // Clears the Mutable flag along with the others, so none of the five genes counts.
        genome.GetGene(static_cast<std::size_t>(k))->SetFlags(0);
    }
    const MutationContext none = PrepareMutationContext(genome);
    EXPECT_EQ(MutationEstimateText(&none, parameters, false), "No genes can mutate (0 of 5).");
    EXPECT_EQ(MutationEstimateText(&none, parameters, true),
              "No genes can mutate (0 of 5).\n(based on the saved file)");

    genome.GetGene(2)->SetFlags(GeneFlags::Mutable);
    // Prepared again because the flags changed after the earlier context was made. The expected
    // estimate comes from this context, so the test fixes the sentence and the gene count, not the
    // formula.
    const MutationContext one = PrepareMutationContext(genome);
    EXPECT_EQ(MutationEstimateText(&one, parameters, false),
              ExpectedChangesSentence(1, one.EstimateCodonChanges(parameters)));
}

TEST(MutationDialogTexts, selection_and_preview_texts_count_their_genes)
{
    EXPECT_EQ(SelectedGenesChoiceLabel(0), "Selected genes (none selected)");
    EXPECT_EQ(SelectedGenesChoiceLabel(1), "Selected genes (1 gene)");
    EXPECT_EQ(SelectedGenesChoiceLabel(7), "Selected genes (7 genes)");

    // The arguments are codons changed, genes affected and genes in all. "codon" follows the first
    // number, and zero mutations replace the whole summary.
    EXPECT_EQ(MutationPreviewSummary(1, 1, 12), "Total mutations: 1 codon\nGenes affected: 1 of 12");
    EXPECT_EQ(MutationPreviewSummary(9, 3, 12), "Total mutations: 9 codons\nGenes affected: 3 of 12");
    EXPECT_EQ(MutationPreviewSummary(0, 0, 12),
              "This run produced no mutations. Try Again runs another simulation with the same settings.");
}

TEST(MutationDialogTexts, help_texts_name_the_locus_for_creatures_2)
{
    EXPECT_EQ(ChanceHelpText(2),
              "The parents' chance-of-mutation locus. Higher values mean more mutations. A new "
              "creature's locus starts at 127, and NEW: GENE uses 0.");
    EXPECT_EQ(DegreeHelpText(3),
              "The parents' degree of mutation. Higher = more dramatic mutations (larger bit "
              "changes). Lower = subtler mutations (smaller bit changes).");
    // rfind from position 0 can match only at the very start, so just the opening of the text is
    // fixed here.
    EXPECT_EQ(DegreeHelpText(2).rfind("The parents' degree-of-mutation locus. ", 0), 0u);
}
