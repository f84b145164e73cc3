#include "model/VersionNameData.h"

#include <array>
#include <string_view>
#include <vector>

namespace
{

const std::string InvalidName = "Invalid";

std::vector<std::string> DecimalNames()
{
    std::vector<std::string> names;
    for (int i = 0; i < 256; ++i)
        names.push_back(std::to_string(i));
    return names;
}

} // namespace

const std::string& GetChemicalName(unsigned int index, const GameVersion*)
{
    static const std::vector<std::string> names = []
    {
        std::vector<std::string> list = DecimalNames();
        list[0] = "<nothing>";
        return list;
    }();
    return index < names.size() ? names[index] : InvalidName;
}

const std::string& GetPoseName(unsigned int index, const GameVersion*)
{
    static const std::vector<std::string> names = DecimalNames();
    return index < names.size() ? names[index] : InvalidName;
}

std::string GetDefaultLobeName(std::uint8_t lobe)
{
    static constexpr std::array<std::string_view, 8> names{
        "Perception i/ps", "Drive i/ps",           "Stim source i/ps", "Verb i/ps",
        "Noun i/ps",       "General Sensory i/ps", "Decision o/ps",    "Attention/Seek o/ps"};
    return std::string(lobe < names.size() ? names[lobe] : "Custom");
}
