#pragma once

#include <string>

#include "ui/dialogs/StandardGeneDialog.h"
#include "view/dialogs/GeneEditApply.h"

// The OK of the creature and biochemistry gene dialogs: the dialog's values go into its gene, a
// new gene or copies of the batch genes as one command of the session's history (ApplyGeneEdit).
// A dialog adds SaveToGene; one with an input check overrides CheckInput.
class ApplyingGeneDialog : public StandardGeneDialog, protected GeneEditTarget
{
protected:
    // batchDescription: "Edit %zu Gait Genes".
    ApplyingGeneDialog(DialogContext context, const GeneTypeInfo& geneType, std::string batchDescription);

    void Unregister() override { UnregisterBeforeApply(); }
    void ShowError(const std::string& caption, const std::string& text) override;
    bool AskYesNo(const std::string& caption, const std::string& text) override;
    void Close() override { wxWindow::Close(false); }
    std::size_t GetBatchKeyCount() const override { return context.batchGeneKeys.size(); }
    std::vector<Gene*> GetBatchGenes() const override { return context.GetBatchGenes(); }
    Gene* FindExistingGene() const override { return context.IsNewGene() ? nullptr : GetGene(); }
    const Gene* GetNewGene() const override { return context.newGene.get(); }
    void DropNewGene() override;
    std::string GetNewGeneCaption() const override;
    std::string GetNewGeneNotes() const override { return context.pendingNotes.value_or(std::string()); }
    std::size_t GetInsertPosition() const override { return context.insertPosition; }

private:
    void OnOK(wxCommandEvent& event);

    std::string batchDescription;
};
