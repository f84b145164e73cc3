#pragma once

#include <functional>

#include <wx/window.h>

#include "view/crossover/CrossoverLegendLayout.h"

// Explains the crossover diagram's colours. Hovering an entry reports it, so that the diagram can
// highlight its items; the diagram's hover comes back as the highlighted entry.
class CrossoverLegend : public wxWindow
{
public:
    explicit CrossoverLegend(wxWindow* parent);
    ~CrossoverLegend() override;

    std::function<void(CrossoverLegendItem)> onItemHovered;
    // Written by the owner, who repaints the legend when it changes.
    int highlightedItem = LegendNone;

    const LegendLayout& GetLegendLayout() const { return layout; }

private:
    void UpdateLayout();
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnDpiChanged(wxDPIChangedEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void SetHovered(int item);

    LegendLayout layout;
    int hoveredItem = LegendNone;
};
