/*
 * Sends key presses to a shown dialog and waits after each for the editor to hold the expected
 * text. The rows depend on their order: each starts from the text and undo history left by the row
 * before.
 */
#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <wx/richtext/richtextctrl.h>

#include "support/WindowTesting.h"
#include "ui/dialogs/GeneNotesDialog.h"

// Ctrl+Z takes back what was typed and Ctrl+Shift+Z brings it again, also once a formatting button
// has taken the focus.
TEST(GeneNotesKeys, ctrl_z_undoes_typing_and_ctrl_shift_z_redoes_it)
{
    // On the heap because a shown window is removed with Destroy, which may put off the deletion;
    // each way out of the test has to call it.
    auto* dialog = new GeneNotesDialog(nullptr, "note");
    dialog->Show();
    wxRichTextCtrl* editor = dialog->GetEditor();
    wxWindow* bold = dialog->FindWindow(wxID_BOLD);
    editor->SetInsertionPointEnd();
    const struct
    {
        const char* keys;
        wxWindow* focus;
        unsigned key;
        unsigned modifiers;
        const char* text;
    } rows[] = {
        {"x", editor, GDK_KEY_x, 0, "notex"},
        {"Ctrl+Z in the editor", editor, GDK_KEY_z, GDK_CONTROL_MASK, "note"},
        {"Ctrl+Shift+Z in the editor", editor, GDK_KEY_Z, GDK_CONTROL_MASK | GDK_SHIFT_MASK, "notex"},
        {"Ctrl+Z on the bold button", bold, GDK_KEY_z, GDK_CONTROL_MASK, "note"},
        {"Ctrl+Shift+Z on the bold button", bold, GDK_KEY_Z, GDK_CONTROL_MASK | GDK_SHIFT_MASK, "notex"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.keys);
        row.focus->SetFocus();
        // Without focus the keys would prove nothing about the dialog, so the test is skipped
        // instead of failed.
        if (!RunEventsUntil([&row] { return wxWindow::FindFocus() == row.focus; }, 2000))
        {
            dialog->Destroy();
            GTEST_SKIP() << "the display gives no keyboard focus";
        }
        PressKeyIn(*dialog, row.key, row.modifiers);
        EXPECT_TRUE(RunEventsUntil([&] { return editor->GetValue() == row.text; }, 3000))
            << editor->GetValue();
    }
    dialog->Destroy();
}
