/*
 * Builds small image files byte by byte in memory and checks what the decoders make of them: the
 * pixels of good input, and the exact message for each kind of damage. The helpers in the unnamed
 * namespace write the headers, tables and pixel words, and the tests hand the bytes to a decode
 * function or first write them to a temporary folder for a load function. Most fill values encode
 * a tile's index, so a single sampled pixel shows which tile landed there. The last test instead
 * reads shared fixture images and compares the results with their own headers.
 */
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "io/containers/LittleEndian.h"
#include "io/images/GameImages.h"
#include "support/Fixtures.h"
#include "support/TempFolder.h"

namespace
{

// Writes the low byte first, matching AppendU32LE. The casts drop everything above bit 15, so
// 0x12345 would be stored as 45 23.
void AppendU16(ByteVector& bytes, unsigned value)
{
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Rgb565ToRgb writes three bytes through a pointer; returning them as an array lets EXPECT_EQ
// compare a whole colour at once.
std::array<std::uint8_t, 3> Rgb565(std::uint16_t pixel)
{
    std::array<std::uint8_t, 3> rgb{};
    Rgb565ToRgb(pixel, rgb.data());
    return rgb;
}

std::array<std::uint8_t, 3> Rgb555(std::uint16_t pixel)
{
    std::array<std::uint8_t, 3> rgb{};
    Rgb555ToRgb(pixel, rgb.data());
    return rgb;
}

using Rgb = std::array<std::uint8_t, 3>;

// Rows are stored top to bottom without padding, three bytes a pixel. There is no bounds check, so
// callers check the image's size first or stay inside the size they asked for. Widening y first
// keeps the product out of 32-bit arithmetic.
Rgb PixelAt(const RgbImage& image, std::uint32_t x, std::uint32_t y)
{
    const std::size_t at = (std::size_t{y} * image.width + x) * 3;
    return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2]};
}

// A ".blk" header with its tile headers; raw tiles follow when filled.
ByteVector BlkHeader(std::uint8_t flags, unsigned across, unsigned down, unsigned count,
                     const std::vector<std::array<unsigned, 3>>& tiles)
{
    // The fixed header takes 10 bytes: four for the flags, then three 16-bit words. Each tile
    // header adds 8, so tile data starts at 10 + 8 * tiles, which is 18 for one tile and 26 for
    // two.
    ByteVector bytes{flags, 0, 0, 0};
    AppendU16(bytes, across);
    AppendU16(bytes, down);
    AppendU16(bytes, count);
    // The loop follows the list and not count, so a test can announce more tiles than it
    // describes.
    for (const auto& [offset, width, height] : tiles)
    {
        AppendU32LE(bytes, offset);
        AppendU16(bytes, width);
        AppendU16(bytes, height);
    }
    return bytes;
}

// A raw 565 ".blk" whose tile k is filled with the pixel value k + 1.
ByteVector RawBlk(unsigned across, unsigned down)
{
    const unsigned count = across * down;
    // The offsets stay 0 for raw tiles. The placement test still expects the right pixels, so raw
    // data has to be found by its order after the headers.
    ByteVector bytes =
        BlkHeader(1, across, down, count, std::vector<std::array<unsigned, 3>>(count, {0, 128, 128}));
    // Each tile adds 128 * 128 words, or 32768 bytes. Starting at pixel value 1 keeps tile 0
    // distinct from the black of an untouched image.
    for (unsigned tile = 0; tile < count; ++tile)
        for (unsigned pixel = 0; pixel < 128 * 128; ++pixel)
            AppendU16(bytes, tile + 1);
    return bytes;
}

// A ".c16" of one frame whose scanlines are given as 16-bit words (runs only; the reader adds
// nothing, the markers are appended here).
ByteVector C16(unsigned format, unsigned width, const std::vector<std::vector<unsigned>>& lines,
               bool endOfImage = true)
{
    ByteVector bytes;
    AppendU32LE(bytes, format);
    AppendU16(bytes, 1);
    // At least one line is required: with none, height - 1 would wrap around and spoil the offset
    // below.
    const auto height = static_cast<unsigned>(lines.size());
    // The pixel data follows the 6-byte file header, the 8-byte frame header and one 4-byte offset
    // for each line after the first. One line gives 14, three lines give 22.
    const auto firstLine = static_cast<std::uint32_t>(6 + 8 + 4 * (height - 1));
    AppendU32LE(bytes, firstLine);
    AppendU16(bytes, width);
    AppendU16(bytes, height);
    // The first line's offset is already in the frame header, so the table holds height - 1
    // entries. They are left at 0, and a two-line sprite built this way is still expected to
    // decode.
    for (unsigned line = 1; line < height; ++line)
        AppendU32LE(bytes, 0);
    for (const auto& words : lines)
    {
        // A run word holds its length shifted left by one, with bit 0 set for a coloured run: 4 <<
        // 1 is four transparent pixels, and 6 << 1 | 1 announces six colour words that follow it.
        for (unsigned word : words)
            AppendU16(bytes, word);
        // A zero word closes the line. It has the same value as an empty transparent run, so only
        // its position after a full line tells the two apart.
        AppendU16(bytes, 0);
    }
    // The image ends with one more zero word after the last line's own; leaving it out makes the
    // missing-marker case.
    if (endOfImage)
        AppendU16(bytes, 0);
    return bytes;
}

// A gallery of equal tiles, 1 or 2 bytes a pixel, each tile filled with its index + 1.
ByteVector Gallery(std::size_t tableOffset, unsigned count, unsigned width, unsigned height,
                   unsigned bytesPerPixel, std::uint8_t flags = 1)
{
    ByteVector bytes;
    // A table at 6 follows four flag bytes and the count; otherwise the count comes first and the
    // table starts at 2. Passing any other offset would make the tile offsets below disagree with
    // the bytes written.
    if (tableOffset == 6)
    {
        bytes = {flags, 0, 0, 0};
        AppendU16(bytes, count);
    }
    else
    {
        AppendU16(bytes, count);
    }
    // Table entries take 8 bytes each, so four tiles with the table at 2 put the first pixel at
    // 34. The offsets count from the start of the file.
    const std::uint32_t dataStart = static_cast<std::uint32_t>(tableOffset + 8 * count);
    for (unsigned tile = 0; tile < count; ++tile)
    {
        AppendU32LE(bytes, dataStart + tile * width * height * bytesPerPixel);
        AppendU16(bytes, width);
        AppendU16(bytes, height);
    }
    for (unsigned tile = 0; tile < count; ++tile)
        for (unsigned pixel = 0; pixel < width * height; ++pixel)
        {
            // One-byte tiles hold the palette indices 20, 21, 22 and so on. Two-byte tiles cycle
            // through 0x001F, 0x03E0 and 0x7C00, which are pure blue, green and red in 555; the
            // modulo keeps the shift at 10 or less.
            if (bytesPerPixel == 1)
                bytes.push_back(static_cast<std::uint8_t>(tile + 20));
            else
                AppendU16(bytes, 0x1F << (tile % 3 * 5));
        }
    return bytes;
}

// Keeps every component in 0 to 63, the range that still fits a byte after the scaling by 4 the
// palette tests expect. The values repeat every 64 bytes, so byte 66 holds 2.
ByteVector Palette(std::size_t size)
{
    ByteVector bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i % 64);
    return bytes;
}

} // namespace

// Full channels have to reach 255. A plain shift would stop at 248 for five bits and at 252 for
// six, leaving white slightly grey.
TEST(GameImageColours, SixteenBitPixelsScaleTheirChannelsToEightBits)
{
    EXPECT_EQ(Rgb565(0xFFFF), (Rgb{255, 255, 255}));
    EXPECT_EQ(Rgb565(0x0000), (Rgb{0, 0, 0}));
    EXPECT_EQ(Rgb565(0xF800), (Rgb{255, 0, 0}));
    EXPECT_EQ(Rgb565(0x07E0), (Rgb{0, 255, 0}));
    EXPECT_EQ(Rgb555(0x7C00), (Rgb{255, 0, 0}));
    EXPECT_EQ(Rgb555(0xFC00), (Rgb{255, 0, 0})) << "bit 15 is ignored";
    EXPECT_EQ(Expand5Bits(31), 255);
    // A middle value checks the scaling between the end points: 16 * 255 / 31 rounds to 132, where
    // a shift alone gives 128.
    EXPECT_EQ(Expand5Bits(16), 132);
    EXPECT_EQ(Expand6Bits(63), 255);
}

// Each case is meant to pass the checks before the one it names, so the message shows which check
// refused it. For example, 9 bytes is one short of the fixed header, and the grid of 2x3 needs 6
// tiles where 5 are announced.
TEST(BlkBackground, RefusesDamagedFilesWithTheirMessages)
{
    const struct
    {
        const char* what;
        ByteVector bytes;
        const char* message;
    } cases[] = {
        {"9 bytes", ByteVector(9), "Background data too small for a .blk header."},
        {"no columns", BlkHeader(1, 0, 3, 0, {}), "Background has invalid grid dimensions."},
        {"2x3 grid of 5", BlkHeader(1, 2, 3, 5, {}), "Background image count does not match its grid size."},
        {"tile headers cut", BlkHeader(1, 1, 2, 2, {{0, 128, 128}}),
         "Background data is truncated (missing tile headers)."},
        {"raw 128x64 with data enough",
         []
         {
             // The added 65536 bytes are more than a full 128x128 tile needs, so the refusal can
             // come from the tile's size and not from missing data.
             ByteVector bytes = BlkHeader(1, 1, 1, 1, {{0, 128, 64}});
             bytes.resize(bytes.size() + 32768 * 2);
             return bytes;
         }(),
         "Background tile is not 128x128."},
        {"raw data cut", BlkHeader(1, 1, 1, 1, {{0, 128, 128}}), "Background tile data is truncated."},
        {"PNG last tile at the end", BlkHeader(4, 1, 1, 1, {{18, 0, 0}}),
         "Background tile PNG stream is out of bounds."},
        {"PNG tiles out of order", BlkHeader(4, 1, 2, 2, {{30, 0, 0}, {26, 0, 0}}),
         "Background tile PNG stream is out of bounds."},
        {"PNG without a decoder",
         []
         {
             // One byte at offset 18 puts the stream inside the file. The loop below passes no
             // decoder, so decoding is the step that fails.
             ByteVector bytes = BlkHeader(4, 1, 1, 1, {{18, 0, 0}});
             bytes.push_back(0);
             return bytes;
         }(),
         "Background tile PNG failed to decode."},
    };
    for (const auto& test : cases)
    {
        // Fresh objects for each case keep a message left by one case from satisfying the next.
        std::string error;
        RgbImage image;
        EXPECT_FALSE(DecodeBlkBackground(error, test.bytes, image)) << test.what;
        EXPECT_EQ(error, test.message) << test.what;
    }
}

// A tile's index is column * 3 + row here. Taking the tiles row by row would put tile 1 at x 128
// instead of y 128, and the samples below would differ.
TEST(BlkBackground, PlacesRawTilesColumnByColumn)
{
    std::string error;
    RgbImage image;
    ASSERT_TRUE(DecodeBlkBackground(error, RawBlk(2, 3), image)) << error;
    // Two columns and three rows of 128 pixels give 256x384.
    EXPECT_EQ(image.width, 256u);
    EXPECT_EQ(image.height, 384u);
    ASSERT_EQ(image.pixels.size(), 256u * 384u * 3u);
    // Tile k holds the pixel k + 1; tile 3 is column 1, row 0.
    EXPECT_EQ(PixelAt(image, 128, 0), Rgb565(4));
    // The opposite corner of tile 3 shows that the tile fills its whole place.
    EXPECT_EQ(PixelAt(image, 255, 127), Rgb565(4));
    EXPECT_EQ(PixelAt(image, 0, 128), Rgb565(2));
    // The last pixel of the picture belongs to tile 5, column 1 and row 2, whose fill value is 6.
    EXPECT_EQ(PixelAt(image, 255, 383), Rgb565(6));
}

TEST(BlkBackground, APngTileFillsOnlyWhatItCovers)
{
    // Two tile headers end at byte 26, so the offsets 26 and 27 point at the two bytes appended
    // next, and each stream is one byte long.
    ByteVector bytes = BlkHeader(4, 1, 2, 2, {{26, 0, 0}, {27, 0, 0}});
    bytes.push_back(1);
    bytes.push_back(2);
    std::vector<std::size_t> sizes;
    // Stands in for a real PNG decoder: the stream's first byte selects the size of a uniformly
    // grey tile. It captures sizes by reference and records the length it was given for each
    // stream.
    const PngDecoder decoder = [&sizes](const std::uint8_t* data, std::size_t size, RgbImage& tile)
    {
        sizes.push_back(size);
        // 64 is smaller than a tile's place and 200 is larger, so one run covers both the unfilled
        // rest and the clipping.
        const std::uint32_t side = data[0] == 1 ? 64 : 200;
        tile.width = side;
        tile.height = side;
        tile.pixels.assign(std::size_t{side} * side * 3, 200);
        return true;
    };
    std::string error;
    RgbImage image;
    ASSERT_TRUE(DecodeBlkBackground(error, bytes, image, decoder)) << error;
    // The first stream ends where the second begins, 27 - 26, and the last one ends with the file,
    // 28 - 27.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 1}));
    EXPECT_EQ(PixelAt(image, 63, 63), (Rgb{200, 200, 200}));
    // The pixels just right of and below the 64x64 tile stay black, although they lie inside its
    // 128x128 place.
    EXPECT_EQ(PixelAt(image, 64, 0), (Rgb{0, 0, 0}));
    EXPECT_EQ(PixelAt(image, 0, 64), (Rgb{0, 0, 0}));
    // A tile larger than its place gives only its top-left 128x128.
    EXPECT_EQ(PixelAt(image, 127, 255), (Rgb{200, 200, 200}));
}

TEST(BlkBackground, RefusesAPictureTooLargeToDraw)
{
    // 65535 PNG tiles of one byte each would make a picture of a billion pixels.
    const unsigned count = 65535;
    // The tile list is empty because the loop below writes the 65535 headers with their offsets
    // directly behind the fixed header.
    ByteVector bytes = BlkHeader(4, count, 1, count, {});
    const std::uint32_t dataStart = 10 + 8 * count;
    for (unsigned tile = 0; tile < count; ++tile)
    {
        AppendU32LE(bytes, dataStart + tile);
        AppendU16(bytes, 0);
        AppendU16(bytes, 0);
    }
    // One byte for each tile keeps all the offsets inside the file, so the bounds check cannot
    // refuse it first.
    bytes.resize(bytes.size() + count);
    std::string error;
    RgbImage image;
    EXPECT_FALSE(DecodeBlkBackground(error, bytes, image));
    // 65535 columns of 128 pixels make the width 8388480. No decoder is passed, so this message
    // also shows that the size is checked before a tile is decoded.
    EXPECT_EQ(error, "Background is too large to draw (8388480x128 pixels).");
    EXPECT_TRUE(image.pixels.empty());
}

// A missing file and an empty one get different messages, both ending in the path. The decoder's
// own messages in the tests above carry no path.
TEST(BlkBackground, FileErrorsNameThePath)
{
    TempFolder folder;
    std::string error;
    RgbImage image;
    EXPECT_FALSE(LoadBlkBackground(error, folder.File("none.blk"), image));
    EXPECT_EQ(error, "Could not open background file: " + folder.File("none.blk"));
    WriteFileBytes(folder.File("empty.blk"), {});
    EXPECT_FALSE(LoadBlkBackground(error, folder.File("empty.blk"), image));
    EXPECT_EQ(error, "Background file is empty: " + folder.File("empty.blk"));
    // A valid file at the end shows that the load function passes the bytes on to the decoder;
    // error still holds the previous text here, so the return value is what counts.
    WriteFileBytes(folder.File("room.blk"), RawBlk(1, 1));
    EXPECT_TRUE(LoadBlkBackground(error, folder.File("room.blk"), image)) << error;
}

TEST(C16Sprite, DecodesRunsIntoTransparentAndColouredPixels)
{
    // Width 10: an empty run, 4 transparent, 6 coloured.
    std::vector<unsigned> line{0, 4 << 1};
    // The line adds up to 0 + 4 + 6 = 10. Its leading zero word must be read as an empty run,
    // because an end-of-line marker is due only once all ten pixels are filled.
    line.push_back(6 << 1 | 1);
    for (unsigned i = 0; i < 6; ++i)
        line.push_back(0xF800);
    std::string error;
    std::vector<SpriteFrame> frames;
    // The second line is one transparent run across the full width. Format 3 is expected to read
    // 0xF800 as pure red, which is the 565 layout.
    ASSERT_TRUE(DecodeC16Sprite(error, C16(3, 10, {line, {10 << 1}}), frames)) << error;
    ASSERT_EQ(frames.size(), 1u);
    const SpriteFrame& frame = frames.front();
    EXPECT_EQ(frame.width, 10u);
    EXPECT_EQ(frame.height, 2u);
    // Sprite frames hold four bytes a pixel with alpha last, unlike the three bytes PixelAt reads.
    const auto pixel = [&frame](std::size_t x, std::size_t y)
    {
        const std::size_t at = (y * frame.width + x) * 4;
        return std::array<std::uint8_t, 4>{frame.pixels[at], frame.pixels[at + 1], frame.pixels[at + 2],
                                           frame.pixels[at + 3]};
    };
    // x 3 and x 4 lie on either side of the border between the transparent and the coloured run.
    EXPECT_EQ(pixel(3, 0), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(pixel(4, 0), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(9, 0), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    // The same column is red in the line above, so this pixel shows that the second line has its
    // own runs.
    EXPECT_EQ(pixel(5, 1), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
}

// The cuts below rely on the layout C16 writes for one line: file header 0 to 5, frame header 6 to
// 13, first run word at 14, then the colours or the end-of-line marker from 16.
TEST(C16Sprite, RefusesDamagedFilesWithTheirMessages)
{
    // 4 + 7 is 11 pixels in a line of 10. All seven colour words are present, so the overflow is
    // the reason for refusal and not missing data.
    std::vector<unsigned> overflow{4 << 1, 7 << 1 | 1};
    for (unsigned i = 0; i < 7; ++i)
        overflow.push_back(0xFFFF);
    ByteVector headerCut = C16(3, 4, {{4 << 1}});
    // Ends the file four bytes into the 8-byte frame header.
    headerCut.resize(10);
    ByteVector tableCut = C16(3, 4, {{4 << 1}, {4 << 1}, {4 << 1}});
    // Three lines need two table entries, bytes 14 to 21, and the file now stops after two of
    // those eight bytes.
    tableCut.resize(16);
    ByteVector colourCut = C16(3, 4, {{4 << 1 | 1}});
    // Leaves four bytes after the run word, while a coloured run of four needs eight.
    colourCut.resize(16 + 4);
    ByteVector tagCut = C16(3, 4, {{4 << 1}});
    // The frame header is complete, but the file ends exactly where the first run word should be.
    tagCut.resize(14);
    ByteVector lineEndCut = C16(3, 4, {{4 << 1}});
    // Keeps the run that fills the line and cuts the marker after it.
    lineEndCut.resize(16);
    // A count of 0 in a complete 6-byte header, so the size check is passed.
    ByteVector noFrames;
    AppendU32LE(noFrames, 2);
    AppendU16(noFrames, 0);
    const struct
    {
        const char* what;
        ByteVector bytes;
        const char* message;
    } cases[] = {
        {"5 bytes", ByteVector(5), "Sprite data too small for a .c16 header."},
        {"format 1", C16(1, 4, {{4 << 1}}),
         "Unsupported sprite pixel format (expected .c16 RGB555 or RGB565)."},
        {"format 4", C16(4, 4, {{4 << 1}}),
         "Unsupported sprite pixel format (expected .c16 RGB555 or RGB565)."},
        {"no frames", noFrames, "Sprite file contains no frames."},
        {"frame header cut", headerCut, "Sprite frame header is truncated."},
        {"width 0", C16(3, 0, {{0}}), "Sprite frame has invalid dimensions."},
        {"scanline table cut", tableCut, "Sprite frame scanline table is truncated."},
        {"colour run of 7 after 4 in 10", C16(3, 10, {overflow}), "Sprite run-length overflows a scanline."},
        {"colour run cut", colourCut, "Sprite colour run is out of bounds."},
        {"run tag cut", tagCut, "Sprite run-length data is truncated."},
        {"end-of-line cut", lineEndCut, "Sprite is missing an end-of-line marker."},
        {"end-of-image cut", C16(2, 4, {{4 << 1}}, false), "Sprite is missing an end-of-image marker."},
    };
    for (const auto& test : cases)
    {
        std::string error;
        // Starts with one frame so that the check for an empty list proves that the decoder clears
        // what the caller passed in.
        std::vector<SpriteFrame> frames(1);
        EXPECT_FALSE(DecodeC16Sprite(error, test.bytes, frames)) << test.what;
        EXPECT_EQ(error, test.message) << test.what;
        EXPECT_TRUE(frames.empty()) << test.what;
    }
}

// Small files can announce huge pictures, so the limit applies to the sum over all frames. Each
// frame has 131070 pixels: 256 of them make 33553920, still under the limit, and the 257th goes
// over it.
TEST(C16Sprite, RefusesFramesThatShareDataPastThePixelLimit)
{
    // 300 frames of 65535x2 pixels, all pointing at the same two short scanlines.
    ByteVector bytes;
    AppendU32LE(bytes, 3);
    AppendU16(bytes, 300);
    // Each frame takes 12 bytes: 8 for its header and 4 for the offset of its second line. The
    // table therefore ends at 3606.
    const std::uint32_t data = 6 + 300 * 12;
    for (int frame = 0; frame < 300; ++frame)
    {
        AppendU32LE(bytes, data);
        AppendU16(bytes, 65535);
        AppendU16(bytes, 2);
        AppendU32LE(bytes, 0);
    }
    std::string error;
    std::vector<SpriteFrame> frames;
    EXPECT_FALSE(DecodeC16Sprite(error, bytes, frames));
    // No run words were appended, so this message has to come from the sizes in the headers,
    // before any run is read.
    EXPECT_EQ(error, "Sprite is too large to decode (more than 33554432 pixels).");
}

// Clearing applies to what the caller passed in and not to finished frames: when the second frame
// fails, the first stays in the list although the function returns false.
TEST(C16Sprite, KeepsTheFramesDecodedBeforeAFailure)
{
    ByteVector bytes;
    AppendU32LE(bytes, 3);
    AppendU16(bytes, 2);
    // Frames of one line have no offset table, so their headers take 8 bytes each and the data
    // starts at 22.
    const std::uint32_t data = 6 + 2 * 8;
    // The first frame's data is three words, a run and two markers, so the second frame starts 6
    // bytes later.
    for (std::uint32_t offset : {data, data + 6})
    {
        AppendU32LE(bytes, offset);
        AppendU16(bytes, 2);
        AppendU16(bytes, 1);
    }
    AppendU16(bytes, 2 << 1);
    AppendU16(bytes, 0);
    AppendU16(bytes, 0);
    // Three pixels in a frame of width 2 make the second frame fail.
    AppendU16(bytes, 3 << 1);
    std::string error;
    std::vector<SpriteFrame> frames;
    EXPECT_FALSE(DecodeC16Sprite(error, bytes, frames));
    EXPECT_EQ(error, "Sprite run-length overflows a scanline.");
    EXPECT_EQ(frames.size(), 1u);
}

// 738 bytes are 246 entries of three, so entries 10 to 245 come from the file. Entries 0 to 9 and
// 246 to 255 are fixed system colours.
TEST(C1Palette, TakesTheMiddleEntriesFromTheFileAndTheRestFromTheSystem)
{
    std::string error;
    std::array<std::uint8_t, 768> palette{};
    // One byte short of the last entry needed is refused, and the message carries the path given,
    // although no file is opened here.
    EXPECT_FALSE(BuildC1Palette(error, Palette(737), "/games/PALETTE.DTA", palette));
    EXPECT_EQ(error, "The palette file is too small: /games/PALETTE.DTA");
    ByteVector file = Palette(738);
    // Byte 30 is the red of entry 10, the first one taken from the file. It gets the largest
    // component, 63, which is scaled to 63 * 4 = 252.
    file[30] = 63;
    ASSERT_TRUE(BuildC1Palette(error, file, "/games/PALETTE.DTA", palette));
    EXPECT_EQ(palette[30], 252);
    EXPECT_EQ(palette[31], file[31] * 4);
    // Entry 1 shows the system colour; the file's bytes 3, 4 and 5 would have given 12, 16 and 20.
    EXPECT_EQ((Rgb{palette[3], palette[4], palette[5]}), (Rgb{128, 0, 0}));
    EXPECT_EQ((Rgb{palette[9 * 3], palette[9 * 3 + 1], palette[9 * 3 + 2]}), (Rgb{166, 202, 240}));
    // The accepted file ends just before entry 246, so this colour cannot have come from it.
    EXPECT_EQ((Rgb{palette[246 * 3], palette[246 * 3 + 1], palette[246 * 3 + 2]}), (Rgb{255, 251, 240}));
    EXPECT_EQ((Rgb{palette[765], palette[766], palette[767]}), (Rgb{255, 255, 255}));
}

// The count is passed apart from the bytes, so a case can claim more images than its table holds:
// 5 entries need 42 bytes, and the one-tile gallery has 26. The world must divide evenly into
// tiles, so 800 fails with a width of 144.
TEST(BackgroundGallery, RefusesWorldsItsTilesDoNotCover)
{
    const struct
    {
        const char* what;
        ByteVector gallery;
        std::uint32_t count;
        std::int32_t width;
        std::int32_t height;
        const char* message;
    } cases[] = {
        {"no images", Gallery(2, 1, 4, 4, 1), 0, 8, 8, "The background gallery holds no images."},
        {"table cut", Gallery(2, 1, 4, 4, 1), 5, 8, 8,
         "The background gallery is truncated (missing image headers)."},
        {"first tile empty", Gallery(2, 1, 0, 4, 1), 1, 8, 8,
         "The background gallery's first tile has no size."},
        {"800 over 144", Gallery(2, 1, 144, 4, 1), 1, 800, 8,
         "The world size (800x8) is not a whole number of 144x4 tiles."},
        {"no world", Gallery(2, 1, 4, 4, 1), 1, 0, 8,
         "The world size (0x8) is not a whole number of 4x4 tiles."},
        {"too few", Gallery(2, 3, 4, 4, 1), 3, 8, 8,
         "The background gallery holds 3 tiles but the world needs 4."},
        {"tile cut",
         []
         {
             ByteVector bytes = Gallery(2, 4, 4, 4, 1);
             // Takes the last pixel of tile 3, so the three tiles before it stay complete.
             bytes.pop_back();
             return bytes;
         }(),
         4, 8, 8, "Background tile 3 is out of bounds."},
        {"odd tile",
         []
         {
             ByteVector bytes = Gallery(2, 4, 4, 4, 1);
             // Changes the low byte of tile 2's width: the table starts at 2, two entries of 8
             // come before it, and the width lies 4 bytes into the entry.
             bytes[2 + 8 * 2 + 4] = 3;
             return bytes;
         }(),
         4, 8, 8, "Background tile 2 is not 4x4."},
    };
    for (const auto& test : cases)
    {
        // The tiles and the grid size are outputs; on failure only the result and the message are
        // checked.
        std::vector<GalleryTile> tiles;
        std::uint32_t across = 0;
        std::uint32_t down = 0;
        std::string error;
        EXPECT_FALSE(DecodeBackgroundGallery(test.gallery, 2, test.count, 1, test.width, test.height, tiles,
                                             across, down, error))
            << test.what;
        EXPECT_EQ(error, test.message) << test.what;
    }
}

// An 8x8 world of 4x4 tiles needs 4 images, and the gallery has 6. Image 5 gets a width of 9,
// which would be refused if it were among the four.
TEST(BackgroundGallery, DrawsOnlyTheTilesTheWorldNeedsColumnByColumn)
{
    TempFolder folder;
    WriteFileBytes(folder.File("PALETTE.DTA"), Palette(768));
    ByteVector gallery = Gallery(2, 6, 4, 4, 1);
    // A damaged image past those the world needs is not looked at.
    gallery[2 + 8 * 5 + 4] = 9;
    WriteFileBytes(folder.File("Back.spr"), gallery);
    std::string error;
    RgbImage image;
    ASSERT_TRUE(LoadC1Background(error, folder.File("Back.spr"), folder.File("PALETTE.DTA"), 8, 8, image))
        << error;
    EXPECT_EQ(image.width, 8u);
    EXPECT_EQ(image.height, 8u);
    // Image 1 (palette entry 21) lies in column 0, row 1.
    const std::uint8_t entry21 = static_cast<std::uint8_t>((21 * 3) % 64 * 4);
    EXPECT_EQ(PixelAt(image, 0, 4)[0], entry21);
    // Image 2 opens column 1. Its entry 22 starts at byte 66, which holds 2 and becomes 8, well
    // apart from the 252 of image 1.
    const std::uint8_t entry22 = static_cast<std::uint8_t>((22 * 3) % 64 * 4);
    EXPECT_EQ(PixelAt(image, 4, 0)[0], entry22);

    // Flags of 0 make the loader read the pixels as 555. Read as 565, 0x03E0 would be a
    // half-bright green and the check of image 1 would fail.
    WriteFileBytes(folder.File("Back.S16"), Gallery(6, 4, 4, 4, 2, 0));
    ASSERT_TRUE(LoadC2Background(error, folder.File("Back.S16"), 8, 8, image)) << error;
    EXPECT_EQ(PixelAt(image, 0, 0), (Rgb{0, 0, 255}));
    EXPECT_EQ(PixelAt(image, 0, 4), (Rgb{0, 255, 0})) << "555: 0x1F << 5 is green";
    EXPECT_EQ(PixelAt(image, 4, 0), (Rgb{255, 0, 0}));

    // Five bytes cannot hold the four flag bytes and the count.
    WriteFileBytes(folder.File("short.S16"), ByteVector(5));
    EXPECT_FALSE(LoadC2Background(error, folder.File("short.S16"), 8, 8, image));
    EXPECT_EQ(error, "The background gallery is too small: " + folder.File("short.S16"));
    // The gallery itself exists and was loaded above, so the message has to name the missing
    // palette.
    EXPECT_FALSE(LoadC1Background(error, folder.File("Back.spr"), folder.File("none.DTA"), 8, 8, image));
    EXPECT_EQ(error, "Could not open file: " + folder.File("none.DTA"));
}

TEST(BackgroundGallery, RefusesAWorldTooLargeToDraw)
{
    // 64 table entries that all point at one tile of 1024x1024: a world of 8192x8192 pixels.
    ByteVector gallery;
    AppendU16(gallery, 64);
    for (unsigned i = 0; i < 64; ++i)
    {
        // Each entry repeats offset 514, the end of the table, so 64 valid tiles need just one
        // tile's data.
        AppendU32LE(gallery, 2 + 8 * 64);
        AppendU16(gallery, 1024);
        AppendU16(gallery, 1024);
    }
    // Supplies the 1024 * 1024 one-byte pixels they share. Every tile is then in bounds and the
    // 8x8 grid is covered, which leaves the size of the world as the reason to refuse.
    gallery.resize(gallery.size() + 1024 * 1024);
    TempFolder folder;
    WriteFileBytes(folder.File("PALETTE.DTA"), Palette(768));
    WriteFileBytes(folder.File("Back.spr"), gallery);
    std::string error;
    RgbImage image;
    EXPECT_FALSE(
        LoadC1Background(error, folder.File("Back.spr"), folder.File("PALETTE.DTA"), 8192, 8192, image));
    EXPECT_EQ(error, "The world size (8192x8192) is too large to draw.");
    EXPECT_TRUE(image.pixels.empty());
}

// Takes the expected counts and sizes from the raw header bytes, so the fixtures can be replaced
// by other images of the same formats without changing numbers here.
TEST(GameSprites, TheSharedSpritesDecodeToTheSizesTheirHeadersGive)
{
    BRANNOCK_REQUIRE_FIXTURE(c16, "images/rubberball.c16");
    BRANNOCK_REQUIRE_FIXTURE(s16, "images/hstf.s16");
    BRANNOCK_REQUIRE_FIXTURE(spr, "images/hpup.spr");

    std::string error;
    std::vector<SpriteFrame> frames;
    ASSERT_TRUE(LoadC16Sprite(error, c16.string(), frames)) << error;
    const ByteVector c16Bytes = ReadFixtureBytes(c16);
    // The frame count is at byte 4 and the first frame's header starts at 6, with its width and
    // height behind a 4-byte offset, at 10 and 12.
    ASSERT_EQ(frames.size(), ReadU16LE(c16Bytes.data() + 4));
    EXPECT_EQ(frames.front().width, ReadU16LE(c16Bytes.data() + 10));
    EXPECT_EQ(frames.front().height, ReadU16LE(c16Bytes.data() + 12));
    bool anyOpaque = false;
    for (const SpriteFrame& frame : frames)
    {
        ASSERT_EQ(frame.pixels.size(), std::size_t{frame.width} * frame.height * 4);
        // Starts at the first alpha byte and steps from pixel to pixel. One opaque pixel is enough
        // to show that coloured runs were decoded.
        for (std::size_t at = 3; at < frame.pixels.size(); at += 4)
            anyOpaque = anyOpaque || frame.pixels[at] == 255;
    }
    EXPECT_TRUE(anyOpaque);

    // Uncompressed sprites have the galleries' image table; the first frame drawn as a one-tile
    // world is that frame.
    const struct
    {
        std::filesystem::path path;
        std::size_t tableOffset;
        std::uint32_t bytesPerPixel;
    } galleries[] = {{s16, 6, 2}, {spr, 2, 1}};
    for (const auto& sprite : galleries)
    {
        const ByteVector bytes = ReadFixtureBytes(sprite.path);
        // The image count is the word just before the table, byte 4 for one layout and byte 0 for
        // the other.
        const std::uint32_t count = ReadU16LE(bytes.data() + sprite.tableOffset - 2);
        const std::int32_t width = ReadU16LE(bytes.data() + sprite.tableOffset + 4);
        const std::int32_t height = ReadU16LE(bytes.data() + sprite.tableOffset + 6);
        std::vector<GalleryTile> tiles;
        std::uint32_t across = 0;
        std::uint32_t down = 0;
        ASSERT_TRUE(DecodeBackgroundGallery(bytes, sprite.tableOffset, count, sprite.bytesPerPixel, width,
                                            height, tiles, across, down, error))
            << sprite.path << ": " << error;
        // The list covers the whole table, although a world of one tile needs a single image.
        ASSERT_EQ(tiles.size(), count);
        EXPECT_EQ(across * down, 1u);
        // The 64-bit product keeps a large size from wrapping around and seeming to fit in the
        // file.
        for (const GalleryTile& tile : tiles)
            EXPECT_LE(tile.offset + std::uint64_t{tile.width} * tile.height * sprite.bytesPerPixel,
                      bytes.size())
                << sprite.path;
    }
    RgbImage image;
    // Here the table starts at 6, so the first image's size is again at 10 and 12. The temporary
    // byte vectors live until the whole call is finished, so reading through their data pointers
    // is valid.
    ASSERT_TRUE(LoadC2Background(error, s16.string(), ReadU16LE(ReadFixtureBytes(s16).data() + 10),
                                 ReadU16LE(ReadFixtureBytes(s16).data() + 12), image))
        << error;
    EXPECT_EQ(image.pixels.size(), std::size_t{image.width} * image.height * 3);
}
