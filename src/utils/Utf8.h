#pragma once

#include <string>
#include <string_view>

// UTF-8 itself: checking, decoding and encoding code points, with no code page involved.

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// The code points of UTF-8 text; a byte that does not start a valid sequence stands for U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& text, char32_t codePoint);

bool IsSurrogate(char32_t codePoint);
