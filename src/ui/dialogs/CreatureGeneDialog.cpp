/*
 * Moves values between a gene and the controls of its dialog, and tests them before OK writes
 * anything. A derived dialog looks up field definitions, makes a control for each and binds the
 * pair; loading, checking and saving then walk the same list of bound fields. In a selective batch
 * the field panel decides which of them are written. ByteChoice does the similar work for a single
 * drop-down, keeping its entry list and the control's items in step by index.
 */
#include "ui/dialogs/CreatureGeneDialog.h"

#include <memory>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "model/GameVersion.h"
#include "model/Gene.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "registry/FieldValueRefused.h"
#include "ui/Prompt.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/FieldSelectionPanel.h"
#include "ui/dialogs/DialogButtonUtils.h"
#include "ui/dialogs/GeneFieldBinding.h"

ByteChoice::ByteChoice(wxWindow* parent, int id, ChoiceEntries movedEntries)
    : entries(std::move(movedEntries))
{
    wxArrayString items;
    for (const std::string& text : entries.texts)
        items.Add(wxString::FromUTF8(text));
    control = ChoiceControlUtils::CreateChoiceControl(parent, id, items, 0);
}

// SelectKeptValue may add an entry for a value the list lacks, which shows as a longer list. That
// text must reach the control before the selection is set: if three texts become four, the text at
// index 3 is appended so that index 3 exists in both.
void ByteChoice::Load(std::int32_t value)
{
    const std::size_t before = entries.texts.size();
    const int selection = SelectKeptValue(entries, value);
    if (entries.texts.size() > before)
        ChoiceControlUtils::Append(control, wxString::FromUTF8(entries.texts.back()));
    ChoiceControlUtils::SetSelection(control, selection);
}

// Replacing the entries also drops one that an earlier Load added; the Load at the end adds an
// entry again if the new list lacks the value.
void ByteChoice::Refill(ChoiceEntries newEntries, std::int32_t value)
{
    entries = std::move(newEntries);
    wxArrayString items;
    for (const std::string& text : entries.texts)
        items.Add(wxString::FromUTF8(text));
    ChoiceControlUtils::SetItems(control, items);
    Load(value);
}

// An empty result keeps "nothing selected" apart from a selected byte 0.
std::optional<std::uint8_t> ByteChoice::Saved() const
{
    const std::optional<std::int32_t> value =
        ValueOfSelection(entries, ChoiceControlUtils::GetSelection(control));
    if (!value)
        return std::nullopt;
    return static_cast<std::uint8_t>(*value);
}

CreatureGeneDialog::CreatureGeneDialog(DialogContext context, const GeneTypeInfo& geneType,
                                       std::string batchDescription)
    : ApplyingGeneDialog(std::move(context), geneType, std::move(batchDescription))
{
}

void CreatureGeneDialog::BuildDialog()
{
    // Build comes first because the Notes button can only be found once the controls exist.
    Build();
    if (!context.IsBatch())
        return;
    if (wxWindow* notes = FindWindow(DialogButtonUtils::NotesButtonId))
    {
        notes->Disable();
        notes->SetToolTip("Open a single gene to edit its notes.");
    }
}

bool CreatureGeneDialog::IsFieldWritten(const std::string& key) const
{
    if (!IsSelectiveBatch())
        return true;
    // A selective batch without a panel writes no field at all.
    return fieldPanel && fieldPanel->IsFieldSelected(key);
}

// Must run before the fields are bound: AddBatchControl does nothing while there is no panel, and
// controls bound earlier would not follow their boxes.
void CreatureGeneDialog::AddFieldSelectionPanel(wxWindow* parent, wxBoxSizer* mainSizer, int columns,
                                                const std::vector<FieldChoice>& extras,
                                                const std::vector<std::string>& onlyKeys)
{
    if (!IsSelectiveBatch())
        return;
    const Genome* genome = GetGenome();
    const GameVersion* version = genome ? genome->GetGameVersion() : nullptr;
    // Version 0 is passed when there is no genome or it has no game version.
    fieldPanel = new FieldSelectionPanel(parent, std::string(GetGeneType().className), columns, extras,
                                         onlyKeys, version ? version->GetVersionNumber() : 0);
    mainSizer->Add(fieldPanel, 0, wxEXPAND | wxALL, FromDIP(5));
}

void CreatureGeneDialog::AddBatchControl(const std::string& key, wxWindow* control)
{
    if (!fieldPanel || !control)
        return;
    fieldPanel->AddFieldControl(key, control);
    // Starts disabled; from here on the panel governs the control through the field's box.
    control->Disable();
}

wxWindow* CreatureGeneDialog::GetFieldControl(const std::string& key) const
{
    for (const BoundField& bound : boundFields)
        if (bound.field.key == key)
            return bound.control;
    return nullptr;
}

const GeneFieldDefinition* CreatureGeneDialog::FindFieldDefinition(const std::string& key)
{
    // The definitions are read once, at the first lookup, and not replaced afterwards, so returned
    // pointers stay valid as long as the dialog. The separate flag keeps an empty list from being
    // read again.
    if (!definitionsRead)
    {
        const Genome* genome = GetGenome();
        definitions = GeneFieldRegistry::Instance().GetFieldsForGame(
            GetGene(), genome ? genome->GetGameVersion() : nullptr);
        definitionsRead = true;
    }
    for (const GeneFieldDefinition& field : definitions)
        if (field.key == key)
            return &field;
    return nullptr;
}

const GeneFieldDefinition& CreatureGeneDialog::RequireFieldDefinition(const std::string& key)
{
    if (const GeneFieldDefinition* field = FindFieldDefinition(key))
        return *field;
    const std::string text =
        "FATAL: Field '" + key + "' not found in registry for " + std::string(GetGeneType().className);
    // The message is shown before the throw, so the user learns the reason whatever the caller
    // does with the exception.
    ShowMessageBox(nullptr, "Registry Error", wxString::FromUTF8(text), PromptIcon::Error);
    throw MissingFieldDefinition(text);
}

void CreatureGeneDialog::BindField(const GeneFieldDefinition& field, wxWindow* control)
{
    AddBatchControl(field.key, control);
    // The definition is stored as a copy, so the binding does not depend on the caller's
    // reference.
    boundFields.push_back({field, control});
}

void CreatureGeneDialog::LoadBoundFields(const Gene* gene)
{
    for (const BoundField& bound : boundFields)
        UpdateControlFromGene(bound.control, bound.field, gene);
}

// Fields left unticked in a selective batch are skipped, so each gene keeps its own value there.
void CreatureGeneDialog::SaveBoundFields(Gene* gene)
{
    for (const BoundField& bound : boundFields)
        if (IsFieldWritten(bound.field.key))
            SaveControlToGene(bound.control, bound.field, gene);
}

bool CreatureGeneDialog::CheckInput()
{
    // The dialog's own check runs first, and if it fails the bound fields are not tried, so their
    // refusals do not add a second message.
    return CheckOwnInput() && CheckBoundFields();
}

bool CreatureGeneDialog::CheckBoundFields()
{
    // A single gene is treated as a batch of one. In a batch each gene is tried, since the same
    // input may suit one gene and be refused by another.
    const std::vector<Gene*> genes = context.IsBatch() ? context.GetBatchGenes() : std::vector{GetGene()};
    for (const Gene* gene : genes)
    {
        // OK writes only genes of the dialog's type.
        if (!gene || !gene->HasTypeOf(GetGeneType()))
            continue;
        // Tried on a copy, so that a refusal leaves the genome and the dialog as they are; the
        // dialog's genome decides the generation, as it does for all the dialog lists and saves.
        const std::unique_ptr<Gene> trial = gene->Clone();
        trial->SetGenome(GetGenome());
        // All fields go into the same trial copy in binding order, as in SaveBoundFields, so a
        // later field meets the values set by the earlier ones.
        for (const BoundField& bound : boundFields)
        {
            if (!IsFieldWritten(bound.field.key))
                continue;
            try
            {
                SaveControlToGene(bound.control, bound.field, trial.get());
            }
            catch (const FieldValueRefused& refusal)
            {
                // The first refusal ends the whole check. Focus goes to the control at fault, and
                // the content of a text field is selected so that typing replaces it.
                ShowError("Invalid Input", refusal.what());
                bound.control->SetFocus();
                if (auto* text = dynamic_cast<wxTextCtrl*>(bound.control))
                    text->SelectAll();
                return false;
            }
        }
    }
    return true;
}

// With a copy given, only the fields are written, and the header and name are left alone. Without
// one, the dialog's own gene gets the header first, then the name is saved, then the fields; with
// no gene nothing happens.
void CreatureGeneDialog::SaveToGene(Gene* copy)
{
    if (copy)
    {
        SaveFields(copy);
        return;
    }
    Gene* gene = GetGene();
    if (!gene)
        return;
    GeneHeaderUtils::SaveHeader(gene, header);
    GeneHeaderUtils::SaveName(header, context);
    SaveFields(gene);
}
