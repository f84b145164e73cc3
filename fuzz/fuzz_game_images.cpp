// Game pictures: the same bytes as a ".blk" background (with PNG tiles that decode to a picture
// of the size the stream's first bytes ask for), a ".c16" sprite, and a gallery of both older
// games over a world sized from the input. Whatever is decoded must hold exactly the pixels its
// size promises, and the pyramid of a decoded background renders any region the input asks for.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "ScratchFile.h"
#include "io/images/BackgroundPyramid.h"
#include "io/images/GameImages.h"

namespace
{

bool FakePng(const std::uint8_t* data, std::size_t size, RgbImage& tile)
{
    if (size < 2 || data[0] == 0)
        return false;
    tile.width = data[0];
    tile.height = data[1];
    tile.pixels.assign(std::size_t{tile.width} * tile.height * 3, 0x80);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ByteVector bytes(data, data + size);
    std::string error;
    RgbImage background;
    if (DecodeBlkBackground(error, bytes, background, &FakePng))
        Require(background.pixels.size() == std::size_t{background.width} * background.height * 3 &&
                    background.width % 128 == 0 && background.height % 128 == 0,
                "a background holds its whole grid");
    if (!background.pixels.empty() && size >= 8)
    {
        const BackgroundPyramid pyramid = BuildBackgroundPyramid(std::make_shared<RgbImage>(background));
        // Origin, zoom and area from the last bytes, wrapping or not.
        const MetaroomGeometry room{0, 0, static_cast<std::int32_t>(background.width) - data[size - 5],
                                    static_cast<std::int32_t>(background.height), (data[size - 6] & 1) != 0};
        const PyramidRegion region =
            RenderPyramidRegion(pyramid, room, (data[size - 7] - 128) * 37.5, data[size - 8] * 3.0,
                                (data[size - 1] + 1) / 64.0, data[size - 2] * 8 + 1, data[size - 3] * 8 + 1);
        Require(region.piece.pixels.size() == std::size_t{region.piece.width} * region.piece.height * 3,
                "a region holds its pixels");
    }

    std::vector<SpriteFrame> frames;
    DecodeC16Sprite(error, bytes, frames);
    for (const SpriteFrame& frame : frames)
        Require(frame.pixels.size() == std::size_t{frame.width} * frame.height * 4,
                "a frame holds its pixels");

    if (size < 8)
        return 0;
    static const std::string gallery = Scratch().Path("Back.gallery");
    static const std::string palette = Scratch().Path("PALETTE.DTA");
    ScratchFolder::Write(gallery, data, size);
    static bool paletteWritten = false;
    if (!paletteWritten)
    {
        const std::vector<std::uint8_t> colours(768, 7);
        ScratchFolder::Write(palette, colours.data(), colours.size());
        paletteWritten = true;
    }
    // The world size comes from the last bytes, as a running game would report any size.
    const std::int32_t width = data[size - 4] | data[size - 3] << 8;
    const std::int32_t height = data[size - 2] | data[size - 1] << 8;
    RgbImage world;
    if (LoadC1Background(error, gallery, palette, width, height, world))
        Require(world.pixels.size() == std::size_t(width) * std::size_t(height) * 3,
                "a C1 world is its size");
    if (LoadC2Background(error, gallery, width, height, world))
        Require(world.pixels.size() == std::size_t(width) * std::size_t(height) * 3,
                "a C2 world is its size");
    return 0;
}
