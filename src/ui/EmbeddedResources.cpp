/*
 * Looks up a PNG byte array by name, decodes it from memory and, for bitmaps, rescales it.
 * Failures reach the caller as an invalid image or bitmap, with a debug log line, so results need
 * an IsOk test.
 */
#include "ui/EmbeddedResources.h"

#include <cstdint>
#include <map>
#include <span>

#include <wx/log.h>
#include <wx/mstream.h>

#include "utils/BuildSettings.h"

namespace
{

const std::map<wxString, std::span<const std::uint8_t>>& EmbeddedImages()
{
    static const std::map<wxString, std::span<const std::uint8_t>> images = {
        {"organ_icon", OrganIconPng},
        {"emitter_icon", EmitterIconPng},
        {"receptor_icon", ReceptorIconPng},
        {"reaction_icon", ReactionIconPng},
    };
    return images;
}

} // namespace

wxImage LoadEmbeddedImage(const wxString& name)
{
    const auto& images = EmbeddedImages();
    const auto it = images.find(name);
    // An entry with no bytes is treated like an unknown name.
    if (it == images.end() || it->second.empty())
    {
        wxLogDebug("Embedded resource '%s' not found", name);
        return wxImage();
    }
    // The stream reads the array where it lies, without a copy.
    wxMemoryInputStream stream(it->second.data(), it->second.size());
    wxImage image;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG))
    {
        wxLogDebug("Failed to load embedded resource '%s' as PNG", name);
        return wxImage();
    }
    return image;
}

wxBitmap LoadEmbeddedBitmap(const wxString& name, int size)
{
    wxImage image = LoadEmbeddedImage(name);
    if (!image.IsOk())
        return wxBitmap();
    // A size of zero or less keeps the image's own size; an image that is not square would be
    // stretched.
    if (size > 0 && (size != image.GetWidth() || size != image.GetHeight()))
        image.Rescale(size, size, wxIMAGE_QUALITY_HIGH);
    return wxBitmap(image);
}
