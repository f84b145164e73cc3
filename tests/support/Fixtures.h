#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "utils/Bytes.h"

// The real game files live outside the project, in the folder BRANNOCK_FIXTURES names (or the
// shared folder beside the checkout). Tests that need one skip when it is absent, unless
// BRANNOCK_REQUIRE_FIXTURES is set (as in CI): then a missing fixture fails the test.
// The shared folder itself, which no test may write.
std::filesystem::path FixturesFolder();
// A private copy of the fixture, made afresh for each call under the fixture's own name, that the
// test may edit and save: a window that opens it can write it, and no test may write the shared
// files every other run reads. The copy lasts as long as the test program.
std::optional<std::filesystem::path> FindFixture(const std::filesystem::path& relativePath);
ByteVector ReadFixtureBytes(const std::filesystem::path& path);
// A fixture file's name as a test name takes it, the same in every build: "c3-lilo.gen" gives
// "c3_lilo".
std::string FixtureTestName(const std::string& file);

#define BRANNOCK_REQUIRE_FIXTURE(variable, relativePath)                                                     \
    const auto variable##Found = FindFixture(relativePath);                                                  \
    if (!variable##Found)                                                                                    \
        GTEST_SKIP() << "fixture " << (relativePath) << " not found";                                        \
    const std::filesystem::path variable = *variable##Found
