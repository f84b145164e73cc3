#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "view/dialogs/ChoiceRules.h"

class Genome;

// The lists and notes of the instinct dialog, built from the genome's brain for the DNA generation
// of the genome (1, 2 or 3; 3 without one). A lobe entry is a position in the lobe list: 0 for no
// input, then in DNA1 and DNA2 lobes 1 to 7 and in DNA3 every tissue number (entry = number + 1).
constexpr std::size_t InstinctInputCount = 3;

// "<NOT USED>", then the lobes an input can name.
std::vector<std::string> BuildInstinctLobeChoices(const Genome* genome);
// A DNA3 file marks an unused input with 255 as well as with 0; its reader keeps the 255 one
// lower, as this byte.
inline constexpr std::uint8_t UnusedDna3FileLobe = 254;
// 0 for 255, for the DNA3 unused mark and for a byte past the list.
int InstinctLobeEntry(std::uint8_t lobe, int generation, std::size_t entryCount);
// 255 for entry 0, unless the loaded byte is the DNA3 unused mark, which stays.
std::uint8_t InstinctLobeByte(int entry, int generation, std::uint8_t loaded = 255);
// The lobes whose neurons stand for actions: a DNA3 verb lobe, and the decision lobe that mirrors it.
bool IsVerbInputLobe(const Genome* genome, int generation, int lobe);

// The neuron drop-down of an input; with a loaded neuron its entry (appended when the list has
// none) holds the loaded byte, so that an untouched save writes it back.
struct InstinctNeuronChoice
{
    ChoiceEntries entries;
    int selection = 0;
};
InstinctNeuronChoice MakeInstinctNeuronChoice(const Genome* genome, int generation, int lobeEntry,
                                              const std::optional<int>& loaded);

// The generation's actions; an action past them gets the entry "Unknown action (40)".
ChoiceEntries MakeInstinctActionEntries(int generation, int action);
// DNA3: "<None>" for 255 and the drives; a drive past them gets "Unknown drive (20)".
ChoiceEntries MakeInstinctDriveEntries(int drive);

// DNA1 and DNA2: an input names a lobe that does not feed perception.
bool NeedsPerceptibilityWarning(const Genome* genome, int generation,
                                const std::array<int, InstinctInputCount>& lobeEntries);
// The warning about inputs on lobes of more than 256 neurons, each lobe named once by its entry
// text; empty when there is none.
std::string FormatNeuronLimitWarning(const Genome* genome, int generation,
                                     const std::array<int, InstinctInputCount>& lobeEntries,
                                     const std::vector<std::string>& lobeTexts);
// DNA3: how the stock engine reads each input on a verb lobe whose neuron (-1: none) is not the
// verb neuron of the action chosen; one line per such input.
std::vector<std::string> MakeEngineNoteLines(const Genome* genome, int generation,
                                             const std::array<int, InstinctInputCount>& lobeEntries,
                                             const std::array<int, InstinctInputCount>& neurons);

// The text broken at blanks into lines no wider than width, as textWidth measures them; a word
// wider than a line stays whole, empty lines are dropped.
std::string WrapNoteText(const std::string& text, int width,
                         const std::function<int(const std::string&)>& textWidth);
