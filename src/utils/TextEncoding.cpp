/*
 * Converts text between code pages and UTF-8 along three ways: 65001 is handled as UTF-8, the code
 * pages in the iconv table go through the system's converter, and every other number falls to the
 * built-in Windows-1252 table. The conversion functions choose the way by the same tests, so a
 * number means the same in both directions. Reading comes strict, where one bad byte refuses the
 * whole text, or replacing, where it costs only itself. The code page is passed in by the caller;
 * GetSystemAnsiCodePage only supplies the usual choice.
 */
#include "utils/TextEncoding.h"

#include <array>
#include <cerrno>
#include <cstdint>

#include <iconv.h>

#include "utils/Settings.h"
#include "utils/Utf8.h"
#include "utils/WineRegistry.h"

namespace
{

// Windows-1252 0x80 to 0x9F. The five bytes the code page leaves undefined map to the control
// characters of the same number, as Windows itself converts them, so no byte is ever lost.
constexpr std::array<char32_t, 32> Windows1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The code pages of other scripts, read through the system's converter (glibc's iconv) under its
// names for them; 1252 keeps the table above.
struct IconvCodePage
{
    int codePage;
    const char* name;
};
constexpr std::array<IconvCodePage, 14> IconvCodePages{{
    {874, "CP874"},
    {932, "CP932"},
    {936, "CP936"},
    {949, "CP949"},
    {950, "CP950"},
    {1250, "CP1250"},
    {1251, "CP1251"},
    {1253, "CP1253"},
    {1254, "CP1254"},
    {1255, "CP1255"},
    {1256, "CP1256"},
    {1257, "CP1257"},
    {1258, "CP1258"},
    {1361, "JOHAB"},
}};

// Null for 65001 and 1252 as well as for unknown numbers, so callers test for 65001 themselves and
// take null as Windows-1252.
const char* IconvName(int codePage)
{
    for (const IconvCodePage& page : IconvCodePages)
    {
        if (page.codePage == codePage)
            return page.name;
    }
    return nullptr;
}

// A converter of the system's, closed when it goes.
class Iconv
{
public:
    Iconv(const char* to, const char* from) : converter(::iconv_open(to, from)) {}
    ~Iconv()
    {
        if (IsOpen())
            ::iconv_close(converter);
    }
    // A copy would close the same converter a second time.
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    // iconv_open reports failure as -1 cast to its handle type, not as null.
    bool IsOpen() const { return converter != reinterpret_cast<iconv_t>(-1); }
    iconv_t Get() const { return converter; }

private:
    iconv_t converter;
};

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

// Nothing for bytes the code page has no character for, or a text cut inside a character, unless
// such bytes are to be replaced: then each becomes U+FFFD.
std::optional<std::string> ConvertWithIconv(std::string_view bytes, const char* codePageName,
                                            bool replaceInvalid = false)
{
    const Iconv open("UTF-8", codePageName);
    if (!open.IsOpen())
        return std::nullopt;
    const iconv_t converter = open.Get();
    std::string text;
    // iconv takes a pointer to writable characters, so it is given a copy.
    std::string input(bytes);
    char* in = input.data();
    std::size_t inLeft = input.size();
    char buffer[1024];
    bool failed = false;
    while (true)
    {
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        // Moves in and inLeft past what it has converted, so each round goes on where the last one
        // stopped. An empty input passes null, which converts nothing and leads straight to the
        // end.
        const std::size_t result = ::iconv(converter, inLeft > 0 ? &in : nullptr, &inLeft, &out, &outLeft);
        // Comes before the result is looked at: a call that stops at a bad byte has already
        // written the characters before it, and they would be lost.
        text.append(buffer, static_cast<std::size_t>(out - buffer));
        if (result != static_cast<std::size_t>(-1))
        {
            if (inLeft == 0)
            {
                // Flushes a converter that keeps state.
                out = buffer;
                // glibc's converters for 1255 and 1258 hold back a letter in case a combining mark
                // follows; without this call the last letter of a text could be missing.
                outLeft = sizeof buffer;
                ::iconv(converter, nullptr, nullptr, &out, &outLeft);
                text.append(buffer, static_cast<std::size_t>(out - buffer));
                break;
            }
            continue;
        }
        // The buffer is full but the input is good; the next round starts with an empty buffer.
        if (errno == E2BIG)
            continue;
        if (replaceInvalid && inLeft > 0)
        {
            // Only one byte is skipped, so the byte after it is read afresh as the possible start
            // of a character. A two-byte character cut after its first byte leaves one byte, which
            // becomes one U+FFFD, and the next round ends the loop.
            text += ReplacementCharacter;
            ++in;
            --inLeft;
            continue;
        }
        failed = true;
        break;
    }
    if (failed)
        return std::nullopt;
    return text;
}

std::string Windows1252ToUtf8(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes)
    {
        const auto b = static_cast<std::uint8_t>(byte);
        // Only 0x80 to 0x9F differ from Latin-1: 0x80 takes entry 0, U+20AC, while 0xE9 stays
        // U+00E9.
        AppendUtf8(text, b >= 0x80 && b < 0xA0 ? Windows1252High[b - 0x80] : char32_t{b});
    }
    return text;
}

} // namespace

int UnicodeToCp1252(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<int>(codePoint);
    // U+20AC is found at 0 and gives 0x80. U+0081 gives 0x81 through its own entry, but U+0080 is
    // not in the table and gives -1.
    for (std::size_t i = 0; i < Windows1252High.size(); ++i)
    {
        if (Windows1252High[i] == codePoint)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

int GetSystemAnsiCodePage()
{
    if (const SettingsReader* settings = GetActiveSettings())
    {
        // Zero, the default for a missing setting, and negative numbers leave the choice to the
        // Wine prefix.
        if (const auto configured = settings->ReadInt("Text/AnsiCodePage", 0); configured > 0)
            return static_cast<int>(configured);
    }
    return ReadWineAnsiCodePage(FindWinePrefix()).value_or(1252);
}

bool HasCodePageCodec(int codePage)
{
    return codePage == 65001 || codePage == 1252 || IconvName(codePage) != nullptr;
}

std::string ConvertCodePageToUtf8Replacing(std::string_view bytes, int codePage)
{
    if (codePage == 65001)
    {
        // Decoding and encoding again, rather than copying, is what turns invalid bytes into
        // U+FFFD.
        std::string text;
        for (const char32_t c : DecodeUtf8(bytes))
            AppendUtf8(text, c);
        return text;
    }
    if (const char* name = IconvName(codePage))
        return ConvertWithIconv(bytes, name, true).value_or(std::string());
    return Windows1252ToUtf8(bytes);
}

std::string ConvertUtf8ToCodePage(std::string_view text, int codePage)
{
    std::string bytes;
    bytes.reserve(text.size());
    const char* name = IconvName(codePage);
    // Opened once for the whole text; the loop uses it only for code pages that have an iconv
    // name.
    const Iconv converter(name ? name : "CP1252", "UTF-8");
    std::string character;
    for (const char32_t c : DecodeUtf8(text))
    {
        // Stands before the test for 65001, so a U+FFFD becomes "?" in UTF-8 output too, whether
        // it stood in the text or came from a bad byte.
        if (c == U'\uFFFD')
        {
            bytes += '?';
            continue;
        }
        if (codePage == 65001)
        {
            AppendUtf8(bytes, c);
            continue;
        }
        if (!name)
        {
            const int byte = UnicodeToCp1252(c);
            bytes += byte < 0 ? '?' : static_cast<char>(byte);
            continue;
        }
        // One character at a time, so that one the code page lacks costs only itself.
        character.clear();
        AppendUtf8(character, c);
        char* in = character.data();
        std::size_t inLeft = character.size();
        char out[16];
        char* outNext = out;
        std::size_t outLeft = sizeof out;
        if (converter.IsOpen() &&
            ::iconv(converter.Get(), &in, &inLeft, &outNext, &outLeft) != static_cast<std::size_t>(-1))
            bytes.append(out, static_cast<std::size_t>(outNext - out));
        else
            bytes += '?';
        // Back to the initial state, so that nothing of this character, converted or refused,
        // carries over to the next.
        if (converter.IsOpen())
            ::iconv(converter.Get(), nullptr, nullptr, nullptr, nullptr);
    }
    return bytes;
}

std::optional<std::string> ConvertCodePageToUtf8(std::string_view bytes, int codePage)
{
    if (codePage == 65001)
        return IsValidUtf8(bytes) ? std::optional<std::string>(bytes) : std::nullopt;
    if (const char* name = IconvName(codePage))
        return ConvertWithIconv(bytes, name);
    // The table has a character for every byte, so this way never returns nothing.
    return Windows1252ToUtf8(bytes);
}

std::string Latin1ToUtf8(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes)
        AppendUtf8(text, static_cast<std::uint8_t>(byte));
    return text;
}
