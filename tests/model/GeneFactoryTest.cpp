#include <gtest/gtest.h>

#include "model/GeneFactory.h"
#include "model/GeneTypes.h"
#include "model/genes/GaitGene.h"

TEST(GeneFactory, every_pair_of_the_type_table_makes_its_class)
{
    for (int type = 0; type < 256; ++type)
    {
        for (int subtype = 0; subtype < 16; ++subtype)
        {
            const GeneTypeInfo* info =
                FindGeneTypeInfo(static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(subtype));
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
            EXPECT_EQ(gene->HasSVRules(), type == 0 && subtype != 1) << info->className;
            EXPECT_EQ(gene->GetFlags(), 7);
            EXPECT_EQ(gene->GetMutabilityDegree(), 128);
        }
    }
}

TEST(GeneFactory, only_the_low_eight_bits_count)
{
    const auto gene = CreateGene(258, 4);
    ASSERT_NE(dynamic_cast<GaitGene*>(gene.get()), nullptr);
    EXPECT_EQ(gene->GetType(), 2);
    const ByteVector body = gene->GetBodyBytes();
    EXPECT_EQ(body, ByteVector(9, 0));
    EXPECT_EQ(CreateGene(2, 9), nullptr);
    EXPECT_EQ(CreateGene(4, 0), nullptr);
    EXPECT_EQ(CreateGene(0, 3), nullptr);
}
