/*
 * Loads a Wine registry file into memory and answers reads from that copy. The WineRegistry
 * constructor takes in the whole file, ParseWineRegistryText joins continued lines and follows the
 * current key, and ReadValue stores each value by the type written before its data. Values it
 * cannot read are left out without an error. Drive paths are stored as written and mapped into the
 * prefix when a text is read. ReadWineAnsiCodePage builds such a registry for itself and shares
 * its results between threads behind a mutex.
 */
#include "utils/WineRegistry.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>

#include "utils/AsciiText.h"
#include "utils/Utf16.h"
#include "utils/Utf8.h"

namespace
{

namespace fs = std::filesystem;

// Far above any real prefix's files; a larger one is not read at all.
constexpr std::uintmax_t MaxRegistryFileBytes = 256u * 1024u * 1024u;

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads an escaped name or string from pos up to the unescaped terminator and moves pos past it;
// empty when the terminator is missing.
std::optional<std::string> ReadEscaped(std::string_view line, std::size_t& pos, char terminator)
{
    std::string out;
    // Wine writes every character beyond ASCII as \x and its UTF-16 code unit; a pair of surrogates
    // takes two escapes in a row.
    std::u16string units;
    // Has to run before anything else is added to out, or characters would change places.
    // Converting a whole run at once lets the halves of a pair meet: \xd83d\xde00 comes out as the
    // single character U+1F600.
    const auto endUnits = [&]
    {
        out += Utf8FromUtf16(units);
        units.clear();
    };
    while (pos < line.size())
    {
        const char c = line[pos++];
        if (c == terminator)
        {
            endUnits();
            return out;
        }
        if (c == '\\' && pos < line.size() && line[pos] == 'x')
        {
            ++pos;
            std::uint32_t code = 0;
            std::size_t digits = 0;
            // Four digits at most, so a digit after them stays text: \x00e91 is U+00E9 and then 1.
            for (; digits < 4 && pos < line.size() && HexDigitValue(line[pos]) >= 0; ++digits, ++pos)
                code = code * 16 + static_cast<std::uint32_t>(HexDigitValue(line[pos]));
            if (digits == 0)
            {
                endUnits();
                out += 'x';
            }
            else
                units.push_back(static_cast<char16_t>(code));
            continue;
        }
        endUnits();
        // A backslash that ends the line has nothing to escape and stands for itself.
        if (c != '\\' || pos >= line.size())
        {
            out += c;
            continue;
        }
        const char escaped = line[pos++];
        switch (escaped)
        {
        case 'a':
            out += '\a';
            break;
        case 'b':
            out += '\b';
            break;
        case 'e':
            out += '\x1B';
            break;
        case 'f':
            out += '\f';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'v':
            out += '\v';
            break;
        default:
            if (escaped >= '0' && escaped <= '7')
            {
                std::uint32_t code = static_cast<std::uint32_t>(escaped - '0');
                // Up to three octal digits, so the code is at most 511: \351 is 233, which
                // AppendUtf8 writes as the two bytes of U+00E9.
                for (int digits = 1; digits < 3 && pos < line.size() && line[pos] >= '0' && line[pos] <= '7';
                     ++digits, ++pos)
                    code = code * 8 + static_cast<std::uint32_t>(line[pos] - '0');
                AppendUtf8(out, code);
            }
            else
                out += escaped;
        }
    }
    return {};
}

// The bytes of hex data ("01,02,ff"); nothing when a byte is malformed.
std::optional<std::string> ReadHexBytes(std::string_view data)
{
    std::string bytes;
    // Empty data gives an empty string rather than nothing, and a comma at the end is accepted; a
    // byte of one or three digits is not.
    while (!data.empty())
    {
        if (data.size() < 2 || HexDigitValue(data[0]) < 0 || HexDigitValue(data[1]) < 0)
            return std::nullopt;
        bytes += static_cast<char>(HexDigitValue(data[0]) * 16 + HexDigitValue(data[1]));
        data.remove_prefix(2);
        if (data.starts_with(','))
            data.remove_prefix(1);
        else if (!data.empty())
            return std::nullopt;
    }
    return bytes;
}

// A string stored as UTF-16 bytes, up to its first zero unit.
std::string Utf16BytesToUtf8(std::string_view bytes)
{
    std::u16string units;
    // The low byte comes first, so 41 00 is A. An odd byte at the end is left out.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
    {
        const auto unit = static_cast<char16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                (static_cast<std::uint8_t>(bytes[i + 1]) << 8));
        if (unit == 0)
            break;
        units.push_back(unit);
    }
    return Utf8FromUtf16(units);
}

// Stores one line of the form name=data under key, or leaves the registry as it was when the line
// does not fit. A line that begins with @ holds the key's default value, stored under an empty
// name; lines that begin with neither @ nor a quote, such as Wine's #time, are passed over.
void ReadValue(std::string_view line, const std::string& key, InMemoryUserRegistry& into)
{
    std::size_t pos = 0;
    std::string name;
    if (line.starts_with('@'))
        pos = 1;
    else if (line.starts_with('"'))
    {
        pos = 1;
        const auto parsed = ReadEscaped(line, pos, '"');
        if (!parsed)
            return;
        name = *parsed;
    }
    else
        return;
    // ReadEscaped left pos just past the closing quote, so the equals sign has to stand right
    // there.
    if (pos >= line.size() || line[pos] != '=')
        return;
    std::string_view data = line.substr(pos + 1);
    // An expandable string is taken as stored, without expanding its references.
    if (data.starts_with("str(2):"))
        data.remove_prefix(7);
    if (data.starts_with('"'))
    {
        std::size_t start = 1;
        if (const auto text = ReadEscaped(data, start, '"'))
            into.SetText(key, name, *text);
    }
    else if (data.starts_with("hex(1):") || data.starts_with("hex(2):"))
    {
        // A string that Wine wrote as its UTF-16 bytes, plain or expandable.
        if (const auto bytes = ReadHexBytes(data.substr(7)))
            into.SetText(key, name, Utf16BytesToUtf8(*bytes));
    }
    else if (data.starts_with("hex"))
    {
        // Binary data of any other type is kept for the readers that take a value whatever its type.
        const std::size_t colon = data.find(':');
        // Both hex: and hex(7): end up here, with the type dropped. The string types have to be
        // tested before this branch, as they begin with hex too.
        if (colon != std::string_view::npos)
            if (const auto bytes = ReadHexBytes(data.substr(colon + 1)))
                into.SetBytes(key, name, *bytes);
    }
    else if (data.starts_with("dword:"))
    {
        std::uint32_t number = 0;
        const std::string_view digits = data.substr(6);
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
        // The digits must be used up to the end: dword:00000010 stores 16, while a stray character
        // or a number beyond 32 bits stores nothing.
        if (result.ec == std::errc() && result.ptr == digits.data() + digits.size())
            into.SetNumber(key, name, number);
    }
}

} // namespace

bool ParseWineRegistryText(std::string_view text, InMemoryUserRegistry& into)
{
    std::optional<std::string> key;
    bool header = false;
    std::string line;
    std::size_t pos = 0;
    while (pos < text.size())
    {
        // A line ending in a backslash goes on in the next one (long binary values).
        line.clear();
        for (bool more = true; more && pos < text.size();)
        {
            std::size_t end = text.find('\n', pos);
            if (end == std::string_view::npos)
                end = text.size();
            std::string_view part = text.substr(pos, end - pos);
            // After a last line without a newline this lies past the end of the text, which ends
            // both loops.
            pos = end + 1;
            if (part.ends_with('\r'))
                part.remove_suffix(1);
            if (!line.empty())
                part.remove_prefix(std::min(part.find_first_not_of(" \t"), part.size()));
            more = part.ends_with('\\');
            line += more ? part.substr(0, part.size() - 1) : part;
        }
        // The very first line has to be the header; even a blank line before it makes the text
        // fail.
        if (!header)
        {
            if (!line.starts_with("WINE REGISTRY Version 2"))
                return false;
            header = true;
            continue;
        }
        if (line.starts_with('['))
        {
            std::size_t start = 1;
            // A malformed key line empties key, so the values below it are skipped instead of
            // landing under the key before.
            key = ReadEscaped(line, start, ']');
            if (key)
                into.AddKey(*key);
        }
        else if (key)
            ReadValue(line, *key, into);
    }
    // Still false for an empty text, where no line was read.
    return header;
}

std::string MapWinePrefixPath(const std::string& value, const fs::path& prefix)
{
    // C: and C:\Games count as drive paths, but C:Games, which is relative to the drive's current
    // folder, does not.
    const bool drivePath = value.size() >= 2 && value[1] == ':' &&
                           ((value[0] >= 'A' && value[0] <= 'Z') || (value[0] >= 'a' && value[0] <= 'z')) &&
                           (value.size() == 2 || value[2] == '\\' || value[2] == '/');
    if (!drivePath || prefix.empty())
        return value;
    const std::string drive = ToLowerAscii(value.substr(0, 1));
    std::string mapped = (drive == "c" ? prefix / "drive_c" : prefix / "dosdevices" / (drive + ":")).string();
    // Copies what follows the colon with its case unchanged: D:\Games\C2 becomes
    // <prefix>/dosdevices/d:/Games/C2.
    for (std::size_t i = 2; i < value.size(); ++i)
        mapped += value[i] == '\\' ? '/' : value[i];
    return mapped;
}

// An empty WINEPREFIX counts as unset. One that names no folder gives an empty path, without a
// second try under HOME.
fs::path FindWinePrefix()
{
    fs::path prefix;
    if (const char* configured = std::getenv("WINEPREFIX"); configured && *configured)
        prefix = configured;
    else if (const char* home = std::getenv("HOME"); home && *home)
        prefix = fs::path(home) / ".wine";
    std::error_code error;
    return !prefix.empty() && fs::is_directory(prefix, error) ? prefix : fs::path();
}

std::optional<int> ReadWineAnsiCodePage(const fs::path& prefix)
{
    if (prefix.empty())
        return std::nullopt;
    static std::mutex mutex;
    static std::map<fs::path, std::optional<int>> codePages;
    // Held while the file is read too, so a second thread waits for the result instead of reading
    // the file again.
    const std::lock_guard lock(mutex);
    const auto known = codePages.find(prefix);
    if (known != codePages.end())
        return known->second;
    std::optional<int> codePage;
    const WineRegistry machine(prefix / "system.reg", prefix);
    if (const auto text = machine.ReadText(R"(System\CurrentControlSet\Control\Nls\CodePage)", "ACP"))
    {
        int number = 0;
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
        // The whole text has to be a positive number: "1252" gives 1252, while "1252x" and "0"
        // give nothing.
        if (error == std::errc() && end == text->data() + text->size() && number > 0)
            codePage = number;
    }
    // A failure is remembered as well, so a prefix without a usable value is not read again on the
    // next call.
    codePages.emplace(prefix, codePage);
    return codePage;
}

WineRegistry::WineRegistry(const fs::path& registryFile, fs::path prefixFolder)
    : prefix(std::move(prefixFolder))
{
    std::error_code error;
    if (registryFile.empty() || !fs::is_regular_file(registryFile, error))
        return;
    const std::uintmax_t size = fs::file_size(registryFile, error);
    // The size is checked before memory is set aside for the text.
    if (error || size > MaxRegistryFileBytes)
        return;
    std::ifstream in(registryFile, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Cut to what was really read, so a file that shrank in the meantime leaves no zero bytes at
    // the end.
    text.resize(static_cast<std::size_t>(in.gcount()));
    // The result can be ignored, as a refused text leaves values empty.
    ParseWineRegistryText(text, values);
}

// Asks ReadText first so that a drive path comes back mapped; what the fallback finds is returned
// without mapping.
std::optional<std::string> WineRegistry::ReadAnyValue(const std::string& key, const std::string& name) const
{
    if (std::optional<std::string> text = ReadText(key, name))
        return text;
    return values.ReadAnyValue(key, name);
}

// Maps on each read, so values keeps the text as Wine wrote it. With an empty prefix the text
// comes back unchanged.
std::optional<std::string> WineRegistry::ReadText(const std::string& key, const std::string& name) const
{
    std::optional<std::string> text = values.ReadText(key, name);
    if (text)
        text = MapWinePrefixPath(*text, prefix);
    return text;
}
