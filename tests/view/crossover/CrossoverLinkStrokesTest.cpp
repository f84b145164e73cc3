#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analysis/crossover/CrossoverAnalysis.h"
#include "view/crossover/CrossoverDiagramLayout.h"
#include "view/crossover/CrossoverLinkStrokes.h"

namespace
{
int Same(int dip)
{
    return dip;
}

// Links side by side an eighth of a pixel apart at both ends: two to each quarter pixel.
std::vector<LinkStroke> Band(std::size_t links, std::int32_t count, std::uint8_t alpha)
{
    std::vector<LinkStroke> band;
    for (std::size_t i = 0; i < links; ++i)
        band.push_back(
            {200 + 0.125 * static_cast<double>(i), 300 + 0.125 * static_cast<double>(i), count, 2, alpha, 1});
    return band;
}

std::size_t LinksOf(const std::vector<LinkStroke>& strokes)
{
    std::size_t links = 0;
    for (const LinkStroke& stroke : strokes)
        links += stroke.links;
    return links;
}

// A digest of the strokes, as they are drawn.
std::uint64_t DigestOf(const std::vector<LinkStroke>& strokes)
{
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](std::int64_t value)
    {
        hash ^= static_cast<std::uint64_t>(value);
        hash *= 1099511628211ull;
    };
    for (const LinkStroke& stroke : strokes)
    {
        mix(std::llround(stroke.thisX * 4096));
        mix(std::llround(stroke.partnerX * 4096));
        mix(stroke.count);
        mix(std::llround(stroke.width * 16));
        mix(stroke.alpha);
        mix(static_cast<std::int64_t>(stroke.links));
    }
    return hash;
}

// Numbers for made-up crowds, the same every run.
class CrowdNumbers
{
public:
    explicit CrowdNumbers(std::uint32_t seed) : seed(seed) {}
    std::uint32_t operator()()
    {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    }

private:
    std::uint32_t seed;
};

// The crowd merged on screens of one and two pixels to the unit comes to the strokes pinned for
// each, with links left out, merged and drawn one by one.
void ExpectPinnedStrokes(const std::vector<LinkStroke>& links, const DiagramLayout& layout,
                         std::uint64_t onePixelDigest, std::uint64_t twoPixelsDigest)
{
    for (const auto& [pixelsPerUnit, digest] :
         {std::pair(1.0, onePixelDigest), std::pair(2.0, twoPixelsDigest)})
    {
        SCOPED_TRACE(pixelsPerUnit);
        const std::vector<LinkStroke> strokes = MergeCrowdedLinks(links, layout, pixelsPerUnit);
        EXPECT_EQ(DigestOf(strokes), digest);
        EXPECT_LT(LinksOf(strokes), links.size());
        EXPECT_TRUE(
            std::any_of(strokes.begin(), strokes.end(), [](const LinkStroke& s) { return s.links > 1; }));
        EXPECT_TRUE(
            std::any_of(strokes.begin(), strokes.end(), [](const LinkStroke& s) { return s.links == 1; }));
    }
}
} // namespace

TEST(CrossoverLinkStrokes, strokes_stack_to_one_minus_what_each_lets_through)
{
    EXPECT_EQ(StackedAlpha(110, 0), 0);
    EXPECT_EQ(StackedAlpha(110, 1), 110);
    EXPECT_EQ(StackedAlpha(110, 2), 173);
    EXPECT_EQ(StackedAlpha(110, 30), 255);
    EXPECT_EQ(StackedAlpha(255, 5), 255);
}

TEST(CrossoverLinkStrokes, a_crowd_merges_inside_and_keeps_its_links_where_its_edge_shows)
{
    const DiagramLayout layout = ComputeDiagramLayout(600, 300, 100, Same);
    const struct
    {
        const char* name;
        std::int32_t count;
        std::uint8_t alpha;
    } pens[] = {{"risky, opaque", 12, 255}, {"without risk", 0, NoRiskLinkAlpha}};
    for (const auto& pen : pens)
    {
        SCOPED_TRACE(pen.name);
        const std::vector<LinkStroke> band = Band(160, pen.count, pen.alpha);
        const std::vector<LinkStroke> strokes = MergeCrowdedLinks(band, layout, 1);
        EXPECT_LE(LinksOf(strokes), band.size());
        EXPECT_LT(strokes.size(), band.size() * 2 / 3);
        // Inside, the two links of a quarter pixel are one stroke between them, as opaque as both.
        const auto merged = std::find_if(strokes.begin(), strokes.end(),
                                         [](const LinkStroke& stroke) { return stroke.links == 2; });
        ASSERT_NE(merged, strokes.end());
        EXPECT_DOUBLE_EQ(std::fmod(merged->thisX, 0.25), 0.0625);
        EXPECT_EQ(merged->partnerX - merged->thisX, 100);
        for (const LinkStroke& stroke : strokes)
            EXPECT_EQ(stroke.alpha, StackedAlpha(pen.alpha, stroke.links));
    }

    // Two opaque links alone: stacked, their antialiased edges are harder than one stroke's, so
    // they are drawn as they are. Two without risk stack to an edge one stroke comes close to.
    const std::vector<LinkStroke> opaquePair = MergeCrowdedLinks(Band(2, 12, 255), layout, 1);
    EXPECT_EQ(opaquePair.size(), 2u);
    const std::vector<LinkStroke> faintPair = MergeCrowdedLinks(Band(2, 0, NoRiskLinkAlpha), layout, 1);
    ASSERT_EQ(faintPair.size(), 1u);
    EXPECT_EQ(faintPair[0].links, 2u);
    EXPECT_EQ(faintPair[0].alpha, StackedAlpha(NoRiskLinkAlpha, 2));

    // Links whose ends are a quarter pixel apart, or of two pens, are not merged.
    std::vector<LinkStroke> apart = Band(160, 12, 255);
    for (std::size_t i = 0; i < apart.size(); ++i)
        apart[i].thisX = 200 + 0.25 * static_cast<double>(i);
    std::vector<LinkStroke> twoPens = Band(160, 12, 255);
    for (std::size_t i = 0; i < twoPens.size(); i += 2)
        twoPens[i].width = 5;
    // On a screen of two pixels to the unit, links an eighth of the unit apart are a quarter
    // pixel apart.
    std::vector<LinkStroke> band = Band(160, 12, 255);
    for (const auto& [links, pixelsPerUnit] :
         {std::pair(&apart, 1.0), std::pair(&twoPens, 1.0), std::pair(&band, 2.0)})
    {
        const std::vector<LinkStroke> strokes = MergeCrowdedLinks(*links, layout, pixelsPerUnit);
        EXPECT_FALSE(strokes.empty());
        for (const LinkStroke& stroke : strokes)
            EXPECT_EQ(stroke.links, 1u);
    }
}

TEST(CrossoverLinkStrokes, a_link_hidden_wherever_it_goes_is_left_out_and_colours_keep_their_order)
{
    const DiagramLayout layout = ComputeDiagramLayout(600, 300, 100, Same);
    const auto thin = [](const LinkStroke& stroke) { return stroke.width == 1; };
    // A thin link inside a crowd of its colour, first, so that all of the crowd may bury it.
    const LinkStroke thinLink{210, 310, 15, 1, 255, 1};
    std::vector<LinkStroke> links = Band(160, 12, 255);
    links.insert(links.begin(), thinLink);
    std::vector<LinkStroke> strokes = MergeCrowdedLinks(links, layout, 1);
    EXPECT_TRUE(std::none_of(strokes.begin(), strokes.end(), thin));
    // Of another colour, or where the crowd ends, it shows.
    links.front().count = 5;
    strokes = MergeCrowdedLinks(links, layout, 1);
    EXPECT_TRUE(std::any_of(strokes.begin(), strokes.end(), thin));
    links.front() = {200, 300, 15, 1, 255, 1};
    strokes = MergeCrowdedLinks(links, layout, 1);
    EXPECT_TRUE(std::any_of(strokes.begin(), strokes.end(), thin));
    // Drawn over a link of another colour, it shows, though its group (the sixth) ranks lowest:
    // the crowd would hide it, but not what lies between.
    links = Band(160, 12, 255);
    links.insert(links.begin(), {210, 310, 5, 2, 255, 1});
    links.insert(links.begin() + 9, thinLink);
    strokes = MergeCrowdedLinks(links, layout, 1);
    EXPECT_TRUE(std::any_of(strokes.begin(), strokes.end(), thin));

    // Two crowds of one colour with one of another between them.
    links = Band(160, 12, 255);
    for (LinkStroke link : Band(160, 0, NoRiskLinkAlpha))
    {
        link.thisX += 5;
        links.push_back(link);
    }
    for (LinkStroke link : Band(160, 12, 255))
    {
        link.width = 5;
        links.push_back(link);
    }
    std::vector<int> colours;
    for (const LinkStroke& stroke : MergeCrowdedLinks(links, layout, 1))
        if (colours.empty() || colours.back() != Crossover::RiskClass(stroke.count))
            colours.push_back(Crossover::RiskClass(stroke.count));
    EXPECT_EQ(colours, (std::vector<int>{2, 0, 2}));
}

TEST(CrossoverLinkStrokes, a_crowd_of_many_thousand_links_comes_to_the_strokes_it_always_has)
{
    // Links as a genome of many thousand genes against a reordered copy of itself draws them:
    // every pen, ends crowding many to a pixel, some where the crowd hides them and some where
    // their edges show. The strokes are pinned by a digest, on screens of one and two pixels to
    // the unit, so that a faster way of working them out stays the same picture.
    const DiagramLayout layout = ComputeDiagramLayout(1000, 300, 100, Same);
    std::vector<LinkStroke> links;
    CrowdNumbers next(12345);
    const double width = layout.right - layout.left;
    constexpr std::size_t Genes = 20000;
    for (std::size_t i = 0; i < Genes; ++i)
    {
        const double along = static_cast<double>(i) / Genes;
        // Most moved along a little; in the left half some reversed, moved far or anywhere
        // there, crossing the crowd.
        const bool crossing = i < Genes / 2;
        const double partnerAlong = crossing && i % 256 == 255
                                        ? static_cast<double>(next() % Genes) / Genes / 2
                                    : crossing && i % 64 == 62 ? std::fmod(along + 0.25, 0.5)
                                    : crossing && i % 64 == 61 ? 0.5 - along
                                                               : 0.1 + 0.85 * along;
        const std::int32_t counts[] = {0, 0, 3, 12};
        const std::int32_t count = counts[i / 1500 % 4];
        links.push_back({layout.left + width * along, layout.left + width * partnerAlong, count,
                         next() % 16 == 0 ? 5.0 : 2.0, count > 0 ? std::uint8_t{255} : NoRiskLinkAlpha, 1});
    }
    ExpectPinnedStrokes(links, layout, 10886673456113577809ull, 3230595325745623474ull);
}

TEST(CrossoverLinkStrokes, crowds_across_the_edges_of_the_gene_area_come_to_the_strokes_they_always_have)
{
    // Crowds at both ends of the gene area, steep and slanting, so that their strokes run out of
    // it in some rows and not in others, and at its edge pixels: every pen, each colour in runs of
    // three pixels, so that some of them bury others there. Pinned by a digest on screens of one
    // and two pixels to the unit.
    const DiagramLayout layout = ComputeDiagramLayout(600, 300, 100, Same);
    std::vector<LinkStroke> links;
    CrowdNumbers next(777);
    for (const auto& [from, to] :
         {std::pair(layout.left - 6, layout.left + 9), std::pair(layout.right - 9, layout.right + 6)})
        for (double x = from; x < to; x += 0.0625)
        {
            const double slant = static_cast<double>(next() % 5) * 6 - 12;
            const std::int32_t counts[] = {0, 3, 12};
            const std::int32_t count = counts[static_cast<std::size_t>((x - from) / 3) % 3];
            links.push_back({x, x + slant, count, next() % 8 == 0 ? 5.0 : 2.0,
                             count > 0 ? std::uint8_t{255} : NoRiskLinkAlpha, 1});
        }
    ExpectPinnedStrokes(links, layout, 8568746576583511521ull, 2818939562373762057ull);
}
