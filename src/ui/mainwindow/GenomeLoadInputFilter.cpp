/*
 * Sorts every event the application is about to handle into two groups: Event_Processed ends its
 * handling at once, Event_Skip lets it go on as usual.
 */
#include "ui/mainwindow/GenomeLoadInputFilter.h"

#include <wx/event.h>

int GenomeLoadInputFilter::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_CLOSE_WINDOW)
    {
        auto& close = static_cast<wxCloseEvent&>(event);
        if (close.CanVeto())
        {
            // The veto tells whoever asked for the close that the window stays; swallowing the
            // event alone would make Close() report success.
            close.Veto();
            return Event_Processed;
        }
        return Event_Skip;
    }
    if ((event.GetEventCategory() & wxEVT_CATEGORY_USER_INPUT) != 0)
        return Event_Processed;
    // These are caught by type, whatever category they report.
    if (type == wxEVT_MENU || type == wxEVT_CONTEXT_MENU || type == wxEVT_DROP_FILES)
        return Event_Processed;
    return Event_Skip;
}
