#pragma once

#include <set>
#include <string>

#include "utils/Bytes.h"

// The moniker a new Hatchery egg gets: one that no other egg of its folder or of the game's Eggs
// folder carries and that names no genome of the game's Genetics folder.

// Adds the lower-cased mother and father monikers of every ".egg" lying directly in the folder,
// leaving out the target file, to the set; unreadable eggs are passed over.
void CollectEggMonikers(const std::string& folder, const std::string& target,
                        std::set<std::string>& monikers);

// Empty when every moniker is in use. Empty folders are not consulted.
std::string ChooseEggMoniker(const ByteVector& dna, const std::string& eggPath, const std::string& eggsFolder,
                             const std::string& geneticsFolder);
