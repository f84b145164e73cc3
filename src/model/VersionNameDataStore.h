#pragma once

#include <cstdint>
#include <string>

class GameVersion;

// Stand-in until the per-generation name data is built: every generation answers with the
// built-in names it starts with before any name file is read.

// "<nothing>" for 0, the number in decimal for 1 to 255, "Invalid" for 256 and above.
const std::string& GetChemicalName(std::uint32_t index, const GameVersion* version);
