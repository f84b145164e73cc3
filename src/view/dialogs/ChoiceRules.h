#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The entries of a drop-down bound to a gene field: the text of each entry and the value it
// stands for. A stored value the list cannot show gets an entry of its own, so that loading and
// saving untouched writes back what was loaded.
struct ChoiceEntries
{
    std::vector<std::string> texts;
    std::vector<std::int32_t> values;
};

// One entry per choice, in ascending value order.
ChoiceEntries EnumerationEntries(const std::map<std::int32_t, std::string>& choices);
// Entry n stands for value n.
ChoiceEntries IndexEntries(std::vector<std::string> texts);

// The entry of the value, appending "<value> (not in the list)" when it has none.
int SelectKeptValue(ChoiceEntries& entries, std::int32_t value);
// Nothing for no selection or a position outside the entries: a list without a selection writes
// nothing.
std::optional<std::int32_t> ValueOfSelection(const ChoiceEntries& entries, int selection);

// The type-ahead of the program's drop-down list while it is open: each letter walks through the
// entries beginning with it, the same letter within a second going on from the last match.
class TypeAheadSearch
{
public:
    static constexpr std::uint32_t RepeatMilliseconds = 999;

    // The entry to select, or -1 (and the state kept) when no entry begins with the key.
    int OnKey(char key, std::uint32_t nowMilliseconds, const std::vector<std::string>& entries);

private:
    char lastKey = 0;
    std::uint32_t lastTime = 0;
    int lastPosition = -1;
};

// The first entry whose whole text equals the text, ignoring letter case; -1 when none.
int FindEntryIgnoringCase(const std::vector<std::string>& entries, const std::string& text);
