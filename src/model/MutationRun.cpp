/*
 * Simulates one breeding mutation on a copy of a prepared context's bytes and reads the result
 * back into a genome. A single seeded generator serves the whole run, and the bytes are visited in
 * ascending order, so the outcome depends on the exact sequence of draws: adding, dropping or
 * reordering a draw changes the results for a given seed. The engine's rules are chosen per byte
 * from the game number and the parameters. Afterwards the markers are searched again and compared
 * with the context's, before the reader takes over the bytes.
 */
#include "model/MutationRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/MutationRules.h"

namespace
{

// One run's source of draws and the parts of a draw the engines use.
class MutationDraws
{
public:
    explicit MutationDraws(MutationSeed seed)
    {
        // Both the seed sequence and the generator are fully specified by the C++ standard, so the
        // same two words give the same draws on any platform.
        std::seed_seq sequence{seed.randomWord, seed.clockWord};
        generator.seed(sequence);
    }
    std::uint32_t Draw() { return static_cast<std::uint32_t>(generator()); }
    // The top 15 bits, 0 to 32767.
    std::uint32_t Draw15() { return Draw() >> 17; }

private:
    std::mt19937 generator;
};

// Creatures 1: 21 in 32768 bytes flip one bit, bit k with chance 1 in 2^(k+1).
std::uint8_t MutateCreatures1Byte(std::uint8_t value, MutationDraws& draws)
{
    // The multiples of 1601 from 0 to 32020 are the 21 draws that pass.
    if (draws.Draw15() % 1601 != 0)
        return value;
    std::uint8_t mask = 0;
    // One draw is used per bit until one comes up set. If all eight are clear, which has a chance
    // of 1 in 256, the mask stays 0 and the byte keeps its value.
    for (int bit = 0; bit < 8; ++bit)
    {
        const bool set = (draws.Draw() >> 17) & 1u;
        if (set)
        {
            mask = static_cast<std::uint8_t>(1u << bit);
            break;
        }
    }
    return static_cast<std::uint8_t>(value ^ mask);
}

// The shifted product is 0 exactly when it is below 32768. At most it is 32767 * 4801, which fits
// in 32 bits. With weighting 255 and chance byte 255 the limit is 0 and each draw hits.
bool ChanceHits(const MutableByte& byte, std::uint8_t chanceByte, MutationDraws& draws)
{
    const std::uint32_t limit = MutationChanceLimit(byte.weighting, chanceByte);
    return ((draws.Draw15() * (limit + 1u)) >> 15) == 0;
}

// Creatures 2 and the stock later engine: a mask from the base raised to a power the degree sets.
std::uint8_t ApplyDegreeMask(std::uint8_t value, float base, std::uint8_t degreeByte)
{
    // Degree byte 255 gives exponent 1 and degree byte 0 gives 128. For a base of 0.5 the mask is
    // then 127 in the first case; in the second the power rounds down to 0 and is raised to 1, so
    // that a hit still flips a bit.
    const double exponent = 1.0 + (255.0 - degreeByte) * 127.0 / 255.0;
    const int mask = std::max(1, static_cast<int>(255.0 * std::pow(static_cast<double>(base), exponent)));
    return static_cast<std::uint8_t>(value ^ mask);
}

std::uint8_t MutateOstrandByte(std::uint8_t value, const MutableByte& byte,
                               const MutationParameters& parameters, MutationDraws& draws)
{
    const int mask = OstrandMaskValue(LaterEngineMaskBase(draws.Draw()), parameters.degree);
    // Large masks, bytes without a chemical number and a switched-off offset rule all take the
    // plain bit flip, which uses no further draws.
    if (mask >= OstrandOffsetMaskLimit || !byte.isChemical || !parameters.useOffsetChemicalMutations)
        return static_cast<std::uint8_t>(value ^ mask);
    // A mask of 1 to 7 plus 0 to 4 gives a step of 1 to 11. Mask 2 with a draw of 20000 gives 2 +
    // 3 = 5.
    const int step = mask + static_cast<int>(draws.Draw15() * 5u / 32768u);
    const bool down = (draws.Draw() >> 31) != 0;
    // The sum is clamped as an int before the cast, so 3 moved down by 5 becomes 0 and doesn't
    // wrap to 254.
    return static_cast<std::uint8_t>(std::clamp(down ? value - step : value + step, 0, 255));
}

std::string MarkerWarning(const std::vector<std::uint64_t>& before, const std::vector<std::uint64_t>& after)
{
    if (before == after)
        return {};
    const std::size_t shorter = std::min(before.size(), after.size());
    // The first differing entry is the new marker, and the gene before it contains it. For {4, 60,
    // 130} turned into {4, 60, 95, 130} this stops at 2, which names gene 1 counted from 0.
    std::size_t differing = 0;
    while (differing < shorter && before[differing] == after[differing])
        ++differing;
    const std::string gene = std::to_string(static_cast<long long>(differing) - 1);
    // The last entry of a list is the end offset, so a difference there means an end marker. {4,
    // 60, 95} would take that branch with the gene count unchanged.
    std::string text = differing + 1 < after.size()
                           ? "A mutation formed a gene marker inside gene " + gene +
                                 ", which the engines read as the start of another gene."
                           : "A mutation formed an end-of-genome marker inside gene " + gene +
                                 ", where the engines stop reading the genome.";
    if (before.size() != after.size())
        text += " The genome now holds " + std::to_string(after.size() - 1) + " genes instead of " +
                std::to_string(before.size() - 1) + ".";
    else
        text += " The genome still holds " + std::to_string(before.size() - 1) + " genes.";
    return text;
}

} // namespace

MutationSeed MakeFreshMutationSeed()
{
    std::random_device device;
    const auto clock = std::chrono::steady_clock::now().time_since_epoch();
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(clock).count();
    return {static_cast<std::uint32_t>(device()), static_cast<std::uint32_t>(nanoseconds & 0xFFFFFFFF)};
}

MutationResult MutateGenomeBytes(const MutationContext& context, const MutationParameters& parameters,
                                 Genome& mutated)
{
    return MutateGenomeBytes(context, parameters, mutated, MakeFreshMutationSeed());
}

MutationResult MutateSavedBytes(const MutationContext& context, const MutationParameters& parameters,
                                MutationSeed seed, ByteVector& bytes)
{
    MutationResult result;
    // Whatever the caller's buffer held is replaced.
    bytes = context.savedBytes;
    MutationDraws draws(seed);
    const std::uint8_t chanceByte = MutationParameterByte(parameters.chance);
    const std::uint8_t degreeByte = MutationParameterByte(parameters.degree);
    const std::vector<bool> selected = context.SelectGenes(parameters);
    std::vector<bool> changed(selected.size(), false);

    for (const MutableByte& byte : context.mutableBytes)
    {
        // Bytes skipped here use no draw, so changing the selection or a protection switch also
        // changes what the same seed does to later bytes.
        if (byte.geneIndex >= selected.size() || !selected[byte.geneIndex] ||
            context.IsProtected(byte, parameters))
            continue;
        std::uint8_t& value = bytes[byte.offset];
        const std::uint8_t before = value;
        // DNA1 makes its own chance test, so it must be handled before ChanceHits, which uses up a
        // draw.
        if (context.gameNumber == 1)
            value = MutateCreatures1Byte(value, draws);
        else if (!ChanceHits(byte, chanceByte, draws))
            continue;
        else if (context.gameNumber == 2)
            value = ApplyDegreeMask(value, static_cast<float>(draws.Draw15()) / 32767.0f, degreeByte);
        else if (parameters.vanillaEngine)
            value = ApplyDegreeMask(value, LaterEngineMaskBase(draws.Draw()), degreeByte);
        else
            value = MutateOstrandByte(value, byte, parameters, draws);
        // An empty DNA1 mask or a clamped offset move can leave the value as it was; such a hit
        // isn't counted. A changed byte counts once, however many bits differ.
        if (value != before)
        {
            ++result.totalMutations;
            changed[byte.geneIndex] = true;
        }
    }
    for (std::size_t position = 0; position < changed.size(); ++position)
        if (changed[position])
            result.changedGenes.push_back(position);
    result.genesAffected = static_cast<std::int32_t>(result.changedGenes.size());
    return result;
}

MutationResult MutateGenomeBytes(const MutationContext& context, const MutationParameters& parameters,
                                 Genome& mutated, MutationSeed seed)
{
    // The byte mutation requires a usable context, so a failed one ends here and leaves the genome
    // untouched.
    if (!context.error.empty())
    {
        MutationResult failed;
        failed.error = context.error;
        return failed;
    }
    ByteVector bytes;
    MutationResult result = MutateSavedBytes(context, parameters, seed, bytes);
    // The search must use the context's start and header size, or the two lists couldn't be
    // compared. It also has to run before the bytes are moved into the reader.
    result.markerWarning = MarkerWarning(
        context.geneMarkers, FindGeneMarkers(bytes, context.markerSearchStart, context.headerSize));

    GenomeReader reader;
    if (!reader.LoadFromBytes(std::move(bytes), mutated))
    {
        // The counts and the marker warning stay in the result beside the error.
        result.error = "The mutated genome didn't load: " + reader.GetError();
        return result;
    }
    mutated.SetTargetGame(context.targetGame);
    GeneticErrorList errors = reader.GetGeneticErrors();
    // The list is completed before it is moved into the genome and must not be used afterwards.
    mutated.AddEngineReadIssues(errors);
    mutated.SetGeneticErrors(std::move(errors));
    return result;
}
