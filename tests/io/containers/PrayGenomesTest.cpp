/*
 * Checks the functions that fetch, list, store and replace single blocks in creature and agent
 * files, mostly genomes. Readers look for the first block of the right type, and name where one is
 * given, and check the sizes of that block only. Replacing and storing rewrite the container,
 * after which ReadPrayBlocks shows which blocks changed. The tests therefore go from built or
 * fixture bytes to a file in a TempFolder, through one of these functions, and back to a chunk
 * list. Several functions share one error string per test, and failures are told apart by its
 * exact text.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "io/containers/PrayFile.h"
#include "io/containers/PrayGenomes.h"
#include "support/Fixtures.h"
#include "support/PrayImages.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace
{

// The header and stored bytes of a block, as they sit in the file.
ByteVector StoredImage(const PrayChunk& chunk)
{
    ByteVector image;
    // The raw nameField is used instead of name, so a difference behind the name's terminating
    // zero would show up too.
    AppendPrayChunkHeader(image, chunk.type, chunk.nameField, chunk.storedSize, chunk.unpackedSize,
                          chunk.flags);
    image.insert(image.end(), chunk.storedData.begin(), chunk.storedData.end());
    return image;
}

// Writing to a name that is already taken replaces the file, which the table tests use to run each
// row under one name.
std::string Write(const TempFolder& folder, const std::string& name, const ByteVector& bytes)
{
    const std::string path = folder.File(name);
    WriteFileBytes(path, bytes);
    return path;
}

} // namespace

TEST(PrayGenomes, the_creature_genome_is_the_genome_file_and_is_replaced_in_place)
{
    BRANNOCK_REQUIRE_FIXTURE(creature, "containers/lilo.creature");
    BRANNOCK_REQUIRE_FIXTURE(genomeFile, "genomes/c3-lilo.gen");
    TempFolder folder;
    // The tests below change the file, so they work on a copy and leave the fixture alone.
    const std::string path = Write(folder, "lilo.creature", ReadFixtureBytes(creature));
    std::string error;
    ByteVector genome;
    ASSERT_TRUE(ReadCreatureGenome(error, path, genome)) << error;
    EXPECT_EQ(genome, ReadFixtureBytes(genomeFile));

    const std::vector<PrayChunk> before = ReadPrayBlocks(path);
    // Putting the same genome back may still compress it to other bytes, so the blocks are
    // compared after unpacking. The name fields, however, must match exactly.
    ASSERT_TRUE(ReplaceCreatureGenome(error, path, genome)) << error;
    std::vector<PrayChunk> after = ReadPrayBlocks(path);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
    {
        EXPECT_EQ(after[i].nameField, before[i].nameField) << i;
        EXPECT_EQ(UnpackedData(after[i]), UnpackedData(before[i])) << i;
    }

    ByteVector changed = genome;
    // The new bytes go in front of the last four, so the genome keeps its ending, like the "gend"
    // that closes the short genomes further down. The length grows by 7, which makes the
    // replacement write new sizes into the header.
    changed.insert(changed.end() - 4, {'g', 'e', 'n', 'e', 1, 2, 3});
    ASSERT_TRUE(ReplaceCreatureGenome(error, path, changed)) << error;
    ByteVector reread;
    ASSERT_TRUE(ReadCreatureGenome(error, path, reread)) << error;
    EXPECT_EQ(reread, changed);
    after = ReadPrayBlocks(path);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
    {
        // Only the genome block may differ. It stays compressed, and the others must match in
        // header and stored bytes, which is stricter than equal content.
        if (before[i].type == "GENE")
            EXPECT_TRUE(after[i].IsCompressed());
        else
            EXPECT_EQ(StoredImage(after[i]), StoredImage(before[i])) << before[i].name;
    }
}

TEST(PrayGenomes, an_agent_file_without_genomes_lists_none)
{
    BRANNOCK_REQUIRE_FIXTURE(agents, "containers/rubber_ball.agents");
    std::string error;
    // The old entry shows that the list is emptied first and not added to.
    std::vector<std::string> names{"stale"};
    ASSERT_TRUE(ListAgentsFileChunks(error, agents.string(), names)) << error;
    EXPECT_TRUE(names.empty());
    ByteVector data;
    // Reading by name takes any FILE block, while the listing above shows only names ending in
    // ".gen".
    ASSERT_TRUE(ReadAgentsFileChunk(error, agents.string(), "rubber_ball.catalogue", data)) << error;
    EXPECT_EQ(data.size(), 77u);
    // The search goes by block type and not by the file's ending, so an agent file is read like
    // any other, and the message names .creature regardless.
    EXPECT_FALSE(ReadCreatureGenome(error, agents.string(), data));
    EXPECT_EQ(error, "No GENE chunk found in .creature file");
}

TEST(PrayGenomes, creature_genomes_are_found_behind_other_blocks_and_inflated)
{
    TempFolder folder;
    const ByteVector dna = BytesOf("dna3genegend");
    // In the first row the empty block "h" would win if the search took the last GENE block
    // instead of the first. The third row's PHOT block stores 2 bytes but claims 99 uncompressed,
    // which ReadPrayChunks would refuse. Here its stored size is only used to step over it.
    const struct
    {
        const char* label;
        ByteVector file;
    } rows[] = {
        {"packed after others", PrayImage()
                                    .Plain("CREA", "c", BytesOf("body"))
                                    .Packed("GENE", "g", dna)
                                    .Plain("GENE", "h", {})
                                    .Build()},
        {"plain", PrayImage().Plain("GENE", "g", dna).Build()},
        // A damaged block that is skipped is never checked.
        {"after a damaged block",
         PrayImage().Block("PHOT", "p", BytesOf("xx"), 0, 99).Plain("GENE", "g", dna).Build()},
    };
    for (const auto& row : rows)
    {
        const std::string path = Write(folder, "a.creature", row.file);
        std::string error;
        ByteVector genome;
        EXPECT_TRUE(ReadCreatureGenome(error, path, genome)) << row.label << ": " << error;
        EXPECT_EQ(genome, dna) << row.label;
    }
}

TEST(PrayGenomes, reading_reports_the_damage_of_the_block_sought)
{
    TempFolder folder;
    const ByteVector ten(10, 0);
    // The messages are those of ReadPrayChunks without the block's name at the end. In "partial
    // header" the search passes the CREA block and then finds 4 bytes where a header needs 144, so
    // it reports damage instead of a missing block. "not zlib" claims 20 bytes from 10, well
    // within the ratio of 1032, so it passes the size check and fails only in zlib.
    const struct
    {
        const char* label;
        ByteVector file;
        const char* error;
    } rows[] = {
        {"pray alone", BytesOf("PRAY"), "No GENE chunk found in .creature file"},
        {"short magic", BytesOf("PR"), "Failed to read PRAY file header"},
        {"wrong magic", BytesOf("RIFF...."), "Not a valid PRAY file (missing PRAY magic header)"},
        {"partial header", PrayImage().Plain("CREA", "c", {}).Raw("GENE").Build(),
         "Failed to read chunk header (incomplete read)"},
        {"sizes differ", PrayImage().Block("GENE", "g", ten, 0, 9).Build(),
         "Uncompressed chunk's sizes don't match"},
        {"ratio", PrayImage().Block("GENE", "g", ten, 1, 10321).Build(),
         "Compressed chunk needs more data than it can hold"},
        {"past the end",
         [&]
         {
             ByteVector file = PrayImage().Plain("GENE", "g", ten).Build();
             // The header still promises 10 bytes while 9 are left.
             file.pop_back();
             return file;
         }(),
         "Chunk data runs past the end of the file"},
        {"not zlib", PrayImage().Block("GENE", "g", ten, 1, 20).Build(),
         "zlib decompression failed with error code: -3"},
        // Only the first GENE block counts.
        {"first of two is damaged",
         PrayImage().Block("GENE", "g", ten, 0, 9).Plain("GENE", "h", BytesOf("dna3gend")).Build(),
         "Uncompressed chunk's sizes don't match"},
    };
    for (const auto& row : rows)
    {
        const std::string path = Write(folder, "a.creature", row.file);
        std::string error;
        ByteVector genome;
        EXPECT_FALSE(ReadCreatureGenome(error, path, genome)) << row.label;
        EXPECT_EQ(error, row.error) << row.label;
        // The same bytes read whole before tell the same.
        EXPECT_FALSE(ReadCreatureGenome(error, ContainerSource(path, &row.file), genome)) << row.label;
        EXPECT_EQ(error, row.error) << row.label;
    }
    std::string error;
    ByteVector genome;
    EXPECT_FALSE(ReadCreatureGenome(error, folder.File("none.creature"), genome));
    // The wording differs from the "Failed to open file for reading" of the functions that rewrite
    // a file.
    EXPECT_EQ(error, "Failed to open file: " + folder.File("none.creature"));
}

TEST(PrayGenomes, only_file_blocks_ending_in_gen_are_listed_in_file_order)
{
    TempFolder folder;
    // The match is on the exact ending, case included: ".gen" alone counts, while "b.GEN" and
    // "gen" without the dot do not. The GENE block "c.gen" has the right name but the wrong type.
    // The compressed "a.gen" is listed like a plain one and stays last, so the names are not
    // sorted.
    const std::string path = Write(folder, "a.agents",
                                   PrayImage()
                                       .Plain("FILE", "z.gen", {})
                                       .Plain("FILE", ".gen", {})
                                       .Plain("FILE", "b.GEN", {})
                                       .Plain("FILE", "b.gno", {})
                                       .Plain("FILE", "b.c16", {})
                                       .Plain("GENE", "c.gen", {})
                                       .Plain("FILE", "gen", {})
                                       .Packed("FILE", "a.gen", BytesOf("dna3"))
                                       .Build());
    std::string error;
    std::vector<std::string> names;
    ASSERT_TRUE(ListAgentsFileChunks(error, path, names)) << error;
    EXPECT_EQ(names, (std::vector<std::string>{"z.gen", ".gen", "a.gen"}));

    Write(folder, "cut.agents", PrayImage().Plain("FILE", "a.gen", {}).Raw("FILE").Build());
    // Listing has to walk to the end of the file, so four stray bytes after a good block make it
    // fail, although "a.gen" had been found by then.
    EXPECT_FALSE(ListAgentsFileChunks(error, folder.File("cut.agents"), names));
    EXPECT_EQ(error, "Failed to read chunk header (incomplete read)");
}

TEST(PrayGenomes, file_blocks_are_read_by_their_exact_name)
{
    TempFolder folder;
    // Both blocks have the same name, and the one of the wrong type comes first, so a search by
    // name alone would return "gene block".
    const std::string path = Write(folder, "a.agents",
                                   PrayImage()
                                       .Plain("GENE", "x.gen", BytesOf("gene block"))
                                       .Packed("FILE", "x.gen", BytesOf("file"))
                                       .Build());
    std::string error;
    ByteVector data;
    ASSERT_TRUE(ReadAgentsFileChunk(error, path, "x.gen", data)) << error;
    EXPECT_EQ(data, BytesOf("file"));
    // Names are compared with their case, and the message quotes the name as it was asked for.
    EXPECT_FALSE(ReadAgentsFileChunk(error, path, "X.gen", data));
    EXPECT_EQ(error, "No FILE chunk named 'X.gen' found in .agents file");
}

TEST(PrayGenomes, the_caption_block_of_a_genome_block)
{
    TempFolder folder;
    const std::string path = Write(folder, "a.agents",
                                   PrayImage()
                                       .Plain("FILE", "norn.gen", {})
                                       .Plain("FILE", "norn.gno", {})
                                       .Plain("FILE", "ettin.gen", {})
                                       .Plain("FILE", "ETTIN.gno", {})
                                       .Plain("FILE", "geat", {})
                                       .Plain("FILE", "geat.gno", {})
                                       .Build());
    // The caption's name is the genome's with ".gen" exchanged for ".gno". "ettin.gen" finds
    // nothing because "ETTIN.gno" differs in case. "geat" finds nothing although "geat.gno"
    // exists, because the name asked for lacks the ending. ".gen" leads to ".gno", which no block
    // here has.
    const struct
    {
        const char* genomeBlock;
        const char* caption;
    } rows[] = {
        {"norn.gen", "norn.gno"}, {"ettin.gen", ""}, {"norn.GEN", ""}, {"geat", ""}, {".gen", ""},
    };
    for (const auto& row : rows)
    {
        // The old text must be cleared even when no caption is found, because an empty result is
        // not an error by itself.
        std::string error = "stale";
        EXPECT_EQ(FindAgentsNotesChunk(error, path, row.genomeBlock), row.caption) << row.genomeBlock;
        EXPECT_EQ(error, "") << row.genomeBlock;
    }
    // Names without the genome ending never open the file.
    std::string error;
    EXPECT_EQ(FindAgentsNotesChunk(error, folder.File("missing.agents"), "norn.GEN"), "");
    EXPECT_EQ(error, "");
    // An empty result means either that there is no caption or that the file could not be read.
    // Only the error string tells the two apart.
    EXPECT_EQ(FindAgentsNotesChunk(error, folder.File("missing.agents"), "norn.gen"), "");
    EXPECT_EQ(error, "Failed to open file: " + folder.File("missing.agents"));
    // A damaged tail is only the end of the search.
    Write(folder, "cut.agents", PrayImage().Plain("FILE", "a.gen", {}).Raw("FI").Build());
    // ListAgentsFileChunks refuses a file cut like this. A caption is optional, so here the same
    // damage counts as no caption found.
    EXPECT_EQ(FindAgentsNotesChunk(error, folder.File("cut.agents"), "a.gen"), "");
    EXPECT_EQ(error, "");
}

TEST(PrayGenomes, storing_a_block_keeps_an_existing_one_s_compression_and_appends_new_ones)
{
    TempFolder folder;
    const std::string path = Write(
        folder, "a.agents",
        PrayImage().Plain("FILE", "a.gen", BytesOf("dna3")).Plain("FILE", "a.gno", BytesOf("old")).Build());
    std::string error;
    // The last argument asks for compression but applies only to a new block. "a.gno" exists
    // uncompressed, so it keeps flags 0 and its 200 bytes are stored as they are.
    ASSERT_TRUE(StoreAgentsFileChunk(error, path, "a.gno", ByteVector(200, 'n'), true)) << error;
    // No block has this name yet, so one of type FILE is added at the end and the argument
    // decides: flags 1 here, flags 0 for "c.gno" below.
    ASSERT_TRUE(StoreAgentsFileChunk(error, path, "b.gno", ByteVector(200, 'm'), true)) << error;
    ASSERT_TRUE(StoreAgentsFileChunk(error, path, "c.gno", BytesOf("plain"), false)) << error;
    const std::vector<PrayChunk> chunks = ReadPrayBlocks(path);
    ASSERT_EQ(chunks.size(), 4u);
    EXPECT_EQ(chunks[1].flags, 0u);
    EXPECT_EQ(chunks[1].storedData, ByteVector(200, 'n'));
    EXPECT_EQ(chunks[2].type, "FILE");
    EXPECT_EQ(chunks[2].name, "b.gno");
    EXPECT_EQ(chunks[2].flags, 1u);
    EXPECT_EQ(UnpackedData(chunks[2]), ByteVector(200, 'm'));
    EXPECT_EQ(chunks[3].name, "c.gno");
    EXPECT_EQ(chunks[3].flags, 0u);
    // "c.gno" takes the places 0 to 4 of the field, so the zero that ends the name must be at 5.
    EXPECT_EQ(chunks[3].nameField[5], 0);
}

TEST(PrayGenomes, a_block_name_too_long_to_store_is_refused)
{
    TempFolder folder;
    const ByteVector original = PrayImage().Plain("FILE", "a.gen", BytesOf("dna3")).Build();
    const std::string path = Write(folder, "a.agents", original);
    std::string error;
    // 127 characters and the terminating zero fill the 128 byte field exactly.
    ASSERT_TRUE(StoreAgentsFileChunk(error, path, std::string(127, 'n'), {}, true)) << error;
    EXPECT_EQ(ReadPrayBlocks(path).back().name, std::string(127, 'n'));
    // The successful store has added a block, so the file is reset before the refused one is
    // compared with the original.
    WriteFileBytes(path, original);
    // 124 + 4 makes 128 characters, one too many once the zero is counted. Reading accepts a field
    // filled to the end, but storing does not create one.
    const std::string longName = std::string(124, 'n') + ".gno";
    EXPECT_FALSE(StoreAgentsFileChunk(error, path, longName, {}, true));
    EXPECT_EQ(error, "The block name is longer than the 127 bytes a PRAY file can hold: " + longName);
    EXPECT_EQ(ReadFileBytes(path), original);
}

TEST(PrayGenomes, replacing_needs_the_block_and_changes_only_it)
{
    TempFolder folder;
    const ByteVector original = PrayImage()
                                    .Plain("FILE", "a.gen", BytesOf("dna3a"))
                                    .Packed("GENE", "first", BytesOf("dna3first"))
                                    .Packed("GENE", "second", BytesOf("dna3second"))
                                    .Build();
    const std::string path = Write(folder, "a.agents", original);
    std::string error;
    // StoreAgentsFileChunk would add the missing block. Replacing refuses instead, and the file
    // must keep its bytes.
    EXPECT_FALSE(ReplaceAgentsFileChunk(error, path, "b.gen", BytesOf("dna3b")));
    EXPECT_EQ(error, "No FILE chunk named 'b.gen' found in .agents file");
    EXPECT_EQ(ReadFileBytes(path), original);

    // Of two GENE blocks only the first is replaced, the same one ReadCreatureGenome would return.
    // The second keeps its content.
    ASSERT_TRUE(ReplaceCreatureGenome(error, path, BytesOf("dna3new"))) << error;
    ASSERT_TRUE(ReplaceAgentsFileChunk(error, path, "a.gen", BytesOf("dna3b"))) << error;
    const std::vector<PrayChunk> chunks = ReadPrayBlocks(path);
    ASSERT_EQ(chunks.size(), 3u);
    // "a.gen" was stored plainly and stays so, so its stored bytes can be compared without
    // unpacking.
    EXPECT_EQ(chunks[0].storedData, BytesOf("dna3b"));
    EXPECT_EQ(UnpackedData(chunks[1]), BytesOf("dna3new"));
    EXPECT_EQ(UnpackedData(chunks[2]), BytesOf("dna3second"));

    const std::string bare = Write(folder, "bare.creature", BytesOf("PRAY"));
    EXPECT_FALSE(ReplaceCreatureGenome(error, bare, BytesOf("dna3")));
    EXPECT_EQ(error, "No GENE chunk found in .creature file");
    EXPECT_FALSE(ReplaceCreatureGenome(error, folder.File("none.creature"), BytesOf("dna3")));
    EXPECT_EQ(error, "Failed to open file for reading: " + folder.File("none.creature"));
    // A failed replacement must not leave a new file under the missing name.
    EXPECT_FALSE(fs::exists(folder.File("none.creature")));
}
