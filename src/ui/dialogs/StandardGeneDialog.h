#pragma once

#include "ui/dialogs/BaseGeneDialog.h"
#include "ui/dialogs/DialogContext.h"
#include "ui/dialogs/GeneEditDialogInterface.h"
#include "ui/dialogs/GeneHeaderUtils.h"

class Gene;
class Genome;
struct GeneTypeInfo;
class wxBoxSizer;
class wxCloseEvent;
class wxCommandEvent;

// What every gene dialog shares, so that a dialog only adds its own controls: it keeps its
// context and resolves its gene through it, builds the batch banner, the header box and the button
// row around the dialog's own controls, binds Notes, Cancel and closing, and answers the
// managers. A dialog derives from it, calls Build at the end of its constructor and implements
// CreateControls and LoadFromGene; OK is the dialog's own. Build throws std::runtime_error when the
// context names no gene of the dialog's class, which the factory reports.
class StandardGeneDialog : public BaseGeneDialog, public GeneEditDialogInterface
{
public:
    ~StandardGeneDialog() override;

    Gene* GetGene() const override;
    void ReloadFromGene() override { LoadFromGene(); }
    void RefreshHeader() override;
    void UpdateTitle() override;

    const DialogContext& GetContext() const { return context; }
    bool HasUnappliedEdits() const override { return edited; }
    void ShowGeneAgain(bool headerOnly) override;
    const GeneHeaderUtils::GeneHeaderControls& GetHeaderControls() const { return header; }

protected:
    StandardGeneDialog(DialogContext context, const GeneTypeInfo& geneType);

    // Builds the dialog hidden: title, banner (batch) or header box, the dialog's controls, the
    // button row; loads the gene, binds the buttons and keys and fits.
    void Build();
    // The dialog's own controls, added to the main sizer between the header and the buttons.
    virtual void CreateControls(wxWindow* parent, wxBoxSizer* mainSizer) = 0;
    // Every control, the header box included, shows the gene's values.
    virtual void LoadFromGene() = 0;
    // The header box's organ row is shown by the organ-member dialogs only.
    virtual bool ShowsOrgan() const { return false; }
    // The window id of the Notes button.
    virtual int GetNotesButtonId() const;
    // Escape and Ctrl+W cancel; false leaves Escape to the toolkit and Ctrl+W to nothing.
    virtual bool UsesDialogAccelerators() const { return true; }

    // The generation the dialog's genome is of: 3 without one.
    int GetGeneration() const;
    Genome* GetGenome() const { return context.GetGenome(); }
    const GeneTypeInfo& GetGeneType() const { return geneType; }
    wxString GetTypeWord() const;
    // The header box from the gene (LoadHeader, then LoadName).
    void LoadHeaderBox(const Gene* gene);
    // OK takes the dialog's keys out of the manager before its edit goes in, so that the change
    // does not reload the dialog; an edit that failed puts them back.
    void UnregisterBeforeApply() { UnregisterOnce(false); }
    void RegisterAgain();

    DialogContext context;
    GeneHeaderUtils::GeneHeaderControls header;

private:
    void OnCancel(wxCommandEvent& event);
    void OnNotes(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void UnregisterOnce(bool rebuildGenesMenu);
    void WatchForEdits(wxWindow* window);

    const GeneTypeInfo& geneType;
    std::uint64_t dialogGeneKey = 0;
    bool unregistered = false;
    bool edited = false;
    bool showingGene = false;
};
