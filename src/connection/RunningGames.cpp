#include "connection/RunningGames.h"

#include <array>
#include <string_view>

#include "connection/EngineConfig.h"

namespace CreatureConnection
{

std::string GetEngineGameName(const std::string& machineCfgPath)
{
    constexpr std::string_view Fallback = "Creatures Evolution Engine";
    EngineConfig config;
    if (!ReadEngineConfigFile(config, machineCfgPath))
        return std::string(Fallback);
    if (const auto name = config.find("Game Name"); name != config.end() && !name->second.empty())
        return name->second;

    constexpr std::array<std::pair<std::string_view, std::string_view>, 7> FolderNames{{
        {"Docking Station", "Docking Station"},
        {"Creatures 3", "Creatures 3"},
        {"Creatures Village", "Creatures Village"},
        {"Creatures Adventures", "Creatures Village"},
        {"Creatures Playground", "Creatures Playground"},
        {"Sea-Monkeys", "Sea-Monkeys"},
        {"Sea Monkeys", "Sea-Monkeys"},
    }};
    for (const char* key : {"Main Directory", "Game Directory"})
    {
        const auto folder = config.find(key);
        if (folder == config.end())
            continue;
        for (const auto& [text, name] : FolderNames)
        {
            if (folder->second.find(text) != std::string::npos)
                return std::string(name);
        }
    }
    return std::string(Fallback);
}

} // namespace CreatureConnection
