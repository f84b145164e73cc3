#pragma once

#include <cstddef>

// Passes over every gene of a large genome read objects that lie apart in memory, beyond the
// caches at tens of thousands of genes; asking for the object this many steps ahead lets the reads
// overlap instead of waiting for each in turn.
constexpr std::size_t PrefetchDistance = 16;

// Asks for the two cache lines from the address on: a gene's header and the body fields after it.
inline void Prefetch(const void* address)
{
    __builtin_prefetch(address);
    __builtin_prefetch(static_cast<const char*>(address) + 64);
}
