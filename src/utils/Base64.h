#pragma once

#include <optional>
#include <string>
#include <string_view>

// Base64 of RFC 4648 with the standard alphabet and "=" padding, the whole value on one line.
std::string EncodeBase64(std::string_view bytes);

// Strict: any character outside the alphabet (white space and CR included), a length that is not
// a multiple of four, misplaced padding or stray bits after the last byte give no value.
std::optional<std::string> DecodeBase64(std::string_view text);
