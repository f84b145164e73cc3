#include <filesystem>

#include <gtest/gtest.h>

#include "support/Fixtures.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

TEST(SharedFixtures, find_fixture_hands_out_a_private_writable_copy_each_time)
{
    BRANNOCK_REQUIRE_FIXTURE(first, "genomes/c3-lilo.gen");
    BRANNOCK_REQUIRE_FIXTURE(second, "genomes/c3-lilo.gen");
    const fs::path shared = FixturesFolder() / "genomes/c3-lilo.gen";
    // Never written unless it is a copy.
    ASSERT_FALSE(fs::equivalent(first, shared));
    EXPECT_FALSE(fs::equivalent(first, second));
    EXPECT_EQ(first.filename(), "c3-lilo.gen");
    EXPECT_EQ(ReadFileBytes(first), ReadFileBytes(shared));
    WriteFileBytes(first, {});
    EXPECT_TRUE(fs::is_empty(first));
    EXPECT_EQ(ReadFileBytes(second), ReadFileBytes(shared));
}
