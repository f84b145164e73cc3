#include "view/geneeditor/TextCase.h"

#include <algorithm>
#include <cwctype>

#include "utils/TextEncoding.h"

namespace
{
// ASCII text, the gene list's usual, folds by the letter ranges alone: a wide mapping per character
// is most of a search over every gene, and a locale's mapping may leave ASCII.
template <typename Mapping>
std::string Fold(std::string_view text, char first, char last, int shift, Mapping mapping)
{
    const bool ascii =
        std::all_of(text.begin(), text.end(),
                    [](char character) { return static_cast<unsigned char>(character) < 0x80; });
    if (ascii)
    {
        std::string folded(text);
        for (char& character : folded)
        {
            if (character >= first && character <= last)
                character = static_cast<char>(character + shift);
        }
        return folded;
    }
    std::string folded;
    folded.reserve(text.size());
    for (char32_t character : DecodeUtf8(text))
        AppendUtf8(folded, static_cast<char32_t>(mapping(static_cast<wint_t>(character))));
    return folded;
}
} // namespace

std::string FoldToLowerCase(std::string_view text)
{
    return Fold(text, 'A', 'Z', 'a' - 'A', [](wint_t c) { return std::towlower(c); });
}

std::string FoldToUpperCase(std::string_view text)
{
    return Fold(text, 'a', 'z', 'A' - 'a', [](wint_t c) { return std::towupper(c); });
}
