#pragma once

#include <string>

#include <sys/types.h>

// The user-interface test binary started with this switch, a set name and a genome file plays
// another running copy of the program: it claims a free place of the set as a window does, writes
// the genome's bytes there as its autosave, prints the set's path and holds it until its standard
// input ends.
inline constexpr const char* RecoveryHolderSwitch = "--hold-recovery-set";

int RunRecoveryHolder(const char* baseSetPath, const char* genomeFile);

// The test's side: a second process holding one recovery set while this object lives.
class RecoveryHolder
{
public:
    RecoveryHolder(const std::string& baseSetPath, const std::string& genomeFile);
    ~RecoveryHolder();
    RecoveryHolder(const RecoveryHolder&) = delete;
    RecoveryHolder& operator=(const RecoveryHolder&) = delete;

    // Empty when the process could not claim or write a set.
    const std::string& GetSetPath() const { return setPath; }
    // Ends the process as a crash would, leaving its set behind.
    void Kill();

private:
    pid_t process = -1;
    int input = -1;
    std::string setPath;
};
