/*
 * Exercises the 128-byte body of BrainTractGene in its two stored forms, the DNA with the high
 * byte of a number first and the internal image with the low byte first. Most round trips start
 * from SampleBody or a fixture genome, go through ReadGeneBody, and compare WriteGeneBody with the
 * bytes read or restore a second gene from GetBodyBytes. Out-of-range bytes are folded into range
 * and leave a record, which ErrorLabels collects. The last tests cover the labels shown for a gene
 * and for the differences between two genes, where the source and destination sides share field
 * names.
 */
#include "model/genes/BrainTractGene.h"

#include <gtest/gtest.h>

#include "model/GameVersionRegistry.h"
#include "registry/GeneComparison.h"
#include "support/Fixtures.h"
#include "support/GeneBodies.h"

namespace
{

// The two ones sit at offsets 11 and 21, the low bytes of the source and destination connection
// counts, so a new tract has one connection per neuron on each side. The 106 zeros fill the 22
// listed bytes up to 128.
const ByteVector DefaultBody =
    Concat({{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, ByteVector(106, 0)});

// Flattens the errors, which the reader keeps grouped by position, into one list of field names in
// group order, so a test can compare names and their count at once.
std::vector<std::string> ErrorLabels(const GenomeReader& reader)
{
    std::vector<std::string> labels;
    for (const auto& [position, group] : reader.GetGeneticErrors().GetGroups())
    {
        for (const GeneticError& error : group.errors)
            labels.push_back(error.fieldName);
    }
    return labels;
}

// Gives neighbouring fields different values so that a swapped pair shows up. Offsets: update time
// 0, source lobe ID 2, three source numbers 6 to 11, destination lobe ID 12, three destination
// numbers 16 to 21. Offsets 24 and 25 hold the source and destination NGF state variables, 26 the
// flag for running the init rule always, and 27 to 31 the spare bytes. The init rule starts at 32
// and the update rule at 80, 48 bytes each.
ByteVector SampleBody()
{
    ByteVector body = Concat({{0x01, 0x02},
                              TextBytes("driv"),
                              {0, 1, 0, 2, 0, 3},
                              TextBytes("decn"),
                              {0, 4, 0, 5, 0, 6},
                              {1, 0, 7, 6, 1, 3, 4, 5, 6, 7},
                              ByteVector(96, 0)});
    body[32] = 16; // init rule line 1: add value 124
    body[33] = 11;
    body[34] = 124;
    body[80] = 42; // update rule line 1: Winner Takes All
    return body;
}

} // namespace

TEST(BrainTractGene, new_gene_defaults)
{
    const BrainTractGene gene;
    EXPECT_EQ(gene.GetSummary(), "Brain Tract Gene - Src:  Dst:  Update: 0");
    EXPECT_TRUE(gene.IsValid());
    EXPECT_TRUE(gene.HasSVRules());
    ASSERT_EQ(DefaultBody.size(), 128u);
    EXPECT_EQ(WriteGeneBody(gene, C3()), DefaultBody);
    EXPECT_EQ(gene.GetBodySize(), 128);
    EXPECT_EQ(gene.GetBodyBytes().size(), 128u);
}

TEST(BrainTractGene, dna_body_reads_and_writes_back_byte_for_byte)
{
    const ByteVector body = SampleBody();
    Genome genome;
    genome.SetGameVersion(C3());
    BrainTractGene gene;
    const GenomeReader reader = ReadGeneBody(gene, genome, body);
    EXPECT_EQ(reader.GetReadPosition(), 128u);
    EXPECT_EQ(reader.GetGeneticErrorCount(), 0);
    EXPECT_EQ(gene.updateTime, 0x0102);
    EXPECT_EQ(gene.sourceLobeId, "driv");
    EXPECT_EQ(gene.sourceConnectionCount, 3);
    EXPECT_EQ(gene.destinationLobeId, "decn");
    EXPECT_EQ(gene.destinationUpperBound, 5);
    EXPECT_EQ(gene.sourceNgfStateVar, 7);
    EXPECT_EQ(gene.destinationNgfStateVar, 6);
    EXPECT_EQ(gene.spareBytes[4], 7);
    EXPECT_EQ(gene.initRule.lines[0].index, 124);
    EXPECT_EQ(gene.GetSummary(), "Brain Tract Gene - Src: driv Dst: decn Update: 258");
    EXPECT_EQ(WriteGeneBody(gene, C3()), body);
    // The body does not depend on the writer's game version.
    EXPECT_EQ(WriteGeneBody(gene, nullptr), body);
}

TEST(BrainTractGene, out_of_range_bytes_fold_and_are_recorded)
{
    ByteVector body = SampleBody();
    // The state variable folds modulo 8, so 12 reads as 4, and the flag at offset 26 folds modulo
    // 2, so 3 reads as 1. Each fold adds one error, in body order.
    body[24] = 12;
    body[26] = 3;
    Genome genome;
    genome.SetGameVersion(C3());
    BrainTractGene gene;
    const GenomeReader reader = ReadGeneBody(gene, genome, body);
    EXPECT_EQ(ErrorLabels(reader),
              (std::vector<std::string>{"Source NGF State Var Index", "Initialization Rule Runs Always"}));
    EXPECT_EQ(gene.sourceNgfStateVar, 4);
    EXPECT_EQ(gene.initRuleRunsAlways, 1);
}

TEST(BrainTractGene, body_cut_short_reads_zeros_without_errors)
{
    Genome genome;
    genome.SetGameVersion(C3());
    BrainTractGene gene;
    const GenomeReader reader = ReadGeneBody(gene, genome, Concat({{0, 5}, TextBytes("dr")}));
    EXPECT_EQ(reader.GetGeneticErrorCount(), 0);
    EXPECT_EQ(gene.updateTime, 5);
    // The explicit length is needed because a plain literal would end at the first zero byte. A
    // partly filled ID keeps its trailing zeros, so all four characters are compared.
    EXPECT_EQ(gene.sourceLobeId, std::string("dr\0\0", 4));
    // The missing counts read as 0 and not as the default of 1, so the read overwrites fields even
    // where the data has ended.
    EXPECT_EQ(gene.sourceConnectionCount, 0);
    EXPECT_EQ(gene.destinationConnectionCount, 0);
    EXPECT_EQ(gene.initRule.GetBytes(), ByteVector(48, 0));
    EXPECT_EQ(gene.updateRule.GetBytes(), ByteVector(48, 0));
}

TEST(BrainTractGene, update_time_40000_is_invalid_and_stored_by_each_byte_order)
{
    BrainTractGene gene;
    // 40000 is 0x9C40, so the DNA starts 9C 40 and the image 40 9C. It is above 32767, the largest
    // value shown to be valid here, yet both writers store it unchanged.
    gene.updateTime = 40000;
    EXPECT_FALSE(gene.IsValid());
    const ByteVector dna = WriteGeneBody(gene, C3());
    EXPECT_EQ(dna[0], 0x9C);
    EXPECT_EQ(dna[1], 0x40);
    const ByteVector image = gene.GetBodyBytes();
    EXPECT_EQ(image[0], 0x40);
    EXPECT_EQ(image[1], 0x9C);
    gene.updateTime = 32767;
    EXPECT_TRUE(gene.IsValid());
}

TEST(BrainTractGene, lobe_ids_longer_than_four_characters_are_invalid_and_cut)
{
    BrainTractGene gene;
    // Both writers must cut the ID to four characters. A fifth would push the later fields along
    // by one byte, which the size checks would catch.
    gene.destinationLobeId = "nouns";
    EXPECT_FALSE(gene.IsValid());
    const ByteVector dna = WriteGeneBody(gene, C3());
    ASSERT_EQ(dna.size(), 128u);
    EXPECT_EQ(ByteVector(dna.begin() + 12, dna.begin() + 16), TextBytes("noun"));
    const ByteVector image = gene.GetBodyBytes();
    ASSERT_EQ(image.size(), 128u);
    EXPECT_EQ(ByteVector(image.begin() + 12, image.begin() + 16), TextBytes("noun"));
}

TEST(BrainTractGene, image_round_trip_and_short_image)
{
    Genome genome;
    genome.SetGameVersion(C3());
    const struct
    {
        const char* name;
        ByteVector body;
    } rows[] = {
        {"sample", SampleBody()},
        // No lobe on either side: the image gives the empty IDs the DNA reader gives.
        {"zero bytes", ByteVector(128, 0)},
    };
    for (const auto& row : rows)
    {
        BrainTractGene gene;
        ReadGeneBody(gene, genome, row.body);
        const ByteVector image = gene.GetBodyBytes();
        ASSERT_EQ(image.size(), 128u) << row.name;

        // The restored gene starts from defaults, so equality with the first gene can only come
        // from the image.
        BrainTractGene restored;
        std::size_t position = 0;
        ASSERT_TRUE(restored.SetBodyBytes(image, position)) << row.name;
        EXPECT_EQ(position, 128u) << row.name;
        EXPECT_TRUE(Equals(restored, gene)) << row.name;
        EXPECT_EQ(WriteGeneBody(restored, C3()), row.body) << row.name;
    }

    BrainTractGene gene;
    ReadGeneBody(gene, genome, SampleBody());
    const ByteVector image = gene.GetBodyBytes();
    // Low byte first in the image.
    EXPECT_EQ(image[0], 0x02);
    EXPECT_EQ(image[1], 0x01);
    // The lengths end the image before the first byte, inside the update time, inside the source
    // lobe ID and one byte before the end. Each must be refused, not filled up with zeros as the
    // DNA reader does.
    for (std::size_t length : {std::size_t{0}, std::size_t{1}, std::size_t{5}, std::size_t{127}})
    {
        BrainTractGene shortRead;
        std::size_t position = 0;
        EXPECT_FALSE(shortRead.SetBodyBytes(
            ByteVector(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(length)), position))
            << length;
    }
}

TEST(BrainTractGene, clone_copies_every_field_and_leaves_the_genome)
{
    Genome genome;
    genome.SetGameVersion(C3());
    BrainTractGene gene;
    ReadGeneBody(gene, genome, SampleBody());
    gene.SetGenome(&genome);
    const std::unique_ptr<Gene> clone = gene.Clone();
    ASSERT_NE(dynamic_cast<BrainTractGene*>(clone.get()), nullptr);
    EXPECT_EQ(clone->GetGenome(), nullptr);
    EXPECT_EQ(clone->GetUniqueID(), gene.GetUniqueID());
    EXPECT_EQ(clone->GetBodyBytes(), gene.GetBodyBytes());
}

TEST(BrainTractGene, shared_labels_get_the_side_of_the_field)
{
    const std::vector<std::string> labels = {"Update Time",
                                             "Lobe ID",
                                             "Start Neuron",
                                             "End Neuron",
                                             "Connections Per Neuron",
                                             "Lobe ID",
                                             "Start Neuron",
                                             "End Neuron",
                                             "Connections Per Neuron",
                                             "NGF State",
                                             "NGF State",
                                             "Spare 3"};
    const std::vector<std::string> expected = {"Update Time",
                                               "Source: Lobe ID",
                                               "Source: Start Neuron",
                                               "Source: End Neuron",
                                               "Source: Connections Per Neuron",
                                               "Destination: Lobe ID",
                                               "Destination: Start Neuron",
                                               "Destination: End Neuron",
                                               "Destination: Connections Per Neuron",
                                               "Source: NGF State",
                                               "Destination: NGF State",
                                               "Spare 3"};
    // The set remembers the labels already met. The first use of a shared label gets the source
    // side and the second the destination side, so one set must serve a whole gene and the labels
    // must come in field order. Labels without a side, such as the update time, pass through
    // unchanged.
    std::set<std::string> seen;
    std::vector<std::string> named;
    for (const std::string& label : labels)
        named.push_back(BrainTractGene::AddSideToLabel(label, seen));
    EXPECT_EQ(named, expected);
}

TEST(BrainTractGene, real_dna3_tracts_write_back_byte_for_byte)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c3-lilo.gen");
    const ByteVector dna = ReadFixtureBytes(path);
    Genome genome;
    genome.SetGameVersion(C3());
    std::size_t tracts = 0;
    for (const DnaGeneSlice& slice : CutDnaGenes(dna, *C3()))
    {
        if (slice.type != 0 || slice.subtype != 2)
            continue;
        ++tracts;
        const ByteVector stored(dna.begin() + static_cast<std::ptrdiff_t>(slice.bodyStart),
                                dna.begin() + static_cast<std::ptrdiff_t>(slice.bodyEnd));
        BrainTractGene gene;
        // The reader gets the whole genome and only a start offset, so ending exactly at the end
        // of the slice shows that the gene takes neither too few nor too many bytes.
        const GenomeReader reader = ReadGeneBody(gene, genome, dna, slice.bodyStart);
        EXPECT_EQ(reader.GetReadPosition(), slice.bodyEnd);
        EXPECT_EQ(WriteGeneBody(gene, C3()), stored) << "tract at " << slice.bodyStart;

        BrainTractGene restored;
        std::size_t position = 0;
        EXPECT_TRUE(restored.SetBodyBytes(gene.GetBodyBytes(), position));
        EXPECT_EQ(WriteGeneBody(restored, C3()), stored) << "image of tract at " << slice.bodyStart;
    }
    // Without this check a genome in which the loop matched no tract would pass with nothing
    // compared.
    EXPECT_GT(tracts, 0u);
}

TEST(BrainTractGene, formatted_fields_name_the_side_of_the_shared_labels)
{
    Genome genome;
    genome.SetGameVersion(C3());
    genome.AddGene(std::make_unique<BrainTractGene>());
    std::vector<std::string> labels;
    for (const auto& [label, text] : GetFormattedFields(*genome.GetGene(0)))
    {
        // The bare names are let through as well, so a shared label that lost its side would
        // appear in the list and fail the comparison. The expected order puts the source NGF state
        // before the destination lobe ID, unlike the order of the body.
        if (label.find("Source: ") == 0 || label.find("Destination: ") == 0 || label == "Lobe ID" ||
            label == "NGF State")
            labels.push_back(label);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{
                          "Source: Lobe ID", "Source: Start Neuron", "Source: End Neuron",
                          "Source: Connections Per Neuron", "Source: NGF State", "Destination: Lobe ID",
                          "Destination: Start Neuron", "Destination: End Neuron",
                          "Destination: Connections Per Neuron", "Destination: NGF State"}));
}

TEST(BrainTractGene, field_differences_name_the_side_and_list_differing_rule_lines)
{
    Genome genome;
    genome.SetGameVersion(C3());
    for (int i = 0; i < 2; ++i)
        genome.AddGene(std::make_unique<BrainTractGene>());
    auto& left = static_cast<BrainTractGene&>(*genome.GetGene(0));
    auto& right = static_cast<BrainTractGene&>(*genome.GetGene(1));
    EXPECT_TRUE(Equals(left, right));
    right.destinationLobeId = "verb";
    right.updateRule.lines[2] = {16, 10, 0};
    const std::vector<FieldDifference> rows = GetFieldDifferences(left, right);
    std::vector<std::string> differing;
    for (const FieldDifference& row : rows)
    {
        if (row.differs)
            differing.push_back(row.fieldName);
    }
    EXPECT_EQ(differing, (std::vector<std::string>{"Destination: Lobe ID", "Update Dendrite Rule Line 3"}));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().fieldName, "Update Dendrite Rule Line 3");
    EXPECT_EQ(rows.back().leftValue, "stop");
    EXPECT_FALSE(Equals(left, right));

    // Undoing both changes leaves the init rule as the only difference. Its row is then last,
    // since the equal update rule lines add none.
    right.destinationLobeId.clear();
    right.updateRule = left.updateRule;
    left.initRule.lines[0] = {42, 0, 0};
    EXPECT_EQ(GetFieldDifferences(left, right).back().fieldName, "Init Dendrite Rule Line 1");
}
