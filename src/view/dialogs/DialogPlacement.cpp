/*
 * Computes window rectangles that stay within a given area, and holds the process's one
 * accelerator id counter. Both placements limit the size first and choose the position from the
 * limited size.
 */
#include "view/dialogs/DialogPlacement.h"

#include <algorithm>

ScreenRect PlaceHelpWindow(const ScreenRect& parent, const ScreenRect& area, int gap, int width,
                           int minimumHeight)
{
    ScreenRect placed;
    placed.width = std::min(width, area.width);
    placed.height = std::min(std::max(minimumHeight, parent.height), area.height);
    // With a parent at x 100, 500 wide, and an area from 0 to 1000, right is 608 and left is -368;
    // neither fits 460 pixels, so x becomes 540.
    const int right = parent.x + parent.width + gap;
    const int left = parent.x - gap - placed.width;
    if (right + placed.width <= area.x + area.width)
        placed.x = right;
    else if (left >= area.x)
        placed.x = left;
    else
        placed.x = area.x + area.width - placed.width;
    placed.y = std::max(parent.y, area.y);
    // The height is already limited to the area's, so moving up cannot pass its top.
    if (placed.y + placed.height > area.y + area.height)
        placed.y = area.y + area.height - placed.height;
    return placed;
}

ScreenRect FitInsideArea(const ScreenRect& window, const ScreenRect& area)
{
    ScreenRect fitted;
    fitted.width = std::min(window.width, area.width);
    fitted.height = std::min(window.height, area.height);
    // clamp needs its lower limit not to exceed the upper one, which the reduced width ensures.
    fitted.x = std::clamp(window.x, area.x, area.x + area.width - fitted.width);
    fitted.y = std::clamp(window.y, area.y, area.y + area.height - fitted.height);
    return fitted;
}

DialogAcceleratorIds& ProcessAcceleratorIds()
{
    static DialogAcceleratorIds ids;
    return ids;
}
