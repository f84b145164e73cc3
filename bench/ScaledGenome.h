#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "io/GenomeFile.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/GenomeWriter.h"

// A genome of the shared fixtures, found where BRANNOCK_FIXTURES points or beside the project.
inline std::filesystem::path FixtureGenomePath(const char* name)
{
    std::filesystem::path root = BRANNOCK_FIXTURES_DEFAULT;
    if (const char* configured = std::getenv("BRANNOCK_FIXTURES"); configured && *configured)
        root = configured;
    return root / "genomes" / name;
}

enum class RepeatedBrains
{
    Kept,
    // Only the first copy keeps the brain: a large genome has more chemistry, not hundreds of
    // brains (the relative update time of a brain gene is worked out against every other one).
    FirstCopyOnly,
};

// The fixture's genes repeated until the genome holds that many, each copy a gene of its own;
// empty when the fixture cannot be read.
inline std::unique_ptr<Genome> ScaledGenome(const char* name, std::size_t genes,
                                            RepeatedBrains brains = RepeatedBrains::Kept)
{
    Genome original;
    GenomeReader reader;
    auto scaled = std::make_unique<Genome>();
    if (!LoadGenomeFile(reader, FixtureGenomePath(name).string(), original) || original.GetGeneCount() == 0)
        return scaled;
    scaled->SetGameVersion(original.GetGameVersion());
    GenomeBatchUpdateScope batch(scaled.get());
    for (bool first = true; scaled->GetGeneCount() < genes; first = false)
    {
        for (std::size_t p = 0; p < original.GetGeneCount() && scaled->GetGeneCount() < genes; ++p)
        {
            if (!first && brains == RepeatedBrains::FirstCopyOnly && original.GetGene(p)->GetType() == 0)
                continue;
            std::unique_ptr<Gene> copy = original.GetGene(p)->Clone();
            copy->AssignFreshUniqueID();
            scaled->AddGene(std::move(copy));
        }
    }
    return scaled;
}

// The genome saved under the file name in a folder of the temporary folder named for the bench and
// the process. The caller removes the folder.
inline std::string WriteBenchGenomeFile(const Genome& genome, const char* folderName, const char* fileName)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (std::string(folderName) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / fileName).string();
    GenomeWriter writer(genome.GetGameVersion());
    SaveGenomeFile(writer, path, genome);
    return path;
}

// The scaled genome saved as "scaled.gen" by WriteBenchGenomeFile; empty when the fixture cannot
// be read.
inline std::string WriteScaledGenomeFile(const char* name, std::size_t genes, RepeatedBrains brains,
                                         const char* folderName)
{
    const auto genome = ScaledGenome(name, genes, brains);
    if (genome->GetGeneCount() == 0)
        return {};
    return WriteBenchGenomeFile(*genome, folderName, "scaled.gen");
}

// A copy with the generation of every hundredth gene raised: the other side of a comparison that
// differs in a hundredth of its genes.
inline std::unique_ptr<Genome> EveryHundredthGeneEdited(const Genome& genome)
{
    std::unique_ptr<Genome> copy = genome.Clone();
    for (std::size_t position = 0; position < copy->GetGeneCount(); position += 100)
        copy->GetGene(position)->SetGeneration(
            static_cast<std::uint8_t>(copy->GetGene(position)->GetGeneration() + 1));
    return copy;
}
