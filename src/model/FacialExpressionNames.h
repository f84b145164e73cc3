#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Stand-in until the engine-read analysis is built: the expression names of a target game,
// six for Creatures 3 / Docking Station (0) and twelve for the others.
const std::vector<std::string>& GetFacialExpressionNames(std::int32_t targetGame);
