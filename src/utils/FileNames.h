#pragma once

#include <functional>
#include <string>

// File names on Linux are case-sensitive, but the games' files come from a system where they are
// not. Finding one "regardless of case" lists its folder once.

// The path of the regular file in the folder (the current folder when empty) whose name equals
// the given one ignoring the case of ASCII letters; of several, the first in byte order, so the
// answer never depends on the listing order. Empty when there is none or the folder cannot be
// listed.
std::string FindFileIgnoringCase(const std::string& folder, const std::string& name);

// Called with the folder each time a folder is listed; lets tests count the listings.
void SetFolderListingObserverForTesting(std::function<void(const std::string&)> observer);
