#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/GeneticErrorList.h"

// How the games of the later engine read a saved DNA3 genome differently from how it is stored.
// Only facial expression genes differ: an expression beyond the game's list, and in Creatures
// Adventures the drive and amount bytes, which that game reads from other places because it
// skips the amount of a pair whose drive is None or past Comfort. The genome's entry points are
// Genome::AddEngineReadIssues and Genome::DescribeEngineReads.

// The eight drive and amount bytes of a facial expression body, from its fourth byte on.
using ExpressionPairBytes = std::array<std::uint8_t, 8>;

// "Drive n" for an even pair offset, "Amount n" for an odd one; n is offset / 2 + 1.
std::string GetExpressionSlotLabel(std::uint64_t pairOffset);

// Appends the record of the byte at pairedOffset that the game takes from readOffset instead.
void AddSlotReadIssue(std::vector<GeneticError>& records, const ExpressionPairBytes& pairBytes,
                      std::size_t pairedOffset, std::size_t readOffset, const std::string& message,
                      std::int32_t largestValue);
