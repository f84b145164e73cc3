#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// What a folder holds, entry by entry, as far as a write would change it: kind, permissions, size,
// times of change and file identity, and, when asked, each file's digest. Keyed by the path
// inside the folder.
struct FolderEntryState
{
    std::uint32_t mode = 0;
    std::uintmax_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    std::uint64_t inode = 0;
    std::uint64_t digest = 0; // zero when not taken, and for folders

    bool operator==(const FolderEntryState&) const = default;
};
using FolderState = std::map<std::string, FolderEntryState>;

FolderState ReadFolderState(const std::filesystem::path& folder, bool withDigests);
// The paths inside the folder that were added, removed or changed between the two states.
std::vector<std::string> ChangedEntries(const FolderState& before, const FolderState& after);

// Watches the shared fixtures folder for the whole run of a test program: a test after which
// anything in it changed fails, naming what changed, and so does the run as a whole, which also
// compares every file's bytes with those it began with. Nothing of a test may write the files all
// later runs read.
class FixtureWatch final : public testing::EmptyTestEventListener
{
public:
    explicit FixtureWatch(std::filesystem::path folder);

    void OnTestEnd(const testing::TestInfo& test) override;
    // What changed since the run began, the files' bytes compared too.
    std::vector<std::string> ChangedSinceStart() const;

    // Watches BRANNOCK_FIXTURES (or the shared folder) for this run; the returned watch stays the
    // listeners' to delete.
    static const FixtureWatch& Install();
    // The run's result, turned into a failure naming what changed when anything did.
    int EndOfRun(int result) const;

private:
    std::filesystem::path folder;
    FolderState atStart;
    // As the last test left it, without digests: a change is reported once, by the test it follows.
    FolderState lastSeen;
};
