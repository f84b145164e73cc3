#include "ui/FrameExtents.h"

#include <array>
#include <memory>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/dialog.h>

#include "support/ScriptedPrompt.h"
#include "support/StartedApp.h"
#include "support/WindowTesting.h"

#ifdef GDK_WINDOWING_X11
namespace
{

void SetCardinals(wxDialog& window, const char* name, const gulong* values, int count)
{
    gdk_property_change(gtk_widget_get_window(window.GetHandle()), gdk_atom_intern(name, FALSE),
                        gdk_atom_intern("CARDINAL", FALSE), 32, GDK_PROP_MODE_REPLACE,
                        reinterpret_cast<const guchar*>(values), count);
}

// A property set after the frame's: once the window is told of it, it has been told of the frame.
constexpr const char* Marker = "BRANNOCK_TEST_MARKER";

gboolean NoteMarker(GtkWidget*, GdkEventProperty* event, gpointer seen)
{
    if (event->atom == gdk_atom_intern(Marker, FALSE))
        *static_cast<bool*>(seen) = true;
    return FALSE;
}

// Sets the frame's left, right, top and bottom as a window manager does on a window it frames, and
// waits until the window has been told.
bool FrameToldAndMarked(wxDialog& window, std::array<gulong, 4> extents)
{
    SetCardinals(window, "_NET_FRAME_EXTENTS", extents.data(), 4);
    bool seen = false;
    const gulong handler =
        g_signal_connect(window.GetHandle(), "property-notify-event", G_CALLBACK(NoteMarker), &seen);
    const gulong marked = 1;
    SetCardinals(window, Marker, &marked, 1);
    const bool told = RunEventsUntil([&seen] { return seen; });
    g_signal_handler_disconnect(window.GetHandle(), handler);
    return told;
}

// The room the toolkit leaves for the frame of a dialog made now.
wxSize FrameOfNewDialog()
{
    wxDialog dialog(nullptr, wxID_ANY, "probe");
    return dialog.GetSize() - dialog.GetClientSize();
}

} // namespace

TEST(FrameExtents, a_window_taken_off_the_screen_leaves_the_next_dialog_room_for_its_frame)
{
    ScriptedPrompt prompt;
    StartedApp started({});
    auto* dialog = new wxDialog(nullptr, wxID_ANY, "framed");
    const std::unique_ptr<wxDialog, void (*)(wxDialog*)> destroy(dialog,
                                                                 [](wxDialog* shown) { shown->Destroy(); });
    // A window manager sets the frame of a window it shows before it maps it: the frames set here
    // come after its own.
    MapWatch mapping;
    dialog->Show();
    ASSERT_TRUE(mapping.WaitUntilMapped(*dialog));
    ASSERT_TRUE(FrameToldAndMarked(*dialog, {1, 1, 24, 1}));
    EXPECT_EQ(FrameOfNewDialog(), wxSize(2, 25));

    // The window manager clears the frame of a window it no longer shows.
    dialog->Hide();
    ASSERT_TRUE(FrameToldAndMarked(*dialog, {0, 0, 0, 0}));
    EXPECT_EQ(FrameOfNewDialog(), wxSize(2, 25));

    // Shown again, the window tells its frame once more.
    MapWatch remapping;
    dialog->Show();
    ASSERT_TRUE(remapping.WaitUntilMapped(*dialog));
    ASSERT_TRUE(FrameToldAndMarked(*dialog, {0, 0, 0, 0}));
    EXPECT_EQ(FrameOfNewDialog(), wxSize(0, 0));
}
#endif
