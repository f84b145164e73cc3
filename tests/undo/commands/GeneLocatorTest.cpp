/*
 * Checks that a GeneLocator, made from a gene and its position, finds that gene again after the
 * genome has changed. Find is expected to match the unique ID first, then the gene at the recorded
 * position if its key fits, then the first gene with the key, and to return null when nothing
 * matches.
 */
#include <gtest/gtest.h>

#include "support/LabelledGenes.h"
#include "undo/commands/GeneLocator.h"

namespace
{

// Genes 0..3: keys 2.4.0, 2.4.1, 2.4.1, 2.4.2.
struct LocatorFixture
{
    LocatorFixture() { bare.AddGenes({{2, 4, 0}, {2, 4, 1}, {2, 4, 1}, {2, 4, 2}}); }

    Genome& genome() { return *bare.genome; }
    // Puts a copy with a fresh unique ID in place of the gene at the position.
    void ReplaceWithStranger(std::size_t position)
    {
        auto copy = genome().GetGene(position)->Clone();
        copy->AssignFreshUniqueID();
        genome().ReplaceGene(position, std::move(copy));
    }

    LabelledGenome bare;
};

} // namespace

TEST(GeneLocator, finds_a_moved_or_replaced_gene_by_its_unique_id)
{
    LocatorFixture f;
    const GeneLocator locator = GeneLocator::FromGene(*f.genome().GetGene(3), 3);
    f.genome().MoveGenes({3}, 0);
    EXPECT_EQ(locator.Find(f.genome()), f.genome().GetGene(0));
    f.genome().ReplaceGene(0, f.genome().GetGene(0)->Clone());
    EXPECT_EQ(locator.Find(f.genome()), f.genome().GetGene(0));
}

TEST(GeneLocator, without_its_id_takes_the_gene_at_the_old_position_then_the_first_with_the_key)
{
    LocatorFixture f;
    const GeneLocator second = GeneLocator::FromGene(*f.genome().GetGene(2), 2);
    f.ReplaceWithStranger(2);
    EXPECT_EQ(second.Find(f.genome()), f.genome().GetGene(2)) << "same key at the recorded position";

    // Gene 2 now has the key 2.4.5, so the recorded position no longer fits and the search falls
    // to gene 1.
    f.genome().GetGene(2)->SetId(5);
    EXPECT_EQ(second.Find(f.genome()), f.genome().GetGene(1)) << "first gene with the key";

    const GeneLocator last = GeneLocator::FromGene(*f.genome().GetGene(3), 3);
    f.ReplaceWithStranger(3);
    // No gene holds the key 2.4.2 any more.
    f.genome().GetGene(3)->SetId(9);
    EXPECT_EQ(last.Find(f.genome()), nullptr);
}
