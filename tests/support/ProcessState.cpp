/*
 * Saves the data folders and the clean-up flag on construction and writes them back on
 * destruction.
 */
#include "support/ProcessState.h"

#include "support/DataDirectoryManagerTesting.h"

RestoredDataFolders::RestoredDataFolders()
    : userFolder(DataDirectoryManager::Instance().GetUserDataFolder()),
      executableFolder(DataDirectoryManager::Instance().GetExecutableFolder()),
      cleanupDone(DataDirectoryManagerTesting::IsCleanupDone(DataDirectoryManager::Instance()))
{
}

RestoredDataFolders::~RestoredDataFolders()
{
    DataDirectoryManager& manager = DataDirectoryManager::Instance();
    manager.SetFoldersForTesting(userFolder, executableFolder);
    // Written after the folders, so the saved flag stands whatever setting the folders does to it.
    DataDirectoryManagerTesting::SetCleanupDone(manager, cleanupDone);
}
