/*
 * Names tissues and loci by their number alone and finds no reaction gene, whatever the arguments
 * are.
 */
#include "model/Loci.h"

std::string GetTissueName(std::uint8_t, std::uint8_t tissue, const Genome*)
{
    return "Tissue " + std::to_string(tissue);
}

std::string GetLocusName(std::uint8_t, std::uint8_t, std::uint8_t locus, LocusKind, const Genome*)
{
    return "Locus " + std::to_string(locus);
}

const Gene* FindCurrentReactionGene(const Genome*, int)
{
    return nullptr;
}
