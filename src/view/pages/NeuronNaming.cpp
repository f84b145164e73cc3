/*
 * Works out what a neuron naming page lists, accepts and searches for, apart from any window code.
 * UsesLobeNumbers decides how a lobe id is read, as a position among the brain lobe genes or as
 * the text id held in them, and the listing, usage and search functions branch on it. Rows go from
 * a name map to the page through BuildNeuronRows and come back through CollectNeuronNames, while
 * ReadLobeSection fills the same kind of map from a text stream. Nothing is remembered between
 * calls.
 */
#include "view/pages/NeuronNaming.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <fstream>
#include <set>
#include <system_error>

#include "model/BrainLobeHelpers.h"
#include "model/GameVersion.h"
#include "model/Genome.h"
#include "model/VersionNameData.h"
#include "model/genes/BrainLobeGene.h"
#include "utils/DataDirectoryManager.h"

namespace
{
// Refuses a sign as well as letters, so an id that passes cannot parse to a negative number. Empty
// text fails too.
bool IsAllDigits(const std::string& text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The whole text as a base-10 integer.
std::optional<long long> ParseWhole(const std::string& text)
{
    long long value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes a leading minus but neither a plus sign nor white space, and reports values
    // beyond long long as an error. "-3" gives -3, while "+3", " 3" and "3a" give nothing.
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || last != end || text.empty())
        return std::nullopt;
    return value;
}

// The pointers are borrowed from the genome. Clones of a lobe each have their own entry here, in
// the order the genome returns the genes.
std::vector<const BrainLobeGene*> Dna3LobeGenes(const Genome& genome)
{
    std::vector<const BrainLobeGene*> lobes;
    for (Gene* gene : genome.GetGenesByTypeAndSubtype(0, 0))
        if (const auto* lobe = dynamic_cast<const BrainLobeGene*>(gene))
            lobes.push_back(lobe);
    return lobes;
}

// The lobe position of a DNA1/DNA2 lobe id when the genome has that lobe.
std::optional<int> NumberedLobe(const Genome& genome, const std::string& lobeId)
{
    // The digit check comes first because the bound below tests the upper end alone. With 8 lobe
    // genes "7" gives 7, "07" also gives 7 and "8" gives nothing.
    const std::optional<long long> number = IsAllDigits(lobeId) ? ParseWhole(lobeId) : std::nullopt;
    if (!number || *number >= static_cast<long long>(GetBrainLobeGenes(&genome).size()))
        return std::nullopt;
    return static_cast<int>(*number);
}

std::string Trim(const std::string& text, const char* blanks)
{
    const std::size_t first = text.find_first_not_of(blanks);
    // Empty or all-blank text has no first character to keep, and substr would throw on npos.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string JoinNumbers(const std::vector<int>& numbers)
{
    std::string joined;
    for (int number : numbers)
        joined += (joined.empty() ? "" : ", ") + std::to_string(number);
    return joined;
}
} // namespace

// Null means either no genome or a genome without a version; callers here treat both as DNA3.
const GameVersion* VersionOf(const Genome* genome)
{
    return genome ? genome->GetGameVersion() : nullptr;
}

bool UsesLobeNumbers(const Genome* genome)
{
    const GameVersion* version = VersionOf(genome);
    return version && version->GetVersionNumber() <= 2;
}

// Ids of the genome and the registry meet in one set, so a lobe known to both is listed once. The
// order is that of text: "10" comes before "2".
std::vector<LobeChoice> ListLobeChoices(const Genome* genome, const NeuronNamesRegistry& registry)
{
    const bool numbered = UsesLobeNumbers(genome);
    std::set<std::string> ids;
    if (genome && numbered)
    {
        const std::size_t count = GetBrainLobeGenes(genome).size();
        for (std::size_t i = 0; i < count; ++i)
            ids.insert(std::to_string(i));
    }
    else if (genome)
    {
        for (const BrainLobeGene* lobe : Dna3LobeGenes(*genome))
            if (lobe->lobeId.size() == 4)
                ids.insert(lobe->lobeId);
    }
    // Named lobes are offered even when the genome lacks them or there is no genome.
    for (const std::string& id : registry.GetNamedLobeIds(VersionOf(genome)))
        ids.insert(id);

    std::vector<LobeChoice> choices;
    for (const std::string& id : ids)
    {
        if (!numbered)
        {
            choices.push_back({id, id});
            continue;
        }
        // Ids too long for a number are not lobes of any genome.
        const std::optional<long long> number = IsAllDigits(id) ? ParseWhole(id) : std::nullopt;
        // Keeps the cast below in range; negative ids were already refused by the digit check.
        if (!number || *number > INT_MAX)
            continue;
        const int lobe = static_cast<int>(*number);
        // Only the low byte selects a default name: 259 % 256 is 3, so lobe 259 takes the name of
        // lobe 3. Lobe 9 becomes "9 - Lobe 9".
        const std::string label = lobe % 256 <= 7
                                      ? id + " - " + GetDefaultLobeName(static_cast<std::uint8_t>(lobe))
                                      : id + " - Lobe " + std::to_string(lobe);
        choices.push_back({id, label});
    }
    return choices;
}

std::optional<std::string> NormaliseNewLobeId(const std::string& typed)
{
    std::string id;
    for (char c : typed)
        id.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    const std::size_t last = id.find_last_not_of(" \t\r\n\f\v");
    id.resize(last == std::string::npos ? 0 : last + 1);
    // The length is counted in bytes, after trailing blanks are gone: "abc " shrinks to three and
    // is refused.
    if (id.size() != 4)
        return std::nullopt;
    // Searching from the first non-blank lets leading blanks through: " abc" is accepted, "a bc"
    // is not.
    const std::size_t first = id.find_first_not_of(" \t\r\n\f\v");
    if (id.find_first_of(" \t\r\n\f\v", first) != std::string::npos)
        return std::nullopt;
    return id;
}

std::vector<NeuronRow> BuildNeuronRows(const NeuronNamesRegistry::NeuronNames& names)
{
    std::vector<NeuronRow> rows;
    for (const auto& [number, name] : names)
        rows.emplace_back(std::to_string(number), name);
    // An empty map still gives the page one row to edit. CollectNeuronNames drops that row again
    // while its name is empty.
    if (rows.empty())
        rows.emplace_back("0", "");
    return rows;
}

NeuronNamesRegistry::NeuronNames CollectNeuronNames(const std::vector<NeuronRow>& rows)
{
    NeuronNamesRegistry::NeuronNames names;
    for (const auto& [idText, name] : rows)
    {
        const std::optional<long long> number = ParseWhole(idText);
        // The range test must precede the narrowing cast. A row with a cleared name is left out,
        // but it does not erase an earlier row with the same number.
        if (number && *number >= 0 && *number <= INT32_MAX && !name.empty())
            names[static_cast<std::int32_t>(*number)] = name;
    }
    return names;
}

// Rows without a name count as well, and gaps are not refilled: ids 0, 1 and 7 give 8.
int NextNeuronNumber(const std::vector<NeuronRow>& rows)
{
    // Starting at -1 makes the result 0 when no id is a number or all are negative.
    long long largest = -1;
    for (const NeuronRow& row : rows)
        if (const std::optional<long long> number = ParseWhole(row.first))
            largest = std::max(largest, *number);
    // At INT_MAX the number stays put, since one more would not fit an int.
    return largest >= INT_MAX ? INT_MAX : static_cast<int>(largest + 1);
}

bool GenomeHasLobe(const Genome* genome, const std::string& lobeId)
{
    if (!genome)
        return false;
    for (const BrainLobeGene* lobe : Dna3LobeGenes(*genome))
        if (lobe->lobeId == lobeId)
            return true;
    return false;
}

std::string DeleteLobeQuestion(const std::string& lobeId, bool inGenome)
{
    std::string question = "Remove lobe '" + lobeId + "' from the neuron name registry?";
    if (inGenome)
        question +=
            "\n\nNote: This lobe exists in the current genome. It will remain visible\nin the dropdown "
            "(because it's in the genome file), but any custom\nneuron names will be removed.";
    return question;
}

std::string LobeUsageText(const Genome* genome, const std::string& lobeId)
{
    if (!genome)
        return {};
    // The set sorts the tissues and merges repeats: clones on 9, 4 and 9 are shown as "4, 9".
    std::set<int> tissues;
    if (UsesLobeNumbers(genome))
    {
        const std::optional<int> lobe = NumberedLobe(*genome, lobeId);
        if (!lobe)
        {
            const std::optional<long long> number = ParseWhole(lobeId);
            // The default name is looked up by the low byte, so id "300" gets the name of 44.
            const auto byte =
                static_cast<std::uint8_t>(number ? static_cast<unsigned long long>(*number) : 0u);
            return "Lobe " + lobeId + " (" + GetDefaultLobeName(byte) + ") is not used in the current genome";
        }
        // In a numbered genome the position itself serves as the tissue, so the message about
        // tissue 255 arises only for text ids.
        tissues.insert(*lobe);
    }
    else
    {
        bool found = false;
        for (const BrainLobeGene* lobe : Dna3LobeGenes(*genome))
        {
            if (lobe->lobeId != lobeId)
                continue;
            found = true;
            // Clones without a tissue are left out; the message about 255 appears only if no clone
            // has one.
            if (lobe->tissue != 255)
                tissues.insert(lobe->tissue);
        }
        if (!found)
            return "Lobe '" + lobeId + "' is not used in the current genome";
    }
    if (tissues.empty())
        return "Lobe '" + lobeId + "' exists in genome but has no tissue assignment (tissue 255)";
    return "Lobe '" + lobeId + "' uses tissue: " + JoinNumbers({tissues.begin(), tissues.end()}) +
           " in current genome";
}

std::optional<NeuronSearch> FindNeuronSearch(const Genome* genome, const std::string& lobeId,
                                             const std::string& neuronIdText)
{
    const std::optional<long long> neuron = ParseWhole(neuronIdText);
    if (!genome || !neuron || lobeId.empty())
        return std::nullopt;
    std::vector<int> tissues;
    if (UsesLobeNumbers(genome))
    {
        if (const std::optional<int> lobe = NumberedLobe(*genome, lobeId))
            tissues.push_back(*lobe);
    }
    else
    {
        for (const BrainLobeGene* lobe : Dna3LobeGenes(*genome))
            if (Trim(lobe->lobeId, " ") == lobeId)
                tissues.push_back(lobe->tissue);
    }
    // Also guards the use of tissues[0] below: a lobe the genome lacks yields no search.
    if (tissues.empty())
        return std::nullopt;
    NeuronSearch search;
    // The neuron is written from its parsed value. For "012" in a lobe with tissues 5 and 9 the
    // query is "neuron_ref:5:12", and the note reports 2 clones.
    search.query = "neuron_ref:" + std::to_string(tissues[0]) + ":" + std::to_string(*neuron);
    if (tissues.size() > 1)
        search.cloneNote = "Note: This lobe has " + std::to_string(tissues.size()) + " clones (tissues " +
                           JoinNumbers(tissues) + "). Only showing genes for tissue " +
                           std::to_string(tissues[0]) +
                           ".\nGenes may reference the same neuron in other clones.";
    return search;
}

// Goes through the stream once, remembering the current section and storing entries while it
// matches the wanted lobe. Malformed lines are skipped rather than reported.
NeuronNamesRegistry::NeuronNames ReadLobeSection(std::istream& in, const std::string& lobeId)
{
    NeuronNamesRegistry::NeuronNames names;
    std::string section;
    bool reached = false;
    std::string line;
    while (std::getline(in, line))
    {
        line = Trim(line, " \t\r\n");
        if (line.empty() || line[0] == '#')
            continue;
        // A lone "[" fails this test, so a header has at least two characters and the length
        // passed to substr cannot wrap.
        if (line.front() == '[' && line.back() == ']')
        {
            std::vector<std::string> words;
            std::string word;
            // The added space ends the last word, which would otherwise never be stored.
            for (char c : line.substr(1, line.size() - 2) + " ")
            {
                if (c == ' ' || c == '\t')
                {
                    if (!word.empty())
                        words.push_back(word);
                    word.clear();
                }
                else
                    word.push_back(c);
            }
            // "[Lobe 3 x]" gives "3" and "[driv]" gives "driv"; "[Lobe]" alone is taken as an id
            // itself.
            const std::string id = words.size() >= 2 && words[0] == "Lobe" ? words[1]
                                   : words.empty()                         ? std::string()
                                                                           : words[0];
            // The first different header after the wanted section ends the reading, so a later
            // section of the same lobe is not merged in.
            if (id == lobeId)
                reached = true;
            else if (reached)
                break;
            section = id;
            continue;
        }
        // An empty section covers the lines before the first header and those under "[]".
        if (section != lobeId || section.empty())
            continue;
        // The first equals sign splits the line, so "3=a=b" names neuron 3 "a=b".
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = Trim(line.substr(0, equals), " \t");
        const std::string value = Trim(line.substr(equals + 1), " \t");
        // Leading digits count, as the C library reads them; what follows them is ignored.
        std::size_t start = 0;
        // from_chars does not accept a plus sign, so the sign is stepped over here and a minus is
        // applied after parsing.
        if (start < key.size() && (key[start] == '+' || key[start] == '-'))
            ++start;
        long long number = 0;
        const auto [last, error] = std::from_chars(key.data() + start, key.data() + key.size(), number);
        if (error != std::errc() || last == key.data() + start)
            continue;
        // At least one digit was read by now, so the key is not empty.
        if (key[0] == '-')
            number = -number;
        // An empty value is ignored and leaves an earlier name for the number in place; otherwise
        // the later line wins.
        if (number < 0 || number > INT32_MAX || value.empty())
            continue;
        names[static_cast<std::int32_t>(number)] = value;
    }
    return names;
}

std::string FindDefaultNeuronNamesFile(const Genome* genome)
{
    const GameVersion* version = VersionOf(genome);
    const int number = version ? version->GetVersionNumber() : 3;
    // Anything but 1 or 2 falls to "C3", including a missing version, counted as 3 above.
    const std::string folder = number == 2 ? "C2" : number == 1 ? "C1" : "C3";
    const std::string& programFolder = DataDirectoryManager::Instance().GetExecutableFolder();
    if (programFolder.empty())
        return {};
    const std::string path = BuildDataFilePath(folder + "/neuron_names.txt", programFolder);
    // Opening the file tests that it can be read, not merely that it exists. The stream closes on
    // return and the caller gets just the path.
    std::ifstream file(path);
    return file ? path : std::string();
}
