#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class Genome;

// One gene type the New Gene dialog offers.
struct NewGeneTypeEntry
{
    std::uint8_t type;
    std::uint8_t subtype;
    std::string_view label;
    // The gene type name under which the preferences keep a header default.
    std::string_view key;
};

constexpr std::size_t MaximumGeneCount = 2000;

// The types the generation has, in the dialog's order; DNA3 for version 0 (none).
std::vector<NewGeneTypeEntry> ListNewGeneTypes(int versionNumber);

// The lowest free ID of 1 to 255 among the genome's genes of the type, else 0 when free; an
// error text when the genome is full or every ID is used. IDs handed out to new genes that are
// not in the genome yet are held back, so two pending genes never share one.
std::variant<std::uint8_t, std::string> ChooseNewGeneId(const Genome* genome, std::uint8_t type,
                                                        std::uint8_t subtype,
                                                        const std::set<std::uint8_t>& heldBack = {});

// "007 <no caption> - Lobe".
std::string FormatNewGeneCaption(std::uint8_t id, const std::string& answer, std::string_view label);
