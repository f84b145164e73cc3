/*
 * Translates between brain lobe genes and lobe numbers, and derives neuron counts and display
 * names from them. The version number picks the scheme: up to 2, a lobe's number is its position
 * in the list from GetBrainLobeGenes; above 2, it is the tissue stored in the gene, which several
 * genes can share. ComputeLobeLayout builds on the same list, so its entries are indexed by the
 * same lobe numbers. The lookup functions and BuildNeuronChoices must keep to that shared order,
 * or numbers would point to the wrong genes.
 */
#include "model/BrainLobeHelpers.h"

#include <array>

#include "model/GameVersion.h"
#include "model/Genome.h"
#include "model/NeuronNamesRegistry.h"
#include "model/VersionNameData.h"
#include "model/genes/BrainLobeGene.h"

namespace
{

// Lists for versions 1 and 2 stop at 32 and 255 lobes, so a position never reaches this number.
constexpr int NoLobe = 255;
constexpr int MaximumLayoutNeurons = 1024;
constexpr int ClampedSide = 32;
// A lobe of height 0 is built three neurons high.
constexpr int DefaultHeight = 3;

// The engines' minimum neuron counts for lobe positions 0 to 7; position 0 (perception) has none.
constexpr std::array<int, 8> C1MinimumNeurons{0, 16, 40, 16, 40, 32, 16, 40};
constexpr std::array<int, 8> C2MinimumNeurons{0, 17, 40, 16, 40, 34, 16, 40};
// Differs from the row above only at position 5, with 32 neurons instead of 34.
constexpr std::array<int, 8> C2StockMinimumNeurons{0, 17, 40, 16, 40, 32, 16, 40};

// DNA3 decision number -> neuron of the verb lobe.
constexpr std::array<int, 14> DecisionToVerbNeuron{0, 1, 5, 13, 6, 8, 2, 3, 9, 10, 11, 12, 4, 7};

// A missing genome or version counts as 3, which sends callers down the tissue path.
int VersionNumber(const Genome* genome)
{
    const GameVersion* version = genome ? genome->GetGameVersion() : nullptr;
    return version ? version->GetVersionNumber() : 3;
}

std::vector<BrainLobeGene*> AllLobeGenes(const Genome& genome)
{
    std::vector<BrainLobeGene*> lobes;
    for (Gene* gene : genome.GetGenesByTypeAndSubtype(GetGeneTypeInfo<BrainLobeGene>().type,
                                                      GetGeneTypeInfo<BrainLobeGene>().subtype))
    {
        if (auto* lobe = dynamic_cast<BrainLobeGene*>(gene))
            lobes.push_back(lobe);
    }
    return lobes;
}

// A working size, kept apart from the gene so that growing a lobe never alters the genome.
struct LobeSize
{
    int width;
    int height;
};

// Grows the width until the lobe holds at least the minimum; an oversized result is built 32 x 32.
void GrowToMinimum(LobeSize& size, int minimum)
{
    // Has to come before the loop: with height 0 the product would stay 0 however wide the lobe
    // grew. A 5 x 3 lobe with a minimum of 40 grows to 14 x 3 = 42.
    if (size.height == 0)
        size.height = DefaultHeight;
    while (size.width * size.height < minimum)
        ++size.width;
    // Also applies to a lobe that needed no growth: 40 x 30 = 1200 becomes 32 x 32 = 1024.
    if (size.width * size.height > MaximumLayoutNeurons)
        size = {ClampedSide, ClampedSide};
}

} // namespace

// The order of the result defines the lobe numbers for versions 1 and 2. Excluded genes are
// dropped before counting, so those behind them move up, as if the genome lacked them.
std::vector<BrainLobeGene*> GetBrainLobeGenes(const Genome* genome, const LobeGeneSet* excluded)
{
    if (!genome)
        return {};
    const int version = VersionNumber(genome);
    const std::size_t limit = version == 1 ? 32 : version == 2 ? 255 : SIZE_MAX;
    std::vector<BrainLobeGene*> candidates;
    for (BrainLobeGene* lobe : AllLobeGenes(*genome))
    {
        if (!excluded || !excluded->contains(lobe))
            candidates.push_back(lobe);
    }
    std::vector<BrainLobeGene*> lobes;
    // The engines build the lobes of generation 0 first, then the duplicated ones.
    for (const bool duplicated : {false, true})
    {
        for (BrainLobeGene* lobe : candidates)
        {
            // Each pass takes one group and keeps the genome's order within it. Genes with
            // generations 0, 1, 0 get positions 0, 2, 1.
            if ((lobe->GetGeneration() != 0) != duplicated)
                continue;
            // A version 1 lobe with a switch-on value other than 0 takes no position, and neither
            // does a version 2 lobe flagged DoNotExpress.
            if (version == 1 && lobe->GetSwitchOn() != 0)
                continue;
            if (version == 2 && (lobe->GetFlags() & GeneFlags::DoNotExpress) != 0)
                continue;
            // Tested after the filters, so skipped genes don't use up the limit.
            if (lobes.size() == limit)
                return lobes;
            lobes.push_back(lobe);
        }
    }
    return lobes;
}

// Gives the neuron count of each lobe as built, which can differ from the gene's own width x
// height. The result is empty for versions above 2, for a genome without a version, and for the
// stock engine with more than 16 lobes.
std::vector<LobeLayoutEntry> ComputeLobeLayout(const Genome* genome, const LobeGeneSet* excluded,
                                               bool stockEngine,
                                               const std::optional<LobeSizeOverride>& sizeOverride)
{
    if (!genome || !genome->GetGameVersion() || genome->GetGameVersion()->GetVersionNumber() > 2)
        return {};
    const bool dna2 = genome->GetGameVersion()->GetVersionNumber() == 2;
    const auto& minimum = !dna2 ? C1MinimumNeurons : stockEngine ? C2StockMinimumNeurons : C2MinimumNeurons;

    const std::vector<BrainLobeGene*> lobes = GetBrainLobeGenes(genome, excluded);
    if (stockEngine && lobes.size() > 16)
        return {};

    std::vector<LobeLayoutEntry> entries;
    std::vector<LobeSize> sizes;
    for (const BrainLobeGene* lobe : lobes)
    {
        const std::size_t p = entries.size();
        // The override replaces the size before any growth, so a trial size is raised to the
        // minimum just as the gene's own would be.
        LobeSize size{lobe->width, lobe->height};
        if (sizeOverride && sizeOverride->gene == lobe)
            size = {sizeOverride->width, sizeOverride->height};
        // Position 0 is left out here; in version 2 its minimum depends on the other lobes and is
        // applied further down. Positions from 8 on have no minimum in the table.
        if (p >= 1 && p < minimum.size())
            GrowToMinimum(size, minimum[p]);
        sizes.push_back(size);
        entries.push_back({lobe, 0, lobe->perceptible != 0});
    }

    if (dna2)
    {
        // The DNA2 engines add the lobes a genome lacks: eight for the stock engine, nine for the
        // Ostrand Edition, whose ninth lobe is 214 x 3.
        const std::size_t lobeCount = stockEngine ? 8 : 9;
        while (entries.size() < lobeCount)
        {
            const std::size_t p = entries.size();
            LobeSize size{0, 0};
            // Position 8 has to be tested first, as the table of minimums ends at 7. The others
            // round up to whole columns of three: a minimum of 17 gives (17 + 2) / 3 = 6, so 6 x 3
            // = 18 neurons. Position 0 stays 0 x 0 until it is grown below.
            if (p == 8)
                size = {214, DefaultHeight};
            else if (p >= 1)
                size = {(minimum[p] + DefaultHeight - 1) / DefaultHeight, DefaultHeight};
            sizes.push_back(size);
            // An added lobe has no gene, so readers of the layout must expect null. Of the added
            // lobes only position 1 is perceptible.
            entries.push_back({nullptr, 0, p == 1});
        }
        // The perception lobe holds at least one neuron per neuron of the perceptible lobes.
        int perceived = 0;
        for (std::size_t p = 1; p < entries.size(); ++p)
        {
            if (entries[p].perceptible)
                perceived += sizes[p].width * sizes[p].height;
        }
        // The filling above guarantees that position 0 exists. If no gene gave a lobe, only
        // position 1 is perceived, and its 18 neurons make this lobe 6 x 3.
        GrowToMinimum(sizes[0], perceived);
    }

    // Counts are taken last because the size of position 0 is final only now.
    for (std::size_t p = 0; p < entries.size(); ++p)
        entries[p].neuronCount = sizes[p].width * sizes[p].height;
    return entries;
}

// Tells how many neurons the gene's lobe would have at the given width and height, without
// changing the gene. If the gene has no place in the layout, as in versions above 2, the plain
// product is returned.
int GetLobeLayoutSize(const Genome* genome, const BrainLobeGene* gene, int width, int height,
                      bool stockEngine)
{
    const auto entries =
        ComputeLobeLayout(genome, nullptr, stockEngine, LobeSizeOverride{gene, width, height});
    for (const LobeLayoutEntry& entry : entries)
    {
        // The null test keeps a missing gene from matching a lobe that the layout added without
        // one.
        if (gene && entry.gene == gene)
            return entry.neuronCount;
    }
    return width * height;
}

// Returns null when the number has no lobe. Above version 2 the last gene of the tissue stands for
// it, unless useVerbAndNoun is set.
BrainLobeGene* FindBrainLobeGene(const Genome* genome, int lobe, bool useVerbAndNoun)
{
    if (!genome)
        return nullptr;
    if (VersionNumber(genome) <= 2)
    {
        const auto lobes = GetBrainLobeGenes(genome);
        return lobe >= 0 && static_cast<std::size_t>(lobe) < lobes.size()
                   ? lobes[static_cast<std::size_t>(lobe)]
                   : nullptr;
    }
    // The range check comes before the cast to eight bits, which would turn 256 into tissue 0.
    if (lobe < 0 || lobe > 255)
        return nullptr;
    const auto withTissue = genome->GetLobeGenesByTissue(static_cast<std::uint8_t>(lobe));
    if (withTissue.empty())
        return nullptr;
    if (!useVerbAndNoun)
        return withTissue.back();
    // The first gene's id decides, with "decn" led to "verb" and "attn" to "noun". The search then
    // covers the whole genome, so the gene found may belong to another tissue.
    std::string id = withTissue.front()->lobeId;
    if (id == "decn")
        id = "verb";
    else if (id == "attn")
        id = "noun";
    return genome->FindFirstLobeGeneWithId(id);
}

// The reverse of looking a lobe up by number. Genes that are not lobes, and version 1 or 2 lobes
// left out of the list, give 255.
int GetLobeIndexOfGene(const Genome* genome, const Gene* gene)
{
    const auto* lobe = dynamic_cast<const BrainLobeGene*>(gene);
    if (!genome || !lobe || !lobe->HasTypeOf(GetGeneTypeInfo<BrainLobeGene>()))
        return NoLobe;
    if (VersionNumber(genome) > 2)
        return lobe->tissue;
    const auto lobes = GetBrainLobeGenes(genome);
    for (std::size_t p = 0; p < lobes.size(); ++p)
    {
        if (lobes[p] == lobe)
            return static_cast<int>(p);
    }
    return NoLobe;
}

// Holds at most one gene for versions 1 and 2, but every gene of the tissue above that.
std::vector<BrainLobeGene*> GetLobeGenesForIndex(const Genome* genome, int lobe)
{
    if (!genome || lobe < 0)
        return {};
    if (VersionNumber(genome) <= 2)
    {
        const auto lobes = GetBrainLobeGenes(genome);
        if (static_cast<std::size_t>(lobe) < lobes.size())
            return {lobes[static_cast<std::size_t>(lobe)]};
        return {};
    }
    if (lobe > 255)
        return {};
    return genome->GetLobeGenesByTissue(static_cast<std::uint8_t>(lobe));
}

// The first number is the neuron from the table, the second the decision used directly as a neuron
// number; either is -1 if it lies outside the lobe. In a 4 x 3 verb lobe, decision 3 maps to
// neuron 13, which is past 11, so the pair is -1 and 3. There is no pair unless the lobe leads to
// a "verb" gene.
std::optional<std::pair<int, int>> MapDecisionToVerbNeuron(const Genome* genome, int lobe, int decision)
{
    if (!genome || VersionNumber(genome) <= 2)
        return std::nullopt;
    const BrainLobeGene* verbLobe = FindBrainLobeGene(genome, lobe, true);
    if (!verbLobe || verbLobe->lobeId != "verb")
        return std::nullopt;
    const int size = verbLobe->width * verbLobe->height;
    const auto inLobe = [size](int neuron) { return neuron >= 0 && neuron < size ? neuron : -1; };
    const bool known = decision >= 0 && static_cast<std::size_t>(decision) < DecisionToVerbNeuron.size();
    const int verbNeuron = known ? inLobe(DecisionToVerbNeuron[static_cast<std::size_t>(decision)]) : -1;
    return std::pair{verbNeuron, inLobe(decision)};
}

// The index in the list is the lobe or tissue number. The version argument alone picks the naming,
// not the genome's own version.
std::vector<std::string> BuildBrainTissueNames(const Genome* genome, const GameVersion* version)
{
    std::vector<std::string> names;
    const int number = version ? version->GetVersionNumber() : 3;
    if (number <= 2)
    {
        const int count = number == 1 ? 33 : 256;
        for (int n = 0; n < count; ++n)
            names.push_back(n < 8 ? GetDefaultLobeName(static_cast<std::uint8_t>(n))
                                  : "Lobe " + std::to_string(n));
        return names;
    }
    constexpr int TissueCount = 255;
    std::vector<std::size_t> prefixLengths;
    for (int n = 0; n < TissueCount; ++n)
    {
        names.push_back("Tissue " + std::to_string(n) + ": ");
        // The length varies with the number of digits and is kept to tell a bare label from one
        // that already has ids.
        prefixLengths.push_back(names.back().size());
    }
    if (!genome)
        return names;
    for (const BrainLobeGene* lobe : AllLobeGenes(*genome))
    {
        // Tissues from 255 up have no entry, so this also guards the index below.
        if (lobe->tissue >= TissueCount)
            continue;
        std::string& entry = names[lobe->tissue];
        const std::size_t prefix = prefixLengths[lobe->tissue];
        // The ids stand six characters apart: four characters and ", ".
        bool listed = false;
        // Looks only where an id can start, so a match can't straddle two ids. In "Tissue 3: verb,
        // noun" the places are 10 and 16. This depends on ids being four characters long.
        for (std::size_t at = prefix; at < entry.size() && !listed; at += 6)
            listed = entry.compare(at, lobe->lobeId.size(), lobe->lobeId) == 0;
        if (listed)
            continue;
        if (entry.size() > prefix)
            entry += ", ";
        entry += lobe->lobeId;
    }
    return names;
}

// Gives one label per neuron. The list is empty without a genome or for lobe numbers from 255, and
// holds just "<NOT USED>" when the number has no lobe; the count is then 0.
std::vector<std::string> BuildNeuronChoices(const Genome* genome, int lobe, bool useVerbAndNoun,
                                            int* neuronCount)
{
    if (neuronCount)
        *neuronCount = 0;
    if (lobe >= NoLobe || !genome)
        return {};
    // Stays -1 until a lobe is found, which keeps a missing lobe apart from one with no neurons.
    int count = -1;
    std::string key;
    if (VersionNumber(genome) <= 2)
    {
        // Uses the built sizes, so labels also cover neurons and lobes added beyond what the genes
        // state. Names are keyed by position here, but by lobe id in later versions.
        const auto entries = ComputeLobeLayout(genome, nullptr, false);
        if (lobe >= 0 && static_cast<std::size_t>(lobe) < entries.size())
            count = entries[static_cast<std::size_t>(lobe)].neuronCount;
        key = std::to_string(lobe);
    }
    else if (const BrainLobeGene* gene = FindBrainLobeGene(genome, lobe, useVerbAndNoun))
    {
        count = gene->width * gene->height;
        key = gene->lobeId;
    }
    if (count < 0)
        return {"<NOT USED>"};

    // The full count is reported even though at most 256 labels are made: an added ninth lobe of
    // 214 x 3 reports 642.
    if (neuronCount)
        *neuronCount = count;
    const GameVersion* version = genome->GetGameVersion();
    const NeuronNamesRegistry& registry = NeuronNamesRegistry::Instance();
    const NeuronNamesRegistry::NeuronNames names = registry.HasNeuronNames(version, key)
                                                       ? registry.GetLobeNeuronNames(version, key)
                                                       : NeuronNamesRegistry::NeuronNames{};
    std::vector<std::string> choices;
    const int shown = std::min(count, 256);
    choices.reserve(static_cast<std::size_t>(shown));
    for (int i = 0; i < shown; ++i)
    {
        // A missing or empty name falls back to the plain number, so each label's index remains
        // its neuron number.
        const auto name = names.find(i);
        if (name != names.end() && !name->second.empty())
            choices.push_back(name->second + " (" + std::to_string(i) + ")");
        else
            choices.push_back("Neuron " + std::to_string(i));
    }
    return choices;
}
