/*
 * Drives an event filter by hand, passing it one event after another and reading its verdict.
 * Event_Processed means the event stops there, Event_Skip that it goes on as usual. No window or
 * event loop takes part, since the filter judges an event by itself.
 */
#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/timer.h>

#include "ui/mainwindow/GenomeLoadInputFilter.h"

namespace
{

// The toolkit makes paint events only itself; this one has their type and category.
class PaintLikeEvent final : public wxEvent
{
public:
    // The base class supplies the event category, so the type is all that has to be set.
    PaintLikeEvent() : wxEvent(0, wxEVT_PAINT) {}
    // wxEvent leaves Clone pure virtual, so a class derived from it must have one.
    wxEvent* Clone() const override { return new PaintLikeEvent(*this); }
};

} // namespace

TEST(GenomeLoadInputFilter, user_input_and_refusable_closes_are_held_off_everything_else_passes)
{
    GenomeLoadInputFilter filter;

    wxCloseEvent refusable(wxEVT_CLOSE_WINDOW);
    // A close that may be refused is swallowed and also vetoed, so its sender learns that the
    // window stays. One that cannot be vetoed passes.
    refusable.SetCanVeto(true);
    EXPECT_EQ(filter.FilterEvent(refusable), wxEventFilter::Event_Processed);
    EXPECT_TRUE(refusable.GetVeto());

    wxCloseEvent forced(wxEVT_CLOSE_WINDOW);
    forced.SetCanVeto(false);
    EXPECT_EQ(filter.FilterEvent(forced), wxEventFilter::Event_Skip);

    wxKeyEvent key(wxEVT_KEY_DOWN);
    wxKeyEvent character(wxEVT_CHAR);
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wxCommandEvent menu(wxEVT_MENU, 6003);
    wxCommandEvent button(wxEVT_BUTTON, wxID_OK);
    wxContextMenuEvent contextMenu(wxEVT_CONTEXT_MENU);
    wxDropFilesEvent dropFiles(wxEVT_DROP_FILES);
    // The pointers refer to locals above and are not owned; the event type in the message tells
    // which one failed.
    for (wxEvent* dropped : std::initializer_list<wxEvent*>{&key, &character, &click, &wheel, &menu, &button,
                                                            &contextMenu, &dropFiles})
        EXPECT_EQ(filter.FilterEvent(*dropped), wxEventFilter::Event_Processed) << dropped->GetEventType();

    PaintLikeEvent paint;
    wxTimer timer;
    wxTimerEvent tick(timer);
    wxSizeEvent size;
    wxIdleEvent idle;
    // Stands for a call queued with CallAfter, which must still run while input is held off.
    wxAsyncMethodCallEventFunctor<std::function<void()>> queuedCall(nullptr, [] {});
    for (wxEvent* passed : std::initializer_list<wxEvent*>{&paint, &tick, &size, &idle, &queuedCall})
        EXPECT_EQ(filter.FilterEvent(*passed), wxEventFilter::Event_Skip) << passed->GetEventType();
}
