/*
 * Splits a genome's DNA bytes into genes that run from marker to marker. StrandFromGenome
 * serializes a genome and hands the bytes to ReadStrand, which can also be given DNA directly.
 * ReadStrand picks the version from the first four bytes, records where the header-stepping scan
 * sees genes, then walks the markers itself and links each gene to its place in that scan.
 */
#include "analysis/crossover/CrossoverStrand.h"

#include "model/DnaFormat.h"
#include "model/GameVersion.h"
#include "model/GameVersionRegistry.h"
#include "model/GenomeWriter.h"

namespace Crossover
{
namespace
{
// Reads four bytes unchecked, so the caller must have ruled out shorter DNA first.
bool IsFileMarker(std::span<const std::uint8_t> dna, const char* marker)
{
    return dna[0] == marker[0] && dna[1] == marker[1] && dna[2] == marker[2] && dna[3] == marker[3];
}

const GameVersion* VersionOfFileMarker(std::span<const std::uint8_t> dna)
{
    const GameVersionRegistry& versions = GameVersionRegistry::Instance();
    if (IsFileMarker(dna, "gene"))
        return versions.GetByNumber(1);
    if (IsFileMarker(dna, "dna2"))
        return versions.GetByNumber(2);
    if (IsFileMarker(dna, "dna3"))
        return versions.GetByNumber(3);
    return nullptr;
}

// The game's own scan: each gene marker found moves the search past that gene's header, so a
// marker inside a header is never seen.
bool ScanGeneMarkers(std::span<const std::uint8_t> dna, std::size_t start, std::size_t headerSize,
                     std::vector<std::size_t>& scan)
{
    std::size_t from = start;
    for (;;)
    {
        const std::size_t found = DnaFormat::FindNextMarker(dna, from);
        if (found == DnaFormat::NoMarker)
            return false;
        if (DnaFormat::IsEndMarkerAt(dna, found))
            return true;
        scan.push_back(found);
        from = found + headerSize;
    }
}
} // namespace

bool ReadStrand(std::span<const std::uint8_t> dna, Strand& strand, std::string& error)
{
    strand = Strand{};
    if (dna.size() < DnaFormat::MarkerSize)
    {
        error = "The genome is shorter than a marker.";
        return false;
    }
    const GameVersion* version = VersionOfFileMarker(dna);
    if (!version)
    {
        error = "The genome doesn't start with 'gene', 'dna2' or 'dna3'.";
        return false;
    }
    const std::size_t start = version->HasFileMarker() ? DnaFormat::MarkerSize : 0;
    std::vector<std::size_t> scan;
    if (!ScanGeneMarkers(dna, start, static_cast<std::size_t>(version->GetGeneHeaderSize()), scan))
    {
        error = "The genome has no 'gend' marker.";
        return false;
    }
    // Every generation's walk looks for the next marker 10 bytes on, whatever its header size.
    constexpr std::size_t WalkStep = 10;
    std::size_t cursor = 0;
    std::size_t i = start;
    // An end marker right at the start gives a strand with no genes, which still counts as
    // success.
    while (!DnaFormat::IsEndMarkerAt(dna, i))
    {
        const std::size_t next = DnaFormat::FindNextMarker(dna, i + WalkStep);
        if (next == DnaFormat::NoMarker)
        {
            error = "The gene at byte " + std::to_string(i) + " isn't followed by a 'gene' or 'gend' marker.";
            return false;
        }
        // Both passes go forward, so one cursor is enough to pair them. With a header size of 12
        // and markers at 4, 14 and 34, the scan resumes at 16 and holds 4 and 34, so the walk's
        // three genes get 0, -1 and 1.
        while (cursor < scan.size() && scan[cursor] < i)
            ++cursor;
        StrandGene gene;
        // The next marker lies at least 10 bytes on, so bytes up to i + 9 exist.
        gene.type = dna[i + 4];
        gene.subtype = dna[i + 5];
        gene.id = dna[i + 6];
        gene.flags = dna[i + 9];
        gene.byteLength = static_cast<std::int32_t>(next - i);
        gene.scanIndex = cursor < scan.size() && scan[cursor] == i ? static_cast<std::int32_t>(cursor) : -1;
        strand.genes.push_back(gene);
        i = next;
    }
    // Set only after the whole walk: a failure partway leaves version 0, though genes may already
    // hold entries.
    strand.version = version->GetVersionNumber();
    strand.byteLength = dna.size() - start;
    return true;
}

bool StrandFromGenome(const Genome& genome, Strand& strand, std::string& error,
                      std::vector<std::size_t>* geneStarts)
{
    GenomeWriter writer;
    const ByteVector dna = writer.Serialize(genome);
    if (dna.empty())
    {
        strand = Strand{};
        error = writer.GetError().empty() ? "The genome can't be written." : writer.GetError();
        return false;
    }
    // Filled before the read, so the offsets are set even if ReadStrand then fails. They count
    // from the first byte, file marker included, unlike the strand's byteLength.
    if (geneStarts)
        *geneStarts = writer.GetGeneStarts();
    return ReadStrand(dna, strand, error);
}

} // namespace Crossover
