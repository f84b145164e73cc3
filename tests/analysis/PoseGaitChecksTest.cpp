/*
 * Checks what validation reports about pose strings and gaits. Each pose case puts one pose into a
 * fresh genome, runs the full validation and keeps only the pose issues, so the expected text can
 * be compared exactly. The table runs similar characters through different game versions and
 * positions, since both decide whether a character is accepted, undefined or invalid.
 */
#include "analysis/PoseGaitChecks.h"

#include <gtest/gtest.h>

#include "analysis/AnalysisGenomes.h"
#include "analysis/ValidationTestSupport.h"

namespace
{

// A null version selects a bare Genome. Filtering on "Pose" in the category drops issues that a
// nearly empty genome also earns, such as missing required genes.
std::vector<std::string> PoseIssues(const GameVersion* version, const std::string& text)
{
    auto genome = version ? MakeGenome(version) : std::make_unique<Genome>();
    AddPose(*genome, 1)->SetPoseString(text);
    std::vector<std::string> found;
    for (const ValidationIssue& issue : ValidateGenome(ValidationContext{genome.get()}))
    {
        if (issue.category.find("Pose") != std::string::npos)
            found.push_back(issue.category + ": " + issue.description.Text());
    }
    return found;
}

} // namespace

TEST(PoseGaitChecks, a_gait_whose_first_pose_is_zero_is_empty)
{
    auto genome = MakeGenome(C2());
    // Only the first pose counts: the 4 and 5 after the zero don't save this gait, while the gait
    // {1} below brings no issue.
    auto* empty = AddGait(*genome, {0, 4, 5});
    AddGait(*genome, {1});
    EXPECT_EQ(
        Validate(*genome, "Empty Gait"),
        (ValidationIssueList{ValidationIssue(
            1, "Empty Gait", "Gait's first pose is 0, which ends the gait, so it has no poses", empty)}));
}

TEST(PoseGaitChecks, pose_characters_are_judged_by_generation_and_position)
{
    const std::string invalid = "Invalid Pose Character: Pose position ";
    const std::string undefined = "Undefined Pose Character: Pose position ";
    struct Case
    {
        const GameVersion* version;
        std::string text;
        std::vector<std::string> expected;
    };
    // Position matters as much as the character: under C3, '5' passes at position 1 in "05" but
    // not at position 2 in "0X5". The explicit length 3 keeps the null byte and the 'A' behind it,
    // which a plain literal would cut off. Bytes outside ASCII appear in the message as an escape,
    // here \xE9.
    const Case cases[] = {
        {C1(),
         "4X",
         {undefined + "0 has '4', which the engine reads as a direction past the end of its tables"}},
        {C2(), "0!", {undefined + "1 has '!', which the engine reads as a negative angle with no image"}},
        {C2(), "0A", {invalid + "1 has invalid character 'A' (will be replaced with 'X' by engine)"}},
        {C3(), "05", {}},
        {C3(), "0X5", {invalid + "2 has invalid character '5' (will be replaced with 'X' by engine)"}},
        {C3(), "4", {invalid + "0 has invalid character '4' (will be replaced with 'X' by engine)"}},
        // A pose without a game version is read by the DNA3 rules.
        {nullptr, "4", {invalid + "0 has invalid character '4' (will be replaced with 'X' by engine)"}},
        {C3(), "XXXXXXXXXXXXXXXAAAAA", {}},
        {C3(), std::string("X\0A", 3), {}},
        {C3(),
         "A\xE9",
         {invalid + "0 has invalid character 'A' (will be replaced with 'X' by engine)",
          invalid + "1 has invalid character '\\xE9' (will be replaced with 'X' by engine)"}},
        {C2(), "", {"Invalid Pose String: Pose string is empty"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PoseIssues(c.version, c.text), c.expected) << c.text;
}
