#include <gtest/gtest.h>

#include <map>

#include <wx/checkbox.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "io/RtfReader.h"
#include "model/Genome.h"
#include "model/GenomeWriter.h"
#include "model/genes/AppearanceGene.h"
#include "model/genes/FacialExpressionGene.h"
#include "model/genes/GaitGene.h"
#include "model/genes/GenusGene.h"
#include "model/genes/OrganGene.h"
#include "model/genes/PigmentBleedGene.h"
#include "model/genes/PigmentGene.h"
#include "support/Fixtures.h"
#include "support/MainWindowFixture.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/FieldSelectionPanel.h"
#include "ui/dialogs/AppearanceDialog.h"
#include "ui/dialogs/FacialExpressionDialog.h"
#include "ui/dialogs/GaitDialog.h"
#include "ui/dialogs/GeneDialogFactory.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/dialogs/GeneDialogOpening.h"
#include "ui/dialogs/GeneNotesDialog.h"
#include "ui/dialogs/GenusDialog.h"
#include "ui/dialogs/OrganDialog.h"
#include "ui/dialogs/PigmentBleedDialog.h"
#include "ui/dialogs/PigmentDialog.h"
#include "undo/CommandHistory.h"
#include "view/dialogs/CreatureGeneChoices.h"

namespace
{

const GeneTypeInfo* const BuiltTypes[] = {&GetGeneTypeInfo<GaitGene>(),
                                          &GetGeneTypeInfo<AppearanceGene>(),
                                          &GetGeneTypeInfo<GenusGene>(),
                                          &GetGeneTypeInfo<PigmentGene>(),
                                          &GetGeneTypeInfo<PigmentBleedGene>(),
                                          &GetGeneTypeInfo<OrganGene>(),
                                          &GetGeneTypeInfo<FacialExpressionGene>()};

std::vector<std::string> Entries(const wxWindow* control)
{
    std::vector<std::string> entries;
    const auto* choice = dynamic_cast<const wxControl*>(control);
    for (unsigned i = 0; i < ChoiceControlUtils::GetCount(choice); ++i)
        entries.push_back(ChoiceControlUtils::GetString(choice, static_cast<int>(i)).utf8_string());
    return entries;
}

std::vector<int> OrganBytes(const OrganGene& gene)
{
    return {ByteOfFraction(gene.GetClockRate()), ByteOfFraction(gene.GetRepairRate()),
            ByteOfFraction(gene.GetLifeForce()), ByteOfFraction(gene.GetInitClock()),
            ByteOfFraction(gene.GetZeroEnergyDamage())};
}

void Click(wxWindow& dialog, int id)
{
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(&dialog);
    dialog.GetEventHandler()->ProcessEvent(click);
}

void Choose(wxWindow* control, int entry)
{
    auto* choice = dynamic_cast<wxControl*>(control);
    ChoiceControlUtils::SetSelection(choice, entry);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetInt(entry);
    event.SetEventObject(choice);
    choice->GetEventHandler()->ProcessEvent(event);
}

class CreatureGeneDialogs : public MainWindowFixture
{
protected:
    void TearDown() override
    {
        if (GeneDialogManager* dialogs = window->GetGeneDialogs())
            dialogs->CloseAll();
        RunEventsUntil([] { return !AnyDialogLeft(); });
    }

    static bool AnyDialogLeft()
    {
        for (wxWindow* top : wxTopLevelWindows)
            if (dynamic_cast<CreatureGeneDialog*>(top) && IsLiveTopLevelWindow(top))
                return true;
        return false;
    }

    void OpenFixture(const std::filesystem::path& path)
    {
        if (genome && genome->IsModified())
            prompt.Answer(PromptAnswer::No);
        Open(path.string());
        genome = window->GetGenome();
        prompt.messages.clear();
    }

    // A genome of the generation holding the genes, written and opened.
    void OpenGenes(const GameVersion* version, std::vector<std::unique_ptr<Gene>> genes)
    {
        Genome made;
        made.SetGameVersion(version);
        for (auto& gene : genes)
            made.AddGene(std::move(gene));
        const std::string path = folder.File("genes" + std::to_string(++files) + ".gen");
        WriteGenomeFile(path, made);
        OpenFixture(path);
    }

    template <typename DialogClass> DialogClass* OpenAt(std::size_t position)
    {
        return dynamic_cast<DialogClass*>(
            OpenOrRaiseGeneDialog(window, genome->GetGene(position), genome, position));
    }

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

    Genome* genome = nullptr;
    int files = 0;
};

TEST_F(CreatureGeneDialogs, every_gene_of_the_shared_genomes_saves_back_unchanged_through_its_dialog)
{
    for (const char* name : {"genomes/c1-mum1.gen", "genomes/c2-export.gen", "genomes/c3-lilo.gen"})
    {
        SCOPED_TRACE(name);
        BRANNOCK_REQUIRE_FIXTURE(path, name);
        OpenFixture(path);
        GenomeWriter writer(genome->GetGameVersion());
        const ByteVector before = writer.Serialize(*genome);
        std::map<std::string, bool> shot;
        for (std::size_t position = 0; position < genome->GetGeneCount(); ++position)
        {
            const Gene* gene = genome->GetGene(position);
            const auto type = std::find_if(std::begin(BuiltTypes), std::end(BuiltTypes),
                                           [&](const GeneTypeInfo* info) { return gene->HasTypeOf(*info); });
            if (type == std::end(BuiltTypes))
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
            Click(*dialog, wxID_OK);
        }
        EXPECT_FALSE(shot.empty());
        EXPECT_EQ(writer.Serialize(*genome), before);
        EXPECT_TRUE(prompt.messages.empty());
    }
}

TEST_F(CreatureGeneDialogs, a_gait_batch_with_a_gene_gone_asks_then_edits_the_rest_as_one_step)
{
    std::vector<std::unique_ptr<Gene>> genes;
    genes.push_back(std::make_unique<GenusGene>());
    for (int gait = 0; gait < 3; ++gait)
        genes.push_back(std::make_unique<GaitGene>());
    OpenGenes(C2(), std::move(genes));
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
    EXPECT_EQ(Entries(dialog->GetPoseChoice(2)).size(), 100u);
    EXPECT_EQ(Entries(dialog->GetPoseChoice(1)).size(), 101u);
    Choose(dialog->GetPoseChoice(3), 0);
    Choose(dialog->GetGaitChoice(), 0);
    Click(*dialog, wxID_OK);
    EXPECT_EQ(History(), "Undo Edit Gait Gene");
    EXPECT_EQ(GeneAt<GaitGene>(1).GetPose(1), 150);
    EXPECT_EQ(GeneAt<GaitGene>(1).GetGaitNumber(), 0);

    // A gene of another kind is refused with the dialog's own words.
    prompt.Answer(PromptAnswer::Ok);
    SetGeneDialogBuilderForTesting(
        "GenusGene", [](DialogContext c) -> BaseGeneDialog* { return new GaitDialog(std::move(c)); });
    EXPECT_EQ(CreateDialogForGeneType(MakeDialogContext(window, genome->GetGene(0), 0)), nullptr);
    SetGeneDialogBuilderForTesting("GenusGene", {});
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, "The Gait editor could not open this gene.");
    EXPECT_EQ(prompt.messages[0].caption, "Error");

    const std::size_t count = genome->GetGeneCount();
    std::unique_ptr<Gene> newGene = std::make_unique<GaitGene>();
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
    ASSERT_EQ(varieties.size(), 255u);
    EXPECT_EQ(varieties[0], "A-");
    EXPECT_EQ(varieties[25], "Z-");
    EXPECT_EQ(varieties[26], "1A");
    EXPECT_EQ(varieties[254], "FE");
    EXPECT_EQ(Entries(dialog->GetFieldControl("region")).back(), "Hair");
    EXPECT_EQ(Entries(dialog->GetFieldControl("genus")).back(), "Norn (4)");
    EXPECT_FALSE(dialog->GetExtendedPartNote()->IsShown());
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
    mum->WriteText("ABCD");
    mum->WriteText("E");
    EXPECT_EQ(mum->GetValue(), "ABCD");
    EXPECT_FALSE(dialog->GetHeaderControls().mutableCheck &&
                 dialog->GetHeaderControls().mutableCheck->IsEnabled());
    Choose(species, 3);
    Click(*dialog, wxID_OK);
    EXPECT_EQ(GeneAt<GenusGene>(0).GetGenus(), 3);
}

TEST_F(CreatureGeneDialogs, the_notes_button_edits_the_note_as_rich_text_and_ok_stores_it)
{
    std::vector<std::unique_ptr<Gene>> genes;
    genes.push_back(std::make_unique<PigmentGene>());
    OpenGenes(C3(), std::move(genes));
    auto* dialog = OpenAt<PigmentDialog>(0);
    ASSERT_NE(dialog, nullptr);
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
    EXPECT_EQ(pigment.GetBodyBytes(), (ByteVector{pigment.GetColor(), 200, 'g', 'e', 'x', 't', 128, 128}));

    genes.clear();
    genes.push_back(std::make_unique<PigmentBleedGene>());
    OpenGenes(C2(), std::move(genes));
    auto* bleed = OpenAt<PigmentBleedDialog>(0);
    ASSERT_NE(bleed, nullptr);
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
    genome->SetTargetGame(TargetGame::Creatures3DockingStation);
    auto* dialog = OpenAt<FacialExpressionDialog>(0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Entries(dialog->GetExpressionChoice()).size(), 7u);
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

    genome->SetTargetGame(TargetGame::CreaturesAdventures);
    dialog = OpenAt<FacialExpressionDialog>(0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ChoiceControlUtils::GetStringSelection(dialog->GetExpressionChoice()), "Mischievous");
    EXPECT_EQ(ChoiceControlUtils::GetStringSelection(dialog->GetDriveChoice(0)), "Unknown drive (17)");
    EXPECT_EQ(Entries(dialog->GetDriveChoice(1)).size(), 16u);
    Choose(dialog->GetDriveChoice(1), 1);
    Click(*dialog, wxID_OK);
    EXPECT_EQ(GeneAt<FacialExpressionGene>(0).GetDrive(0), 17);
    EXPECT_EQ(GeneAt<FacialExpressionGene>(0).GetDrive(1), 0);
}

} // namespace
