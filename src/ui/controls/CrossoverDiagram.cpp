/*
 * Draws two parent genomes as gene strips joined by link curves, with the offspring's strip below,
 * and turns mouse, wheel, scroll and timer events into calls on the model. The model holds zoom,
 * hover, selection and animation state; the window computes a fresh layout for each call, so
 * painting and hit-testing work from the same geometry. Changes to the view go through
 * ViewChanged, changes of highlight only through Refresh. Link curves are the costly part: large
 * sets are stroked with cairo in parallel bands into an image, and PaintLinks keeps two such
 * results between paints.
 */
#include "ui/controls/CrossoverDiagram.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include <cairo.h>

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/settings.h>

#include "ui/controls/ScrollbarsBesideRows.h"
#include "utils/RowBands.h"
#include "view/crossover/CurveHalving.h"

namespace
{
// About 33 ticks a second, each of which advances the model and asks for a repaint.
constexpr int AnimationPeriodMs = 30;

wxColour ToWx(RgbColour colour, unsigned char alpha = 255)
{
    return wxColour(colour.red, colour.green, colour.blue, alpha);
}
wxColour WithAlpha(const wxColour& colour, unsigned char alpha)
{
    return wxColour(colour.Red(), colour.Green(), colour.Blue(), alpha);
}

// Filled rectangles grouped by colour, so that each pass fills one path per colour. A rectangle
// that starts within the last one of its colour on the same rows joins it: at a zoom of many genes
// to a pixel a strip is many thousand overlapping columns, and the one rectangle covers the same.
class RectBatch
{
public:
    // Nothing is drawn before Flush, and what is still pending when the batch goes is lost. Within
    // one Flush the colours are painted in the order of their keys, not in the order added, so
    // layers that must lie over each other need a Flush between them or batches of their own.
    explicit RectBatch(wxGraphicsContext& context) : gc(context) {}
    // With a run at x 10 and width 0.5, a rectangle at 10.25 of the same width joins it and the
    // run becomes 0.75 wide. One at 11 leaves a gap, so the run goes to the path and 11 starts a
    // new one. Columns added from left to right join best; any other order still paints, with more
    // rectangles.
    void Add(const wxColour& colour, double x, double y, double w, double h)
    {
        const std::uint32_t key = static_cast<std::uint32_t>(colour.Red()) |
                                  static_cast<std::uint32_t>(colour.Green()) << 8 |
                                  static_cast<std::uint32_t>(colour.Blue()) << 16 |
                                  static_cast<std::uint32_t>(colour.Alpha()) << 24;
        auto found = batches.find(key);
        if (found == batches.end())
            found = batches.emplace(key, Batch{gc.CreatePath(), {}}).first;
        Batch& batch = found->second;
        // Exact comparison of the doubles is enough, as the cells of one strip are passed the same
        // y and h. A pair that differs only starts another run.
        const auto run = std::find_if(batch.runs.begin(), batch.runs.end(),
                                      [y, h](const Rect& r) { return r.y == y && r.h == h; });
        if (run == batch.runs.end())
            batch.runs.push_back({x, y, w, h});
        else if (x >= run->x && x <= run->x + run->w)
            run->w = std::max(run->w, x + w - run->x);
        else
        {
            batch.path.AddRectangle(run->x, run->y, run->w, run->h);
            *run = {x, y, w, h};
        }
    }
    // Fills what was collected and empties the batch, which can then be used for the next layer.
    // The context is left with a transparent pen and the last brush, so callers set their own
    // before drawing on.
    void Flush()
    {
        gc.SetPen(*wxTRANSPARENT_PEN);
        for (auto& [key, batch] : batches)
        {
            // The runs still growing have not reached the path yet.
            for (const Rect& run : batch.runs)
                batch.path.AddRectangle(run.x, run.y, run.w, run.h);
            // Unpacks the key in the order Add packed it: red in the lowest byte, alpha in the
            // highest.
            gc.SetBrush(wxBrush(wxColour(key & 0xFF, key >> 8 & 0xFF, key >> 16 & 0xFF, key >> 24 & 0xFF)));
            // With the winding rule, overlapping rectangles of one path are covered once, so a
            // translucent colour does not darken where they meet. The default odd-even rule would
            // leave holes there.
            gc.FillPath(batch.path, wxWINDING_RULE);
        }
        batches.clear();
    }

private:
    struct Rect
    {
        double x = 0;
        double y = 0;
        double w = 0;
        double h = 0;
    };
    struct Batch
    {
        wxGraphicsPath path;
        // The rectangles still growing, one for each rows, each added to the path when one of its rows
        // that does not join it comes.
        std::vector<Rect> runs;
    };
    wxGraphicsContext& gc;
    std::map<std::uint32_t, Batch> batches;
};

// Both control points sit at the middle height, one below each end's x, so the curve leaves and
// arrives vertically. LinkRowCosts and StrokeLinksImage build on this same shape and must change
// with it.
void AddCurve(wxGraphicsPath& path, double x0, double x1, const DiagramLayout& l)
{
    const double middle = (l.curveTop + l.curveBottom) / 2;
    path.MoveToPoint(x0, l.curveTop);
    path.AddCurveToPoint(x0, middle, x1, middle, x1, l.curveBottom);
}

// An upward triangle under a missing gene's column.
void AddMissingMarker(wxGraphicsPath& path, double x, double tip, double halfWidth)
{
    path.MoveToPoint(x, tip);
    path.AddLineToPoint(x - halfWidth, tip + 1.5 * halfWidth);
    path.AddLineToPoint(x + halfWidth, tip + 1.5 * halfWidth);
    path.CloseSubpath();
}

// The direction follows from baseY: a base above the tip points down, a base below it points up.
// Only the brush matters, as the path is filled and not stroked.
void FillTriangle(wxGraphicsContext& gc, double x, double tipY, double halfWidth, double baseY)
{
    wxGraphicsPath path = gc.CreatePath();
    path.MoveToPoint(x, tipY);
    path.AddLineToPoint(x - halfWidth, baseY);
    path.AddLineToPoint(x + halfWidth, baseY);
    path.CloseSubpath();
    gc.FillPath(path);
}

// Leaves its pen set on the context, so code that outlines afterwards has to set its own.
void StrokeCurve(wxGraphicsContext& gc, double x0, double x1, const DiagramLayout& l, const wxColour& colour,
                 double width)
{
    wxGraphicsPath path = gc.CreatePath();
    AddCurve(path, x0, x1, l);
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(colour).Width(width)));
    gc.StrokePath(path);
}

bool StrokedIntoImage(const std::vector<LinkStroke>& strokes)
{
    // A display server that rasterises every curve it is sent (as an X server does) is slow with
    // many: they are stroked into an image in memory, which then goes onto the window at once.
    constexpr std::size_t ManyStrokes = 1000;
    // 999 strokes still go to the window one by one; 1000 take the image route.
    return strokes.size() >= ManyStrokes;
}

// A link with a count of zero takes the text colour, so it follows the system theme.
RgbColour LinkColour(const LinkStroke& stroke, RgbColour text)
{
    return stroke.count > 0 ? RiskColour(stroke.count) : text;
}

// What stroking the curves costs in each row of the links image (of the given top and scale), in
// pixels of their spans: each curve crosses every row, as wide as its pen and as far as it runs
// sideways within the row, and a row costs the toolkit about as much again as 4.5 more pixels of
// each curve (measured). Every curve has its control points at the middle height, so each runs
// the same share of its way sideways in a row.
std::vector<double> LinkRowCosts(const std::vector<LinkStroke>& strokes, const DiagramLayout& l, double top,
                                 double contentScale, int rows)
{
    double across = 0;
    double sideways = 0;
    for (const LinkStroke& stroke : strokes)
    {
        // This part is the same in every row. A stroke 1.5 wide at a content scale of 2 adds 3 +
        // 4.5 = 7.5.
        across += stroke.width * contentScale + 4.5;
        sideways += std::abs(stroke.partnerX - stroke.thisX) * contentScale;
    }
    // The costs are only compared with each other, to divide the rows into bands of even work, so
    // their unit does not matter.
    std::vector<double> costs(static_cast<std::size_t>(std::max(rows, 0)), across);
    constexpr int Steps = 1024;
    double y = l.curveTop;
    double along = 0;
    for (int step = 1; step <= Steps; ++step)
    {
        const double t = static_cast<double>(step) / Steps;
        // The curve's height as a share of the way down, from control values 0, 0.5, 0.5 and 1;
        // the line below is its sideways share, from 0, 0, 1 and 1. At t = 0.25 the curve is about
        // 30% down but only 16% across, at 0.5 half of both, so the middle rows carry more
        // sideways run and cost more.
        const double nextY = l.curveTop + (l.curveBottom - l.curveTop) * (t * t * t - 1.5 * t * t + 1.5 * t);
        const double nextAlong = 3 * t * t - 2 * t * t * t;
        // A step is booked whole to the row its midpoint falls in. The image has a margin above
        // and below the curves, and a row outside the range is skipped.
        const auto row = static_cast<std::ptrdiff_t>(std::floor(((y + nextY) / 2 - top) * contentScale));
        if (row >= 0 && row < rows)
            costs[static_cast<std::size_t>(row)] += sideways * (nextAlong - along);
        y = nextY;
        along = nextAlong;
    }
    return costs;
}

void DrawLinksImage(wxGraphicsContext& gc, const LinksImage& image)
{
    // The area is in window units, so an image holding twice the pixels at a content scale of 2
    // still covers the same place.
    gc.DrawBitmap(image.picture, image.area.GetX(), image.area.GetY(), image.area.GetWidth(),
                  image.area.GetHeight());
}
} // namespace

// Takes the left edges in ascending order, as the crowds are found from the distance to the cell
// before. The caller sets the pen and a transparent brush. An empty list draws nothing.
void OutlineCells(wxGraphicsContext& gc, const std::vector<double>& lefts, double cellWidth, double top,
                  double height)
{
    // Each cell is outlined in a call of its own: outlines stroked together would add up their
    // coverage where they overlap before it is blended, which changes the picture. Zoomed out, tens
    // of thousands of cells crowd many to a pixel, and nearly all the time is the toolkit's own work
    // for a stroke. Inside a crowd every pixel is either covered whole by some outline, and so
    // takes the pen's colour, or only by the outlines' top and bottom edges, each as far, whose
    // blends come to rest within a few dozen: there an outline every eighth of a pixel draws the
    // same. The pixels near the crowd's ends take their shades from the few outlines that reach
    // them, which are all drawn.
    constexpr double Step = 1.0 / 8;
    constexpr double EndZone = 4;
    const double t = 1;
    const auto outline = [&](double x)
    { gc.DrawRectangle(x - t, top - t, cellWidth + 2 * t, height + 2 * t); };
    std::size_t first = 0;
    while (first < lefts.size())
    {
        // The crowd: cells each less than a step after the one before.
        std::size_t end = first + 1;
        while (end < lefts.size() && lefts[end] - lefts[end - 1] < Step)
            ++end;
        // For 321 cells a sixteenth of a pixel apart, from 0 to 20, the 64 at each end are all
        // drawn, and of the 193 between them every second one, 96: 224 outlines in place of 321.
        // Cells an eighth or more apart are crowds of one and are all drawn.
        const double crowdFirst = lefts[first];
        const double crowdLast = lefts[end - 1];
        // Lower than any real position, so a first cell counts as far enough from the last one
        // drawn.
        double drawn = -1e300;
        for (std::size_t i = first; i < end; ++i)
        {
            const double x = lefts[i];
            if (x - crowdFirst < EndZone || crowdLast - x < EndZone || x - drawn >= Step)
            {
                outline(x);
                drawn = x;
            }
        }
        first = end;
    }
}

// Strokes the links into a picture with alpha and returns it with the window area it covers. Bands
// of rows are drawn by cairo on their own surfaces and copied into one wxImage, which becomes a
// bitmap once they are done. PaintLinks can keep the result, so a repaint needs no stroking.
LinksImage StrokeLinksImage(const std::vector<LinkStroke>& strokes, const DiagramLayout& l,
                            const wxColour& text, double contentScale)
{
    // Plain colours, as the bands below are stroked on other threads, where the toolkit's objects
    // are not for use.
    const RgbColour textColour{text.Red(), text.Green(), text.Blue()};
    // The widest pen is the margin above and below, so that round caps and thick curves are not
    // cut off at the image's edge.
    double widest = 0;
    for (const LinkStroke& stroke : strokes)
        widest = std::max(widest, stroke.width);
    // Whole coordinates keep the picture on the pixel grid. wxRect counts both corner points, so a
    // left of 10.4 and a right of 99.2 give 10 to 100, a width of 91, which at a content scale of
    // 1.5 becomes 137 pixels.
    const wxRect area(
        wxPoint(static_cast<int>(std::floor(l.left)), static_cast<int>(std::floor(l.curveTop - widest))),
        wxPoint(static_cast<int>(std::ceil(l.right)), static_cast<int>(std::ceil(l.curveBottom + widest))));
    // The false leaves the pixels uncleared, which holds only because the bands together write
    // every row and column.
    wxImage layer(static_cast<int>(std::ceil(area.GetWidth() * contentScale)),
                  static_cast<int>(std::ceil(area.GetHeight() * contentScale)), false);
    layer.InitAlpha();
    const int width = layer.GetWidth();
    const int height = layer.GetHeight();
    // The threads share these pointers without a lock, as each band writes only to its own rows.
    unsigned char* rgb = layer.GetData();
    unsigned char* alpha = layer.GetAlpha();
    // Antialiasing the curves is most of the cost: bands of the layer's rows are stroked side by
    // side, each with every stroke in its order, which makes the picture the layer stroked whole
    // makes. Each band is a surface of its own, as one surface is for one thread at a time. Every
    // curve runs through every row; unscaled, a band strokes only the piece of each that the
    // toolkit's halving leaves around its rows (a band across the curves' middle still takes them
    // whole). Tiles of columns would take only the curves that cross them, but cutting a curve at
    // a column's edge changes its antialiasing there. Curves that share no pixel stroked in one
    // call would share the toolkit's set-up of a stroke, but it picks how finely to sample a row
    // of pixels from every edge in the row, which changes the picture.
    const auto strokeBand = [&](int firstRow, int endRow)
    {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, endRow - firstRow);
        cairo_t* cr = cairo_create(surface);
        // Cairo applies the call made last to a point first: off comes the area's corner, then the
        // scale is applied, then the band's first row comes off. With area y 50, scale 2 and first
        // row 40, a window y of 80 goes to 30, 60 and at last 20.
        cairo_matrix_t toBand;
        cairo_matrix_init_identity(&toBand);
        cairo_matrix_translate(&toBand, 0, -firstRow);
        cairo_matrix_scale(&toBand, contentScale, contentScale);
        cairo_matrix_translate(&toBand, -area.GetX(), -area.GetY());
        // Unscaled, the points are moved here as the toolkit would move them, which leaves it an
        // identity transformation: its stroker then works out each point's outline in half the
        // steps, to the same pixels.
        const bool moveHere = toBand.xx == 1 && toBand.yy == 1 && toBand.xy == 0 && toBand.yx == 0;
        if (!moveHere)
        {
            cairo_translate(cr, 0, -firstRow);
            cairo_scale(cr, contentScale, contentScale);
            cairo_translate(cr, -area.GetX(), -area.GetY());
        }
        // Gives coordinates in the space the context expects: already in band pixels when moveHere
        // is set, otherwise untouched, for cairo's own transformation to move.
        const auto point = [&](double x, double y)
        {
            if (moveHere)
                cairo_matrix_transform_point(&toBand, &x, &y);
            return std::pair(x, y);
        };
        // Keeps the strokes within the diagram's left and right edges, since the image is rounded
        // out to whole pixels. Width and height need no scaling here: where the point was moved by
        // hand the scale is 1, and otherwise cairo applies it.
        const auto [clipX, clipY] = point(l.left, area.GetY());
        cairo_rectangle(cr, clipX, clipY, l.right - l.left, area.GetHeight());
        cairo_clip(cr);
        // The pen the toolkit's context strokes a curve with.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        const double middle = (l.curveTop + l.curveBottom) / 2;
        const double toleranceSquared = cairo_get_tolerance(cr) * cairo_get_tolerance(cr);
        for (const LinkStroke& stroke : strokes)
        {
            const RgbColour colour = LinkColour(stroke, textColour);
            cairo_set_source_rgba(cr, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0,
                                  stroke.alpha / 255.0);
            cairo_set_line_width(cr, stroke.width);
            const auto [x0, y0] = point(stroke.thisX, l.curveTop);
            const auto [x1, y1] = point(stroke.thisX, middle);
            const auto [x2, y2] = point(stroke.partnerX, middle);
            const auto [x3, y3] = point(stroke.partnerX, l.curveBottom);
            // Far past the view, the halving's sums would run past the toolkit's fixed point.
            constexpr double HalvingRange = 1 << 21;
            if (moveHere && std::abs(x0) < HalvingRange && std::abs(x3) < HalvingRange)
            {
                using namespace CurveHalving;
                // The rows wanted are the band's own, from 0 to its height, widened by half the
                // pen and one pixel: a stroke 3 wide gives 2.5. Without that margin, a curve whose
                // centre runs just outside the band would lose the edge that reaches into it.
                const Curve piece = PieceAcross({{ToFixed(x0), ToFixed(y0)},
                                                 {ToFixed(x1), ToFixed(y1)},
                                                 {ToFixed(x2), ToFixed(y2)},
                                                 {ToFixed(x3), ToFixed(y3)}},
                                                0, ToFixed(endRow - firstRow), ToFixed(stroke.width / 2 + 1),
                                                toleranceSquared);
                cairo_move_to(cr, FromFixed(piece.start.x), FromFixed(piece.start.y));
                cairo_curve_to(cr, FromFixed(piece.control1.x), FromFixed(piece.control1.y),
                               FromFixed(piece.control2.x), FromFixed(piece.control2.y),
                               FromFixed(piece.end.x), FromFixed(piece.end.y));
            }
            else
            {
                cairo_move_to(cr, x0, y0);
                cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
            }
            cairo_stroke(cr);
        }
        cairo_destroy(cr);
        // Cairo requires a flush before the pixel memory is read directly, so that pending drawing
        // has reached it.
        cairo_surface_flush(surface);
        // Premultiplied native pixels into the layer's colour and alpha.
        const unsigned char* pixels = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = firstRow; y < endRow; ++y)
        {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                pixels + static_cast<std::ptrdiff_t>(y - firstRow) * stride);
            for (int x = 0; x < width; ++x)
            {
                const std::uint32_t pixel = row[x];
                const std::uint32_t opacity = pixel >> 24;
                const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                       static_cast<std::size_t>(x);
                alpha[at] = static_cast<unsigned char>(opacity);
                // wxImage keeps colour apart from alpha, so the premultiplying is undone: a stored
                // red of 64 at opacity 128 becomes 64 * 255 / 128 = 127. Channels 0, 1 and 2 come
                // from shifts of 16, 8 and 0. Opacity 0 is handled apart, as it would divide by
                // zero.
                for (std::size_t channel = 0; channel < 3; ++channel)
                    rgb[3 * at + channel] = static_cast<unsigned char>(
                        opacity == 0 ? 0 : (pixel >> (16 - 8 * channel) & 0xFF) * 255 / opacity);
            }
        }
        cairo_surface_destroy(surface);
    };
    // Each band strokes every curve, and the toolkit's threads contend over its shared pools of
    // objects (a stroke takes some from them), so past five bands the processor time grows more
    // than the bands save in time. With an odd count, one band, not two, runs across the curves'
    // middle, where its pieces are the whole curves.
    constexpr std::size_t MostBands = 5;
    const std::vector<double> costs = LinkRowCosts(strokes, l, area.GetY(), contentScale, height);
    // The bands hold references to locals of this function, the layer's pixels among them, so all
    // of them have to be finished before the bitmap is made below.
    RunInBandsAside(EvenCostBandEnds(costs, RowBandCount(costs.size(), MostBands)),
                    [&strokeBand](std::size_t, std::size_t firstRow, std::size_t endRow)
                    { strokeBand(static_cast<int>(firstRow), static_cast<int>(endRow)); });
    wxBitmap picture(layer);
    // Tells the bitmap that its pixels are denser than window units, so a 200 pixel picture at a
    // scale of 2 counts as 100 wide.
    picture.SetScaleFactor(contentScale);
    return {picture, area};
}

// Picks the route by the number of strokes. An image made here is drawn once and dropped;
// PaintLinks keeps the images that are worth using again.
void StrokeLinks(wxGraphicsContext& gc, const std::vector<LinkStroke>& strokes, const DiagramLayout& l,
                 const wxColour& text, double contentScale)
{
    if (StrokedIntoImage(strokes))
        return DrawLinksImage(gc, StrokeLinksImage(strokes, l, text, contentScale));
    for (const LinkStroke& stroke : strokes)
        StrokeCurve(gc, stroke.thisX, stroke.partnerX, l,
                    ToWx(LinkColour(stroke, {text.Red(), text.Green(), text.Blue()}), stroke.alpha),
                    stroke.width);
}

CrossoverDiagram::CrossoverDiagram(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxFULL_REPAINT_ON_RESIZE,
               "panel"),
      model([this](int dip) { return FromDIP(dip); }), animationTimer(this)
{
    // Needed by the buffered DC in OnPaint, which clears the whole background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    PutScrollbarsBesideRows(this);
    SetMinSize(FromDIP(wxSize(420, 180)));
    Bind(wxEVT_PAINT, &CrossoverDiagram::OnPaint, this);
    Bind(wxEVT_SIZE, &CrossoverDiagram::OnSize, this);
    Bind(wxEVT_DPI_CHANGED, &CrossoverDiagram::OnDpiChanged, this);
    // The thumb events and the steps all go to OnScroll, which tells them apart by type.
    for (const auto type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
                            wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                            wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
        Bind(type, &CrossoverDiagram::OnScroll, this);
    Bind(wxEVT_MOUSEWHEEL, &CrossoverDiagram::OnWheel, this);
    Bind(wxEVT_LEFT_DOWN, &CrossoverDiagram::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CrossoverDiagram::OnLeftUp, this);
    Bind(wxEVT_LEFT_DCLICK, &CrossoverDiagram::OnDoubleClick, this);
    Bind(wxEVT_MOTION, &CrossoverDiagram::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &CrossoverDiagram::OnLeave, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CrossoverDiagram::OnCaptureLost, this);
    Bind(wxEVT_TIMER, &CrossoverDiagram::OnTimer, this);
    // CurrentLayout reads this width, so it has to be known before the first layout is used.
    ComputeLabelColumnWidth();
}

CrossoverDiagram::~CrossoverDiagram()
{
    // Stops ticks before the model and callbacks they use are destroyed.
    animationTimer.Stop();
}

// Makes room for the widest strip title. The names have to match the titles in Paint, and the sum
// its positions: margin 8, square 8 and gap 5 before the text, then 12 before the strips. At 100%
// scaling, a widest title of 70 pixels gives 103. It depends on font and DPI, so OnDpiChanged
// calls it again.
void CrossoverDiagram::ComputeLabelColumnWidth()
{
    wxClientDC dc(this);
    dc.SetFont(GetFont());
    int widest = 0;
    for (const char* text : {"This genome", "Partner", "Offspring"})
        widest = std::max(widest, dc.GetTextExtent(text).GetWidth());
    labelColumnWidth = widest + FromDIP(8) + FromDIP(8) + FromDIP(5) + FromDIP(12);
}

// Computed afresh on each call from the client size, so no stored layout can go out of date after
// a resize.
DiagramLayout CrossoverDiagram::CurrentLayout() const
{
    const wxSize size = GetClientSize();
    return ComputeDiagramLayout(size.GetWidth(), size.GetHeight(), labelColumnWidth,
                                [this](int dip) { return FromDIP(dip); });
}

void CrossoverDiagram::UpdateScrollBar()
{
    const ScrollBarState bar = model.ScrollBar(CurrentLayout());
    SetScrollbar(wxHORIZONTAL, bar.position, bar.thumb, bar.range, true);
}

// For changes that can move, zoom or resize the content: the scroll bar has to follow. Where only
// highlights change, Refresh alone is enough.
void CrossoverDiagram::ViewChanged()
{
    UpdateScrollBar();
    Refresh();
}

void CrossoverDiagram::RemoveTooltip()
{
    UnsetToolTip();
}

// Resets what the outside shows of the hover, the owner's legend and the tooltip. The model's own
// hover state is not touched here.
void CrossoverDiagram::ClearHoverState()
{
    if (onLegendItemHovered)
        onLegendItemHovered(LegendNone);
    RemoveTooltip();
}

// The labels are indexed by side and gene position while painting, so they have to belong to the
// analysis given with them. The timer stops first, so that no tick goes on with the animation of
// the offspring shown before.
void CrossoverDiagram::SetAnalysis(std::shared_ptr<const Crossover::Analysis> analysis, SideLabels sideLabels,
                                   bool resetView)
{
    animationTimer.Stop();
    labels = std::move(sideLabels);
    message.clear();
    // A new analysis may take the place in memory of one gone by: the kept links are keyed on no
    // analysis until a paint finds them the same as the new one's.
    for (std::optional<LinksPicture>* picture : {&keptPlainLinks, &keptLitLinks})
        if (*picture)
            (*picture)->state.analysis = nullptr;
    model.SetAnalysis(std::move(analysis), resetView, CurrentLayout());
    ClearHoverState();
    ViewChanged();
}

// Without an analysis, Paint draws this text centred and nothing else.
void CrossoverDiagram::ShowMessage(const wxString& text)
{
    animationTimer.Stop();
    model.ClearAnalysis();
    labels = {};
    message = text;
    ClearHoverState();
    ViewChanged();
}

// Ignored without an analysis, since an offspring's genes refer to positions in it. A call during
// a running animation stops that one and starts the new one.
void CrossoverDiagram::SetOffspring(const Crossover::Offspring& offspring)
{
    if (!model.GetAnalysis())
        return;
    animationTimer.Stop();
    model.SetOffspring(offspring);
    animationTimer.Start(AnimationPeriodMs);
    Refresh();
}

// Unlike a click, this does not call onLinkSelected, so an owner can pass its own selection in
// without hearing it back.
void CrossoverDiagram::SelectLink(std::int32_t link)
{
    if (!model.SelectLink(link, CurrentLayout()))
        return;
    ViewChanged();
}

void CrossoverDiagram::SetLegendHighlight(CrossoverLegendItem item)
{
    if (item == model.legendHighlight)
        return;
    model.legendHighlight = item;
    Refresh();
}

void CrossoverDiagram::AnimationTick()
{
    if (!model.hasOffspring)
        return;
    // The repaint is requested before the callbacks run. An event reached on the last tick is
    // reported before the end of the animation.
    const CrossoverDiagramModel::TickResult result = model.Tick();
    Refresh();
    if (result.reachedEvent != Crossover::npos && onEventReached)
        onEventReached(result.reachedEvent);
    if (!result.finished)
        return;
    // Stopped before the callback, so that a handler which starts the next offspring's animation
    // does not have its timer stopped afterwards.
    animationTimer.Stop();
    if (onAnimationFinished)
        onAnimationFinished();
}

void CrossoverDiagram::OnTimer(wxTimerEvent&)
{
    AnimationTick();
}

// Which fields of the hit are meaningful depends on its kind: gene hits use side and gene, a link
// hit indexes the analysis's matches, and event and band hits index the model's own lists. An
// empty text means no tooltip, also when there is no analysis.
wxString CrossoverDiagram::TooltipFor(const DiagramHit& hit) const
{
    const auto& analysis = model.GetAnalysis();
    if (!analysis)
        return {};
    switch (hit.kind)
    {
    case HitGene:
    case HitRiskCell:
        return wxString::FromUTF8(DescribeStrandGene(*analysis, labels, hit.side, hit.gene));
    case HitLink:
        return wxString::FromUTF8(
            DescribeCrossoverPoint(*analysis, labels, static_cast<std::size_t>(hit.link)));
    case HitEvent:
    {
        const DiagramEvent& e = model.events[hit.eventIndex];
        return wxString::FromUTF8(DescribeOffspringCrossover(
            *analysis, {e.side, e.position, e.resumePosition, e.offspringPosition, e.kind}));
    }
    case HitBandGene:
    {
        const BandGene& gene = model.bandGenes[hit.bandIndex];
        return wxString::FromUTF8(DescribeOffspringGene(*analysis, labels, hit.bandIndex, gene.side,
                                                        gene.position, gene.extraCopy));
    }
    case HitMissingMarker:
        return "Missing from the offspring: " +
               wxString::FromUTF8(labels[static_cast<std::size_t>(hit.side)][hit.gene].label) + ".";
    case HitNone:
        break;
    }
    return {};
}

void CrossoverDiagram::ShowHoverTooltip()
{
    const wxString text = TooltipFor(model.hover);
    if (text.empty())
        RemoveTooltip();
    else
        SetToolTip(text);
}

void CrossoverDiagram::OnSize(wxSizeEvent& event)
{
    // A sizer laying the window out again sends the size it already has: a diagram of many
    // thousand links is not redrawn for that.
    if (GetClientSize() != laidOutSize)
    {
        laidOutSize = GetClientSize();
        // The view that fitted the old size may reach past the end at the new one, so it is
        // clamped before the scroll bar is set from it.
        model.ClampView(CurrentLayout());
        ViewChanged();
    }
    event.Skip();
}

void CrossoverDiagram::OnDpiChanged(wxDPIChangedEvent& event)
{
    // The label width has to come first, because both calls below take their layout from it.
    ComputeLabelColumnWidth();
    model.ClampView(CurrentLayout());
    ViewChanged();
    event.Skip();
}

void CrossoverDiagram::OnScroll(wxScrollWinEvent& event)
{
    if (event.GetOrientation() != wxHORIZONTAL || !model.GetAnalysis())
        return;
    const wxEventType type = event.GetEventType();
    // Thumb is the kind left for tracking and releasing the thumb; the other six event types are
    // mapped below.
    DiagramScroll kind = DiagramScroll::Thumb;
    if (type == wxEVT_SCROLLWIN_TOP)
        kind = DiagramScroll::Top;
    else if (type == wxEVT_SCROLLWIN_BOTTOM)
        kind = DiagramScroll::Bottom;
    else if (type == wxEVT_SCROLLWIN_LINEUP)
        kind = DiagramScroll::LineUp;
    else if (type == wxEVT_SCROLLWIN_LINEDOWN)
        kind = DiagramScroll::LineDown;
    else if (type == wxEVT_SCROLLWIN_PAGEUP)
        kind = DiagramScroll::PageUp;
    else if (type == wxEVT_SCROLLWIN_PAGEDOWN)
        kind = DiagramScroll::PageDown;
    // The model moves the view, and ViewChanged then sets the bar from it, so the bar shows where
    // the view really ended up.
    model.Scroll(kind, event.GetPosition(), CurrentLayout());
    ViewChanged();
}

void CrossoverDiagram::OnWheel(wxMouseEvent& event)
{
    if (!model.GetAnalysis())
        return;
    // Shift makes an ordinary wheel count as a horizontal one.
    model.Wheel(event.GetX(), event.GetWheelRotation(), event.GetWheelDelta(),
                event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL || event.ShiftDown(), CurrentLayout());
    ViewChanged();
}

void CrossoverDiagram::OnLeftDown(wxMouseEvent& event)
{
    SetFocus();
    model.LeftDown(event.GetX());
    // With the mouse captured, a drag that leaves the window still delivers its motion and its
    // release here. The check avoids capturing twice.
    if (!HasCapture())
        CaptureMouse();
}

void CrossoverDiagram::OnLeftUp(wxMouseEvent& event)
{
    // Released before the callbacks run, so whatever they open can receive the mouse.
    if (HasCapture())
        ReleaseMouse();
    const CrossoverDiagramModel::ClickResult click =
        model.LeftUp(event.GetX(), event.GetY(), CurrentLayout());
    if (click.reachedEvent && onEventReached)
        onEventReached(click.eventIndex);
    if (!click.linkChanged)
        return;
    // The view is brought up to date before the owner hears of the new link.
    ViewChanged();
    if (onLinkSelected)
        onLinkSelected(click.link);
}

// Opens the gene behind what was hit. A link stands for a gene on each side and opens the one in
// this genome, side 0; a gene of the offspring's band opens the parent gene it came from.
void CrossoverDiagram::OnDoubleClick(wxMouseEvent& event)
{
    const auto& analysis = model.GetAnalysis();
    if (!onGeneActivated || !analysis)
        return;
    const DiagramHit hit = model.HitTest(event.GetX(), event.GetY(), CurrentLayout());
    switch (hit.kind)
    {
    case HitGene:
    case HitRiskCell:
    case HitEvent:
    case HitMissingMarker:
        onGeneActivated(hit.side, hit.gene);
        break;
    case HitLink:
        onGeneActivated(0, analysis->matches[static_cast<std::size_t>(hit.link)].thisPosition);
        break;
    case HitBandGene:
    {
        const BandGene& gene = model.bandGenes[hit.bandIndex];
        onGeneActivated(gene.side, gene.position);
        break;
    }
    case HitNone:
        break;
    }
}

void CrossoverDiagram::OnMotion(wxMouseEvent& event)
{
    // Motion overwrites the model's hover, so the old legend item is saved to tell whether the
    // owner's legend has to change.
    const CrossoverLegendItem before = model.hover.legendItem;
    const auto result = model.Motion(event.GetX(), event.GetY(), event.LeftIsDown(), CurrentLayout());
    // A pan moves everything and needs the scroll bar set. A plain change of hover only needs
    // legend, tooltip and a repaint, and any other result needs nothing.
    if (result == CrossoverDiagramModel::MotionResult::Panned)
    {
        ViewChanged();
        return;
    }
    if (result != CrossoverDiagramModel::MotionResult::HoverChanged)
        return;
    if (model.hover.legendItem != before && onLegendItemHovered)
        onLegendItemHovered(model.hover.legendItem);
    ShowHoverTooltip();
    Refresh();
}

void CrossoverDiagram::OnLeave(wxMouseEvent&)
{
    if (!model.Leave())
        return;
    ClearHoverState();
    Refresh();
}

// wxWidgets expects a window that captures the mouse to handle this event. No release will follow,
// so the model is told to end the press.
void CrossoverDiagram::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    model.CaptureLost();
}

void CrossoverDiagram::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
    if (!gc)
        return;
    Paint(*gc, CurrentLayout());
}

// Draws from the bottom layer up: strip backgrounds, genes, the tint of revealed genes, risk
// cells, the selected link's marks, link curves, offspring, and outlines on top. Each layer is
// flushed before the next, as a batch does not keep the order in which colours were added.
void CrossoverDiagram::Paint(wxGraphicsContext& gc, const DiagramLayout& l)
{
    const wxSize size = GetClientSize();
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const auto& analysis = model.GetAnalysis();
    gc.SetFont(GetFont(), text);
    if (!analysis)
    {
        double width = 0;
        double height = 0;
        gc.GetTextExtent(message, &width, &height);
        // A message wider or taller than the window starts at its edge instead of at a negative
        // position.
        gc.DrawText(message, std::max(0.0, (size.GetWidth() - width) / 2),
                    std::max(0.0, (size.GetHeight() - height) / 2));
        return;
    }
    const Crossover::Analysis& a = *analysis;
    const double stripTops[] = {l.thisStripTop, l.partnerStripTop, l.offspringStripTop};
    const char* titles[] = {"This genome", "Partner", "Offspring"};
    const double square = FromDIP(8);
    for (int i = 0; i < 3; ++i)
    {
        const double centre = stripTops[i] + l.stripHeight / 2;
        // The offspring gets no square, as its genes come from both sides and carry their side's
        // colour as a stripe.
        if (i < 2)
        {
            gc.SetPen(*wxTRANSPARENT_PEN);
            gc.SetBrush(wxBrush(ToWx(SideColour(i))));
            gc.DrawRectangle(FromDIP(8), centre - square / 2, square, square);
        }
        double width = 0;
        double height = 0;
        gc.GetTextExtent(titles[i], &width, &height);
        gc.DrawText(titles[i], FromDIP(8) + square + FromDIP(5), centre - height / 2);
    }

    // Set after the titles are drawn, as they lie outside it. From here on, content that is
    // scrolled or wider than the view cannot run into the label column.
    gc.Clip(l.left, 0, l.right - l.left, size.GetHeight());
    const auto columns = model.VisibleColumns(l);
    const auto [x0, fullWidth] = model.BackgroundSpan(l);
    // Zoomed far out, a cell keeps half a pixel so that it does not vanish: a zoom of 0.1 still
    // gives 0.5.
    const double cellWidth = std::max(0.5, model.zoom);
    // A row of the alignment may hold a gene on one side only; the other side then gives npos and
    // has to be skipped.
    const auto geneAt = [&a](std::size_t column, int side)
    { return side == 0 ? a.rows[column].thisPosition : a.rows[column].partnerPosition; };
    const double parentTops[] = {l.thisStripTop, l.partnerStripTop};
    const double riskTops[] = {l.thisRiskTop, l.partnerRiskTop};

    RectBatch batch(gc);
    for (double top : parentTops)
        batch.Add(WithAlpha(text, 18), x0, top, fullWidth, l.stripHeight);
    batch.Flush();

    // A gap separates the genes only where there is room: at zoom 4 a gene is 3 wide, at 3.9 it
    // fills its column.
    const double gap = model.zoom >= 4 ? 1 : 0;
    for (std::size_t c = columns.first; c < columns.last; ++c)
        for (int side = 0; side < 2; ++side)
        {
            const std::size_t gene = geneAt(c, side);
            if (gene == Crossover::npos)
                continue;
            const RgbColour colour = labels[static_cast<std::size_t>(side)][gene].colour;
            batch.Add(ToWx(colour), model.ColumnLeft(c, l), parentTops[side], std::max(0.5, model.zoom - gap),
                      l.stripHeight);
        }
    batch.Flush();

    if (model.hasOffspring)
    {
        // Tints the parent genes the offspring has received so far. The loop walks the band, which
        // can come from any column, so genes outside the visible columns are skipped one by one.
        for (std::size_t i = 0; i < std::min(model.revealedGenes, model.bandGenes.size()); ++i)
        {
            const BandGene& gene = model.bandGenes[i];
            const std::size_t column = a.rowOfGene[static_cast<std::size_t>(gene.side)][gene.position];
            if (column < columns.first || column >= columns.last)
                continue;
            batch.Add(ToWx(SideColour(gene.side), 90), model.ColumnLeft(column, l), parentTops[gene.side],
                      cellWidth, l.stripHeight);
        }
        batch.Flush();
    }

    for (double top : riskTops)
        batch.Add(WithAlpha(text, 12), x0, top, fullWidth, l.riskHeight);
    batch.Flush();
    for (std::size_t c = columns.first; c < columns.last; ++c)
        for (int side = 0; side < 2; ++side)
        {
            const std::size_t gene = geneAt(c, side);
            if (gene == Crossover::npos)
                continue;
            const std::int32_t count = model.PointCount(a.pointOfGene[static_cast<std::size_t>(side)][gene]);
            // A gene without a count leaves the faint background showing, which tells it apart
            // from a low risk.
            if (count > 0)
                batch.Add(ToWx(RiskColour(count)), model.ColumnLeft(c, l), riskTops[side], cellWidth,
                          l.riskHeight);
        }
    batch.Flush();

    if (model.selectedLink >= 0)
    {
        const Crossover::Match& m = a.matches[static_cast<std::size_t>(model.selectedLink)];
        // Marks by key, not by gene: every visible gene on either side whose key would be lost or
        // doubled at one of the link's two points is lit.
        std::vector<bool> marked(a.keys.size(), false);
        for (const std::int32_t point : {m.thisPoint, m.partnerPoint})
        {
            // A negative index means there is no point on that side, and an unreachable point has
            // no effect to show.
            if (point < 0 || !a.points[static_cast<std::size_t>(point)].reachable)
                continue;
            const Crossover::Effect effect = a.PointEffect(static_cast<std::size_t>(point));
            for (const std::size_t key : effect.missing)
                marked[key] = true;
            for (const Crossover::ExtraCopy& extra : effect.extra)
                marked[extra.key] = true;
        }
        for (std::size_t c = columns.first; c < columns.last; ++c)
            for (int side = 0; side < 2; ++side)
            {
                const std::size_t gene = geneAt(c, side);
                if (gene != Crossover::npos && marked[a.geneKeys[static_cast<std::size_t>(side)][gene]])
                    batch.Add(WithAlpha(highlight, 120), model.ColumnLeft(c, l), parentTops[side], cellWidth,
                              l.stripHeight);
            }
        batch.Flush();
        const double s = FromDIP(5);
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(highlight));
        // The base lies above the tip, so this marker points down at this genome's strip; the
        // partner's below points up from under its strip.
        FillTriangle(gc, model.ColumnCentre(a.rowOfGene[0][m.thisPosition], l), l.thisStripTop - 1, s,
                     l.thisStripTop - 1 - s);
        const double partnerTip = l.partnerStripTop + l.stripHeight + 1;
        FillTriangle(gc, model.ColumnCentre(a.rowOfGene[1][m.partnerPosition], l), partnerTip, s,
                     partnerTip + s);
    }

    gc.SetBrush(*wxTRANSPARENT_BRUSH);
    // The links come first and the selected one is stroked over them in the highlight colour,
    // where no other link can cover it.
    PaintLinks(gc, l, text);
    if (const std::optional<LinkStroke> selected = model.SelectedLinkStroke(l))
        StrokeCurve(gc, selected->thisX, selected->partnerX, l, highlight, selected->width);

    PaintOffspring(gc, l);
    PaintOutlines(gc, l);
    gc.ResetClip();
}

// Draws the links from a kept result whenever one still fits. There are two slots, one without a
// lit legend class and one with, so moving on and off the legend does not throw the plain picture
// away. A hover over a link uses the unhovered result with one stroke on top where the model
// allows it.
void CrossoverDiagram::PaintLinks(wxGraphicsContext& gc, const DiagramLayout& l, const wxColour& text)
{
    const double scale = GetContentScaleFactor();
    // The picture kept for a state, lit from the legend or not.
    const auto slotFor = [this](const LinksState& state) -> std::optional<LinksPicture>&
    { return state.litClass == LegendNone ? keptPlainLinks : keptLitLinks; };
    // The things that change the pixels but are no part of LinksState.
    const auto sameDrawing = [&](const LinksPicture& picture)
    { return picture.layout == l && picture.contentScale == scale && picture.text == text; };
    const auto kept = [&](const LinksState& state)
    {
        const std::optional<LinksPicture>& picture = slotFor(state);
        return picture && picture->state == state && sameDrawing(*picture);
    };
    LinksState state = model.CurrentLinksState(l);
    std::optional<LinkStroke> hoveredOver;
    std::optional<std::vector<LinkStroke>> everyLink;
    if (state.hoveredLink >= 0)
    {
        // The links kept from before the hover, with the hovered one drawn over them, where that
        // makes the same picture.
        LinksState unhovered = state;
        unhovered.hoveredLink = -1;
        // An empty answer from HoveredStrokeOver means one stroke on top would not give the right
        // picture, and the links are then drawn with the hover built in.
        if (kept(unhovered))
            hoveredOver = model.HoveredStrokeOver(slotFor(unhovered)->everyLink, l);
        else
        {
            everyLink = model.EveryLinkStrokeUnhovered(l);
            hoveredOver = model.HoveredStrokeOver(*everyLink, l);
            // These strokes were made without the hover. As state still has it, they must not be
            // stored below; EveryLinkStroke makes the right ones.
            if (!hoveredOver)
                everyLink.reset();
        }
        // From here on the unhovered picture is the one looked up, drawn and kept, so moving
        // between links strokes only the hovered one.
        if (hoveredOver)
            state = unhovered;
    }
    std::optional<LinksPicture>& links = slotFor(state);
    if (!kept(state))
    {
        LinksPicture picture;
        picture.everyLink = everyLink ? std::move(*everyLink) : model.EveryLinkStroke(l);
        picture.state = state;
        picture.layout = l;
        picture.contentScale = scale;
        picture.text = text;
        // The same links from another analysis of the same genomes, as an option of the check
        // that leaves them gives.
        if (links && links->everyLink == picture.everyLink && sameDrawing(*links))
            links->state = state;
        else
        {
            // The full list is kept beside the reduced strokes, because the comparison above and
            // HoveredStrokeOver work on it.
            picture.strokes = model.LinkStrokes(picture.everyLink, l, scale);
            if (StrokedIntoImage(picture.strokes))
                picture.image = StrokeLinksImage(picture.strokes, l, text, scale);
            links = std::move(picture);
        }
    }
    if (links->image)
        DrawLinksImage(gc, *links->image);
    else
    {
        // Stroked one by one, the selected link is left to its own stroke: the edges of its
        // antialiased highlight would show the link's own colour under it.
        const std::optional<LinkStroke> selected = model.SelectedLinkStroke(l);
        std::vector<LinkStroke> strokes;
        strokes.reserve(links->strokes.size());
        // Only a stroke standing for a single link is left out. One that stands for several is
        // kept, or the others in it would vanish too.
        for (const LinkStroke& stroke : links->strokes)
            if (!selected || stroke.links != 1 || stroke.thisX != selected->thisX ||
                stroke.partnerX != selected->partnerX)
                strokes.push_back(stroke);
        StrokeLinks(gc, strokes, l, text, scale);
    }
    if (hoveredOver)
        StrokeLinks(gc, {*hoveredOver}, l, text, scale);
}

// Draws the revealed part of the offspring's strip, the missing markers, the crossovers reached so
// far and, while animating, a frame round the newest gene. Paint calls this only with an analysis,
// which is dereferenced unchecked.
void CrossoverDiagram::PaintOffspring(wxGraphicsContext& gc, const DiagramLayout& l)
{
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const Crossover::Analysis& a = *model.GetAnalysis();
    if (!model.hasOffspring)
    {
        const wxString prompt = "Click the Breed button to simulate a single offspring.";
        double width = 0;
        double height = 0;
        gc.GetTextExtent(prompt, &width, &height);
        gc.DrawText(prompt, l.left + FromDIP(4), l.offspringStripTop + (l.stripHeight - height) / 2);
        return;
    }
    const auto [x0, fullWidth] = model.BackgroundSpan(l);
    const double cellWidth = std::max(0.5, model.zoom);
    RectBatch batch(gc);
    batch.Add(WithAlpha(text, 18), x0, l.offspringStripTop, fullWidth, l.stripHeight);
    batch.Flush();

    const std::vector<BandSlice> slices = model.SliceRevealedBand();
    // Three batches let one loop collect all the cells, while the flushes below put the stripes
    // and then the extra copies' tint over the genes.
    RectBatch genes(gc);
    RectBatch stripes(gc);
    RectBatch extras(gc);
    // Slice i belongs to band gene i, so both lists are read with the same index.
    for (std::size_t i = 0; i < slices.size(); ++i)
    {
        const BandGene& gene = model.bandGenes[i];
        const BandCell cell = model.CellOf(slices[i], l);
        if (cell.x + cell.width < l.left || cell.x > l.right)
            continue;
        const double x = cell.x;
        const double y = cell.y;
        const double h = cell.height;
        const double b = cell.stripeHeight;
        genes.Add(ToWx(labels[static_cast<std::size_t>(gene.side)][gene.position].colour), x, y, cellWidth,
                  h);
        // The stripe takes the bottom of the cell and the tint the rest: with a height of 20 and a
        // stripe of 4, the stripe covers 16 to 20 and the tint 0 to 16.
        stripes.Add(ToWx(SideColour(gene.side)), x, y + h - b, cellWidth, b);
        if (gene.extraCopy)
            extras.Add(ToWx(DamageColour, 110), x, y, cellWidth, h - b);
    }
    genes.Flush();
    stripes.Flush();
    extras.Flush();

    // The missing genes are shown once the whole band is revealed, so that the animation does not
    // give away the outcome.
    if (!model.animating && model.revealedGenes >= model.bandGenes.size())
    {
        const double s = FromDIP(4);
        const double tip = l.offspringStripTop + l.stripHeight + 1;
        wxGraphicsPath markers = gc.CreatePath();
        // A key can have several genes on each side, and each of them gets a marker under its own
        // column.
        for (const std::size_t key : model.offspring.effect.missing)
            for (std::size_t side = 0; side < 2; ++side)
                for (const std::size_t gene : a.keyPositions[side][key])
                {
                    const double x = model.ColumnCentre(a.rowOfGene[side][gene], l);
                    AddMissingMarker(markers, x, tip, s);
                }
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(ToWx(DamageColour)));
        gc.FillPath(markers);
    }

    const double parentTops[] = {l.thisStripTop, l.partnerStripTop};
    const std::size_t reached = std::min(model.revealedEvents, model.events.size());
    for (std::size_t e = 0; e < reached; ++e)
    {
        const DiagramEvent& event = model.events[e];
        const int other = 1 - event.side;
        // The curve starts at the gene where copying leaves one parent and ends at the gene where
        // it resumes in the other.
        const double xFrom =
            model.ColumnCentre(a.rowOfGene[static_cast<std::size_t>(event.side)][event.position], l);
        const double xTo =
            model.ColumnCentre(a.rowOfGene[static_cast<std::size_t>(other)][event.resumePosition], l);
        const double yFrom = event.side == 0 ? l.curveTop : l.curveBottom;
        const double yTo = other == 0 ? l.curveTop : l.curveBottom;
        const std::int32_t count = model.PointCount(event.point);
        wxColour colour;
        int eventClass = LegendNone;
        // Without a count, the event takes the colour and legend class of the parent it switches
        // to: from side 1 that is this genome.
        if (count > 0)
        {
            colour = ToWx(RiskColour(count));
            // Risk classes and legend items are compared as plain numbers, here and in
            // PaintOutlines, so their values have to stay in step.
            eventClass = Crossover::RiskClass(count);
        }
        else
        {
            colour = ToWx(SideColour(other));
            eventClass = event.side == 1 ? LegendThisGenome : LegendPartnerGenome;
        }
        const bool hovered = model.hover.kind == HitEvent && model.hover.eventIndex == e;
        // 2.5 normally, 5 when hovered or lit from the legend, and 4 for the newest crossover
        // while the animation runs.
        double width = 2 + 0.5;
        if (hovered || eventClass == model.legendHighlight)
            width = 5;
        else if (model.animating && e + 1 == reached)
            width = 4;
        const double middle = (l.curveTop + l.curveBottom) / 2;
        wxGraphicsPath path = gc.CreatePath();
        path.MoveToPoint(xFrom, yFrom);
        path.AddCurveToPoint(xFrom, middle, xTo, middle, xTo, yTo);
        gc.SetBrush(*wxTRANSPARENT_BRUSH);
        gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(colour).Width(width)));
        gc.StrokePath(path);
        const double s = FromDIP(5);
        // The arrowhead's base lies back along the curve: going down, it is above the tip. With s
        // at 5 it is 8 pixels away.
        const double direction = yTo > yFrom ? -1 : 1;
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(colour));
        FillTriangle(gc, xTo, yTo, s, yTo + direction * 1.6 * s);

        if (event.kind == Crossover::EventNone)
            continue;
        const bool duplication = event.kind == Crossover::EventDuplication;
        const bool lit = model.legendHighlight == (duplication ? LegendExtraCopy : LegendMissingGene);
        const wxColour boxColour = lit ? highlight : ToWx(DamageColour);
        // A duplication boxes the gene the crossover left from, marked +1; any other kind boxes
        // the gene it resumes at on the other side, marked -1.
        const int boxSide = duplication ? event.side : other;
        const std::size_t boxGene = duplication ? event.position : event.resumePosition;
        const double x = model.ColumnLeft(a.rowOfGene[static_cast<std::size_t>(boxSide)][boxGene], l);
        gc.SetBrush(*wxTRANSPARENT_BRUSH);
        gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(boxColour).Width(2)));
        gc.DrawRectangle(x - 1, parentTops[boxSide] - 1, std::max(0.5, model.zoom) + 2, l.stripHeight + 2);
        gc.SetFont(GetFont(), boxColour);
        gc.DrawText(duplication ? "+1" : "-1", x + 3, boxSide == 1 ? l.curveBottom - 18 : l.curveTop + 2);
        // The box's colour was set with the font, so the text colour is put back for what is drawn
        // next.
        gc.SetFont(GetFont(), text);
    }

    // Frames the newest gene twice, in its parent's strip and in the offspring's at the same
    // column. The check for more than zero protects the index one below.
    if (model.animating && model.revealedGenes > 0 && model.revealedGenes <= model.bandGenes.size())
    {
        const BandGene& last = model.bandGenes[model.revealedGenes - 1];
        const double x = model.ColumnLeft(a.rowOfGene[static_cast<std::size_t>(last.side)][last.position], l);
        gc.SetBrush(*wxTRANSPARENT_BRUSH);
        gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(ToWx(SideColour(last.side))).Width(2)));
        for (const double top : {parentTops[last.side], l.offspringStripTop})
            gc.DrawRectangle(x - 2, top - 2, std::max(0.5, model.zoom) + 4, l.stripHeight + 4);
    }
}

// Draws the highlight outlines for what is hovered or lit from the legend, after everything else
// so that nothing covers them. Sizes and positions repeat those of the filled shapes and have to
// change with them.
void CrossoverDiagram::PaintOutlines(wxGraphicsContext& gc, const DiagramLayout& l)
{
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const Crossover::Analysis& a = *model.GetAnalysis();
    gc.SetBrush(*wxTRANSPARENT_BRUSH);
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(highlight).Width(1.5)));
    const double t = 1;
    const double cellWidth = std::max(0.5, model.zoom);
    const double riskTops[] = {l.thisRiskTop, l.partnerRiskTop};
    const double parentTops[] = {l.thisStripTop, l.partnerStripTop};
    const auto columns = model.VisibleColumns(l);
    for (int side = 0; side < 2; ++side)
    {
        // Collected in column order, which gives OutlineCells the ascending edges it needs.
        std::vector<double> lefts;
        for (std::size_t c = columns.first; c < columns.last; ++c)
        {
            const std::size_t gene = side == 0 ? a.rows[c].thisPosition : a.rows[c].partnerPosition;
            if (gene == Crossover::npos)
                continue;
            const std::int32_t count = model.PointCount(a.pointOfGene[static_cast<std::size_t>(side)][gene]);
            const bool hovered =
                model.hover.kind == HitRiskCell && model.hover.side == side && model.hover.gene == gene;
            const bool classLit = count > 0 && Crossover::RiskClass(count) == model.legendHighlight;
            if (hovered || classLit)
                lefts.push_back(model.ColumnLeft(c, l));
        }
        OutlineCells(gc, lefts, cellWidth, riskTops[side], l.riskHeight);
    }
    for (int side = 0; side < 2; ++side)
        if (model.legendHighlight == (side == 0 ? LegendThisGenome : LegendPartnerGenome))
            gc.DrawRectangle(l.left, parentTops[side], l.right - l.left, l.stripHeight);

    if (!model.hasOffspring)
        return;
    const std::vector<BandSlice> slices = model.SliceRevealedBand();
    for (std::size_t i = 0; i < slices.size(); ++i)
    {
        const BandGene& gene = model.bandGenes[i];
        const BandCell cell = model.CellOf(slices[i], l);
        if (cell.x + cell.width < l.left || cell.x > l.right)
            continue;
        const double x = cell.x;
        const double y = cell.y;
        const double h = cell.height;
        const double b = cell.stripeHeight;
        const CrossoverLegendItem sideClass = gene.side == 0 ? LegendThisGenome : LegendPartnerGenome;
        const bool hovered = model.hover.kind == HitBandGene && model.hover.bandIndex == i;
        // One cell has two targets: its stripe stands for the parent it came from, the part above
        // for an extra copy. The hover's legend item says which of them the mouse is on.
        if (model.legendHighlight == sideClass || (hovered && model.hover.legendItem == sideClass))
            gc.DrawRectangle(x - t, y + h - b - t, cellWidth + 2 * t, b + 2 * t);
        if (gene.extraCopy && (model.legendHighlight == LegendExtraCopy ||
                               (hovered && model.hover.legendItem == LegendExtraCopy)))
            gc.DrawRectangle(x - t, y - t, cellWidth + 2 * t, h - b + 2 * t);
    }
    // The missing markers are not shown while the animation runs, so there is nothing to outline.
    if (model.animating)
        return;
    const double s = FromDIP(4);
    const double tip = l.offspringStripTop + l.stripHeight + 1;
    for (const std::size_t key : model.offspring.effect.missing)
        for (int side = 0; side < 2; ++side)
            for (const std::size_t gene : a.keyPositions[static_cast<std::size_t>(side)][key])
            {
                const bool hovered = model.hover.kind == HitMissingMarker && model.hover.side == side &&
                                     model.hover.gene == gene;
                if (model.legendHighlight != LegendMissingGene && !hovered)
                    continue;
                const double x = model.ColumnCentre(a.rowOfGene[static_cast<std::size_t>(side)][gene], l);
                wxGraphicsPath path = gc.CreatePath();
                // Built with the same tip and size as the filled marker, so the outline follows
                // its edge.
                AddMissingMarker(path, x, tip, s);
                gc.StrokePath(path);
            }
}
