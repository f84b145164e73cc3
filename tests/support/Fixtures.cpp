#include "support/Fixtures.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

std::optional<std::filesystem::path> FindFixture(const std::filesystem::path& relativePath)
{
    std::filesystem::path root = BRANNOCK_FIXTURES_DEFAULT;
    if (const char* configured = std::getenv("BRANNOCK_FIXTURES"); configured && *configured)
        root = configured;
    std::filesystem::path candidate = root / relativePath;
    std::error_code error;
    if (!std::filesystem::is_regular_file(candidate, error))
    {
        if (const char* required = std::getenv("BRANNOCK_REQUIRE_FIXTURES"); required && *required)
            ADD_FAILURE() << "fixture " << candidate << " not found, and this run requires the fixtures";
        return std::nullopt;
    }
    return candidate;
}

ByteVector ReadFixtureBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return ByteVector(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string FixtureTestName(const std::string& file)
{
    std::string name = std::filesystem::path(file).stem().string();
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}
