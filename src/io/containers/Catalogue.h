#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

// The later games' catalogue files (".catalogue"): named tags and arrays of strings in a small
// text language. Tokens are separated by whitespace; '*' or '#' where a token would begin starts
// a comment to the end of the line. Statements are TAG ["OVERRIDE"] "name" and
// ARRAY ["OVERRIDE"] "name" count; the strings that follow belong to the last one opened. Line
// numbers in messages count line feeds from 0, as the games report them.

struct CatalogueEntry
{
    std::string name;
    bool isArray = false;
    bool override = false;
    // -1 for a tag, and for an array until its count is read.
    std::int32_t declaredCount = -1;
    std::vector<std::string> strings;
    // Per string: the offset of its opening quote and the offset just after its closing quote.
    std::vector<std::pair<std::int64_t, std::int64_t>> stringRanges;
};

enum class CatalogueToken
{
    End,
    Error,
    String,
    Number,
    Word,
};

struct CatalogueTokenizer
{
    std::istream& in;
    std::int64_t line = 0;
    // The offset of the opening quote of the last string read.
    std::int64_t stringStart = 0;
};

// The next token; a string token's text is its value with the escapes resolved.
CatalogueToken NextCatalogueToken(CatalogueTokenizer& tokenizer, std::string& text);

class Catalogue
{
public:
    // The entries read before a failure stay; callers discard them.
    bool Parse(std::istream& in, std::string& errorText);
    bool LoadFile(const std::string& path, std::string& errorText);

    // In the order of their statements, entries of one name opened with OVERRIDE included.
    const std::vector<CatalogueEntry>& GetEntries() const { return entries; }

private:
    std::vector<CatalogueEntry> entries;
};

// The catalogue text with the strings of its last array of that name replaced by the new ones,
// every other byte as it was. The new strings must be as many as the array's.
bool ReplaceCatalogueArray(const std::string& text, const std::string& arrayName,
                           const std::vector<std::string>& newStrings, std::string& result,
                           std::string& errorText);
