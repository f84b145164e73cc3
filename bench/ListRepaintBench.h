#pragma once

// What the benches that drive a shown list as a user does share: input through the X server as
// real input comes, the count of the paints of the list's rows, the event loop run until the list
// has been quiet for longer than the toolkit's follow-ups (an overlay scrollbar fading in and out)
// take, and the timed loop reporting per action the GUI thread's CPU (the manual time), the whole
// process's CPU, the time to the picture (wall time from the input until the last paint is done
// and the display server has drawn it: a paint that waits for worker threads counts whole) and
// the paints.

#include <chrono>
#include <ctime>
#include <functional>

#include <benchmark/benchmark.h>
#include <glib.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/uiaction.h>

// Longer than the toolkit waits before an overlay scrollbar shown by the pointer fades out.
constexpr auto QuietSpan = std::chrono::milliseconds(2600);

inline double ThreadCpuSeconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Quiet
{
    // From the input to the end of the last paint of the list, drawn by the display server, or to
    // the end of the action when none came.
    double toPictureSeconds = 0;
    int paints = 0;
};

// Counts the paints of one rows window at a time and drives the pointer and keys.
class ListRepaintProbe
{
public:
    ListRepaintProbe() = default;
    ~ListRepaintProbe() { StopWatching(); }
    ListRepaintProbe(const ListRepaintProbe&) = delete;
    ListRepaintProbe& operator=(const ListRepaintProbe&) = delete;

    // The window whose paints are counted from now on; none for null.
    void Watch(wxWindow* rows)
    {
        StopWatching();
        watched = rows;
        if (watched)
            watched->Bind(wxEVT_PAINT, &ListRepaintProbe::OnPaint, this);
    }
    // A native widget drawing its rows itself (the toolkit's tree view of a data view), whose
    // draws are counted from now on.
    void WatchDraws(GtkWidget* rows)
    {
        StopWatching();
        drawn = rows;
        drawHandler = g_signal_connect_after(drawn, "draw", G_CALLBACK(OnDraw), this);
    }

    // One pass of the toolkit's loop, waiting in it for the next event (or a wake-up).
    static void RunOnce()
    {
        wxTheApp->ProcessPendingEvents();
        g_main_context_iteration(nullptr, TRUE);
        wxTheApp->ProcessPendingEvents();
    }

    // Runs the events until the watched window has not been painted for the quiet span.
    Quiet RunUntilQuiet(std::chrono::steady_clock::time_point start) { return RunUntilQuiet(start, paints); }
    // The same, counting the paints since the given count: an input that the toolkit delivers at
    // once (the pointer moved onto a window) may be painted before it returns.
    Quiet RunUntilQuiet(std::chrono::steady_clock::time_point start, int paintsBefore)
    {
        const guint wake = g_timeout_add(20, WakeUp, nullptr);
        // A paint during the action is done when it returns.
        if (paints != paintsBefore)
            gdk_display_sync(gdk_display_get_default());
        const auto actionEnd = std::chrono::steady_clock::now();
        lastPaint = actionEnd;
        while (std::chrono::steady_clock::now() - lastPaint < QuietSpan)
        {
            const int paintsBeforePass = paints;
            RunOnce();
            // The paint is done once the pass that ran it ends, and on the screen once the display
            // server has drawn what it sent.
            if (paints != paintsBeforePass)
            {
                gdk_display_sync(gdk_display_get_default());
                lastPaint = std::chrono::steady_clock::now();
            }
        }
        g_source_remove(wake);
        const auto last = paints > paintsBefore ? lastPaint : actionEnd;
        return {std::chrono::duration<double>(last - start).count(), paints - paintsBefore};
    }

    int Paints() const { return paints; }

    // The pointer out of the lists, on the frame's bottom edge (its status bar), and the window settled.
    void SettlePointer(const wxWindow& frame)
    {
        const wxRect bounds = frame.GetScreenRect();
        simulator.MouseMove(bounds.GetLeft() + 20, bounds.GetBottom() - 5);
        RunUntilQuiet(std::chrono::steady_clock::now());
    }

    void Click(wxPoint where)
    {
        simulator.MouseMove(where);
        simulator.MouseClick();
    }

    // A click near the top left corner of the control, where a check box has its box and a field its text.
    void ClickControl(const wxWindow& control)
    {
        Click(control.GetScreenRect().GetPosition() + wxPoint(8, 8));
    }

    wxUIActionSimulator simulator;

private:
    static gboolean WakeUp(gpointer) { return G_SOURCE_CONTINUE; }

    void StopWatching()
    {
        if (watched)
            watched->Unbind(wxEVT_PAINT, &ListRepaintProbe::OnPaint, this);
        watched = nullptr;
        if (drawn)
            g_signal_handler_disconnect(drawn, drawHandler);
        drawn = nullptr;
    }

    void CountPaint() { ++paints; }

    void OnPaint(wxPaintEvent& event)
    {
        CountPaint();
        event.Skip();
    }

    static gboolean OnDraw(GtkWidget*, cairo_t*, gpointer probe)
    {
        static_cast<ListRepaintProbe*>(probe)->CountPaint();
        return FALSE;
    }

    wxWindow* watched = nullptr;
    GtkWidget* drawn = nullptr;
    gulong drawHandler = 0;
    int paints = 0;
    std::chrono::steady_clock::time_point lastPaint;
};

// A point in the row's first cell.
inline wxPoint RowOnScreen(wxListCtrl& list, long row)
{
    wxRect bounds;
    list.GetItemRect(row, bounds, wxLIST_RECT_LABEL);
    return list.ClientToScreen(bounds.GetPosition() + wxPoint(20, bounds.height / 2));
}

// The middle of a column's header button, just above the rows window.
inline wxPoint HeaderOnScreen(const wxListCtrl& list, const wxWindow& rows, int column)
{
    int x = 0;
    for (int before = 0; before < column; ++before)
        x += list.GetColumnWidth(before);
    const wxPoint rowsOrigin = rows.GetScreenPosition();
    return {rowsOrigin.x + x + list.GetColumnWidth(column) / 2, rowsOrigin.y - 8};
}

// A point on the tab of the page, found along the tabs' row.
inline wxPoint TabOnScreen(const wxNotebook& notebook, const wxWindow* page)
{
    const int index = notebook.FindPage(page);
    for (int y = 4; y < 60; y += 4)
        for (int x = 4; x < notebook.GetSize().GetWidth(); x += 4)
            if (notebook.HitTest(wxPoint(x, y)) == index)
                return notebook.ClientToScreen(wxPoint(x + 8, y + 4));
    return {};
}

// The steps of one timed action; only run is timed, prepare and restore are not.
struct ListAction
{
    // The window as the action needs it, settled.
    std::function<void()> prepare;
    // The input.
    std::function<void()> run;
    // Whether the input took effect, so that no row times an input that went nowhere.
    std::function<bool()> done;
    // The window as it was before the action.
    std::function<void()> restore;
};

// Each iteration times the action from its input until the watched list is quiet, and the
// counters give the per-iteration means; false when an action did not take effect.
inline bool TimeListActionUntilQuiet(benchmark::State& state, ListRepaintProbe& probe,
                                     const ListAction& action)
{
    double processCpu = 0;
    double toPicture = 0;
    int paints = 0;
    bool tookEffect = true;
    for (auto _ : state)
    {
        action.prepare();
        const auto start = std::chrono::steady_clock::now();
        const double threadBefore = ThreadCpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const double processBefore = ThreadCpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const int paintsBefore = probe.Paints();
        action.run();
        const Quiet quiet = probe.RunUntilQuiet(start, paintsBefore);
        state.SetIterationTime(ThreadCpuSeconds(CLOCK_THREAD_CPUTIME_ID) - threadBefore);
        processCpu += ThreadCpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
        toPicture += quiet.toPictureSeconds;
        paints += quiet.paints;
        if (!action.done())
        {
            state.SkipWithError("the action did not take effect");
            tookEffect = false;
            break;
        }
        action.restore();
    }
    const auto perIteration = [&state](double total)
    { return benchmark::Counter(total / static_cast<double>(state.iterations())); };
    state.counters["process_cpu_ms"] = perIteration(processCpu * 1000.0);
    state.counters["to_picture_ms"] = perIteration(toPicture * 1000.0);
    state.counters["paints"] = perIteration(paints);
    return tookEffect;
}
