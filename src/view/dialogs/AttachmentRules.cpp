/*
 * Works out what the attachment drop-downs, help texts and status lines of the receptor and
 * emitter dialogs show, using plain strings, indexes and bytes instead of controls. The Build
 * functions supply the lists; a Select function then picks the entry for a stored byte and records
 * it in a KeptChoiceValue, which KeptChoiceByte later turns back into a byte. The Select call
 * therefore has to come before the reading back, and again whenever the list or the stored byte
 * changes. Other functions find and name the affected gene and compose the flag byte. State lasts
 * between calls only in BrainTissueNameMemo and the field registry.
 */
#include "view/dialogs/AttachmentRules.h"

#include <algorithm>
#include <charconv>

#include "model/BrainLobeHelpers.h"
#include "model/GameTables.h"
#include "model/GameVersion.h"
#include "model/Gene.h"
#include "model/GeneDetailsText.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "registry/GeneFieldRegistry.h"

namespace
{

constexpr char NoTissueEntry[] = "<no tissue>";

// std::to_chars ignores the locale, so the separator is always a point. It writes no terminating
// null, which is why the string ends at result.ptr.
std::string Fixed3(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
    return std::string(buffer, result.ptr);
}

bool IsOrganGene(const Gene& gene)
{
    return gene.HasTypeOf(GetGeneTypeInfo<OrganGene>());
}

} // namespace

// The last organ, Current Reaction (3), matches the longest list BuildOrganEntries makes for a
// receptor.
const AttachmentTraits& ReceptorAttachment()
{
    static const AttachmentTraits traits{AttachmentKind::Receptor,
                                         LocusKind::Receptor,
                                         "ReceptorGene",
                                         "Receptor Attachment",
                                         14000,
                                         14001,
                                         14002,
                                         AttachmentOrgan::CurrentReaction};
    return traits;
}

// An emitter stops at Current Organ (2), since BuildOrganEntries never offers it Current Reaction.
const AttachmentTraits& EmitterAttachment()
{
    static const AttachmentTraits traits{AttachmentKind::Emitter,
                                         LocusKind::Emitter,
                                         "EmitterGene",
                                         "Emitter Attachment",
                                         13000,
                                         13001,
                                         13002,
                                         AttachmentOrgan::CurrentOrgan};
    return traits;
}

int AttachmentGeneration(const Genome* genome)
{
    return GetVersionNumberOrLatest(genome ? genome->GetGameVersion() : nullptr);
}

// An entry's index is the organ byte itself, so the order must stay and entries may only be
// missing from the end. Generation 1 gives two entries and generation 2 three; generation 3 gives
// a receptor four and an emitter three.
std::vector<std::string> BuildOrganEntries(AttachmentKind kind, int generation)
{
    std::vector<std::string> organs{"Brain", "Creature"};
    if (generation >= 2)
        organs.emplace_back("Current Organ");
    if (generation >= 3 && kind == AttachmentKind::Receptor)
        organs.emplace_back("Current Reaction");
    return organs;
}

std::vector<std::string> BuildTissueEntries(AttachmentKind kind, int organ,
                                            const std::vector<std::string>& brainNames)
{
    switch (organ)
    {
    case AttachmentOrgan::Brain:
        return brainNames;
    case AttachmentOrgan::Creature:
        return std::vector<std::string>(CreatureTissueNames.begin(), CreatureTissueNames.end());
    case AttachmentOrgan::CurrentOrgan:
        // The organ has no tissues to choose from, but one placeholder keeps index 0 valid for a
        // stored 0.
        return std::vector<std::string>{NoTissueEntry};
    case AttachmentOrgan::CurrentReaction:
        if (kind == AttachmentKind::Receptor)
            return std::vector<std::string>{NoTissueEntry};
        // With an empty list no index is in range, so SelectChoiceValue shows its fallback for
        // whatever byte is stored.
        return {};
    default:
        return {};
    }
}

std::string UnknownOrganEntry(int organ)
{
    return "Organ " + std::to_string(organ) + " (no such organ)";
}

bool IsNeuronMode(int organ, int generation)
{
    return organ == AttachmentOrgan::Brain && generation >= 3;
}

// With 5 entries, stored 2 and effective 2 select entry 2. Stored 7 with effective 1 appends a
// text made from entry 1 and the raw 7; stored 7 with effective 7 appends the fallback. Both
// appended texts are selected at index 5.
KeptSelection SelectChoiceValue(KeptChoiceValue& kept, int entryCount,
                                const std::function<std::string(int)>& entryText, int stored, int effective,
                                const std::string& fallback)
{
    kept.storedValue = stored;
    KeptSelection selection;
    // Being in range is not enough: were a wrapped byte to select the plain entry, the display
    // would hide that another value is stored.
    if (effective >= 0 && effective < entryCount && effective == stored)
    {
        selection.index = effective;
        kept.extraEntry = false;
    }
    else
    {
        selection.appended = effective >= 0 && effective < entryCount
                                 ? AppendRawValueIfDifferent(entryText(effective), effective, stored)
                                 : fallback;
        // The appended text lands here only if the caller adds it to a list that holds exactly
        // entryCount entries, and does so before selecting.
        selection.index = entryCount;
        kept.extraEntry = true;
    }
    kept.entryIndex = selection.index;
    return selection;
}

KeptSelection SelectTissueValue(KeptChoiceValue& kept, int entryCount,
                                const std::function<std::string(int)>& entryText, int organ, int stored,
                                const Genome* genome)
{
    // The wrapped index only decides what is shown; the stored byte is kept as it was. Both
    // arguments are cut to a byte for the call.
    const auto effective = static_cast<int>(
        WrapTissueIndex(static_cast<std::uint8_t>(organ), static_cast<std::uint8_t>(stored), genome));
    return SelectChoiceValue(kept, entryCount, entryText, stored, effective,
                             "Tissue " + std::to_string(stored) + " (no such tissue)");
}

KeptSelection SelectLocusValue(KeptChoiceValue& kept, int entryCount,
                               const std::function<std::string(int)>& entryText, int organ, int stored)
{
    // For Current Reaction every locus byte counts as entry 0. With one entry, a stored 5 is
    // therefore shown as entry 0 with its raw value, appended at index 1, instead of as an unknown
    // locus.
    const int effective = organ == AttachmentOrgan::CurrentReaction ? 0 : stored;
    return SelectChoiceValue(kept, entryCount, entryText, stored, effective,
                             "Locus " + std::to_string(stored) + " (no such locus)");
}

// There is no wrapping here: neuron 12 of a lobe with 10 gets an entry of its own at index 10.
// With no entries at all even neuron 0 is appended, at index 0, and the remark about the lobe's
// end is left out because no end is known.
KeptSelection SelectNeuronValue(KeptChoiceValue& kept, int entryCount, int neuron)
{
    kept.storedValue = neuron;
    kept.extraEntry = neuron < 0 || neuron >= entryCount;
    KeptSelection selection;
    if (kept.extraEntry)
    {
        selection.appended = "Neuron " + std::to_string(neuron) +
                             (entryCount == 0 ? std::string() : std::string(" (past the lobe's end)"));
        selection.index = entryCount;
    }
    else
    {
        selection.index = neuron;
    }
    kept.entryIndex = selection.index;
    return selection;
}

bool IsKeptEntrySelected(const KeptChoiceValue& kept, int selection)
{
    // The test for -1 keeps a fresh KeptChoiceValue from matching an empty selection, which is
    // also -1; KeptChoiceByte would then return the default 0 instead of 255.
    return kept.entryIndex != -1 && kept.entryIndex == selection;
}

// For an ordinary entry the stored value equals the index, so both branches agree. They differ for
// an appended entry, whose index says nothing about its byte.
std::uint8_t KeptChoiceByte(const KeptChoiceValue& kept, int selection)
{
    return static_cast<std::uint8_t>(IsKeptEntrySelected(kept, selection) ? kept.storedValue : selection);
}

// Neuron 5 with variable 2 gives 22. Neuron 64 with variable 0 gives 256, which wraps to 0, the
// locus of neuron 0.
std::uint8_t NeuronLocus(int neuron, int variable)
{
    return static_cast<std::uint8_t>((variable + 4 * neuron) & 0xFF);
}

std::optional<std::string> FormatNeuronWarning(AttachmentKind kind, const std::string& tissueEntry,
                                               int neuronCount)
{
    // 64 neurons of 4 variables use up the 256 values of a byte, so exactly 64 needs no warning.
    if (neuronCount <= MaxLocusNeurons)
        return std::nullopt;
    return "Warning: " + tissueEntry + " has " + std::to_string(neuronCount) + " neurons. " +
           (kind == AttachmentKind::Receptor ? "A receptor's" : "An emitter's") +
           " locus reaches only neurons 0-" + std::to_string(MaxLocusNeurons - 1) + ".";
}

// Fills each line greedily. Measured in characters with a width of 5, "aa bb cc" becomes "aa bb"
// and "cc". A single word wider than the width still gets a line to itself, since words are never
// split.
std::string WrapAtWidth(const std::string& text, int width,
                        const std::function<int(const std::string&)>& measure)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t space = text.find(' ', start);
        // Two spaces in a row yield an empty word, which brings the second space back when the
        // words are joined again. Empty text yields one empty word and so an empty result.
        words.push_back(text.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos)
            break;
        start = space + 1;
    }
    std::string wrapped;
    std::string line;
    bool lineEmpty = true;
    for (const std::string& word : words)
    {
        const std::string extended = lineEmpty ? word : line + " " + word;
        // The joined line is measured as a whole, so the spaces count too. The first word is
        // accepted unmeasured; otherwise an overlong one would put an empty line in front.
        if (lineEmpty || measure(extended) <= width)
        {
            line = extended;
            lineEmpty = false;
            continue;
        }
        wrapped += line + "\n";
        line = word;
    }
    return wrapped + line;
}

std::string TissueHelpKey(int organ)
{
    switch (organ)
    {
    case AttachmentOrgan::Brain:
        return "tissue/brain";
    case AttachmentOrgan::Creature:
        return "tissue/creature";
    case AttachmentOrgan::CurrentOrgan:
        return "tissue/current_organ";
    case AttachmentOrgan::CurrentReaction:
        return "tissue/current_reaction";
    default:
        return "tissue";
    }
}

// Joins up to four records, separated by blank lines: the one for this locus, the general one, and
// the notes on equal values and on other organs. A record that is not found is left out, so the
// help can be empty.
std::string BuildReceptorLocusHelp(int organ, int tissue, int locus, const GameVersion* version)
{
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.Initialize();
    const int generation = GetVersionNumberOrLatest(version);
    // Only a version is at hand, not a gene, so the target game is fixed here, while
    // BuildEmitterLocusHelp looks its record up through the gene.
    const auto find = [&](const std::string& key)
    {
        return registry.FindFieldDocumentation(ReceptorAttachment().className, key, generation,
                                               TargetGame::Creatures3DockingStation);
    };
    const std::string key = GetReceptorLocusKey(organ, tissue, locus, version);
    const GeneFieldDocumentation* own = find(key);
    std::string help = own ? own->text : std::string();
    const auto append = [&help](const GeneFieldDocumentation* record)
    {
        if (!record)
            return;
        if (!help.empty())
            help += "\n\n";
        help += record->text;
    };
    const GeneFieldDocumentation* general =
        find(organ == AttachmentOrgan::CurrentReaction ? "locus/reaction_attachment" : "locus");
    // Comparing the pointers keeps one record from appearing twice when both lookups find the same
    // one. The immune locus of generation 3 goes without the general text.
    if (general != own && !(generation == 3 && key == "locus/immune"))
        append(general);
    // For the brain this note belongs to generation 2 alone; the two Current entries get it in
    // every generation.
    if (organ == AttachmentOrgan::CurrentOrgan || organ == AttachmentOrgan::CurrentReaction ||
        (organ == AttachmentOrgan::Brain && generation == 2))
        append(find("locus/same_value"));
    if (organ == AttachmentOrgan::Brain || organ == AttachmentOrgan::Creature)
        append(find("locus/other_organs"));
    return help;
}

std::string BuildEmitterLocusHelp(const Gene* gene, int organ, int tissue, int locus,
                                  const GameVersion* version, const Genome* genome)
{
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.Initialize();
    const GeneFieldDocumentation* record = registry.FindFieldDocumentationForGene(
        gene, GetEmitterLocusKey(organ, tissue, locus, version, genome));
    return record ? record->text : std::string();
}

// The reference stays good for the memo's lifetime, but its contents change with the next call
// that rebuilds. A null genome is remembered as instance 0, counter 0 and no version.
const std::vector<std::string>& BrainTissueNameMemo::Get(const Genome* genome)
{
    const GameVersion* current = genome ? genome->GetGameVersion() : nullptr;
    const std::uint64_t currentInstance = genome ? genome->GetInstanceNumber() : 0;
    const std::uint64_t currentCounter = genome ? genome->GetChangeCounter() : 0;
    // An empty list is never taken as remembered, so it is built again on each call until names
    // turn up.
    if (!built || names.empty() || instance != currentInstance || changeCounter != currentCounter ||
        version != current)
    {
        // The names are built before the key is stored, so if building throws, the old key stays
        // and the next call tries again.
        names = BuildBrainTissueNames(genome, current);
        instance = currentInstance;
        changeCounter = currentCounter;
        version = current;
        built = true;
    }
    return names;
}

// Current Reaction on an emitter is hidden, in line with the organ list, which offers it to
// receptors only.
AffectsMode AffectsModeFor(AttachmentKind kind, int organ)
{
    if (organ == AttachmentOrgan::CurrentOrgan)
        return AffectsMode::CurrentOrgan;
    if (organ == AttachmentOrgan::CurrentReaction && kind == AttachmentKind::Receptor)
        return AffectsMode::CurrentReaction;
    return AffectsMode::Hidden;
}

const Gene* FindAffectedGene(AffectsMode mode, const Genome* genome, int position)
{
    switch (mode)
    {
    case AffectsMode::CurrentOrgan:
        // FindOwningOrgan takes a reference, so a null genome has to be caught here.
        return genome ? FindOwningOrgan(*genome, position) : nullptr;
    case AffectsMode::CurrentReaction:
        return FindCurrentReactionGene(genome, position);
    default:
        return nullptr;
    }
}

std::string FormatAffectedGene(int position, const std::string& displayName)
{
    return "(#" + std::to_string(position) + ") " + displayName;
}

std::string FallbackAffectedName(const Gene& gene)
{
    // Whatever is not an organ gene is called a reaction, which suffices because FindAffectedGene
    // looks for these two kinds only.
    return (IsOrganGene(gene) ? "Organ " : "Reaction ") + std::to_string(gene.GetId());
}

std::string NoAffectedGeneText(AttachmentKind kind, AffectsMode mode)
{
    // An emitter without an organ gene belongs to the body, which is a valid answer and not a
    // failed search. The mode is not consulted, since AffectsModeFor never gives an emitter the
    // reaction mode.
    if (kind == AttachmentKind::Emitter)
        return "Body (no Organ gene)";
    return mode == AffectsMode::CurrentReaction ? "No reaction found above this receptor"
                                                : "No organ found above this receptor";
}

// bit is a mask, not a bit number: clearing 4 in 0x0D gives 0x09. The operators work on int, so
// the result is cast back to a byte.
std::uint8_t WithFlagBit(std::uint8_t flags, std::uint8_t bit, bool set)
{
    return static_cast<std::uint8_t>(set ? flags | bit : flags & ~bit);
}

// From 0xF1, with reduces off and digital on, the steps give 0xF0 and then 0xF2; the upper bits
// survive.
std::uint8_t ComposeReceptorFlags(std::uint8_t flags, bool reduces, bool digital)
{
    return WithFlagBit(WithFlagBit(flags, 1, reduces), 2, digital);
}

// From 0x08, with clear source and invert on and digital off, the result is 0x0D; bit 3 is carried
// over.
std::uint8_t ComposeEmitterFlags(std::uint8_t flags, bool clearSource, bool digital, bool invert)
{
    return WithFlagBit(WithFlagBit(WithFlagBit(flags, 1, clearSource), 2, digital), 4, invert);
}

// The slider's 0 to 255 is shown as 0 to 1, so position 128 reads 0.502.
std::string FormatGainStatus(int position)
{
    return "Gain: " + Fixed3(position / 255.0);
}

std::string FormatRateStatus(int position)
{
    // Position 3 reads "1/3 = 0.333". Position 0 is shown as 0.000, because the division would
    // give infinity.
    return "Rate: 1/" + std::to_string(position) + " = " + Fixed3(position == 0 ? 0.0 : 1.0 / position);
}

// The scale is that of the gain: position 51 reads 0.200.
std::string FormatThresholdStatus(int position)
{
    return "Threshold: " + Fixed3(position / 255.0);
}
