/*
 * Follows a paste from the copied genes to the list that is finally inserted.
 * CheckPasteDependencies compares the copied genes with the source and target genomes,
 * BuildSmartPasteEntries turns the report into entries with check marks, and GetSmartPasteGenes
 * picks genes from them by mode. The summary, warning and confirmation texts are derived from the
 * same report. One shared setup, a tract with two missing lobes, supplies most of the cases.
 */
#include "analysis/SmartPasteChoice.h"

#include <gtest/gtest.h>

#include "analysis/AnalysisGenomes.h"
#include "io/GeneClipboardText.h"
#include "model/GeneFactory.h"

namespace
{

// One copied tract whose two lobes the source genome has and the target lacks.
struct TractPaste
{
    TractPaste()
    {
        auto genome = MakeGenome(C3());
        AddLobe(*genome, "verb", 1);
        AddLobe(*genome, "driv", 2);
        AddTract(*genome, "driv", "verb");
        // The lobes hold positions 0 and 1, so index 2 captures the tract alone. The local genome
        // ends with this constructor, so everything later goes through data.sourceGenome.
        data.CaptureSelection({2}, genome.get(), false);
        // The target is left empty, which is what makes both lobes missing dependencies.
        target = MakeGenome(C3());
        report = CheckPasteDependencies({data.genes[0].get()}, data.sourceGenome.get(), target.get());
        entries = BuildSmartPasteEntries(data, report);
    }

    // The entries refer to genes by pointer, and the copied tract's pointer leads into this data,
    // so it has to live as long as the entries are used.
    ClipboardGeneData data;
    std::unique_ptr<Genome> target;
    DependencyReport report;
    std::vector<SmartPasteEntry> entries;
};

} // namespace

TEST(SmartPasteChoice, a_tract_brings_its_two_lobes_as_checked_dependencies)
{
    TractPaste paste;
    EXPECT_EQ(SmartPasteSummary(1, paste.report), "Pasting 1 gene. Found 2 missing dependencies.");
    // Entry 0 is the copied tract; entries 1 and 2 are the lobes it needs.
    ASSERT_EQ(paste.entries.size(), 3u);
    EXPECT_TRUE(SmartPasteEntryText(paste.entries[0]).starts_with("[Brain Tract] "));
    for (std::size_t k = 1; k < 3; ++k)
    {
        EXPECT_TRUE(paste.entries[k].checked);
        EXPECT_TRUE(SmartPasteEntryText(paste.entries[k]).starts_with("[Brain Lobe] "));
        EXPECT_TRUE(SmartPasteEntryText(paste.entries[k]).ends_with(" (required dependency)"));
    }
    EXPECT_EQ(SmartPasteWarnings(paste.report, paste.entries), "");

    const std::vector<Gene*> all =
        GetSmartPasteGenes(SmartPasteMode::All, paste.entries, paste.data.sourceGenome.get());
    ASSERT_EQ(all.size(), 3u);
    // The copied gene comes last, after the lobes it depends on.
    EXPECT_EQ(all.back(), paste.data.genes[0].get());
    EXPECT_EQ(
        GetSmartPasteGenes(SmartPasteMode::WithoutDependencies, paste.entries, paste.data.sourceGenome.get()),
        std::vector<Gene*>{paste.data.genes[0].get()});
    EXPECT_TRUE(
        GetSmartPasteGenes(SmartPasteMode::Cancel, paste.entries, paste.data.sourceGenome.get()).empty());
}

TEST(SmartPasteChoice, an_unchecked_dependency_is_warned_about_and_left_out)
{
    TractPaste paste;
    // With one of the two lobes unchecked, Selected returns 3 - 1 = 2 genes: the tract and the
    // lobe still checked.
    paste.entries[2].checked = false;
    const std::string warnings = SmartPasteWarnings(paste.report, paste.entries);
    EXPECT_EQ(warnings, "\nWarning: The selected genes depend on the unchecked genes listed below.\n- " +
                            FormatGeneWithTypeTag(paste.entries[2].gene) + "\n");
    EXPECT_EQ(
        GetSmartPasteGenes(SmartPasteMode::Selected, paste.entries, paste.data.sourceGenome.get()).size(),
        2u);
}

TEST(SmartPasteChoice, summaries_and_confirmations_follow_the_report)
{
    // A report can hold messages without any available gene, when a dependency isn't in the source
    // genome either. Summary, warning and confirmation then use different wording from the case
    // where the genes could be added.
    DependencyReport messagesOnly;
    messagesOnly.messages = {"Missing Brain Lobe with ID 'gone'"};
    EXPECT_EQ(SmartPasteSummary(2, messagesOnly),
              "Pasting 2 genes. Some genes they depend on could not be found.");
    EXPECT_EQ(SmartPasteSummary(2, DependencyReport{}), "Pasting 2 genes. All dependencies are satisfied.");
    EXPECT_EQ(SmartPasteWarnings(messagesOnly, {}), "- Missing Brain Lobe with ID 'gone'\n");
    EXPECT_NE(SmartPasteConfirmation(messagesOnly).find("cannot be found in the source genome"),
              std::string::npos);
    TractPaste paste;
    EXPECT_NE(SmartPasteConfirmation(paste.report).find("are available but will not be included"),
              std::string::npos);
    EXPECT_EQ(FormatGeneWithTypeTag(nullptr), "Unknown Gene");
    const std::unique_ptr<Gene> genus = CreateGene(2, 1);
    EXPECT_EQ(FormatGeneWithTypeTag(genus.get()), "[Genus] " + genus->GetSummary());
}
