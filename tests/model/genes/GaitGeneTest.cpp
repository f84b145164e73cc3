/*
 * Checks GaitGene, whose body is a gait number and eight poses, one byte each. MakeGene builds a
 * gene with a known body and ExpectBody compares all nine values after a read, a failed read or a
 * copy. DNA reading and writing depend on the generation, which VersionOf or
 * ReadGeneBodyOfGeneration supplies: reading folds a value into its range and records it, writing
 * limits it to the maximum. The internal image ignores these ranges and adds an eight-byte header
 * in front of the body.
 */
#include "model/genes/GaitGene.h"

#include <array>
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

using Poses = std::array<std::uint8_t, GaitGene::PoseCount>;

// A generation of 0 stands for a reader or writer without a game version.
const GameVersion* VersionOf(int generation)
{
    return GameVersionRegistry::Instance().GetByNumber(generation);
}

// One expected error record. It has no minimum because the lower bound is 0 for the gait number
// and the poses alike, which the test checks directly.
struct ExpectedError
{
    std::string label;
    int stored;
    int read;
    int maximum;
};

// Pose numbers run from 1 to 8 while the array starts at 0, hence the subtraction. Values are
// stored as given, so tests can build genes outside the ranges of a generation.
GaitGene MakeGene(std::uint8_t gaitNumber, const Poses& poses)
{
    GaitGene gene;
    gene.SetGaitNumber(gaitNumber);
    for (int number = 1; number <= GaitGene::PoseCount; ++number)
        gene.SetPose(number, poses[static_cast<std::size_t>(number - 1)]);
    return gene;
}

void ExpectBody(const GaitGene& gene, int gaitNumber, const Poses& poses)
{
    EXPECT_EQ(gene.GetGaitNumber(), gaitNumber);
    for (int number = 1; number <= GaitGene::PoseCount; ++number)
        EXPECT_EQ(gene.GetPose(number), poses[static_cast<std::size_t>(number - 1)]) << "pose " << number;
}

} // namespace

TEST(GaitGene, new_gene_has_its_type_pair_and_an_empty_body)
{
    const GaitGene gene;
    EXPECT_EQ(gene.GetFlags(), 7);
    EXPECT_EQ(gene.GetMutabilityDegree(), 128);
    ExpectBody(gene, 0, Poses{});
    EXPECT_EQ(gene.GetBodySize(), 9);
    EXPECT_FALSE(gene.HasSVRules());
}

TEST(GaitGene, pose_numbers_outside_one_to_eight_are_ignored)
{
    GaitGene gene = MakeGene(3, {1, 2, 3, 4, 5, 6, 7, 8});
    // These are the nearest numbers outside the range on both sides. The setter must drop the
    // value and the getter must return 0, and the final body check shows that no neighbouring pose
    // was touched.
    for (int number : {-1, 0, 9})
    {
        gene.SetPose(number, 99);
        EXPECT_EQ(gene.GetPose(number), 0);
    }
    ExpectBody(gene, 3, {1, 2, 3, 4, 5, 6, 7, 8});
}

TEST(GaitGene, internal_image_is_the_header_in_image_order_then_the_body)
{
    GaitGene gene = MakeGene(5, {11, 12, 13, 14, 15, 16, 17, 18});
    gene.SetId(21);
    gene.SetGeneration(22);
    gene.SetSwitchOn(23);
    gene.SetFlags(0xC5);
    gene.SetMutabilityDegree(24);
    gene.SetVariant(25);

    const ByteVector image = gene.ToInternalBytes();
    // The header order is type, subtype, ID, generation, switch-on, flags, mutability and variant.
    // The test values differ from each other, so two swapped fields cannot cancel out.
    EXPECT_EQ(image, (ByteVector{2, 4, 21, 22, 23, 0xC5, 24, 25, 5, 11, 12, 13, 14, 15, 16, 17, 18}));

    GaitGene restored;
    ASSERT_TRUE(restored.FromInternalBytes(image));
    EXPECT_EQ(restored.ToInternalBytes(), image);
    EXPECT_EQ(restored.GetFlags(), 0xC5);
    // The unique ID is not part of the image, so a gene restored from bytes has its own, whereas a
    // clone keeps that of its source.
    EXPECT_NE(restored.GetUniqueID(), gene.GetUniqueID());
}

TEST(GaitGene, short_header_keeps_the_bytes_read_and_fails)
{
    const ByteVector image{2, 4, 21, 22, 23};
    GaitGene gene;
    // Clearing the pair first proves that the 2 and 4 found below come from the image and not from
    // the constructor.
    gene.SetType(0);
    gene.SetSubtype(0);
    std::size_t position = 0;
    // A header is read field by field: the five bytes present are kept and the position moves past
    // them, while flags and mutability keep their defaults. A body, in contrast, is taken whole or
    // not at all.
    EXPECT_FALSE(gene.ReadInternalHeader(image, position));
    EXPECT_EQ(position, 5u);
    EXPECT_EQ(gene.GetType(), 2);
    EXPECT_EQ(gene.GetSubtype(), 4);
    EXPECT_EQ(gene.GetId(), 21);
    EXPECT_EQ(gene.GetGeneration(), 22);
    EXPECT_EQ(gene.GetSwitchOn(), 23);
    EXPECT_EQ(gene.GetFlags(), 7);
    EXPECT_EQ(gene.GetMutabilityDegree(), 128);

    GaitGene other;
    EXPECT_FALSE(other.FromInternalBytes(image));
}

TEST(GaitGene, image_with_a_short_body_fails_and_keeps_the_body)
{
    ByteVector image = MakeGene(5, {1, 2, 3, 4, 5, 6, 7, 8}).ToInternalBytes();
    // The header is still complete and only the last pose is missing, so the failure comes from
    // the body, which must keep its nines.
    image.pop_back();
    GaitGene gene = MakeGene(9, {9, 9, 9, 9, 9, 9, 9, 9});
    EXPECT_FALSE(gene.FromInternalBytes(image));
    ExpectBody(gene, 9, {9, 9, 9, 9, 9, 9, 9, 9});
}

TEST(GaitGene, bytes_after_the_image_are_ignored)
{
    ByteVector image = MakeGene(5, {1, 2, 3, 4, 5, 6, 7, 8}).ToInternalBytes();
    image.insert(image.end(), {77, 78, 79});
    GaitGene gene;
    ASSERT_TRUE(gene.FromInternalBytes(image));
    ExpectBody(gene, 5, {1, 2, 3, 4, 5, 6, 7, 8});
}

TEST(GaitGene, set_body_bytes_reads_nine_bytes_at_the_position)
{
    GaitGene gene;
    std::size_t position = 2;
    // The body covers offsets 2 to 10. The trailing zero is left for the caller, so the position
    // stops at 11.
    ASSERT_TRUE(gene.SetBodyBytes({0, 0, 15, 1, 2, 3, 4, 5, 6, 7, 255, 0}, position));
    EXPECT_EQ(position, 11u);
    ExpectBody(gene, 15, {1, 2, 3, 4, 5, 6, 7, 255});
}

TEST(GaitGene, set_body_bytes_on_a_short_body_changes_nothing)
{
    const ByteVector bytes{0, 15, 1, 2, 3, 4, 5, 6, 7, 8};
    // With ten bytes, start 2 leaves eight, one too few, and start 10 is exactly the end. Start 12
    // lies beyond it, where subtracting the position from the size without a check would wrap
    // around to a huge unsigned number.
    for (std::size_t start : {std::size_t{2}, std::size_t{10}, std::size_t{12}})
    {
        SCOPED_TRACE("start " + std::to_string(start));
        GaitGene gene = MakeGene(1, {1, 1, 1, 1, 1, 1, 1, 1});
        std::size_t position = start;
        EXPECT_FALSE(gene.SetBodyBytes(bytes, position));
        EXPECT_EQ(position, start);
        ExpectBody(gene, 1, {1, 1, 1, 1, 1, 1, 1, 1});
    }
}

TEST(GaitGene, reads_each_generation_with_its_bounds_and_folds_the_rest)
{
    const struct
    {
        int generation;
        ByteVector dna;
        int gaitNumber;
        Poses poses;
        std::size_t endPosition;
        std::vector<ExpectedError> errors;
    } cases[] = {
        {1, {7, 1, 2, 3, 4, 5, 6, 7, 99}, 7, {1, 2, 3, 4, 5, 6, 7, 99}, 9, {}},
        {1,
         {9, 1, 2, 150, 0, 0, 0, 0, 100},
         1,
         {1, 2, 50, 0, 0, 0, 0, 0},
         9,
         {{"Gait Number", 9, 1, 7}, {"Pose 3", 150, 50, 99}, {"Pose 8", 100, 0, 99}}},
        {2,
         {20, 150, 255, 0, 0, 0, 0, 0, 0},
         4,
         {150, 255, 0, 0, 0, 0, 0, 0},
         9,
         {{"Gait Number", 20, 4, 15}}},
        {3, {15, 200, 0, 0, 0, 0, 0, 0, 255}, 15, {200, 0, 0, 0, 0, 0, 0, 255}, 9, {}},
        {3, {16, 1, 2, 3, 4, 5, 6, 7, 8}, 0, {1, 2, 3, 4, 5, 6, 7, 8}, 9, {{"Gait Number", 16, 0, 15}}},
        // Without a game version the DNA2 and DNA3 bounds apply.
        {0, {20, 200, 0, 0, 0, 0, 0, 0, 0}, 4, {200, 0, 0, 0, 0, 0, 0, 0}, 9, {{"Gait Number", 20, 4, 15}}},
        // Missing bytes read as 0 and are no errors.
        {1, {3, 4}, 3, {4, 0, 0, 0, 0, 0, 0, 0}, 2, {}},
    };
    for (const auto& c : cases)
    {
        // Generation 0 runs twice, once without a genome and once with a genome that has no
        // version, and both must use the same bounds. Other generations have a version, so the
        // second pass is skipped.
        for (bool withEmptyGenome : {false, true})
        {
            if (withEmptyGenome && c.generation != 0)
                continue;
            SCOPED_TRACE("generation " + std::to_string(c.generation) + ", gait byte " +
                         std::to_string(c.dna[0]) + (withEmptyGenome ? ", genome without version" : ""));
            // The nines differ from the expected values, so a field that the read left alone is
            // noticed, including those that missing bytes must set to 0.
            GaitGene gene = MakeGene(9, {9, 9, 9, 9, 9, 9, 9, 9});
            const GeneBodyRead read = ReadGeneBodyOfGeneration(gene, c.generation, c.dna, withEmptyGenome);
            const std::vector<GeneticError> errors = ErrorRecords(read.errors);
            ExpectBody(gene, c.gaitNumber, c.poses);
            EXPECT_EQ(read.endPosition, c.endPosition);
            // The sizes must agree before the loop indexes both lists, so this check stops the
            // test instead of only noting a failure.
            ASSERT_EQ(errors.size(), c.errors.size());
            for (std::size_t i = 0; i < c.errors.size(); ++i)
            {
                EXPECT_EQ(errors[i].fieldName, c.errors[i].label);
                EXPECT_EQ(errors[i].storedValue, c.errors[i].stored);
                EXPECT_EQ(errors[i].readValue, c.errors[i].read);
                EXPECT_EQ(errors[i].minValue, 0);
                EXPECT_EQ(errors[i].maxValue, c.errors[i].maximum);
            }
        }
    }
}

TEST(GaitGene, writes_each_generation_limited_to_its_maxima)
{
    const Poses poses{200, 99, 100, 0, 255, 1, 2, 3};
    const struct
    {
        int gaitNumber;
        int generation;
        // Writing limits and does not fold: in generation 1 the gait number 12 is written as 7,
        // not as 12 % 8 = 4, and poses 200, 100 and 255 as 99. Generations 2 and 3 lower only the
        // gait number, for example 255 to 15.
        ByteVector dna;
    } cases[] = {
        {12, 1, {7, 99, 99, 99, 0, 99, 1, 2, 3}},      {12, 2, {12, 200, 99, 100, 0, 255, 1, 2, 3}},
        {12, 3, {12, 200, 99, 100, 0, 255, 1, 2, 3}},  {255, 2, {15, 200, 99, 100, 0, 255, 1, 2, 3}},
        {255, 0, {15, 200, 99, 100, 0, 255, 1, 2, 3}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE("generation " + std::to_string(c.generation) + ", gait " + std::to_string(c.gaitNumber));
        const GaitGene gene = MakeGene(static_cast<std::uint8_t>(c.gaitNumber), poses);
        EXPECT_EQ(WriteGeneBody(gene, VersionOf(c.generation)), c.dna);
    }
}

TEST(GaitGene, summary_lists_the_poses_before_the_first_zero)
{
    const struct
    {
        int gaitNumber;
        Poses poses;
        // The first zero ends the list, so the 7 after it in the first case is not shown, and a
        // leading zero leaves nothing after the colon. The summary prints stored values as they
        // are, even the gait number 200.
        std::string summary;
    } cases[] = {
        {2, {3, 5, 0, 7, 0, 0, 0, 0}, "Gait Gene 2 - Poses: 3, 5"},
        {0, {0, 5, 6, 0, 0, 0, 0, 0}, "Gait Gene 0 - Poses: "},
        {15, {1, 2, 3, 4, 5, 6, 7, 255}, "Gait Gene 15 - Poses: 1, 2, 3, 4, 5, 6, 7, 255"},
        {200, {1000 % 256, 0, 0, 0, 0, 0, 0, 0}, "Gait Gene 200 - Poses: 232"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeGene(static_cast<std::uint8_t>(c.gaitNumber), c.poses).GetSummary(), c.summary);
}

TEST(GaitGene, validity_looks_at_the_gait_number_only)
{
    const struct
    {
        int gaitNumber;
        std::uint8_t pose;
        // The limit is 15 in all three generations, also in the first, where the DNA holds at most
        // 7. Pose 255 does not make a gene invalid there either.
        bool valid;
    } cases[] = {{15, 255, true}, {16, 0, false}, {255, 1, false}};
    for (int generation : {1, 2, 3})
    {
        Genome genome;
        genome.SetGameVersion(VersionOf(generation));
        for (const auto& c : cases)
        {
            SCOPED_TRACE("generation " + std::to_string(generation) + ", gait " +
                         std::to_string(c.gaitNumber));
            GaitGene gene =
                MakeGene(static_cast<std::uint8_t>(c.gaitNumber), {c.pose, c.pose, 0, 0, 0, 0, 0, 0});
            gene.SetGenome(&genome);
            EXPECT_EQ(gene.IsValid(), c.valid);
        }
    }
}

TEST(GaitGene, clone_keeps_identity_header_and_body_but_not_the_genome)
{
    Genome genome;
    GaitGene gene = MakeGene(6, {1, 2, 3, 4, 5, 6, 7, 8});
    gene.SetId(12);
    gene.SetFlags(0xC1);
    gene.SetGenome(&genome);

    const std::unique_ptr<Gene> clone = gene.Clone();
    // The cast shows that the clone, returned as a plain Gene, really is a GaitGene. Comparing the
    // images then covers the header and body in one step.
    const auto* copy = dynamic_cast<const GaitGene*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetUniqueID(), gene.GetUniqueID());
    EXPECT_EQ(copy->ToInternalBytes(), gene.ToInternalBytes());
    EXPECT_EQ(copy->GetGenome(), nullptr);
}
