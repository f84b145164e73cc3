/*
 * Runs ApplyGeneEdit against a dialog without a window and compares the order of its callbacks,
 * the gene bytes, the undo label and the state after an undo. The fixture builds a small genome in
 * a RecordingWindow, a CommandHistory for that window and a FakeTarget that borrows the genome. A
 * test fills in the target's batch keys, gene key or new gene, which decides the path the apply
 * takes, then calls Apply and reads the target's log. The suite runs once per Family, so expected
 * edit labels are built from the family's name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "model/GameVersionRegistry.h"
#include "model/genes/GaitGene.h"
#include "model/genes/GenusGene.h"
#include "model/genes/InitialConcentrationGene.h"
#include "model/genes/NeuroEmitterGene.h"
#include "model/genes/PoseGene.h"
#include "support/RecordingWindow.h"
#include "undo/CommandHistory.h"
#include "view/dialogs/GeneEditApply.h"

namespace
{

// The largest std::size_t, so it lies past any real gene count and stands for an insert behind the
// last gene.
constexpr std::size_t AtTheEnd = static_cast<std::size_t>(-1);

// A class of gene whose dialogs apply through ApplyGeneEdit, with the byte its fake dialog edits.
struct Family
{
    const char* name;
    const GeneTypeInfo* type;
    // A printf format whose %zu takes the number of genes edited: two gait genes give "Edit 2 Gait
    // Genes", which the history shows with "Undo " in front.
    const char* batchDescription;
    // Casts without a check, as read does, so a caller must know that the gene is of this family's
    // type before it calls either.
    void (*write)(Gene& gene, std::uint8_t value);
    std::uint8_t (*read)(const Gene& gene);
};

const Family Gait{"Gait", &GetGeneTypeInfo<GaitGene>(), "Edit %zu Gait Genes",
                  [](Gene& gene, std::uint8_t value) { static_cast<GaitGene&>(gene).SetGaitNumber(value); },
                  [](const Gene& gene) { return static_cast<const GaitGene&>(gene).GetGaitNumber(); }};
const Family InitialConcentration{
    "Initial Concentration", &GetGeneTypeInfo<InitialConcentrationGene>(),
    "Edit %zu Initial Concentration Genes",
    [](Gene& gene, std::uint8_t value) { static_cast<InitialConcentrationGene&>(gene).SetChemical(value); },
    [](const Gene& gene) { return static_cast<const InitialConcentrationGene&>(gene).GetChemical(); }};

// Differs from the 11 to 15 that Reset stores and from the 9 used for changed copies, so a byte
// that turns into 5 shows that the dialog's save reached that gene.
constexpr std::uint8_t Saved = 5;

// A dialog without a window: it writes Saved into whatever it saves and records what OK asked of it.
class FakeTarget final : public GeneEditTarget
{
public:
    // Both arguments are borrowed: the genome belongs to the fixture's window, so the target must
    // be gone before that window is replaced.
    FakeTarget(Genome* genome, const Family& family) : genome(genome), family(family) {}

    bool CheckInput() override { return inputValid; }
    void Unregister() override { calls.push_back("Unregister"); }
    void SaveToGene(Gene* copy) override
    {
        // A copy handed in by the batch path wins, then the new gene, then the gene behind
        // geneKey. The last lookup can give null when that gene was deleted, hence the test before
        // the write.
        Gene* gene = copy ? copy : (newGene ? newGene.get() : FindExistingGene());
        calls.push_back(copy ? "SaveCopy" : "Save");
        // The type check protects the unchecked cast in write. A gene of another class is logged
        // as saved but keeps its bytes.
        if (gene && gene->HasTypeOf(*family.type))
            family.write(*gene, Saved);
    }
    void ShowError(const std::string& caption, const std::string& text) override
    {
        calls.push_back("Error " + caption + ": " + text);
    }
    bool AskYesNo(const std::string& caption, const std::string& text) override
    {
        calls.push_back("Ask " + caption + ": " + text);
        return answerYes;
    }
    void Close() override { calls.push_back("Close"); }
    // Counts the keys the dialog was opened with, including those of deleted genes. GetBatchGenes
    // skips the deleted ones, so three keys and two genes mean "1 of 3 genes are no longer
    // available".
    std::size_t GetBatchKeyCount() const override { return batchKeys.size(); }
    std::vector<Gene*> GetBatchGenes() const override
    {
        std::vector<Gene*> genes;
        for (const std::uint64_t key : batchKeys)
            if (Gene* gene = genome->FindGeneByUniqueID(key))
                genes.push_back(gene);
        return genes;
    }
    // Looks the gene up anew on each call, so a deletion while the dialog is open shows as null
    // and not as a dangling pointer.
    Gene* FindExistingGene() const override { return genome->FindGeneByUniqueID(geneKey); }
    const Gene* GetNewGene() const override { return newGene.get(); }
    void DropNewGene() override { newGene.reset(); }
    std::string GetNewGeneCaption() const override { return "Fast walk"; }
    std::string GetNewGeneNotes() const override { return "notes"; }
    std::size_t GetInsertPosition() const override { return insertPosition; }
    std::vector<std::pair<std::size_t, std::unique_ptr<Gene>>> TakeGenesChangedByInsert() override
    {
        // Hands over ownership and leaves the member empty, so a second call would return no
        // genes.
        return std::move(changedByInsert);
    }
    void ReportGeneGone() override { calls.push_back("Gone"); }

    Genome* genome;
    const Family& family;
    std::vector<std::string> calls;
    bool inputValid = true;
    bool answerYes = true;
    // Unique IDs and not positions, because removing a gene shifts the positions of those behind
    // it.
    std::vector<std::uint64_t> batchKeys;
    std::uint64_t geneKey = 0;
    std::unique_ptr<Gene> newGene;
    std::size_t insertPosition = AtTheEnd;
    // Pairs a position, counted before the new gene goes in, with the gene that is to replace the
    // one there.
    std::vector<std::pair<std::size_t, std::unique_ptr<Gene>>> changedByInsert;
};

// A DNA3 genome of a genus gene (0), five genes of the family (1 to 5, holding 11 to 15) and a
// pose gene (6), for each family the helper serves.
class GeneEditApply : public testing::TestWithParam<const Family*>
{
protected:
    GeneEditApply() { Reset(); }

    // Also called inside loops, so that one case's edits, keys and log don't leak into the next.
    void Reset()
    {
        // The target points into the window's genome and the history is tied to the window, so
        // both go before the window is replaced.
        target.reset();
        history.reset();
        window = std::make_unique<RecordingWindow>();
        history = std::make_unique<CommandHistory>(HistoryOwnerOf(window.get()));
        genome().AddGene(std::make_unique<GenusGene>());
        // The genus gene takes position 0, so the gene at position p holds 10 + p: ValueAt(2) is
        // 12 until something edits it.
        for (std::uint8_t value = 11; value <= 15; ++value)
        {
            std::unique_ptr<Gene> gene = family().type->make();
            family().write(*gene, value);
            genome().AddGene(std::move(gene));
        }
        genome().AddGene(std::make_unique<PoseGene>());
        // Tests overwrite parts of this to take away the history or the genome. It must be
        // refilled here, since its pointers refer to the objects just replaced.
        place = {window->GetGenome(), history.get(), &genome()};
        target = std::make_unique<FakeTarget>(&genome(), family());
    }

    const Family& family() const { return *GetParam(); }
    Genome& genome() { return *window->genome; }
    // The position must hold a gene of the family, because read doesn't check the class. After
    // Reset that means 1 to 5.
    std::uint8_t ValueAt(std::size_t position) { return family().read(*genome().GetGene(position)); }
    std::uint64_t Key(std::size_t position) { return genome().GetGene(position)->GetUniqueID(); }
    void Apply() { ApplyGeneEdit(*target, place, *family().type, family().batchDescription); }
    std::string Plural(std::size_t count) const
    {
        return "Undo Edit " + std::to_string(count) + " " + family().name + " Genes";
    }

    std::unique_ptr<RecordingWindow> window;
    std::unique_ptr<CommandHistory> history;
    GeneEditPlace place;
    std::unique_ptr<FakeTarget> target;
};

using Calls = std::vector<std::string>;

// The suffixes are spelled out because a test name may hold only letters, digits and underscores,
// which the blank in "Initial Concentration" would break.
INSTANTIATE_TEST_SUITE_P(Families, GeneEditApply, testing::Values(&Gait, &InitialConcentration),
                         [](const testing::TestParamInfo<const Family*>& info)
                         { return info.param == &Gait ? "gait" : "initial_concentration"; });

TEST_P(GeneEditApply, a_batch_with_genes_gone_asks_and_applies_to_the_rest_as_one_undo_step)
{
    struct Case
    {
        std::vector<std::size_t> positions;
        // From the back, so that positions stay put.
        std::vector<std::size_t> removed;
        const char* question;
    };
    const std::vector<Case> cases = {
        {{1, 2, 3}, {2}, "1 of 3 genes are no longer available. Apply changes to the rest?"},
        {{1, 2, 3, 4, 5}, {4, 2}, "2 of 5 genes are no longer available. Apply changes to the rest?"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.question);
        Reset();
        // The keys have to be taken before the removals below, while the positions still name the
        // intended genes.
        for (const std::size_t position : c.positions)
            target->batchKeys.push_back(Key(position));
        for (const std::size_t position : c.removed)
            genome().RemoveGene(position);
        // What is left of the batch, in key order. The genome closes its gaps, so kept[i] now sits
        // at position i + 1: removing 4 and 2 from 1 to 5 leaves 11, 13 and 15 at positions 1, 2
        // and 3.
        std::vector<std::uint64_t> kept;
        std::vector<std::uint8_t> before;
        for (const std::uint64_t key : target->batchKeys)
            if (const Gene* gene = genome().FindGeneByUniqueID(key))
            {
                kept.push_back(key);
                before.push_back(family().read(*gene));
            }

        // The refusal comes first and on the same target, which also shows that a "no" leaves the
        // keys and genes fit for the second Apply.
        target->answerYes = false;
        Apply();
        EXPECT_FALSE(history->CanUndo());
        EXPECT_EQ(ValueAt(1), before[0]);

        target->calls.clear();
        target->answerYes = true;
        Apply();
        // The batch path saves into copies, one per remaining gene, so "Save" without a copy must
        // not appear.
        Calls expected{"Unregister", std::string("Ask Some Genes Invalid: ") + c.question};
        expected.insert(expected.end(), kept.size(), "SaveCopy");
        expected.push_back("Close");
        EXPECT_EQ(target->calls, expected);
        EXPECT_EQ(history->GetUndoLabel(), Plural(kept.size()));
        for (std::size_t index = 0; index < kept.size(); ++index)
        {
            EXPECT_EQ(ValueAt(index + 1), Saved);
            // The dialog wrote into a copy, yet the gene in the genome keeps its unique ID, so
            // keys held elsewhere still find it.
            EXPECT_EQ(Key(index + 1), kept[index]);
        }
        EXPECT_TRUE(genome().IsModified());

        // A single undo has to restore all the genes, and the history must then be empty; one step
        // per gene would leave some behind.
        history->Undo();
        for (std::size_t index = 0; index < kept.size(); ++index)
            EXPECT_EQ(ValueAt(index + 1), before[index]);
        EXPECT_FALSE(history->CanUndo());
    }
}

TEST_P(GeneEditApply, a_batch_applies_nothing_on_no_or_when_no_gene_of_its_class_is_left)
{
    struct Case
    {
        const char* name;
        std::vector<std::size_t> positions;
        std::vector<std::size_t> removed;
        bool answerYes;
        Calls calls;
    };
    const std::string noneLeft =
        "Error Batch Edit Failed: None of the selected genes can still be edited. No "
        "changes were applied.";
    // A question is asked only while some genes are gone and some remain. With all gone the error
    // comes at once, and the pose gene at position 6 stops the whole batch, the family gene at
    // position 1 included. The dialog closes in all three cases.
    const std::vector<Case> cases = {
        {"answered no",
         {1, 2, 3},
         {3},
         false,
         {"Unregister",
          "Ask Some Genes Invalid: 1 of 3 genes are no longer available. Apply changes to the rest?",
          "Close"}},
        {"all gone", {1, 2}, {2, 1}, true, {"Unregister", noneLeft, "Close"}},
        {"another class among them", {1, 6}, {}, true, {"Unregister", noneLeft, "Close"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Reset();
        for (const std::size_t position : c.positions)
            target->batchKeys.push_back(Key(position));
        for (const std::size_t position : c.removed)
            genome().RemoveGene(position);
        target->answerYes = c.answerYes;
        Apply();
        EXPECT_EQ(target->calls, c.calls);
        EXPECT_FALSE(history->CanUndo());
        // The type check stands first so that read is never called on the genus or pose gene.
        for (const Gene* gene : genome().GetGenes())
            EXPECT_FALSE(gene->HasTypeOf(*family().type) && family().read(*gene) == Saved);
    }
}

TEST_P(GeneEditApply, an_existing_gene_is_edited_through_one_transaction)
{
    // Without batch keys or a new gene, the apply takes the existing gene. The log shows "Save"
    // and not "SaveCopy": the dialog writes straight into the gene in the genome, and undo brings
    // back its 12.
    target->geneKey = Key(2);
    Apply();
    EXPECT_EQ(target->calls, (Calls{"Unregister", "Save", "Close"}));
    EXPECT_EQ(history->GetUndoLabel(), std::string("Undo Edit ") + family().name + " Gene");
    EXPECT_EQ(ValueAt(2), Saved);
    history->Undo();
    EXPECT_EQ(ValueAt(2), 12);
}

TEST_P(GeneEditApply, nothing_is_written_where_nothing_could_undo_it)
{
    target->geneKey = Key(2);
    // Without a history the existing gene isn't saved at all: the dialog unregisters and closes,
    // and no error is shown.
    place.history = nullptr;
    Apply();
    EXPECT_EQ(target->calls, (Calls{"Unregister", "Close"}));
    EXPECT_EQ(ValueAt(2), 12);

    // A gene deleted while its dialog was open.
    target->calls.clear();
    place.history = history.get();
    // geneKey still holds the removed gene's ID, so the lookup gives null and the target is told
    // that the gene is gone before it closes.
    genome().RemoveGene(2);
    Apply();
    EXPECT_EQ(target->calls, (Calls{"Unregister", "Gone", "Close"}));
    EXPECT_FALSE(history->CanUndo());
}

TEST_P(GeneEditApply, other_genes_a_new_gene_changes_go_in_with_its_insert_as_one_undo_step)
{
    const std::size_t count = genome().GetGeneCount();
    // Copies of the genes before and at the insert position, which the insert moves on.
    for (const std::size_t position : {std::size_t{2}, std::size_t{3}})
    {
        std::unique_ptr<Gene> copy = genome().GetGene(position)->Clone();
        // Only the copy changes here; the genome still holds 12 and 13 until Apply.
        family().write(*copy, 9);
        target->changedByInsert.emplace_back(position, std::move(copy));
    }
    target->newGene = family().type->make();
    target->insertPosition = 3;
    Apply();
    EXPECT_EQ(target->calls, (Calls{"Unregister", "Save", "Close"}));
    EXPECT_EQ(history->GetUndoLabel(), "Undo Insert Gene");
    // The new gene takes position 3 and pushes the old one to 4. The replacement given for
    // position 3 must therefore end up at 4, while the one for position 2 stays put.
    EXPECT_EQ(ValueAt(2), 9);
    EXPECT_EQ(ValueAt(3), Saved);
    EXPECT_EQ(ValueAt(4), 9);
    history->Undo();
    EXPECT_EQ(genome().GetGeneCount(), count);
    EXPECT_EQ(ValueAt(2), 12);
    EXPECT_EQ(ValueAt(3), 13);
}

TEST_P(GeneEditApply, a_new_gene_is_inserted_after_the_leading_genus_gene_or_at_the_end)
{
    const std::size_t count = genome().GetGeneCount();
    // The genome has seven genes, so position 0 is moved to 1 behind the genus gene, 1 stays 1,
    // and AtTheEnd lands at 7, the last of eight.
    for (const std::size_t position : {std::size_t{0}, std::size_t{1}, AtTheEnd})
    {
        SCOPED_TRACE(position);
        target->calls.clear();
        target->newGene = family().type->make();
        target->insertPosition = position;
        Apply();
        EXPECT_EQ(target->calls, (Calls{"Unregister", "Save", "Close"}));
        // The dialog must let go of its new gene once the insert has succeeded.
        EXPECT_EQ(target->newGene, nullptr);
        EXPECT_EQ(history->GetUndoLabel(), "Undo Insert Gene");
        const std::size_t landed =
            position == AtTheEnd ? genome().GetGeneCount() - 1 : std::max<std::size_t>(position, 1);
        ASSERT_TRUE(genome().GetGene(landed)->HasTypeOf(*family().type));
        EXPECT_EQ(ValueAt(landed), Saved);
        const Gene& gene = *genome().GetGene(landed);
        // The caption is looked up by the type, subtype and ID of the gene as it stands in the
        // genome, so the note must be filed under the inserted gene's final numbers.
        EXPECT_EQ(genome().GetAnnotations().GetNote(gene.GetType(), gene.GetSubtype(), gene.GetId()).caption,
                  "Fast walk");
        // Takes the insert back, so the next position starts from the same seven genes without a
        // Reset.
        history->Undo();
        EXPECT_EQ(genome().GetGeneCount(), count);
    }
}

TEST_P(GeneEditApply, a_failed_check_or_a_new_gene_without_its_genome_leaves_the_dialog_open_and_registered)
{
    target->geneKey = Key(1);
    target->inputValid = false;
    Apply();
    // An empty log means that the dialog wasn't even unregistered, so it can go on as before.
    EXPECT_TRUE(target->calls.empty());

    // No genome, or no window and history to undo the insert.
    target->inputValid = true;
    // geneKey still names gene 1, but the new gene takes precedence. Unlike the edit of an
    // existing gene, an insert without a history reports an error and keeps the dialog open, so
    // the user's new gene isn't lost.
    for (const GeneEditPlace& nowhere : {GeneEditPlace{window->GetGenome(), history.get(), nullptr},
                                         GeneEditPlace{nullptr, nullptr, &genome()}})
    {
        target->calls.clear();
        target->newGene = family().type->make();
        place = nowhere;
        Apply();
        EXPECT_EQ(target->calls, (Calls{"Error Error: No genome available"}));
        EXPECT_NE(target->newGene, nullptr);
        EXPECT_FALSE(history->CanUndo());
    }
}

TEST_P(GeneEditApply, a_gene_the_genome_refuses_stays_with_the_open_dialog)
{
    genome().SetGameVersion(GameVersionRegistry::Instance().GetC1());
    // Not a gene of the family, so the fake logs "Save" without writing. A Creatures 1 genome
    // doesn't accept this class.
    target->newGene = GetGeneTypeInfo<NeuroEmitterGene>().make();
    EXPECT_THROW(Apply(), std::runtime_error);
    // The exception leaves ApplyGeneEdit after the save and before "Close", so the target still
    // owns the gene and the history has gained no step.
    EXPECT_EQ(target->calls, (Calls{"Unregister", "Save"}));
    EXPECT_NE(target->newGene, nullptr);
    EXPECT_FALSE(history->CanUndo());
}

} // namespace
