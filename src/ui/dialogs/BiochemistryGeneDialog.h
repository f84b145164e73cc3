#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/dialogs/ApplyingGeneDialog.h"

class DialogCacheManager;
class FieldSelectionPanel;

// What the biochemistry gene dialogs add to the standard frame and its OK: the field selection of
// "Batch Edit Selected Fields" and the disabled Notes button of a batch. A dialog implements
// SaveToGene (a batch gene's copy gets the body only; null writes the dialog's own gene together
// with its header and name) and calls BuildDialog last.
class BiochemistryGeneDialog : public ApplyingGeneDialog
{
protected:
    // A batch is described as "Edit 3 Receptor Genes".
    BiochemistryGeneDialog(DialogContext context, const GeneTypeInfo& geneType);

    void BuildDialog();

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
};
