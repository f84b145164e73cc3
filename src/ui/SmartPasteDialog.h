#pragma once

#include <vector>

#include <wx/dialog.h>

#include "analysis/SmartPasteChoice.h"

class wxButton;
class wxCheckBox;
class wxCheckListBox;
class wxTextCtrl;

// The "Dependency Check" of a paste: the copied genes and the source genes they need, to paste
// all, the checked ones, or the copied genes alone.
class SmartPasteDialog : public wxDialog
{
public:
    SmartPasteDialog(wxWindow* parent, const ClipboardGeneData& data, const DependencyReport& report,
                     const Genome* targetGenome);

    // After wxID_OK, the genes of the chosen mode in dependency order; empty after a cancel. They
    // belong to the clipboard data and its source genome.
    std::vector<Gene*> GetGenesToPaste() const;
    SmartPasteMode GetPasteMode() const { return mode; }

    // The controls, for driving the dialog in tests.
    wxCheckListBox* GetGeneList() const { return geneList; }
    wxCheckBox* GetSelectAll() const { return selectAll; }
    wxTextCtrl* GetWarnings() const { return warnings; }

    // Handlers, public so that tests can press the buttons.
    void OnPasteAll(wxCommandEvent& event);
    void OnPasteSelected(wxCommandEvent& event);
    void OnPasteWithoutDependencies(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnSelectAll(wxCommandEvent& event);
    void OnItemToggled(wxCommandEvent& event);

private:
    void ReadChecks();
    void UpdateControls();
    void Finish(SmartPasteMode chosen, int code);

    const ClipboardGeneData& data;
    const DependencyReport& report;
    std::vector<SmartPasteEntry> entries;
    SmartPasteMode mode = SmartPasteMode::Cancel;
    wxCheckListBox* geneList = nullptr;
    wxCheckBox* selectAll = nullptr;
    wxTextCtrl* warnings = nullptr;
    wxButton* pasteSelected = nullptr;
};
