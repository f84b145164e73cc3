/*
 * Checks the text patches applied to game scripts: finding a genus number, replacing a matched
 * piece, and recognising a script that is already patched. The patch functions return a text
 * together with an ok flag, and the tests require a refusal when an anchor is missing or occurs
 * twice. Very long inputs then check that matching doesn't depend on stack depth.
 */
#include <gtest/gtest.h>

#include "connection/GameScriptPatches.h"

using namespace CreatureConnection;

TEST(GameScriptPatches, population_check_genus)
{
    // Letter case and the kind of white space don't matter, but whole words do: "xtotl" and "45"
    // are no match. Two checks in one script are ambiguous and give nothing, as does 99999999999,
    // which doesn't fit in 32 bits.
    const struct
    {
        const char* script;
        std::optional<std::int32_t> genus;
    } rows[] = {
        {"doif TOTL 4 1 0 GE 4 stop endi", 1},
        {"totl\t4\n12   0 ge 4", 12},
        {"totl 4 1 0 ge 4", 1},
        {"doif totl 4 1 0 ge 4 stop endi doif totl 4 1 0 ge 4 stop endi", std::nullopt},
        {"doif xtotl 4 1 0 ge 4 stop endi", std::nullopt},
        {"doif totl 4 1 0 ge 45 stop endi", std::nullopt},
        {"doif totl 4 99999999999 0 ge 4 endi", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FindPopulationCheckGenus(row.script), row.genus) << row.script;
}

TEST(GameScriptPatches, a_replacement_takes_the_match_and_keeps_the_white_space_around_it)
{
    const CaosPattern anchor = CompileCaosPattern(R"(seta\s+va16\s+targ)");
    // The newlines on both sides stay, since the match starts at "seta" and ends at "targ".
    EXPECT_EQ(ReplaceSingleMatch("inst\nseta  va16 targ\nendm", anchor, "X"), "inst\nX\nendm");
    EXPECT_EQ(ReplaceSingleMatch("seta va16 targ", anchor, "X"), "X");
}

TEST(GameScriptPatches, egg_drop_patch)
{
    // Both anchors occur once: the seta line gets a prefix, and the first 0 after va00 in the mesg
    // line becomes va17.
    const std::string script = "seta va16 targ\nsetv va00 3\nmesg wrt+ targ 256 va00 0 0\n";
    EXPECT_FALSE(IsEggDropScriptPatched(script));
    const PatchedScript patched = PatchEggDropScript(script);
    ASSERT_TRUE(patched.ok);
    EXPECT_EQ(patched.text, "doif ov91 ne 0 setv va00 ov91 endi setv va17 ov90 seta va16 targ\nsetv va00 3\n"
                            "mesg wrt+ targ 256 va00 va17 0\n");
    EXPECT_TRUE(IsEggDropScriptPatched(patched.text));
    EXPECT_FALSE(PatchEggDropScript(patched.text).ok) << "anchor 2 is gone once patched";

    // A second mesg line makes the anchor ambiguous, so the patch is refused rather than applied
    // to one of them.
    EXPECT_FALSE(PatchEggDropScript(script + "mesg wrt+ targ 256 va00 0 0\n").ok);
    EXPECT_TRUE(IsEggDropScriptPatched("SETV VA17 OV90"));
    EXPECT_FALSE(IsEggDropScriptPatched(""));
    EXPECT_FALSE(PatchEggDropScript("").ok);
}

TEST(GameScriptPatches, cot_hatch_patch)
{
    const PatchedScript patched = PatchCotHatchScript("inst\nnewc 4 targ 1 va80 _p1_\nendm");
    ASSERT_TRUE(patched.ok);
    EXPECT_EQ(patched.text, "inst\ndoif _p2_ ne 0 setv va80 _p2_ endi newc 4 targ 1 va80 _p1_\nendm");
    EXPECT_TRUE(IsCotHatchScriptPatched(patched.text));
    EXPECT_FALSE(IsCotHatchScriptPatched("inst\nnewc 4 targ 1 va80 _p1_\nendm"));
    // Here too a repeated anchor is refused.
    EXPECT_FALSE(PatchCotHatchScript("newc 4 targ 1 va80 _p1_ newc 4 targ 1 va80 _p1_").ok);
}

TEST(GameScriptPatches, long_runs_of_blanks_are_scanned_without_recursion)
{
    // A matcher that recurses once per character could exhaust the stack on 100000 blanks.
    const std::string blanks(100000, ' ');
    EXPECT_EQ(FindPopulationCheckGenus("totl" + blanks + "4 7 0 ge 4"), 7);
    EXPECT_EQ(FindPopulationCheckGenus(blanks + "totl 4 7 0 ge 4" + blanks), 7);
    EXPECT_EQ(FindPopulationCheckGenus("totl" + blanks + "4 7 0 ge x"), std::nullopt);
    // Each of the 20000 words begins a possible match for the seta anchor and fails at the next
    // word, so the scan must keep restarting.
    const std::string words = [&]
    {
        std::string text;
        for (int i = 0; i < 20000; ++i)
            text += "seta\t\t";
        return text;
    }();
    EXPECT_FALSE(PatchEggDropScript(words + blanks).ok);
    EXPECT_FALSE(IsCotHatchScriptPatched(blanks + words));
    // Matches that touch share the blank between them, as the regular expressions would.
    EXPECT_EQ(CompileCaosPattern(R"(seta\s+va16\s+targ)").CountMatches("seta va16 targ seta va16 targ"), 2u);
}
