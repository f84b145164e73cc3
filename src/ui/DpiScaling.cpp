/*
 * Converts layout sizes along one of two paths: with a window through its FromDIP, without one by
 * multiplying with the factor from ProcessFactor.
 */
#include "ui/DpiScaling.h"

#include <wx/display.h>
#include <wx/window.h>

namespace
{

// From device-independent pixels to the toolkit's. Where the toolkit scales for the display
// itself (GTK), its pixels already are device-independent; scaling them again would double it.
double ProcessFactor()
{
#ifdef wxHAS_DPI_INDEPENDENT_PIXELS
    return 1.0;
#else
    static bool computed = false;
    static double factor = 1.0;
    if (!computed)
    {
        const wxDisplay primary(0u);
        factor = DpiFactorOf(primary.GetScaleFactor(), primary.GetPPI().x);
        computed = true;
    }
    return factor;
#endif
}

} // namespace

// A reported scale factor wins over the pixel density. Without one, 144 pixels per inch give 1.5;
// when neither is positive the size stays unscaled.
double DpiFactorOf(double scaleFactor, int pixelsPerInch)
{
    if (scaleFactor > 0)
        return scaleFactor;
    return pixelsPerInch > 0 ? pixelsPerInch / 96.0 : 1.0;
}

int ScaleByFactor(int value, double factor)
{
    // Scaling would turn the default into a real coordinate: at factor 3, -1 would become -2.
    if (value == wxDefaultCoord)
        return value;
    // Rounds positive values to nearest: 5 at 1.5 is 7.5, plus 0.5 gives 8.
    return static_cast<int>(value * factor + 0.5);
}

int ScaleForDpi(int value, const wxWindow* window)
{
    // Only the width carries the value; the height is a filler.
    if (window)
        return window->FromDIP(wxSize(value, 0)).x;
    return ScaleByFactor(value, ProcessFactor());
}

wxSize ScaleSizeForDpi(const wxSize& size, const wxWindow* window)
{
    if (window)
        return window->FromDIP(size);
    const double factor = ProcessFactor();
    return wxSize(ScaleByFactor(size.x, factor), ScaleByFactor(size.y, factor));
}

wxPoint ScaleSizeForDpi(const wxPoint& point, const wxWindow* window)
{
    if (window)
        return window->FromDIP(point);
    const double factor = ProcessFactor();
    return wxPoint(ScaleByFactor(point.x, factor), ScaleByFactor(point.y, factor));
}
