#pragma once

#include <string>

// Older releases kept the later engine's name files directly in the user's "data" folder; they now
// live in "data/C3" beside "C1" and "C2". Moves them once. A move that fails is tried again at the
// next start (a hidden marker in "data" remembers the unfinished move), and a file the user already
// has in "C3" is never overwritten.
void MigrateDataFolderLayout(const std::string& userDataFolder);

// How the move opens a flat file to read it, answering as open(2) does; tests put in one that
// fails. Null brings open(2) back.
void SetFlatFileOpenerForTesting(int (*opener)(const char* path, int flags));
