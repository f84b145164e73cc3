/*
 * Runs both sides of a process that holds a recovery set. The parent starts its own executable
 * again with the switch and two pipes as standard input and output. The child's one line of output
 * reports the claimed path, and the open input pipe keeps it alive until the parent closes it or
 * kills the process.
 */
#include "support/RecoveryHolder.h"

#include <csignal>
#include <cstdio>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TempFolder.h"
#include "view/AutoSave.h"

extern char** environ;

int RunRecoveryHolder(const char* baseSetPath, const char* genomeFile)
{
    const std::unique_ptr<AutoSaveClaim> claim = AutoSaveClaim::ClaimFree(baseSetPath);
    if (!claim)
        return 2;
    WriteAutoSave(
        {ReadFileBytes(genomeFile), {}, claim->GetSetPath(), "held.gen", "Thu Dec 31 05:00:00 2026", ""});
    if (!AutoSaveExists(claim->GetSetPath()))
        return 3;
    std::printf("%s\n", claim->GetSetPath().c_str());
    // Standard output is a pipe here and so fully buffered; unflushed, the path would stay in the
    // child while the parent waits for it.
    std::fflush(stdout);
    char ignored;
    while (::read(STDIN_FILENO, &ignored, 1) > 0)
    {
    }
    return 0;
}

RecoveryHolder::RecoveryHolder(const std::string& baseSetPath, const std::string& genomeFile)
{
    int toChild[2];
    int fromChild[2];
    // Close-on-exec keeps the child from inheriting the write end of its own input, which would
    // stop it from ever seeing end of input.
    if (::pipe2(toChild, O_CLOEXEC) != 0)
        return;
    if (::pipe2(fromChild, O_CLOEXEC) != 0)
    {
        ::close(toChild[0]);
        ::close(toChild[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    std::string self = "/proc/self/exe";
    std::string switchText = RecoveryHolderSwitch;
    std::string base = baseSetPath;
    std::string genome = genomeFile;
    std::vector<char*> argv{self.data(), switchText.data(), base.data(), genome.data(), nullptr};
    if (posix_spawn(&process, self.c_str(), &actions, nullptr, argv.data(), environ) != 0)
        process = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    input = toChild[1];
    // The path line comes once the set is held and written; end of output means it failed.
    char character;
    while (process > 0 && ::read(fromChild[0], &character, 1) == 1 && character != '\n')
        setPath += character;
    ::close(fromChild[0]);
}

RecoveryHolder::~RecoveryHolder()
{
    // Closed before the wait, since a holding child exits at end of input.
    if (input >= 0)
        ::close(input);
    if (process > 0)
        ::waitpid(process, nullptr, 0);
}

void RecoveryHolder::Kill()
{
    if (process <= 0)
        return;
    ::kill(process, SIGKILL);
    ::waitpid(process, nullptr, 0);
    // Stops the destructor from waiting for the reaped process again.
    process = -1;
}
