#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading and rewriting the nestery games' own CAOS scripts (the egg script 2 14 6 5 and the cot's
// hatch script 2 3 11 256) by case-insensitive patterns that match whole words only.
namespace CreatureConnection
{

struct PatchedScript
{
    std::string text;
    // False when the patch could not be applied; then the text is not to be used.
    bool ok = false;
};

// The genus of the egg script's population check, when it has exactly one.
std::optional<std::int32_t> FindPopulationCheckGenus(const std::string& script);

bool IsEggDropScriptPatched(const std::string& script);
bool IsCotHatchScriptPatched(const std::string& script);

// The scripts rewritten to hand the sex and variant kept in an egg's ov90 and ov91 to the cot.
PatchedScript PatchEggDropScript(const std::string& script);
PatchedScript PatchCotHatchScript(const std::string& script);

// Where a pattern matched: the bytes from start to end, and the digits of its group, if any.
struct CaosMatch
{
    std::size_t start = 0;
    std::size_t end = 0;
    std::string_view digits;
};

// A pattern of the script texts, matched as a whole word: after white space or the start of the
// text, before white space or its end, letters in any case. It is written as a regular
// expression, but only of words, "\s+" for a run of white space, "\+" for a plus sign and
// "([0-9]+)" for the one number it reads; that is all the scripts need, and it lets a match run
// in time linear in the text, without recursion, however long its runs of blanks.
class CaosPattern
{
public:
    explicit CaosPattern(std::string_view pattern);

    // The first match that begins no earlier than the previous one ended (from), or nothing.
    std::optional<CaosMatch> Find(std::string_view text, std::size_t from = 0) const;
    // The number of successive matches, each search starting where the previous match ended.
    std::size_t CountMatches(std::string_view text) const;

private:
    enum class Kind
    {
        Letter,
        Blanks,
        Digits,
    };
    struct Token
    {
        Kind kind;
        char letter;
    };
    // The end of a match that begins at start, or nothing.
    std::optional<std::size_t> MatchAt(std::string_view text, std::size_t start,
                                       std::string_view& digits) const;

    std::vector<Token> tokens;
};

CaosPattern CompileCaosPattern(std::string_view pattern);
// The text with the first match replaced, the white space before it kept.
std::string ReplaceSingleMatch(const std::string& text, const CaosPattern& pattern,
                               const std::string& replacement);

} // namespace CreatureConnection
