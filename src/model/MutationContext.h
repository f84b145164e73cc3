#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/TargetGame.h"
#include "utils/Bytes.h"

class GameVersion;
class Genome;

// What the user chose for one mutation: the parents' chance and degree, the engine's rules and the
// genes that may mutate.
struct MutationParameters
{
    float chance = 0.5f;
    float degree = 0.5f;
    // A DNA3 genome follows the stock C3/DS rules; the four Ostrand Edition switches are ignored.
    bool vanillaEngine = false;
    bool preventVariantMutations = true;
    bool preventGorf = true;
    bool preventCrossSpeciesAppearanceMutations = false;
    bool useOffsetChemicalMutations = true;
    // When false only the positions in selectedGenes may mutate; they are kept either way.
    bool allGenes = true;
    std::vector<std::uint64_t> selectedGenes;
};

// Which Ostrand Edition switch keeps a DNA3 byte from mutating.
enum class MutationProtection : std::uint8_t
{
    None = 0,
    Variant = 1,
    Gorf = 2,
    CrossSpeciesAppearance = 3,
};

// One byte of the saved image that a breeding engine may change.
struct MutableByte
{
    std::uint64_t offset = 0;
    std::uint64_t geneIndex = 0;
    // The gene's saved mutability weighting; 0 in DNA1, which has none.
    std::uint8_t weighting = 0;
    // Holds a chemical number (DNA3 only).
    bool isChemical = false;
    MutationProtection protection = MutationProtection::None;
};

// A genome's DNA image as the games read it, with every byte that their mutation may change.
// Prepared once and only read afterwards, so one context serves any number of runs.
struct MutationContext
{
    std::int32_t gameNumber = 0;
    TargetGame targetGame = TargetGame::Creatures3DockingStation;
    std::uint64_t markerSearchStart = 0;
    std::uint64_t headerSize = 0;
    ByteVector savedBytes;
    // One offset per gene marker, then the end offset.
    std::vector<std::uint64_t> geneMarkers;
    // Ascending by offset.
    std::vector<MutableByte> mutableBytes;
    // One bit per gene in genome order: its flag byte has the mutable bit.
    std::vector<bool> geneMutable;
    // Empty when the context is usable.
    std::string error;

    // The genes the parameters select; mutableCount, when given, gets how many of them are mutable.
    std::size_t CountSelectedGenes(const MutationParameters& parameters,
                                   std::size_t* mutableCount = nullptr) const;
    // The expected number of bytes one run changes.
    double EstimateCodonChanges(const MutationParameters& parameters) const;
    // One bit per gene: may it mutate under the parameters.
    std::vector<bool> SelectGenes(const MutationParameters& parameters) const;
    // Whether the parameters keep the byte from mutating.
    bool IsProtected(const MutableByte& byte, const MutationParameters& parameters) const;
};

// Failures are reported in the context's error, never thrown.
MutationContext PrepareMutationContext(const Genome& genome);
// The same from a genome's saved image, with one mutable bit per gene of the genome; the image
// must hold exactly one gene marker per gene.
MutationContext PrepareMutationContextFromImage(ByteVector image, const GameVersion& version,
                                                TargetGame targetGame, std::vector<bool> geneMutable);

// The offset of every gene marker from start on, then of the end marker (or the image size when
// there is none). A marker is "gen" and then "e" or "d"; the next one is looked for a header
// after each gene marker, so one inside a gene's header is not seen.
std::vector<std::uint64_t> FindGeneMarkers(std::span<const std::uint8_t> image, std::uint64_t start,
                                           std::uint64_t headerSize);

// The chance or degree as the engine's byte 0..255.
std::uint8_t MutationParameterByte(float value);
