/*
 * Turns background files into RGB pictures in memory. The Load functions read bytes through
 * ReadImageFile and hand them on: .blk data to DecodeBlkBackground, the two gallery formats to
 * DrawGallery, which first has DecodeBackgroundGallery prove that the needed tiles fit the world
 * and the file. Both paths check headers, tile bounds and picture size before SetBlack allocates
 * the picture, and the drawing loops rely on those checks instead of testing each pixel. Tiles run
 * down each column before moving right, in every format here. The 16-bit formats share the pixel
 * converters, while the one-byte format looks its colours up in a palette.
 */
#include "io/images/GameImages.h"

#include "io/FileSystem.h"
#include "io/containers/LittleEndian.h"

namespace
{

// Does no bounds check of its own: the caller must already know that offset + 2 lies within the
// bytes. U32At needs four bytes in the same way.
std::uint16_t U16At(const ByteVector& bytes, std::uint64_t offset)
{
    return ReadU16LE(bytes.data() + offset);
}

std::uint32_t U32At(const ByteVector& bytes, std::uint64_t offset)
{
    return ReadU32LE(bytes.data() + offset);
}

using PixelConverter = void (*)(std::uint16_t, std::uint8_t[3]);

// True means five, six and five bits for red, green and blue; false means five bits for each. The
// choice is made once per picture, so the pixel loops only call through the pointer.
PixelConverter ConverterFor(bool rgb565)
{
    return rgb565 ? &Rgb565ToRgb : &Rgb555ToRgb;
}

// Replaces whatever the picture held before. Callers must compare width x height with
// MaxImagePixels first, because the allocation here takes any size it is given.
void SetBlack(RgbImage& image, std::uint32_t width, std::uint32_t height)
{
    image.width = width;
    image.height = height;
    image.pixels.assign(std::size_t{width} * height * 3, 0);
}

constexpr std::uint32_t BlkTileSize = 128;
// 128 x 128 pixels of two bytes each come to 32768 bytes a tile.
constexpr std::uint64_t BlkRawTileBytes = BlkTileSize * BlkTileSize * 2;
constexpr std::uint64_t BlkHeaderBytes = 10;

// Copies the top-left part of a decoded PNG tile that fits a tile's place.
void PlaceTile(RgbImage& image, const RgbImage& tile, std::uint32_t left, std::uint32_t top)
{
    // A tile larger than 128 pixels is cut at the right and bottom, so it can't run into its
    // neighbours or past the picture. A smaller one leaves the rest of its place black.
    const std::uint32_t width = std::min(tile.width, BlkTileSize);
    const std::uint32_t height = std::min(tile.height, BlkTileSize);
    // The decoder comes from the caller, so its buffer is measured against the size it reports
    // before any row is copied. A tile that falls short stays black and isn't reported as an
    // error.
    if (tile.pixels.size() < std::size_t{tile.width} * tile.height * 3)
        return;
    for (std::uint32_t y = 0; y < height; ++y)
    {
        const std::uint8_t* from = tile.pixels.data() + std::size_t{y} * tile.width * 3;
        std::uint8_t* to = image.pixels.data() + (std::size_t{top + y} * image.width + left) * 3;
        std::copy(from, from + std::size_t{width} * 3, to);
    }
}

// The pixel format enters only through bytesPerPixel and colourOf, which turns the source bytes of
// one pixel into three colour bytes. The picture is left as it was when a check fails, since
// nothing is written to it before SetBlack.
bool DrawGallery(std::string& error, const ByteVector& gallery, std::size_t tableOffset, std::uint32_t count,
                 std::uint32_t bytesPerPixel, std::int32_t worldWidth, std::int32_t worldHeight,
                 const std::function<void(const std::uint8_t*, std::uint8_t[3])>& colourOf, RgbImage& image)
{
    std::vector<GalleryTile> tiles;
    std::uint32_t across = 0;
    std::uint32_t down = 0;
    if (!DecodeBackgroundGallery(gallery, tableOffset, count, bytesPerPixel, worldWidth, worldHeight, tiles,
                                 across, down, error))
        return false;
    // The casts keep their values because DecodeBackgroundGallery has refused world sizes below 1.
    const auto width = static_cast<std::uint32_t>(worldWidth);
    const auto height = static_cast<std::uint32_t>(worldHeight);
    if (std::uint64_t{width} * height > MaxImagePixels)
    {
        error = "The world size (" + std::to_string(worldWidth) + "x" + std::to_string(worldHeight) +
                ") is too large to draw.";
        return false;
    }
    SetBlack(image, width, height);
    const std::uint32_t tileWidth = tiles.front().width;
    const std::uint32_t tileHeight = tiles.front().height;
    // Column by column: with down = 4, index 6 gives column 6 / 4 = 1 and row 6 % 4 = 2. Only
    // across * down tiles are drawn, as any further table entries have not had their bounds
    // checked.
    for (std::uint32_t index = 0; index < across * down; ++index)
    {
        const std::uint32_t left = index / down * tileWidth;
        const std::uint32_t top = index % down * tileHeight;
        const std::uint8_t* source = gallery.data() + tiles[index].offset;
        for (std::uint32_t y = 0; y < tileHeight; ++y)
        {
            // Each row of the tile starts afresh in the picture, while source runs on through the
            // tile, whose rows are packed without gaps.
            std::uint8_t* to = image.pixels.data() + (std::size_t{top + y} * width + left) * 3;
            for (std::uint32_t x = 0; x < tileWidth; ++x, source += bytesPerPixel, to += 3)
                colourOf(source, to);
        }
    }
    return true;
}

} // namespace

// For example 0xF800 has red 31 and nothing else, and becomes 255, 0, 0. Green has one bit more
// than the others, hence its own mask and scaling.
void Rgb565ToRgb(std::uint16_t pixel, std::uint8_t rgb[3])
{
    rgb[0] = Expand5Bits((pixel >> 11) & 0x1Fu);
    rgb[1] = Expand6Bits((pixel >> 5) & 0x3Fu);
    rgb[2] = Expand5Bits(pixel & 0x1Fu);
}

// The top bit is not used: 0x7C00 and 0xFC00 both give 255, 0, 0.
void Rgb555ToRgb(std::uint16_t pixel, std::uint8_t rgb[3])
{
    rgb[0] = Expand5Bits((pixel >> 10) & 0x1Fu);
    rgb[1] = Expand5Bits((pixel >> 5) & 0x1Fu);
    rgb[2] = Expand5Bits(pixel & 0x1Fu);
}

// The caller's bytes are replaced only on success, and then hold at least one byte, since an empty
// file counts as a failure.
bool ReadImageFile(const std::string& path, const std::string& kind, ByteVector& bytes, std::string& error)
{
    FileReadResult file = ReadRegularFile(path, MaxAssetFileBytes);
    // Tested ahead of IsRead so that a missing file gets its own message instead of the general
    // one for a failed read.
    if (file.outcome == FileReadResult::Outcome::Missing)
    {
        error = "Could not open " + kind + ": " + path;
        return false;
    }
    if (!file.IsRead())
    {
        error = "Failed to read " + kind + ": " + path;
        return false;
    }
    if (file.bytes.empty())
    {
        std::string capitalised = kind;
        // This arithmetic needs kind to be non-empty and to begin with a lower-case ASCII letter,
        // as "file" and "background file" do.
        capitalised[0] = static_cast<char>(capitalised[0] - 'a' + 'A');
        error = capitalised + " is empty: " + path;
        return false;
    }
    bytes = std::move(file.bytes);
    return true;
}

bool ReadAssetFile(const std::string& path, ByteVector& bytes, std::string& error)
{
    return ReadImageFile(path, "file", bytes, error);
}

bool LoadBlkBackground(std::string& error, const std::string& path, RgbImage& image,
                       const PngDecoder& decodePng)
{
    ByteVector bytes;
    if (!ReadImageFile(path, "background file", bytes, error))
        return false;
    return DecodeBlkBackground(error, bytes, image, decodePng);
}

// A failure found by the checks leaves the picture untouched. A PNG tile that fails later leaves
// it allocated, with the tiles before it already drawn.
bool DecodeBlkBackground(std::string& error, const ByteVector& bytes, RgbImage& image,
                         const PngDecoder& decodePng)
{
    const std::uint64_t size = bytes.size();
    if (size < BlkHeaderBytes)
    {
        error = "Background data too small for a .blk header.";
        return false;
    }
    const bool rgb565 = (bytes[0] & 1) != 0;
    const bool pngTiles = (bytes[0] & 4) != 0;
    const std::uint32_t across = U16At(bytes, 4);
    const std::uint32_t down = U16At(bytes, 6);
    const std::uint32_t count = U16At(bytes, 8);
    if (across == 0 || down == 0)
    {
        error = "Background has invalid grid dimensions.";
        return false;
    }
    // Both factors are 16-bit, so the product can't exceed 65535 * 65535, which still fits 32
    // bits. A match also holds it to 65535, the largest value count can have.
    if (across * down != count)
    {
        error = "Background image count does not match its grid size.";
        return false;
    }
    // Must come before the loops below, which read the eight-byte header of every tile.
    if (size < BlkHeaderBytes + 8 * std::uint64_t{count})
    {
        error = "Background data is truncated (missing tile headers).";
        return false;
    }
    const auto headerAt = [](std::uint32_t tile) { return BlkHeaderBytes + 8 * std::uint64_t{tile}; };
    if (pngTiles)
    {
        for (std::uint32_t tile = 0; tile < count; ++tile)
        {
            const std::uint64_t start = U32At(bytes, headerAt(tile));
            // A PNG header gives only a start, so a stream ends where the next one begins and the
            // last ends with the data. This makes the offsets strictly increasing. All tiles are
            // checked here, before the picture is allocated.
            const std::uint64_t end = tile + 1 < count ? U32At(bytes, headerAt(tile + 1)) : size;
            if (!(start < end && end <= size))
            {
                error = "Background tile PNG stream is out of bounds.";
                return false;
            }
        }
    }
    else
    {
        for (std::uint32_t tile = 0; tile < count; ++tile)
        {
            if (U16At(bytes, headerAt(tile) + 4) != BlkTileSize ||
                U16At(bytes, headerAt(tile) + 6) != BlkTileSize)
            {
                error = "Background tile is not 128x128.";
                return false;
            }
        }
        // Covers headers and pixels together: four tiles need 10 + (8 + 32768) * 4 = 131114 bytes.
        if (size < BlkHeaderBytes + (8 + BlkRawTileBytes) * count)
        {
            error = "Background tile data is truncated.";
            return false;
        }
    }
    const std::uint32_t width = across * BlkTileSize;
    const std::uint32_t height = down * BlkTileSize;
    // The limit of 33554432 pixels allows 2048 tiles of 16384 pixels; one more is refused.
    if (std::uint64_t{width} * height > MaxImagePixels)
    {
        error = "Background is too large to draw (" + std::to_string(width) + "x" + std::to_string(height) +
                " pixels).";
        return false;
    }
    SetBlack(image, width, height);
    const PixelConverter convert = ConverterFor(rgb565);
    const std::uint64_t dataStart = headerAt(count);
    for (std::uint32_t tile = 0; tile < count; ++tile)
    {
        // The file lists tiles down each column first, so the quotient by down is the column and
        // the remainder the row.
        const std::uint32_t left = tile / down * BlkTileSize;
        const std::uint32_t top = tile % down * BlkTileSize;
        if (pngTiles)
        {
            const std::uint64_t start = U32At(bytes, headerAt(tile));
            const std::uint64_t end = tile + 1 < count ? U32At(bytes, headerAt(tile + 1)) : size;
            RgbImage decoded;
            // The empty test has to come first, because calling an empty std::function throws. A
            // missing decoder thus ends in the same error as a broken PNG.
            if (!decodePng ||
                !decodePng(bytes.data() + start, static_cast<std::size_t>(end - start), decoded))
            {
                error = "Background tile PNG failed to decode.";
                return false;
            }
            PlaceTile(image, decoded, left, top);
            continue;
        }
        // Raw tiles are found by their number, not by an offset from their header: they follow the
        // header table back to back. With four tiles the data starts at 42, and tile 3 at 42 + 3 *
        // 32768 = 98346.
        const std::uint8_t* source = bytes.data() + dataStart + BlkRawTileBytes * tile;
        for (std::uint32_t y = 0; y < BlkTileSize; ++y)
        {
            std::uint8_t* to = image.pixels.data() + (std::size_t{top + y} * width + left) * 3;
            for (std::uint32_t x = 0; x < BlkTileSize; ++x, source += 2, to += 3)
                convert(ReadU16LE(source), to);
        }
    }
    return true;
}

bool BuildC1Palette(std::string& error, const ByteVector& paletteFile, const std::string& palettePath,
                    std::array<std::uint8_t, 768>& palette)
{
    static constexpr std::uint8_t StaticColours[20][3] = {
        {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
        {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
        {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
        {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
    // 738 is 246 * 3: entries from 246 up come from the fixed colours, so the last byte read from
    // the file is number 737.
    if (paletteFile.size() < 738)
    {
        error = "The palette file is too small: " + palettePath;
        return false;
    }
    // Entries 0 to 9 and 246 to 255 take the twenty fixed colours, the upper ten through entry -
    // 236, so 246 uses colour 10 and 255 uses colour 19. The rest come from the file, where the
    // shift by two scales a value of 63 to 252.
    for (std::size_t entry = 0; entry < 256; ++entry)
    {
        for (std::size_t channel = 0; channel < 3; ++channel)
        {
            std::uint8_t& value = palette[entry * 3 + channel];
            if (entry < 10)
                value = StaticColours[entry][channel];
            else if (entry >= 246)
                value = StaticColours[entry - 236][channel];
            else
                value = static_cast<std::uint8_t>((paletteFile[entry * 3 + channel] << 2) & 0xFF);
        }
    }
    return true;
}

bool LoadC1Background(std::string& error, const std::string& galleryPath, const std::string& palettePath,
                      std::int32_t worldWidth, std::int32_t worldHeight, RgbImage& image)
{
    ByteVector paletteFile;
    if (!ReadAssetFile(palettePath, paletteFile, error))
        return false;
    std::array<std::uint8_t, 768> palette{};
    if (!BuildC1Palette(error, paletteFile, palettePath, palette))
        return false;
    ByteVector gallery;
    if (!ReadAssetFile(galleryPath, gallery, error))
        return false;
    // The first two bytes hold the image count, and the table follows directly at offset 2.
    if (gallery.size() < 2)
    {
        error = "The background gallery is too small: " + galleryPath;
        return false;
    }
    // One byte a pixel is an index into the palette. Its 768 bytes cover all 256 values, so the
    // lookup needs no range check. The lambda may hold a reference because DrawGallery uses it
    // only during the call.
    return DrawGallery(
        error, gallery, 2, U16At(gallery, 0), 1, worldWidth, worldHeight,
        [&palette](const std::uint8_t* source, std::uint8_t rgb[3])
        { std::copy_n(palette.data() + std::size_t{*source} * 3, 3, rgb); },
        image);
}

bool LoadC2Background(std::string& error, const std::string& galleryPath, std::int32_t worldWidth,
                      std::int32_t worldHeight, RgbImage& image)
{
    ByteVector gallery;
    if (!ReadAssetFile(galleryPath, gallery, error))
        return false;
    // Six bytes cover the flags at 0 and the count at 4; the image table starts right after them.
    if (gallery.size() < 6)
    {
        error = "The background gallery is too small: " + galleryPath;
        return false;
    }
    const PixelConverter convert = ConverterFor((gallery[0] & 1) != 0);
    return DrawGallery(
        error, gallery, 6, U16At(gallery, 4), 2, worldWidth, worldHeight,
        [convert](const std::uint8_t* source, std::uint8_t rgb[3]) { convert(ReadU16LE(source), rgb); },
        image);
}

// The world size must be an exact multiple of the first tile's size, which every needed tile has
// to share. For example 8352 x 1200 with tiles of 144 x 150 gives 58 across and 8 down, so 464
// tiles. On failure across and down keep their old values, but tiles may already hold the table.
bool DecodeBackgroundGallery(const ByteVector& gallery, std::size_t tableOffset, std::uint32_t count,
                             std::uint32_t bytesPerPixel, std::int32_t worldWidth, std::int32_t worldHeight,
                             std::vector<GalleryTile>& tiles, std::uint32_t& across, std::uint32_t& down,
                             std::string& error)
{
    if (count == 0)
    {
        error = "The background gallery holds no images.";
        return false;
    }
    const std::uint64_t size = gallery.size();
    if (size < std::uint64_t{tableOffset} + 8 * std::uint64_t{count})
    {
        error = "The background gallery is truncated (missing image headers).";
        return false;
    }
    tiles.clear();
    tiles.reserve(count);
    for (std::uint32_t index = 0; index < count; ++index)
    {
        const std::uint64_t entry = tableOffset + 8 * std::uint64_t{index};
        tiles.push_back({U32At(gallery, entry), U16At(gallery, entry + 4), U16At(gallery, entry + 6)});
    }
    const std::uint32_t tileWidth = tiles.front().width;
    const std::uint32_t tileHeight = tiles.front().height;
    if (tileWidth < 1 || tileHeight < 1)
    {
        error = "The background gallery's first tile has no size.";
        return false;
    }
    const std::string tileSize = std::to_string(tileWidth) + "x" + std::to_string(tileHeight);
    // The tests for at least 1 come first so that a negative size can't turn into a large unsigned
    // number.
    if (worldWidth < 1 || worldHeight < 1 || static_cast<std::uint32_t>(worldWidth) % tileWidth != 0 ||
        static_cast<std::uint32_t>(worldHeight) % tileHeight != 0)
    {
        error = "The world size (" + std::to_string(worldWidth) + "x" + std::to_string(worldHeight) +
                ") is not a whole number of " + tileSize + " tiles.";
        return false;
    }
    const std::uint64_t tilesAcross = static_cast<std::uint32_t>(worldWidth) / tileWidth;
    const std::uint64_t tilesDown = static_cast<std::uint32_t>(worldHeight) / tileHeight;
    // Surplus images are allowed; only the first tilesAcross * tilesDown are checked below.
    if (count < tilesAcross * tilesDown)
    {
        error = "The background gallery holds " + std::to_string(count) + " tiles but the world needs " +
                std::to_string(tilesAcross * tilesDown) + ".";
        return false;
    }
    // Worked out in 64 bits, as is the sum with the offset below, so large 16-bit sides and a high
    // 32-bit offset can't wrap round and pass the bounds test.
    const std::uint64_t tileBytes = std::uint64_t{bytesPerPixel} * tileWidth * tileHeight;
    for (std::uint64_t index = 0; index < tilesAcross * tilesDown; ++index)
    {
        const GalleryTile& tile = tiles[static_cast<std::size_t>(index)];
        if (tile.width != tileWidth || tile.height != tileHeight)
        {
            error = "Background tile " + std::to_string(index) + " is not " + tileSize + ".";
            return false;
        }
        if (tile.offset + tileBytes > size)
        {
            error = "Background tile " + std::to_string(index) + " is out of bounds.";
            return false;
        }
    }
    across = static_cast<std::uint32_t>(tilesAcross);
    down = static_cast<std::uint32_t>(tilesDown);
    return true;
}
