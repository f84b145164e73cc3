/*
 * Checks that the hook repaints shown frames when a modal dialog closes and not when it opens, by
 * calling the dialog hooks' static entry points directly and counting Refresh calls.
 */
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include "ui/ModalDialogRepaintHook.h"

namespace
{

class CountingFrame final : public wxFrame
{
public:
    explicit CountingFrame(const wxString& title) : wxFrame(nullptr, wxID_ANY, title) {}

    void Refresh(bool eraseBackground, const wxRect* rect) override
    {
        ++refreshes;
        // A null rectangle means the whole window, so this is true only for a full repaint.
        erased = eraseBackground && rect == nullptr;
        wxFrame::Refresh(eraseBackground, rect);
    }

    int refreshes = 0;
    bool erased = false;
};

} // namespace

TEST(ModalDialogRepaintHook, a_closed_dialog_repaints_every_shown_frame_only)
{
    auto* shown = new CountingFrame("shown");
    auto* hidden = new CountingFrame("hidden");
    shown->Show();

    ModalDialogRepaintHook hook;
    hook.Register();
    // wxID_NONE lets a dialog open normally; another value would be taken as its result.
    EXPECT_EQ(wxModalDialogHook::CallEnter(nullptr), wxID_NONE);
    EXPECT_EQ(shown->refreshes, 0);
    wxModalDialogHook::CallExit(nullptr);
    hook.Unregister();

    EXPECT_EQ(shown->refreshes, 1);
    EXPECT_TRUE(shown->erased);
    EXPECT_EQ(hidden->refreshes, 0);
    shown->Destroy();
    hidden->Destroy();
    wxTheApp->ProcessIdle();
}
