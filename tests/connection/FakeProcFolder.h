/*
 * Builds a temporary process folder from plain files and links, so process lookups can be tested
 * without depending on what the machine runs. A test adds its processes first, then reads them
 * through a table rooted at the same folder.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "connection/ProcessTable.h"
#include "support/TempFolder.h"

// A folder laid out like /proc with the processes a test needs.
class FakeProcFolder
{
public:
    void Add(std::uint32_t processId, const std::string& commandLine, const std::string& shortName = "x",
             const std::string& workingDirectory = "", const std::string& executable = "")
    {
        const std::filesystem::path process = folder.Path() / std::to_string(processId);
        std::filesystem::create_directories(process);
        // Written byte for byte, so a caller must put in the NUL bytes that separate arguments in
        // a real cmdline.
        std::ofstream(process / "cmdline", std::ios::binary) << commandLine;
        std::ofstream(process / "comm") << shortName << "\n";
        // An empty path leaves the link out, giving a process whose folder can't be resolved.
        // Adding the same id twice with a link throws, because the link exists.
        if (!workingDirectory.empty())
            std::filesystem::create_directory_symlink(workingDirectory, process / "cwd");
        if (!executable.empty())
            std::filesystem::create_symlink(executable, process / "exe");
    }
    const std::filesystem::path& Root() const { return folder.Path(); }
    CreatureConnection::ProcessTable Table() const { return CreatureConnection::ProcessTable(folder.Path()); }

private:
    TempFolder folder;
};
