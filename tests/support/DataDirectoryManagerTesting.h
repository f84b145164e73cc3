#pragma once

#include "utils/DataDirectoryManager.h"

// What the tests change inside the data folder manager beyond its folders.
struct DataDirectoryManagerTesting
{
    static bool IsCleanupDone(const DataDirectoryManager& manager) { return manager.cleanupDone; }
    static void SetCleanupDone(DataDirectoryManager& manager, bool done) { manager.cleanupDone = done; }
    static void Cleanup(const DataDirectoryManager& manager) { manager.CleanupShippedFiles(); }
    static void SetFileRemover(DataDirectoryManager& manager, int (*removeFile)(const char* path))
    {
        manager.removeFile = removeFile;
    }
};
