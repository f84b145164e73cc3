#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Gene;
class GameVersion;
class Genome;

// What a receptor reads and an emitter writes: an (organ, tissue, locus) address whose names and
// help keys depend on the generation, on the kind of gene and, for the brain of DNA1 and DNA2
// genomes, on the genome's own lobes and the user's neuron names. A missing game version counts
// as the later engine (DNA3). Nothing here fails: numbers out of range get fallback names.

enum class LocusKind : int
{
    Receptor = 0,
    Emitter = 1,
};

// The help keys of the sensorimotor emitter loci 0 to 13.
extern const std::array<std::string_view, 14> LocusKeyTable;

// One lobe a DNA1/DNA2 engine builds, as the brain loci see it.
struct LocusLobe
{
    std::int32_t neuronCount = 0;
    // The lobe feeds the DNA2 perception lobe.
    bool perceptible = false;
};

// What the loci read of a genome's brain; the brain lobe helpers answer it.
class LocusBrainSource
{
public:
    virtual ~LocusBrainSource() = default;
    // The lobes the genome's DNA1/DNA2 engine builds, in lobe order; empty for DNA3.
    virtual std::vector<LocusLobe> GetLobeLayout(const Genome* genome) const = 0;
    // The names of the genome's brain tissues (lobe numbers), one per number.
    virtual std::vector<std::string> GetTissueNames(const Genome* genome,
                                                    const GameVersion* version) const = 0;
};

const LocusBrainSource& DefaultLocusBrainSource();

// The generation's names of the loci of an (organ, tissue) pair, without any genome; empty for an
// organ above 3 or a creature tissue above 5.
std::vector<std::string> GetLocusNames(int organ, int tissue, LocusKind kind, const GameVersion* version);
// As GetLocusNames, except that the brain of a DNA1/DNA2 genome lists the neurons of its lobe.
std::vector<std::string> BuildLocusNameList(int organ, int tissue, LocusKind kind, const GameVersion* version,
                                            const Genome* genome,
                                            const LocusBrainSource& brain = DefaultLocusBrainSource());
std::string GetLocusName(std::uint8_t organ, std::uint8_t tissue, std::uint8_t locus, LocusKind kind,
                         const Genome* genome, const LocusBrainSource& brain = DefaultLocusBrainSource());
std::string GetTissueName(std::uint8_t organ, std::uint8_t tissue, const Genome* genome,
                          const LocusBrainSource& brain = DefaultLocusBrainSource());
// The tissue the game uses: DNA1/DNA2 brains wrap it around their number of lobes.
unsigned WrapTissueIndex(std::uint8_t organ, std::uint8_t tissue, const Genome* genome,
                         const LocusBrainSource& brain = DefaultLocusBrainSource());
// "name (stored)" when the game reads the stored number as another.
std::string AppendRawValueIfDifferent(const std::string& name, int effective, int stored);

// The help key of a locus ("locus/clock" ...); "locus" alone when there is no better one.
std::string GetReceptorLocusKey(int organ, int tissue, int locus, const GameVersion* version);
std::string GetEmitterLocusKey(int organ, int tissue, int locus, const GameVersion* version,
                               const Genome* genome,
                               const LocusBrainSource& brain = DefaultLocusBrainSource());

// The reaction gene a receptor or emitter at that position attaches to on the organ "Current
// Reaction": the nearest expressed reaction before it in the same organ that switches on at the
// same life stage; null when there is none.
Gene* FindCurrentReactionGene(const Genome* genome, int position);

// A DNA3 brain variable name (0 to 7) of the shared version of that number; "Invalid" otherwise.
std::string GetVariableNameForVersion(int index, const GameVersion* version);
