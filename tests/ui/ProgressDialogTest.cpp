/*
 * Checks the gauge arithmetic of the progress dialog and that a user cannot close it, through a
 * subclass that exposes the gauge.
 */
#include <gtest/gtest.h>
#include <wx/gauge.h>

#include "ui/ProgressDialog.h"

namespace
{

class InspectableProgress final : public ProgressDialog
{
public:
    InspectableProgress() : ProgressDialog(nullptr, "Working") {}
    wxGauge* Gauge() const { return gauge; }
};

} // namespace

TEST(ProgressDialog, progress_is_capped_at_the_total_and_a_total_of_zero_changes_nothing)
{
    auto* dialog = new InspectableProgress();
    dialog->SetProgress(5, 3);
    EXPECT_EQ(dialog->Gauge()->GetRange(), 3);
    EXPECT_EQ(dialog->Gauge()->GetValue(), 3);
    // With a total of zero the gauge keeps its earlier 3 of 3.
    dialog->SetProgress(1, 0);
    EXPECT_EQ(dialog->Gauge()->GetRange(), 3);
    EXPECT_EQ(dialog->Gauge()->GetValue(), 3);
    // Progress set after a pulse must still show its value.
    dialog->Pulse();
    dialog->SetProgress(2, 10);
    EXPECT_EQ(dialog->Gauge()->GetValue(), 2);
    dialog->Destroy();
}

TEST(ProgressDialog, only_its_owner_ends_it)
{
    auto* dialog = new InspectableProgress();
    dialog->Show();
    // Close asks politely and is refused; Destroy sends no such request, so the owner can still
    // end the dialog.
    EXPECT_FALSE(dialog->Close(false));
    EXPECT_TRUE(dialog->IsShown());
    dialog->Destroy();
}
