/*
 * Runs the same checks against the rows of the gene type table, with the row as the test
 * parameter: its make function builds the genes, and its type, subtype and names are the expected
 * values. A new gene is checked first. Then single bodies cut from the fixture genomes go through
 * reader and writer, and finally whole genomes are loaded and their genes compared with restored
 * images and clones. A missing fixture skips a test instead of failing it.
 */
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "io/GenomeFile.h"
#include "model/GeneFactory.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/genes/GeneBodyTesting.h"
#include "registry/GeneComparison.h"
#include "support/Fixtures.h"

// What every gene class of the type table owes, tested once over the table so that a class added
// to it is tested too.

namespace
{

class GeneClassTable : public ::testing::TestWithParam<GeneTypeInfo>
{
};

std::string RowName(const ::testing::TestParamInfo<GeneTypeInfo>& info)
{
    // GoogleTest allows only letters, digits and underscores here and needs each name to be
    // unique, so the class names in the table must meet both rules.
    return std::string(info.param.className);
}

const std::filesystem::path FixtureGenomes[] = {"genomes/c1-mum1.gen", "genomes/c2-export.gen",
                                                "genomes/c3-lilo.gen"};

} // namespace

TEST_P(GeneClassTable, new_gene_has_the_identity_of_its_row)
{
    const GeneTypeInfo& row = GetParam();
    const std::unique_ptr<Gene> gene = row.make();
    EXPECT_EQ(gene->GetType(), row.type);
    EXPECT_EQ(gene->GetSubtype(), row.subtype);
    EXPECT_EQ(gene->GetClassName(), row.className);
    EXPECT_EQ(gene->GetMinimumGameVersion(), row.firstGeneration);
    EXPECT_EQ(gene->GetTypeName(), row.displayName);
    EXPECT_EQ(gene->GetShortTypeName(), row.shortName);
    EXPECT_EQ(gene->GetBodyBytes().size(), static_cast<std::size_t>(gene->GetBodySize()));
    // The lookup by type and subtype must lead back to this row's class, so two rows with the same
    // pair but different classes cannot both pass.
    EXPECT_EQ(CreateGene(row.type, row.subtype)->GetClassName(), row.className);
    ExpectCloneKeepsEverything(*gene);
}

TEST_P(GeneClassTable, real_genomes_read_and_write_back)
{
    const GeneTypeInfo& row = GetParam();
    // A pose string's '!' is written as 'X' without a genetic error; its own tests cover that.
    const bool mendsSilently = row.className == "PoseGene";
    // With the flag false, a clean read need not give back the same bytes; what was written must
    // still read without errors and give the same internal body.
    ExpectFixtureBodiesRoundTrip(row.type, row.subtype, row.make, !mendsSilently);
}

TEST_P(GeneClassTable, every_real_gene_restores_from_its_image_and_clones_whole)
{
    const GeneTypeInfo& row = GetParam();
    int found = 0;
    for (const auto& file : FixtureGenomes)
    {
        const auto path = FindFixture(file);
        if (!path)
            GTEST_SKIP() << "fixture " << file << " not found";
        Genome genome;
        GenomeReader reader;
        ASSERT_TRUE(LoadGenomeFile(reader, path->string(), genome)) << reader.GetError();
        for (std::size_t p = 0; p < genome.GetGeneCount(); ++p)
        {
            Gene& gene = *genome.GetGene(p);
            if (!gene.HasTypeOf(row))
                continue;
            ++found;
            // Images whose layout follows the generation are read back inside the same genome.
            const ByteVector image = gene.ToInternalBytes();
            EXPECT_EQ(image.size(), Gene::InternalHeaderSize + static_cast<std::size_t>(gene.GetBodySize()));
            const std::unique_ptr<Gene> fresh = row.make();
            fresh->SetGenome(&genome);
            ASSERT_TRUE(fresh->FromInternalBytes(image)) << file << " gene " << p;
            EXPECT_EQ(fresh->ToInternalBytes(), image) << file << " gene " << p;
            // What a short body leaves behind is the class's own affair; it must fail.
            const std::unique_ptr<Gene> shortened = row.make();
            shortened->SetGenome(&genome);
            EXPECT_FALSE(shortened->FromInternalBytes(ByteVector(image.begin(), image.end() - 1)))
                << file << " gene " << p;
            const std::unique_ptr<Gene> clone = gene.Clone();
            EXPECT_EQ(clone->GetClassName(), row.className);
            EXPECT_EQ(clone->GetUniqueID(), gene.GetUniqueID());
            EXPECT_EQ(clone->GetSourceBytes(), gene.GetSourceBytes());
            EXPECT_EQ(clone->GetGenome(), nullptr);
            // The clone belongs to no genome, so it is placed in this one first; otherwise an
            // image whose layout follows the generation could differ although the clone is right.
            clone->SetGenome(&genome);
            EXPECT_EQ(clone->ToInternalBytes(), gene.ToInternalBytes()) << file << " gene " << p;
            EXPECT_TRUE(Equals(*clone, gene)) << file << " gene " << p;
        }
    }
    // The count runs over all three genomes, so a class that is missing from the older ones still
    // passes if a later one holds it.
    EXPECT_GT(found, 0);
}

INSTANTIATE_TEST_SUITE_P(Genes, GeneClassTable,
                         ::testing::ValuesIn(GetGeneTypeTable().begin(), GetGeneTypeTable().end()), RowName);
