/*
 * Feeds small byte sequences to the genome reader and checks the values, the read position and the
 * genetic errors that result. A value outside its range is folded into it and recorded under the
 * current gene, while a read past the end yields zeros and leaves the position alone. The last
 * test loads a whole DNA image and follows the mark that tells whether a gene still matches its
 * stored bytes.
 */
#include <functional>

#include <gtest/gtest.h>

#include "model/GameVersionRegistry.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/genes/GaitGene.h"
#include "support/DnaImages.h"
#include "support/TestGene.h"

namespace
{

// Ties a reader to a C3 genome and a gait gene at position 6, which is why recorded errors are
// looked up in group 6. The reader is given the addresses of both, so it is declared after them
// and destroyed before them.
struct ReaderFixture
{
    explicit ReaderFixture(ByteVector bytes)
    {
        genome.SetGameVersion(GameVersionRegistry::Instance().GetC3());
        reader.AssignData(std::move(bytes));
        reader.SetTargetGenome(&genome);
        reader.SetCurrentGene(&gene, 6);
    }

    Genome genome;
    TestGene gene{2, 4};
    GenomeReader reader;
};

} // namespace

TEST(GenomeReader, range_reads_fold_and_record_genetic_errors)
{
    // A value outside the range becomes min + stored % (max - min + 1): 20 in 0 to 15 gives 20 %
    // 16 = 4, and 3 in 5 to 9 gives 5 + 3 % 5 = 8. Values inside the range, the limits included,
    // pass unchanged and record nothing.
    const struct
    {
        std::uint8_t stored;
        int min, max;
        int read;
        bool error;
    } rows[] = {
        {9, 0, 7, 1, true},     {20, 0, 15, 4, true}, {7, 0, 7, 7, false},       {250, 0, 248, 1, true},
        {255, 0, 254, 0, true}, {0, 1, 255, 1, true}, {255, 0, 255, 255, false}, {3, 5, 9, 8, true},
    };
    for (const auto& row : rows)
    {
        ReaderFixture labelled({row.stored});
        EXPECT_EQ(labelled.reader.ReadByteInRangeLabelledOnError(row.min, row.max,
                                                                 [] { return std::string("Gait Number"); }),
                  row.read)
            << int(row.stored);
        EXPECT_EQ(labelled.reader.GetGeneticErrorCount(), row.error ? 1 : 0);
        // A new fixture restarts the position and the error counts, so the plain read is measured
        // apart from the labelled one.
        ReaderFixture f({row.stored});
        EXPECT_EQ(f.reader.ReadByteInRange(row.min, row.max, "Gait Number"), row.read) << int(row.stored);
        EXPECT_EQ(f.reader.GetReadPosition(), 1u);
        EXPECT_EQ(f.reader.GetGeneticErrorCount(), row.error ? 1 : 0);
        ASSERT_EQ(f.reader.GetGeneticErrors().GetTotalCount(), row.error ? 1 : 0);
        if (!row.error)
            continue;
        const GeneticErrorGroup& group = f.reader.GetGeneticErrors().GetGroups().at(6);
        EXPECT_EQ(group.categoryName, "Creature");
        EXPECT_EQ(group.typeName, "Gait");
        const GeneticError& error = group.errors.front();
        EXPECT_EQ(error.fieldName, "Gait Number");
        EXPECT_EQ(error.storedValue, row.stored);
        EXPECT_EQ(error.readValue, row.read);
        EXPECT_EQ(error.minValue, row.min);
        EXPECT_EQ(error.maxValue, row.max);
        EXPECT_FALSE(error.isEngineReadIssue);
    }
}

TEST(GenomeReader, sixteen_bit_values_are_high_byte_first)
{
    ReaderFixture f({0x01, 0x02, 0xFF, 0xFF, 0x07});
    EXPECT_EQ(f.reader.ReadUInt16InRange(0, 65535, "Update Time"), 0x0102);
    // Both bytes are joined before folding, so 65535 in 0 to 999 gives 535, while the error keeps
    // the unfolded 65535.
    EXPECT_EQ(f.reader.ReadUInt16InRange(0, 999, "Update Time"), 65535 % 1000);
    EXPECT_EQ(f.reader.GetGeneticErrors().GetGroups().at(6).errors.front().storedValue, 65535);
    // One byte left: it is the high byte.
    EXPECT_EQ(f.reader.ReadUInt16InRange(0, 65535, "Update Time"), 0x0700);
    EXPECT_EQ(f.reader.GetReadPosition(), 5u);
    // Past the end the 0 folds into the range like a stored one.
    EXPECT_EQ(f.reader.ReadUInt16InRange(5, 9, "Update Time"), 5);
}

TEST(GenomeReader, reads_past_the_end_give_zero_without_errors)
{
    ReaderFixture f({});
    EXPECT_EQ(f.reader.ReadByte(), 0);
    EXPECT_EQ(f.reader.ReadByteInRange(0, 9, "x"), 0);
    EXPECT_EQ(f.reader.ReadUInt16InRange(0, 9, "x"), 0);
    EXPECT_EQ(f.reader.ReadLobeId(), "");
    // A rule keeps its full length of 48 bytes even when no data is left, so callers can index it
    // without checking the size.
    EXPECT_EQ(f.reader.ReadSVRuleBytes(), ByteVector(48, 0));
    EXPECT_FLOAT_EQ(f.reader.ReadByteAsFraction("Amount"), -1.0f);
    EXPECT_EQ(f.reader.GetReadPosition(), 0u);
    EXPECT_EQ(f.reader.GetGeneticErrorCount(), 0);
}

// The 0 past the end is folded like a stored 0 when the range lacks it.
TEST(GenomeReader, reads_past_the_end_outside_the_range_fold_and_record)
{
    ReaderFixture f({});
    EXPECT_EQ(f.reader.ReadByteInRange(3, 9, "Byte"), 3);
    EXPECT_EQ(f.reader.ReadUInt16InRange(1, 16, "Word"), 1);
    EXPECT_EQ(f.reader.ReadByteInRangeLabelledOnError(2, 9, [] { return std::string("Labelled"); }), 2);
    // Zero lies inside this range, so nothing is recorded and the count below stays at three for
    // four reads.
    EXPECT_EQ(f.reader.ReadByteInRangeLabelledOnError(0, 9, [] { return std::string("Unused"); }), 0);
    EXPECT_EQ(f.reader.GetReadPosition(), 0u);
    EXPECT_EQ(f.reader.GetGeneticErrorCount(), 3);
    const auto& errors = f.reader.GetGeneticErrors().GetGroups().at(6).errors;
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].fieldName, "Byte");
    EXPECT_EQ(errors[0].storedValue, 0);
    EXPECT_EQ(errors[0].readValue, 3);
    EXPECT_EQ(errors[2].fieldName, "Labelled");
}

TEST(GenomeReader, fraction_bytes_read_as_signed_fractions)
{
    // A byte b reads as b / 124 - 1, so 0, 124 and 248 give -1, 0 and 1. 250 lies above the limit
    // of 248 and is first folded to 250 % 249 = 1, which records an error under the field name
    // with "(raw)" added.
    ReaderFixture f({0, 124, 248, 250});
    EXPECT_FLOAT_EQ(f.reader.ReadByteAsFraction("Amount"), -1.0f);
    EXPECT_FLOAT_EQ(f.reader.ReadByteAsFraction("Amount"), 0.0f);
    EXPECT_FLOAT_EQ(f.reader.ReadByteAsFraction("Amount"), 1.0f);
    EXPECT_FLOAT_EQ(f.reader.ReadByteAsFraction("Amount"), 1.0f / 124.0f - 1.0f);
    EXPECT_EQ(f.reader.GetGeneticErrors().GetGroups().at(6).errors.front().fieldName, "Amount (raw)");
}

TEST(GenomeReader, tokens_and_rules_read_their_fixed_lengths)
{
    // A zero byte inside an ID stays; four of them are no ID.
    ByteVector bytes{'v', 'e', 0, 'b', 0, 0, 0, 0};
    for (int i = 0; i < 50; ++i)
        bytes.push_back(static_cast<std::uint8_t>(i));
    ReaderFixture f(bytes);
    // The explicit length is needed because a plain literal would end at the zero byte and compare
    // as "ve".
    EXPECT_EQ(f.reader.ReadLobeId(), std::string("ve\0b", 4));
    EXPECT_EQ(f.reader.ReadLobeId(), "");
    // Fifty bytes remain but a rule takes 48, so its last byte is 47 and the position stops at 4 +
    // 4 + 48 = 56, two bytes short of the end.
    const ByteVector rule = f.reader.ReadSVRuleBytes();
    ASSERT_EQ(rule.size(), 48u);
    EXPECT_EQ(rule.front(), 0);
    EXPECT_EQ(rule.back(), 47);
    EXPECT_EQ(f.reader.GetReadPosition(), 56u);
}

TEST(GenomeReader, version_comes_from_the_target_genome)
{
    GenomeReader reader;
    // The argument is the fallback, returned while there is no genome or the genome has no
    // version. Once a version is set it wins, so 3 is ignored for a C1 genome.
    EXPECT_EQ(reader.GetVersionNumber(3), 3);
    Genome genome;
    reader.SetTargetGenome(&genome);
    EXPECT_EQ(reader.GetVersionNumber(2), 2);
    genome.SetGameVersion(GameVersionRegistry::Instance().GetC1());
    EXPECT_EQ(reader.GetVersionNumber(3), 1);
}

// A save copies the stored bytes of a gene that counts as unchanged since load, so everything
// that changes what the gene writes must take that away.
TEST(GenomeReader, a_gene_counts_as_unchanged_since_load_until_it_is_changed)
{
    const ByteVector image =
        DnaImage().Text("dna3").Gene(3, 2, 4).Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9}).Text("gend").Build();
    // The type and subtype rows set the values the gene already has, and the internal image row
    // writes its own bytes back. The mark must go even then, since it follows the call and not a
    // comparison of values.
    const struct
    {
        const char* change;
        std::function<void(GaitGene&)> apply;
    } rows[] = {
        {"type", [](GaitGene& gene) { gene.SetType(2); }},
        {"subtype", [](GaitGene& gene) { gene.SetSubtype(4); }},
        {"id", [](GaitGene& gene) { gene.SetId(1); }},
        {"generation", [](GaitGene& gene) { gene.SetGeneration(1); }},
        {"switch-on", [](GaitGene& gene) { gene.SetSwitchOn(1); }},
        {"flags", [](GaitGene& gene) { gene.SetFlags(1); }},
        {"mutability", [](GaitGene& gene) { gene.SetMutabilityDegree(1); }},
        {"variant", [](GaitGene& gene) { gene.SetVariant(1); }},
        {"body setter", [](GaitGene& gene) { gene.SetGaitNumber(7); }},
        {"internal image", [](GaitGene& gene) { gene.FromInternalBytes(gene.ToInternalBytes()); }},
        {"other source bytes", [](GaitGene& gene) { gene.SetSourceBytes(nullptr); }},
    };
    for (const auto& row : rows)
    {
        GenomeReader reader;
        Genome genome;
        ASSERT_TRUE(reader.LoadFromBytes(image, genome)) << reader.GetError();
        // The cast relies on pair 2, 4 being loaded as a GaitGene.
        auto& gene = static_cast<GaitGene&>(*genome.GetGene(0));
        ASSERT_TRUE(gene.IsUnchangedSinceLoad());
        // A copy never inherits the mark, and making one must not take it from the original.
        EXPECT_FALSE(gene.Clone()->IsUnchangedSinceLoad()) << "a copy";
        EXPECT_TRUE(gene.IsUnchangedSinceLoad()) << "after copying";
        row.apply(gene);
        EXPECT_FALSE(gene.IsUnchangedSinceLoad()) << row.change;
    }
}
