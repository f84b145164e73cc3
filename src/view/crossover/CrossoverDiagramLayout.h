#pragma once

#include <functional>

// Where the parts of the crossover diagram lie in the window, from the top: this genome's strip and
// its risk strip, the curve area, the partner's risk strip and strip, and the offspring band.

// Converts a length in device-independent pixels to the window's pixels.
using DipToPixels = std::function<int(int)>;

struct DiagramLayout
{
    bool operator==(const DiagramLayout&) const = default;

    double left = 0;
    double right = 0;
    double thisStripTop = 0;
    double partnerStripTop = 0;
    double stripHeight = 0;
    double thisRiskTop = 0;
    double partnerRiskTop = 0;
    double riskHeight = 0;
    double curveTop = 0;
    double curveBottom = 0;
    double offspringStripTop = 0;
};

// The curve area never gets lower than 48; the picture then runs past the bottom edge.
DiagramLayout ComputeDiagramLayout(double width, double height, double labelColumnWidth,
                                   const DipToPixels& px);
