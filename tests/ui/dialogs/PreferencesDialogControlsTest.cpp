// The preferences dialog's buttons and pickers, driven as the user drives them.
#include <string>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/clrpicker.h>
#include <wx/frame.h>
#include <wx/tooltip.h>

#include "app/Preferences.h"
#include "support/ScriptedPrompt.h"
#include "support/TempFolder.h"
#include "support/WindowTesting.h"
#include "ui/KeybindingRegistry.h"
#include "ui/dialogs/PreferencesDialog.h"

namespace
{

class PreferencesControlsTest : public testing::Test
{
protected:
    PreferencesControlsTest() : parent(new wxFrame(nullptr, wxID_ANY, "parent")) {}
    ~PreferencesControlsTest() override
    {
        // The key bindings are the process's: back to their defaults for the next test.
        Preferences fresh(folder.File("fresh.ini"));
        KeybindingRegistry::Instance().LoadFromPreferences(fresh);
        parent->Destroy();
    }

    TempFolder folder;
    Preferences settings{folder.File("preferences.ini")};
    ScriptedPrompt prompt;
    wxFrame* parent;
};

wxButton* ButtonWithTip(wxWindow& window, const wxString& tip)
{
    for (wxWindow* child : Descendants(&window))
        if (auto* button = dynamic_cast<wxButton*>(child);
            button && button->GetToolTip() && button->GetToolTip()->GetTip() == tip)
            return button;
    return nullptr;
}

} // namespace

// A colour picked for a gene type counts as a change to apply.
TEST_F(PreferencesControlsTest, a_picked_colour_is_a_change)
{
    PreferencesDialog dialog(parent, &settings);
    wxColourPickerCtrl* picker = dialog.GetColourPicker("Genus");
    ASSERT_TRUE(picker);
    ASSERT_FALSE(dialog.IsModified());
    picker->SetColour(wxColour(1, 2, 3));
    wxColourPickerEvent picked(picker, picker->GetId(), wxColour(1, 2, 3));
    picker->GetEventHandler()->ProcessEvent(picked);
    EXPECT_TRUE(dialog.IsModified());
}

// A type's Configure... button opens its header dialog; only OK there is a change.
TEST_F(PreferencesControlsTest, configure_opens_the_types_header_dialog)
{
    PreferencesDialog dialog(parent, &settings);
    wxButton* configure = ButtonWithTip(dialog, "Configure default headers for Brain Lobe genes");
    ASSERT_TRUE(configure);
    prompt.AnswerDialog([](wxDialog&) { return wxID_CANCEL; });
    ClickButton(*configure);
    EXPECT_EQ(prompt.dialogTitles, std::vector<wxString>{"Edit Default Headers - Brain Lobe"});
    EXPECT_FALSE(dialog.IsModified()) << "cancelled";
    prompt.AnswerDialog([](wxDialog&) { return wxID_OK; });
    ClickButton(*configure);
    EXPECT_EQ(prompt.dialogTitles.size(), 2u);
    EXPECT_TRUE(dialog.IsModified());
}

// A shortcut's Reset button gives it its default again.
TEST_F(PreferencesControlsTest, reset_gives_a_shortcut_its_default)
{
    PreferencesDialog dialog(parent, &settings);
    wxButton* open = dialog.GetShortcutButton("file.open");
    ASSERT_TRUE(open);
    ClickButton(*open);
    wxKeyEvent chord(wxEVT_CHAR_HOOK);
    chord.m_keyCode = 'K';
    chord.SetControlDown(true);
    chord.SetShiftDown(true);
    dialog.OnCharHook(chord);
    ASSERT_EQ(open->GetLabel(), "Ctrl+Shift+K");
    wxButton* reset = ButtonWithTip(dialog, "Reset to default (Ctrl+O)");
    ASSERT_TRUE(reset);
    ClickButton(*reset);
    EXPECT_EQ(open->GetLabel(), "Ctrl+O");
}
