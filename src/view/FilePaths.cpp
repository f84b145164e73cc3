#include "view/FilePaths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

std::string FullNormalPath(const std::string& path, const std::string& currentFolder)
{
    if (path.empty())
        return path;
    std::filesystem::path full(path);
    if (full.is_relative())
        full = std::filesystem::path(currentFolder) / full;
    full = full.lexically_normal();
    if (!full.has_filename() && full.has_parent_path() && full != full.root_path())
        full = full.parent_path();
    return full.string();
}

std::string WithDefaultExtension(const std::string& path, std::string_view extension)
{
    const std::filesystem::path name = std::filesystem::path(path).filename();
    if (name.empty())
        return path;
    const std::string ownExtension = name.extension().string();
    if (ownExtension == ".")
        return path.substr(0, path.size() - 1) + std::string(extension);
    return ownExtension.empty() ? path + std::string(extension) : path;
}

bool EndsWithIgnoringCase(std::string_view path, std::string_view ending)
{
    if (path.size() < ending.size())
        return false;
    const std::string_view tail = path.substr(path.size() - ending.size());
    return std::equal(tail.begin(), tail.end(), ending.begin(), ending.end(),
                      [](char left, char right)
                      {
                          return std::tolower(static_cast<unsigned char>(left)) ==
                                 std::tolower(static_cast<unsigned char>(right));
                      });
}

bool IsMultiGenomeContainerPath(const std::string& path)
{
    const std::string extension = std::filesystem::path(path).filename().extension().string();
    return (extension.size() == 7 && EndsWithIgnoringCase(extension, ".agents")) ||
           (extension.size() == 4 && EndsWithIgnoringCase(extension, ".egg"));
}
