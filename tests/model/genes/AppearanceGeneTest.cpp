/*
 * Checks how an appearance gene of region, variety and genus passes between its file form, its
 * internal form and its summary. The file form depends on the game version: DNA1 stores two bytes
 * and the later ones three, each with its own maxima. Reading folds a value that is too large back
 * into range and records an error, while writing cuts it to the maximum. The internal form is the
 * same three bytes for every version tested, and validity uses the widest bounds whatever the
 * genome's version is.
 */
#include "model/genes/AppearanceGene.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/GameVersionRegistry.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/GenomeWriter.h"
#include "support/GeneBodies.h"

namespace
{

// A generation of 0 stands for a reader or writer without a game version.
const GameVersion* VersionOf(int generation)
{
    return GameVersionRegistry::Instance().GetByNumber(generation);
}

// One error a read should report. Here stored is the byte in the DNA and read is the value the
// gene ends up with after folding.
struct ExpectedError
{
    std::string label;
    int stored;
    int read;
    int minimum;
    int maximum;
};

// The setters take values outside the valid ranges unchanged, which the tests for writing, summary
// and validity depend on.
AppearanceGene MakeGene(std::uint8_t region, std::uint8_t variety, std::uint8_t genus)
{
    AppearanceGene gene;
    gene.SetRegion(region);
    gene.SetVariety(variety);
    gene.SetGenus(genus);
    return gene;
}

void ExpectBody(const AppearanceGene& gene, int region, int variety, int genus)
{
    EXPECT_EQ(gene.GetRegion(), region);
    EXPECT_EQ(gene.GetVariety(), variety);
    EXPECT_EQ(gene.GetGenus(), genus);
}

} // namespace

TEST(AppearanceGene, new_gene_has_its_type_pair_and_an_empty_body)
{
    const AppearanceGene gene;
    EXPECT_EQ(gene.GetFlags(), 7);
    EXPECT_EQ(gene.GetMutabilityDegree(), 128);
    ExpectBody(gene, 0, 0, 0);
    EXPECT_FALSE(gene.HasSVRules());
    EXPECT_TRUE(gene.IsValid());
}

TEST(AppearanceGene, reads_each_generation_with_its_bounds_and_folds_the_rest)
{
    // Folding is the remainder by maximum + 1: genus 7 with maximum 4 becomes 7 % 5 = 2, and
    // region 5 in DNA2 becomes 5 % 5 = 0. Errors are expected in field order, one for each folded
    // value.
    const struct
    {
        int generation;
        ByteVector dna;
        int region, variety, genus;
        std::size_t endPosition;
        std::vector<ExpectedError> errors;
    } cases[] = {
        // DNA1 has no genus byte: the third byte is left for the next gene.
        {1, {4, 9, 3}, 4, 9, 0, 2, {}},
        {1, {5, 10, 3}, 0, 0, 0, 2, {{"Body Region", 5, 0, 0, 4}, {"Visual Variety", 10, 0, 0, 9}}},
        {2, {4, 25, 4}, 4, 25, 4, 3, {}},
        {2,
         {5, 26, 7},
         0,
         0,
         2,
         3,
         {{"Body Region", 5, 0, 0, 4}, {"Visual Variety", 26, 0, 0, 25}, {"Creature Genus", 7, 2, 0, 4}}},
        {3, {5, 254, 4}, 5, 254, 4, 3, {}},
        {3,
         {6, 255, 5},
         0,
         0,
         0,
         3,
         {{"Body Region", 6, 0, 0, 5}, {"Visual Variety", 255, 0, 0, 254}, {"Creature Genus", 5, 0, 0, 4}}},
        // Without a game version the widest bounds apply.
        {0, {5, 200, 3}, 5, 200, 3, 3, {}},
        {0, {6, 255, 3}, 0, 0, 3, 3, {{"Body Region", 6, 0, 0, 5}, {"Visual Variety", 255, 0, 0, 254}}},
        // Missing bytes read as 0 and are no errors.
        {2, {3}, 3, 0, 0, 1, {}},
        {3, {}, 0, 0, 0, 0, {}},
    };
    for (const auto& c : cases)
    {
        for (bool withEmptyGenome : {false, true})
        {
            // A genome without a version is a second way to have no version, so it is tried just
            // for generation 0.
            if (withEmptyGenome && c.generation != 0)
                continue;
            SCOPED_TRACE("generation " + std::to_string(c.generation) + ", first byte " +
                         (c.dna.empty() ? std::string("none") : std::to_string(c.dna[0])) +
                         (withEmptyGenome ? ", genome without version" : ""));
            // Starts from nonzero values so that a field the read forgets to set shows up, such as
            // the genus that DNA1 doesn't store.
            AppearanceGene gene = MakeGene(9, 9, 9);
            const GeneBodyRead read = ReadGeneBodyOfGeneration(gene, c.generation, c.dna, withEmptyGenome);
            const std::vector<GeneticError> errors = ErrorRecords(read.errors);
            ExpectBody(gene, c.region, c.variety, c.genus);
            EXPECT_EQ(read.endPosition, c.endPosition);
            // Stops here on a different count, since the loop below indexes both lists.
            ASSERT_EQ(errors.size(), c.errors.size());
            for (std::size_t i = 0; i < c.errors.size(); ++i)
            {
                EXPECT_EQ(errors[i].fieldName, c.errors[i].label);
                EXPECT_EQ(errors[i].storedValue, c.errors[i].stored);
                EXPECT_EQ(errors[i].readValue, c.errors[i].read);
                EXPECT_EQ(errors[i].minValue, c.errors[i].minimum);
                EXPECT_EQ(errors[i].maxValue, c.errors[i].maximum);
            }
        }
    }
}

TEST(AppearanceGene, writes_each_generation_limited_to_its_maxima)
{
    const struct
    {
        int region, variety, genus;
        int generation;
        ByteVector dna;
    } cases[] = {
        {2, 7, 1, 1, {2, 7}},
        {2, 7, 1, 2, {2, 7, 1}},
        {2, 7, 1, 3, {2, 7, 1}},
        {255, 255, 255, 1, {4, 9}},
        {255, 255, 255, 2, {4, 25, 4}},
        {255, 255, 255, 3, {5, 254, 4}},
        {255, 255, 255, 0, {5, 254, 4}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE("generation " + std::to_string(c.generation) + ", region " + std::to_string(c.region));
        const AppearanceGene gene =
            MakeGene(static_cast<std::uint8_t>(c.region), static_cast<std::uint8_t>(c.variety),
                     static_cast<std::uint8_t>(c.genus));
        EXPECT_EQ(WriteGeneBody(gene, VersionOf(c.generation)), c.dna);
    }
}

TEST(AppearanceGene, dna3_gene_written_for_older_generations_is_cut_to_their_ranges)
{
    AppearanceGene gene;
    ReadGeneBodyOfGeneration(gene, 3, {5, 200, 3});
    EXPECT_EQ(WriteGeneBody(gene, VersionOf(3)), (ByteVector{5, 200, 3}));
    // Each write starts from the gene's full values, so the earlier write hasn't changed them:
    // variety 200 becomes 25 here and 9 for DNA1.
    EXPECT_EQ(WriteGeneBody(gene, VersionOf(2)), (ByteVector{4, 25, 3}));
    EXPECT_EQ(WriteGeneBody(gene, VersionOf(1)), (ByteVector{4, 9}));
}

TEST(AppearanceGene, internal_body_is_three_bytes_in_every_generation)
{
    Genome genome;
    genome.SetGameVersion(GameVersionRegistry::Instance().GetC1());
    auto owned = std::make_unique<AppearanceGene>();
    // The reference is taken before the pointer is moved into the genome. It refers to the gene
    // itself, so it is still usable after the move.
    AppearanceGene& gene = *owned;
    ReadGeneBodyOfGeneration(gene, 1, {3, 8});
    genome.AddGene(std::move(owned));

    EXPECT_EQ(gene.GetBodySize(), 3);
    // The genus is stored as 0 even though DNA1 has no such byte, so the body keeps its length of
    // three.
    EXPECT_EQ(gene.GetBodyBytes(), (ByteVector{3, 8, 0}));

    AppearanceGene restored;
    restored.SetGenome(&genome);
    // The round trip includes the header as well as the body, since these bytes come from
    // ToInternalBytes.
    ASSERT_TRUE(restored.FromInternalBytes(gene.ToInternalBytes()));
    ExpectBody(restored, 3, 8, 0);
}

TEST(AppearanceGene, body_size_is_the_internal_body_in_every_generation)
{
    const struct
    {
        int generation;
        // Generation 0 appears twice: with a genome that has no version, and with no genome at
        // all.
        bool inGenome;
    } cases[] = {{1, true}, {2, true}, {3, true}, {0, true}, {0, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE("generation " + std::to_string(c.generation) + (c.inGenome ? "" : ", no genome"));
        Genome genome;
        genome.SetGameVersion(VersionOf(c.generation));
        AppearanceGene gene;
        if (c.inGenome)
            gene.SetGenome(&genome);
        EXPECT_EQ(gene.GetBodySize(), 3);
        EXPECT_EQ(gene.ToInternalBytes().size(), Gene::InternalHeaderSize + 3);
    }
}

TEST(AppearanceGene, set_body_bytes_reads_three_bytes_at_the_position)
{
    AppearanceGene gene;
    std::size_t position = 1;
    // Reading starts at offset 1 and takes 5, 200, 4. The position then points to the 9 after the
    // body, ready for whatever comes next.
    ASSERT_TRUE(gene.SetBodyBytes({9, 5, 200, 4, 9}, position));
    EXPECT_EQ(position, 4u);
    ExpectBody(gene, 5, 200, 4);
}

TEST(AppearanceGene, set_body_bytes_on_a_short_body_changes_nothing)
{
    // Start 1 leaves two of the three bytes needed, 3 is exactly at the end and 7 lies beyond it.
    // The last one matters because an unsigned size - position would wrap to a huge number there.
    for (std::size_t start : {std::size_t{1}, std::size_t{3}, std::size_t{7}})
    {
        SCOPED_TRACE("start " + std::to_string(start));
        AppearanceGene gene = MakeGene(1, 2, 3);
        std::size_t position = start;
        EXPECT_FALSE(gene.SetBodyBytes({9, 5, 200}, position));
        // On failure both the position and the gene's fields stay as they were, so a partial body
        // is never taken over.
        EXPECT_EQ(position, start);
        ExpectBody(gene, 1, 2, 3);
    }
}

TEST(AppearanceGene, summary_names_the_region)
{
    // Regions above 5 have no name, but the summary still shows their number.
    const struct
    {
        int region;
        std::string name;
    } cases[] = {{0, "Head"}, {1, "Body"}, {2, "Legs"},    {3, "Arms"},
                 {4, "Tail"}, {5, "Hair"}, {6, "Unknown"}, {255, "Unknown"}};
    for (const auto& c : cases)
    {
        const AppearanceGene gene = MakeGene(static_cast<std::uint8_t>(c.region), 200, 4);
        EXPECT_EQ(gene.GetSummary(), "Appearance Gene - Region: " + c.name + " (" + std::to_string(c.region) +
                                         "), Variety: 200, Genus: 4");
    }
}

TEST(AppearanceGene, validity_ignores_the_generation)
{
    const struct
    {
        int region, variety, genus;
        bool valid;
    } cases[] = {
        {5, 254, 4, true},
        {6, 0, 0, false},
        {0, 255, 0, false},
        {0, 0, 5, false},
    };
    for (int generation : {1, 2, 3})
    {
        Genome genome;
        genome.SetGameVersion(VersionOf(generation));
        for (const auto& c : cases)
        {
            SCOPED_TRACE("generation " + std::to_string(generation) + ", region " + std::to_string(c.region) +
                         ", variety " + std::to_string(c.variety) + ", genus " + std::to_string(c.genus));
            AppearanceGene gene =
                MakeGene(static_cast<std::uint8_t>(c.region), static_cast<std::uint8_t>(c.variety),
                         static_cast<std::uint8_t>(c.genus));
            gene.SetGenome(&genome);
            EXPECT_EQ(gene.IsValid(), c.valid);
        }
    }
}

TEST(AppearanceGene, clone_keeps_identity_header_and_body_but_not_the_genome)
{
    Genome genome;
    AppearanceGene gene = MakeGene(5, 200, 4);
    gene.SetId(12);
    gene.SetFlags(0xC1);
    gene.SetGenome(&genome);

    // Clone returns the base type, so the cast checks that the copy is still an appearance gene
    // before its fields are compared.
    const std::unique_ptr<Gene> clone = gene.Clone();
    const auto* copy = dynamic_cast<const AppearanceGene*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetUniqueID(), gene.GetUniqueID());
    EXPECT_EQ(copy->ToInternalBytes(), gene.ToInternalBytes());
    // The copy belongs to no genome, so code that needs one has to attach it first. The unique ID
    // is the same as the source's.
    EXPECT_EQ(copy->GetGenome(), nullptr);
}
