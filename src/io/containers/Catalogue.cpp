/*
 * Reads catalogue text, made of TAG and ARRAY entries each followed by quoted strings, and can
 * replace the strings of one array in place. NextCatalogueToken splits the stream into tokens
 * while the tokenizer keeps the line number and the start of the last string. Parse turns the
 * tokens into entries and records the byte range of each string it keeps. ReplaceCatalogueArray
 * relies on those ranges to splice new strings into the original text.
 */
#include "io/containers/Catalogue.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <istream>
#include <sstream>
#include <unordered_set>

namespace
{

bool IsSpace(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(int c)
{
    return c >= '0' && c <= '9';
}

bool IsWordCharacter(int c)
{
    return c >= 0x21 && c <= 0x7E;
}

std::string Quoted(const std::string& name)
{
    return "\"" + name + "\"";
}

std::string AtLine(const CatalogueTokenizer& tokenizer)
{
    return " at line " + std::to_string(tokenizer.line);
}

// Runs only between tokens, so '*' or '#' inside a word or string starts no comment. Each newline
// passed, also the one that ends a comment, is counted for the error messages.
void SkipSpaceAndComments(CatalogueTokenizer& tokenizer)
{
    std::istream& in = tokenizer.in;
    while (in.good())
    {
        const int c = in.peek();
        if (c == std::char_traits<char>::eof())
            return;
        if (IsSpace(c))
        {
            in.get();
            if (c == '\n')
                ++tokenizer.line;
        }
        else if (c == '*' || c == '#')
        {
            for (int skipped = in.get(); skipped != std::char_traits<char>::eof(); skipped = in.get())
            {
                if (skipped == '\n')
                {
                    ++tokenizer.line;
                    break;
                }
            }
        }
        else
        {
            return;
        }
    }
}

CatalogueToken ReadString(CatalogueTokenizer& tokenizer, std::string& text)
{
    std::istream& in = tokenizer.in;
    // Taken before the opening quotation mark is read, so that the range Parse records covers both
    // marks: in TAG "a" it runs from 4 up to but not including 7.
    tokenizer.stringStart = static_cast<std::int64_t>(in.tellg());
    in.get();
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get())
    {
        if (c == '"')
            return CatalogueToken::String;
        if (c == '\n')
        {
            ++tokenizer.line;
            return CatalogueToken::Error;
        }
        if (c != '\\')
        {
            text += static_cast<char>(c);
            continue;
        }
        switch (in.get())
        {
        case '"':
            text += '"';
            break;
        case '\'':
            text += '\'';
            break;
        case '\\':
            text += '\\';
            break;
        case '0':
            text += '\0';
            break;
        case 'n':
            text += '\n';
            break;
        case 'r':
            text += '\r';
            break;
        case 't':
            text += '\t';
            break;
        default:
            return CatalogueToken::Error;
        }
    }
    return CatalogueToken::Error;
}

// The strings of the entry match its declared count, or it needs no check.
bool CheckCount(const CatalogueEntry* entry, const CatalogueTokenizer& tokenizer, std::string& errorText)
{
    // Parse calls this once an entry can get no more strings, at the next TAG or ARRAY or at the
    // end. A TAG may hold any number of strings.
    if (!entry || entry->name.empty() || !entry->isArray ||
        entry->strings.size() == static_cast<std::size_t>(entry->declaredCount))
        return true;
    errorText = "Number of strings doesn't match array count (tag " + Quoted(entry->name) + ", declared " +
                std::to_string(entry->declaredCount) + ", found " + std::to_string(entry->strings.size()) +
                ")" + AtLine(tokenizer);
    return false;
}

// Writes escapes that ReadString turns back into the same characters. A newline has to be escaped
// because ReadString refuses a raw one; a single quotation mark needs no escape.
void AppendEscaped(std::string& output, const std::string& text)
{
    output += '"';
    for (char c : text)
    {
        switch (c)
        {
        case '\0':
            output += "\\0";
            break;
        case '\t':
            output += "\\t";
            break;
        case '\n':
            output += "\\n";
            break;
        case '\r':
            output += "\\r";
            break;
        case '"':
            output += "\\\"";
            break;
        case '\\':
            output += "\\\\";
            break;
        default:
            output += c;
        }
    }
    output += '"';
}

} // namespace

CatalogueToken NextCatalogueToken(CatalogueTokenizer& tokenizer, std::string& text)
{
    text.clear();
    SkipSpaceAndComments(tokenizer);
    std::istream& in = tokenizer.in;
    // Peeking past the last digit or letter of the previous token may already have set eof, which
    // must count as a normal end and not as an error.
    if (in.eof() || (in.good() && in.peek() == std::char_traits<char>::eof()))
        return CatalogueToken::End;
    if (!in.good())
        return CatalogueToken::Error;
    const int first = in.peek();
    if (first == '"')
        return ReadString(tokenizer, text);
    // A sign is no digit, so -3 reads as a word, and 12ab splits into the number 12 and the word
    // ab.
    if (IsDigit(first))
    {
        while (IsDigit(in.peek()))
            text += static_cast<char>(in.get());
        return CatalogueToken::Number;
    }
    // A byte outside the word range, such as 0x01, gives an empty word and stays unread, so a
    // caller must stop there, as Parse does.
    while (IsWordCharacter(in.peek()))
        text += static_cast<char>(in.get());
    return CatalogueToken::Word;
}

// Entries read before an error stay in the list, so callers must go by the return value.
bool Catalogue::Parse(std::istream& in, std::string& errorText)
{
    entries.clear();
    std::unordered_set<std::string> namesSeen;
    CatalogueTokenizer tokenizer{in};
    // An index, since appending entries moves them.
    std::size_t current = static_cast<std::size_t>(-1);
    // The starting index is the largest value and so below no size: until the first TAG or ARRAY
    // there is no current entry, and strings found there are dropped.
    const auto currentEntry = [&]() -> CatalogueEntry*
    { return current < entries.size() ? &entries[current] : nullptr; };
    std::string token;
    while (true)
    {
        switch (NextCatalogueToken(tokenizer, token))
        {
        case CatalogueToken::End:
            return CheckCount(currentEntry(), tokenizer, errorText);
        case CatalogueToken::Error:
            errorText = "Error parsing catalogue" + AtLine(tokenizer);
            return false;
        case CatalogueToken::Number:
            errorText = "Unexpected number" + AtLine(tokenizer);
            return false;
        case CatalogueToken::String:
            if (CatalogueEntry* entry = currentEntry())
            {
                entry->strings.push_back(token);
                entry->stringRanges.emplace_back(tokenizer.stringStart,
                                                 static_cast<std::int64_t>(in.tellg()));
            }
            break;
        case CatalogueToken::Word:
        {
            const bool isArray = token == "ARRAY";
            if (!isArray && token != "TAG")
            {
                errorText = "Syntax error" + AtLine(tokenizer);
                return false;
            }
            if (!CheckCount(currentEntry(), tokenizer, errorText))
                return false;
            CatalogueToken kind = NextCatalogueToken(tokenizer, token);
            bool isOverride = false;
            if (kind == CatalogueToken::Word && token == "OVERRIDE")
            {
                isOverride = true;
                kind = NextCatalogueToken(tokenizer, token);
            }
            if (kind != CatalogueToken::String)
            {
                errorText = "Expecting string or OVERRIDE" + AtLine(tokenizer);
                return false;
            }
            // OVERRIDE lets a name appear again, and both entries stay in the list. The name is
            // recorded either way, so a later entry of that name without OVERRIDE clashes.
            if (!isOverride && namesSeen.count(token) > 0)
            {
                errorText = "Tag identifier clash (tag " + Quoted(token) + ")" + AtLine(tokenizer);
                return false;
            }
            namesSeen.insert(token);
            CatalogueEntry entry;
            entry.name = token;
            entry.isArray = isArray;
            entry.override = isOverride;
            entries.push_back(std::move(entry));
            current = entries.size() - 1;
            if (isArray)
            {
                const std::string name = entries[current].name;
                if (NextCatalogueToken(tokenizer, token) != CatalogueToken::Number)
                {
                    errorText = "Expecting number after ARRAY " + Quoted(name) + AtLine(tokenizer);
                    return false;
                }
                std::int64_t count = 0;
                // Capping at each digit keeps the 64-bit product from overflowing however long the
                // number is; 99999999999 ends as 2147483647.
                for (char digit : token)
                    count = std::min<std::int64_t>(count * 10 + (digit - '0'), INT32_MAX);
                entries[current].declaredCount = static_cast<std::int32_t>(count);
            }
            break;
        }
        }
    }
}

bool Catalogue::LoadFile(const std::string& path, std::string& errorText)
{
    std::error_code error;
    std::ifstream in;
    // On some systems opening a directory as a stream succeeds, so the file type is checked first.
    if (std::filesystem::is_regular_file(path, error))
        in.open(path);
    if (!in.is_open())
    {
        entries.clear();
        errorText = "Couldn't open catalogue file " + Quoted(path);
        return false;
    }
    return Parse(in, errorText);
}

// Edits the text itself, so comments and spacing outside the replaced strings stay as they are.
// result must be a different string from text, since it is cleared before text is copied; on
// failure it is untouched.
bool ReplaceCatalogueArray(const std::string& text, const std::string& arrayName,
                           const std::vector<std::string>& newStrings, std::string& result,
                           std::string& errorText)
{
    std::istringstream in(text);
    Catalogue catalogue;
    if (!catalogue.Parse(in, errorText))
        return false;
    const CatalogueEntry* array = nullptr;
    // The loop goes on after a match, so the last entry with the name counts, which lets an
    // OVERRIDE win.
    for (const CatalogueEntry& entry : catalogue.GetEntries())
    {
        if (entry.name == arrayName)
            array = &entry;
    }
    if (!array || !array->isArray)
    {
        errorText = "The catalogue has no " + Quoted(arrayName) + " array.";
        return false;
    }
    // Each new string needs a range to replace, and equal numbers keep the count declared in the
    // text true.
    if (array->strings.size() != newStrings.size())
    {
        errorText = "The catalogue's " + Quoted(arrayName) + " array holds " +
                    std::to_string(array->strings.size()) + " strings, not " +
                    std::to_string(newStrings.size()) + ".";
        return false;
    }
    result.clear();
    std::size_t copied = 0;
    for (std::size_t i = 0; i < newStrings.size(); ++i)
    {
        // In ARRAY "x" 2 "a" "b" the ranges are 12 to 15 and 16 to 19, ends excluded: the first
        // pass copies bytes 0 to 11, the second only the space at 15. Strings are read front to
        // back, so start never lies before copied.
        const auto [start, end] = array->stringRanges[i];
        result.append(text, copied, static_cast<std::size_t>(start) - copied);
        AppendEscaped(result, newStrings[i]);
        copied = static_cast<std::size_t>(end);
    }
    result.append(text, copied, std::string::npos);
    return true;
}
