/*
 * Runs the gene dialogs' controls inside real wxWidgets windows and checks what they show and what
 * they write back to a gene. Tests share a fixture that puts a fresh dialog on the main window, so
 * a control made on it follows the window's preferences. Since preferences are read when a control
 * is made, tests set them first and then create the control. Input is simulated by setting values
 * and sending events straight to a control, and waits run the event loop until a condition holds.
 * Field tests take the path of the dialogs: a definition makes the control, the control is
 * changed, and saving writes the gene or refuses.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include "model/GameVersionRegistry.h"
#include "model/GeneFactory.h"
#include "model/Genome.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/GenusGene.h"
#include "registry/FieldValueRefused.h"
#include "registry/GeneFieldDefinition.h"
#include "registry/GeneFieldRegistry.h"
#include "support/MainWindowFixture.h"
#include "support/ScopedTestingHook.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/FastVirtualComboBox.h"
#include "ui/controls/SliderControlUtils.h"
#include "ui/dialogs/BrainUpdateAnchors.h"
#include "ui/dialogs/GeneFieldBinding.h"
#include "ui/dialogs/GeneHeaderUtils.h"
#include "ui/dialogs/SVRuleUtils.h"

namespace
{

// Controls on a dialog of the window, so that they read the window's settings.
class GeneDialogControls : public MainWindowFixture
{
protected:
    // The dialog is the parent of the controls that tests create with new, so wxWidgets deletes
    // them along with it and no test has to.
    GeneDialogControls() { dialog = new wxDialog(window, wxID_ANY, "controls"); }
    // A derived destructor runs before its base's, so the dialog is given up while the fixture's
    // main window still exists.
    ~GeneDialogControls() override { dialog->Destroy(); }

    // A genus-byte field of the given kinds, read and written through the gene's genus.
    static GeneFieldDefinition GenusField(GeneFieldValueKind valueKind, GeneFieldControlKind controlKind)
    {
        // The getter and setter close over nothing and cast the gene to GenusGene unchecked, so
        // the field may be used with a GenusGene only.
        GeneFieldDefinition field;
        field.key = "genus";
        field.valueKind = valueKind;
        field.controlKind = controlKind;
        // std::any_cast needs the exact stored type, with no conversion between integers. An
        // enumeration therefore carries its value as a 32-bit integer and the other kinds as an
        // unsigned byte; mixing them up would throw std::bad_any_cast.
        if (valueKind == GeneFieldValueKind::Enumeration)
        {
            field.getter = [](const Gene* gene)
            { return std::any(std::int32_t{static_cast<const GenusGene*>(gene)->GetGenus()}); };
            field.setter = [](Gene* gene, const std::any& value) {
                static_cast<GenusGene*>(gene)->SetGenus(
                    static_cast<std::uint8_t>(std::any_cast<std::int32_t>(value)));
            };
        }
        else
        {
            field.getter = [](const Gene* gene)
            { return std::any(static_cast<const GenusGene*>(gene)->GetGenus()); };
            field.setter = [](Gene* gene, const std::any& value)
            { static_cast<GenusGene*>(gene)->SetGenus(std::any_cast<std::uint8_t>(value)); };
        }
        return field;
    }

    wxDialog* dialog = nullptr;
};

TEST_F(GeneDialogControls, the_drop_down_style_setting_picks_the_control)
{
    const wxArrayString items(1, "One");
    // The preference has to be set before the call, because the style decides which class is
    // created: 1 gives the custom list, 2 a standard combo box, 3 and 0 the native choice.
    const auto made = [&](int style)
    {
        app.GetPreferences()->comboBoxImplementation = style;
        return ChoiceControlUtils::CreateChoiceControl(dialog, wxID_ANY, items, 0);
    };
    EXPECT_NE(dynamic_cast<FastVirtualComboBox*>(made(1)), nullptr);
    wxControl* combo = made(2);
    EXPECT_NE(dynamic_cast<wxComboBox*>(combo), nullptr);
    // Read-only makes the standard combo box a pure list, so text that is no entry cannot be typed
    // into it.
    EXPECT_TRUE(combo->HasFlag(wxCB_READONLY));
    EXPECT_NE(dynamic_cast<wxChoice*>(made(3)), nullptr);
    EXPECT_NE(dynamic_cast<wxChoice*>(made(0)), nullptr);
    EXPECT_EQ(ChoiceControlUtils::GetSelection(made(1)), 0);
    EXPECT_NE(dynamic_cast<FastChemicalComboBox*>(CreateChemicalComboBox(dialog, wxID_ANY, -1, nullptr)),
              nullptr);
}

TEST_F(GeneDialogControls, lists_find_entries_ignoring_case_and_type_ahead_walks_them)
{
    wxArrayString fruit;
    for (const char* name : {"Apple", "Banana", "avocado", "Cherry"})
        fruit.push_back(name);
    auto* list = new FastVirtualComboBox(dialog, wxID_ANY, fruit, -1);
    // The match covers the whole text and ignores only case: "apple" finds "Apple" at 0, while the
    // mere beginning "App" finds nothing and gives -1.
    EXPECT_EQ(ChoiceControlUtils::FindString(list, "apple"), 0);
    EXPECT_EQ(ChoiceControlUtils::FindString(list, "App"), -1);
    // An index past the four entries gives an empty text instead of failing.
    EXPECT_EQ(ChoiceControlUtils::GetString(list, 9), "");
    std::uint32_t now = 5000;
    // The clock lambda refers to now, so adding to the variable moves the time that the type-ahead
    // sees. The variable is declared first and thus outlives the hook.
    const ScopedTestingHook<std::function<std::uint32_t()>> clock(SetTypeAheadClockForTesting,
                                                                  [&] { return now; });
    // With nothing selected, 'A' finds Apple at 0. The same key 500 later moves on past Banana to
    // avocado at 2, again ignoring case, and another one 1000 after that comes round to Apple.
    list->TypeAhead('A');
    EXPECT_EQ(list->GetSelection(), 0);
    now += 500;
    list->TypeAhead('A');
    EXPECT_EQ(list->GetSelection(), 2);
    now += 1000;
    list->TypeAhead('A');
    EXPECT_EQ(list->GetSelection(), 0);
    // Entry 0 is selected here, yet the answer is -1: a plain list is not a chemical list, so its
    // index must not be taken for a chemical number.
    EXPECT_EQ(GetChemicalSelection(list), -1);

    // In the chemical list the row is the chemical's number, from 0 to 255. Row 255 has no name
    // here and shows its number in the name's place.
    FastChemicalComboBox* chemicals = CreateChemicalComboBox(dialog, wxID_ANY, 255, nullptr);
    EXPECT_EQ(chemicals->GetString(0), "<nothing> (0)");
    EXPECT_EQ(chemicals->GetString(255), "255 (255)");
    EXPECT_EQ(GetChemicalSelection(chemicals), 255);
}

// A filter of the test's own, in the program's list while it lives: counts the key presses it sees.
class KeyProbe final : public wxEventFilter
{
public:
    // wxWidgets keeps a bare pointer to each filter, so the destructor has to take this one out
    // again before the object goes.
    KeyProbe() { wxEvtHandler::AddFilter(this); }
    ~KeyProbe() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        keys += event.GetEventType() == wxEVT_KEY_DOWN ? 1 : 0;
        // Event_Skip lets the event go on to later filters and handlers, so counting does not
        // change what the key does.
        return Event_Skip;
    }

    int keys = 0;
};

// Sends the key straight to the window's handler, so the window needs no keyboard focus.
// ProcessEvent asks the program's event filters first and has finished by the time it returns, so
// results can be checked right after the call.
void PressKey(wxWindow* window, int key)
{
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = key;
    down.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(down);
}

TEST_F(GeneDialogControls, type_ahead_takes_keys_only_while_the_list_is_open_and_leaves_with_it)
{
    wxArrayString fruit;
    for (const char* name : {"Apple", "Banana", "avocado", "Cherry"})
        fruit.push_back(name);
    auto* list = new FastVirtualComboBox(dialog, wxID_ANY, fruit, 0);
    dialog->Show();
    // A list can open only on a window that is on screen, so the test stops here if the dialog
    // does not appear in time.
    ASSERT_TRUE(RunEventsUntil([&] { return list->IsShownOnScreen(); }, 5000));
    // The handler holds its own share of the counter, so the count stays valid for as long as the
    // binding does, even if the control outlives this scope.
    const auto reached = std::make_shared<int>(0);
    // Handlers bound later are asked first, so this one sees a key before the control's own
    // handling, and Skip passes it on. A key taken by a filter does not get this far and is not
    // counted.
    list->Bind(wxEVT_KEY_DOWN,
               [reached](wxKeyEvent& event)
               {
                   ++*reached;
                   event.Skip();
               });

    // Closed, the key is the control's; open, the type-ahead takes it; closed again, the control's.
    const struct
    {
        bool open;
        int key;
        int selected;
        // The count runs on over the rows and is not per press. Closed, 'C' leaves Apple selected
        // and makes the count 1; open, 'C' selects Cherry at 3 and the count stays 1; closed
        // again, 'B' leaves 3 selected and makes it 2.
        int reachedControl;
    } presses[] = {{false, 'C', 0, 1}, {true, 'C', 3, 1}, {false, 'B', 3, 2}};
    for (const auto& press : presses)
    {
        SCOPED_TRACE(std::string(press.open ? "open " : "closed ") + char(press.key));
        if (press.open && !list->IsPopupShown())
            list->Popup();
        else if (!press.open && list->IsPopupShown())
            list->Dismiss();
        // The key must not go out before the list has reached the state its row asks for, or the
        // press would test the wrong case.
        ASSERT_TRUE(RunEventsUntil([&] { return list->IsPopupShown() == press.open; }, 5000));
        PressKey(list, press.key);
        EXPECT_EQ(list->GetSelection(), press.selected);
        EXPECT_EQ(*reached, press.reachedControl);
    }

    // Destroyed with its list open, it leaves the program's filters as they were.
    KeyProbe probe;
    // The probe is already registered when the list opens. wxWidgets asks the newest filter first,
    // so one left behind by the list that took the key would keep the probe's count at 0.
    list->Popup();
    ASSERT_TRUE(RunEventsUntil([&] { return list->IsPopupShown(); }, 5000));
    list->Destroy();
    // The list is given up by now, so the key goes to the dialog; the probe sees it because
    // filters serve the whole program and not one window.
    PressKey(dialog, 'A');
    EXPECT_EQ(probe.keys, 1);
}

TEST_F(GeneDialogControls, set_items_leaves_exactly_the_new_texts_and_the_custom_list_unselected)
{
    wxArrayString ten;
    for (int item = 0; item < 10; ++item)
        ten.push_back(wxString::Format("Item %d", item));
    wxArrayString four;
    for (const char* text : {"One", "Two", "Three", "Four"})
        four.push_back(text);
    const struct
    {
        int style;
        const char* control;
    } styles[] = {{3, "native drop-down"}, {2, "standard combo box"}, {1, "custom combo box"}};
    // Only EXPECT checks follow up to the end of the loop, so a failed one does not leave the test
    // before the old style is put back.
    const int keptStyle = app.GetPreferences()->comboBoxImplementation;
    for (const auto& style : styles)
    {
        SCOPED_TRACE(style.control);
        app.GetPreferences()->comboBoxImplementation = style.style;
        // Ten entries shrink to four, so leftover rows would show in the count. The selected index
        // 2 would also be valid in the new list, which makes the custom list's -1 below a real
        // loss of selection and not just an index out of range.
        wxControl* control = ChoiceControlUtils::CreateChoiceControl(dialog, wxID_ANY, ten, 2);
        ChoiceControlUtils::SetItems(control, four);
        EXPECT_EQ(ChoiceControlUtils::GetCount(control), 4u);
        for (unsigned item = 0; item < 4; ++item)
            EXPECT_EQ(ChoiceControlUtils::GetString(control, static_cast<int>(item)), four[item]);
        if (auto* custom = dynamic_cast<FastVirtualComboBox*>(control))
        {
            EXPECT_EQ(custom->GetSelection(), -1);
            EXPECT_EQ(custom->GetValue(), "");
            // "Two" is selected first so that Clear has a shown text to remove; clearing the rows
            // must empty the face as well.
            custom->SetSelection(1);
            ChoiceControlUtils::Clear(control);
            EXPECT_EQ(ChoiceControlUtils::GetCount(control), 0u);
            EXPECT_EQ(custom->GetValue(), "");
        }
    }
    app.GetPreferences()->comboBoxImplementation = keptStyle;
}

// Each style's face shows the entry it holds: also one rewritten in place and selected again, as
// the rule editor's lists, made with one empty entry, are; and the gene header's stage in full.
TEST_F(GeneDialogControls, every_style_shows_the_entry_it_holds_and_is_wide_enough_for_its_longest)
{
    // Reads the text on the control's face where it has one, not the entry found by index, so a
    // face left stale after a rewrite is noticed.
    const auto shown = [](wxControl* control)
    {
        // The combo boxes show their entry's text; the native choice draws its selected row.
        if (auto* entry = dynamic_cast<wxTextEntry*>(control))
            return entry->GetValue();
        return ChoiceControlUtils::GetStringSelection(control);
    };
    // This constructor takes a count and a pointer to the first string, hence the address: the
    // array holds one entry with no text.
    const wxArrayString oneEmpty(1, &wxEmptyString);
    wxArrayString variables;
    variables.push_back("Var 0");
    variables.push_back("Var 1");
    const struct
    {
        int style;
        const char* control;
    } styles[] = {{1, "custom combo box"}, {2, "standard combo box"}, {3, "native drop-down"}};
    const int keptStyle = app.GetPreferences()->comboBoxImplementation;
    GenusGene gene;
    for (const auto& style : styles)
    {
        SCOPED_TRACE(style.control);
        app.GetPreferences()->comboBoxImplementation = style.style;
        wxControl* control = ChoiceControlUtils::CreateChoiceControl(dialog, wxID_ANY, oneEmpty, 0);
        ChoiceControlUtils::SetItems(control, variables);
        // Index 0 was chosen when the control was made and is chosen again here, with another text
        // behind it. A control that compared indexes alone could miss that its face must go from
        // empty to "Var 0".
        ChoiceControlUtils::SetSelection(control, 0);
        EXPECT_EQ(shown(control), "Var 0");
        ChoiceControlUtils::SetSelection(control, -1);
        EXPECT_EQ(shown(control), "");

        GeneHeaderUtils::GeneHeaderControls header;
        // SetSizer deletes the sizer set in the pass before, so each style gets a layout of its
        // own on the same dialog.
        dialog->SetSizer(GeneHeaderUtils::CreateGeneHeader(dialog, header, &gene, 3, false));
        // The minimum width is what a sizer respects when room is short; at the best width or
        // more, the longest stage is not cut off.
        EXPECT_GE(header.switchOnChoice->GetMinSize().GetWidth(),
                  header.switchOnChoice->GetBestSize().GetWidth());
    }
    app.GetPreferences()->comboBoxImplementation = keptStyle;
}

TEST_F(GeneDialogControls, slider_rows_keep_slider_and_text_in_step)
{
    // The rows' sizers go into the dialog's, which owns them.
    auto* rows = new wxBoxSizer(wxVERTICAL);
    dialog->SetSizer(rows);
    SliderControlUtils::SliderWithTextBox bytes;
    int changes = 0;
    bytes.onChange = [&] { ++changes; };
    rows->Add(SliderControlUtils::CreateSliderWithTextBox(dialog, "Level", wxID_ANY, wxID_ANY, 0, 255, 128,
                                                          bytes, SliderFormat::UnsignedByteFloat));
    // The position is shown as a fraction of the top value with three decimals: 128 / 255 is
    // 0.50196, hence "0.502".
    EXPECT_EQ(bytes.textBox->GetValue(), "0.502");
    // ChangeValue sets the text without a text event, so nothing is taken over until the Enter
    // event is sent, as when a user finishes typing. The event is handled before the call returns.
    const auto commit = [](SliderControlUtils::SliderWithTextBox& row, const char* text)
    {
        row.textBox->ChangeValue(text);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, row.textBox->GetId());
        enter.SetEventObject(row.textBox);
        row.textBox->ProcessWindowEvent(enter);
    };
    // 1.5 lies above the range and is held at the top: the slider goes to 255, the text is
    // rewritten as "1.000", and onChange is called once for the commit.
    commit(bytes, "1.5");
    EXPECT_EQ(bytes.slider->GetValue(), 255);
    EXPECT_EQ(bytes.textBox->GetValue(), "1.000");
    EXPECT_EQ(changes, 1);
    // Text that is no number leaves the slider at 255 and is replaced by the text of the value
    // still held.
    commit(bytes, "abc");
    EXPECT_EQ(bytes.slider->GetValue(), 255);
    EXPECT_EQ(bytes.textBox->GetValue(), "1.000");

    // Passing through a percent row leaves its value where it was.
    SliderControlUtils::SliderWithTextBox percent;
    rows->Add(SliderControlUtils::CreateSliderWithTextBox(dialog, "", wxID_ANY, wxID_ANY, 0, 255, 128,
                                                          percent, SliderFormat::PercentOfMax));
    // Half of 255 is 127.5 and 128 is 50.2 percent, so whole percents cannot name the position
    // exactly. Committing "50%" must leave 128 in place.
    commit(percent, "50%");
    EXPECT_EQ(percent.slider->GetValue(), 128);
    // Setting a slider from code sends no event, so the text has to be brought up to date by hand.
    percent.slider->SetValue(1);
    SliderControlUtils::SyncTextFromSlider(percent);
    // Position 1 is 0.39 percent and rounds to "0%", which taken literally would mean position 0.
    // The row has to keep 1, or merely leaving the text box would change the gene's value.
    commit(percent, "0%");
    EXPECT_EQ(percent.slider->GetValue(), 1);

    // The same format now shows and accepts plain bytes. The setting must be on before the row is
    // made for its first text to read "128", and it is switched off again at the end.
    app.GetPreferences()->displayBytesInsteadOfFloats = true;
    SliderControlUtils::SliderWithTextBox raw;
    rows->Add(SliderControlUtils::CreateSliderWithTextBox(dialog, "", wxID_ANY, wxID_ANY, 0, 255, 128, raw,
                                                          SliderFormat::UnsignedByteFloat));
    EXPECT_EQ(raw.textBox->GetValue(), "128");
    commit(raw, "200");
    EXPECT_EQ(raw.slider->GetValue(), 200);
    app.GetPreferences()->displayBytesInsteadOfFloats = false;
}

TEST_F(GeneDialogControls, bound_drop_downs_keep_what_they_cannot_show_and_write_nothing_unselected)
{
    app.GetPreferences()->comboBoxImplementation = 3;
    GenusGene gene;
    GeneFieldDefinition enumeration =
        GenusField(GeneFieldValueKind::Enumeration, GeneFieldControlKind::Choice);
    // The choices are given out of order, and the list comes out as a, b, c, so 3 sits at index 2.
    // Saving index 0 writes 1, the value belonging to "a", and neither the index nor the first
    // value given here.
    enumeration.choices = {{3, "c"}, {1, "a"}, {2, "b"}};
    gene.SetGenus(3);
    auto* choice = static_cast<wxControl*>(CreateControlForField(dialog, enumeration, &gene, nullptr));
    EXPECT_EQ(ChoiceControlUtils::GetString(choice, 0), "a");
    EXPECT_EQ(ChoiceControlUtils::GetSelection(choice), 2);
    ChoiceControlUtils::SetSelection(choice, 0);
    SaveControlToGene(choice, enumeration, &gene);
    EXPECT_EQ(gene.GetGenus(), 1);

    GeneFieldDefinition organ = GenusField(GeneFieldValueKind::Organ, GeneFieldControlKind::Choice);
    gene.SetGenus(7);
    auto* organs = static_cast<wxControl*>(CreateControlForField(dialog, organ, &gene, nullptr));
    // The organ list has one entry for each value of a byte, so 0 to 255 can all be shown and the
    // index is the value.
    EXPECT_EQ(ChoiceControlUtils::GetCount(organs), 256u);
    EXPECT_EQ(ChoiceControlUtils::GetStringSelection(organs), "Organ 7");

    // A value past the list stays its own entry and goes back unchanged.
    GeneFieldDefinition drive = GenusField(GeneFieldValueKind::Drive, GeneFieldControlKind::Choice);
    gene.SetGenus(200);
    auto* drives = static_cast<wxControl*>(CreateControlForField(dialog, drive, &gene, nullptr));
    EXPECT_EQ(ChoiceControlUtils::GetStringSelection(drives), "200 (not in the list)");
    // The gene is changed behind the control's back, so the 200 found after saving can only have
    // come from the control's extra entry.
    gene.SetGenus(0);
    SaveControlToGene(drives, drive, &gene);
    EXPECT_EQ(gene.GetGenus(), 200);

    // No selection writes nothing, not 255.
    ChoiceControlUtils::SetSelection(drives, -1);
    gene.SetGenus(9);
    SaveControlToGene(drives, drive, &gene);
    EXPECT_EQ(gene.GetGenus(), 9);
    app.GetPreferences()->comboBoxImplementation = 1;
}

// The user sees nothing of a field that cannot be shown or stored; each failure leaves one line on
// standard output.
TEST_F(GeneDialogControls, a_field_that_cannot_load_or_save_leaves_one_line_on_standard_output)
{
    GenusGene gene;
    GeneFieldDefinition field = GenusField(GeneFieldValueKind::UInt8, GeneFieldControlKind::Spin);
    // The control is made while the getter and setter still work; they are replaced afterwards so
    // that updating and saving fail, not creation.
    wxWindow* spin = CreateControlForField(dialog, field, &gene, nullptr);
    // A signed byte is not the unsigned byte this kind carries, so reading it out of the std::any
    // throws even though 5 would fit both.
    field.getter = [](const Gene*) { return std::any(std::int8_t{5}); };
    field.setter = [](Gene*, const std::any&) { throw std::runtime_error("the store is full"); };
    // Both calls must return normally: the exceptions end as printed lines. A refused value is
    // treated differently and leaves SaveControlToGene as an exception.
    testing::internal::CaptureStdout();
    UpdateControlFromGene(spin, field, &gene);
    SaveControlToGene(spin, field, &gene);
    // The text of std::bad_any_cast depends on the standard library, so it is asked for here
    // instead of being spelled out.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              std::string("Error updating control from gene for field genus: ") + std::bad_any_cast().what() +
                  "\nError saving control to gene for field genus: the store is full\n");
}

// What a control hands a field that the field refuses is no silent no-op: the refusal passes on,
// naming the field, and the gene stays as it was.
TEST_F(GeneDialogControls, a_value_its_field_refuses_passes_on_naming_the_field)
{
    struct Case
    {
        const char* kind;
        // Selects the game version of the genome and also which definition of the key applies. The
        // type and subtype below it choose the gene to create.
        int generation;
        int type;
        int subtype;
        const char* key;
        // Puts the refused value into the control made for the field.
        std::function<void(wxWindow*)> enter;
        std::string message;
        // A text box of the test's own in place of the field's control.
        bool ownTextBox = false;
    };
    // Makes an action that types the given text later. The text is captured by value because the
    // action runs long after this call, and the cast is unchecked, so it suits only cases whose
    // control is a wxTextCtrl.
    const auto type = [](const std::string& text)
    {
        return [text](wxWindow* control)
        { static_cast<wxTextCtrl*>(control)->ChangeValue(wxString::FromUTF8(text)); };
    };
    const Case cases[] = {
        {"moniker in a text box", 3, 2, 1, "mum", type("gene"),
         "Mother's Moniker cannot be \"gene\" in Creatures 3 genes: the gene would not read back."},
        {"moniker wider than its bytes", 1, 2, 1, "dad", type("\u00e9\u00e9\u00e9\u00e9"),
         "Father's Moniker cannot be \"\u00e9\u00e9\u00e9\u00e9\" in Creatures 1 genes: it would be saved as "
         "\"\u00e9\u00e9\"."},
        {"string", 1, 2, 3, "pose_string", type(""),
         "Pose String cannot be \"\" in Creatures 1 genes: it would be saved as \"XXXXXXXXXXXXXXX\"."},
        {"fraction in a text box", 3, 1, 0, "gain", type("300"),
         "Gain cannot be 300.000 in Creatures 3 genes: it would be saved as 1.000."},
        // A parser's refusal speaks of the text; the field's label goes in front.
        {"lobe name", 3, 2, 5, "lobe1", type("Nowhere"),
         "Input 1 Lobe: \"Nowhere\" names no lobe: give a lobe's name or its number.", true},
        {"byte in a spin control", 3, 2, 4, "gait_number",
         [](wxWindow* control) { static_cast<wxSpinCtrl*>(control)->SetValue(16); },
         "Gait Number cannot be Gait 16 in Creatures 3 genes: it would be saved as Gait 15."},
        {"fraction on a slider", 3, 3, 0, "clock_rate",
         [](wxWindow* control) { static_cast<wxSlider*>(control)->SetValue(2); },
         "Clockrate cannot be 2.000 in Creatures 3 genes: it would be saved as 1.000."},
        {"organ in a drop-down", 3, 1, 1, "organ",
         [](wxWindow* control) { ChoiceControlUtils::SetSelection(static_cast<wxControl*>(control), 4); },
         "Organ cannot be Organ 4 in Creatures 3 genes: it would be saved as Current Organ."},
    };
    // The registry has to be filled before its class fields are looked up below.
    GeneFieldRegistry::Instance().Initialize();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.kind) + ": " + c.key + " in DNA" + std::to_string(c.generation));
        Genome genome;
        genome.SetGameVersion(GameVersionRegistry::Instance().GetByNumber(c.generation));
        genome.AddGene(CreateGene(c.type, c.subtype));
        Gene* gene = genome.GetGene(0);
        const GeneFieldDefinition* field = nullptr;
        // A key may be defined more than once for different generations, so the key alone is not
        // enough. The loop does not stop at a match; if several fitted, the last would be used.
        for (const GeneFieldDefinition& definition :
             GeneFieldRegistry::Instance().GetClassFields(gene->GetClassName()))
            if (definition.key == c.key && definition.ExistsIn(c.generation))
                field = &definition;
        ASSERT_NE(field, nullptr);
        wxWindow* control = c.ownTextBox ? new wxTextCtrl(dialog, wxID_ANY)
                                         : CreateControlForField(dialog, *field, gene, nullptr);
        ASSERT_NE(control, nullptr);
        c.enter(control);
        // The bytes are taken after the value is entered and just before saving, so the comparison
        // at the end shows whether the refused save touched the gene.
        const ByteVector image = gene->ToInternalBytes();
        try
        {
            SaveControlToGene(control, *field, gene);
            // Reached only if saving returns normally. An exception of another type is not caught
            // here, and GoogleTest reports it as a failure.
            ADD_FAILURE() << "the value went in unrefused";
        }
        catch (const FieldValueRefused& refusal)
        {
            EXPECT_EQ(refusal.what(), c.message);
        }
        EXPECT_EQ(gene->ToInternalBytes(), image);
    }
}

TEST_F(GeneDialogControls, a_missing_field_definition_is_reported_and_thrown)
{
    // The answer has to be in place before the call, since the missing definition is reported in a
    // prompt before the exception comes out.
    prompt.Answer(PromptAnswer::Ok);
    EXPECT_THROW(GetFieldLabel("GenusGene", "no_such_key"), MissingFieldDefinition);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Gene Field Unavailable");
    // A colon is added only where there is none, so a label can pass through twice; an empty label
    // stays empty instead of becoming a lone colon.
    EXPECT_EQ(EnsureTrailingColon("Degree"), "Degree:");
    EXPECT_EQ(EnsureTrailingColon("Degree:"), "Degree:");
    EXPECT_EQ(EnsureTrailingColon(""), "");
}

TEST_F(GeneDialogControls, a_rule_page_shows_the_rule_and_stores_the_typed_note)
{
    auto* outer = new wxNotebook(dialog, wxID_ANY);
    SVRuleUtils::RulePageControls page;
    SVRuleUtils::CreateRulePage(outer, "Update Rule", page, false, 1018);
    ASSERT_EQ(outer->GetPageCount(), 1u);
    EXPECT_EQ(outer->GetPageText(0), "Update Rule");
    EXPECT_EQ(page.notebook->GetPageCount(), 3u);
    // Until a rule is shown, the page says "None"; the number passed in above becomes the id of
    // its edit button.
    EXPECT_EQ(page.ruleText->GetValue(), "None");
    EXPECT_EQ(page.editRuleButton->GetId(), 1018);

    BrainLobeGene lobe;
    SVNoteStruct notes;
    notes.lineNotes[1] = "second";
    SVRuleUtils::ShowRule(page, lobe.updateRule, &lobe, notes);
    // Fifteen line breaks mean sixteen lines of rule text, with none after the last.
    EXPECT_EQ(page.ruleText->GetValue().Freq('\n'), 15u);
    EXPECT_EQ(page.commentsText->GetValue(), "\nsecond");

    // An untouched field stores nothing; a typed note is stored; a full store is told.
    SVRuleNotesManager store;
    // Text set from code leaves the box unmodified, which is how the store call tells it from
    // typing. True here means that nothing went wrong, not that something was stored.
    page.notesText->ChangeValue("set by the dialog");
    EXPECT_TRUE(SVRuleUtils::StoreRuleNotes(store, &lobe, 0, SVNoteStruct{}, page.notesText));
    EXPECT_EQ(store.GetCount(), 0);
    page.notesText->SetValue("typed");
    // SetValue clears the modified mark as well, so it has to be set by hand afterwards to stand
    // for a user's typing. The other order would lose it.
    page.notesText->MarkDirty();
    EXPECT_TRUE(SVRuleUtils::StoreRuleNotes(store, &lobe, 0, SVNoteStruct{}, page.notesText));
    EXPECT_EQ(store.GetNote(lobe.GetType(), lobe.GetSubtype(), lobe.GetId(), 0).generalNote, "typed");

    // Spreads the index over subtype and id so that each pass has a new key: index 300 becomes
    // subtype 1 and id 44. A repeated key would not be sure to raise the count on which the loop
    // ends.
    for (int index = 0; store.GetCount() < SVRuleNotesManager::Capacity; ++index)
        store.SetNote(9, index / 256, index % 256, 0, notes);
    prompt.Answer(PromptAnswer::Ok);
    // Rule 1 of this lobe has no entry yet, so it needs a new place that the full store cannot
    // give. The line note alone makes it worth storing; no text box is passed.
    EXPECT_FALSE(SVRuleUtils::StoreRuleNotes(store, &lobe, 1, notes, nullptr));
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Rule Notes Not Saved");
}

TEST_F(GeneDialogControls, the_update_anchor_list_is_filled_again_only_when_the_schedule_changed)
{
    Genome genome;
    genome.SetGameVersion(GameVersionRegistry::Instance().GetC3());
    // Both lobes start at update time 1. "verb" is added first and becomes the edited lobe at
    // index 0, "noun" the other one at index 1.
    for (const char* id : {"verb", "noun"})
    {
        auto lobe = std::make_unique<BrainLobeGene>();
        lobe->SetLobeID(id);
        lobe->updateTime = 1;
        genome.AddGene(std::move(lobe));
    }
    // The genome took the lobes over by move, so they are reached through its own pointers from
    // here on.
    auto* edited = static_cast<BrainLobeGene*>(genome.GetGene(0));
    auto* other = static_cast<BrainLobeGene*>(genome.GetGene(1));
    wxControl* choice = ChoiceControlUtils::CreateChoiceControl(dialog, wxID_ANY, wxArrayString(), -1);
    BrainUpdateAnchorList anchors;
    // The first call finds nothing remembered and fills the list. The edited lobe is no anchor for
    // itself, so "noun" comes first.
    EXPECT_TRUE(anchors.Refresh(choice, &genome, edited));
    EXPECT_EQ(ChoiceControlUtils::GetString(choice, 0), "noun");
    EXPECT_EQ(anchors.GetDetails().mode, 1);

    // A change beside the schedule leaves the list alone; a new time fills it again.
    other->width = 9;
    // False tells the caller that the list was left as it is, so a selection in it need not be
    // restored.
    EXPECT_FALSE(anchors.Refresh(choice, &genome, edited));
    // The edited lobe is now alone at time 1 and "noun" is at 3. Time 1 is not offered as a slot,
    // since it would be free as soon as the edited lobe moved.
    other->updateTime = 3;
    EXPECT_TRUE(anchors.Refresh(choice, &genome, edited));
    // The slot the edited lobe holds alone is left out.
    ASSERT_EQ(ChoiceControlUtils::GetCount(choice), 2u);
    EXPECT_EQ(ChoiceControlUtils::GetString(choice, 0), "unused update slot");
    EXPECT_EQ(anchors.GetDetails().anchorIndex, 0);

    edited->updateTime = 0;
    other->updateTime = 0;
    // At update time 0 "noun" is no longer offered although it is still in the genome, and one
    // explaining entry takes the place of an empty list.
    EXPECT_TRUE(anchors.Refresh(choice, &genome, edited));
    EXPECT_EQ(ChoiceControlUtils::GetString(choice, 0), "No other brain components");
    // A null genome is allowed and counts as a change from the list before, so the entry is
    // replaced by one that gives the reason.
    EXPECT_TRUE(anchors.Refresh(choice, nullptr, edited));
    EXPECT_EQ(ChoiceControlUtils::GetString(choice, 0), "No genome available");
}

} // namespace
