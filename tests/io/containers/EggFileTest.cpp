/*
 * Builds egg files piece by piece and checks that reading, replacing and creating eggs agree on
 * one layout: a 22-byte start that ends with the two monikers, then the description, the mother
 * genome and, if there is a father, his genome, each behind a 32-bit length. EggImage makes inputs
 * and expected outputs alike, so its chained calls must follow the order of the file. Failures
 * show as a false return plus a text, held in EggFileInfo when reading and in a separate string
 * when writing.
 */
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "io/containers/EggFile.h"
#include "support/PrayImages.h"
#include "support/TempFolder.h"

namespace
{

// An egg file laid out field by field; lengths are what is given, not what follows.
struct EggImage
{
    // Lays down the magic (4 bytes), sex and image (2), eight zeros and two 4-byte monikers. The
    // father is the first parameter, but the mother is written first. It assigns the bytes afresh,
    // so it must open the chain. The default father moniker is not zero, so the reader will expect
    // a father genome.
    EggImage& Start(const std::string& father = "dad1", const std::string& mother = "mum1",
                    std::uint8_t sex = 2, std::uint8_t image = 5)
    {
        bytes = BytesOf("eggf");
        bytes.insert(bytes.end(), {sex, image, 0, 0, 0, 0, 0, 0, 0, 0});
        Text(mother).Text(father);
        return *this;
    }
    EggImage& Text(const std::string& text)
    {
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    EggImage& Length(std::uint32_t value)
    {
        PutU32(bytes, value);
        return *this;
    }
    // The well-formed case, where length and text agree: Field("four") adds 4 + 4 = 8 bytes. Call
    // Length alone to announce data that is not there.
    EggImage& Field(const std::string& text)
    {
        return Length(static_cast<std::uint32_t>(text.size())).Text(text);
    }

    ByteVector bytes;
};

// Four zero bytes in the father moniker's place mean that there is no father. The count
// constructor is needed because a plain literal of zeros would end at the first one and give an
// empty string.
const std::string NoFather(4, '\0');

// The name is fixed, so a second call with the same folder replaces the first file, and a path
// returned earlier then leads to the new bytes.
std::string Write(const TempFolder& folder, const ByteVector& bytes)
{
    const std::string path = folder.File("twins.egg");
    WriteFileBytes(path, bytes);
    return path;
}

} // namespace

TEST(EggFile, headers_are_checked_field_by_field)
{
    // Each image fails one check after passing the earlier ones. The description "four" brings the
    // file to 22 + 4 + 4 = 30 bytes, which meets the minimum but leaves nothing for the mother
    // length. The huge lengths catch 32-bit sums: a mother genome starting at 30 with length
    // 0xFFFFFFFC would wrap to an end of 26, seemingly inside the file.
    const struct
    {
        const char* label;
        ByteVector file;
        const char* error;
    } rows[] = {
        {"29 bytes",
         []
         {
             auto b = EggImage().Start(NoFather).Length(0).Length(0).bytes;
             b.pop_back();
             return b;
         }(),
         "File too small to be a valid egg file"},
        {"wrong magic",
         []
         {
             auto b = EggImage().Start(NoFather).Length(0).Length(0).bytes;
             b[0] = 'E';
             return b;
         }(),
         "Invalid egg file header (expected 'eggf')"},
        {"description past the end", EggImage().Start(NoFather).Length(0xFFFFFFFF).Length(0).bytes,
         "Description extends past end of file"},
        {"no mother length", EggImage().Start(NoFather).Field("four").bytes,
         "File truncated before mother genome size"},
        {"mother past the end", EggImage().Start(NoFather).Length(0).Length(0xFFFFFFFC).bytes,
         "Mother genome data extends past end of file"},
        {"father announced, not there", EggImage().Start().Length(0).Field("genemum").bytes,
         "File truncated before father genome size"},
        {"father past the end", EggImage().Start().Length(0).Field("genemum").Length(0xFFFFFFFF).bytes,
         "Father genome data extends past end of file"},
    };
    for (const auto& row : rows)
    {
        EggFileInfo info;
        EXPECT_FALSE(ParseEggHeader(info, row.file)) << row.label;
        EXPECT_EQ(info.errorText, row.error) << row.label;
    }
}

TEST(EggFile, the_smallest_egg_holds_an_empty_mother_genome)
{
    const ByteVector file = EggImage().Start(NoFather).Length(0).Length(0).bytes;
    ASSERT_EQ(file.size(), 30u);
    EggFileInfo info;
    ASSERT_TRUE(ParseEggHeader(info, file)) << info.errorText;
    EXPECT_FALSE(info.hasFather);
    EXPECT_EQ(info.sex, 2);
    EXPECT_EQ(info.hatcheryImage, 5);
    // The offset equals the file size, which is accepted because the length is 0. Reading allows
    // an empty mother genome, while WriteEggFile refuses one.
    EXPECT_EQ(info.motherGenomeOffset, 30u);
    EXPECT_EQ(info.motherGenomeLength, 0u);
}

TEST(EggFile, parents_are_listed_and_read_by_their_labels)
{
    TempFolder folder;
    const std::string both = Write(folder, EggImage()
                                               .Start("wxyz", "abcd")
                                               .Field("a note")
                                               .Field("genemother")
                                               .Field("genefather")
                                               .Text("after")
                                               .bytes);
    EggFileInfo info;
    std::vector<std::string> labels;
    ASSERT_TRUE(ReadEggFileInfo(info, both, labels)) << info.errorText;
    EXPECT_EQ(labels, (std::vector<std::string>{"Mother (abcd)", "Father (wxyz)"}));
    EXPECT_EQ(info.description, "a note");
    // A label that is not the father's gives the mother's genome instead of an error, as the
    // lower-case "father" and the empty label show.
    const struct
    {
        const char* label;
        const char* genome;
    } rows[] = {
        {"Father (wxyz)", "genefather"},
        {"Mother (abcd)", "genemother"},
        {"father (abcd)", "genemother"},
        {"", "genemother"},
    };
    for (const auto& row : rows)
    {
        ByteVector genome;
        ASSERT_TRUE(ReadEggParentGenome(info, both, row.label, genome)) << info.errorText;
        EXPECT_EQ(genome, BytesOf(row.genome)) << row.label;
    }

    const std::string motherOnly =
        Write(folder, EggImage().Start(NoFather, "abcd").Length(0).Field("gene").bytes);
    // Both info and labels still hold the two-parent result, so the read has to replace it, not
    // add to it.
    ASSERT_TRUE(ReadEggFileInfo(info, motherOnly, labels)) << info.errorText;
    EXPECT_EQ(labels, std::vector<std::string>{"Mother (abcd)"});
    ByteVector genome;
    EXPECT_FALSE(ReadEggFatherGenome(info, motherOnly, genome));
    EXPECT_EQ(info.errorText, "No father genome in this egg file");
    EXPECT_FALSE(ReadEggMotherGenome(info, folder.File("none.egg"), genome));
    EXPECT_EQ(info.errorText, "Failed to open file: " + folder.File("none.egg"));
}

TEST(EggFile, a_replaced_genome_keeps_everything_around_it)
{
    TempFolder folder;
    const auto egg = [](const std::string& mother, const std::string& father)
    { return EggImage().Start().Field("note").Field(mother).Field(father).Text("tail").bytes; };
    const std::string path = Write(folder, egg("genemum", "genedad"));
    std::string error;
    // The mother genome grows from 7 to 21 bytes, so its length field changes and the father
    // section and the tail move on by 14. The 'dna2' marker stays in the egg.
    ASSERT_TRUE(ReplaceEggMotherGenome(error, path, BytesOf("dna2genelonger mother"))) << error;
    EXPECT_EQ(ReadFileBytes(path), egg("dna2genelonger mother", "genedad"));
    ASSERT_TRUE(ReplaceEggParentGenome(error, path, "Father (dad1)", BytesOf("gene"))) << error;
    EXPECT_EQ(ReadFileBytes(path), egg("dna2genelonger mother", "gene"));

    for (const char* refused : {"dna3gene", "gen", ""})
    {
        EXPECT_FALSE(ReplaceEggMotherGenome(error, path, BytesOf(refused)));
        EXPECT_EQ(error, "Invalid genome data: must start with 'dna2' or 'gene'") << refused;
    }
    const std::string motherOnly = Write(folder, EggImage().Start(NoFather).Length(0).Field("gene").bytes);
    EXPECT_FALSE(ReplaceEggFatherGenome(error, motherOnly, BytesOf("gene")));
    EXPECT_EQ(error, "No father genome in this egg file");
    EXPECT_FALSE(ReplaceEggMotherGenome(error, folder.File("none.egg"), BytesOf("gene")));
    EXPECT_EQ(error, "Failed to open file for reading: " + folder.File("none.egg"));
}

TEST(EggFile, new_eggs_are_checked_and_written_in_the_egg_layout)
{
    EggFileContents contents;
    contents.sex = 1;
    contents.hatcheryImage = 16;
    contents.motherMoniker = "A1b2";
    contents.fatherMoniker = "dad1";
    contents.description = "twins";
    contents.motherGenome = BytesOf("dna2mum");
    TempFolder folder;
    const std::string path = folder.File("new.egg");
    std::string error;
    ASSERT_TRUE(WriteEggFile(error, path, contents)) << error;
    // The father moniker goes in only with a father genome.
    EXPECT_EQ(ReadFileBytes(path),
              EggImage().Start(NoFather, "A1b2", 1, 16).Field("twins").Field("dna2mum").bytes);

    contents.fatherGenome = BytesOf("genedad");
    ASSERT_TRUE(WriteEggFile(error, path, contents)) << error;
    EggFileInfo info;
    std::vector<std::string> labels;
    ASSERT_TRUE(ReadEggFileInfo(info, path, labels)) << info.errorText;
    EXPECT_EQ(labels, (std::vector<std::string>{"Mother (A1b2)", "Father (dad1)"}));
    EXPECT_EQ(info.description, "twins");

    // Each row spoils one field of a valid two-parent egg. Four zero bytes are refused as the
    // father moniker here, since they would mark the egg as fatherless although it carries a
    // father genome.
    const struct
    {
        const char* label;
        std::function<void(EggFileContents&)> change;
        const char* error;
    } rows[] = {
        {"mother dna3", [](EggFileContents& c) { c.motherGenome = BytesOf("dna3mum"); },
         "Mother genome is empty or invalid: must start with 'dna2' or 'gene'."},
        {"mother empty", [](EggFileContents& c) { c.motherGenome.clear(); },
         "Mother genome is empty or invalid: must start with 'dna2' or 'gene'."},
        {"ab1", [](EggFileContents& c) { c.motherMoniker = "ab1"; },
         "The mother moniker must be exactly 4 letters or digits."},
        {"ab-1", [](EggFileContents& c) { c.motherMoniker = "ab-1"; },
         "The mother moniker must be exactly 4 letters or digits."},
        {"abcde", [](EggFileContents& c) { c.motherMoniker = "abcde"; },
         "The mother moniker must be exactly 4 letters or digits."},
        {"father genome", [](EggFileContents& c) { c.fatherGenome = BytesOf("dad"); },
         "Father genome is invalid: must start with 'dna2' or 'gene'."},
        {"father moniker", [](EggFileContents& c) { c.fatherMoniker = std::string(4, '\0'); },
         "The father moniker must be exactly 4 letters or digits."},
    };
    // Taken after the last good write, because a refused write must leave the existing file as it
    // is.
    const ByteVector written = ReadFileBytes(path);
    for (const auto& row : rows)
    {
        EggFileContents changed = contents;
        row.change(changed);
        EXPECT_FALSE(WriteEggFile(error, path, changed)) << row.label;
        EXPECT_EQ(error, row.error) << row.label;
        EXPECT_EQ(ReadFileBytes(path), written) << row.label;
    }
}

TEST(EggFile, monikers_come_from_the_data_and_skip_taken_ones)
{
    // A null predicate means that nothing is taken, so the moniker derived from the data is
    // returned as it is.
    EXPECT_EQ(GenerateEggMoniker({}, nullptr), "r3pz");
    EXPECT_EQ(GenerateEggMoniker(BytesOf("abc"), [](const std::string&) { return false; }), "mqk9");
    // Letters come before digits in the counting order, so r3pz is followed by r3p0 and then by
    // r3p1, the first one free.
    EXPECT_EQ(GenerateEggMoniker({}, [](const std::string& m) { return m == "r3pz" || m == "r3p0"; }),
              "r3p1");

    std::vector<std::string> asked;
    EXPECT_EQ(GenerateEggMoniker({},
                                 [&](const std::string& m)
                                 {
                                     asked.push_back(m);
                                     return true;
                                 }),
              "");
    // The first character is a letter and the other three are letters or digits: 26 * 36 * 36 * 36
    // = 1213056. All of them are tried before the empty string is returned.
    ASSERT_EQ(asked.size(), 1213056u);
    // Counting wraps from z999 to aaaa. This check needs the order of asking, so it has to come
    // before the sort.
    const auto last = std::find(asked.begin(), asked.end(), "z999");
    ASSERT_NE(last, asked.end());
    ASSERT_NE(last + 1, asked.end());
    EXPECT_EQ(*(last + 1), "aaaa");
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(std::unique(asked.begin(), asked.end()), asked.end());
}

TEST(EggFile, lengths_are_little_endian)
{
    // 258 is 1 * 256 + 2, hence 2, 1, 0, 0. The leading 9 shows that existing bytes are kept.
    ByteVector bytes{9};
    AppendU32LE(bytes, 258);
    EXPECT_EQ(bytes, (ByteVector{9, 2, 1, 0, 0}));
}
