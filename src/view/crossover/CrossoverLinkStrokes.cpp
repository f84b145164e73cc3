#include "view/crossover/CrossoverLinkStrokes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

#include "analysis/crossover/CrossoverAnalysis.h"
#include "utils/RowBands.h"

namespace
{
constexpr std::size_t NoLink = static_cast<std::size_t>(-1);

// The links of one pen whose ends fall in the same quarter pixels; the passes over the rows read
// a packed copy of what they need (GroupStroke).
struct LinkGroup
{
    // The mean ends, once every link is in.
    double thisX = 0;
    double partnerX = 0;
    double thisLow = 0;
    double thisHigh = 0;
    double partnerLow = 0;
    double partnerHigh = 0;
    // The alpha its links stack to, 0 to 1.
    double opacity = 0;
    std::uint32_t pen = 0;
    // Which groups may bury it: those of higher levels.
    std::uint32_t level = 0;
    std::size_t links = 0;
    double thisSum = 0;
    double partnerSum = 0;
    std::size_t firstLink = NoLink;
    std::size_t lastLink = NoLink;
    // An edge shows: drawn link by link.
    bool exposed = false;
    // Left out, as it cannot show: every pixel it touches is one that only its colour touches and
    // that the groups of higher levels hide. Of the groups touching a pixel, those of the highest
    // levels that together hide it are not buried by that pixel, so that it stays hidden.
    bool buried = true;
};

// The risk classes, which are the colours of links.
constexpr std::size_t Colours = 3;
// Groups are buried only under groups of higher levels.
constexpr int LevelBits = 3;
constexpr std::size_t Levels = 1u << LevelBits;

// A curve runs from (x0, top) to (x1, bottom) with both control points at the middle height, so
// at a fraction s of the height its Bézier parameter t solves t^3 - 1.5 t^2 + 1.5 t = s (rising
// in t) for every curve alike, and its x is x0 + (x1 - x0) * (3 t^2 - 2 t^3).
double ParameterAt(double heightFraction)
{
    double low = 0;
    double high = 1;
    for (int i = 0; i < 40; ++i)
    {
        const double t = (low + high) / 2;
        (t * t * t - 1.5 * t * t + 1.5 * t < heightFraction ? low : high) = t;
    }
    return (low + high) / 2;
}

double AlongAt(double heightFraction)
{
    const double t = ParameterAt(heightFraction);
    return 3 * t * t - 2 * t * t * t;
}

// The pixel holding x: std::floor as an integer, without the library call. Most pixels lie right
// of 0, where truncating is all it takes.
inline std::int64_t PixelOf(double x)
{
    const auto truncated = static_cast<std::int64_t>(x);
    if (x >= 0)
        return truncated;
    return truncated - (static_cast<double>(truncated) > x ? 1 : 0);
}

// One row of pixels of the curve area: where the curves are at its top and bottom edges (from 0
// at this genome's end to 1 at the partner's) and how fast they move sideways there (d along /
// dy, at its middle).
struct CurveRow
{
    double alongTop = 0;
    double alongBottom = 0;
    double alongPerPixel = 0;
};

CurveRow RowOfCurves(double rowTop, double rowBottom, const DiagramLayout& layout)
{
    const double height = layout.curveBottom - layout.curveTop;
    const double t = ParameterAt(((rowTop + rowBottom) / 2 - layout.curveTop) / height);
    return {AlongAt((rowTop - layout.curveTop) / height), AlongAt((rowBottom - layout.curveTop) / height),
            (6 * t - 6 * t * t) / (height * (3 * t * t - 3 * t + 1.5))};
}

struct Pen
{
    // The risk class, which gives the colour.
    int colour = 0;
    double width = 0;
    std::uint8_t alpha = 255;
};

// What the passes over the rows read of a group in every row, worked out once and packed
// together: its mean ends and its links' outermost ends, each with how far it moves from this
// genome's end to the partner's, half its pen's width, and what its shade goes by.
struct GroupStroke
{
    GroupStroke(const LinkGroup& group, const Pen& pen)
        : thisX(group.thisX), toPartner(group.partnerX - group.thisX), thisLow(group.thisLow),
          lowToPartner(group.partnerLow - group.thisLow), thisHigh(group.thisHigh),
          highToPartner(group.partnerHigh - group.thisHigh), halfWidth(pen.width / 2), opacity(group.opacity),
          colour(pen.colour), level(group.level)
    {
    }
    double thisX;
    double toPartner;
    double thisLow;
    double lowToPartner;
    double thisHigh;
    double highToPartner;
    double halfWidth;
    double opacity;
    int colour;
    std::uint32_t level;
};

// Where a group's stroke crosses a row of pixels: its span at the row's top and bottom edges and
// the pixels that hold the span's ends.
struct RowSpan
{
    double topLeft = 0;
    double topRight = 0;
    double bottomLeft = 0;
    double bottomRight = 0;
    std::int64_t topFirst = 0;
    std::int64_t topLast = 0;
    std::int64_t bottomFirst = 0;
    std::int64_t bottomLast = 0;
};

// The pixels in which the edges of a group's links lie along a row: [leftEdge, leftEdgeEnd) and
// [rightEdge, rightEdgeEnd).
struct LinkEdges
{
    std::int64_t leftEdge = 0;
    std::int64_t leftEdgeEnd = 0;
    std::int64_t rightEdge = 0;
    std::int64_t rightEdgeEnd = 0;
};

// The span, and the pixels of the links' edges.
struct RowCover : RowSpan, LinkEdges
{
};

inline RowCover CoverOf(const GroupStroke& stroke, const CurveRow& row)
{
    // A stroke crossing the row at a slant is wider along it.
    const double slant = stroke.toPartner * row.alongPerPixel;
    const double half = stroke.halfWidth * std::sqrt(1 + slant * slant);
    const double top = stroke.thisX + stroke.toPartner * row.alongTop;
    const double bottom = stroke.thisX + stroke.toPartner * row.alongBottom;
    const double lowTop = stroke.thisLow + stroke.lowToPartner * row.alongTop;
    const double lowBottom = stroke.thisLow + stroke.lowToPartner * row.alongBottom;
    const double highTop = stroke.thisHigh + stroke.highToPartner * row.alongTop;
    const double highBottom = stroke.thisHigh + stroke.highToPartner * row.alongBottom;
    RowCover cover;
    cover.topLeft = top - half;
    cover.topRight = top + half;
    cover.bottomLeft = bottom - half;
    cover.bottomRight = bottom + half;
    cover.topFirst = PixelOf(cover.topLeft);
    cover.topLast = PixelOf(cover.topRight);
    cover.bottomFirst = PixelOf(cover.bottomLeft);
    cover.bottomLast = PixelOf(cover.bottomRight);
    cover.leftEdge = PixelOf(std::min(lowTop, lowBottom) - half);
    cover.leftEdgeEnd = PixelOf(std::max(highTop, highBottom) - half) + 1;
    cover.rightEdge = PixelOf(std::min(lowTop, lowBottom) + half);
    cover.rightEdgeEnd = PixelOf(std::max(highTop, highBottom) + half) + 1;
    return cover;
}

// What burying reads of a cover: the span and the pixels of the links' edges between which the
// stroke's lie.
struct BuryingCover : RowSpan
{
    explicit BuryingCover(const RowCover& cover = {})
        : RowSpan(cover), leftEdge(cover.leftEdge), rightEdgeEnd(cover.rightEdgeEnd)
    {
    }
    std::int64_t leftEdge = 0;
    std::int64_t rightEdgeEnd = 0;
};

// The share of pixel x that the stroke covers, as the mean of what it covers along the pixel's
// top and bottom edges.
inline double ShareOf(const RowCover& cover, std::int64_t x)
{
    const auto along = [x](double left, double right)
    {
        const auto from = static_cast<double>(x);
        return std::max(0.0, std::min(right, from + 1) - std::max(left, from));
    };
    return (along(cover.topLeft, cover.topRight) + along(cover.bottomLeft, cover.bottomRight)) / 2;
}

// The pixel rows of the curve area and the pixel columns of the gene area: where a stroke shows.
struct CurveArea
{
    explicit CurveArea(const DiagramLayout& layout)
        : first(static_cast<std::int64_t>(std::floor(layout.left))),
          end(static_cast<std::int64_t>(std::ceil(layout.right)))
    {
        for (double y = std::floor(layout.curveTop); y < layout.curveBottom; ++y)
            rows.push_back(
                RowOfCurves(std::max(y, layout.curveTop), std::min(y + 1, layout.curveBottom), layout));
    }
    std::size_t Columns() const { return static_cast<std::size_t>(std::max<std::int64_t>(end - first, 0)); }

    std::vector<CurveRow> rows;
    std::int64_t first = 0;
    std::int64_t end = 0;
};

// The shade of strokes over a pixel is the sum over them of their alpha times the share of the
// pixel they cover; at most e to the minus that shows through them. An edge under strokes of
// this shade changes the pixel by at most 1/16 of the colours apart, a group left out under them
// by at most 1/64.
constexpr double HidingShade = 2.7725887;  // ln 16
constexpr double BuryingShade = 4.1588831; // ln 64

// The pixels of a row that the gene area holds: layers of the shade of the strokes over them, and
// the colour whose strokes alone touch them. The layers of a pixel lie side by side, so that
// finishing a row adds them up together.
template <std::size_t Layers> class RowPixels
{
public:
    explicit RowPixels(const CurveArea& area)
        : area(area), columns(area.Columns()), shade(columns * Layers), runs((columns + 1) * Layers),
          touching((columns + 1) * Colours), soleColour(columns)
    {
    }
    // The pixels of [from, to) in the gene area.
    std::pair<std::int64_t, std::int64_t> Span(std::int64_t from, std::int64_t to) const
    {
        return {std::max(from, area.first), std::min(to, area.end)};
    }
    // Once the row's strokes are added and finished: the shade of every layer over the pixel.
    double* ShadeOver(std::int64_t x) { return &shade[Column(x) * Layers]; }
    bool OnlyTouchedBy(int colour, std::int64_t x) const { return soleColour[Column(x)] == colour; }
    void Clear()
    {
        std::fill(shade.begin(), shade.end(), 0.0);
        std::fill(runs.begin(), runs.end(), 0.0);
        std::fill(touching.begin(), touching.end(), 0);
    }
    // Adds the group's stroke over the pixels it touches, its shade to the layer.
    template <typename Cover> void Add(std::size_t layer, double opacity, int colour, const Cover& cover)
    {
        const auto [from, to] = Span(cover.leftEdge, cover.rightEdgeEnd);
        if (from < to)
        {
            ++touching[Column(from) * Colours + static_cast<std::size_t>(colour)];
            --touching[Column(to) * Colours + static_cast<std::size_t>(colour)];
        }
        AddShare(layer, cover.topLeft, cover.topRight, cover.topFirst, cover.topLast, opacity / 2);
        AddShare(layer, cover.bottomLeft, cover.bottomRight, cover.bottomFirst, cover.bottomLast,
                 opacity / 2);
    }
    void Finish()
    {
        // Each layer's runs add up along the row as they did one layer at a time.
        std::array<double, Layers> run{};
        std::array<std::int32_t, Colours> strokes{};
        for (std::size_t x = 0; x < columns; ++x)
        {
            double* over = &shade[x * Layers];
            const double* starting = &runs[x * Layers];
            for (std::size_t layer = 0; layer < Layers; ++layer)
            {
                run[layer] += starting[layer];
                over[layer] += run[layer];
            }
            int sole = NoColour;
            for (std::size_t colour = 0; colour < Colours; ++colour)
            {
                strokes[colour] += touching[x * Colours + colour];
                if (strokes[colour] > 0)
                    sole = sole == NoColour ? static_cast<int>(colour) : ManyColours;
            }
            soleColour[x] = sole;
        }
    }

private:
    std::size_t Column(std::int64_t x) const { return static_cast<std::size_t>(x - area.first); }
    void AddRun(std::size_t layer, std::int64_t from, std::int64_t to, double value)
    {
        std::tie(from, to) = Span(from, to);
        if (from >= to)
            return;
        runs[Column(from) * Layers + layer] += value;
        runs[Column(to) * Layers + layer] -= value;
    }
    void AddAt(std::size_t layer, std::int64_t x, double value)
    {
        if (x >= area.first && x < area.end)
            shade[Column(x) * Layers + layer] += value;
    }
    // Adds the value times the share of each pixel that [left, right) covers along one edge of
    // the row, from the pixel holding left to the one holding right: whole pixels between two
    // partly covered ones.
    void AddShare(std::size_t layer, double left, double right, std::int64_t first, std::int64_t last,
                  double value)
    {
        if (first == last)
            return AddAt(layer, first, value * (right - left));
        AddAt(layer, first, value * (static_cast<double>(first + 1) - left));
        AddRun(layer, first + 1, last, value);
        AddAt(layer, last, value * (right - static_cast<double>(last)));
    }

    const CurveArea& area;
    std::size_t columns;
    std::vector<double> shade;
    // Per pixel and layer, what starts and ends there of the shade of the strokes that cover the
    // pixels between whole along an edge.
    std::vector<double> runs;
    // Per pixel and colour, the strokes that start and end touching it: counts, which add up the
    // same in any order, so that consecutive strokes at one pixel do not wait on each other.
    std::vector<std::int32_t> touching;
    // The colour whose strokes alone touch the pixel.
    static constexpr int NoColour = -1;
    static constexpr int ManyColours = -2;
    std::vector<int> soleColour;
};

// The pixels of a row that fail each of some tests, counted so that a span of them is checked at
// once. The counts of a pixel lie side by side.
template <std::size_t Tests> class FailingPixels
{
public:
    explicit FailingPixels(const CurveArea& area) : area(area), before((area.Columns() + 1) * Tests) {}
    // fails(x, failing) sets failing[t] for each test t that pixel x fails.
    template <typename Test> void Count(const Test& fails)
    {
        std::array<bool, Tests> failing{};
        for (std::int64_t x = area.first; x < area.end; ++x)
        {
            fails(x, failing);
            const std::size_t at = Column(x) * Tests;
            for (std::size_t test = 0; test < Tests; ++test)
                before[at + Tests + test] = before[at + test] + (failing[test] ? 1 : 0);
        }
    }
    bool AllPass(std::size_t test, std::int64_t from, std::int64_t to) const
    {
        from = std::max(from, area.first);
        to = std::min(to, area.end);
        return from >= to || before[Column(to) * Tests + test] == before[Column(from) * Tests + test];
    }

private:
    std::size_t Column(std::int64_t x) const { return static_cast<std::size_t>(x - area.first); }

    const CurveArea& area;
    std::vector<std::uint32_t> before;
};

// What a group comes to over some rows of the curve area: one flag per group.
using GroupFlags = std::vector<char>;

// The rows of the area in bands, each worked out on a thread of its own from a copy of the flags
// the pass starts from; what a band finds for a group does not depend on the other rows. The
// flags of each band, in band order.
template <typename RowsPass>
std::vector<GroupFlags> InBandsOfRows(const CurveArea& area, const GroupFlags& start, const RowsPass& pass)
{
    const std::size_t rows = area.rows.size();
    // Past six bands the threads, which all read every group in every row, cost more processor time
    // than they save in time.
    const std::size_t bands = RowBandCount(rows, 6);
    std::vector<GroupFlags> flags(bands, start);
    // Every band aside: the calling thread, the interface's, only waits.
    RunInBandsAside(EvenBandEnds(rows, bands), [&](std::size_t band, std::size_t firstRow, std::size_t endRow)
                    { pass(firstRow, endRow, flags[band]); });
    return flags;
}

// Covers are worked out this many groups at a time, few enough to stay in the nearest cache.
constexpr std::size_t CoversAtOnce = 256;

// Marks the groups buried, with a layer of shade for each colour and level.
void MarkBuriedGroups(std::vector<LinkGroup>& groups, const std::vector<Pen>& pens, const CurveArea& area)
{
    const auto layer = [](int colour, std::size_t level)
    { return static_cast<std::size_t>(colour) * Levels + level; };
    // What lies above each level but the lowest may bury it.
    const auto above = [](int colour, std::size_t level)
    { return static_cast<std::size_t>(colour) * (Levels - 1) + level - 1; };
    std::vector<GroupStroke> strokes;
    strokes.reserve(groups.size());
    for (const LinkGroup& group : groups)
        strokes.emplace_back(group, pens[group.pen]);
    const auto buryInRows = [&](std::size_t firstRow, std::size_t endRow, GroupFlags& buried)
    {
        RowPixels<Colours * Levels> pixels(area);
        FailingPixels<Colours*(Levels - 1)> unburied(area);
        // The pixels in which the edges of each group's links lie.
        std::vector<std::pair<std::int64_t, std::int64_t>> edges(groups.size());
        // The groups the band may still bury, in order: none of the highest level, which nothing
        // lies above.
        std::vector<std::size_t> candidates;
        for (std::size_t g = 0; g < groups.size(); ++g)
        {
            buried[g] = static_cast<char>(buried[g] && strokes[g].level + 1 < Levels);
            if (buried[g])
                candidates.push_back(g);
        }
        std::array<BuryingCover, CoversAtOnce> covers;
        for (std::size_t r = firstRow; r < endRow; ++r)
        {
            const CurveRow& row = area.rows[r];
            pixels.Clear();
            for (std::size_t first = 0; first < groups.size(); first += CoversAtOnce)
            {
                const std::size_t end = std::min(groups.size(), first + CoversAtOnce);
                // The covers first, in a loop of their own: the groups' square roots and
                // roundings then overlap, where between the additions each waited for the one
                // before.
                for (std::size_t g = first; g < end; ++g)
                {
                    covers[g - first] = BuryingCover(CoverOf(strokes[g], row));
                    edges[g] = {covers[g - first].leftEdge, covers[g - first].rightEdgeEnd};
                }
                for (std::size_t g = first; g < end; ++g)
                    pixels.Add(layer(strokes[g].colour, strokes[g].level), strokes[g].opacity,
                               strokes[g].colour, covers[g - first]);
            }
            pixels.Finish();
            // Each level's shade takes in those of the levels above it; then, per colour and
            // level, the pixels that what lies above the level does not bury.
            unburied.Count(
                [&](std::int64_t x, auto& failing)
                {
                    double* over = pixels.ShadeOver(x);
                    for (int colour = 0; colour < static_cast<int>(Colours); ++colour)
                        for (std::size_t level = Levels - 1; level-- > 0;)
                            over[layer(colour, level)] += over[layer(colour, level + 1)];
                    for (int colour = 0; colour < static_cast<int>(Colours); ++colour)
                        for (std::size_t level = 1; level < Levels; ++level)
                            failing[above(colour, level)] = !(over[layer(colour, level)] >= BuryingShade &&
                                                              pixels.OnlyTouchedBy(colour, x));
                });
            std::size_t kept = 0;
            for (const std::size_t g : candidates)
            {
                const bool stays = unburied.AllPass(above(strokes[g].colour, strokes[g].level + 1),
                                                    edges[g].first, edges[g].second);
                buried[g] = static_cast<char>(stays);
                candidates[kept] = g;
                kept += stays ? 1 : 0;
            }
            candidates.resize(kept);
        }
    };
    GroupFlags start(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g)
        start[g] = groups[g].buried;
    // Buried where every band buries it.
    const std::vector<GroupFlags> bands = InBandsOfRows(area, start, buryInRows);
    for (std::size_t g = 0; g < groups.size(); ++g)
        groups[g].buried =
            std::all_of(bands.begin(), bands.end(), [g](const GroupFlags& band) { return band[g]; });
}

// Marks the groups still drawn whose edge shows somewhere: a pixel of a link's edge where merging
// changes more than 1/16 of the colours apart, under the other strokes of its colour still drawn.
void MarkExposedGroups(std::vector<LinkGroup>& groups, const std::vector<Pen>& pens, const CurveArea& area)
{
    // The groups still drawn, in order.
    std::vector<std::size_t> drawn;
    std::vector<GroupStroke> strokes;
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (!groups[g].buried)
        {
            drawn.push_back(g);
            strokes.emplace_back(groups[g], pens[groups[g].pen]);
        }
    const auto exposeInRows = [&](std::size_t firstRow, std::size_t endRow, GroupFlags& exposed)
    {
        RowPixels<Colours> pixels(area);
        FailingPixels<Colours> hiding(area);
        // The pixels in which the edges of each group's links lie.
        std::vector<LinkEdges> edges(drawn.size());
        std::array<RowCover, CoversAtOnce> covers;
        for (std::size_t r = firstRow; r < endRow; ++r)
        {
            const CurveRow& row = area.rows[r];
            pixels.Clear();
            for (std::size_t first = 0; first < drawn.size(); first += CoversAtOnce)
            {
                const std::size_t end = std::min(drawn.size(), first + CoversAtOnce);
                for (std::size_t d = first; d < end; ++d)
                {
                    covers[d - first] = CoverOf(strokes[d], row);
                    edges[d] = covers[d - first];
                }
                for (std::size_t d = first; d < end; ++d)
                    pixels.Add(static_cast<std::size_t>(strokes[d].colour), strokes[d].opacity,
                               strokes[d].colour, covers[d - first]);
            }
            pixels.Finish();
            // Pixels that hide any edge: no stroke is more than opaque.
            hiding.Count(
                [&](std::int64_t x, auto& failing)
                {
                    const double* over = pixels.ShadeOver(x);
                    for (std::size_t colour = 0; colour < Colours; ++colour)
                        failing[colour] = !(over[colour] >= HidingShade + 1);
                });
            for (std::size_t d = 0; d < drawn.size(); ++d)
            {
                const std::size_t g = drawn[d];
                const LinkGroup& group = groups[g];
                if (exposed[g])
                    continue;
                const auto colour = static_cast<std::size_t>(strokes[d].colour);
                const LinkEdges& edge = edges[d];
                const bool leftHidden = hiding.AllPass(colour, edge.leftEdge, edge.leftEdgeEnd);
                const bool rightHidden = hiding.AllPass(colour, edge.rightEdge, edge.rightEdgeEnd);
                if (leftHidden && rightHidden)
                    continue;
                // Worked out again, as the covers of a row are kept a few at a time.
                const RowCover cover = CoverOf(strokes[d], row);
                const Pen& pen = pens[group.pen];
                // What merging changes in the pixel: the share its links stacked cover, less the
                // share its one stroke does, under what the other strokes let through.
                const auto shows = [&](std::int64_t from, std::int64_t to)
                {
                    const auto [inFrom, inTo] = pixels.Span(from, to);
                    for (std::int64_t x = inFrom; x < inTo; ++x)
                    {
                        const double share = ShareOf(cover, x);
                        const double stacked =
                            1 - std::pow(1 - pen.alpha / 255.0 * share, static_cast<double>(group.links));
                        const double merged = group.opacity * share;
                        if (std::exp(merged - pixels.ShadeOver(x)[colour]) * (stacked - merged) > 1.0 / 16)
                            return true;
                    }
                    return false;
                };
                exposed[g] = (!leftHidden && shows(edge.leftEdge, edge.leftEdgeEnd)) ||
                             (!rightHidden && shows(edge.rightEdge, edge.rightEdgeEnd));
            }
        }
    };
    GroupFlags start(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g)
        start[g] = groups[g].exposed;
    // Exposed where any band exposes it.
    const std::vector<GroupFlags> bands = InBandsOfRows(area, start, exposeInRows);
    for (std::size_t g = 0; g < groups.size(); ++g)
        groups[g].exposed =
            std::any_of(bands.begin(), bands.end(), [g](const GroupFlags& band) { return band[g]; });
}

// The quarter pixels that a group's ends fall in, and its pen.
struct GroupKey
{
    std::int64_t thisQuarter = 0;
    std::int64_t partnerQuarter = 0;
    std::size_t pen = 0;
    bool operator==(const GroupKey&) const = default;
};

struct GroupKeyHash
{
    std::size_t operator()(const GroupKey& key) const
    {
        const auto mix = [](std::uint64_t hash, std::uint64_t value)
        { return (hash ^ value) * 0x9E3779B97F4A7C15ull; };
        return static_cast<std::size_t>(mix(mix(mix(0, static_cast<std::uint64_t>(key.thisQuarter)),
                                                static_cast<std::uint64_t>(key.partnerQuarter)),
                                            key.pen));
    }
};
} // namespace

std::uint8_t StackedAlpha(std::uint8_t alpha, std::size_t strokes)
{
    const double through = std::pow(1.0 - alpha / 255.0, static_cast<double>(strokes));
    return static_cast<std::uint8_t>(std::lround(255.0 * (1.0 - through)));
}

std::vector<LinkStroke> MergeCrowdedLinks(const std::vector<LinkStroke>& links, const DiagramLayout& layout,
                                          double pixelsPerUnit)
{
    // Worked out in the pixels of the screen.
    DiagramLayout screen = layout;
    for (double* length : {&screen.left, &screen.right, &screen.curveTop, &screen.curveBottom})
        *length *= pixelsPerUnit;
    std::vector<Pen> pens;
    std::map<std::tuple<int, double, std::uint8_t>, std::size_t> penIndex;
    std::vector<LinkGroup> groups;
    // Looked up once a link: hashed.
    std::unordered_map<GroupKey, std::size_t, GroupKeyHash> groupIndex;
    groupIndex.reserve(links.size());
    std::vector<std::size_t> nextLink(links.size(), NoLink);
    const auto quarterPixel = [](double x) { return static_cast<std::int64_t>(std::floor(x * 4)); };
    for (std::size_t i = 0; i < links.size(); ++i)
    {
        LinkStroke link = links[i];
        link.thisX *= pixelsPerUnit;
        link.partnerX *= pixelsPerUnit;
        const auto [pen, newPen] =
            penIndex.try_emplace({Crossover::RiskClass(link.count), link.width, link.alpha}, pens.size());
        if (newPen)
            pens.push_back({Crossover::RiskClass(link.count), link.width * pixelsPerUnit, link.alpha});
        const auto [found, newGroup] = groupIndex.try_emplace(
            GroupKey{quarterPixel(link.thisX), quarterPixel(link.partnerX), pen->second}, groups.size());
        if (newGroup)
        {
            LinkGroup group;
            group.pen = static_cast<std::uint32_t>(pen->second);
            group.thisLow = group.thisHigh = link.thisX;
            group.partnerLow = group.partnerHigh = link.partnerX;
            group.firstLink = i;
            groups.push_back(group);
        }
        LinkGroup& group = groups[found->second];
        if (group.lastLink != NoLink)
            nextLink[group.lastLink] = i;
        group.lastLink = i;
        ++group.links;
        group.thisSum += link.thisX;
        group.partnerSum += link.partnerX;
        group.thisLow = std::min(group.thisLow, link.thisX);
        group.thisHigh = std::max(group.thisHigh, link.thisX);
        group.partnerLow = std::min(group.partnerLow, link.partnerX);
        group.partnerHigh = std::max(group.partnerHigh, link.partnerX);
    }
    for (LinkGroup& group : groups)
    {
        group.thisX = group.thisSum / static_cast<double>(group.links);
        group.partnerX = group.partnerSum / static_cast<double>(group.links);
        group.opacity = StackedAlpha(pens[group.pen].alpha, group.links) / 255.0;
        group.buried = screen.curveBottom > screen.curveTop;
    }
    // Scattered, so that a group's neighbours on either side may be of higher levels.
    for (std::size_t g = 0; g < groups.size(); ++g)
        groups[g].level =
            static_cast<std::uint32_t>(static_cast<std::uint32_t>(g) * 2654435761u) >> (32 - LevelBits);
    if (screen.curveBottom > screen.curveTop)
    {
        const CurveArea area(screen);
        MarkBuriedGroups(groups, pens, area);
        MarkExposedGroups(groups, pens, area);
    }

    std::vector<LinkStroke> strokes;
    for (const LinkGroup& group : groups)
    {
        if (group.buried)
            continue;
        if (group.exposed)
        {
            for (std::size_t i = group.firstLink; i != NoLink; i = nextLink[i])
                strokes.push_back(links[i]);
            continue;
        }
        LinkStroke merged = links[group.firstLink];
        merged.thisX = group.thisX / pixelsPerUnit;
        merged.partnerX = group.partnerX / pixelsPerUnit;
        merged.links = group.links;
        merged.alpha = StackedAlpha(merged.alpha, group.links);
        strokes.push_back(merged);
    }
    return strokes;
}
