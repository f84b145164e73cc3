/*
 * Compares the gene factory with the type table and with the makers that build one class directly.
 * The factory takes a type and subtype, yields null for a pair the table lacks, and otherwise
 * writes that pair into the new gene's header. The makers are checked twice: once against literal
 * defaults, and once against the factory's result for the same class, so the two ways of making a
 * gene cannot drift apart.
 */
#include <gtest/gtest.h>

#include "model/Gene.h"
#include "model/GeneFactory.h"
#include "model/GeneTypes.h"
#include "model/genes/GaitGene.h"
#include "support/GeneBodies.h"

TEST(GeneFactory, every_pair_of_the_type_table_makes_its_class)
{
    for (int type = 0; type < 256; ++type)
    {
        // Running to 15 goes well past the table's subtypes, so the null result for unknown pairs
        // is covered too.
        for (int subtype = 0; subtype < 16; ++subtype)
        {
            const GeneTypeInfo* info =
                FindGeneTypeInfo(static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(subtype));
            // The table lookup and the factory must agree in both directions: a gene where there
            // is an entry, null where there is none.
            const auto gene = CreateGene(type, subtype);
            if (!info)
            {
                EXPECT_EQ(gene, nullptr) << type << "/" << subtype;
                continue;
            }
            ASSERT_NE(gene, nullptr) << type << "/" << subtype;
            EXPECT_EQ(gene->GetClassName(), info->className);
            EXPECT_EQ(gene->GetType(), type);
            EXPECT_EQ(gene->GetSubtype(), subtype);
            EXPECT_EQ(gene->GetMinimumGameVersion(), info->firstGeneration);
            // Type 0 genes have SV rules except for subtype 1; other types have none.
            EXPECT_EQ(gene->HasSVRules(), type == 0 && subtype != 1) << info->className;
            EXPECT_EQ(gene->GetFlags(), 7);
            EXPECT_EQ(gene->GetMutabilityDegree(), 128);
        }
    }
}

TEST(GeneFactory, only_the_low_eight_bits_count)
{
    // 258 & 255 is 2, so this asks for type 2, subtype 4, the gait gene.
    const auto gene = CreateGene(258, 4);
    ASSERT_NE(dynamic_cast<GaitGene*>(gene.get()), nullptr);
    EXPECT_EQ(gene->GetType(), 2);
    const ByteVector body = gene->GetBodyBytes();
    EXPECT_EQ(body, ByteVector(9, 0));
    // Subtypes of type 2 end at 8 and those of type 0 at 2, so 9 and 3 are the first ones missing;
    // type 4 does not exist.
    EXPECT_EQ(CreateGene(2, 9), nullptr);
    EXPECT_EQ(CreateGene(4, 0), nullptr);
    EXPECT_EQ(CreateGene(0, 3), nullptr);
}

// Each default maker gives its class with the defaults of a new gene; only the gait and instinct
// makers set the header pair, and the factory sets it for the others.
TEST(GeneFactory, default_makers_give_their_class_defaults_and_header_pair)
{
    // One byte, then two name fields of 32 bytes padded with zeros. Resizing to 33 and 65 fills
    // them up: the first field takes bytes 1 to 32, the second 33 to 64.
    const ByteVector genusBody = []
    {
        ByteVector body = {0};
        const ByteVector mum = TextBytes("EVE_");
        const ByteVector dad = TextBytes("ADAM");
        body.insert(body.end(), mum.begin(), mum.end());
        body.resize(33, 0);
        body.insert(body.end(), dad.begin(), dad.end());
        body.resize(65, 0);
        return body;
    }();
    const ByteVector facialExpressionBody = {0, 0, 0, 0,   0, 0, 255, 0, 0,   0, 0, 255, 0,
                                             0, 0, 0, 255, 0, 0, 0,   0, 255, 0, 0, 0,   0};
    const struct
    {
        std::unique_ptr<Gene> (*make)();
        const char* className;
        // The subtype under type 2 that the factory needs for this class. It differs from the
        // header pair the maker itself leaves, which is 0 and 0 except for gait and instinct.
        int subtype;
        int type;
        int headerSubtype;
        ByteVector body;
    } rows[] = {
        {MakeStimulusGene, "StimulusGene", 0, 0, 0, {0, 0, 0, 0, 0, 255, 124, 255, 124, 255, 124, 255, 124}},
        {MakeGenusGene, "GenusGene", 1, 0, 0, genusBody},
        {MakeAppearanceGene, "AppearanceGene", 2, 0, 0, {0, 0, 0}},
        {MakeGaitGene, "GaitGene", 4, 2, 4, ByteVector(9, 0)},
        {MakeInstinctGene, "InstinctGene", 5, 2, 5, {255, 0, 255, 0, 255, 0, 0, 255, 124}},
        {MakePigmentGene, "PigmentGene", 6, 0, 0, {0, 128}},
        {MakePigmentBleedGene, "PigmentBleedGene", 7, 0, 0, {128, 128}},
        {MakeFacialExpressionGene, "FacialExpressionGene", 8, 0, 0, facialExpressionBody},
    };
    for (const auto& row : rows)
    {
        const std::unique_ptr<Gene> made = row.make();
        ASSERT_NE(made, nullptr) << row.className;
        EXPECT_EQ(made->GetClassName(), row.className);
        EXPECT_EQ(made->GetType(), row.type) << row.className;
        EXPECT_EQ(made->GetSubtype(), row.headerSubtype) << row.className;
        EXPECT_EQ(made->GetFlags(), 7) << row.className;
        EXPECT_EQ(made->GetMutabilityDegree(), 128) << row.className;
        // The four values are joined with a bitwise or, so the result is 0 only if each of them is
        // 0.
        EXPECT_EQ(made->GetId() | made->GetGeneration() | made->GetSwitchOn() | made->GetVariant(), 0)
            << row.className;
        EXPECT_EQ(made->GetBodyBytes(), row.body) << row.className;

        const std::unique_ptr<Gene> created = CreateGene(2, row.subtype);
        EXPECT_EQ(created->GetClassName(), row.className);
        EXPECT_EQ(created->ToInternalBytes(),
                  [&]
                  {
                      // The maker's bytes may differ from the factory's only in the first two,
                      // type and subtype. Once these are overwritten, the images must match,
                      // header and body alike.
                      ByteVector image = made->ToInternalBytes();
                      image[0] = 2;
                      image[1] = static_cast<std::uint8_t>(row.subtype);
                      return image;
                  }())
            << row.className;
    }
}
