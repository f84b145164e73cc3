/*
 * Feeds byte images to ReadStrand and checks what it makes of them: the refusals with their
 * messages, the key and length of the genes it cuts out, and the number the game's own scan would
 * give them. A gene that scan steps over gets -1, so scanIndex and the position in the vector can
 * differ. Images are put together piece by piece with DnaImage, or from plain text with Bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "analysis/crossover/CrossoverStrand.h"
#include "support/DnaImages.h"

using Crossover::ReadStrand;
using Crossover::Strand;

namespace
{
struct FailingDna
{
    const char* name;
    ByteVector dna;
    std::string error;
};

ByteVector Bytes(const std::string& text)
{
    // A literal passed here ends at its first zero byte, so images that hold zeros are built with
    // DnaImage instead.
    return ByteVector(text.begin(), text.end());
}

// A C3 gene of the given length in bytes: marker, header, zero body.
DnaImage& C3Gene(DnaImage& image, int type, int length)
{
    // Marker and header fill the first 12 bytes, so the loop adds length - 12 zeros: two for a
    // length of 14, none for 12 or less.
    image.Gene(3, type, 0, 0);
    for (int i = 12; i < length; ++i)
        image.Bytes({0});
    return image;
}
} // namespace

TEST(CrossoverStrand, refuses_what_the_game_cannot_split)
{
    // The gene at byte 4 has "gene" 10 bytes on and "gend" 6 bytes after that.
    DnaImage cut;
    // The second "gene" stands at 4 + 4 + 6 = 14, the byte named in the message. The "gend" at 20
    // is too close behind it to count as its end.
    cut.Text("dna3").Text("gene").Bytes({1, 0, 0, 0, 0, 0}).Text("gene").Bytes({2, 0}).Text("gend");
    const FailingDna cases[] = {
        {"gend alone", Bytes("gend"), "The genome doesn't start with 'gene', 'dna2' or 'dna3'."},
        {"three bytes", Bytes("gen"), "The genome is shorter than a marker."},
        {"upper case", Bytes("GENE000000gend"), "The genome doesn't start with 'gene', 'dna2' or 'dna3'."},
        {"C1 gene overlapping gend", Bytes("gene\x01\x02gend"), "The genome has no 'gend' marker."},
        {"C2 without gend", DnaImage().Text("dna2").Gene(2, 1, 0).Bytes({0, 0, 0}).Build(),
         "The genome has no 'gend' marker."},
        {"C3 marker inside the header", cut.Build(),
         "The gene at byte 14 isn't followed by a 'gene' or 'gend' marker."},
    };
    for (const FailingDna& c : cases)
    {
        Strand strand;
        std::string error;
        EXPECT_FALSE(ReadStrand(c.dna, strand, error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        // The strand is new for each case, so a refusal has to leave these fields at zero.
        EXPECT_EQ(strand.version, 0) << c.name;
        EXPECT_EQ(strand.byteLength, 0u) << c.name;
    }
}

TEST(CrossoverStrand, reads_genes_lengths_and_the_game_scan_numbers)
{
    Strand strand;
    std::string error = "untouched";
    ASSERT_TRUE(ReadStrand(Bytes("dna3gend"), strand, error));
    EXPECT_EQ(strand.version, 3);
    EXPECT_TRUE(strand.genes.empty());
    EXPECT_EQ(strand.byteLength, 4u);
    // Success leaves the error text as it was, so callers must go by the return value.
    EXPECT_EQ(error, "untouched");

    // C1: no file marker, so the whole file counts.
    DnaImage c1;
    c1.Gene(1, 4, 1, 9).Bytes({0, 0}).Gene(1, 2, 3, 4).Text("gend").Bytes({0, 0, 0});
    const ByteVector c1Bytes = c1.Build();
    ASSERT_TRUE(ReadStrand(c1Bytes, strand, error));
    EXPECT_EQ(strand.version, 1);
    ASSERT_EQ(strand.genes.size(), 2u);
    EXPECT_EQ(strand.genes[0].type, 4);
    EXPECT_EQ(strand.genes[0].subtype, 1);
    EXPECT_EQ(strand.genes[0].id, 9);
    EXPECT_EQ(strand.genes[0].flags, 7);
    // 10 bytes of marker and header plus the two body bytes. The next gene has no body and stays
    // at 10.
    EXPECT_EQ(strand.genes[0].byteLength, 12);
    EXPECT_EQ(strand.genes[1].byteLength, 10);
    EXPECT_EQ(strand.genes[1].scanIndex, 1);
    // The three bytes behind "gend" count too: 12 + 10 + 4 + 3 = 29.
    EXPECT_EQ(strand.byteLength, c1Bytes.size());

    // C2: the file marker is not counted.
    DnaImage c2;
    c2.Text("dna2").Gene(2, 1, 0).Bytes({5}).Text("gend");
    ASSERT_TRUE(ReadStrand(c2.Build(), strand, error));
    EXPECT_EQ(strand.version, 2);
    EXPECT_EQ(strand.byteLength, c2.Build().size() - 4);
}

TEST(CrossoverStrand, genes_the_game_scan_misses_get_no_scan_number)
{
    // Bytes before the first gene make a gene of their own.
    DnaImage leading;
    leading.Text("dna3");
    for (int i = 0; i < 20; ++i)
        leading.Bytes({1});
    C3Gene(leading, 5, 14);
    C3Gene(leading, 6, 14).Text("gend");
    Strand strand;
    std::string error;
    ASSERT_TRUE(ReadStrand(leading.Build(), strand, error)) << error;
    ASSERT_EQ(strand.genes.size(), 3u);
    EXPECT_EQ(strand.genes[0].byteLength, 20);
    EXPECT_EQ(strand.genes[0].scanIndex, -1);
    // The leading piece takes no number, so counting starts at this gene.
    EXPECT_EQ(strand.genes[1].scanIndex, 0);
    EXPECT_EQ(strand.genes[2].scanIndex, 1);

    // "gene" 11 bytes into a C3 gene: the walk cuts it there, the scan steps over it.
    DnaImage inside;
    inside.Text("dna3")
        .Text("gene")
        .Bytes({1, 0, 0, 0, 0, 0, 0})
        .Text("gene")
        .Bytes({0, 0, 0, 0, 0, 0, 0, 0});
    C3Gene(inside, 7, 14).Text("gend");
    // The strand still holds three genes from the first image. Getting three again shows that a
    // read replaces them.
    ASSERT_TRUE(ReadStrand(inside.Build(), strand, error)) << error;
    ASSERT_EQ(strand.genes.size(), 3u);
    // The 4 marker bytes and the 7 bytes up to the next "gene".
    EXPECT_EQ(strand.genes[0].byteLength, 11);
    EXPECT_EQ(strand.genes[0].scanIndex, 0);
    EXPECT_EQ(strand.genes[1].scanIndex, -1);
    EXPECT_EQ(strand.genes[2].scanIndex, 1);
}
