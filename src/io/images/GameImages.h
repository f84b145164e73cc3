#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "utils/Bytes.h"

// The games' own pictures for display: metaroom backgrounds (".blk"), sprites (".c16"), the
// world backgrounds of Creatures 1 ("Back.spr" through "PALETTE.DTA") and Creatures 2
// ("Back.S16"). Each loader reads its file whole, checks every size, offset and run against the
// file before it uses it, and gives a failure as text. No loader keeps any state.

// 3 bytes a pixel (red, green, blue), rows top to bottom without padding.
struct RgbImage
{
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    ByteVector pixels;
};

// 4 bytes a pixel (red, green, blue, alpha); transparent pixels are all 0.
struct SpriteFrame
{
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    ByteVector pixels;
};

struct GalleryTile
{
    std::uint64_t offset = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// No picture is made larger than this many pixels, whatever a file or a caller claims: the
// games' largest backgrounds are a few million.
inline constexpr std::uint64_t MaxImagePixels = std::uint64_t{1} << 25;
// Asset files are read whole; none of the games' comes near this.
inline constexpr std::size_t MaxAssetFileBytes = std::size_t{256} << 20;

// Decodes one PNG stream into an RGB picture; false when it cannot. The toolkit's PNG reader
// does it for the program; core code has none of its own.
using PngDecoder = std::function<bool(const std::uint8_t* data, std::size_t size, RgbImage& image)>;

// The 16-bit pixel formats, stored little-endian.
void Rgb565ToRgb(std::uint16_t pixel, std::uint8_t rgb[3]);
void Rgb555ToRgb(std::uint16_t pixel, std::uint8_t rgb[3]);
// Scales a 5-bit colour value to 8 bits, filling the low bits from the high ones.
inline std::uint8_t Expand5Bits(unsigned value)
{
    return static_cast<std::uint8_t>(((value << 3) | (value >> 2)) & 0xFF);
}
inline std::uint8_t Expand6Bits(unsigned value)
{
    return static_cast<std::uint8_t>(((value << 2) | (value >> 4)) & 0xFF);
}

bool ReadAssetFile(const std::string& path, ByteVector& bytes, std::string& error);
// The same with the kind of file ("sprite file") in its messages: "Could not open sprite file: ",
// "Sprite file is empty: ", "Failed to read sprite file: ", each followed by the path.
bool ReadImageFile(const std::string& path, const std::string& kind, ByteVector& bytes, std::string& error);

// PNG tiles go through the decoder; without one they fail to decode.
bool LoadBlkBackground(std::string& error, const std::string& path, RgbImage& image,
                       const PngDecoder& decodePng = {});
bool DecodeBlkBackground(std::string& error, const ByteVector& bytes, RgbImage& image,
                         const PngDecoder& decodePng = {});

// The list is emptied once the file is read; frames decoded before a failure stay in it.
bool LoadC16Sprite(std::string& error, const std::string& path, std::vector<SpriteFrame>& frames);
bool DecodeC16Sprite(std::string& error, const ByteVector& bytes, std::vector<SpriteFrame>& frames);

// The 256 colours of a Creatures 1 palette file (768 bytes, red green blue per entry).
bool BuildC1Palette(std::string& error, const ByteVector& paletteFile, const std::string& palettePath,
                    std::array<std::uint8_t, 768>& palette);

bool LoadC1Background(std::string& error, const std::string& galleryPath, const std::string& palettePath,
                      std::int32_t worldWidth, std::int32_t worldHeight, RgbImage& image);
bool LoadC2Background(std::string& error, const std::string& galleryPath, std::int32_t worldWidth,
                      std::int32_t worldHeight, RgbImage& image);

// Reads the image table of a gallery and works out how its equal tiles cover the world, checking
// that the tiles the world needs lie inside the gallery.
bool DecodeBackgroundGallery(const ByteVector& gallery, std::size_t tableOffset, std::uint32_t count,
                             std::uint32_t bytesPerPixel, std::int32_t worldWidth, std::int32_t worldHeight,
                             std::vector<GalleryTile>& tiles, std::uint32_t& across, std::uint32_t& down,
                             std::string& error);
