#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/MutationContext.h"

class Genome;

// The outcome of one simulated mutation.
struct MutationResult
{
    // Candidate bytes whose value differs after the run.
    std::int32_t totalMutations = 0;
    std::int32_t genesAffected = 0;
    // Positions of the genes with a changed byte, ascending.
    std::vector<std::uint64_t> changedGenes;
    // Says where a mutation formed a marker inside a gene; empty when the markers stayed put.
    std::string markerWarning;
    // Empty on success; else why the run gave no genome.
    std::string error;
};

// The two words a run's generator is seeded from.
struct MutationSeed
{
    std::uint32_t randomWord = 0;
    std::uint32_t clockWord = 0;
};

// A nondeterministic word and the low bits of a monotonic clock, new for every run.
MutationSeed MakeFreshMutationSeed();

// One breeding-time mutation of the context's bytes by the rules of its genome's engine, read back
// into the empty genome. The context is only read, so every run starts from the same bytes.
MutationResult MutateGenomeBytes(const MutationContext& context, const MutationParameters& parameters,
                                 Genome& mutated);
// The same with a given seed, so that a run can be repeated.
MutationResult MutateGenomeBytes(const MutationContext& context, const MutationParameters& parameters,
                                 Genome& mutated, MutationSeed seed);

// The mutation of a copy of the context's bytes alone, without the marker check and the read-back:
// the result's counts, with the mutated image in bytes. The context must have no error.
MutationResult MutateSavedBytes(const MutationContext& context, const MutationParameters& parameters,
                                MutationSeed seed, ByteVector& bytes);
