#include "view/dialogs/CreatureGeneChoices.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "model/GameVersion.h"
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
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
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
    return static_cast<int>(std::clamp(std::lround(static_cast<double>(fraction) * 255.0), 0L, 255L));
}
