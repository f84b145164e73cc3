/*
 * Drives real GTK windows from a test and reads back what they show. Keys and close requests are
 * built as display events and handed to GTK directly, while the menu, pointer, mapping, loading
 * and paint helpers wait through RunEventsUntil, which handles events until a condition holds or
 * time runs out. Screenshots and images share DrawSurface, whose result the caller must destroy.
 * MapWatch and PaintWatch hook into the toolkit for as long as they live, so they must exist
 * before the thing they are to notice happens.
 */
#include "support/WindowTesting.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/event.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "io/GenomeFile.h"
#include "model/GeneFactory.h"
#include "model/Genome.h"
#include "model/GenomeWriter.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/mainwindow/MainWindow.h"
#include "undo/CommandHistory.h"

// The condition is tested before the clock, so one that already holds gives true without handling
// an event, even with a timeout of 0. The time is looked at only between rounds, so a slow handler
// can make the wait longer than timeoutMs.
bool RunEventsUntil(const std::function<bool()>& condition, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        wxTheApp->ProcessPendingEvents();
        // With true, a call made while another yield is running returns quietly instead of raising
        // an assertion.
        wxTheApp->Yield(true);
        // Keeps the wait from using a whole processor while nothing happens.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

namespace
{

// An event of the display for the window's own drawing area, as the display would queue it.
GdkEvent* DisplayEvent(wxWindow& topLevel, GdkEventType type)
{
    GdkEvent* event = gdk_event_new(type);
    // gdk_event_free releases the event's window, so the event needs a reference of its own.
    event->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(topLevel.GetHandle())));
    event->any.send_event = TRUE;
    return event;
}

// The display's time, a new one for every key: the toolkit takes a key event equal to the last one
// it handled for that event handed on to another of its windows, and drops it.
guint32 NextKeyTime(GdkWindow* window)
{
    static guint32 last = GDK_CURRENT_TIME;
    guint32 now = gdk_x11_get_server_time(window);
    // The server counts in milliseconds, so two keys made quickly can get the same time. If the
    // last key had 5000 and the server still says 5000, this asks again until it says 5001 or
    // later.
    while (now == last)
        now = gdk_x11_get_server_time(window);
    last = now;
    return now;
}

// Builds a key event complete enough for GTK to handle as typed: symbol, modifiers, a fresh time,
// a key code and the keyboard it came from. The caller frees it.
GdkEvent* KeyEvent(wxWindow& topLevel, GdkEventType type, guint keyval, guint state = 0)
{
    GdkEvent* event = DisplayEvent(topLevel, type);
    event->key.keyval = keyval;
    event->key.state = state;
    event->key.time = NextKeyTime(event->any.window);
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    // Several keys may produce the symbol; the first one found is used. When the keymap has none,
    // the key code stays zero and the event still carries the symbol.
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_display_get_default()), keyval,
                                          &keys, &count) &&
        count > 0)
        event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
    g_free(keys);
    gdk_event_set_device(event,
                         gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
    return event;
}

} // namespace

void SendWindowManagerClose(wxWindow& topLevel)
{
    GdkEvent* event = DisplayEvent(topLevel, GDK_DELETE);
    // Handled before the call returns, so the window's close handlers have run by then.
    gtk_main_do_event(event);
    gdk_event_free(event);
}

void PressKeyIn(wxWindow& topLevel, unsigned keySymbol, unsigned modifiers)
{
    // Both made first: the press may close the window.
    GdkEvent* press = KeyEvent(topLevel, GDK_KEY_PRESS, keySymbol, modifiers);
    // KeyEvent gives the release a later time than the press, so the two are not taken for the
    // same event.
    GdkEvent* release = KeyEvent(topLevel, GDK_KEY_RELEASE, keySymbol, modifiers);
    gtk_main_do_event(press);
    gtk_main_do_event(release);
    gdk_event_free(press);
    gdk_event_free(release);
}

void PressEscapeIn(wxWindow& topLevel)
{
    PressKeyIn(topLevel, GDK_KEY_Escape);
}

void PressCtrlWIn(wxWindow& topLevel)
{
    PressKeyIn(topLevel, GDK_KEY_w, GDK_CONTROL_MASK);
}

// Watches the owner's menu events while open runs, notes the first menu's items and activates the
// one with the label. A label that is missing or disabled closes the menu and leaves chosen false.
// The result also holds where the menu appeared.
PopupMenuSeen ChooseFromPopupMenu(wxWindow& owner, const wxString& label, const std::function<void()>& open)
{
    // Shared with the queued call, which may come after this returns.
    struct Watch
    {
        PopupMenuSeen seen;
        bool opened = false;
        bool closed = false;
        bool done = false;
    };
    const auto watch = std::make_shared<Watch>();
    const auto onOpen = [watch, label](wxMenuEvent& event)
    {
        // Lets the owner's own handlers see the event too.
        event.Skip();
        wxMenu* menu = event.GetMenu();
        // Later open events, such as those of a submenu, must not mix their items into the first
        // menu's.
        if (!menu || watch->opened)
            return;
        watch->opened = true;
        for (const wxMenuItem* item : menu->GetMenuItems())
            if (!item->IsSeparator())
                watch->seen.items.push_back(
                    {item->GetItemLabelText(), item->IsEnabled(), item->IsCheckable() && item->IsChecked()});
        // Once the menu is up and placed, as the user sees it.
        wxTheApp->CallAfter(
            [watch, menu, label]
            {
                // Set before the early return, so that the first wait below ends either way.
                watch->done = true;
                // After the close the menu may be gone, and the pointer must not be used.
                if (watch->closed)
                    return;
                if (GdkWindow* shown = gtk_widget_get_window(gtk_widget_get_toplevel(menu->m_menu)))
                    gdk_window_get_origin(shown, &watch->seen.origin.x, &watch->seen.origin.y);
                const int id = menu->FindItem(label);
                wxMenuItem* item = id == wxNOT_FOUND ? nullptr : menu->FindItem(id);
                watch->seen.chosen = item && item->IsEnabled();
                // TRUE makes the menu close after the item ran, which the second wait depends on.
                if (watch->seen.chosen)
                    gtk_menu_shell_activate_item(GTK_MENU_SHELL(menu->m_menu), item->GetMenuItem(), TRUE);
                else
                    gtk_menu_shell_deactivate(GTK_MENU_SHELL(menu->m_menu));
            });
    };
    const auto onClose = [watch](wxMenuEvent& event)
    {
        event.Skip();
        watch->closed = true;
    };
    owner.Bind(wxEVT_MENU_OPEN, onOpen);
    owner.Bind(wxEVT_MENU_CLOSE, onClose);
    open();
    // The action may pop the menu up and run it before it returns, or leave it to the next events.
    RunEventsUntil([watch] { return watch->done || watch->closed; });
    // The choice only starts the closing, so the handlers stay bound until the close event has
    // come.
    if (watch->opened)
        RunEventsUntil([watch] { return watch->closed; });
    // Unbind recognises a function object by its address, so it must get the same named object
    // that Bind got.
    owner.Unbind(wxEVT_MENU_OPEN, onOpen);
    owner.Unbind(wxEVT_MENU_CLOSE, onClose);
    return watch->seen;
}

void ClickButton(wxButton& button)
{
    // Emits the button's click signal without needing the pointer over it.
    gtk_button_clicked(GTK_BUTTON(button.GetHandle()));
}

// Asks aim anew in every round, because the target may still be moving or getting its size, and
// moves the pointer only when the answer changed. Returns the point reached, or (-1, -1) when time
// runs out.
wxPoint MovePointerOnto(wxWindow& target, const std::function<wxPoint()>& aim)
{
    wxWindow* topLevel = wxGetTopLevelParent(&target);
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
    wxUIActionSimulator simulator;
    wxPoint point(-1, -1);
    const bool reached = RunEventsUntil(
        [&]
        {
            if (const wxPoint aimed = aim(); aimed != point)
            {
                point = aimed;
                simulator.MouseMove(point);
            }
            // Which window lies on top only the display knows.
            GdkWindow* under = gdk_device_get_window_at_position(pointer, nullptr, nullptr);
            // The pointer may be over a child window, so the top-level windows are compared.
            const bool onTop =
                under && gdk_window_get_toplevel(under) == gtk_widget_get_window(topLevel->m_widget);
            if (!onTop)
                topLevel->Raise();
            // The simulated move arrives later, so the position is read back; the target must also
            // really cover that point.
            return onTop && wxGetMousePosition() == point && target.GetScreenRect().Contains(point);
        });
    return reached ? point : wxPoint(-1, -1);
}

// For an openMenu that returns only once the menu has closed, as a modal popup does: nothing here
// waits afterwards. Returns the entries in menu order, with an empty string for a separator, so
// Cut, a separator and Paste give three entries. An empty choose, or one not found, just closes
// the menu.
std::vector<wxString> ChooseFromMenuPoppedBy(wxWindow& owner, const std::function<void()>& openMenu,
                                             const wxString& choose)
{
    struct Popup
    {
        std::vector<wxString> offered;
        bool seen = false;
        bool open = true;
    };
    // The queued choice may run after this returns, when the menu closed some other way.
    const auto popup = std::make_shared<Popup>();
    const auto onOpen = [popup, choose, &owner](wxMenuEvent& event)
    {
        event.Skip();
        wxMenu* menu = event.GetMenu();
        if (!menu || popup->seen)
            return;
        popup->seen = true;
        for (const wxMenuItem* item : menu->GetMenuItems())
            popup->offered.push_back(item->IsSeparator() ? wxString() : item->GetItemLabelText());
        const int id = choose.empty() ? wxNOT_FOUND : menu->FindItem(choose);
        GtkWidget* chosen = id == wxNOT_FOUND ? nullptr : menu->FindItem(id)->GetMenuItem();
        // Queued because the menu is only about to open; activating an item now would come too
        // early.
        owner.CallAfter(
            [popup, menu, chosen]
            {
                if (!popup->open)
                    return;
                if (chosen)
                    gtk_menu_shell_activate_item(GTK_MENU_SHELL(menu->m_menu), chosen, TRUE);
                else
                    gtk_menu_shell_deactivate(GTK_MENU_SHELL(menu->m_menu));
            });
    };
    owner.Bind(wxEVT_MENU_OPEN, onOpen);
    openMenu();
    // Tells a choice still in the queue to do nothing, as its menu may no longer exist.
    popup->open = false;
    owner.Unbind(wxEVT_MENU_OPEN, onOpen);
    return popup->offered;
}

// An emission hook sees the signal for widgets of all kinds, so a window can be noticed before the
// test has a pointer to it.
MapWatch::MapWatch()
    : hook(g_signal_add_emission_hook(
          g_signal_lookup("map-event", GTK_TYPE_WIDGET), 0,
          [](GSignalInvocationHint* hint, guint count, const GValue* values, gpointer watch) -> gboolean
          { return OnMapped(hint, count, values, watch); },
          this, nullptr))
{
}

MapWatch::~MapWatch()
{
    g_signal_remove_emission_hook(g_signal_lookup("map-event", GTK_TYPE_WIDGET), hook);
}

int MapWatch::OnMapped(void*, unsigned count, const void* values, void* watch)
{
    // The first value of a signal is the object that emitted it. Only its address is kept, without
    // a reference, so it serves for comparison and must not be used as a live widget.
    if (count > 0)
        static_cast<MapWatch*>(watch)->mapped.push_back(
            g_value_get_object(static_cast<const GValue*>(values)));
    // Returning FALSE would remove the hook after the first window.
    return TRUE;
}

// Also true at once for a window mapped earlier in this watch's life, since the list is not
// emptied.
bool MapWatch::WaitUntilMapped(wxWindow& topLevel)
{
    void* widget = topLevel.GetHandle();
    return RunEventsUntil([&] { return std::find(mapped.begin(), mapped.end(), widget) != mapped.end(); });
}

bool WaitForLoad(MainWindow& window)
{
    return RunEventsUntil([&window] { return !window.IsLoading(); });
}

void RunCommand(MainWindow& window, int id)
{
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(&window);
    // Runs the handler before returning, as if the menu item had been chosen.
    window.ProcessWindowEvent(command);
}

// Executes a command that changes no gene but reports an edit asking for a window refresh, so a
// test can get a history entry without depending on a real edit.
void EditThroughHistory(MainWindow& window)
{
    struct Touch final : Command
    {
        void Execute() override {}
        void Undo() override {}
        std::string GetDescription() const override { return "Touch"; }
        GenomeEdit GetLastEdit() const override
        {
            GenomeEdit edit;
            edit.refreshWindow = true;
            return edit;
        }
    };
    window.GetCommandHistory()->Execute(std::make_unique<Touch>());
}

// Builds a genome with the given number of genes of type 2, subtype 1, and leaves the writing to
// the overload below.
void WriteGenomeFile(const std::string& path, const GameVersion* version, std::size_t genes)
{
    Genome genome;
    genome.SetGameVersion(version);
    for (std::size_t index = 0; index < genes; ++index)
        genome.AddGene(CreateGene(2, 1));
    WriteGenomeFile(path, genome);
}

void WriteGenomeFile(const std::string& path, const Genome& genome)
{
    GenomeWriter writer(genome.GetGameVersion());
    // Throwing stops the test here instead of letting it go on with a file that was not written.
    if (!SaveGenomeFile(writer, path, genome))
        throw std::runtime_error("test genome not written: " + writer.GetError());
}

// Lists each child directly before its own descendants and leaves out the window itself: children
// A and B, with A1 inside A, give A, A1, B.
std::vector<wxWindow*> Descendants(wxWindow* window)
{
    std::vector<wxWindow*> found;
    for (wxWindow* child : window->GetChildren())
    {
        found.push_back(child);
        for (wxWindow* inner : Descendants(child))
            found.push_back(inner);
    }
    return found;
}

namespace
{

// The window drawn into an image surface of its own; null while it has no size.
cairo_surface_t* DrawSurface(wxWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    // A control that changed since the last frame has its new size before it is drawn.
    if (GTK_IS_CONTAINER(widget))
        gtk_container_check_resize(GTK_CONTAINER(widget));
    const int width = gtk_widget_get_allocated_width(widget);
    const int height = gtk_widget_get_allocated_height(widget);
    if (width <= 0 || height <= 0)
        return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* context = cairo_create(surface);
    gtk_widget_draw(widget, context);
    cairo_destroy(context);
    // Finishes pending drawing, since ImageOfSurface reads the pixel memory directly.
    cairo_surface_flush(surface);
    return surface;
}

} // namespace

std::string SaveScreenshot(wxWindow& window, const std::string& fileName)
{
    // Beside the test program, so a run from the source folder leaves nothing in it.
    std::error_code error;
    const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "screenshots";
    std::filesystem::create_directories(folder, error);
    const std::string path = (folder / fileName).string();
    cairo_surface_t* surface = DrawSurface(window);
    if (!surface)
        return {};
    // Test programs run side by side save the same names: each picture is written whole under a
    // name of this process's own before it takes the shared one.
    const std::string written = path + "." + std::to_string(::getpid()) + ".tmp";
    // Renaming within one folder replaces the old picture in one step, so a reader finds either
    // the old file or the new one.
    const bool saved = cairo_surface_write_to_png(surface, written.c_str()) == CAIRO_STATUS_SUCCESS &&
                       std::rename(written.c_str(), path.c_str()) == 0;
    cairo_surface_destroy(surface);
    if (!saved)
        std::filesystem::remove(written, error);
    // An empty string tells the caller that no picture was saved.
    return saved ? path : std::string();
}

wxImage DrawWindow(wxWindow& window)
{
    cairo_surface_t* surface = DrawSurface(window);
    if (!surface)
        return {};
    wxImage image = ImageOfSurface(surface);
    cairo_surface_destroy(surface);
    return image;
}

wxImage ImageOfSurface(cairo_surface_t* surface)
{
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    // A row of the surface may be longer than width times 4 bytes, so rows are stepped by the
    // stride.
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // One native-endian word a pixel: alpha, red, green, blue from the top byte down.
            std::uint32_t pixel = 0;
            // Copying the bytes avoids reading them through a pointer of another type.
            std::memcpy(&pixel, data + y * stride + x * 4, sizeof pixel);
            // For the pixel 0xFF204060 the shifts leave red 0x20, green 0x40 and blue 0x60; the
            // casts cut off the higher bytes and alpha is dropped.
            image.SetRGB(x, y, static_cast<unsigned char>(pixel >> 16),
                         static_cast<unsigned char>(pixel >> 8), static_cast<unsigned char>(pixel));
        }
    return image;
}

// Finds the first row on screen and how many there are, counting a row when its middle lies in the
// visible area. With a header of 25 and a rows' window 100 high, the area runs from 25 up to 125:
// a row 20 high at 110 has its middle at 120 and counts, the next at 130 has 140 and does not.
RowsOnScreen ReadRowsOnScreen(DarkModeListCtrl& list)
{
    // The list lays its rows out again when it is next idle after their count changed, and only
    // then is it drawn; the toolkit's own events (its scrollbar's among them) come first.
    wxYield();
    RowsOnScreen shown;
    const wxWindow* rowsWindow = list.GetRowsWindow();
    // Item rectangles are in the list's coordinates, the rows' window below the header.
    const int top = rowsWindow == &list ? 0 : rowsWindow->GetPosition().y;
    const int bottom = top + rowsWindow->GetClientSize().GetHeight();
    for (long row = 0; row < list.GetItemCount(); ++row)
    {
        wxRect rect;
        if (!list.GetItemRect(row, rect))
            continue;
        const int middle = rect.y + rect.height / 2;
        if (middle < top)
            continue;
        // Rows lie in order from top to bottom, so none after this one can be visible.
        if (middle >= bottom)
            break;
        if (shown.first < 0)
            shown.first = row;
        ++shown.count;
    }
    return shown;
}

namespace
{
gboolean CountFrame(GtkWidget*, GdkFrameClock*, gpointer frames)
{
    ++*static_cast<int*>(frames);
    // Keeps the callback installed for the next frame.
    return G_SOURCE_CONTINUE;
}
} // namespace

// The tick callback counts the top-level window's frames and also keeps its frame clock running,
// so frames go on passing while nothing is painted. Without that, a quiet window could not be told
// from a stopped clock.
PaintWatch::PaintWatch(wxWindow& painted)
    : painted(painted), topWidget(wxGetTopLevelParent(&painted)->GetHandle()),
      tickId(gtk_widget_add_tick_callback(static_cast<GtkWidget*>(topWidget), CountFrame, &frames, nullptr))
{
    painted.Bind(wxEVT_PAINT, &PaintWatch::OnPaint, this);
}

PaintWatch::~PaintWatch()
{
    painted.Unbind(wxEVT_PAINT, &PaintWatch::OnPaint, this);
    // The callback writes into this object's frames counter, so it must not outlive the object.
    gtk_widget_remove_tick_callback(static_cast<GtkWidget*>(topWidget), tickId);
}

void PaintWatch::OnPaint(wxPaintEvent& event)
{
    ++paints;
    // Counting must not replace the painting: the window's own handler still runs.
    event.Skip();
}

// Lets earlier painting die down first, so that only paints after the action count: 7 before and 9
// once quiet again give 2. Returns -1 when the window does not settle before or after the action.
int PaintWatch::CountPaints(const std::function<void()>& action, int quietFrames)
{
    if (!WaitUntilSettled(quietFrames))
        return -1;
    const int before = paints;
    action();
    return WaitUntilSettled(quietFrames) ? paints - before : -1;
}

// Succeeds once quietFrames frames have passed without a paint, and each paint starts the count
// again. With 3 quiet frames, a paint noticed at frame 10 means waiting until frame 13.
bool PaintWatch::WaitUntilSettled(int quietFrames)
{
    int seen = paints;
    int since = frames;
    return RunEventsUntil(
        [&]
        {
            if (paints != seen)
            {
                seen = paints;
                since = frames;
            }
            return frames - since >= quietFrames;
        });
}
