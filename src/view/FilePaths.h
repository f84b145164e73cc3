#pragma once

#include <string>
#include <string_view>

// File kinds are told by EndsWithIgnoringCase.
#include "utils/AsciiText.h"

// The path made absolute against the folder and without "." or ".." steps or doubled or trailing
// separators, so that one file has one spelling in the recent-file list; empty stays empty. A ".."
// after a link leads above the link's target, as the system reads it, so the path still names the
// same file.
std::string FullNormalPath(const std::string& path, const std::string& currentFolder);

// The path with the extension (".gen") added when its file name has none; a name that already
// has an extension, of any kind, is kept as the user typed it.
std::string WithDefaultExtension(const std::string& path, std::string_view extension);

// An ".agents" or ".egg" file, which holds several genomes to choose from.
bool IsMultiGenomeContainerPath(const std::string& path);

// The two paths name one file: the same file when both exist, else the same full path. An empty
// path names none.
bool IsSameFile(const std::string& first, const std::string& second);
