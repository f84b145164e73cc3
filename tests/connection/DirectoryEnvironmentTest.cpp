/*
 * Checks where an install's player data lives, how its paths resolve and which dialect it gets.
 * The rules take a DirectoryEnvironment whose disk questions are function members, so tests can
 * answer them from plain fields. The test of a built environment instead writes real files into a
 * temporary folder. The layout cache reads its clock through a hook, which lets a test step time
 * by hand.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "connection/DirectoryEnvironment.h"
#include "support/ScopedTestingHook.h"
#include "support/TempFolder.h"

using namespace CreatureConnection;
using detail::DirectoryEnvironment;

namespace
{

// A Windows-engine install at /games/DS with Documents at /home/p/Documents and every disk test
// answered by the fields below.
struct FakeInstall
{
    FakeInstall()
    {
        environment.installDirectory = "/games/DS";
        environment.machineConfig = {{"Game Name", "Docking Station"}, {"Main Directory", "/games/DS"}};
        environment.windowsEngine = true;
        environment.documentsDirectory = "/home/p/Documents";
        // The lambdas read the fields at the time of the call, so a test can change a field after
        // construction and the answers follow. They also hold this object's address, so it must
        // not be copied or moved.
        environment.hasSubdirectories = [this](const std::string& folder, bool countStartup)
        {
            if (folder == "/home/p/Documents/Creatures/Docking Station/My Worlds")
                return worldsUnderDocuments;
            return countStartup ? installWorlds : installWorldsBesidesStartup;
        };
        environment.isDirectoryWritable = [this](const std::string&) { return writable; };
        environment.pathExists = [](const std::string&) { return false; };
        // Names are compared as text, so a path asked for with a doubled or trailing slash would
        // not be found.
        environment.isDirectory = [this](const std::string& path)
        { return std::find(folders.begin(), folders.end(), path) != folders.end(); };
    }

    DirectoryEnvironment environment;
    bool worldsUnderDocuments = false;
    bool installWorlds = true;
    bool installWorldsBesidesStartup = true;
    bool writable = true;
    std::vector<std::string> folders;
};

} // namespace

TEST(DirectoryEnvironment, each_reason_for_where_player_data_lives)
{
    const std::string documents = "/home/p/Documents/Creatures/Docking Station/";
    const struct
    {
        const char* name;
        std::function<void(FakeInstall&)> set;
        bool useDocuments;
        const char* reason;
    } rows[] = {
        {"linux engine", [](FakeInstall& f) { f.environment.windowsEngine = false; }, false,
         "only the Windows engine keeps player data in Documents"},
        {"split on",
         [](FakeInstall& f) {
             f.environment.userConfig = EngineConfig{{"SplitDirectory", "1"}};
         },
         true, "SplitDirectory=1 in user.cfg"},
        {"split off",
         [](FakeInstall& f) {
             f.environment.userConfig = EngineConfig{{"SplitDirectory", "x"}};
         },
         false, "SplitDirectory=0 in user.cfg"},
        {"worlds under documents",
         [](FakeInstall& f)
         {
             // Worlds under Documents decide just when the install holds none besides startup.
             f.worldsUnderDocuments = true;
             f.installWorldsBesidesStartup = false;
         },
         true, "existing worlds found under Documents"},
        {"one more world in the install",
         [](FakeInstall& f)
         {
             // Here the install still has a world of its own, so the worlds under Documents don't
             // settle it and the choice falls to whether the install folder can be written.
             f.worldsUnderDocuments = true;
             f.writable = false;
         },
         true, "install directory is not writable"},
        {"writable", [](FakeInstall&) {}, false, "install directory is writable"},
        {"split on without documents",
         [](FakeInstall& f)
         {
             // Even an explicit setting can't choose a folder that has no known place, so the data
             // stays in the install.
             f.environment.userConfig = EngineConfig{{"SplitDirectory", "1"}};
             f.environment.documentsDirectory.clear();
         },
         false, "could not locate Documents folder"},
        {"read-only without documents",
         [](FakeInstall& f)
         {
             f.writable = false;
             f.environment.documentsDirectory.clear();
         },
         false, "could not locate Documents folder"},
    };
    for (const auto& row : rows)
    {
        FakeInstall install;
        row.set(install);
        const std::optional<PlayerDataLayout> layout = DeterminePlayerDataLayout(install.environment);
        ASSERT_TRUE(layout) << row.name;
        EXPECT_EQ(layout->useDocuments, row.useDocuments) << row.name;
        EXPECT_EQ(layout->reason, row.reason) << row.name;
        EXPECT_EQ(layout->documentsGameDirectory, row.useDocuments ? documents : "") << row.name;
    }

    FakeInstall malformed;
    // An empty optional stands for a user.cfg that could not be read as settings, and then no
    // layout is given at all, not even a default.
    malformed.environment.userConfig = std::nullopt;
    EXPECT_FALSE(DeterminePlayerDataLayout(malformed.environment));
    FakeInstall nameless;
    // Without a name the path keeps an empty part, hence the two slashes at its end.
    nameless.environment.machineConfig.erase("Game Name");
    nameless.environment.userConfig = EngineConfig{{"SplitDirectory", "1"}};
    EXPECT_EQ(DeterminePlayerDataLayout(nameless.environment)->documentsGameDirectory,
              "/home/p/Documents/Creatures//");
}

TEST(DirectoryEnvironment, the_layout_is_kept_for_one_second)
{
    std::int64_t now = 5'000'000'000;
    const ScopedTestingHook clock(SetPlayerDataClockForTesting, [&now] { return now; });
    FakeInstall install;
    install.environment.installDirectory = "/games/cached";
    EXPECT_EQ(GetPlayerDataLayout(install.environment)->reason, "install directory is writable");
    install.writable = false;
    // Time is in nanoseconds. The first layout is still used 999,999,999 ns later, though the
    // folder has become read-only; two more make 1,000,000,001, past the second, and the answers
    // are asked for again.
    now += 999'999'999;
    EXPECT_EQ(GetPlayerDataLayout(install.environment)->reason, "install directory is writable");
    now += 2;
    EXPECT_EQ(GetPlayerDataLayout(install.environment)->reason, "install directory is not writable");
}

TEST(DirectoryEnvironment, paths_resolve_without_the_disk)
{
    DirectoryEnvironment environment;
    environment.installDirectory = "/games/DS";
    const struct
    {
        const char* path;
        // Backslashes become slashes, relative paths start at the install folder, and a closing
        // slash is kept. Dots are worked out on the text alone: "/games/other/../DS//Images/"
        // loses "other" and the doubled slash. Going up from the root stays at the root, and the
        // two leading slashes of a server path survive.
        const char* resolved;
    } rows[] = {
        {"", ""},
        {"Genetics\\", "/games/DS/Genetics/"},
        {"./Genetics", "/games/DS/Genetics"},
        {"/games/other/../DS//Images/", "/games/DS/Images/"},
        {"C:\\Program Files\\..\\DS", "C:/DS"},
        {"\\\\server\\share\\x", "//server/share/x"},
        {"/..", "/"},
        {"../up", "/games/up"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ResolvePath(environment, row.path), row.resolved) << row.path;
    environment.installDirectory = ".";
    EXPECT_EQ(ResolvePath(environment, "x/.."), ".");
}

TEST(DirectoryEnvironment, dialects)
{
    const struct
    {
        EngineConfig config;
        std::vector<std::string> folders;
        // An explicit Dialect wins over the name: row 0 gives 7 where row 1 gives 2. For Creatures
        // Playground the folders decide: 001 Main alone gives 3, and 002 Playground beside it
        // gives 1. Creatures Village gives 1 with no folders and 3 with 001 Main alone.
        int dialect;
    } rows[] = {
        {{{"Dialect", "7"}, {"Game Name", "Sea-Monkeys"}}, {}, 7},
        {{{"Game Name", "Sea-Monkeys"}}, {}, 2},
        {{{"Game Name", "Creatures Adventures"}}, {}, 3},
        {{{"Game Name", "Docking Station"}}, {}, 0},
        {{{"Game Name", "Creatures Playground"}, {"Main Directory", "/cp/"}},
         {"/cp/Bootstrap", "/cp/Bootstrap/001 Main"},
         3},
        {{{"Game Name", "Creatures Playground"}, {"Main Directory", "/cp/"}},
         {"/cp/Bootstrap", "/cp/Bootstrap/001 Main", "/cp/Bootstrap/002 Playground"},
         1},
        {{{"Game Name", "Creatures Village"}, {"Main Directory", "/cp"}}, {}, 1},
        {{{"Game Name", "Creatures Village"}, {"Bootstrap Directory", "/b/"}}, {"/b", "/b/001 Main"}, 3},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i)
    {
        FakeInstall install;
        install.environment.machineConfig = rows[i].config;
        install.folders = rows[i].folders;
        EXPECT_EQ(DetectEngineDialect(install.environment), rows[i].dialect) << "row " << i;
    }
}

TEST(DirectoryEnvironment, built_from_the_files_of_an_install)
{
    TempFolder install;
    std::ofstream(install.Path() / "machine.cfg") << "\"Game Name\" \"Docking Station\"\n";
    // Two values after one key make the line malformed; the build still succeeds and leaves
    // userConfig empty.
    std::ofstream(install.Path() / "user.cfg") << "SplitDirectory 1 2\n";
    DirectoryEnvironment environment;
    ASSERT_TRUE(BuildDirectoryEnvironment(install.File("machine.cfg"), environment));
    EXPECT_EQ(environment.installDirectory, install.Path().string());
    EXPECT_FALSE(environment.userConfig) << "a malformed user.cfg leaves the layout undecided";
    EXPECT_TRUE(environment.windowsEngine);
    EXPECT_TRUE(environment.isDirectory(install.Path().string()));
    EXPECT_FALSE(BuildDirectoryEnvironment(install.File("missing.cfg"), environment));

    EXPECT_TRUE(IsDirectoryWritable(install.Path().string()));
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(install.Path()))
        ++files;
    EXPECT_EQ(files, 2u) << "the writability test left a file behind";
    EXPECT_FALSE(IsDirectoryWritable(install.File("no such folder")));

    // The folder holds two files by now, and files don't count as subdirectories.
    EXPECT_FALSE(HasSubdirectory(install.Path().string(), true));
    std::filesystem::create_directory(install.Path() / "startup");
    EXPECT_TRUE(HasSubdirectory(install.Path().string(), true));
    EXPECT_FALSE(HasSubdirectory(install.Path().string(), false));
}

TEST(DirectoryEnvironment, drive_paths_of_an_install_under_wine_lie_in_its_prefix)
{
    // The prefix is what stands before a path part named exactly drive_c, so drive_cx doesn't
    // count.
    EXPECT_EQ(FindWinePrefixOfFolder("/home/u/.wine/drive_c/Games/DS"), "/home/u/.wine");
    EXPECT_EQ(FindWinePrefixOfFolder("/home/u/.wine/drive_c"), "/home/u/.wine");
    EXPECT_EQ(FindWinePrefixOfFolder("/home/u/drive_cx/DS"), "");
    EXPECT_EQ(FindWinePrefixOfFolder("/games/DS"), "");

    DirectoryEnvironment environment;
    environment.installDirectory = "/p/drive_c/Games/DS";
    environment.winePrefix = "/p";
    // Plays a case-sensitive disk on which the folder is spelled Games; other names come back as
    // given. The parent folder is matched with its closing slash.
    environment.findNameIgnoringCase = [](const std::string& folder, const std::string& name)
    { return folder == "/p/drive_c/" && name == "GAMES" ? std::string("Games") : name; };
    EXPECT_EQ(ResolvePath(environment, "C:\\GAMES\\DS\\Genetics\\"), "/p/drive_c/Games/DS/Genetics/");
    // Drive C lies in drive_c, while d goes through dosdevices; the relative path below follows
    // the install folder and needs no drive mapping.
    EXPECT_EQ(ResolvePath(environment, "d:\\Disc\\..\\x"), "/p/dosdevices/d:/x");
    EXPECT_EQ(ResolvePath(environment, "Genetics\\"), "/p/drive_c/Games/DS/Genetics/");
}
