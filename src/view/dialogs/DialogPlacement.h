#pragma once

// Where the help window of a gene dialog goes, in screen pixels.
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
