/*
 * Feeds the decoder PNG streams made in memory, first through the blk background reader that takes
 * it as a callback, then directly with damaged input. The helpers build the bytes, so no image
 * files are needed.
 */
#include "ui/ToolkitPngDecoder.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include "io/containers/LittleEndian.h"

namespace
{

// Encodes an image of one colour; green and blue are fixed, so the red value alone tells which PNG
// a decoded pixel came from.
ByteVector Png(int width, int height, unsigned char red)
{
    // The handler is registered once per process; wxImage takes ownership of it.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), red, 10, 20);
    wxMemoryOutputStream stream;
    EXPECT_TRUE(image.SaveFile(stream, wxBITMAP_TYPE_PNG));
    ByteVector bytes(stream.GetSize());
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// Low byte first, keeping the lower 16 bits: 0x0102 becomes 02, 01.
void AppendU16(ByteVector& bytes, unsigned value)
{
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

} // namespace

TEST(ToolkitPngDecoder, APngTileOf64PixelsFillsTheTopLeftQuarterOfItsTile)
{
    const ByteVector first = Png(64, 64, 200);
    const ByteVector second = Png(128, 128, 90);
    ByteVector blk{5, 0, 0, 0};
    AppendU16(blk, 1);
    AppendU16(blk, 2);
    AppendU16(blk, 2);
    // The header takes 4 bytes and three 16-bit values, 10 in all, and two entries of 8 bytes
    // follow, so the first PNG starts at 26 and the second right after it.
    const auto start = static_cast<std::uint32_t>(10 + 16);
    for (std::uint32_t offset : {start, static_cast<std::uint32_t>(start + first.size())})
    {
        AppendU32LE(blk, offset);
        AppendU16(blk, 0);
        AppendU16(blk, 0);
    }
    blk.insert(blk.end(), first.begin(), first.end());
    blk.insert(blk.end(), second.begin(), second.end());
    std::string error;
    RgbImage image;
    ASSERT_TRUE(DecodeBlkBackground(error, blk, image, &DecodePngWithToolkit)) << error;
    ASSERT_EQ(image.width, 128u);
    ASSERT_EQ(image.height, 256u);
    // Pixels lie row by row, three bytes each with red first.
    const auto red = [&image](std::uint32_t x, std::uint32_t y)
    { return image.pixels[(y * image.width + x) * 3]; };
    EXPECT_EQ(red(0, 0), 200);
    EXPECT_EQ(red(63, 63), 200);
    // The small PNG is not stretched: from column or row 64 on, its 128-pixel tile stays at 0. The
    // last pixel of the image, (127, 255), belongs to the second tile.
    EXPECT_EQ(red(64, 0), 0);
    EXPECT_EQ(red(0, 64), 0);
    EXPECT_EQ(red(127, 255), 90);
}

TEST(ToolkitPngDecoder, RefusesBrokenAndOversizedStreams)
{
    RgbImage image;
    ByteVector png = Png(4, 4, 1);
    EXPECT_TRUE(DecodePngWithToolkit(png.data(), png.size(), image));
    // A PNG's signature and header chunk take 33 bytes, so 30 bytes end inside the header's
    // checksum.
    ByteVector cut(png.begin(), png.begin() + 30);
    EXPECT_FALSE(DecodePngWithToolkit(cut.data(), cut.size(), image));
    // A header claiming 100000 x 100000 pixels is refused before decoding.
    ByteVector huge = png;
    // Width sits at offset 16 and height at 20, high byte first: 00 01 86 A0 is 100000.
    for (std::size_t at : {16u, 20u})
    {
        huge[at] = 0;
        huge[at + 1] = 1;
        huge[at + 2] = 0x86;
        huge[at + 3] = 0xA0;
    }
    EXPECT_FALSE(DecodePngWithToolkit(huge.data(), huge.size(), image));
    EXPECT_FALSE(DecodePngWithToolkit(nullptr, 0, image));
}
