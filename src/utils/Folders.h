#pragma once

#include <string>

// Creates the folder and every missing parent with owner-only rights (0700), since the per-user
// folders hold the user's work. True when the folder exists afterwards.
bool CreatePrivateFolders(const std::string& path);
