/*
 * Checks the size a PNG declares, decodes it through wxImage and copies the result into the
 * caller's RGB buffer. The caller's image is written only after decoding has succeeded, so a
 * failure leaves it as it was.
 */
#include "ui/ToolkitPngDecoder.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

namespace
{

std::uint32_t BigEndianU32(const std::uint8_t* bytes)
{
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           std::uint32_t{bytes[3]};
}

} // namespace

bool DecodePngWithToolkit(const std::uint8_t* data, std::size_t size, RgbImage& image)
{
    // The signature, then the IHDR chunk whose first fields are the width and the height.
    constexpr std::size_t HeaderBytes = 8 + 8 + 8;
    if (!data || size < HeaderBytes)
        return false;
    const std::uint64_t width = BigEndianU32(data + 16);
    const std::uint64_t height = BigEndianU32(data + 20);
    // Both factors are 64-bit values below 2^32, so the product cannot wrap round before it is
    // compared.
    if (width == 0 || height == 0 || width * height > MaxImagePixels)
        return false;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxLogNull quiet;
    wxMemoryInputStream stream(data, size);
    wxImage decoded;
    if (!decoded.LoadFile(stream, wxBITMAP_TYPE_PNG) || !decoded.IsOk())
        return false;
    image.width = static_cast<std::uint32_t>(decoded.GetWidth());
    image.height = static_cast<std::uint32_t>(decoded.GetHeight());
    const unsigned char* pixels = decoded.GetData();
    // The three bytes per pixel belong to decoded and go with it, hence the copy.
    image.pixels.assign(pixels, pixels + std::size_t{image.width} * image.height * 3);
    return true;
}
