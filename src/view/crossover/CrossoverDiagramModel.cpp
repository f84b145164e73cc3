/*
 * Keeps the state of a diagram that links the genes of two genomes, and turns it into strokes,
 * band cells and mouse hits. An analysis has to be set first; SetOffspring then flattens a child's
 * segments into band genes, which Tick reveals step by step. Zoom and scroll place the columns
 * through ColumnLeft, and code that moves the view ends in ClampView to keep both in range.
 * HitTest reads the same geometry backwards, and its result feeds the hover and the selection,
 * which in turn change the strokes.
 */
#include "view/crossover/CrossoverDiagramModel.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "view/crossover/CrossoverColours.h"

using Crossover::Analysis;
using Crossover::npos;

double CurveDistance(double px, double py, double x0, double x1, double curveTop, double curveBottom,
                     double slack)
{
    // A cheap way out: the curve never leaves the span between its ends sideways, so a point
    // further off than slack cannot be near it. 1e9 stands for "far away".
    if (px < std::min(x0, x1) - slack || px > std::max(x0, x1) + slack)
        return 1e9;
    const double middle = (curveTop + curveBottom) / 2;
    const auto at = [&](double t, double& x, double& y)
    {
        // A cubic Bézier curve whose inner control points both lie at half height, one below x0
        // and one above x1, so it leaves and arrives vertically.
        const double u = 1 - t;
        x = u * u * u * x0 + 3 * u * u * t * x0 + 3 * u * t * t * x1 + t * t * t * x1;
        y = u * u * u * curveTop + 3 * u * u * t * middle + 3 * u * t * t * middle + t * t * t * curveBottom;
    };
    double best = 1e9;
    double ax = x0;
    double ay = curveTop;
    for (int i = 1; i <= 16; ++i)
    {
        double bx = 0;
        double by = 0;
        at(i / 16.0, bx, by);
        const double dx = bx - ax;
        const double dy = by - ay;
        const double length = dx * dx + dy * dy;
        // Projects the point onto the chord between two samples and clamps to its ends. A chord of
        // no length counts as its start point, which avoids a division by zero.
        double u = length > 0 ? ((px - ax) * dx + (py - ay) * dy) / length : 0;
        u = std::clamp(u, 0.0, 1.0);
        best = std::min(best, std::hypot(px - (ax + u * dx), py - (ay + u * dy)));
        ax = bx;
        ay = by;
    }
    return best;
}

namespace
{
// The share of its way sideways that the sampled curve of CurveDistance has run at that height,
// the same for every curve: its samples lie at the same heights and the same shares, and it runs
// straight between them.
double SampledCurveShare(double y, double curveTop, double curveBottom)
{
    const double middle = (curveTop + curveBottom) / 2;
    const auto heightAt = [&](double t)
    {
        const double u = 1 - t;
        return u * u * u * curveTop + 3 * u * u * t * middle + 3 * u * t * t * middle +
               t * t * t * curveBottom;
    };
    // The sideways part of the same Bézier curve, with x0 as 0 and x1 as 1: t of 0.5 gives 0.5, t
    // of 0.25 gives 0.15625.
    const auto shareAt = [](double t) { return 3 * t * t - 2 * t * t * t; };
    if (y <= curveTop)
        return 0;
    if (y >= curveBottom)
        return 1;
    double fromHeight = curveTop;
    for (int i = 1; i <= 16; ++i)
    {
        const double toHeight = heightAt(i / 16.0);
        if (y <= toHeight)
        {
            // Interpolates straight between the two samples instead of solving the cubic, because
            // CurveDistance measures against chords too. An exact curve value would differ
            // slightly from the shape the hit test uses.
            const double along = toHeight > fromHeight ? (y - fromHeight) / (toHeight - fromHeight) : 1;
            return shareAt((i - 1) / 16.0) + (shareAt(i / 16.0) - shareAt((i - 1) / 16.0)) * along;
        }
        fromHeight = toHeight;
    }
    // Reached only if rounding leaves the last sample a trace above curveBottom.
    return 1;
}
} // namespace

std::size_t RevealStepFor(std::size_t bandGenes)
{
    // Rounds up, so the genes need at most 80 full steps: 200 genes give a step of 3 and 67 steps.
    // No genes still give 1. Stops at events and pauses come on top.
    return std::max<std::size_t>(1, (bandGenes + 79) / 80);
}

CrossoverDiagramModel::CrossoverDiagramModel(DipToPixels toPixels) : px(std::move(toPixels)) {}

void CrossoverDiagramModel::ClearOffspring()
{
    // Band genes and events hold positions that index into the current analysis, so both must go
    // before the analysis is replaced or dropped.
    hasOffspring = false;
    bandGenes.clear();
    events.clear();
    offspring = {};
    revealedGenes = 0;
    revealedEvents = 0;
    pauseTicks = 0;
    animating = false;
}

void CrossoverDiagramModel::SetAnalysis(std::shared_ptr<const Analysis> newAnalysis, bool resetView,
                                        const DiagramLayout& layout)
{
    ClearOffspring();
    analysis = std::move(newAnalysis);
    hover = {};
    legendHighlight = LegendNone;
    // The selection is an index into the matches. It stays only while the new analysis has a match
    // at that index.
    if (!analysis || selectedLink >= static_cast<std::int32_t>(analysis->matches.size()))
        selectedLink = -1;
    if (resetView)
    {
        fitToWidth = true;
        scroll = 0;
    }
    // The new analysis may have another number of rows, so zoom and scroll are fitted again even
    // when the view is kept.
    ClampView(layout);
}

void CrossoverDiagramModel::ClearAnalysis()
{
    ClearOffspring();
    analysis.reset();
    selectedLink = -1;
    hover = {};
    legendHighlight = LegendNone;
}

void CrossoverDiagramModel::SetOffspring(const Crossover::Offspring& child)
{
    if (!analysis)
        return;
    ClearOffspring();
    offspring = child;
    hasOffspring = true;
    // Counts how often each key has occurred in the child so far, in band order.
    std::vector<std::int32_t> counts(analysis->keys.size(), 0);
    for (const Crossover::Segment& segment : child.segments)
    {
        const auto side = static_cast<std::size_t>(segment.side);
        for (std::size_t p = segment.begin; p < segment.end; ++p)
        {
            const std::size_t key = analysis->geneKeys[side][p];
            const std::int32_t count = ++counts[key];
            // A copy is extra once the child holds more of the key than either parent: with 1 and
            // 2 copies in the parents, the third in the child is the first extra one.
            const bool extra = count > analysis->keyCounts[0][key] && count > analysis->keyCounts[1][key];
            bandGenes.push_back({segment.side, p, extra});
        }
    }
    // Each event also gets the risk point of the gene at which it leaves its side, so that hit
    // tests can look up the count directly.
    for (const Crossover::CrossoverEvent& event : child.events)
        events.push_back({event.side, event.position, event.resumePosition, event.offspringPosition,
                          analysis->pointOfGene[static_cast<std::size_t>(event.side)][event.position],
                          event.kind});
    revealStep = RevealStepFor(bandGenes.size());
    animating = true;
}

CrossoverDiagramModel::TickResult CrossoverDiagramModel::Tick()
{
    TickResult result;
    // A paused tick only counts down and reports neither an event nor the end.
    if (pauseTicks > 0)
    {
        --pauseTicks;
        return result;
    }
    const std::size_t target = std::min(revealedGenes + revealStep, bandGenes.size());
    // The reveal stops exactly at an event instead of stepping over it, and handles one event a
    // tick. With 6 genes shown, a step of 3 and an event at 8, it shows 8 and pauses. Events must
    // be in ascending order of offspringPosition, as only the next one is checked.
    if (revealedEvents < events.size() && target >= events[revealedEvents].offspringPosition)
    {
        const DiagramEvent& event = events[revealedEvents];
        revealedGenes = event.offspringPosition;
        result.reachedEvent = revealedEvents;
        ++revealedEvents;
        pauseTicks = event.kind == Crossover::EventNone ? PauseAtCrossover : PauseAtRandomEvent;
    }
    else
    {
        revealedGenes = target;
    }
    // The pause after the last event must run out too before the animation reports its end.
    if (revealedGenes < bandGenes.size() || revealedEvents < events.size() || pauseTicks != 0)
        return result;
    revealedGenes = bandGenes.size();
    revealedEvents = events.size();
    pauseTicks = 0;
    animating = false;
    result.finished = true;
    return result;
}

double CrossoverDiagramModel::FitZoom(const DiagramLayout& layout) const
{
    const std::size_t rows = RowCount();
    // Zoom is the width of one column in pixels: 1000 pixels for 50 rows give 20. No rows count as
    // one to avoid a division by zero.
    return (layout.right - layout.left) / static_cast<double>(rows == 0 ? 1 : rows);
}

void CrossoverDiagramModel::ClampView(const DiagramLayout& layout)
{
    if (!analysis)
        return;
    const double fit = FitZoom(layout);
    if (fitToWidth)
        zoom = fit;
    else
        zoom = std::clamp(zoom, fit, std::max(fit, static_cast<double>(px(28))));
    // Scrolling ends when the last column reaches the right edge; a picture narrower than the area
    // does not scroll at all.
    const double widest =
        std::max(0.0, static_cast<double>(RowCount()) * zoom - (layout.right - layout.left));
    scroll = std::clamp(scroll, 0.0, widest);
}

ScrollBarState CrossoverDiagramModel::ScrollBar(const DiagramLayout& layout) const
{
    const int range = static_cast<int>(std::ceil(static_cast<double>(RowCount()) * zoom));
    const int page = static_cast<int>(layout.right - layout.left);
    // An empty state is returned when everything fits. The range is rounded up, so a last column
    // that is partly cut off still counts.
    if (!analysis || range <= page)
        return {};
    return {static_cast<int>(scroll), page, range};
}

void CrossoverDiagramModel::Scroll(DiagramScroll kind, int thumbPosition, const DiagramLayout& layout)
{
    if (!analysis)
        return;
    const double page = layout.right - layout.left;
    switch (kind)
    {
    case DiagramScroll::Top:
        scroll = 0;
        break;
    case DiagramScroll::Bottom:
        // Deliberately past the end; ClampView below pulls it back to the last full page.
        scroll = static_cast<double>(RowCount()) * zoom;
        break;
    case DiagramScroll::LineUp:
        scroll -= px(40);
        break;
    case DiagramScroll::LineDown:
        scroll += px(40);
        break;
    case DiagramScroll::PageUp:
        scroll -= page;
        break;
    case DiagramScroll::PageDown:
        scroll += page;
        break;
    case DiagramScroll::Thumb:
        scroll = thumbPosition;
        break;
    }
    ClampView(layout);
}

void CrossoverDiagramModel::Wheel(double mouseX, int rotation, int delta, bool horizontalOrShift,
                                  const DiagramLayout& layout)
{
    if (!analysis)
        return;
    // One notch is a step of 1. A delta below 2 counts as 1, which also rules out a division by
    // zero.
    const double steps = static_cast<double>(rotation) / (delta < 2 ? 1 : delta);
    if (horizontalOrShift)
    {
        scroll += steps * px(40);
    }
    else
    {
        const double a = mouseX - layout.left;
        // Remembers the column under the mouse so it can stay there. With 200 pixels from the left
        // edge, scroll 400 and zoom 20 this is column 30; one step makes the zoom 24 and the
        // scroll 30 * 24 - 200 = 520.
        const double column = (a + scroll) / zoom;
        zoom *= std::pow(1.2, steps);
        // The small tolerance absorbs rounding when zooming back out. Once set, the flag makes
        // ClampView follow the fitting zoom when the layout changes.
        fitToWidth = zoom <= FitZoom(layout) * 1.0001;
        // The zoom must be clamped before the scroll is derived from it; the call at the end then
        // clamps that scroll.
        ClampView(layout);
        scroll = column * zoom - a;
    }
    ClampView(layout);
}

bool CrossoverDiagramModel::SelectLink(std::int32_t link, const DiagramLayout& layout)
{
    if (link == selectedLink)
        return false;
    // Returns true for a real change only. A negative link clears the selection; any other must be
    // a valid match index.
    selectedLink = link;
    if (link >= 0 && analysis)
    {
        const Crossover::Match& match = analysis->matches[static_cast<std::size_t>(link)];
        const double a = ColumnCentre(analysis->rowOfGene[0][match.thisPosition], layout);
        const double b = ColumnCentre(analysis->rowOfGene[1][match.partnerPosition], layout);
        const auto inside = [&layout](double x) { return x >= layout.left && x <= layout.right; };
        // The view moves only when both ends are out of sight, and then puts their midpoint in the
        // centre. A link with one visible end leaves it alone.
        if (!inside(a) && !inside(b))
        {
            scroll += (a + b) / 2 - (layout.left + layout.right) / 2;
            ClampView(layout);
        }
    }
    return true;
}

CrossoverDiagramModel::ColumnRange CrossoverDiagramModel::VisibleColumns(const DiagramLayout& layout) const
{
    const std::size_t rows = RowCount();
    if (rows == 0 || zoom <= 0)
        return {};
    const double first = std::max(0.0, std::floor(scroll / zoom));
    // The range is half open and takes one column more on the right. Zoom 10, scroll 25 and a
    // width of 100 give 2 to 14, so columns 2 to 13.
    const double last = std::min(static_cast<double>(rows),
                                 std::max(0.0, std::ceil((scroll + layout.right - layout.left) / zoom) + 1));
    // Keeps the end from falling below the start, so a scroll past the rows gives an empty range.
    return {static_cast<std::size_t>(first), static_cast<std::size_t>(std::max(first, last))};
}

double CrossoverDiagramModel::ColumnLeft(std::size_t column, const DiagramLayout& layout) const
{
    // HitTest undoes this formula. With left 100, zoom 20 and scroll 50, column 5 starts at 150,
    // and (150 - 100 + 50) / 20 is 5 again.
    return layout.left + static_cast<double>(column) * zoom - scroll;
}

double CrossoverDiagramModel::ColumnCentre(std::size_t column, const DiagramLayout& layout) const
{
    return ColumnLeft(column, layout) + zoom / 2;
}

std::int32_t CrossoverDiagramModel::PointCount(std::int32_t point) const
{
    // A negative point means the gene or link end has none, and counts as no risk.
    if (!analysis || point < 0)
        return 0;
    return analysis->points[static_cast<std::size_t>(point)].AffectedGenes();
}

std::int32_t CrossoverDiagramModel::LinkCount(std::int32_t match) const
{
    const Crossover::Match& m = analysis->matches[static_cast<std::size_t>(match)];
    // The two ends may differ in risk; the link takes the higher count. The caller must have made
    // sure that an analysis is set.
    return std::max(PointCount(m.thisPoint), PointCount(m.partnerPoint));
}

std::optional<LinkStroke> CrossoverDiagramModel::StrokeOf(std::int32_t match, double width,
                                                          const DiagramLayout& layout, bool hoverShown,
                                                          bool classShown) const
{
    const Crossover::Match& m = analysis->matches[static_cast<std::size_t>(match)];
    const double thisX = ColumnCentre(analysis->rowOfGene[0][m.thisPosition], layout);
    const double partnerX = ColumnCentre(analysis->rowOfGene[1][m.partnerPosition], layout);
    // Dropped only if both ends lie beyond the same edge, since a curve from one side to the other
    // still crosses the view. The extra pixel keeps strokes that just touch the edge.
    if ((thisX < layout.left - 1 && partnerX < layout.left - 1) ||
        (thisX > layout.right + 1 && partnerX > layout.right + 1))
        return std::nullopt;
    const std::int32_t count = LinkCount(match);
    const bool hovered = hoverShown && hover.kind == HitLink && hover.link == match;
    const bool classHighlighted =
        classShown && legendHighlight != LegendNone && Crossover::RiskClass(count) == legendHighlight;
    const double linkWidth = px(2);
    return LinkStroke{thisX,
                      partnerX,
                      count,
                      hovered || classHighlighted ? 2.5 * linkWidth : width,
                      count > 0 ? std::uint8_t{255} : NoRiskLinkAlpha,
                      1};
}

std::vector<LinkStroke> CrossoverDiagramModel::OutOfOrderStrokes(const DiagramLayout& layout,
                                                                 bool hoverShown) const
{
    std::vector<LinkStroke> strokes;
    if (!analysis)
        return strokes;
    for (std::size_t m = 0; m < analysis->matches.size(); ++m)
    {
        const auto match = static_cast<std::int32_t>(m);
        if (!analysis->matches[m].outOfOrder)
            continue;
        // The selected link is plain among them: its own stroke covers it.
        const bool selected = match == selectedLink;
        if (const std::optional<LinkStroke> stroke =
                StrokeOf(match, px(2), layout, hoverShown && !selected, !selected))
            strokes.push_back(*stroke);
    }
    return strokes;
}

std::vector<LinkStroke> CrossoverDiagramModel::EveryLinkStroke(const DiagramLayout& layout) const
{
    return OutOfOrderStrokes(layout, true);
}

std::vector<LinkStroke> CrossoverDiagramModel::EveryLinkStrokeUnhovered(const DiagramLayout& layout) const
{
    return OutOfOrderStrokes(layout, false);
}

bool CrossoverDiagramModel::LitClassWidensALink(const DiagramLayout& layout) const
{
    // One widened link is enough. Links outside the view do not count, because StrokeOf returns
    // nothing for them. Needs an analysis, which CurrentLinksState checks first.
    for (std::size_t m = 0; m < analysis->matches.size(); ++m)
    {
        const auto match = static_cast<std::int32_t>(m);
        if (analysis->matches[m].outOfOrder && match != selectedLink &&
            Crossover::RiskClass(LinkCount(match)) == legendHighlight &&
            StrokeOf(match, px(2), layout, false, true))
            return true;
    }
    return false;
}

LinksState CrossoverDiagramModel::CurrentLinksState(const DiagramLayout& layout) const
{
    LinksState state;
    // Only the address is noted, which does not keep the analysis alive.
    state.analysis = analysis.get();
    state.zoom = zoom;
    state.scroll = scroll;
    state.selectedLink = selectedLink;
    // Hover on the selected link is left out, as OutOfOrderStrokes ignores it as well. In the same
    // way, a lit class is noted only when it really widens a visible link.
    if (hover.kind == HitLink && hover.link != selectedLink)
        state.hoveredLink = hover.link;
    if ((legendHighlight == LegendRisk1To9 || legendHighlight == LegendRisk10OrMore) && analysis &&
        LitClassWidensALink(layout))
        state.litClass = legendHighlight;
    return state;
}

std::optional<LinkStroke> CrossoverDiagramModel::HoveredStrokeOver(const std::vector<LinkStroke>& unhovered,
                                                                   const DiagramLayout& layout) const
{
    // Returns the hovered stroke when it can simply be laid over the unhovered picture, and
    // nothing when that picture has to be drawn anew. Merged links do not appear one by one, and
    // the selected link has its own stroke.
    if (!analysis || LinksMerged() || hover.kind != HitLink || hover.link == selectedLink)
        return std::nullopt;
    const std::optional<LinkStroke> hovered = StrokeOf(hover.link, px(2), layout, true, true);
    if (!hovered || hovered->alpha != 255)
        return std::nullopt;
    // A curve runs sideways only between its ends; its pixels lie within half its pen and one
    // antialiased pixel of that.
    const auto span = [](const LinkStroke& stroke)
    {
        // For ends at 100 and 160 and a width of 5 this gives 96.5 to 163.5.
        const double reach = stroke.width / 2 + 1;
        return std::pair(std::min(stroke.thisX, stroke.partnerX) - reach,
                         std::max(stroke.thisX, stroke.partnerX) + reach);
    };
    const auto [low, high] = span(*hovered);
    for (const LinkStroke& stroke : unhovered)
    {
        const auto [from, to] = span(stroke);
        if (to < low || from > high)
            continue;
        // In the full list the hovered link keeps its place in match order, so later links may
        // cover it. Laying it on top looks the same only if all strokes it may touch are opaque
        // and of its colour.
        if (stroke.alpha != 255 || RiskColour(stroke.count) != RiskColour(hovered->count))
            return std::nullopt;
    }
    return hovered;
}

std::vector<LinkStroke> CrossoverDiagramModel::LinkStrokes(const DiagramLayout& layout,
                                                           double pixelsPerUnit) const
{
    return LinkStrokes(EveryLinkStroke(layout), layout, pixelsPerUnit);
}

std::vector<LinkStroke> CrossoverDiagramModel::LinkStrokes(std::vector<LinkStroke> everyLink,
                                                           const DiagramLayout& layout,
                                                           double pixelsPerUnit) const
{
    if (LinksMerged())
        return MergeCrowdedLinks(everyLink, layout, pixelsPerUnit);
    return everyLink;
}

std::optional<LinkStroke> CrossoverDiagramModel::SelectedLinkStroke(const DiagramLayout& layout) const
{
    if (!analysis || selectedLink < 0)
        return std::nullopt;
    // Wider than a plain link, 3.5 when px(2) is 2, and hovering widens it further. It is made
    // opaque even without risk.
    std::optional<LinkStroke> stroke = StrokeOf(selectedLink, 1.75 * px(2), layout, true, true);
    if (stroke)
        stroke->alpha = 255;
    return stroke;
}

std::vector<BandSlice> CrossoverDiagramModel::SliceRevealedBand() const
{
    std::vector<BandSlice> slices;
    if (!analysis)
        return slices;
    const std::size_t revealed = std::min(revealedGenes, bandGenes.size());
    std::vector<std::size_t> perColumn(analysis->rows.size(), 0);
    slices.reserve(revealed);
    for (std::size_t i = 0; i < revealed; ++i)
    {
        const BandGene& gene = bandGenes[i];
        const std::size_t column = analysis->rowOfGene[static_cast<std::size_t>(gene.side)][gene.position];
        // The running count gives each gene its place in the column, and after the loop it holds
        // the column's total. That is why the counts need a second pass: three genes in a column
        // get indices 0, 1 and 2, each with a count of 3.
        slices.push_back({column, perColumn[column]++, 0});
    }
    for (BandSlice& slice : slices)
        slice.count = perColumn[slice.column];
    return slices;
}

BandCell CrossoverDiagramModel::CellOf(const BandSlice& slice, const DiagramLayout& layout) const
{
    BandCell cell;
    cell.x = ColumnLeft(slice.column, layout);
    cell.width = std::max(0.5, zoom);
    // Keeps a cell at least half a pixel wide when many columns are squeezed into the view. The
    // count must be 1 or more: four genes in a strip of 20 are 5 high each, and index 2 starts 10
    // below the top.
    cell.height = layout.stripHeight / static_cast<double>(slice.count);
    cell.y = layout.offspringStripTop + static_cast<double>(slice.index) * cell.height;
    cell.stripeHeight = std::min(cell.height / 2, static_cast<double>(px(4)));
    return cell;
}

std::pair<double, double> CrossoverDiagramModel::BackgroundSpan(const DiagramLayout& layout) const
{
    const double x = std::max(layout.left - scroll, layout.left);
    const double end = std::min(layout.left + static_cast<double>(RowCount()) * zoom - scroll, layout.right);
    // Gives the left edge and the width, not the right edge; the width is 0 when the columns are
    // scrolled out of view.
    return {x, std::max(0.0, end - x)};
}

DiagramHit CrossoverDiagramModel::HitTest(double x, double y, const DiagramLayout& l) const
{
    DiagramHit hit;
    if (!analysis || x < l.left || x > l.right)
        return hit;
    const Analysis& a = *analysis;
    const double columnPosition = std::floor((x - l.left + scroll) / zoom);
    // Columns may end before the right edge, so a point inside the diagram can still have no
    // column.
    const bool inRange = columnPosition >= 0 && columnPosition < static_cast<double>(a.rows.size());
    const auto column = inRange ? static_cast<std::size_t>(columnPosition) : npos;

    int side = -1;
    double riskTop = 0;
    // The range includes the small gap between strip and risk strip, which counts as the gene.
    if (y >= l.thisStripTop && y < l.thisRiskTop + l.riskHeight)
    {
        side = 0;
        riskTop = l.thisRiskTop;
    }
    else if (y >= l.partnerRiskTop && y < l.partnerStripTop + l.stripHeight)
    {
        side = 1;
        riskTop = l.partnerRiskTop;
    }
    if (side >= 0)
    {
        const auto s = static_cast<std::size_t>(side);
        if (!inRange)
            return hit;
        const std::size_t gene = side == 0 ? a.rows[column].thisPosition : a.rows[column].partnerPosition;
        if (gene == npos)
            return hit;
        const bool risk = y >= riskTop && y < riskTop + l.riskHeight;
        hit.kind = risk ? HitRiskCell : HitGene;
        hit.side = side;
        hit.gene = gene;
        const std::int32_t point = a.pointOfGene[s][gene];
        if (point >= 0)
        {
            const std::int32_t match = a.matchOfPoint[static_cast<std::size_t>(point)];
            // Only links out of order are drawn as curves, so a gene leads to its link only then.
            if (match >= 0 && a.matches[static_cast<std::size_t>(match)].outOfOrder)
                hit.link = match;
            if (risk && PointCount(point) > 0)
                hit.legendItem = static_cast<CrossoverLegendItem>(Crossover::RiskClass(PointCount(point)));
        }
        return hit;
    }

    if (y >= l.offspringStripTop && y < l.offspringStripTop + l.stripHeight)
    {
        if (!hasOffspring || !inRange)
            return hit;
        // Collects the column's revealed genes in band order, the same order SliceRevealedBand
        // numbers them in, so the slice found is the cell drawn.
        std::vector<std::size_t> here;
        const std::size_t revealed = std::min(revealedGenes, bandGenes.size());
        for (std::size_t i = 0; i < revealed; ++i)
        {
            const BandGene& gene = bandGenes[i];
            if (a.rowOfGene[static_cast<std::size_t>(gene.side)][gene.position] == column)
                here.push_back(i);
        }
        if (here.empty())
            return hit;
        const double h = l.stripHeight / static_cast<double>(here.size());
        // With three genes in a strip of 20, a point 14 below its top falls in slice 2. The
        // minimum guards the last slice against rounding at the lower edge.
        const auto slice =
            std::min(here.size() - 1, static_cast<std::size_t>(std::floor((y - l.offspringStripTop) / h)));
        const BandGene& gene = bandGenes[here[slice]];
        hit.kind = HitBandGene;
        hit.bandIndex = here[slice];
        const BandCell cell = CellOf({column, slice, here.size()}, l);
        // For an extra copy the stripe at the bottom of the cell stands for the parent genome, and
        // the part above it for the extra copy.
        if (gene.extraCopy && y < cell.y + cell.height - cell.stripeHeight)
            hit.legendItem = LegendExtraCopy;
        else
            hit.legendItem = gene.side == 0 ? LegendThisGenome : LegendPartnerGenome;
        return hit;
    }

    const double markerTop = l.offspringStripTop + l.stripHeight;
    // Missing genes count only after the animation has ended. The first marker within px(5) wins,
    // even if another is closer.
    if (hasOffspring && !animating && y >= markerTop && y <= markerTop + px(8))
    {
        for (const std::size_t key : offspring.effect.missing)
            for (int s = 0; s < 2; ++s)
                for (const std::size_t gene : a.keyPositions[static_cast<std::size_t>(s)][key])
                {
                    const double centre = ColumnCentre(a.rowOfGene[static_cast<std::size_t>(s)][gene], l);
                    if (std::abs(centre - x) <= px(5))
                    {
                        hit.kind = HitMissingMarker;
                        hit.side = s;
                        hit.gene = gene;
                        hit.legendItem = LegendMissingGene;
                        return hit;
                    }
                }
    }
    if (y < l.curveTop || y >= l.curveBottom)
        return hit;
    double best = px(5);
    const double slack = px(5);
    // Every curve runs the same share of its way sideways by a height, on its samples and between
    // them alike: within the tolerance above and below the point, it runs between these shares
    // of its way, and a curve that stays further aside there is not near enough.
    const double lowShare = SampledCurveShare(y - slack, l.curveTop, l.curveBottom);
    const double highShare = SampledCurveShare(y + slack, l.curveTop, l.curveBottom);
    for (std::size_t m = 0; m < a.matches.size(); ++m)
    {
        const Crossover::Match& match = a.matches[m];
        if (!match.outOfOrder)
            continue;
        const double x0 = ColumnCentre(a.rowOfGene[0][match.thisPosition], l);
        const double x1 = ColumnCentre(a.rowOfGene[1][match.partnerPosition], l);
        const double atLow = x0 + (x1 - x0) * lowShare;
        const double atHigh = x0 + (x1 - x0) * highShare;
        // A pixel more, for the rounding of the sums.
        if (x < std::min(atLow, atHigh) - slack - 1 || x > std::max(atLow, atHigh) + slack + 1)
            continue;
        const double d = CurveDistance(x, y, x0, x1, l.curveTop, l.curveBottom, slack);
        // Starts from a limit of px(5), so only nearer links qualify. At equal distance the
        // earlier link stays.
        if (d < best)
        {
            best = d;
            hit.kind = HitLink;
            hit.link = static_cast<std::int32_t>(m);
            hit.legendItem = static_cast<CrossoverLegendItem>(Crossover::RiskClass(LinkCount(hit.link)));
        }
    }
    if (!hasOffspring)
        return hit;
    for (std::size_t e = 0; e < std::min(revealedEvents, events.size()); ++e)
    {
        const DiagramEvent& event = events[e];
        // An event runs from the gene where its side is left to the gene where the other side
        // resumes. The curve needs the first genome's gene at the top, so the two are swapped for
        // side 1.
        const std::size_t thisGene = event.side == 0 ? event.position : event.resumePosition;
        const std::size_t partnerGene = event.side == 0 ? event.resumePosition : event.position;
        const double d =
            CurveDistance(x, y, ColumnCentre(a.rowOfGene[0][thisGene], l),
                          ColumnCentre(a.rowOfGene[1][partnerGene], l), l.curveTop, l.curveBottom, slack);
        // Unlike above, an equal distance wins here, so an event takes precedence over the link it
        // lies on.
        if (d > best)
            continue;
        best = d;
        hit.kind = HitEvent;
        hit.eventIndex = e;
        hit.side = event.side;
        hit.gene = event.position;
        // Clears what a link found before may have left, so the hit describes the event alone.
        hit.link = -1;
        hit.bandIndex = npos;
        if (event.point >= 0)
        {
            const std::int32_t match = a.matchOfPoint[static_cast<std::size_t>(event.point)];
            if (match >= 0 && a.matches[static_cast<std::size_t>(match)].outOfOrder)
                hit.link = match;
        }
        const std::int32_t count = PointCount(event.point);
        if (count > 0)
            hit.legendItem = static_cast<CrossoverLegendItem>(Crossover::RiskClass(count));
        else
            hit.legendItem = event.side == 1 ? LegendThisGenome : LegendPartnerGenome;
    }
    return hit;
}

void CrossoverDiagramModel::LeftDown(int x)
{
    dragging = true;
    dragMoved = false;
    dragStartX = x;
    dragStartScroll = scroll;
}

CrossoverDiagramModel::MotionResult CrossoverDiagramModel::Motion(int x, int y, bool leftDown,
                                                                  const DiagramLayout& layout)
{
    if (dragging && leftDown)
    {
        // Movement up to px(3) still counts as a click. Once passed, the drag stays a drag even if
        // the mouse returns.
        if (!dragMoved && std::abs(x - dragStartX) > px(3))
            dragMoved = true;
        if (!dragMoved)
            return MotionResult::Nothing;
        // Measured from the start of the drag, so clamping at an edge adds no drift: from x 500
        // and scroll 200, moving to 450 gives 250.
        scroll = dragStartScroll - (x - dragStartX);
        ClampView(layout);
        return MotionResult::Panned;
    }
    const DiagramHit hit = HitTest(x, y, layout);
    // Compares the whole hit, so moving to another gene of the same kind also counts as a change.
    if (hit == hover)
        return MotionResult::Nothing;
    hover = hit;
    return MotionResult::HoverChanged;
}

CrossoverDiagramModel::ClickResult CrossoverDiagramModel::LeftUp(int x, int y, const DiagramLayout& layout)
{
    ClickResult result;
    const bool wasDragging = dragging;
    const bool moved = dragMoved;
    // Reset before the early returns, so no path leaves a drag running.
    dragging = false;
    dragMoved = false;
    if (!wasDragging || moved || !analysis)
        return result;
    const DiagramHit hit = HitTest(x, y, layout);
    // Clicks on the band or a missing marker leave the selection as it is.
    if (hit.kind == HitBandGene || hit.kind == HitMissingMarker)
        return result;
    if (hit.kind == HitEvent)
    {
        result.reachedEvent = true;
        result.eventIndex = hit.eventIndex;
    }
    // An event click can do both, report the event and select its link. A link of -1 clears the
    // selection.
    if (hit.link != selectedLink)
    {
        SelectLink(hit.link, layout);
        result.linkChanged = true;
        result.link = hit.link;
    }
    return result;
}

bool CrossoverDiagramModel::Leave()
{
    // Returns true only if there was a hover to clear.
    if (hover.kind == HitNone)
        return false;
    hover = {};
    return true;
}
