#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "analysis/crossover/CrossoverAnalysis.h"
#include "view/crossover/CrossoverDiagramLayout.h"
#include "view/crossover/CrossoverLegendLayout.h"
#include "view/crossover/CrossoverLinkStrokes.h"

// The crossover diagram without the toolkit: its layout, zoom and scrolling, the offspring band
// and its reveal, the hit test and the mouse states. The window draws what this decides.

enum DiagramHitKind : int
{
    HitNone = 0,
    HitGene = 1,
    HitRiskCell = 2,
    HitLink = 3,
    HitEvent = 4,
    HitBandGene = 5,
    HitMissingMarker = 6,
};

struct DiagramHit
{
    DiagramHitKind kind = HitNone;
    std::int32_t side = 0;
    std::size_t gene = Crossover::npos;
    std::int32_t link = -1;
    std::size_t bandIndex = Crossover::npos;
    std::size_t eventIndex = Crossover::npos;
    CrossoverLegendItem legendItem = LegendNone;
    bool operator==(const DiagramHit&) const = default;
};

struct BandGene
{
    std::int32_t side = 0;
    std::size_t position = 0;
    // A copy beyond the larger parent count of its key, counting in offspring order.
    bool extraCopy = false;
    bool operator==(const BandGene&) const = default;
};

struct DiagramEvent
{
    std::int32_t side = 0;
    std::size_t position = 0;
    std::size_t resumePosition = 0;
    std::size_t offspringPosition = 0;
    // The crossover point where the offspring left its side, or -1.
    std::int32_t point = -1;
    std::int32_t kind = Crossover::EventNone;
};

// Where one revealed band gene sits: its source column and its slice among that column's genes.
struct BandSlice
{
    std::size_t column = 0;
    std::size_t index = 0;
    std::size_t count = 1;
};

// A band slice in pixels: the gene's colour over all of it, its side's stripe at the bottom.
struct BandCell
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double stripeHeight = 0;
};

struct ScrollBarState
{
    int position = 0;
    int thumb = 0;
    int range = 0;
    bool operator==(const ScrollBarState&) const = default;
};

enum class DiagramScroll
{
    Top,
    Bottom,
    LineUp,
    LineDown,
    PageUp,
    PageDown,
    Thumb,
};

// The distance from p to the link curve between two column centres, 1e9 when p lies more than
// slack beside both ends.
double CurveDistance(double px, double py, double x0, double x1, double curveTop, double curveBottom,
                     double slack);

// What the links are drawn from besides the layout: they are stroked again only when it changes.
struct LinksState
{
    const Crossover::Analysis* analysis = nullptr;
    double zoom = 0;
    double scroll = 0;
    std::int32_t selectedLink = -1;
    // The link drawn wider for the pointer over it, -1 for none.
    std::int32_t hoveredLink = -1;
    // The risk class lit from the legend, LegendNone for none.
    CrossoverLegendItem litClass = LegendNone;
    bool operator==(const LinksState&) const = default;
};

// Band genes revealed per tick, so that any offspring takes about 80 ticks.
std::size_t RevealStepFor(std::size_t bandGenes);

class CrossoverDiagramModel
{
public:
    static constexpr int PauseAtCrossover = 5;
    static constexpr int PauseAtRandomEvent = 40;

    explicit CrossoverDiagramModel(DipToPixels toPixels);

    // Drops any offspring; keeps the selected link when the new analysis still has it.
    void SetAnalysis(std::shared_ptr<const Crossover::Analysis> analysis, bool resetView,
                     const DiagramLayout& layout);
    void ClearAnalysis();
    // Ignored without an analysis; starts the reveal from the first gene.
    void SetOffspring(const Crossover::Offspring& offspring);

    struct TickResult
    {
        bool finished = false;
        // An event the reveal reached on this tick, npos for none.
        std::size_t reachedEvent = Crossover::npos;
    };
    TickResult Tick();

    void ClampView(const DiagramLayout& layout);
    ScrollBarState ScrollBar(const DiagramLayout& layout) const;
    void Scroll(DiagramScroll kind, int thumbPosition, const DiagramLayout& layout);
    void Wheel(double mouseX, int rotation, int delta, bool horizontalOrShift, const DiagramLayout& layout);
    // True when the selection changed, which asks for a repaint.
    bool SelectLink(std::int32_t link, const DiagramLayout& layout);

    DiagramHit HitTest(double x, double y, const DiagramLayout& layout) const;

    // The mouse. A press and release within 3 pixels is a click, anything further pans.
    void LeftDown(int x);
    enum class MotionResult
    {
        Nothing,
        Panned,
        HoverChanged,
    };
    MotionResult Motion(int x, int y, bool leftDown, const DiagramLayout& layout);
    struct ClickResult
    {
        bool reachedEvent = false;
        std::size_t eventIndex = Crossover::npos;
        bool linkChanged = false;
        std::int32_t link = -1;
    };
    ClickResult LeftUp(int x, int y, const DiagramLayout& layout);
    void CaptureLost() { dragging = false; }
    // True when something was hovered and is no longer.
    bool Leave();
    bool IsDragging() const { return dragging; }

    // Column geometry.
    struct ColumnRange
    {
        std::size_t first = 0;
        std::size_t last = 0; // exclusive
    };
    ColumnRange VisibleColumns(const DiagramLayout& layout) const;
    double ColumnLeft(std::size_t column, const DiagramLayout& layout) const;
    double ColumnCentre(std::size_t column, const DiagramLayout& layout) const;
    std::size_t RowCount() const { return analysis ? analysis->rows.size() : 0; }

    // Affected genes of a point (0 without one or when it can't be reached) and of a link.
    std::int32_t PointCount(std::int32_t point) const;
    std::int32_t LinkCount(std::int32_t match) const;
    // The out-of-order links, in match order, less those wholly outside the view. The selected
    // one is among them as neither hovered nor lit, the narrowest it can be, so that its own wider
    // stroke covers it: the links stay the same as the selection moves.
    std::vector<LinkStroke> EveryLinkStroke(const DiagramLayout& layout) const;
    // The same with the hovered link drawn as the others.
    std::vector<LinkStroke> EveryLinkStrokeUnhovered(const DiagramLayout& layout) const;
    // A risk class lit from the legend counts only when a link in view is of it: lit or not, the
    // links are then stroked alike.
    LinksState CurrentLinksState(const DiagramLayout& layout) const;
    // The hovered link's stroke when drawing it over the links stroked without its hover (the
    // strokes given) makes the same picture: each link is stroked alone, the hovered one is
    // opaque, and so is every link that may touch its pixels and of its colour, so that their
    // order makes no difference; the wider stroke covers the link's own. Nothing else.
    std::optional<LinkStroke> HoveredStrokeOver(const std::vector<LinkStroke>& unhovered,
                                                const DiagramLayout& layout) const;
    // What the link pass strokes: below a quarter pixel per column a big genome's links crowd
    // onto the same pixels, and stroking each would keep the paint long, so they are merged
    // (MergeCrowdedLinks, on a screen of that many pixels to the layout's unit). Wider columns
    // give every link.
    std::vector<LinkStroke> LinkStrokes(const DiagramLayout& layout, double pixelsPerUnit) const;
    // The same, from the links EveryLinkStroke gave.
    std::vector<LinkStroke> LinkStrokes(std::vector<LinkStroke> everyLink, const DiagramLayout& layout,
                                        double pixelsPerUnit) const;
    // The selected link, drawn over the others, in order or not, unless it lies wholly outside the
    // view.
    std::optional<LinkStroke> SelectedLinkStroke(const DiagramLayout& layout) const;
    std::vector<BandSlice> SliceRevealedBand() const;
    BandCell CellOf(const BandSlice& slice, const DiagramLayout& layout) const;
    // The horizontal span of the strip backgrounds: from column 0 or the left edge to the last
    // column or the right edge.
    std::pair<double, double> BackgroundSpan(const DiagramLayout& layout) const;

    const std::shared_ptr<const Crossover::Analysis>& GetAnalysis() const { return analysis; }
    double zoom = 1.0;
    double scroll = 0.0;
    bool fitToWidth = true;
    std::int32_t selectedLink = -1;
    DiagramHit hover;
    CrossoverLegendItem legendHighlight = LegendNone;

    std::vector<BandGene> bandGenes;
    std::vector<DiagramEvent> events;
    Crossover::Offspring offspring;
    bool hasOffspring = false;
    std::size_t revealedGenes = 0;
    std::size_t revealStep = 1;
    std::size_t revealedEvents = 0;
    std::int32_t pauseTicks = 0;
    bool animating = false;

private:
    void ClearOffspring();
    // Where the link runs, its colour's count and its pen: wider when hovered (with hoverShown) or
    // of the risk class the legend highlights (with classShown), the given width else.
    std::optional<LinkStroke> StrokeOf(std::int32_t match, double width, const DiagramLayout& layout,
                                       bool hoverShown, bool classShown) const;
    double FitZoom(const DiagramLayout& layout) const;
    bool LinksMerged() const { return zoom < 0.25; }
    std::vector<LinkStroke> OutOfOrderStrokes(const DiagramLayout& layout, bool hoverShown) const;
    // Whether the class lit from the legend widens a link in view.
    bool LitClassWidensALink(const DiagramLayout& layout) const;

    DipToPixels px;
    std::shared_ptr<const Crossover::Analysis> analysis;
    bool dragging = false;
    bool dragMoved = false;
    int dragStartX = 0;
    double dragStartScroll = 0.0;
};
