#pragma once

#include <string>
#include <string_view>

// "&", "<", ">", the double quote and the apostrophe as entities; every other byte as it is.
std::string EscapeHtml(std::string_view text);
// The same, appended to the text.
void AppendEscapedHtml(std::string& out, std::string_view text);

// The program's name and version as the footers of its reports name them: "Brannock v1.9.19",
// the name a link to the home page when there is one (empty for none).
std::string ProductCreditHtml(std::string_view homePage);
