/*
 * Writes a genome to bytes, reads them into a second genome and reports the errors of that
 * reading. If either step fails, the given list is kept and only its engine read issues are
 * replaced.
 */
#include "model/SavedGenomeAnalysis.h"

#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/GenomeWriter.h"

void AnalyseSavedGenome(const Genome& genome, GeneticErrorList& errors)
{
    GenomeWriter writer;
    const ByteVector saved = writer.Serialize(genome);
    if (!saved.empty())
    {
        GenomeReader reader;
        Genome reread;
        if (reader.LoadFromBytes(saved, reread))
        {
            reread.SetTargetGame(genome.GetTargetGame());
            GeneticErrorList found = reader.GetGeneticErrors();
            reread.AddEngineReadIssues(found);
            errors = std::move(found);
            return;
        }
    }
    // The old engine read issues go first, so the ones described below don't pile up on them.
    errors.RemoveEngineReadIssues();
    const GameVersion* version = genome.GetGameVersion();
    // Serializing single genes takes a version; without one, just the remaining errors stay.
    if (!version)
        return;
    std::vector<ByteVector> geneBytes;
    geneBytes.reserve(genome.GetGeneCount());
    for (std::size_t p = 0; p < genome.GetGeneCount(); ++p)
        geneBytes.push_back(SerializeGeneDNA(*genome.GetGene(p), version));
    genome.DescribeEngineReads(geneBytes, {}, errors);
}
