/*
 * Checks the pose gene: a number and a string of 15 characters in DNA1 and DNA2, or 16 in DNA3.
 * Reading folds a byte outside 32 to 90 to byte % 59 + 32, then replaces a character its position
 * does not allow with "X". Writing only pads or cuts the string to the generation's length. A gene
 * in a genome takes its length from that genome's version, while a loose gene works with 16.
 */
#include "model/genes/PoseGene.h"

#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "support/GeneBodies.h"

namespace
{

// A pose body: the number, then the string's bytes.
ByteVector PoseBody(std::uint8_t number, const std::string& pose)
{
    // The body grows with the string, so the caller picks the length that suits the generation.
    ByteVector body(pose.size() + 1);
    body[0] = number;
    std::copy(pose.begin(), pose.end(), body.begin() + 1);
    return body;
}

} // namespace

TEST(PoseGene, new_gene_has_defaults)
{
    const PoseGene gene;
    EXPECT_EQ(gene.GetPoseNumber(), 0);
    EXPECT_EQ(gene.GetPoseString(), std::string(16, 'X'));
    EXPECT_TRUE(gene.IsValid());
    EXPECT_EQ(gene.GetSummary(), "Pose Gene - Number: 0, Pose: \"XXXXXXXXXXXXXXXX\"");
}

TEST(PoseGene, dna3_disallowed_character_reads_as_x_with_an_error)
{
    PoseGene gene;
    // Only the "5" in the first position is refused. The "?" after it is allowed there and stays.
    const GeneBodyRead read = ReadGeneBody(gene, C3(), PoseBody(4, "5?XX0123XXXXXXXX"));
    EXPECT_EQ(read.endPosition, 17u);
    EXPECT_EQ(read.errorCount, 1);
    EXPECT_EQ(gene.GetPoseNumber(), 4);
    EXPECT_EQ(gene.GetPoseString(), "X?XX0123XXXXXXXX");
    const auto records = ErrorRecords(read.errors);
    ASSERT_EQ(records.size(), 1u);
    // Field names count characters from 1, while string indexes count from 0.
    EXPECT_EQ(records[0].fieldName, "Pose Char 1");
    // 53 is "5" and 88 is "X". The stored byte lies inside 32 to 90, so the record comes from the
    // allowed set and not from the numeric range.
    EXPECT_EQ(records[0].storedValue, 53);
    EXPECT_EQ(records[0].readValue, 88);
    EXPECT_EQ(records[0].minValue, 32);
    EXPECT_EQ(records[0].maxValue, 90);
    EXPECT_EQ(records[0].rangeText, "?!X0123");
    EXPECT_FALSE(records[0].isEngineReadIssue);
    EXPECT_EQ(read.errors.GetGroups().at(0).typeName, "Pose");
    EXPECT_EQ(read.errors.GetGroups().at(0).categoryName, "Creature");
}

TEST(PoseGene, exclamation_mark_becomes_x_silently_in_dna3_and_stays_before)
{
    PoseGene gene;
    // This change leaves no error record, so a caller can't tell from the errors that the string
    // differs from its bytes.
    const GeneBodyRead dna3 = ReadGeneBody(gene, C3(), PoseBody(0, "XX!XXXXXXXXXXXXX"));
    EXPECT_EQ(gene.GetPoseString(), std::string(16, 'X'));
    EXPECT_EQ(dna3.errors.GetTotalCount(), 0);

    for (const GameVersion* version : {C1(), C2()})
    {
        PoseGene older;
        const GeneBodyRead read = ReadGeneBody(older, version, PoseBody(0, "!!!!!!!!!!!!!!!"));
        EXPECT_EQ(older.GetPoseString(), std::string(15, '!')) << version->GetShortName();
        EXPECT_EQ(read.errors.GetTotalCount(), 0) << version->GetShortName();
        EXPECT_EQ(read.endPosition, 16u) << version->GetShortName();
    }
}

TEST(PoseGene, dna3_last_position_is_only_folded)
{
    PoseGene gene;
    ByteVector body = PoseBody(0, std::string(15, 'X'));
    // Byte 200 fills the sixteenth position: 200 % 59 = 23, and 23 + 32 = 55, which is "7". That
    // position has no set of allowed characters and reports nothing, even for a folded byte.
    body.push_back(200);
    const GeneBodyRead read = ReadGeneBody(gene, C3(), body);
    EXPECT_EQ(gene.GetPoseString().back(), '7');
    EXPECT_EQ(read.errors.GetTotalCount(), 0);
}

TEST(PoseGene, folded_byte_that_lands_in_the_set_is_still_reported)
{
    PoseGene gene;
    ByteVector body = PoseBody(0, std::string(16, 'X'));
    // Index 3 of the body is index 2 of the string, because the number comes first. 134 % 59 = 16,
    // and 16 + 32 = 48, which is "0".
    body[3] = 134; // position 2 allows "0", which 134 folds to
    const GeneBodyRead read = ReadGeneBody(gene, C3(), body);
    EXPECT_EQ(gene.GetPoseString()[2], '0');
    const auto records = ErrorRecords(read.errors);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].fieldName, "Pose Char 3");
    EXPECT_EQ(records[0].storedValue, 134);
    EXPECT_EQ(records[0].readValue, '0');
    EXPECT_EQ(records[0].rangeText, "X0123");
}

TEST(PoseGene, data_ending_after_the_number_reads_x_and_a_space)
{
    PoseGene gene;
    // Missing bytes read as 0, which folds to 32, a space. The first 15 positions refuse a space
    // and give "X" with a record each; the last is only folded and keeps it.
    const GeneBodyRead read = ReadGeneBody(gene, C3(), {9});
    EXPECT_EQ(gene.GetPoseString(), std::string(15, 'X') + " ");
    const auto records = ErrorRecords(read.errors);
    ASSERT_EQ(records.size(), 15u);
    for (const GeneticError& record : records)
    {
        EXPECT_EQ(record.storedValue, 0);
        EXPECT_EQ(record.readValue, 'X');
    }
    EXPECT_EQ(read.endPosition, 1u);
}

TEST(PoseGene, dna1_pose_number_is_folded_and_limited)
{
    PoseGene gene;
    // DNA1 pose numbers run from 0 to 99, so 150 folds to 150 % 100 = 50.
    const GeneBodyRead read = ReadGeneBody(gene, C1(), PoseBody(150, std::string(15, 'X')));
    const auto records = ErrorRecords(read.errors);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].fieldName, "Pose Number");
    EXPECT_EQ(gene.GetPoseNumber(), 50);

    gene.SetPoseNumber(150);
    // The DNA1 writer limits to 99 where the reader would fold to 50. DNA2 writes the number
    // unchanged.
    EXPECT_EQ(WriteGeneBody(gene, C1())[0], 99);
    EXPECT_EQ(WriteGeneBody(gene, C2())[0], 150);
}

TEST(PoseGene, writer_fits_the_string_to_the_generation)
{
    PoseGene gene;
    gene.SetPoseString("0123456789");
    // Ten characters are filled up with five "X" to reach 15.
    EXPECT_EQ(WriteGeneBody(gene, C2()), PoseBody(0, "0123456789XXXXX"));
    gene.SetPoseString("0123456789ABCDEF");
    // DNA1 loses the final "F". A null version writes 16 characters, as DNA3 does.
    EXPECT_EQ(WriteGeneBody(gene, C1()), PoseBody(0, "0123456789ABCDE"));
    EXPECT_EQ(WriteGeneBody(gene, C3()), PoseBody(0, "0123456789ABCDEF"));
    EXPECT_EQ(WriteGeneBody(gene, nullptr), PoseBody(0, "0123456789ABCDEF"));
}

TEST(PoseGene, a_string_longer_than_any_generation_is_kept_and_copied_whole)
{
    PoseGene gene;
    const std::string longer = "0123456789ABCDEFGHIJ";
    gene.SetPoseString(longer);
    EXPECT_EQ(gene.GetPoseString(), longer);
    EXPECT_EQ(WriteGeneBody(gene, C3()), PoseBody(0, "0123456789ABCDEF"));

    const std::unique_ptr<Gene> copy = gene.Clone();
    auto& copiedPose = static_cast<PoseGene&>(*copy);
    EXPECT_EQ(copiedPose.GetPoseString(), longer);
    // The copy must own its string: changing it may not reach the original, nor the other way
    // round.
    copiedPose.SetPoseString(longer + "KL");
    EXPECT_EQ(copiedPose.GetPoseString(), longer + "KL");
    EXPECT_EQ(gene.GetPoseString(), longer);

    // Setting a much shorter string must leave nothing of the 20 characters behind.
    gene.SetPoseString("0123");
    EXPECT_EQ(gene.GetPoseString(), "0123");
    EXPECT_EQ(copiedPose.GetPoseString(), longer + "KL");
}

TEST(PoseGene, allowed_characters_follow_the_version)
{
    // The third position takes "5" in version 2 but not in version 3, while "Z" is refused in the
    // second position by both.
    EXPECT_EQ(PoseGene::GetAllowedCharacters(3, "?Z5XX"), "?XXXX");
    EXPECT_EQ(PoseGene::GetAllowedCharacters(2, "?Z5XX"), "?X5XX");
    // Folded first, then checked; from position 15 on only folded.
    const std::string typed = std::string(14, '0') + "\x7f\x7f";
    // 0x7f is 127: 127 % 59 = 9, and 9 + 32 = 41, which is ")". The fifteenth character fails the
    // check and becomes "X"; the sixteenth keeps the ")".
    EXPECT_EQ(PoseGene::GetAllowedCharacters(3, typed), std::string(14, '0') + "X)");
}

TEST(PoseGene, validity_and_sizes_follow_the_genome_generation)
{
    struct Case
    {
        const GameVersion* version;
        std::size_t length;
    };
    for (const Case& c : {Case{C1(), 15}, Case{C2(), 15}, Case{C3(), 16}})
    {
        auto read = std::make_unique<PoseGene>();
        ReadGeneBody(*read, c.version, PoseBody(3, std::string(c.length, '1')));
        // The gene moves into a genome because IsValid, GetBodySize and GetBodyBytes take no
        // version and find the generation there.
        const auto holder = PutInGenome(std::move(read), c.version);
        const Gene& gene = *holder->gene;
        const std::string name = c.version->GetShortName();
        EXPECT_TRUE(gene.IsValid()) << name;
        EXPECT_EQ(gene.GetBodySize(), static_cast<std::int32_t>(c.length + 1)) << name;
        EXPECT_EQ(gene.GetBodyBytes(), PoseBody(3, std::string(c.length, '1'))) << name;

        // A string of the other generation's length is not valid here, and the image still has
        // the size the generation's restore expects.
        auto& pose = static_cast<PoseGene&>(*holder->gene);
        pose.SetPoseString(std::string(c.length == 15 ? 16 : 15, '1'));
        EXPECT_FALSE(gene.IsValid()) << name;
        EXPECT_EQ(static_cast<std::int32_t>(gene.GetBodyBytes().size()), gene.GetBodySize()) << name;
    }
    PoseGene outOfRange;
    // The length of 16 suits a loose gene, so the failure comes from "a" (97), which lies above
    // 90.
    outOfRange.SetPoseString(std::string(15, 'X') + "a");
    EXPECT_FALSE(outOfRange.IsValid());
}

TEST(PoseGene, internal_body_restores_in_a_genome_of_the_generation)
{
    auto source = std::make_unique<PoseGene>();
    ReadGeneBody(*source, C2(), PoseBody(7, "0123456789?!X01"));
    const auto sourceHolder = PutInGenome(std::move(source), C2());
    const ByteVector image = sourceHolder->gene->ToInternalBytes();
    // The number and 15 characters make 16 bytes after the header.
    ASSERT_EQ(image.size(), Gene::InternalHeaderSize + 16);

    // Without a genome the restore expects the DNA3 size and the image is too short.
    PoseGene loose;
    EXPECT_FALSE(loose.FromInternalBytes(image));
    EXPECT_EQ(loose.GetPoseString(), std::string(16, 'X'));

    // The gene has to be in the DNA2 genome before the restore, because the restore asks the
    // genome how many characters to take.
    const auto target = PutInGenome(std::make_unique<PoseGene>(), C2());
    auto& restored = static_cast<PoseGene&>(*target->gene);
    ASSERT_TRUE(restored.FromInternalBytes(image));
    EXPECT_EQ(restored.GetPoseNumber(), 7);
    EXPECT_EQ(restored.GetPoseString(), "0123456789?!X01");
}

TEST(PoseGene, fixture_genes_write_back_what_the_games_read)
{
    BRANNOCK_REQUIRE_FIXTURE(c3, "genomes/c3-lilo.gen");
    int silentlyChanged = 0;
    ForEachFixtureGene(2, 3,
                       [&silentlyChanged](const GameVersion* version, const ByteVector& bytes,
                                          std::size_t body, std::size_t next)
                       {
                           PoseGene gene;
                           const GeneBodyRead read = ReadGeneBody(gene, version, bytes, body);
                           // A failed ASSERT leaves only the lambda, not the test body around it.
                           ASSERT_EQ(read.endPosition, next);
                           // Genes with recorded errors were altered on reading, so their bytes
                           // can't be expected to match.
                           if (read.errors.GetTotalCount() != 0)
                               return;
                           // Only a "!" the engine does not accept may change, and it changes to "X".
                           const ByteVector written = WriteGeneBody(gene, version);
                           ASSERT_EQ(written.size(), next - body);
                           for (std::size_t i = 0; i < written.size(); ++i)
                           {
                               const std::uint8_t stored = bytes[body + i];
                               if (written[i] == stored)
                                   continue;
                               EXPECT_EQ(stored, '!') << version->GetShortName() << " at " << body + i;
                               EXPECT_EQ(written[i], 'X') << version->GetShortName() << " at " << body + i;
                               ++silentlyChanged;
                           }
                       });
    // At least one byte must have changed, otherwise the "!" rule above was not tried at all.
    EXPECT_GT(silentlyChanged, 0);
}
