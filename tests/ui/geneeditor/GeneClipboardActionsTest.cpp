/*
 * Cuts genes through CutGenesAsked and checks the three things it touches together: the genome,
 * the undo history and the process-wide gene clipboard. An accepted cut changes all three, while a
 * refused one must change none.
 */
#include "ui/geneeditor/GeneClipboardActions.h"

#include <functional>

#include <gtest/gtest.h>

#include "analysis/AnalysisGenomes.h"
#include "io/GeneClipboard.h"
#include "support/MemoryTextClipboard.h"
#include "support/RecordingWindow.h"
#include "support/ScriptedPrompt.h"
#include "undo/CommandHistory.h"

namespace
{

class GeneClipboardActionsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Six genes whose ids equal their positions, until the first cut shifts the later ones.
        for (std::uint8_t id = 0; id < 6; ++id)
            window.AddGenes({{1, 0, id}});
    }
    ScopedMemoryClipboard system;
    MemoryTextClipboard& clipboard = system.clipboard;
    RecordingWindow window;
};

} // namespace

TEST_F(GeneClipboardActionsTest, a_cut_is_one_undo_step_named_by_its_size)
{
    CommandHistory history(HistoryOwnerOf(&window));
    ASSERT_TRUE(CutGenesAsked(window.GetGenome(), history, {2}, nullptr));
    EXPECT_EQ(history.GetUndoLabel(), "Undo Delete Gene 1.0.2");
    EXPECT_TRUE(GetProcessGeneClipboard().isCut);
    // These are positions, not ids, and need not be sorted. After gene 2 is gone the order is
    // 0,1,3,4,5, so position 4 is gene 5 and genes 3 and 4 remain.
    ASSERT_TRUE(CutGenesAsked(window.GetGenome(), history, {0, 4, 1}, nullptr));
    EXPECT_EQ(history.GetUndoLabel(), "Undo Cut Genes");
    EXPECT_EQ(window.Order(), "3,4");
    ASSERT_EQ(GetProcessGeneClipboard().genes.size(), 3u);
    history.Undo();
    EXPECT_EQ(window.Order(), "0,1,3,4,5");
}

TEST_F(GeneClipboardActionsTest, a_cut_that_would_break_lobe_or_pose_references_asks_like_a_delete)
{
    struct Case
    {
        const char* what;
        std::function<void(Genome&)> fill; // the cut gene first
        // The listed gene that would lose its reference, DNA bytes kept readable.
        std::string listed;
    };
    const Case cases[] = {
        {"lobe",
         [](Genome& genome)
         {
             AddLobe(genome, "d\xE9iv", 1);
             AddLobe(genome, "verb", 2);
             AddTract(genome, "d\xE9iv", "verb");
         },
         "\n- Brain Tract Gene - Src: d\\xE9iv Dst: verb"},
        {"pose",
         [](Genome& genome)
         {
             AddPose(genome, 4);
             AddGait(genome, {4});
         },
         "\n- Gait Gene"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case gets its own empty genome, so that position 0 is the gene to cut.
        RecordingWindow host;
        c.fill(*host.genome);
        const std::size_t count = host.genome->GetGeneCount();
        CommandHistory history(HistoryOwnerOf(&host));
        ScriptedPrompt prompt;
        prompt.Answer(PromptAnswer::No);
        EXPECT_FALSE(CutGenesAsked(host.GetGenome(), history, {0}, nullptr));
        ASSERT_EQ(prompt.messages.size(), 1u);
        const std::string text = prompt.messages[0].text.utf8_string();
        EXPECT_TRUE(text.starts_with("WARNING: Deleting the selection will break references")) << text;
        EXPECT_NE(text.find(c.listed), std::string::npos) << text;
        // Refusing must leave the clipboard alone too. As it is shared by the process, this also
        // needs it to be empty when the test starts.
        EXPECT_TRUE(GetProcessGeneClipboard().genes.empty());
        EXPECT_EQ(host.genome->GetGeneCount(), count);
        EXPECT_FALSE(history.CanUndo());
    }
}
