/*
 * Checks, normalizes and edits pose strings, in which each character sets one body part. Text
 * typed by hand goes through FindPoseStringError for the refusal message and MakeSavedPoseString
 * for the stored form. The drop-downs work on positions instead: SelectPartEntries turns
 * characters into entry numbers and ApplyPartEntries turns entry numbers back into characters.
 * Both rely on the index strings, whose order must match the entries MakePartEntries builds. The
 * DNA generation decides the length, the accepted characters and some labels.
 */
#include "view/dialogs/PoseStringRules.h"

#include <cctype>

#include "model/GameVersion.h"
#include "model/Genome.h"
#include "model/VersionNameData.h"
#include "model/genes/GenusGene.h"
#include "model/genes/PoseGene.h"

namespace PoseStringRules
{

// The order is that of the characters in the pose string, and TooltipKeys must keep the same
// order.
const std::array<std::string_view, NamedPositions> PositionNames = {
    "Direction",   "Head",          "Body",         "Left Thigh", "Left Shin",
    "Left Foot",   "Right Thigh",   "Right Shin",   "Right Foot", "Left Humerus",
    "Left Radius", "Right Humerus", "Right Radius", "Tail Root",  "Tail Tip"};

const std::array<std::string_view, NamedPositions> TooltipKeys = {
    "pose_string/direction",    "pose_string/head",        "pose_string/body",
    "pose_string/left_thigh",   "pose_string/left_shin",   "pose_string/left_foot",
    "pose_string/right_thigh",  "pose_string/right_shin",  "pose_string/right_foot",
    "pose_string/left_humerus", "pose_string/left_radius", "pose_string/right_humerus",
    "pose_string/right_radius", "pose_string/tail_root",   "pose_string/tail_tip"};

namespace
{

// Character n is what entry n of the drop-down writes, so a change here needs the same change in
// MakePartEntries. Each string must contain "X", which IndexOf falls back to.
constexpr std::string_view DirectionIndex = "0123X?!";
constexpr std::string_view HeadIndex = "X?012345";
constexpr std::string_view PartIndex = "X0123";

// OK's check; the save keeps more before DNA3 ("!" and 0 to 9 everywhere).
std::string_view CheckSet(int generation, std::size_t position)
{
    if (position == 0)
        return "?!X0123";
    // Before DNA3 every position after the first shares one set, digits up to 9 included, though
    // the drop-downs offer fewer.
    if (generation < 3)
        return "?X0123456789";
    return position == 1 ? "?X012345" : "X0123";
}

// From DNA3 on, the saved set and the checked set are the same.
std::string_view SavedSet(int generation, std::size_t position)
{
    return generation < 3 ? "?!X0123456789" : CheckSet(generation, position);
}

std::string Upper(const std::string& text)
{
    std::string upper = text;
    // The cast to unsigned char matters: toupper is undefined for the negative values that
    // non-ASCII characters can have as plain char.
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// Only lengthens, never cuts, so characters past the generation's length survive an edit through
// the drop-downs. Callers read positions 0 to 14 without a check, so the length must be at least
// 15 for every generation.
std::string Padded(const std::string& text, int generation)
{
    std::string padded = text;
    if (padded.size() < GetLength(generation))
        padded.resize(GetLength(generation), 'X');
    return padded;
}

// The entry of the character, or the "X" entry.
int IndexOf(std::string_view index, char c)
{
    const std::size_t at = index.find(c);
    // A '7' at the Head gives entry 0 and a '7' at the Direction gives entry 4, the places of "X"
    // in their index strings.
    return static_cast<int>(at == std::string_view::npos ? index.find('X') : at);
}

// Gives the labels for digits 0 to 3 only; MakePartEntries adds the entries for "X", "?", 4 and 5
// around them. The views point at string literals, so they stay valid after the return.
std::array<std::string_view, 4> PartLabels(int generation, std::size_t position, bool grendelBody)
{
    switch (position)
    {
    case 1:
        return {"0 - Looking far down", "1 - Looking down", "2 - Looking ahead", "3 - Looking up"};
    case 2:
        if (generation == 1 && grendelBody)
            return {"0 - Most upright", "1 - More upright", "2 - Leaning forward", "3 - Leaning far forward"};
        return {"0 - Leaning far forward", "1 - Leaning forward", "2 - More upright", "3 - Most upright"};
    case 3:
    case 6:
        return {"0 - Furthest back", "1 - Down", "2 - Forward", "3 - Raised forward"};
    case 4:
    case 7:
        return {"0 - Folded back", "1 - Back", "2 - Down", "3 - Furthest forward"};
    case 5:
    case 8:
        return {"0 - Toes down", "1 - Toes slightly down", "2 - Flat", "3 - Toes up"};
    case 9:
    case 11:
        return {"0 - Back", "1 - Down", "2 - Forward", "3 - Raised"};
    case 10:
    case 12:
        return {"0 - Down", "1 - Angled forward", "2 - Forward", "3 - Raised"};
    // Reached for the two tail positions, 13 and 14. The same digit means opposite things in DNA2
    // and DNA3: 0 is raised most in one and raised least in the other.
    default:
        if (generation == 1)
            return {"0 - No stock tail", "1 - No stock tail", "2 - No stock tail", "3 - No stock tail"};
        if (generation == 2)
            return {"0 - Raised most", "1 - Raised more", "2 - Raised less", "3 - Raised least"};
        return {"0 - Raised least", "1 - Raised less", "2 - Raised more", "3 - Raised most"};
    }
}

} // namespace

std::size_t GetLength(int generation)
{
    return PoseGene::GetPoseLength(generation);
}

std::string GetTypingFilter(int generation)
{
    // Lower-case "x" can be typed because the check and the save both convert to upper case. For
    // DNA3 the Direction's set makes this "x?!X0123", the Head adds 4 and 5, and the later
    // positions add nothing.
    std::string filter = "x";
    for (std::size_t position = 0; position < NamedPositions; ++position)
        for (const char c : SavedSet(generation, position))
            if (filter.find(c) == std::string::npos)
                filter += c;
    return filter;
}

std::optional<std::string> FindPoseStringError(int generation, const std::string& loaded,
                                               const std::string& text)
{
    const std::string upper = Upper(text);
    // Stops at the shorter of text and names, so empty or short text passes and characters after
    // position 14 are not checked.
    for (std::size_t position = 0; position < upper.size() && position < NamedPositions; ++position)
    {
        const char c = upper[position];
        // A character that was already in the loaded string is let through even if its set lacks
        // it, so a genome with unusual values can be confirmed unchanged. The same character typed
        // at another position is still refused.
        if (position < loaded.size() && loaded[position] == c)
            continue;
        const std::string_view allowed = CheckSet(generation, position);
        if (allowed.find(c) != std::string_view::npos)
            continue;
        return "The pose string's " + std::string(PositionNames[position]) + " can't be '" +
               std::string(1, c) + "'. It takes one of " + std::string(allowed) + ".";
    }
    return std::nullopt;
}

std::string MakeSavedPoseString(int generation, const std::string& text)
{
    // Upper case comes first so that a typed "x" is already "X" when the characters are filtered.
    // "2x" becomes "2X" and is then filled with "X" to the full length.
    std::string fitted = Upper(text);
    fitted.resize(GetLength(generation), 'X');
    return PoseGene::GetAllowedCharacters(generation, fitted);
}

std::vector<std::string> MakePartEntries(int generation, std::size_t position, bool grendelBody)
{
    if (position == 0)
        return {"0 - Away from camera (North)",
                "1 - Facing camera (South)",
                "2 - Facing right (East)",
                "3 - Facing left (West)",
                "X - Don't change",
                "? - Towards IT",
                "! - Away from IT"};
    std::vector<std::string> entries{"X - Don't change"};
    if (position == 1)
        entries.emplace_back("? - Toward IT");
    for (const std::string_view label : PartLabels(generation, position, grendelBody))
        entries.emplace_back(label);
    if (position == 1)
    {
        // 4 and 5 must follow the labels 0 to 3, because the Head's index string ends in "012345".
        entries.emplace_back("4 - South (camera)");
        entries.emplace_back("5 - North (away)");
    }
    return entries;
}

std::string_view GetPartIndexString(std::size_t position)
{
    return position == 0 ? DirectionIndex : position == 1 ? HeadIndex : PartIndex;
}

std::array<int, NamedPositions> SelectPartEntries(const std::string& text, int generation)
{
    // Padding makes short text readable at all 15 positions. "1?" selects entry 1 for the
    // Direction, entry 1 for the Head and the "X" entry for the rest.
    const std::string padded = Padded(text, generation);
    std::array<int, NamedPositions> entries{};
    for (std::size_t position = 0; position < NamedPositions; ++position)
        entries[position] = IndexOf(GetPartIndexString(position), padded[position]);
    return entries;
}

std::string ApplyPartEntries(const std::string& text, int generation,
                             const std::array<int, NamedPositions>& entries)
{
    std::string result = Padded(text, generation);
    for (std::size_t position = 0; position < NamedPositions; ++position)
    {
        const std::string_view index = GetPartIndexString(position);
        const int wanted = entries[position];
        // The negative test has to precede the conversion to an unsigned size. An entry outside
        // the index string leaves its character alone.
        if (wanted < 0 || static_cast<std::size_t>(wanted) >= index.size())
            continue;
        // Compares entries rather than characters, so a character the drop-down can't show is not
        // lost. A '7' at the Body shows as entry 0 and stays '7' while entry 0 is selected;
        // choosing entry 3 replaces it with '2'.
        if (IndexOf(index, result[position]) != wanted)
            result[position] = index[static_cast<std::size_t>(wanted)];
    }
    return result;
}

bool HasGrendelBody(const Genome* genome)
{
    const GameVersion* version = genome ? genome->GetGameVersion() : nullptr;
    if (!version || version->GetVersionNumber() != 1)
        return false;
    const GenusGene* last = nullptr;
    // There is no early exit, because a later genus gene overrides an earlier one.
    for (std::size_t position = 0; position < genome->GetGeneCount(); ++position)
        if (const auto* genus = dynamic_cast<const GenusGene*>(genome->GetGene(position)))
            last = genus;
    return last && last->GetGenus() == 1;
}

std::vector<std::string> MakePoseNumberNames(const GameVersion* version)
{
    const int count = version && version->GetVersionNumber() == 1 ? 100 : 256;
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count));
    // Names are added in number order without gaps, so a position in the list is the pose number.
    // Without a version, pose 7 reads "7 - 7".
    for (int pose = 0; pose < count; ++pose)
        names.push_back(std::to_string(pose) + " - " +
                        (version ? GetPoseName(pose, version) : std::to_string(pose)));
    return names;
}

} // namespace PoseStringRules
