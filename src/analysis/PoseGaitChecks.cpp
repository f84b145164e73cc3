/*
 * Reports gaits without poses and pose strings that the engine will not take as written.
 * CharacterSets gives two sets for a generation and position, and CheckPoseString sorts each
 * judged character by them: outside the accepted set it is invalid, accepted but not meant it is
 * undefined, otherwise it passes silently.
 */
#include "analysis/PoseGaitChecks.h"

#include <string_view>

#include "analysis/FindingText.h"
#include "model/GameVersion.h"
#include "model/genes/GaitGene.h"
#include "model/genes/PoseGene.h"

namespace
{

// Only the first fifteen positions are judged.
constexpr std::size_t JudgedPositions = 15;

// The meant set lies within the accepted one in every pair below; the order of the tests in
// CheckPoseString relies on that.
struct PoseCharacterSets
{
    // What the engine accepts; anything else becomes 'X'.
    std::string_view accepted;
    // What it also reads as meant.
    std::string_view meant;
};

// The two sets differ only up to generation 2: there 4 to 9 at position 0 and '!' at later
// positions are accepted but not meant. From generation 3 on they are equal, so no character is
// reported as undefined.
PoseCharacterSets CharacterSets(int generation, std::size_t position)
{
    if (generation <= 2)
        return position == 0 ? PoseCharacterSets{"?!X0123456789", "?!X0123"}
                             : PoseCharacterSets{"?!X0123456789", "?X0123456789"};
    if (position == 0)
        return {"?!X0123", "?!X0123"};
    if (position == 1)
        return {"?X012345", "?X012345"};
    return {"X0123", "X0123"};
}

} // namespace

void CheckEmptyGait(GaitGene& gait, ValidationIssueList& issues)
{
    if (gait.GetPose(1) == 0)
        AddWarning(issues, "Empty Gait", "Gait's first pose is 0, which ends the gait, so it has no poses",
                   &gait);
}

void CheckPoseString(PoseGene& pose, ValidationIssueList& issues)
{
    const std::string& text = pose.GetPoseString();
    if (text.empty())
    {
        issues.emplace_back(ValidationSeverity::Error, "Invalid Pose String", "Pose string is empty", &pose);
        return;
    }
    const GameVersion* version = pose.GetGameVersion();
    const int generation = version ? version->GetVersionNumber() : 3;
    // A NUL character ends the check even where the string goes on after it.
    for (std::size_t k = 0; k < text.size() && text[k] != '\0'; ++k)
    {
        if (k >= JudgedPositions)
            continue;
        const char c = text[k];
        // For example, '5' at position 0 is undefined in generation 2 but invalid in generation 3.
        const PoseCharacterSets sets = CharacterSets(generation, k);
        const std::string shown = EscapeDnaText(std::string_view(&text[k], 1));
        if (sets.accepted.find(c) == std::string_view::npos)
            AddWarning(issues, "Invalid Pose Character",
                       "Pose position " + std::to_string(k) + " has invalid character '" + shown +
                           "' (will be replaced with 'X' by engine)",
                       &pose);
        else if (sets.meant.find(c) == std::string_view::npos)
            AddWarning(
                issues, "Undefined Pose Character",
                "Pose position " + std::to_string(k) + " has '" + shown + "', which the engine reads as " +
                    (k == 0 ? "a direction past the end of its tables" : "a negative angle with no image"),
                &pose);
    }
}
