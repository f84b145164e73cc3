#pragma once

#include <string>

// The games' folders where nothing is configured. Besides the Windows places under the
// program-files folder ($ProgramFiles(x86), else "C:\Program Files (x86)"), the Steam libraries of
// Linux users and their Wine prefix are looked at, in that order.

// The Docking Station "Genetics" folder, else the user's documents folder.
std::string GetDefaultC3GeneticsFolder();
// game 1 or 2: the registered folder when it exists, else the Steam folder where the game is, else
// the one of the first Linux Steam library (returned even when missing); any other game:
// GetDefaultC3GeneticsFolder.
std::string GetDefaultC1C2GeneticsFolder(int game);
// The Docking Station folder holding "machine.cfg", or empty.
std::string GetDefaultDockingStationFolder();
