#pragma once

#include <cstdint>
#include <string_view>

// 64-bit FNV-1a: a quick stable hash for names made from paths, not for security.
std::uint64_t Fnv1a64(std::string_view bytes);
