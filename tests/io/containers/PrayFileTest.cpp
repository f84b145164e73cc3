/*
 * Builds small PRAY containers in memory with PrayImage, writes them into a TempFolder and checks
 * what the reader, the writer and the inflater make of them. ReadPrayBlocks turns a file into a
 * list of PrayChunk and WritePrayChunks turns such a list back into a file, so a round trip can be
 * compared byte for byte. The size check and the inflater are also called directly, without a
 * file. Errors are compared as whole strings, so rewording a message means changing the
 * expectations here. The last two tests read fixture containers instead of built ones.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "io/containers/ContainerFileReader.h"
#include "io/containers/PrayFile.h"
#include "support/Fixtures.h"
#include "support/PrayImages.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

TEST(PrayFile, an_unchanged_block_list_writes_back_byte_for_byte)
{
    TempFolder folder;
    // The name field is 128 bytes wide and the name ends at its first zero byte. The text behind
    // that zero is not part of the name, but it must survive a rewrite, which is why a chunk
    // carries the raw nameField beside name.
    std::string nameWithTail = "tail.gen";
    nameWithTail += '\0';
    nameWithTail += "left over";
    // 128 characters fill the field with no room for a terminating zero, so the reader must stop
    // at the field's width.
    const std::string fullName(128, 'n');
    // Flags 4 and 5 show that bit 0 alone decides about compression: 4 is stored plainly, 5 is a
    // zlib stream, and the other bit has to be written back as it was read. The types "FILE" and
    // "file" must stay distinct too.
    const ByteVector original = PrayImage()
                                    .Packed("GENE", "packed", ByteVector(5000, 7))
                                    .Plain("FILE", "odd flags", BytesOf("data"), 0x4)
                                    .Packed("FILE", "flags 5", BytesOf("more data"), 0x5)
                                    .Plain("FILE", nameWithTail, BytesOf("x"))
                                    .Plain("file", fullName, {})
                                    .Build();
    const std::string path = folder.File("pack.agents");
    WriteFileBytes(path, original);

    const std::vector<PrayChunk> chunks = ReadPrayBlocks(path);
    ASSERT_EQ(chunks.size(), 5u);
    EXPECT_EQ(chunks[0].type, "GENE");
    EXPECT_TRUE(chunks[0].IsCompressed());
    EXPECT_EQ(chunks[0].unpackedSize, 5000u);
    EXPECT_EQ(chunks[0].storedSize, chunks[0].storedData.size());
    EXPECT_EQ(UnpackedData(chunks[0]), ByteVector(5000, 7));
    EXPECT_EQ(chunks[2].flags, 5u);
    EXPECT_EQ(UnpackedData(chunks[2]), BytesOf("more data"));
    EXPECT_EQ(chunks[3].name, "tail.gen");
    EXPECT_EQ(chunks[4].name, fullName);
    EXPECT_EQ(chunks[4].type, "file");

    const std::string copy = folder.File("copy.agents");
    std::string error;
    ASSERT_TRUE(WritePrayChunks(error, copy, chunks)) << error;
    // Equality holds only if chunks that were not replaced are written from their stored bytes.
    // Compressing them again could give a different stream for the same content.
    EXPECT_EQ(ReadFileBytes(copy), original);
}

TEST(PrayFile, pray_alone_is_an_empty_list_and_an_empty_list_is_pray_alone)
{
    // The four magic bytes carry no block count, so a file ending right after them is a valid list
    // of zero blocks.
    TempFolder folder;
    WriteFileBytes(folder.File("empty.agents"), BytesOf("PRAY"));
    EXPECT_TRUE(ReadPrayBlocks(folder.File("empty.agents")).empty());
    std::string error;
    ASSERT_TRUE(WritePrayChunks(error, folder.File("new.agents"), {})) << error;
    EXPECT_EQ(ReadFileBytes(folder.File("new.agents")), BytesOf("PRAY"));
}

TEST(PrayFile, size_checks)
{
    // Each row is a header's two sizes, its compression and the bytes left in the file after the
    // header. A compressed chunk may claim up to 1032 times its stored size: 10 * 1032 = 10320
    // passes and 10321 does not. An uncompressed chunk needs equal sizes, and in both cases the
    // stored size must not exceed what is left.
    const struct
    {
        std::uint32_t stored;
        std::uint32_t unpacked;
        bool compressed;
        std::uint64_t left;
        const char* error;
    } rows[] = {
        {10, 10320, true, 10, ""},
        {10, 10321, true, 10, "Compressed chunk needs more data than it can hold"},
        {10, 10, true, 10, ""},
        {0, 1, true, 0, "Compressed chunk needs more data than it can hold"},
        // The product does not wrap in 32 bits.
        {0xFFFFFFFF, 0xFFFFFFFF, true, 0xFFFFFFFF, ""},
        {11, 10, true, 10, "Chunk data runs past the end of the file"},
        {5, 5, false, 5, ""},
        {5, 6, false, 100, "Uncompressed chunk's sizes don't match"},
        {6, 6, false, 5, "Chunk data runs past the end of the file"},
    };
    for (const auto& row : rows)
    {
        std::string error;
        const bool passed = CheckPrayChunkSizes(row.stored, row.unpacked, row.compressed, row.left, error);
        // An empty expected text marks a row that must pass, and a passing check must leave the
        // error empty.
        EXPECT_EQ(passed, *row.error == '\0') << row.stored << "/" << row.unpacked;
        EXPECT_EQ(error, row.error) << row.stored << "/" << row.unpacked;
    }
}

TEST(PrayFile, damaged_files_are_refused_with_the_reason)
{
    // The tables below use ten stored bytes because the sizes around them are then easy to follow:
    // 11 is one too many, and 10321 is one more than 10 * 1032.
    const ByteVector ten(10, 0);
    const struct
    {
        const char* label;
        ByteVector file;
        const char* error;
    } rows[] = {
        {"short magic", BytesOf("PRA"), "Failed to read PRAY file header"},
        {"wrong magic", BytesOf("pray"), "Not a valid PRAY file (missing PRAY magic header)"},
        {"one trailing byte", PrayImage().Plain("FILE", "a", {}).Raw("x").Build(),
         "Failed to read chunk header (incomplete read)"},
        {"143 trailing bytes", PrayImage().Raw(std::string(143, 'x')).Build(),
         "Failed to read chunk header (incomplete read)"},
        {"uncompressed sizes differ", PrayImage().Block("FILE", "cut", ten, 0, 11).Build(),
         "Uncompressed chunk's sizes don't match: cut"},
        {"size past the end",
         [&]
         {
             ByteVector file = PrayImage().Block("FILE", "cut", ten, 0, 11).Build();
             // Block wrote a stored size of 10 and an unpacked size of 11. The stored size sits
             // after the 4 byte magic, the 4 byte type and the 128 byte name, at 4 + 132, low byte
             // first. Setting it to 11 makes both sizes agree, so the check for equal sizes passes
             // and the missing eleventh byte is what gets reported.
             file[4 + 132] = 11;
             return file;
         }(),
         "Chunk data runs past the end of the file: cut"},
        {"ratio beyond zlib", PrayImage().Block("GENE", "bomb", ten, 1, 10321).Build(),
         "Compressed chunk needs more data than it can hold: bomb"},
    };
    TempFolder folder;
    for (const auto& row : rows)
    {
        // Each row overwrites the same file, so a row sees nothing of the one before it.
        const std::string path = folder.File("damaged.creature");
        WriteFileBytes(path, row.file);
        std::string error;
        std::vector<PrayChunk> chunks;
        // Here the message ends with the name of the damaged block, which CheckPrayChunkSizes does
        // not know and so leaves out. Header errors have no name to add.
        EXPECT_FALSE(ReadPrayChunks(error, path, chunks)) << row.label;
        EXPECT_EQ(error, row.error) << row.label;
    }
    std::string error;
    std::vector<PrayChunk> chunks;
    // Every block of a rewrite is held in memory; a file beyond any game's is refused before.
    const std::string huge = folder.File("huge.agents");
    WriteFileBytes(huge, BytesOf("PRAY"));
    // Growing the file by resizing avoids building a gigabyte in memory. The bytes after PRAY are
    // no valid blocks, so the expected text also shows that the size is checked before any block
    // is parsed.
    fs::resize_file(huge, MaximumContainerFileSize + 1);
    EXPECT_FALSE(ReadPrayChunks(error, huge, chunks));
    EXPECT_EQ(error,
              "File size (1073741825 bytes) exceeds maximum (1073741824 bytes). File may be corrupted.");
    EXPECT_FALSE(ReadPrayChunks(error, folder.File("missing.creature"), chunks));
    EXPECT_EQ(error, "Failed to open file for reading: " + folder.File("missing.creature"));
    // A folder must give the same answer as a missing file, although on Linux a folder can be
    // opened for reading and fails only when read.
    EXPECT_FALSE(ReadPrayChunks(error, folder.Path().string(), chunks));
    EXPECT_EQ(error, "Failed to open file for reading: " + folder.Path().string());
}

TEST(PrayFile, inflation_checks_what_zlib_produces)
{
    // One stream of 100 equal bytes serves most rows, which vary only the claimed size or the end
    // of the data.
    const ByteVector packed = PrayImage::Compress(ByteVector(100, 1));
    ByteVector withTail = packed;
    withTail.insert(withTail.end(), {'t', 'a', 'i', 'l'});
    // The codes are zlib's: -3 is a data error and -5 a buffer error. A claim of 99 leaves no room
    // for the hundredth byte and gives -5. A stream cut by 6 bytes loses its 4 byte checksum and
    // more, and must be told apart from that as -3. Bytes after the end of the stream are ignored,
    // as the stream itself marks where it ends. The last row is refused for its claimed size
    // alone.
    const struct
    {
        const char* label;
        ByteVector data;
        std::uint32_t unpacked;
        const char* error;
    } rows[] = {
        {"exact", packed, 100, ""},
        {"not zlib", BytesOf("plain text here"), 100, "zlib decompression failed with error code: -3"},
        {"claims less", packed, 99, "zlib decompression failed with error code: -5"},
        {"claims more", packed, 101, "Decompressed size mismatch (expected 101 bytes, got 100 bytes)"},
        {"cut short", ByteVector(packed.begin(), packed.end() - 6), 100,
         "zlib decompression failed with error code: -3"},
        {"bytes after the stream", withTail, 100, ""},
        {"beyond any game file", packed, MaximumUnpackedPrayChunkSize + 1,
         "Chunk is too large to unpack (1073741825 bytes)"},
    };
    for (const auto& row : rows)
    {
        std::string error;
        ByteVector output;
        EXPECT_EQ(InflatePrayChunk(error, row.data, row.unpacked, output), *row.error == '\0') << row.label;
        EXPECT_EQ(error, row.error) << row.label;
    }
    std::string error;
    ByteVector output;
    // Compressing nothing still gives a stream with a header and a checksum, so a claimed size of
    // 0 goes with data that is not empty.
    ASSERT_TRUE(InflatePrayChunk(error, PrayImage::Compress({}), 0, output)) << error;
    EXPECT_TRUE(output.empty());
}

TEST(PrayFile, inflation_grows_with_the_stream_not_with_the_claimed_size)
{
    // Incompressible bytes, so that the stream is as long as its output.
    ByteVector noise(1 << 20);
    std::uint32_t state = 12345;
    for (std::uint8_t& byte : noise)
    {
        // Unsigned arithmetic wraps at 32 bits, which this generator relies on. The top byte is
        // taken because the low bits of such a sequence repeat after short periods.
        state = state * 1103515245u + 12345u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    const ByteVector packed = PrayImage::Compress(noise);
    const ByteVector damaged(packed.begin(), packed.end() - 100);
    std::string error;
    ByteVector output;
    // A claim of 1000000000 stays below the unpacking limit of 1073741824, so only the inflation
    // itself can find the damage.
    EXPECT_FALSE(InflatePrayChunk(error, damaged, 1000000000, output));
    EXPECT_EQ(error, "zlib decompression failed with error code: -3");
    // About 1 MiB really comes out of the stream, so a buffer that grows with it stays under 8
    // MiB. Reserving the claimed size up front would take nearly a gigabyte for a small damaged
    // file.
    EXPECT_LT(output.capacity(), std::size_t{8} << 20);

    error.clear();
    ASSERT_TRUE(InflatePrayChunk(error, packed, static_cast<std::uint32_t>(noise.size()), output)) << error;
    EXPECT_EQ(output, noise);
    EXPECT_FALSE(InflatePrayChunk(error, packed, 1000000000, output));
    EXPECT_EQ(error, "Decompressed size mismatch (expected 1000000000 bytes, got 1048576 bytes)");
}

TEST(PrayFile, replaced_blocks_follow_their_compression_flag)
{
    TempFolder folder;
    const std::string path = folder.File("pack.agents");
    WriteFileBytes(path, PrayImage()
                             .Plain("FILE", "plain", BytesOf("old"))
                             .Packed("FILE", "packed", BytesOf("old packed"))
                             .Plain("FILE", "kept", BytesOf("kept"))
                             .Build());
    std::vector<PrayChunk> chunks = ReadPrayBlocks(path);
    ASSERT_EQ(chunks.size(), 3u);
    // Setting replaced makes the writer take replacementData. The old sizes and stored bytes may
    // stay in the chunk, since the new header's sizes come from the new data.
    chunks[0].replaced = true;
    chunks[0].replacementData = ByteVector(300, 'p');
    chunks[1].replaced = true;
    chunks[1].replacementData = ByteVector(3000, 'q');
    const PrayChunk kept = chunks[2];
    std::string error;
    // The target is the file the chunks were read from, which works because the list holds the
    // stored bytes itself.
    ASSERT_TRUE(WritePrayChunks(error, path, chunks)) << error;

    const std::vector<PrayChunk> again = ReadPrayBlocks(path);
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[0].flags, 0u);
    EXPECT_EQ(again[0].storedSize, 300u);
    EXPECT_EQ(again[0].unpackedSize, 300u);
    EXPECT_EQ(again[0].storedData, ByteVector(300, 'p'));
    EXPECT_EQ(again[1].flags, 1u);
    EXPECT_EQ(again[1].unpackedSize, 3000u);
    // The flag alone would not prove compression. 3000 equal bytes must also take less room than
    // they unpack to.
    EXPECT_LT(again[1].storedSize, 3000u);
    EXPECT_EQ(UnpackedData(again[1]), ByteVector(3000, 'q'));
    EXPECT_EQ(again[2].nameField, kept.nameField);
    EXPECT_EQ(again[2].storedData, kept.storedData);
}

TEST(PrayFile, failed_writes_leave_the_target_and_no_temporary_file)
{
    TempFolder folder;
    PrayChunk chunk;
    chunk.type = "FILE";
    chunk.replaced = true;
    chunk.replacementData = BytesOf("new");
    std::string error;
    // The temporary file is the target's path with ".tmp" added, so it lies in the same folder,
    // and a missing folder already fails when that file is opened.
    const std::string missing = folder.File("no folder/pack.agents");
    EXPECT_FALSE(WritePrayChunks(error, missing, {chunk}));
    EXPECT_EQ(error,
              "Failed to open temporary file for writing: " + missing + ".tmp: No such file or directory");

    // A folder in the target's place takes the whole write and refuses only the rename.
    const std::string occupied = folder.File("occupied.agents");
    // The inner folder makes the target a folder with content, whose survival can be checked after
    // the failed rename.
    fs::create_directories(occupied + "/inside");
    EXPECT_FALSE(WritePrayChunks(error, occupied, {chunk}));
    EXPECT_EQ(error, "Failed to rename temporary file to target: " + occupied + ": Is a directory");
    EXPECT_TRUE(fs::is_directory(occupied + "/inside"));
    // By the time the rename fails the temporary file is complete, so the writer has to remove it
    // itself.
    EXPECT_FALSE(fs::exists(occupied + ".tmp"));
}

TEST(PrayFile, the_exported_creature_lists_its_blocks_and_writes_back_unchanged)
{
    BRANNOCK_REQUIRE_FIXTURE(creature, "containers/lilo.creature");
    const std::vector<PrayChunk> chunks = ReadPrayBlocks(creature.string());
    std::vector<std::string> types;
    for (const PrayChunk& chunk : chunks)
    {
        types.push_back(chunk.type);
        EXPECT_TRUE(chunk.IsCompressed()) << chunk.name;
        // The header's unpacked size is compared with what inflation really yields.
        EXPECT_EQ(UnpackedData(chunk).size(), chunk.unpackedSize) << chunk.name;
    }
    // The order counts as well as the set, because the list has to keep the order of the file.
    EXPECT_EQ(types,
              (std::vector<std::string>{"GLST", "CREA", "GENE", "PHOT", "PHOT", "PHOT", "PHOT", "EXPC"}));

    TempFolder folder;
    std::string error;
    ASSERT_TRUE(WritePrayChunks(error, folder.File("copy.creature"), chunks)) << error;
    EXPECT_EQ(ReadFileBytes(folder.File("copy.creature")), ReadFixtureBytes(creature));
}

TEST(PrayFile, the_agent_file_lists_its_blocks)
{
    BRANNOCK_REQUIRE_FIXTURE(agents, "containers/rubber_ball.agents");
    const std::vector<PrayChunk> chunks = ReadPrayBlocks(agents.string());
    std::vector<std::string> types;
    for (const PrayChunk& chunk : chunks)
    {
        types.push_back(chunk.type);
        // Together with the creature above, this covers both ways of storing blocks with real
        // containers.
        EXPECT_FALSE(chunk.IsCompressed()) << chunk.name;
    }
    EXPECT_EQ(types, (std::vector<std::string>{"DSAG", "AGNT", "FILE", "FILE", "FILE", "FILE"}));
    EXPECT_EQ(chunks[2].name, "rubber ball.c16");
}
