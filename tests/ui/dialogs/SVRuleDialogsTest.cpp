/*
 * Drives the SVRule editors and their reference windows as a user would: small helpers send
 * button, mouse, choice and text events straight to the controls, and the tests compare what is
 * shown with the bytes held in the rule. The handlers run before a helper returns, so events are
 * pumped just where focus or a screenshot needs them. Dialogs that block their caller are driven
 * by answers queued on the prompt before the call that opens them. The drop-down preference
 * decides whether a list is filled from the start or on a press, so it must be set before a dialog
 * is made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/slider.h>
#include <wx/srchctrl.h>
#include <wx/textctrl.h>

#include "model/Genome.h"
#include "model/VersionNameData.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/BrainTractGene.h"
#include "model/svrules/C1C2SVRule.h"
#include "support/MainWindowFixture.h"
#include "support/WindowTesting.h"
#include "ui/WorkArea.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/dialogs/C1C2SVRuleEditorDialog.h"
#include "ui/dialogs/C1C2SVRuleHelpDialog.h"
#include "ui/dialogs/RuleReferenceTable.h"
#include "ui/dialogs/SVRuleDialog.h"
#include "ui/dialogs/SVRuleHelpDialog.h"
#include "ui/dialogs/SVRuleUtils.h"

namespace
{

// Returns after the button's handlers have run, so the caller can check the outcome on its next
// line. The id must belong to a window inside the dialog.
void Click(wxWindow& dialog, int id)
{
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(dialog.FindWindow(id));
    dialog.FindWindow(id)->GetEventHandler()->ProcessEvent(event);
}

// Gives null both when no window has the id and when the window found is not a wxControl.
wxControl* Control(wxWindow& dialog, int id)
{
    return dynamic_cast<wxControl*>(dialog.FindWindow(id));
}

// The press that fills a drop-down's list, as the mouse gives it.
void Press(wxControl* control)
{
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(press);
}

// The index counts in the list as it stands at that moment, so a drop-down that fills on a press
// needs Press first. The event is sent by hand because the dialog's handler has to run for the
// rule to change.
void Choose(wxControl* control, int index)
{
    ChoiceControlUtils::SetSelection(control, index);
    wxCommandEvent event(wxEVT_CHOICE, control->GetId());
    event.SetEventObject(control);
    event.SetInt(index);
    control->GetEventHandler()->ProcessEvent(event);
}

// SetValue itself sends wxEVT_TEXT, which is how the dialog hears of typing. With enter false it
// ends there and the text stays as typed; with enter true the dialog also gets the event that
// makes it rewrite the text from the byte.
void Type(wxTextCtrl* text, const wxString& typed, bool enter)
{
    text->SetValue(typed);
    if (!enter)
        return;
    wxCommandEvent event(wxEVT_TEXT_ENTER, text->GetId());
    event.SetEventObject(text);
    event.SetString(typed);
    text->GetEventHandler()->ProcessEvent(event);
}

wxString Shown(wxWindow& dialog, int id)
{
    return ChoiceControlUtils::GetStringSelection(Control(dialog, id));
}

// A missing window counts as hidden, so a false result does not tell whether the control exists.
// IsShown reads the window's own flag and not its parents', which lets tests ask about a dialog
// that was not put on screen.
bool IsShown(wxWindow& dialog, int id)
{
    const wxWindow* window = dialog.FindWindow(id);
    return window && window->IsShown();
}

// A line's controls have ids made of a base plus the line number, 0 to 15, so ValueTextId + 3 is
// the box of the fourth line. The result is null when that id has no text box.
wxTextCtrl* ValueText(wxWindow& dialog, int line)
{
    return dynamic_cast<wxTextCtrl*>(dialog.FindWindow(SVRuleDialog::ValueTextId + line));
}

// Collects column 0 from top to bottom, so the result shows the sort order as well as the filter.
// GetNumberRows also counts rows that a search has hidden, hence the test of each row.
std::vector<wxString> ShownRows(wxGrid* grid)
{
    std::vector<wxString> numbers;
    for (int row = 0; row < grid->GetNumberRows(); ++row)
    {
        if (grid->IsRowShown(row))
            numbers.push_back(grid->GetCellValue(row, 0));
    }
    return numbers;
}

// Row -1 is how wxGrid marks a click on a column label instead of a cell.
void ClickLabel(wxGrid* grid, int column)
{
    wxGridEvent event(grid->GetId(), wxEVT_GRID_LABEL_LEFT_CLICK, grid, -1, column);
    grid->GetEventHandler()->ProcessEvent(event);
}

// Finds a window that a click opened without handing back a pointer. It looks at direct children
// and takes the first of the wanted type, or gives null.
template <typename Dialog> Dialog* OpenChild(wxWindow& parent)
{
    for (wxWindow* child : parent.GetChildren())
    {
        if (auto* dialog = dynamic_cast<Dialog*>(child))
            return dialog;
    }
    return nullptr;
}

// The drop-down preference belongs to the app and not to a dialog, so the constructor saves it and
// the destructor puts it back. A test body that sets another kind is covered by the same restore.
class SVRuleDialogsTest : public MainWindowFixture
{
protected:
    // The program's own drop-downs, which hold one item until pressed, unless a test picks others.
    SVRuleDialogsTest() : dropDownKind(app.GetPreferences()->comboBoxImplementation)
    {
        app.GetPreferences()->comboBoxImplementation = 1;
    }
    ~SVRuleDialogsTest() override { app.GetPreferences()->comboBoxImplementation = dropDownKind; }

    void Shoot(wxDialog& dialog, const std::string& name)
    {
        dialog.Show();
        RunEventsUntil([&] { return dialog.IsShown(); });
        // Lets waiting events, such as paints, be handled before the picture is taken.
        wxYield();
        SaveScreenshot(dialog, name);
    }

    // An answer still queued means that an expected dialog or message did not appear, which fails
    // the test even if its body did not look for it.
    void TearDown() override { EXPECT_TRUE(prompt.AllAnswersUsed()); }

    int dropDownKind;
};

TEST_F(SVRuleDialogsTest, an_all_zero_rule_shows_sixteen_stops_and_ok_gives_its_bytes_back)
{
    SVRule rule;
    SVNoteStruct notes;
    notes.generalNote = "kept";
    notes.lineNotes[3] = "a note of more than twenty characters";
    bool accepted = false;
    // Must be queued before EditSVRule, because the checks have to run while that call has the
    // dialog open.
    prompt.AnswerDialog(
        [](wxDialog& dialog)
        {
            for (int line = 0; line < 16; ++line)
            {
                EXPECT_EQ(Shown(dialog, SVRuleDialog::OpcodeId + line), "stop");
                EXPECT_FALSE(IsShown(dialog, SVRuleDialog::OperandId + line));
                EXPECT_FALSE(IsShown(dialog, SVRuleDialog::ValueId + line));
                // The slider must not exist at all here, which IsShown could not tell apart from a
                // hidden one.
                EXPECT_EQ(dialog.FindWindow(SVRuleDialog::SliderId + line), nullptr);
                EXPECT_EQ(ChoiceControlUtils::GetCount(Control(dialog, SVRuleDialog::OpcodeId + line)), 1u);
            }
            // A stored note of 37 characters is shown whole: the limit of twenty applies to later
            // edits, not to text the dialog is opened with.
            EXPECT_EQ(dynamic_cast<wxTextCtrl*>(dialog.FindWindow(SVRuleDialog::NoteId + 3))->GetValue(),
                      "a note of more than twenty characters");
            auto* note = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(SVRuleDialog::NoteId));
            note->SetValue("twenty characters ok");
            note->SetValue("twenty characters ok!");
            EXPECT_EQ(note->GetValue(), "twenty characters ok") << "a 21st character cannot be typed";
            Click(dialog, wxID_OK);
            return dialog.GetReturnCode();
        });
    SVRuleUtils::EditSVRule(window, &rule, &notes, nullptr, [&] { accepted = true; });
    EXPECT_EQ(notes.lineNotes[0], "twenty characters ok");
    EXPECT_TRUE(accepted);
    // Sixteen lines of three bytes each, opcode, operand and index, make 48.
    EXPECT_EQ(rule.GetBytes(), ByteVector(48, 0));
    EXPECT_EQ(notes.lineNotes[3], "a note of more than twenty characters");
    EXPECT_EQ(notes.generalNote, "kept");
    // Without a rule there is nothing to edit, so the accept callback must not run; no answer is
    // queued for a dialog either.
    SVRuleUtils::EditSVRule(window, nullptr, &notes, nullptr, [&] { ADD_FAILURE(); });
}

TEST_F(SVRuleDialogsTest, literal_values_show_their_numbers_and_typing_sets_the_byte)
{
    SVRule rule;
    // The expected texts fit a scale of 248 steps: 124 / 248 = 0.5 for operand 11, negated for 12,
    // times ten for 13 and a tenth for 14. Operand 15 shows the whole number itself. Bytes above
    // 248 show as the end of the scale, so 250 gives 248 and 255 gives 1.0000.
    rule.lines[0] = {16, 11, 124};
    rule.lines[1] = {16, 12, 124};
    rule.lines[2] = {16, 13, 248};
    rule.lines[3] = {16, 14, 248};
    rule.lines[4] = {16, 15, 250};
    rule.lines[5] = {16, 11, 255};
    SVRuleDialog dialog(window, rule, SVNoteStruct(), nullptr);
    const char* shown[] = {"0.5000", "-0.5000", "10.0000", "0.1000", "248", "1.0000"};
    for (int line = 0; line < 6; ++line)
    {
        ASSERT_NE(ValueText(dialog, line), nullptr) << line;
        EXPECT_EQ(ValueText(dialog, line)->GetValue(), shown[line]) << line;
        EXPECT_TRUE(IsShown(dialog, SVRuleDialog::SliderId + line));
        EXPECT_FALSE(IsShown(dialog, SVRuleDialog::ValueId + line));
    }
    Shoot(dialog, "sv-rule-editor-c3-literals.png");

    // 0.25 * 248 = 62, and the byte changes while typing, without Enter.
    Type(ValueText(dialog, 0), "0.25", false);
    EXPECT_EQ(dialog.GetRule().lines[0].index, 62);
    // What the byte holds after Enter, not what was typed.
    Type(ValueText(dialog, 0), "2", false);
    // A number beyond the scale sets the byte to 255, not to 248, and the typed text stays in the
    // box until Enter.
    EXPECT_EQ(dialog.GetRule().lines[0].index, 255);
    EXPECT_EQ(ValueText(dialog, 0)->GetValue(), "2");
    Type(ValueText(dialog, 0), "2", true);
    EXPECT_EQ(ValueText(dialog, 0)->GetValue(), "1.0000");
    // Text that is not a number leaves the byte at 255, and Enter brings back the number for it.
    Type(ValueText(dialog, 0), "abc", true);
    EXPECT_EQ(dialog.GetRule().lines[0].index, 255);
    EXPECT_EQ(ValueText(dialog, 0)->GetValue(), "1.0000");
    // Operand 15 takes whole numbers, so 7.6 is rounded to 8.
    Type(ValueText(dialog, 4), "7.6", true);
    EXPECT_EQ(dialog.GetRule().lines[4].index, 8);
    EXPECT_EQ(ValueText(dialog, 4)->GetValue(), "8");
    Type(ValueText(dialog, 0), "0.5", true);
    EXPECT_EQ(dialog.GetRule().lines[0].index, 124);
    // The box and the slider show the same byte, so a change in one has to reach the other.
    EXPECT_EQ(dynamic_cast<wxSlider*>(dialog.FindWindow(SVRuleDialog::SliderId))->GetValue(), 124);

    auto* slider = dynamic_cast<wxSlider*>(dialog.FindWindow(SVRuleDialog::SliderId + 1));
    // wxSlider sends no event when its value is set in code, so the move is sent by hand. 62 / 248
    // = 0.25, which operand 12 negates.
    slider->SetValue(62);
    wxCommandEvent moved(wxEVT_SLIDER, slider->GetId());
    moved.SetEventObject(slider);
    moved.SetInt(62);
    slider->GetEventHandler()->ProcessEvent(moved);
    EXPECT_EQ(dialog.GetRule().lines[1].index, 62);
    EXPECT_EQ(ValueText(dialog, 1)->GetValue(), "-0.2500");
}

// Leaving a value box, as Enter does, shows the number its byte stands for in place of what was
// typed.
TEST_F(SVRuleDialogsTest, leaving_a_value_box_shows_the_number_its_byte_stands_for)
{
    SVRule rule;
    rule.lines[0] = {16, 11, 124};
    rule.lines[1] = {16, 15, 250};
    // Declared before the dialog so that it is destroyed after it; the focus handler keeps a
    // reference to it.
    bool focused = false;
    SVRuleDialog dialog(window, rule, SVNoteStruct(), nullptr);
    dialog.Show();
    wxTextCtrl* value = ValueText(dialog, 0);
    wxTextCtrl* other = ValueText(dialog, 1);
    ASSERT_TRUE(RunEventsUntil([value] { return value->IsShownOnScreen(); }));
    // The display gives the keyboard to the window under the pointer.
    ASSERT_NE(MovePointerOnto(*value, [value] { return value->ClientToScreen(wxPoint(4, 4)); }),
              wxPoint(-1, -1));
    // The box has the keyboard once the display says so, not when it is asked for.
    value->Bind(wxEVT_SET_FOCUS,
                [&focused](wxFocusEvent& event)
                {
                    focused = true;
                    // Without Skip the text box would not get to do its own focus handling.
                    event.Skip();
                });
    value->SetFocus();
    ASSERT_TRUE(RunEventsUntil([&focused] { return focused; }));
    Type(value, "2", false);
    EXPECT_EQ(dialog.GetRule().lines[0].index, 255);
    EXPECT_EQ(value->GetValue(), "2");
    // The byte is already 255 from typing, so leaving the box changes just its text. The focus
    // change arrives with later events, hence the wait.
    other->SetFocus();
    EXPECT_TRUE(RunEventsUntil([value] { return value->GetValue() == "1.0000"; })) << value->GetValue();
    Type(other, "7.6", false);
    value->SetFocus();
    EXPECT_TRUE(RunEventsUntil([other] { return other->GetValue() == "8"; })) << other->GetValue();
    EXPECT_EQ(dialog.GetRule().lines[1].index, 8);
}

TEST_F(SVRuleDialogsTest, an_operand_choice_resets_the_value_and_an_opcode_choice_keeps_it)
{
    SVRule rule;
    rule.lines[0] = {16, 7, 40};
    rule.lines[1] = {69, 3, 2};
    rule.lines[2] = {3, 20, 9};
    rule.lines[3] = {3, 2, 3};
    rule.lines[4] = {3, 3, 9};
    SVRuleDialog dialog(window, rule, SVNoteStruct(), nullptr);
    EXPECT_EQ(Shown(dialog, SVRuleDialog::ValueId), wxString::FromUTF8(GetChemicalName(40, nullptr)));
    EXPECT_EQ(Shown(dialog, SVRuleDialog::OpcodeId + 1), "stop");
    EXPECT_TRUE(IsShown(dialog, SVRuleDialog::OperandId + 1));
    EXPECT_EQ(Shown(dialog, SVRuleDialog::OperandId + 2), "accumulator");
    EXPECT_FALSE(IsShown(dialog, SVRuleDialog::ValueId + 2));
    // Under operand 2 the index is offset by 8, so index 3 names variable 11.
    EXPECT_EQ(Shown(dialog, SVRuleDialog::ValueId + 3), wxString::FromUTF8(GetVariableName(11, nullptr)));
    EXPECT_EQ(Shown(dialog, SVRuleDialog::ValueId + 4), "Invalid");

    wxControl* operand = Control(dialog, SVRuleDialog::OperandId);
    Press(operand);
    EXPECT_EQ(ChoiceControlUtils::GetCount(operand), 16u);
    // Operand 7 was already set, yet choosing it again resets the index from 40 to 0. The list
    // also shrinks back to the one chosen item, so the next choice needs a new press.
    Choose(operand, 7);
    EXPECT_EQ(dialog.GetRule().lines[0].index, 0);
    EXPECT_EQ(ChoiceControlUtils::GetCount(operand), 1u);
    EXPECT_EQ(Shown(dialog, SVRuleDialog::ValueId), wxString::FromUTF8(GetChemicalName(0, nullptr)));
    wxControl* value = Control(dialog, SVRuleDialog::ValueId);
    Press(value);
    EXPECT_EQ(ChoiceControlUtils::GetCount(value), 256u);
    Choose(value, 12);
    EXPECT_EQ(dialog.GetRule().lines[0].index, 12);
    // A name picked from the filled list carries its number, unlike the single item shown before
    // the press.
    EXPECT_EQ(Shown(dialog, SVRuleDialog::ValueId),
              wxString::FromUTF8(GetChemicalName(12, nullptr)) + " (12)");
    Press(operand);
    Choose(operand, 11);
    EXPECT_EQ(ValueText(dialog, 0)->GetValue(), "0.0000");

    wxControl* opcode = Control(dialog, SVRuleDialog::OpcodeId);
    Press(opcode);
    EXPECT_EQ(ChoiceControlUtils::GetCount(opcode), 69u);
    // Opcode 0 uses no operand, so the controls hide, but byte 11 stays in the rule. Choosing 17
    // afterwards therefore brings back the same operand and its slider.
    Choose(opcode, 0);
    EXPECT_FALSE(IsShown(dialog, SVRuleDialog::OperandId));
    EXPECT_FALSE(IsShown(dialog, SVRuleDialog::SliderId));
    Press(opcode);
    Choose(opcode, 17);
    EXPECT_EQ(Shown(dialog, SVRuleDialog::OpcodeId), "subtract");
    EXPECT_EQ(Shown(dialog, SVRuleDialog::OperandId), "value");
    EXPECT_TRUE(IsShown(dialog, SVRuleDialog::SliderId));
    EXPECT_EQ(dialog.GetRule().lines[0].operand, 11);

    // The bytes no table names stay until their line is edited.
    Click(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dialog.GetRule().lines[1].opcode, 69);
    EXPECT_EQ(dialog.GetRule().lines[2].operand, 20);
    EXPECT_EQ(dialog.GetRule().lines[4].index, 9);
}

TEST_F(SVRuleDialogsTest, the_toolkit_drop_downs_hold_their_full_lists_and_keep_unknown_bytes)
{
    // Their lists open before a press reaches the dialog.
    app.GetPreferences()->comboBoxImplementation = 0;
    SVRule rule;
    rule.lines[0] = {69, 3, 9};
    rule.lines[1] = {16, 7, 40};
    // The dialog is given a pointer to the genome, so the genome is declared first and outlives
    // it.
    Genome genome;
    genome.SetGameVersion(C3());
    genome.AddGene(std::make_unique<BrainLobeGene>());
    SVRuleDialog dialog(window, rule, SVNoteStruct(), &genome);
    EXPECT_EQ(ChoiceControlUtils::GetCount(Control(dialog, SVRuleDialog::CopyGeneId)), 1u);
    EXPECT_EQ(ChoiceControlUtils::GetCount(Control(dialog, SVRuleDialog::CopyTypeId)), 2u);
    wxControl* opcode = Control(dialog, SVRuleDialog::OpcodeId);
    // The 69 known opcodes plus one extra item that stands for byte 69. Once a known opcode is
    // chosen the extra item goes, and the count is 69 again.
    EXPECT_EQ(ChoiceControlUtils::GetCount(opcode), 70u);
    EXPECT_EQ(Shown(dialog, SVRuleDialog::OpcodeId), "stop");
    EXPECT_EQ(ChoiceControlUtils::GetCount(Control(dialog, SVRuleDialog::OperandId)), 16u);
    EXPECT_EQ(Shown(dialog, SVRuleDialog::ValueId), "Invalid");
    EXPECT_EQ(ChoiceControlUtils::GetCount(Control(dialog, SVRuleDialog::ValueId + 1)), 256u);
    EXPECT_EQ(ChoiceControlUtils::GetSelection(Control(dialog, SVRuleDialog::ValueId + 1)), 40);
    EXPECT_EQ(Shown(dialog, SVRuleDialog::ValueId + 1),
              wxString::FromUTF8(GetChemicalName(40, C3())) + " (40)");
    Shoot(dialog, "sv-rule-editor-c3-native-choices.png");
    // The value resets as with the program's own drop-downs, but this kind of list stays full
    // after a choice.
    Choose(Control(dialog, SVRuleDialog::OperandId + 1), 11);
    EXPECT_EQ(dialog.GetRule().lines[1].index, 0);
    EXPECT_EQ(ChoiceControlUtils::GetCount(Control(dialog, SVRuleDialog::OperandId + 1)), 16u);
    Click(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetRule().lines[0].opcode, 69);
    EXPECT_EQ(dialog.GetRule().lines[0].index, 9);
    // The dialog was not run as a modal one, so it is still there after OK and can be edited
    // further.
    Choose(opcode, 17);
    EXPECT_EQ(ChoiceControlUtils::GetCount(opcode), 69u);
    EXPECT_EQ(dialog.GetRule().lines[0].opcode, 17);
}

TEST_F(SVRuleDialogsTest, copy_rule_asks_for_a_choice_and_cancel_restores_the_rule_and_its_notes)
{
    Genome genome;
    genome.SetGameVersion(C3());
    auto lobe = std::make_unique<BrainLobeGene>();
    lobe->lobeId = "driv";
    lobe->SetId(7);
    lobe->initRule.lines[0] = {3, 7, 5};
    SVNoteStruct sourceNotes;
    sourceNotes.lineNotes[0] = "load";
    // Notes are filed under the gene's type, subtype and id and a rule number, here 0 for the rule
    // type picked later. The id must be set before this, and the call must come before the gene is
    // moved into the genome, which leaves lobe null.
    ASSERT_TRUE(
        genome.GetRuleNotes().SetNote(lobe->GetType(), lobe->GetSubtype(), lobe->GetId(), 0, sourceNotes));
    genome.AddGene(std::move(lobe));
    auto tract = std::make_unique<BrainTractGene>();
    tract->sourceLobeId = "driv";
    tract->destinationLobeId = "decn";
    genome.AddGene(std::move(tract));

    SVRule rule;
    rule.lines[0] = {16, 10, 0};
    SVNoteStruct notes;
    notes.lineNotes[0] = "mine";
    notes.lineNotes[5] = "also mine";
    SVRuleDialog dialog(window, rule, notes, &genome);
    prompt.Answer(PromptAnswer::Ok);
    Click(dialog, SVRuleDialog::CopyRuleId);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, "Please select a gene and rule type to copy from.");
    EXPECT_EQ(prompt.messages[0].caption, "Copy Rule");

    wxControl* source = Control(dialog, SVRuleDialog::CopyGeneId);
    wxControl* type = Control(dialog, SVRuleDialog::CopyTypeId);
    Press(source);
    ASSERT_EQ(ChoiceControlUtils::GetCount(source), 2u);
    EXPECT_EQ(ChoiceControlUtils::GetString(source, 1), "driv > decn");
    // Picks the lobe, listed before the tract. No choice event is sent: the copy button reads both
    // drop-downs when it is clicked, and with the rule type still unset it asks again.
    ChoiceControlUtils::SetSelection(source, 0);
    prompt.Answer(PromptAnswer::Ok);
    Click(dialog, SVRuleDialog::CopyRuleId);
    ASSERT_EQ(prompt.messages.size(), 2u) << "a gene without a rule type";
    ChoiceControlUtils::SetSelection(type, 0);
    Click(dialog, SVRuleDialog::CopyRuleId);
    EXPECT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(dialog.GetRule().lines[0].operand, 7);
    EXPECT_EQ(Shown(dialog, SVRuleDialog::OperandId), "chemical");
    EXPECT_EQ(dynamic_cast<wxTextCtrl*>(dialog.FindWindow(SVRuleDialog::NoteId))->GetValue(), "load");
    // Copying replaces the notes of all lines, so "also mine" gives way to the source's empty note
    // instead of being merged with it.
    EXPECT_EQ(dialog.GetLineNotes()[5], "");

    Click(dialog, wxID_CANCEL);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
    // Cancel undoes the copy in the dialog's own state too, not just in what the caller receives.
    EXPECT_EQ(dialog.GetRule().GetBytes(), rule.GetBytes());
    EXPECT_EQ(dialog.GetLineNotes(), notes.lineNotes);
}

TEST_F(SVRuleDialogsTest, the_dna3_reference_lists_opcodes_in_order_sorts_and_searches)
{
    SVRule rule;
    rule.lines[0] = {3, 2, 1};
    rule.lines[1] = {20, 7, 40};
    rule.lines[2] = {48, 15, 5};
    SVNoteStruct notes;
    notes.lineNotes[0] = "weight";
    SVRuleDialog editor(window, rule, notes, nullptr);
    Shoot(editor, "sv-rule-editor-c3.png");
    Click(editor, SVRuleDialog::HelpId);
    auto* reference = OpenChild<SVRuleHelpDialog>(editor);
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->GetTitle(), "SVRule Reference");
    EXPECT_TRUE(reference->IsShown());
    EXPECT_EQ(reference->GetNotebook()->GetPageCount(), 3u);
    wxGrid* opcodes = reference->GetOpcodes().GetGrid();
    ASSERT_EQ(opcodes->GetNumberRows(), 69);
    for (int row = 0; row < 69; ++row)
        EXPECT_EQ(opcodes->GetCellValue(row, 0), wxString::Format("%d", row));
    Shoot(*reference, "sv-rule-reference-c3-opcodes.png");

    // The grid starts in ascending order of column 0, so the first click on that label reverses
    // it. A click on another column starts ascending again.
    ClickLabel(opcodes, 0);
    EXPECT_EQ(opcodes->GetCellValue(0, 0), "68");
    ClickLabel(opcodes, 1);
    EXPECT_EQ(opcodes->GetCellValue(0, 1), "add");
    reference->GetOpcodes().GetSearch()->SetValue("GoTo");
    const std::vector<wxString> gotos = ShownRows(opcodes);
    // Compared as a set because the rows are now in order of name, not of number. "GoTo" also
    // shows that case does not matter.
    EXPECT_EQ(std::set<wxString>(gotos.begin(), gotos.end()),
              (std::set<wxString>{"48", "49", "52", "67", "68"}));
    // A sort keeps the search's rows, wherever they moved.
    ClickLabel(opcodes, 0);
    EXPECT_EQ(ShownRows(opcodes), (std::vector<wxString>{"48", "49", "52", "67", "68"}));
    reference->GetOperands().GetSearch()->SetValue("goto");
    // Operands have a search of their own, which leaves the opcode rows as they were.
    EXPECT_EQ(ShownRows(reference->GetOperands().GetGrid()), (std::vector<wxString>{"15"}));
    reference->GetOpcodes().GetSearch()->SetValue("");
    EXPECT_EQ(ShownRows(opcodes).size(), 69u);
    reference->GetOperands().GetSearch()->SetValue("");
    reference->GetNotebook()->SetSelection(1);
    Shoot(*reference, "sv-rule-reference-c3-operands.png");
    reference->GetNotebook()->SetSelection(2);
    Shoot(*reference, "sv-rule-reference-c3-variables.png");
    Click(*reference, wxID_CLOSE);
    // Closing schedules the window for deletion instead of deleting it at once, so the pointer can
    // still be compared here.
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(reference));
}

TEST_F(SVRuleDialogsTest, the_dna1_and_dna2_editors_list_every_token_and_keep_unknown_bytes)
{
    C1C2SVRule dna1;
    dna1.SetGameGeneration(1);
    dna1.SetToken(0, 9);
    dna1.SetToken(1, 23);
    dna1.SetToken(2, 40);
    {
        C1C2SVRuleEditorDialog editor(window, &dna1, 1, "Edit Cell State Rule");
        ASSERT_EQ(editor.GetChoices().size(), 8u);
        EXPECT_EQ(ChoiceControlUtils::GetCount(editor.GetChoices()[0]), 30u);
        // The 30 listed tokens plus one item for byte 40, added just to the drop-down that holds
        // it. Its label gives the byte in hex, 40 = 0x28.
        EXPECT_EQ(ChoiceControlUtils::GetCount(editor.GetChoices()[2]), 31u);
        EXPECT_EQ(ChoiceControlUtils::GetStringSelection(editor.GetChoices()[2]), "40: 0x28");
        EXPECT_EQ(ChoiceControlUtils::GetStringSelection(editor.GetChoices()[1]), "23: PLUS");
        Shoot(editor, "c1c2-rule-editor-c1.png");
        // The test sends no choice event, so the editor has to read its drop-downs when OK is
        // clicked. Until then slot 3 of the rule stays 0, and after Cancel it still does.
        ChoiceControlUtils::SetSelection(editor.GetChoices()[3], 4);
        Click(editor, wxID_CANCEL);
        EXPECT_FALSE(editor.IsAccepted());
        EXPECT_EQ(dna1.GetToken(3), 0);
        Click(editor, wxID_OK);
        EXPECT_TRUE(editor.IsAccepted());
        EXPECT_EQ(dna1.GetTokens(), (ByteVector{9, 23, 40, 4, 0, 0, 0, 0}));
    }

    C1C2SVRule dna2;
    // With no generation set the rule has twelve tokens, against eight for generation 1. The list
    // holds 46 tokens, 0 to 45, so 46 is the first byte past its end.
    dna2.SetToken(6, 46);
    C1C2SVRuleEditorDialog editor(window, &dna2, 2, "Edit D1 Gain Strength Rule");
    ASSERT_EQ(editor.GetChoices().size(), 12u);
    EXPECT_EQ(ChoiceControlUtils::GetCount(editor.GetChoices()[0]), 46u);
    EXPECT_EQ(ChoiceControlUtils::GetStringSelection(editor.GetChoices()[6]), "46: <ERROR>");
    EXPECT_EQ(ChoiceControlUtils::GetCount(editor.GetChoices()[7]), 46u);
    Shoot(editor, "c1c2-rule-editor-c2.png");
    prompt.AnswerDialog(
        [this](wxDialog& dialog) -> int
        {
            auto* reference = dynamic_cast<C1C2SVRuleHelpDialog*>(&dialog);
            EXPECT_NE(reference, nullptr);
            if (!reference)
                return wxID_CLOSE;
            EXPECT_EQ(dialog.GetTitle(), "C2 SVRule Reference");
            EXPECT_EQ(reference->GetOperands().GetGrid()->GetNumberRows(), 30);
            EXPECT_EQ(reference->GetOpcodes().GetGrid()->GetNumberRows(), 15);
            // The row number is not the byte: row 29, the last of 30, describes byte 41.
            EXPECT_EQ(reference->GetOperands().GetGrid()->GetCellValue(29, 0), "41");
            Shoot(dialog, "c1c2-rule-reference-c2.png");
            Click(dialog, wxID_CLOSE);
            return dialog.GetReturnCode();
        });
    Click(editor, wxID_HELP);
    EXPECT_EQ(ChoiceControlUtils::GetStringSelection(editor.GetChoices()[6]), "46: <ERROR>");
    Click(editor, wxID_OK);
    EXPECT_EQ(dna2.GetToken(6), 46);
}

TEST_F(SVRuleDialogsTest, the_dna1_reference_lists_its_own_bytes_and_searches_names_and_descriptions)
{
    C1C2SVRuleHelpDialog reference(window, 1);
    EXPECT_EQ(reference.GetTitle(), "C1 SVRule Reference");
    wxGrid* operands = reference.GetOperands().GetGrid();
    EXPECT_EQ(operands->GetNumberRows(), 21);
    EXPECT_EQ(reference.GetOpcodes().GetGrid()->GetNumberRows(), 6);
    Shoot(reference, "c1c2-rule-reference-c1.png");
    reference.GetOperands().GetSearch()->SetValue("chem");
    EXPECT_EQ(ShownRows(operands), (std::vector<wxString>{"5", "6", "7", "8", "18"}));
    ClickLabel(operands, 0);
    // The second order comes from sorting while the filter is on; clearing the search then brings
    // back all 21 rows still in descending order, with 21 on top.
    EXPECT_EQ(ShownRows(operands), (std::vector<wxString>{"18", "8", "7", "6", "5"}));
    reference.GetOperands().GetSearch()->SetValue("");
    EXPECT_EQ(ShownRows(operands).size(), 21u);
    EXPECT_EQ(operands->GetCellValue(0, 0), "21");
    reference.Hide();
}

} // namespace

// On a display too low for its sixteen lines the editor's panel shrinks, so that the dialog and its
// buttons fit the work area, and scrolls; the test program runs this on such a display of its own
// (brannock_ui_tests_small_display). The row of buttons below the lines is about as wide as they
// are, so only a display as wide as it can hold the dialog.
TEST_F(SVRuleDialogsTest, on_a_display_smaller_than_its_lines_the_editor_fits_and_its_lines_scroll)
{
    SVRule rule;
    SVNoteStruct notes;
    // Made on the heap and released through Destroy, as wxWidgets expects of top-level windows.
    // The deleter also runs when an assertion or the skip leaves the test early.
    auto* dialog = new SVRuleDialog(window, rule, notes, nullptr);
    const std::unique_ptr<SVRuleDialog, void (*)(SVRuleDialog*)> destroy(dialog, [](SVRuleDialog* made)
                                                                         { made->Destroy(); });
    wxScrolledWindow* lines = nullptr;
    for (wxWindow* child : Descendants(dialog))
        if ((lines = dynamic_cast<wxScrolledWindow*>(child)))
            break;
    ASSERT_NE(lines, nullptr);
    const wxSize allLines = lines->GetVirtualSize();
    EXPECT_EQ(allLines, dialog->FromDIP(wxSize(765, 485)));
    const wxRect area = WorkAreaFor(dialog);
    if (area.height >= allLines.y || area.width < dialog->FromDIP(900))
        GTEST_SKIP() << "needs a display lower than the lines and wide enough for the buttons";

    // The sizer's minimum covers the client area, so the title bar and borders are added before
    // comparing with the work area.
    const wxSize frame = dialog->GetSize() - dialog->GetClientSize();
    const wxSize needed = dialog->GetSizer()->GetMinSize() + frame;
    EXPECT_LE(needed.x, area.width);
    EXPECT_LE(needed.y, area.height);
    EXPECT_TRUE(area.Contains(dialog->GetRect()));
    const wxSize panel = lines->GetMinSize();
    EXPECT_LT(panel.y, allLines.y) << "the lines scroll";
    EXPECT_GE(panel.y, dialog->FromDIP(30));
    EXPECT_GE(panel.x, allLines.x) << "the lines keep their width";
    // The panel may grow by the width of a vertical scroll bar, so that the bar does not cover the
    // lines and force sideways scrolling.
    EXPECT_LE(panel.x, allLines.x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, dialog))
        << "and take no more than the scroll bar beside them";
}
