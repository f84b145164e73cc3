/*
 * Turns file names received from the engine into paths on disk, and paths into cache keys. Both
 * lookups first reject a name that is not plain, so a joined path cannot climb out of its folder.
 * One searches the running game's own directories with the help of the stored world name, the
 * other walks a candidate list in order and stops at the first regular file.
 */
#include "connection/WorldMapFiles.h"

#include <filesystem>
#include <system_error>

#include <sys/stat.h>

#include "connection/ConnectionManager.h"
#include "connection/LiveWorldFiles.h"

namespace CreatureConnection
{

bool IsPlainFileName(const std::string& name)
{
    // The explicit length 4 keeps the NUL in the set; without it the string would end at the
    // colon.
    return !name.empty() && name != "." && name.find("..") == std::string::npos &&
           name.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}

std::string FindGameDirectoryFile(const std::string& key, const std::string& name,
                                  const std::string& extension, std::string* diagnostics)
{
    // Name and extension are checked joined, since together they can form "..": "a." with ".x"
    // gives "a..x", which is refused.
    if (!IsPlainFileName(name + extension))
    {
        if (diagnostics)
            *diagnostics += key + ": (not looked in - the name is not a file name)\n";
        return {};
    }
    ConnectionManager* manager = ConnectionManager::Instance();
    const std::string worldName = manager ? manager->GetStoredWorldName() : std::string();
    return FindFileInWorldDirectories(key, name + extension, worldName, diagnostics);
}

std::string FindFileInFolders(const std::vector<DirectoryCandidate>& candidates, const std::string& fileName,
                              std::string* diagnostics, std::string* firstTried)
{
    if (!IsPlainFileName(fileName))
        return {};
    for (const DirectoryCandidate& candidate : candidates)
    {
        if (candidate.path.empty())
        {
            if (diagnostics)
                *diagnostics += candidate.label + ": (not configured)\n";
            continue;
        }
        std::error_code error;
        std::filesystem::path joined =
            std::filesystem::absolute(AppendPathComponent(candidate.path, fileName), error);
        const std::string path =
            error ? AppendPathComponent(candidate.path, fileName) : joined.lexically_normal().string();
        // A directory of that name, or a failed check, counts as not found and the search goes on.
        const bool exists = std::filesystem::is_regular_file(path, error);
        if (diagnostics)
            *diagnostics += candidate.label + ": '" + path + "'  exists=" + (exists ? "YES" : "no") + "\n";
        if (firstTried && firstTried->empty())
            *firstTried = path;
        if (exists)
            return path;
    }
    return {};
}

std::string MakeFileCacheKey(const std::string& path)
{
    if (path.empty())
        return {};
    struct stat status
    {
    };
    // A file that cannot be read still gets a key, so the key changes once the file appears.
    if (::stat(path.c_str(), &status) != 0)
        return path + "@-1#0";
    return path + "@" + std::to_string(static_cast<long long>(status.st_mtime)) + "#" +
           std::to_string(static_cast<unsigned long long>(status.st_size));
}

} // namespace CreatureConnection
