/*
 * Shows the crossover diagram and its legend in a real window, sends them pointer, wheel and
 * breeding input, and judges the outcome by the model's state and by pixels. Small builders turn a
 * genome into a pair of strands with labels, the window helper displays it, and a shot of the
 * frame is compared with a colour or with another picture. Where the diagram takes a shortcut for
 * crowded links or cells, the same content is also drawn the slow way as a reference. Layout
 * coordinates belong to the diagram, so reading them from a shot of the frame means adding the
 * diagram's position first. The window has to be laid out before its layout is read, which the
 * helper's constructor waits for.
 */
#include <gtest/gtest.h>

#include <cairo.h>
#include <gdk/gdk.h>
#include <gtk/gtk.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include "../../analysis/crossover/CrossoverTestStrands.h"
#include "app/Preferences.h"
#include "io/GenomeFile.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "support/Fixtures.h"
#include "support/ScopedAppearance.h"
#include "support/WindowTesting.h"
#include "ui/Appearance.h"
#include "ui/ThemeColors.h"
#include "ui/controls/CrossoverDiagram.h"
#include "ui/controls/CrossoverGeneColours.h"
#include "ui/controls/CrossoverLegend.h"

namespace
{
// A diagram with its legend under it, wired as the crossover window wires them.
class DiagramFrame
{
public:
    DiagramFrame()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Crossover diagram", wxDefaultPosition, FrameSize);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        diagram = new CrossoverDiagram(frame);
        legend = new CrossoverLegend(frame);
        // The diagram takes all the spare height and the legend only what it asks for, so the
        // diagram's height depends on how the legend's entries fit the width.
        sizer->Add(diagram, 1, wxEXPAND);
        sizer->Add(legend, 0, wxEXPAND);
        frame->SetSizer(sizer);
        // The count outlives this object, since the frame goes only when the toolkit is idle.
        diagram->Bind(wxEVT_PAINT,
                      [paints = paints](wxPaintEvent& event)
                      {
                          ++*paints;
                          // This handler is bound last and so runs first. Skipping the event
                          // passes it on to the diagram's own paint handler; without that the
                          // paint would be counted but nothing drawn.
                          event.Skip();
                      });
        // Highlighting runs both ways: an entry hovered in the legend lights its part of the
        // diagram, and a part hovered in the diagram marks its legend entry.
        legend->onItemHovered = [this](CrossoverLegendItem item) { diagram->SetLegendHighlight(item); };
        diagram->onLegendItemHovered = [this](CrossoverLegendItem item)
        {
            // Repeated reports of the same item stop here, so the legend repaints only when its
            // entry changes.
            if (legend->highlightedItem == item)
                return;
            legend->highlightedItem = item;
            legend->Refresh();
        };
        // A window manager places the frame before the display maps it, and may give the first
        // frame of a process no room until it is asked for its size again; screen points read
        // after that hold.
        MapWatch mapping;
        // The watch above is made before Show, so that it is already there when the display maps
        // the frame.
        frame->Show();
        mapping.WaitUntilMapped(*frame);
        frame->SetSize(FrameSize);
        RunEventsUntil([this] { return frame->GetSize() == FrameSize; });
        frame->Layout();
        // Tests read the layout as soon as this constructor returns, and a layout worked out from
        // a window without width would give them useless coordinates.
        RunEventsUntil(
            [this]
            { return diagram->GetClientSize().GetWidth() > 0 && legend->GetLegendLayout().height > 0; });
    }
    ~DiagramFrame()
    {
        // The frame goes only when the toolkit is next idle, and a pointer leaving it meanwhile
        // would call back into this object, or into a test's locals, long gone.
        diagram->onLinkSelected = nullptr;
        diagram->onGeneActivated = nullptr;
        diagram->onAnimationFinished = nullptr;
        diagram->onEventReached = nullptr;
        diagram->onLegendItemHovered = nullptr;
        legend->onItemHovered = nullptr;
        frame->Destroy();
        wxTheApp->ProcessPendingEvents();
    }
    // Repaints, and once the toolkit has laid the frame out and painted it, saves it for a look and
    // draws the picture the test reads.
    wxImage Shot(const std::string& name)
    {
        // Taken before Refresh, so that only a paint after this point ends the wait and an earlier
        // picture cannot pass for the new one.
        const int before = *paints;
        frame->Refresh();
        RunEventsUntil(
            [this, before] {
                // The second condition waits for the legend to get the height its own layout
                // wants; until then the frame's split between diagram and legend can still move.
                return *paints > before && legend->GetSize().GetHeight() == legend->GetLegendLayout().height;
            });
        // The saved picture is for people only. The tests read the one drawn afterwards, which
        // covers the whole frame and not just the diagram.
        SaveScreenshot(*frame, name);
        return DrawWindow(*frame);
    }
    // Sends a single wheel event to the diagram at the given x, which is the place the zoom keeps
    // still. Positive notches zoom in and negative ones out; five notches make one rotation of 600
    // against a delta of 120.
    void Wheel(int x, int notches)
    {
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.SetEventObject(diagram);
        wheel.m_x = x;
        wheel.m_y = 60;
        wheel.m_wheelRotation = 120 * notches;
        wheel.m_wheelDelta = 120;
        diagram->ProcessWindowEvent(wheel);
    }

    static inline const wxSize FrameSize{900, 420};
    wxFrame* frame = nullptr;
    CrossoverDiagram* diagram = nullptr;
    CrossoverLegend* legend = nullptr;
    std::shared_ptr<int> paints = std::make_shared<int>(0);
};

// Index 0 of the labels is this genome and index 1 the partner, and each side's labels run in the
// order of its strand's genes.
struct Pair
{
    std::shared_ptr<const Crossover::Analysis> analysis;
    SideLabels labels;
};

// The genome against a copy with two genes far apart swapped (a divisor-th and three divisor-ths
// into it), so that links show.
Pair SwappedPair(const Genome& genome, const SettingsView* settings, std::size_t divisor = 5)
{
    CrossoverSide side;
    std::string error;
    // Only the EXPECT form works here: ASSERT returns without a value, which a function returning
    // a Pair cannot do.
    EXPECT_TRUE(BuildCrossoverSide(genome, "This genome", side, error, CrossoverGeneColours(settings)))
        << error;
    CrossoverSide partner = side;
    // With 100 genes the default divisor of 5 swaps genes 20 and 60, and a divisor of 7 swaps 14
    // and 42. The divisor must be above 3, or the second index would run past the end.
    const std::size_t first = partner.strand.genes.size() / divisor;
    const std::size_t second = first * 3;
    // Genes and labels are joined only by their index, so both lists need the same swap; otherwise
    // the partner's strip would show the wrong names and colours.
    std::swap(partner.strand.genes[first], partner.strand.genes[second]);
    std::swap(partner.labels[first], partner.labels[second]);
    return {Crossover::AnalyzeCrossover(side.strand, partner.strand), {side.labels, partner.labels}};
}

bool SameColour(const wxImage& image, int x, int y, const wxColour& colour)
{
    return image.GetRed(x, y) == colour.Red() && image.GetGreen(x, y) == colour.Green() &&
           image.GetBlue(x, y) == colour.Blue();
}

// The genome's genes repeated until each side holds that many, against itself: every key repeats,
// so the links of a breeder's big genome crowd the diagram.
Pair RepeatedPair(const Genome& genome, std::size_t genes)
{
    CrossoverSide side;
    std::string error;
    EXPECT_TRUE(BuildCrossoverSide(genome, "This genome", side, error, CrossoverGeneColours(nullptr)))
        << error;
    Crossover::Strand strand;
    strand.version = side.strand.version;
    strand.byteLength = 4;
    SideLabels labels;
    // The index wraps round, so three genes asked to fill seven places come as 0, 1, 2, 0, 1, 2,
    // 0. The test for an empty strand ends the loop before the remainder is taken by zero.
    for (std::size_t i = 0; i < genes && !side.strand.genes.empty(); ++i)
    {
        Crossover::StrandGene gene = side.strand.genes[i % side.strand.genes.size()];
        // A copied gene still carries the index of its original, so each gets its place in the
        // long strand; otherwise repeats of one gene would share an index.
        gene.scanIndex = static_cast<std::int32_t>(i);
        strand.byteLength += static_cast<std::uint64_t>(gene.byteLength);
        strand.genes.push_back(gene);
        labels[0].push_back(side.labels[i % side.labels.size()]);
    }
    labels[1] = labels[0];
    return {Crossover::AnalyzeCrossover(strand, strand), labels};
}

// The link strokes alone over the window's background, clipped to the gene area as the diagram
// clips them; one by one onto the window when so asked (as fewer than a thousand are), else as
// the diagram draws that many.
wxImage DrawLinks(const CrossoverDiagram& diagram, const std::vector<LinkStroke>& strokes,
                  bool oneByOne = false)
{
    const wxSize size = diagram.GetClientSize();
    const DiagramLayout layout = diagram.CurrentLayout();
    // A depth of 24 bits has no alpha, so links blend onto the background as they would in a
    // window.
    wxBitmap bitmap(size, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
        dc.Clear();
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
        gc->Clip(layout.left, 0, layout.right - layout.left, size.GetHeight());
        const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
        // Half the thousand from which strokes go by way of an image, so every call in this loop
        // draws straight onto the bitmap.
        constexpr std::size_t Few = 500;
        // When the strokes are not wanted one by one this loop never starts. Otherwise 1,200
        // strokes go in three calls, from 0, 500 and 1,000, the last one cut short by the minimum,
        // and their order is kept because later strokes cover earlier ones.
        for (std::size_t first = 0; oneByOne && first < strokes.size(); first += Few)
            StrokeLinks(*gc,
                        std::vector<LinkStroke>(strokes.begin() + static_cast<std::ptrdiff_t>(first),
                                                strokes.begin() + static_cast<std::ptrdiff_t>(
                                                                      std::min(first + Few, strokes.size()))),
                        layout, text, 1);
        if (!oneByOne)
            StrokeLinks(*gc, strokes, layout, text, 1);
    }
    // By now the inner scope has ended the graphics context and then the device context, so the
    // drawing is finished and the bitmap is free to be read.
    return bitmap.ConvertToImage();
}

// Where the curves run between the risk strips (which light up with the legend too) in a shot of
// the diagram's frame.
wxRect CurvesInShot(const CrossoverDiagram& diagram)
{
    const DiagramLayout layout = diagram.CurrentLayout();
    // The curves may start above the lower edge of the risk strip, so the lower of the two counts.
    // The 2 pixels here and at the bottom keep the strips' softened edges out of the comparison.
    const double top = std::max(layout.curveTop, layout.thisRiskTop + layout.riskHeight) + 2;
    const double bottom = std::min(layout.curveBottom, layout.partnerRiskTop) - 2;
    // Layout values count from the diagram's corner and a shot from the frame's, hence the added
    // position.
    return {diagram.GetPosition() + wxPoint(static_cast<int>(layout.left), static_cast<int>(top)),
            wxSize(static_cast<int>(layout.right - layout.left), static_cast<int>(bottom - top))};
}

struct PictureDifference
{
    // Per channel, red, green and blue.
    double mean[3] = {0, 0, 0};
    // The greatest gap in any single channel at any single pixel. It catches one wrong spot that
    // the means would spread over the whole area and hide.
    int largest = 0;
};

PictureDifference Compare(const wxImage& one, const wxImage& two, const wxRect& area)
{
    PictureDifference difference;
    // The bottom and right of a wxRect are the last pixels inside it, so the loops include them.
    // The area has to lie within both images and must not be empty, as its size divides the sums
    // below.
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
        {
            const int channels[3][2] = {{one.GetRed(x, y), two.GetRed(x, y)},
                                        {one.GetGreen(x, y), two.GetGreen(x, y)},
                                        {one.GetBlue(x, y), two.GetBlue(x, y)}};
            for (int c = 0; c < 3; ++c)
            {
                const int apart = std::abs(channels[c][0] - channels[c][1]);
                difference.mean[c] += apart;
                difference.largest = std::max(difference.largest, apart);
            }
        }
    for (double& mean : difference.mean)
        mean /= static_cast<double>(area.GetWidth()) * area.GetHeight();
    return difference;
}

// The strokes on one surface of the image's size, one after another, as the diagram's image is
// stroked, and its colour and alpha as the image has them.
wxImage StrokedOnOneSurface(const std::vector<LinkStroke>& strokes, const DiagramLayout& l,
                            const wxColour& text, double contentScale, const wxRect& area, const wxSize& size)
{
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.GetWidth(), size.GetHeight());
    cairo_t* cr = cairo_create(surface);
    // The scale is set before the shift, so the shift is in layout units. At a content scale of 2,
    // a point 10 units right of the area's left edge lands on pixel 20.
    cairo_scale(cr, contentScale, contentScale);
    cairo_translate(cr, -area.GetX(), -area.GetY());
    // Strokes reach past the gene area at both sides; the clip cuts them there, as it does in the
    // diagram.
    cairo_rectangle(cr, l.left, area.GetY(), l.right - l.left, area.GetHeight());
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Both control points lie at half height, straight below the start and straight above the end,
    // so every curve leaves and arrives upright.
    const double middle = (l.curveTop + l.curveBottom) / 2;
    for (const LinkStroke& stroke : strokes)
    {
        // A count above zero picks the risk colour; zero means no risk and takes the window's text
        // colour, in both cases with the stroke's own alpha.
        const RgbColour colour =
            stroke.count > 0 ? RiskColour(stroke.count) : RgbColour{text.Red(), text.Green(), text.Blue()};
        cairo_set_source_rgba(cr, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0,
                              stroke.alpha / 255.0);
        cairo_set_line_width(cr, stroke.width);
        cairo_move_to(cr, stroke.thisX, l.curveTop);
        cairo_curve_to(cr, stroke.thisX, middle, stroke.partnerX, middle, stroke.partnerX, l.curveBottom);
        // Each stroke is blended onto those before it, and stroking also clears the path for the
        // next. Drawing all curves as one path would not darken where they cross.
        cairo_stroke(cr);
    }
    cairo_destroy(cr);
    // Cairo asks for a flush before a surface's memory is read directly, or drawing still held
    // back might be missing.
    cairo_surface_flush(surface);
    // The image is not cleared first, since the loops below set every pixel of it.
    wxImage image(size, false);
    image.InitAlpha();
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    for (int y = 0; y < size.GetHeight(); ++y)
        for (int x = 0; x < size.GetWidth(); ++x)
        {
            // Rows are found by the stride, since cairo may pad a row beyond its pixels.
            const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(
                pixels + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface))[x];
            // ARGB32 keeps each pixel as one 32-bit number with alpha in the top byte, so the
            // shifts hold whatever the machine's byte order.
            const std::uint32_t opacity = pixel >> 24;
            const auto channel = [&](int shift) {
                // Cairo stores colours already multiplied by alpha while wxImage wants them plain.
                // A stored 64 at alpha 128 becomes 64 * 255 / 128 = 127, rounded down. A fully
                // clear pixel is given 0, as there is no alpha to divide by.
                return static_cast<unsigned char>(opacity == 0 ? 0 : (pixel >> shift & 0xFF) * 255 / opacity);
            };
            image.SetRGB(x, y, channel(16), channel(8), channel(0));
            image.SetAlpha(x, y, static_cast<unsigned char>(opacity));
        }
    cairo_surface_destroy(surface);
    return image;
}

// The pixels whose colour or alpha differ.
int DifferingPixels(const wxImage& one, const wxImage& two)
{
    // The loops go by the first image's size, so the second must be as large, and both need an
    // alpha channel.
    int differing = 0;
    for (int y = 0; y < one.GetHeight(); ++y)
        for (int x = 0; x < one.GetWidth(); ++x)
            differing += one.GetRed(x, y) != two.GetRed(x, y) || one.GetGreen(x, y) != two.GetGreen(x, y) ||
                                 one.GetBlue(x, y) != two.GetBlue(x, y) ||
                                 one.GetAlpha(x, y) != two.GetAlpha(x, y)
                             ? 1
                             : 0;
    return differing;
}

// The same links as if none of their matches were a risk: faint, so they stack.
std::vector<LinkStroke> WithoutRisk(std::vector<LinkStroke> links)
{
    // The list was taken by value, so the caller's strokes stay as they were and can be compared
    // with these.
    for (LinkStroke& link : links)
    {
        link.count = 0;
        link.alpha = NoRiskLinkAlpha;
    }
    return links;
}
// A risk strip's cells of the given lefts over the strip's colours, outlined by the diagram or each
// in a call of its own.
wxImage OutlinedCells(const std::vector<double>& lefts, double cellWidth, bool oneByOne)
{
    constexpr double Top = 12;
    constexpr double CellHeight = 6;
    constexpr int Width = 400;
    constexpr int Height = 30;
    // Drawn where a window's paint is drawn, in the display server, which blends as the screen
    // does: an image in memory blends the pen's colour over itself now and then a channel off.
    cairo_surface_t* onServer =
        gdk_window_create_similar_surface(gdk_get_default_root_window(), CAIRO_CONTENT_COLOR, Width, Height);
    cairo_t* context = cairo_create(onServer);
    {
        // Wraps the cairo context that draws on the server's surface. The scope around it ends
        // this wrapper before the cairo context under it is destroyed.
        std::unique_ptr<wxGraphicsContext> gc(
            wxGraphicsRenderer::GetDefaultRenderer()->CreateContextFromNativeContext(context));
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
        gc->DrawRectangle(0, 0, Width, Height);
        for (const double x : lefts)
        {
            // The cells change colour halfway across the 400 pixels, so a crowd passing x = 200
            // has its outlines blended over both colours.
            gc->SetBrush(wxBrush(x < 200 ? wxColour(242, 169, 0) : wxColour(214, 39, 40)));
            gc->DrawRectangle(x, Top, cellWidth, CellHeight);
        }
        gc->SetBrush(*wxTRANSPARENT_BRUSH);
        gc->SetPen(
            gc->CreatePen(wxGraphicsPenInfo(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)).Width(1.5)));
        // The reference: every outline stands one pixel outside its cell on each side. A cell at
        // 20 that is 0.5 wide gets a rectangle from 19 to 21.5, so in a crowd the outlines lie
        // over each other many times, and the softened edges build up.
        if (oneByOne)
            for (const double x : lefts)
                gc->DrawRectangle(x - 1, Top - 1, cellWidth + 2, CellHeight + 2);
        else
            OutlineCells(*gc, lefts, cellWidth, Top, CellHeight);
    }
    cairo_destroy(context);
    // Pixels on the display server cannot be read directly, so the result is painted into a
    // surface in memory first.
    cairo_surface_t* read = cairo_image_surface_create(CAIRO_FORMAT_RGB24, Width, Height);
    context = cairo_create(read);
    cairo_set_source_surface(context, onServer, 0, 0);
    // The source operator copies the pixels as they are instead of blending them with what the new
    // surface holds.
    cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
    cairo_paint(context);
    cairo_destroy(context);
    cairo_surface_destroy(onServer);
    cairo_surface_flush(read);
    wxImage image = ImageOfSurface(read);
    cairo_surface_destroy(read);
    return image;
}

} // namespace

TEST(CrossoverDiagramWindow, draws_fixture_pairs_zooms_and_breeds)
{
    Preferences preferences;
    for (const char* name : {"c3-lilo", "c2-export"})
    {
        BRANNOCK_REQUIRE_FIXTURE(path, std::string("genomes/") + name + ".gen");
        Genome genome;
        GenomeReader reader;
        ASSERT_TRUE(LoadGenomeFile(reader, path.string(), genome));
        const Pair pair = SwappedPair(genome, &preferences);
        DiagramFrame window;
        window.diagram->SetAnalysis(pair.analysis, pair.labels, true);
        const DiagramLayout layout = window.diagram->CurrentLayout();
        // The model is a reference and follows every later zoom, selection and hover, while the
        // layout above is a copy from this moment. The checks below join the two.
        const CrossoverDiagramModel& model = window.diagram->GetModel();
        EXPECT_TRUE(model.fitToWidth);
        // With every column fitted into the width there is nothing to scroll, which the default
        // state stands for.
        EXPECT_EQ(model.ScrollBar(layout), ScrollBarState{});

        const wxImage whole = window.Shot(std::string("crossover-") + name + ".png");
        ASSERT_TRUE(whole.IsOk());
        // Genes fill this genome's strip; the curve area between the links is background.
        const wxColour background = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
        // The offsets of 1 and 5 step off the strip's border, so the pixel lies inside a gene's
        // cell and not on an edge.
        const wxPoint stripCell =
            window.diagram->GetPosition() +
            wxPoint(static_cast<int>(layout.left) + 1, static_cast<int>(layout.thisStripTop) + 5);
        EXPECT_FALSE(SameColour(whole, stripCell.x, stripCell.y, background)) << name;
        const wxPoint curveArea =
            window.diagram->GetPosition() +
            wxPoint(static_cast<int>(layout.left) + 1, static_cast<int>(layout.curveTop) + 20);
        EXPECT_TRUE(SameColour(whole, curveArea.x, curveArea.y, background)) << name;

        // Five notches about the swapped gene's column, then a click on its link.
        const std::size_t swapped = pair.analysis->strands[0].genes.size() / 5;
        const double at = model.ColumnCentre(pair.analysis->rowOfGene[0][swapped], layout);
        window.Wheel(static_cast<int>(at), 5);
        EXPECT_FALSE(model.fitToWidth);
        EXPECT_GT(window.diagram->GetScrollRange(wxHORIZONTAL), window.diagram->GetScrollThumb(wxHORIZONTAL));
        // The wheel zooms about the pointer, so the column under it stays put to within one
        // column's width, which is what the zoom measures in pixels.
        EXPECT_NEAR(model.ColumnCentre(pair.analysis->rowOfGene[0][swapped], layout), at, model.zoom);
        // Links count from 0, so -2 can only mean that the callback never came.
        std::int32_t selected = -2;
        window.diagram->onLinkSelected = [&selected](std::int32_t link) { selected = link; };
        wxMouseEvent down(wxEVT_LEFT_DOWN);
        // The column's centre is worked out again, as zooming may have moved it by a little under
        // a column.
        down.m_x = static_cast<int>(model.ColumnCentre(pair.analysis->rowOfGene[0][swapped], layout));
        down.m_y = static_cast<int>(layout.thisStripTop) + 5;
        // The release copies the press and its position and changes only the type. With no
        // movement between them the diagram takes the pair for a click and not for a drag.
        wxMouseEvent up(down);
        up.SetEventType(wxEVT_LEFT_UP);
        window.diagram->ProcessWindowEvent(down);
        window.diagram->ProcessWindowEvent(up);
        EXPECT_GE(selected, 0) << name;
        EXPECT_EQ(model.selectedLink, selected);
        window.Shot(std::string("crossover-") + name + "-zoomed.png");

        // Hovering the legend's "This Genome" highlights that strip.
        const LegendRegion& thisGenome = window.legend->GetLegendLayout().regions[2];
        // The entry is taken by its place in the list, so its identity is checked before its
        // rectangle is used.
        ASSERT_EQ(thisGenome.item, LegendThisGenome);
        wxMouseEvent motion(wxEVT_MOTION);
        motion.m_x = thisGenome.rect.x + 2;
        motion.m_y = thisGenome.rect.y + 2;
        window.legend->ProcessWindowEvent(motion);
        EXPECT_EQ(model.legendHighlight, LegendThisGenome);

        // Breed: the band fills gene by gene and the markers follow at the end.
        std::mt19937 engine(3);
        bool finished = false;
        std::size_t reached = 0;
        window.diagram->onAnimationFinished = [&finished] { finished = true; };
        window.diagram->onEventReached = [&reached](std::size_t) { ++reached; };
        const Crossover::Offspring child = pair.analysis->SimulateOffspring(engine, 0);
        window.diagram->SetOffspring(child);
        EXPECT_TRUE(window.diagram->IsAnimating());
        // The animation advances from the event loop, so events have to be run until it reports
        // its end. The wait gets a limit of its own, as a whole genome is revealed gene by gene.
        ASSERT_TRUE(RunEventsUntil([&finished] { return finished; }, 30000));
        // Each event of the child must be reported once as the band passes it, none skipped or
        // repeated at the end.
        EXPECT_EQ(reached, child.events.size());
        EXPECT_EQ(model.revealedGenes, model.bandGenes.size());
        // Far more notches out than went in: the zoom has to stop at the fitted view and count as
        // fitted again, not shrink past it.
        window.Wheel(static_cast<int>(layout.left) + 2, -20);
        EXPECT_TRUE(model.fitToWidth);
        window.Shot(std::string("crossover-") + name + "-offspring.png");
    }
}

TEST(CrossoverDiagramWindow, paints_a_message_no_rows_and_the_dark_appearance)
{
    DiagramFrame window;
    window.diagram->ShowMessage("Nothing to show yet.");
    // A message takes the place of the analysis, so the diagram must also have let go of it.
    EXPECT_FALSE(window.diagram->GetModel().GetAnalysis());
    window.Shot("crossover-message.png");

    // Two strands without genes give an analysis that exists but has no rows, a different case
    // from having no analysis; drawing it must not fail for want of a column.
    Crossover::Strand empty;
    empty.version = 3;
    window.diagram->SetAnalysis(Crossover::AnalyzeCrossover(empty, empty), {}, true);
    EXPECT_EQ(window.diagram->GetModel().RowCount(), 0u);
    EXPECT_TRUE(window.Shot("crossover-no-rows.png").IsOk());

    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c3-lilo.gen");
    Genome genome;
    GenomeReader reader;
    ASSERT_TRUE(LoadGenomeFile(reader, path.string(), genome));
    const ScopedAppearance dark(Appearance::Dark);
    // A theme without a dark variant stays light whatever is asked for, and the colour checks
    // below would then fail for no fault of the diagram.
    if (!IsDarkTheme())
        GTEST_SKIP() << "the desktop theme has no dark variant";
    // Built after the switch to dark on purpose: a label's colour is settled when the side is
    // built, and the dimmed grey is expected below.
    const Pair pair = SwappedPair(genome, nullptr);
    // Without a colour for its type a gene is the grey, darkened.
    const RgbColour grey = pair.labels[0][0].colour;
    EXPECT_EQ(wxColour(grey.red, grey.green, grey.blue), DimColorForDarkTheme(wxColour(200, 200, 200)));
    window.diagram->SetAnalysis(pair.analysis, pair.labels, true);
    std::mt19937 engine(3);
    // The shot may catch the breeding halfway. Only the corner's background is read from it, which
    // the animation does not change.
    window.diagram->SetOffspring(pair.analysis->SimulateOffspring(engine, 0));
    const wxImage image = window.Shot("crossover-dark.png");
    ASSERT_TRUE(image.IsOk());
    const wxPoint corner = window.diagram->GetPosition() + wxPoint(2, 2);
    // On a light background these two channels would add up to as much as 510, so a sum below 200
    // can only be a dark one.
    EXPECT_LT(image.GetRed(corner.x, corner.y) + image.GetGreen(corner.x, corner.y), 200);
}

TEST(CrossoverDiagramWindow, a_big_genome_s_merged_links_look_as_every_link_drawn)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c3-lilo.gen");
    Genome genome;
    GenomeReader reader;
    ASSERT_TRUE(LoadGenomeFile(reader, path.string(), genome));
    const Pair pair = RepeatedPair(genome, 50000);
    DiagramFrame window;
    window.diagram->SetAnalysis(pair.analysis, pair.labels, true);
    const CrossoverDiagramModel& model = window.diagram->GetModel();
    const DiagramLayout layout = window.diagram->CurrentLayout();
    // Many columns share a pixel at this zoom: 50,000 columns in a frame 900 pixels wide get at
    // most 0.018 pixels each. Without such crowding there would be nothing to merge.
    ASSERT_LT(model.zoom, 0.25);
    // The curve area with the strokes' ends.
    const int margin = window.diagram->FromDIP(5);
    const wxRect curves(static_cast<int>(layout.left), static_cast<int>(layout.curveTop) - margin,
                        static_cast<int>(layout.right - layout.left),
                        static_cast<int>(layout.curveBottom - layout.curveTop) + 2 * margin);

    // The links as the analysis gives them (opaque, as their risk is high), and the same links
    // without risk, which stack.
    const std::vector<LinkStroke> withoutRisk = WithoutRisk(model.EveryLinkStroke(layout));
    // The first case takes the merged strokes as the model gives them. The second calls the
    // merging directly on altered links, since the model itself has no links without risk to offer
    // here.
    const struct
    {
        const char* name;
        std::vector<LinkStroke> every;
        std::vector<LinkStroke> merged;
    } cases[] = {
        {"as analysed", model.EveryLinkStroke(layout), model.LinkStrokes(layout, 1)},
        {"without risk", withoutRisk, MergeCrowdedLinks(withoutRisk, layout, 1)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_GT(c.every.size(), 50000u);
        // Few enough strokes to paint quickly.
        EXPECT_LT(c.merged.size(), c.every.size() / 10);
        const PictureDifference difference =
            Compare(DrawLinks(*window.diagram, c.every), DrawLinks(*window.diagram, c.merged), curves);
        // Merging is an approximation, so a little is allowed: 2 of 255 levels on average and 32
        // at any one pixel.
        for (const double mean : difference.mean)
            EXPECT_LE(mean, 2.0);
        EXPECT_LE(difference.largest, 32);
        // The image the diagram strokes many into is the picture they make stroked one by one.
        const PictureDifference drawnApart =
            Compare(DrawLinks(*window.diagram, c.merged, true), DrawLinks(*window.diagram, c.merged), curves);
        // Here both pictures come from the same merged strokes and differ only in the way they
        // reach the bitmap, so the bounds are much tighter than above.
        for (const double mean : drawnApart.mean)
            EXPECT_LE(mean, 0.05);
        EXPECT_LE(drawnApart.largest, 8);
    }
}

TEST(CrossoverDiagramWindow, the_links_image_stroked_in_bands_is_every_stroke_on_one_surface_to_the_byte)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c3-lilo.gen");
    Genome genome;
    GenomeReader reader;
    ASSERT_TRUE(LoadGenomeFile(reader, path.string(), genome));
    const Pair pair = RepeatedPair(genome, 50000);
    DiagramFrame window;
    window.diagram->SetAnalysis(pair.analysis, pair.labels, true);
    const CrossoverDiagramModel& model = window.diagram->GetModel();
    const DiagramLayout layout = window.diagram->CurrentLayout();
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);

    const std::vector<LinkStroke> withoutRisk = WithoutRisk(model.EveryLinkStroke(layout));
    const std::vector<LinkStroke> asAnalysed = model.LinkStrokes(layout, 1);
    // The highlight is set to the class of a link that is there, so that some strokes come back
    // widened. The strokes are copied out while it is on, and it is cleared again before anything
    // else asks the model.
    window.diagram->SetLegendHighlight(
        static_cast<CrossoverLegendItem>(Crossover::RiskClass(asAnalysed.front().count)));
    const std::vector<LinkStroke> lit = model.LinkStrokes(layout, 1);
    window.diagram->SetLegendHighlight(LegendNone);
    // Wide and narrow strokes running past the view's edges and across the whole of it, where the
    // tiles' rows are cut as well as their columns.
    std::vector<LinkStroke> scattered;
    std::mt19937 engine(11);
    // Ends fall up to 200 pixels outside the gene area on either side, so some strokes come in
    // through the edge and others lie wholly outside.
    std::uniform_real_distribution<double> along(layout.left - 200, layout.right + 200);
    std::uniform_real_distribution<double> width(0.5, 9);
    for (int i = 0; i < 3000; ++i)
    {
        const double from = along(engine);
        // Every third stroke ends anywhere, often crossing the whole view. The others end close to
        // their start: a drawn distance of 500 pixels becomes 10, which keeps them nearly upright.
        const double to = i % 3 == 0 ? along(engine) : from + (along(engine) - from) / 50;
        // Counts alternate between no risk and risk, and alpha runs through 1 to 255 and starts
        // again, so it never becomes 0, which would draw nothing.
        scattered.push_back(
            {from, to, i % 2 == 0 ? 0 : 12, width(engine), static_cast<std::uint8_t>(i % 255 + 1)});
    }
    const struct
    {
        const char* name;
        std::vector<LinkStroke> strokes;
    } cases[] = {
        {"as analysed", asAnalysed},
        {"lit from the legend", lit},
        {"without risk", MergeCrowdedLinks(withoutRisk, layout, 1)},
        {"scattered", scattered},
    };
    for (const auto& c : cases)
        for (const double contentScale : {1.0, 2.0})
        {
            SCOPED_TRACE(testing::Message() << c.name << " at " << contentScale);
            // The result carries the area it covers. The reference is drawn for that same area and
            // the same pixel size, so pixels can be matched by index.
            const LinksImage image = StrokeLinksImage(c.strokes, layout, text, contentScale);
            const wxImage tiled = image.picture.ConvertToImage();
            ASSERT_TRUE(tiled.HasAlpha());
            // Not even one level of difference is allowed: where bands or tiles meet, a stroke
            // must blend as if it had never been cut.
            EXPECT_EQ(DifferingPixels(tiled, StrokedOnOneSurface(c.strokes, layout, text, contentScale,
                                                                 image.area, tiled.GetSize())),
                      0);
        }
}

TEST(CrossoverDiagramWindow, the_links_picture_kept_across_paints_follows_their_changes)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c3-lilo.gen");
    Genome genome;
    GenomeReader reader;
    ASSERT_TRUE(LoadGenomeFile(reader, path.string(), genome));
    // Enough links that they are stroked into an image.
    const Pair pair = RepeatedPair(genome, 10000);
    DiagramFrame window;
    window.diagram->SetAnalysis(pair.analysis, pair.labels, true);
    const CrossoverDiagramModel& model = window.diagram->GetModel();
    const DiagramLayout layout = window.diagram->CurrentLayout();
    // A thousand is where strokes start to go through an image. With fewer, no picture would be
    // kept and the comparisons below would pass without testing it.
    ASSERT_GT(model.LinkStrokes(layout, window.diagram->GetContentScaleFactor()).size(), 1000u);
    const wxRect curves = CurvesInShot(*window.diagram);

    const wxImage plain = window.Shot("crossover-links-plain.png");
    ASSERT_TRUE(plain.IsOk());
    // Their risk class lit from the legend, the links are drawn wider; hovering a gene leaves them.
    const auto linksClass =
        static_cast<CrossoverLegendItem>(Crossover::RiskClass(model.EveryLinkStroke(layout).front().count));
    window.diagram->SetLegendHighlight(linksClass);
    const wxImage lit = window.Shot("crossover-links-lit.png");
    window.diagram->SetLegendHighlight(LegendNone);
    wxMouseEvent motion(wxEVT_MOTION);
    motion.m_x = static_cast<int>(layout.left) + 3;
    motion.m_y = static_cast<int>(layout.thisStripTop) + 3;
    window.diagram->ProcessWindowEvent(motion);
    // Makes sure that the pointer really landed on a gene, or an unchanged picture would prove
    // nothing.
    ASSERT_EQ(model.hover.kind, HitGene);
    const wxImage hovered = window.Shot("crossover-links-hovered.png");
    ASSERT_TRUE(lit.IsOk() && hovered.IsOk());
    EXPECT_GT(Compare(plain, lit, curves).largest, 0);
    // Equal to the very first shot, so the hover has not disturbed the links, and the wider links
    // of the lit picture are gone now that the highlight is cleared.
    EXPECT_EQ(Compare(plain, hovered, curves).largest, 0);

    // A selection moved over the kept links draws as a selection made afresh.
    std::vector<std::int32_t> outOfOrder;
    for (std::size_t m = 0; m < pair.analysis->matches.size() && outOfOrder.size() < 2; ++m)
        if (pair.analysis->matches[m].outOfOrder)
            outOfOrder.push_back(static_cast<std::int32_t>(m));
    ASSERT_EQ(outOfOrder.size(), 2u);
    window.diagram->SelectLink(outOfOrder[0]);
    // This shot is not compared, but it makes the diagram paint the first selection, so the next
    // one really moves over links already drawn.
    window.Shot("crossover-links-selected.png");
    window.diagram->SelectLink(outOfOrder[1]);
    const wxImage moved = window.Shot("crossover-links-selection-moved.png");
    // A second window that never showed the first selection gives the reference. Both frames have
    // the same size, so one rectangle fits both shots.
    DiagramFrame afresh;
    afresh.diagram->SetAnalysis(pair.analysis, pair.labels, true);
    afresh.diagram->SelectLink(outOfOrder[1]);
    const wxImage selected = afresh.Shot("crossover-links-selected-afresh.png");
    ASSERT_TRUE(moved.IsOk() && selected.IsOk());
    EXPECT_EQ(Compare(moved, selected, curves).largest, 0);
}

TEST(CrossoverDiagramWindow, a_new_analysis_where_a_freed_one_lay_is_drawn_from_its_own_links)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c3-lilo.gen");
    Genome genome;
    GenomeReader reader;
    ASSERT_TRUE(LoadGenomeFile(reader, path.string(), genome));
    // The two pairs swap different genes, at a fifth and at a seventh of the strand, so their
    // links run differently.
    const Pair gone = SwappedPair(genome, nullptr);
    const Pair next = SwappedPair(genome, nullptr, 7);
    // As many columns, so that the view fitted to the window is the same.
    ASSERT_EQ(gone.analysis->rows.size(), next.analysis->rows.size());
    DiagramFrame afresh;
    afresh.diagram->SetAnalysis(next.analysis, next.labels, true);
    const wxImage expected = afresh.Shot("crossover-new-analysis-afresh.png");

    DiagramFrame window;
    // Copies the window alone holds, the second made as soon as the first is freed, as a rerun's
    // analysis comes.
    auto shown = std::make_shared<const Crossover::Analysis>(*gone.analysis);
    // Kept only to compare addresses; it is never followed, since what it points to is about to be
    // freed.
    const Crossover::Analysis* const freed = shown.get();
    window.diagram->SetAnalysis(std::move(shown), gone.labels, true);
    const wxImage before = window.Shot("crossover-freed-analysis.png");
    // The window held the only owner of the copy, so replacing it with a message frees the
    // analysis and opens its place for the next one.
    window.diagram->ShowMessage("");
    auto taking = std::make_shared<const Crossover::Analysis>(*next.analysis);
    // The case exists only when the new analysis gets the old one's address, so that a picture
    // remembered by address alone would look current. The allocator does not promise it, so the
    // test is skipped otherwise.
    if (taking.get() != freed)
        GTEST_SKIP() << "the allocator gave the new analysis another place in memory";
    window.diagram->SetAnalysis(std::move(taking), next.labels, true);
    const wxImage after = window.Shot("crossover-new-analysis-where-freed.png");
    ASSERT_TRUE(expected.IsOk() && before.IsOk() && after.IsOk());
    const wxRect curves = CurvesInShot(*window.diagram);
    // The two analyses must look different, or a stale picture would pass the next check
    // unnoticed.
    ASSERT_GT(Compare(before, expected, curves).largest, 0);
    EXPECT_EQ(Compare(after, expected, curves).largest, 0);
}

TEST(CrossoverDiagramWindow, zoomed_in_neighbouring_genes_of_one_colour_keep_the_gap_between_them)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c3-lilo.gen");
    Genome genome;
    GenomeReader reader;
    ASSERT_TRUE(LoadGenomeFile(reader, path.string(), genome));
    Preferences preferences;
    const Pair pair = SwappedPair(genome, &preferences);
    DiagramFrame window;
    window.diagram->SetAnalysis(pair.analysis, pair.labels, true);
    const CrossoverDiagramModel& model = window.diagram->GetModel();
    const DiagramLayout layout = window.diagram->CurrentLayout();
    // Zooms about the left edge until a column is at least 8 pixels wide, enough for a gap of one
    // pixel to show beside the gene's colour.
    while (model.zoom < 8)
        window.Wheel(static_cast<int>(layout.left), 5);
    // Two neighbouring columns of this genome of one colour in view.
    const Crossover::Analysis& a = *pair.analysis;
    // Valid only for a column that holds a gene of this genome, as the position indexes the
    // labels. The loop below therefore tests both columns for npos before it asks for their
    // colours.
    const auto colourOf = [&](std::size_t column)
    { return pair.labels[0][a.rows[column].thisPosition].colour; };
    const auto columns = model.VisibleColumns(layout);
    std::size_t column = columns.first;
    // The limit of two before the end keeps the neighbour inside the visible columns as well. If
    // no pair is found, the loop stops there and the assertion after it fails.
    while (column + 2 < columns.last && (a.rows[column].thisPosition == Crossover::npos ||
                                         a.rows[column + 1].thisPosition == Crossover::npos ||
                                         !(colourOf(column) == colourOf(column + 1))))
        ++column;
    ASSERT_LT(column + 2, columns.last);

    const wxImage shot = window.Shot("crossover-zoomed-gap.png");
    ASSERT_TRUE(shot.IsOk());
    const RgbColour gene = colourOf(column);
    const wxPoint origin = window.diagram->GetPosition();
    const int y = origin.y + static_cast<int>(layout.thisStripTop + layout.stripHeight / 2);
    const auto isGene = [&](double x)
    {
        const int at = origin.x + static_cast<int>(std::floor(x));
        return SameColour(shot, at, y, wxColour(gene.red, gene.green, gene.blue));
    };
    // First the middle of the cell, to show that the colour is found where it should be. Then the
    // gap: if the next column starts at 48.2, the gap covers 47.2 to 48.2, and 47.7 falls in pixel
    // 47, four fifths of which is gap.
    EXPECT_TRUE(isGene(model.ColumnLeft(column, layout) + model.zoom / 2));
    // The pixel that the gap of one pixel between the columns lies mostly in.
    EXPECT_FALSE(isGene(model.ColumnLeft(column + 1, layout) - 0.5));
}

TEST(CrossoverDiagramWindow, a_random_event_of_the_child_boxes_its_gene_and_counts_it)
{
    // Equal strands of 40 distinct genes match one to one, so gene 20 stands in the same column on
    // both sides, and the only marks come from the events set below.
    const auto analysis = Analyze(DistinctStrand(40), DistinctStrand(40));
    SideLabels labels;
    for (std::vector<GeneLabel>& side : labels)
        side.assign(40, GeneLabel{"gene", "Receptor", RgbColour{200, 200, 200}});
    constexpr std::size_t Gene = 20;
    struct EventCase
    {
        const char* name;
        Crossover::EventKind kind;
        std::vector<Crossover::Segment> segments;
        // The parent whose gene is boxed: the one left for a duplication, the one resumed in
        // for a deletion.
        int boxedSide;
    };
    // A segment names a parent and a range of its genes, the end left out. The duplication takes
    // gene 20 from both parents, making 20 + 1 + 20 = 41 genes; the deletion takes it from
    // neither, making 20 + 19 = 39.
    const EventCase cases[] = {
        {"a duplication is +1 on the gene left",
         Crossover::EventDuplication,
         {{0, 0, Gene}, {0, Gene, Gene + 1}, {1, Gene, 40}},
         0},
        {"a deletion is -1 on the gene skipped",
         Crossover::EventDeletion,
         {{0, 0, Gene}, {1, Gene + 1, 40}},
         1},
    };
    // Tells a clear red from the grey genes, the background and the text by loose limits, as
    // softened edges are never the pure colour.
    const auto isDamage = [](const wxImage& image, int x, int y)
    { return image.GetRed(x, y) > 150 && image.GetGreen(x, y) < 110 && image.GetBlue(x, y) < 110; };
    // The ink of each text: a plus has a stroke more than a minus.
    std::vector<int> inks;
    for (const EventCase& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        DiagramFrame window;
        window.diagram->SetAnalysis(analysis, labels, true);
        Crossover::Offspring child;
        child.segments = entry.segments;
        child.events = {{0, Gene, Gene, Gene, entry.kind}};
        window.diagram->SetOffspring(child);
        // Steps the animation by hand to its end instead of waiting for its timer, so the box and
        // text are there for the shot.
        while (window.diagram->IsAnimating())
            window.diagram->AnimationTick();
        const wxImage shot =
            window.Shot(std::string("crossover-event-") + std::to_string(entry.kind) + ".png");
        ASSERT_TRUE(shot.IsOk());
        const DiagramLayout layout = window.diagram->CurrentLayout();
        const wxPoint origin = window.diagram->GetPosition();
        const double left = window.diagram->GetModel().ColumnLeft(analysis->rowOfGene[0][Gene], layout);
        const double stripTops[] = {layout.thisStripTop, layout.partnerStripTop};
        // The text stands inside the curve area next to the boxed strip.
        const double textTops[] = {layout.curveTop + 2, layout.curveBottom - 18};
        const int textHeight = window.diagram->GetCharHeight();
        for (int side = 0; side < 2; ++side)
        {
            const bool boxed = side == entry.boxedSide;
            // The box is drawn just outside the gene's cell, so its edge is looked for one pixel
            // left of the column, at half the strip's height.
            const int edge = origin.x + static_cast<int>(std::floor(left - 1));
            EXPECT_EQ(
                isDamage(shot, edge, origin.y + static_cast<int>(stripTops[side] + layout.stripHeight / 2)),
                boxed)
                << "box on side " << side;
            // Counts the red pixels in a square one character high, starting 3 pixels right of the
            // column's left edge. Both sides are looked at, so a box or text beside the wrong
            // parent fails too.
            int textPixels = 0;
            for (int y = 0; y < textHeight; ++y)
                for (int x = 0; x < textHeight; ++x)
                    textPixels += isDamage(shot, origin.x + static_cast<int>(left) + 3 + x,
                                           origin.y + static_cast<int>(textTops[side]) + y)
                                      ? 1
                                      : 0;
            EXPECT_EQ(textPixels > 0, boxed) << "text beside side " << side;
            if (boxed)
                inks.push_back(textPixels);
        }
    }
    ASSERT_EQ(inks.size(), 2u);
    // The duplication comes first among the cases, so the first count belongs to "+1" and the
    // second to "-1".
    EXPECT_GT(inks[0], inks[1]);
}

TEST(CrossoverDiagramWindow, crowded_risk_cells_outline_as_each_outlined_in_a_call_of_its_own)
{
    // Every row ends inside the 400 pixels of the picture; the first, for example, reaches 20.3 +
    // 16,000 * 0.021 = 356.3.
    const struct
    {
        const char* name;
        double first;
        double zoom;
        std::size_t cells;
        // Every so many columns one without a lit cell, none for 0.
        std::size_t gapEvery;
        // Cells a few pixels apart before the first, as many as this.
        std::size_t fewBefore;
    } cases[] = {
        {"50,000 genes fitted", 20.3, 0.021, 16000, 0, 0},
        {"a few cells apart before a crowd", 40.3, 0.029, 4000, 0, 8},
        {"on a pixel's edge", 20, 0.02, 12000, 0, 0},
        {"gaps among them", 20.6, 0.03, 10000, 7, 0},
        {"short crowds", 20.1, 0.05, 5000, 40, 0},
        {"zoomed in, half a pixel apart", 20.25, 0.5, 700, 0, 0},
        {"a pixel apart", 20, 1, 300, 3, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<double> lefts;
        // Counts down so that the lefts come out rising. For the case with eight cells before the
        // crowd at 40.3 they run from 17.42 to 38, each 2.94 pixels after the last.
        for (std::size_t i = c.fewBefore; i > 0; --i)
            lefts.push_back(c.first - 2.3 - 2.94 * static_cast<double>(i - 1));
        for (std::size_t i = 0; i < c.cells; ++i)
            if (c.gapEvery == 0 || i % c.gapEvery != 0)
                lefts.push_back(c.first + static_cast<double>(i) * c.zoom);
        // Cells never get thinner than half a pixel, so at a zoom of 0.021 each one overlaps more
        // than twenty of its neighbours.
        const double cellWidth = std::max(0.5, c.zoom);
        const wxImage drawn = OutlinedCells(lefts, cellWidth, false);
        const wxImage reference = OutlinedCells(lefts, cellWidth, true);
        // The whole picture has to match exactly, including the softened edges where thousands of
        // outlines are blended over one another.
        EXPECT_EQ(Compare(drawn, reference, wxRect(drawn.GetSize())).largest, 0);
    }
}

TEST(CrossoverDiagramWindow, the_selected_link_shows_no_other_stroke_at_its_edges_lit_or_not)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c3-lilo.gen");
    Genome genome;
    GenomeReader reader;
    ASSERT_TRUE(LoadGenomeFile(reader, path.string(), genome));
    const Pair pair = SwappedPair(genome, nullptr);
    DiagramFrame window;
    window.diagram->SetAnalysis(pair.analysis, pair.labels, true);
    const CrossoverDiagramModel& model = window.diagram->GetModel();
    const DiagramLayout layout = window.diagram->CurrentLayout();
    // Looks for the first match that is out of order and also has a risk count, so that the link
    // is drawn askew and belongs to a class the legend can light.
    std::int32_t link = -1;
    for (std::size_t m = 0; m < pair.analysis->matches.size() && link < 0; ++m)
        if (pair.analysis->matches[m].outOfOrder && model.LinkCount(static_cast<std::int32_t>(m)) > 0)
            link = static_cast<std::int32_t>(m);
    ASSERT_GE(link, 0);
    window.diagram->SelectLink(link);
    const auto linkClass = static_cast<CrossoverLegendItem>(Crossover::RiskClass(model.LinkCount(link)));
    // Lit, the links of this class are drawn wider, and that is when one could show beside the
    // selected link; the second round checks the same with nothing lit.
    for (const CrossoverLegendItem lit : {linkClass, LegendNone})
    {
        SCOPED_TRACE(testing::Message() << "legend entry " << lit);
        window.diagram->SetLegendHighlight(lit);
        const wxImage shot = window.Shot("crossover-selected-link.png");
        ASSERT_TRUE(shot.IsOk());

        // The links but the selected one, then the selected one's highlight, over the background.
        const std::optional<LinkStroke> selected = model.SelectedLinkStroke(layout);
        ASSERT_TRUE(selected);
        std::vector<LinkStroke> others;
        // The strokes do not say which match they come from, so the selected one is recognised by
        // its two ends. It must be left out here, or its own risk colour would show through the
        // highlight's soft edges.
        for (const LinkStroke& stroke : model.LinkStrokes(layout, 1))
            if (stroke.thisX != selected->thisX || stroke.partnerX != selected->partnerX)
                others.push_back(stroke);
        wxImage reference = DrawLinks(*window.diagram, others);
        {
            wxBitmap bitmap(reference);
            wxMemoryDC dc(bitmap);
            std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
            gc->Clip(layout.left, 0, layout.right - layout.left, reference.GetHeight());
            const double middle = (layout.curveTop + layout.curveBottom) / 2;
            // The same curve as the diagram's links, with both control points at half height,
            // drawn last so that it lies on top.
            wxGraphicsPath curve = gc->CreatePath();
            curve.MoveToPoint(selected->thisX, layout.curveTop);
            curve.AddCurveToPoint(selected->thisX, middle, selected->partnerX, middle, selected->partnerX,
                                  layout.curveBottom);
            gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT))
                                         .Width(selected->width)));
            gc->StrokePath(curve);
            // The graphics context must finish and the device context let go of the bitmap, in
            // this order, before the bitmap is converted.
            gc.reset();
            dc.SelectObject(wxNullBitmap);
            reference = bitmap.ConvertToImage();
        }
        // Between the risk strips, where only the links are drawn.
        const int top = static_cast<int>(std::ceil(layout.thisRiskTop + layout.riskHeight + 2));
        const int bottom = static_cast<int>(std::floor(layout.partnerRiskTop - 2));
        const wxRect curves(static_cast<int>(layout.left), top, static_cast<int>(layout.right - layout.left),
                            bottom - top);
        // Cuts the diagram out of the frame's shot, since the reference is only as large as the
        // diagram and both must share one origin.
        const wxImage diagramShot =
            shot.GetSubImage(wxRect(window.diagram->GetPosition(), window.diagram->GetClientSize()));
        EXPECT_EQ(Compare(diagramShot, reference, curves).largest, 0);
    }
}

TEST(CrossoverDiagramWindow, zoomed_in_the_pointer_onto_a_link_and_off_it_paints_the_diagram_once_each)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c3-lilo.gen");
    Genome genome;
    GenomeReader reader;
    ASSERT_TRUE(LoadGenomeFile(reader, path.string(), genome));
    Preferences preferences;
    const Pair pair = SwappedPair(genome, &preferences);
    DiagramFrame window;
    window.diagram->SetAnalysis(pair.analysis, pair.labels, true);
    const CrossoverDiagramModel& model = window.diagram->GetModel();
    const double linkStart = model.EveryLinkStroke(window.diagram->CurrentLayout()).front().thisX;
    // Zoomed in about where a link leaves this genome, so that the scroll bar shows.
    window.Wheel(static_cast<int>(linkStart), 8);
    // Zooming brings up the scroll bar, and the layout can change with it. The layout and the
    // link's position are therefore read only after this wait.
    ASSERT_TRUE(RunEventsUntil([&] { return model.ScrollBar(window.diagram->CurrentLayout()).range > 0; }));
    const DiagramLayout layout = window.diagram->CurrentLayout();
    const LinkStroke link = model.EveryLinkStroke(layout).front();
    // Where the curve starts straight down, the label column, which is the diagram's too, and the
    // legend under the diagram.
    const wxPoint onLink = window.diagram->ClientToScreen(
        wxPoint(static_cast<int>(link.thisX), static_cast<int>(layout.curveTop) + 3));
    const wxPoint labels = window.diagram->ClientToScreen(wxPoint(2, static_cast<int>(layout.curveTop) + 3));
    const wxPoint legend = window.legend->ClientToScreen(wxPoint(2, 2));
    // The simulator moves the real pointer, so the display sends entering, moving and leaving
    // itself. That is why every target is given in screen coordinates.
    wxUIActionSimulator simulator;
    // Starts on the legend, so that the first case has the pointer come into the diagram from
    // outside.
    simulator.MouseMove(legend);
    ASSERT_TRUE(RunEventsUntil([&] { return wxGetMousePosition() == legend; }));
    struct MoveCase
    {
        const char* name;
        // The stops are visited in turn and all count towards one paint. The first case stops at
        // the label column before going on to the link, so the step that enters the window is
        // apart from the one that changes the hover.
        std::vector<wxPoint> path;
        DiagramHitKind hovered;
    };
    // The pointer entering the window moves it nowhere yet.
    const MoveCase cases[] = {{"onto the link", {labels, onLink}, HitLink},
                              {"off the diagram", {legend}, HitNone}};
    // GTK shows a scroll bar drawn over the diagram as the pointer moves over it and fades it out
    // once the pointer rests, painting what lies under it at every step.
    constexpr int FadeOutWaited = 90;
    // Made after the zoom and the first move, as the paints those cause are not part of either
    // case.
    PaintWatch paints(*window.diagram);
    for (const MoveCase& entry : cases)
        EXPECT_EQ(paints.CountPaints(
                      [&]
                      {
                          for (const wxPoint& to : entry.path)
                          {
                              simulator.MouseMove(to);
                              // Waits for each stop, so that two moves are not run together and
                              // the one that enters the window is not lost.
                              ASSERT_TRUE(RunEventsUntil([&] { return wxGetMousePosition() == to; }));
                          }
                          // The pointer's position alone does not show that the diagram has
                          // handled the move, so the wait goes on until the model's hover has
                          // changed too.
                          ASSERT_TRUE(RunEventsUntil([&] { return model.hover.kind == entry.hovered; }));
                      },
                      FadeOutWaited),
                  1)
            << entry.name;
}

// Another grab of the pointer ends a drag as a release would: the pointer moving on scrolls nothing.
TEST(CrossoverDiagramWindow, a_drag_ends_when_another_grab_takes_the_pointer)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c3-lilo.gen");
    Genome genome;
    GenomeReader reader;
    ASSERT_TRUE(LoadGenomeFile(reader, path.string(), genome));
    Preferences preferences;
    const Pair pair = SwappedPair(genome, &preferences);
    DiagramFrame window;
    window.diagram->SetAnalysis(pair.analysis, pair.labels, true);
    const CrossoverDiagramModel& model = window.diagram->GetModel();
    // Zoomed in, so that a drag has columns out of view to scroll to.
    window.Wheel(window.diagram->GetClientSize().x / 2, 8);
    ASSERT_FALSE(model.fitToWidth);
    const wxPoint at(window.diagram->GetClientSize().x / 2, 60);
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    down.SetEventObject(window.diagram);
    down.m_x = at.x;
    down.m_y = at.y;
    window.diagram->ProcessWindowEvent(down);
    // The press has to capture the pointer and start a drag, or losing them later would show
    // nothing.
    ASSERT_TRUE(window.diagram->HasCapture());
    ASSERT_TRUE(model.IsDragging());
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    // Grabs the pointer on the frame's window through GDK itself, going round wxWidgets, as a menu
    // or another program would take it.
    ASSERT_EQ(gdk_seat_grab(seat, gtk_widget_get_window(window.frame->GetHandle()),
                            GDK_SEAT_CAPABILITY_ALL_POINTING, FALSE, nullptr, nullptr, nullptr, nullptr),
              GDK_GRAB_SUCCESS);
    // The display tells of the new grab with the next event it sends.
    wxUIActionSimulator simulator;
    simulator.MouseMove(window.diagram->ClientToScreen(at + wxPoint(1, 1)));
    const bool lost = RunEventsUntil([&window] { return !window.diagram->HasCapture(); });
    // Comes before the assertion, since a failing one leaves the test at once and would keep the
    // pointer grabbed for the tests after it.
    gdk_seat_ungrab(seat);
    ASSERT_TRUE(lost);
    // Losing the capture is not enough: the model has to give up its drag as well, as no release
    // of the button will reach it.
    EXPECT_FALSE(model.IsDragging());
}
