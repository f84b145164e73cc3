#pragma once

#include <cstdint>
#include <string>

// A caption that starts with the gene's id as three or four digits and white space, as the
// shipped caption files write them ("012 Walk"), renumbered for the new id at the same width;
// any other caption comes back unchanged.
std::string RenumberGeneNamePrefix(const std::string& caption, std::uint8_t oldId, std::uint8_t newId);
