/*
 * Stands in for the game's side of the shared memory connection in two ways. One class spawns a
 * separate engine process and waits for it to report ready; the other creates the named semaphores
 * and memory block inside the test process, so a test can play the engine by hand. Both derive the
 * object names from a game name through SharedBlock, which is how a client given the same name
 * meets them. Check Started or Made before relying on either, because the constructors report
 * failure only through those. The destructors unlink the names, so nothing outlives the test.
 */
#pragma once

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <semaphore.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "connection/SharedBlock.h"

// POSIX leaves this declaration to the program; posix_spawn needs it to hand the test's
// environment to the child.
extern char** environ;

// A game name no other test, run or program uses.
inline std::string UniqueGameName()
{
    // The process id separates test programs running in parallel and the counter separates calls
    // within one, so process 4711 gets "Brannock test 4711 1", then "Brannock test 4711 2".
    static std::atomic<int> counter{0};
    return "Brannock test " + std::to_string(getpid()) + " " + std::to_string(++counter);
}

// The engine imitation of tests/support/FakeEngineMain.cpp run as a process of its own, stopped
// and its objects removed when the test ends.
class FakeEngine
{
public:
    explicit FakeEngine(std::string game, std::vector<std::string> options = {}) : game(std::move(game))
    {
        // The parameter has been moved from by now, so the name must be read through this->game.
        std::vector<std::string> arguments{BRANNOCK_FAKE_ENGINE, "--game", this->game, "--prefix",
                                           CreatureConnection::SharedBlock::ObjectNamePrefix()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        // These pointers refer into the strings of arguments, so that vector must not change until
        // the spawn is done.
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);

        int output[2];
        // An early return leaves processId at 0 and started false, which the destructor accepts.
        if (pipe(output) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        // A failed spawn leaves the id unspecified. It is reset to 0 because the destructor
        // signals any other value.
        if (posix_spawn(&processId, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            processId = 0;
        posix_spawn_file_actions_destroy(&actions);
        // With the parent's copy of the write end closed, a child that dies early ends the wait at
        // once instead of using up the ten seconds.
        close(output[1]);
        // The objects exist once it says so.
        pollfd ready{output[0], POLLIN, 0};
        // The expected "ready\n" is six bytes and must arrive in one read; a shorter read counts
        // as not started.
        char line[8] = {};
        if (processId != 0 && poll(&ready, 1, 10000) > 0 && read(output[0], line, 6) == 6)
            started = std::string(line, 6) == "ready\n";
        close(output[0]);
    }

    ~FakeEngine()
    {
        if (processId != 0)
        {
            kill(processId, SIGTERM);
            // Waiting reaps the child and makes sure it has ended before its object names are
            // removed.
            waitpid(processId, nullptr, 0);
        }
        sem_unlink(CreatureConnection::SharedBlock::MutexName(game).c_str());
        sem_unlink(CreatureConnection::SharedBlock::RequestEventName(game).c_str());
        sem_unlink(CreatureConnection::SharedBlock::ResultEventName(game).c_str());
        shm_unlink(CreatureConnection::SharedBlock::MappingName(game).c_str());
    }

    FakeEngine(const FakeEngine&) = delete;
    FakeEngine& operator=(const FakeEngine&) = delete;

    bool Started() const { return started; }
    pid_t ProcessId() const { return processId; }
    const std::string& Game() const { return game; }

private:
    std::string game;
    pid_t processId = 0;
    bool started = false;
};

// A game's objects made in the test's own process, with nobody serving them, so that a test can
// look at what a client left in them.
class GameObjects
{
public:
    // The magic must point to at least four bytes, as exactly four are copied. A test can pass
    // other values to present a block that a client should judge differently.
    explicit GameObjects(std::string game, std::uint32_t bufferSize = 256, const char* magic = "c2e@")
        : game(std::move(game)), size(CreatureConnection::SharedBlock::DataOffset + bufferSize)
    {
        namespace SharedBlock = CreatureConnection::SharedBlock;
        // O_EXCL makes creation fail when the name exists, so state left by another run is never
        // reused. The mutex starts at 1, free, and both events at 0, not signalled.
        mutex = sem_open(SharedBlock::MutexName(this->game).c_str(), O_CREAT | O_EXCL, 0600, 1);
        request = sem_open(SharedBlock::RequestEventName(this->game).c_str(), O_CREAT | O_EXCL, 0600, 0);
        result = sem_open(SharedBlock::ResultEventName(this->game).c_str(), O_CREAT | O_EXCL, 0600, 0);
        const int descriptor =
            shm_open(SharedBlock::MappingName(this->game).c_str(), O_CREAT | O_EXCL | O_RDWR, 0600);
        // A new shared memory object has length zero, so it must be sized before the mapping is
        // touched.
        if (descriptor >= 0 && ftruncate(descriptor, static_cast<off_t>(size)) == 0)
            block = static_cast<std::uint8_t*>(
                mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0));
        // The mapping stays valid after its descriptor is closed.
        if (descriptor >= 0)
            close(descriptor);
        // mmap reports failure with MAP_FAILED, which is not null; turning it into null lets the
        // later checks be a plain test of the pointer.
        if (block == MAP_FAILED)
            block = nullptr;
        if (block)
        {
            std::memcpy(block, magic, 4);
            // The test's own id goes in as the engine's, so the block names a process that is
            // running.
            SharedBlock::WriteU32(block, SharedBlock::ProcessIdOffset, static_cast<std::uint32_t>(getpid()));
            SharedBlock::WriteU32(block, SharedBlock::BufferSizeOffset, bufferSize);
        }
    }

    ~GameObjects()
    {
        namespace SharedBlock = CreatureConnection::SharedBlock;
        if (block)
            munmap(block, size);
        for (sem_t* semaphore : {mutex, request, result})
        {
            if (semaphore != SEM_FAILED)
                sem_close(semaphore);
        }
        sem_unlink(SharedBlock::MutexName(game).c_str());
        sem_unlink(SharedBlock::RequestEventName(game).c_str());
        sem_unlink(SharedBlock::ResultEventName(game).c_str());
        shm_unlink(SharedBlock::MappingName(game).c_str());
    }

    GameObjects(const GameObjects&) = delete;
    GameObjects& operator=(const GameObjects&) = delete;

    bool Made() const
    {
        return block && mutex != SEM_FAILED && request != SEM_FAILED && result != SEM_FAILED;
    }
    const std::string& Game() const { return game; }
    std::uint8_t* Block() const { return block; }
    // The -1 remains if the value can't be read. For the mutex, 1 means free and 0 means held.
    static int Value(sem_t* semaphore)
    {
        int value = -1;
        sem_getvalue(semaphore, &value);
        return value;
    }
    int MutexValue() const { return Value(mutex); }
    int RequestValue() const { return Value(request); }
    void TakeMutex() { sem_wait(mutex); }
    void ReleaseMutex() { sem_post(mutex); }
    // Waits for a client's request, as the engine does; false after two seconds without one.
    bool WaitForRequest()
    {
        // sem_timedwait takes an absolute CLOCK_REALTIME time, not a duration, so two seconds are
        // added to the current time.
        timespec until{};
        clock_gettime(CLOCK_REALTIME, &until);
        until.tv_sec += 2;
        return sem_timedwait(request, &until) == 0;
    }
    void PostResult() { sem_post(result); }
    // Gives the object another size, as an engine that shrinks its block would. The test's own
    // mapping keeps its length and must not be touched past the new size.
    void Resize(std::size_t bytes)
    {
        // The constructor closed its descriptor, so the object is opened again by name.
        const int descriptor =
            shm_open(CreatureConnection::SharedBlock::MappingName(game).c_str(), O_RDWR, 0);
        if (descriptor >= 0)
        {
            (void)ftruncate(descriptor, static_cast<off_t>(bytes));
            close(descriptor);
        }
    }

private:
    std::string game;
    std::size_t size;
    std::uint8_t* block = nullptr;
    sem_t* mutex = SEM_FAILED;
    sem_t* request = SEM_FAILED;
    sem_t* result = SEM_FAILED;
};
