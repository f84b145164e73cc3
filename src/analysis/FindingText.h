#pragma once

#include <string>
#include <string_view>

// Bytes copied from DNA into a message (pose characters, lobe IDs): printable ASCII as itself,
// any other byte as \xNN, so that every message is valid UTF-8 whatever the DNA holds.
std::string EscapeDnaText(std::string_view bytes);
// Text that may hold DNA bytes among its own (a gene's summary holds its lobe IDs or pose string):
// printable ASCII and well-formed UTF-8 sequences as they are, every other byte as \xNN.
std::string EscapeInvalidText(std::string_view text);
// The same, appended to the text.
void AppendEscapedInvalidText(std::string& out, std::string_view text);
// The same for a text of several lines (a gene's details): each line escaped, its line feeds kept.
std::string EscapeInvalidLines(std::string_view text);
