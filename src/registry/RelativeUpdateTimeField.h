#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <string>

#include "registry/GeneFieldDefinition.h"

class Gene;

// The read-only field "relative_update_time": where a DNA3 lobe or tract stands in its genome's
// brain update order. No gene member holds it; every read derives it from the update times of
// all lobes and tracts of the genome.

// The texts of the placements 0 to 3; -1 (not updated) has none.
const std::map<std::int32_t, std::string>& RelativeUpdateTimeNames();

// "Not updated" for -1, the placement's text, else "Unknown (n)". The value must hold a signed
// 32-bit number (std::bad_any_cast otherwise); the gene is not used.
std::string FormatRelativeUpdateTime(const std::any& value, const Gene* gene);

// A new definition for each call, each with its own copy of the placement texts as choices.
GeneFieldDefinition RelativeUpdateTimeField(const std::string& shortLabel);
