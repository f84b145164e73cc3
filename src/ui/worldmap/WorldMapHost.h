#pragma once

#include "connection/WorldSnapshot.h"

class WorldMapCanvas;
class wxPoint;
class wxWindow;

// What the world map's views (canvas, overview, strip) ask of the window that holds them.
class WorldMapHost
{
public:
    // What a click on a marker does.
    virtual void OnMarkerLeftClick(const CreatureConnection::WorldObject& object, bool shift) = 0;
    virtual void ShowObjectMenu(wxWindow* menuWindow, const CreatureConnection::WorldObject& object,
                                const wxPoint& position) = 0;
    virtual void ShowMetaroom(int metaroomId) = 0;
    // The canvas's visible area in world units (0 by 0 when it has no zoom), for the overview.
    virtual void ShowCanvasArea(double originX, double originY, double visibleWidth,
                                double visibleHeight) = 0;
    virtual WorldMapCanvas* GetCanvas() const = 0;

protected:
    ~WorldMapHost() = default;
};
