/*
 * Checks how directory keys such as "Genetics Directory" turn into folders for the main game, its
 * auxiliary games and a single world. The tests up to player_data_under_documents use settings
 * built in memory, with folder existence and registry values answered by the test. The last two
 * write machine.cfg and user.cfg into a temporary folder and call the queries that take a cfg
 * path. A resolved key is compared in up to three forms: the folder as configured, the folders in
 * the installs, and the effective folders after player data has moved to Documents.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "connection/DirectoryKeys.h"
#include "support/TempFolder.h"

using namespace CreatureConnection;
using detail::DirectoryEnvironment;

namespace
{

// Paths in the existing list are compared as exact text, so they need the trailing slash that
// resolved folders carry: "/c3/Genetics/" matches where "/c3/Genetics" would not. With the default
// empty list, no folder exists. The registry reader is left unset here, and a test that needs one
// assigns it afterwards.
DirectoryEnvironment Install(EngineConfig config, std::vector<std::string> existing = {})
{
    DirectoryEnvironment environment;
    environment.installDirectory = "/games/DS";
    environment.machineConfig = std::move(config);
    environment.windowsEngine = true;
    // The list is captured by value because this function is called after Install has returned and
    // its parameter is gone.
    environment.pathExists = [existing](const std::string& path)
    { return std::find(existing.begin(), existing.end(), path) != existing.end(); };
    return environment;
}

// The default layout keeps player data in the install. The second moves it under Documents, and
// its path ends in a slash because the expected folders are this text with a subfolder name
// appended.
const PlayerDataLayout InInstall{};
const PlayerDataLayout InDocuments{true, "/home/p/Documents/Creatures/Docking Station/",
                                   "SplitDirectory=1 in user.cfg"};

} // namespace

// A key splits when "Auxiliary " is followed by a nonzero number and a space. Otherwise the number
// is 0 and the whole key comes back untouched, as with "Auxiliary 12", which lacks the closing
// space. With that space, the split succeeds and leaves an empty base. Seven digits are too many,
// so 1234567 is not taken as a number.
TEST(DirectoryKeys, auxiliary_keys)
{
    const struct
    {
        const char* key;
        int number;
        const char* base;
    } rows[] = {
        {"Auxiliary 3 Genetics Directory", 3, "Genetics Directory"},
        {"Auxiliary Genetics Directory", 0, "Auxiliary Genetics Directory"},
        {"Auxiliary 0 Genetics Directory", 0, "Auxiliary 0 Genetics Directory"},
        {"Auxiliary 12", 0, "Auxiliary 12"},
        {"Auxiliary 12 ", 12, ""},
        {"Auxiliary 1234567 Genetics Directory", 0, "Auxiliary 1234567 Genetics Directory"},
        {"Genetics Directory", 0, "Genetics Directory"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(SplitAuxiliaryKey(row.key), std::make_pair(row.number, std::string(row.base))) << row.key;

    EXPECT_EQ(LastFolderName("/games/DS/Genetics/", '/'), "Genetics");
    EXPECT_EQ(LastFolderName("C:\\DS\\Genetics\\", '\\'), "Genetics");
    // The name must stand between two separators, and here there is just the closing one, so there
    // is no answer.
    EXPECT_EQ(LastFolderName("Genetics/", '/'), std::nullopt);
    // Keys are matched with their exact case.
    EXPECT_EQ(LookupDirectoryKey("genetics directory"), nullptr);
}

TEST(DirectoryKeys, folders_of_the_main_and_auxiliary_games)
{
    // Without "Main Directory" nothing resolves, even though the key asked for has an absolute
    // folder of its own.
    const DirectoryEnvironment missingMain = Install({{"Genetics Directory", "/g/"}});
    EXPECT_FALSE(ResolveDirectoryKey(missingMain, InInstall, "Genetics Directory"));

    // A key that is not configured falls back to a default subfolder of the main directory, with a
    // slash added at the end.
    const DirectoryEnvironment defaults = Install({{"Main Directory", "/games/DS"}});
    auto folders = ResolveDirectoryKey(defaults, InInstall, "Genetics Directory");
    ASSERT_TRUE(folders);
    EXPECT_EQ(folders->configured, std::vector<std::string>{"/games/DS/Genetics/"});

    // A bare folder name keeps two readings: configured shows it relative to the current folder,
    // "./Genes/", while installPaths places it under the main directory.
    const DirectoryEnvironment bare =
        Install({{"Main Directory", "/games/DS"}, {"Genetics Directory", "Genes"}});
    folders = ResolveDirectoryKey(bare, InInstall, "Genetics Directory");
    EXPECT_EQ(folders->configured, std::vector<std::string>{"./Genes/"});
    EXPECT_EQ(folders->installPaths, std::vector<std::string>{"/games/DS/Genes/"});

    // Auxiliary games are read in number order and the list ends at the first gap. Folder 2 does
    // not exist, so folder 3 is left out although it does. The main game's own folder is not in
    // the existing list either, yet it still comes first: the existence check applies to auxiliary
    // folders.
    const DirectoryEnvironment auxiliary = Install({{"Main Directory", "/games/DS"},
                                                    {"Auxiliary 1 Genetics Directory", "/c3/Genetics"},
                                                    {"Auxiliary 2 Genetics Directory", "/gone/Genetics"},
                                                    {"Auxiliary 3 Genetics Directory", "/c3b/Genetics"}},
                                                   {"/c3/Genetics/", "/c3b/Genetics/"});
    folders = ResolveDirectoryKey(auxiliary, InInstall, "Genetics Directory");
    EXPECT_EQ(folders->installPaths, (std::vector<std::string>{"/games/DS/Genetics/", "/c3/Genetics/"}));
}

TEST(DirectoryKeys, auxiliary_folders_from_the_registry)
{
    // Here the auxiliary game is given by name rather than by folder. Its folders come from the
    // registry values stored under that name, and must still exist to be listed.
    DirectoryEnvironment environment =
        Install({{"Main Directory", "/games/DS"}, {"Win32 Auxiliary Game Name 1", "Creatures 3"}},
                {"/c3/Images/", "/c3/W/"});
    environment.readRegistryValue = [](const std::string& game,
                                       const std::string& value) -> std::optional<std::string>
    {
        if (game == "Creatures 3" && value == "Images Directory")
            return "/c3/Images";
        // This answer names an existing folder, so the single path expected for worlds below shows
        // that an auxiliary game's worlds are left out, not that the lookup failed.
        if (game == "Creatures 3" && value == "Worlds Directory")
            return "/c3/W";
        return std::nullopt;
    };
    EXPECT_EQ(ResolveDirectoryKey(environment, InInstall, "Images Directory")->installPaths,
              (std::vector<std::string>{"/games/DS/Images/", "/c3/Images/"}));
    EXPECT_EQ(ResolveDirectoryKey(environment, InInstall, "Worlds Directory")->installPaths.size(), 1u);
}

TEST(DirectoryKeys, player_data_under_documents)
{
    const DirectoryEnvironment environment = Install({{"Main Directory", "/games/DS"},
                                                      {"Game Name", "Docking Station"},
                                                      {"Auxiliary 1 Worlds Directory", "/c3/Worlds"},
                                                      {"Auxiliary 1 Resource Files Directory", "/c3/A"}},
                                                     {"/c3/Worlds/", "/c3/A/"});
    // The auxiliary worlds folder is configured and exists, but worlds belong to the main game
    // alone, so one path results.
    const auto worlds = ResolveDirectoryKey(environment, InDocuments, "Worlds Directory");
    EXPECT_EQ(worlds->effectivePaths,
              std::vector<std::string>{"/home/p/Documents/Creatures/Docking Station/My Worlds/"});
    const auto agents = ResolveDirectoryKey(environment, InDocuments, "Resource Files Directory");
    EXPECT_EQ(agents->installPaths, (std::vector<std::string>{"/games/DS/My Agents/", "/c3/A/"}));
    // Effective paths run parallel to installPaths, one entry for each. Both agents folders are
    // redirected to the same Documents folder, and the duplicate is kept so that the positions
    // still match.
    EXPECT_EQ(agents->effectivePaths,
              (std::vector<std::string>{"/home/p/Documents/Creatures/Docking Station/My Agents/",
                                        "/home/p/Documents/Creatures/Docking Station/My Agents/"}));

    const auto users = ResolveDirectoryKey(environment, InDocuments, "Users Directory");
    EXPECT_EQ(users->effectivePaths,
              std::vector<std::string>{"/home/p/Documents/Creatures/Docking Station/Users/"});
    // For Creatures 3 the users folder is the main directory itself, with no subfolder. The path
    // follows "Main Directory", not the install directory that the helper sets to /games/DS.
    const DirectoryEnvironment c3 = Install({{"Main Directory", "/games/C3"}, {"Game Name", "Creatures 3"}});
    EXPECT_EQ(ResolveDirectoryKey(c3, InInstall, "Users Directory")->installPaths,
              std::vector<std::string>{"/games/C3/"});
    EXPECT_EQ(BuildWorldDirectory(environment, InInstall, "Genetics Directory", "Albia"),
              "/games/DS/My Worlds/Albia/Genetics/");
    // A world name from the game becomes part of a path only as a plain name.
    for (const char* name : {"../secret", "..", ".", "a/b", "a\\b"})
        EXPECT_EQ(BuildWorldDirectory(environment, InInstall, "Genetics Directory", name), "") << name;
    // The explicit length keeps the null character inside the name. Built from the literal alone,
    // the string would end at "a" and pass as a plain name.
    EXPECT_EQ(BuildWorldDirectory(environment, InInstall, "Genetics Directory", std::string("a\0b", 3)), "");
    // Two leading dots are harmless in a longer name; the refusal is for names that are exactly
    // "." or "..".
    EXPECT_EQ(BuildWorldDirectory(environment, InInstall, "Genetics Directory", "..Albia"),
              "/games/DS/My Worlds/..Albia/Genetics/");
}

TEST(DirectoryKeys, queries_read_the_install)
{
    TempFolder install;
    const std::string main = install.Path().string();
    // The auxiliary folder has to be on disk to be listed. The main and world folders are never
    // created here, yet they are expected in the answers.
    std::filesystem::create_directories(install.Path() / "Aux1" / "Genetics");
    std::ofstream(install.Path() / "machine.cfg")
        << "\"Main Directory\" \"" << main << "\"\n\"Game Name\" \"Docking Station\"\n"
        << "\"Auxiliary 1 Genetics Directory\" \"" << main
        << "/Aux1/Genetics\"\n\"Weird Key\" \"odd/../x\"\n";
    // Turns the split off, so the world folders expected below lie in the install rather than
    // under Documents.
    std::ofstream(install.Path() / "user.cfg") << "SplitDirectory 0\n";
    const std::string cfg = install.File("machine.cfg");

    EXPECT_EQ(GetGameDirectory("Genetics Directory", cfg), main + "/Genetics/");
    EXPECT_EQ(GetGameDirectories("Genetics Directory", cfg),
              (std::vector<std::string>{main + "/Genetics/", main + "/Aux1/Genetics/"}));
    // The plural query takes plain keys and gives an empty list for a key that already names one
    // auxiliary game. GetConfiguredDirectory on the next line accepts the same key.
    EXPECT_TRUE(GetGameDirectories("Auxiliary 1 Genetics Directory", cfg).empty());
    EXPECT_EQ(GetConfiguredDirectory("Auxiliary 1 Genetics Directory", cfg), main + "/Aux1/Genetics/");
    // A key outside the known set is still resolved against the main directory. "odd/../x"
    // collapses to "x", and no closing slash is added.
    EXPECT_EQ(GetConfiguredDirectory("Weird Key", cfg), main + "/x");
    EXPECT_EQ(GetConfiguredDirectory("Missing Key", cfg), "");
    // The search order is the main folder, then the world's own folder, then the auxiliary
    // folders.
    EXPECT_EQ(ListGameDirectories("Genetics Directory", "Albia", cfg),
              (std::vector<std::string>{main + "/Genetics/", main + "/My Worlds/Albia/Genetics/",
                                        main + "/Aux1/Genetics/"}));
    EXPECT_TRUE(ListGameDirectories("Auxiliary 1 Genetics Directory", "", cfg).empty());
    EXPECT_EQ(GetWorldDirectory("Genetics Directory", "Albia", cfg), main + "/My Worlds/Albia/Genetics/");
    // A machine.cfg that cannot be read gives an empty path.
    EXPECT_EQ(GetGameDirectory("Genetics Directory", install.File("missing.cfg")), "");
}

// "Main Auxiliary" names which of the games this install is: a plain key then answers with that
// game's folder, and with nothing when there is no such game.
TEST(DirectoryKeys, main_auxiliary_chooses_the_game_whose_folders_plain_keys_give)
{
    TempFolder install;
    const std::string main = install.Path().string();
    std::filesystem::create_directories(install.Path() / "Aux1" / "Genetics");
    std::ofstream(install.Path() / "user.cfg") << "SplitDirectory 0\n";
    const std::string cfg = install.File("machine.cfg");
    struct MainAuxiliaryCase
    {
        const char* value; // none when absent
        std::string folder;
        std::vector<std::string> searched;
        // A number below every game is no answer at all.
        bool answered = true;
    };
    const std::string own = main + "/Genetics/";
    const std::string auxiliary = main + "/Aux1/Genetics/";
    // With "1" the auxiliary folder answers the plain key and moves to the front of the search
    // order, while the main folder is still searched. With "2" there is no such game, so the plain
    // key has no folder and nothing to search, yet GetGameDirectories still lists both games. With
    // "-1" that list is empty too.
    const MainAuxiliaryCase cases[] = {
        {nullptr, own, {own, auxiliary}},
        {"0", own, {own, auxiliary}},
        {"1", auxiliary, {auxiliary, own}},
        {"2", "", {}},
        {"-1", "", {}, false},
    };
    for (const MainAuxiliaryCase& entry : cases)
    {
        // A null value stands for a missing line, so it needs a printable label before it can be
        // shown in failure messages.
        const std::string shown = entry.value ? entry.value : "absent";
        {
            // Opening the file again empties it, so no "Main Auxiliary" line survives from the
            // previous row. The inner block closes the stream, which puts the text on disk before
            // the queries read it.
            std::ofstream config(cfg);
            config << "\"Main Directory\" \"" << main << "\"\n\"Game Name\" \"Docking Station\"\n"
                   << "\"Auxiliary 1 Genetics Directory\" \"" << main << "/Aux1/Genetics\"\n";
            if (entry.value)
                config << "\"Main Auxiliary\" " << entry.value << "\n";
        }
        EXPECT_EQ(GetGameDirectory("Genetics Directory", cfg), entry.folder) << shown;
        EXPECT_EQ(GetConfiguredDirectory("Genetics Directory", cfg), entry.folder) << shown;
        EXPECT_EQ(ListGameDirectories("Genetics Directory", "", cfg), entry.searched) << shown;
        // An auxiliary key names its game whatever this install is.
        EXPECT_EQ(GetGameDirectory("Auxiliary 1 Genetics Directory", cfg), auxiliary) << shown;
        // Every game's folder, whichever this is.
        const std::vector<std::string> every =
            entry.answered ? std::vector<std::string>{own, auxiliary} : std::vector<std::string>{};
        // The order here stays main first, then auxiliary, even for "1", where ListGameDirectories
        // reverses it.
        EXPECT_EQ(GetGameDirectories("Genetics Directory", cfg), every) << shown;
    }
}
