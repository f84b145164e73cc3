/*
 * Mixes in each byte by xor before multiplying, wrapping modulo 2^64.
 */
#include "utils/Fnv1a.h"

std::uint64_t Fnv1a64(std::string_view bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char byte : bytes)
    {
        hash ^= static_cast<std::uint8_t>(byte);
        hash *= 0x100000001b3ull;
    }
    return hash;
}
