/*
 * Finds fixture files and hands tests writable copies, so the shared originals stay untouched.
 * FindFixture resolves a relative path against FixturesFolder and passes an existing regular file
 * on to PrivateCopy. All copies live under one temporary folder, created when the first copy is
 * made.
 */
#include "support/Fixtures.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace
{

// Where the copies go: one folder for the whole run, removed when the program ends, so that a path
// a test kept in a static stays readable.
const TempFolder& CopiesFolder()
{
    static const TempFolder copies;
    return copies;
}

std::filesystem::path PrivateCopy(const std::filesystem::path& original,
                                  const std::filesystem::path& relativePath)
{
    // The counter gives each copy its own folder, so copy_file, which throws on an existing
    // target, meets none: the third copy of genomes/c1-mum1.gen lands in 3/genomes/c1-mum1.gen.
    static std::atomic<unsigned> made{0};
    const std::filesystem::path copy = CopiesFolder().Path() / std::to_string(++made) / relativePath;
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(original, copy);
    // The shared files may be read-only; the copy is the test's to write.
    std::filesystem::permissions(copy,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    return copy;
}

} // namespace

std::filesystem::path FixturesFolder()
{
    // A variable set to an empty string counts as unset.
    if (const char* configured = std::getenv("BRANNOCK_FIXTURES"); configured && *configured)
        return configured;
    return BRANNOCK_FIXTURES_DEFAULT;
}

std::optional<std::filesystem::path> FindFixture(const std::filesystem::path& relativePath)
{
    const std::filesystem::path candidate = FixturesFolder() / relativePath;
    std::error_code error;
    // With the error code, a failed lookup counts as not found instead of throwing.
    if (!std::filesystem::is_regular_file(candidate, error))
    {
        if (const char* required = std::getenv("BRANNOCK_REQUIRE_FIXTURES"); required && *required)
            ADD_FAILURE() << "fixture " << candidate << " not found, and this run requires the fixtures";
        return std::nullopt;
    }
    return PrivateCopy(candidate, relativePath);
}

ByteVector ReadFixtureBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return ByteVector(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string FixtureTestName(const std::string& file)
{
    // Only the last extension goes: "a.b.gen" gives "a_b". Names differing only in punctuation
    // coincide, and GoogleTest wants parameter names unique within a suite.
    std::string name = std::filesystem::path(file).stem().string();
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}
