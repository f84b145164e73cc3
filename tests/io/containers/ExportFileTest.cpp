/*
 * Checks reading and replacing the genome inside a creature export, an archive in which the genome
 * section is found by its class record. ExportImage chains the pieces in file order: record,
 * header, genome, and unrelated bytes around them. It builds the input and the expected result
 * alike, so a replacement is compared over the whole file. The stored genome has no 'dna2' in
 * front, and replacing accepts one with or without it.
 */
#include <gtest/gtest.h>

#include "io/containers/ExportFile.h"
#include "support/Fixtures.h"
#include "support/PrayImages.h"
#include "support/TempFolder.h"

namespace
{

// Low byte first: the cast keeps the lower eight bits, so 258 gives 2, then 1.
void AppendU16(ByteVector& bytes, std::uint16_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

// An archive: other objects' bytes, a class record, and what follows it.
struct ExportImage
{
    ExportImage& Raw(const ByteVector& more)
    {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
    // Two 0xFF bytes, the schema and name length as 16-bit values, then the name. The name length
    // is passed separately so that a test can make it disagree with the name.
    ExportImage& ClassRecord(std::uint16_t schema = 2, std::uint16_t nameLength = 7,
                             const std::string& name = "CGenome")
    {
        bytes.insert(bytes.end(), {0xFF, 0xFF});
        AppendU16(bytes, schema);
        AppendU16(bytes, nameLength);
        return Raw(BytesOf(name));
    }
    // The rest of the section header: the length field, the moniker, the value and the byte.
    ExportImage& Header(std::uint32_t length, const std::string& moniker = "mnkr")
    {
        // With a four-character moniker the header takes 4 + 4 + 4 + 1 = 13 bytes, so twelve bytes
        // after the record are one too few.
        PutU32(bytes, length);
        Raw(BytesOf(moniker));
        PutU32(bytes, 0x01020304);
        bytes.push_back(9);
        return *this;
    }
    ExportImage& Section(const ByteVector& genome, std::uint16_t schema = 2)
    {
        return ClassRecord(schema).Header(static_cast<std::uint32_t>(genome.size())).Raw(genome);
    }

    ByteVector bytes;
};

std::string Write(const TempFolder& folder, const ByteVector& bytes)
{
    const std::string path = folder.File("creature.exp");
    WriteFileBytes(path, bytes);
    return path;
}

} // namespace

TEST(ExportFile, the_creatures_2_export_holds_the_export_genome_and_writes_back_unchanged)
{
    BRANNOCK_REQUIRE_FIXTURE(archive, "containers/c2exp.exp");
    BRANNOCK_REQUIRE_FIXTURE(genomeFile, "genomes/c2-export.gen");
    const ByteVector original = ReadFixtureBytes(archive);
    ExportFileInfo info;
    ByteVector genome;
    ASSERT_TRUE(ReadExportFileGenome(info, archive.string(), genome)) << info.errorText;
    EXPECT_EQ(info.schemaNumber, 2);
    EXPECT_EQ(info.moniker.size(), 4u);
    // The archive stores the genome without the marker that the genome file begins with, so it is
    // put back before comparing.
    ByteVector marked = BytesOf("dna2");
    marked.insert(marked.end(), genome.begin(), genome.end());
    EXPECT_EQ(marked, ReadFixtureBytes(genomeFile));

    TempFolder folder;
    const std::string path = Write(folder, original);
    // Both forms must end up as the same stored bytes, since the marker is dropped on writing. The
    // second pass works on the output of the first, which has just been shown to equal the
    // original.
    for (const ByteVector& written : {genome, marked})
    {
        std::string error;
        ASSERT_TRUE(ReplaceExportFileGenome(error, path, written)) << error;
        EXPECT_EQ(ReadFileBytes(path), original);
    }
}

TEST(ExportFile, the_section_is_found_and_checked)
{
    const ByteVector genes = BytesOf("genegend");
    // An empty replaceError means that replacing succeeds, as it does for a stored length of 0,
    // which reading refuses. Reading also has an upper limit: 10000000 passes it and fails on the
    // absent data, while 10000001 is refused as a length. Replacing reports both as past the end.
    // With 0xFFFFFFFF, the 26 bytes of record and header plus the length would wrap to 25 in 32
    // bits.
    const struct
    {
        const char* label;
        ByteVector file;
        const char* readError;
        const char* replaceError;
    } rows[] = {
        {"record alone", ExportImage().ClassRecord().bytes, "No CGenome section found in export file",
         "No CGenome section found in export file"},
        {"record and one byte", ExportImage().ClassRecord().Raw({0}).bytes,
         "CGenome section truncated (header too short)", "CGenome header truncated"},
        {"record and twelve bytes", ExportImage().ClassRecord().Raw(ByteVector(12, 0)).bytes,
         "CGenome section truncated (header too short)", "CGenome header truncated"},
        {"empty genome", ExportImage().ClassRecord().Header(0).bytes, "Invalid genome length: 0", ""},
        {"longest genome, not there", ExportImage().ClassRecord().Header(10000000).bytes,
         "CGenome section truncated (genome data extends past end of file)",
         "CGenome genome data extends past end of file"},
        {"too long a genome", ExportImage().ClassRecord().Header(10000001).bytes,
         "Invalid genome length: 10000001", "CGenome genome data extends past end of file"},
        {"length beyond 32-bit sums", ExportImage().ClassRecord().Header(0xFFFFFFFF).bytes,
         "Invalid genome length: 4294967295", "CGenome genome data extends past end of file"},
        {"genome cut short", ExportImage().ClassRecord().Header(9).Raw(genes).bytes,
         "CGenome section truncated (genome data extends past end of file)",
         "CGenome genome data extends past end of file"},
        {"name of the wrong length only", ExportImage().ClassRecord(2, 8).Header(8).Raw(genes).bytes,
         "No CGenome section found in export file", "No CGenome section found in export file"},
        {"another class", ExportImage().ClassRecord(2, 7, "CGenus_").Header(8).Raw(genes).bytes,
         "No CGenome section found in export file", "No CGenome section found in export file"},
    };
    TempFolder folder;
    for (const auto& row : rows)
    {
        // The file is written anew for each row and read before it is replaced, because a
        // successful replacement changes it.
        const std::string path = Write(folder, row.file);
        ExportFileInfo info;
        ByteVector genome;
        EXPECT_FALSE(ReadExportFileGenome(info, path, genome)) << row.label;
        EXPECT_EQ(info.errorText, row.readError) << row.label;
        std::string error;
        EXPECT_EQ(ReplaceExportFileGenome(error, path, genes), *row.replaceError == '\0') << row.label;
        EXPECT_EQ(error, row.replaceError) << row.label;
    }
    ExportFileInfo info;
    ByteVector genome;
    EXPECT_FALSE(ReadExportFileGenome(info, folder.File("none.exp"), genome));
    EXPECT_EQ(info.errorText, "Failed to open file: " + folder.File("none.exp"));
    std::string error;
    EXPECT_FALSE(ReplaceExportFileGenome(error, folder.File("none.exp"), genes));
    EXPECT_EQ(error, "Failed to open file for reading: " + folder.File("none.exp"));
}

TEST(ExportFile, the_first_cgenome_record_after_any_near_miss_is_read)
{
    TempFolder folder;
    // The first bytes resemble the start of a record, and the record after them is wrong in its
    // name length alone, 8 for a 7-character name. Accepting it would return "junk". The search
    // must pass both and stop at the first full match, which schema 1 tells apart from the second
    // section.
    const std::string path = Write(folder, ExportImage()
                                               .Raw({0xFF, 0xFF, 0xFF})
                                               .ClassRecord(2, 8)
                                               .Header(4)
                                               .Raw(BytesOf("junk"))
                                               .Section(BytesOf("genefirstgend"), 1)
                                               .Section(BytesOf("genesecondgend"))
                                               .bytes);
    ExportFileInfo info;
    ByteVector genome;
    ASSERT_TRUE(ReadExportFileGenome(info, path, genome)) << info.errorText;
    EXPECT_EQ(genome, BytesOf("genefirstgend"));
    EXPECT_EQ(info.schemaNumber, 1);
    EXPECT_EQ(info.moniker, "mnkr");
    EXPECT_EQ(info.valueAfterMoniker, 0x01020304u);
    EXPECT_EQ(info.byteBeforeGenome, 9);
}

TEST(ExportFile, a_new_genome_takes_the_old_one_s_place_and_the_rest_stays)
{
    const ByteVector before = {1, 2, 3};
    // Later objects of the archive may begin with zero bytes, or be nothing but zero bytes.
    const ByteVector tails[] = {{}, {0, 0, 0}, {0, 0, 7, 0}};
    // A leading 'dna2' or 'dna3' is removed, 'dna1' is not, and what remains must begin with
    // 'gene', though nothing has to follow it. For refused genomes the stored text is not used.
    const struct
    {
        const char* label;
        ByteVector genome;
        const char* stored;
        const char* error;
    } rows[] = {
        {"marker dropped", BytesOf("dna3genelonger genesgend"), "genelonger genesgend", ""},
        {"dna2 marker dropped", BytesOf("dna2genegend"), "genegend", ""},
        {"gene alone", BytesOf("gene"), "gene", ""},
        {"marker without genes", BytesOf("dna2gen"), "",
         "Invalid genome data: does not start with 'gene' marker"},
        {"no gene marker", BytesOf("dna1gene"), "", "Invalid genome data: does not start with 'gene' marker"},
        {"too short", BytesOf("gen"), "", "Invalid genome data: does not start with 'gene' marker"},
    };
    TempFolder folder;
    for (const ByteVector& tail : tails)
    {
        for (const auto& row : rows)
        {
            // The old genome has 11 bytes and the longest new one 20 once its marker is gone, so
            // the length field must change and the tail move on by 9.
            const ByteVector original =
                ExportImage().Raw(before).Section(BytesOf("geneoldgend")).Raw(tail).bytes;
            const std::string path = Write(folder, original);
            std::string error;
            EXPECT_EQ(ReplaceExportFileGenome(error, path, row.genome), *row.error == '\0') << row.label;
            EXPECT_EQ(error, row.error) << row.label;
            // A refused genome must leave the file untouched. Otherwise Section works out the new
            // length, and the tail must follow with its zero bytes intact, not trimmed as padding.
            const ByteVector expected =
                *row.error ? original
                           : ExportImage().Raw(before).Section(BytesOf(row.stored)).Raw(tail).bytes;
            EXPECT_EQ(ReadFileBytes(path), expected) << row.label << " with a tail of " << tail.size();
        }
    }
}
