#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Which game of the later engine a DNA3 genome is meant for; the values are stored as numbers.
enum class TargetGame : std::int32_t
{
    Creatures3DockingStation = 0,
    CreaturesVillagePlayground = 1,
    CreaturesAdventures = 2,
};

// Every target game in value order.
const std::vector<TargetGame>& GetAllTargetGames();

// The game's name as messages print it, followed by its verb (" read" or " reads"); empty for
// a value that names no game.
std::string_view GetTargetGameName(TargetGame game);
std::string_view GetTargetGameReadVerb(TargetGame game);

// The expressions the game knows, by number: six for target game 0, twelve for any other value.
std::span<const std::string_view> GetFacialExpressionNames(std::int32_t targetGame);
