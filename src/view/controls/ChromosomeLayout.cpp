/*
 * Turns DNA bytes into scaled pixel rectangles for a large map and a small badge, and supplies the
 * shades, marker hit test and fallback labels that go with them. The map has a bar for each byte
 * up to its capacity and takes gene positions from its caller. The badge only samples the bytes
 * and looks for the marker among its samples.
 */
#include "view/controls/ChromosomeLayout.h"

#include <cstdio>

namespace
{
int Scaled(double scale, double value)
{
    // The cast cuts towards zero: 1.5 times 13 is 19.5 and becomes 19.
    return static_cast<int>(scale * value);
}
} // namespace

int ChromosomeShadeLevel(std::uint8_t value)
{
    return 200 - value / 3;
}

ShadeColour ChromosomeShade(std::uint8_t value)
{
    const int level = ChromosomeShadeLevel(value);
    const auto channel = static_cast<std::uint8_t>(level);
    // Green is held a tenth lower, which tints the grey towards purple: level 115 gives 115, 103,
    // 115.
    return {channel, static_cast<std::uint8_t>(static_cast<int>(0.9 * level)), channel};
}

ChromosomeMapLayout LayoutChromosomeMap(std::span<const std::uint8_t> bytes,
                                        std::span<const std::size_t> geneStarts, double scale)
{
    ChromosomeMapLayout layout;
    const std::size_t shown = bytes.size() < kChromosomeMapCapacity ? bytes.size() : kChromosomeMapCapacity;
    layout.bars.reserve(shown);
    std::size_t nextGene = 0;
    int column = 5;
    int row = 5;
    for (std::size_t position = 0; position < shown; ++position)
    {
        layout.bars.push_back(
            {{Scaled(scale, column), Scaled(scale, row), Scaled(scale, 13), Scaled(scale, 1)},
             bytes[position]});
        // The tick sits beside the marker's last letter, which can fall in the next column.
        while (nextGene < geneStarts.size() && geneStarts[nextGene] + 3 < position)
            ++nextGene;
        if (nextGene < geneStarts.size() && geneStarts[nextGene] + 3 == position)
        {
            layout.markers.push_back(
                {{Scaled(scale, column + 14), Scaled(scale, row - 1), 4, Scaled(scale, 3)}, nextGene});
            ++nextGene;
        }
        // Rows 5 to 340 hold 336 bytes. Byte 336 therefore opens the next column, 19 units to the
        // right: 13 for the bar and 6 for the gap with the tick.
        if (++row > 340)
        {
            row = 5;
            column += 19;
        }
    }
    return layout;
}

long HitTestChromosomeMarkers(const std::vector<ChromosomeMarker>& markers, int x, int y)
{
    for (const auto& marker : markers)
        if (marker.rect.Contains(x, y))
            return static_cast<long>(marker.gene);
    return -1;
}

ChromosomeBadgeLayout LayoutChromosomeBadge(std::span<const std::uint8_t> bytes, double scale)
{
    ChromosomeBadgeLayout layout;
    const std::size_t count = bytes.size();
    std::uint32_t lastFour = 0;
    int drawn = 0;
    constexpr std::uint32_t kMarker = 0x67656E65; // "gene"
    for (std::size_t m = 0, c = 1; m < 24 && c <= 93; ++m, c += 4)
    {
        const std::size_t start = 336 * m;
        for (std::size_t i = 0; i < 67; ++i)
        {
            // Spreads 67 samples evenly over 336 bytes by integer division: offsets 0, 5, 10 and
            // so on up to 330.
            const std::size_t position = start + i * 336 / 67;
            if (position >= count)
                break;
            const std::uint8_t value = bytes[position];
            const int y = Scaled(scale, static_cast<double>(i + 1));
            layout.bars.push_back(
                {{Scaled(scale, static_cast<double>(c + 1)), y, Scaled(scale, 3), Scaled(scale, 1)}, value});
            // The last four samples stay packed in one integer. It is not reset between columns,
            // so a match may span two of them.
            lastFour = (lastFour << 8) | value;
            if (++drawn >= 4 && lastFour == kMarker)
                layout.ticks.push_back(
                    {Scaled(scale, static_cast<double>(c + 4)), y, Scaled(scale, 1), Scaled(scale, 1)});
        }
        if (start >= count)
            break;
    }
    return layout;
}

std::string DefaultGeneMarkerLabel(int type, int subtype, int id)
{
    static const char* const brain[] = {"Brain Lobe", "Brain Organ", "Brain Tract"};
    static const char* const biochemistry[] = {
        "Receptor", "Emitter", "Reaction", "Half-lives", "Initial Concentration", "Neuro-emitter"};
    static const char* const creature[] = {"Stimulus", "Genus (Header)", "Appearance",
                                           "Pose",     "Gait",           "Instinct",
                                           "Pigment",  "Pigment Bleed",  "Facial Expression"};
    char text[64];
    auto named = [&](const char* const* names, int size, const char* family)
    {
        // A subtype outside the table falls back to the family name and its number: type 0,
        // subtype 5, id 7 gives "007 Brain gene 5".
        if (subtype >= 0 && subtype < size)
            std::snprintf(text, sizeof text, "%03d %s", id, names[subtype]);
        else
            std::snprintf(text, sizeof text, "%03d %s %d", id, family, subtype);
    };
    switch (type)
    {
    case 0:
        named(brain, 3, "Brain gene");
        break;
    case 1:
        named(biochemistry, 6, "Biochemistry");
        break;
    case 2:
        named(creature, 9, "Creature");
        break;
    case 3:
        std::snprintf(text, sizeof text, "%03d Organ", id);
        break;
    default:
        std::snprintf(text, sizeof text, "%03d Type %d.%d", id, type, subtype);
        break;
    }
    return text;
}
