#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <cairo.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class DarkModeListCtrl;
class GameVersion;
class Genome;
class MainWindow;
class wxButton;
class wxImage;
class wxPaintEvent;
class wxWindow;

// Lets the toolkit run (queued calls, timers, painting) until the condition holds; false when it
// still does not after the time given.
bool RunEventsUntil(const std::function<bool()>& condition, int timeoutMs = 10000);
// The window's windows at any depth, parents before their children: framed controls are children
// of their static box.
std::vector<wxWindow*> Descendants(wxWindow* window);
// The window drawn as the screen would show it, into an image of its own (other windows on the
// display cannot cover it), saved as a PNG file in the "screenshots" folder beside the test
// program; tests keep such files as artefacts of their run. The file's path, empty when none
// was written.
std::string SaveScreenshot(wxWindow& window, const std::string& fileName);
// The window drawn as SaveScreenshot draws it, as an image; an empty one while it has no size.
wxImage DrawWindow(wxWindow& window);
// The pixels of an image surface of 32 bits a pixel (alpha, if any, left out).
wxImage ImageOfSurface(cairo_surface_t* surface);
// What the window manager sends when the user clicks a window's close box: the display's delete
// event, through the toolkit's own event dispatch.
void SendWindowManagerClose(wxWindow& topLevel);
// A press and release of the key (a display key symbol) as the display delivers it to the window,
// which hands it to its focused control.
void PressKeyIn(wxWindow& topLevel, unsigned keySymbol, unsigned modifiers = 0);
void PressEscapeIn(wxWindow& topLevel);
// The same for Ctrl+W.
void PressCtrlWIn(wxWindow& topLevel);
// What a popup menu offered, where it opened and whether the item asked for was chosen.
struct PopupMenuSeen
{
    struct Item
    {
        wxString label;
        bool enabled = false;
        bool checked = false;
    };
    // In order, separators left out.
    std::vector<Item> items;
    // Its top-left corner on the display.
    wxPoint origin{-1, -1};
    bool chosen = false;
};
// Runs the action that pops a menu up from the window (a click, an event), notes what the menu
// offers, and clicks its enabled item of that label as the user would, or closes it when it has
// none.
PopupMenuSeen ChooseFromPopupMenu(wxWindow& owner, const wxString& label, const std::function<void()>& open);
// A click on the button as the toolkit reports one.
void ClickButton(wxButton& button);
// Moves the pointer onto the window at the screen point aim gives, aiming again while the window
// settles into its layout and raising its top-level window while another one covers it there
// (showing a gene raises its main window), until the display has the pointer over the window.
// The point, or (-1, -1) when the pointer did not get there in time.
wxPoint MovePointerOnto(wxWindow& target, const std::function<wxPoint()>& aim);
// Runs openMenu, an action that pops a menu up from owner (the window whose PopupMenu runs) and
// returns once it has closed, such as an event handed to the window, and picks the item labelled
// choose as a click on it would; an empty label, or one the menu does not offer, closes the menu
// unchosen. The labels the menu offered, in order, "" for a separator; none when no menu opened.
std::vector<wxString> ChooseFromMenuPoppedBy(wxWindow& owner, const std::function<void()>& openMenu,
                                             const wxString& choose = {});
// Notes which windows the display has mapped while it lives. A window hidden before the display's
// map notice reaches it is marked shown again by the toolkit, so a test that closes a window right
// after opening it waits for the notice first, as a user's click must.
class MapWatch
{
public:
    MapWatch();
    ~MapWatch();
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;
    // Until the display has mapped the window; false when it did not in time.
    bool WaitUntilMapped(wxWindow& topLevel);

private:
    static int OnMapped(void* hint, unsigned count, const void* values, void* watch);
    unsigned long hook;
    std::vector<void*> mapped;
};
// Counts a window's paints and the display's frames, asking for one frame after another while it
// lives, so that a test waits for the toolkit's animations to run their course in frames rather
// than in time.
class PaintWatch
{
public:
    explicit PaintWatch(wxWindow& painted);
    ~PaintWatch();
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;
    int GetPaints() const { return paints; }
    // Until so many frames have gone by without a paint of the window; false when they did not in
    // time.
    bool WaitUntilSettled(int quietFrames = 20);
    // How often the window was painted for the action, from settled to settled again; -1 when it
    // did not settle before or after. An animation that starts after a pause takes more quiet
    // frames to be waited for.
    int CountPaints(const std::function<void()>& action, int quietFrames = 20);

private:
    void OnPaint(wxPaintEvent& event);
    wxWindow& painted;
    void* topWidget;
    unsigned tickId;
    int paints = 0;
    int frames = 0;
};
// Until the window's load has ended.
bool WaitForLoad(MainWindow& window);
// The menu command of that id, as the window's menu sends it.
void RunCommand(MainWindow& window, int id);
// An edit through the session's history, as every edit comes: one that changes no gene but asks
// the window to refresh, so that the genome counts as modified and an autosave is scheduled.
void EditThroughHistory(MainWindow& window);

// The rows a list draws, read from where it lays each row out rather than from its scroll
// position: a view left scrolled beyond the last row draws none of them.
struct RowsOnScreen
{
    long first = -1;
    long count = 0;
};
RowsOnScreen ReadRowsOnScreen(DarkModeListCtrl& list);

// A genome file of the generation holding that many Genus genes.
void WriteGenomeFile(const std::string& path, const GameVersion* version, std::size_t genes = 1);
void WriteGenomeFile(const std::string& path, const Genome& genome);
