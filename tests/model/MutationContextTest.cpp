/*
 * Checks how a genome is prepared for mutation: PrepareMutationContext saves the genome to bytes,
 * finds the gene markers and lists the bytes that may change as candidates, and the context then
 * counts selected genes and estimates the number of changes. The tests build small genomes from
 * pairs of numbers that name factory genes, set flags or weightings, and only then prepare the
 * context, since it works from its own saved bytes. Expected positions are written as offsets from
 * a gene's marker, and the estimates are compared with sums worked out by hand.
 */
#include "model/MutationContext.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "model/Genome.h"
#include "model/GenomeWriter.h"
#include "support/FactoryGenomes.h"
#include "support/GameVersions.h"

namespace
{

// Has to run before PrepareMutationContext, because each candidate carries a copy of its gene's
// weighting. With one weighting throughout, the candidates of a genome share one chance, which
// lets a test predict the estimate by a plain multiplication.
void SetAllWeightings(Genome& genome, std::uint8_t weighting)
{
    for (std::size_t position = 0; position < genome.GetGeneCount(); ++position)
        genome.GetGene(position)->SetMutabilityDegree(weighting);
}

// The candidates of one gene, as offsets from its marker.
std::vector<const MutableByte*> CandidatesOf(const MutationContext& context, std::uint64_t gene)
{
    std::vector<const MutableByte*> found;
    // The pointers lead into context.mutableBytes, so they hold only while that context lives and
    // its list is left alone. The offset in each is counted from the start of the saved bytes;
    // callers subtract the marker where they need a position within the gene.
    for (const MutableByte& byte : context.mutableBytes)
        if (byte.geneIndex == gene)
            found.push_back(&byte);
    return found;
}

std::uint64_t GeneLength(const MutationContext& context, std::size_t gene)
{
    // geneMarkers has one entry more than there are genes, the last being the end of the genome,
    // so gene + 1 is valid for the last gene too. A genome of four genes has five markers.
    return context.geneMarkers[gene + 1] - context.geneMarkers[gene];
}

} // namespace

TEST(MutationContext, a_genome_without_game_version_gives_only_the_error)
{
    Genome genome;
    const MutationContext context = PrepareMutationContext(genome);
    EXPECT_EQ(context.error, "The genome has no game version.");
    EXPECT_TRUE(context.savedBytes.empty());
    EXPECT_TRUE(context.geneMarkers.empty());
    EXPECT_TRUE(context.geneMutable.empty());
    EXPECT_TRUE(context.mutableBytes.empty());
}

TEST(MutationContext, a_genome_the_writer_refuses_gives_the_writers_error)
{
    Genome genome;
    genome.SetGameVersion(C3());
    std::string writerError;
    // The expected text comes from the writer itself, so a change of its wording does not break
    // the test. The last check is needed as well: without it two empty strings would count as a
    // match.
    EXPECT_TRUE(SerializeGenomeDNA(genome, &writerError).empty());
    const MutationContext context = PrepareMutationContext(genome);
    EXPECT_EQ(context.error, writerError);
    EXPECT_FALSE(context.error.empty());
}

// The writer never gives such an image; a gene that holds "gene" would be read as two.
TEST(MutationContext, a_stray_marker_in_the_saved_bytes_is_refused_with_both_counts)
{
    auto genome = GenomeOfFactoryGenes(C3(), {{2, 1}, {1, 3}, {1, 0}, {1, 1}});
    ByteVector image = SerializeGenomeDNA(*genome);
    const std::vector<std::uint64_t> markers = FindGeneMarkers(image, 4, 12);
    ASSERT_EQ(markers.size(), 5u);
    // Offset 12 lies behind the gene's own marker and the header bytes up to 11, so the real
    // marker stays intact and the four letters add a second one inside the same gene.
    const std::uint64_t halfLives = markers[1] + 12;
    for (std::uint64_t k = 0; k < 4; ++k)
        image[halfLives + k] = static_cast<std::uint8_t>("gene"[k]);
    // The image goes in directly, since saving a genome would not produce it. The four flags, one
    // per gene, are the input that speaks of four genes, while the search now finds five starts.
    const MutationContext context = PrepareMutationContextFromImage(
        image, *C3(), TargetGame::Creatures3DockingStation, {true, true, true, true});
    EXPECT_EQ(context.error, "The genome's saved bytes hold 5 genes, not 4.");
    EXPECT_TRUE(context.mutableBytes.empty());
}

TEST(MutationContext, candidates_are_the_switch_on_and_every_byte_after_the_flags_of_mutable_genes)
{
    for (const GameVersion* version : {C1(), C2(), C3()})
    {
        SCOPED_TRACE(version->GetShortName());
        // The genus gene first holds the parents' monikers; the emitter is not mutable.
        auto genome = GenomeOfFactoryGenes(version, {{2, 1}, {1, 0}, {1, 1}, {1, 2}});
        // Clears the one bit and keeps the others, so the gene differs from its factory state in
        // mutability alone.
        genome->GetGene(2)->SetFlags(
            static_cast<std::uint8_t>(genome->GetGene(2)->GetFlags() & ~GeneFlags::Mutable));
        const MutationContext context = PrepareMutationContext(*genome);
        ASSERT_EQ(context.error, "");
        EXPECT_EQ(context.gameNumber, version->GetVersionNumber());
        EXPECT_EQ(context.markerSearchStart, version->HasFileMarker() ? 4u : 0u);
        EXPECT_EQ(context.headerSize, static_cast<std::uint64_t>(version->GetGeneHeaderSize()));
        EXPECT_EQ(context.geneMutable, (std::vector<bool>{true, true, false, true}));
        ASSERT_EQ(context.geneMarkers.size(), 5u);

        // Genes 1 and 3 are the plain cases: gene 0 loses its moniker bytes as well, and gene 2 is
        // not mutable. Both are checked against the tests below.
        for (std::size_t gene : {1u, 3u})
        {
            const auto candidates = CandidatesOf(context, gene);
            // Nine bytes of a gene are no candidates: the eight at offsets 0 to 7 and the flags at
            // offset 9. The first candidate is therefore at offset 8 and the second at 10. The
            // ASSERT also guards the indexing that follows.
            ASSERT_EQ(candidates.size(), GeneLength(context, gene) - 9) << gene;
            EXPECT_EQ(candidates[0]->offset, context.geneMarkers[gene] + 8);
            EXPECT_EQ(candidates[1]->offset, context.geneMarkers[gene] + 10);
            EXPECT_EQ(candidates.back()->offset, context.geneMarkers[gene + 1] - 1);
            // For version 1 the weighting is taken as 0, since its genes have no such byte and
            // offset 10 is ordinary data there. In the other versions offset 10 holds the
            // weighting, and that byte is itself a candidate.
            const std::uint8_t weighting =
                version->GetVersionNumber() == 1 ? 0 : context.savedBytes[context.geneMarkers[gene] + 10];
            for (const MutableByte* byte : candidates)
                EXPECT_EQ(byte->weighting, weighting);
        }
        EXPECT_TRUE(CandidatesOf(context, 2).empty());

        // The first byte after the header stays a candidate and the window starts one further on.
        // With a header of 12 bytes and a window of 64, offsets 13 to 76 of the first gene are
        // left out.
        const std::uint64_t window = context.geneMarkers[0] + context.headerSize + 1;
        const std::uint64_t windowLength = version->GetVersionNumber() == 3 ? 64 : 8;
        for (const MutableByte& byte : context.mutableBytes)
            EXPECT_FALSE(byte.offset >= window && byte.offset < window + windowLength) << byte.offset;
        EXPECT_EQ(CandidatesOf(context, 0).size(), GeneLength(context, 0) - 9 - windowLength);
        // Strictly rising offsets also prove that no byte is listed twice, which would give it two
        // chances to mutate and count it double in the estimate.
        for (std::size_t k = 1; k < context.mutableBytes.size(); ++k)
            EXPECT_LT(context.mutableBytes[k - 1].offset, context.mutableBytes[k].offset);
    }
}

TEST(MutationContext, dna3_chemical_and_protected_bytes_are_flagged_at_their_offsets)
{
    using Protection = MutationProtection;
    struct Case
    {
        std::pair<int, int> gene;
        // Both containers hold offsets from the gene's marker. They are compared whole, so a byte
        // flagged where none is expected fails the test just like a missing one.
        std::set<std::uint64_t> chemicals;
        std::map<std::uint64_t, Protection> protections;
    };
    const std::vector<Case> cases = {
        {{2, 1}, {}, {{11, Protection::Variant}}},
        {{1, 0}, {15}, {{11, Protection::Variant}}},
        {{1, 1}, {15}, {{11, Protection::Variant}}},
        {{1, 2}, {13, 15, 17, 19}, {{11, Protection::Variant}}},
        {{1, 3}, {}, {{11, Protection::Variant}}},
        {{1, 4}, {12}, {{11, Protection::Variant}}},
        {{1, 5}, {19, 21, 23, 25}, {{11, Protection::Variant}}},
        {{2, 0}, {17, 19, 21, 23}, {{11, Protection::Variant}}},
        {{2, 2}, {}, {{11, Protection::Variant}, {14, Protection::CrossSpeciesAppearance}}},
        {{0, 0},
         {},
         {{11, Protection::Variant},
          {12, Protection::Gorf},
          {13, Protection::Gorf},
          {14, Protection::Gorf},
          {15, Protection::Gorf},
          {28, Protection::Gorf}}},
        {{0, 2},
         {},
         {{11, Protection::Variant},
          {14, Protection::Gorf},
          {15, Protection::Gorf},
          {16, Protection::Gorf},
          {17, Protection::Gorf},
          {24, Protection::Gorf},
          {25, Protection::Gorf},
          {26, Protection::Gorf},
          {27, Protection::Gorf}}},
    };
    // A genus gene goes first because the first gene has its moniker window left out. It also
    // shifts the numbering: case k is gene k + 1, so the genus gene of case 0 is tested at
    // position 1, outside that window.
    std::vector<std::pair<int, int>> genes = {{2, 1}};
    for (const Case& entry : cases)
        genes.push_back(entry.gene);
    // The genome is a temporary that is gone after this statement, so what is read below has to
    // come from the context's own data.
    const MutationContext context = PrepareMutationContext(*GenomeOfFactoryGenes(C3(), genes));
    ASSERT_EQ(context.error, "");
    for (std::size_t k = 0; k < cases.size(); ++k)
    {
        SCOPED_TRACE(testing::Message() << cases[k].gene.first << "," << cases[k].gene.second);
        const std::uint64_t marker = context.geneMarkers[k + 1];
        std::set<std::uint64_t> chemicals;
        std::map<std::uint64_t, Protection> protections;
        for (const MutableByte* byte : CandidatesOf(context, k + 1))
        {
            if (byte->isChemical)
                chemicals.insert(byte->offset - marker);
            if (byte->protection != Protection::None)
                protections[byte->offset - marker] = byte->protection;
        }
        EXPECT_EQ(chemicals, cases[k].chemicals);
        EXPECT_EQ(protections, cases[k].protections);
    }
}

TEST(MutationContext, selection_counts_listed_positions_once_and_ignores_those_past_the_end)
{
    auto genome = GenomeOfFactoryGenes(C2(), {{2, 1}, {1, 0}, {1, 1}, {1, 2}, {1, 3}});
    genome->GetGene(1)->SetFlags(0);
    const MutationContext context = PrepareMutationContext(*genome);
    MutationParameters parameters;
    // Position 1 is listed twice and is not mutable, and 9 lies past the last gene, 4. While
    // allGenes is on the list has no effect: 5 genes, 4 of them mutable. With it off, 1 and 3
    // remain, which makes 2 genes and 1 mutable.
    parameters.selectedGenes = {1, 1, 3, 9};
    // Starts at a value no result can have here, so a count that was not written would show.
    std::size_t mutableCount = 99;
    EXPECT_EQ(context.CountSelectedGenes(parameters, &mutableCount), 5u);
    EXPECT_EQ(mutableCount, 4u);
    parameters.allGenes = false;
    EXPECT_EQ(context.CountSelectedGenes(parameters, &mutableCount), 2u);
    EXPECT_EQ(mutableCount, 1u);
    // The second argument may be left out when the mutable count is not wanted.
    EXPECT_EQ(context.CountSelectedGenes(parameters), 2u);
    parameters.selectedGenes = {1};
    EXPECT_EQ(context.CountSelectedGenes(parameters, &mutableCount), 1u);
    EXPECT_EQ(mutableCount, 0u);
    EXPECT_EQ(context.EstimateCodonChanges(parameters), 0.0);
}

TEST(MutationContext, a_genome_without_mutable_genes_has_no_candidates)
{
    auto genome = GenomeOfFactoryGenes(C3(), {{2, 1}, {1, 0}, {0, 0}});
    for (std::size_t position = 0; position < genome->GetGeneCount(); ++position)
        genome->GetGene(position)->SetFlags(0);
    // Having nothing to mutate is no error: the context is complete, its candidate list is empty,
    // and both the mutable count and the estimate come out as 0.
    const MutationContext context = PrepareMutationContext(*genome);
    EXPECT_EQ(context.error, "");
    EXPECT_TRUE(context.mutableBytes.empty());
    std::size_t mutableCount = 99;
    EXPECT_EQ(context.CountSelectedGenes(MutationParameters{}, &mutableCount), 3u);
    EXPECT_EQ(mutableCount, 0u);
    EXPECT_EQ(context.EstimateCodonChanges(MutationParameters{}), 0.0);
}

TEST(MutationContext, the_estimate_adds_each_candidates_chance_of_change)
{
    struct Case
    {
        const GameVersion* version;
        std::uint8_t weighting;
        float chance;
        float degree;
        double perByte;
    };
    // The three C1 rows share one value although chance and degree differ, so neither matters
    // there. For the later versions, weighting 0 with chance 0 still leaves 7 in 32768, about
    // 0.0002 per byte, and weighting 255 with chance 1 makes the change certain. The two rows with
    // weighting 128 use degrees 1 and 0.1 and share 28 in 32768.
    const std::vector<Case> cases = {
        {C1(), 0, 0.0f, 0.0f, 5355.0 / 8388608.0},
        {C1(), 0, 1.0f, 1.0f, 5355.0 / 8388608.0},
        {C1(), 0, 0.3f, 0.9f, 5355.0 / 8388608.0},
        {C2(), 0, 0.0f, 0.5f, 7.0 / 32768.0},
        {C2(), 255, 1.0f, 0.0f, 1.0},
        {C2(), 128, 127.0f / 255.0f, 1.0f, 28.0 / 32768.0},
        // The stock later engine has neither protected bytes nor offset moves.
        {C3(), 0, 0.0f, 0.5f, 7.0 / 32768.0},
        {C3(), 128, 127.0f / 255.0f, 0.1f, 28.0 / 32768.0},
    };
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(testing::Message() << entry.version->GetShortName() << " w" << int(entry.weighting)
                                        << " c" << entry.chance);
        auto genome = GenomeOfFactoryGenes(entry.version, {{2, 1}, {1, 0}, {1, 2}, {0, 0}});
        SetAllWeightings(*genome, entry.weighting);
        const MutationContext context = PrepareMutationContext(*genome);
        ASSERT_EQ(context.error, "");
        MutationParameters parameters;
        parameters.chance = entry.chance;
        parameters.degree = entry.degree;
        parameters.vanillaEngine = true;
        EXPECT_DOUBLE_EQ(context.EstimateCodonChanges(parameters),
                         static_cast<double>(context.mutableBytes.size()) * entry.perByte);
    }
}

TEST(MutationContext, protected_bytes_count_in_the_estimate_only_while_their_switch_is_off_or_vanilla_is_on)
{
    auto genome = GenomeOfFactoryGenes(C3(), {{2, 1}, {0, 0}, {0, 2}, {2, 2}});
    // Weighting 255 with chance 1 makes each unprotected candidate count exactly 1, and these
    // genes hold no chemical bytes that could count less. The estimate is thus a plain number of
    // bytes, and protected ones show up as whole numbers missing from it.
    SetAllWeightings(*genome, 255);
    const MutationContext context = PrepareMutationContext(*genome);
    ASSERT_EQ(context.error, "");
    MutationParameters parameters;
    parameters.chance = 1.0f;
    parameters.preventVariantMutations = true;
    parameters.preventGorf = true;
    parameters.preventCrossSpeciesAppearanceMutations = true;
    const double all = static_cast<double>(context.mutableBytes.size());
    // Four variants, five lobe bytes, eight tract bytes, one species.
    EXPECT_DOUBLE_EQ(context.EstimateCodonChanges(parameters), all - 18);
    parameters.preventGorf = false;
    // What is still held back shrinks step by step: 18 at first, 5 once the 13 lobe and tract
    // bytes are free, 1 once the four variants are too. At the end vanillaEngine overrides the two
    // switches that are on.
    EXPECT_DOUBLE_EQ(context.EstimateCodonChanges(parameters), all - 5);
    parameters.preventVariantMutations = false;
    EXPECT_DOUBLE_EQ(context.EstimateCodonChanges(parameters), all - 1);
    parameters.preventGorf = true;
    parameters.vanillaEngine = true;
    EXPECT_DOUBLE_EQ(context.EstimateCodonChanges(parameters), all);
}

TEST(MutationContext, the_ostrand_boundary_loss_applies_only_to_chemical_bytes_at_0_or_255)
{
    // A receptor's chemical starts at 0; the estimate with offsets on is below the one with them off
    // by the share of downward moves clamped at 0, for that byte alone.
    auto genome = GenomeOfFactoryGenes(C3(), {{2, 1}, {1, 0}});
    SetAllWeightings(*genome, 255);
    const MutationContext context = PrepareMutationContext(*genome);
    ASSERT_EQ(context.error, "");
    const std::uint64_t chemical = context.geneMarkers[1] + 15;
    // The expected loss holds for a byte that starts at an end of the range; from a middle value a
    // short move down would not be clamped.
    ASSERT_EQ(context.savedBytes[chemical], 0);
    MutationParameters parameters;
    parameters.chance = 1.0f;
    parameters.degree = 0.0f;
    parameters.preventVariantMutations = false;
    parameters.useOffsetChemicalMutations = false;
    const double without = context.EstimateCodonChanges(parameters);
    parameters.useOffsetChemicalMutations = true;
    const double with = context.EstimateCodonChanges(parameters);
    // At degree 0 nearly every mask is below 8, so nearly half of the moves from 0 are lost; at
    // degree 1 only masks from bases below 7.5 / 255 are.
    EXPECT_GT(without - with, 0.48);
    EXPECT_LE(without - with, 0.5);
    parameters.degree = 1.0f;
    // The value without offsets was taken at degree 0 and is used again here, which works because
    // degree has no part in that estimate. The expected loss is 7.5 / 255 / 2, about 0.0147.
    EXPECT_NEAR(without - context.EstimateCodonChanges(parameters), 7.5 / 255 / 2, 0.0005);
}
