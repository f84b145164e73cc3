/*
 * Checks that the default captions path takes its folder from the genome's game version, and uses
 * C3 when none was set.
 */
#include <gtest/gtest.h>

#include "model/Genome.h"
#include "support/GameVersions.h"
#include "view/GenomeCommandRules.h"

TEST(GenomeCommandRules, a_genome_without_a_genus_gene_gets_the_unknown_default_of_its_game)
{
    Genome dna1;
    dna1.SetGameVersion(C1());
    EXPECT_EQ(DefaultCaptionFilePath(dna1, "/u"), "/u/data/C1/default_unknown.gno");
    Genome none;
    EXPECT_EQ(DefaultCaptionFilePath(none, "/u"), "/u/data/C3/default_unknown.gno");
}
