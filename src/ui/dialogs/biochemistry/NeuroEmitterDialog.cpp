/*
 * Edits a gene that reads several neurons and emits chemicals at a clock rate. Each source has a
 * lobe picker that determines the entries of its neuron picker, so the lobe must be selected and
 * the neuron list filled before a neuron can be chosen. For each source the dialog remembers the
 * stored neuron number and the entry selected for it on loading, which lets saving and refreshing
 * tell an untouched choice from a new one. Lobe and neuron lists come from the dialog cache when
 * there is one, and otherwise from the genome. A change of lobe also rebuilds the warning text,
 * which can resize the dialog.
 */
#include "ui/dialogs/biochemistry/NeuroEmitterDialog.h"

#include <any>

#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "model/BrainLobeHelpers.h"
#include "model/Genome.h"
#include "model/RateDescriptions.h"
#include "model/genes/NeuroEmitterGene.h"
#include "registry/GeneFieldRegistry.h"
#include "ui/DialogCacheManager.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/FastVirtualComboBox.h"
#include "ui/dialogs/GeneFieldBinding.h"
#include "ui/dialogs/GeneHelpWindow.h"
#include "view/dialogs/BiochemistryValues.h"
#include "view/dialogs/NeuroEmitterSources.h"

namespace
{

// Converts UTF-8 strings to wxWidgets strings in the same order, so an index means the same entry
// in both.
wxArrayString ToArray(const std::vector<std::string>& texts)
{
    wxArrayString array;
    for (const std::string& text : texts)
        array.Add(wxString::FromUTF8(text));
    return array;
}

// The reverse of ToArray, again in UTF-8, so names outside ASCII survive the round trip.
std::vector<std::string> ToStrings(const wxArrayString& texts)
{
    std::vector<std::string> strings;
    for (const wxString& text : texts)
        strings.push_back(text.utf8_string());
    return strings;
}

// Field keys count from 1 while the arrays count from 0: index 0 with "lobe" gives "lobe1".
std::string Numbered(const char* key, std::size_t index)
{
    return key + std::to_string(index + 1);
}

} // namespace

NeuroEmitterDialog::NeuroEmitterDialog(DialogContext context)
    : BiochemistryGeneDialog(std::move(context), GetGeneTypeInfo<NeuroEmitterGene>())
{
    rateRow.maxValue = 255;
    for (auto& row : amountRows)
        row.maxValue = 255;
    // A wxChoice and a combo box report a selection through different events, and the pickers are
    // held as plain wxControl, so both are bound. The dialog thereby also hears its other pickers,
    // which OnLobeChanged has to sort out.
    Bind(wxEVT_CHOICE, &NeuroEmitterDialog::OnLobeChanged, this);
    Bind(wxEVT_COMBOBOX, &NeuroEmitterDialog::OnLobeChanged, this);
    BuildDialog();
}

// Lists the lobe entries from the cache, or else from the genome. With neither, the entries are
// built from an empty list of names.
wxArrayString NeuroEmitterDialog::LobeEntries() const
{
    std::vector<std::string> names;
    if (DialogCacheManager* cache = GetDialogCache())
        names = ToStrings(cache->GetLobeChoices());
    else if (const Genome* genome = GetGenome())
        names = BuildBrainTissueNames(genome, genome->GetGameVersion());
    return ToArray(BuildLobePickerEntries(names));
}

// Takes the lobe number counted from 0, not the picker entry. It must not be negative, since the
// cast to unsigned would turn -1 into a huge number.
std::vector<std::string> NeuroEmitterDialog::NeuronsOf(int lobe) const
{
    if (DialogCacheManager* cache = GetDialogCache())
        return ToStrings(cache->GetNeuronChoices(static_cast<unsigned>(lobe), false));
    return BuildNeuronChoices(GetGenome(), lobe, false);
}

// Counts the neurons of a lobe, again numbered from 0. Without cache and genome the answer is 0.
int NeuroEmitterDialog::NeuronCountOf(int lobe) const
{
    if (DialogCacheManager* cache = GetDialogCache())
        return cache->GetNeuronChoiceCount(static_cast<unsigned>(lobe), false);
    int count = 0;
    // Only the count written through the last argument is wanted; the returned list is dropped.
    if (const Genome* genome = GetGenome())
        BuildNeuronChoices(genome, lobe, false, &count);
    return count;
}

// Lays out sources, chemicals and clock rate, and registers the controls under their field keys at
// the end. The neuron lists are not filled here: that waits for a load, when the lobes are known.
void NeuroEmitterDialog::CreateControls(wxWindow* parent, wxBoxSizer* mainSizer)
{
    GeneFieldRegistry::Instance().Initialize();
    const Gene* gene = GetGene();
    const int border = FromDIP(5);
    // Chemicals and amounts can be chosen singly in a batch, but a source is offered only as lobe
    // and neuron together, because a neuron number means nothing without its lobe.
    std::vector<std::string> selectable = {"bio_tick_rate"};
    for (std::size_t n = 0; n < ChemicalCount; ++n)
    {
        selectable.push_back(Numbered("chemical", n));
        selectable.push_back(Numbered("amount", n));
    }
    AddFieldSelection(parent, mainSizer, 3,
                      {{"source1", "Source 1 (Lobe + Neuron)"},
                       {"source2", "Source 2 (Lobe + Neuron)"},
                       {"source3", "Source 3 (Lobe + Neuron)"}},
                      selectable);

    auto* sourcesBox = new wxStaticBoxSizer(wxVERTICAL, parent, "When this is true: (lobe/cell)");
    wxWindow* sourcesParent = sourcesBox->GetStaticBox();
    auto* headings = new wxBoxSizer(wxHORIZONTAL);
    headings->Add(new wxStaticText(sourcesParent, wxID_ANY, "Lobe"), 1, wxALIGN_CENTER);
    headings->Add(new wxStaticText(sourcesParent, wxID_ANY, "Neuron"), 1, wxALIGN_CENTER);
    sourcesBox->Add(headings, 0, wxEXPAND | wxALL, border);
    auto* grid = new wxFlexGridSizer(SourceCount, 2, FromDIP(5), FromDIP(10));
    grid->AddGrowableCol(0, 1);
    grid->AddGrowableCol(1, 1);
    const wxArrayString lobes = LobeEntries();
    for (std::size_t s = 0; s < SourceCount; ++s)
    {
        lobePickers[s] = ChoiceControlUtils::CreateChoiceControl(sourcesParent, wxID_ANY, lobes, 0);
        lobePickers[s]->SetMinSize(FromDIP(wxSize(180, -1)));
        // The neuron picker starts with the unused entry alone, matching lobe entry 0.
        neuronPickers[s] =
            ChoiceControlUtils::CreateChoiceControl(sourcesParent, wxID_ANY, ToArray({NotUsedEntry}), 0);
        neuronPickers[s]->SetMinSize(FromDIP(wxSize(180, -1)));
        grid->Add(lobePickers[s], 1, wxEXPAND);
        grid->Add(neuronPickers[s], 1, wxEXPAND);
        GeneValueTooltips::SetFromField({lobePickers[s]}, gene, Numbered("lobe", s));
        GeneValueTooltips::SetFromField({neuronPickers[s]}, gene, Numbered("neuron", s));
    }
    sourcesBox->Add(grid, 0, wxEXPAND | wxALL, FromDIP(10));
    warning = new wxStaticText(sourcesParent, wxID_ANY, "");
    warning->SetForegroundColour(wxColour(255, 0, 0));
    warning->SetMaxSize(FromDIP(wxSize(560, -1)));
    // A hidden window takes no room in its sizer, so the space appears only when UpdateWarning
    // shows the text.
    warning->Hide();
    sourcesBox->Add(warning, 0, wxEXPAND | wxALL, border);
    mainSizer->Add(sourcesBox, 0, wxEXPAND | wxALL, border);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* chemicalsBox = new wxStaticBoxSizer(wxVERTICAL, parent, "Chemicals Emitted");
    wxWindow* chemicalsParent = chemicalsBox->GetStaticBox();
    const wxString amountLabel = EnsureTrailingColon("Amount");
    // Builds one block per chemical, with a dividing line before each block but the first.
    for (std::size_t n = 0; n < ChemicalCount; ++n)
    {
        if (n > 0)
            chemicalsBox->Add(new wxStaticLine(chemicalsParent, wxID_ANY), 0, wxEXPAND | wxLEFT | wxRIGHT,
                              FromDIP(10));
        auto* block = new wxBoxSizer(wxVERTICAL);
        chemicals[n] = CreateChemicalComboBox(chemicalsParent, wxID_ANY, 0, GetDialogCache());
        chemicals[n]->SetMinSize(FromDIP(wxSize(200, -1)));
        block->Add(chemicals[n], 0, wxEXPAND | wxBOTTOM, FromDIP(3));
        amountRows[n].onChange = [this] { UpdateRateDescription(); };
        // The control numbers are counted up from two bases: the first row gets 1002 and 1008, the
        // second 1003 and 1009. More than six chemicals would make the slider numbers run into
        // those of the text boxes.
        block->Add(SliderControlUtils::CreateSliderWithTextBox(
                       chemicalsParent, amountLabel, static_cast<int>(1002 + n), static_cast<int>(1008 + n),
                       0, 255, 0, amountRows[n], SliderFormat::UnsignedByteFloat, FromDIP(wxSize(140, -1)),
                       wxSize(60, -1), 70),
                   0, wxEXPAND);
        chemicalsBox->Add(block, 0, wxEXPAND | wxALL, border);
        GeneValueTooltips::SetFromField({chemicals[n]}, gene, Numbered("chemical", n));
        GeneValueTooltips::SetFromField({amountRows[n].slider, amountRows[n].textBox}, gene,
                                        Numbered("amount", n));
    }
    row->Add(chemicalsBox, 1, wxEXPAND | wxRIGHT, border);

    auto* rateBox = new wxStaticBoxSizer(wxVERTICAL, parent, "Clock Rate");
    wxWindow* rateParent = rateBox->GetStaticBox();
    rateRow.onChange = [this] { UpdateRateDescription(); };
    rateBox->Add(SliderControlUtils::CreateSliderWithTextBox(
                     rateParent, EnsureTrailingColon(GetFieldLabel("NeuroEmitterGene", "bio_tick_rate")),
                     RateSliderId, RateTextId, 0, 255, 128, rateRow, SliderFormat::UnsignedByteFloat,
                     FromDIP(wxSize(140, -1)), wxSize(60, -1), 70),
                 0, wxEXPAND | wxALL, FromDIP(10));
    rateDescription = new wxStaticText(rateParent, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                       wxALIGN_CENTRE_HORIZONTAL);
    rateBox->Add(rateDescription, 0, wxALIGN_CENTER | wxLEFT | wxRIGHT | wxBOTTOM, border);
    GeneValueTooltips::SetFromField({rateRow.slider, rateRow.textBox}, gene, "bio_tick_rate");
    row->Add(rateBox, 0);
    mainSizer->Add(row, 0, wxEXPAND | wxALL, border);

    // Both pickers of a source are registered under its one key, the same key SaveToGene tests.
    for (std::size_t s = 0; s < SourceCount; ++s)
    {
        AddFieldControl(Numbered("source", s), lobePickers[s]);
        AddFieldControl(Numbered("source", s), neuronPickers[s]);
    }
    AddFieldControl("bio_tick_rate", rateRow.slider);
    AddFieldControl("bio_tick_rate", rateRow.textBox);
    for (std::size_t n = 0; n < ChemicalCount; ++n)
    {
        AddFieldControl(Numbered("chemical", n), chemicals[n]);
        AddFieldControl(Numbered("amount", n), amountRows[n].slider);
        AddFieldControl(Numbered("amount", n), amountRows[n].textBox);
    }
}

// wxWidgets calls this when the dialog is initialised; the true result lets the dialog open even
// without a gene.
bool NeuroEmitterDialog::TransferDataToWindow()
{
    LoadFromGene();
    return true;
}

// Refills the neuron picker of one source for its current lobe and goes back to entry 0, so a
// stored or earlier choice has to be applied again afterwards. The warning is rebuilt too, as it
// depends on the lobes.
void NeuroEmitterDialog::UpdateNeuronChoices(int source)
{
    wxControl* picker = neuronPickers[static_cast<std::size_t>(source)];
    const int lobeEntry = ChoiceControlUtils::GetSelection(lobePickers[static_cast<std::size_t>(source)]);
    // Entry 0 stands for no lobe, so entry 3 means lobe 2. An entry of 0 or below asks for no
    // neurons at all.
    const std::vector<std::string> neurons =
        lobeEntry > 0 ? NeuronsOf(lobeEntry - 1) : std::vector<std::string>{};
    ChoiceControlUtils::SetItems(picker, ToArray(BuildNeuronPickerEntries(lobeEntry, neurons)));
    ChoiceControlUtils::SetSelection(picker, 0);
    UpdateWarning();
}

// Selects the gene's neuron in a list already filled by UpdateNeuronChoices; the stored number
// must have been set as well.
void NeuroEmitterDialog::SelectStoredNeuron(int source)
{
    const auto s = static_cast<std::size_t>(source);
    wxControl* picker = neuronPickers[s];
    const StoredNeuronChoice choice =
        ChooseStoredNeuron(ChoiceControlUtils::GetSelection(lobePickers[s]), sources[s].storedNeuron,
                           static_cast<int>(ChoiceControlUtils::GetCount(picker)));
    // The choice may bring an entry of its own, for instance when the list cannot represent the
    // stored number. It is appended before the selection, since the index may refer to it.
    if (choice.appendedEntry)
        ChoiceControlUtils::Append(picker, wxString::FromUTF8(*choice.appendedEntry));
    ChoiceControlUtils::SetSelection(picker, choice.index);
    // Remembers where the stored neuron was shown, which later tells whether the user has moved
    // the picker.
    sources[s].loadedIndex = choice.index;
}

// Receives the choice events of the whole dialog and acts on those from a lobe picker. Other
// events are skipped onwards so that their own handlers can see them.
void NeuroEmitterDialog::OnLobeChanged(wxCommandEvent& event)
{
    for (std::size_t s = 0; s < SourceCount; ++s)
    {
        if (event.GetEventObject() != lobePickers[s])
            continue;
        // -1 marks that the stored neuron no longer applies: it belonged to the previous lobe, and
        // no valid selection can equal -1.
        sources[s].loadedIndex = -1;
        UpdateNeuronChoices(static_cast<int>(s));
        return;
    }
    event.Skip();
}

// Builds the warning from the lobes of all the sources and shows or hides it. The dialog is
// resized only when the warning appears or disappears, not when its text merely changes.
void NeuroEmitterDialog::UpdateWarning()
{
    if (!warning)
        return;
    std::array<int, SourceCount> entries{};
    for (std::size_t s = 0; s < SourceCount; ++s)
        entries[s] = ChoiceControlUtils::GetSelection(lobePickers[s]);
    // The entry names are read from the first picker because the lobe pickers are filled with the
    // same list. The text is stored in its own member, since Wrap puts line breaks into the label.
    warningText = BuildNeuronCountWarning(
        entries, [this](int lobe) { return GetGenome() || GetDialogCache() ? NeuronCountOf(lobe) : 0; },
        [this](int entry) { return ChoiceControlUtils::GetString(lobePickers[0], entry).utf8_string(); });
    const std::string& text = warningText;
    if (!text.empty())
    {
        warning->SetLabel(wxString::FromUTF8(text));
        warning->Wrap(FromDIP(560));
        // Drops the cached best size, which still belongs to the former text.
        warning->InvalidateBestSize();
    }
    const bool wasShown = warning->IsShown();
    warning->Show(!text.empty());
    // With the warning hidden before and a text now present, false and true differ and the
    // resizing goes ahead. If it was and stays shown, the dialog keeps its size.
    if (wasShown == !text.empty())
        return;
    // The warning makes the dialog taller, never wider than it was (or 600).
    const wxSize size = GetSize();
    // The old minimum is lifted first, or Fit could not shrink the dialog once the warning is
    // gone. The width limit holds only during Fit: a dialog 700 wide is limited to 700, one 500
    // wide to 600, at normal scaling. Afterwards the limit is removed and the fitted size becomes
    // the new minimum.
    SetMinSize(wxDefaultSize);
    SetMaxSize(wxSize(std::max(FromDIP(600), size.GetWidth()), -1));
    InvalidateBestSize();
    Layout();
    Fit();
    SetMaxSize(wxDefaultSize);
    SetMinSize(GetSize());
}

// Describes the clock rate from the slider position alone, then lays the dialog out again for the
// new text length.
void NeuroEmitterDialog::UpdateRateDescription()
{
    rateDescription->SetLabel(wxString::FromUTF8(DescribeNeuroEmitterRate(rateRow.slider->GetValue())));
    Layout();
}

// Loads either neutral values, for a batch that writes selected fields only, or the gene's values.
// In both cases the rate description is refreshed last, when the slider has its final position.
void NeuroEmitterDialog::LoadFromGene()
{
    const auto* gene = static_cast<const NeuroEmitterGene*>(GetGene());
    if (!gene)
        return;
    GeneFieldRegistry::Instance().Initialize();
    if (!context.IsBatch())
        LoadHeaderBox(gene);
    // This mode does not show one gene's values as if they held for the whole batch: lobes go to
    // the unused entry and sliders to 128, about the middle of their range.
    if (context.IsBatch() && context.selectedFieldsOnly)
    {
        for (int s = 0; s < SourceCount; ++s)
        {
            ChoiceControlUtils::SetSelection(lobePickers[static_cast<std::size_t>(s)], 0);
            UpdateNeuronChoices(s);
        }
        SliderControlUtils::SetSliderPosition(rateRow, 128);
        for (std::size_t n = 0; n < ChemicalCount; ++n)
        {
            SetChemicalSelection(chemicals[n], 0);
            SliderControlUtils::SetSliderPosition(amountRows[n], 128);
        }
        UpdateRateDescription();
        return;
    }
    // The order within a source matters: the lobe decides the neuron list, filling the list resets
    // the selection, and only then can the stored neuron be selected.
    for (int s = 0; s < SourceCount; ++s)
    {
        const auto index = static_cast<std::size_t>(s);
        ChoiceControlUtils::SetSelection(lobePickers[index], LobeToPickerIndex(gene->GetLobe(index)));
        UpdateNeuronChoices(s);
        sources[index].storedNeuron = gene->GetNeuron(index);
        SelectStoredNeuron(s);
    }
    SliderControlUtils::SetSliderPosition(rateRow, FractionToSliderPosition(gene->GetBioTickRate()));
    for (std::size_t n = 0; n < ChemicalCount; ++n)
    {
        SetChemicalSelection(chemicals[n], gene->GetChemical(n));
        SliderControlUtils::SetSliderPosition(amountRows[n], FractionToSliderPosition(gene->GetAmount(n)));
    }
    UpdateRateDescription();
}

// A null target means the dialog's own gene, which also gets its header and name. Each value is
// written only if WritesField allows its key, so unselected fields of a batch target stay as they
// are.
void NeuroEmitterDialog::SaveToGene(Gene* target)
{
    Gene* gene = target;
    if (!gene)
    {
        gene = GetGene();
        if (!gene)
            return;
        SaveHeaderAndName(gene);
    }
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.Initialize();
    // Writes through the registry's setter for the key; an unknown key or a field without a setter
    // is passed over silently. The value travels in a std::any, which can be read back only as its
    // exact type, hence the casts to float and byte in the calls below.
    const auto write = [&](const std::string& key, const std::any& value)
    {
        const GeneFieldDefinition* field = registry.FindField("NeuroEmitterGene", key);
        if (field && field->setter)
            field->setter(gene, value);
    };
    for (std::size_t s = 0; s < SourceCount; ++s)
    {
        if (!WritesField(Numbered("source", s)))
            continue;
        write(Numbered("lobe", s), PickerIndexToLobe(ChoiceControlUtils::GetSelection(lobePickers[s])));
        // The loaded entry and the stored number go along with the current selection, so that a
        // picker left alone can be told from one the user changed.
        write(Numbered("neuron", s), NeuronToSave(sources[s].loadedIndex, sources[s].storedNeuron,
                                                  ChoiceControlUtils::GetSelection(neuronPickers[s])));
    }
    // Position 128 is saved as 128 / 255, about 0.502. Dividing by a float keeps the fraction.
    if (WritesField("bio_tick_rate"))
        write("bio_tick_rate", static_cast<float>(rateRow.slider->GetValue()) / 255.0f);
    for (std::size_t n = 0; n < ChemicalCount; ++n)
    {
        if (WritesField(Numbered("chemical", n)))
            write(Numbered("chemical", n), static_cast<std::uint8_t>(GetChemicalSelection(chemicals[n])));
        if (WritesField(Numbered("amount", n)))
            write(Numbered("amount", n), static_cast<float>(amountRows[n].slider->GetValue()) / 255.0f);
    }
}

// Rebuilds the lists and then takes everything from the gene, dropping unsaved edits;
// RefreshContext is the counterpart that keeps them.
void NeuroEmitterDialog::ReloadFromGene()
{
    const wxArrayString lobes = LobeEntries();
    // All lobe pickers are refilled before the first UpdateNeuronChoices, because the warning it
    // rebuilds reads every one of them.
    for (int s = 0; s < SourceCount; ++s)
    {
        ChoiceControlUtils::SetItems(lobePickers[static_cast<std::size_t>(s)], lobes);
        ChoiceControlUtils::SetSelection(lobePickers[static_cast<std::size_t>(s)], 0);
    }
    for (int s = 0; s < SourceCount; ++s)
        UpdateNeuronChoices(s);
    LoadFromGene();
}

// Rebuilds the lobe and neuron lists while keeping what the user has chosen, as far as the new
// lists allow. Rate, chemicals and amounts are not touched.
void NeuroEmitterDialog::RefreshContext()
{
    std::array<int, SourceCount> lobeSelections{};
    std::array<int, SourceCount> neuronSelections{};
    std::array<bool, SourceCount> stillLoaded{};
    // The selections are noted before any list is replaced, since refilling a picker loses them. A
    // source counts as still loaded if its neuron picker stands where loading put it; -1, left by
    // a change of lobe, rules that out.
    for (std::size_t s = 0; s < SourceCount; ++s)
    {
        lobeSelections[s] = ChoiceControlUtils::GetSelection(lobePickers[s]);
        neuronSelections[s] = ChoiceControlUtils::GetSelection(neuronPickers[s]);
        stillLoaded[s] = sources[s].loadedIndex != -1 && sources[s].loadedIndex == neuronSelections[s];
    }
    const wxArrayString lobes = LobeEntries();
    for (std::size_t s = 0; s < SourceCount; ++s)
    {
        ChoiceControlUtils::SetItems(lobePickers[s], lobes);
        // Selections are kept by position. With 4 entries in the new list, entry 3 is kept, but
        // entry 4 is out of range and falls back to 0.
        const bool kept = lobeSelections[s] >= 0 && lobeSelections[s] < static_cast<int>(lobes.size());
        ChoiceControlUtils::SetSelection(lobePickers[s], kept ? lobeSelections[s] : 0);
        UpdateNeuronChoices(static_cast<int>(s));
        // An untouched neuron is found again from its stored number, because its entry may sit
        // elsewhere in the new list or need appending. A neuron chosen by the user is restored by
        // position if that still exists; otherwise entry 0 from UpdateNeuronChoices remains.
        if (stillLoaded[s])
            SelectStoredNeuron(static_cast<int>(s));
        else if (neuronSelections[s] >= 0 &&
                 neuronSelections[s] < static_cast<int>(ChoiceControlUtils::GetCount(neuronPickers[s])))
            ChoiceControlUtils::SetSelection(neuronPickers[s], neuronSelections[s]);
    }
}

// Returns the text without the line breaks of the label. It is empty when there is no warning,
// even though the hidden label keeps its last text.
wxString NeuroEmitterDialog::GetWarning() const
{
    return wxString::FromUTF8(warningText);
}

wxString NeuroEmitterDialog::GetRateDescription() const
{
    return rateDescription->GetLabel();
}
