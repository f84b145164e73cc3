/*
 * Lets the user choose which genes a paste takes when some depend on others. The constructor turns
 * the clipboard data and dependency report into entries, one per list row, and each tick change
 * goes through UpdateControls, which copies the ticks into the entries and refreshes the other
 * controls from them. Each closing button records a mode through Finish, and GetGenesToPaste later
 * works out the genes from that mode and the entries.
 */
#include "ui/SmartPasteDialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "io/GeneClipboardText.h"
#include "model/Genome.h"
#include "ui/DpiScaling.h"
#include "ui/Prompt.h"
#include "ui/WorkArea.h"

// Data and report are kept as references, so both must outlive the dialog, including the later
// call of GetGenesToPaste. Entries are built from them once, here.
SmartPasteDialog::SmartPasteDialog(wxWindow* parent, const ClipboardGeneData& data,
                                   const DependencyReport& report, const Genome*)
    : wxDialog(parent, wxID_ANY, "Dependency Check", wxDefaultPosition,
               ScaleSizeForDpi(wxSize(600, 500), parent), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      data(data), report(report), entries(BuildSmartPasteEntries(data, report))
{
    auto* main = new wxBoxSizer(wxVERTICAL);
    main->Add(
        new wxStaticText(this, wxID_ANY, wxString::FromUTF8(SmartPasteSummary(data.genes.size(), report))), 0,
        wxEXPAND | wxALL, 10);

    auto* genesBox = new wxStaticBoxSizer(wxVERTICAL, this, "Genes to Paste");
    geneList =
        new wxCheckListBox(genesBox->GetStaticBox(), wxID_ANY, wxDefaultPosition, FromDIP(wxSize(-1, 200)));
    genesBox->Add(geneList, 1, wxEXPAND | wxALL, FromDIP(5));
    selectAll = new wxCheckBox(genesBox->GetStaticBox(), wxID_ANY, "Select All");
    genesBox->Add(selectAll, 0, wxALL, FromDIP(5));
    main->Add(genesBox, 1, wxEXPAND | wxALL, FromDIP(10));

    // With nothing to warn about the box is left out and the warnings pointer stays null, which
    // UpdateControls tests for.
    if (!report.messages.empty() || !report.affectedGenes.empty())
    {
        auto* warningsBox = new wxStaticBoxSizer(wxVERTICAL, this, "Warnings");
        warnings = new wxTextCtrl(warningsBox->GetStaticBox(), wxID_ANY, "", wxDefaultPosition,
                                  FromDIP(wxSize(-1, 100)), wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
        warnings->SetBackgroundColour(wxColour(255, 255, 230));
        warningsBox->Add(warnings, 1, wxEXPAND | wxALL, FromDIP(5));
        main->Add(warningsBox, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    }

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // Offered only when the report adds genes or has messages; otherwise there is nothing to leave
    // out.
    if (!report.genesToAdd.empty() || !report.messages.empty())
    {
        auto* without = new wxButton(this, wxID_IGNORE, "Paste Without Dependencies");
        without->SetToolTip("Paste only the originally copied genes, ignoring missing dependencies");
        buttons->Add(without, 0, wxALL | wxALIGN_CENTER_VERTICAL, FromDIP(5));
        without->Bind(wxEVT_BUTTON, &SmartPasteDialog::OnPasteWithoutDependencies, this);
    }
    buttons->AddStretchSpacer();
    auto* standard = new wxStdDialogButtonSizer();
    auto* pasteAll = new wxButton(this, wxID_OK, "Paste All");
    pasteAll->SetDefault();
    pasteSelected = new wxButton(this, wxID_APPLY, "Paste Selected");
    standard->AddButton(pasteAll);
    standard->AddButton(pasteSelected);
    standard->AddButton(new wxButton(this, wxID_CANCEL, "Cancel"));
    // Realize puts the buttons in the platform's order, so it comes after the last AddButton.
    standard->Realize();
    buttons->Add(standard, 0, wxALIGN_CENTER_VERTICAL);
    main->Add(buttons, 0, wxEXPAND | wxALL, FromDIP(10));

    // Append returns the new row, which is ticked straight away. Rows follow the order of entries,
    // so row k stands for entries[k]; ReadChecks relies on this.
    for (const SmartPasteEntry& entry : entries)
        geneList->Check(geneList->Append(wxString::FromUTF8(SmartPasteEntryText(entry))), true);
    // Needs the rows in place: it derives the first state of Select All, Paste Selected and the
    // warnings from their ticks.
    UpdateControls();

    SetSizer(main);
    Bind(wxEVT_BUTTON, &SmartPasteDialog::OnPasteAll, this, wxID_OK);
    Bind(wxEVT_BUTTON, &SmartPasteDialog::OnPasteSelected, this, wxID_APPLY);
    Bind(wxEVT_BUTTON, &SmartPasteDialog::OnCancel, this, wxID_CANCEL);
    selectAll->Bind(wxEVT_CHECKBOX, &SmartPasteDialog::OnSelectAll, this);
    geneList->Bind(wxEVT_CHECKLISTBOX, &SmartPasteDialog::OnItemToggled, this);
    Layout();
    CentreOnParent(wxBOTH);
    FitInsideWorkArea(this);
}

// The mode is Cancel until a button sets another, so a dialog that was not finished counts as
// cancelled.
std::vector<Gene*> SmartPasteDialog::GetGenesToPaste() const
{
    return GetSmartPasteGenes(mode, entries, data.sourceGenome.get());
}

void SmartPasteDialog::ReadChecks()
{
    for (std::size_t k = 0; k < entries.size(); ++k)
        entries[k].checked = geneList->IsChecked(static_cast<unsigned int>(k));
}

// With two of three entries ticked, all is false and any is true: Select All is cleared and Paste
// Selected is enabled. With no entries all is true and any is false, so Select All is ticked and
// Paste Selected disabled.
void SmartPasteDialog::UpdateControls()
{
    ReadChecks();
    const bool all =
        std::all_of(entries.begin(), entries.end(), [](const SmartPasteEntry& e) { return e.checked; });
    const bool any =
        std::any_of(entries.begin(), entries.end(), [](const SmartPasteEntry& e) { return e.checked; });
    selectAll->SetValue(all);
    pasteSelected->Enable(any);
    // ChangeValue, unlike SetValue on a text control, sends no text event.
    if (warnings)
        warnings->ChangeValue(wxString::FromUTF8(SmartPasteWarnings(report, entries)));
}

void SmartPasteDialog::Finish(SmartPasteMode chosen, int code)
{
    // The mode is stored first, so it is already right when the caller's ShowModal returns.
    mode = chosen;
    FinishDialog(*this, code);
}

void SmartPasteDialog::OnPasteAll(wxCommandEvent&)
{
    Finish(SmartPasteMode::All, wxID_OK);
}

void SmartPasteDialog::OnPasteSelected(wxCommandEvent&)
{
    // The button's id is wxID_APPLY but the dialog ends with wxID_OK, so a caller tests one code
    // for every kind of paste and gets the difference from GetPasteMode.
    Finish(SmartPasteMode::Selected, wxID_OK);
}

void SmartPasteDialog::OnCancel(wxCommandEvent&)
{
    Finish(SmartPasteMode::Cancel, wxID_CANCEL);
}

void SmartPasteDialog::OnPasteWithoutDependencies(wxCommandEvent&)
{
    PromptMessage question;
    question.parent = this;
    question.caption = "Confirm Paste Without Dependencies";
    question.text = wxString::FromUTF8(SmartPasteConfirmation(report));
    question.icon = PromptIcon::Warning;
    question.buttons = PromptButtons::YesNo;
    question.noIsDefault = true;
    // Any other answer leaves the dialog open with its mode and ticks unchanged.
    if (GetPrompt().ShowMessage(question) == PromptAnswer::Yes)
        Finish(SmartPasteMode::WithoutDependencies, wxID_OK);
}

void SmartPasteDialog::OnSelectAll(wxCommandEvent&)
{
    // Check from code sends no toggle event, so OnItemToggled does not run for these rows and one
    // UpdateControls after the loop brings everything up to date.
    for (unsigned int k = 0; k < geneList->GetCount(); ++k)
        geneList->Check(k, selectAll->GetValue());
    UpdateControls();
}

void SmartPasteDialog::OnItemToggled(wxCommandEvent&)
{
    UpdateControls();
}
