#include <gtest/gtest.h>

#include "support/ScriptedRunningGames.h"
#include "ui/mainwindow/LiveEggStatus.h"

// Blanks and line ends around the number are ignored, and 1 means pending; 0 and 7 both mean gone.
// Text that is no number is quoted in the error, and a failed call passes on its own error if it
// has one.
TEST(LiveEggStatus, the_game_s_reply_tells_a_waiting_egg_from_a_gone_one)
{
    const struct
    {
        RunningGames::Reply reply;
        LiveEggStatus status;
        const char* error;
    } cases[] = {
        {{true, " 1 ", ""}, LiveEggStatus::Pending, ""},
        {{true, "1\n", ""}, LiveEggStatus::Pending, ""},
        {{true, "0", ""}, LiveEggStatus::Gone, ""},
        {{true, "7", ""}, LiveEggStatus::Gone, ""},
        {{true, "abc", ""}, LiveEggStatus::Unknown, "Unexpected reply from the game: abc"},
        {{true, "", ""}, LiveEggStatus::Unknown, "Unexpected reply from the game: "},
        {{false, "", ""}, LiveEggStatus::Unknown, "The game did not answer."},
        {{false, "", "timed out"}, LiveEggStatus::Unknown, "timed out"},
    };
    for (const auto& test : cases)
    {
        ScriptedRunningGames games;
        games.reply = test.reply;
        wxString error;
        EXPECT_EQ(QueryLiveEggStatus(3, "egg-moniker", error), test.status) << test.reply.text;
        EXPECT_EQ(error, test.error) << test.reply.text;
        ASSERT_EQ(games.scripts.size(), 1u);
        EXPECT_EQ(games.scripts[0], "outv ooww \"egg-moniker\"");
    }
}

// The moniker goes between quotes in the script, so a quote, a backslash or a line break would
// change the script itself. Such a moniker ends the query before anything is sent.
TEST(LiveEggStatus, unsafe_monikers_and_unconnected_games_send_no_script)
{
    ScriptedRunningGames games;
    games.reply = {true, "1", ""};
    games.olderGameStatus = LiveEggStatus::MaybeHatching;
    games.olderGameError = "asked the old game";
    for (const char* moniker : {"a\"b", "a\\b", "a\rb", "a\nb"})
    {
        // Filled beforehand to show that the query replaces what the caller's string held.
        wxString error = "stale";
        EXPECT_EQ(QueryLiveEggStatus(3, moniker, error), LiveEggStatus::Unknown);
        EXPECT_EQ(error, "");
    }
    EXPECT_TRUE(games.scripts.empty());

    games.connected = false;
    wxString error;
    EXPECT_EQ(QueryLiveEggStatus(3, "egg", error), LiveEggStatus::Unknown);
    EXPECT_EQ(error, "The game is not connected.");
    EXPECT_TRUE(games.scripts.empty());

    // Game version 2 takes the path for older games, which answers although the scripted
    // connection is down.
    EXPECT_EQ(QueryLiveEggStatus(2, "egg", error), LiveEggStatus::MaybeHatching);
    EXPECT_EQ(error, "asked the old game");
    EXPECT_TRUE(IsSafeScriptMoniker("062-fern-c8844-tujrj"));
}
