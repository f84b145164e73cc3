/*
 * Opens the creature gene editors on genome files inside a main window and checks that OK writes
 * back what was edited and keeps what was not. OpenGenes writes genes to a file and opens it,
 * OpenAt brings up the dialog of a position, and Choose, Tick and Click send the events a user
 * would cause. Outcomes are read from the genes, the undo label and the recorded prompts. Opening
 * a file replaces the genome pointer and OK can replace a gene, so genes are looked up again by
 * position after such steps. TearDown closes what is left open and waits until the dialogs are
 * gone.
 */
#include <gtest/gtest.h>

#include <map>

#include <wx/checkbox.h>
#include <wx/collpane.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "io/RtfReader.h"
#include "model/BrainLobeHelpers.h"
#include "model/GameTables.h"
#include "model/Genome.h"
#include "model/GenomeWriter.h"
#include "model/genes/AppearanceGene.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/FacialExpressionGene.h"
#include "model/genes/GaitGene.h"
#include "model/genes/GenusGene.h"
#include "model/genes/InstinctGene.h"
#include "model/genes/OrganGene.h"
#include "model/genes/PigmentBleedGene.h"
#include "model/genes/PigmentGene.h"
#include "model/genes/PoseGene.h"
#include "model/genes/StimulusGene.h"
#include "support/Fixtures.h"
#include "support/MainWindowFixture.h"
#include "support/SelectiveBatchTesting.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/FastVirtualComboBox.h"
#include "ui/controls/FieldSelectionPanel.h"
#include "ui/dialogs/AppearanceDialog.h"
#include "ui/dialogs/FacialExpressionDialog.h"
#include "ui/dialogs/GaitDialog.h"
#include "ui/dialogs/GeneDialogFactory.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/dialogs/GeneDialogOpening.h"
#include "ui/dialogs/GeneNotesDialog.h"
#include "ui/dialogs/GenusDialog.h"
#include "ui/dialogs/InstinctDialog.h"
#include "ui/dialogs/OrganDialog.h"
#include "ui/dialogs/PigmentBleedDialog.h"
#include "ui/dialogs/PigmentDialog.h"
#include "ui/dialogs/PoseDialog.h"
#include "ui/dialogs/StimulusDialog.h"
#include "undo/CommandHistory.h"
#include "view/dialogs/CreatureGeneChoices.h"
#include "view/dialogs/InstinctChoices.h"

namespace
{

// The gene types these tests cover. The shared genome test skips genes of other types, and
// CheckEachTypeOfEachGeneration walks the table once per generation, so a type added here joins
// both.
const GeneTypeInfo* const BuiltTypes[] = {&GetGeneTypeInfo<GaitGene>(),
                                          &GetGeneTypeInfo<AppearanceGene>(),
                                          &GetGeneTypeInfo<GenusGene>(),
                                          &GetGeneTypeInfo<PigmentGene>(),
                                          &GetGeneTypeInfo<PigmentBleedGene>(),
                                          &GetGeneTypeInfo<OrganGene>(),
                                          &GetGeneTypeInfo<FacialExpressionGene>(),
                                          &GetGeneTypeInfo<PoseGene>(),
                                          &GetGeneTypeInfo<InstinctGene>(),
                                          &GetGeneTypeInfo<StimulusGene>()};

// Lists the entries in display order as UTF-8. The dialogs hand out plain windows, so the cast to
// wxControl comes first; ChoiceControlUtils then hides which kind of list is in use.
std::vector<std::string> Entries(const wxWindow* control)
{
    std::vector<std::string> entries;
    const auto* choice = dynamic_cast<const wxControl*>(control);
    for (unsigned i = 0; i < ChoiceControlUtils::GetCount(choice); ++i)
        entries.push_back(ChoiceControlUtils::GetString(choice, static_cast<int>(i)).utf8_string());
    return entries;
}

// Turns the five fractions back into bytes in the order of the dialog's rows: clock rate, repair
// rate, life force, initial clock, zero energy damage. A clock rate of 128 / 255 comes back as
// 128, which allows exact comparison without float tolerance.
std::vector<int> OrganBytes(const OrganGene& gene)
{
    return {ByteOfFraction(gene.GetClockRate()), ByteOfFraction(gene.GetRepairRate()),
            ByteOfFraction(gene.GetLifeForce()), ByteOfFraction(gene.GetInitClock()),
            ByteOfFraction(gene.GetZeroEnergyDamage())};
}

// Sends the button event straight to the dialog's handler, so the dialog need not be shown and a
// disabled button would not stop it. Besides the standard OK and Cancel ids, 2000 is used for the
// notes button.
void Click(wxWindow& dialog, int id)
{
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(&dialog);
    dialog.GetEventHandler()->ProcessEvent(click);
}

// Selects by position in the list, which is not necessarily the stored value: in several lists
// entry 0 means unused and value n sits at n + 1. The selection is set before the event goes out,
// so a handler sees the new entry whether it reads the control or the event.
void Choose(wxWindow* control, int entry)
{
    auto* choice = dynamic_cast<wxControl*>(control);
    ChoiceControlUtils::SetSelection(choice, entry);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetInt(entry);
    event.SetEventObject(choice);
    choice->GetEventHandler()->ProcessEvent(event);
}

int Selection(const wxWindow* control)
{
    return ChoiceControlUtils::GetSelection(dynamic_cast<const wxControl*>(control));
}

std::string Shown(const wxWindow* control)
{
    return ChoiceControlUtils::GetStringSelection(dynamic_cast<const wxControl*>(control)).utf8_string();
}

// The fatal assertion leaves just this helper, not the calling test, so a wrong key is reported
// and the test then goes on with the field unticked. The event is sent by hand because SetValue
// does not raise one.
void Tick(FieldSelectionPanel& panel, const std::string& key)
{
    wxCheckBox* box = panel.GetCheckBox(key);
    ASSERT_NE(box, nullptr) << key;
    box->SetValue(true);
    wxCommandEvent tick(wxEVT_CHECKBOX, box->GetId());
    tick.SetEventObject(box);
    tick.SetInt(1);
    box->GetEventHandler()->ProcessEvent(tick);
}

// Looks among the direct children and gives null when there is no panel, so callers assert on the
// result before ticking.
FieldSelectionPanel* PanelOf(wxWindow& dialog)
{
    for (wxWindow* child : dialog.GetChildren())
        if (auto* panel = dynamic_cast<FieldSelectionPanel*>(child))
            return panel;
    return nullptr;
}

// Sizes are narrowed to a byte, so a width or height above 255 would wrap around.
std::unique_ptr<BrainLobeGene> MakeLobe(int width, int height, std::uint8_t tissue = 0,
                                        const std::string& id = "UNKN")
{
    auto lobe = std::make_unique<BrainLobeGene>();
    lobe->width = static_cast<std::uint8_t>(width);
    lobe->height = static_cast<std::uint8_t>(height);
    lobe->tissue = tissue;
    lobe->lobeId = id;
    return lobe;
}

class CreatureGeneDialogs : public MainWindowFixture
{
protected:
    void TearDown() override
    {
        // The manager may be missing, in which case there is nothing to close. Closing does not
        // destroy a window at once, so events are run until no gene dialog is left; otherwise one
        // could outlive the test's genome.
        if (GeneDialogManager* dialogs = window->GetGeneDialogs())
            dialogs->CloseAll();
        RunEventsUntil([] { return !AnyDialogLeft(); });
    }

    // wxTopLevelWindows lists the program's top-level windows, so the cast leaves out the main
    // window and others that are not gene dialogs. Being static, it can be called from lambdas
    // that capture nothing.
    static bool AnyDialogLeft()
    {
        for (wxWindow* top : wxTopLevelWindows)
            if (dynamic_cast<CreatureGeneDialog*>(top) && IsLiveTopLevelWindow(top))
                return true;
        return false;
    }

    void OpenFixture(const std::filesystem::path& path)
    {
        // An edited genome makes the window ask about saving, so the answer No is queued before
        // opening. It is queued only if the genome is modified, since an answer nobody asks for
        // would stay behind for a later prompt.
        if (genome && genome->IsModified())
            prompt.Answer(PromptAnswer::No, "Save changes to the current genome first?");
        Open(path.string());
        // The old pointer is stale from here on. Clearing the messages drops the save question, so
        // tests can count prompts from zero.
        genome = window->GetGenome();
        prompt.messages.clear();
    }

    // A genome of the generation holding the genes, written and opened.
    void OpenGenes(const GameVersion* version, std::vector<std::unique_ptr<Gene>> genes)
    {
        // The genes take a full trip through writer and reader, so a value the reader corrects
        // does not survive it. Tests that need such a value set it on the opened gene afterwards.
        // The pointers in the caller's vector have been moved out, which is why tests clear it
        // before filling it again.
        Genome made;
        made.SetGameVersion(version);
        for (auto& gene : genes)
            made.AddGene(std::move(gene));
        // The counter is raised first, giving genes1.gen, genes2.gen and so on, so a test that
        // opens several genomes does not overwrite the file of an earlier one.
        const std::string path = folder.File("genes" + std::to_string(++files) + ".gen");
        WriteGenomeFile(path, made);
        OpenFixture(path);
    }

    // Gives null when the dialog that opens is not of the requested class, so tests assert on it.
    // If the gene's dialog is already open, that same dialog comes back, which the moniker test
    // relies on.
    template <typename DialogClass> DialogClass* OpenAt(std::size_t position)
    {
        return dynamic_cast<DialogClass*>(
            OpenOrRaiseGeneDialog(window, genome->GetGene(position), genome, position));
    }

    // The cast is unchecked: the caller must know the type at the position. Do not hold the
    // reference across an OK that replaces the gene.
    template <typename GeneClass> GeneClass& GeneAt(std::size_t position)
    {
        return static_cast<GeneClass&>(*genome->GetGene(position));
    }

    std::size_t FirstOf(const GeneTypeInfo& type)
    {
        for (std::size_t position = 0; position < genome->GetGeneCount(); ++position)
            if (genome->GetGene(position)->HasTypeOf(type))
                return position;
        return genome->GetGeneCount();
    }

    std::string History() { return window->GetCommandHistory()->GetUndoLabel(); }

    // The check on a genus gene and two new genes of each built type, per generation.
    void CheckEachTypeOfEachGeneration(void (*check)(MainWindow&, Genome&, const std::string&))
    {
        for (const GameVersion* version : {C1(), C2(), C3()})
            for (const GeneTypeInfo* type : BuiltTypes)
            {
                // A type introduced in a later generation has no place in this genome; one with a
                // firstGeneration of 2 is skipped for C1 and checked for C2 and C3.
                if (type->firstGeneration > version->GetVersionNumber())
                    continue;
                std::vector<std::unique_ptr<Gene>> genes;
                // The genus gene takes position 0, so the two genes under test sit at 1 and 2. Two
                // are needed because the batch check edits more than one gene.
                genes.push_back(std::make_unique<GenusGene>());
                genes.push_back(MakeGeneWithoutDrawnValues(*type));
                genes.push_back(MakeGeneWithoutDrawnValues(*type));
                OpenGenes(version, std::move(genes));
                check(*window, *genome, std::string(type->className));
            }
    }

    void ShowAndShoot(wxWindow& dialog, const std::string& name)
    {
        dialog.Show();
        // The window gets its size while events are handled, so the picture waits for a real width
        // and then for the events still pending.
        RunEventsUntil([&] { return dialog.GetSize().GetWidth() > 0; });
        wxYield();
        SaveScreenshot(dialog, name);
    }

    // Owned by the window and set anew by OpenFixture; null until the first genome is opened.
    Genome* genome = nullptr;
    int files = 0;
};

// One genome a test, its poses apart from its other genes, so that each stays within the time a
// test may take.
class SharedGenomeCreatureGenes : public CreatureGeneDialogs,
                                  public testing::WithParamInterface<std::tuple<const char*, bool>>
{
};

TEST_P(SharedGenomeCreatureGenes, every_gene_saves_back_unchanged_through_its_dialog)
{
    const std::string name = std::string("genomes/") + std::get<0>(GetParam());
    // Splits the work of one genome between two tests: true handles the pose genes, false the rest
    // of the built types.
    const bool poses = std::get<1>(GetParam());
    BRANNOCK_REQUIRE_FIXTURE(path, name);
    OpenFixture(path);
    GenomeWriter writer(genome->GetGameVersion());
    // The serialized genome is the reference for the comparison at the end. It is taken before any
    // dialog opens, so a change made by merely opening one is caught too.
    const ByteVector before = writer.Serialize(*genome);
    // Looking up a new class name inserts false, so the first gene of a type gets a screenshot and
    // later ones skip the slow showing.
    std::map<std::string, bool> shot;
    for (std::size_t position = 0; position < genome->GetGeneCount(); ++position)
    {
        const Gene* gene = genome->GetGene(position);
        const auto type = std::find_if(std::begin(BuiltTypes), std::end(BuiltTypes),
                                       [&](const GeneTypeInfo* info) { return gene->HasTypeOf(*info); });
        // The second test keeps a gene when being a pose equals the flag. With the flag true, a
        // pose gives true != true and stays, while a gait gives false != true and is skipped.
        if (type == std::end(BuiltTypes) || gene->HasTypeOf(GetGeneTypeInfo<PoseGene>()) != poses)
            continue;
        auto* dialog = OpenAt<CreatureGeneDialog>(position);
        ASSERT_NE(dialog, nullptr) << position;
        const std::string className((*type)->className);
        if (!shot[className])
        {
            shot[className] = true;
            dialog->Show();
            RunEventsUntil([&] { return dialog->GetSize().GetWidth() > 0; });
            wxYield();
            SaveScreenshot(*dialog, className + "-dna" +
                                        std::to_string(genome->GetGameVersion()->GetVersionNumber()) +
                                        ".png");
        }
        // Filling the controls must not count as an edit, or closing an untouched dialog would
        // look like losing changes.
        EXPECT_FALSE(dialog->HasUnappliedEdits()) << position;
        Click(*dialog, wxID_OK);
    }
    // Without this the test would pass for a genome in which the filter left no gene to open.
    EXPECT_FALSE(shot.empty());
    EXPECT_EQ(writer.Serialize(*genome), before);
    EXPECT_TRUE(prompt.messages.empty());
}

// Three files times two flags make six tests. The name suffix is needed because both flags share
// the file name, and test names must differ.
INSTANTIATE_TEST_SUITE_P(SharedGenomes, SharedGenomeCreatureGenes,
                         testing::Combine(testing::Values("c1-mum1.gen", "c2-export.gen", "c3-lilo.gen"),
                                          testing::Bool()),
                         [](const testing::TestParamInfo<SharedGenomeCreatureGenes::ParamType>& info) {
                             return FixtureTestName(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "_poses" : "_other_genes");
                         });

// Each box of a selective batch enables its controls; a control given a new value writes exactly
// its field into every gene of the batch.
TEST_F(CreatureGeneDialogs, every_ticked_field_of_a_selective_batch_writes_that_field_alone)
{
    CheckEachTypeOfEachGeneration(CheckEveryTickedFieldWritesItself);
}

// A control of a single gene given a new value writes exactly its field into that gene.
TEST_F(CreatureGeneDialogs, every_control_of_a_single_gene_writes_its_field_alone)
{
    CheckEachTypeOfEachGeneration(CheckEveryFieldControlOfASingleGeneWritesItself);
}

TEST_F(CreatureGeneDialogs, a_gait_batch_with_a_gene_gone_asks_then_edits_the_rest_as_one_step)
{
    std::vector<std::unique_ptr<Gene>> genes;
    genes.push_back(std::make_unique<GenusGene>());
    for (int gait = 0; gait < 3; ++gait)
        genes.push_back(std::make_unique<GaitGene>());
    OpenGenes(C2(), std::move(genes));
    // Raw pointers with their positions alongside. The last argument makes the batch selective:
    // controls start disabled and a ticked box decides what is written.
    std::vector<Gene*> batch = {genome->GetGene(1), genome->GetGene(2), genome->GetGene(3)};
    auto* dialog = dynamic_cast<GaitDialog*>(
        OpenBatchGeneDialog(MakeBatchDialogContext(window, batch, {1, 2, 3}, true)));
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->GetPoseChoice(2)->IsEnabled());
    EXPECT_FALSE(dialog->FindWindow(2000)->IsEnabled());
    EXPECT_EQ(dialog->FindWindow(2000)->GetToolTipText(), "Open a single gene to edit its notes.");
    EXPECT_EQ(Entries(dialog->GetGaitChoice()).size(), 16u);
    EXPECT_EQ(Entries(dialog->GetPoseChoice(1)).size(), 256u);
    SaveScreenshot(*dialog, "GaitGene-batch.png");
    // Both lists get a new value through events although they are disabled. Later just pose 2 is
    // ticked, so the gait number must not reach the genes.
    Choose(dialog->GetPoseChoice(2), 7);
    Choose(dialog->GetGaitChoice(), 4);
    // Only the ticked pose goes into the genes.
    wxCheckBox* box = nullptr;
    for (wxWindow* child : dialog->GetChildren())
        if (auto* panel = dynamic_cast<FieldSelectionPanel*>(child))
            box = panel->GetCheckBox("pose2");
    ASSERT_NE(box, nullptr);
    box->SetValue(true);
    wxCommandEvent tick(wxEVT_CHECKBOX, box->GetId());
    tick.SetEventObject(box);
    tick.SetInt(1);
    box->GetEventHandler()->ProcessEvent(tick);
    EXPECT_TRUE(dialog->GetPoseChoice(2)->IsEnabled());

    // Removes the middle gene of the batch behind the dialog's back. The genes from positions 1
    // and 3 remain and now sit at 1 and 2, so one of three is reported missing and two are edited.
    genome->RemoveGene(2);
    prompt.Answer(PromptAnswer::Yes);
    Click(*dialog, wxID_OK);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, "1 of 3 genes are no longer available. Apply changes to the rest?");
    EXPECT_EQ(prompt.messages[0].caption, "Some Genes Invalid");
    EXPECT_EQ(History(), "Undo Edit 2 Gait Genes");
    for (std::size_t position : {1, 2})
    {
        EXPECT_EQ(GeneAt<GaitGene>(position).GetPose(2), 7);
        EXPECT_EQ(GeneAt<GaitGene>(position).GetGaitNumber(), 0);
    }
    // A single undo must restore both genes, which shows that the batch went in as one step.
    window->GetCommandHistory()->Undo();
    EXPECT_EQ(GeneAt<GaitGene>(1).GetPose(2), 0);
    EXPECT_EQ(GeneAt<GaitGene>(2).GetPose(2), 0);
}

TEST_F(CreatureGeneDialogs, gait_lists_keep_values_past_their_end_and_a_cancelled_new_gene_goes_nowhere)
{
    auto gait = std::make_unique<GaitGene>();
    gait->SetGaitNumber(3);
    gait->SetPose(1, 150);
    std::vector<std::unique_ptr<Gene>> genes;
    genes.push_back(std::make_unique<GenusGene>());
    genes.push_back(std::move(gait));
    OpenGenes(C1(), std::move(genes));
    // The DNA1 model keeps poses below 100; another edit may still store one past the list.
    GeneAt<GaitGene>(1).SetPose(1, 150);
    auto* dialog = OpenAt<GaitDialog>(1);
    ASSERT_NE(dialog, nullptr);
    const std::vector<std::string> gaits = Entries(dialog->GetGaitChoice());
    ASSERT_EQ(gaits.size(), 8u);
    EXPECT_EQ(ChoiceControlUtils::GetSelection(dynamic_cast<wxControl*>(dialog->GetGaitChoice())), 3);
    // Pose numbers 0 to 99 give 100 entries. The list for pose 1 has one more, which holds the
    // stored 150; without it the value could not be shown and OK would lose it.
    EXPECT_EQ(Entries(dialog->GetPoseChoice(2)).size(), 100u);
    EXPECT_EQ(Entries(dialog->GetPoseChoice(1)).size(), 101u);
    Choose(dialog->GetPoseChoice(3), 0);
    // The last pose of the loop.
    Choose(dialog->GetPoseChoice(GaitGene::PoseCount), 5);
    Choose(dialog->GetGaitChoice(), 0);
    Click(*dialog, wxID_OK);
    EXPECT_EQ(History(), "Undo Edit Gait Gene");
    // OK wrote other fields of this gene, yet the untouched pose keeps a value outside the normal
    // list.
    EXPECT_EQ(GeneAt<GaitGene>(1).GetPose(1), 150);
    EXPECT_EQ(GeneAt<GaitGene>(1).GetPose(GaitGene::PoseCount), 5);
    EXPECT_EQ(GeneAt<GaitGene>(1).GetGaitNumber(), 0);

    // A gene of another kind is refused with the dialog's own words.
    prompt.Answer(PromptAnswer::Ok);
    // Sends genus genes to the gait dialog, to see what happens when a dialog gets a gene of the
    // wrong type. The replacement outlives the call, so it is cleared right after use; otherwise
    // later genus genes would be refused as well.
    SetGeneDialogBuilderForTesting(
        "GenusGene", [](DialogContext c) -> BaseGeneDialog* { return new GaitDialog(std::move(c)); });
    EXPECT_EQ(CreateDialogForGeneType(MakeDialogContext(window, genome->GetGene(0), 0)), nullptr);
    SetGeneDialogBuilderForTesting("GenusGene", {});
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, "The Gait editor could not open this gene.");
    EXPECT_EQ(prompt.messages[0].caption, "Error");

    const std::size_t count = genome->GetGeneCount();
    std::unique_ptr<Gene> newGene = std::make_unique<GaitGene>();
    // The pointer is passed by reference because a unique_ptr cannot be copied, and it is filled
    // again before the second try. Cancel must leave the gene count as it was.
    auto* created = OpenNewGeneDialog(window, newGene, genome, 0, "New gait");
    ASSERT_NE(created, nullptr);
    Click(*created, wxID_CANCEL);
    RunEventsUntil([] { return !AnyDialogLeft(); });
    EXPECT_EQ(genome->GetGeneCount(), count);

    newGene = std::make_unique<GaitGene>();
    created = OpenNewGeneDialog(window, newGene, genome, 0, "New gait");
    ASSERT_NE(created, nullptr);
    Click(*created, wxID_OK);
    EXPECT_EQ(History(), "Undo Insert Gene");
    EXPECT_EQ(genome->GetGeneCount(), count + 1);
    // The new gene was opened with position 0 and lands behind that gene, at position 1.
    EXPECT_TRUE(genome->GetGene(1)->HasTypeOf(GetGeneTypeInfo<GaitGene>()));
}

TEST_F(CreatureGeneDialogs, appearance_lists_follow_the_generation_and_extended_ids_show_the_note)
{
    std::vector<std::unique_ptr<Gene>> genes;
    genes.push_back(std::make_unique<AppearanceGene>());
    OpenGenes(C3(), std::move(genes));
    auto* dialog = OpenAt<AppearanceDialog>(0);
    ASSERT_NE(dialog, nullptr);
    const std::vector<std::string> varieties = Entries(dialog->GetFieldControl("variety"));
    // The first 26 entries are letters, and from 26 on the label is the number in two hexadecimal
    // digits: 26 is 1A and 254 is FE. Entry and stored byte are the same number, so choosing 26
    // saves 26.
    ASSERT_EQ(varieties.size(), 255u);
    EXPECT_EQ(varieties[0], "A-");
    EXPECT_EQ(varieties[25], "Z-");
    EXPECT_EQ(varieties[26], "1A");
    EXPECT_EQ(varieties[254], "FE");
    EXPECT_EQ(Entries(dialog->GetFieldControl("region")).back(), "Hair");
    EXPECT_EQ(Entries(dialog->GetFieldControl("genus")).back(), "Norn (4)");
    EXPECT_FALSE(dialog->GetExtendedPartNote()->IsShown());
    // Entry 26 is the first one past the letters, so the note has to appear exactly here.
    Choose(dialog->GetFieldControl("variety"), 26);
    EXPECT_TRUE(dialog->GetExtendedPartNote()->IsShown());
    EXPECT_EQ(dialog->GetExtendedPartNote()->GetLabel(),
              "Extended part IDs are only functional in the Ostrand Edition");
    dialog->Show();
    RunEventsUntil([&] { return dialog->GetSize().GetWidth() > 0; });
    wxYield();
    SaveScreenshot(*dialog, "AppearanceGene-extended.png");
    Choose(dialog->GetFieldControl("genus"), 2);
    Click(*dialog, wxID_OK);
    EXPECT_EQ(GeneAt<AppearanceGene>(0).GetVariety(), 26);
    EXPECT_EQ(GeneAt<AppearanceGene>(0).GetGenus(), 2);

    genes.clear();
    genes.push_back(std::make_unique<AppearanceGene>());
    OpenGenes(C1(), std::move(genes));
    dialog = OpenAt<AppearanceDialog>(0);
    ASSERT_NE(dialog, nullptr);
    // The first generation has no genus choice for a body part, so the control is absent and its
    // lists differ as well.
    EXPECT_EQ(dialog->GetFieldControl("genus"), nullptr);
    EXPECT_EQ(Entries(dialog->GetFieldControl("region")).back(), "Tail + create");
    EXPECT_EQ(Entries(dialog->GetFieldControl("variety")).front(), "0/only");
}

TEST_F(CreatureGeneDialogs, genus_monikers_keep_four_letters_in_early_genomes)
{
    auto genus = std::make_unique<GenusGene>();
    genus->SetGenus(2);
    std::vector<std::unique_ptr<Gene>> genes;
    genes.push_back(std::move(genus));
    OpenGenes(C2(), std::move(genes));
    auto* dialog = OpenAt<GenusDialog>(0);
    ASSERT_NE(dialog, nullptr);
    auto* species = dynamic_cast<wxControl*>(dialog->GetFieldControl("genus"));
    EXPECT_EQ(ChoiceControlUtils::GetStringSelection(species), "Ettin");
    auto* mum = dynamic_cast<wxTextCtrl*>(dialog->GetFieldControl("mum"));
    ASSERT_NE(mum, nullptr);
    mum->SetFocus();
    mum->Clear();
    // Four letters fill the field, so the E that follows must be dropped and the text stay as it
    // was.
    mum->WriteText("ABCD");
    mum->WriteText("E");
    EXPECT_EQ(mum->GetValue(), "ABCD");
    // Passes if the control is absent or disabled; the null test also keeps the second half from
    // dereferencing it.
    EXPECT_FALSE(dialog->GetHeaderControls().mutableCheck &&
                 dialog->GetHeaderControls().mutableCheck->IsEnabled());
    Choose(species, 3);
    Click(*dialog, wxID_OK);
    EXPECT_EQ(GeneAt<GenusGene>(0).GetGenus(), 3);
}

// A moniker its DNA cannot hold stops OK with the registry's words: the dialog stays open and
// registered, with what was typed, and nothing reaches the genome.
TEST_F(CreatureGeneDialogs, a_moniker_the_dna_cannot_hold_keeps_the_dialog_open_with_the_typed_text)
{
    enum class Opened
    {
        Single,
        Batch,
        NewGene,
    };
    struct Case
    {
        Opened opened;
        const GameVersion* version;
        const char* typed;
        std::string message;
        std::string applied;
    };
    // The three ways to open a dialog are paired with different generations. In the second row,
    // four accented letters take two bytes each in UTF-8, eight in total, while the saved moniker
    // keeps the first two letters, four bytes. The "gene" rows have the right length and are
    // refused for their content.
    const Case cases[] = {
        {Opened::Single, C3(), "gene",
         "Mother's Moniker cannot be \"gene\" in Creatures 3 genes: the gene would not read back.",
         "Undo Edit Genus Gene"},
        // The dialog's genome decides, though a new gene belongs to none yet.
        {Opened::NewGene, C1(), "\u00e9\u00e9\u00e9\u00e9",
         "Mother's Moniker cannot be \"\u00e9\u00e9\u00e9\u00e9\" in Creatures 1 genes: it would be saved as "
         "\"\u00e9\u00e9\".",
         "Undo Insert Gene"},
        {Opened::Batch, C2(), "gene",
         "Mother's Moniker cannot be \"gene\" in Creatures 2 genes: the gene would not read back.",
         "Undo Edit 2 Genus Genes"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.typed);
        std::vector<std::unique_ptr<Gene>> genes;
        genes.push_back(std::make_unique<GenusGene>());
        genes.push_back(std::make_unique<GenusGene>());
        OpenGenes(c.version, std::move(genes));
        // Byte images of both genes before the refused OK. Comparing them later finds a change in
        // any stored field, not just in the moniker.
        const std::vector<ByteVector> images = {genome->GetGene(0)->ToInternalBytes(),
                                                genome->GetGene(1)->ToInternalBytes()};
        std::unique_ptr<Gene> newGene = std::make_unique<GenusGene>();
        BaseGeneDialog* opened = c.opened == Opened::Single ? OpenAt<GenusDialog>(0)
                                 : c.opened == Opened::Batch
                                     ? OpenBatchGeneDialog(MakeBatchDialogContext(
                                           window, {genome->GetGene(0), genome->GetGene(1)}, {0, 1}, false))
                                     : OpenNewGeneDialog(window, newGene, genome, 0, "New genus");
        auto* dialog = dynamic_cast<GenusDialog*>(opened);
        ASSERT_NE(dialog, nullptr);
        if (wxTextCtrl* degree = dialog->GetHeaderControls().degreeText; degree && degree->IsEnabled())
            degree->ChangeValue("100");
        auto* mum = dynamic_cast<wxTextCtrl*>(dialog->GetFieldControl("mum"));
        ASSERT_NE(mum, nullptr);
        // ChangeValue replaces the whole text at once and sends no text event, so the check under
        // test is the one made on OK, not one made while typing.
        mum->ChangeValue(wxString::FromUTF8(c.typed));
        prompt.messages.clear();
        prompt.Answer(PromptAnswer::Ok);
        Click(*dialog, wxID_OK);
        ASSERT_EQ(prompt.messages.size(), 1u);
        EXPECT_EQ(prompt.messages[0].caption, "Invalid Input");
        EXPECT_EQ(prompt.messages[0].text.utf8_string(), c.message);
        EXPECT_TRUE(IsLiveTopLevelWindow(dialog));
        EXPECT_EQ(mum->GetValue().utf8_string(), c.typed);
        EXPECT_FALSE(window->GetCommandHistory()->CanUndo());
        // For the new gene case this shows that it was not inserted despite the refusal.
        ASSERT_EQ(genome->GetGeneCount(), 2u);
        EXPECT_EQ(genome->GetGene(0)->ToInternalBytes(), images[0]);
        EXPECT_EQ(genome->GetGene(1)->ToInternalBytes(), images[1]);
        if (c.opened == Opened::Single)
        {
            // Opening the gene again must raise the same window. A different pointer would mean a
            // second dialog had been created next to the one still open.
            EXPECT_EQ(OpenAt<GenusDialog>(0), dialog) << "the dialog left its manager";
        }

        // A moniker the DNA holds goes in.
        prompt.messages.clear();
        mum->ChangeValue("ABCD");
        Click(*dialog, wxID_OK);
        EXPECT_TRUE(prompt.messages.empty());
        EXPECT_EQ(History(), c.applied);
        // Counts the genes that hold the moniker. A batch writes both; a single edit or an insert
        // leaves exactly one, the insert among three genes.
        std::size_t written = 0;
        for (std::size_t position = 0; position < genome->GetGeneCount(); ++position)
            written += GeneAt<GenusGene>(position).GetMum() == "ABCD" ? 1 : 0;
        EXPECT_EQ(written, c.opened == Opened::Batch ? 2u : 1u);
        // The dialogs must be gone before the next round opens another genome, as they work on
        // genes of the current one.
        RunEventsUntil([] { return !AnyDialogLeft(); });
    }
}

TEST_F(CreatureGeneDialogs, the_notes_button_edits_the_note_as_rich_text_and_ok_stores_it)
{
    std::vector<std::unique_ptr<Gene>> genes;
    genes.push_back(std::make_unique<PigmentGene>());
    OpenGenes(C3(), std::move(genes));
    auto* dialog = OpenAt<PigmentDialog>(0);
    ASSERT_NE(dialog, nullptr);
    // The answer is queued before the click because the notes dialog is modal and runs inside it.
    // The callback types the text, presses OK itself and hands back the return code.
    prompt.AnswerDialog(
        [](wxDialog& notes)
        {
            auto& editor = dynamic_cast<GeneNotesDialog&>(notes);
            editor.GetEditor()->WriteText("Red skin");
            wxCommandEvent close(wxEVT_BUTTON, wxID_OK);
            close.SetEventObject(notes.FindWindow(wxID_OK));
            notes.FindWindow(wxID_OK)->ProcessWindowEvent(close);
            return notes.GetReturnCode();
        });
    Click(*dialog, 2000);
    EXPECT_TRUE(prompt.AllAnswersUsed());
    // OK replaces the gene by its edited copy, so its note is looked up afresh.
    const auto noteOfFirstGene = [this]
    {
        const Gene& gene = *genome->GetGene(0);
        return genome->GetAnnotations().GetNote(gene.GetType(), gene.GetSubtype(), gene.GetId()).annotation;
    };
    EXPECT_EQ(noteOfFirstGene(), "") << "the note waits for OK";

    Click(*dialog, wxID_OK);
    const std::string stored = noteOfFirstGene();
    // The note is stored as RTF, so it is parsed and its first run compared; the raw string would
    // also contain markup.
    const RichTextDocument note = ReadRtf(stored);
    ASSERT_FALSE(note.paragraphs.empty());
    ASSERT_FALSE(note.paragraphs[0].runs.empty());
    EXPECT_EQ(note.paragraphs[0].runs[0].text, "Red skin");
}

TEST_F(CreatureGeneDialogs, pigment_values_outside_a_byte_keep_the_dialog_open)
{
    std::vector<std::unique_ptr<Gene>> genes;
    genes.push_back(std::make_unique<PigmentGene>());
    OpenGenes(C1(), std::move(genes));
    auto* dialog = OpenAt<PigmentDialog>(0);
    ASSERT_NE(dialog, nullptr);
    // Above the range, below it, digits followed by a letter, and nothing at all: the same message
    // covers the four, and the dialog stays open without an undo step.
    for (const char* text : {"256", "-1", "12a", ""})
    {
        SCOPED_TRACE(text);
        prompt.messages.clear();
        prompt.Answer(PromptAnswer::Ok);
        dialog->GetIntensity().textBox->ChangeValue(text);
        Click(*dialog, wxID_OK);
        ASSERT_EQ(prompt.messages.size(), 1u);
        EXPECT_EQ(prompt.messages[0].text, "Intensity must be between 0 and 255");
        EXPECT_EQ(prompt.messages[0].caption, "Invalid Input");
        EXPECT_TRUE(IsLiveTopLevelWindow(dialog));
        EXPECT_FALSE(window->GetCommandHistory()->CanUndo());
    }
    dialog->GetIntensity().textBox->ChangeValue("200");
    // Rotation belongs to the extension, so it stays disabled at its neutral 128 until the box is
    // ticked.
    EXPECT_FALSE(dialog->GetRotation().slider->IsEnabled());
    EXPECT_EQ(dialog->GetRotation().textBox->GetValue(), "128");
    dialog->GetExtensionCheck()->SetValue(true);
    wxCommandEvent tick(wxEVT_CHECKBOX, PigmentDialog::ExtensionCheckId);
    tick.SetInt(1);
    tick.SetEventObject(dialog->GetExtensionCheck());
    dialog->GetExtensionCheck()->GetEventHandler()->ProcessEvent(tick);
    EXPECT_TRUE(dialog->GetRotation().slider->IsEnabled());
    EXPECT_TRUE(dialog->GetSwap().textBox->IsEnabled());
    dialog->Show();
    RunEventsUntil([&] { return dialog->GetSize().GetWidth() > 0; });
    wxYield();
    SaveScreenshot(*dialog, "PigmentGene-extension.png");
    prompt.messages.clear();
    Click(*dialog, wxID_OK);
    EXPECT_TRUE(prompt.messages.empty());
    const auto& pigment = GeneAt<PigmentGene>(0);
    // With the extension ticked, the body is the color, the intensity 200, the letters "gext" and
    // two more bytes of 128 for the enabled rotation and swap.
    EXPECT_EQ(pigment.GetBodyBytes(), (ByteVector{pigment.GetColor(), 200, 'g', 'e', 'x', 't', 128, 128}));

    genes.clear();
    genes.push_back(std::make_unique<PigmentBleedGene>());
    OpenGenes(C2(), std::move(genes));
    auto* bleed = OpenAt<PigmentBleedDialog>(0);
    ASSERT_NE(bleed, nullptr);
    // Both fields are wrong but one message is expected: checking stops at rotation, the first
    // failure.
    bleed->GetRotation().textBox->ChangeValue("x");
    bleed->GetSwap().textBox->ChangeValue("300");
    prompt.Answer(PromptAnswer::Ok);
    Click(*bleed, wxID_OK);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, "Rotation must be between 0 and 255");
    bleed->GetRotation().textBox->ChangeValue("7");
    bleed->GetSwap().textBox->ChangeValue("255");
    Click(*bleed, wxID_OK);
    EXPECT_EQ(GeneAt<PigmentBleedGene>(0).GetRotation(), 7);
    EXPECT_EQ(GeneAt<PigmentBleedGene>(0).GetSwap(), 255);
}

TEST_F(CreatureGeneDialogs, organ_bytes_show_as_fractions_and_a_selective_batch_writes_only_its_ticked_field)
{
    std::vector<std::unique_ptr<Gene>> genes;
    for (int organ = 0; organ < 3; ++organ)
    {
        auto gene = std::make_unique<OrganGene>();
        // Bytes are stored as fractions of 255 and shown with three decimals: 128 / 255 is 0.50196
        // and shows as 0.502, 64 / 255 shows as 0.251 and 1 / 255 as 0.004. Three decimals are
        // enough to get back to the byte, since 0.004 * 255 is 1.02, which rounds to 1.
        gene->SetClockRate(128 / 255.0f);
        gene->SetRepairRate(0.0f);
        gene->SetLifeForce(1.0f);
        gene->SetInitClock(64 / 255.0f);
        gene->SetZeroEnergyDamage(1 / 255.0f);
        genes.push_back(std::move(gene));
    }
    OpenGenes(C3(), std::move(genes));
    auto* dialog = OpenAt<OrganDialog>(0);
    ASSERT_NE(dialog, nullptr);
    const char* const texts[] = {"0.502", "0.000", "1.000", "0.251", "0.004"};
    for (std::size_t row = 0; row < OrganDialog::RowCount; ++row)
        EXPECT_EQ(dialog->GetRow(row).textBox->GetValue(), texts[row]);
    Click(*dialog, wxID_OK);
    EXPECT_EQ(OrganBytes(GeneAt<OrganGene>(0)), (std::vector<int>{128, 0, 255, 64, 1}));

    std::vector<Gene*> batch = {genome->GetGene(0), genome->GetGene(1), genome->GetGene(2)};
    dialog = dynamic_cast<OrganDialog*>(
        OpenBatchGeneDialog(MakeBatchDialogContext(window, batch, {0, 1, 2}, true)));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetHeaderControls().nameText, nullptr);
    EXPECT_EQ(dialog->GetRow(0).textBox->GetValue(), "0.502");
    EXPECT_FALSE(dialog->GetRow(1).slider->IsEnabled());
    FieldSelectionPanel* panel = nullptr;
    for (wxWindow* child : dialog->GetChildren())
        if (auto* found = dynamic_cast<FieldSelectionPanel*>(child))
            panel = found;
    ASSERT_NE(panel, nullptr);
    wxCheckBox* box = panel->GetCheckBox("repair_rate");
    ASSERT_NE(box, nullptr);
    box->SetValue(true);
    wxCommandEvent tick(wxEVT_CHECKBOX, box->GetId());
    tick.SetEventObject(box);
    tick.SetInt(1);
    box->GetEventHandler()->ProcessEvent(tick);
    EXPECT_TRUE(dialog->GetRow(1).slider->IsEnabled());
    // Moves the slider without an event, so OK has to read the control itself. Repair rate is the
    // second row, and its 200 must replace the 0 in the three genes while the other four bytes
    // stay.
    dialog->GetRow(1).slider->SetValue(200);
    dialog->Show();
    RunEventsUntil([&] { return dialog->GetSize().GetWidth() > 0; });
    wxYield();
    SaveScreenshot(*dialog, "OrganGene-batch.png");
    Click(*dialog, wxID_OK);
    EXPECT_EQ(History(), "Undo Edit 3 Organ Genes");
    for (std::size_t position = 0; position < 3; ++position)
        EXPECT_EQ(OrganBytes(GeneAt<OrganGene>(position)), (std::vector<int>{128, 200, 255, 64, 1}));
}

TEST_F(CreatureGeneDialogs, facial_expressions_and_drives_past_their_lists_are_shown_and_kept)
{
    auto face = std::make_unique<FacialExpressionGene>();
    face->SetExpressionId(8);
    face->SetDrive(0, 17);
    face->SetDrive(1, 255);
    face->SetDriveWeight(0, -1.0f);
    face->SetDriveWeight(1, 0.0f);
    face->SetDriveWeight(2, 1.0f);
    std::vector<std::unique_ptr<Gene>> genes;
    genes.push_back(std::move(face));
    OpenGenes(C3(), std::move(genes));
    // The target game decides which names the lists use, so it is set before the dialog is opened.
    // The same gene is opened again further down under another target.
    genome->SetTargetGame(TargetGame::Creatures3DockingStation);
    auto* dialog = OpenAt<FacialExpressionDialog>(0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Entries(dialog->GetExpressionChoice()).size(), 7u);
    // Expression 8 is outside the names of this game, yet it must be listed with its number so
    // that OK keeps it.
    EXPECT_EQ(ChoiceControlUtils::GetStringSelection(dialog->GetExpressionChoice()), "Sad (8)");
    EXPECT_EQ(ChoiceControlUtils::GetStringSelection(dialog->GetDriveChoice(1)), "None");
    EXPECT_EQ(Entries(dialog->GetDriveChoice(1)).size(), 21u);
    const char* const amounts[] = {"-1.000", "0.000", "1.000"};
    for (std::size_t slot = 0; slot < 3; ++slot)
        EXPECT_EQ(dialog->GetAmount(slot).textBox->GetValue(), amounts[slot]);
    dialog->Show();
    RunEventsUntil([&] { return dialog->GetSize().GetWidth() > 0; });
    wxYield();
    SaveScreenshot(*dialog, "FacialExpressionGene-dna3.png");
    Click(*dialog, wxID_OK);
    const auto& saved = GeneAt<FacialExpressionGene>(0);
    EXPECT_EQ(saved.GetExpressionId(), 8);
    EXPECT_EQ(saved.GetDrive(0), 17);
    EXPECT_EQ(saved.GetDrive(1), 255);

    // The stored bytes have not changed, but their meaning has: expression 8 now has a plain name,
    // while drive 17 has none and is shown as unknown instead of being replaced.
    genome->SetTargetGame(TargetGame::CreaturesAdventures);
    dialog = OpenAt<FacialExpressionDialog>(0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ChoiceControlUtils::GetStringSelection(dialog->GetExpressionChoice()), "Mischievous");
    EXPECT_EQ(ChoiceControlUtils::GetStringSelection(dialog->GetDriveChoice(0)), "Unknown drive (17)");
    EXPECT_EQ(Entries(dialog->GetDriveChoice(1)).size(), 16u);
    // Entry 0 is None, stored as 255, so drive n sits at entry n + 1 and entry 1 saves drive 0.
    Choose(dialog->GetDriveChoice(1), 1);
    Click(*dialog, wxID_OK);
    EXPECT_EQ(GeneAt<FacialExpressionGene>(0).GetDrive(0), 17);
    EXPECT_EQ(GeneAt<FacialExpressionGene>(0).GetDrive(1), 0);
}

TEST_F(CreatureGeneDialogs, pose_strings_are_checked_on_ok_and_follow_the_parts_pane)
{
    std::vector<std::unique_ptr<Gene>> genes;
    genes.push_back(std::make_unique<PoseGene>());
    OpenGenes(C2(), std::move(genes));
    auto* dialog = OpenAt<PoseDialog>(0);
    ASSERT_NE(dialog, nullptr);
    wxTextCtrl* field = dialog->GetPoseStringField();
    EXPECT_EQ(field->GetValue(), "XXXXXXXXXXXXXXX");
    // The third character stands for the body, and the message names that part and the characters
    // it takes.
    field->ChangeValue("XX!XXXXXXXXXXXX");
    prompt.Answer(PromptAnswer::Ok);
    Click(*dialog, wxID_OK);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, "The pose string's Body can't be '!'. It takes one of ?X0123456789.");
    EXPECT_EQ(prompt.messages[0].caption, "Invalid Pose String");
    EXPECT_TRUE(IsLiveTopLevelWindow(dialog));
    EXPECT_FALSE(window->GetCommandHistory()->CanUndo());
    // A short string is valid: the three characters typed are filled up with X to the 15 this
    // generation uses.
    field->ChangeValue("1X9");
    Choose(dialog->GetPoseNumberChoice(), 12);
    Click(*dialog, wxID_OK);
    EXPECT_EQ(History(), "Undo Edit Pose Gene");
    EXPECT_EQ(GeneAt<PoseGene>(0).GetPoseString(), "1X9XXXXXXXXXXXX");
    EXPECT_EQ(GeneAt<PoseGene>(0).GetPoseNumber(), 12);
    window->GetCommandHistory()->Undo();
    EXPECT_EQ(GeneAt<PoseGene>(0).GetPoseString(), "XXXXXXXXXXXXXXX");

    genes.clear();
    genes.push_back(std::make_unique<PoseGene>());
    OpenGenes(C3(), std::move(genes));
    // The DNA3 reader folds "7" to "X"; another edit may still leave one.
    GeneAt<PoseGene>(0).SetPoseString("X?27XXXXXXXXXXX_");
    dialog = OpenAt<PoseDialog>(0);
    ASSERT_NE(dialog, nullptr);
    // The label sits in a panel inside the dialog, hence the search two levels down.
    bool labelled = false;
    for (wxWindow* child : dialog->GetChildren())
        for (wxWindow* inner : child->GetChildren())
            labelled =
                labelled || (dynamic_cast<wxStaticText*>(inner) && inner->GetLabel() == "Pose string (16):");
    EXPECT_TRUE(labelled);
    const auto* validator =
        dynamic_cast<const wxTextValidator*>(dialog->GetPoseStringField()->GetValidator());
    ASSERT_NE(validator, nullptr);
    // IsValid returns an error text, and an empty one means accepted. So 7 cannot be typed here,
    // although a gene may already hold it.
    EXPECT_FALSE(validator->IsValid("7").empty());
    EXPECT_TRUE(validator->IsValid("x?!X012345").empty());
    wxCollapsiblePane* pane = dialog->GetPartsPane();
    ASSERT_NE(pane, nullptr);
    // The part lists are built when the pane first opens, so until then there are none to ask for.
    EXPECT_EQ(dialog->GetPartChoice(0), nullptr);
    pane->Expand();
    // Expanding the pane from code does not tell the dialog, so the event is sent by hand; false
    // means the pane is no longer collapsed.
    wxCollapsiblePaneEvent expand(pane, PoseDialog::PartsPaneId, false);
    dialog->GetEventHandler()->ProcessEvent(expand);
    ASSERT_NE(dialog->GetPartChoice(14), nullptr);
    EXPECT_EQ(Shown(dialog->GetPartChoice(1)), "? - Toward IT");
    // The stored character here is 7, which has no entry of its own and shows as the X choice.
    EXPECT_EQ(Shown(dialog->GetPartChoice(3)), "X - Don't change");
    Choose(dialog->GetPartChoice(0), 1);
    EXPECT_EQ(Shown(dialog->GetPartChoice(0)), "1 - Facing camera (South)");
    // Choosing a part rewrites just its own character; the 7 and the underscore stay in the text
    // until OK.
    EXPECT_EQ(dialog->GetPoseStringField()->GetValue(), "1?27XXXXXXXXXXX_");
    ShowAndShoot(*dialog, "PoseGene-parts-dna3.png");
    Click(*dialog, wxID_OK);
    EXPECT_TRUE(prompt.messages.empty());
    // Saving corrects what this DNA cannot hold: the 7 becomes X and the underscore in the last
    // place becomes D.
    EXPECT_EQ(GeneAt<PoseGene>(0).GetPoseString(), "1?2XXXXXXXXXXXXD");

    genes.clear();
    for (int copy = 0; copy < 2; ++copy)
        genes.push_back(std::make_unique<PoseGene>());
    OpenGenes(C1(), std::move(genes));
    // The DNA1 reader keeps pose numbers below 100; another edit may still store one past the list.
    GeneAt<PoseGene>(1).SetPoseNumber(150);
    dialog = OpenAt<PoseDialog>(1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Entries(dialog->GetPoseNumberChoice()).size(), 101u);
    Click(*dialog, wxID_OK);
    EXPECT_EQ(GeneAt<PoseGene>(1).GetPoseNumber(), 150);
    std::vector<Gene*> batch = {genome->GetGene(0), genome->GetGene(1)};
    dialog =
        dynamic_cast<PoseDialog*>(OpenBatchGeneDialog(MakeBatchDialogContext(window, batch, {0, 1}, true)));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetPartsPane(), nullptr);
    // No entry is added for the 150 of the second gene, so a batch list shows the plain 100
    // numbers.
    EXPECT_EQ(Entries(dialog->GetPoseNumberChoice()).size(), 100u);
    EXPECT_FALSE(dialog->GetPoseStringField()->IsEnabled());
    FieldSelectionPanel* panel = PanelOf(*dialog);
    ASSERT_NE(panel, nullptr);
    Tick(*panel, "pose_string");
    EXPECT_TRUE(dialog->GetPoseStringField()->IsEnabled());
    dialog->GetPoseStringField()->ChangeValue("3");
    Choose(dialog->GetPoseNumberChoice(), 5);
    ShowAndShoot(*dialog, "PoseGene-batch-dna1.png");
    Click(*dialog, wxID_OK);
    EXPECT_EQ(History(), "Undo Edit 2 Pose Genes");
    for (std::size_t position : {0, 1})
    {
        EXPECT_EQ(GeneAt<PoseGene>(position).GetPoseString(), "3XXXXXXXXXXXXXX");
        // The pose number was chosen but not ticked, so the genes keep their different numbers, 0
        // and 150.
        EXPECT_EQ(GeneAt<PoseGene>(position).GetPoseNumber(), position == 0 ? 0 : 150);
    }
}

TEST_F(CreatureGeneDialogs, instinct_inputs_keep_what_their_lists_cannot_show)
{
    // The default drop-down style: the program's own owner-drawn list.
    app.GetPreferences()->comboBoxImplementation = 1;
    std::vector<std::unique_ptr<Gene>> genes;
    // Eight lobes take positions 0 to 7, which puts the instinct at position 8.
    for (int lobe = 0; lobe < 8; ++lobe)
        genes.push_back(MakeLobe(8, 5));
    genes.push_back(std::make_unique<InstinctGene>());
    OpenGenes(C2(), std::move(genes));
    auto& instinct = GeneAt<InstinctGene>(8);
    instinct.SetLobe(0, 255);
    instinct.SetLobe(1, 3);
    // With eight lobes the valid numbers end at 7. Lobe 8 therefore shows as not used and is saved
    // as 255, while 3 exists and is kept.
    instinct.SetLobe(2, 8);
    auto* dialog = OpenAt<InstinctDialog>(8);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Shown(dialog->GetLobeChoice(0)), "<NOT USED>");
    EXPECT_EQ(Shown(dialog->GetLobeChoice(1)), "Verb i/ps");
    EXPECT_EQ(Shown(dialog->GetLobeChoice(2)), "<NOT USED>");
    EXPECT_EQ(dialog->GetEngineNote(), nullptr);
    ASSERT_NE(dialog->GetPerceptibilityWarning(), nullptr);
    EXPECT_TRUE(dialog->GetPerceptibilityWarning()->IsShown());
    ShowAndShoot(*dialog, "InstinctGene-dna2.png");
    Click(*dialog, wxID_OK);
    EXPECT_EQ(GeneAt<InstinctGene>(8).GetLobe(0), 255);
    EXPECT_EQ(GeneAt<InstinctGene>(8).GetLobe(1), 3);
    EXPECT_EQ(GeneAt<InstinctGene>(8).GetLobe(2), 255);

    genes.clear();
    for (int lobe = 0; lobe < 8; ++lobe)
        genes.push_back(MakeLobe(8, 5));
    genes.push_back(std::make_unique<InstinctGene>());
    OpenGenes(C1(), std::move(genes));
    int count = 0;
    BuildNeuronChoices(genome, 2, true, &count);
    ASSERT_GT(count, 5);
    // A neuron number past the end wraps around the lobe's count, so count + 5 shows as entry 5.
    // The assertion above makes sure that entry 5 exists.
    const int stored = count + 5;
    GeneAt<InstinctGene>(8).SetLobe(0, 2);
    GeneAt<InstinctGene>(8).SetNeuron(0, static_cast<std::uint8_t>(stored));
    dialog = OpenAt<InstinctDialog>(8);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Selection(dialog->GetNeuronChoice(0)), 5);
    EXPECT_EQ(Shown(dialog->GetNeuronChoice(0)), "Neuron 5");
    Choose(dialog->GetNeuronChoice(0), 1);
    // Going to another entry and back must restore the stored number, not the plain 5 that the
    // entry stands for.
    Choose(dialog->GetNeuronChoice(0), 5);
    Click(*dialog, wxID_OK);
    EXPECT_EQ(GeneAt<InstinctGene>(8).GetNeuron(0), stored);

    genes.clear();
    genes.push_back(MakeLobe(16, 1, 0, "verb"));
    genes.push_back(MakeLobe(4, 4, 1, "driv"));
    auto dna3 = std::make_unique<InstinctGene>();
    dna3->SetLobe(0, 0);
    dna3->SetNeuron(0, 2);
    dna3->SetLobe(1, 4);
    dna3->SetLobe(2, UnusedDna3FileLobe);
    dna3->SetDecisionScript(3);
    dna3->SetReinforcementAmount(0.0f);
    genes.push_back(std::move(dna3));
    OpenGenes(C3(), std::move(genes));
    GeneAt<InstinctGene>(2).SetDecisionScript(40);
    dialog = OpenAt<InstinctDialog>(2);
    ASSERT_NE(dialog, nullptr);
    // Entry 0 means not used, so lobe 4 sits at entry 5, even though this genome has just two
    // lobes.
    EXPECT_EQ(Selection(dialog->GetLobeChoice(1)), 5);
    // The file's 255 of an unused input, in the default owner-drawn list.
    ASSERT_NE(dynamic_cast<FastVirtualComboBox*>(dialog->GetLobeChoice(2)), nullptr);
    EXPECT_EQ(dynamic_cast<FastVirtualComboBox*>(dialog->GetLobeChoice(2))->GetValue(), "<NOT USED>");
    EXPECT_EQ(Shown(dialog->GetNeuronChoice(0)), C3DecisionNames[2]);
    EXPECT_EQ(Shown(dialog->GetActionChoice()), "Unknown action (40)");
    EXPECT_EQ(Shown(dialog->GetReinforcementChoice()), "<None>");
    EXPECT_EQ(dialog->GetAmount().textBox->GetValue(), "0.000");
    ASSERT_NE(dialog->GetEngineNote(), nullptr);
    EXPECT_TRUE(dialog->GetEngineNote()->IsShown());
    wxString note = dialog->GetEngineNote()->GetLabel();
    // The label may be broken into lines to fit, so the breaks become spaces before comparing.
    note.Replace("\n", " ");
    EXPECT_EQ(note, "In the original C3/DS engine, Input 1 adds input to the verb neuron for " +
                        std::string(C3DecisionNames[6]) + ".");
    ShowAndShoot(*dialog, "InstinctGene-note-dna3.png");
    // The note belongs to the earlier neuron choice and has to disappear with it, without
    // reopening the dialog.
    Choose(dialog->GetNeuronChoice(0), 1);
    EXPECT_FALSE(dialog->GetEngineNote()->IsShown());
    // A changed brain refills the lobe lists and keeps what the user chose.
    GeneAt<BrainLobeGene>(1).lobeId = "smel";
    // Refilling a list clears its selection, so the dialog has to put the choices back. The
    // renamed lobe 1 is at entry 2, behind the entry for not used and lobe 0.
    dialog->RefreshContext();
    EXPECT_EQ(Entries(dialog->GetLobeChoice(0))[2], "Tissue 1: smel");
    EXPECT_EQ(Selection(dialog->GetNeuronChoice(0)), 1);
    EXPECT_EQ(Selection(dialog->GetLobeChoice(1)), 5);
    Click(*dialog, wxID_OK);
    EXPECT_EQ(GeneAt<InstinctGene>(2).GetDecisionScript(), 40);
    EXPECT_EQ(GeneAt<InstinctGene>(2).GetNeuron(0), 1);
    EXPECT_EQ(GeneAt<InstinctGene>(2).GetLobe(1), 4);
    EXPECT_EQ(GeneAt<InstinctGene>(2).GetLobe(2), UnusedDna3FileLobe);
    // No reinforcement is stored as drive 255, which is what the <None> entry stood for.
    EXPECT_EQ(GeneAt<InstinctGene>(2).GetReinforcementDrive(), 255);

    genes.clear();
    genes.push_back(MakeLobe(4, 4, 0, "driv"));
    for (int copy = 0; copy < 2; ++copy)
        genes.push_back(std::make_unique<InstinctGene>());
    OpenGenes(C3(), std::move(genes));
    std::vector<Gene*> batch = {genome->GetGene(1), genome->GetGene(2)};
    dialog = dynamic_cast<InstinctDialog*>(
        OpenBatchGeneDialog(MakeBatchDialogContext(window, batch, {1, 2}, true)));
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->GetLobeChoice(1)->IsEnabled());
    FieldSelectionPanel* panel = PanelOf(*dialog);
    ASSERT_NE(panel, nullptr);
    // Lobe and neuron of an input make sense just as a pair, so one box, input2, covers both and
    // the lobe has no box of its own. Keys count from one, the accessors from zero.
    EXPECT_EQ(panel->GetCheckBox("lobe2"), nullptr);
    Tick(*panel, "input2");
    EXPECT_TRUE(dialog->GetNeuronChoice(1)->IsEnabled());
    EXPECT_FALSE(dialog->GetActionChoice()->IsEnabled());
    Choose(dialog->GetLobeChoice(1), 1);
    Choose(dialog->GetNeuronChoice(1), 3);
    // The action is chosen without being ticked, so both genes must keep decision script 0.
    Choose(dialog->GetActionChoice(), 4);
    ShowAndShoot(*dialog, "InstinctGene-batch-dna3.png");
    Click(*dialog, wxID_OK);
    EXPECT_EQ(History(), "Undo Edit 2 Instinct Genes");
    for (std::size_t position : {1, 2})
    {
        EXPECT_EQ(GeneAt<InstinctGene>(position).GetLobe(1), 0);
        EXPECT_EQ(GeneAt<InstinctGene>(position).GetNeuron(1), 3);
        EXPECT_EQ(GeneAt<InstinctGene>(position).GetDecisionScript(), 0);
    }
}

TEST_F(CreatureGeneDialogs, stimulus_bytes_load_and_save_as_themselves)
{
    auto stimulus = std::make_unique<StimulusGene>();
    const std::uint8_t bytes[] = {0, 107, 108, 254};
    for (std::size_t row = 0; row < StimulusDialog::RowCount; ++row)
        stimulus->SetChemical(row, bytes[row]);
    stimulus->SetSensoryNeuron(255);
    stimulus->SetFeatures(8);
    std::vector<std::unique_ptr<Gene>> genes;
    genes.push_back(std::move(stimulus));
    genes.push_back(std::make_unique<StimulusGene>());
    OpenGenes(C3(), std::move(genes));
    auto* dialog = OpenAt<StimulusDialog>(0);
    ASSERT_NE(dialog, nullptr);
    // Unused, stored as 255, takes entry 0, so a byte sits one entry further down: 0 at 1, 107 at
    // 108 and 254 at 255.
    const int entries[] = {1, 108, 109, 255};
    for (std::size_t row = 0; row < StimulusDialog::RowCount; ++row)
        EXPECT_EQ(Selection(dialog->GetChemicalChoice(row)), entries[row]);
    EXPECT_EQ(dialog->GetSensoryLabel()->GetLabel(), "Reaction:");
    EXPECT_EQ(Shown(dialog->GetSensoryChoice()), "<none>");
    EXPECT_EQ(dialog->GetOffsetBox(), nullptr);
    ASSERT_NE(dialog->GetSilentBox(3), nullptr);
    EXPECT_EQ(dialog->GetAmount(0).textBox->GetValue(), "0.000");
    EXPECT_EQ(dialog->GetEditionNote()->GetLabel(),
              "Significance / Intensity / Modulate only take effect in the Ostrand Edition");
    ShowAndShoot(*dialog, "StimulusGene-note-dna3.png");
    Click(*dialog, wxID_OK);
    const auto& kept = GeneAt<StimulusGene>(0);
    for (std::size_t row = 0; row < StimulusDialog::RowCount; ++row)
        EXPECT_EQ(kept.GetChemical(row), bytes[row]);
    EXPECT_EQ(kept.GetSensoryNeuron(), 255);
    EXPECT_EQ(kept.GetFeatures(), 8);

    dialog = OpenAt<StimulusDialog>(1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Shown(dialog->GetChemicalChoice(0)), "Unused");
    EXPECT_EQ(dialog->GetEditionNote()->GetLabel(), "");
    dialog->GetIntensity().slider->SetValue(40);
    // Setting the slider from code raises no event, and the dialog reacts to the movement: the
    // note appears and, after OK, the bit with value 8 is set in the features.
    wxCommandEvent moved(wxEVT_SLIDER, dialog->GetIntensity().slider->GetId());
    moved.SetEventObject(dialog->GetIntensity().slider);
    moved.SetInt(40);
    dialog->GetIntensity().slider->GetEventHandler()->ProcessEvent(moved);
    EXPECT_NE(dialog->GetEditionNote()->GetLabel(), "");
    Choose(dialog->GetChemicalChoice(2), 0);
    Click(*dialog, wxID_OK);
    EXPECT_EQ(GeneAt<StimulusGene>(1).GetIntensity(), 40);
    EXPECT_EQ(GeneAt<StimulusGene>(1).GetFeatures() & 8, 8);
    // Entry 0 was chosen, so the chemical is written as 255 and not as 0.
    EXPECT_EQ(GeneAt<StimulusGene>(1).GetChemical(2), 255);

    genes.clear();
    for (int lobe = 0; lobe < 6; ++lobe)
        genes.push_back(MakeLobe(8, 5));
    auto early = std::make_unique<StimulusGene>();
    early->SetSensoryNeuron(255);
    // In this generation the unused chemical is 0 and 255 is an ordinary one, so entry and byte
    // are equal, unlike in the DNA3 genome above.
    early->SetChemical(0, 0);
    early->SetChemical(1, 255);
    genes.push_back(std::move(early));
    genes.push_back(std::make_unique<StimulusGene>());
    OpenGenes(C1(), std::move(genes));
    dialog = OpenAt<StimulusDialog>(6);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetSensoryLabel()->GetLabel(), "Sensory Neuron:");
    EXPECT_EQ(Entries(dialog->GetSensoryChoice()).size(), 33u);
    EXPECT_EQ(Shown(dialog->GetSensoryChoice()), "<none>");
    EXPECT_EQ(Entries(dialog->GetStimulusChoice()).size(), 36u);
    // These controls go the other way round from DNA3: the offset box exists here, while the
    // silent boxes and the edition note do not.
    EXPECT_NE(dialog->GetOffsetBox(), nullptr);
    EXPECT_EQ(dialog->GetSilentBox(0), nullptr);
    EXPECT_EQ(dialog->GetEditionNote(), nullptr);
    EXPECT_EQ(Shown(dialog->GetChemicalChoice(0)), "Unused");
    EXPECT_EQ(Selection(dialog->GetChemicalChoice(1)), 255);
    ShowAndShoot(*dialog, "StimulusGene-dna1.png");
    Click(*dialog, wxID_OK);
    EXPECT_EQ(GeneAt<StimulusGene>(6).GetSensoryNeuron(), 255);
    EXPECT_EQ(GeneAt<StimulusGene>(6).GetChemical(1), 255);

    std::vector<Gene*> batch = {genome->GetGene(6), genome->GetGene(7)};
    dialog = dynamic_cast<StimulusDialog*>(
        OpenBatchGeneDialog(MakeBatchDialogContext(window, batch, {6, 7}, true)));
    ASSERT_NE(dialog, nullptr);
    FieldSelectionPanel* panel = PanelOf(*dialog);
    ASSERT_NE(panel, nullptr);
    // Features and silent flags cannot be ticked for this generation, so a batch has no way to
    // write them.
    EXPECT_EQ(panel->GetCheckBox("features"), nullptr);
    EXPECT_EQ(panel->GetCheckBox("silent1"), nullptr);
    Tick(*panel, "amount2");
    dialog->GetAmount(1).slider->SetValue(77);
    // Sets the box although no ticked field covers it. The features must still be 0 in both genes,
    // while amount2, the accessor's index 1, becomes 77.
    dialog->GetModulateBox()->SetValue(true);
    ShowAndShoot(*dialog, "StimulusGene-batch-dna1.png");
    Click(*dialog, wxID_OK);
    for (std::size_t position : {6, 7})
    {
        EXPECT_EQ(GeneAt<StimulusGene>(position).GetAmount(1), 77);
        EXPECT_EQ(GeneAt<StimulusGene>(position).GetFeatures(), 0);
    }
}

} // namespace
