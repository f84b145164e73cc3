#include <gtest/gtest.h>

#include "model/GameVersionRegistry.h"
#include "model/Gene.h"
#include "support/TestGene.h"

TEST(Gene, new_gene_has_default_header_and_fresh_increasing_ids)
{
    TestGene first(2, 4);
    TestGene second(2, 4);
    EXPECT_GT(first.GetUniqueID(), 0u);
    // Genes draw their IDs from one shared counter, so this exact step of one holds as long as no
    // other gene is made between the two constructions.
    EXPECT_EQ(second.GetUniqueID(), first.GetUniqueID() + 1);
    EXPECT_EQ(first.GetFlags(), 7);
    EXPECT_EQ(first.GetMutabilityDegree(), 128);
    EXPECT_EQ(first.GetSwitchOn(), 0);
    EXPECT_EQ(first.GetId(), 0);
    EXPECT_EQ(first.GetGeneration(), 0);
    EXPECT_EQ(first.GetVariant(), 0);
    EXPECT_EQ(first.GetGenome(), nullptr);
    EXPECT_FALSE(first.HasSVRules());
}

TEST(Gene, clone_keeps_identity_and_fresh_id_replaces_it)
{
    TestGene gene(2, 4);
    gene.SetSourceBytes(GeneSourceBytes::Make(3, ByteVector{1, 2}, ByteVector{1, 2}));
    const auto clone = gene.Clone();
    EXPECT_EQ(clone->GetUniqueID(), gene.GetUniqueID());
    EXPECT_EQ(clone->GetSourceBytes(), gene.GetSourceBytes());
    const std::uint64_t before = clone->GetUniqueID();
    clone->AssignFreshUniqueID();
    EXPECT_GT(clone->GetUniqueID(), before);
}

TEST(Gene, internal_image_is_header_in_image_order_then_body)
{
    TestGene gene(1, 3);
    gene.SetId(9);
    gene.SetGeneration(4);
    gene.SetSwitchOn(5);
    gene.SetFlags(0xC7);
    gene.SetMutabilityDegree(200);
    gene.SetVariant(6);
    gene.value = 42;
    // The eight header bytes are type 1, subtype 3, ID 9, generation 4, switch-on 5, flags 0xC7,
    // mutability 200 and variant 6, and the body byte 42 follows as the ninth.
    const ByteVector image = gene.ToInternalBytes();
    EXPECT_EQ(image, (ByteVector{1, 3, 9, 4, 5, 0xC7, 200, 6, 42}));

    TestGene restored(0, 0);
    ASSERT_TRUE(restored.FromInternalBytes(image));
    EXPECT_EQ(restored.ToInternalBytes(), image);
    // The unique ID is not part of the image, so a gene restored from bytes keeps the one it was
    // constructed with.
    EXPECT_NE(restored.GetUniqueID(), gene.GetUniqueID());
}

TEST(Gene, short_image_keeps_bytes_read_so_far)
{
    TestGene gene(0, 0);
    // Five of the eight header bytes are present, so reading stops after switch-on with the
    // position at 5, and the flags keep their default of 7.
    const ByteVector image{2, 4, 11, 12, 13};
    std::size_t position = 0;
    EXPECT_FALSE(gene.ReadInternalHeader(image, position));
    EXPECT_EQ(position, 5u);
    EXPECT_EQ(gene.GetType(), 2);
    EXPECT_EQ(gene.GetSubtype(), 4);
    EXPECT_EQ(gene.GetId(), 11);
    EXPECT_EQ(gene.GetGeneration(), 12);
    EXPECT_EQ(gene.GetSwitchOn(), 13);
    EXPECT_EQ(gene.GetFlags(), 7);
    EXPECT_FALSE(gene.FromInternalBytes(image));
    // A whole header without its body fails too.
    EXPECT_FALSE(gene.FromInternalBytes(ByteVector{2, 4, 0, 0, 0, 7, 128, 0}));
}

TEST(Gene, type_names_follow_the_pair)
{
    const struct
    {
        std::uint8_t type, subtype;
        const char* shortName;
        const char* displayName;
    } rows[] = {
        {1, 3, "Half-Lives", "Half Lives"}, {0, 1, "Organ", "Brain Organ"},
        {3, 0, "Organ", "Organ"},           {1, 5, "Neuro Emitter", "Neuro Emitter"},
        {2, 9, "Unknown", "Unknown"},       {4, 0, "Unknown", "Unknown"},
    };
    for (const auto& row : rows)
    {
        TestGene gene(row.type, row.subtype);
        EXPECT_EQ(gene.GetShortTypeName(), row.shortName);
        EXPECT_EQ(gene.GetTypeName(), row.displayName);
    }
}

TEST(Gene, version_support_texts)
{
    const auto& versions = GameVersionRegistry::Instance();
    // The third constructor argument sets the first generation that has the gene. A missing
    // version is reported first, then a generation that is too low, such as 3 against C2, and then
    // a pair outside the version's counts. An empty text means the gene is supported.
    const struct
    {
        std::uint8_t type, subtype;
        std::int32_t minimum;
        const GameVersion* version;
        const char* text;
    } rows[] = {
        {0, 2, 3, versions.GetC2(),
         "Brain Tract genes are only supported in Creatures 3 and later (current genome is C2)"},
        {2, 7, 2, versions.GetC1(),
         "Pigment Bleed genes are only supported in Creatures 2 and later (current genome is C1)"},
        {3, 0, 2, versions.GetC1(),
         "Organ genes are only supported in Creatures 2 and later (current genome is C1)"},
        // A pair the version does not count although its first generation is not above it.
        {2, 9, 1, versions.GetC3(), "Unknown genes are not supported in Creatures 3"},
        {2, 4, 1, nullptr, "No game version specified"},
        {2, 4, 1, versions.GetC1(), ""},
    };
    for (const auto& row : rows)
    {
        TestGene gene(row.type, row.subtype, row.minimum);
        EXPECT_EQ(gene.CheckGameVersionSupport(row.version), row.text);
    }
}
