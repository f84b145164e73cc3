#pragma once

#include <optional>
#include <string>
#include <vector>

#include "registry/GeneFieldRegistry.h"
#include "ui/dialogs/ApplyingGeneDialog.h"
#include "view/controls/FieldSelection.h"
#include "view/dialogs/ChoiceRules.h"

class FieldSelectionPanel;
class wxControl;

// A drop-down whose entries stand for bytes, keeping a loaded byte its list cannot show so that
// an untouched save writes it back.
struct ByteChoice
{
    ByteChoice() = default;
    ByteChoice(wxWindow* parent, int id, ChoiceEntries entries);

    void Load(std::int32_t value);
    // New entries, with the value selected.
    void Refill(ChoiceEntries newEntries, std::int32_t value);
    // Nothing without a selection.
    std::optional<std::uint8_t> Saved() const;

    wxControl* control = nullptr;
    ChoiceEntries entries;
};

// What the creature gene dialogs share: field bindings from the registry and the field selection
// of a selective batch. A dialog adds its controls, its load and SaveFields; one with an input
// check of its own overrides CheckOwnInput.
class CreatureGeneDialog : public ApplyingGeneDialog
{
public:
    // The control bound to the field; null where the dialog has none.
    wxWindow* GetFieldControl(const std::string& key) const;

protected:
    // batchDescription: "Edit %zu Gait Genes".
    CreatureGeneDialog(DialogContext context, const GeneTypeInfo& geneType, std::string batchDescription);

    // Build, then a batch's Notes button says why it does nothing.
    void BuildDialog();
    // The dialog's own fields into the gene; in a selective batch only the ticked ones.
    virtual void SaveFields(Gene* gene) = 0;
    // Not in a selective batch, or its box is ticked there.
    bool IsFieldWritten(const std::string& key) const;
    bool IsSelectiveBatch() const { return context.IsBatch() && context.selectedFieldsOnly; }
    // A selective batch's field panel (else nothing), added to the sizer: extras first, then the
    // generation's fields (only those of onlyKeys when it is not empty).
    void AddFieldSelectionPanel(wxWindow* parent, wxBoxSizer* mainSizer, int columns = 3,
                                const std::vector<FieldChoice>& extras = {},
                                const std::vector<std::string>& onlyKeys = {});
    // The control follows its field's box in the panel; nothing without a panel.
    void AddBatchControl(const std::string& key, wxWindow* control);

    // The generation's definition of the field; null where it has none.
    const GeneFieldDefinition* FindFieldDefinition(const std::string& key);
    // The definition, or "Registry Error" said and MissingFieldDefinition thrown.
    const GeneFieldDefinition& RequireFieldDefinition(const std::string& key);
    // A control made from the field's definition, moved by LoadBoundFields and SaveBoundFields and
    // following its box in a batch's panel.
    void BindField(const GeneFieldDefinition& field, wxWindow* control);
    void LoadBoundFields(const Gene* gene);
    void SaveBoundFields(Gene* gene);

    // The dialog's own check, then the bound fields': OK goes on only when every gene it writes
    // takes what the bound controls hold.
    bool CheckInput() final;
    virtual bool CheckOwnInput() { return true; }
    void SaveToGene(Gene* copy) override;

private:
    struct BoundField
    {
        GeneFieldDefinition field;
        wxWindow* control = nullptr;
    };

    // False, once the first refusal is said and its control focused, when a gene OK writes would
    // refuse a bound control's value.
    bool CheckBoundFields();

    FieldSelectionPanel* fieldPanel = nullptr;
    std::vector<GeneFieldDefinition> definitions;
    bool definitionsRead = false;
    std::vector<BoundField> boundFields;
};
