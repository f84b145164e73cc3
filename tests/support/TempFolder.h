#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "utils/Bytes.h"

// A private folder for one test, removed with everything in it when the test ends.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::string File(const std::string& name) const { return (path / name).string(); }
    // A copy of the file under the name that the test may write, whatever the original allows.
    std::string WritableCopy(const std::filesystem::path& original, const std::string& name) const;

private:
    std::filesystem::path path;
};

ByteVector ReadFileBytes(const std::filesystem::path& path);
// The names of what a folder holds, sorted.
std::vector<std::string> FolderEntryNames(const std::filesystem::path& folder);
void WriteFileBytes(const std::filesystem::path& path, const ByteVector& bytes);

// Makes the folder the home of the whole process (and its data, configuration and temporary
// folders), with no runtime folder, Windows program folder or Wine prefix, so that no test reads or
// touches the user's files, nor the recovery sets older builds left in the shared temporary folder.
void UsePrivateHome(const TempFolder& home);
