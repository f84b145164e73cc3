#pragma once

#include <cstdint>
#include <vector>

// The byte string every DNA image, gene body and internal image is held in.
using ByteVector = std::vector<std::uint8_t>;
