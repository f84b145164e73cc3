#include "connection/GameScriptPatches.h"

#include <charconv>
#include <iterator>

namespace CreatureConnection
{

namespace
{

std::ptrdiff_t CountMatches(const std::string& text, const std::regex& pattern)
{
    return std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator());
}

const std::regex& PopulationCheck()
{
    static const std::regex pattern = CompileCaosPattern(R"(totl\s+4\s+([0-9]+)\s+0\s+ge\s+4)");
    return pattern;
}

const std::regex& EggDropAnchor1()
{
    static const std::regex pattern = CompileCaosPattern(R"(seta\s+va16\s+targ)");
    return pattern;
}

const std::regex& EggDropAnchor2()
{
    static const std::regex pattern = CompileCaosPattern(R"(mesg\s+wrt\+\s+targ\s+256\s+va00\s+0\s+0)");
    return pattern;
}

const std::regex& CotHatchAnchor()
{
    static const std::regex pattern = CompileCaosPattern(R"(newc\s+4\s+targ\s+1\s+va80\s+_p1_)");
    return pattern;
}

} // namespace

std::regex CompileCaosPattern(const std::string& pattern)
{
    return std::regex(R"((^|\s))" + pattern + R"((?=\s|$))", std::regex::ECMAScript | std::regex::icase);
}

std::string ReplaceSingleMatch(const std::string& text, const std::regex& pattern,
                               const std::string& replacement)
{
    std::smatch match;
    if (!std::regex_search(text, match, pattern))
        return text;
    return match.prefix().str() + match[1].str() + replacement + match.suffix().str();
}

std::optional<std::int32_t> FindPopulationCheckGenus(const std::string& script)
{
    if (CountMatches(script, PopulationCheck()) != 1)
        return std::nullopt;
    std::smatch match;
    std::regex_search(script, match, PopulationCheck());
    const std::string digits = match[2].str();
    std::int32_t genus = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), genus);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return genus;
}

bool IsEggDropScriptPatched(const std::string& script)
{
    return std::regex_search(script, CompileCaosPattern(R"(setv\s+va17\s+ov90)"));
}

bool IsCotHatchScriptPatched(const std::string& script)
{
    return std::regex_search(script, CompileCaosPattern(R"(setv\s+va80\s+_p2_)"));
}

PatchedScript PatchEggDropScript(const std::string& script)
{
    if (CountMatches(script, EggDropAnchor1()) != 1 || CountMatches(script, EggDropAnchor2()) != 1)
        return {};
    const std::string first = ReplaceSingleMatch(
        script, EggDropAnchor1(), "doif ov91 ne 0 setv va00 ov91 endi setv va17 ov90 seta va16 targ");
    return {ReplaceSingleMatch(first, EggDropAnchor2(), "mesg wrt+ targ 256 va00 va17 0"), true};
}

PatchedScript PatchCotHatchScript(const std::string& script)
{
    if (CountMatches(script, CotHatchAnchor()) != 1)
        return {};
    return {ReplaceSingleMatch(script, CotHatchAnchor(),
                               "doif _p2_ ne 0 setv va80 _p2_ endi newc 4 targ 1 va80 _p1_"),
            true};
}

} // namespace CreatureConnection
