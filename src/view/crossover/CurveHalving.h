#pragma once

#include <cstdint>

// The drawing library keeps a path's points in fixed point with 8 bits of fraction, and flattens a
// curve by halving it until each half lies within its tolerance of a straight line; it outlines
// the curve from the points where the flat halves meet, each with the tangent of its half. A band
// of rows strokes only the piece of a curve that these halvings leave around its rows: the outline
// points within and near the band are the ones the whole curve gets, which makes the band's pixels
// the same, and the band flattens and outlines only its share of each curve.
namespace CurveHalving
{
using Fixed = std::int32_t;

struct Point
{
    Fixed x = 0;
    Fixed y = 0;
};

struct Curve
{
    Point start;
    Point control1;
    Point control2;
    Point end;
};

Fixed ToFixed(double value);
double FromFixed(Fixed value);

// The piece of a curve running down the rows that strokes the rows [top, bottom) as the whole
// curve does: a halving whose ends, the points next to them and the pen around them (reach) all
// lie outside those rows, unless the piece starts or ends where the curve does.
Curve PieceAcross(const Curve& curve, Fixed top, Fixed bottom, Fixed reach, double toleranceSquared);
} // namespace CurveHalving
