/*
 * Snapshots a folder's entries into a map and compares two such maps to tell which paths a test or
 * a whole run changed. The watch takes one snapshot with digests when it is built. After each test
 * it compares a cheaper one, without digests, with the last seen. EndOfRun reads every regular
 * file's bytes again and compares with the first snapshot, so it belongs after the tests have run.
 * Access times are not recorded, so merely reading a fixture is no change.
 */
#include "support/FixtureWatch.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>

#include <sys/stat.h>

#include "support/Fixtures.h"
#include "utils/Fnv1a.h"

namespace fs = std::filesystem;

namespace
{

// Widens the seconds before multiplying, so the product is computed in 64 bits: 2 s and 5 ns give
// 2000000005.
std::int64_t Nanoseconds(const struct timespec& time)
{
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

std::uint64_t DigestOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
    // Never zero, so that a file read counts apart from one not read.
    return Fnv1a64(bytes) | 1;
}

std::string Joined(const std::vector<std::string>& paths)
{
    std::string text;
    for (const std::string& path : paths)
        text += (text.empty() ? "" : ", ") + path;
    return text;
}

} // namespace

FolderState ReadFolderState(const fs::path& folder, bool withDigests)
{
    FolderState state;
    std::error_code error;
    // A missing folder gives an empty state, so one that appears later shows up as added entries.
    if (!fs::is_directory(folder, error))
        return state;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error))
    {
        struct stat status
        {
        };
        // lstat describes a symbolic link itself, not its target, so links get no digest. An entry
        // that can't be examined is left out.
        if (::lstat(entry->path().c_str(), &status) != 0)
            continue;
        FolderEntryState& held = state[entry->path().lexically_relative(folder).generic_string()];
        held.mode = status.st_mode;
        held.size = static_cast<std::uintmax_t>(status.st_size);
        held.modifiedNs = Nanoseconds(status.st_mtim);
        // Catches a rewrite of equal size whose modification time was put back, since that still
        // moves the change time.
        held.changedNs = Nanoseconds(status.st_ctim);
        held.inode = static_cast<std::uint64_t>(status.st_ino);
        if (withDigests && S_ISREG(status.st_mode))
            held.digest = DigestOf(entry->path());
    }
    return state;
}

std::vector<std::string> ChangedEntries(const FolderState& before, const FolderState& after)
{
    std::set<std::string> changed;
    for (const auto& [path, entry] : before)
    {
        const auto now = after.find(path);
        if (now == after.end())
        {
            changed.insert(path + " (removed)");
            continue;
        }
        // Copied so the digest can be levelled: with 9 before and 0 now, the copy takes 9 and the
        // other fields alone decide.
        FolderEntryState compared = now->second;
        // Digests count only where both states took them.
        if (!entry.digest || !compared.digest)
            compared.digest = entry.digest;
        if (!(compared == entry))
            changed.insert(path);
    }
    for (const auto& [path, entry] : after)
        if (!before.contains(path))
            changed.insert(path + " (added)");
    return {changed.begin(), changed.end()};
}

// Reads through this->folder because the parameter has already been moved from; the members'
// declaration order makes the folder ready first.
FixtureWatch::FixtureWatch(fs::path folder)
    : folder(std::move(folder)), atStart(ReadFolderState(this->folder, true)), lastSeen(atStart)
{
}

void FixtureWatch::OnTestEnd(const testing::TestInfo&)
{
    FolderState now = ReadFolderState(folder, false);
    const std::vector<std::string> changed = ChangedEntries(lastSeen, now);
    if (!changed.empty())
        ADD_FAILURE() << "this test changed the shared fixtures in " << folder.string() << ": "
                      << Joined(changed) << "; a test works on FindFixture's private copies only";
    lastSeen = std::move(now);
}

std::vector<std::string> FixtureWatch::ChangedSinceStart() const
{
    return ChangedEntries(atStart, ReadFolderState(folder, true));
}

const FixtureWatch& FixtureWatch::Install()
{
    auto* watch = new FixtureWatch(FixturesFolder());
    // End events reach listeners in reverse order, so this one adds its failure before the default
    // printer reports the test.
    testing::UnitTest::GetInstance()->listeners().Append(watch);
    return *watch;
}

// Keeps the given result when nothing changed; otherwise returns 1, even for a run that gave 0.
int FixtureWatch::EndOfRun(int result) const
{
    const std::vector<std::string> changed = ChangedSinceStart();
    if (changed.empty())
        return result;
    std::fprintf(stderr, "The shared fixtures in %s changed during this run: %s\n", folder.string().c_str(),
                 Joined(changed).c_str());
    return 1;
}
