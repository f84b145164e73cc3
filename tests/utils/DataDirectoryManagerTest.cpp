#include <filesystem>

#include <gtest/gtest.h>

#include "model/GameVersionRegistry.h"
#include "support/DataFolders.h"

namespace fs = std::filesystem;

TEST(DataDirectoryManager, the_users_copy_wins_over_the_shipped_one)
{
    DataFolders folders;
    const auto& versions = GameVersionRegistry::Instance();
    auto& manager = DataDirectoryManager::Instance();

    const fs::path shipped = folders.Place("program", "C2", "chemicals.txt");
    EXPECT_EQ(manager.FindVersionDataFile("chemicals.txt", versions.GetC2()), shipped.string());
    const fs::path user = folders.Place("user", "C2", "chemicals.txt");
    EXPECT_EQ(manager.FindVersionDataFile("chemicals.txt", versions.GetC2()), user.string());
    // Neither copy: where the user's copy would go.
    EXPECT_EQ(manager.FindVersionDataFile("chemicals.txt", versions.GetC1()),
              folders.User("C1", "chemicals.txt").string());
}

TEST(DataDirectoryManager, no_version_means_the_later_engine_and_names_lose_their_folders)
{
    DataFolders folders;
    auto& manager = DataDirectoryManager::Instance();
    EXPECT_EQ(manager.FindVersionDataFile("PoseName.txt", nullptr),
              folders.User("C3", "PoseName.txt").string());
    EXPECT_EQ(manager.FindVersionDataFile("../../x/PoseName.txt", GameVersionRegistry::Instance().GetC3()),
              folders.User("C3", "PoseName.txt").string());
    // A folder of that name is no file.
    fs::create_directories(folders.User("C3", "neuron_names.txt"));
    const fs::path shipped = folders.Place("program", "C3", "neuron_names.txt");
    EXPECT_EQ(manager.FindVersionDataFile("neuron_names.txt", nullptr), shipped.string());
}
