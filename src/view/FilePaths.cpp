/*
 * Brings paths to one absolute spelling, compares them and judges them by their extension.
 * FullNormalPath rebuilds a path step by step and looks at the disk only where a ".." may follow a
 * link; IsSameFile falls back on that spelling when a file does not exist.
 */
#include "view/FilePaths.h"

#include <filesystem>

namespace
{

// The folder that "folder/.." names. Above a link that is the folder over the link's target, not
// the folder holding the link; when the target cannot be found the ".." stays.
std::filesystem::path FolderAbove(const std::filesystem::path& folder)
{
    // A ".." that had to stay cannot be cancelled by the next one, so they add up: "/a/link/.."
    // becomes "/a/link/../..".
    if (folder.empty() || folder.filename() == "..")
        return folder / "..";
    if (folder == folder.root_path())
        return folder;
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(folder, error)))
        return folder.parent_path();
    const std::filesystem::path target = std::filesystem::canonical(folder, error);
    return error ? folder / ".." : target.parent_path();
}

} // namespace

std::string FullNormalPath(const std::string& path, const std::string& currentFolder)
{
    if (path.empty())
        return path;
    std::filesystem::path given(path);
    if (given.is_relative())
        given = std::filesystem::path(currentFolder) / given;
    std::filesystem::path full = given.root_path();
    // "../c" against "/home/u" grows as "/", "/home", "/home/u", back to "/home", then "/home/c".
    // A trailing separator shows up as an empty step and is dropped.
    for (const std::filesystem::path& step : given.relative_path())
    {
        if (step == "..")
            full = FolderAbove(full);
        else if (!step.empty() && step != ".")
            full /= step;
    }
    return full.string();
}

std::string WithDefaultExtension(const std::string& path, std::string_view extension)
{
    const std::filesystem::path name = std::filesystem::path(path).filename();
    if (name.empty())
        return path;
    const std::string ownExtension = name.extension().string();
    // A name ending in a dot gives up that dot, so "norn." becomes "norn.gen" and not "norn..gen".
    if (ownExtension == ".")
        return path.substr(0, path.size() - 1) + std::string(extension);
    return ownExtension.empty() ? path + std::string(extension) : path;
}

bool IsMultiGenomeContainerPath(const std::string& path)
{
    // A file named just ".egg" has no extension by the library's rules, so it is not taken for a
    // container.
    const std::string extension = std::filesystem::path(path).filename().extension().string();
    return (extension.size() == 7 && EndsWithIgnoringCase(extension, ".agents")) ||
           (extension.size() == 4 && EndsWithIgnoringCase(extension, ".egg"));
}

bool IsSameFile(const std::string& first, const std::string& second)
{
    if (first.empty() || second.empty())
        return false;
    std::error_code error;
    // equivalent compares the files themselves, so a link and its target count as one file
    // whatever their spelling.
    if (std::filesystem::exists(first, error) && std::filesystem::exists(second, error))
        return std::filesystem::equivalent(first, second, error);
    const std::string here = std::filesystem::current_path(error).string();
    return FullNormalPath(first, here) == FullNormalPath(second, here);
}
