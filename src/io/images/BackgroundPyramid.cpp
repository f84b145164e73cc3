/*
 * Builds a chain of images, each half the size of the one before, and cuts from it the piece a
 * screen area needs. BuildBackgroundPyramid checks the source once and averages it down.
 * RenderPyramidRegion has SelectPyramidLevel choose a level, converts the area from world to level
 * pixels, clamps or wraps the columns and copies the pixels. It scales nothing itself: the screen
 * size and offset it returns tell the caller how to draw the piece.
 */
#include "io/images/BackgroundPyramid.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{

// Each output pixel is the mean of a 2 by 2 square, taken per channel. An odd last row or column
// is dropped, so a width of 513 gives 256.
RgbImage Halve(const RgbImage& source)
{
    RgbImage half;
    half.width = source.width / 2;
    half.height = source.height / 2;
    half.pixels.resize(std::size_t{half.width} * half.height * 3);
    const std::size_t sourceStride = std::size_t{source.width} * 3;
    const std::size_t stride = std::size_t{half.width} * 3;
    for (std::size_t row = 0; row < half.height; ++row)
    {
        const std::uint8_t* top = source.pixels.data() + 2 * row * sourceStride;
        const std::uint8_t* bottom = top + sourceStride;
        std::uint8_t* out = half.pixels.data() + row * stride;
        for (std::size_t column = 0; column < half.width; ++column)
            for (std::size_t channel = 0; channel < 3; ++channel)
            {
                const std::size_t left = column * 6 + channel;
                // Adding 2 before the shift rounds to the nearest value: 10, 11, 11 and 11 sum to
                // 43, and 45 >> 2 gives 11 where 43 >> 2 would give 10.
                out[column * 3 + channel] = static_cast<std::uint8_t>(
                    (top[left] + top[left + 3] + bottom[left] + bottom[left + 3] + 2) >> 2);
            }
    }
    return half;
}

// NaN, which an unset view could hand over, counts as the low end.
std::int32_t Clamp(double value, std::int32_t low, std::int32_t high)
{
    // std::clamp would pass NaN through, and converting that to an integer is undefined. Values
    // outside 32 bits are likewise limited while still doubles, before the cast.
    if (std::isnan(value))
        return low;
    return static_cast<std::int32_t>(std::clamp(value, static_cast<double>(low), static_cast<double>(high)));
}

} // namespace

BackgroundPyramid BuildBackgroundPyramid(std::shared_ptr<const RgbImage> source)
{
    BackgroundPyramid pyramid;
    // The length test is what lets the later loops index the pixels without bounds checks.
    if (!source || source->width == 0 || source->height == 0 ||
        source->pixels.size() < std::size_t{source->width} * source->height * 3)
        return pyramid;
    pyramid.levels.push_back(std::move(source));
    // A 2048 by 512 source gives 1024 by 256 and 512 by 128, then stops because 512 is below 513.
    while (pyramid.levels.back()->width >= 513 && pyramid.levels.back()->height >= 65)
        pyramid.levels.push_back(std::make_shared<const RgbImage>(Halve(*pyramid.levels.back())));
    return pyramid;
}

std::size_t SelectPyramidLevel(const BackgroundPyramid& pyramid, double zoom)
{
    const double fullWidth = pyramid.levels.front()->width;
    std::size_t level = 0;
    // With widths 2048, 1024 and 512 and a zoom of 0.4, level 1 (0.5) is taken and level 2 (0.25)
    // ends the search. Widths only shrink along the chain, so no later level could fit.
    for (std::size_t k = 1; k < pyramid.levels.size(); ++k)
    {
        if (pyramid.levels[k]->width / fullWidth < zoom)
            break;
        level = k;
    }
    return level;
}

PyramidRegion RenderPyramidRegion(const BackgroundPyramid& pyramid, const MetaroomGeometry& metaroom,
                                  double originX, double originY, double zoom, std::int32_t areaWidth,
                                  std::int32_t areaHeight)
{
    PyramidRegion region;
    // Written as a negation so that a NaN zoom is refused too.
    if (pyramid.empty() || !(zoom > 0) || metaroom.width <= 0 || metaroom.height <= 0 || areaWidth <= 0 ||
        areaHeight <= 0)
        return region;
    const RgbImage& level = *pyramid.levels[SelectPyramidLevel(pyramid, zoom)];
    // The ratios are computed per axis from the real sizes, because dropped odd pixels make them
    // differ from exact halves: 1025 wide becomes 512.
    const double rx = static_cast<double>(level.width) / pyramid.levels.front()->width;
    const double ry = static_cast<double>(level.height) / pyramid.levels.front()->height;
    const auto levelWidth = static_cast<std::int32_t>(level.width);
    const auto levelHeight = static_cast<std::int32_t>(level.height);
    // The level columns that the metaroom's width covers, at most the level's own width; a
    // wrapping world repeats after this many.
    const std::int32_t period =
        std::min(levelWidth, static_cast<std::int32_t>(std::ceil(rx * metaroom.width)));
    const std::int32_t rowsAvailable =
        std::min(levelHeight, static_cast<std::int32_t>(std::ceil(ry * metaroom.height)));
    if (period <= 0 || rowsAvailable <= 0)
        return region;
    const double ux = rx * (originX - metaroom.x);
    const double uy = ry * (originY - metaroom.y);

    const double firstColumn = std::floor(ux);
    // Rounding outward and adding one column keeps partly visible pixels: from 10.3 over 100 level
    // pixels, the columns run from 10 up to, not including, 112.
    const double endColumn = std::ceil(ux + rx * areaWidth / zoom) + 1;
    std::int32_t first = 0;
    std::int32_t end = 0;
    if (metaroom.wraps)
    {
        // Far beyond any world a screen shows; keeps the counts inside 32 bits.
        first = Clamp(firstColumn, -(1 << 30), 1 << 30);
        end = Clamp(endColumn, -(1 << 30), 1 << 30);
    }
    else
    {
        // An area wholly beside the metaroom clamps both ends to the same value, which gives a
        // count of zero and an empty region.
        first = Clamp(firstColumn, 0, period);
        end = Clamp(endColumn, 0, period);
    }
    const std::int32_t count = end - first;
    // Rows are clamped even in a wrapping world; only columns repeat.
    const std::int32_t top = Clamp(std::floor(uy), 0, rowsAvailable);
    const std::int32_t bottom = Clamp(std::ceil(uy + ry * areaHeight / zoom) + 1, 0, rowsAvailable);
    const std::int32_t rows = bottom - top;
    if (count <= 0 || rows <= 0 ||
        static_cast<std::uint64_t>(count) * static_cast<std::uint64_t>(rows) > MaxImagePixels)
        return region;

    RgbImage& piece = region.piece;
    piece.width = static_cast<std::uint32_t>(count);
    piece.height = static_cast<std::uint32_t>(rows);
    piece.pixels.resize(std::size_t{piece.width} * piece.height * 3);
    // The remainder of a negative number is negative in C++, so the period is added: column -3
    // with period 100 becomes 97.
    const std::int32_t start = ((first % period) + period) % period;
    for (std::int32_t r = 0; r < rows; ++r)
    {
        const std::uint8_t* source =
            level.pixels.data() + static_cast<std::size_t>(top + r) * level.width * 3;
        std::uint8_t* out = piece.pixels.data() + static_cast<std::size_t>(r) * piece.width * 3;
        // The first run ends at the seam and later ones restart at column 0: period 100, start 97
        // and count 10 copy 3 pixels, then 7. Without wrapping the first run covers the whole
        // count.
        std::int32_t written = std::min(period - start, count);
        std::memcpy(out, source + static_cast<std::size_t>(start) * 3, static_cast<std::size_t>(written) * 3);
        while (written < count)
        {
            const std::int32_t run = std::min(period, count - written);
            std::memcpy(out + static_cast<std::size_t>(written) * 3, source,
                        static_cast<std::size_t>(run) * 3);
            written += run;
        }
    }
    // Sized from the whole columns copied, not from the area, so each level pixel keeps its scale
    // of zoom / rx on screen.
    region.screenWidth = std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround(zoom * count / rx)));
    region.screenHeight = std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround(zoom * rows / ry)));
    // Shifts the piece by the hidden part of its first column: 0.3 of a pixel at level 0 and zoom
    // 4 gives -1. When the area begins left of an unwrapped metaroom the result is positive and
    // moves the piece right.
    region.offsetX = -static_cast<std::int32_t>(std::lround(zoom * (ux - first) / rx));
    region.offsetY = -static_cast<std::int32_t>(std::lround(zoom * (uy - top) / ry));
    return region;
}
