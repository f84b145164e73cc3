/*
 * Checks a command that runs several gene edits as one undo step. Children and deletions are
 * gathered first and take effect on Execute, either through a CommandHistory, which announces the
 * result to its listeners as one GenomeEdit, or directly, with the edit read from GetLastEdit. The
 * tests cover what that edit says after running and undoing, what happens when a child throws or
 * is itself a batch, and whether grouped deletions match single ones. Nearly identical genes at
 * known positions make the resulting order easy to read.
 */
#include "view/geneeditor/BatchGeneCommand.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/RecordingWindow.h"
#include "support/TestGene.h"
#include "undo/CommandHistory.h"
#include "undo/commands/DeleteGeneCommand.h"
#include "undo/commands/ReplaceGeneCommand.h"
#include "view/WindowCatchUp.h"
#include "view/geneeditor/GeneEditRules.h"

namespace
{
// A child whose run is refused.
class FailingCommand final : public Command
{
public:
    void Execute() override { throw std::runtime_error("refused"); }
    void Undo() override {}
    std::string GetDescription() const override { return "fails"; }
};

// The ids run from 0 to 9 in order, so in a fresh window a gene's id is also its position.
void AddTenGenes(RecordingWindow& window)
{
    for (std::uint8_t id = 0; id < 10; ++id)
        window.AddGenes({{1, 0, id}});
}
} // namespace

TEST(BatchGeneCommand, DeletionIsOneStepThatUndoSelectsAgain)
{
    RecordingWindow window;
    AddTenGenes(window);
    CommandHistory history(HistoryOwnerOf(&window));
    // The parts of the window hear what the history announces.
    std::vector<GenomeEdit> announced;
    history.AddListener([&](Genome&, const GenomeEdit& edit) { announced.push_back(edit); });
    auto batch = MakeBatchGeneCommand("Delete Multiple Genes", window.genome.get(),
                                      BatchSelection::ClearAfterDeletion);
    std::vector<std::uint64_t> closes;
    // The positions refer to the genome before the batch runs; adding a deletion removes nothing
    // yet. That is why GetGene still finds the genes here, and their unique ids have to be taken
    // now, while the genome holds them.
    for (std::size_t position : {7u, 5u, 2u})
    {
        batch->AddGeneDeletion(position);
        closes.push_back(window.genome->GetGene(position)->GetUniqueID());
    }
    // The positions come back in ascending order, whatever order they were added in.
    EXPECT_EQ(batch->GetDeletedGenePositions(), (std::vector<std::size_t>{2, 5, 7}));
    int notifications = 0;
    // Attached after the ten genes were added, so the count covers the batch alone.
    window.genome->AddChangeListener([&](Genome::ChangeType, std::uint64_t) { ++notifications; });
    window.log.Clear();
    ASSERT_TRUE(history.Execute(std::move(batch)));

    EXPECT_EQ(window.Order(), "0,1,3,4,6,8,9");
    EXPECT_EQ(history.GetUndoLabel(), "Undo Delete Multiple Genes");
    // One notification for the three deletions, one rebuild, no selection left.
    EXPECT_EQ(notifications, 1);
    ASSERT_EQ(announced.size(), 1u);
    // The gene list's one rebuild, then no row selected.
    EXPECT_TRUE(announced[0].batch);
    EXPECT_FALSE(announced[0].rebuildGeneList);
    EXPECT_EQ(announced[0].selectAfter, GeneSelection{});
    EXPECT_TRUE(window.genome->IsModified());
    EXPECT_FALSE(history.IsRunningBatch());
    // The dialogs retitle once and the deleted genes' dialogs close.
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_TRUE(announced[0].retitleDialogs);
    // Unlike the positions, the removed ids keep the order in which the deletions were added: 7,
    // 5, 2.
    EXPECT_EQ(announced[0].removedGenes, closes);

    window.log.Clear();
    // Cleared so that the size check below counts the announcement of the undo alone.
    announced.clear();
    history.Undo();
    EXPECT_EQ(window.Order(), "0,1,2,3,4,5,6,7,8,9");
    ASSERT_EQ(announced.size(), 1u);
    // The genes are back in their old places, so the positions from before the deletion select
    // them again.
    EXPECT_EQ(announced[0].selectAfter, (GeneSelection{GeneSelection::Kind::Genes, {2, 5, 7}, true, false}));
    EXPECT_TRUE(announced[0].batch);
    EXPECT_FALSE(announced[0].rebuildGeneList);
    EXPECT_TRUE(announced[0].retitleDialogs);
}

TEST(BatchGeneCommand, UndoneDeletionsWarnOfNotesAFullStoreTurnedAwayInTheOrderTheyRan)
{
    RecordingWindow window;
    AddTenGenes(window);
    window.genome->GetAnnotations().SetNote(1, 0, 2, "Two", "");
    window.genome->GetAnnotations().SetNote(1, 0, 5, "Five", "");
    CommandHistory history(HistoryOwnerOf(&window));
    std::vector<std::string> warnings;
    history.AddListener([&](Genome&, const GenomeEdit& edit)
                        { warnings.insert(warnings.end(), edit.warnings.begin(), edit.warnings.end()); });
    ASSERT_TRUE(history.Execute(MakeGeneDeletion(*window.genome, {2, 5}, "Delete Multiple Genes")));
    GeneAnnotationManager& captions = window.genome->GetAnnotations();
    // Filling starts after the deletion, so the places of the two dropped captions are taken as
    // well and the undo can't put them back. Splitting the counter gives each filler its own key:
    // i = 300 becomes 1 and 44. Type 3 keeps the fillers apart from the deleted genes of type 1.
    for (int i = 0; !captions.IsFull(); ++i)
        captions.SetNote(3, i / 256, i % 256, "filler", "");
    window.log.Clear();
    history.Undo();
    const auto lost = [](const std::string& key)
    {
        return "The caption and notes of gene " + key +
               " were not stored: the genome's caption store is full (it holds 2000 records).";
    };
    // Both captions are reported, gene 2 before gene 5, as the deletions were given.
    EXPECT_EQ(warnings, (std::vector<std::string>{lost("1.0.2"), lost("1.0.5")}));
}

TEST(BatchGeneCommand, a_mixed_batch_reports_what_each_child_changed)
{
    RecordingWindow window;
    AddTenGenes(window);
    // Read before the run, since position 4 holds another gene afterwards.
    const std::uint64_t deleted = window.genome->GetGene(4)->GetUniqueID();
    auto batch = MakeBatchGeneCommand("Paste and Replace Matching Genes", window.genome.get());
    batch->AddCommand(
        std::make_unique<ReplaceGeneCommand>(window.genome.get(), 1, std::make_unique<TestGene>(1, 0)));
    batch->AddGeneDeletion(4);
    // Run without a history, so the edit is taken from the batch itself. Replacing position 1
    // shifts nothing, and position 4 still means the same gene.
    batch->Execute();
    const GenomeEdit edit = batch->GetLastEdit();
    EXPECT_TRUE(edit.refreshWindow);
    EXPECT_TRUE(edit.retitleDialogs);
    EXPECT_EQ(edit.removedGenes, std::vector<std::uint64_t>{deleted});
    // The genome tells of a batch's replacements as of many at once.
    EXPECT_EQ(edit.geneChanges, (std::set<GeneChange>{GeneChange::Removed, GeneChange::ReplacedMany}));
    // Replacements in a batch are told only as ReplacedMany, so no single gene is listed.
    EXPECT_TRUE(edit.replacedGenes.empty());
    batch->Undo();
    EXPECT_TRUE(batch->GetLastEdit().refreshWindow);
    EXPECT_TRUE(batch->GetLastEdit().removedGenes.empty());
    // Undoing turns Removed into Added, while a replacement taken back is still a replacement.
    EXPECT_EQ(batch->GetLastEdit().geneChanges,
              (std::set<GeneChange>{GeneChange::Added, GeneChange::ReplacedMany}));
}

TEST(BatchGeneCommand, ChildThatThrowsLeavesNothingApplied)
{
    RecordingWindow window;
    AddTenGenes(window);
    CommandHistory history(HistoryOwnerOf(&window));
    auto batch = MakeBatchGeneCommand("Delete Multiple Genes", window.genome.get());
    batch->AddGeneDeletion(4);
    batch->AddGeneDeletion(1);
    // The refusing child is added after two deletions, so the batch has to leave the genome whole
    // before the exception passes through the history. The history must not keep the step, and
    // both the history and the genome must have left their batch state.
    batch->AddCommand(std::make_unique<FailingCommand>());
    EXPECT_THROW(history.Execute(std::move(batch)), std::runtime_error);
    EXPECT_EQ(window.Order(), "0,1,2,3,4,5,6,7,8,9");
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.IsRunningBatch());
    EXPECT_FALSE(window.genome->IsBatchUpdating());
}

TEST(BatchGeneCommand, NestedBatchLeavesTheRebuildToTheOutermost)
{
    RecordingWindow window;
    AddTenGenes(window);
    CommandHistory history(HistoryOwnerOf(&window));
    std::vector<GenomeEdit> announced;
    history.AddListener([&](Genome&, const GenomeEdit& edit) { announced.push_back(edit); });
    auto outer = MakeBatchGeneCommand("Edit 2 Receptor Genes", window.genome.get());
    auto inner = MakeBatchGeneCommand("Edit 2 Receptor Genes", window.genome.get());
    // The list is held while the history runs the batch, the inner one included.
    bool heldWhileInnerRan = false;
    // A command that runs a given function, used to look at the history's state from inside the
    // inner batch.
    struct Probe final : Command
    {
        explicit Probe(std::function<void()> run) : run(std::move(run)) {}
        void Execute() override { run(); }
        void Undo() override {}
        std::string GetDescription() const override { return "probe"; }
        std::function<void()> run;
    };
    inner->AddCommand(std::make_unique<Probe>([&] { heldWhileInnerRan = history.IsRunningBatch(); }));
    outer->AddCommand(std::move(inner));
    window.log.Clear();
    ASSERT_TRUE(history.Execute(std::move(outer)));
    EXPECT_TRUE(heldWhileInnerRan);
    EXPECT_FALSE(history.IsRunningBatch());
    // One announcement: the list rebuilds once and the window retitles.
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_TRUE(announced[0].batch);
    EXPECT_FALSE(announced[0].rebuildGeneList);
    EXPECT_TRUE(WindowCatchUpOf(announced[0]).retitle);
}

// Deletions run together give what the same deletions run one after another give.
TEST(BatchGeneCommand, DeletionsInAnyOrderMatchDeletingOneGeneAtATime)
{
    // The eleventh gene shares the key 1.0.3 with the gene at position 3. Deleting position 3 must
    // therefore leave the caption "Kept", which still has a gene, while "Gone" goes with the one
    // gene that has key 1.0.6.
    const auto makeWindow = []
    {
        auto window = std::make_unique<RecordingWindow>();
        AddTenGenes(*window);
        window->AddGenes({{1, 0, 3}});
        window->genome->GetAnnotations().SetNote(1, 0, 3, "Kept", "");
        window->genome->GetAnnotations().SetNote(1, 0, 6, "Gone", "");
        return window;
    };
    // Gives one digit for each caption, 1.0.3 first: "10" means that the first is stored and the
    // second is not.
    const auto captions = [](const RecordingWindow& window)
    {
        const GeneAnnotationManager& notes = window.genome->GetAnnotations();
        return std::to_string(notes.FindRecord(1, 0, 3) >= 0) +
               std::to_string(notes.FindRecord(1, 0, 6) >= 0);
    };
    // The second order is the telling one: once gene 1 is gone, position 6 holds what was gene 7.
    // Both ways must still remove the genes that stood at 1, 3, 6 and 8 when the commands were
    // made.
    for (const std::vector<std::size_t>& positions :
         {std::vector<std::size_t>{8, 6, 3, 1}, std::vector<std::size_t>{1, 6, 3, 8}})
    {
        const auto together = makeWindow();
        const auto oneByOne = makeWindow();
        auto batch = MakeBatchGeneCommand("Delete Multiple Genes", together->genome.get());
        CompositeCommand sequence("Delete");
        for (std::size_t position : positions)
        {
            batch->AddGeneDeletion(position);
            sequence.AddCommand(std::make_unique<DeleteGeneCommand>(oneByOne->GetGenome(), position, true));
        }
        batch->Execute();
        sequence.Execute();
        EXPECT_EQ(together->Order(), oneByOne->Order());
        EXPECT_EQ(captions(*together), "10");
        EXPECT_EQ(captions(*oneByOne), "10");
        batch->Undo();
        sequence.Undo();
        EXPECT_EQ(together->Order(), oneByOne->Order());
        EXPECT_EQ(captions(*together), "11");
        // Running again after the undo has to give the same result as the first run.
        batch->Execute();
        sequence.Execute();
        EXPECT_EQ(together->Order(), oneByOne->Order());
        // Order shows the places in which the genes were added, not their ids: the last gene has
        // id 3 but appears as 10.
        EXPECT_EQ(together->Order(), "0,2,4,5,7,9,10");
    }
}
