/*
 * Escapes text for HTML and builds the credit line on top of that. EscapeHtml only prepares a
 * string and leaves the work to AppendEscapedHtml.
 */
#include "utils/HtmlText.h"

#include "utils/BuildSettings.h"

namespace
{

const char* EntityOf(char c)
{
    switch (c)
    {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    case '\'':
        return "&#39;";
    default:
        // Null means the byte needs no entity and stays in the current run.
        return nullptr;
    }
}

} // namespace

std::string EscapeHtml(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    AppendEscapedHtml(escaped, text);
    return escaped;
}

void AppendEscapedHtml(std::string& out, std::string_view text)
{
    // The bytes between two entities go over at once.
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char* entity = EntityOf(text[i]);
        if (!entity)
            continue;
        // For "a<b" this appends "a" at i = 1, then the entity; start becomes 2, and the last
        // append adds "b".
        out.append(text.substr(start, i - start));
        out += entity;
        start = i + 1;
    }
    out.append(text.substr(start));
}

std::string ProductCreditHtml(std::string_view homePage)
{
    const std::string version = " v" + std::string(ProgramVersion);
    if (homePage.empty())
        return std::string(ProductName) + version;
    return "<a href=\"" + EscapeHtml(homePage) + "\">" + std::string(ProductName) + "</a>" + version;
}
