/*
 * Checks how a genus gene moves between DNA bytes, its in-memory values and its internal image. A
 * DNA body is a genus byte and two monikers, mother first, of 4 bytes each in the first two
 * generations and 32 each in the third. The gene shows a moniker as text up to the first zero but
 * also keeps the bytes it read, so an unedited gene writes them back whole. Setting a text
 * replaces those bytes. The tests read or set, then write in the same or another generation and
 * compare.
 */
#include "model/genes/GenusGene.h"

#include <gtest/gtest.h>

#include "support/GeneBodies.h"

namespace
{

// Each value is cast to a byte, so characters and numbers can share one list; a value outside 0 to
// 255 would wrap.
ByteVector Bytes(std::initializer_list<int> values)
{
    ByteVector bytes;
    for (int v : values)
        bytes.push_back(static_cast<std::uint8_t>(v));
    return bytes;
}

// The first argument is taken by value and serves as the result. Called with {3}, it is a list
// holding the single byte 3, not a vector of three bytes.
ByteVector Concat(ByteVector a, const ByteVector& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Fills up with zeros to the field size; a text longer than the field would be cut.
ByteVector Padded(const std::string& text, std::size_t size)
{
    ByteVector field(text.begin(), text.end());
    field.resize(size, 0);
    return field;
}

} // namespace

TEST(GenusGene, new_gene_has_defaults_and_summary)
{
    const GenusGene gene;
    EXPECT_EQ(gene.GetGenus(), 0);
    EXPECT_EQ(gene.GetMum(), "EVE_");
    EXPECT_EQ(gene.GetDad(), "ADAM");
    EXPECT_EQ(gene.GetSummary(), "Genus 0 (Norn) - Parents: ADAM + EVE_");
    EXPECT_TRUE(gene.IsValid());
}

TEST(GenusGene, dna1_moniker_keeps_bytes_behind_the_zero)
{
    GenusGene gene;
    // The mother's field is A, B, 0, C: her text stops at the zero and reads \"AB\", while the C
    // behind it must survive until the gene is written.
    const ByteVector body = Bytes({2, 'A', 'B', 0, 'C', 'D', 'A', 'D', '!'});
    const GeneBodyRead read = ReadGeneBody(gene, C1(), body);
    EXPECT_EQ(read.endPosition, 9u);
    EXPECT_EQ(read.errors.GetTotalCount(), 0);
    EXPECT_EQ(gene.GetMum(), "AB");
    EXPECT_EQ(gene.GetDad(), "DAD!");
    EXPECT_EQ(WriteGeneBody(gene, C1()), body);
    // Saved as DNA3 unedited: the four bytes read, then zeros.
    EXPECT_EQ(WriteGeneBody(gene, C3()),
              Concat(Concat({2}, Concat(Bytes({'A', 'B', 0, 'C'}), ByteVector(28, 0))), Padded("DAD!", 32)));
}

TEST(GenusGene, edited_moniker_is_cut_or_padded_to_the_generation)
{
    GenusGene gene;
    ReadGeneBody(gene, C1(), Bytes({0, 'A', 'B', 0, 'C', 'E', 'V', 'E', '_'}));
    // The edit drops the kept bytes of the mother only. \"ABCDE\" is cut to \"ABCD\" in a 4-byte
    // field and fits whole, followed by zeros, in the 32-byte one; the father's bytes stay as
    // read.
    gene.SetMum("ABCDE");
    for (const GameVersion* version : {C1(), C2()})
        EXPECT_EQ(WriteGeneBody(gene, version), Bytes({0, 'A', 'B', 'C', 'D', 'E', 'V', 'E', '_'}))
            << version->GetShortName();
    const ByteVector dna3 = WriteGeneBody(gene, C3());
    EXPECT_EQ(ByteVector(dna3.begin() + 1, dna3.begin() + 33), Padded("ABCDE", 32));
}

TEST(GenusGene, new_gene_writes_its_texts)
{
    const GenusGene gene;
    EXPECT_EQ(WriteGeneBody(gene, C3()), Concat(Concat({0}, Padded("EVE_", 32)), Padded("ADAM", 32)));
    // Without a version the third generation's layout is used: 1 + 32 + 32 = 65 bytes.
    EXPECT_EQ(WriteGeneBody(gene, nullptr).size(), 65u);
    EXPECT_EQ(WriteGeneBody(gene, C2()), Bytes({0, 'E', 'V', 'E', '_', 'A', 'D', 'A', 'M'}));
}

TEST(GenusGene, dna3_reads_32_byte_monikers)
{
    GenusGene gene;
    const ByteVector body = Concat(Concat({3}, Padded("NORNMUMMY", 32)), Padded("DADDY", 32));
    const GeneBodyRead read = ReadGeneBody(gene, C3(), body);
    EXPECT_EQ(read.endPosition, 65u);
    EXPECT_EQ(gene.GetMum(), "NORNMUMMY");
    EXPECT_EQ(gene.GetDad(), "DADDY");
    EXPECT_EQ(gene.GetSummary(), "Genus 3 (Geat) - Parents: DADDY + NORNMUMMY");
    EXPECT_EQ(WriteGeneBody(gene, C3()), body);
}

TEST(GenusGene, genus_out_of_range_is_folded_and_limited)
{
    GenusGene gene;
    // Valid genus values are 0 to 3. The stored 5 reads as 1, which is 5 modulo 4, and the error
    // keeps both numbers.
    const GeneBodyRead read = ReadGeneBody(gene, C2(), Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0}));
    const auto records = ErrorRecords(read.errors);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].fieldName, "Genus");
    EXPECT_EQ(records[0].storedValue, 5);
    EXPECT_EQ(records[0].readValue, 1);
    EXPECT_EQ(gene.GetGenus(), 1);
    // Both monikers empty: the summary ends with the genus.
    EXPECT_EQ(gene.GetSummary(), "Genus 1 (Grendel)");

    // The setter takes 7 as it is, so the gene turns invalid and its summary shows no species
    // name; only the writer brings the value down to 3.
    gene.SetGenus(7);
    EXPECT_FALSE(gene.IsValid());
    EXPECT_EQ(gene.GetSummary(), "Genus 7");
    EXPECT_EQ(WriteGeneBody(gene, C2())[0], 3);
}

TEST(GenusGene, internal_body_round_trips_the_bytes_read)
{
    GenusGene gene;
    // Both monikers carry bytes behind their zero. The image must hold these too, or the restored
    // gene would write zeros in place of C, Y and Z.
    ReadGeneBody(gene, C1(), Bytes({1, 'A', 'B', 0, 'C', 'X', 0, 'Y', 'Z'}));
    const ByteVector image = gene.ToInternalBytes();
    ASSERT_EQ(image.size(), Gene::InternalHeaderSize + 65u);
    EXPECT_EQ(gene.GetBodySize(), 65);

    GenusGene restored;
    ASSERT_TRUE(restored.FromInternalBytes(image));
    EXPECT_EQ(restored.GetMum(), "AB");
    EXPECT_EQ(restored.GetDad(), "X");
    EXPECT_EQ(WriteGeneBody(restored, C1()), Bytes({1, 'A', 'B', 0, 'C', 'X', 0, 'Y', 'Z'}));
}

TEST(GenusGene, short_internal_body_changes_nothing)
{
    GenusGene gene;
    // One byte less than the 65 needed. The refusal must come before anything is stored, so
    // neither the genus nor the mother's default text changes.
    const ByteVector body(64, 'Q');
    std::size_t position = 0;
    EXPECT_FALSE(gene.SetBodyBytes(body, position));
    EXPECT_EQ(position, 0u);
    EXPECT_EQ(gene.GetGenus(), 0);
    EXPECT_EQ(gene.GetMum(), "EVE_");
}

TEST(GenusGene, sizes_follow_the_generation)
{
    for (const auto& [version, dnaSize] : {std::pair{C1(), 9}, std::pair{C2(), 9}, std::pair{C3(), 65}})
    {
        const auto holder = PutInGenome(std::make_unique<GenusGene>(), version);
        const auto& gene = static_cast<const GenusGene&>(*holder->gene);
        // Only the DNA size depends on the genome's generation; the internal body has the same 65
        // bytes in all three, large enough for the long monikers.
        EXPECT_EQ(gene.GetDnaBodySize(), dnaSize) << version->GetShortName();
        EXPECT_EQ(gene.GetBodySize(), 65) << version->GetShortName();
        EXPECT_EQ(static_cast<std::int32_t>(gene.GetBodyBytes().size()), gene.GetBodySize());
    }
    EXPECT_EQ(GenusGene().GetDnaBodySize(), 65);
}

TEST(GenusGene, clone_keeps_identity_and_bytes_read)
{
    GenusGene gene;
    ReadGeneBody(gene, C1(), Bytes({2, 'A', 'B', 0, 'C', 'D', 'A', 'D', '!'}));
    const auto clone = gene.Clone();
    EXPECT_EQ(clone->GetUniqueID(), gene.GetUniqueID());
    EXPECT_EQ(clone->GetGenome(), nullptr);
    EXPECT_EQ(WriteGeneBody(*clone, C1()), WriteGeneBody(gene, C1()));
}

TEST(GenusGene, fixture_genes_write_back_their_bytes)
{
    BRANNOCK_REQUIRE_FIXTURE(c3, "genomes/c3-lilo.gen");
    // The count must be above zero, so the test cannot pass by finding no gene to compare.
    EXPECT_GT(ExpectFixtureGenesWriteBack<GenusGene>(), 0);
}
