#include "model/VersionNameData.h"

#include <array>

#include "model/GameVersion.h"

namespace
{

constexpr int VariableCount = 16;

std::string DefaultVariableName(int index)
{
    return "Var " + std::to_string(index % 8);
}

const std::vector<std::string>& BuiltInChemicalNames()
{
    static const std::vector<std::string> names = []
    {
        std::vector<std::string> list;
        list.reserve(256);
        list.emplace_back("<nothing>");
        for (int i = 1; i < 256; ++i)
            list.push_back(std::to_string(i));
        return list;
    }();
    return names;
}

const std::vector<std::string>& BuiltInPoseNames()
{
    static const std::vector<std::string> names = []
    {
        std::vector<std::string> list;
        list.reserve(256);
        for (int i = 0; i < 256; ++i)
            list.push_back(std::to_string(i));
        return list;
    }();
    return names;
}

} // namespace

VersionNameDataStore& VersionNameDataStore::Instance()
{
    static VersionNameDataStore store;
    return store;
}

const std::vector<std::string>& VersionNameDataStore::GetVariableNames(const GameVersion* version)
{
    static const std::vector<std::string> none;
    if (!version || version->GetVersionNumber() <= 2)
        return none;
    auto [it, inserted] = variableNames.try_emplace(version->GetVersionNumber());
    if (inserted)
    {
        for (int i = 0; i < VariableCount; ++i)
            it->second.push_back(DefaultVariableName(i));
    }
    return it->second;
}

void VersionNameDataStore::SetVariableName(const GameVersion* version, int index, const std::string& text)
{
    if (!version || version->GetVersionNumber() <= 2 || index < 0 || index >= VariableCount)
        return;
    GetVariableNames(version);
    variableNames[version->GetVersionNumber()][static_cast<std::size_t>(index)] = text;
}

const std::string& GetChemicalName(int index, const GameVersion*)
{
    static const std::string invalid = "Invalid";
    if (index < 0 || index >= 256)
        return invalid;
    return BuiltInChemicalNames()[static_cast<std::size_t>(index)];
}

const std::string& GetPoseName(int index, const GameVersion*)
{
    static const std::string invalid = "Invalid";
    if (index < 0 || index >= 256)
        return invalid;
    return BuiltInPoseNames()[static_cast<std::size_t>(index)];
}

std::string GetVariableName(int index, const GameVersion* version)
{
    if (index < 0 || index >= VariableCount)
        return "Invalid";
    if (version && version->GetVersionNumber() > 2)
    {
        const std::vector<std::string>& names = VersionNameDataStore::Instance().GetVariableNames(version);
        return static_cast<std::size_t>(index) < names.size() ? names[static_cast<std::size_t>(index)]
                                                              : "Invalid";
    }
    return DefaultVariableName(index);
}

std::string GetDefaultLobeName(std::uint8_t lobe)
{
    static constexpr std::array<const char*, 8> names{
        "Perception i/ps", "Drive i/ps",           "Stim source i/ps", "Verb i/ps",
        "Noun i/ps",       "General Sensory i/ps", "Decision o/ps",    "Attention/Seek o/ps",
    };
    return lobe < names.size() ? names[lobe] : "Custom";
}
