/*
 * Checks the undo step recorded around a gene dialog. BeginDialogTransaction takes the state
 * before the edit, the test then changes genes, captions or rule notes directly as a dialog would,
 * and Commit takes the state after it. Undo and Execute swap between the two by putting new gene
 * objects in place, so the tests compare pointers to see which genes were replaced and unique IDs
 * to see that identity survives. Whatever the edit did not change should be left as it is, even if
 * it changed later.
 */
#include <gtest/gtest.h>

#include "model/genes/BrainLobeGene.h"
#include "model/genes/BrainTractGene.h"
#include "support/LabelledGenes.h"
#include "undo/DialogTransaction.h"

namespace
{

// Fills in one field and leaves the others at their defaults, which is enough to tell two notes
// apart.
SVNoteStruct Notes(const std::string& text)
{
    SVNoteStruct notes;
    notes.generalNote = text;
    return notes;
}

// A DNA3 brain: lobes "driv" (0) and "verb" (1), tracts driv->verb (2), verb->driv (3) and
// verb->verb (4), then a gait gene (5).
struct BrainFixture
{
    // The order of these calls fixes the positions that the tests use as plain numbers, so a new
    // gene belongs at the end.
    BrainFixture()
    {
        AddLobe("driv", 0);
        AddLobe("verb", 1);
        AddTract("driv", "verb", 2);
        AddTract("verb", "driv", 3);
        AddTract("verb", "verb", 4);
        bare.AddGenes({{2, 4, 0}});
    }

    void AddLobe(const std::string& lobeId, std::uint8_t id)
    {
        auto lobe = std::make_unique<BrainLobeGene>();
        lobe->SetLobeID(lobeId);
        lobe->SetId(id);
        genome().AddGene(std::move(lobe));
    }
    void AddTract(const std::string& source, const std::string& destination, std::uint8_t id)
    {
        auto tract = std::make_unique<BrainTractGene>();
        tract->sourceLobeId = source;
        tract->destinationLobeId = destination;
        tract->SetId(id);
        genome().AddGene(std::move(tract));
    }

    Genome& genome() { return *bare.genome; }
    // The cast is unchecked, so the position must hold a lobe (0 or 1). Fetching by position on
    // each use matters because Undo and Execute swap in new objects, which makes an older
    // reference stale.
    BrainLobeGene& Lobe(std::size_t position)
    {
        return static_cast<BrainLobeGene&>(*genome().GetGene(position));
    }
    BrainTractGene& Tract(std::size_t position)
    {
        return static_cast<BrainTractGene&>(*genome().GetGene(position));
    }
    // Gives a list of pointers as they are now. After an undo, old entries may be compared but not
    // followed, as their genes may have been replaced.
    std::vector<Gene*> Genes() { return genome().GetGenes(); }

    LabelledGenome bare;
};

} // namespace

TEST(DialogTransaction, descriptions_use_the_dialog_type_names)
{
    // Subtypes beyond the named ones fall back to "Unknown", as 3, 6 and 9 do for types 0, 1 and
    // 2. Type 3 gives the organ name for 0 and 7 alike, and type 4 is unknown.
    const struct
    {
        std::uint8_t type;
        std::uint8_t subtype;
        const char* description;
    } rows[] = {
        {0, 0, "Edit Brain Lobe Gene"},
        {0, 2, "Edit Brain Tract Gene"},
        {0, 3, "Edit Unknown Gene"},
        {1, 3, "Edit Half-Lives Gene"},
        {1, 5, "Edit Neuro-Emitter Gene"},
        {1, 6, "Edit Unknown Gene"},
        {2, 8, "Edit Facial Expression Gene"},
        {2, 9, "Edit Unknown Gene"},
        {3, 0, "Edit Organ Gene"},
        {3, 7, "Edit Organ Gene"},
        {4, 0, "Edit Unknown Gene"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DescribeDialogEdit(row.type, row.subtype), row.description);
}

TEST(DialogTransaction, begins_only_for_a_gene_of_the_genome)
{
    LabelledGenome bare;
    bare.AddGenes({{2, 4, 0}});
    // Has the same type and subtype as the gene in the genome but was not added to it, so the
    // refusal must rest on membership and not on likeness.
    TestGene stranger(2, 4);
    EXPECT_EQ(BeginDialogTransaction(nullptr, bare.genome->GetGene(0)), nullptr);
    EXPECT_EQ(BeginDialogTransaction(bare.genome.get(), nullptr), nullptr);
    EXPECT_EQ(BeginDialogTransaction(bare.genome.get(), &stranger), nullptr);
    EXPECT_NE(BeginDialogTransaction(bare.genome.get(), bare.genome->GetGene(0)), nullptr);
    // An existing gene is refused as well when it belongs to a different genome.
    LabelledGenome other;
    EXPECT_EQ(BeginDialogTransaction(other.genome.get(), bare.genome->GetGene(0)), nullptr);
}

TEST(DialogTransaction, a_lobe_edit_that_rewrote_two_tracts_undoes_exactly_those)
{
    BrainFixture f;
    auto transaction = BeginDialogTransaction(f.bare.genome.get(), &f.Lobe(0));
    ASSERT_NE(transaction, nullptr);
    // The lobe dialog renames the lobe and every tract end that names it.
    f.Lobe(0).SetLobeID("move");
    f.Tract(2).sourceLobeId = "move";
    f.Tract(3).destinationLobeId = "move";
    // Fixes the after state. The edits above went straight into the live genes, so Commit records
    // them and does not have to apply them.
    transaction->Commit();

    const std::vector<Gene*> edited = f.Genes();
    // IDs are copied before Undo, since the genes they came from may no longer exist when they are
    // compared.
    std::vector<std::uint64_t> uniqueIDs;
    for (const Gene* gene : edited)
        uniqueIDs.push_back(gene->GetUniqueID());
    transaction->Undo();
    const std::vector<Gene*> undone = f.Genes();
    EXPECT_EQ(f.Lobe(0).lobeId, "driv");
    EXPECT_EQ(f.Tract(2).sourceLobeId, "driv");
    EXPECT_EQ(f.Tract(3).destinationLobeId, "driv");
    // The lobe and the two tracts that named "driv" get new objects. The second lobe, the
    // verb->verb tract and the gait gene did not change and must keep theirs.
    for (std::size_t p : {0u, 2u, 3u})
        EXPECT_NE(undone[p], edited[p]) << p << " is replaced";
    for (std::size_t p : {1u, 4u, 5u})
        EXPECT_EQ(undone[p], edited[p]) << p << " stays the same object";
    for (std::size_t p = 0; p < undone.size(); ++p)
        EXPECT_EQ(undone[p]->GetUniqueID(), uniqueIDs[p]);

    // Execute after Undo acts as redo: the rename returns in all three genes, and the unrelated
    // tract is still the same object.
    transaction->Execute();
    EXPECT_EQ(f.Lobe(0).lobeId, "move");
    EXPECT_EQ(f.Tract(2).sourceLobeId, "move");
    EXPECT_EQ(f.Tract(3).destinationLobeId, "move");
    EXPECT_EQ(f.Genes()[4], edited[4]);
}

TEST(DialogTransaction, a_non_brain_edit_replaces_only_its_gene)
{
    BrainFixture f;
    // This reference is good until Undo replaces the gene; the check afterwards fetches position 5
    // again.
    Gene& gait = *f.genome().GetGene(5);
    auto transaction = BeginDialogTransaction(f.bare.genome.get(), &gait);
    gait.SetSwitchOn(3);
    transaction->Commit();
    const std::vector<Gene*> edited = f.Genes();
    transaction->Undo();
    EXPECT_EQ(f.genome().GetGene(5)->GetSwitchOn(), 0);
    for (std::size_t p = 0; p < 5; ++p)
        EXPECT_EQ(f.Genes()[p], edited[p]);
}

TEST(DialogTransaction, captions_are_written_back_only_when_the_edit_changed_them)
{
    for (const bool captionEdited : {false, true})
    {
        LabelledGenome bare;
        bare.AddGenes({{2, 4, 0}});
        GeneAnnotationManager& captions = bare.genome->GetAnnotations();
        captions.SetNote(2, 4, 0, "Walk", "before");
        auto transaction = BeginDialogTransaction(bare.genome.get(), bare.genome->GetGene(0));
        if (captionEdited)
            captions.SetNote(2, 4, 0, "Run", "after");
        transaction->Commit();
        // Changes the caption after Commit, to see whether Undo writes captions. If the edit had
        // changed the caption, Undo puts "Walk" back over this; if not, "Elsewhere" must survive.
        captions.SetNote(2, 4, 0, "Elsewhere", "meanwhile");
        transaction->Undo();
        if (captionEdited)
        {
            EXPECT_EQ(captions.GetNote(2, 4, 0).caption, "Walk");
            EXPECT_EQ(captions.GetNote(2, 4, 0).annotation, "before");
            transaction->Execute();
            EXPECT_EQ(captions.GetNote(2, 4, 0).caption, "Run");
        }
        else
        {
            EXPECT_EQ(captions.GetNote(2, 4, 0).caption, "Elsewhere");
        }
    }
}

TEST(DialogTransaction, rule_notes_removed_by_the_edit_come_back_on_undo)
{
    BrainFixture f;
    SVRuleNotesManager& store = f.genome().GetRuleNotes();
    store.SetNote(0, 0, 0, 0, Notes("init"));
    store.SetNote(0, 0, 0, 1, Notes("update"));
    auto transaction = BeginDialogTransaction(f.bare.genome.get(), &f.Lobe(0));
    // One note is removed and the other rewritten, so Undo has to create a record again as well as
    // restore a text.
    store.RemoveNote(0, 0, 0, 0);
    store.SetNote(0, 0, 0, 1, Notes("edited"));
    transaction->Commit();

    transaction->Undo();
    EXPECT_EQ(store.GetNote(0, 0, 0, 0), Notes("init"));
    EXPECT_EQ(store.GetNote(0, 0, 0, 1), Notes("update"));
    transaction->Execute();
    // A negative index means no record was found, so redo must remove the note and not just blank
    // it.
    EXPECT_LT(store.FindRecord(0, 0, 0, 0), 0);
    EXPECT_EQ(store.GetNote(0, 0, 0, 1), Notes("edited"));
}

TEST(DialogTransaction, unchanged_rule_notes_are_left_alone)
{
    BrainFixture f;
    SVRuleNotesManager& store = f.genome().GetRuleNotes();
    store.SetNote(0, 0, 0, 0, Notes("init"));
    auto transaction = BeginDialogTransaction(f.bare.genome.get(), &f.Lobe(0));
    // Touches the lobe but no rule note, so the notes are equal at begin and commit.
    f.Lobe(0).red = 3;
    transaction->Commit();
    // Written after Commit. Undo would wipe it out if it restored notes that the edit had not
    // changed.
    store.SetNote(0, 0, 0, 0, Notes("later"));
    transaction->Undo();
    EXPECT_EQ(store.GetNote(0, 0, 0, 0), Notes("later"));
}

TEST(DialogTransaction, execute_replaces_the_gene_by_a_new_object_and_asks_for_one_refresh)
{
    BrainFixture f;
    Gene* gait = f.genome().GetGene(5);
    const std::uint64_t uniqueID = gait->GetUniqueID();
    auto transaction = BeginDialogTransaction(f.bare.genome.get(), gait);
    gait->SetVariant(2);
    transaction->Commit();
    int heard = 0;
    // Added after Commit, so the count covers nothing but the Execute that follows, which must
    // send a single notice.
    f.genome().AddChangeListener([&](Genome::ChangeType, std::uint64_t) { ++heard; });

    transaction->Execute();
    Gene* replaced = f.genome().GetGene(5);
    // The live gene already had variant 2, yet Execute still puts in a new object. Holders of the
    // old pointer must look the gene up again, and the unchanged unique ID lets them match it.
    EXPECT_NE(replaced, gait);
    EXPECT_EQ(replaced->GetUniqueID(), uniqueID);
    EXPECT_EQ(replaced->GetVariant(), 2);
    EXPECT_EQ(heard, 1);
    GenomeEdit expected;
    expected.geneChanges = {GeneChange::ReplacedMany};
    expected.dialogUpdates = {{uniqueID, GeneDialogRefresh::ReloadFromGene}};
    expected.refreshWindow = true;
    expected.rebuildGeneList = true;
    EXPECT_EQ(transaction->GetLastEdit(), expected);

    // A second round shows that the stored copies are not used up by the first Execute.
    transaction->Undo();
    transaction->Execute();
    EXPECT_EQ(f.genome().GetGene(5)->GetVariant(), 2);
    EXPECT_EQ(f.genome().GetGene(5)->GetUniqueID(), uniqueID);
}

TEST(DialogTransaction, a_transaction_never_committed_changes_nothing)
{
    LabelledGenome bare;
    bare.AddGenes({{2, 4, 0}});
    Gene* gene = bare.genome->GetGene(0);
    auto transaction = BeginDialogTransaction(bare.genome.get(), gene);
    gene->SetVariant(5);
    // Without Commit there is no after state to put in, so the gene stays the same object and the
    // reported edit is empty.
    transaction->Execute();
    EXPECT_EQ(bare.genome->GetGene(0), gene);
    EXPECT_EQ(transaction->GetLastEdit(), GenomeEdit{});
    // The before state was taken at the start, so Undo works even without Commit and turns variant
    // 5 back into 0.
    transaction->Undo();
    EXPECT_EQ(bare.genome->GetGene(0)->GetVariant(), 0) << "undo puts the before copy back";
}
