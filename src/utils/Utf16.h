#pragma once

#include <string>
#include <string_view>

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

// UTF-16 text as UTF-8, a lone surrogate as U+FFFD.
std::string Utf8FromUtf16(std::u16string_view units);
