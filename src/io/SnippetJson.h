#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The small JSON reader of snippet metadata: strict, one pass, over 8-bit text. Numbers keep the
// characters they were written with, and \u escapes of 0080 to 00FF become single bytes.

struct SnippetJsonMember;

struct SnippetJsonValue
{
    enum class Kind
    {
        Null,
        Bool,
        Number,
        String,
        Array,
        Object,
    };

    Kind kind = Kind::Null;
    // A string's decoded bytes, a number's characters, or the literal of a bool or null.
    std::string text;
    std::vector<SnippetJsonValue> items;
    std::vector<SnippetJsonMember> members;

    // The first member with this key, or null.
    const SnippetJsonValue* Find(std::string_view key) const;
    // Only plain decimal digits that fit.
    bool GetUnsigned(std::uint64_t& result) const;
};

struct SnippetJsonMember
{
    std::string key;
    SnippetJsonValue value;
};

class SnippetJsonParser
{
public:
    static constexpr int MaximumDepth = 32;

    explicit SnippetJsonParser(std::string_view text) : text(text) {}

    // The offset stands on the value's first byte.
    bool ParseValue(SnippetJsonValue& value, int depth);
    // The offset stands on the opening quotation mark and ends one past the closing one.
    bool ParseString(std::string& result);
    bool ParseLiteral(std::string_view literal, SnippetJsonValue::Kind kind, SnippetJsonValue& value);
    bool ReadHex4(std::uint32_t& unit);
    // Only the first error counts; it is followed by " at offset " and where the parser stood.
    void SetError(std::string_view message);
    void SkipWhitespace();

    bool AtEnd() const { return offset >= text.size(); }
    const std::string& GetError() const { return error; }

private:
    bool ParseArray(SnippetJsonValue& value, int depth);
    bool ParseObject(SnippetJsonValue& value, int depth);

    std::string_view text;
    std::size_t offset = 0;
    std::string error;
};
