#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One help text of a gene class: it explains fields, values of a field ("perceptible/yes") or
// topics that are not fields ("lobe/number"), for some generations and target games.
struct GeneFieldDocumentation
{
    std::string section;
    // Names the record in the registration checks' messages.
    std::string title;
    // Bit 1 = DNA1, bit 2 = DNA2, bit 4 = DNA3.
    std::uint8_t games = 0;
    // Bit 1 = Creatures 3 / Docking Station, bit 2 = Creatures Village / Playground,
    // bit 4 = Creatures Adventures.
    std::uint8_t targets = 0;
    // Field keys, each optionally followed by "/" and a topic.
    std::vector<std::string> fieldKeys;
    // Topic keys whose part before "/" is no field key of the class.
    std::vector<std::string> extraKeys;
    // Also the tooltip of the field.
    std::string text;
    // Shown after the title in parentheses when not empty.
    std::string note = {};
};
