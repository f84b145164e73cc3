#pragma once

#include <cstdint>
#include <string>

class Gene;
class Genome;

// Stand-in until the receptor and emitter loci are built: tissues and loci have no names yet
// and no receptor or emitter finds the reaction it belongs to.

enum class LocusKind : std::int32_t
{
    Receptor = 0,
    Emitter = 1,
};

// "Tissue " and the number when the tissue has no name.
std::string GetTissueName(std::uint8_t organ, std::uint8_t tissue, const Genome* genome);
// "Locus " and the number when the locus has no name.
std::string GetLocusName(std::uint8_t organ, std::uint8_t tissue, std::uint8_t locus, LocusKind kind,
                         const Genome* genome);
// The reaction gene the receptor or emitter at the position belongs to, or null.
const Gene* FindCurrentReactionGene(const Genome* genome, int position);
