/*
 * Narrows a curve by halving it at its middle. PieceAcross drives the rest: it halves the current
 * piece, tests each half against the band, and keeps one half or stops. Points stay in fixed point
 * throughout the halving, and only the flatness is measured in doubles.
 */
#include "view/crossover/CurveHalving.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace CurveHalving
{
namespace
{
Point Halfway(Point from, Point to)
{
    // The shift rounds down: from 0 to -3 gives -2, where a division by 2 would give -1.
    return {from.x + ((to.x - from.x) >> 1), from.y + ((to.y - from.y) >> 1)};
}

std::pair<Curve, Curve> Halve(const Curve& c)
{
    const Point ab = Halfway(c.start, c.control1);
    const Point bc = Halfway(c.control1, c.control2);
    const Point cd = Halfway(c.control2, c.end);
    const Point abbc = Halfway(ab, bc);
    const Point bccd = Halfway(bc, cd);
    const Point middle = Halfway(abbc, bccd);
    return {{c.start, ab, abbc, middle}, {middle, bccd, cd, c.end}};
}

// The farther control point's squared distance from the chord, as the drawing library measures it.
double FlatnessError(const Curve& c)
{
    double bx = FromFixed(c.control1.x - c.start.x);
    double by = FromFixed(c.control1.y - c.start.y);
    double cx = FromFixed(c.control2.x - c.start.x);
    double cy = FromFixed(c.control2.y - c.start.y);
    if (c.start.x != c.end.x || c.start.y != c.end.y)
    {
        const double dx = FromFixed(c.end.x - c.start.x);
        const double dy = FromFixed(c.end.y - c.start.y);
        const double v = dx * dx + dy * dy;
        // Takes off the part along the chord, but beyond either end the distance to that end
        // counts. With a chord from (0, 0) to (4, 0), the point (6, 3) has u = 24 and v = 16 and
        // becomes (2, 3), a squared distance of 13.
        const auto towardChord = [dx, dy, v](double& px, double& py)
        {
            const double u = px * dx + py * dy;
            if (u <= 0)
                return;
            if (u >= v)
            {
                px -= dx;
                py -= dy;
            }
            else
            {
                px -= u / v * dx;
                py -= u / v * dy;
            }
        };
        towardChord(bx, by);
        towardChord(cx, cy);
    }
    return std::max(bx * bx + by * by, cx * cx + cy * cy);
}
} // namespace

Fixed ToFixed(double value)
{
    return static_cast<Fixed>(std::lrint(value * 256));
}
double FromFixed(Fixed value)
{
    return value / 256.0;
}

Curve PieceAcross(const Curve& curve, Fixed top, Fixed bottom, Fixed reach, double toleranceSquared)
{
    const auto flat = [toleranceSquared](const Curve& c) { return FlatnessError(c) < toleranceSquared; };
    // Follows the halves at the cut down to a flat one, whose end is the outline point next to the
    // cut. With top 2560 and reach 512, its y may be at most 2048.
    const auto clearAbove = [&](Curve c, bool startsCurve)
    {
        if (startsCurve)
            return true;
        while (!flat(c))
            c = Halve(c).first;
        return c.end.y + reach <= top;
    };
    const auto clearBelow = [&](Curve c, bool endsCurve)
    {
        if (endsCurve)
            return true;
        while (!flat(c))
            c = Halve(c).second;
        return c.start.y - reach >= bottom;
    };
    Curve piece = curve;
    bool startsCurve = true;
    bool endsCurve = true;
    // The tolerance must be above zero: a straight piece has error 0, and the test is strict.
    while (!flat(piece))
    {
        const auto [first, second] = Halve(piece);
        // The end made by this halving is a cut and gets false, while the outer end keeps the
        // piece's flag.
        if (clearAbove(first, startsCurve) && clearBelow(first, false))
        {
            piece = first;
            endsCurve = false;
        }
        else if (clearAbove(second, false) && clearBelow(second, endsCurve))
        {
            piece = second;
            startsCurve = false;
        }
        else
            break;
    }
    return piece;
}
} // namespace CurveHalving
