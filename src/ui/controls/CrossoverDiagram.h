#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <wx/bitmap.h>
#include <wx/timer.h>
#include <wx/window.h>

#include "view/crossover/CrossoverDiagramModel.h"
#include "view/crossover/CrossoverTexts.h"

class wxGraphicsContext;

// Many link curves stroked into an image, and where on the diagram it goes.
struct LinksImage
{
    wxBitmap picture;
    wxRect area;
};

// Many link curves stroked into an image of that many pixels to the unit, as the diagram strokes
// them, those without risk in the text colour.
LinksImage StrokeLinksImage(const std::vector<LinkStroke>& strokes, const DiagramLayout& layout,
                            const wxColour& text, double contentScale);

// The link curves as the diagram strokes them, those without risk in the text colour, onto a
// context of that many pixels to the unit.
void StrokeLinks(wxGraphicsContext& gc, const std::vector<LinkStroke>& strokes, const DiagramLayout& layout,
                 const wxColour& text, double contentScale);

// The outlines of cells of one strip (their left edges in ascending order), each 1 pixel outside
// the cell, with the context's pen, as outlining each cell in a call of its own draws them.
void OutlineCells(wxGraphicsContext& gc, const std::vector<double>& lefts, double cellWidth, double top,
                  double height);

// Draws one crossover analysis: a strip per parent with its risk strip, curves between matching
// genes that don't align, and after Breed an offspring band revealed gene by gene.
class CrossoverDiagram : public wxWindow
{
public:
    explicit CrossoverDiagram(wxWindow* parent);
    ~CrossoverDiagram() override;

    std::function<void(std::int32_t link)> onLinkSelected;
    std::function<void(std::int32_t side, std::size_t gene)> onGeneActivated;
    std::function<void()> onAnimationFinished;
    std::function<void(CrossoverLegendItem)> onLegendItemHovered;
    std::function<void(std::size_t event)> onEventReached;

    void SetAnalysis(std::shared_ptr<const Crossover::Analysis> analysis, SideLabels labels, bool resetView);
    void ShowMessage(const wxString& text);
    void SetOffspring(const Crossover::Offspring& offspring);
    void SelectLink(std::int32_t link);
    // The legend entry whose items are drawn highlighted; repaints when it changes.
    void SetLegendHighlight(CrossoverLegendItem item);

    // One step of the offspring reveal, as its timer runs it.
    void AnimationTick();
    bool IsAnimating() const { return animationTimer.IsRunning(); }

    const CrossoverDiagramModel& GetModel() const { return model; }
    DiagramLayout CurrentLayout() const;
    wxString TooltipFor(const DiagramHit& hit) const;

private:
    void ComputeLabelColumnWidth();
    void UpdateScrollBar();
    void ViewChanged();
    void RemoveTooltip();
    void ShowHoverTooltip();
    void ClearHoverState();

    void OnPaint(wxPaintEvent& event);
    void Paint(wxGraphicsContext& gc, const DiagramLayout& layout);
    void PaintLinks(wxGraphicsContext& gc, const DiagramLayout& layout, const wxColour& text);
    void PaintOffspring(wxGraphicsContext& gc, const DiagramLayout& layout);
    void PaintOutlines(wxGraphicsContext& gc, const DiagramLayout& layout);
    void OnSize(wxSizeEvent& event);
    void OnDpiChanged(wxDPIChangedEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnDoubleClick(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnTimer(wxTimerEvent& event);

    CrossoverDiagramModel model;
    SideLabels labels;
    wxString message;
    double labelColumnWidth = 0;
    // The client size of the last size event.
    wxSize laidOutSize;
    // The links of the last paints, and what they were stroked into, kept while what they are
    // drawn from stays the same: hovering, the legend, the offspring's reveal and a new selection
    // (drawn over them) repaint the diagram many times over links that take most of a paint to
    // stroke. Lighting a risk class from the legend widens every link of it, so the links without
    // a class lit and those with one are kept side by side, for the pointer going on and off it.
    struct LinksPicture
    {
        LinksState state;
        DiagramLayout layout;
        double contentScale = 0;
        wxColour text;
        std::vector<LinkStroke> everyLink;
        std::vector<LinkStroke> strokes;
        std::optional<LinksImage> image;
    };
    std::optional<LinksPicture> keptPlainLinks;
    std::optional<LinksPicture> keptLitLinks;
    // Declared last, so that it stops before anything it could reach goes away.
    wxTimer animationTimer;
};
