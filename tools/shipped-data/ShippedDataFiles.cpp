/*
 * Turns two tab-separated tables into the three Creatures 3 data files. Both tables are read and
 * checked in full before the output folder is created, so a malformed table leaves the data folder
 * untouched. Chemical names pass through the process-wide name store, neuron names through a
 * registry that lives only for the call. Every step reports its problem through the same failure
 * string, and the first failure ends the run.
 */
#include "ShippedDataFiles.h"

#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <vector>

#include "io/AtomicFile.h"
#include "io/ChemicalCatalogue.h"
#include "io/NameFiles.h"
#include "io/NeuronNamesFile.h"
#include "model/GameVersionRegistry.h"
#include "model/NeuronNamesRegistry.h"
#include "model/VersionNameData.h"

namespace fs = std::filesystem;

namespace
{

// The template's own text around its one array; the export copies all of it but the strings.
const char* const CatalogueHeader =
    "# ChemicalNames.catalogue\n"
    "#\n"
    "# Brannock's template for Export As Catalogue: the names of the Creatures 3\n"
    "# chemicals, one string per chemical number from chemical 0. An export replaces\n"
    "# the strings of \"chemical_names\" and keeps every other byte of this file.\n"
    "#\n"
    "\n"
    "ARRAY \"chemical_names\" 256\n";

// The line number is kept because skipped comments and empty lines make the position in the vector
// differ from the line in the file, which later error messages must name.
struct TableLine
{
    int lineNumber = 0;
    std::string first;  // before the first tab
    std::string second; // after it
};

// The table's lines that are neither empty nor comments, each split at its first tab.
std::optional<std::vector<TableLine>> ReadTable(const fs::path& path, std::string& failure)
{
    // Binary mode turns off newline translation, so the tables need plain line feeds: a carriage
    // return would become part of the second cell.
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        failure = path.string() + ": cannot be read";
        return std::nullopt;
    }
    std::vector<TableLine> lines;
    std::string text;
    for (int lineNumber = 1; std::getline(in, text); ++lineNumber)
    {
        if (text.empty() || text.front() == '#')
            continue;
        // Later tabs stay in the second cell, so "5", tab, "a", tab, "b" gives "5" and "a", tab,
        // "b". An empty second cell is refused here; an empty first cell passes and is refused
        // later, when it fails to parse as a number.
        const std::size_t tab = text.find('\t');
        if (tab == std::string::npos || tab + 1 == text.size())
        {
            failure = path.string() + ":" + std::to_string(lineNumber) + ": a line needs two cells";
            return std::nullopt;
        }
        lines.push_back({lineNumber, text.substr(0, tab), text.substr(tab + 1)});
    }
    return lines;
}

// Accepts the text only if all of it is a number from 0 up to the largest int. The check on the
// end pointer refuses "12x", and from_chars itself refuses leading spaces, a plus sign and values
// that overflow.
std::optional<int> ParseNumber(const std::string& text)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 0)
        return std::nullopt;
    return number;
}

std::string LineError(const fs::path& path, const TableLine& line, const std::string& problem)
{
    return path.string() + ":" + std::to_string(line.lineNumber) + ": " + problem;
}

// Chemical numbers 0 to 255 in order, one name each.
std::optional<std::vector<std::string>> ReadChemicalTable(const fs::path& path, std::string& failure)
{
    const auto lines = ReadTable(path, failure);
    if (!lines)
        return std::nullopt;
    std::vector<std::string> names;
    for (const TableLine& line : *lines)
    {
        // The count of names so far is the next number expected, which refuses gaps, duplicates
        // and wrong order: after 0 and 1, a 3 fails with "expected chemical 2". An unparsable cell
        // gives an empty optional, which compares unequal to every number and so fails here too.
        if (ParseNumber(line.first) != static_cast<int>(names.size()))
        {
            failure = LineError(path, line, "expected chemical " + std::to_string(names.size()));
            return std::nullopt;
        }
        names.push_back(line.second);
    }
    // The loop has already ensured an unbroken run from 0, so only a table that is too short or
    // too long is left to catch.
    if (names.size() != ChemicalNameCount)
    {
        failure = path.string() + ": " + std::to_string(names.size()) + " chemicals instead of 256";
        return std::nullopt;
    }
    return names;
}

// Lobe id -> names; a "lobes" line names the lobes that carry the list of neurons after it.
std::optional<std::map<std::string, NeuronNamesRegistry::NeuronNames>> ReadNeuronTable(const fs::path& path,
                                                                                       std::string& failure)
{
    const auto lines = ReadTable(path, failure);
    if (!lines)
        return std::nullopt;
    std::map<std::string, NeuronNamesRegistry::NeuronNames> lobes;
    std::vector<std::string> currentLobes;
    for (const TableLine& line : *lines)
    {
        if (line.first == "lobes")
        {
            // A new "lobes" line replaces the previous group instead of adding to it. With "a b"
            // in its second cell, a following line for neuron 0 names that neuron in both a and b.
            currentLobes.clear();
            std::istringstream ids(line.second);
            for (std::string id; ids >> id;)
                currentLobes.push_back(id);
            continue;
        }
        const std::optional<int> neuron = ParseNumber(line.first);
        if (!neuron || currentLobes.empty())
        {
            failure = LineError(path, line, "expected a neuron number after a \"lobes\" line");
            return std::nullopt;
        }
        // A repeated neuron number overwrites the earlier name, and a lobe gets an entry only once
        // a neuron line follows it.
        for (const std::string& id : currentLobes)
            lobes[id][*neuron] = line.second;
    }
    return lobes;
}

// Expects one name for every chemical number, which ReadChemicalTable guarantees; the loop indexes
// without a check of its own. The store must be filled first, since both output files are produced
// from it.
bool WriteChemicalFiles(const std::vector<std::string>& names, const fs::path& folder, std::string& failure)
{
    const GameVersion* c3 = GameVersionRegistry::Instance().GetC3();
    VersionNameDataStore& store = VersionNameDataStore::Instance();
    for (int i = 0; i < ChemicalNameCount; ++i)
    {
        store.SetChemicalName(c3, i, names[static_cast<std::size_t>(i)]);
        // Blanks the caption as well, so that none set earlier in the process stays beside the new
        // name.
        store.SetChemicalCaption(c3, i, "");
    }
    if (!SaveChemicalNames((folder / "chemicals.txt").string(), c3, &failure))
        return false;

    std::string templateText = CatalogueHeader;
    // Builds one empty string per chemical for the writer to fill, matching the 256 declared in
    // the header. Before every tenth one except the first comes a blank line and a marker, so "#
    // chemical 10" stands directly above the string of chemical 10.
    for (int i = 0; i < ChemicalNameCount; ++i)
        templateText += i % 10 == 0 && i > 0 ? "\n# chemical " + std::to_string(i) + "\n\"\"\n" : "\"\"\n";
    std::string catalogue;
    if (!WriteChemicalCatalogue(templateText, store.GetChemicalNames(c3), catalogue, failure))
        return false;
    return WriteFileAtomically(
        (folder / "ChemicalNames.catalogue").string(),
        std::span(reinterpret_cast<const std::uint8_t*>(catalogue.data()), catalogue.size()), &failure);
}

// Uses a registry of its own, so nothing is left behind in shared state, unlike with the chemical
// names.
bool WriteNeuronNamesFile(const std::map<std::string, NeuronNamesRegistry::NeuronNames>& lobes,
                          const fs::path& folder, std::string& failure)
{
    const GameVersion* c3 = GameVersionRegistry::Instance().GetC3();
    NeuronNamesRegistry registry;
    for (const auto& [id, names] : lobes)
        registry.SetLobeNeuronNames(c3, id, names);
    return SaveNeuronNamesFile(registry, c3, (folder / "neuron_names.txt").string(), &failure);
}

} // namespace

bool WriteShippedDataFiles(const fs::path& tableFolder, const fs::path& dataFolder, std::string& failure)
{
    const auto chemicals = ReadChemicalTable(tableFolder / "c3-chemical-names.tsv", failure);
    // Skips the second table when the first failed, which keeps the first message in failure and
    // lets the single test of neurons below cover both reads.
    const auto neurons =
        chemicals ? ReadNeuronTable(tableFolder / "c3-neuron-names.tsv", failure) : std::nullopt;
    if (!neurons)
        return false;
    const fs::path folder = dataFolder / "C3";
    std::error_code error;
    // The error code form reports problems without throwing. The code is tested, not the return
    // value, because that is also false when the folder already exists.
    fs::create_directories(folder, error);
    if (error)
    {
        failure = folder.string() + ": " + error.message();
        return false;
    }
    // The neuron file is attempted only after both chemical files succeed. Files written before a
    // failure stay in place.
    return WriteChemicalFiles(*chemicals, folder, failure) && WriteNeuronNamesFile(*neurons, folder, failure);
}
