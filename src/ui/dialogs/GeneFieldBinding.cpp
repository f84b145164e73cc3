/*
 * Moves values between one gene field and one wxWidgets control, with a std::any in the middle
 * whose held type follows from the field's valueKind. CreateControlForField builds the control and
 * fills it at once; later loads and saves find out by dynamic_cast which control they were given,
 * so the caller has to pass the matching field definition each time. Drop-downs are told apart by
 * a client object that holds their entries, and both directions translate between list position
 * and stored value through it. A refused value leaves as an exception, while other errors end in
 * the log.
 */
#include "ui/dialogs/GeneFieldBinding.h"

#include <any>
#include <array>
#include <exception>
#include <optional>
#include <stdexcept>

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/GameTables.h"
#include "model/GameVersion.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "model/VersionNameData.h"
#include "registry/FieldValueRefused.h"
#include "registry/GeneFieldDefinition.h"
#include "registry/GeneFieldRegistry.h"
#include "ui/Prompt.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/FastVirtualComboBox.h"
#include "ui/dialogs/GeneHelpWindow.h"
#include "utils/Log.h"
#include "view/dialogs/ChoiceRules.h"
#include "view/dialogs/GeneDialogTexts.h"

namespace
{

using Kind = GeneFieldValueKind;

// Never returns normally: the wxString return type only lets the label functions use it as their
// return expression. The box comes before the throw, because whoever catches
// MissingFieldDefinition takes it that the user already knows.
wxString ReportMissingField(const std::string& geneClassName, const std::string& fieldKey)
{
    const std::string text = FormatMissingFieldMessage(fieldKey, geneClassName);
    ShowMessageBox(nullptr, MissingFieldCaption, wxString::FromUTF8(text), PromptIcon::Error);
    throw MissingFieldDefinition(text);
}

const GeneFieldDefinition* FindDefinition(const std::string& geneClassName, const std::string& fieldKey)
{
    return GeneFieldRegistry::Instance().FindField(geneClassName, fieldKey);
}

// Without a gene or a game version the answer is 3, so the drop-downs then list the generation 3
// names.
int GenerationOf(const Gene* gene)
{
    const GameVersion* version = gene ? gene->GetGameVersion() : nullptr;
    return version ? version->GetVersionNumber() : 3;
}

// The kinds whose std::any holds a std::uint8_t. UpdateControlFromGene loads a drop-down only for
// these and for Enumeration, because ChoiceValueOf would throw std::bad_any_cast on another held
// type.
bool IsByteIndexKind(Kind kind)
{
    switch (kind)
    {
    case Kind::UInt8:
    case Kind::Chemical:
    case Kind::Organ:
    case Kind::Tissue:
    case Kind::Lobe:
    case Kind::Drive:
    case Kind::LifeStage:
        return true;
    default:
        return false;
    }
}

template <std::size_t Count> std::vector<std::string> Texts(const std::array<std::string_view, Count>& names)
{
    return {names.begin(), names.end()};
}

// Covers the whole byte range, "Organ 0" to "Organ 255", so that the position in the list equals
// the stored byte.
std::vector<std::string> NumberedItems(const char* word)
{
    std::vector<std::string> items;
    for (int index = 0; index < 256; ++index)
        items.push_back(std::string(word) + " " + std::to_string(index));
    return items;
}

// A kind without a list of its own, such as Lobe or UInt8, starts with no entries; LoadChoice then
// adds the stored value as the first one.
ChoiceEntries ChoiceEntriesOf(const GeneFieldDefinition& field, const Gene* gene)
{
    const int generation = GenerationOf(gene);
    switch (field.valueKind)
    {
    case Kind::Organ:
        return IndexEntries(NumberedItems("Organ"));
    case Kind::Tissue:
        return IndexEntries(NumberedItems("Tissue"));
    case Kind::Drive:
        return IndexEntries(generation == 1   ? Texts(C1DriveNames)
                            : generation == 2 ? Texts(C2DriveNames)
                                              : Texts(C3DriveNames));
    case Kind::LifeStage:
        return IndexEntries(generation == 1 ? Texts(C1LifeStageNames) : Texts(C2C3LifeStageNames));
    case Kind::Chemical:
    {
        // The visible chemical list is built separately by CreateChemicalComboBox. These entries
        // translate positions into values, so position n has to mean chemical n in both lists.
        std::vector<std::string> items;
        const GameVersion* version = gene ? gene->GetGameVersion() : nullptr;
        for (int index = 0; index < 256; ++index)
            items.push_back(GetChemicalName(index, version) + " (" + std::to_string(index) + ")");
        return IndexEntries(std::move(items));
    }
    case Kind::Enumeration:
        return EnumerationEntries(field.choices);
    default:
        return {};
    }
}

// The entries a bound drop-down was filled with, kept on the control.
struct EntriesData final : wxClientData
{
    explicit EntriesData(ChoiceEntries entries) : entries(std::move(entries)) {}
    ChoiceEntries entries;
};

// Null when the control has no client object or one of another type; the callers take that as "not
// a bound drop-down".
EntriesData* EntriesOf(wxWindow* control)
{
    return dynamic_cast<EntriesData*>(static_cast<wxEvtHandler*>(control)->GetClientObject());
}

wxArrayString ToArray(const std::vector<std::string>& texts)
{
    wxArrayString array;
    array.reserve(texts.size());
    for (const std::string& text : texts)
        array.push_back(wxString::FromUTF8(text));
    return array;
}

// Gives the same type per kind that SpinValueOf reads, since std::any_cast accepts only the exact
// held type. The casts check no range: the limits come from the field's minValue and maxValue,
// which must fit the kind, as 300 cast to a UInt8 would become 44. Another kind gives an empty
// std::any, which is not saved.
std::any ValueOfSpin(const wxSpinCtrl& spin, Kind kind)
{
    const int value = spin.GetValue();
    switch (kind)
    {
    case Kind::UInt8:
        return static_cast<std::uint8_t>(value);
    case Kind::UInt16:
        return static_cast<std::uint16_t>(value);
    case Kind::Int8:
        return static_cast<std::int8_t>(value);
    case Kind::Int16:
        return static_cast<std::int16_t>(value);
    case Kind::Int32:
        return static_cast<std::int32_t>(value);
    default:
        return {};
    }
}

// A held type that does not fit the kind makes std::any_cast throw, which UpdateControlFromGene
// logs.
int SpinValueOf(const std::any& value, Kind kind)
{
    switch (kind)
    {
    case Kind::UInt8:
        return std::any_cast<std::uint8_t>(value);
    case Kind::UInt16:
        return std::any_cast<std::uint16_t>(value);
    case Kind::Int8:
        return std::any_cast<std::int8_t>(value);
    case Kind::Int16:
        return std::any_cast<std::int16_t>(value);
    case Kind::Int32:
        return std::any_cast<std::int32_t>(value);
    default:
        return 0;
    }
}

// Enumerations travel as std::int32_t and all other drop-down kinds as a byte; SavedChoice makes
// the same split on the way back.
std::int32_t ChoiceValueOf(const std::any& value, Kind kind)
{
    return kind == Kind::Enumeration ? std::any_cast<std::int32_t>(value)
                                     : std::any_cast<std::uint8_t>(value);
}

// The number a radio button stands for: the digits after the key's last "_".
std::optional<int> RadioValueOf(const std::string& key)
{
    // A key ending in "_12" gives 12. If no number follows the underscore, std::stoi throws, and
    // the load or save that asked logs it.
    const std::size_t underscore = key.rfind('_');
    if (underscore == std::string::npos)
        return std::nullopt;
    return std::stoi(key.substr(underscore + 1));
}

void LoadChoice(wxWindow* control, const GeneFieldDefinition& field, const std::any& value)
{
    auto* choice = dynamic_cast<wxControl*>(control);
    EntriesData* data = EntriesOf(control);
    if (!data)
        return;
    // Counted before the call, because SelectKeptValue may add an entry for a value the list
    // lacks. With 7 entries for 0 to 6 and a stored 9, the new entry gets position 7; 7 >= 7, so
    // its text is appended to the control too and both lists stay in step.
    const int before = static_cast<int>(data->entries.values.size());
    const int selection = SelectKeptValue(data->entries, ChoiceValueOf(value, field.valueKind));
    if (selection >= before)
        ChoiceControlUtils::Append(choice, wxString::FromUTF8(data->entries.texts.back()));
    ChoiceControlUtils::SetSelection(choice, selection);
}

std::any SavedChoice(wxWindow* control, const GeneFieldDefinition& field)
{
    EntriesData* data = EntriesOf(control);
    if (!data)
        return {};
    // No usable selection gives an empty std::any, so the gene keeps its value instead of
    // receiving a made-up one.
    const std::optional<std::int32_t> value =
        ValueOfSelection(data->entries, ChoiceControlUtils::GetSelection(dynamic_cast<wxControl*>(control)));
    if (!value)
        return {};
    if (field.valueKind == Kind::Enumeration)
        return *value;
    return static_cast<std::uint8_t>(*value);
}

bool IsChoice(wxWindow* control)
{
    return EntriesOf(control) != nullptr;
}

// A parser's refusal speaks of the text alone; the setters' refusals name their field already.
std::any ParsedText(const GeneFieldDefinition& field, const std::string& text)
{
    // Only a refusal gets the field's name put in front. Any other exception of the parser passes
    // through unchanged and is logged by SaveControlToGene.
    try
    {
        return field.parser(text);
    }
    catch (const FieldValueRefused& refusal)
    {
        throw FieldValueRefused(field.displayName + ": " + refusal.what());
    }
}

} // namespace

wxString GetFieldLabel(const std::string& geneClassName, const std::string& fieldKey)
{
    const GeneFieldDefinition* field = FindDefinition(geneClassName, fieldKey);
    if (!field || field->displayName.empty())
        return ReportMissingField(geneClassName, fieldKey);
    return wxString::FromUTF8(field->displayName);
}

wxString GetFieldShortLabel(const std::string& geneClassName, const std::string& fieldKey)
{
    const GeneFieldDefinition* field = FindDefinition(geneClassName, fieldKey);
    // An empty short label counts as missing, even when the field has a displayName to show.
    if (!field || field->shortLabel.empty())
        return ReportMissingField(geneClassName, fieldKey);
    return wxString::FromUTF8(field->shortLabel);
}

wxString GetHeaderFieldLabel(const std::string& fieldKey)
{
    GeneFieldRegistry::Instance().Initialize();
    return GetFieldLabel("BrainLobeGene", fieldKey);
}

wxString EnsureTrailingColon(const wxString& label)
{
    if (label.empty() || label.EndsWith(":"))
        return label;
    return label + ":";
}

// The control comes back already showing the gene's value if the field has a getter. With a null
// gene it stays as created: an empty text, a list without selection, a slider at its minimum.
wxWindow* CreateControlForField(wxWindow* parent, const GeneFieldDefinition& field, const Gene* gene,
                                DialogCacheManager* cache)
{
    wxWindow* control = nullptr;
    switch (field.controlKind)
    {
    case GeneFieldControlKind::Spin:
    {
        auto* spin =
            new wxSpinCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                           static_cast<int>(field.minValue), static_cast<int>(field.maxValue));
        spin->Enable(!field.readOnly);
        control = spin;
        break;
    }
    case GeneFieldControlKind::Text:
    {
        // A read-only text uses wxTE_READONLY rather than being disabled, so its content can still
        // be selected and copied.
        auto* text = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                    field.readOnly ? wxTE_READONLY : 0);
        if (field.maxLength > 0)
            text->SetMaxLength(static_cast<unsigned long>(field.maxLength));
        control = text;
        break;
    }
    case GeneFieldControlKind::Choice:
    {
        ChoiceEntries entries = ChoiceEntriesOf(field, gene);
        wxControl* choice =
            field.valueKind == Kind::Chemical
                ? CreateChemicalComboBox(parent, wxID_ANY, -1, cache)
                : ChoiceControlUtils::CreateChoiceControl(parent, wxID_ANY, ToArray(entries.texts), -1);
        // The entries are moved only after the control has taken their texts. The control owns the
        // object from here on and deletes it with itself.
        static_cast<wxEvtHandler*>(choice)->SetClientObject(new EntriesData(std::move(entries)));
        // A chemical list stays enabled: it is read-only only in what it saves.
        choice->Enable(!field.readOnly || field.valueKind == Kind::Chemical);
        control = choice;
        break;
    }
    case GeneFieldControlKind::Slider:
    {
        auto* slider = new wxSlider(parent, wxID_ANY, static_cast<int>(field.minValue),
                                    static_cast<int>(field.minValue), static_cast<int>(field.maxValue),
                                    wxDefaultPosition, wxDefaultSize, wxSL_HORIZONTAL | wxSL_LABELS);
        slider->Enable(!field.readOnly);
        control = slider;
        break;
    }
    case GeneFieldControlKind::CheckBox:
    {
        auto* check = new wxCheckBox(parent, wxID_ANY, wxString());
        check->Enable(!field.readOnly);
        control = check;
        break;
    }
    case GeneFieldControlKind::StaticText:
        control = new wxStaticText(parent, wxID_ANY, wxString());
        break;
    default:
        return nullptr;
    }
    if (field.getter)
        UpdateControlFromGene(control, field, gene);
    GeneValueTooltips::SetFromField({control}, gene, field.key);
    return control;
}

void UpdateControlFromGene(wxWindow* control, const GeneFieldDefinition& field, const Gene* gene)
{
    if (!control || !gene || !field.getter)
        return;
    // The getter, the casts and the formatter all run inside this try, so one bad field costs a
    // log line and the caller can go on to its next control.
    try
    {
        const std::any value = field.getter(gene);
        if (auto* spin = dynamic_cast<wxSpinCtrl*>(control))
            spin->SetValue(SpinValueOf(value, field.valueKind));
        else if (auto* text = dynamic_cast<wxTextCtrl*>(control))
        {
            // String fields show their text as stored; any other kind needs a formatter, without
            // which the text stays as it was.
            if (field.valueKind == Kind::String)
                text->SetValue(wxString::FromUTF8(std::any_cast<std::string>(value)));
            else if (field.formatter)
                text->SetValue(wxString::FromUTF8(field.formatter(value, gene)));
        }
        else if (IsChoice(control))
        {
            if (IsByteIndexKind(field.valueKind) || field.valueKind == Kind::Enumeration)
                LoadChoice(control, field, value);
        }
        else if (auto* check = dynamic_cast<wxCheckBox*>(control))
            check->SetValue(std::any_cast<bool>(value));
        else if (auto* radio = dynamic_cast<wxRadioButton*>(control))
        {
            // A stored 2 switches on the button whose key ends in "_2" and switches off one whose
            // key ends in "_1".
            if (const std::optional<int> number = RadioValueOf(field.key))
                radio->SetValue(std::any_cast<std::uint8_t>(value) == *number);
        }
        else if (auto* slider = dynamic_cast<wxSlider*>(control))
        {
            // The slider knows whole numbers only, so a float of 12.7 shows as 12.
            if (field.valueKind == Kind::Float)
                slider->SetValue(static_cast<int>(std::any_cast<float>(value)));
            else if (field.valueKind == Kind::UInt8)
                slider->SetValue(std::any_cast<std::uint8_t>(value));
        }
        else if (auto* label = dynamic_cast<wxStaticText*>(control))
        {
            if (field.formatter)
                label->SetLabel(wxString::FromUTF8(field.formatter(value, gene)));
        }
    }
    catch (const std::exception& error)
    {
        LogWarning("Error updating control from gene for field " + field.key + ": " + error.what());
    }
}

void SaveControlToGene(wxWindow* control, const GeneFieldDefinition& field, Gene* gene)
{
    // The readOnly test matters even for enabled controls: a read-only chemical list can be
    // operated, and this line keeps its selection out of the gene.
    if (!control || !gene || !field.setter || field.readOnly)
        return;
    try
    {
        std::any value;
        if (auto* spin = dynamic_cast<wxSpinCtrl*>(control))
            value = ValueOfSpin(*spin, field.valueKind);
        else if (auto* text = dynamic_cast<wxTextCtrl*>(control))
        {
            if (field.valueKind == Kind::String)
                value = text->GetValue().utf8_string();
            else if (field.parser)
                value = ParsedText(field, text->GetValue().utf8_string());
        }
        else if (IsChoice(control))
            value = SavedChoice(control, field);
        else if (auto* check = dynamic_cast<wxCheckBox*>(control))
            value = check->GetValue();
        else if (auto* radio = dynamic_cast<wxRadioButton*>(control))
        {
            const std::optional<int> number = RadioValueOf(field.key);
            if (radio->GetValue() && number)
                value = static_cast<std::uint8_t>(*number);
        }
        else if (auto* slider = dynamic_cast<wxSlider*>(control))
        {
            if (field.valueKind == Kind::Float)
                value = static_cast<float>(slider->GetValue());
            else if (field.valueKind == Kind::UInt8)
                value = static_cast<std::uint8_t>(slider->GetValue());
        }
        // Still empty for a drop-down without selection, a text without a parser, a radio button
        // that is off or a kind the control does not handle. In a radio group, therefore, only the
        // button that is on writes its number.
        if (value.has_value())
            field.setter(gene, value);
    }
    catch (const FieldValueRefused&)
    {
        // Stands ahead of the general handler so that a refusal reaches the caller with its text
        // instead of ending as a log line.
        throw;
    }
    catch (const std::exception& error)
    {
        LogWarning("Error saving control to gene for field " + field.key + ": " + error.what());
    }
}
