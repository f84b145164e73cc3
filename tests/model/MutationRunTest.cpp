/*
 * Runs mutations on prepared contexts and checks the bytes that come out. MutateSavedBytes gives
 * the changed bytes and their count, while MutateGenomeBytes also reads them back into a genome
 * and reports markers that the run formed by chance. The tests prepare a context once and then
 * repeat runs on it with numbered seeds, so their outcomes are the same each time. Counts are
 * checked against a byte by byte comparison with the context's saved bytes, and the last test ties
 * the average count to the context's own estimate.
 */
#include "model/MutationRun.h"

#include <cmath>

#include <gtest/gtest.h>

#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/GenomeWriter.h"
#include "model/genes/ReceptorGene.h"
#include "support/FactoryGenomes.h"
#include "support/Fixtures.h"
#include "support/GameVersions.h"

namespace
{

std::unique_ptr<Genome> FixtureGenome(const std::filesystem::path& path)
{
    auto genome = std::make_unique<Genome>();
    GenomeReader reader;
    // An ASSERT cannot be used in a function that returns a value, so a failed read is recorded
    // and the genome is returned as it is. Callers go on to check the context's error.
    EXPECT_TRUE(reader.LoadFromBytes(ReadFixtureBytes(path), *genome)) << reader.GetError();
    return genome;
}

// Every gene mutable with the highest weighting, so that a chance of 1 mutates every candidate.
void MakeEveryGeneMutate(Genome& genome)
{
    for (std::size_t position = 0; position < genome.GetGeneCount(); ++position)
    {
        Gene& gene = *genome.GetGene(position);
        // Sets the one bit and keeps the rest of the flags. As with the weighting, this has to
        // happen before the context is prepared, which reads both from the genome.
        gene.SetFlags(static_cast<std::uint8_t>(gene.GetFlags() | GeneFlags::Mutable));
        gene.SetMutabilityDegree(255);
    }
}

int DifferingBytes(const ByteVector& before, const ByteVector& after)
{
    int count = 0;
    // Walks the length of the first argument, so the second must be at least as long. Mutation
    // replaces bytes in place, which keeps the two the same length.
    for (std::size_t k = 0; k < before.size(); ++k)
        count += before[k] != after[k] ? 1 : 0;
    return count;
}

MutationSeed Seed(std::uint32_t number)
{
    // The second half is fixed, so the number alone picks the run, and equal numbers give equal
    // runs.
    return {number, 0x5eed};
}

} // namespace

TEST(MutationRun, a_context_with_an_error_gives_that_error_and_no_genome)
{
    Genome source;
    const MutationContext context = PrepareMutationContext(source);
    Genome mutated;
    const MutationResult result = MutateGenomeBytes(context, {}, mutated);
    EXPECT_EQ(result.error, "The genome has no game version.");
    EXPECT_EQ(result.totalMutations, 0);
    // The target genome is left as it was, here empty, so a caller has to look at the error before
    // using it.
    EXPECT_EQ(mutated.GetGeneCount(), 0u);
}

TEST(MutationRun, without_a_selected_mutable_gene_nothing_changes)
{
    auto genome = GenomeOfFactoryGenes(C3(), {{2, 1}, {1, 0}, {0, 0}});
    MakeEveryGeneMutate(*genome);
    // The other genes stay mutable at the highest weighting and chance is 1, so a run that ignored
    // the selection would change bytes in them and fail here.
    genome->GetGene(1)->SetFlags(0);
    const MutationContext context = PrepareMutationContext(*genome);
    MutationParameters parameters;
    parameters.chance = 1.0f;
    parameters.allGenes = false;
    parameters.selectedGenes = {1};
    Genome mutated;
    const MutationResult result = MutateGenomeBytes(context, parameters, mutated, Seed(1));
    EXPECT_EQ(result.totalMutations, 0);
    EXPECT_EQ(result.genesAffected, 0);
    EXPECT_TRUE(result.changedGenes.empty());
    EXPECT_EQ(result.markerWarning, "");
    EXPECT_EQ(result.error, "");
    // Unlike a context with an error, a run without changes still fills the target genome, and
    // that genome saves to the same bytes as the source.
    EXPECT_EQ(SerializeGenomeDNA(mutated), context.savedBytes);
}

// Each rule counts exactly the bytes whose value changed: a Creatures 1 mutation with an empty mask,
// or an Ostrand offset clamped at 0 or 255, is no change.
TEST(MutationRun, the_count_is_the_number_of_bytes_that_differ_under_every_rule)
{
    struct Case
    {
        const char* fixture;
        bool vanilla;
        float chance;
        float degree;
        int runs;
        // The bytes the first run changes and their new values, where pinned: the masks follow
        // the degree, which the count alone does not show.
        std::vector<std::pair<std::size_t, int>> firstRun;
    };
    // The Creatures 1 row needs more runs because a byte there changes with a chance of about
    // 0.0006 whatever the parameters say. The Creatures 3 genome appears twice, once under the
    // stock rules and once with the Ostrand ones. The pinned list belongs to its own chance and
    // degree and to seed 0; changing any of these, or the order in which random numbers are drawn,
    // gives other bytes.
    const std::vector<Case> cases = {
        {"genomes/c1-mum1.gen", false, 0.5f, 0.5f, 400, {}},
        {"genomes/c2-export.gen",
         false,
         0.9f,
         0.3f,
         20,
         {{512, 10},    {529, 4},     {1006, 1},  {1790, 4},    {1942, 19},   {2683, 1},    {6402, 25},
          {7113, 0},    {7452, 4},    {9600, 2},  {10858, 129}, {11072, 129}, {11392, 1},   {11411, 129},
          {11538, 129}, {11618, 129}, {11889, 0}, {11951, 254}, {12284, 1},   {12483, 129}, {13864, 16},
          {14131, 1},   {14227, 129}, {14699, 1}, {15089, 1},   {18888, 3}}},
        {"genomes/c3-lilo.gen", true, 0.9f, 0.3f, 20, {}},
        {"genomes/c3-lilo.gen", false, 0.9f, 0.0f, 20, {}},
    };
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(testing::Message() << entry.fixture << (entry.vanilla ? " vanilla" : ""));
        BRANNOCK_REQUIRE_FIXTURE(path, entry.fixture);
        const MutationContext context = PrepareMutationContext(*FixtureGenome(path));
        ASSERT_EQ(context.error, "");
        MutationParameters parameters;
        parameters.vanillaEngine = entry.vanilla;
        parameters.chance = entry.chance;
        parameters.degree = entry.degree;
        int total = 0;
        for (int run = 0; run < entry.runs; ++run)
        {
            ByteVector bytes;
            const MutationResult result =
                MutateSavedBytes(context, parameters, Seed(std::uint32_t(run)), bytes);
            // Compared with the context's saved bytes and not with the previous run, since each
            // run starts from them afresh.
            ASSERT_EQ(result.totalMutations, DifferingBytes(context.savedBytes, bytes)) << run;
            if (run == 0 && !entry.firstRun.empty())
            {
                std::vector<std::pair<std::size_t, int>> changed;
                // Collects the changes by rising offset, so the pinned list has to be kept in that
                // order for the two to compare equal.
                for (std::size_t k = 0; k < bytes.size(); ++k)
                    if (bytes[k] != context.savedBytes[k])
                        changed.emplace_back(k, bytes[k]);
                EXPECT_EQ(changed, entry.firstRun);
            }
            total += result.totalMutations;
            // Strictly rising positions mean that a gene with several changed bytes is listed
            // once.
            for (std::size_t k = 1; k < result.changedGenes.size(); ++k)
                EXPECT_LT(result.changedGenes[k - 1], result.changedGenes[k]);
        }
        // Without this check the comparison above could pass on runs that changed nothing, as 0
        // equals 0.
        EXPECT_GT(total, 0);
    }
}

// With weighting 255 and chance 1 every candidate mutates: Creatures 2 masks run from 1 to 255,
// the stock later engine's from 1 to 254.
TEST(MutationRun, masks_stay_in_the_range_of_each_engine)
{
    struct Case
    {
        const char* fixture;
        int largestMask;
    };
    for (const Case& entry : {Case{"genomes/c2-export.gen", 255}, Case{"genomes/c3-lilo.gen", 254}})
    {
        SCOPED_TRACE(entry.fixture);
        BRANNOCK_REQUIRE_FIXTURE(path, entry.fixture);
        auto genome = FixtureGenome(path);
        MakeEveryGeneMutate(*genome);
        const MutationContext context = PrepareMutationContext(*genome);
        ASSERT_EQ(context.error, "");
        MutationParameters parameters;
        // The stock rules keep protected bytes and offset moves out of the test, so that each
        // candidate gets a mask.
        parameters.vanillaEngine = true;
        parameters.chance = 1.0f;
        parameters.degree = 1.0f;
        int largest = 0;
        for (std::uint32_t run = 0; run < 12; ++run)
        {
            ByteVector bytes;
            const MutationResult result = MutateSavedBytes(context, parameters, Seed(run), bytes);
            // Chance 1 alone does not ensure this equality: an empty mask would leave its byte as
            // it was and lower the count. It therefore also shows that the smallest mask is not 0.
            ASSERT_EQ(result.totalMutations, static_cast<int>(context.mutableBytes.size()));
            // The old byte XOR the new one gives the mask back, for example 0x0F and 0xF0 give
            // 255. The operator yields an int, which matches the type std::max needs here.
            for (const MutableByte& byte : context.mutableBytes)
                largest = std::max(largest, context.savedBytes[byte.offset] ^ bytes[byte.offset]);
        }
        EXPECT_EQ(largest, entry.largestMask);
    }
}

TEST(MutationRun, an_ostrand_chemical_at_the_ends_of_its_range_moves_inwards_or_stays)
{
    auto genome = GenomeOfFactoryGenes(C3(), {{2, 1}, {1, 0}, {1, 0}});
    MakeEveryGeneMutate(*genome);
    // The cast to a reference throws if the gene at this position is no receptor, so a changed
    // gene list cannot go unnoticed. The two receptors put one chemical at each end of the range.
    dynamic_cast<ReceptorGene&>(*genome->GetGene(1)).SetChemical(0);
    dynamic_cast<ReceptorGene&>(*genome->GetGene(2)).SetChemical(255);
    const MutationContext context = PrepareMutationContext(*genome);
    ASSERT_EQ(context.error, "");
    MutationParameters parameters;
    parameters.chance = 1.0f;
    parameters.degree = 0.0f;
    for (std::size_t gene : {1u, 2u})
    {
        SCOPED_TRACE(gene);
        const std::uint64_t chemical = context.geneMarkers[gene] + 15;
        const int start = context.savedBytes[chemical];
        int stayed = 0;
        for (std::uint32_t run = 0; run < 40; ++run)
        {
            ByteVector bytes;
            const MutationResult result = MutateSavedBytes(context, parameters, Seed(run), bytes);
            EXPECT_EQ(result.totalMutations, DifferingBytes(context.savedBytes, bytes));
            // Taken as a plain distance, so a byte that wrapped round from 0 to 255 would show as
            // 255 and break the limit of 11. Only clamping at the end keeps it small.
            const int moved = std::abs(bytes[chemical] - start);
            EXPECT_LE(moved, 11);
            stayed += moved == 0 ? 1 : 0;
        }
        // About half of the moves point out of the range and are clamped to no change, so some 20
        // of the 40 runs should leave the byte alone. The wide limits rule out a byte that stays
        // or moves nearly every time.
        EXPECT_GT(stayed, 5);
        EXPECT_LT(stayed, 35);
    }
}

TEST(MutationRun, protected_bytes_mutate_only_with_their_switch_off_or_vanilla_on)
{
    auto genome = GenomeOfFactoryGenes(C3(), {{2, 1}, {0, 0}, {0, 2}, {2, 2}});
    MakeEveryGeneMutate(*genome);
    const MutationContext context = PrepareMutationContext(*genome);
    ASSERT_EQ(context.error, "");
    MutationParameters parameters;
    parameters.chance = 1.0f;
    parameters.degree = 1.0f;
    // The other two switches are left at their defaults. The check below expects variant, lobe and
    // tract bytes to be held back as well, so it depends on those being on.
    parameters.preventCrossSpeciesAppearanceMutations = true;
    for (bool vanilla : {false, true})
    {
        parameters.vanillaEngine = vanilla;
        ByteVector bytes;
        MutateSavedBytes(context, parameters, Seed(7), bytes);
        for (const MutableByte& byte : context.mutableBytes)
            EXPECT_EQ(bytes[byte.offset] != context.savedBytes[byte.offset],
                      vanilla || byte.protection == MutationProtection::None)
                << byte.offset << (vanilla ? " vanilla" : "");
    }
}

namespace
{

// A context whose only candidate is the fourth byte of "gen?" in the body of one gene, so that a
// run forms a marker there or not.
MutationContext ContextWithMarkerCandidate(std::size_t gene)
{
    // The lobe first is long enough for a candidate past the moniker window.
    auto genome = GenomeOfFactoryGenes(C2(), {{0, 0}, {1, 2}, {1, 2}, {1, 2}});
    MakeEveryGeneMutate(*genome);
    MutationContext context = PrepareMutationContext(*genome);
    // Three bytes before the candidate are overwritten too, so offsets 37 to 40 of gene 0 or 13 to
    // 16 of another gene are used, clear of the gene's own marker.
    const std::uint64_t candidate = context.geneMarkers[gene] + (gene == 0 ? 40 : 16);
    context.savedBytes[candidate - 3] = 'g';
    context.savedBytes[candidate - 2] = 'e';
    context.savedBytes[candidate - 1] = 'n';
    // With 'x' the four letters form no marker yet, so the saved bytes still hold four genes and
    // geneMarkers stays right. To become 'd' the byte has to go from 0x78 to 0x64, to become 'e'
    // from 0x78 to 0x65.
    context.savedBytes[candidate] = 'x';
    // The chosen offset has to be a candidate already, since RunUntilMarker takes the first entry
    // of this list and needs one to be left.
    std::erase_if(context.mutableBytes, [&](const MutableByte& byte) { return byte.offset != candidate; });
    return context;
}

// The first seeded run that turns the candidate into the given byte.
MutationResult RunUntilMarker(const MutationContext& context, char fourth, Genome& mutated)
{
    MutationParameters parameters;
    parameters.chance = 1.0f;
    parameters.degree = 1.0f;
    const std::uint64_t candidate = context.mutableBytes.front().offset;
    for (std::uint32_t run = 0; run < 20000; ++run)
    {
        // The search uses the plain byte run and reads no genome back. Once a seed fits, the same
        // context, parameters and seed are given to MutateGenomeBytes, which repeats that very
        // change and adds the report.
        ByteVector bytes;
        MutateSavedBytes(context, parameters, Seed(run), bytes);
        if (bytes[candidate] == static_cast<std::uint8_t>(fourth))
            return MutateGenomeBytes(context, parameters, mutated, Seed(run));
    }
    // The limit on runs keeps a search without success from going on for ever. The empty result
    // returned then makes the caller's checks on the warning fail as well.
    ADD_FAILURE() << "no run formed the marker";
    return {};
}

} // namespace

TEST(MutationRun, a_marker_formed_inside_a_gene_is_reported_and_the_run_kept)
{
    {
        Genome mutated;
        const MutationResult result = RunUntilMarker(ContextWithMarkerCandidate(2), 'd', mutated);
        EXPECT_EQ(result.error, "");
        EXPECT_EQ(result.totalMutations, 1);
        EXPECT_EQ(result.markerWarning,
                  "A mutation formed an end-of-genome marker inside gene 2, where the "
                  "engines stop reading the genome. The genome now holds 3 genes instead "
                  "of 4.");
        // Genes 0, 1 and 2 are still read, the last one cut short at the new marker, and gene 3
        // behind it is lost.
        EXPECT_EQ(mutated.GetGeneCount(), 3u);
    }
    {
        Genome mutated;
        // Here "gene" splits gene 0 in two, so the count goes up by one. Using the first gene also
        // covers position 0 in the message.
        const MutationResult result = RunUntilMarker(ContextWithMarkerCandidate(0), 'e', mutated);
        EXPECT_EQ(result.markerWarning,
                  "A mutation formed a gene marker inside gene 0, which the engines read "
                  "as the start of another gene. The genome now holds 5 genes instead of "
                  "4.");
    }
}

TEST(MutationRun, the_mutated_genome_reads_back_with_the_target_game_and_changed_genes)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c3-lilo.gen");
    auto genome = FixtureGenome(path);
    genome->SetTargetGame(TargetGame::CreaturesAdventures);
    const MutationContext context = PrepareMutationContext(*genome);
    MutationParameters parameters;
    parameters.chance = 0.9f;
    Genome mutated;
    const MutationResult result = MutateGenomeBytes(context, parameters, mutated, Seed(3));
    ASSERT_EQ(result.error, "");
    ASSERT_GT(result.totalMutations, 0);
    EXPECT_EQ(result.genesAffected, static_cast<int>(result.changedGenes.size()));
    // An unchanged count shows that seed 3 forms no stray marker, which the byte comparison below
    // relies on.
    EXPECT_EQ(mutated.GetGeneCount(), genome->GetGeneCount());
    EXPECT_EQ(mutated.GetTargetGame(), TargetGame::CreaturesAdventures);
    // Compares after reading and saving again, so it also shows that the genome keeps each mutated
    // value and alters no other byte on the way.
    EXPECT_EQ(DifferingBytes(context.savedBytes, SerializeGenomeDNA(mutated)), result.totalMutations);

    // A fixed seed repeats a run; fresh seeds do not.
    Genome again;
    EXPECT_EQ(MutateGenomeBytes(context, parameters, again, Seed(3)).changedGenes, result.changedGenes);
    Genome first;
    Genome second;
    EXPECT_NE(MutateGenomeBytes(context, parameters, first).changedGenes,
              MutateGenomeBytes(context, parameters, second).changedGenes);
}

// Not a timing: the estimate is the expectation of the count, so the mean of many seeded runs
// lies within a few standard errors of it.
TEST(MutationRun, the_mean_count_of_many_runs_matches_the_estimate)
{
    for (const char* fixture : {"genomes/c1-mum1.gen", "genomes/c2-export.gen", "genomes/c3-lilo.gen"})
    {
        SCOPED_TRACE(fixture);
        BRANNOCK_REQUIRE_FIXTURE(path, fixture);
        const MutationContext context = PrepareMutationContext(*FixtureGenome(path));
        ASSERT_EQ(context.error, "");
        MutationParameters parameters;
        parameters.chance = 0.8f;
        parameters.degree = 0.4f;
        constexpr int Runs = 10000;
        double sum = 0;
        double squares = 0;
        // One buffer serves all the runs, because a run does not build on what the last one left
        // in it.
        ByteVector bytes;
        for (int run = 0; run < Runs; ++run)
        {
            const double count =
                MutateSavedBytes(context, parameters, Seed(std::uint32_t(run)), bytes).totalMutations;
            sum += count;
            squares += count * count;
        }
        const double mean = sum / Runs;
        // The mean of the squares less the square of the mean is the variance of the counts, and
        // dividing by Runs - 1 turns it into the squared standard error of the mean. A variance of
        // 25 gives about 0.05, so the estimate may be off by 0.15. The seeds are fixed, so the
        // test does not fail by chance.
        const double standardError = std::sqrt((squares / Runs - mean * mean) / (Runs - 1));
        EXPECT_NEAR(mean, context.EstimateCodonChanges(parameters), 3 * standardError);
    }
}
