/*
 * Creates the path part by part from the top, so each parent exists before its child.
 */
#include "utils/Folders.h"

#include <cerrno>
#include <filesystem>

#include <sys/stat.h>

bool CreatePrivateFolders(const std::string& path)
{
    if (path.empty())
        return false;
    std::filesystem::path built;
    for (const auto& part : std::filesystem::path(path))
    {
        built /= part;
        // EEXIST may also mean a plain file; the final is_directory check catches that.
        if (::mkdir(built.c_str(), 0700) == 0 || errno == EEXIST)
            continue;
        std::error_code error;
        if (!std::filesystem::is_directory(built, error))
            return false; // an existing folder may also answer with EACCES, which is fine
    }
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}
