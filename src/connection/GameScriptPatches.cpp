/*
 * Recognises and rewrites short command sequences in scripts with a small matcher of its own. A
 * pattern is compiled into tokens, Find tries them at the word starts of a text, and the Patch
 * functions replace an anchor only if it occurs exactly once. What they insert contains the
 * sequences that the two IsPatched checks look for, so a patched script can be told from an
 * untouched one.
 */
#include "connection/GameScriptPatches.h"

#include <charconv>

namespace CreatureConnection
{

namespace
{

// White space as the scripts' patterns mean it.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

const CaosPattern& PopulationCheck()
{
    // Compiled on first use and kept. The digits it captures are what FindPopulationCheckGenus
    // returns.
    static const CaosPattern pattern = CompileCaosPattern(R"(totl\s+4\s+([0-9]+)\s+0\s+ge\s+4)");
    return pattern;
}

const CaosPattern& EggDropAnchor1()
{
    static const CaosPattern pattern = CompileCaosPattern(R"(seta\s+va16\s+targ)");
    return pattern;
}

const CaosPattern& EggDropAnchor2()
{
    static const CaosPattern pattern = CompileCaosPattern(R"(mesg\s+wrt\+\s+targ\s+256\s+va00\s+0\s+0)");
    return pattern;
}

const CaosPattern& CotHatchAnchor()
{
    static const CaosPattern pattern = CompileCaosPattern(R"(newc\s+4\s+targ\s+1\s+va80\s+_p1_)");
    return pattern;
}

} // namespace

// Knows three special forms: a run of blanks, a captured run of digits and a backslash before a
// literal character. Everything else, including other regular expression signs, stands for itself
// without regard to ASCII case.
CaosPattern::CaosPattern(std::string_view pattern)
{
    constexpr std::string_view Blanks = "\\s+";
    constexpr std::string_view Digits = "([0-9]+)";
    for (std::size_t i = 0; i < pattern.size();)
    {
        // Must come before the backslash case, which would read this form as the letters 's' and
        // '+'.
        if (pattern.substr(i).starts_with(Blanks))
        {
            tokens.push_back({Kind::Blanks, 0});
            i += Blanks.size();
        }
        else if (pattern.substr(i).starts_with(Digits))
        {
            tokens.push_back({Kind::Digits, 0});
            i += Digits.size();
        }
        else if (pattern[i] == '\\' && i + 1 < pattern.size())
        {
            tokens.push_back({Kind::Letter, LowerAscii(pattern[i + 1])});
            i += 2;
        }
        else
        {
            tokens.push_back({Kind::Letter, LowerAscii(pattern[i])});
            ++i;
        }
    }
}

std::optional<std::size_t> CaosPattern::MatchAt(std::string_view text, std::size_t start,
                                                std::string_view& digits) const
{
    // Every run is taken whole: what follows a run of blanks is never a blank, and what follows
    // the digits is never a digit, so nothing would be won by giving any back.
    std::size_t at = start;
    // Takes the whole run of such characters; false when there is none.
    const auto takeRun = [&](bool (*inRun)(char), std::size_t runStart)
    {
        while (at < text.size() && inRun(text[at]))
            ++at;
        return at > runStart;
    };
    for (const Token& token : tokens)
    {
        const std::size_t runStart = at;
        switch (token.kind)
        {
        case Kind::Letter:
            if (at >= text.size() || LowerAscii(text[at]) != token.letter)
                return std::nullopt;
            ++at;
            break;
        case Kind::Blanks:
            if (!takeRun(IsBlank, runStart))
                return std::nullopt;
            break;
        case Kind::Digits:
            if (!takeRun(IsDigit, runStart))
                return std::nullopt;
            digits = text.substr(runStart, at - runStart);
            break;
        }
    }
    // The match has to end with a whole word: "seta va16 targ" is not found in "seta va16 target".
    if (at < text.size() && !IsBlank(text[at]))
        return std::nullopt;
    return at;
}

std::optional<CaosMatch> CaosPattern::Find(std::string_view text, std::size_t from) const
{
    // A match begins at the start of the text, or after a blank that no earlier match took.
    for (std::size_t start = from; start <= text.size(); ++start)
    {
        // In "seta va16 targ seta va16 targ" the first match ends at 14, and the blank there lets
        // the second begin at 15.
        const bool wordStart = start == 0 || (start > from && IsBlank(text[start - 1]));
        if (!wordStart)
            continue;
        std::string_view digits;
        if (const std::optional<std::size_t> end = MatchAt(text, start, digits))
            return CaosMatch{start, *end, digits};
    }
    return std::nullopt;
}

std::size_t CaosPattern::CountMatches(std::string_view text) const
{
    std::size_t count = 0;
    // Going on from the end of the last match counts no text twice.
    for (std::optional<CaosMatch> match = Find(text); match; match = Find(text, match->end))
        ++count;
    return count;
}

CaosPattern CompileCaosPattern(std::string_view pattern)
{
    return CaosPattern(pattern);
}

std::string ReplaceSingleMatch(const std::string& text, const CaosPattern& pattern,
                               const std::string& replacement)
{
    const std::optional<CaosMatch> match = pattern.Find(text);
    if (!match)
        return text;
    // A match includes no blank at either edge when its pattern begins and ends with a word, so
    // the replacement needs none of its own.
    return text.substr(0, match->start) + replacement + text.substr(match->end);
}

std::optional<std::int32_t> FindPopulationCheckGenus(const std::string& script)
{
    if (PopulationCheck().CountMatches(script) != 1)
        return std::nullopt;
    // Exactly one match was counted above, so Find cannot come back empty here.
    const std::string_view digits = PopulationCheck().Find(script)->digits;
    std::int32_t genus = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), genus);
    // A number too large for 32 bits, such as 9999999999, gives nothing.
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return genus;
}

bool IsEggDropScriptPatched(const std::string& script)
{
    return CompileCaosPattern(R"(setv\s+va17\s+ov90)").Find(script).has_value();
}

bool IsCotHatchScriptPatched(const std::string& script)
{
    return CompileCaosPattern(R"(setv\s+va80\s+_p2_)").Find(script).has_value();
}

PatchedScript PatchEggDropScript(const std::string& script)
{
    // Both anchors are checked before either is replaced, so a script is never half patched. A
    // patched script no longer has the second anchor and is turned down here.
    if (EggDropAnchor1().CountMatches(script) != 1 || EggDropAnchor2().CountMatches(script) != 1)
        return {};
    // The anchor itself is kept at the end. The inserted part lets a non-zero ov91 replace va00
    // and loads va17 from ov90, which the second replacement then sends in the message.
    const std::string first = ReplaceSingleMatch(
        script, EggDropAnchor1(), "doif ov91 ne 0 setv va00 ov91 endi setv va17 ov90 seta va16 targ");
    return {ReplaceSingleMatch(first, EggDropAnchor2(), "mesg wrt+ targ 256 va00 va17 0"), true};
}

PatchedScript PatchCotHatchScript(const std::string& script)
{
    // The replacement still contains this anchor, so a second run would insert the prefix again;
    // IsCotHatchScriptPatched has to be asked first.
    if (CotHatchAnchor().CountMatches(script) != 1)
        return {};
    // A non-zero _p2_ replaces va80 just before newc uses it; with 0 the script's own value stays.
    return {ReplaceSingleMatch(script, CotHatchAnchor(),
                               "doif _p2_ ne 0 setv va80 _p2_ endi newc 4 targ 1 va80 _p1_"),
            true};
}

} // namespace CreatureConnection
