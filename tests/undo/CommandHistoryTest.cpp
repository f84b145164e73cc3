/*
 * Drives CommandHistory with probe commands that write to a shared journal when they are executed,
 * undone and destroyed. The journal shows the order of calls and when the history gives up
 * ownership of a command, while the fixture's listener collects the GenomeEdit announced after a
 * run. The tests cover the size limit, the movement between the undo and redo stacks, exceptions,
 * nested calls, a missing genome and clean-up.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/LabelledGenes.h"
#include "undo/CommandHistory.h"
#include "undo/CompositeCommand.h"
#include "undo/commands/DeleteGeneCommand.h"

namespace
{

// What happened to the probe commands, in order: "x1" executed, "u1" undone, "~1" destroyed.
struct Journal
{
    std::vector<std::string> events;
};

// A command whose effect is its journal entry and the edit it reports. The public switches let a
// test make it throw or run code in the middle of Execute. It holds a reference to the journal,
// which must outlive it because the destructor writes there too.
class ProbeCommand final : public Command
{
public:
    ProbeCommand(Journal& journal, int number) : journal(journal), number(number) {}
    ~ProbeCommand() override { journal.events.push_back("~" + std::to_string(number)); }

    void Execute() override
    {
        // The hook runs before the journal entry and before a possible throw, so its code sees the
        // history while this command is still unfinished.
        if (onExecute)
            onExecute();
        // Throws before the journal and lastEdit are touched, so a failed run leaves no "x" entry
        // and keeps the previously reported edit.
        if (executeThrows)
            throw std::runtime_error("execute failed");
        journal.events.push_back("x" + std::to_string(number));
        lastEdit = Selecting(number);
    }
    void Undo() override
    {
        if (undoThrows)
            throw std::runtime_error("undo failed");
        journal.events.push_back("u" + std::to_string(number));
        // The offset of 100 keeps undo apart from execute in the reported edits: probe 1 selects 1
        // when run and 101 when undone.
        lastEdit = Selecting(100 + number);
    }
    std::string GetDescription() const override { return "Probe " + std::to_string(number); }
    GenomeEdit GetLastEdit() const override { return lastEdit; }

    // The edit a probe's run reports: it selects the gene at its number, or 100 further once undone.
    static GenomeEdit Selecting(int position)
    {
        GenomeEdit edit;
        edit.selectAfter = GeneSelection{GeneSelection::Kind::Genes, {static_cast<std::size_t>(position)}};
        return edit;
    }

    bool executeThrows = false;
    bool undoThrows = false;
    std::function<void()> onExecute;

private:
    Journal& journal;
    int number;
    GenomeEdit lastEdit;
};

// Members are destroyed in reverse order, so the history goes before the journal, the log and the
// genome that its commands and callbacks refer to.
struct HistoryFixture
{
    std::unique_ptr<Genome> genome = MakeEmptyGenome();
    // The notes the history logged.
    std::vector<std::string> logged;
    // Before the history, which destroys its commands into it.
    Journal journal;
    // The first callback fetches the genome at the time of the call, so a test can reset the
    // genome later and the history then gets null. The second receives the notes the history
    // writes.
    CommandHistory history{
        {[this] { return genome.get(); }, [this](const std::string& text) { logged.push_back(text); }}};
    int listenerCalls = 0;
    std::vector<GenomeEdit> heard;

    HistoryFixture()
    {
        history.AddListener(
            [this](Genome& genome, const GenomeEdit& edit)
            {
                EXPECT_EQ(&genome, this->genome.get());
                ++listenerCalls;
                heard.push_back(edit);
            });
    }

    std::unique_ptr<ProbeCommand> Make(int number) { return std::make_unique<ProbeCommand>(journal, number); }
    bool Has(const std::string& event) const
    {
        return std::find(journal.events.begin(), journal.events.end(), event) != journal.events.end();
    }
};

} // namespace

TEST(CommandHistory, keeps_the_last_200_commands_and_destroys_the_first)
{
    HistoryFixture f;
    // One command more than the history keeps. Adding number 201 pushes out the oldest, so probe 1
    // is destroyed while probe 2 stays.
    for (int i = 1; i <= 201; ++i)
        ASSERT_TRUE(f.history.Execute(f.Make(i)));
    EXPECT_TRUE(f.Has("~1"));
    EXPECT_FALSE(f.Has("~2"));
    int undone = 0;
    // Undoes 201 down to 2, which makes 200 steps. Probe 1 can no longer be reached, and the last
    // one undone is the first offered for redo.
    while (f.history.CanUndo())
    {
        f.history.Undo();
        ++undone;
    }
    EXPECT_EQ(undone, 200);
    EXPECT_TRUE(f.Has("u2"));
    EXPECT_FALSE(f.Has("u1"));
    EXPECT_EQ(f.history.GetRedoLabel(), "Redo Probe 2");
}

TEST(CommandHistory, a_new_command_after_undo_empties_the_redo_stack)
{
    HistoryFixture f;
    f.history.Execute(f.Make(1));
    f.history.Execute(f.Make(2));
    // Both commands are moved to the redo stack, so the next Execute has two to destroy and not
    // just the top one.
    f.history.Undo();
    f.history.Undo();
    EXPECT_TRUE(f.history.CanRedo());
    f.history.Execute(f.Make(3));
    EXPECT_FALSE(f.history.CanRedo());
    EXPECT_EQ(f.history.GetRedoLabel(), "");
    EXPECT_TRUE(f.Has("~1"));
    EXPECT_TRUE(f.Has("~2"));
    EXPECT_EQ(f.history.GetUndoLabel(), "Undo Probe 3");
}

TEST(CommandHistory, undo_and_redo_move_one_command_and_call_the_listeners)
{
    HistoryFixture f;
    f.history.Execute(f.Make(1));
    f.history.Undo();
    f.history.Redo();
    EXPECT_EQ(f.journal.events, (std::vector<std::string>{"x1", "u1", "x1"}));
    // Execute, Undo and Redo call the listener once each.
    EXPECT_EQ(f.listenerCalls, 3);
    EXPECT_EQ(f.history.GetUndoLabel(), "Undo Probe 1");
}

TEST(CommandHistory, announces_what_each_run_changed_once_per_command_handed_to_it)
{
    HistoryFixture f;
    f.history.Execute(f.Make(1));
    f.history.Undo();
    f.history.Redo();
    // The batch holds two probes but is handed over as one command, so it adds one announcement.
    // Four calls on the history give four edits.
    auto batch = std::make_unique<CompositeCommand>("Batch");
    batch->AddCommand(f.Make(2));
    batch->AddCommand(f.Make(3));
    f.history.Execute(std::move(batch));
    // The batch's edit is its children's: the later selection wins.
    EXPECT_EQ(f.heard, (std::vector<GenomeEdit>{ProbeCommand::Selecting(1), ProbeCommand::Selecting(101),
                                                ProbeCommand::Selecting(1), ProbeCommand::Selecting(3)}));
}

TEST(CommandHistory, a_command_runs_held_with_its_genome_notices_and_is_announced_after)
{
    HistoryFixture f;
    std::vector<bool> heldInNotice;
    // Records whether the history counts as running at the moment the genome sends its notice,
    // which happens inside the command.
    f.genome->AddChangeListener([&](Genome::ChangeType, std::uint64_t)
                                { heldInNotice.push_back(f.history.IsRunningCommand()); });
    std::vector<bool> heldWhenAnnounced;
    f.history.AddListener([&](Genome&, const GenomeEdit&)
                          { heldWhenAnnounced.push_back(f.history.IsRunningCommand()); });
    auto command = f.Make(1);
    // The hook belongs to Execute, so the first run and the redo send a notice but the undo does
    // not. That is why heldInNotice has two entries while heldWhenAnnounced has three.
    command->onExecute = [&] { f.genome->NotifyChange(Genome::ChangeType::GeneChanged, 0); };
    f.history.Execute(std::move(command));
    f.history.Undo();
    f.history.Redo();
    EXPECT_EQ(heldInNotice, (std::vector<bool>{true, true}));
    // The running state must be over before listeners are called, for undo and redo as well as for
    // the first run.
    EXPECT_EQ(heldWhenAnnounced, (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(f.history.IsRunningCommand());
    EXPECT_FALSE(f.history.IsRunningBatch());
}

TEST(CommandHistory, empty_stacks_change_nothing_and_call_no_listener)
{
    HistoryFixture f;
    f.history.Undo();
    f.history.Redo();
    EXPECT_EQ(f.listenerCalls, 0);
    EXPECT_EQ(f.history.GetUndoLabel(), "");
    EXPECT_EQ(f.history.GetRedoLabel(), "");
    EXPECT_FALSE(f.history.CanUndo());
    EXPECT_FALSE(f.history.CanRedo());
}

TEST(CommandHistory, a_null_command_changes_nothing)
{
    HistoryFixture f;
    f.history.Execute(f.Make(1));
    // Puts probe 1 on the redo stack, so the test would notice if a null command emptied it as a
    // real one does.
    f.history.Undo();
    EXPECT_FALSE(f.history.Execute(nullptr));
    EXPECT_TRUE(f.history.CanRedo());
    EXPECT_FALSE(f.history.CanUndo());
    // The two calls come from the Execute and Undo above; the null command adds none.
    EXPECT_EQ(f.listenerCalls, 2);
}

TEST(CommandHistory, a_command_whose_execute_throws_is_not_recorded)
{
    HistoryFixture f;
    f.history.Execute(f.Make(1));
    f.history.Execute(f.Make(2));
    // Leaves probe 1 to undo and probe 2 to redo, so both stacks have something to lose when probe
    // 3 throws.
    f.history.Undo();
    auto failing = f.Make(3);
    failing->executeThrows = true;
    EXPECT_THROW(f.history.Execute(std::move(failing)), std::runtime_error);
    // Ownership went in with the call, so the failed command is destroyed even though it was not
    // recorded.
    EXPECT_TRUE(f.Has("~3"));
    EXPECT_EQ(f.history.GetRedoLabel(), "Redo Probe 2");
    // Undo reaches probe 1, which proves that probe 3 left no entry on top of it.
    f.history.Undo();
    EXPECT_EQ(f.journal.events.back(), "u1");
    // Not busy any more.
    EXPECT_TRUE(f.history.Execute(f.Make(4)));
}

TEST(CommandHistory, a_failing_undo_or_redo_empties_both_stacks)
{
    for (const bool failRedo : {false, true})
    {
        HistoryFixture f;
        f.history.Execute(f.Make(1));
        auto second = f.Make(2);
        // Ownership moves to the history on the next line, so this pointer is the remaining way to
        // arm the failure. It must not be used after the throw, because emptying the stacks
        // destroys the probe.
        ProbeCommand* probe = second.get();
        f.history.Execute(std::move(second));
        f.history.Execute(f.Make(3));
        // With probe 3 undone, both stacks are filled before the failure: 1 and 2 to undo, 3 to
        // redo. In the redo case a second undo leaves 1 to undo and 2 and 3 to redo.
        f.history.Undo();
        if (failRedo)
        {
            f.history.Undo();
            probe->executeThrows = true;
            EXPECT_THROW(f.history.Redo(), std::runtime_error);
        }
        else
        {
            probe->undoThrows = true;
            EXPECT_THROW(f.history.Undo(), std::runtime_error);
        }
        EXPECT_FALSE(f.history.CanUndo());
        EXPECT_FALSE(f.history.CanRedo());
        EXPECT_TRUE(f.Has("~1") && f.Has("~2") && f.Has("~3"));
        // The history must accept commands again after the exception and not stay marked as
        // running.
        EXPECT_TRUE(f.history.Execute(f.Make(4)));
    }
}

TEST(CommandHistory, a_command_handed_over_while_another_runs_is_dropped_and_reported)
{
    HistoryFixture f;
    // Starts as true, so the false checked below must come from the nested call.
    bool nestedResult = true;
    auto outer = f.Make(1);
    // Hands over probe 2 from inside probe 1's Execute. The call returns false, and probe 2 is
    // destroyed without running while probe 1 finishes and is recorded.
    outer->onExecute = [&] { nestedResult = f.history.Execute(f.Make(2)); };
    EXPECT_TRUE(f.history.Execute(std::move(outer)));
    EXPECT_FALSE(nestedResult);
    EXPECT_FALSE(f.Has("x2"));
    EXPECT_TRUE(f.Has("~2"));
    EXPECT_EQ(f.history.GetUndoLabel(), "Undo Probe 1");
    ASSERT_EQ(f.logged.size(), 1u);
    EXPECT_NE(f.logged.back().find("Probe 2"), std::string::npos);
}

TEST(CommandHistory, listeners_wait_for_a_genome)
{
    HistoryFixture f;
    // The genome callback now returns null. The probes do not need a genome and still run, but
    // listeners take a Genome reference, so there is nothing to call them with.
    f.genome.reset();
    f.history.Execute(f.Make(1));
    f.history.Undo();
    EXPECT_EQ(f.listenerCalls, 0);
}

TEST(CommandHistory, clear_and_destruction_delete_every_command)
{
    HistoryFixture f;
    f.history.Execute(f.Make(1));
    f.history.Execute(f.Make(2));
    // Leaves one command on each stack, so Clear has to empty both.
    f.history.Undo();
    f.history.Clear();
    EXPECT_FALSE(f.history.CanUndo());
    EXPECT_FALSE(f.history.CanRedo());
    EXPECT_TRUE(f.Has("~1") && f.Has("~2"));

    // Declared outside the block so that it is still alive when the history's destructor makes the
    // probes write to it.
    Journal journal;
    {
        CommandHistory history({});
        history.Execute(std::make_unique<ProbeCommand>(journal, 1));
        history.Execute(std::make_unique<ProbeCommand>(journal, 2));
        history.Undo();
    }
    // After the undo, probe 2 waits for redo and probe 1 for undo. The destructor deletes the redo
    // side first, hence "~2" before "~1".
    EXPECT_EQ(journal.events, (std::vector<std::string>{"x1", "x2", "u2", "~2", "~1"}));
}

TEST(CommandHistory, labels_name_the_gene_command)
{
    LabelledGenome bare;
    bare.AddGenes({{2, 4, 0}, {2, 1, 0}});
    CommandHistory history({[&] { return bare.genome.get(); }, {}});
    // Position 1 is the gene 2.1.0. Once the command has run, that gene is gone from the genome,
    // yet the label must still name it.
    history.Execute(std::make_unique<DeleteGeneCommand>(bare.genome.get(), 1, false));
    EXPECT_EQ(history.GetUndoLabel(), "Undo Delete Gene 2.1.0");
    history.Undo();
    EXPECT_EQ(history.GetRedoLabel(), "Redo Delete Gene 2.1.0");
    EXPECT_EQ(history.GetUndoLabel(), "");
}
