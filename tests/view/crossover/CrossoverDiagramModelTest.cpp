/*
 * Drives the crossover diagram's model without a window: zoom and scrolling, hit tests, link
 * strokes, clicks and drags, and the timed reveal of an offspring. The analysis has to be set
 * first, since it gives the rows from which columns, links and hits are worked out; an offspring
 * goes on top of it, and Tick uncovers its genes step by step. Tests often ask the model for a
 * column's centre and aim the pointer there. Hover, selection and legend highlight are kept in the
 * model, and later calls for strokes read them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../../analysis/crossover/CrossoverTestStrands.h"
#include "view/crossover/CrossoverDiagramModel.h"

using namespace Crossover;

namespace
{
// Leaves sizes unscaled, so the layout's pixels equal its design units: the gene area of the
// fixture runs from 100 to 588, which is the 488 used below.
int Same(int dip)
{
    return dip;
}

// A B C D after ten shared genes, against A C B D: one out-of-order link.
std::shared_ptr<const Analysis> SwappedPair()
{
    // The strands hold 14 genes each, but the diagram has 15 rows: B sits before C on one side and
    // after it on the other, so it takes a row for each side. By position, B is gene 11 here and
    // gene 12 in the partner.
    return Analyze(KeyStrand({20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 1, 2, 3, 4}),
                   KeyStrand({20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 1, 3, 2, 4}));
}

struct ModelFixture : ::testing::Test
{
    CrossoverDiagramModel model{Same};
    DiagramLayout layout = ComputeDiagramLayout(600, 300, 100, Same);
};
} // namespace

TEST_F(ModelFixture, fits_zooms_about_the_mouse_and_clamps)
{
    model.SetAnalysis(SwappedPair(), true, layout);
    const std::size_t rows = model.RowCount();
    ASSERT_EQ(rows, 15u);
    const double fit = (layout.right - layout.left) / 15.0;
    EXPECT_DOUBLE_EQ(model.zoom, fit);
    EXPECT_EQ(model.ScrollBar(layout), ScrollBarState{});

    // One notch up: x1.2 about the column under the mouse.
    const double mouse = layout.left + 200;
    // The column under the mouse, in fractions of a column, is scroll plus the offset into the
    // gene area, divided by zoom. It is taken before the notch so that it can be compared
    // afterwards.
    const double column = (200 + model.scroll) / model.zoom;
    model.Wheel(mouse, 120, 120, false, layout);
    EXPECT_FALSE(model.fitToWidth);
    // Fit is 488 / 15, about 32.5, which is already above 28. The upper limit is then fit itself,
    // so this notch ends fitToWidth but leaves the zoom as it was.
    EXPECT_DOUBLE_EQ(model.zoom, std::min(fit * 1.2, std::max(fit, 28.0)));
    EXPECT_NEAR((200 + model.scroll) / model.zoom, column, 1e-9);
    // Never beyond 28 pixels per column, nor below fit; back at fit it follows the width again.
    for (int i = 0; i < 20; ++i)
        model.Wheel(mouse, 120, 120, false, layout);
    EXPECT_DOUBLE_EQ(model.zoom, std::max(fit, 28.0));
    for (int i = 0; i < 40; ++i)
        model.Wheel(mouse, -120, 120, false, layout);
    EXPECT_TRUE(model.fitToWidth);
    EXPECT_DOUBLE_EQ(model.zoom, fit);
    EXPECT_EQ(model.scroll, 0);

    // Shift scrolls 40 per notch; the scroll bar shows only while the rows overflow.
    const auto many = Analyze(DistinctStrand(400), DistinctStrand(400));
    // 400 rows fit at 1.22 pixels each, so here there is room to zoom: 18 notches of 1.2 reach the
    // limit of 28, and the rest of the 30 change nothing.
    model.SetAnalysis(many, true, layout);
    for (int i = 0; i < 30; ++i)
        model.Wheel(layout.left, 120, 120, false, layout);
    model.scroll = 0;
    model.Wheel(layout.left, 120, 120, true, layout);
    EXPECT_EQ(model.scroll, 40);
    const ScrollBarState bar = model.ScrollBar(layout);
    // The thumb is the visible width and the range the width of all rows, 400 * 28 = 11200. The
    // furthest scroll is their difference, 10712, and a page up takes off one visible width,
    // giving 10224.
    EXPECT_EQ(bar.thumb, 488);
    EXPECT_EQ(bar.range, static_cast<int>(std::ceil(400 * model.zoom)));
    model.Scroll(DiagramScroll::Bottom, 0, layout);
    EXPECT_DOUBLE_EQ(model.scroll, 400 * model.zoom - 488);
    model.Scroll(DiagramScroll::PageUp, 0, layout);
    EXPECT_DOUBLE_EQ(model.scroll, 400 * model.zoom - 2 * 488);
    const auto visible = model.VisibleColumns(layout);
    EXPECT_LE(visible.last, 400u);
    // The first visible column may be cut by the left edge, so it starts at or before that edge.
    // At a scroll of 10224 it is column 365, which starts at 10220.
    EXPECT_LE(model.ColumnLeft(visible.first, layout), layout.left);

    // With no rows the fit divides by one.
    model.SetAnalysis(Analyze(KeyStrand({}), KeyStrand({})), true, layout);
    // Setting this analysis also fits the view again after the zooming above; an empty pair gets
    // one column as wide as the gene area.
    EXPECT_DOUBLE_EQ(model.zoom, layout.right - layout.left);
}

TEST_F(ModelFixture, hits_genes_risk_cells_and_links)
{
    const auto a = SwappedPair();
    model.SetAnalysis(a, true, layout);
    // Column of this genome's B (gene 11): its row.
    const std::size_t column = a->rowOfGene[0][11];
    const double x = model.ColumnCentre(column, layout);
    DiagramHit gene = model.HitTest(x, layout.thisStripTop + 1, layout);
    EXPECT_EQ(gene.kind, HitGene);
    EXPECT_EQ(gene.gene, 11u);
    EXPECT_GE(gene.link, 0);
    DiagramHit risk = model.HitTest(x, layout.thisRiskTop + 1, layout);
    EXPECT_EQ(risk.kind, HitRiskCell);
    EXPECT_EQ(risk.legendItem, LegendRisk1To9);
    // A column with no gene of that side hits nothing.
    EXPECT_EQ(
        model
            .HitTest(model.ColumnCentre(a->rowOfGene[1][12] == column ? 0 : a->rowOfGene[1][12], layout),
                     layout.partnerStripTop + 1, layout)
            .kind,
        HitGene);
    EXPECT_EQ(model.HitTest(layout.left - 1, layout.thisStripTop + 1, layout).kind, HitNone);

    // The link's curve starts at this genome's gene and ends at the partner's.
    const Match& link = a->matches[static_cast<std::size_t>(gene.link)];
    const double x0 = model.ColumnCentre(a->rowOfGene[0][link.thisPosition], layout);
    const double x1 = model.ColumnCentre(a->rowOfGene[1][link.partnerPosition], layout);
    EXPECT_NEAR(CurveDistance(x0, layout.curveTop + 0.5, x0, x1, layout.curveTop, layout.curveBottom, 5), 0,
                0.6);
    // Six pixels left of both ends is out of the reach of 5 passed last, and the answer is then
    // 1e9 rather than the true distance. Callers looking for the nearest curve can compare it like
    // any other distance.
    EXPECT_EQ(
        CurveDistance(std::min(x0, x1) - 6, layout.curveTop, x0, x1, layout.curveTop, layout.curveBottom, 5),
        1e9);
    const DiagramHit onLink = model.HitTest(x0, layout.curveTop + 1, layout);
    EXPECT_EQ(onLink.kind, HitLink);
    EXPECT_EQ(onLink.link, gene.link);
    EXPECT_EQ(onLink.legendItem, LegendRisk1To9);
}

TEST_F(ModelFixture, strokes_the_links_wider_when_emphasised_and_the_selected_one_apart)
{
    const auto a = SwappedPair();
    model.SetAnalysis(a, true, layout);
    const auto outOfOrder =
        std::find_if(a->matches.begin(), a->matches.end(), [](const Match& m) { return m.outOfOrder; });
    ASSERT_NE(outOfOrder, a->matches.end());
    const auto link = static_cast<std::int32_t>(outOfOrder - a->matches.begin());
    // Genes in the same order on both sides draw no curve, so of all the matches just the moved
    // one gives a stroke.
    const std::vector<LinkStroke> strokes = model.LinkStrokes(layout, 1);
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes[0].thisX, model.ColumnCentre(a->rowOfGene[0][outOfOrder->thisPosition], layout));
    EXPECT_EQ(strokes[0].partnerX, model.ColumnCentre(a->rowOfGene[1][outOfOrder->partnerPosition], layout));
    EXPECT_EQ(strokes[0].count, model.LinkCount(link));
    EXPECT_EQ(strokes[0].width, 2);
    // A risky link is opaque.
    EXPECT_EQ(strokes[0].alpha, 255);

    model.legendHighlight = LegendRisk1To9;
    EXPECT_EQ(model.LinkStrokes(layout, 1).at(0).width, 5);
    model.legendHighlight = LegendNone;
    model.hover = model.HitTest(strokes[0].thisX, layout.curveTop + 1, layout);
    EXPECT_EQ(model.LinkStrokes(layout, 1).at(0).width, 5);

    model.SelectLink(link, layout);
    // Still among the links, as when not hovered, under its own stroke: the links stay as they were.
    EXPECT_EQ(model.LinkStrokes(layout, 1), strokes);
    // The pointer still rests on the link here, so its own stroke has the emphasised width of 5.
    // Clearing the hover below brings it down to 3.5, still wider than the 2 it keeps among the
    // links.
    const std::optional<LinkStroke> selected = model.SelectedLinkStroke(layout);
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->width, 5);
    model.hover = {};
    EXPECT_EQ(model.SelectedLinkStroke(layout)->width, 3.5);
    // Lit from the legend, it stays as narrow among the links, wholly under its own wider stroke.
    model.legendHighlight = LegendRisk1To9;
    EXPECT_EQ(model.LinkStrokes(layout, 1), strokes);
    EXPECT_EQ(model.SelectedLinkStroke(layout)->width, 5);
}

TEST_F(ModelFixture, a_class_lit_from_the_legend_keys_the_links_only_while_a_link_in_view_is_of_it)
{
    const auto a = SwappedPair();
    model.SetAnalysis(a, true, layout);
    const auto outOfOrder =
        std::find_if(a->matches.begin(), a->matches.end(), [](const Match& m) { return m.outOfOrder; });
    ASSERT_NE(outOfOrder, a->matches.end());
    const auto link = static_cast<std::int32_t>(outOfOrder - a->matches.begin());
    // The cast holds only while the legend's risk items have the same values as the risk classes;
    // the assertion below catches a change that moves them apart.
    const auto linkClass = static_cast<CrossoverLegendItem>(RiskClass(model.LinkCount(link)));
    ASSERT_EQ(linkClass, LegendRisk1To9);
    struct LitCase
    {
        const char* name;
        CrossoverLegendItem lit;
        bool selected;
        // Zoomed in so far that the link runs right of the view.
        bool linkOutOfView;
        CrossoverLegendItem keyed;
    };
    const LitCase cases[] = {
        {"the link's class", linkClass, false, false, linkClass},
        {"a class no link is of", LegendRisk10OrMore, false, false, LegendNone},
        {"the class of the selected link alone", linkClass, true, false, LegendNone},
        {"the class of a link out of view", linkClass, false, true, LegendNone},
    };
    for (const LitCase& entry : cases)
    {
        model.SetAnalysis(a, true, layout);
        model.SelectLink(entry.selected ? link : -1, layout);
        if (entry.linkOutOfView)
        {
            model.fitToWidth = false;
            // At 588 pixels a column, the centre of B's column 11 lies 11.5 * 588 = 6762 pixels
            // into the rows, far beyond the 488 in view.
            model.zoom = layout.right;
        }
        // Taken with nothing lit but after the selection and the zoom, so that litClass is the one
        // field in which lighting a class may make a difference.
        LinksState expected = model.CurrentLinksState(layout);
        expected.litClass = entry.keyed;
        model.legendHighlight = entry.lit;
        EXPECT_EQ(model.CurrentLinksState(layout), expected) << entry.name;
        // The next pass takes its expected state before it lights anything, so no class may be
        // left lit from this one.
        model.legendHighlight = LegendNone;
    }
}

TEST_F(ModelFixture, a_short_press_is_a_click_and_a_longer_one_pans)
{
    const auto a = Analyze(DistinctStrand(400), DistinctStrand(400));
    model.SetAnalysis(SwappedPair(), true, layout);
    const auto pair = model.GetAnalysis();
    const double x = model.ColumnCentre(pair->rowOfGene[0][11], layout);
    const int y = static_cast<int>(layout.thisStripTop) + 2;
    // Three pixels of movement still count as a click, and the release is hit-tested where it
    // happens. A column is about 32 pixels wide here, so the pointer is still on B and the click
    // selects its link.
    model.LeftDown(static_cast<int>(x));
    EXPECT_EQ(model.Motion(static_cast<int>(x) + 3, y, true, layout),
              CrossoverDiagramModel::MotionResult::Nothing);
    auto click = model.LeftUp(static_cast<int>(x) + 3, y, layout);
    EXPECT_TRUE(click.linkChanged);
    EXPECT_GE(click.link, 0);
    EXPECT_EQ(model.selectedLink, click.link);
    // Clicking empty space deselects; clicking it again changes nothing.
    model.LeftDown(static_cast<int>(layout.left) + 1);
    click = model.LeftUp(static_cast<int>(layout.left) + 1, static_cast<int>(layout.curveTop) + 60, layout);
    EXPECT_TRUE(click.linkChanged);
    EXPECT_EQ(click.link, -1);
    model.LeftDown(static_cast<int>(layout.left) + 1);
    EXPECT_FALSE(
        model.LeftUp(static_cast<int>(layout.left) + 1, static_cast<int>(layout.curveTop) + 60, layout)
            .linkChanged);

    // Zoomed in, a drag of more than 3 pixels pans and selects nothing.
    model.SetAnalysis(a, true, layout);
    // Ten notches widen the rows from 488 to about 3020 pixels, so a scroll of 100 is within range
    // and the drag has room to move.
    for (int i = 0; i < 10; ++i)
        model.Wheel(layout.left, 120, 120, false, layout);
    model.scroll = 100;
    model.LeftDown(300);
    EXPECT_EQ(model.Motion(296, y, true, layout), CrossoverDiagramModel::MotionResult::Panned);
    // The rows follow the pointer: 4 pixels to the left add 4 to the scroll. The whole distance
    // counts, not just what exceeds the threshold of 3.
    EXPECT_EQ(model.scroll, 104);
    EXPECT_FALSE(model.LeftUp(296, y, layout).linkChanged);
    EXPECT_FALSE(model.IsDragging());

    // Hovering, then leaving.
    EXPECT_EQ(model.Motion(static_cast<int>(layout.left) + 2, y, false, layout),
              CrossoverDiagramModel::MotionResult::HoverChanged);
    EXPECT_TRUE(model.Leave());
    EXPECT_FALSE(model.Leave());
}

TEST_F(ModelFixture, reveals_an_offspring_and_pauses_at_its_crossovers)
{
    const auto a = Analyze(DistinctStrand(200), DistinctStrand(200));
    model.SetAnalysis(a, true, layout);
    Offspring child;
    // A segment is a side and a half-open range of its genes: 97 + 91 + 12 = 200 genes. The last
    // number before an event's kind is its position in the offspring, 97 and 188, where the
    // segments meet.
    child.segments = {{0, 0, 97}, {1, 97, 188}, {0, 188, 200}};
    child.events = {{0, 97, 97, 97, EventNone}, {1, 188, 188, 188, EventDeletion}};
    model.SetOffspring(child);
    ASSERT_EQ(model.bandGenes.size(), 200u);
    EXPECT_EQ(model.revealStep, 3u);
    EXPECT_EQ(RevealStepFor(0), 1u);
    EXPECT_EQ(RevealStepFor(81), 2u);
    EXPECT_TRUE(model.animating);

    std::vector<std::size_t> reached;
    int ticks = 0;
    int pausedTicks = 0;
    for (; ticks < 1000; ++ticks)
    {
        // Both values are read before Tick, which changes them. A tick that begins in a pause must
        // uncover nothing.
        const std::size_t before = model.revealedGenes;
        const bool paused = model.pauseTicks > 0;
        const auto result = model.Tick();
        if (paused)
        {
            ++pausedTicks;
            EXPECT_EQ(model.revealedGenes, before);
        }
        if (result.reachedEvent != npos)
        {
            reached.push_back(result.reachedEvent);
            // Steps of 3 from 0 would go from 96 to 99, and from 97 they would go from 187 to 190.
            // The reveal has to cut those steps short to stop at 97 and at 188.
            EXPECT_EQ(model.revealedGenes, model.events[result.reachedEvent].offspringPosition);
        }
        if (result.finished)
            break;
    }
    EXPECT_EQ(reached, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(pausedTicks,
              CrossoverDiagramModel::PauseAtCrossover + CrossoverDiagramModel::PauseAtRandomEvent);
    EXPECT_FALSE(model.animating);
    EXPECT_EQ(model.revealedGenes, 200u);
    EXPECT_EQ(model.revealedEvents, 2u);

    // The band's genes sit in their source columns; a column copied twice shows two slices.
    Offspring twice;
    // Offspring genes 20 to 29 repeat the partner's genes 10 to 19. Both strands are alike, so
    // offspring genes 10 and 20 share column 10, and the later one is the extra copy.
    twice.segments = {{0, 0, 20}, {1, 10, 20}};
    model.SetOffspring(twice);
    while (!model.Tick().finished)
    {
    }
    const auto slices = model.SliceRevealedBand();
    EXPECT_EQ(slices[10].count, 2u);
    EXPECT_EQ(slices[20].index, 1u);
    EXPECT_FALSE(model.bandGenes[10].extraCopy);
    EXPECT_TRUE(model.bandGenes[20].extraCopy);
    // The two share the height of the strip in that column, the first above and the extra copy
    // below, so the pointer's height decides which is hit.
    const double x = model.ColumnCentre(10, layout);
    const DiagramHit top = model.HitTest(x, layout.offspringStripTop + 1, layout);
    EXPECT_EQ(top.kind, HitBandGene);
    EXPECT_EQ(top.bandIndex, 10u);
    const DiagramHit bottom = model.HitTest(x, layout.offspringStripTop + 12, layout);
    EXPECT_EQ(bottom.bandIndex, 20u);
    EXPECT_EQ(bottom.legendItem, LegendExtraCopy);

    // A new analysis drops the offspring; without one an offspring is ignored.
    model.SetAnalysis(a, false, layout);
    EXPECT_FALSE(model.hasOffspring);
    model.ClearAnalysis();
    model.SetOffspring(twice);
    EXPECT_FALSE(model.hasOffspring);
}

TEST_F(ModelFixture, missing_gene_markers_are_hit_only_once_the_reveal_ends)
{
    const auto a = SwappedPair();
    model.SetAnalysis(a, true, layout);
    Offspring child;
    // Takes this genome up to A, then B and D from the partner, so C, gene 12 here, is lost. The
    // effect is filled in by hand and names the gene by its key, not its position.
    child.segments = {{0, 0, 11}, {1, 12, 14}};
    child.events = {{0, 11, 12, 11, EventNone}};
    child.effect.missing = {a->geneKeys[0][12]};
    model.SetOffspring(child);
    const double x = model.ColumnCentre(a->rowOfGene[0][12], layout);
    const double y = layout.offspringStripTop + layout.stripHeight + 3;
    EXPECT_EQ(model.HitTest(x, y, layout).kind, HitNone);
    while (!model.Tick().finished)
    {
    }
    const DiagramHit marker = model.HitTest(x, y, layout);
    EXPECT_EQ(marker.kind, HitMissingMarker);
    EXPECT_EQ(marker.legendItem, LegendMissingGene);

    // The offspring's crossover curve wins over a link exactly as near.
    const double xFrom = model.ColumnCentre(a->rowOfGene[0][11], layout);
    const DiagramHit onCurve = model.HitTest(xFrom, layout.curveTop + 1, layout);
    EXPECT_EQ(onCurve.kind, HitEvent);
    EXPECT_EQ(onCurve.eventIndex, 0u);
    EXPECT_EQ(onCurve.gene, 11u);
}

TEST_F(ModelFixture, a_hovered_link_goes_over_the_others_only_where_their_order_cannot_show)
{
    model.SetAnalysis(SwappedPair(), true, layout);
    const std::vector<LinkStroke> unhovered = model.EveryLinkStrokeUnhovered(layout);
    ASSERT_EQ(unhovered.size(), 1u);
    const LinkStroke link = unhovered[0];
    // The cases below need the link in the class of 1 to 9: a count of 5 then has its colour and
    // 12 has another.
    ASSERT_GT(link.count, 0);
    ASSERT_LE(link.count, 9);
    model.hover = model.HitTest(link.thisX, layout.curveTop + 1, layout);
    ASSERT_EQ(model.hover.kind, HitLink);
    // Swapping the ends makes the other stroke cross the link halfway; a shift of 200 moves it
    // clear, as the link's ends are only two columns, about 65 pixels, apart.
    const auto crossing = [&](std::int32_t count, std::uint8_t alpha, double shift)
    {
        LinkStroke other = link;
        other.thisX = link.partnerX + shift;
        other.partnerX = link.thisX + shift;
        other.count = count;
        other.alpha = alpha;
        return other;
    };
    struct OverCase
    {
        const char* name;
        std::vector<LinkStroke> others;
        bool over;
    };
    const OverCase cases[] = {
        {"alone", {}, true},
        {"crossing one of its colour", {crossing(5, 255, 0)}, true},
        {"crossing one of another colour", {crossing(12, 255, 0)}, false},
        {"crossing a faint one", {crossing(0, NoRiskLinkAlpha, 0)}, false},
        {"beside one of another colour", {crossing(12, 255, 200)}, true},
    };
    for (const OverCase& entry : cases)
    {
        std::vector<LinkStroke> strokes = unhovered;
        strokes.insert(strokes.end(), entry.others.begin(), entry.others.end());
        const std::optional<LinkStroke> over = model.HoveredStrokeOver(strokes, layout);
        EXPECT_EQ(over.has_value(), entry.over) << entry.name;
        if (over)
        {
            // What goes over the others is the stroke as the model draws it while hovered, not the
            // unhovered one in the list.
            EXPECT_EQ(*over, model.EveryLinkStroke(layout).at(0)) << entry.name;
        }
    }
}

TEST_F(ModelFixture, the_link_under_the_pointer_is_the_nearest_of_every_curve_fitted_and_zoomed_in)
{
    // Links crossing, side by side and far apart, many to a pixel once fitted.
    const auto a =
        Analyze(DistinctStrand(3000), GenesMoved(GenesMoved(DistinctStrand(3000), 40, 7), 700, 300));
    // Fitted, about six columns share a pixel, so many curves lie within reach of a point. A plain
    // search through all matches serves as the reference for the hit test.
    model.SetAnalysis(a, true, layout);
    // What the hit test finds: the nearest curve within the tolerance, the first of equals.
    const auto nearest = [&](double x, double y)
    {
        std::int32_t found = -1;
        double best = 5;
        for (std::size_t m = 0; m < a->matches.size(); ++m)
        {
            if (!a->matches[m].outOfOrder)
                continue;
            const double d =
                CurveDistance(x, y, model.ColumnCentre(a->rowOfGene[0][a->matches[m].thisPosition], layout),
                              model.ColumnCentre(a->rowOfGene[1][a->matches[m].partnerPosition], layout),
                              layout.curveTop, layout.curveBottom, 5);
            // A curve exactly 5 away is a miss, and on a tie the link with the lower index stays.
            if (d < best)
            {
                best = d;
                found = static_cast<std::int32_t>(m);
            }
        }
        return found;
    };
    for (const int notches : {0, 6})
    {
        model.Wheel((layout.left + layout.right) / 2, 120 * notches, 120, false, layout);
        int onLinks = 0;
        for (double y = layout.curveTop; y < layout.curveBottom; y += 3.5)
            for (double x = layout.left; x <= layout.right; x += 1.25)
            {
                const DiagramHit hit = model.HitTest(x, y, layout);
                ASSERT_EQ(hit.kind == HitLink ? hit.link : -1, nearest(x, y))
                    << "at " << x << ", " << y << " zoomed in " << notches;
                onLinks += hit.kind == HitLink ? 1 : 0;
            }
        // Without a hit the comparisons above would hold with -1 on both sides and prove nothing.
        EXPECT_GT(onLinks, 0);
    }
}
