/*
 * Drives the biochemistry gene editors through a live main window. In most tests a genome is built
 * in memory, saved to a file and opened in the window; a dialog is then opened on a gene position,
 * its controls are changed, and OK is pressed. The stored gene, the undo history, the prompts and
 * the dialog's own texts are compared with what is expected. Position 0 holds the genus gene that
 * GenomeOf adds, so a test's own genes start at 1. Setting a control from code sends no event in
 * most cases, so helpers send one where the dialog has to react. Closed dialogs go away later,
 * while events run, so tests wait for that before they open the next one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <tuple>

#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/slider.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <gtk/gtk.h>

#include "model/GeneTypes.h"
#include "model/GenomeWriter.h"
#include "model/RateDescriptions.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/EmitterGene.h"
#include "model/genes/GenusGene.h"
#include "model/genes/HalfLivesGene.h"
#include "model/genes/InitialConcentrationGene.h"
#include "model/genes/NeuroEmitterGene.h"
#include "model/genes/OrganGene.h"
#include "model/genes/ReactionGene.h"
#include "model/genes/ReceptorGene.h"
#include "support/Fixtures.h"
#include "support/MainWindowFixture.h"
#include "support/SelectiveBatchTesting.h"
#include "ui/ThemeColors.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/FastVirtualComboBox.h"
#include "ui/controls/FieldSelectionPanel.h"
#include "ui/dialogs/GeneDialogFactory.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/dialogs/GeneDialogOpening.h"
#include "ui/dialogs/GeneEditDialogInterface.h"
#include "ui/dialogs/biochemistry/EmitterDialog.h"
#include "ui/dialogs/biochemistry/HalfLivesDialog.h"
#include "ui/dialogs/biochemistry/InitialConcentrationDialog.h"
#include "ui/dialogs/biochemistry/NeuroEmitterDialog.h"
#include "ui/dialogs/biochemistry/ReactionDialog.h"
#include "ui/dialogs/biochemistry/ReceptorDialog.h"
#include "ui/pages/GeneEditorPanel.h"
#include "undo/CommandHistory.h"
#include "undo/commands/ReplaceGeneCommand.h"

namespace
{

// Walks wxWidgets' global list of top-level windows. A window given to Destroy() can stay in that
// list until idle time, so the type check is paired with IsLiveTopLevelWindow. Tests poll this
// with RunEventsUntil after closing a dialog.
bool AnyLiveGeneDialog()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (dynamic_cast<StandardGeneDialog*>(window) && IsLiveTopLevelWindow(window))
            return true;
    return false;
}

// Hands the dialog the button event itself instead of clicking a button, so the OK handler has
// run, with any prompt it raises, by the time this returns. Answers to such prompts must therefore
// be queued beforehand. After an accepted OK the dialog is on its way out and its pointer should
// not be used again.
void PressOK(wxWindow* dialog)
{
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(dialog);
    dialog->ProcessWindowEvent(ok);
}

// Tests work on `opened`, a borrowed pointer to the genome the window holds. It is taken afresh at
// every load, so gene pointers and `opened` itself from before a load must not be used after it.
class BiochemistryDialogs : public MainWindowFixture
{
protected:
    // The genome is written to a file and opened in the window, as a user's file would be.
    void OpenGenome(const ::Genome& genome)
    {
        // The counter gives every genome a test opens a path of its own: genome1.gen, genome2.gen
        // and so on.
        const std::string path = folder.File("genome" + std::to_string(++files) + ".gen");
        // Going through a file turns fractional values into bytes. An amount of 0.75 comes back as
        // 191/255, so a test that needs a value no byte can express sets it on `opened` after this
        // call.
        WriteGenomeFile(path, genome);
        Open(path);
        opened = window->GetGenome();
    }

    void OpenFixture(const std::string& name)
    {
        const auto found = FindFixture("genomes/" + name);
        // An ASSERT in a helper leaves the helper, not the test, so `opened` would keep its old
        // value. The round trip test checks that the fixture exists before it calls this.
        ASSERT_TRUE(found);
        const ByteVector bytes = ReadFixtureBytes(*found);
        // The window opens a copy in the test's folder, so nothing done to the opened file reaches
        // the fixture.
        const std::string path = folder.File(name);
        // The stream is a temporary that is flushed and closed at the end of this statement, so
        // the file is complete before Open reads it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        Open(path);
        opened = window->GetGenome();
    }

    // Gives null when the dialog for that gene is of another type, which is why callers assert on
    // the result. A gene whose dialog is already open yields that same dialog, so this also serves
    // to get back to an open one.
    template <typename Dialog> Dialog* OpenAt(std::size_t position)
    {
        return dynamic_cast<Dialog*>(
            OpenOrRaiseGeneDialog(window, opened->GetGene(position), opened, position));
    }

    // The label names the latest command on the history, so after OK it tells which edit was
    // recorded and, for a batch, how many genes it covered.
    std::string UndoLabel() { return window->GetCommandHistory()->GetUndoLabel(); }
    // So that a click can be seen to bring the gene list back.
    void ShowAnotherPageThanTheGeneList();

    // Several tests end with dialogs still open. They are closed here while the window and its
    // genome still exist, and events run until none is live, since closing does not destroy them
    // at once.
    void TearDown() override
    {
        window->GetGeneDialogs()->CloseAll();
        RunEventsUntil([] { return !AnyLiveGeneDialog(); });
    }

    // The check on a genus gene and two new genes of each type with a field selection, per
    // generation.
    void CheckEachTypeOfEachGeneration(void (*check)(MainWindow&, ::Genome&, const std::string&));

    ::Genome* opened = nullptr;
    int files = 0;
};

// The genus gene takes position 0, so the first gene a test adds is at 1 and gene counts are one
// higher than the number added. The caller owns this genome; the window works on another one, read
// back from the file.
std::unique_ptr<::Genome> GenomeOf(const GameVersion* version)
{
    auto genome = std::make_unique<::Genome>();
    genome->SetGameVersion(version);
    genome->AddGene(std::make_unique<GenusGene>());
    return genome;
}

// Runs the check once for each pairing of generation and type that exists, on a newly opened
// genome each time, so what one check changes cannot affect the next.
void BiochemistryDialogs::CheckEachTypeOfEachGeneration(void (*check)(MainWindow&, ::Genome&,
                                                                      const std::string&))
{
    const GeneTypeInfo* const types[] = {
        &GetGeneTypeInfo<ReceptorGene>(), &GetGeneTypeInfo<EmitterGene>(), &GetGeneTypeInfo<ReactionGene>(),
        &GetGeneTypeInfo<InitialConcentrationGene>(), &GetGeneTypeInfo<NeuroEmitterGene>()};
    for (const GameVersion* version : {C1(), C2(), C3()})
        for (const GeneTypeInfo* type : types)
        {
            // Leaves out types the generation does not have: one whose firstGeneration is 3 is
            // checked for version number 3 and skipped for 1 and 2.
            if (type->firstGeneration > version->GetVersionNumber())
                continue;
            auto genome = GenomeOf(version);
            // Two genes of the type, at positions 1 and 2, so that a check can edit them as a
            // batch as well as singly.
            genome->AddGene(type->make());
            genome->AddGene(type->make());
            // A check may leave its genome modified, and opening the next one then asks about
            // saving. The answer has to be queued before OpenGenome because the question comes up
            // inside it. On the first pass `opened` is null and nothing is asked.
            if (opened && opened->IsModified())
                prompt.Answer(PromptAnswer::No, "Save changes to the current genome first?");
            OpenGenome(*genome);
            check(*window, *opened, std::string(type->className));
        }
}

std::unique_ptr<InitialConcentrationGene> Concentration(std::uint8_t chemical, float amount)
{
    auto gene = std::make_unique<InitialConcentrationGene>();
    gene->SetChemical(chemical);
    gene->SetAmount(amount);
    return gene;
}

// Covers the rounding of amounts between bytes, the clamping of one above 1, and that Cancel
// leaves even an out-of-range amount as it was.
TEST_F(BiochemistryDialogs, an_initial_concentration_shows_its_amount_as_a_byte_and_ok_records_one_edit)
{
    auto genome = GenomeOf(C3());
    // These zero amounts are placeholders that survive the file; the amounts under test replace
    // them once the genome is open.
    genome->AddGene(Concentration(7, 0.0f));
    genome->AddGene(Concentration(255, 0.0f));
    OpenGenome(*genome);
    // Amounts a file cannot hold, as a script or an older edit may leave them.
    static_cast<InitialConcentrationGene*>(opened->GetGene(1))->SetAmount(0.5f);
    static_cast<InitialConcentrationGene*>(opened->GetGene(2))->SetAmount(1.5f);

    auto* dialog = OpenAt<InitialConcentrationDialog>(1);
    ASSERT_NE(dialog, nullptr);
    // 0.5 * 255 is 127.5, which rounds up to 128, and 128 / 255 is shown as 0.502.
    EXPECT_EQ(dialog->GetAmountRow().slider->GetValue(), 128);
    EXPECT_EQ(dialog->GetAmountRow().textBox->GetValue(), "0.502");
    EXPECT_EQ(GetChemicalSelection(dialog->GetChemicalPicker()), 7);
    // A dialog may have no size until events have run, and the screenshot needs one.
    RunEventsUntil([&] { return dialog->GetSize().GetWidth() > 0; });
    SaveScreenshot(*dialog, "initial-concentration-dna3.png");
    // OK writes what the controls show, so the stored 0.5 becomes 128/255 although nobody moved
    // the slider.
    PressOK(dialog);
    EXPECT_EQ(UndoLabel(), "Undo Edit Initial Concentration Gene");
    EXPECT_EQ(static_cast<InitialConcentrationGene*>(opened->GetGene(1))->GetAmount(), 128.0f / 255.0f);
    EXPECT_EQ(static_cast<InitialConcentrationGene*>(opened->GetGene(1))->GetChemical(), 7);
    RunEventsUntil([] { return !AnyLiveGeneDialog(); });

    auto* high = OpenAt<InitialConcentrationDialog>(2);
    ASSERT_NE(high, nullptr);
    // 1.5 lies beyond the slider's range and is shown at its top end, 255, which reads as 1.000.
    EXPECT_EQ(high->GetAmountRow().slider->GetValue(), 255);
    EXPECT_EQ(high->GetAmountRow().textBox->GetValue(), "1.000");
    EXPECT_EQ(GetChemicalSelection(high->GetChemicalPicker()), 255);

    // Moving the slider and pressing Cancel writes nothing.
    high->GetAmountRow().slider->SetValue(3);
    wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
    high->ProcessWindowEvent(cancel);
    // The gene still holds 1.5, so neither the slider at 3 nor the clamped 255 the dialog showed
    // at opening was written.
    EXPECT_EQ(static_cast<InitialConcentrationGene*>(opened->GetGene(2))->GetAmount(), 1.5f);
}

// Genes may disappear between opening a batch dialog and pressing OK. The first half loses two of
// five and goes on after a question; the second loses them all and must change nothing.
TEST_F(BiochemistryDialogs, a_batch_with_deleted_genes_asks_first_and_edits_the_rest_in_one_undo_step)
{
    auto genome = GenomeOf(C3());
    // Chemicals 20 to 24 land at positions 1 to 5, so a gene's chemical tells which of the five it
    // was after others are removed.
    for (std::uint8_t i = 0; i < 5; ++i)
        genome->AddGene(Concentration(static_cast<std::uint8_t>(20 + i), 0.0f));
    OpenGenome(*genome);
    std::vector<Gene*> genes;
    std::vector<std::size_t> positions;
    for (std::size_t position = 1; position <= 5; ++position)
    {
        genes.push_back(opened->GetGene(position));
        positions.push_back(position);
    }
    // The last argument chooses the kind of batch: with false OK writes all the edited fields into
    // every gene, with true it writes the ticked ones.
    auto* dialog = dynamic_cast<InitialConcentrationDialog*>(
        OpenBatchGeneDialog(MakeBatchDialogContext(window, genes, positions, false)));
    ASSERT_NE(dialog, nullptr);
    // The batch dialog starts from the values of the first gene in the list.
    EXPECT_EQ(GetChemicalSelection(dialog->GetChemicalPicker()), 20);
    EXPECT_FALSE(dialog->FindWindow(2000)->IsEnabled());
    RunEventsUntil([&] { return dialog->GetSize().GetWidth() > 0; });
    SaveScreenshot(*dialog, "initial-concentration-batch.png");
    // The higher position goes first, so that the removal does not shift the other one. Chemicals
    // 23 and 21 leave, and 20, 22 and 24 move to positions 1, 2 and 3. Removing straight from the
    // genome records no command, so the batch edit stays the sole entry in the undo history.
    opened->RemoveGene(4);
    opened->RemoveGene(2);

    // 51 of 255 is exactly 0.2 and differs from the zero stored in all the genes.
    dialog->GetAmountRow().slider->SetValue(51);
    prompt.Answer(PromptAnswer::Yes);
    PressOK(dialog);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Some Genes Invalid");
    EXPECT_EQ(prompt.messages[0].text, "2 of 5 genes are no longer available. Apply changes to the rest?");
    EXPECT_EQ(UndoLabel(), "Undo Edit 3 Initial Concentration Genes");
    // The surviving genes get chemical 20 along with the amount, because this kind of batch also
    // writes fields the user left alone.
    for (std::size_t position = 1; position <= 3; ++position)
    {
        const auto* gene = static_cast<InitialConcentrationGene*>(opened->GetGene(position));
        EXPECT_EQ(gene->GetAmount(), 51.0f / 255.0f);
        EXPECT_EQ(gene->GetChemical(), 20);
    }
    // One undo must bring back all three genes. Position 3 is the former fifth gene, with chemical
    // 20 + 4 = 24, and nothing may be left to undo afterwards.
    window->GetCommandHistory()->Undo();
    EXPECT_EQ(static_cast<InitialConcentrationGene*>(opened->GetGene(3))->GetAmount(), 0.0f);
    EXPECT_EQ(static_cast<InitialConcentrationGene*>(opened->GetGene(3))->GetChemical(), 24);
    EXPECT_FALSE(window->GetCommandHistory()->CanUndo());
    RunEventsUntil([] { return !AnyLiveGeneDialog(); });

    // All gone: nothing applied.
    genes = {opened->GetGene(1), opened->GetGene(2)};
    auto* second = OpenBatchGeneDialog(MakeBatchDialogContext(window, genes, {1, 2}, false));
    ASSERT_NE(second, nullptr);
    opened->RemoveGene(2);
    opened->RemoveGene(1);
    // The failure message has one button, so a key press is queued to dismiss it instead of a Yes
    // or No.
    prompt.PressReturn();
    PressOK(second);
    // The list of messages grows over the whole test, so the message from the first batch is still
    // at index 0.
    ASSERT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(prompt.messages[1].caption, "Batch Edit Failed");
    EXPECT_EQ(prompt.messages[1].text,
              "None of the selected genes can still be edited. No changes were applied.");
    // The first batch was undone above, so an undo available here could only come from the failed
    // batch.
    EXPECT_FALSE(window->GetCommandHistory()->CanUndo());
}

// In this kind of batch a field is written if its box is ticked. The amount slider is moved
// without its box so that a stray write would show.
TEST_F(BiochemistryDialogs, a_selected_fields_batch_writes_only_the_ticked_field)
{
    auto genome = GenomeOf(C2());
    genome->AddGene(Concentration(3, 0.25f));
    genome->AddGene(Concentration(4, 0.75f));
    OpenGenome(*genome);
    std::vector<Gene*> genes = {opened->GetGene(1), opened->GetGene(2)};
    auto* dialog = dynamic_cast<InitialConcentrationDialog*>(
        OpenBatchGeneDialog(MakeBatchDialogContext(window, genes, {1, 2}, true)));
    ASSERT_NE(dialog, nullptr);
    // Every field starts out disabled, and ticking its box is what enables the control.
    EXPECT_FALSE(dialog->GetChemicalPicker()->IsEnabled());
    EXPECT_FALSE(dialog->GetAmountRow().slider->IsEnabled());
    auto* box = dynamic_cast<wxCheckBox*>(wxWindow::FindWindowByLabel("Chemical", dialog));
    ASSERT_NE(box, nullptr);
    // SetValue changes the box without sending an event, so the tick is sent by hand; the dialog
    // enables the picker in answer to it. The event carries 1 because handlers may read the state
    // from the event and not from the box.
    box->SetValue(true);
    wxCommandEvent tick(wxEVT_CHECKBOX, box->GetId());
    tick.SetEventObject(box);
    tick.SetInt(1);
    box->ProcessWindowEvent(tick);
    EXPECT_TRUE(dialog->GetChemicalPicker()->IsEnabled());
    SetChemicalSelection(dialog->GetChemicalPicker(), 9);
    // The slider is disabled, but code can still move it, which makes it differ from what both
    // genes hold.
    dialog->GetAmountRow().slider->SetValue(0);
    PressOK(dialog);
    EXPECT_EQ(static_cast<InitialConcentrationGene*>(opened->GetGene(2))->GetChemical(), 9);
    // 0.75 * 255 is 191.25, stored as 191 when the genome was written. A result of 0 would mean
    // that the unticked slider had been applied.
    EXPECT_EQ(static_cast<InitialConcentrationGene*>(opened->GetGene(2))->GetAmount(), 191.0f / 255.0f);
}

// The same steps run for three generations, because one stored byte is described in different
// words and times in each of them. The dialog edits 256 values through a single slider, so the
// test also checks that values wait for OK while the user moves between chemicals.
TEST_F(BiochemistryDialogs, half_lives_keep_moved_values_describe_them_per_generation_and_reload_on_undo)
{
    struct Case
    {
        const GameVersion* version;
        const char* description;
        const char* slowEnd;
    };
    for (const Case& c :
         {Case{C1(), "Max to 0 in about 1.5 mins (198 biochemistry updates)", "Extremely slow"},
          Case{C2(), "Max to 0 in about 40 secs (198 biochemistry updates)", "Extremely slow"},
          Case{C3(), "Half-life of about 1.9 mins (563 biochemistry updates)", "Never"}})
    {
        auto genome = GenomeOf(c.version);
        auto gene = std::make_unique<HalfLivesGene>();
        // Each chemical gets its own number as its value, so a value written to the wrong chemical
        // shows up at once.
        for (int chemical = 0; chemical < 256; ++chemical)
            gene->SetHalfLife(static_cast<std::uint8_t>(chemical), static_cast<float>(chemical) / 255.0f);
        // Chemical 0 is the one shown when the dialog opens; 64 gives it a value that differs from
        // its number and leads to the descriptions in the table.
        gene->SetHalfLife(0, 64.0f / 255.0f);
        genome->AddGene(std::move(gene));
        OpenGenome(*genome);
        auto* dialog = OpenAt<HalfLivesDialog>(1);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetHalfLifeRow().slider->GetValue(), 64);
        EXPECT_EQ(dialog->GetDescription(), c.description);
        EXPECT_EQ(dialog->GetSlowEndLabel(), c.slowEnd);
        RunEventsUntil([&] { return dialog->GetSize().GetWidth() > 0; });
        SaveScreenshot(*dialog, "half-lives-dna" + std::to_string(c.version->GetVersionNumber()) + ".png");

        // Chemical 5 moved to 37, then 6 chosen, then 5 again.
        const auto select = [&dialog](int chemical)
        {
            // SetSelection on a list box sends no event, so the selection event follows by hand.
            // Without it the dialog would not learn that another chemical was chosen.
            dialog->GetChemicalList()->SetSelection(chemical);
            wxCommandEvent event(wxEVT_LISTBOX, dialog->GetChemicalList()->GetId());
            event.SetEventObject(dialog->GetChemicalList());
            event.SetInt(chemical);
            dialog->GetChemicalList()->ProcessWindowEvent(event);
        };
        select(5);
        // The test sends no slider event here, so the dialog has to take 37 from the control when
        // the next chemical is selected.
        dialog->GetHalfLifeRow().slider->SetValue(37);
        select(6);
        EXPECT_EQ(dialog->GetHalfLifeRow().slider->GetValue(), 6);
        select(5);
        EXPECT_EQ(dialog->GetHalfLifeRow().slider->GetValue(), 37);
        PressOK(dialog);
        // The gene is fetched again after OK, so that the check does not depend on the edit
        // keeping the same gene object.
        const auto* saved = static_cast<const HalfLivesGene*>(opened->GetGene(1));
        EXPECT_EQ(saved->GetHalfLife(5), 37.0f / 255.0f);
        // Starts at 1 because chemical 0 was given 64 instead of its own number. Chemical 5 is
        // left out as the one that was changed and is checked above.
        for (int chemical = 1; chemical < 256; ++chemical)
        {
            if (chemical == 5)
                continue;
            ASSERT_EQ(saved->GetHalfLife(static_cast<std::uint8_t>(chemical)),
                      static_cast<float>(chemical) / 255.0f);
        }
        RunEventsUntil([] { return !AnyLiveGeneDialog(); });

        // An undo while the dialog is open reloads it and keeps the chemical chosen.
        auto* again = OpenAt<HalfLivesDialog>(1);
        ASSERT_NE(again, nullptr);
        // `select` captured `dialog` by reference, so this assignment makes it work on the
        // reopened dialog. Without it the lambda would go through the pointer to the closed one.
        dialog = again;
        select(5);
        EXPECT_EQ(again->GetHalfLifeRow().slider->GetValue(), 37);
        // The undo takes chemical 5 from 37 back to 5. The slider must follow it and the list must
        // stay on 5 instead of returning to chemical 0.
        window->GetCommandHistory()->Undo();
        EXPECT_EQ(again->GetChemicalList()->GetSelection(), 5);
        EXPECT_EQ(again->GetHalfLifeRow().slider->GetValue(), 5);
        window->GetGeneDialogs()->CloseAll();
        RunEventsUntil([] { return !AnyLiveGeneDialog(); });
        // With the flag cleared, the next pass can open its genome without a question about
        // saving, for which this test queues no answer.
        opened->SetModified(false);
    }
}

// Two parts of chemical 5 become one part of chemical 6. The second reactant and second product
// are left as a new gene has them.
std::unique_ptr<ReactionGene> Reaction(float rate)
{
    auto gene = std::make_unique<ReactionGene>();
    gene->SetReactant1Proportion(2);
    gene->SetReactant1Chemical(5);
    gene->SetProduct1Proportion(1);
    gene->SetProduct1Chemical(6);
    gene->SetRate(rate);
    return gene;
}

// OK checks the proportions before it writes anything. A refusal must show one message, keep the
// dialog open and leave both gene and history untouched.
TEST_F(BiochemistryDialogs, a_reaction_refuses_a_bad_proportion_and_stays_open)
{
    auto genome = GenomeOf(C3());
    genome->AddGene(Reaction(0.5f));
    OpenGenome(*genome);
    auto* dialog = OpenAt<ReactionDialog>(1);
    ASSERT_NE(dialog, nullptr);
    RunEventsUntil([&] { return dialog->GetSize().GetWidth() > 0; });
    SaveScreenshot(*dialog, "reaction-dna3.png");
    // One value below the range, one above it, one with a trailing letter and an empty box.
    for (const char* text : {"0", "17", "4a", ""})
    {
        // ChangeValue sets the text without a text event, so the bad value is first seen when OK
        // checks it.
        dialog->GetProportionBox(0)->ChangeValue(text);
        prompt.PressReturn();
        PressOK(dialog);
        ASSERT_FALSE(prompt.messages.empty());
        EXPECT_EQ(prompt.messages.back().caption, "Invalid Reaction Proportion");
        EXPECT_EQ(prompt.messages.back().text, "Reactant 1 proportion must be an integer from 1 to 16.");
        // The dialog manager must still know the dialog as the one for this gene; a dialog that
        // was closing would no longer count.
        EXPECT_EQ(window->GetGeneDialogs()->FindDialog(opened->GetGene(1)->GetUniqueID()), dialog);
        EXPECT_FALSE(window->GetCommandHistory()->CanUndo());
    }
    dialog->GetProportionBox(0)->ChangeValue("16");
    // Two boxes are wrong at once. The checks go in order and stop at the first failure, so the
    // message names reactant 2 and the one queued key press is enough. Box 0 is reactant 1, box 1
    // is reactant 2 and box 2 is product 1.
    dialog->GetProportionBox(1)->ChangeValue("0");
    dialog->GetProportionBox(2)->ChangeValue("x");
    prompt.PressReturn();
    PressOK(dialog);
    EXPECT_EQ(prompt.messages.back().text, "Reactant 2 proportion must be an integer from 1 to 16.");

    // With all the boxes valid the same dialog, refused five times by now, must still be able to
    // save.
    dialog->GetProportionBox(1)->ChangeValue("1");
    dialog->GetProportionBox(2)->ChangeValue("3");
    PressOK(dialog);
    EXPECT_EQ(UndoLabel(), "Undo Edit Reaction Gene");
    const auto* saved = static_cast<const ReactionGene*>(opened->GetGene(1));
    EXPECT_EQ(saved->GetReactant1Proportion(), 16);
    EXPECT_EQ(saved->GetProduct1Proportion(), 3);
    EXPECT_EQ(saved->GetReactant1Chemical(), 5);
}

// A reaction's speed depends on the organ around it, so the same rate byte of 8 is described
// differently at positions 1 and 3, and a gene not yet in the genome is described by the place it
// is meant for.
TEST_F(BiochemistryDialogs, a_reactions_rate_is_described_for_the_organ_it_runs_in)
{
    auto genome = GenomeOf(C2());
    genome->AddGene(Reaction(8.0f / 255.0f));
    auto carried = std::make_unique<OrganGene>();
    // The flag is added to the bits a new organ gene already has. The reaction at position 3 comes
    // after this organ and is described as never running, while the one at position 1 comes before
    // it and is not affected.
    carried->SetFlags(static_cast<std::uint8_t>(carried->GetFlags() | 32));
    genome->AddGene(std::move(carried));
    genome->AddGene(Reaction(8.0f / 255.0f));
    OpenGenome(*genome);

    auto* dialog = OpenAt<ReactionDialog>(1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetRateRow().slider->GetValue(), 8);
    EXPECT_EQ(dialog->GetRateDescription(), "Max to 0 in about 1.6 secs (4 organ runs at Clockrate 0.502)");
    RunEventsUntil([&] { return dialog->GetSize().GetWidth() > 0; });
    SaveScreenshot(*dialog, "reaction-dna2.png");
    // Unlike ChangeValue, SetValue on a text box does send a text event, so this acts like typing:
    // the slider and the description must both follow.
    dialog->GetRateRow().textBox->SetValue("128");
    EXPECT_EQ(dialog->GetRateRow().slider->GetValue(), 128);
    EXPECT_EQ(dialog->GetRateDescription(), "Never reacts");

    auto* carriedOrgan = OpenAt<ReactionDialog>(3);
    ASSERT_NE(carriedOrgan, nullptr);
    EXPECT_EQ(carriedOrgan->GetRateDescription(), "Never runs: its organ isn't created");

    // A new gene is described in the genome it is made for.
    std::unique_ptr<Gene> fresh = GetGeneTypeInfo<ReactionGene>().make();
    static_cast<ReactionGene&>(*fresh).SetRate(8.0f / 255.0f);
    // The last argument is the position the new gene will take. At 1 it comes before the organ
    // with the added flag, so its description matches that of the first reaction.
    auto* created = dynamic_cast<ReactionDialog*>(
        CreateDialogForGeneType(MakeNewGeneDialogContext(window->GetFrame(), std::move(fresh), opened, 1)));
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetRateDescription(), "Max to 0 in about 1.6 secs (4 organ runs at Clockrate 0.502)");
    PressOK(created);
    // The first 12 characters are "Undo Insert "; the rest of the label is left open.
    EXPECT_EQ(UndoLabel().substr(0, 12), "Undo Insert ");
    EXPECT_EQ(opened->GetGene(1)->GetSubtype(), 2);
    // The genus gene, the three genes from the file and the new one. Position 1 held a reaction
    // before as well, so the count is what proves that a gene was added and not replaced.
    EXPECT_EQ(opened->GetGeneCount(), 5u);
}

// The neuron count that the dialogs work with is width times height: 4 by 5 gives 20 neurons, 20
// by 15 gives 300.
std::unique_ptr<BrainLobeGene> Lobe(const char* id, std::uint8_t tissue, std::uint8_t width,
                                    std::uint8_t height)
{
    auto lobe = std::make_unique<BrainLobeGene>();
    lobe->SetLobeID(id);
    lobe->tissue = tissue;
    lobe->width = width;
    lobe->height = height;
    return lobe;
}

// The three sources cover a neuron number beyond a lobe's end, an unused source and a lobe of
// exactly 256 neurons. Stored numbers that do not fit must be shown and kept, and the warning is
// for lobes of more than 256 neurons.
TEST_F(BiochemistryDialogs, a_neuro_emitter_keeps_a_neuron_past_its_lobe_and_warns_of_lobes_too_big_to_reach)
{
    auto genome = GenomeOf(C3());
    genome->AddGene(Lobe("aaaa", 0, 4, 5));
    genome->AddGene(Lobe("bbbb", 1, 20, 15));
    genome->AddGene(Lobe("cccc", 2, 16, 16));
    auto emitter = std::make_unique<NeuroEmitterGene>();
    // Lobe 0 has 20 neurons, so neuron 40 does not exist in it. Source 1 has lobe 255, which the
    // picker shows as not used, and source 2 points into the lobe of 16 by 16 neurons.
    emitter->SetLobe(0, 0);
    emitter->SetNeuron(0, 40);
    emitter->SetLobe(1, 255);
    emitter->SetNeuron(1, 9);
    emitter->SetLobe(2, 2);
    emitter->SetNeuron(2, 5);
    emitter->SetBioTickRate(128.0f / 255.0f);
    emitter->SetChemical(0, 33);
    emitter->SetAmount(0, 51.0f / 255.0f);
    genome->AddGene(std::move(emitter));
    OpenGenome(*genome);

    auto* dialog = OpenAt<NeuroEmitterDialog>(4);
    ASSERT_NE(dialog, nullptr);
    wxControl* neurons = dialog->GetNeuronPicker(0);
    // Twenty real neurons and one extra entry that carries the stored 40. It comes last, at index
    // 20.
    ASSERT_EQ(ChoiceControlUtils::GetCount(neurons), 21u);
    EXPECT_EQ(ChoiceControlUtils::GetSelection(neurons), 20);
    EXPECT_EQ(ChoiceControlUtils::GetStringSelection(neurons), "Neuron 40 (past the lobe's end)");
    EXPECT_EQ(ChoiceControlUtils::GetStringSelection(dialog->GetLobePicker(1)), "<NOT USED>");
    EXPECT_EQ(ChoiceControlUtils::GetSelection(dialog->GetNeuronPicker(2)), 5);
    // No source uses the 300-neuron lobe yet, and 256 neurons can all be reached by a byte, so
    // there is nothing to warn about.
    EXPECT_EQ(dialog->GetWarning(), "");
    EXPECT_EQ(dialog->GetRateRow().slider->GetValue(), 128);
    EXPECT_EQ(dialog->GetRateDescription(),
              "Reads its inputs about every 0.4 secs\n(2 biochemistry updates)");
    EXPECT_EQ(GetChemicalSelection(dialog->GetChemicalPicker(0)), 33);
    EXPECT_EQ(dialog->GetAmountRow(0).textBox->GetValue(), "0.200");

    // Source 2 on the 300-neuron lobe: one warning, and its neurons end at 255.
    ChoiceControlUtils::SetSelection(dialog->GetLobePicker(1), 2);
    wxCommandEvent chosen(wxEVT_CHOICE, dialog->GetLobePicker(1)->GetId());
    chosen.SetEventObject(dialog->GetLobePicker(1));
    dialog->GetLobePicker(1)->ProcessWindowEvent(chosen);
    // The lobe has 300 neurons, but the list stops at the 256 that one byte can number.
    EXPECT_EQ(ChoiceControlUtils::GetCount(dialog->GetNeuronPicker(1)), 256u);
    EXPECT_EQ(dialog->GetWarning(),
              "Warning: The following lobe has more than 256 neurons: " +
                  ChoiceControlUtils::GetString(dialog->GetLobePicker(1), 2) +
                  " (300 neurons). Only neurons 0-255 can be referenced due to genome format "
                  "limitations.");
    RunEventsUntil([&] { return dialog->GetSize().GetWidth() > 0; });
    SaveScreenshot(*dialog, "neuro-emitter-dna3.png");

    PressOK(dialog);
    EXPECT_EQ(UndoLabel(), "Undo Edit Neuro-Emitter Gene");
    const auto* saved = static_cast<const NeuroEmitterGene*>(opened->GetGene(4));
    EXPECT_EQ(saved->GetNeuron(0), 40);
    EXPECT_EQ(saved->GetLobe(1), 1);
    // The source had neuron 9 while its lobe was unused. Choosing a lobe starts its neuron list at
    // 0, and that is what is saved.
    EXPECT_EQ(saved->GetNeuron(1), 0);
    EXPECT_EQ(saved->GetLobe(2), 2);
    EXPECT_EQ(saved->GetNeuron(2), 5);
    EXPECT_EQ(saved->GetChemical(0), 33);
}

// The chemical is fixed at 12, so that a test can tell whether an edit of other fields left it
// alone.
std::unique_ptr<ReceptorGene> Receptor(std::uint8_t organ, std::uint8_t tissue, std::uint8_t locus)
{
    auto gene = std::make_unique<ReceptorGene>();
    gene->SetOrgan(organ);
    gene->SetTissue(tissue);
    gene->SetLocus(locus);
    gene->SetChemical(12);
    return gene;
}

// Chemical 14 and rate 3 differ from the receptor's values and serve the same purpose: they must
// come through edits of other fields unchanged.
std::unique_ptr<EmitterGene> Emitter(std::uint8_t organ, std::uint8_t tissue, std::uint8_t locus)
{
    auto gene = std::make_unique<EmitterGene>();
    gene->SetOrgan(organ);
    gene->SetTissue(tissue);
    gene->SetLocus(locus);
    gene->SetChemical(14);
    gene->SetRate(3);
    return gene;
}

// Reads the entries in list order, as UTF-8, so that a whole list can be compared with the
// expected one in a single check that covers order and count.
std::vector<std::string> EntriesOf(const wxControl* choice)
{
    std::vector<std::string> entries;
    for (unsigned entry = 0; entry < ChoiceControlUtils::GetCount(choice); ++entry)
        entries.push_back(ChoiceControlUtils::GetString(choice, static_cast<int>(entry)).utf8_string());
    return entries;
}

// As the user picks an entry: the selection, then the drop-down's event.
void Choose(wxControl* choice, int entry)
{
    // The selection is set before the event goes out, because a handler may read the control and
    // not the event.
    ChoiceControlUtils::SetSelection(choice, entry);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(entry);
    choice->ProcessWindowEvent(event);
}

// SetValue alone moves the slider silently. The event is what makes a dialog update its text box,
// description and status text. Tests that only care about what OK writes call SetValue directly,
// since OK reads the control.
void MoveSlider(wxSlider* slider, int position)
{
    slider->SetValue(position);
    wxCommandEvent event(wxEVT_SLIDER, slider->GetId());
    event.SetEventObject(slider);
    event.SetInt(position);
    slider->ProcessWindowEvent(event);
}

// Searches the window and then its children depth first, and returns the first panel found. Null
// means that the dialog has no field selection.
FieldSelectionPanel* FindFieldSelection(wxWindow* window)
{
    if (auto* panel = dynamic_cast<FieldSelectionPanel*>(window))
        return panel;
    for (wxWindow* child : window->GetChildren())
        if (FieldSelectionPanel* panel = FindFieldSelection(child))
            return panel;
    return nullptr;
}

// Visits children in order and adds to the list as it goes, so the labels come out in the order in
// which the boxes were added to the panel.
void CollectBoxLabels(wxWindow* window, std::vector<std::string>& labels)
{
    if (auto* box = dynamic_cast<wxCheckBox*>(window))
        labels.push_back(box->GetLabel().utf8_string());
    for (wxWindow* child : window->GetChildren())
        CollectBoxLabels(child, labels);
}

// Searches inside the panel alone, because a dialog has check boxes of its own, such as the one
// for digital mode, that do not select fields. Without a panel the list is empty.
std::vector<std::string> FieldSelectionLabels(wxWindow* dialog)
{
    std::vector<std::string> labels;
    if (FieldSelectionPanel* panel = FindFieldSelection(dialog))
        CollectBoxLabels(panel, labels);
    return labels;
}

// Looks the box up by its field key and sends the event that enables the field's control. The
// panel must not be null. A missing key fails the test but returns only from this helper.
void Tick(FieldSelectionPanel* panel, const std::string& key)
{
    wxCheckBox* box = panel->GetCheckBox(key);
    ASSERT_NE(box, nullptr) << key;
    box->SetValue(true);
    wxCommandEvent tick(wxEVT_CHECKBOX, box->GetId());
    tick.SetEventObject(box);
    tick.SetInt(1);
    box->ProcessWindowEvent(tick);
}

// The choice of organs grows with the generation, and emitters lack Current Reaction even in the
// newest one. Tissue 9 has no entry of its own in the list, so the dialog must show it as unknown
// and still save it as 9.
TEST_F(BiochemistryDialogs, receptor_and_emitter_organs_follow_the_generation_and_keep_stored_places)
{
    struct Case
    {
        const GameVersion* version;
        std::vector<std::string> receptorOrgans;
        std::vector<std::string> emitterOrgans;
    };
    for (const Case& c :
         {Case{C1(), {"Brain", "Creature"}, {"Brain", "Creature"}},
          Case{C2(), {"Brain", "Creature", "Current Organ"}, {"Brain", "Creature", "Current Organ"}},
          Case{C3(),
               {"Brain", "Creature", "Current Organ", "Current Reaction"},
               {"Brain", "Creature", "Current Organ"}}})
    {
        auto genome = GenomeOf(c.version);
        genome->AddGene(Receptor(1, 9, 2));
        genome->AddGene(Emitter(1, 4, 3));
        OpenGenome(*genome);
        const int generation = c.version->GetVersionNumber();
        auto* receptor = OpenAt<ReceptorDialog>(1);
        ASSERT_NE(receptor, nullptr);
        EXPECT_EQ(EntriesOf(receptor->GetAttachment().GetOrganChoice()), c.receptorOrgans);
        EXPECT_EQ(ChoiceControlUtils::GetStringSelection(receptor->GetAttachment().GetTissueChoice()),
                  "Tissue 9 (no such tissue)");
        RunEventsUntil([&] { return receptor->GetSize().GetWidth() > 0; });
        SaveScreenshot(*receptor, "receptor-dna" + std::to_string(generation) + ".png");
        // Both dialogs are open at the same time and are confirmed one after the other. The
        // emitter goes last, so its edit is the one the undo label names.
        auto* emitter = OpenAt<EmitterDialog>(2);
        ASSERT_NE(emitter, nullptr);
        EXPECT_EQ(EntriesOf(emitter->GetAttachment().GetOrganChoice()), c.emitterOrgans);
        EXPECT_EQ(ChoiceControlUtils::GetStringSelection(emitter->GetAttachment().GetTissueChoice()),
                  "Sensorimotor");
        RunEventsUntil([&] { return emitter->GetSize().GetWidth() > 0; });
        SaveScreenshot(*emitter, "emitter-dna" + std::to_string(generation) + ".png");
        // OK untouched writes the stored bytes back.
        PressOK(receptor);
        PressOK(emitter);
        const auto* savedReceptor = static_cast<const ReceptorGene*>(opened->GetGene(1));
        EXPECT_EQ(savedReceptor->GetTissue(), 9);
        EXPECT_EQ(savedReceptor->GetLocus(), 2);
        EXPECT_EQ(savedReceptor->GetChemical(), 12);
        const auto* savedEmitter = static_cast<const EmitterGene*>(opened->GetGene(2));
        EXPECT_EQ(savedEmitter->GetTissue(), 4);
        EXPECT_EQ(savedEmitter->GetLocus(), 3);
        EXPECT_EQ(savedEmitter->GetRate(), 3);
        EXPECT_EQ(UndoLabel(), "Undo Edit Emitter Gene");
        RunEventsUntil([] { return !AnyLiveGeneDialog(); });
        opened->SetModified(false);
    }
}

// The nine lobes fill positions 1 to 9, which puts the two receptors at 10 and 11. Stored numbers
// that have no plain list entry must survive an OK, yet give way once the user chooses something
// else.
TEST_F(BiochemistryDialogs, a_dna2_brain_tissue_past_the_lobes_shows_the_lobe_the_game_reads_and_is_kept)
{
    auto genome = GenomeOf(C2());
    for (std::uint8_t lobe = 0; lobe < 9; ++lobe)
        genome->AddGene(Lobe("lobe", lobe, 2, 2));
    genome->AddGene(Receptor(0, 12, 1));
    genome->AddGene(Receptor(1, 2, 1));
    OpenGenome(*genome);
    // An organ no file can hold, as a script or an older edit may leave it.
    static_cast<ReceptorGene*>(opened->GetGene(11))->SetOrgan(7);
    auto* dialog = OpenAt<ReceptorDialog>(10);
    ASSERT_NE(dialog, nullptr);
    wxControl* tissue = dialog->GetAttachment().GetTissueChoice();
    // The entry shows 12 in brackets, the number stored in the gene, beside the name of the tissue
    // it is read as. OK without a change must write 12 again and not the number of the tissue
    // shown.
    EXPECT_EQ(ChoiceControlUtils::GetStringSelection(tissue), "Verb i/ps (12)");
    EXPECT_EQ(ChoiceControlUtils::GetStringSelection(dialog->GetAttachment().GetLocusChoice()), "Leakage");
    PressOK(dialog);
    EXPECT_EQ(static_cast<const ReceptorGene*>(opened->GetGene(10))->GetTissue(), 12);
    RunEventsUntil([] { return !AnyLiveGeneDialog(); });

    dialog = OpenAt<ReceptorDialog>(10);
    ASSERT_NE(dialog, nullptr);
    // A real choice replaces the odd number: entry 3 is saved as tissue 3, and one undo brings 12
    // back.
    Choose(dialog->GetAttachment().GetTissueChoice(), 3);
    PressOK(dialog);
    EXPECT_EQ(static_cast<const ReceptorGene*>(opened->GetGene(10))->GetTissue(), 3);
    window->GetCommandHistory()->Undo();
    EXPECT_EQ(static_cast<const ReceptorGene*>(opened->GetGene(10))->GetTissue(), 12);
    RunEventsUntil([] { return !AnyLiveGeneDialog(); });

    // An organ the list has no entry for is shown and written back as it was.
    auto* unknown = OpenAt<ReceptorDialog>(11);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(ChoiceControlUtils::GetStringSelection(unknown->GetAttachment().GetOrganChoice()),
              "Organ 7 (no such organ)");
    PressOK(unknown);
    const auto* saved = static_cast<const ReceptorGene*>(opened->GetGene(11));
    EXPECT_EQ(saved->GetOrgan(), 7);
    EXPECT_EQ(saved->GetTissue(), 2);
    EXPECT_EQ(saved->GetLocus(), 1);
}

// In this generation a brain locus packs a neuron and one of its four variables into a byte: locus
// = neuron * 4 + variable. The highest byte, 255, is neuron 63 with variable 3, so larger lobes
// cannot be reached completely.
TEST_F(BiochemistryDialogs, a_dna3_brain_locus_shows_neuron_and_variable_and_big_lobes_warn)
{
    auto genome = GenomeOf(C3());
    genome->AddGene(Lobe("driv", 0, 10, 10));
    genome->AddGene(Lobe("smal", 1, 4, 5));
    genome->AddGene(Lobe("sixf", 2, 8, 8));
    // 142 is 35 * 4 + 2, neuron 35 and variable 2. In the lobe of 100 neurons that neuron exists;
    // in the one of 20 it does not. The emitter's 9 is 2 * 4 + 1, neuron 2 and variable 1.
    genome->AddGene(Receptor(0, 0, 142));
    genome->AddGene(Receptor(0, 1, 142));
    genome->AddGene(Emitter(0, 2, 9));
    OpenGenome(*genome);

    auto* dialog = OpenAt<ReceptorDialog>(4);
    ASSERT_NE(dialog, nullptr);
    AttachmentBox& box = dialog->GetAttachment();
    // In neuron mode two pickers stand in for the single locus list, which is hidden.
    EXPECT_TRUE(box.InNeuronMode());
    EXPECT_FALSE(box.GetLocusChoice()->IsShown());
    EXPECT_EQ(ChoiceControlUtils::GetCount(box.GetNeuronChoice()), 64u);
    EXPECT_EQ(ChoiceControlUtils::GetSelection(box.GetNeuronChoice()), 35);
    EXPECT_EQ(ChoiceControlUtils::GetSelection(box.GetNeuronVariableChoice()), 2);
    EXPECT_EQ(box.GetWarning(), "Warning: " + ChoiceControlUtils::GetString(box.GetTissueChoice(), 0) +
                                    " has 100 neurons. A receptor's locus reaches only neurons 0-63.");
    RunEventsUntil([&] { return dialog->GetSize().GetWidth() > 0; });
    SaveScreenshot(*dialog, "receptor-dna3-neurons.png");
    // Creature has no neurons to warn about.
    Choose(box.GetOrganChoice(), 1);
    EXPECT_EQ(box.GetWarning(), "");
    EXPECT_TRUE(box.GetLocusChoice()->IsShown());
    // Going back to the brain must bring the neuron pickers back in working order. Neuron 3 with
    // variable 2 is saved as 3 * 4 + 2 = 14.
    Choose(box.GetOrganChoice(), 0);
    Choose(box.GetNeuronChoice(), 3);
    Choose(box.GetNeuronVariableChoice(), 2);
    PressOK(dialog);
    EXPECT_EQ(static_cast<const ReceptorGene*>(opened->GetGene(4))->GetLocus(), 14);
    RunEventsUntil([] { return !AnyLiveGeneDialog(); });

    // A neuron past a 20-neuron lobe is kept.
    auto* small = OpenAt<ReceptorDialog>(5);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(ChoiceControlUtils::GetStringSelection(small->GetAttachment().GetNeuronChoice()),
              "Neuron 35 (past the lobe's end)");
    EXPECT_EQ(small->GetAttachment().GetWarning(), "");
    PressOK(small);
    EXPECT_EQ(static_cast<const ReceptorGene*>(opened->GetGene(5))->GetLocus(), 142);

    // A lobe of exactly 64 neurons needs no warning.
    auto* emitter = OpenAt<EmitterDialog>(6);
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->GetAttachment().GetWarning(), "");
    EXPECT_EQ(ChoiceControlUtils::GetSelection(emitter->GetAttachment().GetNeuronChoice()), 2);
    EXPECT_EQ(ChoiceControlUtils::GetSelection(emitter->GetAttachment().GetNeuronVariableChoice()), 1);
}

// Takes the first page that is not the gene list. ChangeSelection, unlike SetSelection, sends no
// page events, so nothing else reacts to the switch.
void BiochemistryDialogs::ShowAnotherPageThanTheGeneList()
{
    wxNotebook* notebook = window->GetNotebook();
    for (std::size_t page = 0; page < notebook->GetPageCount(); ++page)
    {
        if (notebook->GetPage(page) != window->GetPage(PanelKind::GeneEditor))
        {
            notebook->ChangeSelection(page);
            return;
        }
    }
}

// The organ line answers to the button going down, whereas the affects row in the next test
// answers to its release. The dialog must have an organ line, since the pointer is used unchecked.
void ClickOrganLine(ReceptorDialog& dialog)
{
    wxWindow* line = dialog.GetHeaderControls().organText;
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetEventObject(line);
    line->ProcessWindowEvent(click);
}

// The genome has the organ at 4, a receptor on Current Organ at 10, one on Current Reaction at 11
// and an emitter on Current Organ at 12. It contains no reaction gene at all.
TEST_F(BiochemistryDialogs, the_affects_row_names_the_gene_above_and_opens_its_editor)
{
    auto genome = GenomeOf(C3());
    genome->AddGene(Receptor(1, 0, 0));
    genome->AddGene(Receptor(1, 0, 0));
    genome->AddGene(Receptor(1, 0, 0));
    genome->AddGene(std::make_unique<OrganGene>());
    // Five receptors between the organ and the receptor under test, so that the organ is found by
    // searching upwards and not just by looking at the gene directly above.
    for (int filler = 5; filler < 10; ++filler)
        genome->AddGene(Receptor(1, 0, 0));
    genome->AddGene(Receptor(2, 0, 1));
    genome->AddGene(Receptor(3, 0, 0));
    genome->AddGene(Emitter(2, 0, 0));
    OpenGenome(*genome);
    const Gene* organ = opened->GetGene(4);

    auto* dialog = OpenAt<ReceptorDialog>(10);
    ASSERT_NE(dialog, nullptr);
    AttachmentBox& box = dialog->GetAttachment();
    ASSERT_TRUE(box.GetAffectsText()->IsShown());
    EXPECT_EQ(box.GetAffectsText()->GetLabel(), "(#4) " + window->GetGeneDisplayName(organ));
    EXPECT_FALSE(box.IsAffectsInactive());
    RunEventsUntil([&] { return dialog->GetSize().GetWidth() > 0; });
    SaveScreenshot(*dialog, "receptor-current-organ.png");
    wxMouseEvent click(wxEVT_LEFT_UP);
    click.SetEventObject(box.GetAffectsText());
    box.GetAffectsText()->ProcessWindowEvent(click);
    EXPECT_NE(window->GetGeneDialogs()->FindDialog(organ->GetUniqueID()), nullptr);
    // The header's organ line opens the owning organ's editor again, from the Gene Editor page.
    window->GetGeneDialogs()->CloseDialogForGene(organ->GetUniqueID());
    ShowAnotherPageThanTheGeneList();
    ClickOrganLine(*dialog);
    EXPECT_EQ(window->GetNotebook()->GetCurrentPage(), window->GetPage(PanelKind::GeneEditor));
    EXPECT_NE(window->GetGeneDialogs()->FindDialog(organ->GetUniqueID()), nullptr);

    // Brain hides the row; Current Reaction finds none above.
    Choose(box.GetOrganChoice(), 0);
    EXPECT_FALSE(box.GetAffectsText()->IsShown());
    // Entry 3 is Current Reaction. With no reaction above, the row stays visible but names no gene
    // and counts as inactive.
    Choose(box.GetOrganChoice(), 3);
    EXPECT_EQ(box.GetAffectsText()->GetLabel(), "No reaction found above this receptor");
    EXPECT_TRUE(box.IsAffectsInactive());
    EXPECT_EQ(ChoiceControlUtils::GetStringSelection(box.GetLocusChoice()), "Reaction Rate");

    auto* emitter = OpenAt<EmitterDialog>(12);
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->GetAttachment().GetAffectsText()->GetLabel(),
              "(#4) " + window->GetGeneDisplayName(organ));
    // A batch has no affects row.
    window->GetGeneDialogs()->CloseAll();
    RunEventsUntil([] { return !AnyLiveGeneDialog(); });
    // The two receptors have different organs, 2 and 3. The list shows Current Organ, taken from
    // the first gene.
    auto* batch = dynamic_cast<ReceptorDialog*>(OpenBatchGeneDialog(
        MakeBatchDialogContext(window, {opened->GetGene(10), opened->GetGene(11)}, {10, 11}, false)));
    ASSERT_NE(batch, nullptr);
    // In a batch the row is not created at all, so the pointer itself is null and not just hidden.
    EXPECT_EQ(batch->GetAttachment().GetAffectsText(), nullptr);
    EXPECT_EQ(ChoiceControlUtils::GetStringSelection(batch->GetAttachment().GetOrganChoice()),
              "Current Organ");
    RunEventsUntil([&] { return batch->GetSize().GetWidth() > 0; });
    SaveScreenshot(*batch, "receptor-batch.png");
}

// The organ a gene belongs to is the nearest expressed organ gene above it; before every organ
// there is none, and the header's organ line leads nowhere.
TEST_F(BiochemistryDialogs,
       the_header_organ_line_passes_over_an_unexpressed_organ_and_before_every_organ_does_nothing)
{
    // The receptors are at 1 and 4 and the organs at 2, 3 and 5, where 3 is not expressed. For the
    // receptor at 4 the search upwards must pass 3 and stop at 2; the organ at 5 comes too late to
    // count for either.
    auto genome = GenomeOf(C3());
    genome->AddGene(Receptor(1, 0, 0));
    genome->AddGene(std::make_unique<OrganGene>());
    auto carried = std::make_unique<OrganGene>();
    carried->SetFlags(carried->GetFlags() | GeneFlags::DoNotExpress);
    genome->AddGene(std::move(carried));
    genome->AddGene(Receptor(1, 0, 0));
    genome->AddGene(std::make_unique<OrganGene>());
    OpenGenome(*genome);
    const struct
    {
        const char* receptor;
        std::size_t position;
        // The position of the organ gene whose editor should open, or -1 when the click should
        // open none.
        int organ;
    } rows[] = {{"before every organ", 1, -1}, {"below an unexpressed organ", 4, 2}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.receptor);
        auto* dialog = OpenAt<ReceptorDialog>(row.position);
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->GetHeaderControls().organText, nullptr);
        ShowAnotherPageThanTheGeneList();
        wxWindow* shown = window->GetNotebook()->GetCurrentPage();
        ClickOrganLine(*dialog);
        // Goes through the whole genome instead of looking at the expected organ alone, so an
        // editor opened for the wrong organ, such as the unexpressed one at 3, is caught too.
        for (std::size_t position = 0; position < opened->GetGeneCount(); ++position)
        {
            const bool open = window->GetGeneDialogs()->FindDialog(opened->GetGene(position)->GetUniqueID());
            EXPECT_EQ(open, position == row.position || static_cast<int>(position) == row.organ) << position;
        }
        // A click that leads to an organ also brings the gene list page forward; one that leads
        // nowhere must leave the page as it was.
        EXPECT_EQ(window->GetNotebook()->GetCurrentPage(),
                  row.organ < 0 ? shown : window->GetPage(PanelKind::GeneEditor));
        window->GetGeneDialogs()->CloseAll();
        RunEventsUntil([] { return !AnyLiveGeneDialog(); });
    }
}

namespace
{

// Asks the control for its context menu as a right click does and, while the toolkit's menu is
// open, notes its items and chooses the one with that label as a click on it would. The labels
// offered, with their help texts; none when no menu opened.
std::vector<std::pair<wxString, wxString>> ChooseFromContextMenu(wxWindow& clicked, const wxString& label)
{
    // The menu's opening is reported to the top-level window, so that is where the handler is
    // bound.
    wxWindow* owner = wxGetTopLevelParent(&clicked);
    std::vector<std::pair<wxString, wxString>> offered;
    // Shared with the deferred call, which may run after the menu has closed or even after this
    // function has returned. The call checks the flag before it touches the menu, whose pointers
    // are valid only while it is open.
    const auto stillOpen = std::make_shared<bool>(true);
    const auto onOpen = [&offered, owner, stillOpen, &label](wxMenuEvent& event)
    {
        // Lets the window's own handlers see the event as well.
        event.Skip();
        wxMenu* menu = event.GetMenu();
        // Takes note of the first menu only; a later opening, as from a submenu, would add its
        // items to the list a second time.
        if (!menu || !offered.empty())
            return;
        for (const wxMenuItem* item : menu->GetMenuItems())
            offered.emplace_back(item->GetItemLabelText(), item->GetHelp());
        const int id = menu->FindItem(label);
        GtkWidget* chosen = id == wxNOT_FOUND ? nullptr : menu->FindItem(id)->GetMenuItem();
        // The event arrives while the menu is still being opened. Deferring the choice lets the
        // toolkit finish that first, so the item is activated in an open menu.
        owner->CallAfter(
            [stillOpen, menu, chosen]
            {
                if (!*stillOpen)
                    return;
                // An item with the wanted label is activated as a click would do it. If there is
                // none, the menu is closed, since the request below does not return while it stays
                // open.
                if (chosen)
                    gtk_menu_shell_activate_item(GTK_MENU_SHELL(menu->m_menu), chosen, TRUE);
                else
                    gtk_menu_shell_deactivate(GTK_MENU_SHELL(menu->m_menu));
            });
    };
    owner->Bind(wxEVT_MENU_OPEN, onOpen);
    wxContextMenuEvent request(wxEVT_CONTEXT_MENU, clicked.GetId(), wxGetMousePosition());
    request.SetEventObject(&clicked);
    // Showing a context menu runs its own event loop, so this comes back after the deferred call
    // has closed the menu. When no menu opens it returns straight away and the list stays empty.
    clicked.ProcessWindowEvent(request);
    *stillOpen = false;
    // The handler refers to local variables and must be gone before this function returns.
    // wxWidgets finds a bound lambda by its address, so the same named object is passed to Bind
    // and Unbind.
    owner->Unbind(wxEVT_MENU_OPEN, onOpen);
    return offered;
}

} // namespace

// The affects row's menu selects the gene it names in the gene list, leaving the notebook on its
// page; a row that names no gene offers no menu.
TEST_F(BiochemistryDialogs, the_affects_rows_menu_shows_the_gene_it_names_in_the_gene_list)
{
    // Positions 1 and 4 are receptors on Current Organ, 2 is the organ, 3 the reaction, 5 a
    // receptor on Current Reaction and 6 an emitter on Current Organ. The receptor at 1 has no
    // organ above it. With the genus gene the list has seven rows.
    auto genome = GenomeOf(C3());
    genome->AddGene(Receptor(2, 0, 0));
    genome->AddGene(std::make_unique<OrganGene>());
    genome->AddGene(Reaction(0.5f));
    genome->AddGene(Receptor(2, 0, 0));
    genome->AddGene(Receptor(3, 0, 0));
    genome->AddGene(Emitter(2, 0, 0));
    OpenGenome(*genome);
    auto* list = dynamic_cast<GeneEditorPanel*>(window->GetPage(PanelKind::GeneEditor));
    ASSERT_NE(list, nullptr);
    // The list fills its rows once the window is idle after the load.
    ASSERT_TRUE(RunEventsUntil([&] { return list->GetList()->GetItemCount() == 7; }));
    const struct
    {
        const char* name;
        std::size_t position;
        bool emitter;
        std::vector<std::size_t> selected;
    } cases[] = {
        {"a receptor on Current Organ", 4, false, {2}},
        {"a receptor on Current Reaction", 5, false, {3}},
        {"an emitter on Current Organ", 6, true, {2}},
        {"a receptor with no organ above", 1, false, {}},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        // Every case starts from page 0 with nothing selected, so a selection left by the case
        // before cannot pass for this one's result.
        window->GetNotebook()->SetSelection(0);
        list->SelectGenes({}, false);
        StandardGeneDialog* dialog = nullptr;
        AttachmentBox* attachment = nullptr;
        if (entry.emitter)
        {
            // The two dialog types share a base class but each has its own attachment box, so both
            // pointers are taken here. The null checks keep a failed open from being dereferenced
            // before the assertion below reports it.
            auto* emitter = OpenAt<EmitterDialog>(entry.position);
            dialog = emitter;
            attachment = emitter ? &emitter->GetAttachment() : nullptr;
        }
        else
        {
            auto* receptor = OpenAt<ReceptorDialog>(entry.position);
            dialog = receptor;
            attachment = receptor ? &receptor->GetAttachment() : nullptr;
        }
        ASSERT_NE(dialog, nullptr);
        // The menu is opened on a control on the display, so the dialog must be shown there and
        // have its size first.
        ASSERT_TRUE(
            RunEventsUntil([&] { return dialog->IsShownOnScreen() && dialog->GetSize().GetWidth() > 0; }));
        AttachmentBox& box = *attachment;
        ASSERT_TRUE(box.GetAffectsText()->IsShown());
        const auto offered = ChooseFromContextMenu(*box.GetAffectsText(), "Show in Gene Editor");
        if (entry.selected.empty())
        {
            EXPECT_TRUE(box.IsAffectsInactive());
            EXPECT_TRUE(offered.empty());
        }
        else
        {
            ASSERT_EQ(offered.size(), 1u);
            EXPECT_EQ(offered[0].first, "Show in Gene Editor");
            EXPECT_EQ(offered[0].second, "");
        }
        EXPECT_EQ(list->GetSelectedGeneIndices(), entry.selected);
        EXPECT_EQ(window->GetNotebook()->GetSelection(), 0);
        window->GetGeneDialogs()->CloseAll();
        RunEventsUntil([] { return !AnyLiveGeneDialog(); });
    }
}

// The header's organ line offers its menu, which selects the organ gene in the gene list and raises
// the window, leaving the notebook on its page; a gene with no organ above has no menu.
TEST_F(BiochemistryDialogs,
       the_header_organ_lines_menu_selects_the_organ_in_the_gene_list_and_stays_on_the_page)
{
    // The receptors are at 1 and 4, the organs at 2 and 3 and an emitter at 5. The organ at 3 is
    // not expressed, so both genes below it belong to the one at 2.
    auto genome = GenomeOf(C3());
    genome->AddGene(Receptor(1, 0, 0));
    genome->AddGene(std::make_unique<OrganGene>());
    auto carried = std::make_unique<OrganGene>();
    carried->SetFlags(carried->GetFlags() | GeneFlags::DoNotExpress);
    genome->AddGene(std::move(carried));
    genome->AddGene(Receptor(1, 0, 0));
    genome->AddGene(Emitter(1, 0, 0));
    OpenGenome(*genome);
    auto* list = dynamic_cast<GeneEditorPanel*>(window->GetPage(PanelKind::GeneEditor));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(RunEventsUntil([&] { return list->GetList()->GetItemCount() == 6; }));
    const struct
    {
        const char* gene;
        std::size_t position;
        bool emitter;
        std::vector<std::size_t> selected;
    } rows[] = {
        {"a receptor below an unexpressed organ", 4, false, {2}},
        {"an emitter below it", 5, true, {2}},
        {"a receptor before every organ", 1, false, {}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.gene);
        list->SelectGenes({}, false);
        ShowAnotherPageThanTheGeneList();
        wxWindow* shown = window->GetNotebook()->GetCurrentPage();
        // The two branches give pointers to different classes, so one of them is cast to the base
        // class to give the conditional expression a common type.
        StandardGeneDialog* dialog =
            row.emitter ? static_cast<StandardGeneDialog*>(OpenAt<EmitterDialog>(row.position))
                        : OpenAt<ReceptorDialog>(row.position);
        ASSERT_NE(dialog, nullptr);
        wxWindow* line = dialog->GetHeaderControls().organText;
        ASSERT_NE(line, nullptr);
        ASSERT_TRUE(RunEventsUntil([line] { return line->IsShownOnScreen(); }));
        const auto offered = ChooseFromContextMenu(*line, "Show in Gene Editor");
        if (row.selected.empty())
        {
            EXPECT_TRUE(offered.empty());
        }
        else
        {
            ASSERT_EQ(offered.size(), 1u);
            EXPECT_EQ(offered[0].first, "Show in Gene Editor");
        }
        // The list may take the selection once the menu has closed.
        RunEventsUntil([&] { return list->GetSelectedGeneIndices() == row.selected; });
        // The wait above may run out without failing the test; this check then reports which genes
        // were selected instead.
        EXPECT_EQ(list->GetSelectedGeneIndices(), row.selected);
        EXPECT_EQ(window->GetNotebook()->GetCurrentPage(), shown) << "the page stays";
        window->GetGeneDialogs()->CloseAll();
        RunEventsUntil([] { return !AnyLiveGeneDialog(); });
    }
}

// Each load of the header shows a stage past the last as one entry of its own after the seven,
// and drops the one an earlier load added.
TEST_F(BiochemistryDialogs, each_header_load_keeps_at_most_one_entry_past_the_seven_stages)
{
    auto genome = GenomeOf(C3());
    auto receptor = Receptor(1, 0, 0);
    // Stages 0 to 6 have entries of their own; 200 needs the extra one.
    receptor->SetSwitchOn(200);
    genome->AddGene(std::move(receptor));
    OpenGenome(*genome);
    auto* dialog = OpenAt<ReceptorDialog>(1);
    ASSERT_NE(dialog, nullptr);
    wxControl* stage = dialog->GetHeaderControls().switchOnChoice;
    ASSERT_NE(stage, nullptr);
    // The rows follow each other in one open dialog. From 200 to 100 the count must stay at 8,
    // which shows that the old extra entry was replaced; 4 removes it again, and 9 adds a new one
    // at index 7.
    const struct
    {
        int switchOn;
        unsigned entries;
        int selected;
    } loads[] = {{200, 8, 7}, {100, 8, 7}, {4, 7, 4}, {9, 8, 7}};
    for (const auto& load : loads)
    {
        SCOPED_TRACE(load.switchOn);
        // The first row describes the gene as it was opened, so there is nothing to change before
        // it is checked.
        if (opened->GetGene(1)->GetSwitchOn() != load.switchOn)
        {
            std::unique_ptr<Gene> changed = opened->GetGene(1)->Clone();
            changed->SetSwitchOn(static_cast<std::uint8_t>(load.switchOn));
            // The change goes through the command history while the dialog is open, which is what
            // makes the dialog load its header again.
            window->GetCommandHistory()->Execute(
                std::make_unique<ReplaceGeneCommand>(opened, 1, std::move(changed)));
            FlushPendingWork();
        }
        // It has to be the same dialog. A newly opened one would start with a fresh list and prove
        // nothing about leftover entries.
        ASSERT_EQ(window->GetGeneDialogs()->FindDialog(opened->GetGene(1)->GetUniqueID()), dialog);
        EXPECT_EQ(ChoiceControlUtils::GetCount(stage), load.entries);
        EXPECT_EQ(ChoiceControlUtils::GetSelection(stage), load.selected);
        // The extra entry shows the stored number in brackets, "(200)" for the first row, so an
        // extra entry left over from an earlier load would be noticed by its text.
        if (load.switchOn >= 7)
        {
            EXPECT_NE(
                ChoiceControlUtils::GetStringSelection(stage).Find(wxString::Format("(%d)", load.switchOn)),
                wxNOT_FOUND)
                << ChoiceControlUtils::GetStringSelection(stage);
        }
    }
}

// The dialogs show a few bits of each flag byte. The bytes chosen here have the remaining bits set
// as well, so a save that built the byte from the boxes alone would lose them.
TEST_F(BiochemistryDialogs, receptor_and_emitter_flags_keep_their_other_bits_and_the_gain_slider_reports)
{
    auto genome = GenomeOf(C3());
    auto receptor = Receptor(1, 0, 0);
    // 253 is every bit except 2, the one for digital mode. Clearing the output box takes away 1
    // and ticking digital adds 2, which makes 254.
    receptor->SetReceptorFlags(253);
    receptor->SetThreshold(0.5f);
    genome->AddGene(std::move(receptor));
    auto emitter = Emitter(1, 0, 0);
    // 249 lacks the bits 2 for digital and 4 for invert. Turning both on gives 255, and the
    // clear-source setting stays on throughout.
    emitter->SetEmitterFlags(249);
    genome->AddGene(std::move(emitter));
    OpenGenome(*genome);

    auto* receptorDialog = OpenAt<ReceptorDialog>(1);
    ASSERT_NE(receptorDialog, nullptr);
    EXPECT_EQ(receptorDialog->GetThresholdRow().slider->GetValue(), 128);
    EXPECT_EQ(receptorDialog->GetThresholdRow().textBox->GetValue(), "0.502");
    EXPECT_TRUE(receptorDialog->GetOutputReducesBox()->GetValue());
    receptorDialog->GetOutputReducesBox()->SetValue(false);
    receptorDialog->GetDigitalBox()->SetValue(true);
    PressOK(receptorDialog);
    EXPECT_EQ(static_cast<const ReceptorGene*>(opened->GetGene(1))->GetReceptorFlags(), 254);
    EXPECT_EQ(static_cast<const ReceptorGene*>(opened->GetGene(1))->GetThreshold(), 128.0f / 255.0f);

    auto* emitterDialog = OpenAt<EmitterDialog>(2);
    ASSERT_NE(emitterDialog, nullptr);
    EXPECT_TRUE(emitterDialog->GetAnalogueButton()->GetValue());
    EXPECT_TRUE(emitterDialog->GetClearSourceBox()->GetValue());
    emitterDialog->GetDigitalButton()->SetValue(true);
    emitterDialog->GetInvertBox()->SetValue(true);
    // Sent with an event, since the status text and text box are updated when the slider reports a
    // move. 128 / 255 shows as 0.502.
    MoveSlider(emitterDialog->GetGainRow().slider, 128);
    EXPECT_EQ(static_cast<wxFrame*>(window->GetFrame())->GetStatusBar()->GetStatusText(1), "Gain: 0.502");
    EXPECT_EQ(emitterDialog->GetGainRow().textBox->GetValue(), "0.502");
    MoveSlider(emitterDialog->GetRateRow().slider, 3);
    // The rate byte works as a divisor: 3 stands for one part in three, so the text gives both the
    // fraction and its value.
    EXPECT_EQ(static_cast<wxFrame*>(window->GetFrame())->GetStatusBar()->GetStatusText(1),
              "Rate: 1/3 = 0.333");
    MoveSlider(emitterDialog->GetThresholdRow().slider, 0);
    EXPECT_EQ(static_cast<wxFrame*>(window->GetFrame())->GetStatusBar()->GetStatusText(1),
              "Threshold: 0.000");
    PressOK(emitterDialog);
    const auto* saved = static_cast<const EmitterGene*>(opened->GetGene(2));
    EXPECT_EQ(saved->GetEmitterFlags(), 255);
    EXPECT_EQ(saved->GetGain(), 128.0f / 255.0f);
    EXPECT_EQ(saved->GetRate(), 3);
}

// The genes of each batch differ in the fields left unticked, such as tissue or locus, so any
// value copied from the first gene to the second would be seen.
TEST_F(BiochemistryDialogs, selected_field_batches_of_receptors_and_emitters_write_only_the_ticked_fields)
{
    auto genome = GenomeOf(C3());
    genome->AddGene(Receptor(1, 2, 1));
    genome->AddGene(Receptor(1, 3, 0));
    genome->AddGene(Emitter(1, 4, 5));
    auto digitalEmitter = Emitter(1, 0, 2);
    digitalEmitter->SetEmitterFlags(255);
    genome->AddGene(std::move(digitalEmitter));
    OpenGenome(*genome);

    auto* receptors = dynamic_cast<ReceptorDialog*>(OpenBatchGeneDialog(
        MakeBatchDialogContext(window, {opened->GetGene(1), opened->GetGene(2)}, {1, 2}, true)));
    ASSERT_NE(receptors, nullptr);
    EXPECT_EQ(FieldSelectionLabels(receptors),
              (std::vector<std::string>{"Location (Organ, Tissue, Locus)", "Chemical", "Threshold", "Nominal",
                                        "Gain", "Output REDUCES with increased stimulation",
                                        "Digital (output = nominal +/- gain if sig > threshold)"}));
    EXPECT_FALSE(receptors->GetGainRow().slider->IsEnabled());
    EXPECT_FALSE(receptors->GetAttachment().GetOrganChoice()->IsEnabled());
    RunEventsUntil([&] { return receptors->GetSize().GetWidth() > 0; });
    SaveScreenshot(*receptors, "receptor-selected-fields.png");
    Tick(FindFieldSelection(receptors), "gain");
    EXPECT_TRUE(receptors->GetGainRow().slider->IsEnabled());
    receptors->GetGainRow().slider->SetValue(51);
    // Digital mode is one bit of the flag byte but a field of its own, so ticking it must write
    // that bit and leave the output-reduces bit of the same byte to each gene.
    Tick(FindFieldSelection(receptors), "digital_mode");
    receptors->GetDigitalBox()->SetValue(true);
    PressOK(receptors);
    EXPECT_EQ(UndoLabel(), "Undo Edit 2 Receptor Genes");
    // Both receptors get the new gain and the digital bit, 2, while they keep tissues 2 and 3 and
    // chemical 12.
    for (const auto& [position, tissue] : {std::pair{1, 2}, std::pair{2, 3}})
    {
        const auto* gene =
            static_cast<const ReceptorGene*>(opened->GetGene(static_cast<std::size_t>(position)));
        EXPECT_EQ(gene->GetGain(), 51.0f / 255.0f);
        EXPECT_EQ(gene->GetReceptorFlags(), 2);
        EXPECT_EQ(gene->GetTissue(), tissue);
        EXPECT_EQ(gene->GetChemical(), 12);
    }

    auto* emitters = dynamic_cast<EmitterDialog*>(OpenBatchGeneDialog(
        MakeBatchDialogContext(window, {opened->GetGene(3), opened->GetGene(4)}, {3, 4}, true)));
    ASSERT_NE(emitters, nullptr);
    EXPECT_EQ(
        FieldSelectionLabels(emitters),
        (std::vector<std::string>{"Location (Organ, Tissue, Locus)", "Emitter Type (Analogue/Digital)",
                                  "Chemical", "Threshold", "Sample Rate", "Gain",
                                  "Clear source byte after reading", "Invert input signal (s = 1 - s)"}));
    EXPECT_FALSE(emitters->FindWindow(EmitterDialog::NotesId)->IsEnabled());
    RunEventsUntil([&] { return emitters->GetSize().GetWidth() > 0; });
    SaveScreenshot(*emitters, "emitter-selected-fields.png");
    // Analogue is the digital bit cleared. The first emitter's 0 stays 0, and the second goes from
    // 255 to 253, losing the bit worth 2 and none of the others.
    Tick(FindFieldSelection(emitters), "emitter_type");
    emitters->GetAnalogueButton()->SetValue(true);
    PressOK(emitters);
    EXPECT_EQ(static_cast<const EmitterGene*>(opened->GetGene(3))->GetEmitterFlags(), 0);
    EXPECT_EQ(static_cast<const EmitterGene*>(opened->GetGene(4))->GetEmitterFlags(), 253);
    EXPECT_EQ(static_cast<const EmitterGene*>(opened->GetGene(4))->GetLocus(), 2);
}

// Each box of a selective batch enables its controls; a control given a new value writes exactly
// its field into every gene of the batch. A batch of half-lives has no field selection.
TEST_F(BiochemistryDialogs, every_ticked_field_of_a_selective_batch_writes_that_field_alone)
{
    CheckEachTypeOfEachGeneration(CheckEveryTickedFieldWritesItself);
}

// A control of a single gene given a new value writes exactly its field into that gene.
TEST_F(BiochemistryDialogs, every_control_of_a_single_gene_writes_its_field_alone)
{
    CheckEachTypeOfEachGeneration(CheckEveryFieldControlOfASingleGeneWritesItself);
}

// A new gene belongs to no genome while its dialog is open, so the dialog must take the generation
// and the lobes from the genome passed in the context.
TEST_F(BiochemistryDialogs, new_receptors_and_emitters_follow_the_genome_they_are_made_for)
{
    auto genome = GenomeOf(C2());
    genome->AddGene(Lobe("lobe", 0, 4, 4));
    OpenGenome(*genome);
    // A DNA2 brain locus is no neuron pair, though the new gene has no genome yet.
    auto* receptor = dynamic_cast<ReceptorDialog*>(CreateDialogForGeneType(
        MakeNewGeneDialogContext(window->GetFrame(), Receptor(0, 0, 5), opened, DialogContext::NoPosition)));
    ASSERT_NE(receptor, nullptr);
    // In a DNA3 genome locus 5 would be split into neuron 1 and variable 1. Here it must stay a
    // plain locus and be saved as 5.
    EXPECT_FALSE(receptor->GetAttachment().InNeuronMode());
    EXPECT_EQ(EntriesOf(receptor->GetAttachment().GetOrganChoice()).size(), 3u);
    PressOK(receptor);
    // Without a position the new gene goes to the end: after the genus gene and the lobe it is at
    // index 2, and the emitter that follows is at 3.
    ASSERT_EQ(opened->GetGeneCount(), 3u);
    EXPECT_EQ(static_cast<const ReceptorGene*>(opened->GetGene(2))->GetLocus(), 5);

    auto* emitter = dynamic_cast<EmitterDialog*>(CreateDialogForGeneType(
        MakeNewGeneDialogContext(window->GetFrame(), Emitter(0, 0, 2), opened, DialogContext::NoPosition)));
    ASSERT_NE(emitter, nullptr);
    RunEventsUntil([&] { return emitter->GetSize().GetWidth() > 0; });
    PressOK(emitter);
    ASSERT_EQ(opened->GetGeneCount(), 4u);
    EXPECT_EQ(static_cast<const EmitterGene*>(opened->GetGene(3))->GetLocus(), 2);
    // The two insertions are separate commands, so one undo removes the emitter and leaves the
    // receptor.
    window->GetCommandHistory()->Undo();
    EXPECT_EQ(opened->GetGeneCount(), 3u);
}

// One genome and one half of the subtypes a test, so that each stays within the time a test may
// take: the receptors and emitters (subtypes 0 and 1), or the others.
class SharedGenomeRoundTrip : public BiochemistryDialogs,
                              public testing::WithParamInterface<std::tuple<const char*, bool>>
{
};

TEST_P(SharedGenomeRoundTrip, every_biochemistry_gene_saves_back_unchanged_through_ok)
{
    const std::string name = std::get<0>(GetParam());
    const bool attachments = std::get<1>(GetParam());
    if (!FindFixture("genomes/" + name))
        GTEST_SKIP() << "fixture " << name << " not found";
    OpenFixture(name);
    GenomeWriter writer(opened->GetGameVersion());
    // The genome is compared in its serialized form, so a change in any byte of any gene is
    // caught, including fields this test knows nothing about.
    const ByteVector before = writer.Serialize(*opened);
    std::set<int> shot;
    for (std::size_t position = 0; position < opened->GetGeneCount(); ++position)
    {
        const Gene* gene = opened->GetGene(position);
        // Keeps the genes of type 1 that belong to this half. With the flag true, subtypes 0 and 1
        // are checked; with it false, those from 2 up.
        if (gene->GetType() != 1 || (gene->GetSubtype() < 2) != attachments)
            continue;
        BaseGeneDialog* dialog = OpenOrRaiseGeneDialog(window, opened->GetGene(position), opened, position);
        ASSERT_NE(dialog, nullptr) << name << " " << position;
        // insert reports true the first time a subtype is seen, so there is one screenshot for
        // each subtype up to 2 and not one for each gene.
        if (gene->GetSubtype() <= 2 && shot.insert(gene->GetSubtype()).second)
        {
            RunEventsUntil([&] { return dialog->GetSize().GetWidth() > 0; });
            SaveScreenshot(*dialog, gene->GetTypeName() + "-" + name + ".png");
        }
        // Filling the controls from the gene must not count as an edit; otherwise a dialog that
        // was merely opened would seem to have changes to lose.
        EXPECT_FALSE(GeneDialogInterfaceOf(dialog)->HasUnappliedEdits()) << name << " " << position;
        PressOK(dialog);
        // Destroyed one at a time, as a user closes them, rather than all at the end.
        RunEventsUntil([] { return !AnyLiveGeneDialog(); });
    }
    // Shows that at least one gene was opened and confirmed. Without it a genome with no matching
    // gene would pass the comparison below untested.
    ASSERT_TRUE(window->GetCommandHistory()->CanUndo());
    EXPECT_EQ(writer.Serialize(*opened), before) << name;
    opened->SetModified(false);
}

// Three genomes and two halves give six tests. GoogleTest needs distinct names within a suite, so
// the half is added to the fixture's name.
INSTANTIATE_TEST_SUITE_P(SharedGenomes, SharedGenomeRoundTrip,
                         testing::Combine(testing::Values("c1-mum1.gen", "c2-export.gen", "c3-lilo.gen"),
                                          testing::Bool()),
                         [](const testing::TestParamInfo<SharedGenomeRoundTrip::ParamType>& info)
                         {
                             return FixtureTestName(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "_receptors_and_emitters" : "_other_subtypes");
                         });

} // namespace

// The affects row lights as a link under the display's pointer and goes back once it leaves.
TEST_F(BiochemistryDialogs, the_affects_row_lights_under_the_pointer)
{
    auto genome = GenomeOf(C3());
    genome->AddGene(std::make_unique<OrganGene>());
    genome->AddGene(Receptor(2, 0, 1));
    OpenGenome(*genome);
    auto* dialog = OpenAt<ReceptorDialog>(2);
    ASSERT_NE(dialog, nullptr);
    wxWindow& affects = *dialog->GetAttachment().GetAffectsText();
    ASSERT_FALSE(dialog->GetAttachment().IsAffectsInactive());
    dialog->Raise();
    ASSERT_TRUE(RunEventsUntil([&] { return affects.IsShownOnScreen() && affects.GetSize().x > 0; }));
    // Moves the display's real pointer instead of sending events to the control, so that entering
    // and leaving are reported by the toolkit itself.
    wxUIActionSimulator simulator;
    const auto moveTo = [&simulator](const wxPoint& point)
    {
        simulator.MouseMove(point);
        // The move is only a request to the display, so wait until the pointer is reported at the
        // new place.
        RunEventsUntil([point] { return wxGetMousePosition() == point; });
    };
    // Starts 30 pixels above the row, so that the next move truly enters it and the plain link
    // colour can be confirmed first.
    moveTo(affects.GetScreenRect().GetLeftTop() - wxPoint(0, 30));
    ASSERT_EQ(affects.GetForegroundColour(), ThemedLinkColor());
    moveTo(affects.GetScreenRect().GetLeftTop() + wxPoint(5, affects.GetSize().y / 2));
    // The colour changes when the enter event is handled, some time after the pointer has arrived,
    // so it is polled. The underline is set by then and can be read directly.
    EXPECT_TRUE(RunEventsUntil([&] { return affects.GetForegroundColour() == ThemedAccentColor(); }));
    EXPECT_TRUE(affects.GetFont().GetUnderlined());
    moveTo(affects.GetScreenRect().GetLeftTop() - wxPoint(0, 30));
    EXPECT_TRUE(RunEventsUntil([&] { return affects.GetForegroundColour() == ThemedLinkColor(); }));
    EXPECT_FALSE(affects.GetFont().GetUnderlined());
}

// An undo while a receptor's or an emitter's editor is open shows the gene as it is again.
TEST_F(BiochemistryDialogs, an_undo_reloads_an_open_receptor_or_emitter)
{
    auto genome = GenomeOf(C3());
    genome->AddGene(Receptor(2, 0, 1));
    genome->AddGene(Emitter(2, 0, 0));
    OpenGenome(*genome);
    for (const std::size_t position : {1u, 2u})
    {
        SCOPED_TRACE(position);
        // Reads the stored organ from whichever gene type is at the position. The gene is fetched
        // on every call because an edit or undo may put another object there.
        const auto organ = [this, position]
        {
            auto* gene = opened->GetGene(position);
            auto* receptor = dynamic_cast<ReceptorGene*>(gene);
            return receptor ? receptor->GetOrgan() : dynamic_cast<EmitterGene*>(gene)->GetOrgan();
        };
        // Opens the dialog on the first call and finds the same one again while it stays open, so
        // it can be called before and after the control is used.
        const auto organChoice = [this, position]
        {
            auto* dialog = OpenAt<BiochemistryGeneDialog>(position);
            if (auto* receptor = dynamic_cast<ReceptorDialog*>(dialog))
                return receptor->GetAttachment().GetOrganChoice();
            return dynamic_cast<EmitterDialog*>(dialog)->GetAttachment().GetOrganChoice();
        };
        const int before = ChoiceControlUtils::GetSelection(organChoice());
        // Any entry other than the present one will do. Both genes start on Current Organ, so this
        // takes entry 0, Brain.
        const int other = before == 0 ? 1 : 0;
        Choose(organChoice(), other);
        PressOK(OpenAt<BiochemistryGeneDialog>(position));
        RunEventsUntil([] { return !AnyLiveGeneDialog(); });
        ASSERT_NE(organ(), 2);
        // This pointer is kept across the undo. The dialog must reload into the same control,
        // which the check after the undo reads without opening anything.
        wxControl* reopened = organChoice();
        EXPECT_EQ(ChoiceControlUtils::GetSelection(reopened), other);
        window->GetCommandHistory()->Undo();
        EXPECT_EQ(organ(), 2);
        EXPECT_EQ(ChoiceControlUtils::GetSelection(reopened), before);
        window->GetGeneDialogs()->CloseAll();
        RunEventsUntil([] { return !AnyLiveGeneDialog(); });
    }
}

// Moving the half-life slider describes the value it comes to.
TEST_F(BiochemistryDialogs, the_half_life_slider_describes_where_it_is_moved)
{
    auto genome = GenomeOf(C3());
    genome->AddGene(std::make_unique<HalfLivesGene>());
    OpenGenome(*genome);
    auto* dialog = OpenAt<HalfLivesDialog>(1);
    ASSERT_NE(dialog, nullptr);
    for (const int position : {37, 200})
    {
        SCOPED_TRACE(position);
        MoveSlider(dialog->GetHalfLifeRow().slider, position);
        // The expected text comes from the function that describes half-lives, so this test checks
        // that the label follows the slider; the wording itself is fixed in the test for the three
        // generations.
        EXPECT_EQ(dialog->GetDescription(),
                  wxString::FromUTF8(DescribeHalfLife(static_cast<std::uint8_t>(position), C3())));
    }
}
