#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/FieldDifference.h"

class Gene;

// The gene operations that work on every class through the field registry; a class adds its own
// part through the gene's adjusting hooks.

// (display name, value text) of the gene's compared fields.
std::vector<std::pair<std::string, std::string>> GetFormattedFields(const Gene& gene);

// The header rows, then one row per compared field, left being the gene the comparison is made
// for; empty for genes of different classes.
std::vector<FieldDifference> GetFieldDifferences(const Gene& left, const Gene& right);

// Same header bytes, same compared field values, and no differing row.
bool Equals(const Gene& left, const Gene& right);
