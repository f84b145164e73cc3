/*
 * Gives a test a folder of its own, helpers to read, write and list files, and a process
 * environment that points into such a folder. TempFolder owns the folder on disk, so paths handed
 * out by File and WritableCopy are of use only while it lives.
 */
#include "support/TempFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "brannock-test-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so it needs a writable buffer that ends in a null
    // character.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data()))
        throw std::runtime_error("cannot create a test folder: " + std::string(std::strerror(errno)));
    path = buffer.data();
}

TempFolder::~TempFolder()
{
    // The overloads that take an error code keep a failed clean-up from throwing out of the
    // destructor.
    std::error_code ignored;
    // A test may have taken permissions from the folder, and without them its entries could not be
    // removed.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path, ignored);
}

std::string TempFolder::WritableCopy(const std::filesystem::path& original, const std::string& name) const
{
    const std::string copy = File(name);
    // Throws when the name is already taken in the folder.
    std::filesystem::copy_file(original, copy);
    // The copy takes over the original's permissions, so that of a read-only file would be
    // read-only too.
    std::filesystem::permissions(copy, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    return copy;
}

std::vector<std::string> FolderEntryNames(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // The directory iterator gives no promised order.
    std::sort(names.begin(), names.end());
    return names;
}

ByteVector ReadFileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return ByteVector(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::filesystem::path& path, const ByteVector& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void UsePrivateHome(const TempFolder& home)
{
    const std::string base = home.Path().string();
    ::setenv("HOME", base.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (base + "/share").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (base + "/config").c_str(), 1);
    // Made before TMPDIR names it, because temp_directory_path fails on a path that is not a
    // folder; a TempFolder created later lands in here.
    std::filesystem::create_directory(base + "/tmp");
    ::setenv("TMPDIR", (base + "/tmp").c_str(), 1);
    ::unsetenv("XDG_RUNTIME_DIR");
    ::unsetenv("ProgramFiles(x86)");
    ::unsetenv("WINEPREFIX");
}
