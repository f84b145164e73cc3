#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "view/crossover/CrossoverDiagramLayout.h"

// Links without risk are drawn in the text colour at this alpha, risky ones opaque.
inline constexpr std::uint8_t NoRiskLinkAlpha = 110;

// One curve of the diagram's link pass, from thisX at the top of the curve area to partnerX at its
// bottom. A stroke may stand for several links drawn as one (MergeCrowdedLinks).
struct LinkStroke
{
    double thisX = 0;
    double partnerX = 0;
    // The link's affected genes, which give its colour.
    std::int32_t count = 0;
    double width = 0;
    std::uint8_t alpha = 255;
    std::size_t links = 1;
    bool operator==(const LinkStroke&) const = default;
};

// The opacity that so many strokes of one alpha come to over each other: 1 - (1 - a)^n.
std::uint8_t StackedAlpha(std::uint8_t alpha, std::size_t strokes);

// The strokes that draw the links as the links one by one do, in fewer strokes where the links
// crowd, on a screen of that many pixels to the layout's unit. Links of the same pen whose ends
// fall within the same quarter pixel at both ends are one stroke at their mean ends, of the alpha
// they stack to. That is the same picture inside the stroke, but at its antialiased edge the links
// stacked cover more than one stroke does: a group keeps its links where that would change a
// pixel by more than 1/16 of the colours apart under the other strokes of its colour. A group
// that the strokes of its colour hide wherever it goes is left out. Strokes of one colour make the
// same picture in any order; the strokes come in the order of each group's first link.
std::vector<LinkStroke> MergeCrowdedLinks(const std::vector<LinkStroke>& links, const DiagramLayout& layout,
                                          double pixelsPerUnit);
