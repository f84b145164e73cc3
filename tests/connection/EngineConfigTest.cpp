/*
 * Pins down the text format of the engine's cfg files and what is derived from them.
 * ParseEngineConfig is driven line by line from strings, ReadEngineConfigFile from files in a
 * temporary folder, and GetEngineGameName turns the resulting settings into a game name, with a
 * fallback when the file is missing or broken.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "connection/EngineConfig.h"
#include "connection/RunningGames.h"
#include "support/TempFolder.h"

using namespace CreatureConnection;

// Inside quotes a backslash starts an escape, so "C:\Program Files" fails on \P, while an unquoted
// value keeps its backslashes as they are. A quote left open ends with the line. A # starts a
// comment only at the beginning of a word, so a#b stays whole. An empty key is dropped without an
// error, a repeated key keeps its last value, and keys differ by case.
TEST(EngineConfig, line_syntax)
{
    const struct
    {
        std::string text;
        bool ok;
        EngineConfig config;
    } rows[] = {
        {"", true, {}},
        {"\n  \n# a comment\n\t# another\n", true, {}},
        {"\"Main Directory\" \"C:\\\\Program Files\\\\Docking Station\\\\\"\n",
         true,
         {{"Main Directory", "C:\\Program Files\\Docking Station\\"}}},
        {"\"Main Directory\" \"C:\\Program Files\"\n", false, {}},
        {"Dialect 7 extra\n", false, {}},
        {"Key C:\\Games\\DS\n", true, {{"Key", "C:\\Games\\DS"}}},
        {"\"Game Name\" \"Docking Station\" # the game\n", true, {{"Game Name", "Docking Station"}}},
        {"\"Game Name\" # no value\n", false, {}},
        {"\"Game Name\"\n", true, {{"Game Name", ""}}},
        {"\"Game Name\" \"Docking Station\n", true, {{"Game Name", "Docking Station"}}},
        {"\"\" value\n", true, {}},
        {"\"Key\"value\n", true, {{"Key", "value"}}},
        {"\"Key\" \"a\\\"b\\tc\"\n", true, {{"Key", "a\"b\tc"}}},
        {"\"Key\" \"a\" b\n", false, {}},
        {"Key a#b\n", true, {{"Key", "a#b"}}},
        {"Key one\nKey two\nkey three\n", true, {{"Key", "two"}, {"key", "three"}}},
        {"\"Main Directory\" \"C:\\\\DS\"\r\nDialect 7\r\n",
         true,
         {{"Main Directory", "C:\\DS"}, {"Dialect", "7"}}},
        {"First 1\nbad one two\nLast 3\n", false, {{"First", "1"}}},
    };
    for (const auto& row : rows)
    {
        std::istringstream input(row.text);
        // The stale entry shows that parsing replaces the map instead of adding to it.
        EngineConfig config{{"stale", "x"}};
        EXPECT_EQ(ParseEngineConfig(input, config), row.ok) << row.text;
        // Failing rows with no expected settings are checked for the result alone. The last row
        // does compare: parsing stops at the bad line, keeps "First" and never reaches "Last".
        if (row.ok || !row.config.empty())
        {
            EXPECT_EQ(config, row.config) << row.text;
        }
    }
}

TEST(EngineConfig, files_and_their_paths)
{
    EXPECT_EQ(GetMachineCfgPath("/games/DS"), "/games/DS/machine.cfg");
    // The separator is added even when the folder already ends in one, hence the doubled
    // backslash.
    EXPECT_EQ(GetMachineCfgPath("C:\\DS\\", '\\'), "C:\\DS\\\\machine.cfg");

    TempFolder folder;
    EngineConfig config{{"kept", "x"}};
    EXPECT_FALSE(ReadEngineConfigFile(config, folder.File("missing.cfg")));
    // A file that cannot be opened leaves the caller's settings as they were, whereas the
    // successful read below replaces them.
    EXPECT_EQ(config.size(), 1u);
    std::ofstream(folder.Path() / "machine.cfg") << "\"Game Name\" \"Creatures 3\"\r\n";
    EXPECT_TRUE(ReadEngineConfigFile(config, GetMachineCfgPath(folder.Path().string())));
    EXPECT_EQ(config, (EngineConfig{{"Game Name", "Creatures 3"}}));
    // Leading spaces are skipped and reading stops at the first character that is not a digit, so
    // " 7x" gives 7. A missing key gives 0.
    EXPECT_EQ(ReadConfigInteger(EngineConfig{{"Dialect", " 7x"}}, "Dialect"), 7);
    EXPECT_EQ(ReadConfigInteger(EngineConfig{}, "Dialect"), 0);
}

// A "Game Name" that is not empty wins over the folder. Otherwise the last folder of "Main
// Directory" is tried, then that of "Game Directory", as with "/g/Other" followed by "/g/Sea
// Monkeys". Some folders map to a different name, and "creatures 3" in lower case is not
// recognised, so it gets the general engine name.
TEST(EngineConfig, game_names)
{
    TempFolder folder;
    const struct
    {
        const char* machineCfg;
        const char* name;
    } rows[] = {
        {"\"Game Name\" \"Sea-Monkeys\"\n\"Main Directory\" \"/g/Docking Station\"\n", "Sea-Monkeys"},
        {"\"Game Name\" \"\"\n\"Main Directory\" \"/g/Creatures Adventures\"\n", "Creatures Village"},
        {"\"Main Directory\" \"/g/Other\"\n\"Game Directory\" \"/g/Sea Monkeys\"\n", "Sea-Monkeys"},
        {"\"Main Directory\" \"/g/Creatures 3 and Docking Station\"\n", "Docking Station"},
        {"\"Main Directory\" \"/g/creatures 3\"\n", "Creatures Evolution Engine"},
        {"broken line here\n", "Creatures Evolution Engine"},
    };
    const std::string path = folder.File("machine.cfg");
    for (const auto& row : rows)
    {
        std::ofstream(path) << row.machineCfg;
        EXPECT_EQ(GetEngineGameName(path), row.name) << row.machineCfg;
    }
    EXPECT_EQ(GetEngineGameName(folder.File("none.cfg")), "Creatures Evolution Engine");
}
