#include "utils/StoredText.h"

#include "utils/TextEncoding.h"

std::string DecodeStoredText(std::string_view bytes)
{
    if (bytes.empty() || IsValidUtf8(bytes))
        return std::string(bytes);
    // Chosen once, so that a load thread never reads the settings while the GUI changes them.
    static const int codePage = GetSystemAnsiCodePage();
    if (auto converted = ConvertCodePageToUtf8(bytes, codePage); converted && !converted->empty())
        return std::move(*converted);
    return Latin1ToUtf8(bytes);
}
