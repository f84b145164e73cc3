#pragma once

#include <vector>

#include <wx/bitmap.h>
#include <wx/window.h>

#include "connection/WorldSnapshot.h"
#include "io/images/BackgroundPyramid.h"

class WorldMapHost;

// A small picture of the whole Creatures 1 or 2 world with a dot per creature and egg and the
// canvas's visible area as a yellow frame (in two pieces across the seam). A click or drag centres
// the canvas there. Its height follows the world's shape.
class WorldMapOverview : public wxWindow
{
public:
    WorldMapOverview(wxWindow* parent, WorldMapHost* host);

    void SetWorld(const BackgroundPyramid& newPyramid, int width, int height,
                  const std::vector<CreatureConnection::WorldObject>& newObjects);
    void Clear();
    void SetView(double originX, double originY, double visibleWidthIn, double visibleHeightIn);

private:
    friend struct WorldMapOverviewTesting;

    void UpdateHeight();
    void RebuildBitmap();
    void CentreCanvasAt(const wxPoint& point);
    void OnPaint(wxPaintEvent& event);

    WorldMapHost* host;
    BackgroundPyramid pyramid;
    int worldWidth = 0;
    int worldHeight = 0;
    std::vector<CreatureConnection::WorldObject> objects;
    double viewOriginX = 0;
    double viewOriginY = 0;
    double visibleWidth = 0;
    double visibleHeight = 0;
    wxRect mapRect;
    wxBitmap bitmap;
    bool dragging = false;
};
