/*
 * Checks the scripts generated for a running game: placing eggs, hatching and removing creatures.
 * Whole scripts are compared with stored golden texts, while smaller checks look for single
 * choices and count lines to see that blocks are closed. Quoting is tested on its own because
 * names and monikers end up inside string literals of those scripts.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "connection/LiveGameScripts.h"

using namespace CreatureConnection;

namespace
{

// Binary mode keeps the line ends as stored, since the comparison is exact. A file that can't be
// opened yields an empty string, which the caller must rule out.
std::string Golden(const std::string& name)
{
    std::ifstream file(std::string(BRANNOCK_TEST_SOURCE_DIR) + "/connection/golden/" + name,
                       std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::size_t CountLines(const std::string& script, const std::string& start)
{
    std::size_t count = 0;
    std::istringstream lines(script);
    // The prefix must stand at the very start of a line, so indented or mid-line occurrences are
    // not counted.
    for (std::string line; std::getline(lines, line);)
        count += line.rfind(start, 0) == 0 ? 1u : 0u;
    return count;
}

} // namespace

TEST(LiveGameScripts, quoting_keeps_every_text_inside_its_string)
{
    EXPECT_EQ(QuoteCaosString("Bo\t\nb"), "\"Bo\\t\\nb\"");
    // Five characters become nine: the tab and the newline take two each, and the quotes add two.
    EXPECT_EQ(QuoteCaosString("Bo\t\nb").size(), 9u);
    // The literal is split because a hex escape takes every hex digit that follows, so "\x07b"
    // would be one character. The control characters 7 and 7F are dropped, while E9 is kept.
    EXPECT_EQ(QuoteCaosString("a\x07"
                              "b\x7F"
                              "c\xE9"),
              "\"abc\xE9\"");
    EXPECT_EQ(QuoteCaosString("say \"hi\" it's C:\\x\r"), "\"say \\\"hi\\\" it\\'s C:\\\\x\\r\"");
    EXPECT_EQ(QuoteCaosString(""), "\"\"");
}

TEST(LiveGameScripts, scripts_match_their_golden_texts)
{
    const struct
    {
        const char* golden;
        std::string script;
    } rows[] = {
        {"egg_virgin_image2.caos", BuildEggPlacementScript({"mother", ""}, 2, false, 1, 3)},
        {"egg_parents_random_sex_variant.caos",
         BuildEggPlacementScript({"mum\"x", "dad"}, 0xFFFFFFFFu, true, 2, 5)},
        {"hatch_named.caos", BuildHatchCreatureScript({"mother", ""}, 1, 0, "Bo\tb")},
        {"hatch_catalogue_name.caos", BuildHatchCreatureScript({"mum", "dad"}, 0, 8, "")},
        {"remove_plain.caos", BuildRemoveCreatureScript(false, std::nullopt)},
        {"remove_headstone_restock.caos", BuildRemoveCreatureScript(true, 1)},
    };
    for (const auto& row : rows)
    {
        const std::string golden = Golden(row.golden);
        // Stops at a missing golden file, naming it, instead of reporting a confusing difference.
        ASSERT_FALSE(golden.empty()) << row.golden;
        EXPECT_EQ(row.script, golden) << row.golden;
    }
}

TEST(LiveGameScripts, egg_image_and_stored_choices)
{
    // Images 0 to 3 are written as given; 4, the first value beyond them, makes the script pick
    // one at random.
    for (const std::uint32_t image : {0u, 1u, 2u, 3u})
        EXPECT_NE(BuildEggPlacementScript({"m", ""}, image, false, 0, 0)
                      .find("\"aegg\" 4 " + std::to_string(image) + " 9000"),
                  std::string::npos);
    EXPECT_NE(BuildEggPlacementScript({"m", ""}, 4, false, 0, 0).find("\"aegg\" 4 rand 0 3 9000"),
              std::string::npos);
    // With the flag false no ov90 line is written, even though the values 2 and 3 are passed.
    EXPECT_EQ(CountLines(BuildEggPlacementScript({"m", ""}, 0, false, 2, 3), "setv ov90"), 0u);
    EXPECT_EQ(CountLines(BuildEggPlacementScript({"m", ""}, 0, false, 2, 3), "gene "), 1u);
    // One parent needs a single gene line and two parents need five.
    EXPECT_EQ(CountLines(BuildEggPlacementScript({"m", "f"}, 0, false, 2, 3), "gene "), 5u);
}

TEST(LiveGameScripts, removal_blocks_balance_with_every_option)
{
    for (const bool headstone : {false, true})
    {
        for (const std::optional<std::int32_t> genus :
             {std::optional<std::int32_t>(), std::optional<std::int32_t>(1)})
        {
            const std::string script = BuildRemoveCreatureScript(headstone, genus);
            // Each doif needs its endi, and each enum or etch its next; an option that adds one
            // without the other would break the script.
            EXPECT_EQ(CountLines(script, "doif "), CountLines(script, "endi"))
                << headstone << genus.has_value();
            EXPECT_EQ(CountLines(script, "enum ") + CountLines(script, "etch "), CountLines(script, "next"))
                << headstone << genus.has_value();
            EXPECT_EQ(script.find("graveblocksofrock") != std::string::npos, headstone);
            // A genus adds three population lines, counting both kinds together; without one there
            // are none.
            EXPECT_EQ(CountLines(script, "setv va00 totl 4 1 0") + CountLines(script, "enum 4 1 "),
                      genus ? 3u : 0u);
        }
    }
}
