/*
 * Checks how a BrainLobeGene is turned into bytes and back in three layouts: DNA1, DNA2 and DNA3,
 * chosen by the versions C1(), C2() and C3(). A typical DNA test sets fields on one gene, writes
 * its body, reads that into a second gene, then compares fields, reported errors and the reader's
 * stop position. Image tests pair GetBodyBytes with SetBodyBytes instead; there the layout follows
 * the genome set on the gene, or DNA3 when there is none, so SetGenome has to come first. Expected
 * bytes and offsets are spelled out by hand, so a layout change must be repeated here.
 */
#include "model/genes/BrainLobeGene.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "model/GameVersionRegistry.h"
#include "registry/GeneComparison.h"
#include "support/Fixtures.h"
#include "support/GeneBodies.h"

namespace
{

// A DNA3 rule is 16 lines of three bytes. The 21 bytes given here fill the first seven lines, and
// the resize pads the other nine with zeros to reach 48.
const ByteVector DefaultRuleBytes = []
{
    ByteVector rule = {0x27, 0x0B, 0xF8, 0x24, 0x0B, 0x00, 0x25, 0x0B, 0x00, 0x26, 0x0B,
                       0x00, 0x28, 0x0B, 0x00, 0x29, 0x0B, 0x00, 0x2A, 0x00, 0x00};
    rule.resize(48, 0);
    return rule;
}();

// Flattens the errors into one list, group by group and in stored order within a group. Tests that
// expect several labels depend on that order as well as on the names.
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

// A genome of one generation holding no genes, for genes that only need its game version.
struct VersionedGenome
{
    // Genes are handed a pointer to the genome member, so the holder must outlive them. The tests
    // declare it before the gene, which makes it the later of the two to be destroyed.
    explicit VersionedGenome(const GameVersion* version) { genome.SetGameVersion(version); }
    Genome genome;
};

// Anything other than 1 selects the DNA2 layout. The target version decides the length of the
// body, even when the gene's rules are sized for the other generation.
ByteVector Dna12Body(int generation, const BrainLobeGene& gene)
{
    return WriteGeneBody(gene, generation == 1 ? C1() : C2());
}

// Offset of dendrite type 0's fan width byte in a DNA1/DNA2 body.
std::size_t FanWidthOffset(int generation, std::size_t dendriteType)
{
    // The part before the dendrites is 9 bytes, the state rule and 1 more byte: 9 + 8 + 1 = 18 in
    // DNA1 and 9 + 12 + 1 = 22 in DNA2.
    const std::size_t fixed = generation == 1 ? 18 : 22;
    // Both sizes hold 15 bytes besides the rules. DNA1 adds four rules of 8 tokens (15 + 32 = 47),
    // DNA2 six rules of 12 (15 + 72 = 87). For type 1 in DNA2 the fan width is thus at 22 + 87 + 4
    // = 113.
    const std::size_t dendrite = generation == 1 ? 47 : 87;
    return fixed + dendriteType * dendrite + 4;
}

} // namespace

TEST(BrainLobeGene, new_gene_defaults)
{
    const BrainLobeGene gene;
    EXPECT_EQ(gene.GetSummary(), "Brain Lobe: UNKN (8x8) at (0,0)");
    EXPECT_TRUE(gene.IsValid());
    EXPECT_TRUE(gene.HasSVRules());
    EXPECT_EQ(gene.initRule.GetBytes(), DefaultRuleBytes);
    EXPECT_EQ(gene.updateRule.GetBytes(), DefaultRuleBytes);
    EXPECT_EQ(gene.stateRule.GetTokens(), ByteVector(12, 0));
    // A new gene's state rule starts at the 12-token DNA2 size, so tests that want DNA1 rules call
    // SetGameGeneration(1) first.
    EXPECT_EQ(gene.stateRule.GetGameGeneration(), 2);
}

// The parts add up as 4 ID bytes + 14 field bytes + 7 spare bytes + two rules of 48 = 121. Numbers
// of two bytes are stored high byte first here, unlike in the image.
TEST(BrainLobeGene, new_gene_dna3_body_is_121_bytes)
{
    const ByteVector expected = Concat({TextBytes("UNKN"),
                                        {0, 0, 0, 0, 0, 0, 8, 8, 128, 128, 128, 0, 0, 0},
                                        ByteVector(7, 0),
                                        DefaultRuleBytes,
                                        DefaultRuleBytes});
    ASSERT_EQ(expected.size(), 121u);
    EXPECT_EQ(WriteGeneBody(BrainLobeGene(), C3()), expected);
}

// The image is five bytes longer than the DNA3 body because it also keeps reservedNumber (two
// bytes) and the three reservedFlags. It also orders the parts differently: the position comes
// first, the ID starts at byte 8 and the spare bytes come last.
TEST(BrainLobeGene, new_gene_image_without_a_genome_has_the_dna3_layout)
{
    const BrainLobeGene gene;
    const ByteVector expected = Concat({{0, 0, 0, 0, 8, 8, 0, 0},
                                        TextBytes("UNKN"),
                                        {0, 0, 0, 0, 0, 128, 128, 128, 0, 0, 0},
                                        DefaultRuleBytes,
                                        DefaultRuleBytes,
                                        ByteVector(7, 0)});
    ASSERT_EQ(expected.size(), 126u);
    EXPECT_EQ(gene.GetBodyBytes(), expected);
    EXPECT_EQ(gene.GetBodySize(), 126);
}

TEST(BrainLobeGene, new_gene_dna1_and_dna2_bodies)
{
    for (int generation : {1, 2})
    {
        BrainLobeGene gene;
        gene.SetGameGeneration(generation);
        const std::size_t rule = generation == 1 ? 8 : 12;
        const std::size_t dendrite = generation == 1 ? 47 : 87;
        const ByteVector expected =
            Concat({{0, 0, 8, 8, 0, 0, 0, 0, 0}, ByteVector(rule, 0), {0}, ByteVector(2 * dendrite, 0)});
        // 18 + 2 * 47 = 112 for DNA1 and 22 + 2 * 87 = 196 for DNA2. Later tests use both totals
        // as the place where the fixed body ends.
        EXPECT_EQ(expected.size(), generation == 1 ? 112u : 196u);
        EXPECT_EQ(Dna12Body(generation, gene), expected);
    }
}

TEST(BrainLobeGene, rules_sized_for_another_generation_are_written_at_the_target_length)
{
    // Rules that were never sized for DNA1 must not lengthen the body and shift the next gene.
    BrainLobeGene wide;
    wide.stateRule.SetToken(11, 9);
    // Token 11 lies beyond the 8 tokens DNA1 has room for, so it is dropped on writing.
    EXPECT_EQ(Dna12Body(1, wide).size(), 112u);

    BrainLobeGene narrow;
    narrow.SetGameGeneration(1);
    narrow.stateRule.SetToken(0, 16);
    const ByteVector body = Dna12Body(2, narrow);
    ASSERT_EQ(body.size(), 196u);
    // In a DNA2 body the state rule takes bytes 9 to 20. The 8 stored tokens land in 9 to 16, and
    // the missing four are filled with zeros up to byte 20.
    EXPECT_EQ(body[9], 16);
    EXPECT_EQ(body[20], 0);

    // The image keeps step with what SetBodyBytes reads for the genome's generation.
    VersionedGenome dna1(C1());
    wide.SetGenome(&dna1.genome);
    // The size follows the genome's version although SetGameGeneration was not called on this
    // gene. If it followed the rules' own length, a reader of the image would be out of step.
    EXPECT_EQ(wide.GetBodySize(), 112);
}

TEST(BrainLobeGene, set_game_generation_sizes_all_thirteen_rules)
{
    BrainLobeGene gene;
    gene.SetGameGeneration(1);
    // One state rule plus six rules for each of the two dendrite types gives the 13 checked below.
    // A rule left at 12 tokens would be missed by the size checks on whole bodies, as writing cuts
    // it anyway.
    std::vector<const C1C2SVRule*> rules = {&gene.stateRule};
    for (const BrainLobeDendriteData& d : gene.dendrites)
    {
        for (const C1C2SVRule* rule : {&d.gainStrengthRule, &d.loseStrengthRule, &d.susceptibilityRule,
                                       &d.reinforcementRule, &d.chargeBackRule, &d.chargeForwardRule})
            rules.push_back(rule);
    }
    ASSERT_EQ(rules.size(), 13u);
    for (const C1C2SVRule* rule : rules)
    {
        EXPECT_EQ(rule->GetGameGeneration(), 1);
        EXPECT_EQ(rule->GetTokens().size(), 8u);
    }
}

// SetLobeID does the padding and cutting itself, so the field holds four characters at once. An
// empty text becomes four blanks, whereas reading four blanks from DNA gives an empty field.
TEST(BrainLobeGene, set_lobe_id_cuts_or_pads_to_four_characters)
{
    const struct
    {
        const char* text;
        const char* stored;
    } cases[] = {{"ab", "ab  "}, {"lobes", "lobe"}, {"", "    "}, {"verb", "verb"}};
    for (const auto& c : cases)
    {
        BrainLobeGene gene;
        gene.SetLobeID(c.text);
        EXPECT_EQ(gene.lobeId, c.stored);
    }
}

TEST(BrainLobeGene, dna3_body_reads_and_writes_back_byte_for_byte)
{
    // After the ID come the update time 0x1234 = 4660, x 0x012C = 300 and y 5, each high byte
    // first, then single bytes from width to the init rule flag. The fields hold differing values
    // where possible, so that a swapped pair would show.
    ByteVector body = Concat({TextBytes("verb"),
                              {0x12, 0x34, 0x01, 0x2C, 0x00, 0x05, 3, 4, 10, 20, 30, 1, 7, 1},
                              {1, 2, 3, 4, 5, 6, 7},
                              DefaultRuleBytes,
                              DefaultRuleBytes});
    // The update rule is the last 48 bytes and starts at 73. Adding one line of three bytes gives
    // 76, the opcode of its second line.
    body[121 - 48 + 3] = 16; // a valid opcode in the update rule's line 2
    VersionedGenome dna3(C3());
    BrainLobeGene gene;
    const GenomeReader reader = ReadGeneBody(gene, dna3.genome, body);
    EXPECT_EQ(reader.GetReadPosition(), 121u);
    EXPECT_EQ(reader.GetGeneticErrorCount(), 0);
    EXPECT_EQ(gene.lobeId, "verb");
    EXPECT_EQ(gene.updateTime, 4660);
    EXPECT_EQ(gene.xPosition, 300);
    EXPECT_EQ(gene.yPosition, 5);
    EXPECT_EQ(gene.winnerTakesAll, 1);
    EXPECT_EQ(gene.tissue, 7);
    EXPECT_TRUE(gene.initRuleRunsAlways);
    EXPECT_EQ(gene.spareBytes[6], 7);
    EXPECT_EQ(gene.GetSummary(), "Brain Lobe: verb (3x4) at (300,5)");
    EXPECT_EQ(WriteGeneBody(gene, C3()), body);
}

// Both are no ID, but the game tells them apart: DNA, the image and a copy made from the field
// values keep the one stored until another ID is set.
TEST(BrainLobeGene, dna3_lobe_ids_of_four_blanks_or_zero_bytes_read_as_empty_and_write_back_as_stored)
{
    for (const char noId : {' ', '\0'})
    {
        const ByteVector stored(4, static_cast<std::uint8_t>(noId));
        const ByteVector body = Concat({stored, ByteVector(117, 0)});
        VersionedGenome dna3(C3());
        BrainLobeGene gene;
        ReadGeneBody(gene, dna3.genome, body);
        EXPECT_EQ(gene.lobeId, "") << int{noId};
        EXPECT_EQ(gene.GetSummary().rfind("Brain Lobe:  (", 0), 0u);
        // Writes the gene afresh on each call, so the same check can be repeated after the ID has
        // been changed.
        const auto idWritten = [&gene]
        {
            const ByteVector written = WriteGeneBody(gene, C3());
            return ByteVector(written.begin(), written.begin() + 4);
        };
        EXPECT_EQ(idWritten(), stored) << int{noId};
        const ByteVector image = gene.GetBodyBytes();
        EXPECT_EQ(ByteVector(image.begin() + 8, image.begin() + 12), stored) << int{noId};
        BrainLobeGene restored;
        std::size_t position = 0;
        ASSERT_TRUE(restored.SetBodyBytes(image, position));
        // The ID field alone can't tell blanks from zeros, so the comparison is made on the image
        // bytes. A restored gene that kept only the empty text would fail for one of the two.
        EXPECT_EQ(restored.GetBodyBytes(), image) << int{noId};

        // Setting the empty ID again while it is already empty keeps the stored bytes, so an edit
        // that changes nothing leaves the DNA alone. Passing through "ab" forgets them, and the
        // next empty ID is written as blanks.
        gene.SetLobeID(gene.lobeId);
        EXPECT_EQ(idWritten(), stored) << int{noId};
        gene.SetLobeID("ab");
        gene.SetLobeID("");
        EXPECT_EQ(idWritten(), TextBytes("    ")) << int{noId};
    }
}

TEST(BrainLobeGene, dna3_body_cut_short_reads_zeros_without_errors)
{
    VersionedGenome dna3(C3());
    BrainLobeGene gene;
    const GenomeReader reader = ReadGeneBody(gene, dna3.genome, Concat({TextBytes("ab"), {}}));
    // The length is passed explicitly because a string built from the bare literal would stop at
    // the first zero byte and compare as "ab". Zeros stand in for the missing ID bytes, and only
    // an ID that is blank or zero throughout reads as empty.
    EXPECT_EQ(gene.lobeId, std::string("ab\0\0", 4));

    BrainLobeGene cut;
    const GenomeReader cutReader = ReadGeneBody(cut, dna3.genome, Concat({TextBytes("noun"), {0x00, 0x10}}));
    EXPECT_EQ(cutReader.GetGeneticErrorCount(), 0);
    EXPECT_EQ(cut.updateTime, 16);
    EXPECT_EQ(cut.width, 0);
    EXPECT_EQ(cut.red, 0);
    EXPECT_EQ(cut.tissue, 0);
    EXPECT_EQ(cut.initRule.GetBytes(), ByteVector(48, 0));
    EXPECT_EQ(cut.updateRule.GetBytes(), ByteVector(48, 0));
    // Reading past the end reports no error, but the zero width and height leave the gene invalid.
    // That is how a cut body can still be noticed.
    EXPECT_FALSE(cut.IsValid());
}

TEST(BrainLobeGene, dna3_init_rule_flag_above_one_folds_to_its_low_bit)
{
    for (const std::uint8_t stored : std::initializer_list<std::uint8_t>{2, 3})
    {
        ByteVector body = Concat({TextBytes("UNKN"), ByteVector(117, 0)});
        // Byte 17 is the last of the 14 field bytes after the ID. A stored 2 becomes false and 3
        // becomes true, and both report one error under the flag's label.
        body[17] = stored;
        VersionedGenome dna3(C3());
        BrainLobeGene gene;
        const GenomeReader reader = ReadGeneBody(gene, dna3.genome, body);
        EXPECT_EQ(ErrorLabels(reader), std::vector<std::string>{"Initialization Rule Runs Always"});
        EXPECT_EQ(gene.initRuleRunsAlways, stored % 2 == 1);
    }
}

TEST(BrainLobeGene, update_time_is_written_high_byte_first)
{
    BrainLobeGene gene;
    gene.updateTime = 4660;
    const ByteVector body = WriteGeneBody(gene, C3());
    EXPECT_EQ(body[4], 0x12);
    EXPECT_EQ(body[5], 0x34);
}

TEST(BrainLobeGene, validity)
{
    struct Case
    {
        const char* name;
        const GameVersion* version;
        void (*edit)(BrainLobeGene&);
        bool valid;
    };
    // Where the version is null the gene is tested without a genome. Position and size stop at 63
    // in DNA1 and DNA2, while DNA3 accepts an x of 64. The rule opcodes are checked in DNA2 too,
    // although its body doesn't carry the init and update rules.
    const Case cases[] = {
        {"default", nullptr, [](BrainLobeGene&) {}, true},
        {"width 0", nullptr, [](BrainLobeGene& g) { g.width = 0; }, false},
        {"height 0", C3(), [](BrainLobeGene& g) { g.height = 0; }, false},
        {"x 64 in DNA2", C2(), [](BrainLobeGene& g) { g.xPosition = 64; }, false},
        {"x 64 in DNA3", C3(), [](BrainLobeGene& g) { g.xPosition = 64; }, true},
        {"y -1 in DNA1", C1(), [](BrainLobeGene& g) { g.yPosition = -1; }, false},
        {"width 64 in DNA1", C1(), [](BrainLobeGene& g) { g.width = 64; }, false},
        {"width 63 in DNA1", C1(), [](BrainLobeGene& g) { g.width = 63; }, true},
        {"switch-on 7", nullptr, [](BrainLobeGene& g) { g.SetSwitchOn(7); }, false},
        {"subtype 3 of type 0", nullptr, [](BrainLobeGene& g) { g.SetSubtype(3); }, false},
        {"type 4", nullptr, [](BrainLobeGene& g) { g.SetType(4); }, false},
        {"init rule opcode 69 in DNA2", C2(), [](BrainLobeGene& g) { g.initRule.lines[0].opcode = 69; },
         false},
        {"update rule opcode 69 in DNA3", C3(), [](BrainLobeGene& g) { g.updateRule.lines[3].opcode = 69; },
         false},
    };
    for (const Case& c : cases)
    {
        VersionedGenome holder(c.version);
        BrainLobeGene gene;
        if (c.version)
            gene.SetGenome(&holder.genome);
        c.edit(gene);
        EXPECT_EQ(gene.IsValid(), c.valid) << c.name;
    }
}

TEST(BrainLobeGene, reading_or_writing_without_a_game_version_raises)
{
    BrainLobeGene gene;
    GenomeReader noGenome;
    noGenome.AssignData(ByteVector(121, 0));
    try
    {
        gene.DeserializeFromGenome(noGenome);
        FAIL() << "no error";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "BrainLobeGene::DeserializeFromGenome - No genome context available");
    }
    // The position is still 0 because the version check comes before the first read. A caller that
    // catches the error finds the reader where it was.
    EXPECT_EQ(noGenome.GetReadPosition(), 0u);

    // A genome without a game version cannot say which body to read either.
    Genome unversioned;
    GenomeReader reader;
    reader.AssignData(ByteVector(121, 0));
    reader.SetTargetGenome(&unversioned);
    EXPECT_THROW(gene.DeserializeFromGenome(reader), std::runtime_error);
    EXPECT_EQ(reader.GetReadPosition(), 0u);

    GenomeWriter writer(nullptr);
    try
    {
        gene.SerializeToGenome(writer);
        FAIL() << "no error";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "BrainLobeGene::SerializeToGenome - No DNA version available");
    }
    // The same order holds for writing: the error is raised before a byte goes out, so no partial
    // body is left behind.
    EXPECT_TRUE(writer.GetWrittenBytes().empty());
}

TEST(BrainLobeGene, dna1_and_dna2_values_out_of_range_fold)
{
    struct Case
    {
        const char* label;
        std::size_t offset;
        std::uint8_t stored;
        int (*field)(const BrainLobeGene&);
        int read;
    };
    // A value outside its range becomes minimum + stored % number of allowed values. X allows 0 to
    // 63, so 70 gives 70 % 64 = 6. Width allows 1 to 63, so 200 gives 1 + 200 % 63 = 12 and 0
    // gives 1. Fan width allows 0 to 8, so 12 gives 12 % 9 = 3.
    const Case cases[] = {
        {"X", 0, 70, [](const BrainLobeGene& g) { return int(g.xPosition); }, 6},
        {"X", 0, 64, [](const BrainLobeGene& g) { return int(g.xPosition); }, 0},
        {"Width", 2, 0, [](const BrainLobeGene& g) { return int(g.width); }, 1},
        {"Width", 2, 64, [](const BrainLobeGene& g) { return int(g.width); }, 2},
        {"Width", 2, 200, [](const BrainLobeGene& g) { return int(g.width); }, 12},
        {"Perceptible", 4, 5, [](const BrainLobeGene& g) { return int(g.perceptible); }, 2},
        {"Spread", 18 + 3, 7, [](const BrainLobeGene& g) { return int(g.dendrites[0].spread); }, 3},
        {"Fan Width", 18 + 4, 12, [](const BrainLobeGene& g) { return int(g.dendrites[0].fanWidth); }, 3},
        {"Migration", 18 + 47 + 9, 3, [](const BrainLobeGene& g) { return int(g.dendrites[1].migration); },
         0},
    };
    for (const Case& c : cases)
    {
        BrainLobeGene source;
        source.SetGameGeneration(1);
        source.width = 1;
        source.height = 1;
        ByteVector body = Dna12Body(1, source);
        body[c.offset] = c.stored;
        VersionedGenome dna1(C1());
        BrainLobeGene gene;
        const GenomeReader reader = ReadGeneBody(gene, dna1.genome, body);
        // Exactly one label is expected, which also shows that the other fields of the body were
        // in range and that reading stayed aligned after the fold.
        EXPECT_EQ(ErrorLabels(reader), std::vector<std::string>{c.label}) << c.label << " " << int(c.stored);
        EXPECT_EQ(c.field(gene), c.read) << c.label << " " << int(c.stored);
    }
}

// A maximum may run from the minimum read just before it up to 255, so the minimum has to be read
// first. With minimum 20 there are 236 allowed values, and a stored 10 becomes 20 + 10 % 236 = 30.
// With minimum 250 there are six, and 3 becomes 253. A maximum equal to its minimum is accepted.
TEST(BrainLobeGene, dna2_maximum_ranges_start_at_the_minimum_just_read)
{
    BrainLobeGene source;
    source.dendrites[0].minCount = 20;
    source.dendrites[0].maxCount = 10;
    source.dendrites[1].initialLtwMin = 250;
    source.dendrites[1].initialLtwMax = 3;
    source.dendrites[1].initialStrengthMin = 5;
    source.dendrites[1].initialStrengthMax = 5;
    VersionedGenome dna2(C2());
    BrainLobeGene gene;
    const GenomeReader reader = ReadGeneBody(gene, dna2.genome, Dna12Body(2, source));
    EXPECT_EQ(ErrorLabels(reader), (std::vector<std::string>{"Max", "Initial LTW Max"}));
    EXPECT_EQ(gene.dendrites[0].maxCount, 30);
    EXPECT_EQ(gene.dendrites[1].initialLtwMax, 250 + 3 % 6);
    EXPECT_EQ(gene.dendrites[1].initialStrengthMax, 5);
}

TEST(BrainLobeGene, dna1_body_reads_its_rules_at_dna1_length_and_keeps_the_charge_rules)
{
    BrainLobeGene source;
    source.SetGameGeneration(1);
    source.stateRule.SetToken(0, 16);
    source.stateRule.SetToken(7, 9);
    source.dendrites[1].reinforcementRule.SetToken(7, 29);
    source.dendrites[1].loseStrength = 77;
    const ByteVector body = Dna12Body(1, source);

    VersionedGenome dna1(C1());
    BrainLobeGene gene;
    // DNA1 bodies have no charge rules, so reading one must leave them as they were. This token is
    // set beforehand to show that neither its value nor the rule's 12-token size is touched.
    gene.dendrites[0].chargeBackRule.SetToken(0, 44);
    const GenomeReader reader = ReadGeneBody(gene, dna1.genome, body);
    EXPECT_EQ(reader.GetReadPosition(), 112u);
    EXPECT_EQ(gene.stateRule, source.stateRule);
    EXPECT_EQ(gene.dendrites[1].reinforcementRule, source.dendrites[1].reinforcementRule);
    EXPECT_EQ(gene.dendrites[1].loseStrength, 77);
    EXPECT_EQ(gene.dendrites[0].chargeBackRule.GetGameGeneration(), 2);
    EXPECT_EQ(gene.dendrites[0].chargeBackRule.GetToken(0), 44);
    EXPECT_EQ(WriteGeneBody(gene, C1()), body);
}

// DNA1 has nowhere to put wiring flags, extension records or a fan width above 8. On writing, the
// flags and records are left out and the fan width is capped: 12 becomes 8.
TEST(BrainLobeGene, dna1_body_is_never_followed_by_extension_blocks)
{
    BrainLobeGene source;
    source.SetGameGeneration(1);
    source.dendrites[0].fanWidth = 12;
    source.wiringFlags = {3, 4};
    source.extensionRecords.push_back({2, {1}});
    const ByteVector body = Dna12Body(1, source);
    ASSERT_EQ(body.size(), 112u);
    EXPECT_EQ(body[FanWidthOffset(1, 0)], 8);

    // Even a well-formed block straight after a DNA1 body is left unread. The reader stops at 112,
    // and the flags and fan width in the block have no effect.
    const ByteVector followed = Concat({body, TextBytes("gext"), {5, 1, 1, 12, 1, 0}});
    VersionedGenome dna1(C1());
    BrainLobeGene gene;
    const GenomeReader reader = ReadGeneBody(gene, dna1.genome, followed);
    EXPECT_EQ(reader.GetReadPosition(), 112u);
    EXPECT_EQ(gene.wiringFlags[0], 0);
    EXPECT_EQ(gene.dendrites[0].fanWidth, 8);
}

TEST(BrainLobeGene, dna2_wiring_block_carries_wide_fans_and_wiring_flags)
{
    struct Case
    {
        std::uint8_t fan0;
        std::uint8_t fan1;
        std::uint8_t flags0;
        std::uint8_t flags1;
        ByteVector block;
    };
    // The length 5 counts the type byte 1 and four data bytes: flags and fan width for dendrite
    // type 0, then for type 1. A fan width of up to 8 fits the fixed body and is 0 in the block,
    // as the second case shows. With no wide fan and no flags set, the block is left out.
    const Case cases[] = {
        {12, 0, 0, 0, Concat({TextBytes("gext"), {5, 1, 0, 12, 0, 0}})},
        {8, 0, 0, 5, Concat({TextBytes("gext"), {5, 1, 0, 0, 5, 0}})},
        {9, 200, 1, 2, Concat({TextBytes("gext"), {5, 1, 1, 9, 2, 200}})},
        {8, 8, 0, 0, {}},
    };
    for (const Case& c : cases)
    {
        BrainLobeGene source;
        source.dendrites[0].fanWidth = c.fan0;
        source.dendrites[1].fanWidth = c.fan1;
        source.wiringFlags = {c.flags0, c.flags1};
        const ByteVector body = Dna12Body(2, source);
        ASSERT_EQ(body.size(), 196u + c.block.size());
        EXPECT_EQ(body[FanWidthOffset(2, 0)], std::min<std::uint8_t>(c.fan0, 8));
        EXPECT_EQ(body[FanWidthOffset(2, 1)], std::min<std::uint8_t>(c.fan1, 8));
        EXPECT_EQ(ByteVector(body.begin() + 196, body.end()), c.block);

        VersionedGenome dna2(C2());
        BrainLobeGene gene;
        const GenomeReader reader = ReadGeneBody(gene, dna2.genome, Concat({body, TextBytes("gene")}));
        EXPECT_EQ(reader.GetReadPosition(), body.size());
        // A 0 in the block means that the fixed byte stands. In the second case the 8 comes back
        // from the body although the block holds 0.
        EXPECT_EQ(gene.dendrites[0].fanWidth, c.fan0);
        EXPECT_EQ(gene.dendrites[1].fanWidth, c.fan1);
        EXPECT_EQ(gene.wiringFlags[0], c.flags0);
        EXPECT_EQ(gene.wiringFlags[1], c.flags1);
        // The wiring block is turned into fields and isn't kept as a record as well; otherwise the
        // next write would emit it twice.
        EXPECT_TRUE(gene.extensionRecords.empty());
    }
}

TEST(BrainLobeGene, dna2_extension_blocks_end_at_the_next_gene_marker)
{
    struct Case
    {
        const char* name;
        ByteVector after;
        std::vector<LobeExtensionRecord> records;
        // Where reading stops, counted from the end of the fixed body.
        std::size_t stop;
        ByteVector written;
    };
    // A block is "gext", a length, a type and length - 1 data bytes, but it ends early at the next
    // gene marker or the end of the data. In "block cut by gend" the length claims 9 and only 2
    // bytes are there, so reading stops at 4 + 1 + 2 = 7 and the record is written back with
    // length 2. A wiring block without its data is kept as a plain record. A block with no type
    // byte leaves no record.
    const Case cases[] = {
        {"kept record",
         Concat({TextBytes("gext"), {4, 2, 10, 20, 30}, TextBytes("gene")}),
         {{2, {10, 20, 30}}},
         9,
         Concat({TextBytes("gext"), {4, 2, 10, 20, 30}})},
        {"block cut by gend",
         Concat({TextBytes("gext"), {9, 2, 10}, TextBytes("gend")}),
         {{2, {10}}},
         7,
         Concat({TextBytes("gext"), {2, 2, 10}})},
        {"wiring block cut by gend",
         Concat({TextBytes("gext"), {5, 1}, TextBytes("gend")}),
         {{1, {}}},
         6,
         Concat({TextBytes("gext"), {1, 1}})},
        {"no block", TextBytes("gene"), {}, 0, {}},
        {"marker at the length byte", Concat({TextBytes("gext"), TextBytes("gene")}), {}, 4, {}},
        {"zero length", Concat({TextBytes("gext"), {0, 7, 7}}), {}, 5, {}},
        {"block cut by the end of the data",
         Concat({TextBytes("gext"), {200, 3, 1, 2}}),
         {{3, {1, 2}}},
         8,
         Concat({TextBytes("gext"), {3, 3, 1, 2}})},
        {"two blocks",
         Concat({TextBytes("gext"), {2, 7, 1}, TextBytes("gext"), {1, 8}, TextBytes("gend")}),
         {{7, {1}}, {8, {}}},
         13,
         Concat({TextBytes("gext"), {2, 7, 1}, TextBytes("gext"), {1, 8}})},
    };
    for (const Case& c : cases)
    {
        BrainLobeGene source;
        const ByteVector body = Dna12Body(2, source);
        VersionedGenome dna2(C2());
        BrainLobeGene gene;
        const GenomeReader reader = ReadGeneBody(gene, dna2.genome, Concat({body, c.after}));
        // The stop position matters most where a marker follows: taking even one byte of "gene" or
        // "gend" would hide the next gene from the reader.
        EXPECT_EQ(reader.GetReadPosition(), 196 + c.stop) << c.name;
        EXPECT_EQ(gene.extensionRecords, c.records) << c.name;
        EXPECT_EQ(gene.wiringFlags[0], 0) << c.name;
        EXPECT_EQ(gene.dendrites[0].fanWidth, 0) << c.name;
        EXPECT_EQ(gene.dendrites[1].fanWidth, 0) << c.name;
        EXPECT_EQ(reader.GetGeneticErrorCount(), 0) << c.name;
        EXPECT_EQ(WriteGeneBody(gene, C2()), Concat({body, c.written})) << c.name;
    }
}

TEST(BrainLobeGene, many_extension_blocks_read_in_linear_time)
{
    // Each block would otherwise search the rest of the data for the next gene marker.
    constexpr std::size_t BlockCount = 50000;
    ByteVector dna = Dna12Body(2, BrainLobeGene());
    for (std::size_t i = 0; i < BlockCount; ++i)
        dna.insert(dna.end(), {'g', 'e', 'x', 't', 1, 7});
    VersionedGenome dna2(C2());
    BrainLobeGene gene;
    const GenomeReader reader = ReadGeneBody(gene, dna2.genome, dna);
    EXPECT_EQ(reader.GetReadPosition(), dna.size());
    EXPECT_EQ(gene.extensionRecords.size(), BlockCount);
}

// The length byte counts the type as well as the data, so its largest value, 255, leaves room for
// 254 data bytes. Of the 300 given here the last 46 are not written. The length is at 196 + 4 =
// 200, right after the marker.
TEST(BrainLobeGene, records_are_written_with_at_most_254_data_bytes)
{
    BrainLobeGene gene;
    gene.extensionRecords.push_back({4, ByteVector(300, 6)});
    const ByteVector body = Dna12Body(2, gene);
    ASSERT_EQ(body.size(), 196u + 4 + 2 + 254);
    EXPECT_EQ(body[200], 255);
    EXPECT_EQ(body[201], 4);
}

// Writing doesn't apply the range that reading does: the 200 goes out as it is, and would come
// back folded to 12. IsValid is what tells a caller beforehand.
TEST(BrainLobeGene, dna1_width_above_63_is_written_unchanged)
{
    BrainLobeGene gene;
    gene.SetGameGeneration(1);
    gene.width = 200;
    EXPECT_EQ(Dna12Body(1, gene)[2], 200);
}

TEST(BrainLobeGene, dna2_image_layout)
{
    VersionedGenome dna2(C2());
    BrainLobeGene gene;
    gene.SetGenome(&dna2.genome);
    EXPECT_EQ(gene.GetBodySize(), 196);

    gene.dendrites[0].fanWidth = 12;
    ByteVector image = gene.GetBodyBytes();
    ASSERT_EQ(image.size(), 196u + 7);
    // The image keeps the full fan width in the fixed part, where a DNA2 body would be capped at
    // 8. The wiring record is added all the same.
    EXPECT_EQ(image[FanWidthOffset(2, 0)], 12);
    // The extension part is a record count, then type, data length and data for each record. Here
    // that is one record of type 1 with 4 data bytes. Unlike the length in DNA, this one leaves
    // out the type byte.
    EXPECT_EQ(ByteVector(image.begin() + 196, image.end()), (ByteVector{1, 1, 4, 0, 12, 0, 0}));

    BrainLobeGene restored;
    restored.SetGenome(&dna2.genome);
    // A leftover record shows that SetBodyBytes replaces the list rather than adding to it.
    restored.extensionRecords.push_back({9, {9}});
    std::size_t position = 0;
    ASSERT_TRUE(restored.SetBodyBytes(image, position));
    EXPECT_EQ(position, image.size());
    EXPECT_EQ(restored.dendrites[0].fanWidth, 12);
    EXPECT_TRUE(restored.extensionRecords.empty());

    BrainLobeGene kept;
    kept.SetGenome(&dna2.genome);
    kept.extensionRecords = {{2, {10, 20}}, {3, {}}};
    image = kept.GetBodyBytes();
    // Two records: type 2 with data 10 and 20, then type 3 with length 0. An empty record still
    // takes its two bytes, so it survives the round trip.
    EXPECT_EQ(ByteVector(image.begin() + 196, image.end()), (ByteVector{2, 2, 2, 10, 20, 3, 0}));
    BrainLobeGene keptRestored;
    keptRestored.SetGenome(&dna2.genome);
    position = 0;
    ASSERT_TRUE(keptRestored.SetBodyBytes(image, position));
    EXPECT_EQ(keptRestored.extensionRecords, kept.extensionRecords);
}

TEST(BrainLobeGene, dna2_image_without_extension_part_or_with_a_cut_one_reads)
{
    VersionedGenome dna2(C2());
    BrainLobeGene source;
    source.SetGenome(&dna2.genome);
    source.wiringFlags = {1, 1};
    source.extensionRecords = {{2, {10, 20}}};
    const ByteVector image = source.GetBodyBytes();

    // The full image is 196 + 1 count byte + 6 for the wiring record + 4 for the other = 207
    // bytes. The three cuts remove the whole extension part, everything after the count, and the
    // last data byte. A record that isn't complete is dropped, and the read still succeeds.
    for (std::size_t length : {std::size_t{196}, std::size_t{197}, image.size() - 1})
    {
        BrainLobeGene gene;
        gene.SetGenome(&dna2.genome);
        gene.wiringFlags = {7, 7};
        const ByteVector cut(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(length));
        std::size_t position = 0;
        EXPECT_TRUE(gene.SetBodyBytes(cut, position)) << length;
        EXPECT_TRUE(gene.extensionRecords.empty()) << length;
        // Below 203 bytes the wiring record can't be complete, so the old flags of 7 must have
        // been reset to 0 and not left standing.
        if (length < 197 + 6)
        {
            EXPECT_EQ(gene.wiringFlags[0], 0) << length;
        }
    }
}

TEST(BrainLobeGene, dna3_image_round_trip_and_short_image)
{
    BrainLobeGene gene;
    gene.xPosition = 300;
    gene.reservedNumber = 0x1234;
    gene.reservedFlags = {true, false, true};
    gene.spareBytes = {1, 2, 3, 4, 5, 6, 7};
    gene.lobeId = "ab";
    const ByteVector image = gene.GetBodyBytes();
    ASSERT_EQ(image.size(), 126u);
    // Image numbers are stored low byte first: 300 = 0x012C gives 44, then 1. The ID was assigned
    // straight to the field without padding, so the blanks checked below are added when the image
    // is made.
    EXPECT_EQ(image[0], 44);
    EXPECT_EQ(image[1], 1);
    EXPECT_EQ(image[6], 0x34);
    EXPECT_EQ(image[7], 0x12);
    EXPECT_EQ(ByteVector(image.begin() + 8, image.begin() + 12), TextBytes("ab  "));

    BrainLobeGene restored;
    std::size_t position = 0;
    ASSERT_TRUE(restored.SetBodyBytes(image, position));
    EXPECT_EQ(position, 126u);
    EXPECT_EQ(restored.GetBodyBytes(), image);
    EXPECT_EQ(restored.reservedFlags, gene.reservedFlags);

    BrainLobeGene shortRead;
    shortRead.spareBytes.fill(99);
    const ByteVector cut(image.begin(), image.end() - 1);
    position = 0;
    EXPECT_FALSE(shortRead.SetBodyBytes(cut, position));
    // A false result doesn't mean an untouched gene. Fields are filled in order until the data
    // runs out, so six spare bytes are new and the seventh still holds 99. Callers should discard
    // the gene after a failure.
    EXPECT_EQ(shortRead.spareBytes, (std::array<std::uint8_t, 7>{1, 2, 3, 4, 5, 6, 99}));

    // Four blanks or four zero bytes are no ID, as in DNA.
    for (const char noId : {' ', '\0'})
    {
        ByteVector blanks = image;
        std::fill(blanks.begin() + 8, blanks.begin() + 12, noId);
        position = 0;
        ASSERT_TRUE(restored.SetBodyBytes(blanks, position));
        EXPECT_EQ(restored.lobeId, "") << int{noId};
    }
}

TEST(BrainLobeGene, dna1_image_holds_the_low_byte_of_the_position)
{
    VersionedGenome dna1(C1());
    BrainLobeGene gene;
    gene.SetGenome(&dna1.genome);
    gene.SetGameGeneration(1);
    gene.xPosition = 300;
    const ByteVector image = gene.GetBodyBytes();
    ASSERT_EQ(image.size(), 112u);
    // DNA1 has one byte for a position, so 300 is stored as 300 - 256 = 44 and the rest is lost.
    // The round trip below compares images, not the original field.
    EXPECT_EQ(image[0], 44);

    BrainLobeGene restored;
    restored.SetGenome(&dna1.genome);
    std::size_t position = 0;
    ASSERT_TRUE(restored.SetBodyBytes(image, position));
    // The second gene was never told its generation; SetBodyBytes sizes the rule from the genome's
    // version.
    EXPECT_EQ(restored.stateRule.GetGameGeneration(), 1);
    EXPECT_EQ(restored.GetBodyBytes(), image);
    position = 0;
    // The fixed part must be complete, so one byte less fails. Only the extension part of a DNA2
    // image may be cut.
    EXPECT_FALSE(restored.SetBodyBytes(ByteVector(image.begin(), image.end() - 1), position));
}

TEST(BrainLobeGene, clone_copies_every_field_and_leaves_the_genome)
{
    VersionedGenome dna2(C2());
    BrainLobeGene gene;
    gene.SetGenome(&dna2.genome);
    gene.SetId(9);
    gene.lobeId = "driv";
    gene.reservedNumber = 77;
    gene.reservedFlags[1] = true;
    gene.dendrites[1].chargeForwardRule.SetToken(11, 45);
    gene.dendrites[0].fanWidth = 20;
    gene.wiringFlags[1] = 3;
    gene.extensionRecords.push_back({6, {1, 2}});
    gene.updateRule.lines[15] = {16, 11, 1};

    const std::unique_ptr<Gene> clone = gene.Clone();
    auto* copy = dynamic_cast<BrainLobeGene*>(clone.get());
    ASSERT_NE(copy, nullptr);
    // The clone belongs to no genome until it is given one, yet it keeps both the unique ID and
    // the ID of its source.
    EXPECT_EQ(copy->GetGenome(), nullptr);
    EXPECT_EQ(copy->GetUniqueID(), gene.GetUniqueID());
    EXPECT_EQ(copy->GetId(), 9);
    // Both layouts are compared because neither covers all fields: DNA2 carries the dendrites and
    // extension records, DNA3 the lobe ID and the init and update rules. The reserved fields are
    // in neither body and are checked on their own.
    EXPECT_EQ(WriteGeneBody(*copy, C2()), WriteGeneBody(gene, C2()));
    EXPECT_EQ(WriteGeneBody(*copy, C3()), WriteGeneBody(gene, C3()));
    EXPECT_EQ(copy->reservedNumber, 77u);
    EXPECT_EQ(copy->reservedFlags, gene.reservedFlags);

    // Changing the source afterwards shows that the clone owns its record data and doesn't share
    // it.
    gene.extensionRecords[0].data[0] = 99;
    EXPECT_EQ(copy->extensionRecords[0].data[0], 1);
}

namespace
{

// Every lobe and tract of a real genome is read from its place in the file and written back to
// the same bytes, and its internal image restores the same gene.
void ExpectLobesRoundTrip(const std::filesystem::path& path, const GameVersion* version)
{
    const ByteVector dna = ReadFixtureBytes(path);
    Genome genome;
    genome.SetGameVersion(version);
    std::size_t lobes = 0;
    for (const DnaGeneSlice& slice : CutDnaGenes(dna, *version))
    {
        if (slice.type != 0 || slice.subtype != 0)
            continue;
        ++lobes;
        const ByteVector stored(dna.begin() + static_cast<std::ptrdiff_t>(slice.bodyStart),
                                dna.begin() + static_cast<std::ptrdiff_t>(slice.bodyEnd));
        BrainLobeGene gene;
        // The reader gets the whole file and a start offset, not just the slice. It therefore has
        // to find the end of the body by itself, which is then checked against the end that
        // CutDnaGenes found.
        const GenomeReader reader = ReadGeneBody(gene, genome, dna, slice.bodyStart);
        EXPECT_EQ(reader.GetReadPosition(), slice.bodyEnd) << "lobe at " << slice.bodyStart;
        EXPECT_EQ(WriteGeneBody(gene, version), stored) << "lobe at " << slice.bodyStart;

        // The genome is set only now, since the image layout depends on it. Without it a DNA1 or
        // DNA2 lobe would be imaged in the DNA3 layout and lose its dendrites.
        gene.SetGenome(&genome);
        BrainLobeGene restored;
        restored.SetGenome(&genome);
        std::size_t position = 0;
        EXPECT_TRUE(restored.SetBodyBytes(gene.GetBodyBytes(), position));
        EXPECT_EQ(WriteGeneBody(restored, version), stored) << "image of lobe at " << slice.bodyStart;
    }
    // Without this a file in which no lobe was found would pass, as the loop would check nothing.
    EXPECT_GT(lobes, 0u);
}

} // namespace

TEST(BrainLobeGene, real_dna1_lobes_write_back_byte_for_byte)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c1-mum1.gen");
    ExpectLobesRoundTrip(path, C1());
}

TEST(BrainLobeGene, real_dna2_lobes_write_back_byte_for_byte)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c2-export.gen");
    ExpectLobesRoundTrip(path, C2());
}

TEST(BrainLobeGene, real_dna3_lobes_write_back_byte_for_byte)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c3-lilo.gen");
    ExpectLobesRoundTrip(path, C3());
}

TEST(BrainLobeGene, field_differences_end_with_the_differing_lines_of_the_dna3_rules)
{
    Genome genome;
    genome.SetGameVersion(C3());
    for (int i = 0; i < 2; ++i)
        genome.AddGene(std::make_unique<BrainLobeGene>());
    // The genome owns both genes, so these references last only as long as it does.
    auto& left = static_cast<BrainLobeGene&>(*genome.GetGene(0));
    auto& right = static_cast<BrainLobeGene&>(*genome.GetGene(1));
    EXPECT_TRUE(Equals(left, right));
    // Rows are listed for equal genes too, so the count is taken first and serves as the index
    // where rows for differing rule lines begin.
    const std::size_t baseRows = GetFieldDifferences(left, right).size();

    right.updateRule.lines[1] = {16, 10, 0};
    std::vector<FieldDifference> rows = GetFieldDifferences(left, right);
    ASSERT_EQ(rows.size(), baseRows + 1);
    EXPECT_EQ(rows.back().fieldName, "Update Rule Line 2");
    EXPECT_TRUE(rows.back().differs);
    EXPECT_FALSE(Equals(left, right));

    left.initRule.lines[0] = {0, 0, 0};
    rows = GetFieldDifferences(left, right);
    ASSERT_EQ(rows.size(), baseRows + 2);
    // The init rule's rows come before the update rule's whatever the order of the edits, so the
    // update row moves back by one. Opcode 0 is shown as "stop".
    EXPECT_EQ(rows[baseRows].fieldName, "Init Rule Line 1");
    EXPECT_EQ(rows[baseRows].leftValue, "stop");
    EXPECT_EQ(rows[baseRows + 1].fieldName, "Update Rule Line 2");
}
