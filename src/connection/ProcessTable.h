#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The running processes as the kernel lists them under /proc. Tests point it at a folder laid out
// the same way.
namespace CreatureConnection
{

struct ProcessEntry
{
    std::uint32_t processId = 0;
    // The executable's file name without its folder: the last part of the first command-line
    // argument (either slash counts, so a program run by Wine shows its Windows name), else the
    // kernel's short name.
    std::string executableName;
};

class ProcessTable
{
public:
    explicit ProcessTable(std::filesystem::path root = "/proc") : root(std::move(root)) {}

    // In ascending process ID order; nothing when the table cannot be read.
    std::optional<std::vector<ProcessEntry>> List() const;
    // Empty when it cannot be read.
    std::string WorkingDirectory(std::uint32_t processId) const;
    std::string ExecutablePath(std::uint32_t processId) const;

private:
    std::filesystem::path root;
};

} // namespace CreatureConnection
