/*
 * Fixes the order, names and facial expression lists of the target games, which other code can
 * address by plain number.
 */
#include "model/TargetGame.h"

#include <gtest/gtest.h>

TEST(TargetGame, all_games_in_value_order)
{
    const auto& games = GetAllTargetGames();
    ASSERT_EQ(games.size(), 3u);
    // Each value must equal its position, so a list index can be cast to a game and back.
    for (std::size_t i = 0; i < games.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(games[i]), i);
    // Equal addresses show that repeated calls return the same list and not a copy.
    EXPECT_EQ(&games, &GetAllTargetGames());
}

TEST(TargetGame, names_and_verbs)
{
    EXPECT_EQ(GetTargetGameName(TargetGame::Creatures3DockingStation), "Creatures 3 and Docking Station");
    EXPECT_EQ(GetTargetGameName(TargetGame::CreaturesVillagePlayground), "Creatures Village and Playground");
    EXPECT_EQ(GetTargetGameName(TargetGame::CreaturesAdventures), "Creatures Adventures");
    // The verb brings its own leading space and agrees in number with the game name.
    EXPECT_EQ(GetTargetGameReadVerb(TargetGame::CreaturesVillagePlayground), " read");
    EXPECT_EQ(GetTargetGameReadVerb(TargetGame::CreaturesAdventures), " reads");
}

TEST(TargetGame, expression_names_by_game)
{
    const auto c3 = GetFacialExpressionNames(0);
    ASSERT_EQ(c3.size(), 6u);
    EXPECT_EQ(c3[4], "Scared");
    EXPECT_EQ(c3[5], "Sleepy");
    // Unknown numbers such as 7 and -1 get the twelve later names. An index isn't portable between
    // the lists: Scared is 4 in the first and 9 here.
    for (std::int32_t game : {1, 2, 7, -1})
    {
        const auto later = GetFacialExpressionNames(game);
        ASSERT_EQ(later.size(), 12u) << game;
        EXPECT_EQ(later[4], "Surprise");
        EXPECT_EQ(later[9], "Scared");
        EXPECT_EQ(later[11], "Hungry");
    }
}
