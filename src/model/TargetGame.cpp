/*
 * Maps target games to fixed texts and lists of expression names. The texts are literals and the
 * expression lists constant arrays, so returned views and spans stay valid for the whole run.
 */
#include "model/TargetGame.h"

#include <array>

namespace
{

constexpr std::array<std::string_view, 6> C3DSExpressionNames{"Normal", "Happy",  "Sad",
                                                              "Angry",  "Scared", "Sleepy"};
constexpr std::array<std::string_view, 12> LaterExpressionNames{
    "Normal",      "Happy",      "Sad",         "Angry",  "Surprise", "Sleepy",
    "Very Sleepy", "Very Happy", "Mischievous", "Scared", "Ill",      "Hungry"};

} // namespace

const std::vector<TargetGame>& GetAllTargetGames()
{
    static const std::vector<TargetGame> games{TargetGame::Creatures3DockingStation,
                                               TargetGame::CreaturesVillagePlayground,
                                               TargetGame::CreaturesAdventures};
    return games;
}

std::string_view GetTargetGameName(TargetGame game)
{
    switch (game)
    {
    case TargetGame::Creatures3DockingStation:
        return "Creatures 3 and Docking Station";
    case TargetGame::CreaturesVillagePlayground:
        return "Creatures Village and Playground";
    case TargetGame::CreaturesAdventures:
        return "Creatures Adventures";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}

std::string_view GetTargetGameReadVerb(TargetGame game)
{
    // The leading blank lets the verb follow the game's name directly; the two names joined by
    // "and" take the plural.
    return game == TargetGame::CreaturesAdventures ? " reads" : " read";
}

// Takes a plain number, and one that matches no game gets the later list. Position matters: index
// 4 is "Scared" in the first list but "Surprise" in the other.
std::span<const std::string_view> GetFacialExpressionNames(std::int32_t targetGame)
{
    if (targetGame == static_cast<std::int32_t>(TargetGame::Creatures3DockingStation))
        return C3DSExpressionNames;
    return LaterExpressionNames;
}
