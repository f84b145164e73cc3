#pragma once

#include <cstddef>
#include <cstdint>

#include "io/images/GameImages.h"

// Decodes a PNG stream of a game file (a ".blk" background's tile) with the toolkit's PNG reader,
// its error log silenced on the calling thread. Streams that declare more pixels than the
// pictures may hold are refused before anything is decoded.
bool DecodePngWithToolkit(const std::uint8_t* data, std::size_t size, RgbImage& image);
