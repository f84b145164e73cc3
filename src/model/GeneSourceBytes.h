#pragma once

#include <cstdint>

#include "model/Bytes.h"

// A loaded gene's DNA as it stood in the file, next to what the writer made of it right after
// reading. Immutable, and shared by the gene and all its copies.
struct GeneSourceBytes
{
    // Version number (1, 2 or 3) of the game version the gene was read with.
    std::int32_t dnaVersion = 0;
    // From the gene's marker up to the next marker: header, body and any gene tail.
    ByteVector storedBytes;
    ByteVector writtenBytes;
};
