/*
 * Turns text that may hold raw DNA bytes into valid UTF-8 by writing the bytes that do not fit as
 * \xNN. EscapeDnaText keeps printable ASCII alone, while the other functions also keep well-formed
 * multi-byte sequences. AppendEscapedInvalidText does the work for both EscapeInvalidText and, one
 * line at a time, EscapeInvalidLines.
 */
#include "analysis/FindingText.h"

namespace
{

bool IsPrintableAscii(unsigned char byte)
{
    return byte >= 0x20 && byte < 0x7F;
}

// Writes two upper-case hex digits, high half first: 0xE9 gives E from the shift and 9 from the
// mask, so \xE9.
void AppendEscaped(std::string& text, unsigned char byte)
{
    static constexpr char HexDigits[] = "0123456789ABCDEF";
    text += "\\x";
    text += HexDigits[byte >> 4];
    text += HexDigits[byte & 0x0F];
}

// The length of the well-formed UTF-8 sequence of two to four bytes at the start, or 0.
std::size_t Utf8SequenceLength(std::string_view text)
{
    // Plain char may be signed, and bytes from 0x80 up would then compare as negative numbers. The
    // text must not be empty, as the first byte is read at once.
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = at(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
        // No overlong forms and no surrogates.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    // The size is tested before the second byte is read, so a sequence cut off at the end of the
    // text gives 0 and no read past it.
    if (length == 0 || text.size() < length || at(1) < low || at(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
    {
        if (at(i) < 0x80 || at(i) > 0xBF)
            return 0;
    }
    return length;
}

} // namespace

std::string EscapeDnaText(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (IsPrintableAscii(byte))
            text += c;
        else
            AppendEscaped(text, byte);
    }
    return text;
}

std::string EscapeInvalidText(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    AppendEscapedInvalidText(result, text);
    return result;
}

void AppendEscapedInvalidText(std::string& out, std::string_view text)
{
    for (std::size_t i = 0; i < text.size();)
    {
        // Runs of printable ASCII, most of any text, go over at once.
        std::size_t end = i;
        while (end < text.size() && IsPrintableAscii(static_cast<unsigned char>(text[end])))
            ++end;
        out.append(text.substr(i, end - i));
        i = end;
        if (i == text.size())
            break;
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = byte >= 0x80 ? Utf8SequenceLength(text.substr(i)) : 0;
        if (length == 0)
        {
            // Only this one byte is escaped and the scan resumes at the next. The bytes ED A0 80
            // fail on the second byte and come out as \xED\xA0\x80, one turn each.
            AppendEscaped(out, byte);
            ++i;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
}

std::string EscapeInvalidLines(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t start = 0;;)
    {
        const std::size_t end = text.find('\n', start);
        // Line feeds are split off first because the escaping would turn them into \x0A. A text
        // that ends in a line feed gets one last empty piece, so the line feed is kept.
        result += EscapeInvalidText(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return result;
        result += '\n';
        start = end + 1;
    }
}
