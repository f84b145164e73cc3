/*
 * Runs BulkHeaderEditOperation over small genomes and compares gene headers before, after and back
 * again. A BulkHeaderEditValues carries values next to apply switches, and the operation gets it
 * together with a list of positions when it is built. Execute then writes the switched-on values
 * and Undo restores the headers it replaced. The tests also read the description, the change
 * notices and the GenomeEdit that the operation reports for the window and dialogs.
 */
#include <gtest/gtest.h>

#include "support/LabelledGenes.h"
#include "undo/BulkHeaderEditOperation.h"

namespace
{

struct Header
{
    std::uint8_t switchOn;
    std::uint8_t flags;
    std::uint8_t mutability;
    std::uint8_t variant;

    // Comparing all four bytes at once means a row fails when an edit spills into a field it
    // should have left alone.
    bool operator==(const Header&) const = default;
};

// Returns a copy, so a header taken earlier does not follow later changes to the gene.
Header HeaderOf(const Gene& gene)
{
    return Header{gene.GetSwitchOn(), gene.GetFlags(), gene.GetMutabilityDegree(), gene.GetVariant()};
}

// Three genes whose headers hold switch-on 1, flags 0b101101 (1 | 4 | 8 | 32), mutability 50 and
// variant 2.
struct BulkFixture
{
    BulkFixture()
    {
        bare.AddGenes({{2, 4, 0}, {2, 4, 1}, {2, 4, 2}});
        for (Gene* gene : bare.genome->GetGenes())
        {
            gene->SetSwitchOn(1);
            gene->SetFlags(1 | 4 | 8 | 32);
            gene->SetMutabilityDegree(50);
            gene->SetVariant(2);
        }
    }

    // Looks the gene up by its current position, so after a removal the same number reads a
    // different gene.
    Header At(std::size_t position) const { return HeaderOf(*bare.genome->GetGene(position)); }

    LabelledGenome bare;
};

// Must match what the BulkFixture constructor writes, because the tests use it both as the
// untouched header and as the state after Undo.
constexpr Header Original{1, 1 | 4 | 8 | 32, 50, 2};

} // namespace

TEST(BulkHeaderEditOperation, each_apply_field_changes_only_its_part_of_the_header)
{
    // Each row starts from flags 45 and lists the complete header expected after the edit. The
    // lambdas capture nothing, which is what lets them convert to the plain function pointer in
    // set.
    const struct
    {
        const char* name;
        void (*set)(BulkHeaderEditValues&);
        Header expected;
    } rows[] = {
        {"switch-on",
         [](BulkHeaderEditValues& v)
         {
             v.applySwitchOn = true;
             v.switchOn = 4;
         },
         {4, 45, 50, 2}},
        {"duplicable",
         [](BulkHeaderEditValues& v)
         {
             // Turns on the flag bit worth 2, so 45 becomes 47. The next three rows leave the
             // value at its default and clear a bit instead: 45 - 1 = 44, 45 - 4 = 41 and 45 - 32
             // = 13.
             v.applyDuplicable = true;
             v.duplicable = true;
         },
         {1, 47, 50, 2}},
        {"mutable", [](BulkHeaderEditValues& v) { v.applyMutable = true; }, {1, 44, 50, 2}},
        {"removable", [](BulkHeaderEditValues& v) { v.applyRemovable = true; }, {1, 41, 50, 2}},
        {"do not express", [](BulkHeaderEditValues& v) { v.applyDoNotExpress = true; }, {1, 13, 50, 2}},
        {"both sexes",
         [](BulkHeaderEditValues& v)
         {
             // Sex 0 clears the bit worth 8 and leaves the one worth 16 clear: 45 - 8 = 37.
             v.applySex = true;
             v.sex = 0;
         },
         {1, 37, 50, 2}},
        {"male",
         [](BulkHeaderEditValues& v)
         {
             // The fixture already has the bit worth 8 set, so the flags stay at 45; the row shows
             // that rewriting the same sex disturbs no other bit.
             v.applySex = true;
             v.sex = 1;
         },
         {1, 45, 50, 2}},
        {"female",
         [](BulkHeaderEditValues& v)
         {
             // Sex 2 swaps the bit worth 8 for the one worth 16: 45 - 8 + 16 = 53.
             v.applySex = true;
             v.sex = 2;
         },
         {1, 53, 50, 2}},
        {"other sex",
         [](BulkHeaderEditValues& v)
         {
             // A number beyond 2 gives the same flags as sex 0, so neither sex bit is set: 37.
             v.applySex = true;
             v.sex = 5;
         },
         {1, 37, 50, 2}},
        {"mutability",
         [](BulkHeaderEditValues& v)
         {
             v.applyMutabilityWeighting = true;
             v.mutabilityWeighting = 9;
         },
         {1, 45, 9, 2}},
        {"variant",
         [](BulkHeaderEditValues& v)
         {
             v.applyVariant = true;
             v.variant = 7;
         },
         {1, 45, 50, 7}},
        {"values without apply",
         [](BulkHeaderEditValues& v)
         {
             // Values alone must have no effect; without the matching apply switch the header
             // keeps its old bytes.
             v.switchOn = 9;
             v.sex = 2;
             v.variant = 9;
         },
         Original},
    };
    for (const auto& row : rows)
    {
        // A fresh genome per row keeps one row's edit from becoming the next row's starting point.
        BulkFixture f;
        BulkHeaderEditValues values;
        row.set(values);
        // Position 1 is left out between two edited genes, so it serves as the control that must
        // keep its header.
        BulkHeaderEditOperation operation(f.bare.genome.get(), {0, 2}, values);
        operation.Execute();
        EXPECT_EQ(f.At(0), row.expected) << row.name;
        EXPECT_EQ(f.At(2), row.expected) << row.name;
        EXPECT_EQ(f.At(1), Original) << row.name;
        operation.Undo();
        EXPECT_EQ(f.At(0), Original) << row.name;
        EXPECT_EQ(f.At(2), Original) << row.name;
    }
}

TEST(BulkHeaderEditOperation, execute_notifies_and_asks_for_dialog_and_window_refreshes_even_without_changes)
{
    BulkFixture f;
    std::vector<std::uint64_t> positions;
    f.bare.genome->AddChangeListener(
        [&](Genome::ChangeType type, std::uint64_t position)
        {
            EXPECT_EQ(type, Genome::ChangeType::GeneChanged);
            positions.push_back(position);
        });
    const std::uint64_t uniqueID = f.bare.genome->GetGene(1)->GetUniqueID();
    // The empty values switch nothing on, so the notice and the refresh requests below come from
    // running the operation, not from a changed byte.
    BulkHeaderEditOperation operation(f.bare.genome.get(), {1}, {});
    EXPECT_EQ(operation.GetDescription(), "Edit gene header");
    operation.Execute();
    // One notice covers the whole run and carries AnyPosition instead of the edited position 1.
    EXPECT_EQ(positions, (std::vector<std::uint64_t>{Genome::AnyPosition}));
    GenomeEdit expected;
    expected.geneChanges = {GeneChange::Modified};
    expected.refreshWindow = true;
    expected.dialogUpdates = {{uniqueID, GeneDialogRefresh::RefreshHeader}};
    // Compares the complete GenomeEdit, so a field not set in expected must still have its default
    // value.
    EXPECT_EQ(operation.GetLastEdit(), expected);
}

TEST(BulkHeaderEditOperation, positions_outside_the_list_and_removed_genes_are_skipped)
{
    BulkFixture f;
    BulkHeaderEditValues values;
    values.applyVariant = true;
    values.variant = 6;
    // The genome has three genes, so 7 matches none and the description counts 2 genes rather than
    // 3.
    BulkHeaderEditOperation operation(f.bare.genome.get(), {0, 7, 2}, values);
    EXPECT_EQ(operation.GetDescription(), "Edit 2 gene headers");
    // The genes move down: the one from position 1 is now at 0 and the one from 2 is at 1. The
    // edit must follow its gene to position 1 and spare the unlisted gene now at 0, which a lookup
    // by the old positions would get wrong.
    f.bare.genome->RemoveGene(0);
    operation.Execute();
    EXPECT_EQ(f.At(1).variant, 6);
    EXPECT_EQ(f.At(0).variant, 2);
    operation.Undo();
    EXPECT_EQ(f.At(1).variant, 2);
}

TEST(BulkHeaderEditOperation, undo_before_execute_does_nothing)
{
    BulkFixture f;
    BulkHeaderEditValues values;
    values.applySwitchOn = true;
    values.switchOn = 9;
    BulkHeaderEditOperation operation(f.bare.genome.get(), {0}, values);
    // Changed after the operation was built. If Undo wrote back a header without a prior Execute,
    // this 5 would be lost.
    f.bare.genome->GetGene(0)->SetSwitchOn(5);
    operation.Undo();
    EXPECT_EQ(f.At(0).switchOn, 5);
    EXPECT_EQ(operation.GetLastEdit(), GenomeEdit{});
}

TEST(BulkHeaderEditOperation, names_each_gene_whose_dialog_catches_up_and_leaves_the_modified_mark_alone)
{
    BulkFixture f;
    // Clears the mark first, so the check at the end can tell whether Execute set it.
    f.bare.genome->SetModified(false);
    BulkHeaderEditOperation operation(f.bare.genome.get(), {0, 1, 2}, {});
    EXPECT_EQ(operation.GetDescription(), "Edit 3 gene headers");
    operation.Execute();
    std::vector<GeneDialogUpdate> updates;
    for (const Gene* gene : f.bare.genome->GetGenes())
        updates.push_back({gene->GetUniqueID(), GeneDialogRefresh::RefreshHeader});
    EXPECT_EQ(operation.GetLastEdit().dialogUpdates, updates);
    // The session marks the genome modified when the history announces the edit.
    EXPECT_FALSE(f.bare.genome->IsModified());
    // Without a genome there is nothing to compare; the check is that Execute returns normally.
    BulkHeaderEditOperation(nullptr, {0}, {}).Execute();
}
