/*
 * Turns a genome into the list of byte offsets that a breeding mutation may touch, and estimates
 * how many of them one run changes. The genome is serialized, the gene markers in the image are
 * located, and their count is checked against the genome's genes before the mutable bytes are
 * collected. Each collected byte carries its gene index, weighting and protection, so selection
 * and estimate need only the context and the parameters. The saved bytes and markers must be in
 * place before collection, which reads both. Failures leave a text in the context's error and an
 * empty byte list.
 */
#include "model/MutationContext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "model/GameVersion.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "model/GenomeWriter.h"
#include "model/MutationRules.h"

namespace
{

constexpr std::uint8_t AsByte(char character)
{
    return static_cast<std::uint8_t>(character);
}

// Clearing the lowest bit of the fourth byte maps "e" (0x65) onto "d" (0x64), so one comparison
// accepts both gene and end markers. The size test comes first and keeps the reads inside the
// image.
bool IsMarkerAt(std::span<const std::uint8_t> image, std::uint64_t position)
{
    return position + 4 <= image.size() && image[position] == AsByte('g') &&
           image[position + 1] == AsByte('e') && image[position + 2] == AsByte('n') &&
           (image[position + 3] & ~1u) == AsByte('d');
}

// A start beyond the image is allowed: the loop doesn't run and the result is empty.
std::optional<std::uint64_t> FindMarker(std::span<const std::uint8_t> image, std::uint64_t from)
{
    for (std::uint64_t position = from; position + 4 <= image.size(); ++position)
        if (IsMarkerAt(image, position))
            return position;
    return std::nullopt;
}

bool IsGeneMarkerAt(std::span<const std::uint8_t> image, std::uint64_t position)
{
    return IsMarkerAt(image, position) && image[position + 3] == AsByte('e');
}

struct ChemicalOffsets
{
    std::uint8_t type;
    std::uint8_t subtype;
    std::array<std::uint8_t, 4> offsets; // from the marker's "g"; 0 ends the list
};

// Where DNA3 genes hold chemical numbers.
constexpr std::array<ChemicalOffsets, 6> Dna3ChemicalBytes{{
    {1, 0, {15, 0, 0, 0}},    // receptor
    {1, 1, {15, 0, 0, 0}},    // emitter
    {1, 2, {13, 15, 17, 19}}, // reaction: reactants and products
    {1, 4, {12, 0, 0, 0}},    // initial concentration
    {1, 5, {19, 21, 23, 25}}, // neuroemitter
    {2, 0, {17, 19, 21, 23}}, // stimulus
}};

// The unused zeros in a row are searched too, which is harmless because the caller asks only about
// offsets from 10 up.
bool IsDna3ChemicalByte(std::uint8_t type, std::uint8_t subtype, std::uint64_t offset)
{
    for (const ChemicalOffsets& gene : Dna3ChemicalBytes)
        if (gene.type == type && gene.subtype == subtype)
            return std::find(gene.offsets.begin(), gene.offsets.end(), offset) != gene.offsets.end();
    return false;
}

// Offsets count from the marker's "g". Offset 11 is tested before the gene type, so it is a
// variant byte in all DNA3 genes.
MutationProtection Dna3Protection(std::uint8_t type, std::uint8_t subtype, std::uint64_t offset)
{
    if (offset == 11)
        return MutationProtection::Variant;
    if (type == 2 && subtype == 2 && offset == 14)
        return MutationProtection::CrossSpeciesAppearance;
    // A lobe's name and tissue, and the names of the lobes a tract joins.
    if (type == 0 && subtype == 0 && ((offset >= 12 && offset <= 15) || offset == 28))
        return MutationProtection::Gorf;
    if (type == 0 && subtype == 2 && ((offset >= 14 && offset <= 17) || (offset >= 24 && offset <= 27)))
        return MutationProtection::Gorf;
    return MutationProtection::None;
}

// The last marker at or before the offset owns it. With markers {4, 60, 130}, offset 60 gives gene
// 1 and offset 59 gives gene 0. An offset at or past the final entry, which is the end offset,
// gives the number of genes, so users of the index must check its range.
std::uint64_t GeneIndexOf(const std::vector<std::uint64_t>& markers, std::uint64_t offset)
{
    const auto after = std::upper_bound(markers.begin(), markers.end(), offset);
    return after == markers.begin() ? 0 : static_cast<std::uint64_t>(after - markers.begin() - 1);
}

void CollectMutableBytes(MutationContext& context)
{
    const std::span<const std::uint8_t> image(context.savedBytes);
    const std::uint64_t first = context.geneMarkers.front();
    // The parents' monikers of a leading genus gene never mutate, whichever gene holds the bytes.
    const std::uint64_t monikerStart = first + context.headerSize + 1;
    // With the first marker at 4 and a header of 12 bytes, for instance, the skipped range in DNA3
    // is 17 to 80.
    const std::uint64_t monikerEnd = monikerStart + (context.gameNumber == 3 ? 64u : 8u);
    const bool laterEngine = context.gameNumber == 3;
    auto add = [&](std::uint64_t offset, std::uint8_t weighting, bool chemical, MutationProtection protection)
    {
        if (offset >= monikerStart && offset < monikerEnd)
            return;
        context.mutableBytes.push_back(
            {offset, GeneIndexOf(context.geneMarkers, offset), weighting, chemical, protection});
    };

    // This walk looks for the next marker 10 bytes after the current one, while the marker list
    // steps by the header size. The two can therefore see different markers, which is why add
    // looks the gene index up by offset instead of counting loop rounds.
    std::uint64_t gene = first;
    // The walk ends at an end marker. The 14-byte test covers the fixed reads below, up to gene +
    // 10.
    while (IsGeneMarkerAt(image, gene) && gene + 14 <= image.size())
    {
        const std::optional<std::uint64_t> next = FindMarker(image, gene + 10);
        // A gene that no marker follows adds no bytes, since its end is unknown.
        if (!next)
            break;
        if (image[gene + 9] & GeneFlags::Mutable)
        {
            const std::uint8_t weighting = context.gameNumber >= 2 ? image[gene + 10] : 0;
            const std::uint8_t type = image[gene + 4];
            const std::uint8_t subtype = image[gene + 5];
            // Byte 9 holds the flags and is left out, as are the marker and bytes 4 to 7. Adding
            // byte 8 before the bytes from 10 on keeps the list ascending.
            add(gene + 8, weighting, false, MutationProtection::None);
            for (std::uint64_t offset = gene + 10; offset < *next; ++offset)
            {
                const std::uint64_t within = offset - gene;
                if (laterEngine)
                    add(offset, weighting, IsDna3ChemicalByte(type, subtype, within),
                        Dna3Protection(type, subtype, within));
                else
                    add(offset, weighting, false, MutationProtection::None);
            }
        }
        gene = *next;
    }
}

// The share of Ostrand Edition offset moves that a clamp at 0 or 255 turns into no change.
double BoundaryLoss(float degree)
{
    // The loop visits the 32768 even values that a mask base can have and counts those whose mask
    // is small enough for an offset move. At degree 1 the exponent is 1 and the bases 0 to 1926
    // qualify, which makes 964 values.
    int small = 0;
    for (std::uint32_t even = 0; even <= 65534; even += 2)
        if (OstrandMaskValue(static_cast<float>(even) / 65535.0f, degree) < OstrandOffsetMaskLimit)
            ++small;
    // Half of the moves go outward from the limit and are lost, hence the factor 0.5: 964 / 32768
    // * 0.5 is about 0.0147.
    return static_cast<double>(small) / 32768.0 * 0.5;
}

} // namespace

std::uint8_t MutationParameterByte(float value)
{
    // Adding 0.5 makes the cast round to nearest: 0.5 becomes 128. A value of 1 gives 255.5, so
    // the clamp must come before the cast to keep the result within a byte.
    const float scaled = std::fmaf(value, 255.0f, 0.5f);
    return static_cast<std::uint8_t>(std::clamp(scaled, 0.0f, 255.0f));
}

std::vector<std::uint64_t> FindGeneMarkers(std::span<const std::uint8_t> image, std::uint64_t start,
                                           std::uint64_t headerSize)
{
    std::vector<std::uint64_t> markers;
    std::optional<std::uint64_t> found = FindMarker(image, start);
    while (found && image[*found + 3] == AsByte('e'))
    {
        markers.push_back(*found);
        found = FindMarker(image, *found + headerSize);
    }
    // This entry is added even when no gene was found, so the list is never empty: callers may
    // take its front, and its size less one is the number of genes.
    markers.push_back(found ? *found : image.size());
    return markers;
}

MutationContext PrepareMutationContext(const Genome& genome)
{
    const GameVersion* version = genome.GetGameVersion();
    if (!version)
    {
        MutationContext context;
        context.error = "The genome has no game version.";
        return context;
    }
    std::vector<bool> geneMutable;
    geneMutable.reserve(genome.GetGeneCount());
    for (std::size_t position = 0; position < genome.GetGeneCount(); ++position)
        geneMutable.push_back((genome.GetGene(position)->GetFlags() & GeneFlags::Mutable) != 0);

    GenomeWriter writer;
    ByteVector image = writer.Serialize(genome);
    // An empty image means that serializing failed. The gene bits are still handed over, so genes
    // can be counted in a context that has an error.
    if (image.empty())
    {
        MutationContext context;
        context.gameNumber = version->GetVersionNumber();
        context.targetGame = genome.GetTargetGame();
        context.geneMutable = std::move(geneMutable);
        context.error = writer.GetError();
        return context;
    }
    return PrepareMutationContextFromImage(std::move(image), *version, genome.GetTargetGame(),
                                           std::move(geneMutable));
}

MutationContext PrepareMutationContextFromImage(ByteVector image, const GameVersion& version,
                                                TargetGame targetGame, std::vector<bool> geneMutable)
{
    MutationContext context;
    context.gameNumber = version.GetVersionNumber();
    context.targetGame = targetGame;
    context.geneMutable = std::move(geneMutable);
    context.savedBytes = std::move(image);
    // The search begins behind the four-byte file marker where the version has one.
    context.markerSearchStart = version.HasFileMarker() ? 4u : 0u;
    context.headerSize = static_cast<std::uint64_t>(version.GetGeneHeaderSize());
    context.geneMarkers = FindGeneMarkers(context.savedBytes, context.markerSearchStart, context.headerSize);
    const std::size_t markerCount = context.geneMarkers.size() - 1;
    // Gene indexes taken from the image are used on per-gene lists in genome order. With unequal
    // counts they could point at the wrong gene, so no mutable bytes are collected.
    if (markerCount != context.geneMutable.size())
    {
        context.error = "The genome's saved bytes hold " + std::to_string(markerCount) + " genes, not " +
                        std::to_string(context.geneMutable.size()) + ".";
        return context;
    }
    CollectMutableBytes(context);
    return context;
}

std::vector<bool> MutationContext::SelectGenes(const MutationParameters& parameters) const
{
    std::vector<bool> selected(geneMutable.size(), parameters.allGenes);
    if (!parameters.allGenes)
        for (std::uint64_t position : parameters.selectedGenes)
            if (position < selected.size())
                selected[position] = true;
    return selected;
}

bool MutationContext::IsProtected(const MutableByte& byte, const MutationParameters& parameters) const
{
    // The stock engine rules override the switches. DNA1 and DNA2 bytes are collected with no
    // protection, so they fall through to false.
    if (gameNumber == 3 && parameters.vanillaEngine)
        return false;
    switch (byte.protection)
    {
    case MutationProtection::Variant:
        return parameters.preventVariantMutations;
    case MutationProtection::Gorf:
        return parameters.preventGorf;
    case MutationProtection::CrossSpeciesAppearance:
        return parameters.preventCrossSpeciesAppearanceMutations;
    case MutationProtection::None:
        break;
    }
    return false;
}

std::size_t MutationContext::CountSelectedGenes(const MutationParameters& parameters,
                                                std::size_t* mutableCount) const
{
    const std::vector<bool> selected = SelectGenes(parameters);
    std::size_t count = 0;
    std::size_t mutableSelected = 0;
    for (std::size_t position = 0; position < selected.size(); ++position)
    {
        if (!selected[position])
            continue;
        ++count;
        if (geneMutable[position])
            ++mutableSelected;
    }
    // The selected count includes immutable genes; the caller learns of the difference only
    // through this optional output.
    if (mutableCount)
        *mutableCount = mutableSelected;
    return count;
}

// Sums the chance of a change over the selected, unprotected bytes. No random draw is made, so
// equal parameters give equal results.
double MutationContext::EstimateCodonChanges(const MutationParameters& parameters) const
{
    const std::uint8_t chanceByte = MutationParameterByte(parameters.chance);
    // Only these rules move chemical numbers by a clamped offset. Elsewhere the loss is zero and
    // the 32768-step loop is skipped.
    const bool offsetMoves =
        gameNumber == 3 && !parameters.vanillaEngine && parameters.useOffsetChemicalMutations;
    const double boundaryLoss = offsetMoves ? BoundaryLoss(parameters.degree) : 0.0;
    const std::vector<bool> selected = SelectGenes(parameters);
    double expected = 0.0;
    for (const MutableByte& byte : mutableBytes)
    {
        if (byte.geneIndex >= selected.size() || !selected[byte.geneIndex] || IsProtected(byte, parameters))
            continue;
        // The fraction below is 21 * 255 over 32768 * 256. Chance, degree and weighting play no
        // part in DNA1.
        if (gameNumber == 1)
        {
            // 21 in 32768 draws mutate, and 255 in 256 of the bit masks are not empty.
            expected += 5355.0 / 8388608.0;
            continue;
        }
        // Weighting 128 and chance byte 128 give a limit of 1200, and (1200 + 32768) / 1201 is 28,
        // so the byte is hit in 28 of 32768 draws.
        double probability =
            static_cast<double>(MutationHitCount(MutationChanceLimit(byte.weighting, chanceByte))) / 32768.0;
        const std::uint8_t value = savedBytes[byte.offset];
        // Only a value already at a limit can stay the same after an offset move, because the step
        // is at least 1. A value of 254 moved up by 5 still changes, to 255.
        if (byte.isChemical && (value == 0 || value == 255))
            probability *= 1.0 - boundaryLoss;
        expected += probability;
    }
    return expected;
}
