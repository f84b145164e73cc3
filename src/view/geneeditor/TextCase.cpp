#include "view/geneeditor/TextCase.h"

#include <cwctype>

#include "utils/TextEncoding.h"

namespace
{
template <typename Mapping> std::string Fold(std::string_view text, Mapping mapping)
{
    std::string folded;
    folded.reserve(text.size());
    bool ascii = true;
    for (char character : text)
        ascii = ascii && static_cast<unsigned char>(character) < 0x80;
    if (ascii)
    {
        for (char character : text)
            folded.push_back(static_cast<char>(mapping(static_cast<wint_t>(character))));
        return folded;
    }
    for (char32_t character : DecodeUtf8(text))
        AppendUtf8(folded, static_cast<char32_t>(mapping(static_cast<wint_t>(character))));
    return folded;
}
} // namespace

std::string FoldToLowerCase(std::string_view text)
{
    return Fold(text, [](wint_t c) { return std::towlower(c); });
}

std::string FoldToUpperCase(std::string_view text)
{
    return Fold(text, [](wint_t c) { return std::towupper(c); });
}
