/*
 * Checks how a genome file's path leads to a machine.cfg and from there to a target number. The
 * tests build small installations in temporary folders, redirect the home folder, and pass unique
 * game names with an empty process table, so the machine's own games can't decide the result. The
 * cases cover an installation directly above the genome, a world folder linked to its installation
 * by the registry, and Windows paths below a Wine prefix.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "connection/FakeEngine.h"
#include "connection/InstallationClassification.h"
#include "support/ScopedTestingHook.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"
#include "utils/SystemRegistry.h"
#include "utils/UserRegistry.h"

using namespace CreatureConnection;

namespace
{

// A home folder of its own, so no Documents folder or settings of the machine take part.
struct PrivateHome
{
    // The folder is declared before the two variables because they are initialised from its path;
    // members are built in declaration order and destroyed in reverse.
    PrivateHome()
        : home("HOME", folder.Path().c_str()), config("XDG_CONFIG_HOME", folder.File(".config").c_str())
    {
    }
    TempFolder folder;
    ScopedVariable home;
    ScopedVariable config;
};

// No engine runs: the live process table would find the machine.cfg of whatever game or fake
// engine runs on the machine first.
const ProcessTable NoProcesses("/nonexistent/proc");

std::string FindMachineCfg(const std::string& genome)
{
    // The unique name keeps a lookup by game name from matching a real installation.
    return FindMachineCfgForGenomeFile(genome, {UniqueGameName()}, NoProcesses);
}

int Classify(const std::string& genome)
{
    return ClassifyGameInstallation(genome, false, {UniqueGameName()}, NoProcesses);
}

void WriteInstall(const std::filesystem::path& folder, const std::string& extra,
                  const std::string& userCfg = "")
{
    // Creating the deepest folder also creates Genetics. The streams truncate, so a second call on
    // the same folder replaces both settings files.
    std::filesystem::create_directories(folder / "Genetics" / "Old");
    std::ofstream(folder / "machine.cfg") << "\"Main Directory\" \"" << folder.string() << "\"\n" << extra;
    std::ofstream(folder / "user.cfg") << userCfg;
}

} // namespace

TEST(InstallationClassification, the_installation_above_the_genome_decides)
{
    PrivateHome home;
    TempFolder games;
    const std::filesystem::path install = games.Path() / "Docking Station";
    // The dialect maps to the target as 3 to 2, 2 to 0 and 1 to 1. A file with no dialect line
    // falls back to 0 for Docking Station.
    const struct
    {
        const char* machineCfg;
        int target;
    } rows[] = {
        {"Dialect 3\n", 2},
        {"Dialect 2\n", 0},
        {"Dialect 1\n", 1},
        {"\"Game Name\" \"Docking Station\"\n", 0},
    };
    for (const auto& row : rows)
    {
        WriteInstall(install, row.machineCfg, "SplitDirectory 0\n");
        const std::string genome = (install / "Genetics" / "norn.gen").string();
        EXPECT_EQ(Classify(genome), row.target) << row.machineCfg;
        EXPECT_EQ(FindMachineCfg(genome), (install / "machine.cfg").string());
        // A folder below Genetics is not one of the installation's Genetics folders.
        EXPECT_EQ(Classify((install / "Genetics" / "Old" / "norn.gen").string()), 0);
    }
    EXPECT_EQ(Classify(""), 0);
    EXPECT_EQ(ClassifyGameInstallation("", true, {UniqueGameName()}, NoProcesses), 0) << "no engine runs";
}

TEST(InstallationClassification, a_world_under_documents_is_traced_through_the_registry)
{
    PrivateHome home;
    TempFolder games;
    const std::filesystem::path install = games.Path() / "DS";
    WriteInstall(install, "\"Game Name\" \"Docking Station\"\nDialect 3\n", "SplitDirectory 1\n");
    const std::filesystem::path world = home.folder.Path() / "Documents" / "Creatures" / "Docking Station" /
                                        "My Worlds" / "Albia" / "Genetics";
    std::filesystem::create_directories(world);
    const std::string genome = (world / "norn.gen").string();
    // The world lies under Documents, with no machine.cfg above it, so the path alone leads
    // nowhere until the registry names the main directory.
    EXPECT_EQ(FindMachineCfg(genome), "");

    InMemoryUserRegistry registry;
    registry.SetText("Software\\Gameware Development\\Docking Station", "Main Directory", install.string());
    // The registry is declared before the hook, so it still exists when the hook is destroyed at
    // the end of the test.
    const ScopedTestingHook installed(SetUserRegistryForTesting, &registry);
    EXPECT_EQ(FindMachineCfg(genome), (install / "machine.cfg").string());
    EXPECT_EQ(Classify(genome), 2);
}

TEST(InstallationClassification, only_existing_regular_files_are_candidates)
{
    TempFolder folder;
    std::ofstream(folder.Path() / "machine.cfg") << "";
    std::filesystem::create_directory(folder.Path() / "folder.cfg");
    std::filesystem::create_symlink(folder.Path() / "machine.cfg", folder.Path() / "link.cfg");
    std::vector<std::string> files;
    // Of the five names and the empty one, a single entry remains: the repeat, the folder, the
    // link and the missing file add nothing.
    for (const char* name : {"machine.cfg", "machine.cfg", "folder.cfg", "link.cfg", "missing.cfg"})
        AppendExistingFileUnique(files, folder.File(name));
    AppendExistingFileUnique(files, "");
    EXPECT_EQ(files, std::vector<std::string>{folder.File("machine.cfg")});
}

TEST(InstallationClassification, a_creatures_village_under_wine_is_found_by_its_drive_paths)
{
    PrivateHome home;
    TempFolder prefix;
    // The drive_c folder is what the C: of the settings must resolve to.
    const std::filesystem::path install = prefix.Path() / "drive_c" / "Program Files" / "Creatures Village";
    std::filesystem::create_directories(install / "Genetics");
    std::filesystem::create_directories(install / "Bootstrap" / "001 World");
    // Written by the Windows game: drive paths, backslashes, and letter case that is not the disk's.
    std::ofstream(install / "machine.cfg")
        << "\"Game Name\" \"Creatures Village\"\n"
           "\"Main Directory\" \"C:\\\\PROGRAM FILES\\\\creatures village\\\\\"\n"
           "\"Genetics Directory\" \"C:\\\\Program Files\\\\Creatures Village\\\\genetics\"\n";
    std::ofstream(install / "user.cfg") << "SplitDirectory 0\n";
    const std::string genome = (install / "Genetics" / "norn.gen").string();
    EXPECT_EQ(FindMachineCfg(genome), (install / "machine.cfg").string());
    // No dialect is written here, so the game name decides: Creatures Village gives 1 where
    // Docking Station gave 0.
    EXPECT_EQ(Classify(genome), 1);
}
