/*
 * Edits an instinct gene through three lobe and neuron rows, an action list and a reinforcement
 * with an amount slider. CreateControls builds the layout for the generation, LoadFromGene fills
 * it from the gene and SaveFields writes back the fields that are to be written. A neuron list
 * depends on the lobe chosen in its row, so a lobe must be selected before RebuildNeuronChoices
 * runs. Each row also remembers what was loaded, which lets RefreshContext rebuild the lists for a
 * changed brain without losing the gene's neuron. The notes below the rows are recomputed from the
 * current selections, and the dialog refits itself when one appears, changes or goes.
 */
#include "ui/dialogs/InstinctDialog.h"

#include <any>

#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "model/Genome.h"
#include "ui/PageHost.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/FastVirtualComboBox.h"
#include "ui/dialogs/GeneFieldBinding.h"
#include "ui/dialogs/GeneHelpWindow.h"
#include "view/dialogs/CreatureGeneChoices.h"

namespace
{

// Zero-based input 0 gives "input1". CreateControls registers the rows under these keys and
// SaveFields asks for them again, so both have to get them from here.
std::string InputKey(std::size_t input)
{
    return "input" + std::to_string(input + 1);
}

// Keeps the order of the texts, so an entry's index in the control is also its index in lobeTexts.
wxArrayString Items(const std::vector<std::string>& texts)
{
    wxArrayString items;
    items.reserve(texts.size());
    for (const std::string& text : texts)
        items.Add(wxString::FromUTF8(text));
    return items;
}

// Notes start hidden and take no room in the sizer until ShowNote shows them.
wxStaticText* MakeNote(wxWindow* parent, const wxString& text, long style = 0)
{
    auto* note = new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, style);
    note->SetForegroundColour(wxColour(255, 0, 0));
    note->Hide();
    return note;
}

} // namespace

InstinctDialog::InstinctDialog(DialogContext context)
    : CreatureGeneDialog(std::move(context), GetGeneTypeInfo<InstinctGene>(), "Edit %zu Instinct Genes")
{
    // The notes wrap to this width until the dialog has fitted itself.
    SetSize(FromDIP(wxSize(700, 500)));
    // The bindings below dereference the neuron controls, which are null until BuildDialog has had
    // CreateControls make them.
    BuildDialog();
    for (std::size_t input = 0; input < InstinctInputCount; ++input)
    {
        // The rows use ids 10000 to 10002 and the amount slider has 10003, so a fourth input would
        // collide with it.
        const int id = FirstLobeChoiceId + static_cast<int>(input);
        // The control may be a choice or a combo box, and each sends its own event type, so both
        // are bound.
        Bind(wxEVT_CHOICE, &InstinctDialog::OnLobeChanged, this, id);
        Bind(wxEVT_COMBOBOX, &InstinctDialog::OnLobeChanged, this, id);
        // The neuron controls have no fixed id, so the handler is bound on the control itself and
        // not by id on the dialog.
        inputs[input].neuron.control->Bind(wxEVT_CHOICE, &InstinctDialog::OnNeuronChanged, this);
        inputs[input].neuron.control->Bind(wxEVT_COMBOBOX, &InstinctDialog::OnNeuronChanged, this);
    }
    // Only the width is capped; -1 leaves the height free.
    SetMaxSize(wxSize(GetSize().GetWidth(), -1));
}

// The chemical list exists only below generation 3, so a null pointer means that the drive list is
// in use. LoadFromGene and SaveFields make the same test.
wxWindow* InstinctDialog::GetReinforcementChoice() const
{
    return chemical ? chemical : drive.control;
}

void InstinctDialog::CreateControls(wxWindow* parent, wxBoxSizer* mainSizer)
{
    // Read before anything is built: which controls exist, and later how the amount is converted,
    // depends on this one value.
    generation = GetGeneration();
    // Lobe and neuron share one key per row, so a batch edit writes both or neither; a neuron
    // number means nothing without its lobe.
    std::vector<FieldChoice> extras;
    for (std::size_t input = 0; input < InstinctInputCount; ++input)
        extras.emplace_back(InputKey(input), "Input " + std::to_string(input + 1) + " (Lobe + Neuron)");
    AddFieldSelectionPanel(parent, mainSizer, 3, extras,
                           {"decision_script", "reinforcement_drive", "reinforcement_amount"});
    const Gene* gene = GetGene();
    const int border = FromDIP(5);

    auto* inputsBox = new wxStaticBoxSizer(wxVERTICAL, parent, "When this is true: (lobe/cell)");
    wxWindow* inputsWindow = inputsBox->GetStaticBox();
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* heading = new wxBoxSizer(wxHORIZONTAL);
    heading->Add(new wxStaticText(inputsWindow, wxID_ANY, "Lobe", wxDefaultPosition, wxDefaultSize,
                                  wxALIGN_CENTER_HORIZONTAL),
                 1);
    heading->Add(new wxStaticText(inputsWindow, wxID_ANY, "Neuron", wxDefaultPosition, wxDefaultSize,
                                  wxALIGN_CENTER_HORIZONTAL),
                 1);
    column->Add(heading, 0, wxEXPAND | wxBOTTOM, border);
    // Must be filled before the rows, whose lobe controls take their entries from it.
    lobeTexts = BuildInstinctLobeChoices(GetGenome());
    for (std::size_t input = 0; input < InstinctInputCount; ++input)
    {
        InputRow& row = inputs[input];
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        row.lobe = ChoiceControlUtils::CreateChoiceControl(
            inputsWindow, FirstLobeChoiceId + static_cast<int>(input), Items(lobeTexts), 0);
        row.lobe->SetMinSize(wxSize(FromDIP(200), -1));
        // A placeholder list with one entry; RebuildNeuronChoices replaces it as soon as the row
        // has a lobe to list neurons for.
        row.neuron = ByteChoice(inputsWindow, wxID_ANY, IndexEntries({"<NOT USED>"}));
        row.neuron.control->SetMinSize(wxSize(FromDIP(200), -1));
        // The field names count from 1 while the gene's accessors count from 0: row 0 shows the
        // tooltips of "lobe1" and "neuron1".
        const std::string n = std::to_string(input + 1);
        GeneValueTooltips::SetFromField({row.lobe}, gene, "lobe" + n);
        GeneValueTooltips::SetFromField({row.neuron.control}, gene, "neuron" + n);
        line->Add(row.lobe, 1, wxRIGHT, border);
        line->Add(row.neuron.control, 1);
        column->Add(line, 0, wxEXPAND | wxBOTTOM, border);
    }
    // From generation 3 on this pointer stays null, which UpdatePerceptibilityWarning checks. The
    // text is settled here for good; later only its visibility changes.
    if (generation < 3)
    {
        perceptibilityWarning = MakeNote(
            inputsWindow,
            generation == 1 ? "WARNING: Only perceptible input lobes reach Perception during dreaming."
                            : "WARNING: Non-perceptible inputs depend on the brain's connections.",
            wxALIGN_CENTER_HORIZONTAL);
        column->Add(perceptibilityWarning, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, border);
    }
    neuronLimitWarning = MakeNote(inputsWindow, wxString());
    column->Add(neuronLimitWarning, 0, wxEXPAND | wxBOTTOM, border);
    // The counterpart for generation 3 and up: below it engineNote stays null and UpdateEngineNote
    // does nothing.
    if (generation >= 3)
    {
        engineNote = MakeNote(inputsWindow, wxString());
        column->Add(engineNote, 0, wxEXPAND | wxBOTTOM, border);
    }
    auto* inputsRow = new wxBoxSizer(wxHORIZONTAL);
    inputsRow->Add(column, 1, wxEXPAND);
    inputsBox->Add(inputsRow, 0, wxEXPAND | wxALL, FromDIP(10));
    mainSizer->Add(inputsBox, 0, wxEXPAND | wxALL, border);

    auto* lower = new wxBoxSizer(wxHORIZONTAL);
    auto* actionBox = new wxStaticBoxSizer(wxHORIZONTAL, parent, "... and you do this:");
    // The entries for value 0 are provisional; LoadFromGene refills the list for the gene's own
    // value.
    action = ByteChoice(actionBox->GetStaticBox(), wxID_ANY, MakeInstinctActionEntries(generation, 0));
    GeneValueTooltips::SetFromField({action.control}, gene, "decision_script");
    actionBox->AddStretchSpacer(1);
    actionBox->Add(action.control, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, FromDIP(15));
    actionBox->AddStretchSpacer(1);
    lower->Add(actionBox, 1, wxEXPAND | wxALL, border);

    auto* rewardBox = new wxStaticBoxSizer(wxVERTICAL, parent, "... reward/punish like this:");
    wxWindow* rewardWindow = rewardBox->GetStaticBox();
    wxWindow* reinforcement = nullptr;
    // Exactly one of the two reinforcement controls is made. The local pointer lets the tooltip,
    // sizer and batch code below treat them alike.
    if (generation >= 3)
    {
        drive = ByteChoice(rewardWindow, wxID_ANY, MakeInstinctDriveEntries(255));
        reinforcement = drive.control;
    }
    else
    {
        chemical = CreateChemicalComboBox(rewardWindow, wxID_ANY, 0,
                                          context.pageHost ? context.pageHost->GetDialogCache() : nullptr);
        reinforcement = chemical;
    }
    GeneValueTooltips::SetFromField({reinforcement}, gene, "reinforcement_drive");
    rewardBox->Add(reinforcement, 0, wxEXPAND | wxALL, border);
    // Early generations use the slider positions 0 to 255, starting at 0. Later ones use 0 to 248
    // with 124 in the middle standing for an amount of zero, which is where the slider starts.
    const bool early = generation < 3;
    rewardBox->Add(
        SliderControlUtils::CreateSliderWithTextBox(
            rewardWindow, EnsureTrailingColon(GetFieldLabel("InstinctGene", "reinforcement_amount")),
            AmountSliderId, AmountTextId, 0, early ? 255 : 248, early ? 0 : 124, amount,
            early ? SliderControlUtils::FormatType::UnsignedByteFloat
                  : SliderControlUtils::FormatType::SignedByteFloat,
            wxSize(169, -1), wxSize(60, -1), 100, SliderControlUtils::LabelPosition::Top, wxSL_HORIZONTAL),
        0, wxEXPAND | wxALL, border);
    GeneValueTooltips::SetFromField({amount.slider, amount.textBox}, gene, "reinforcement_amount");
    lower->Add(rewardBox, 1, wxEXPAND | wxALL, border);
    mainSizer->Add(lower, 0, wxEXPAND);

    // Both controls of a row go under the row's one key, as do the slider and text box of the
    // amount further down.
    for (std::size_t input = 0; input < InstinctInputCount; ++input)
    {
        AddBatchControl(InputKey(input), inputs[input].lobe);
        AddBatchControl(InputKey(input), inputs[input].neuron.control);
    }
    AddBatchControl("decision_script", action.control);
    AddBatchControl("reinforcement_drive", reinforcement);
    AddBatchControl("reinforcement_amount", amount.slider);
    AddBatchControl("reinforcement_amount", amount.textBox);
}

// Puts every row back to the first lobe and forgets the loaded neuron entry. The member lobeTexts
// is replaced along with the control items, because LoadFromGene uses its size and the neuron
// limit warning its texts.
void InstinctDialog::FillLobeChoices()
{
    lobeTexts = BuildInstinctLobeChoices(GetGenome());
    const wxArrayString items = Items(lobeTexts);
    for (InputRow& row : inputs)
    {
        ChoiceControlUtils::SetItems(row.lobe, items);
        ChoiceControlUtils::SetSelection(row.lobe, 0);
        row.loadedEntry = -1;
        // Comes after the selection, since the neuron list is built for whatever lobe the control
        // shows.
        RebuildNeuronChoices(row, false);
    }
}

// The lobe lists come first, because LoadFromGene selects entries in them. Without a gene the rows
// stay at their first entry.
void InstinctDialog::ReloadFromGene()
{
    FillLobeChoices();
    LoadFromGene();
}

// These are positions in the lobe lists, not the lobe bytes of the gene; InstinctLobeEntry and
// InstinctLobeByte convert between the two.
std::array<int, InstinctInputCount> InstinctDialog::GetLobeEntries() const
{
    std::array<int, InstinctInputCount> entries{};
    for (std::size_t input = 0; input < InstinctInputCount; ++input)
        entries[input] = ChoiceControlUtils::GetSelection(inputs[input].lobe);
    return entries;
}

// Reads the row's lobe from its control and, with keepLoaded, its loadedValue, so both must be set
// before the call. Without keepLoaded no neuron is passed on and the choice falls to
// MakeInstinctNeuronChoice alone.
void InstinctDialog::RebuildNeuronChoices(InputRow& row, bool keepLoaded)
{
    const InstinctNeuronChoice choice =
        MakeInstinctNeuronChoice(GetGenome(), generation, ChoiceControlUtils::GetSelection(row.lobe),
                                 keepLoaded ? std::optional<int>(row.loadedValue) : std::nullopt);
    // The choice gives a position but Refill takes a value, so the position is translated first.
    // This needs a list with at least one entry and a valid selection.
    const std::int32_t selected = choice.entries.values[static_cast<std::size_t>(choice.selection)];
    row.neuron.Refill(choice.entries, selected);
    // Recorded so that RefreshContext can tell whether the row still shows the loaded neuron.
    if (keepLoaded)
        row.loadedEntry = choice.selection;
    UpdateNeuronLimitWarning();
}

void InstinctDialog::LoadFromGene()
{
    const auto* gene = static_cast<const InstinctGene*>(GetGene());
    if (!gene)
        return;
    // A batch edit has no single gene whose header could be shown.
    if (!context.IsBatch())
        LoadHeaderBox(gene);
    for (std::size_t input = 0; input < InstinctInputCount; ++input)
    {
        InputRow& row = inputs[input];
        // The order within a row matters: the lobe selection and loadedValue are both inputs of
        // the rebuild that ends the loop body.
        ChoiceControlUtils::SetSelection(
            row.lobe, InstinctLobeEntry(gene->GetLobe(input), generation, lobeTexts.size()));
        row.loadedValue = gene->GetNeuron(input);
        row.loadedLobe = gene->GetLobe(input);
        RebuildNeuronChoices(row, true);
    }
    if (const GeneFieldDefinition* field = FindFieldDefinition("decision_script"))
    {
        // The cast throws std::bad_any_cast if the getter holds another type, so it must match the
        // type the registry uses for this field. The same goes for the two casts below.
        const int value = std::any_cast<std::uint8_t>(field->getter(gene));
        action.Refill(MakeInstinctActionEntries(generation, value), value);
    }
    if (const GeneFieldDefinition* field = FindFieldDefinition("reinforcement_drive"))
    {
        const int value = std::any_cast<std::uint8_t>(field->getter(gene));
        if (chemical)
            SetChemicalSelection(chemical, value);
        else
            drive.Refill(MakeInstinctDriveEntries(value), value);
    }
    if (const GeneFieldDefinition* field = FindFieldDefinition("reinforcement_amount"))
    {
        const float value = std::any_cast<float>(field->getter(gene));
        // Turns the amount into a slider position, the reverse of the arithmetic at the end of
        // SaveFields.
        amount.slider->SetValue(generation < 3 ? ByteOfFraction(value) : ByteOfSignedAmount(value));
        // The text box does not follow a value set in code, so it is synchronised by hand.
        SliderControlUtils::SyncTextFromSlider(amount);
    }
    // Both notes look at all three rows, so they wait until the loop is done. The neuron limit
    // warning needs no call here, as each rebuild updates it.
    UpdatePerceptibilityWarning();
    UpdateEngineNote();
}

// A field whose key is not to be written keeps the gene's present value, which is what lets a
// batch edit change some fields and leave the rest.
void InstinctDialog::SaveFields(Gene* gene)
{
    auto* instinct = static_cast<InstinctGene*>(gene);
    for (std::size_t input = 0; input < InstinctInputCount; ++input)
    {
        if (!IsFieldWritten(InputKey(input)))
            continue;
        const InputRow& row = inputs[input];
        // The loaded byte goes along with the chosen entry. OnLobeChanged has replaced it by 255
        // if the user picked a lobe, so an outdated byte does not get here.
        instinct->SetLobe(
            input, InstinctLobeByte(ChoiceControlUtils::GetSelection(row.lobe), generation, row.loadedLobe));
        // With no value to save, the gene keeps its neuron.
        if (const auto neuron = row.neuron.Saved())
            instinct->SetNeuron(input, *neuron);
    }
    const GeneFieldDefinition* actionField = FindFieldDefinition("decision_script");
    if (actionField && IsFieldWritten("decision_script"))
        if (const auto value = action.Saved())
            actionField->setter(instinct, std::any(*value));
    const GeneFieldDefinition* driveField = FindFieldDefinition("reinforcement_drive");
    if (driveField && IsFieldWritten("reinforcement_drive"))
    {
        if (chemical)
        {
            const int selected = GetChemicalSelection(chemical);
            // No selection is stored as 255.
            driveField->setter(instinct, std::any(static_cast<std::uint8_t>(selected < 0 ? 255 : selected)));
        }
        else if (const auto value = drive.Saved())
        {
            driveField->setter(instinct, std::any(*value));
        }
    }
    const GeneFieldDefinition* amountField = FindFieldDefinition("reinforcement_amount");
    if (amountField && IsFieldWritten("reinforcement_amount"))
    {
        const float value = static_cast<float>(amount.slider->GetValue());
        // Early generations store a fraction: position 51 gives 51 / 255 = 0.2. Later ones store a
        // signed amount: 0 gives -1, 62 gives -0.5, 124 gives 0 and 248 gives 1.
        amountField->setter(instinct, std::any(generation < 3 ? value / 255.0f : value / 124.0f - 1.0f));
    }
}

// One handler serves all rows and finds its row by the control id.
void InstinctDialog::OnLobeChanged(wxCommandEvent& event)
{
    for (InputRow& row : inputs)
    {
        if (row.lobe->GetId() != event.GetId())
            continue;
        // The loaded neuron and lobe belonged to the previous lobe choice, so both are forgotten
        // before the list is rebuilt.
        row.loadedEntry = -1;
        row.loadedLobe = 255;
        RebuildNeuronChoices(row, false);
        UpdatePerceptibilityWarning();
        UpdateEngineNote();
        return;
    }
}

// Of the three notes only the engine note takes neurons into account; the other two are worked out
// from the lobes.
void InstinctDialog::OnNeuronChanged(wxCommandEvent& event)
{
    UpdateEngineNote();
    event.Skip();
}

// Works in two passes: it first records what every row shows, then refills the lists, since
// replacing a control's items loses its selection.
void InstinctDialog::RefreshContext()
{
    if (!GetGenome())
        return;
    struct Kept
    {
        int lobe = 0;
        int neuron = -1;
        bool loaded = false;
    };
    std::array<Kept, InstinctInputCount> kept;
    for (std::size_t input = 0; input < InstinctInputCount; ++input)
    {
        const InputRow& row = inputs[input];
        kept[input].lobe = ChoiceControlUtils::GetSelection(row.lobe);
        kept[input].neuron = ChoiceControlUtils::GetSelection(row.neuron.control);
        // True only while the row still shows the loaded neuron. With loadedEntry 4, selection 4
        // counts as loaded and selection 7 does not; after a lobe change loadedEntry is -1 and
        // nothing does.
        kept[input].loaded = row.loadedEntry != -1 && row.loadedEntry == kept[input].neuron;
    }
    lobeTexts = BuildInstinctLobeChoices(GetGenome());
    const wxArrayString items = Items(lobeTexts);
    for (std::size_t input = 0; input < InstinctInputCount; ++input)
    {
        InputRow& row = inputs[input];
        ChoiceControlUtils::SetItems(row.lobe, items);
        const int lobe = kept[input].lobe;
        // The lobe is kept by position. If the brain now has fewer lobes and the position is gone,
        // the row falls back to the first entry.
        ChoiceControlUtils::SetSelection(
            row.lobe, lobe >= 0 && static_cast<std::size_t>(lobe) < items.size() ? lobe : 0);
        if (kept[input].loaded)
        {
            // The loaded neuron is found again by its value, so it may end up at another position,
            // which the rebuild records.
            RebuildNeuronChoices(row, true);
            continue;
        }
        row.loadedEntry = -1;
        RebuildNeuronChoices(row, false);
        const int neuron = kept[input].neuron;
        // A neuron the user picked is kept by position if the new list reaches that far; otherwise
        // the rebuild's own selection stands.
        if (neuron >= 0 && static_cast<std::size_t>(neuron) < row.neuron.entries.texts.size())
            ChoiceControlUtils::SetSelection(row.neuron.control, neuron);
    }
    UpdateEngineNote();
}

void InstinctDialog::Refit()
{
    // The old limits have to go first: Fit could neither shrink the dialog below its former
    // minimum nor widen it past its former maximum. Afterwards the fitted size becomes the new
    // minimum and its width the maximum.
    SetMinSize(wxDefaultSize);
    SetMaxSize(wxDefaultSize);
    Layout();
    Fit();
    SetMinSize(GetSize());
    SetMaxSize(wxSize(GetSize().GetWidth(), -1));
}

// A null note is allowed, as not every generation has every note. The text is ignored when the
// note is to be hidden.
void InstinctDialog::ShowNote(wxStaticText* note, const std::string& text, bool shown)
{
    if (!note)
        return;
    const wxString label = wxString::FromUTF8(text);
    const bool relabel = shown && note->GetLabel() != label;
    if (relabel)
        note->SetLabel(label);
    // With neither visibility nor text changed there is no refit, so the dialog does not resize on
    // each selection.
    if (note->IsShown() == shown && !relabel)
        return;
    note->Show(shown);
    Refit();
}

std::string InstinctDialog::Wrap(const wxStaticText* note, const std::string& text) const
{
    // 70 units are left for borders. If no more than 99 remain, 630 is used, which is the
    // constructor's initial width of 700 less the same 70.
    int width = GetSize().GetWidth() - FromDIP(70);
    if (width <= FromDIP(99))
        width = FromDIP(630);
    return WrapNoteText(text, width,
                        [note](const std::string& piece)
                        { return note->GetTextExtent(wxString::FromUTF8(piece)).GetWidth(); });
}

// Runs from every neuron list rebuild, so it follows lobe changes, loads and refreshes without
// calls of its own. An empty text means there is nothing to warn about.
void InstinctDialog::UpdateNeuronLimitWarning()
{
    if (!neuronLimitWarning)
        return;
    const std::string text = FormatNeuronLimitWarning(GetGenome(), generation, GetLobeEntries(), lobeTexts);
    if (text.empty())
    {
        ShowNote(neuronLimitWarning, text, false);
        return;
    }
    ShowNote(neuronLimitWarning, Wrap(neuronLimitWarning, text), true);
}

void InstinctDialog::UpdatePerceptibilityWarning()
{
    // The note's own label is passed back as the text, so ShowNote never sees a new text and only
    // switches the visibility.
    if (perceptibilityWarning)
        ShowNote(perceptibilityWarning, perceptibilityWarning->GetLabel().utf8_string(),
                 NeedsPerceptibilityWarning(GetGenome(), generation, GetLobeEntries()));
}

void InstinctDialog::UpdateEngineNote()
{
    if (!engineNote)
        return;
    std::array<int, InstinctInputCount> neurons{};
    for (std::size_t input = 0; input < InstinctInputCount; ++input)
    {
        const auto value = inputs[input].neuron.Saved();
        // A row without a neuron value to save is passed on as -1.
        neurons[input] = value ? *value : -1;
    }
    std::string text;
    for (const std::string& line : MakeEngineNoteLines(GetGenome(), generation, GetLobeEntries(), neurons))
        text += (text.empty() ? "" : "\n") + line;
    ShowNote(engineNote, Wrap(engineNote, text), !text.empty());
}
