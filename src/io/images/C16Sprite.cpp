/*
 * Decodes .c16 sprites into frames of four bytes per pixel. DecodeC16Sprite first reads and checks
 * all frame headers, then has DecodeFrame expand the run-length scanlines of each; LoadC16Sprite
 * only fetches the bytes from a file. A failure sets the error text and returns false, possibly
 * after some frames were already added, so callers must go by the return value.
 */
#include "io/images/GameImages.h"

#include "io/containers/LittleEndian.h"

namespace
{

struct FrameHeader
{
    // Counted from the start of the sprite data. It is stored unchecked; DecodeFrame bounds each
    // read that follows from it.
    std::uint32_t firstLine = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

bool Fail(std::string& error, const char* text)
{
    error = text;
    return false;
}

// Decodes one frame's scanlines from its first offset; the position ends after its end-of-image
// marker.
bool DecodeFrame(std::string& error, const ByteVector& bytes, const FrameHeader& header,
                 void (*convert)(std::uint16_t, std::uint8_t[3]), SpriteFrame& frame)
{
    // Positions are 64-bit, so adding to an offset near the 32-bit limit cannot wrap round and
    // pass a bounds check.
    const std::uint64_t size = bytes.size();
    frame.width = header.width;
    frame.height = header.height;
    // Everything starts as zero, alpha included, so a transparent run only has to move x forward.
    frame.pixels.assign(std::size_t{header.width} * header.height * 4, 0);
    std::uint64_t at = header.firstLine;
    for (std::uint32_t y = 0; y < header.height; ++y)
    {
        std::uint8_t* line = frame.pixels.data() + std::size_t{y} * header.width * 4;
        // The runs advance x. A run of length zero leaves x in place but still uses up two bytes,
        // so the loop ends at the latest when the data does.
        for (std::uint32_t x = 0; x < header.width;)
        {
            if (at + 2 > size)
                return Fail(error, "Sprite run-length data is truncated.");
            const std::uint16_t tag = ReadU16LE(bytes.data() + at);
            at += 2;
            // The low bit tells the kind and the rest the length: a tag of 11 is 5 coloured
            // pixels, a tag of 10 is 5 transparent ones.
            const std::uint32_t run = tag >> 1;
            // Must come before the pixels are written, or a long run would spill into the next
            // line or past the buffer.
            if (std::uint64_t{x} + run > header.width)
                return Fail(error, "Sprite run-length overflows a scanline.");
            if ((tag & 1) != 0)
            {
                if (at + 2 * std::uint64_t{run} > size)
                    return Fail(error, "Sprite colour run is out of bounds.");
                for (std::uint32_t i = 0; i < run; ++i, at += 2)
                {
                    std::uint8_t* pixel = line + std::size_t{x + i} * 4;
                    convert(ReadU16LE(bytes.data() + at), pixel);
                    pixel[3] = 255;
                }
            }
            x += run;
        }
        // The marker's two bytes are stepped over without looking at their value.
        if (at + 2 > size)
            return Fail(error, "Sprite is missing an end-of-line marker.");
        at += 2;
    }
    if (at + 2 > size)
        return Fail(error, "Sprite is missing an end-of-image marker.");
    return true;
}

} // namespace

// When the file cannot be read, the caller's frames stay as they were; they are cleared only once
// decoding starts.
bool LoadC16Sprite(std::string& error, const std::string& path, std::vector<SpriteFrame>& frames)
{
    ByteVector bytes;
    if (!ReadImageFile(path, "sprite file", bytes, error))
        return false;
    return DecodeC16Sprite(error, bytes, frames);
}

bool DecodeC16Sprite(std::string& error, const ByteVector& bytes, std::vector<SpriteFrame>& frames)
{
    frames.clear();
    const std::uint64_t size = bytes.size();
    if (size < 6)
        return Fail(error, "Sprite data too small for a .c16 header.");
    const std::uint32_t format = ReadU32LE(bytes.data());
    if (format != 2 && format != 3)
        return Fail(error, "Unsupported sprite pixel format (expected .c16 RGB555 or RGB565).");
    const std::uint32_t count = ReadU16LE(bytes.data() + 4);
    if (count == 0)
        return Fail(error, "Sprite file contains no frames.");
    std::vector<FrameHeader> headers;
    std::uint64_t at = 6;
    std::uint64_t totalPixels = 0;
    for (std::uint32_t index = 0; index < count; ++index)
    {
        if (at + 8 > size)
            return Fail(error, "Sprite frame header is truncated.");
        FrameHeader header{ReadU32LE(bytes.data() + at), ReadU16LE(bytes.data() + at + 4),
                           ReadU16LE(bytes.data() + at + 6)};
        // Must come before the table size is computed: a height of 0 would make height - 1 wrap to
        // 4294967295.
        if (header.width == 0 || header.height == 0)
            return Fail(error, "Sprite frame has invalid dimensions.");
        // The header holds the first line's offset, and the table one for each further line: a
        // height of 50 takes 8 + 4 * 49 = 204 bytes. Those further offsets are skipped, as lines
        // are decoded one after another.
        at += 8 + 4 * std::uint64_t{header.height - 1};
        if (at > size)
            return Fail(error, "Sprite frame scanline table is truncated.");
        // Frames may share their scanlines, so the file's length alone does not bound them.
        totalPixels += std::uint64_t{header.width} * header.height;
        // The limit covers the sum of all frames and is tested before any pixel buffer is
        // allocated.
        if (totalPixels > MaxImagePixels)
        {
            error =
                "Sprite is too large to decode (more than " + std::to_string(MaxImagePixels) + " pixels).";
            return false;
        }
        headers.push_back(header);
    }
    const auto convert = format == 3 ? &Rgb565ToRgb : &Rgb555ToRgb;
    for (const FrameHeader& header : headers)
    {
        SpriteFrame frame;
        if (!DecodeFrame(error, bytes, header, convert, frame))
            return false;
        frames.push_back(std::move(frame));
    }
    return true;
}
