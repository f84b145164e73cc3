/*
 * Runs the gene operations that may ask the user first, with a recording window for the genome and
 * a scripted prompt for the answers. A test queues its answers before the call, then compares the
 * recorded messages, the order of the genes and the undo history. A refused or failed operation
 * must leave both genome and history as they were, and an accepted one must add a single undo
 * step.
 */
#include "ui/geneeditor/GeneOperations.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "analysis/AnalysisGenomes.h"
#include "support/RecordingWindow.h"
#include "support/ScriptedPrompt.h"
#include "undo/CommandHistory.h"
#include "view/geneeditor/BatchGeneCommand.h"

TEST(GeneOperations, DependencyWarningListsFiveGenesThenCountsTheRest)
{
    RecordingWindow window;
    window.genome = MakeGenome(C3());
    window.page.shownGenome = window.genome.get();
    // The lobe is gene 0 and six tracts refer to it at both ends, so deleting it breaks six genes,
    // one more than the warning lists.
    AddLobe(*window.genome, "driv", 1);
    for (int i = 0; i < 6; ++i)
        AddTract(*window.genome, "driv", "driv");
    CommandHistory history(HistoryOwnerOf(&window));
    ScriptedPrompt prompt;
    prompt.Answer(PromptAnswer::No);
    // Skipping the question never skips the warning.
    EXPECT_FALSE(DeleteGenesAsked(window.GetGenome(), history, {0}, true, nullptr));
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Delete Genes - Dependency Warning");
    const wxString& text = prompt.messages[0].text;
    EXPECT_TRUE(text.StartsWith(
        "WARNING: Deleting the selection will break references from the genes listed below.\n\n"));
    // Two breaks end the heading, five end the listed genes, and two follow the line that counts
    // the rest: 9 in all.
    EXPECT_EQ(text.Freq('\n'), 2 + 5 + 1 + 1);
    EXPECT_TRUE(text.EndsWith("... and 1 more\n\nDelete the selection anyway?"));
    EXPECT_EQ(window.genome->GetGeneCount(), 7u);
    EXPECT_FALSE(history.CanUndo());
}

TEST(GeneOperations, SeveralGenesGoAsOneStepAfterOneQuestion)
{
    RecordingWindow window;
    for (std::uint8_t id = 0; id < 10; ++id)
        window.AddGenes({{1, 0, id}});
    CommandHistory history(HistoryOwnerOf(&window));
    ScriptedPrompt prompt;
    prompt.Answer(PromptAnswer::Yes);
    // The indices are out of order and refer to the genome as it is before the deletion. If gene 2
    // went first and the others were not adjusted, index 7 would then mean gene 8.
    ASSERT_TRUE(DeleteGenesAsked(window.GetGenome(), history, {2, 7, 5}, false, nullptr));
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, "Delete 3 selected genes?");
    EXPECT_EQ(window.Order(), "0,1,3,4,6,8,9");
    EXPECT_EQ(history.GetUndoLabel(), "Undo Delete Multiple Genes");
    history.Undo();
    EXPECT_EQ(window.Order(), "0,1,2,3,4,5,6,7,8,9");
    // One Undo emptied the history, so the three deletions were a single step.
    EXPECT_FALSE(history.CanUndo());

    // A No keeps the gene; with the question skipped nothing is asked.
    prompt.Answer(PromptAnswer::No);
    EXPECT_FALSE(DeleteGenesAsked(window.GetGenome(), history, {4}, false, nullptr));
    EXPECT_EQ(prompt.messages.back().caption, "Delete Gene");
    EXPECT_TRUE(DeleteGenesAsked(window.GetGenome(), history, {4}, true, nullptr));
    // Two questions so far, the Yes and the No; the skipped one added no message.
    EXPECT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(window.Order(), "0,1,2,3,5,6,7,8,9");
}

TEST(GeneOperations, ChangeIdRefusesBadNumbersAndAsksAboutTakenOnes)
{
    RecordingWindow window;
    window.AddGenes({{1, 0, 3}, {1, 0, 9}, {1, 1, 5}});
    CommandHistory history(HistoryOwnerOf(&window));
    ScriptedPrompt prompt;
    prompt.Answer(PromptAnswer::Ok);
    // 256 is the first number past the range of an ID.
    EXPECT_FALSE(ChangeGeneIdAsked(window.GetGenome(), history, 0, "256", true, nullptr));
    EXPECT_EQ(prompt.messages.back().text, "Invalid ID. Please enter a number between 0 and 255.");

    // Another kind's ID is free; the same kind's is asked about, and No keeps the ID.
    EXPECT_TRUE(ChangeGeneIdAsked(window.GetGenome(), history, 0, "5", true, nullptr));
    EXPECT_EQ(window.genome->GetGene(0)->GetId(), 5);
    prompt.Answer(PromptAnswer::No);
    // Gene 1 has the same type and subtype and already holds 9.
    EXPECT_FALSE(ChangeGeneIdAsked(window.GetGenome(), history, 0, "9", true, nullptr));
    EXPECT_EQ(prompt.messages.back().caption, "Duplicate ID");
    EXPECT_TRUE(prompt.messages.back().text.StartsWith("Gene #1 ("));
    EXPECT_EQ(window.genome->GetGene(0)->GetId(), 5);
    // A single Undo goes from 5 to 3, so the refused change to 9 left no step of its own.
    history.Undo();
    EXPECT_EQ(window.genome->GetGene(0)->GetId(), 3);
}

TEST(GeneOperations, CaptionsInQuestionsStandAsWritten)
{
    RecordingWindow window;
    window.AddGenes({{1, 0, 3}, {1, 0, 9}});
    // The per cent signs would be read as format specifiers if the caption became part of a format
    // string.
    const wxString caption = "100% %s %d sure";
    window.genome->GetAnnotations().SetNote(1, 0, 9, caption.utf8_string(), "");
    CommandHistory history(HistoryOwnerOf(&window));
    ScriptedPrompt prompt;
    prompt.Answer(PromptAnswer::No);
    prompt.Answer(PromptAnswer::No);
    EXPECT_FALSE(DeleteGenesAsked(window.GetGenome(), history, {1}, false, nullptr));
    EXPECT_EQ(prompt.messages.back().text, "Delete gene 1 (" + caption + ")?");
    EXPECT_FALSE(ChangeGeneIdAsked(window.GetGenome(), history, 0, "9", true, nullptr));
    EXPECT_TRUE(prompt.messages.back().text.StartsWith("Gene #1 (" + caption + ") already has ID 9."));
}

TEST(GeneOperations, ACommandThatFailsIsReportedWithNothingLeftApplied)
{
    // A child that refuses after two deletions ran.
    class Refused final : public Command
    {
    public:
        void Execute() override { throw std::runtime_error("the genome is locked"); }
        void Undo() override {}
        std::string GetDescription() const override { return "refused"; }
    };
    RecordingWindow window;
    for (std::uint8_t id = 0; id < 6; ++id)
        window.AddGenes({{1, 0, id}});
    CommandHistory history(HistoryOwnerOf(&window));
    ScriptedPrompt prompt;
    auto batch = MakeBatchGeneCommand("Delete Multiple Genes", window.genome.get());
    // The higher index goes first, so removing gene 4 does not shift gene 1.
    batch->AddGeneDeletion(4);
    batch->AddGeneDeletion(1);
    batch->AddCommand(std::make_unique<Refused>());
    prompt.Answer(PromptAnswer::Ok);
    EXPECT_FALSE(ExecutePageCommand(history, std::move(batch), nullptr));
    // The failure came after genes 4 and 1 were gone, so the batch must have put both back.
    EXPECT_EQ(window.Order(), "0,1,2,3,4,5");
    EXPECT_FALSE(history.CanUndo());
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Error");
    EXPECT_EQ(prompt.messages[0].text,
              "Delete Multiple Genes could not be done, and nothing was changed.\n\nthe genome is locked");
}
