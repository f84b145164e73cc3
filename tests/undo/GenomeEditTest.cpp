/*
 * Checks how the edits that commands report are merged, and that they agree with what the genome
 * itself announces. The first test appends one edit to another and compares the whole result. The
 * second makes each command on a fresh genome, then attaches a listener that sorts the notices
 * into HeardChanges. What was heard is cleared before each execute, undo and redo, so every
 * comparison with GetLastEdit covers a single run.
 */
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/LabelledGenes.h"
#include "undo/BulkHeaderEditOperation.h"
#include "undo/DialogTransaction.h"
#include "undo/GenomeEdit.h"
#include "undo/commands/ChangeIDCommand.h"
#include "undo/commands/DeleteGeneCommand.h"
#include "undo/commands/EditGeneNotesCommand.h"
#include "undo/commands/InsertGeneCommand.h"
#include "undo/commands/MoveGeneCommand.h"
#include "undo/commands/MutateGenomeCommand.h"
#include "undo/commands/RenameGeneCommand.h"
#include "undo/commands/ReplaceGeneCommand.h"

// Flags set in either part stay set, kinds are united, and lists are joined with the earlier
// entries first. The selection is the exception: there can be one, and the later part's replaces
// the earlier.
TEST(GenomeEdit, a_later_part_adds_its_flags_kinds_and_lists_and_its_selection_wins)
{
    GenomeEdit first;
    first.geneChanges = {GeneChange::Added, GeneChange::ReplacedMany};
    first.replacedGenes = {3};
    first.refreshWindow = true;
    first.selectAfter = GeneSelection{GeneSelection::Kind::JumpTo, {1}};
    first.dialogUpdates = {{1, GeneDialogRefresh::ReloadFromGene}};
    first.removedGenes = {7};
    first.showGeneAt = 2;
    first.warnings = {"first"};

    GenomeEdit later;
    later.geneChanges = {GeneChange::Added, GeneChange::Moved};
    later.replacedGenes = {4};
    later.orderOnly = true;
    later.retitleDialogs = true;
    later.rebuildGeneList = true;
    later.rebuildGenesMenu = true;
    later.selectAfter = GeneSelection{GeneSelection::Kind::Genes, {3, 4}};
    later.dialogUpdates = {{2, GeneDialogRefresh::RefreshHeader}};
    later.removedGenes = {8};
    later.warnings = {"later"};

    // Starting from the later part means that the fields not assigned below, such as the selection
    // and the rebuild flags, are expected exactly as that part has them.
    GenomeEdit expected = later;
    // Added occurs in both parts but counts once.
    expected.geneChanges = {GeneChange::Added, GeneChange::Moved, GeneChange::ReplacedMany};
    expected.replacedGenes = {3, 4};
    expected.refreshWindow = true;
    expected.dialogUpdates = {{1, GeneDialogRefresh::ReloadFromGene}, {2, GeneDialogRefresh::RefreshHeader}};
    expected.removedGenes = {7, 8};
    // The later part names no gene to show, so the earlier position 2 has to survive the merge.
    expected.showGeneAt = 2;
    expected.warnings = {"first", "later"};

    GenomeEdit edit = first;
    AppendEdit(edit, later);
    EXPECT_EQ(edit, expected);

    // A later part that asks nothing leaves the edit as it was.
    AppendEdit(edit, GenomeEdit{});
    EXPECT_EQ(edit, expected);
}

namespace
{

// The kinds of change the genome's own notices told of, in the terms of an edit.
struct HeardChanges
{
    std::set<GeneChange> geneChanges;
    // Unique IDs in the order of the notices. The comparison respects that order, so an edit must
    // list its genes in the same one.
    std::vector<std::uint64_t> replacedGenes;

    bool operator==(const HeardChanges&) const = default;
};

// Takes just the two fields that have a counterpart among the genome's notices; refreshes,
// selections and warnings are left out of the comparison.
HeardChanges KindsOf(const GenomeEdit& edit)
{
    return {edit.geneChanges, edit.replacedGenes};
}

using MakeCommand = std::function<std::unique_ptr<Command>(Genome&)>;

// The transaction has to begin before the variant changes and be committed after it, so that it
// spans the change. The gene thus has its new variant before the first Execute, and that run must
// still send a notice.
std::unique_ptr<Command> Transaction(Genome& genome, std::size_t position)
{
    std::unique_ptr<DialogTransaction> transaction =
        BeginDialogTransaction(&genome, genome.GetGene(position));
    genome.GetGene(position)->SetVariant(3);
    transaction->Commit();
    return transaction;
}

// Both states hold clones, so changing the second one leaves the genome alone until the command
// runs. The states differ in the variant of gene 1.
std::unique_ptr<Command> Mutation(Genome& genome)
{
    GenomeState before;
    GenomeState after;
    for (const Gene* gene : genome.GetGenes())
    {
        before.genes.push_back(gene->Clone());
        after.genes.push_back(gene->Clone());
    }
    after.genes[1]->SetVariant(4);
    return std::make_unique<MutateGenomeCommand>(&genome, std::move(before), std::move(after), 1);
}

} // namespace

// The dialog managers react to each kind of change as the genome tells of it, so every command's
// edit names the kinds its run made, on execute, undo and redo alike.
TEST(GenomeEdit, every_command_names_the_kinds_of_change_the_genome_told_of)
{
    const struct
    {
        const char* command;
        // Called before the listener is attached, so whatever a factory does to the genome itself
        // goes unheard.
        MakeCommand make;
    } rows[] = {
        {"insert",
         [](Genome& genome)
         {
             std::vector<GeneInsertItem> items(1);
             items[0].gene = std::make_unique<TestGene>(2, 4);
             return std::make_unique<InsertGeneCommand>(&genome, items, 1);
         }},
        {"delete", [](Genome& genome) { return std::make_unique<DeleteGeneCommand>(&genome, 1, false); }},
        {"replace", [](Genome& genome)
         { return std::make_unique<ReplaceGeneCommand>(&genome, 1, genome.GetGene(1)->Clone()); }},
        {"move up", [](Genome& genome)
         { return std::make_unique<MoveGeneCommand>(&genome, std::vector<std::size_t>{2}, -1); }},
        {"move to a place", [](Genome& genome)
         { return std::make_unique<MoveGeneCommand>(&genome, std::vector<std::size_t>{0}, 3, false); }},
        {"change ID", [](Genome& genome) { return std::make_unique<ChangeIDCommand>(&genome, 1, 9, false); }},
        {"rename", [](Genome& genome) { return std::make_unique<RenameGeneCommand>(&genome, 1, "Renamed"); }},
        {"edit notes",
         [](Genome& genome) { return std::make_unique<EditGeneNotesCommand>(&genome, 1, "Notes"); }},
        {"dialog OK", [](Genome& genome) { return Transaction(genome, 1); }},
        {"bulk header edit",
         [](Genome& genome)
         {
             BulkHeaderEditValues values;
             // The flag chooses which header field the operation writes; the value below goes to
             // the genes at positions 0 and 2.
             values.applyVariant = true;
             values.variant = 5;
             return std::make_unique<BulkHeaderEditOperation>(&genome, std::vector<std::size_t>{0, 2},
                                                              values);
         }},
        {"mutation", Mutation},
    };
    for (const auto& row : rows)
    {
        // A new genome for each row, so no command sees the changes of another. The four genes
        // cover the positions that the rows use, 0 to 3.
        LabelledGenome bare;
        bare.AddGenes({{2, 4, 0}, {2, 4, 1}, {2, 4, 2}, {2, 4, 3}});
        Genome& genome = *bare.genome;
        std::unique_ptr<Command> command = row.make(genome);
        HeardChanges heard;
        // The listener holds references to the genome and to what was heard, so both must outlive
        // the runs below.
        genome.AddChangeListener(
            [&](Genome::ChangeType type, std::uint64_t position)
            {
                switch (type)
                {
                case Genome::ChangeType::GeneAdded:
                    heard.geneChanges.insert(GeneChange::Added);
                    break;
                case Genome::ChangeType::GeneChanged:
                    heard.geneChanges.insert(GeneChange::Modified);
                    break;
                case Genome::ChangeType::GeneRemoved:
                    heard.geneChanges.insert(GeneChange::Removed);
                    break;
                case Genome::ChangeType::GenesSwapped:
                    heard.geneChanges.insert(GeneChange::Moved);
                    break;
                case Genome::ChangeType::GeneReplaced:
                    // This value stands for no single gene and must be sorted out before the
                    // position is used to look one up. Any other position gives the unique ID of
                    // the gene that is there at the time of the notice.
                    if (position == Genome::AnyPosition)
                        heard.geneChanges.insert(GeneChange::ReplacedMany);
                    else
                        heard.replacedGenes.push_back(genome.GetGene(position)->GetUniqueID());
                    break;
                }
            });
        // The order matters: undo needs an executed command, and redo is a second Execute after
        // the undo.
        for (const char* run : {"execute", "undo", "redo"})
        {
            SCOPED_TRACE(std::string(row.command) + ", " + run);
            heard = {};
            std::string_view(run) == "undo" ? command->Undo() : command->Execute();
            // Without this check a command that did nothing would pass, because an empty edit
            // equals an empty record.
            EXPECT_FALSE(heard == HeardChanges{}) << "the genome told of no change";
            EXPECT_EQ(KindsOf(command->GetLastEdit()), heard);
        }
    }
}
