#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Word wrapping of paragraphs for a painted text control, apart from any device context: the
// caller measures text in the paragraph's font.

struct WrappedLine
{
    std::string text;
    std::size_t paragraph = 0;
    int y = 0;
};

struct WrapMeasure
{
    // The width in pixels of text in paragraph's font.
    std::function<int(std::size_t paragraph, const std::string& text)> textWidth;
    // The line height in pixels of paragraph's font.
    std::function<int(std::size_t paragraph)> lineHeight;
    // The gap above every paragraph but the first.
    int paragraphGap = 0;
};

// The pieces between separators, empty ones kept: "a||b" split at "|" gives "a", "", "b".
std::vector<std::string> SplitKeepingEmpty(const std::string& text, std::string_view separator);

// Lines break at single blanks, never inside a word, and at every "\n" (an empty piece gives an
// empty line); empty paragraphs add nothing, not even a gap. Returns the total height.
int WrapParagraphs(const std::vector<std::string>& paragraphs, int width, const WrapMeasure& measure,
                   std::vector<WrappedLine>& lines);
