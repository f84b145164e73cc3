// An imitation of the later engine's shared-memory script interface, run as a process of its own
// by the connection tests. It creates the game's mutex, events and block, says "ready" on standard
// output, and answers each request by what the script asks for:
//   "exit"          ends the process without replying;
//   "silent"        never replies;
//   "slow"          replies after 400 ms;
//   "fail..."       replies "error: " and the script with result code 3;
//   "unterminated"  stores the reply without its zero byte;
//   "overlong"      claims a reply longer than the buffer;
//   anything else   replies "ran: " and the script with result code 0.
// Options: --game NAME, --prefix TEXT (put in front of the objects' names, as the test run does), --buffer
// SIZE, --pid ID (the process ID put in the block), --magic TEXT,
// --world FILE (a script that asks for the world's name, as the world map's query does, is
// answered with the file's text: a recorded world to show), --replies FOLDER (a script, less the
// "execute\n" before it, that names a file of the folder is answered with the file's text: a game
// of a given name and world scripts to show), --log FILE (every script is appended to the file,
// each followed by a line "----").

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <semaphore.h>
#include <sys/mman.h>
#include <unistd.h>

#include "connection/SharedBlock.h"

namespace SharedBlock = CreatureConnection::SharedBlock;

namespace
{

volatile std::sig_atomic_t stopRequested = 0;

void OnStop(int)
{
    stopRequested = 1;
}

sem_t* Create(const std::string& name, unsigned value)
{
    sem_unlink(name.c_str());
    sem_t* semaphore = sem_open(name.c_str(), O_CREAT | O_EXCL, 0600, value);
    if (semaphore == SEM_FAILED)
    {
        std::perror(name.c_str());
        std::exit(2);
    }
    return semaphore;
}

void Unlink(const std::string& game)
{
    sem_unlink(SharedBlock::MutexName(game).c_str());
    sem_unlink(SharedBlock::RequestEventName(game).c_str());
    sem_unlink(SharedBlock::ResultEventName(game).c_str());
    shm_unlink(SharedBlock::MappingName(game).c_str());
}

void StoreReply(std::uint8_t* block, std::uint32_t capacity, const std::string& text, bool terminated)
{
    const std::size_t length = std::min<std::size_t>(text.size(), capacity - 1);
    std::memcpy(block + SharedBlock::DataOffset, text.data(), length);
    block[SharedBlock::DataOffset + length] = 0;
    SharedBlock::WriteU32(block, SharedBlock::DataLengthOffset,
                          static_cast<std::uint32_t>(terminated ? length + 1 : length));
}

std::string ReadWholeFile(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

int main(int argc, char** argv)
{
    std::string game = "Fake Engine";
    std::uint32_t bufferSize = 1024;
    std::uint32_t processId = static_cast<std::uint32_t>(getpid());
    std::string magic(SharedBlock::Magic, 4);
    std::string world;
    std::string replies;
    std::string log;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const std::string option = argv[i];
        if (option == "--game")
            game = argv[i + 1];
        else if (option == "--prefix")
            SharedBlock::ObjectNamePrefix() = argv[i + 1];
        else if (option == "--buffer")
            bufferSize = static_cast<std::uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (option == "--pid")
            processId = static_cast<std::uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (option == "--magic")
            magic = std::string(argv[i + 1]).append(4, ' ').substr(0, 4);
        else if (option == "--world")
            world = ReadWholeFile(argv[i + 1]);
        else if (option == "--replies")
            replies = argv[i + 1];
        else if (option == "--log")
            log = argv[i + 1];
    }
    std::signal(SIGTERM, OnStop);
    std::signal(SIGINT, OnStop);

    Unlink(game);
    sem_t* mutex = Create(SharedBlock::MutexName(game), 1);
    sem_t* request = Create(SharedBlock::RequestEventName(game), 0);
    sem_t* result = Create(SharedBlock::ResultEventName(game), 0);
    const int descriptor = shm_open(SharedBlock::MappingName(game).c_str(), O_CREAT | O_EXCL | O_RDWR, 0600);
    const std::size_t size = SharedBlock::DataOffset + bufferSize;
    if (descriptor < 0 || ftruncate(descriptor, static_cast<off_t>(size)) != 0)
    {
        std::perror("shared block");
        Unlink(game);
        return 2;
    }
    auto* block =
        static_cast<std::uint8_t*>(mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0));
    close(descriptor);
    std::memcpy(block, magic.data(), 4);
    SharedBlock::WriteU32(block, SharedBlock::ProcessIdOffset, processId);
    SharedBlock::WriteU32(block, SharedBlock::BufferSizeOffset, bufferSize);

    std::printf("ready\n");
    std::fflush(stdout);

    const pid_t parent = getppid();
    while (!stopRequested && getppid() == parent)
    {
        timespec until{};
        clock_gettime(CLOCK_MONOTONIC, &until);
        until.tv_nsec += 100000000L;
        if (until.tv_nsec >= 1000000000L)
        {
            until.tv_sec += 1;
            until.tv_nsec -= 1000000000L;
        }
        if (sem_clockwait(request, CLOCK_MONOTONIC, &until) != 0)
            continue;
        const std::uint32_t length =
            std::min(SharedBlock::ReadU32(block, SharedBlock::DataLengthOffset), bufferSize);
        std::string script(reinterpret_cast<const char*>(block + SharedBlock::DataOffset), length);
        if (!script.empty() && script.back() == '\0')
            script.pop_back();
        if (!log.empty())
            std::ofstream(log, std::ios::binary | std::ios::app) << script << "\n----\n";
        const std::string asked = script.starts_with("execute\n") ? script.substr(8) : script;
        const std::string replyFile = replies.empty() || asked.empty() || asked.find('/') != std::string::npos
                                          ? std::string()
                                          : replies + "/" + asked;
        std::int32_t code = 0;
        if (script == "exit")
            _exit(0);
        if (script == "silent")
            continue;
        if (script == "slow")
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
        if (script == "unterminated")
        {
            StoreReply(block, bufferSize, "ran: " + script, false);
        }
        else if (script == "overlong")
        {
            StoreReply(block, bufferSize, "ran: " + script, true);
            SharedBlock::WriteU32(block, SharedBlock::DataLengthOffset, 0xFFFFFFFFu);
        }
        else if (!replyFile.empty() && std::ifstream(replyFile).good())
        {
            StoreReply(block, bufferSize, ReadWholeFile(replyFile.c_str()), true);
        }
        else if (!world.empty() && script.find("outs wnam\n") != std::string::npos)
        {
            StoreReply(block, bufferSize, world, true);
        }
        else if (script.rfind("fail", 0) == 0)
        {
            StoreReply(block, bufferSize, "error: " + script, true);
            code = 3;
        }
        else
        {
            StoreReply(block, bufferSize, "ran: " + script, true);
        }
        SharedBlock::WriteU32(block, SharedBlock::ResultCodeOffset, static_cast<std::uint32_t>(code));
        sem_post(result);
    }
    sem_close(mutex);
    sem_close(request);
    sem_close(result);
    munmap(block, size);
    Unlink(game);
    return 0;
}
