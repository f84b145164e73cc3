#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/LocusNames.h"

class GameVersion;
class Gene;
class Genome;

// Where a receptor reads and an emitter writes: the organ, tissue and locus drop-downs of their
// dialogs, worked out from plain lists. One set of rules serves both genes; AttachmentTraits holds
// what differs. Stored bytes a list cannot show get an entry of their own and go back unchanged
// while that entry stays selected. A dialog without genome or game version counts as DNA3.

enum class AttachmentKind
{
    Receptor,
    Emitter,
};

namespace AttachmentOrgan
{
constexpr int Brain = 0;
constexpr int Creature = 1;
constexpr int CurrentOrgan = 2;
constexpr int CurrentReaction = 3;
} // namespace AttachmentOrgan

// The neurons a locus byte can address (neuron × 4 + variable).
constexpr int MaxLocusNeurons = 64;

struct AttachmentTraits
{
    AttachmentKind kind;
    LocusKind locusKind;
    const char* className;
    const char* boxTitle;
    int organId;
    int tissueId;
    int locusId;
    // The highest organ entry a stored organ selects.
    int lastOrgan;
};

const AttachmentTraits& ReceptorAttachment();
const AttachmentTraits& EmitterAttachment();

// 3 without a genome or game version.
int AttachmentGeneration(const Genome* genome);

std::vector<std::string> BuildOrganEntries(AttachmentKind kind, int generation);
// The tissue entries of the organ, empty for an organ the gene kind does not know. brainNames are
// the genome's brain tissue names.
std::vector<std::string> BuildTissueEntries(AttachmentKind kind, int organ,
                                            const std::vector<std::string>& brainNames);
// "Organ 7 (no such organ)".
std::string UnknownOrganEntry(int organ);
// A DNA3 brain locus is split into a neuron and one of its four variables.
bool IsNeuronMode(int organ, int generation);

// The stored byte behind an entry of a drop-down.
struct KeptChoiceValue
{
    // The entry that stands for the stored byte; -1 when none.
    std::int32_t entryIndex = -1;
    std::int32_t storedValue = 0;
    // The entry was appended for the byte.
    bool extraEntry = false;
};

// The entry to select and the text to append first, when the list has no entry for the byte.
struct KeptSelection
{
    int index = -1;
    std::optional<std::string> appended;
};

// The stored byte goes to entry effective when it names it; a byte the game reads as another
// entry shows that entry's text with the byte in brackets; anything else shows fallback.
KeptSelection SelectChoiceValue(KeptChoiceValue& kept, int entryCount,
                                const std::function<std::string(int)>& entryText, int stored, int effective,
                                const std::string& fallback);
KeptSelection SelectTissueValue(KeptChoiceValue& kept, int entryCount,
                                const std::function<std::string(int)>& entryText, int organ, int stored,
                                const Genome* genome);
KeptSelection SelectLocusValue(KeptChoiceValue& kept, int entryCount,
                               const std::function<std::string(int)>& entryText, int organ, int stored);
KeptSelection SelectNeuronValue(KeptChoiceValue& kept, int entryCount, int neuron);

bool IsKeptEntrySelected(const KeptChoiceValue& kept, int selection);
// The stored byte while its entry is selected, else the selection; no selection (-1) is 255.
std::uint8_t KeptChoiceByte(const KeptChoiceValue& kept, int selection);
// neuron × 4 + variable, modulo 256.
std::uint8_t NeuronLocus(int neuron, int variable);

// The warning about a lobe with more neurons than a locus reaches; nothing for 64 or fewer.
std::optional<std::string> FormatNeuronWarning(AttachmentKind kind, const std::string& tissueEntry,
                                               int neuronCount);
// Lines joined by "\n", each at most width wide as measure finds, a word never split; the text is
// split at every single space.
std::string WrapAtWidth(const std::string& text, int width,
                        const std::function<int(const std::string&)>& measure);

// The field help key of the tissue drop-down.
std::string TissueHelpKey(int organ);
// The locus help of a receptor, put together from several help records of the generation.
std::string BuildReceptorLocusHelp(int organ, int tissue, int locus, const GameVersion* version);
// The locus help of an emitter, from the gene's own generation and target game.
std::string BuildEmitterLocusHelp(const Gene* gene, int organ, int tissue, int locus,
                                  const GameVersion* version, const Genome* genome);

// The brain tissue names of the last genome asked for, rebuilt when the genome, its state or its
// game version changes. Genomes are told apart by instance number, never by address.
class BrainTissueNameMemo
{
public:
    const std::vector<std::string>& Get(const Genome* genome);

private:
    std::vector<std::string> names;
    std::uint64_t instance = 0;
    std::uint64_t changeCounter = 0;
    const GameVersion* version = nullptr;
    bool built = false;
};

// What the "Affects:" row names.
enum class AffectsMode
{
    Hidden,
    CurrentOrgan,
    CurrentReaction,
};
AffectsMode AffectsModeFor(AttachmentKind kind, int organ);

// The organ gene that owns the position, or for Current Reaction the reaction the receptor
// attaches to; null when there is none.
const Gene* FindAffectedGene(AffectsMode mode, const Genome* genome, int position);
// "(#4) name".
std::string FormatAffectedGene(int position, const std::string& displayName);
// "Organ 3" or "Reaction 3" with the gene's id, where no window names it.
std::string FallbackAffectedName(const Gene& gene);
// The row's text when no gene is found.
std::string NoAffectedGeneText(AttachmentKind kind, AffectsMode mode);

// The flag byte with the bit set or cleared.
std::uint8_t WithFlagBit(std::uint8_t flags, std::uint8_t bit, bool set);
// Bits 0 (output reduces) and 1 (digital) from the boxes, the others as they were.
std::uint8_t ComposeReceptorFlags(std::uint8_t flags, bool reduces, bool digital);
// Bits 0 (clear source), 1 (digital) and 2 (invert) from the controls, the others as they were.
std::uint8_t ComposeEmitterFlags(std::uint8_t flags, bool clearSource, bool digital, bool invert);

// The main window's status text while an emitter's slider moves.
std::string FormatGainStatus(int position);
std::string FormatRateStatus(int position);
std::string FormatThresholdStatus(int position);
