#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "view/dialogs/ChoiceRules.h"

class GameVersion;

// The lists of the creature gene dialogs, for the DNA generation of the dialog's genome
// (1, 2 or 3). An entry's index is the byte it stands for.

// "Normal gait", then "Special gait 1" up to 7 (DNA1) or 15.
std::vector<std::string> MakeGaitNumberNames(int generation);
// "<empty>", then the names of poses 1 to 99 (DNA1) or 255; their numbers without a version.
std::vector<std::string> MakeGaitPoseNames(const GameVersion* version);

// Varieties from 26 on (1A to FE) work only in the Ostrand Edition.
constexpr bool IsExtendedPartId(int variety)
{
    return variety >= 26;
}

// A decimal text as the toolkit reads one (the whole text, leading blanks and a sign allowed),
// clamped to 0..255; nothing when it does not read.
std::optional<std::uint8_t> ReadClampedByteText(const std::string& text);
// "<name> must be between 0 and 255" for the first text, of (name, text) pairs, that does not
// read as a number from 0 to 255; nothing when every one does.
std::optional<std::string>
FindByteTextError(const std::vector<std::pair<std::string, std::string>>& namedTexts);

// The byte a fraction of 255 stands for, halves away from zero, held to 0..255.
int ByteOfFraction(float fraction);

// The expressions of the target game; a number past them gets an entry named by the expression
// the game reads it as, "Sad (8)".
ChoiceEntries MakeExpressionEntries(std::int32_t targetGame, int expression);
// "None" for 255, then the drives 0 to 14 (Creatures Adventures, target game 2) or 19; a drive past
// them gets the entry "Unknown drive (17)".
ChoiceEntries MakeDriveEntries(std::int32_t targetGame, int drive);
// The byte of a signed amount from -1 to 1 (0 to 248), halves away from zero.
int ByteOfSignedAmount(float amount);
