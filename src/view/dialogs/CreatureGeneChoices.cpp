/*
 * Builds the choice lists of the creature gene dialogs and converts between typed text, fractions
 * and bytes. Both text readers go through ReadDecimal but treat range differently: one clamps, the
 * other reports the first bad text by name. The expression and drive lists take the stored number
 * as well, so that one beyond the known names still gets an entry carrying its own value.
 */
#include "view/dialogs/CreatureGeneChoices.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "model/GameTables.h"
#include "model/GameVersion.h"
#include "model/LocusNames.h"
#include "model/TargetGame.h"
#include "model/VersionNameData.h"

std::vector<std::string> MakeGaitNumberNames(int generation)
{
    const int count = generation == 1 ? 8 : 16;
    std::vector<std::string> names{"Normal gait"};
    for (int gait = 1; gait < count; ++gait)
        names.push_back("Special gait " + std::to_string(gait));
    return names;
}

std::vector<std::string> MakeGaitPoseNames(const GameVersion* version)
{
    // Without a version the longer list is built, with plain numbers as names.
    const int count = version && version->GetVersionNumber() == 1 ? 100 : 256;
    std::vector<std::string> names{"<empty>"};
    for (int pose = 1; pose < count; ++pose)
        names.push_back(version ? GetPoseName(pose, version) : std::to_string(pose));
    return names;
}

namespace
{

std::optional<long> ReadDecimal(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would make
    // a good number fail.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The end check refuses trailing characters and text without digits: "12a" and "12 " give
    // nothing, " 12" gives 12.
    if (errno == ERANGE || end != text.c_str() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<std::uint8_t> ReadClampedByteText(const std::string& text)
{
    const std::optional<long> value = ReadDecimal(text);
    if (!value)
        return std::nullopt;
    // "300" gives 255 and "-5" gives 0, but a number too large for a long gives nothing, as
    // ReadDecimal has already refused it.
    return static_cast<std::uint8_t>(std::clamp(*value, 0L, 255L));
}

std::optional<std::string>
FindByteTextError(const std::vector<std::pair<std::string, std::string>>& namedTexts)
{
    for (const auto& [name, text] : namedTexts)
    {
        const std::optional<long> value = ReadDecimal(text);
        if (!value || *value < 0 || *value > 255)
            return name + " must be between 0 and 255";
    }
    return std::nullopt;
}

int ByteOfFraction(float fraction)
{
    // 0.5 gives 127.5 and so 128; clamping after rounding holds fractions outside 0 to 1 at the
    // ends.
    return static_cast<int>(std::clamp(std::lround(static_cast<double>(fraction) * 255.0), 0L, 255L));
}

ChoiceEntries MakeExpressionEntries(std::int32_t targetGame, int expression)
{
    const std::span<const std::string_view> names = GetFacialExpressionNames(targetGame);
    std::vector<std::string> texts(names.begin(), names.end());
    ChoiceEntries entries = IndexEntries(texts);
    const int count = static_cast<int>(texts.size());
    if (expression >= count)
    {
        // The remainder picks the name shown, while the entry keeps the stored number as its
        // value. With six names, 8 would be shown under the name at index 2 and still be saved as
        // 8.
        const int read = expression % count;
        entries.texts.push_back(
            AppendRawValueIfDifferent(texts[static_cast<std::size_t>(read)], read, expression));
        entries.values.push_back(expression);
    }
    return entries;
}

ChoiceEntries MakeDriveEntries(std::int32_t targetGame, int drive)
{
    const std::size_t count = targetGame == 2 ? 15 : C3DriveNames.size();
    ChoiceEntries entries;
    entries.texts.push_back("None");
    // "None" comes first but stands for 255, so positions run one ahead of the values: drive 0 is
    // at position 1. Selections must be translated through values.
    entries.values.push_back(255);
    for (std::size_t index = 0; index < count; ++index)
    {
        entries.texts.emplace_back(C3DriveNames[index]);
        entries.values.push_back(static_cast<std::int32_t>(index));
    }
    // 255 is excluded because "None" already covers it. Drive 17 gets an extra entry for target
    // game 2, whose list ends at 14.
    if (drive != 255 && drive >= static_cast<int>(count))
    {
        entries.texts.push_back("Unknown drive (" + std::to_string(drive) + ")");
        entries.values.push_back(drive);
    }
    return entries;
}

int ByteOfSignedAmount(float amount)
{
    // Adding 1 shifts the range to 0 to 2, so -1 gives 0, 0 gives 124 and 1 gives 248.
    return static_cast<int>(std::clamp(std::lround((static_cast<double>(amount) + 1.0) * 124.0), 0L, 248L));
}
