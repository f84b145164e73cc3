#pragma once

#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "connection/SharedBlock.h"
#include "support/TempFolder.h"

extern char** environ;

// An installation of the later engine that the program takes for the running game's, found as it
// finds a real one: the game's shared block names a process, and that process works in a folder
// holding machine.cfg and user.cfg. The process is an idle one of our own; the block and the
// process go when the test ends.
class RunningEngineFolder
{
public:
    RunningEngineFolder()
    {
        std::ofstream(folder.Path() / "machine.cfg")
            << "\"Main Directory\" \"" << folder.Path().string() << "\"\n\"Game Name\" \"Docking Station\"\n";
        std::ofstream(folder.Path() / "user.cfg") << "SplitDirectory 0\n";

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, folder.Path().c_str());
        char program[] = "sleep";
        char duration[] = "600";
        char* arguments[] = {program, duration, nullptr};
        if (posix_spawnp(&process, program, &actions, nullptr, arguments, environ) != 0)
            process = 0;
        posix_spawn_file_actions_destroy(&actions);
        if (process != 0)
            published = Publish(static_cast<std::uint32_t>(process));
    }

    ~RunningEngineFolder()
    {
        if (published)
            shm_unlink(BlockName().c_str());
        if (process != 0)
        {
            kill(process, SIGKILL);
            waitpid(process, nullptr, 0);
        }
    }

    RunningEngineFolder(const RunningEngineFolder&) = delete;
    RunningEngineFolder& operator=(const RunningEngineFolder&) = delete;

    bool Running() const { return published; }
    const std::filesystem::path& Path() const { return folder.Path(); }

private:
    static std::string BlockName() { return CreatureConnection::SharedBlock::MappingName("Docking Station"); }

    static bool Publish(std::uint32_t processId)
    {
        constexpr std::size_t size = CreatureConnection::SharedBlock::DataOffset;
        const int descriptor = shm_open(BlockName().c_str(), O_CREAT | O_EXCL | O_RDWR, 0600);
        if (descriptor < 0)
            return false;
        bool written = false;
        if (ftruncate(descriptor, static_cast<off_t>(size)) == 0)
        {
            void* data = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
            if (data != MAP_FAILED)
            {
                auto* block = static_cast<std::uint8_t*>(data);
                std::memcpy(block, CreatureConnection::SharedBlock::Magic, 4);
                CreatureConnection::SharedBlock::WriteU32(
                    block, CreatureConnection::SharedBlock::ProcessIdOffset, processId);
                munmap(data, size);
                written = true;
            }
        }
        close(descriptor);
        if (!written)
            shm_unlink(BlockName().c_str());
        return written;
    }

    TempFolder folder;
    pid_t process = 0;
    bool published = false;
};
