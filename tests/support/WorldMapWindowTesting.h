/*
 * Lets tests look inside the world map window and the overview, strip and canvas it works with.
 * The structs hold static functions that take a widget and hand out its fields, so nothing is
 * stored here between calls. Results returned by reference or pointer belong to the widget and
 * follow its later changes, while those returned by value are a picture of one moment. A test
 * usually starts from WorldMapWindowTesting, gets the strip or the overview from it and passes
 * that to the struct for that widget.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include <wx/checkbox.h>
#include <wx/popupwin.h>
#include <wx/stattext.h>

#include "ui/controls/ChoiceControlUtils.h"
#include "ui/worldmap/WorldMapCanvas.h"
#include "ui/worldmap/WorldMapOverview.h"
#include "ui/worldmap/WorldMapStrip.h"
#include "ui/worldmap/WorldMapWindow.h"

struct WorldMapOverviewTesting
{
    // The framed area: origin, width and height in world pixels.
    static std::array<double, 4> Area(const WorldMapOverview& overview)
    {
        return {overview.viewOriginX, overview.viewOriginY, overview.visibleWidth, overview.visibleHeight};
    }
    // Where the world picture lies in the overview.
    static wxRect Picture(const WorldMapOverview& overview) { return overview.mapRect; }
};

struct WorldMapStripTesting
{
    static const std::vector<StripItem>& Items(const WorldMapStrip& strip) { return strip.items; }
    // The items' areas in unscrolled strip coordinates.
    static const std::vector<wxRect>& Rects(const WorldMapStrip& strip) { return strip.itemRects; }
    static wxRect Band(const WorldMapStrip& strip) { return strip.GetBandRect(); }
    // The label popup, null until the first hover.
    static wxPopupWindow* Tooltip(const WorldMapStrip& strip)
    {
        // The popup is found by its type: the cast gives null for any other kind of child, and the
        // first popup among the children is the one returned.
        for (wxWindow* child : strip.GetChildren())
            if (auto* popup = dynamic_cast<wxPopupWindow*>(child))
                return popup;
        return nullptr;
    }
};

struct WorldMapCanvasTesting
{
    // The background drawn: level 0 of its pyramid, null when none.
    static std::shared_ptr<const RgbImage> Background(const WorldMapCanvas& canvas)
    {
        // front() on an empty vector is undefined, so emptiness is tested first. The shared
        // pointer keeps the image alive for the caller even if the canvas goes on to another
        // background.
        return canvas.pyramid.empty() ? nullptr : canvas.pyramid.levels.front();
    }
    static const wxString& Diagnostics(const WorldMapCanvas& canvas) { return canvas.diagnostics; }
    // The pixels rendered beyond each side of the view; none after a quick render.
    static wxSize CacheMargins(const WorldMapCanvas& canvas)
    {
        return {canvas.cache.marginX, canvas.cache.marginY};
    }
};

// What the tests look at and run inside a world map window.
struct WorldMapWindowTesting
{
    static std::array<double, 4> OverviewArea(const WorldMapWindow& window)
    {
        return WorldMapOverviewTesting::Area(*window.overview);
    }
    static WorldMapStrip& Strip(const WorldMapWindow& window) { return *window.strip; }
    static WorldMapOverview& Overview(const WorldMapWindow& window) { return *window.overview; }
    static wxString Status(const WorldMapWindow& window) { return window.statusLabel->GetLabel(); }
    // Writes the label directly, past the window's own code, so a test can plant a text and see
    // later whether the window has replaced it.
    static void SetStatus(WorldMapWindow& window, const wxString& text)
    {
        window.statusLabel->SetLabel(text);
    }
    static wxString Title(const WorldMapWindow& window) { return window.titleLabel->GetLabel(); }
    static std::vector<wxString> Rows(const WorldMapWindow& window)
    {
        std::vector<wxString> rows;
        // The list is read through ChoiceControlUtils, which counts in unsigned but takes its
        // index as int, hence the cast. An empty list gives an empty vector.
        for (unsigned i = 0; i < ChoiceControlUtils::GetCount(window.objectChoice); ++i)
            rows.push_back(ChoiceControlUtils::GetString(window.objectChoice, static_cast<int>(i)));
        return rows;
    }
    static bool ListEnabled(const WorldMapWindow& window) { return window.objectChoice->IsEnabled(); }
    static wxControl& ObjectList(const WorldMapWindow& window) { return *window.objectChoice; }
    static wxCheckBox* ShowHiddenBox(const WorldMapWindow& window) { return window.showHiddenCheck; }
    static const std::vector<CreatureConnection::WorldMetaroom>& Metarooms(const WorldMapWindow& window)
    {
        return window.metarooms;
    }
    static const std::vector<CreatureConnection::WorldObject>& Objects(const WorldMapWindow& window)
    {
        return window.objects;
    }
    static int Selected(const WorldMapWindow& window) { return window.selectedMetaroomId; }
    static bool HasCachedBackground(const WorldMapWindow& window, int metaroomId)
    {
        // contains neither inserts nor loads, so asking leaves the cache as it was.
        return window.backgroundCache.contains(metaroomId);
    }
    // Hands the command straight to the window's handler, so no popup menu has to open. Nothing
    // here checks that the object is one of those in Objects.
    static void Run(WorldMapWindow& window, int command, const CreatureConnection::WorldObject& object)
    {
        window.RunObjectCommand(command, object);
    }
};
