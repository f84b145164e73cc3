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

// UTF-16 code units to code points, a unit at a time: a high surrogate waits for the low one right
// after it. A surrogate without its other half comes out as itself, for the caller to replace or
// refuse.
class Utf16Decoder
{
public:
    // Appends what the unit completes: nothing while a high surrogate waits; else a surrogate that
    // waited in vain, then the unit's own code point or the pair's.
    void Add(char16_t unit, std::u32string& codePoints);
    // Appends a high surrogate that still waits, alone.
    void Finish(std::u32string& codePoints);

private:
    char16_t waitingHigh = 0;
};

// The code points of UTF-16 text, lone surrogates as themselves.
std::u32string DecodeUtf16(std::u16string_view units);
