#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameVersion;
class Genome;

// What the pose dialog does with a pose string, for the DNA generation of its genome (1, 2 or 3;
// 3 without one): which characters OK takes at each position, what it stores, and how the parts
// pane's drop-downs stand for the characters. Positions 0 to 14 name a setting; DNA3's
// sixteenth character has none.
namespace PoseStringRules
{

constexpr std::size_t NamedPositions = 15;

// "Direction", "Head", ..., "Tail Tip".
extern const std::array<std::string_view, NamedPositions> PositionNames;
// "pose_string/direction", ...: the help texts of the parts pane's drop-downs.
extern const std::array<std::string_view, NamedPositions> TooltipKeys;

std::size_t GetLength(int generation);
// The characters the pose string field lets be typed: "x" and every character a save keeps.
std::string GetTypingFilter(int generation);
// "The pose string's Body can't be '!'. It takes one of ?X0123456789." for the first character,
// changed from the loaded string, that OK refuses; nothing when every one passes.
std::optional<std::string> FindPoseStringError(int generation, const std::string& loaded,
                                               const std::string& text);
// The text as OK stores it: upper case, padded with "X" or cut to the length, every character
// folded into 32..90 and a character its position does not take turned into "X".
std::string MakeSavedPoseString(int generation, const std::string& text);

// The entries of a position's drop-down; entry n stands for character n of its index string.
// grendelBody reverses the DNA1 body labels.
std::vector<std::string> MakePartEntries(int generation, std::size_t position, bool grendelBody);
std::string_view GetPartIndexString(std::size_t position);
// The entry each drop-down shows for the text; a character it cannot show gives "X".
std::array<int, NamedPositions> SelectPartEntries(const std::string& text, int generation);
// The text with the character of every drop-down whose entry (-1: none) disagrees with it
// replaced; the others, and those past position 14, stay as they are.
std::string ApplyPartEntries(const std::string& text, int generation,
                             const std::array<int, NamedPositions>& entries);
// A DNA1 genome whose last genus gene is a Grendel's.
bool HasGrendelBody(const Genome* genome);

// "0 - <name>" up to 99 for a DNA1 version, 255 otherwise; the numbers stand for the names
// without a version.
std::vector<std::string> MakePoseNumberNames(const GameVersion* version);

} // namespace PoseStringRules
