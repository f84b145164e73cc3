#pragma once

#include <compare>
#include <cstdint>
#include <string>

class Gene;

// A gene's identity across genomes, windows, snippets and commands: type, subtype and id. Ordered
// by type, then subtype, then id. Captions, annotations and rule notes are stored under it.
struct GeneKey
{
    std::uint8_t type = 0;
    std::uint8_t subtype = 0;
    std::uint8_t id = 0;

    static GeneKey Of(const Gene& gene);
    auto operator<=>(const GeneKey&) const = default;
};

// "type.subtype.id", as gene keys are shown.
std::string FormatGeneKey(std::uint8_t type, std::uint8_t subtype, std::uint8_t id, char separator = '.');
