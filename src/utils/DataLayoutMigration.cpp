#include "utils/DataLayoutMigration.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "utils/Folders.h"

namespace fs = std::filesystem;

namespace
{

constexpr std::array<const char*, 7> FlatFiles = {
    "chemicals.txt",           "PoseName.txt",     "VariableName.txt",    "neuron_names.txt",
    "ChemicalNames.catalogue", "default_norn.gno", "default_grendel.gno",
};

constexpr const char* PendingMarker = ".layout-migration-pending";

bool IsFolder(const fs::path& path)
{
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::directory;
}

bool IsPlainFile(const fs::path& path)
{
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::regular;
}

int OpenFile(const char* path, int flags)
{
    return ::open(path, flags);
}

int (*openFlatFile)(const char* path, int flags) = OpenFile;

bool ReadAll(const fs::path& path, std::vector<char>& bytes)
{
    const int descriptor = openFlatFile(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    char block[8192];
    ssize_t count = 0;
    while ((count = ::read(descriptor, block, sizeof block)) > 0)
        bytes.insert(bytes.end(), block, block + count);
    ::close(descriptor);
    return count == 0;
}

// Creates the target whole or not at all: the bytes go to a private file beside it first, which is
// then linked under the target's name (link never replaces an existing file or follows a link),
// so an interrupted move never leaves a cut copy that would later pass for the user's own file.
bool WriteNew(const fs::path& path, const std::vector<char>& bytes)
{
    std::string pattern = path.string() + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0)
        return false;
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size())
    {
        const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        ok = written > 0;
        done += ok ? static_cast<std::size_t>(written) : 0;
    }
    ok = ::fsync(descriptor) == 0 && ok;
    ok = ::close(descriptor) == 0 && ok;
    ok = ok && ::link(name.data(), path.c_str()) == 0;
    ::unlink(name.data());
    return ok;
}

// False only when the file is still waiting to be moved.
bool MoveIntoFolder(const fs::path& source, const fs::path& folder)
{
    if (!IsPlainFile(source))
        return true;
    const fs::path target = folder / source.filename();
    std::error_code error;
    if (fs::exists(fs::symlink_status(target, error)))
        return true; // the user's own file in the new place wins; the old one stays where it was
    std::vector<char> bytes;
    if (!ReadAll(source, bytes) || !WriteNew(target, bytes))
        return false;
    return ::unlink(source.c_str()) == 0;
}

} // namespace

void MigrateDataFolderLayout(const std::string& userDataFolder)
{
    if (userDataFolder.empty())
        return;
    const fs::path dataFolder = fs::path(userDataFolder) / "data";
    const fs::path marker = dataFolder / PendingMarker;
    const bool pending = IsPlainFile(marker);
    if (!pending && (!IsPlainFile(dataFolder / FlatFiles[0]) || IsFolder(dataFolder / "C3")))
        return;

    if (!pending)
    {
        const int descriptor =
            ::open(marker.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (descriptor < 0)
            return; // without the marker an interrupted move could not be finished later
        ::close(descriptor);
    }
    for (const char* generation : {"C1", "C2", "C3"})
        CreatePrivateFolders((dataFolder / generation).string());

    bool allMoved = true;
    for (const char* name : FlatFiles)
        allMoved = MoveIntoFolder(dataFolder / name, dataFolder / "C3") && allMoved;
    if (allMoved)
        ::unlink(marker.c_str());
}

void SetFlatFileOpenerForTesting(int (*opener)(const char* path, int flags))
{
    openFlatFile = opener ? opener : OpenFile;
}
