#pragma once

#include <cstdint>
#include <string>

class GameVersion;

// Stand-in until the per-generation name data and its name files are built: every generation
// has the built-in names, as when no name file exists.

// "<nothing>" for 0, the decimal number for 1 to 255, "Invalid" from 256 on.
const std::string& GetChemicalName(unsigned int index, const GameVersion* version);
// The decimal number for 0 to 255, "Invalid" from 256 on.
const std::string& GetPoseName(unsigned int index, const GameVersion* version);
// The built-in name of a DNA1/DNA2 lobe number; "Custom" from 8 on.
std::string GetDefaultLobeName(std::uint8_t lobe);
