/*
 * Text helpers that compare, lower and trim byte by byte without looking at the locale. The two
 * trimming functions return views into the caller's text, so that text has to outlive the result.
 */
#include "utils/AsciiText.h"

#include <filesystem>

namespace
{

char LowerAscii(char c)
{
    // Bytes outside A to Z pass unchanged, including those of multibyte UTF-8 characters.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string ToLowerAscii(std::string_view text)
{
    std::string lowered(text);
    for (char& c : lowered)
        c = LowerAscii(c);
    return lowered;
}

bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending)
{
    // The size test comes first, because the subtraction would wrap around for an ending longer
    // than the text.
    return text.size() >= ending.size() &&
           EqualsIgnoreCaseAscii(text.substr(text.size() - ending.size()), ending);
}

std::string LowerCaseExtension(std::string_view path)
{
    const std::string extension = std::filesystem::path(path).extension().string();
    // The extension comes with its dot, which is cut off: "a.TXT" gives "txt", and "a." gives an
    // empty string.
    return extension.empty() ? std::string() : ToLowerAscii(std::string_view(extension).substr(1));
}

std::string_view WithoutTrailingBlanks(std::string_view text)
{
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::string_view TrimAsciiSpace(std::string_view text)
{
    constexpr std::string_view Space = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(Space);
    if (first == std::string_view::npos)
        return {};
    // A character outside Space exists at this point, so the search from the end succeeds. For "
    // ab " the first is 1 and the last 2, giving a length of 2.
    return text.substr(first, text.find_last_not_of(Space) - first + 1);
}
