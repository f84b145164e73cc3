#include <gtest/gtest.h>

#include "model/genes/GaitGene.h"
#include "model/genes/GenusGene.h"
#include "model/genes/PoseGene.h"
#include "support/RecordingEditHost.h"
#include "undo/CommandHistory.h"
#include "view/dialogs/GeneEditApply.h"

namespace
{

constexpr std::size_t AtTheEnd = static_cast<std::size_t>(-1);

// A gait dialog without a window: it writes its gait number into whatever it saves and records
// what OK asked of it.
class FakeGaitTarget final : public GeneEditTarget
{
public:
    explicit FakeGaitTarget(Genome* genome) : genome(genome) {}

    bool CheckInput() override { return inputValid; }
    void Unregister() override { calls.push_back("Unregister"); }
    void SaveToGene(Gene* copy) override
    {
        Gene* gene = copy ? copy : (newGene ? newGene.get() : FindExistingGene());
        calls.push_back(copy ? "SaveCopy" : "Save");
        if (gene)
            static_cast<GaitGene*>(gene)->SetGaitNumber(gaitNumber);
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
    std::size_t GetBatchKeyCount() const override { return batchKeys.size(); }
    std::vector<Gene*> GetBatchGenes() const override
    {
        std::vector<Gene*> genes;
        for (const std::uint64_t key : batchKeys)
            if (Gene* gene = genome->FindGeneByUniqueID(key))
                genes.push_back(gene);
        return genes;
    }
    Gene* FindExistingGene() const override { return genome->FindGeneByUniqueID(geneKey); }
    bool HasNewGene() const override { return newGene != nullptr; }
    std::unique_ptr<Gene> TakeNewGene() override { return std::move(newGene); }
    std::string GetNewGeneCaption() const override { return "Fast walk"; }
    std::string GetNewGeneNotes() const override { return "notes"; }
    std::size_t GetInsertPosition() const override { return insertPosition; }
    std::vector<std::pair<std::size_t, std::unique_ptr<Gene>>> TakeGenesChangedByInsert() override
    {
        return std::move(changedByInsert);
    }
    void ReportGeneGone() override { calls.push_back("Gone"); }

    Genome* genome;
    std::vector<std::string> calls;
    bool inputValid = true;
    bool answerYes = true;
    std::uint8_t gaitNumber = 5;
    std::vector<std::uint64_t> batchKeys;
    std::uint64_t geneKey = 0;
    std::unique_ptr<Gene> newGene;
    std::size_t insertPosition = AtTheEnd;
    std::vector<std::pair<std::size_t, std::unique_ptr<Gene>>> changedByInsert;
};

// A DNA3 genome of a genus gene (0), three gait genes (1 to 3) and a pose gene (4).
class GeneEditApply : public testing::Test
{
protected:
    GeneEditApply()
    {
        genome().AddGene(std::make_unique<GenusGene>());
        for (int gait = 0; gait < 3; ++gait)
            genome().AddGene(std::make_unique<GaitGene>());
        genome().AddGene(std::make_unique<PoseGene>());
        place.window = &window;
        place.history = &history;
        place.newGeneGenome = &genome();
    }

    Genome& genome() { return *window.genome; }
    GaitGene& Gait(std::size_t position) { return static_cast<GaitGene&>(*genome().GetGene(position)); }
    std::uint64_t Key(std::size_t position) { return genome().GetGene(position)->GetUniqueID(); }
    void Apply() { ApplyGeneEdit(target, place, GetGeneTypeInfo<GaitGene>(), "Edit %zu Gait Genes"); }

    RecordingEditHost window;
    CommandHistory history{&window};
    GeneEditPlace place;
    FakeGaitTarget target{window.genome.get()};
};

using Calls = std::vector<std::string>;

TEST_F(GeneEditApply, a_batch_with_a_gene_gone_asks_and_applies_to_the_rest_as_one_undo_step)
{
    target.batchKeys = {Key(1), Key(2), Key(3)};
    genome().RemoveGene(2);
    Apply();
    EXPECT_EQ(target.calls,
              (Calls{"Unregister",
                     "Ask Some Genes Invalid: 1 of 3 genes are no longer available. Apply changes "
                     "to the rest?",
                     "SaveCopy", "SaveCopy", "Close"}));
    EXPECT_EQ(history.GetUndoLabel(), "Undo Edit 2 Gait Genes");
    EXPECT_EQ(Gait(1).GetGaitNumber(), 5);
    EXPECT_EQ(Gait(2).GetGaitNumber(), 5);
    EXPECT_EQ(Gait(1).GetUniqueID(), target.batchKeys[0]);
    EXPECT_TRUE(genome().IsModified());
    EXPECT_TRUE(window.log.Has("TriggerAutoSave"));
    history.Undo();
    EXPECT_EQ(Gait(1).GetGaitNumber(), 0);
    EXPECT_EQ(Gait(2).GetGaitNumber(), 0);
}

TEST_F(GeneEditApply, a_batch_applies_nothing_on_no_or_when_no_gene_of_its_class_is_left)
{
    struct Case
    {
        const char* name;
        std::vector<std::size_t> positions;
        std::size_t removed;
        bool answerYes;
        Calls calls;
    };
    const std::string noneLeft = "Error Batch Edit Failed: " + std::string(NoGenesLeftMessage);
    const std::vector<Case> cases = {
        {"answered no",
         {1, 2, 3},
         3,
         false,
         {"Unregister",
          "Ask Some Genes Invalid: 1 of 3 genes are no longer available. Apply changes to the rest?",
          "Close"}},
        {"all gone", {1}, 1, true, {"Unregister", noneLeft, "Close"}},
        {"another class among them", {1, 4}, AtTheEnd, true, {"Unregister", noneLeft, "Close"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RecordingEditHost host;
        CommandHistory ownHistory(&host);
        for (int gene = 0; gene < 4; ++gene)
            host.genome->AddGene(gene == 0 ? std::unique_ptr<Gene>(std::make_unique<GenusGene>())
                                           : std::make_unique<GaitGene>());
        host.genome->AddGene(std::make_unique<PoseGene>());
        FakeGaitTarget batch(host.genome.get());
        for (const std::size_t position : c.positions)
            batch.batchKeys.push_back(host.genome->GetGene(position)->GetUniqueID());
        if (c.removed != AtTheEnd)
            host.genome->RemoveGene(c.removed);
        batch.answerYes = c.answerYes;
        ApplyGeneEdit(batch, {&host, &ownHistory, host.genome.get()}, GetGeneTypeInfo<GaitGene>(),
                      "Edit %zu Gait Genes");
        EXPECT_EQ(batch.calls, c.calls);
        EXPECT_FALSE(ownHistory.CanUndo());
    }
}

TEST_F(GeneEditApply, an_existing_gene_is_edited_through_one_transaction)
{
    target.geneKey = Key(2);
    Apply();
    EXPECT_EQ(target.calls, (Calls{"Unregister", "Save", "Close"}));
    EXPECT_EQ(history.GetUndoLabel(), "Undo Edit Gait Gene");
    EXPECT_EQ(Gait(2).GetGaitNumber(), 5);
    history.Undo();
    EXPECT_EQ(Gait(2).GetGaitNumber(), 0);
}

TEST_F(GeneEditApply, nothing_is_written_where_nothing_could_undo_it)
{
    target.geneKey = Key(2);
    place.history = nullptr;
    Apply();
    EXPECT_EQ(target.calls, (Calls{"Unregister", "Close"}));
    EXPECT_EQ(Gait(2).GetGaitNumber(), 0);

    // A gene deleted while its dialog was open.
    target.calls.clear();
    place.history = &history;
    genome().RemoveGene(2);
    Apply();
    EXPECT_EQ(target.calls, (Calls{"Unregister", "Gone", "Close"}));
    EXPECT_FALSE(history.CanUndo());
}

TEST_F(GeneEditApply, other_genes_a_new_gene_changes_go_in_with_its_insert_as_one_undo_step)
{
    // Copies of the gaits before and at the insert position, which the insert moves on.
    for (const std::size_t position : {std::size_t{2}, std::size_t{3}})
    {
        auto copy = Gait(position).Clone();
        static_cast<GaitGene&>(*copy).SetGaitNumber(9);
        target.changedByInsert.emplace_back(position, std::move(copy));
    }
    target.newGene = std::make_unique<GaitGene>();
    target.insertPosition = 3;
    Apply();
    EXPECT_EQ(target.calls, (Calls{"Unregister", "Save", "Close"}));
    EXPECT_EQ(history.GetUndoLabel(), "Undo Insert Gene");
    EXPECT_EQ(Gait(2).GetGaitNumber(), 9);
    EXPECT_EQ(Gait(3).GetGaitNumber(), 5);
    EXPECT_EQ(Gait(4).GetGaitNumber(), 9);
    history.Undo();
    EXPECT_EQ(genome().GetGeneCount(), 5u);
    EXPECT_EQ(Gait(2).GetGaitNumber(), 0);
    EXPECT_EQ(Gait(3).GetGaitNumber(), 0);
}

TEST_F(GeneEditApply, a_new_gene_is_inserted_after_the_leading_genus_gene_or_at_the_end)
{
    for (const std::size_t position : {std::size_t{0}, AtTheEnd})
    {
        SCOPED_TRACE(position);
        target.calls.clear();
        target.newGene = std::make_unique<GaitGene>();
        target.insertPosition = position;
        Apply();
        EXPECT_EQ(target.calls, (Calls{"Unregister", "Save", "Close"}));
        EXPECT_EQ(history.GetUndoLabel(), "Undo Insert Gene");
        const std::size_t landed = position == 0 ? 1 : genome().GetGeneCount() - 1;
        ASSERT_TRUE(genome().GetGene(landed)->HasTypeOf(GetGeneTypeInfo<GaitGene>()));
        EXPECT_EQ(Gait(landed).GetGaitNumber(), 5);
        EXPECT_EQ(genome().GetAnnotations().GetNote(2, 4, Gait(landed).GetId()).caption, "Fast walk");
    }
}

TEST_F(GeneEditApply, a_failed_check_or_a_new_gene_without_its_genome_leaves_the_dialog_open_and_registered)
{
    target.geneKey = Key(1);
    target.inputValid = false;
    Apply();
    EXPECT_TRUE(target.calls.empty());

    target.inputValid = true;
    target.newGene = std::make_unique<GaitGene>();
    place.newGeneGenome = nullptr;
    Apply();
    EXPECT_EQ(target.calls, (Calls{"Error Error: No genome available"}));
    EXPECT_NE(target.newGene, nullptr);
    EXPECT_FALSE(history.CanUndo());
}

} // namespace
