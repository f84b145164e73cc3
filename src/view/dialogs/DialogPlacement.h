#pragma once

// A window's or a display's rectangle, in screen pixels.
struct ScreenRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ScreenRect&) const = default;
};

// Right of the parent when it fits the area, else left of it, else flush with the area's right
// edge; as high as the parent but at least minimumHeight, never beyond the area.
ScreenRect PlaceHelpWindow(const ScreenRect& parent, const ScreenRect& area, int gap = 8, int width = 460,
                           int minimumHeight = 360);

// The window as it is where it lies inside the area; otherwise as large as it is but no larger
// than the area, moved by as little as keeps it inside.
ScreenRect FitInsideArea(const ScreenRect& window, const ScreenRect& area);

// The command ids of the gene dialogs' Escape and Ctrl+W accelerators: each dialog gets one of its
// own, from 9000 on, never twice in a process.
class DialogAcceleratorIds
{
public:
    static constexpr int First = 9000;
    int Next() { return next++; }

private:
    int next = First;
};

// The one counter of the process.
DialogAcceleratorIds& ProcessAcceleratorIds();
