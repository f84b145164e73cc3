/*
 * Pairs drop-down texts with the values they stand for and finds entries by value, by typed key or
 * by whole text. The two builders fill texts and values in parallel; SelectKeptValue adds to both,
 * and ValueOfSelection turns a position back into a value, so the two vectors must stay equally
 * long. TypeAheadSearch carries its last match from one key press to the next.
 */
#include "view/dialogs/ChoiceRules.h"

#include <cctype>

namespace
{

char Upper(char letter)
{
    // The cast matters because toupper is undefined for negative values, which a plain char above
    // 127 can have.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

} // namespace

ChoiceEntries EnumerationEntries(const std::map<std::int32_t, std::string>& choices)
{
    ChoiceEntries entries;
    for (const auto& [value, text] : choices)
    {
        entries.texts.push_back(text);
        entries.values.push_back(value);
    }
    return entries;
}

ChoiceEntries IndexEntries(std::vector<std::string> texts)
{
    ChoiceEntries entries;
    entries.values.reserve(texts.size());
    for (std::size_t index = 0; index < texts.size(); ++index)
        entries.values.push_back(static_cast<std::int32_t>(index));
    // Moved last, since the loop above still needs the size of texts.
    entries.texts = std::move(texts);
    return entries;
}

int SelectKeptValue(ChoiceEntries& entries, std::int32_t value)
{
    for (std::size_t index = 0; index < entries.values.size(); ++index)
    {
        if (entries.values[index] == value)
            return static_cast<int>(index);
    }
    // A second call with the same value finds this entry in the loop above, so it is added only
    // once.
    entries.texts.push_back(std::to_string(value) + " (not in the list)");
    entries.values.push_back(value);
    return static_cast<int>(entries.values.size() - 1);
}

std::optional<std::int32_t> ValueOfSelection(const ChoiceEntries& entries, int selection)
{
    if (selection < 0 || static_cast<std::size_t>(selection) >= entries.values.size())
        return std::nullopt;
    return entries.values[static_cast<std::size_t>(selection)];
}

int TypeAheadSearch::OnKey(char key, std::uint32_t nowMilliseconds, const std::vector<std::string>& entries)
{
    const char wanted = Upper(key);
    const int count = static_cast<int>(entries.size());
    int start = 0;
    // The unsigned difference stays right when the millisecond counter wraps: from 4294967290 to
    // 10 it gives 16. After a match on the last entry the search goes on from the top.
    if (wanted == lastKey && nowMilliseconds - lastTime <= RepeatMilliseconds)
        start = lastPosition + 1 >= count ? 0 : lastPosition + 1;
    // An empty list also ends here with 0; the loop then never runs, so count is never a divisor
    // of zero.
    if (start < 0 || start >= count)
        start = 0;
    for (int step = 0; step < count; ++step)
    {
        // Walks once round the list: from 3 of 5 entries it tries 3, 4, 0, 1, 2. On a repeated key
        // the last match is thus tried last and is found again when it is the only one.
        const int position = (start + step) % count;
        const std::string& text = entries[static_cast<std::size_t>(position)];
        if (!text.empty() && Upper(text.front()) == wanted)
        {
            lastKey = wanted;
            lastTime = nowMilliseconds;
            lastPosition = position;
            return position;
        }
    }
    return -1;
}

int FindEntryIgnoringCase(const std::vector<std::string>& entries, const std::string& text)
{
    for (std::size_t index = 0; index < entries.size(); ++index)
    {
        const std::string& entry = entries[index];
        if (entry.size() != text.size())
            continue;
        bool same = true;
        for (std::size_t letter = 0; letter < entry.size() && same; ++letter)
            same = Upper(entry[letter]) == Upper(text[letter]);
        if (same)
            return static_cast<int>(index);
    }
    return -1;
}
