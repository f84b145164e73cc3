/*
 * Pins Fnv1a64 to known values; empty text gives the offset basis.
 */
#include <gtest/gtest.h>

#include "utils/Fnv1a.h"

TEST(Fnv1a, the_hash_is_64_bit_fnv1a)
{
    EXPECT_EQ(Fnv1a64(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(Fnv1a64("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(Fnv1a64("foobar"), 0x85944171f73967e8ull);
}
