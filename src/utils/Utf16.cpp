/*
 * Turns UTF-16 units into code points through a one-unit memory, and from there into UTF-8. Code
 * that feeds the decoder itself has to call Finish after the last unit, or a high surrogate at the
 * very end is lost.
 */
#include "utils/Utf16.h"

#include "utils/Utf8.h"

void Utf16Decoder::Add(char16_t unit, std::u32string& codePoints)
{
    if (waitingHigh != 0 && unit >= 0xDC00 && unit <= 0xDFFF)
    {
        // D83D then DE00: 0x3D << 10 is 0xF400, and with 0x10000 and 0x200 that makes U+1F600.
        codePoints.push_back(0x10000 + ((char32_t{waitingHigh} - 0xD800) << 10) + (char32_t{unit} - 0xDC00));
        waitingHigh = 0;
        return;
    }
    Finish(codePoints);
    if (unit >= 0xD800 && unit <= 0xDBFF)
        waitingHigh = unit;
    else
        codePoints.push_back(unit);
}

void Utf16Decoder::Finish(std::u32string& codePoints)
{
    if (waitingHigh != 0)
        codePoints.push_back(waitingHigh);
    waitingHigh = 0;
}

std::u32string DecodeUtf16(std::u16string_view units)
{
    std::u32string codePoints;
    codePoints.reserve(units.size());
    Utf16Decoder decoder;
    for (const char16_t unit : units)
        decoder.Add(unit, codePoints);
    decoder.Finish(codePoints);
    return codePoints;
}

std::string Utf8FromUtf16(std::u16string_view units)
{
    std::string text;
    text.reserve(units.size());
    for (const char32_t c : DecodeUtf16(units))
        AppendUtf8(text, IsSurrogate(c) ? U'\uFFFD' : c);
    return text;
}
