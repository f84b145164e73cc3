/*
 * Checks how gene edits reach a genome through the undo history, for a batch, a single gene and a
 * new gene. A recording host owns the genome, and the history works on that host. Batch edits run
 * on copies and may first ask a question, which the fixture answers and records. In the cases that
 * cannot go ahead, the tests check that no undo step is left behind, and for a new gene that the
 * caller still owns it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "model/GameVersionRegistry.h"
#include "model/GeneTypes.h"
#include "model/genes/GenusGene.h"
#include "model/genes/InitialConcentrationGene.h"
#include "model/genes/NeuroEmitterGene.h"
#include "support/RecordingEditHost.h"
#include "undo/CommandHistory.h"
#include "view/dialogs/GeneDialogApply.h"

namespace
{

// Starts each test with five genes at positions 0 to 4, with chemicals 10 to 14 and an amount of
// 0.25. The chemical identifies a gene after others were removed.
class GeneDialogApply : public testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 5; ++i)
        {
            auto gene = std::make_unique<InitialConcentrationGene>();
            gene->SetChemical(static_cast<std::uint8_t>(10 + i));
            gene->SetAmount(0.25f);
            // Added straight to the genome and not through the history, so CanUndo is false until
            // an edit is applied.
            window.genome->AddGene(std::move(gene));
        }
    }

    // The cast is unchecked: the position must hold an InitialConcentrationGene.
    InitialConcentrationGene* At(std::size_t position)
    {
        return static_cast<InitialConcentrationGene*>(window.genome->GetGene(position));
    }

    // Takes the genes that are left and, in keys, how many the batch began with; the difference
    // decides whether a question is asked. The given answer is returned to that question.
    BatchEditOutcome ApplyBatch(const std::vector<Gene*>& genes, std::size_t keys, bool answer)
    {
        return ApplyBatchGeneEdit(
            &window, history, Type(), genes, keys,
            [](Gene& copy) { static_cast<InitialConcentrationGene&>(copy).SetChemical(99); },
            [this, answer](const std::string& question)
            {
                questions.push_back(question);
                return answer;
            });
    }

    static const GeneTypeInfo& Type() { return GetGeneTypeInfo<InitialConcentrationGene>(); }

    RecordingEditHost window;
    // Takes the address of window, so it has to be declared after it: members are built in order
    // of declaration and destroyed in reverse.
    CommandHistory history{&window};
    std::vector<std::string> questions;
};

TEST_F(GeneDialogApply, a_batch_with_deleted_genes_asks_and_edits_the_rest_as_one_undo_step)
{
    std::vector<Gene*> batch = {At(0), At(1), At(2), At(3), At(4)};
    // Removed from the back, since taking out position 1 first would move the gene at 3 to 2.
    window.genome->RemoveGene(3);
    window.genome->RemoveGene(1);
    const std::vector<Gene*> left = {batch[0], batch[2], batch[4]};
    // Kept to show that the gene at position 1 still has its identity after the batch edit.
    const std::uint64_t thirdKey = batch[2]->GetUniqueID();

    EXPECT_EQ(ApplyBatch(left, 5, false), BatchEditOutcome::Declined);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(At(0)->GetChemical(), 10);

    EXPECT_EQ(ApplyBatch(left, 5, true), BatchEditOutcome::Applied);
    // The declined and the accepted run each asked once. Five keys against three genes make the 2
    // in the text.
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[1], "2 of 5 genes are no longer available. Apply changes to the rest?");
    EXPECT_EQ(history.GetUndoLabel(), "Undo Edit 3 Initial Concentration Genes");
    for (std::size_t position = 0; position < 3; ++position)
        EXPECT_EQ(At(position)->GetChemical(), 99);
    EXPECT_EQ(At(1)->GetUniqueID(), thirdKey);

    // A single undo restores the three genes, whose chemicals 10, 12 and 14 show that 11 and 13
    // were the ones removed.
    history.Undo();
    EXPECT_EQ(At(0)->GetChemical(), 10);
    EXPECT_EQ(At(1)->GetChemical(), 12);
    EXPECT_EQ(At(2)->GetChemical(), 14);
    EXPECT_FALSE(history.CanUndo());
}

TEST_F(GeneDialogApply, a_batch_with_nothing_left_or_a_gene_of_another_class_applies_nothing)
{
    EXPECT_EQ(ApplyBatch({}, 5, true), BatchEditOutcome::NoGenesLeft);
    // The new gene lands at position 5. The edit callback casts to InitialConcentrationGene
    // without a check, so a batch holding another class has to be turned down before the callback
    // runs.
    window.genome->AddGene(std::make_unique<GenusGene>());
    EXPECT_EQ(ApplyBatch({At(0), window.genome->GetGene(5)}, 2, true), BatchEditOutcome::NoGenesLeft);
    EXPECT_TRUE(questions.empty());
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(std::string(BatchEditFailedMessage),
              "None of the selected genes can still be edited. No changes were applied.");
}

TEST_F(GeneDialogApply, a_single_edit_is_one_transaction_and_a_gene_gone_gets_nothing)
{
    InitialConcentrationGene* gene = At(2);
    ApplySingleGeneEdit(&window, &history, gene, [gene] { gene->SetAmount(1.0f); });
    EXPECT_EQ(history.GetUndoLabel(), "Undo Edit Initial Concentration Gene");
    history.Undo();
    EXPECT_EQ(At(2)->GetAmount(), 0.25f);

    // This gene belongs to no genome. Neither it nor a genome's gene without a history may reach
    // the save callback, which the flag would reveal.
    auto outside = std::make_unique<InitialConcentrationGene>();
    bool saved = false;
    ApplySingleGeneEdit(&window, &history, outside.get(), [&saved] { saved = true; });
    ApplySingleGeneEdit(&window, nullptr, gene, [&saved] { saved = true; });
    EXPECT_FALSE(saved);
    EXPECT_FALSE(history.CanUndo());
}

TEST_F(GeneDialogApply, a_new_gene_goes_in_at_its_position_or_stays_when_it_cannot)
{
    std::unique_ptr<Gene> gene = GetGeneTypeInfo<InitialConcentrationGene>().make();
    static_cast<InitialConcentrationGene&>(*gene).SetChemical(77);
    // Without a genome the call returns false and leaves the pointer filled, so the same gene can
    // be offered again. Success empties the pointer, as the genome then owns the gene.
    EXPECT_FALSE(ApplyNewGeneEdit(&window, &history, nullptr, gene, "Name", "", 1));
    ASSERT_NE(gene, nullptr);

    EXPECT_TRUE(ApplyNewGeneEdit(&window, &history, window.genome.get(), gene, "Name", "", 1));
    EXPECT_EQ(gene, nullptr);
    EXPECT_EQ(At(1)->GetChemical(), 77);
    history.Undo();
    EXPECT_EQ(window.genome->GetGeneCount(), 5u);

    // A genome refusing the gene leaves it with the dialog.
    window.genome->SetGameVersion(GameVersionRegistry::Instance().GetC1());
    std::unique_ptr<Gene> lobe = GetGeneTypeInfo<NeuroEmitterGene>().make();
    // The refusal comes as an exception. It must neither lose the gene nor leave a half-made undo
    // step.
    EXPECT_THROW(
        ApplyNewGeneEdit(&window, &history, window.genome.get(), lobe, "", "", static_cast<std::size_t>(-1)),
        std::runtime_error);
    EXPECT_NE(lobe, nullptr);
    EXPECT_FALSE(history.CanUndo());

    // Without a history it is appended.
    std::unique_ptr<Gene> appended = GetGeneTypeInfo<InitialConcentrationGene>().make();
    EXPECT_TRUE(ApplyNewGeneEdit(nullptr, nullptr, window.genome.get(), appended, "", "", 0));
    // The five genes of the fixture plus this one: the undone insertion and the refused gene left
    // nothing in the genome.
    EXPECT_EQ(window.genome->GetGeneCount(), 6u);
}

} // namespace
