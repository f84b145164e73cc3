// Settings files from anywhere, loaded, saved and loaded again as the program does up to the
// toolkit's file configuration, which this build has not got: the configuration is given the
// repaired text without repeated keys and, when nothing changed, saves the lines it was given. Every
// well-formed entry of a group (the last of its key) reaches it in that group byte for byte, a line
// left out or cut is named, what it is given converts whole as UTF-8, and the saved file loads
// again without a word and to the same text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ScratchFile.h"
#include "utils/SettingsText.h"
#include "utils/Utf8.h"

namespace
{

// An entry line and the group line it falls under, both as the reader is given them.
using GroupedEntry = std::pair<std::string_view, std::string_view>;

std::string_view GroupName(const SettingsLine& line)
{
    return line.kind == SettingsLine::Kind::Group ? line.name : std::string_view();
}

// What the configuration is given of a file.
std::string Loaded(const std::string& text, RepairedSettingsText& repaired)
{
    repaired = RepairSettingsText(text);
    return DropRepeatedKeyLines(repaired.text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    RepairedSettingsText repaired;
    const std::string loaded = Loaded(text, repaired);
    Require(loaded.find('\0') == std::string::npos && IsValidUtf8(loaded),
            "the configuration is given UTF-8 text without a NUL byte");

    // The well-formed entries of the file with their groups, in order, without the earlier lines of
    // a key its group repeats; and the first line left out or cut.
    const std::vector<SettingsLine> lines = ReadSettingsLines(text);
    std::vector<GroupedEntry> expected;
    std::vector<std::pair<std::string_view, std::string_view>> keys;
    std::size_t firstChanged = 0;
    std::string_view group;
    std::size_t start = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view whole = std::string_view(text).substr(start, end - start);
        start = end + 1;
        const SettingsLine& line = lines[i];
        if (line.kind == SettingsLine::Kind::LeftOut || line.kept != whole)
        {
            Require(!line.damage.empty(), "a line left out or cut says why");
            if (firstChanged == 0)
                firstChanged = i + 1;
        }
        if (line.kind == SettingsLine::Kind::Group)
            group = GroupName(line);
        if (line.kind != SettingsLine::Kind::Entry)
            continue;
        Require(line.kept == whole, "an entry is kept whole or left out");
        expected.emplace_back(group, whole);
        keys.emplace_back(group, line.name);
    }
    std::map<std::pair<std::string, std::string>, std::size_t> lastOfKey;
    for (std::size_t i = 0; i < keys.size(); ++i)
        lastOfKey[{SettingsGroupKey(keys[i].first), SettingsNameKey(keys[i].second)}] = i;
    for (std::size_t i = 0; i < keys.size(); ++i)
    {
        if (lastOfKey.at({SettingsGroupKey(keys[i].first), SettingsNameKey(keys[i].second)}) != i)
            expected[i] = {};
    }
    std::erase(expected, GroupedEntry());
    Require(repaired.damagedLine == firstChanged, "the first line left out or cut is named, and only that");

    // Saved as it was given, then loaded again.
    std::vector<GroupedEntry> given;
    group = {};
    for (const SettingsLine& line : ReadSettingsLines(loaded))
    {
        Require(line.damage.empty(), "every line the configuration is given is well formed");
        if (line.kind == SettingsLine::Kind::Group)
            group = GroupName(line);
        else if (line.kind == SettingsLine::Kind::Entry)
            given.emplace_back(group, line.kept);
    }
    Require(given == expected, "each well-formed entry loads in its group, byte for byte, and nothing else");
    RepairedSettingsText again;
    Require(Loaded(loaded, again) == loaded, "a saved file loads again to the same text");
    Require(again.damagedLine == 0, "a saved file loads without a notice");
    return 0;
}
