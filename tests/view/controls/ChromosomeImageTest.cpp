/*
 * Serialises a small genome of brain lobes and checks that the recorded gene starts point at the
 * "gene" markers in the bytes, one per gene and in ascending order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/Genome.h"
#include "model/genes/BrainLobeGene.h"
#include "support/GameVersions.h"
#include "view/controls/ChromosomeImage.h"

TEST(ChromosomeImage, every_gene_starts_at_its_marker)
{
    Genome genome;
    genome.SetGameVersion(C3());
    for (const char* token : {"driv", "verb", "attn"})
    {
        auto lobe = std::make_unique<BrainLobeGene>();
        lobe->SetLobeID(token);
        genome.AddGene(std::move(lobe));
    }
    const ChromosomeImage image = SerializeChromosome(genome);
    ASSERT_FALSE(image.bytes.empty());
    const std::string text(image.bytes.begin(), image.bytes.end());

    ASSERT_EQ(image.geneStarts.size(), genome.GetGeneCount());
    EXPECT_TRUE(std::is_sorted(image.geneStarts.begin(), image.geneStarts.end()));
    for (std::size_t start : image.geneStarts)
        EXPECT_EQ(text.substr(start, 4), "gene");
    // The lobes differ only in a token of four letters, so they take up equally many bytes and
    // their starts lie evenly apart.
    EXPECT_EQ(image.geneStarts[2] - image.geneStarts[1], image.geneStarts[1] - image.geneStarts[0]);
}
