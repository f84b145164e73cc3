/*
 * Holds neuron names in memory, one entry per version number, and converts them from and to the
 * text of a names file; the text itself is read and stored by the caller. LoadFromText fills an
 * entry line by line, SetLobeNeuronNames edits it, and the getters look it up through FindEntry,
 * which creates nothing. An effective edit raises the change count and sets the modified flag,
 * while a load raises the count and resets the flag. FormatNamesFile leaves the flag alone, so
 * ClearModified has to follow once the text is stored. A recorded read failure blocks formatting
 * until a load clears it.
 */
#include "model/NeuronNamesRegistry.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

#include "model/GameVersion.h"

namespace
{

// A lobe id is at most this long; shorter ones are padded with blanks.
constexpr std::size_t LobeIdLength = 4;

// A null version gives the same key as a version object numbered 3, so both share one entry.
int VersionKey(const GameVersion* version)
{
    return version ? version->GetVersionNumber() : 3;
}

std::string_view Trim(std::string_view text, std::string_view blanks)
{
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    // The second search can't fail, since a non-blank was already found. For "  ab " the positions
    // are 2 and 3, which gives a length of 2. The result is a view into the caller's text and must
    // not outlive it.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> Words(std::string_view text)
{
    constexpr std::string_view space = " \t\r\n\v\f";
    std::vector<std::string_view> words;
    std::size_t p = text.find_first_not_of(space);
    while (p != std::string_view::npos)
    {
        // The last word has no blank after it, so the search gives npos; capping it at the size
        // keeps the length right and lets the next search end the loop.
        const std::size_t end = std::min(text.find_first_of(space, p), text.size());
        words.push_back(text.substr(p, end - p));
        p = text.find_first_not_of(space, end);
    }
    return words;
}

// The lobe id a section line names, empty when it names none. The program writes "[Lobe " and
// the id as the gene holds it, always four characters, so a four-character rest is taken as it
// stands, blanks included (" ab ", "ab  "); otherwise the second word names the lobe.
std::string SectionLobeId(std::string_view inside)
{
    const std::vector<std::string_view> words = Words(inside);
    if (words.size() >= 2 && words[0] == "Lobe")
    {
        constexpr std::string_view prefix = "Lobe ";
        // "Lobe  ab " has nine characters and yields " ab " with its blanks, while "Lobe 12" is
        // shorter and yields its second word, "12".
        if (inside.size() == prefix.size() + LobeIdLength && inside.substr(0, prefix.size()) == prefix)
            return std::string(inside.substr(prefix.size()));
        return std::string(words[1]);
    }
    // A lone word is the id itself, so "[verb]" works as a section line, and "[Lobe]" names a lobe
    // called "Lobe". Several words that don't start with "Lobe" name none.
    if (words.size() == 1)
        return std::string(words[0]);
    return {};
}

// The lines of a text, each ended by CR, LF or CR LF; the last one needs no end.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size())
    {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        // CR LF counts as one end; without this step it would add an empty line. In "a\r\nb" the
        // first line ends at 1 and the next one starts at 3.
        if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    return lines;
}

// An optional sign and digits, as the standard text-to-int conversion reads them; nothing for no
// digits or a number outside the int range.
std::optional<std::int32_t> ParseKey(std::string_view text)
{
    bool negative = false;
    // The sign is taken off by hand because std::from_chars doesn't accept a leading plus.
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
    {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Conversion stops at the first character that is no digit, so "12abc" gives 12; text without
    // leading digits and numbers too long for 64 bits give nothing.
    if (result.ptr == text.data() || result.ec != std::errc())
        return std::nullopt;
    if (negative)
        value = -value;
    // The 64-bit value lets the range be tested after the sign is applied: 2147483648 is too large
    // by itself, but its negative is the smallest valid int.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Looks for the same two characters at which SplitLines cuts, so text that passes stays on one
// line when it is loaded again.
bool HoldsLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

NeuronNamesRegistry& NeuronNamesRegistry::Instance()
{
    static NeuronNamesRegistry registry;
    return registry;
}

// Searches without inserting, so queries never create an entry. The pointer stays valid when other
// versions are added, because std::map doesn't move its elements.
const NeuronNamesRegistry::VersionEntry* NeuronNamesRegistry::FindEntry(const GameVersion* version) const
{
    const auto it = entries.find(VersionKey(version));
    return it == entries.end() ? nullptr : &it->second;
}

std::string NeuronNamesRegistry::GetNeuronName(const GameVersion* version, const std::string& lobeId,
                                               std::int32_t neuron) const
{
    if (lobeId.empty() || neuron < 0)
        return {};
    const VersionEntry* entry = FindEntry(version);
    if (!entry)
        return {};
    const auto lobe = entry->lobes.find(lobeId);
    if (lobe == entry->lobes.end())
        return {};
    const auto name = lobe->second.find(neuron);
    return name == lobe->second.end() ? std::string() : name->second;
}

NeuronNamesRegistry::NeuronNames NeuronNamesRegistry::GetLobeNeuronNames(const GameVersion* version,
                                                                         const std::string& lobeId) const
{
    const VersionEntry* entry = FindEntry(version);
    if (!entry)
        return {};
    const auto lobe = entry->lobes.find(lobeId);
    return lobe == entry->lobes.end() ? NeuronNames{} : lobe->second;
}

void NeuronNamesRegistry::SetLobeNeuronNames(const GameVersion* version, const std::string& lobeId,
                                             const NeuronNames& names)
{
    if (lobeId.empty())
        return;
    // The entry is made on first use, even if the call then turns out to change nothing; it starts
    // as neither loaded nor modified.
    VersionEntry& entry = entries[VersionKey(version)];
    const auto lobe = entry.lobes.find(lobeId);
    if (lobe != entry.lobes.end())
    {
        // Equal names return before the flag and the count are touched, so no save is asked for
        // and caches stay valid.
        if (lobe->second == names)
            return;
        if (names.empty())
        {
            // An empty map takes the lobe out altogether, so GetNamedLobeIds no longer lists it.
            // This counts as a change like any other.
            entry.lobes.erase(lobe);
            entry.modified = true;
            ++entry.changeCount;
            return;
        }
    }
    else if (names.empty())
    {
        return;
    }
    // The whole map is replaced, not merged: an index missing from the new names loses its old
    // name.
    entry.lobes[lobeId] = names;
    entry.modified = true;
    ++entry.changeCount;
}

std::vector<std::string> NeuronNamesRegistry::GetNamedLobeIds(const GameVersion* version) const
{
    std::vector<std::string> ids;
    if (const VersionEntry* entry = FindEntry(version))
    {
        for (const auto& [id, names] : entry->lobes)
            ids.push_back(id);
    }
    return ids;
}

// Stricter than being listed by GetNamedLobeIds: a lobe whose names are all empty strings is
// listed there but gives false here.
bool NeuronNamesRegistry::HasNeuronNames(const GameVersion* version, const std::string& lobeId) const
{
    if (lobeId.empty())
        return false;
    const VersionEntry* entry = FindEntry(version);
    if (!entry)
        return false;
    const auto lobe = entry->lobes.find(lobeId);
    return lobe != entry->lobes.end() && std::any_of(lobe->second.begin(), lobe->second.end(),
                                                     [](const auto& pair) { return !pair.second.empty(); });
}

bool NeuronNamesRegistry::IsLoaded(const GameVersion* version) const
{
    const VersionEntry* entry = FindEntry(version);
    return entry && entry->loaded;
}

// Creates the entry if needed and leaves its names, loaded flag and change count as they were.
// FormatNamesFile refuses to write as long as the stored text isn't empty.
void NeuronNamesRegistry::SetReadFailure(const GameVersion* version, std::string failure)
{
    entries[VersionKey(version)].readFailure = std::move(failure);
}

void NeuronNamesRegistry::LoadFromText(std::string_view text, const GameVersion* version)
{
    VersionEntry& entry = entries[VersionKey(version)];
    // Clearing the failure lets FormatNamesFile write this version again, and clearing the lobes
    // keeps old names from mixing with the new ones.
    entry.readFailure.clear();
    entry.lobes.clear();
    std::string currentLobe;
    for (const std::string_view raw : SplitLines(text))
    {
        const std::string_view line = Trim(raw, " \t");
        // A "#" starts a comment only as the first non-blank character; further on it belongs to
        // the name, as in "3=No #1".
        if (line.empty() || line.front() == '#')
            continue;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']')
        {
            // A section line that names no lobe empties the current id, so the entries below it
            // are dropped instead of joining the previous lobe.
            currentLobe = SectionLobeId(line.substr(1, line.size() - 2));
            continue;
        }
        // The first equals sign separates index and name, so later ones stay in the name: "3=a=b"
        // gives index 3 and "a=b".
        const std::size_t equals = line.find('=');
        if (currentLobe.empty() || equals == std::string_view::npos)
            continue;
        const std::optional<std::int32_t> index = ParseKey(Trim(line.substr(0, equals), " \t"));
        const std::string_view name = Trim(line.substr(equals + 1), " \t");
        if (!index || *index < 0 || name.empty())
            continue;
        // The lobe is created with its first valid entry, so a section without any leaves no
        // trace. Repeated sections merge, and for a repeated index the last name wins.
        entry.lobes[currentLobe][*index] = std::string(name);
    }
    entry.loaded = true;
    entry.modified = false;
    ++entry.changeCount;
}

// The text is built from the start on each call. After a refusal it may hold only a part, so it
// must not be stored when the result is false. A version without an entry gives just the header
// lines and true.
bool NeuronNamesRegistry::FormatNamesFile(const GameVersion* version, std::string& text,
                                          std::string& problem) const
{
    const auto refuse = [&](std::string reason)
    {
        problem = std::move(reason);
        return false;
    };
    text = "# Neuron Names Registry\n"
           "# Format: [Lobe lobeId] followed by ID=Name entries\n"
           "# Uses lobe IDs (e.g., verb, noun, driv) instead of tissue IDs for genome portability\n"
           "\n";
    if (const VersionEntry* entry = FindEntry(version))
    {
        if (!entry->readFailure.empty())
            return refuse("The neuron names were not saved, since the names file could not be read: " +
                          entry->readFailure);
        for (const auto& [id, names] : entry->lobes)
        {
            if (!HasNeuronNames(version, id))
                continue;
            // A line break would split the section line, and loading would then read the pieces as
            // separate lines.
            if (HoldsLineBreak(id))
                return refuse("The lobe id \"" + id +
                              "\" holds a line break, which the names file cannot keep.");
            text += "[Lobe " + id + "]\n";
            // Entries come out in ascending index order. An empty name beside filled ones is
            // written as "5=", which LoadFromText skips, so it doesn't survive a save and a load.
            for (const auto& [index, name] : names)
            {
                if (HoldsLineBreak(name))
                    return refuse("The name of neuron " + std::to_string(index) + " of lobe \"" + id +
                                  "\" holds a line break, which the names file cannot keep.");
                text += std::to_string(index) + "=" + name + "\n";
            }
            text += "\n";
        }
    }
    return true;
}

std::uint64_t NeuronNamesRegistry::GetChangeCount(const GameVersion* version) const
{
    const VersionEntry* entry = FindEntry(version);
    return entry ? entry->changeCount : 0;
}

bool NeuronNamesRegistry::IsModified(const GameVersion* version) const
{
    const VersionEntry* entry = FindEntry(version);
    return entry && entry->modified;
}

// Only the flag is reset; the change count stays, since the names themselves are the same and
// caches remain correct. A version without an entry gets none.
void NeuronNamesRegistry::ClearModified(const GameVersion* version)
{
    const auto it = entries.find(VersionKey(version));
    if (it != entries.end())
        it->second.modified = false;
}

bool NeuronNamesRegistry::IsAnyModified() const
{
    return std::any_of(entries.begin(), entries.end(), [](const auto& pair) { return pair.second.modified; });
}
