#pragma once

#include <cstdint>

// Which game of the later engine a DNA3 genome is meant for; the values are stored as numbers.
enum class TargetGame : std::int32_t
{
    Creatures3DockingStation = 0,
    CreaturesVillagePlayground = 1,
    CreaturesAdventures = 2,
};
