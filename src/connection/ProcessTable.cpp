/*
 * Turns a folder laid out like /proc into a sorted process list and resolves the cwd and exe links
 * of a single process. Nothing is cached, so each call reads the table as it stands, and a process
 * may end between two reads. A file or link that cannot be read therefore becomes an empty string,
 * while List gives nullopt when the root folder cannot be opened.
 */
#include "connection/ProcessTable.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <system_error>

namespace CreatureConnection
{

namespace
{

// Asks for a fixed amount because files under /proc report a size of 0. A file that fails to open
// leaves gcount at 0 and gives an empty text.
std::string ReadSmallFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string text;
    // Command lines can be long; a name never needs more than the first few kilobytes.
    text.resize(4096);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    return text;
}

std::string LastPathPart(const std::string& path)
{
    // "C:\Games\engine.exe" gives "engine.exe"; a path that ends in a slash gives an empty name.
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ReadLink(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(path, error);
    return error ? std::string() : target.string();
}

} // namespace

std::optional<std::vector<ProcessEntry>> ProcessTable::List() const
{
    std::error_code error;
    std::filesystem::directory_iterator folder(root, error);
    if (error)
        return std::nullopt;
    std::vector<ProcessEntry> processes;
    for (const auto& entry : folder)
    {
        const std::string name = entry.path().filename().string();
        std::uint32_t processId = 0;
        const auto [end, parseError] = std::from_chars(name.data(), name.data() + name.size(), processId);
        // Keeps only names that are a whole number: "123" passes, "self" does not parse, "12a"
        // stops before its end, and a value beyond 32 bits is an error.
        if (parseError != std::errc() || end != name.data() + name.size() || processId == 0)
            continue;
        ProcessEntry process{processId, {}};
        const std::string commandLine = ReadSmallFile(entry.path() / "cmdline");
        // A NUL ends each argument, so "/opt/lc2e", NUL, "-x" gives "lc2e". Without a NUL the
        // whole text is taken.
        process.executableName = LastPathPart(commandLine.substr(0, commandLine.find('\0')));
        // Kernel threads have an empty command line; their name comes from comm, which ends with a
        // newline.
        if (process.executableName.empty())
        {
            std::string shortName = ReadSmallFile(entry.path() / "comm");
            if (!shortName.empty() && shortName.back() == '\n')
                shortName.pop_back();
            process.executableName = shortName;
        }
        processes.push_back(std::move(process));
    }
    // Folder order is not specified. FindRunningEngineDirectory takes the first match, which the
    // sort makes the lowest process ID.
    std::sort(processes.begin(), processes.end(),
              [](const ProcessEntry& a, const ProcessEntry& b) { return a.processId < b.processId; });
    return processes;
}

std::string ProcessTable::WorkingDirectory(std::uint32_t processId) const
{
    return ReadLink(root / std::to_string(processId) / "cwd");
}

std::string ProcessTable::ExecutablePath(std::uint32_t processId) const
{
    return ReadLink(root / std::to_string(processId) / "exe");
}

} // namespace CreatureConnection
