/*
 * Checks the records that remember a gene's stored bytes beside the bytes written for it. A record
 * can be made on its own, with copies of both, or added to a block that holds the source image for
 * many records. Records of a block are handed out by reference, so they must not move as the block
 * grows, and sharing one of them has to keep the block alive.
 */
#include "model/GeneSourceBytes.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "model/GenomeSourceBlock.h"

namespace
{

ByteVector Bytes(std::span<const std::uint8_t> span)
{
    return ByteVector(span.begin(), span.end());
}

} // namespace

TEST(GeneSourceBytes, a_record_made_on_its_own_keeps_copies_of_its_bytes)
{
    ByteVector stored{'g', 'e', 'n', 'e', 1, 2, 3};
    ByteVector written{'g', 'e', 'n', 'e', 1, 9};
    const std::shared_ptr<const GeneSourceBytes> record = GeneSourceBytes::Make(2, stored, written);
    // Changing both sources after the record is made shows that it does not refer to them.
    stored.assign(7, 0);
    written.clear();
    EXPECT_EQ(record->GetDnaVersion(), 2);
    EXPECT_EQ(Bytes(record->GetStoredBytes()), (ByteVector{'g', 'e', 'n', 'e', 1, 2, 3}));
    EXPECT_EQ(Bytes(record->GetWrittenBytes()), (ByteVector{'g', 'e', 'n', 'e', 1, 9}));

    const GeneSourceBytes empty;
    EXPECT_EQ(empty.GetDnaVersion(), 0);
    EXPECT_TRUE(empty.GetStoredBytes().empty());
    EXPECT_TRUE(empty.GetWrittenBytes().empty());
}

TEST(GeneSourceBytes, a_version_the_record_cannot_hold_is_refused)
{
    const ByteVector bytes{1};
    // A version of 4 or -1 throws instead of being cut down to a value that fits.
    EXPECT_THROW(GeneSourceBytes::Make(4, bytes, bytes), std::length_error);
    EXPECT_THROW(GeneSourceBytes::Make(-1, bytes, bytes), std::length_error);
}

TEST(GenomeSourceBlock, records_stay_put_while_many_more_are_added)
{
    // Enough records and written bytes to fill several chunks of each.
    constexpr std::size_t Count = 20000;
    ByteVector image(Count + 1);
    // Neighbouring bytes differ by 7 modulo 256, so a record that pointed one byte off would be
    // noticed.
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 7);
    auto block = std::make_shared<GenomeSourceBlock>(image);

    std::vector<const GeneSourceBytes*> records;
    for (std::size_t i = 0; i < Count; ++i)
    {
        if (i % 2 == 0)
        {
            // An even record covers the single image byte at i, and its written bytes are that
            // same byte.
            records.push_back(&block->AddRecord(3, i, i + 1, 1));
        }
        else
        {
            // Bytes that differ from the stored ones take a copy of their own.
            const ByteVector written(i % 50 + 2, static_cast<std::uint8_t>(i));
            // Odd records get 3 to 51 written bytes, so the copies vary in length as they fill the
            // chunks.
            records.push_back(&block->AddRecord(1, i, i + 1, written));
        }
    }
    const std::shared_ptr<const GeneSourceBytes> shared = GenomeSourceBlock::Share(block, *records.back());
    // Drops the test's own pointer to the block. From here on only the shared pointer to the last
    // record keeps the block alive, and with it the 20000 raw pointers read below.
    block.reset();

    for (std::size_t i = 0; i < Count; ++i)
    {
        const GeneSourceBytes& record = *records[i];
        ASSERT_EQ(Bytes(record.GetStoredBytes()), ByteVector{image[i]}) << i;
        const ByteVector written =
            i % 2 == 0 ? ByteVector{image[i]} : ByteVector(i % 50 + 2, static_cast<std::uint8_t>(i));
        ASSERT_EQ(Bytes(record.GetWrittenBytes()), written) << i;
        ASSERT_EQ(record.GetDnaVersion(), i % 2 == 0 ? 3 : 1) << i;
    }
}
