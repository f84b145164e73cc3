/*
 * Normalises tags, edits tag lists, picks suggestions and works out the row and height arithmetic
 * for showing them. Adding and removing both go through the same normal form, so "Eyes " and
 * "eyes" name one tag. The lists belong to the caller and are changed in place.
 */
#include "view/library/TagRules.h"

#include <algorithm>

namespace
{

bool IsTrimmedByte(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsAsciiSpace(char c)
{
    // The range from tab to carriage return also takes in vertical tab and form feed, which
    // IsTrimmedByte leaves alone.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

std::string NormalizeTag(const std::string& text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    // The bound on first makes a text of nothing but blanks end with first equal to last, which
    // gives an empty tag.
    while (first < last && IsTrimmedByte(text[first]))
        ++first;
    while (last > first && IsTrimmedByte(text[last - 1]))
        --last;
    std::string tag = text.substr(first, last - first);
    // Only the bytes A to Z change, so multi-byte UTF-8 characters stay intact and the locale
    // plays no part.
    for (char& c : tag)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return tag;
}

std::string TrimTrailingSpace(const std::string& text)
{
    std::size_t last = text.size();
    while (last > 0 && IsAsciiSpace(text[last - 1]))
        --last;
    return text.substr(0, last);
}

bool AddTag(std::vector<std::string>& tags, const std::string& text)
{
    const std::string tag = NormalizeTag(text);
    // The comparison is exact, so duplicates are caught only if the tags already in the list are
    // in normal form.
    if (tag.empty() || std::find(tags.begin(), tags.end(), tag) != tags.end())
        return false;
    tags.push_back(tag);
    return true;
}

bool RemoveTag(std::vector<std::string>& tags, const std::string& text)
{
    const auto found = std::find(tags.begin(), tags.end(), NormalizeTag(text));
    if (found == tags.end())
        return false;
    tags.erase(found);
    return true;
}

std::vector<std::string> MatchingSuggestions(const std::set<std::string>& suggestions,
                                             const std::vector<std::string>& tags, const std::string& query)
{
    std::vector<std::string> picked;
    if (query.empty())
        return picked;
    for (const std::string& suggestion : suggestions)
        if (std::find(tags.begin(), tags.end(), suggestion) == tags.end() && suggestion.starts_with(query))
            picked.push_back(suggestion);
    return picked;
}

int SuggestionPopupHeight(int itemCount, int charHeight, int padding, int frame, int cap)
{
    // With 3 items, character height 16, padding 4, frame 2 and cap 200 this is 3 * 20 + 2 = 62;
    // 12 items would need 242 and get 200.
    return std::min(cap, itemCount * (charHeight + padding) + frame);
}

int SuggestionAfterKey(int selected, int itemCount, bool down)
{
    // Up stops at row 0 and leaves -1 as it is; Down goes from -1 to row 0 and stops at the last
    // row.
    if (!down)
        return selected >= 1 ? selected - 1 : selected;
    if (selected < 0)
        return itemCount > 0 ? 0 : -1;
    return selected + 1 < itemCount ? selected + 1 : selected;
}

int ChipRowCount(const std::vector<int>& chipWidths, int gap, int available)
{
    int rows = 1;
    int rowWidth = 0;
    for (int width : chipWidths)
    {
        const int w = width + gap;
        // The test for a non-empty row keeps a chip wider than the space from leaving an empty row
        // before it. Widths 40, 40, 40 with gap 5 and 100 available fill 45, then 90; the third
        // would reach 135, so it starts row 2. No chips still count as one row.
        if (rowWidth > 0 && rowWidth + w > available)
        {
            ++rows;
            rowWidth = w;
        }
        else
        {
            rowWidth += w;
        }
    }
    return rows;
}

std::string AllButtonLabel(std::size_t total)
{
    return "All (" + std::to_string(total) + ")";
}

std::string TagButtonLabel(const std::string& tag, std::size_t count)
{
    return tag + " (" + std::to_string(count) + ")";
}
