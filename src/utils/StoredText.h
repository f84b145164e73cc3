#pragma once

#include <string>
#include <string_view>

// Every text read from a caption file or a name file passes through here, so that in memory all
// text is UTF-8: valid UTF-8 stays byte for byte, anything else was written by the games or by
// older editors in the system's code page (read once per run, see GetSystemAnsiCodePage) and is
// converted; bytes no codec takes are read as ISO-8859-1.
std::string DecodeStoredText(std::string_view bytes);
