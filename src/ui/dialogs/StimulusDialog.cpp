/*
 * Edits a stimulus gene: its byte fields, the flag bits packed into its features byte, and the
 * rows of emitted chemicals with their amounts. CreateControls picks one of two layouts, for
 * generations below 3 or from 3 on, and the other methods follow that choice. LoadFromGene copies
 * the gene into the controls, and SaveFields copies back the fields that IsFieldWritten lets
 * through. From generation 3 on, the dialog also records edits to significance, intensity and
 * modulate, which feed the decisions on the red note and the saved response bit.
 */
#include "ui/dialogs/StimulusDialog.h"

#include <any>

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/Genome.h"
#include "ui/dialogs/GeneFieldBinding.h"
#include "ui/dialogs/GeneHelpWindow.h"

namespace
{

constexpr std::uint8_t ModulateBit = 1;
constexpr std::uint8_t OffsetBit = 2;
constexpr std::uint8_t AsleepBit = 4;
constexpr std::uint8_t ResponseBit = 8;
constexpr int DnaThreeAmountMax = 248;

std::uint8_t SilentBit(std::size_t row)
{
    // Row 0 gives 16, row 1 gives 32 and row 3 gives 128, the top bit; the cast would cut a higher
    // row to 0. The four bits below 16 belong to the constants above.
    return static_cast<std::uint8_t>(16u << row);
}

std::string RowKey(const char* field, std::size_t row)
{
    // Field keys count rows from 1, so row 0 of "amount" is "amount1".
    return field + std::to_string(row + 1);
}

std::uint8_t WithBit(std::uint8_t features, std::uint8_t bit, bool on)
{
    // The other bits stay: with features 5 and bit 4, off gives 1 and on leaves 5. The cast is
    // needed because the operators yield an int.
    return static_cast<std::uint8_t>(on ? features | bit : features & ~bit);
}

const char* const EditionNoteText =
    "Significance / Intensity / Modulate only take effect in the Ostrand Edition";

} // namespace

StimulusDialog::StimulusDialog(DialogContext context)
    : CreatureGeneDialog(std::move(context), GetGeneTypeInfo<StimulusGene>(), "Edit %zu Stimulus Genes")
{
    // Creates the controls that are bound below, so it has to come first.
    BuildDialog();
    // Below generation 3 the response bit is neither loaded nor saved and there is no note, so
    // edits need no tracking.
    if (generation < 3)
        return;
    // The generic handler takes both command and other event types; the member pointer tells
    // OnResponseEdited which touch flag to set.
    const auto bind = [this](wxWindow* control, const auto& eventType, bool StimulusResponseTouch::*field)
    { control->Bind(eventType, [this, field](auto& event) { OnResponseEdited(event, field); }); };
    bind(significance.slider, wxEVT_SLIDER, &StimulusResponseTouch::significance);
    bind(significance.textBox, wxEVT_TEXT, &StimulusResponseTouch::significance);
    bind(intensity.slider, wxEVT_SLIDER, &StimulusResponseTouch::intensity);
    bind(intensity.textBox, wxEVT_TEXT, &StimulusResponseTouch::intensity);
    bind(modulateBox, wxEVT_CHECKBOX, &StimulusResponseTouch::modulate);
}

void StimulusDialog::CreateControls(wxWindow* parent, wxBoxSizer* mainSizer)
{
    generation = GetGeneration();
    const bool early = generation < 3;
    const Gene* gene = GetGene();
    const Genome* genome = GetGenome();
    const int border = FromDIP(5);
    const auto label = [this](const std::string& key)
    { return EnsureTrailingColon(GetFieldLabel("StimulusGene", key)); };

    // Lists only fields that this layout has controls for: the offset neuron below generation 3,
    // the silent boxes from 3 on.
    std::vector<std::string> panelKeys = {"stimulus", "significance", "sensory_neuron", "intensity",
                                          "modulate_signal"};
    if (early)
        panelKeys.emplace_back("offset_neuron");
    panelKeys.emplace_back("detected_asleep");
    for (std::size_t row = 0; row < RowCount; ++row)
    {
        if (!early)
            panelKeys.push_back(RowKey("silent", row));
        panelKeys.push_back(RowKey("chemical", row));
        panelKeys.push_back(RowKey("amount", row));
    }
    AddFieldSelectionPanel(parent, mainSizer, 3, {}, panelKeys);

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* stimulusBox = new wxStaticBoxSizer(wxVERTICAL, parent, "Stimulus");
    // The controls are created as children of the box itself, so AdoptStaticBoxContents has
    // nothing to move here.
    wxWindow* left = stimulusBox->GetStaticBox();
    stimulusBox->Add(new wxStaticText(left, wxID_ANY, label("stimulus")), 0, wxLEFT | wxTOP, border);
    stimulus = ByteChoice(left, wxID_ANY, IndexEntries(MakeStimulusNames(generation)));
    stimulusBox->Add(stimulus.control, 0, wxEXPAND | wxALL, border);
    stimulusBox->Add(SliderControlUtils::CreateSliderWithTextBox(
                         left, label("significance"), 2100, 2106, 0, 255, 0, significance,
                         SliderControlUtils::FormatType::UnsignedByteFloat, wxSize(169, -1), wxSize(60, -1),
                         0, SliderControlUtils::LabelPosition::Top, wxSL_HORIZONTAL),
                     0, wxEXPAND | wxALL, border);
    sensoryLabel =
        new wxStaticText(left, wxID_ANY, early ? wxString("Sensory Neuron:") : label("sensory_neuron"));
    stimulusBox->Add(sensoryLabel, 0, wxLEFT | wxTOP, border);
    // Built for neuron 0 at first; LoadFromGene refills the list for the gene's own neuron.
    sensory = ByteChoice(left, wxID_ANY, MakeSensoryEntries(genome, generation, 0));
    stimulusBox->Add(sensory.control, 0, wxEXPAND | wxALL, border);
    stimulusBox->Add(SliderControlUtils::CreateSliderWithTextBox(
                         left, label("intensity"), 2101, 2107, 0, 255, 0, intensity,
                         SliderControlUtils::FormatType::UnsignedByteFloat, wxSize(169, -1), wxSize(60, -1),
                         0, SliderControlUtils::LabelPosition::Top, wxSL_HORIZONTAL),
                     0, wxEXPAND | wxALL, border);
    modulateBox = new wxCheckBox(left, wxID_ANY, GetFieldLabel("StimulusGene", "modulate_signal"));
    stimulusBox->Add(modulateBox, 0, wxALL, border);
    if (early)
    {
        offsetBox = new wxCheckBox(left, wxID_ANY, GetFieldLabel("StimulusGene", "offset_neuron"));
        stimulusBox->Add(offsetBox, 0, wxALL, border);
    }
    asleepBox = new wxCheckBox(left, wxID_ANY, GetFieldLabel("StimulusGene", "detected_asleep"));
    stimulusBox->Add(asleepBox, 0, wxALL, border);
    columns->Add(stimulusBox, 1, wxEXPAND | wxALL, border);

    auto* chemicalsBox = new wxStaticBoxSizer(wxVERTICAL, parent, "Chemicals Emitted");
    wxWindow* right = chemicalsBox->GetStaticBox();
    const ChoiceEntries chemicalEntries =
        MakeStimulusChemicalEntries(genome ? genome->GetGameVersion() : nullptr, generation);
    for (std::size_t row = 0; row < RowCount; ++row)
    {
        auto* group = new wxBoxSizer(wxVERTICAL);
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        if (!early)
        {
            silentBoxes[row] = new wxCheckBox(right, wxID_ANY, "Silent");
            line->Add(silentBoxes[row], 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, border);
        }
        chemicals[row] = ByteChoice(right, wxID_ANY, chemicalEntries);
        line->Add(chemicals[row].control, 1, wxEXPAND);
        group->Add(line, 0, wxEXPAND | wxALL, FromDIP(2));
        // The ids follow on from intensity's 2101 and 2107: row 0 gets 2102 for its slider and
        // 2108 for its text box. Slider ids stay clear of 2106, the text box of significance, for
        // up to four rows.
        const int offset = static_cast<int>(row) + 1;
        // Early amounts run from 0 to 255 and start at 0. Later ones run from 0 to 248 and start
        // at the midpoint, 124, with a signed text format.
        group->Add(SliderControlUtils::CreateSliderWithTextBox(
                       right, "Amount:", 2101 + offset, 2107 + offset, 0, early ? 255 : DnaThreeAmountMax,
                       early ? 0 : 124, amounts[row],
                       early ? SliderControlUtils::FormatType::UnsignedByteFloat
                             : SliderControlUtils::FormatType::SignedByteFloat,
                       wxSize(169, -1), wxSize(60, -1), 70, SliderControlUtils::LabelPosition::Left,
                       wxSL_HORIZONTAL),
                   0, wxEXPAND | wxALL, FromDIP(2));
        chemicalsBox->Add(group, 0, wxEXPAND | wxALL, border);
        if (row + 1 < RowCount)
            chemicalsBox->Add(new wxStaticLine(right), 0, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(10));
    }
    columns->Add(chemicalsBox, 1, wxEXPAND | wxALL, border);
    mainSizer->Add(columns, 0, wxEXPAND);

    if (!early)
    {
        // Sized for the whole text once, so that showing it never moves the controls.
        editionNote = new wxStaticText(parent, wxID_ANY, EditionNoteText);
        editionNote->SetForegroundColour(wxColour(255, 0, 0));
        editionNote->SetMinSize(wxSize(-1, editionNote->GetBestSize().GetHeight()));
        editionNote->SetLabel(wxString());
        mainSizer->Add(editionNote, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
    }

    // Ties a key to its controls for both the help and batch editing, so the keys used here have
    // to match those in panelKeys.
    const auto tip = [this, gene](std::initializer_list<wxWindow*> controls, const std::string& key)
    {
        GeneValueTooltips::SetFromField(controls, gene, key);
        for (wxWindow* control : controls)
            AddBatchControl(key, control);
    };
    tip({stimulus.control}, "stimulus");
    tip({significance.slider, significance.textBox}, "significance");
    tip({sensory.control}, "sensory_neuron");
    tip({intensity.slider, intensity.textBox}, "intensity");
    tip({modulateBox}, "modulate_signal");
    if (offsetBox)
        tip({offsetBox}, "offset_neuron");
    tip({asleepBox}, "detected_asleep");
    for (std::size_t row = 0; row < RowCount; ++row)
    {
        if (silentBoxes[row])
            tip({silentBoxes[row]}, RowKey("silent", row));
        tip({chemicals[row].control}, RowKey("chemical", row));
        tip({amounts[row].slider, amounts[row].textBox}, RowKey("amount", row));
    }
}

void StimulusDialog::LoadFromGene()
{
    // The cast holds because GetGene returns only genes of the dialog's type.
    const auto* gene = static_cast<const StimulusGene*>(GetGene());
    if (!gene)
        return;
    // A batch dialog has a banner in place of the header box, so there are no header controls to
    // fill.
    if (!context.IsBatch())
        LoadHeaderBox(gene);
    // The getter's std::any has to hold exactly a std::uint8_t; with another type any_cast throws.
    const auto byteOf = [this, gene](const std::string& key)
    { return static_cast<int>(std::any_cast<std::uint8_t>(RequireFieldDefinition(key).getter(gene))); };
    stimulus.Load(byteOf("stimulus"));
    significance.slider->SetValue(byteOf("significance"));
    // Setting a slider from code sends no slider event, so its text box has to be updated
    // explicitly.
    SliderControlUtils::SyncTextFromSlider(significance);
    const int neuron = byteOf("sensory_neuron");
    sensory.Refill(MakeSensoryEntries(GetGenome(), generation, neuron), neuron);
    intensity.slider->SetValue(byteOf("intensity"));
    SliderControlUtils::SyncTextFromSlider(intensity);
    const std::uint8_t features = gene->GetFeatures();
    modulateBox->SetValue(features & ModulateBit);
    if (offsetBox)
        offsetBox->SetValue(features & OffsetBit);
    asleepBox->SetValue(features & AsleepBit);
    if (generation >= 3)
    {
        loadedResponseFlag = features & ResponseBit;
        noteShown = loadedResponseFlag;
        // Cleared after the three response controls are filled, so that a change event raised by
        // the filling leaves no touch behind.
        touched = {};
        UpdateEditionNote();
    }
    for (std::size_t row = 0; row < RowCount; ++row)
    {
        if (silentBoxes[row])
            silentBoxes[row]->SetValue(features & SilentBit(row));
        chemicals[row].Load(gene->GetChemical(row));
        // An amount above the slider's top is shown as the top: 250 appears as 248 from generation
        // 3 on, while an early slider reaches 255.
        amounts[row].slider->SetValue(std::min<int>(gene->GetAmount(row), amounts[row].slider->GetMax()));
        SliderControlUtils::SyncTextFromSlider(amounts[row]);
    }
}

void StimulusDialog::SaveFields(Gene* gene)
{
    auto* target = static_cast<StimulusGene*>(gene);
    const auto setByte = [this, target](const std::string& key, int value)
    {
        if (IsFieldWritten(key))
            RequireFieldDefinition(key).setter(target, std::any(static_cast<std::uint8_t>(value)));
    };
    // An empty result from Saved leaves the gene's byte as it is.
    if (const auto value = stimulus.Saved())
        setByte("stimulus", *value);
    setByte("significance", significance.slider->GetValue());
    if (const auto value = sensory.Saved())
        setByte("sensory_neuron", *value);
    setByte("intensity", intensity.slider->GetValue());

    // Starts from the gene's own byte, so the bits of fields that are not written survive. The
    // changes gather in this local until SetFeatures.
    std::uint8_t features = target->GetFeatures();
    // Read from the gene being saved, which need not be the one that loadedResponseFlag came from.
    const bool presentFlag = features & ResponseBit;
    if (IsFieldWritten("modulate_signal"))
        features = WithBit(features, ModulateBit, modulateBox->GetValue());
    if (offsetBox && IsFieldWritten("offset_neuron"))
        features = WithBit(features, OffsetBit, offsetBox->GetValue());
    if (IsFieldWritten("detected_asleep"))
        features = WithBit(features, AsleepBit, asleepBox->GetValue());
    if (generation >= 3)
    {
        const ResponseFields written{IsFieldWritten("significance"), IsFieldWritten("intensity"),
                                     IsFieldWritten("modulate_signal")};
        // Significance and intensity are read back after setByte, so a field that is not written
        // counts with the gene's own value. Modulate comes from the local byte, because the gene
        // does not have the new bits yet.
        const StimulusResponse saved{target->GetSignificance(), target->GetIntensity(),
                                     (features & ModulateBit) != 0};
        features = WithBit(features, ResponseBit,
                           SavedResponseFlag(loadedResponseFlag, presentFlag, written, touched, saved));
    }
    for (std::size_t row = 0; row < RowCount; ++row)
        if (silentBoxes[row] && IsFieldWritten(RowKey("silent", row)))
            features = WithBit(features, SilentBit(row), silentBoxes[row]->GetValue());
    target->SetFeatures(features);

    for (std::size_t row = 0; row < RowCount; ++row)
    {
        // Chemical and amount are checked separately, so a row can save one without the other.
        if (IsFieldWritten(RowKey("chemical", row)))
            if (const auto value = chemicals[row].Saved())
                target->SetChemical(row, *value);
        if (IsFieldWritten(RowKey("amount", row)))
            target->SetAmount(row, static_cast<std::uint8_t>(amounts[row].slider->GetValue()));
    }
}

StimulusResponse StimulusDialog::GetShownResponse(const wxObject* source) const
{
    // This handler sees the typed text before the row moves its slider to it.
    const auto shown = [source](const SliderControlUtils::SliderWithTextBox& row)
    {
        // Only the text box that raised the event is parsed; otherwise the slider answers. On a
        // row from 0 to 255, text parsed as 200 counts as 200, while 300 falls back to the
        // slider's present value.
        if (source != row.textBox || !row.parser)
            return row.slider->GetValue();
        const int typed = row.parser(row.textBox->GetValue());
        return typed >= row.minValue && typed <= row.maxValue ? typed : row.slider->GetValue();
    };
    return {shown(significance), shown(intensity), modulateBox->GetValue()};
}

void StimulusDialog::OnResponseEdited(wxEvent& event, bool StimulusResponseTouch::*touchedField)
{
    // Lets the control's other handlers run too, among them the one that moves the slider to the
    // typed value.
    event.Skip();
    // Set before the note is decided, since that decision takes the touches into account.
    touched.*touchedField = true;
    noteShown = IsResponseNoteShown(loadedResponseFlag, touched, GetShownResponse(event.GetEventObject()));
    UpdateEditionNote();
}

void StimulusDialog::UpdateEditionNote()
{
    // The note exists from generation 3 on only.
    if (!editionNote)
        return;
    editionNote->SetLabel(noteShown ? EditionNoteText : "");
    Layout();
}
