/*
 * Builds a page whose controls are siblings of the static boxes that frame them, lets
 * AdoptStaticBoxContents reparent them, and checks both the new parents and the layout. The cases
 * are a control directly in the box, one in a nested row sizer, a nested box, one made inside
 * already, and one outside.
 */
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "ui/dialogs/StaticBoxContents.h"

namespace
{

// The regression: radio buttons and check boxes framed by a static box they were siblings of
// showed no tool tips under GTK.
TEST(StaticBoxContents, framed_siblings_move_into_their_box_and_inner_boxes_move_whole)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "boxes", wxDefaultPosition, wxSize(400, 300));
    auto* page = new wxPanel(frame);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The sizer creates its static box as a child of page, which makes the box a sibling of the
    // controls below.
    auto* outer = new wxStaticBoxSizer(wxVERTICAL, page, "Outer");
    auto* radio = new wxRadioButton(page, wxID_ANY, "Yes", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* rowCheck = new wxCheckBox(page, wxID_ANY, "In a row");
    row->Add(rowCheck);
    auto* inner = new wxStaticBoxSizer(wxHORIZONTAL, page, "Inner");
    auto* innerCheck = new wxCheckBox(page, wxID_ANY, "Inner flag");
    inner->Add(innerCheck);
    auto* alreadyInside = new wxCheckBox(outer->GetStaticBox(), wxID_ANY, "Made inside");
    outer->Add(radio);
    outer->Add(row);
    outer->Add(inner);
    outer->Add(alreadyInside);
    auto* outside = new wxCheckBox(page, wxID_ANY, "Unframed");
    sizer->Add(outer, 0, wxEXPAND | wxALL, 5);
    sizer->Add(outside);
    page->SetSizer(sizer);

    AdoptStaticBoxContents(frame);
    frame->Show();
    page->Layout();

    EXPECT_EQ(radio->GetParent(), outer->GetStaticBox());
    EXPECT_EQ(rowCheck->GetParent(), outer->GetStaticBox());
    // The inner box moves as a unit: its check box becomes its child, not a direct child of the
    // outer box.
    EXPECT_EQ(inner->GetStaticBox()->GetParent(), outer->GetStaticBox());
    EXPECT_EQ(innerCheck->GetParent(), inner->GetStaticBox());
    EXPECT_EQ(alreadyInside->GetParent(), outer->GetStaticBox());
    EXPECT_EQ(outside->GetParent(), page);
    // Still laid out inside their frames.
    for (wxWindow* framed : {static_cast<wxWindow*>(radio), static_cast<wxWindow*>(rowCheck),
                             static_cast<wxWindow*>(innerCheck)})
        EXPECT_TRUE(outer->GetStaticBox()->GetScreenRect().Contains(framed->GetScreenRect()))
            << framed->GetLabel();
    frame->Destroy();
    // Destroy just schedules the frame; processing pending events also deletes what is scheduled,
    // so nothing is left for the next test.
    wxTheApp->ProcessPendingEvents();
}

} // namespace
