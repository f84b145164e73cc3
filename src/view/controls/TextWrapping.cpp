/*
 * Splits text at separators and wraps paragraphs greedily into lines with a y position, using the
 * caller's measurements.
 */
#include "view/controls/TextWrapping.h"

std::vector<std::string> SplitKeepingEmpty(const std::string& text, std::string_view separator)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t end = text.find(separator, start);
        if (end == std::string::npos)
        {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        // Searching resumes behind the separator, which must not be empty or the search would
        // never advance.
        start = end + separator.size();
    }
}

int WrapParagraphs(const std::vector<std::string>& paragraphs, int width, const WrapMeasure& measure,
                   std::vector<WrappedLine>& lines)
{
    lines.clear();
    int y = 0;
    for (std::size_t index = 0; index < paragraphs.size(); ++index)
    {
        const std::string& text = paragraphs[index];
        if (text.empty())
            continue;
        const int height = measure.lineHeight(index);
        // The gap depends on height already used, so skipped empty paragraphs at the start cause
        // none.
        if (y >= 1)
            y += measure.paragraphGap;
        for (const std::string& piece : SplitKeepingEmpty(text, "\n"))
        {
            std::string current;
            for (const std::string& word : SplitKeepingEmpty(piece, " "))
            {
                // A first word is taken unmeasured, so one wider than the width gets a line to
                // itself. Blanks at the start of a line vanish here, while double blanks inside a
                // line are kept.
                if (current.empty())
                {
                    current = word;
                    continue;
                }
                std::string candidate = current + " " + word;
                if (measure.textWidth(index, candidate) <= width)
                {
                    current = std::move(candidate);
                    continue;
                }
                lines.push_back({std::move(current), index, y});
                y += height;
                current = word;
            }
            // Puts out the unfinished last line, or the blank line of an empty piece.
            lines.push_back({std::move(current), index, y});
            y += height;
        }
    }
    return y;
}
