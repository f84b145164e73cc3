/*
 * Drives dialogs the way a user does: each row of one table opens a dialog, sets it up, clicks a
 * button inside the running modal loop and compares the code the dialog ended with. The row's
 * check then reads the result from the dialog object, which still exists because it is destroyed
 * only afterwards. The rows share the tract, the genome of three genes and a scripted prompt,
 * which must have received no message by the end.
 */
#include <functional>
#include <memory>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <gtest/gtest.h>

#include "analysis/AnalysisGenomes.h"
#include "analysis/DependencyReport.h"
#include "io/GeneClipboardText.h"
#include "model/GeneFactory.h"
#include "support/GameVersions.h"
#include "support/ScriptedPrompt.h"
#include "support/WindowTesting.h"
#include "ui/SelectGenomeFileDialog.h"
#include "ui/SmartPasteDialog.h"
#include "ui/dialogs/BulkHeaderEditDialog.h"
#include "ui/dialogs/EditDefaultHeaderDialog.h"
#include "ui/library/EditSnippetDialog.h"

namespace
{

// One copied tract whose two lobes only the source genome has, as the dependency check offers it.
struct CopiedTract
{
    // The lobes are added before the tract, so the tract has index 2, the one captured. The genome
    // here is local and ends with the constructor, so the dependency check has to read the source
    // genome held in data.
    CopiedTract()
    {
        auto genome = MakeGenome(C3());
        AddLobe(*genome, "verb", 1);
        AddLobe(*genome, "driv", 2);
        AddTract(*genome, "driv", "verb");
        data.CaptureSelection({2}, genome.get(), false);
        target = MakeGenome(C3());
        report = CheckPasteDependencies({data.genes[0].get()}, data.sourceGenome.get(), target.get());
    }
    ClipboardGeneData data;
    std::unique_ptr<Genome> target;
    DependencyReport report;
};

// Shows the dialog modal and clicks its button as the user does; the code it ended with, or -1
// when the click left it open.
int ClickWhileModal(wxDialog& dialog, int buttonId)
{
    // The cast gives null both for a missing window and for one that is not a button. The row then
    // fails at once instead of entering a modal loop that nothing would end.
    auto* button = dynamic_cast<wxButton*>(dialog.FindWindow(buttonId));
    EXPECT_NE(button, nullptr);
    if (!button)
        return -1;
    // Ends a dialog that the click left open, so that the row fails rather than waits for ever.
    wxTimer stillOpen;
    stillOpen.Bind(wxEVT_TIMER,
                   [&dialog](wxTimerEvent&)
                   {
                       // EndModal may only be called on a modal dialog, and the dialog can have
                       // closed between the start of the timer and its firing.
                       if (dialog.IsModal())
                           dialog.EndModal(-1);
                   });
    // ShowModal blocks until the dialog ends, so the click has to be queued before it. The queued
    // call runs once the modal loop handles events, and the timer it refers to lives until
    // ShowModal has returned.
    dialog.CallAfter(
        [&dialog, button, &stillOpen]
        {
            ClickButton(*button);
            // A click that worked leaves the dialog no longer modal, and no timer is needed.
            // Otherwise the timer ends it after 10 seconds with -1, which no row expects.
            if (dialog.IsModal())
                stillOpen.StartOnce(10000);
        });
    return dialog.ShowModal();
}

} // namespace

// Each button ends its dialog with its code and hands over what the dialog was set to.
TEST(DialogButtons, a_click_ends_the_dialog_with_its_choice)
{
    // Stands before the dialogs so that it covers every row; the last line of the test reads what
    // it collected.
    ScriptedPrompt prompt;
    const CopiedTract tract;
    const auto dna3 = MakeGenome(C3());
    // The batch edit row selects genes 0 and 2, so the genome needs at least three.
    for (int i = 0; i < 3; ++i)
        dna3->AddGene(CreateGene(1, 0));
    const struct
    {
        const char* name;
        std::function<wxDialog*()> open;
        int button;
        // The code can differ from the button's id: Paste Selected is wxID_APPLY but ends its
        // dialog with wxID_OK.
        int code;
        std::function<void(wxDialog&)> check;
    } rows[] = {
        {"Select Genome File: Cancel forgets the selected row",
         []
         {
             auto* dialog = new SelectGenomeFileDialog(nullptr, {"first.gen", "second.gen"});
             // Row 1 is "second.gen", yet after Cancel the chosen name has to be empty.
             dialog->GetList()->SetSelection(1);
             return dialog;
         },
         wxID_CANCEL, wxID_CANCEL,
         [](wxDialog& dialog)
         { EXPECT_EQ(dynamic_cast<SelectGenomeFileDialog&>(dialog).GetChosenName(), ""); }},
        {"Dependency Check: Paste Selected pastes the ticked genes",
         [&tract]
         {
             auto* dialog = new SmartPasteDialog(nullptr, tract.data, tract.report, tract.target.get());
             // Check changes the box without sending an event, so the event of a user's click is
             // sent by hand below. The box is changed first, so that a handler reading the list
             // finds it already unticked; the event's int carries the row, 1.
             dialog->GetGeneList()->Check(1, false);
             wxCommandEvent untick(wxEVT_CHECKLISTBOX, dialog->GetGeneList()->GetId());
             untick.SetInt(1);
             untick.SetEventObject(dialog->GetGeneList());
             dialog->GetGeneList()->GetEventHandler()->ProcessEvent(untick);
             return dialog;
         },
         wxID_APPLY, wxID_OK,
         [&tract](wxDialog& dialog)
         {
             auto& paste = dynamic_cast<SmartPasteDialog&>(dialog);
             EXPECT_EQ(paste.GetPasteMode(), SmartPasteMode::Selected);
             // Two missing lobes and the tract make three genes, and one unticked row leaves two.
             // The tract comes last, after the lobe it needs, and is the captured gene itself
             // rather than a copy, as the pointers are compared.
             EXPECT_EQ(paste.GetGenesToPaste().size(), 2u);
             EXPECT_EQ(paste.GetGenesToPaste().back(), tract.data.genes[0].get());
         }},
        {"Dependency Check: Cancel pastes nothing",
         [&tract] { return new SmartPasteDialog(nullptr, tract.data, tract.report, tract.target.get()); },
         wxID_CANCEL, wxID_CANCEL,
         [](wxDialog& dialog)
         { EXPECT_EQ(dynamic_cast<SmartPasteDialog&>(dialog).GetPasteMode(), SmartPasteMode::Cancel); }},
        {"Edit Snippet: OK takes the typed name",
         []
         {
             auto* dialog = new EditSnippetDialog(nullptr, "Save to Library");
             // The trailing space is deliberate: the name handed over must come without it.
             dialog->GetNameField()->ChangeValue("Pain reflex ");
             return dialog;
         },
         wxID_OK, wxID_OK,
         [](wxDialog& dialog)
         { EXPECT_EQ(dynamic_cast<EditSnippetDialog&>(dialog).GetMetadata().name, "Pain reflex"); }},
        {"Batch Edit Headers: Apply takes the ticked field",
         [&dna3]
         {
             auto* dialog = new BulkHeaderEditDialog(nullptr, {0, 2}, dna3.get(), false);
             wxCheckBox* box = dialog->GetFieldCheckBox(BulkHeaderEditDialog::DegreeField);
             // SetValue sends no event either, so the tick is followed by a hand-made checkbox
             // event with the box as its object.
             box->SetValue(true);
             wxCommandEvent tick(wxEVT_CHECKBOX, box->GetId());
             tick.SetEventObject(box);
             tick.SetInt(1);
             box->ProcessWindowEvent(tick);
             dialog->GetDegreeText()->ChangeValue("40");
             return dialog;
         },
         wxID_OK, wxID_OK,
         [](wxDialog& dialog)
         {
             const BulkHeaderEditValues& values = dynamic_cast<BulkHeaderEditDialog&>(dialog).GetValues();
             EXPECT_TRUE(values.applyMutabilityWeighting);
             EXPECT_EQ(values.mutabilityWeighting, 40);
         }},
        {"Edit Default Headers: OK takes the typed degree",
         []
         {
             auto* dialog = new EditDefaultHeaderDialog(nullptr, "Brain Lobe", GeneHeaderDefaults{});
             // The degree goes in as text and has to come out of the header as the number 40.
             dialog->GetDegreeText()->ChangeValue("40");
             return dialog;
         },
         wxID_OK, wxID_OK,
         [](wxDialog& dialog)
         { EXPECT_EQ(dynamic_cast<EditDefaultHeaderDialog&>(dialog).GetHeader().mutabilityWeighting, 40); }},
        {"Edit Default Headers: Cancel",
         [] { return new EditDefaultHeaderDialog(nullptr, "Brain Lobe", GeneHeaderDefaults{}); }, wxID_CANCEL,
         wxID_CANCEL, [](wxDialog&) {}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        wxDialog* dialog = row.open();
        EXPECT_EQ(ClickWhileModal(*dialog, row.button), row.code);
        // Must come before Destroy, since the check reads the dialog's fields and results.
        row.check(*dialog);
        dialog->Destroy();
    }
    EXPECT_TRUE(prompt.messages.empty());
}
