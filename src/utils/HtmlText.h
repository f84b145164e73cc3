#pragma once

#include <string>
#include <string_view>

// "&", "<", ">", the double quote and the apostrophe as entities; every other byte as it is.
std::string EscapeHtml(std::string_view text);
// The same, appended to the text.
void AppendEscapedHtml(std::string& out, std::string_view text);
