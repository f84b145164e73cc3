#pragma once

#include <string>
#include <vector>

#include "connection/C1C2InstallationFolders.h"

// The files the world map reads for a running world: pictures and genomes looked for by names
// the engine sent, in the folders the game's configuration gives. A name the engine sent is only
// ever a plain file name: one with a separator, "..", a drive colon or a NUL is never found.
namespace CreatureConnection
{

bool IsPlainFileName(const std::string& name);

// The first existing name + extension in the running game's folders of the key (the world's
// own first); empty when none. With diagnostics, one line per folder tried.
std::string FindGameDirectoryFile(const std::string& key, const std::string& name,
                                  const std::string& extension, std::string* diagnostics = nullptr);

// The first candidate folder that holds the file; empty when none. A candidate without a folder
// is reported as not configured; firstTried gets the first path tested.
std::string FindFileInFolders(const std::vector<DirectoryCandidate>& candidates, const std::string& fileName,
                              std::string* diagnostics = nullptr, std::string* firstTried = nullptr);

// "path@mtime#size": another file, or the same file changed, gives another key. Empty for no path.
std::string MakeFileCacheKey(const std::string& path);

} // namespace CreatureConnection
