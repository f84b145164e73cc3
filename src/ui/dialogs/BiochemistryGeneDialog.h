#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/dialogs/StandardGeneDialog.h"

class DialogCacheManager;
class FieldSelectionPanel;
class wxCommandEvent;

// What the biochemistry gene dialogs add to the standard frame: OK for one gene, a new gene or a
// batch (each one undoable command), the field selection of "Batch Edit Selected Fields", and the
// disabled Notes button of a batch. A dialog implements SaveToGene and calls BuildDialog last.
class BiochemistryGeneDialog : public StandardGeneDialog
{
protected:
    using StandardGeneDialog::StandardGeneDialog;

    void BuildDialog();

    // Writes the controls into target, a batch gene's copy, body only; null writes the dialog's
    // own gene together with its header and name.
    virtual void SaveToGene(Gene* target) = 0;
    // Checked before OK changes anything; false leaves the dialog open.
    virtual bool CheckValues() { return true; }

    // The field boxes of "Batch Edit Selected Fields", added to the sizer; nothing in other modes.
    // extraFields come first; onlyKeys, when given, are the registry fields offered.
    void AddFieldSelection(wxWindow* parent, wxBoxSizer* mainSizer, int columns,
                           const std::vector<std::pair<std::string, std::string>>& extraFields = {},
                           const std::vector<std::string>& onlyKeys = {});
    // The control follows its field's box.
    void AddFieldControl(const std::string& key, wxWindow* control);
    // Whether a save writes the field: always, except for the unticked fields of a selected-fields
    // batch.
    bool WritesField(const std::string& key) const;
    // Header and name of the dialog's own gene.
    void SaveHeaderAndName(Gene* gene);
    DialogCacheManager* GetDialogCache() const;
    // Runs a reload or refresh the framework asked for; an error is shown and the dialog stays
    // open with what it showed.
    void RunShowingErrors(const std::function<void()>& work);

    FieldSelectionPanel* fieldSelection = nullptr;

private:
    void OnOK(wxCommandEvent& event);
    // False when the dialog must stay open.
    bool Apply();
};
