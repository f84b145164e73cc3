#pragma once

#include <istream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/NeuronNamesRegistry.h"

class GameVersion;
class Genome;

// The Neurology page's rules. DNA1 and DNA2 genomes name a lobe by its position among the brain
// lobe genes ("0", "1", ...); DNA3 genomes, genomes without a game version and no genome by the
// lobe gene's four-character id.
bool UsesLobeNumbers(const Genome* genome);
const GameVersion* VersionOf(const Genome* genome);

// One item of the lobe chooser; the chooser maps items to lobes by position, never by label.
struct LobeChoice
{
    std::string id;
    std::string label; // UTF-8
};
std::vector<LobeChoice> ListLobeChoices(const Genome* genome, const NeuronNamesRegistry& registry);

// The id the user typed for a new lobe, lower-cased and without trailing blanks; nothing when it
// is not four characters or holds a blank inside.
std::optional<std::string> NormaliseNewLobeId(const std::string& typed);

// A neuron list row as the page shows it: the id text and the UTF-8 name.
using NeuronRow = std::pair<std::string, std::string>;
std::vector<NeuronRow> BuildNeuronRows(const NeuronNamesRegistry::NeuronNames& names);
// Rows whose id is a whole non-negative number and whose name is not empty; later rows win.
NeuronNamesRegistry::NeuronNames CollectNeuronNames(const std::vector<NeuronRow>& rows);
// One past the largest numeric id; 0 without one.
int NextNeuronNumber(const std::vector<NeuronRow>& rows);

bool GenomeHasLobe(const Genome* genome, const std::string& lobeId);
std::string DeleteLobeQuestion(const std::string& lobeId, bool inGenome);

// The grey line under the chooser.
std::string LobeUsageText(const Genome* genome, const std::string& lobeId);

// The gene list filter of a neuron and, when the lobe has clones, the note that only the first
// is searched.
struct NeuronSearch
{
    std::string query;
    std::string cloneNote;
};
std::optional<NeuronSearch> FindNeuronSearch(const Genome* genome, const std::string& lobeId,
                                             const std::string& neuronIdText);

// The lobe's names in a neuron names file: its sections and the entries under them.
NeuronNamesRegistry::NeuronNames ReadLobeSection(std::istream& in, const std::string& lobeId);
// The program's shipped "neuron_names.txt" of the genome's generation; empty when it is missing.
std::string FindDefaultNeuronNamesFile(const Genome* genome);
