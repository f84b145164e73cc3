#pragma once

#include <string>
#include <string_view>

// Case folding of UTF-8 text, character by character as the C library's wide mappings do it;
// the gene list's searches and sort keys fold both sides with these.
std::string FoldToLowerCase(std::string_view text);
std::string FoldToUpperCase(std::string_view text);
