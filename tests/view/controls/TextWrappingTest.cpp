/*
 * Checks how text is broken into lines for a given width and how those lines are stacked, using a
 * made-up font so that each expected position can be worked out by hand. The tests hand
 * WrapParagraphs their paragraphs and the measure, then compare the lines it fills in and the
 * height it returns.
 */
#include <gtest/gtest.h>

#include "view/controls/TextWrapping.h"

namespace
{
// Ten pixels a character; paragraph 1 is twice as large.
WrapMeasure Monospace()
{
    WrapMeasure measure;
    measure.textWidth = [](std::size_t paragraph, const std::string& text)
    { return static_cast<int>(text.size()) * (paragraph == 1 ? 20 : 10); };
    measure.lineHeight = [](std::size_t paragraph) { return paragraph == 1 ? 30 : 15; };
    measure.paragraphGap = 4;
    return measure;
}

std::vector<std::string> Texts(const std::vector<WrappedLine>& lines)
{
    std::vector<std::string> texts;
    for (const auto& line : lines)
        texts.push_back(line.text);
    return texts;
}
} // namespace

TEST(TextWrapping, lines_break_between_words_and_at_line_breaks)
{
    // At 10 pixels a character "one two" needs 70, so it fits at 70 and breaks at 69. A word wider
    // than the line stays whole, and a line break at the end still leaves an empty line of full
    // height.
    const struct
    {
        std::string text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\n\nb", 100, {"a", "", "b"}},
        {"one two three", 70, {"one two", "three"}},
        {"one two three", 69, {"one", "two", "three"}},
        {"unbreakable", 30, {"unbreakable"}},
        {"  lead", 100, {"lead"}},
        {"a  b", 100, {"a  b"}},
        {"end\n", 100, {"end", ""}},
    };
    for (const auto& test : cases)
    {
        std::vector<WrappedLine> lines;
        const int height = WrapParagraphs({test.text}, test.width, Monospace(), lines);
        EXPECT_EQ(Texts(lines), test.lines) << test.text;
        EXPECT_EQ(height, 15 * static_cast<int>(test.lines.size())) << test.text;
    }
}

TEST(TextWrapping, empty_text_takes_no_height)
{
    // Starts with three lines so that the test sees old ones cleared.
    std::vector<WrappedLine> lines(3);
    EXPECT_EQ(WrapParagraphs({}, 100, Monospace(), lines), 0);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(WrapParagraphs({""}, 100, Monospace(), lines), 0);
    EXPECT_TRUE(lines.empty());
}

TEST(TextWrapping, paragraphs_are_one_gap_apart_in_their_own_font)
{
    std::vector<WrappedLine> lines;
    // The empty paragraph adds no second gap; the large one wraps earlier than the first.
    const int height = WrapParagraphs({"ab cd", "ab cd", "", "x"}, 50, Monospace(), lines);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "ab cd");
    // At 20 pixels a character "ab cd" needs 100 of the 50 there are.
    EXPECT_EQ(lines[1].text, "ab");
    EXPECT_EQ(lines[1].paragraph, 1u);
    EXPECT_EQ(lines[1].y, 15 + 4);
    EXPECT_EQ(lines[2].y, 15 + 4 + 30);
    // The empty paragraph still counts in the numbering.
    EXPECT_EQ(lines[3].paragraph, 3u);
    EXPECT_EQ(lines[3].y, 15 + 4 + 60 + 4);
    EXPECT_EQ(height, 15 + 4 + 60 + 4 + 15);
}
