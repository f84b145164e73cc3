#pragma once

#include <string>
#include <string_view>

// Bytes copied from DNA into a message (pose characters, lobe IDs): printable ASCII as itself,
// any other byte as \xNN, so that every message is valid UTF-8 whatever the DNA holds.
std::string EscapeDnaText(std::string_view bytes);
