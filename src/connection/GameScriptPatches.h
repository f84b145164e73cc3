#pragma once

#include <cstdint>
#include <optional>
#include <regex>
#include <string>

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

// The pattern as a whole word: after white space or the start, before white space or the end.
std::regex CompileCaosPattern(const std::string& pattern);
// The text with the first match replaced, the white space before it kept.
std::string ReplaceSingleMatch(const std::string& text, const std::regex& pattern,
                               const std::string& replacement);

} // namespace CreatureConnection
