/*
 * Tests how a control finds the main window that hosts it, and through it the preferences. The
 * search goes up through parents and across a dialog to its owner, and ends in null for a window
 * unrelated to the main one. Choice controls rely on this to pick their implementation.
 */
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "support/MainWindowFixture.h"
#include "ui/PageHost.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/FastVirtualComboBox.h"
#include "view/pages/PanelLayout.h"

using PageHostTest = MainWindowFixture;

TEST_F(PageHostTest, pages_and_the_dialogs_the_window_owns_find_the_window_and_its_settings)
{
    wxWindow* page = window->GetPage(PanelKind::GeneEditor);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ContainingPageHost(page), window);
    EXPECT_EQ(ContainingPageHost(window), window);

    // A dialog is a window of its own, so the host is found through its owner.
    wxDialog* dialog = new wxDialog(page, wxID_ANY, "Owned");
    auto* inner = new wxPanel(dialog);
    EXPECT_EQ(ContainingPageHost(inner), window);
    EXPECT_EQ(ContainingSettings(inner), app.GetPreferences());
    dialog->Destroy();

    wxFrame* stranger = new wxFrame(nullptr, wxID_ANY, "Stranger");
    EXPECT_EQ(ContainingPageHost(stranger), nullptr);
    EXPECT_EQ(ContainingSettings(stranger), nullptr);
    EXPECT_EQ(ContainingPageHost(nullptr), nullptr);
    stranger->Destroy();
    // The dialog and the frame are only queued for deletion by Destroy; this lets it happen within
    // the test.
    FlushPendingWork();
}

TEST_F(PageHostTest, a_list_in_a_dialog_of_the_window_follows_its_settings_and_elsewhere_the_default)
{
    // The settings are the started application's own and are not saved here.
    app.GetPreferences()->comboBoxImplementation = 2;
    wxDialog* dialog = new wxDialog(window, wxID_ANY, "Owned");
    wxFrame* stranger = new wxFrame(nullptr, wxID_ANY, "Stranger");
    const wxArrayString items(1, "One");
    // Both calls have the same arguments except the parent. The dialog reaches the preferences,
    // where 2 selects a wxComboBox, while the stranger finds none and gets the default
    // FastVirtualComboBox.
    EXPECT_NE(dynamic_cast<wxComboBox*>(ChoiceControlUtils::CreateChoiceControl(dialog, wxID_ANY, items, 0)),
              nullptr);
    EXPECT_NE(dynamic_cast<FastVirtualComboBox*>(
                  ChoiceControlUtils::CreateChoiceControl(stranger, wxID_ANY, items, 0)),
              nullptr);
    dialog->Destroy();
    stranger->Destroy();
    FlushPendingWork();
}
