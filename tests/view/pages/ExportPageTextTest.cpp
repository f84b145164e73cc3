/*
 * Checks two texts of the export page: the egg graphics offered for a game and the line about the
 * game connection. Both are computed from plain values, so no running game is needed.
 */
#include <gtest/gtest.h>

#include "view/pages/ExportPageText.h"

TEST(ExportPageText, egg_graphics_follow_generation_genus_and_the_nestery)
{
    struct Case
    {
        int generation;
        int genus;
        bool village;
        std::size_t count;
        int defaultIndex;
        const char* selected;
    };
    // In generation 3 the last two of 19 entries are the Grendel and Ettin eggs, chosen by genus.
    // Generation 2 ends at 17 entries, so genus 2 falls back to the first. The village flag
    // overrides both generation and genus.
    for (const Case& c : {Case{3, 2, false, 19, 18, "Ettin Egg"}, Case{3, 1, false, 19, 17, "Grendel Egg"},
                          Case{3, 0, false, 19, 0, "Light green with pale blue patches"},
                          Case{2, 2, false, 17, 0, "Light green with pale blue patches"},
                          Case{1, 1, false, 6, 0, "Light blue swirly"}, Case{3, 2, true, 5, 0, "Random"}})
    {
        const EggGraphicList list = MakeEggGraphicList(c.generation, c.genus, c.village);
        // A wrong size must stop the test here, before the list is indexed.
        ASSERT_EQ(list.entries.size(), c.count) << c.generation << " " << c.genus;
        EXPECT_EQ(list.defaultIndex, c.defaultIndex);
        EXPECT_EQ(list.entries[static_cast<std::size_t>(list.defaultIndex)], c.selected);
    }
    EXPECT_EQ(MakeEggGraphicList(2, 0, false).entries[16], "Light blue spotty (C1)");
}

TEST(ExportPageText, the_status_line_names_the_game_and_its_connection)
{
    // The same inputs are changed step by step, so each check builds on the values set before it.
    ConnectionStatusInputs inputs;
    EXPECT_EQ(ExportConnectionStatus(inputs), "The game connection is unavailable.");
    inputs.managerExists = true;
    EXPECT_EQ(ExportConnectionStatus(inputs), "Game not detected (Creatures 3 / Docking Station)");
    inputs.gameType = 2;
    inputs.connecting = true;
    EXPECT_EQ(ExportConnectionStatus(inputs), "Connecting to Creatures 2...");
    inputs.gameType = 3;
    inputs.connected = true;
    inputs.gameName = "Docking Station";
    inputs.transport = "TCP port 20001";
    EXPECT_EQ(ExportConnectionStatus(inputs), "Connected to: Docking Station (TCP port 20001)");
    // The game name is still set, but without a connection the name comes from the type, and 7 is
    // unknown.
    inputs.gameType = 7;
    inputs.connected = false;
    inputs.connecting = false;
    EXPECT_EQ(ExportConnectionStatus(inputs), "Game not detected (Unknown)");
}
