/*
 * Shows a rule as rows of controls and writes edits straight into the dialog's own copies, rule
 * and notes. LoadLines and UpdateLineVisibility turn the rule's bytes into controls; the event
 * handlers go the other way, storing what was chosen or typed and then refreshing the line where
 * its look depends on it. HandlersOff keeps the first direction from setting off the second, so
 * code that refills controls takes that guard. A literal value gets a slider and a number box on
 * demand, with the slider's position equal to the byte. OK leaves the copies as they stand, while
 * Cancel puts the opening values back.
 */
#include "ui/dialogs/SVRuleDialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/Genome.h"
#include "ui/Prompt.h"
#include "ui/WorkArea.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/FastVirtualComboBox.h"
#include "ui/dialogs/SVRuleHelpDialog.h"
#include "view/dialogs/SVRuleEditing.h"

namespace
{

// Device-independent lengths of the line grid.
constexpr int LeftMargin = 10;
// Opcode and operand columns leave a gap of 5: 70 + 145 ends at 215, so operands start at 220, and
// 220 + 145 ends at 365, so values start at 370. Widening one means moving the columns to its
// right.
constexpr int OpcodeColumn = 70;
constexpr int OperandColumn = 220;
constexpr int ValueColumn = 370;
constexpr int NoteColumn = 590;
constexpr int ChoiceWidth = 145;
constexpr int ValueWidth = 135;
// The number box is wide enough for "-0.5000" and "10.0000" with the toolkit's entry padding.
constexpr int SliderWidth = 120;
// The slider and its number box share the value column: 370 + 120 + 5 + 85 ends at 580, which
// leaves 10 before the notes at 590.
constexpr int ValueTextWidth = 85;
constexpr int NoteWidth = 165;
constexpr int SliderGap = 5;
constexpr int ControlHeight = 25;
constexpr int RowPitch = 30;
constexpr int TopMargin = 5;
constexpr int PanelWidth = NoteColumn + NoteWidth + LeftMargin;
// Sixteen lines have fifteen pitches between their tops, so the height is 25 + 15 * 30 + 2 * 5 =
// 485. The 15 has to follow the line count if that changes.
constexpr int PanelHeight = ControlHeight + 15 * RowPitch + 2 * TopMargin;
constexpr std::size_t NoteLength = 20;

// Keeps the order of the texts, which matters because a rule byte is used directly as the item
// number to select.
wxArrayString ToArray(const std::vector<std::string>& texts)
{
    wxArrayString items;
    for (const std::string& text : texts)
        items.Add(wxString::FromUTF8(text));
    return items;
}

// A drop-down that holds only its current item.
void ReduceTo(wxControl* control, const wxString& text)
{
    ChoiceControlUtils::Clear(control);
    ChoiceControlUtils::Append(control, text);
    ChoiceControlUtils::SetSelection(control, 0);
}

int LineTop(std::size_t line)
{
    return TopMargin + RowPitch * static_cast<int>(line);
}

// Clears the flag for the lifetime of the guard.
class HandlersOff
{
public:
    // The destructor sets the flag to true instead of restoring an earlier value. Guards therefore
    // must not nest: when an inner one ended, the handlers would be on again while the outer one
    // still counted on them being off. Functions called under a guard, such as ShowItem and
    // UpdateLineVisibility, take none of their own.
    explicit HandlersOff(bool& flag) : flag(flag) { flag = false; }
    ~HandlersOff() { flag = true; }
    HandlersOff(const HandlersOff&) = delete;
    HandlersOff& operator=(const HandlersOff&) = delete;

private:
    bool& flag;
};

} // namespace

// Builds the controls with placeholder items and fills them afterwards, because LoadLines and
// ShowNotes walk the whole line array. The genome is kept as a plain pointer and has to outlive
// the dialog; when it is null, no game version is handed to SVRuleEditing.
SVRuleDialog::SVRuleDialog(wxWindow* parent, const SVRule& editedRule, const SVNoteStruct& editedNotes,
                           const Genome* ruleGenome)
    : wxDialog(parent, wxID_ANY, "State Variable Rule"), rule(editedRule), backupRule(editedRule),
      genome(ruleGenome)
{
    Freeze();
    auto* mainSizer = new wxBoxSizer(wxVERTICAL);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, "State Variable Rule");
    panel = new wxScrolledWindow(box->GetStaticBox(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxHSCROLL | wxVSCROLL);
    // With the minimum size equal to the virtual size the whole grid shows without scrolling.
    // Scroll bars come into play once KeepOnScreen lowers the minimum.
    const wxSize panelSize = FromDIP(wxSize(PanelWidth, PanelHeight));
    panel->SetVirtualSize(panelSize);
    panel->SetMinSize(panelSize);
    panel->SetScrollRate(FromDIP(10), FromDIP(10));

    const wxFont noteFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetPointSize(),
                          wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Courier New");
    const wxArrayString empty(1, &wxEmptyString);
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        Line& line = lines[i];
        const int y = LineTop(i);
        const int offset = static_cast<int>(i);
        line.label = new wxStaticText(panel, wxID_ANY, wxString::Format("Line %d:", offset + 1));
        line.label->Move(FromDIP(wxPoint(LeftMargin, y + 3)));
        const auto choice = [&](int id, int x, int width)
        {
            wxControl* control = ChoiceControlUtils::CreateChoiceControl(panel, id + offset, empty, 0);
            control->SetSize(wxRect(FromDIP(wxPoint(x, y)), FromDIP(wxSize(width, ControlHeight))));
            control->Bind(wxEVT_LEFT_DOWN, &SVRuleDialog::OnChoiceMouseDown, this);
            control->Bind(wxEVT_CHOICE, &SVRuleDialog::OnChoiceSelected, this);
            control->Bind(wxEVT_COMBOBOX, &SVRuleDialog::OnChoiceSelected, this);
            return control;
        };
        line.opcode = choice(OpcodeId, OpcodeColumn, ChoiceWidth);
        // The toolkit's own drop-downs open their list before a press reaches the dialog, so they
        // hold their full lists from the start.
        fullLists = !dynamic_cast<FastVirtualComboBox*>(line.opcode);
        line.operand = choice(OperandId, OperandColumn, ChoiceWidth);
        line.value = choice(ValueId, ValueColumn, ValueWidth);
        line.note = new wxTextCtrl(panel, NoteId + offset, wxEmptyString, FromDIP(wxPoint(NoteColumn, y)),
                                   FromDIP(wxSize(NoteWidth, ControlHeight)), wxBORDER_SIMPLE);
        line.note->SetFont(noteFont);
        line.note->Bind(wxEVT_TEXT, &SVRuleDialog::OnNoteChanged, this);
    }
    box->Add(panel, 1, wxEXPAND | wxALL, FromDIP(2));
    mainSizer->Add(box, 1, wxEXPAND | wxALL, FromDIP(5));

    auto* copyRow = new wxBoxSizer(wxHORIZONTAL);
    copyRow->Add(new wxButton(this, CopyRuleId, "Copy Rule"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
                 FromDIP(5));
    copyGene = ChoiceControlUtils::CreateChoiceControl(this, CopyGeneId, empty, 0);
    copyType = ChoiceControlUtils::CreateChoiceControl(this, CopyTypeId, empty, 0);
    for (wxControl* control : {copyGene, copyType})
    {
        control->SetMinSize(FromDIP(wxSize(130, ControlHeight)));
        control->Bind(wxEVT_LEFT_DOWN, &SVRuleDialog::OnCopySourceMouseDown, this);
    }
    copyRow->Add(copyGene, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(5));
    copyRow->Add(copyType, 0, wxALIGN_CENTER_VERTICAL);
    copyRow->AddStretchSpacer(1);
    copyRow->Add(new wxButton(this, HelpId, "Help"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(10));
    copyRow->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALIGN_CENTER_VERTICAL);
    mainSizer->Add(copyRow, 0, wxEXPAND | wxALL, FromDIP(10));
    SetSizer(mainSizer);

    // These drop-downs cannot wait for OnCopySourceMouseDown, as their list would already be open
    // by then.
    if (fullLists)
        ListCopySources();
    LoadLines();
    // The rule's backup was taken in the initializer list; the notes get theirs here, before the
    // handlers can change them.
    for (std::size_t i = 0; i < notes.size(); ++i)
        notes[i] = backupNotes[i] = editedNotes.lineNotes[i];
    ShowNotes();
    // Order matters here: Fit gives the dialog its natural size, KeepOnScreen measures that size
    // and may shrink the panel, and centring needs the final result.
    Fit();
    KeepOnScreen();
    CentreOnParent(wxBOTH);
    FitInsideWorkArea(this);

    Bind(wxEVT_BUTTON, &SVRuleDialog::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &SVRuleDialog::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_BUTTON, &SVRuleDialog::OnCopyRule, this, CopyRuleId);
    Bind(wxEVT_BUTTON, &SVRuleDialog::OnHelp, this, HelpId);
    Thaw();
}

SVRuleDialog::~SVRuleDialog() = default;

// Takes whatever the dialog has too much of away from the scrolled panel, so the button row keeps
// its full size. Expects Fit to have run, since it compares the dialog's current size with the
// work area.
void SVRuleDialog::KeepOnScreen()
{
    const wxRect area = WorkAreaFor(this);
    const int overWidth = GetSize().GetWidth() - area.GetWidth();
    const int overHeight = GetSize().GetHeight() - area.GetHeight();
    if (overWidth <= 0 && overHeight <= 0)
        return;
    // A side that fits has a negative excess, so DecBy enlarges it and the cap below brings it
    // back. At 100 percent scaling, a 765 by 485 panel with excesses of -200 and 100 becomes 965
    // by 385, and the width is then cut to 765 plus one scroll bar.
    wxSize size = panel->GetSize();
    size.DecBy(overWidth, overHeight);
    // The side that fits still needs room for the scroll bar the other side brings.
    if (overWidth <= 0)
        size.SetWidth(std::min(size.GetWidth(),
                               FromDIP(PanelWidth) + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this)));
    if (overHeight <= 0)
        size.SetHeight(std::min(size.GetHeight(),
                                FromDIP(PanelHeight) + wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this)));
    // However small the work area, about one line of the grid stays visible, and neither side can
    // drop to zero or below.
    size.IncTo(FromDIP(wxSize(RowPitch, RowPitch)));
    panel->SetMinSize(size);
    Fit();
}

// ChangeValue sends no text event, unlike SetValue, so a note longer than NoteLength arrives in
// its box uncut and notes stays as it was.
void SVRuleDialog::ShowNotes()
{
    const HandlersOff off(handlersEnabled);
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i].note->ChangeValue(wxString::FromUTF8(notes[i]));
}

// Two forms of the same state: a lone item carrying the text, or the full list with the byte as
// selected position. The lone item also serves a full-list drop-down when there is no list to
// offer, that is when items is empty.
void SVRuleDialog::ShowItem(wxControl* control, const std::string& text,
                            const std::optional<std::vector<std::string>>& items, int byte)
{
    if (!fullLists || !items)
    {
        ReduceTo(control, wxString::FromUTF8(text));
        return;
    }
    ChoiceControlUtils::SetItems(control, ToArray(*items));
    // A byte past the list keeps an item of its own, so that it stays until another is chosen.
    if (static_cast<std::size_t>(byte) >= items->size())
        ChoiceControlUtils::Append(control, wxString::FromUTF8(text));
    // For a list of 3 items and a byte of 200, the text was appended as item 3 and min(200, 3)
    // selects it. A byte of 1 simply selects item 1.
    ChoiceControlUtils::SetSelection(
        control, static_cast<int>(std::min(static_cast<std::size_t>(byte), items->size())));
}

// Refreshes the whole grid from rule, after construction and after a copy. The opcode is shown
// here because UpdateLineVisibility deals only with the controls that depend on it.
void SVRuleDialog::LoadLines()
{
    const HandlersOff off(handlersEnabled);
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        ShowItem(lines[i].opcode, SVRuleEditing::ShowLine(rule.lines[i], nullptr).opcodeText,
                 SVRuleEditing::OpcodeItems(), rule.lines[i].opcode);
        UpdateLineVisibility(i);
    }
}

// Decides from the line's bytes which controls appear: nothing beyond the opcode, an operand
// alone, or an operand with either a value drop-down or the slider pair. It reads rule, so a new
// choice must be stored there first, and both callers hold a HandlersOff guard while it refills
// the controls.
void SVRuleDialog::UpdateLineVisibility(std::size_t index)
{
    Line& line = lines[index];
    const SVRuleInstruction& instruction = rule.lines[index];
    const SVRuleEditing::LineView view =
        SVRuleEditing::ShowLine(instruction, genome ? genome->GetGameVersion() : nullptr);
    // The pair may not exist yet, in which case there is nothing to hide.
    const auto showLiteral = [&line](bool show)
    {
        if (line.literal.slider)
            line.literal.slider->Show(show);
        if (line.literal.textBox)
            line.literal.textBox->Show(show);
    };
    line.operand->Show(view.showsOperand);
    if (!view.showsOperand)
    {
        line.value->Hide();
        showLiteral(false);
        return;
    }
    ShowItem(line.operand, view.operandText, SVRuleEditing::OperandItems(), instruction.operand);
    line.value->Show(view.value == SVRuleEditing::ValueControl::Choice);
    if (view.value == SVRuleEditing::ValueControl::Choice)
        ShowItem(line.value, view.valueText,
                 SVRuleEditing::ValueItems(instruction.operand, genome ? genome->GetGameVersion() : nullptr),
                 instruction.index);
    if (view.value != SVRuleEditing::ValueControl::Literal)
    {
        showLiteral(false);
        return;
    }
    // Has to come before the formatter and parser are set and before the slider is read, as all of
    // them belong to controls that may be made only now.
    EnsureSliderCreated(index);
    const std::uint8_t operand = instruction.operand;
    // The operand is captured by value, so these functions keep using the operand of this moment.
    // That stays right because choosing another operand comes through here again and replaces
    // them.
    line.literal.formatter = [operand](int byte)
    { return wxString::FromUTF8(SVRuleEditing::FormatLiteral(operand, byte)); };
    line.literal.parser = [operand](const wxString& text)
    { return SVRuleEditing::ParseLiteral(operand, text.utf8_string()); };
    if (line.literal.slider->GetValue() != instruction.index)
        line.literal.slider->SetValue(instruction.index);
    // Needed even when the slider did not move: after a change of operand the same byte can read
    // as a different number.
    SliderControlUtils::SyncTextFromSlider(line.literal);
    showLiteral(true);
}

// Makes the slider and the number box together, so testing the slider alone tells whether both
// exist. They start hidden, and the caller shows them once they hold the right value.
void SVRuleDialog::EnsureSliderCreated(std::size_t index)
{
    Line& line = lines[index];
    if (line.literal.slider)
        return;
    const int y = LineTop(index);
    const int offset = static_cast<int>(index);
    // The panel may have scrolled since it was built.
    const wxPoint sliderAt = panel->CalcScrolledPosition(FromDIP(wxPoint(ValueColumn, y)));
    const wxPoint textAt =
        panel->CalcScrolledPosition(FromDIP(wxPoint(ValueColumn + SliderWidth + SliderGap, y)));
    // The range is that of one byte, so OnSliderScroll can narrow the position without losing
    // anything. Slider identifiers run from 2300 to 2315 and stop short of the number boxes, which
    // begin at 2320.
    line.literal.slider = new wxSlider(panel, SliderId + offset, 0, 0, 255, sliderAt,
                                       FromDIP(wxSize(SliderWidth, ControlHeight)), wxSL_HORIZONTAL);
    line.literal.textBox = new wxTextCtrl(panel, ValueTextId + offset, "0", textAt,
                                          FromDIP(wxSize(ValueTextWidth, ControlHeight)), wxTE_PROCESS_ENTER);
    line.literal.minValue = 0;
    line.literal.maxValue = 255;
    line.literal.slider->Bind(wxEVT_SLIDER, &SVRuleDialog::OnSliderScroll, this);
    line.literal.textBox->Bind(wxEVT_TEXT, &SVRuleDialog::OnValueTextChanged, this);
    line.literal.textBox->Bind(wxEVT_TEXT_ENTER, &SVRuleDialog::OnValueTextChanged, this);
    // Skip lets the text box finish its own focus handling, and CallAfter puts off rewriting the
    // text until that is done. The line number is captured by value because the handler outlives
    // this call.
    line.literal.textBox->Bind(wxEVT_KILL_FOCUS,
                               [this, index](wxFocusEvent& event)
                               {
                                   event.Skip();
                                   CallAfter([this, index] { ShowValueOfByte(index); });
                               });
    line.literal.slider->Hide();
    line.literal.textBox->Hide();
}

bool SVRuleDialog::FindChoice(const wxObject* control, std::size_t& line, int& column) const
{
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        // The order has to match SVRuleEditing::Column, since callers cast the position found here
        // to that type.
        const wxControl* columns[] = {lines[i].opcode, lines[i].operand, lines[i].value};
        for (int c = 0; c < 3; ++c)
        {
            if (columns[c] == control)
            {
                line = i;
                column = c;
                return true;
            }
        }
    }
    return false;
}

bool SVRuleDialog::LineOfId(int id, int first, std::size_t& line)
{
    if (id < first || id >= first + static_cast<int>(SVRule::LineCount))
        return false;
    line = static_cast<std::size_t>(id - first);
    return true;
}

// Swaps the lone item for the full list just before it opens, with the line's present byte
// selected. Skip is called first so that the control still receives the press and opens.
void SVRuleDialog::OnChoiceMouseDown(wxMouseEvent& event)
{
    event.Skip();
    std::size_t index = 0;
    int column = 0;
    if (fullLists || !FindChoice(event.GetEventObject(), index, column))
        return;
    const HandlersOff off(handlersEnabled);
    const SVRuleInstruction& instruction = rule.lines[index];
    Line& line = lines[index];
    switch (static_cast<SVRuleEditing::Column>(column))
    {
    case SVRuleEditing::Column::Opcode:
        ChoiceControlUtils::SetItems(line.opcode, ToArray(SVRuleEditing::OpcodeItems()));
        ChoiceControlUtils::SetSelection(line.opcode, instruction.opcode);
        break;
    case SVRuleEditing::Column::Operand:
        // Such a line has its operand drop-down hidden, so there is no list to prepare.
        if (SVRuleOpcodes::HasNoOperand(instruction.opcode))
            break;
        ChoiceControlUtils::SetItems(line.operand, ToArray(SVRuleEditing::OperandItems()));
        ChoiceControlUtils::SetSelection(line.operand, instruction.operand);
        break;
    case SVRuleEditing::Column::Value:
        if (const auto items =
                SVRuleEditing::ValueItems(instruction.operand, genome ? genome->GetGameVersion() : nullptr))
            ChoiceControlUtils::SetItems(line.value, ToArray(*items));
        ChoiceControlUtils::SetSelection(line.value, instruction.index);
        break;
    }
}

// Stores the choice in rule first, because the refresh below reads the line back from there. A
// negative selection means that nothing was chosen and is ignored.
void SVRuleDialog::OnChoiceSelected(wxCommandEvent& event)
{
    std::size_t index = 0;
    int column = 0;
    if (!handlersEnabled || event.GetSelection() < 0 || !FindChoice(event.GetEventObject(), index, column))
        return;
    const int item = event.GetSelection();
    const auto kind = static_cast<SVRuleEditing::Column>(column);
    SVRuleEditing::Choose(rule.lines[index], kind, item);
    Line& line = lines[index];
    const HandlersOff off(handlersEnabled);
    switch (kind)
    {
    case SVRuleEditing::Column::Opcode:
    {
        UpdateLineVisibility(index);
        // The text must be fetched before ShowItem runs, as that empties the list it comes from.
        // For drop-downs filled on demand, ShowItem then shrinks the list to the chosen item
        // again.
        const wxString chosen = ChoiceControlUtils::GetString(line.opcode, item);
        ShowItem(line.opcode, chosen.utf8_string(), SVRuleEditing::OpcodeItems(), item);
        break;
    }
    case SVRuleEditing::Column::Operand:
        // No ShowItem call is needed for the operand itself: this shows it anew and also switches
        // the value between list, slider and nothing.
        UpdateLineVisibility(index);
        break;
    case SVRuleEditing::Column::Value:
    {
        const wxString chosen = ChoiceControlUtils::GetString(line.value, item);
        ShowItem(
            line.value, chosen.utf8_string(),
            SVRuleEditing::ValueItems(rule.lines[index].operand, genome ? genome->GetGameVersion() : nullptr),
            item);
        break;
    }
    }
}

void SVRuleDialog::OnNoteChanged(wxCommandEvent& event)
{
    event.Skip();
    std::size_t index = 0;
    if (!handlersEnabled || !LineOfId(event.GetId(), NoteId, index))
        return;
    // At most NoteLength characters can be typed, while a longer note passed in stays whole until
    // it is edited; the toolkit's own limit would cut it when shown.
    const wxString typed = lines[index].note->GetValue();
    const wxString before = wxString::FromUTF8(notes[index]);
    // Lengths are in characters, not UTF-8 bytes. Going from 20 to 21 characters is refused, but a
    // note that came in with 30 may be cut to 29, since that is no longer than before.
    if (typed.length() > NoteLength && typed.length() > before.length())
    {
        const HandlersOff off(handlersEnabled);
        const long insertion = lines[index].note->GetInsertionPoint();
        lines[index].note->ChangeValue(before);
        // The caret may stand past the end of the restored, shorter text, so it is held to that
        // length.
        lines[index].note->SetInsertionPoint(std::min<long>(insertion, static_cast<long>(before.length())));
        return;
    }
    notes[index] = typed.utf8_string();
}

// The slider leads here: its position becomes the byte and the number box follows.
void SVRuleDialog::OnSliderScroll(wxCommandEvent& event)
{
    std::size_t index = 0;
    if (!handlersEnabled || !LineOfId(event.GetId(), SliderId, index))
        return;
    Line& line = lines[index];
    rule.lines[index].index = static_cast<std::uint8_t>(line.literal.slider->GetValue());
    SliderControlUtils::SyncTextFromSlider(line.literal);
}

// Follows the typing: whenever the text parses to a value in range, the slider and the byte take
// it. Text that does not parse, such as a half-typed number, leaves the last byte in place. The
// box is not rewritten until Enter or loss of focus, so the caret is not disturbed in between.
void SVRuleDialog::OnValueTextChanged(wxCommandEvent& event)
{
    std::size_t index = 0;
    if (!handlersEnabled || !LineOfId(event.GetId(), ValueTextId, index))
        return;
    Line& line = lines[index];
    // Text that is written while updating is set mirrors the slider and must not be parsed back
    // into a byte.
    if (line.literal.updating || !line.literal.parser)
        return;
    const int value = line.literal.parser(line.literal.textBox->GetValue());
    if (value != NoSliderValue && value >= line.literal.minValue && value <= line.literal.maxValue)
    {
        const HandlersOff off(handlersEnabled);
        line.literal.slider->SetValue(value);
        rule.lines[index].index = static_cast<std::uint8_t>(value);
    }
    if (event.GetEventType() == wxEVT_TEXT_ENTER)
        ShowValueOfByte(index);
}

// After Enter or leaving the box it shows the number its byte stands for, so "2" under "value"
// reads "1.0000" and letters give way to the byte's number.
void SVRuleDialog::ShowValueOfByte(std::size_t index)
{
    Line& line = lines[index];
    // The slider already holds the byte, so its position is what gets formatted. A line that has
    // never shown a literal has no box and is left alone.
    if (line.literal.textBox && line.literal.formatter)
        SliderControlUtils::SyncTextFromSlider(line.literal);
}

void SVRuleDialog::OnCopySourceMouseDown(wxMouseEvent& event)
{
    event.Skip();
    if (!copySourcesListed)
        ListCopySources();
}

// Fills both copy drop-downs and copyKeys together: item i of copyGene belongs to copyKeys[i], so
// the two must be cleared and extended in step. In copyType, position 0 is Initialize and 1 is
// Update, and OnCopyRule passes on that position. Selecting -1 leaves both without a choice until
// the user makes one.
void SVRuleDialog::ListCopySources()
{
    copySourcesListed = true;
    ChoiceControlUtils::Clear(copyGene);
    ChoiceControlUtils::Clear(copyType);
    copyKeys.clear();
    for (const SVRuleEditing::CopySource& source : SVRuleEditing::ListCopySources(genome))
    {
        ChoiceControlUtils::Append(copyGene, wxString::FromUTF8(source.label));
        copyKeys.push_back(source.key);
    }
    ChoiceControlUtils::Append(copyType, "Initialize");
    ChoiceControlUtils::Append(copyType, "Update");
    ChoiceControlUtils::SetSelection(copyGene, -1);
    ChoiceControlUtils::SetSelection(copyType, -1);
}

void SVRuleDialog::OnCopyRule(wxCommandEvent&)
{
    // Before the copy row was pressed its drop-downs hold one empty item, which chooses nothing.
    const int gene = copySourcesListed ? ChoiceControlUtils::GetSelection(copyGene) : -1;
    const int type = copySourcesListed ? ChoiceControlUtils::GetSelection(copyType) : -1;
    const SVRuleEditing::RuleCopy copy = SVRuleEditing::CopyRule(genome, copyKeys, gene, type);
    // When nothing was copied, the result carries the text to show, and the rule and notes being
    // edited stay unchanged.
    if (!copy.copied)
    {
        ShowMessageBox(nullptr, wxString::FromUTF8(copy.caption), wxString::FromUTF8(copy.message),
                       copy.information ? PromptIcon::Information : PromptIcon::Error);
        return;
    }
    // The backups are not touched, so Cancel still returns to what the dialog was opened with,
    // even after several copies.
    rule = copy.rule;
    notes = copy.lineNotes;
    ShowNotes();
    LoadLines();
}

void SVRuleDialog::OnHelp(wxCommandEvent&)
{
    (new SVRuleHelpDialog(this))->Show();
}

// Nothing is gathered here, because the handlers have kept rule and notes up to date with each
// accepted edit.
void SVRuleDialog::OnOK(wxCommandEvent&)
{
    FinishDialog(*this, wxID_OK);
}

// Restoring the copies means that GetRule and GetLineNotes return the opening values after Cancel,
// whatever was edited or copied.
void SVRuleDialog::OnCancel(wxCommandEvent&)
{
    rule = backupRule;
    notes = backupNotes;
    FinishDialog(*this, wxID_CANCEL);
}
