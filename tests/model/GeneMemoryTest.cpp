/*
 * Tests the allocator behind gene objects for aligned, separate blocks and for release on a thread
 * other than the allocating one. Both tests keep many blocks alive at once, since sharing or
 * reusing memory too early shows only then.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "model/GeneFactory.h"
#include "model/GeneMemory.h"
#include "model/genes/PoseGene.h"

TEST(GeneMemory, blocks_of_any_size_are_aligned_and_do_not_overlap)
{
    struct Block
    {
        std::uint8_t* bytes;
        std::size_t size;
    };
    std::vector<Block> blocks;
    // Sizes run from 1 to 8992 in steps of 37, mostly odd ones that do not fit the alignment by
    // themselves.
    for (std::size_t size = 1; size < 9000; size += 37)
    {
        auto* bytes = static_cast<std::uint8_t*>(GeneMemory::Allocate(size));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bytes) % GeneMemory::Alignment, 0u) << size;
        // Fills the whole block with the low byte of its size; a later block that overlapped it
        // would overwrite part of this pattern.
        std::fill_n(bytes, size, static_cast<std::uint8_t>(size));
        blocks.push_back({bytes, size});
    }
    for (const Block& block : blocks)
    {
        EXPECT_TRUE(std::all_of(block.bytes, block.bytes + block.size,
                                [&block](std::uint8_t b)
                                { return b == static_cast<std::uint8_t>(block.size); }))
            << block.size;
        // Release needs the same size that was passed to Allocate, which is why the blocks record
        // it.
        GeneMemory::Release(block.bytes, block.size);
    }
}

TEST(GeneMemory, genes_made_on_one_thread_die_on_another)
{
    std::vector<std::unique_ptr<Gene>> made;
    std::thread maker(
        [&made]
        {
            for (int i = 0; i < 5000; ++i)
                made.push_back(CreateGene(i % 3, i % 2));
        });
    // The join also makes it valid to read the vector here, as the maker thread filled it without
    // a lock.
    maker.join();
    // The maker thread has ended: its last chunk lives on in the genes cut from it.
    std::vector<std::unique_ptr<Gene>> mine;
    for (int i = 0; i < 5000; ++i)
        mine.push_back(std::make_unique<PoseGene>());
    for (std::size_t i = 0; i < made.size(); ++i)
        ASSERT_TRUE(made[i]) << i;
    // Genes of the ended thread are destroyed here, and those made here are destroyed on a third
    // thread.
    made.clear();
    std::thread killer([&mine] { mine.clear(); });
    killer.join();
    EXPECT_TRUE(mine.empty());
}
