/*
 * Locates files in an installation's folders, matching names without regard to case. Folders come
 * from the directory lookups keyed by machine.cfg, the file name is joined on, and the folder is
 * listed only when the exact spelling is not there. A genome is sought in the main Genetics folder
 * before the world's. Callers may pass a string that collects one line for each place tried.
 */
#include "connection/LiveWorldFiles.h"

#include <filesystem>
#include <system_error>

#include "connection/DirectoryKeys.h"
#include "utils/AsciiText.h"

namespace CreatureConnection
{

namespace
{

void AppendDiagnostic(std::string* diagnostics, const std::string& line)
{
    // A null pointer simply turns the reporting off.
    if (diagnostics)
        *diagnostics += line + "\n";
}

std::string Tried(const std::string& label, const std::string& candidate, bool found)
{
    return label + ": '" + candidate + "'  exists=" + (found ? "YES" : "no");
}

bool IsSafeMoniker(const std::string& moniker)
{
    // The length of 4 is given so that the zero byte is part of the set; without it the string
    // would end before that byte. With separators, colons and the dot names refused, the moniker
    // stays a plain name inside the folder.
    return !moniker.empty() && moniker != "." && moniker != ".." &&
           moniker.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}

} // namespace

std::string AppendPathComponent(const std::string& folder, const std::string& name)
{
    // Joining an empty folder with a slash would turn a relative name into one at the root.
    if (folder.empty())
        return name;
    if (folder.back() == '/' || folder.back() == '\\')
        return folder + name;
    return folder + "/" + name;
}

std::string FindFileIgnoringCase(const std::string& path)
{
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error))
        return path;
    const std::filesystem::path asked(path);
    const std::filesystem::path folder = asked.parent_path();
    const std::string name = asked.filename().string();
    // A bare name has an empty folder, so "." is listed in its place, while the result is still
    // built from the empty folder and stays a bare name.
    if (name.empty() || !std::filesystem::is_directory(folder.empty() ? "." : folder, error))
        return {};
    std::filesystem::directory_iterator entries(folder.empty() ? "." : folder, error);
    if (error)
        return {};
    for (const auto& entry : entries)
    {
        const std::string listed = entry.path().filename().string();
        // Names starting with a dot are passed over here, though the exact test above still finds
        // them. If several names differ only in case, the first one listed wins.
        if (listed.empty() || listed.front() == '.' || !EqualsIgnoreCaseAscii(listed, name))
            continue;
        // An entry whose kind cannot be read is skipped and the search goes on.
        std::error_code kindError;
        if (entry.is_regular_file(kindError))
            return (folder / listed).string();
    }
    return {};
}

GenomeFileLookup FindCreatureGenomeFile(const std::string& moniker, const std::string& worldName,
                                        std::string* diagnostics, const std::string& machineCfgPath)
{
    GenomeFileLookup lookup;
    if (!IsSafeMoniker(moniker))
    {
        AppendDiagnostic(diagnostics, "Genetics folder: (not looked in - the moniker is not a file name)");
        return lookup;
    }
    const std::string fileName = moniker + ".gen";
    if (const std::string genetics = GetGameDirectory("Genetics Directory", machineCfgPath);
        !genetics.empty())
    {
        const std::string candidate = AppendPathComponent(genetics, fileName);
        const std::string found = FindFileIgnoringCase(candidate);
        AppendDiagnostic(diagnostics, Tried("Genetics folder", candidate, !found.empty()));
        if (!found.empty())
        {
            lookup.path = found;
            lookup.found = true;
            return lookup;
        }
    }
    else
    {
        AppendDiagnostic(diagnostics, "Genetics folder: (unknown)");
    }
    if (const std::string world = GetWorldDirectory("Genetics Directory", worldName, machineCfgPath);
        !world.empty())
    {
        // The path is filled in before the search, so after a miss it names the place in the world
        // folder where the file would be. Callers have to look at found, not at whether path is
        // empty.
        lookup.path = AppendPathComponent(world, fileName);
        lookup.inWorldFolder = true;
        const std::string found = FindFileIgnoringCase(lookup.path);
        AppendDiagnostic(diagnostics, Tried("world Genetics folder", lookup.path, !found.empty()));
        if (!found.empty())
        {
            lookup.path = found;
            lookup.found = true;
        }
    }
    else
    {
        AppendDiagnostic(diagnostics, "world Genetics folder: (unknown - no engine or world name)");
    }
    return lookup;
}

std::string FindFileInWorldDirectories(const std::string& key, const std::string& fileName,
                                       const std::string& worldName, std::string* diagnostics,
                                       const std::string& machineCfgPath)
{
    const std::vector<std::string> folders = ListGameDirectories(key, worldName, machineCfgPath);
    if (folders.empty())
    {
        AppendDiagnostic(diagnostics, key + ": (unknown)");
        return {};
    }
    // The first folder holding the file wins, so the order of the list decides. An empty result
    // can mean an unknown key or a missing file; just the diagnostics tell them apart.
    for (const std::string& folder : folders)
    {
        const std::string candidate = AppendPathComponent(folder, fileName);
        const std::string found = FindFileIgnoringCase(candidate);
        AppendDiagnostic(diagnostics, Tried(key, candidate, !found.empty()));
        if (!found.empty())
            return found;
    }
    return {};
}

} // namespace CreatureConnection
