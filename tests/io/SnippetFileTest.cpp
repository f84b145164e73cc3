// Writing and reading ".snippet" files.
#include <gtest/gtest.h>

#include <filesystem>

#include "io/SnippetFile.h"
#include "model/GeneSnippet.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/GenomeWriter.h"
#include "model/genes/BrainTractGene.h"
#include "model/genes/ReceptorGene.h"
#include "support/Fixtures.h"
#include "support/GameVersions.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace
{

// The chemical follows from the id, so genes with different ids also differ in content: id 1 has
// chemical 11, id 2 has chemical 12. Genes that changed places would therefore be noticed.
std::unique_ptr<Gene> Receptor(std::uint8_t id)
{
    auto gene = std::make_unique<ReceptorGene>();
    gene->SetId(id);
    gene->SetChemical(static_cast<std::uint8_t>(id + 10));
    return gene;
}

// Ids run from 1 to count. They are cast to a byte, so count must not exceed 255 if they are to
// stay distinct. A count of 0 gives an empty snippet that still has a name and a version.
GeneSnippet ReceptorSnippet(int count, const std::string& version = "C3")
{
    GeneSnippet snippet;
    snippet.name = "Receptors";
    snippet.gameVersion = version;
    std::vector<std::unique_ptr<Gene>> genes;
    for (int index = 0; index < count; ++index)
        genes.push_back(Receptor(static_cast<std::uint8_t>(index + 1)));
    snippet.SetGenes(genes);
    return snippet;
}

// Lowest byte first, each cast keeping just the low eight bits of the shifted value: 258 gives 2,
// 1, 0, 0.
ByteVector LittleEndian(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

// Puts a file together by hand, so the tests do not rely on the writer for the layout: four bytes
// of magic, the version, the size of the metadata in bytes, the metadata from offset 12, then the
// genes up to the end of the file. The genes have no size field. Nothing is checked, so damaged
// files can be built as well.
ByteVector FileOf(std::uint32_t version, const std::string& metadata, const ByteVector& genes = {})
{
    ByteVector bytes{'G', 'S', 'N', 'P'};
    for (std::uint32_t word : {version, static_cast<std::uint32_t>(metadata.size())})
    {
        const ByteVector encoded = LittleEndian(word);
        bytes.insert(bytes.end(), encoded.begin(), encoded.end());
    }
    bytes.insert(bytes.end(), metadata.begin(), metadata.end());
    bytes.insert(bytes.end(), genes.begin(), genes.end());
    return bytes;
}

// Gives the gene part a snippet file should contain: a complete serialized genome with the same
// receptors that ReceptorSnippet makes.
ByteVector Dna3Image(int count)
{
    GeneSnippet source = ReceptorSnippet(count);
    Genome genome;
    genome.SetGameVersion(C3());
    // The genome takes ownership of what is added, so it gets clones and the snippet keeps its own
    // genes.
    for (const auto& gene : source.genes)
        genome.AddGene(gene->Clone());
    return GenomeWriter(C3()).Serialize(genome);
}

} // namespace

TEST(SnippetFile, the_file_holds_the_header_the_json_and_the_genes)
{
    TempFolder folder;
    GeneSnippet snippet = ReceptorSnippet(2);
    snippet.created = "2026-01-02T03:04:05Z";
    snippet.name = "a\"b\\c\t\x01 \xC3\xA9";
    snippet.tags = {"eyes", "Eyes"};
    // The first gene has no rule notes but keeps an empty list, so the record stays with the
    // second gene.
    snippet.ruleNotes = {{}, {RuleNoteRecord{}}};
    snippet.ruleNotes[1][0].ruleIndex = 1;
    snippet.ruleNotes[1][0].notes.lineNotes[3] = "x/y";
    const std::string path = folder.File("s.snippet");
    ASSERT_TRUE(WriteSnippetFile(snippet, path)) << snippet.error;
    EXPECT_FALSE(fs::exists(path + ".tmp"));

    const ByteVector bytes = ReadFileBytes(path);
    const std::string json = BuildSnippetMetadataJson(snippet);
    const ByteVector header = FileOf(1, json);
    ASSERT_GE(bytes.size(), header.size());
    EXPECT_EQ(ByteVector(bytes.begin(), bytes.begin() + 8), (ByteVector{0x47, 0x53, 0x4E, 0x50, 1, 0, 0, 0}));
    // Covers the size field too, which counts the metadata in bytes; the accented letter in the
    // name counts as two.
    EXPECT_EQ(ByteVector(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(header.size())), header);
    EXPECT_EQ(ByteVector(bytes.begin() + static_cast<std::ptrdiff_t>(header.size()), bytes.end()),
              Dna3Image(2));

    // The exact text fixes the order of the members, the indentation and the missing newline at
    // the end. A rule note is written with all 16 line notes, blank ones included, so that a text
    // keeps its position: lineNotes[3] is the fourth entry. The slash in it is not escaped.
    EXPECT_EQ(json,
              "{\n"
              "  \"name\": \"a\\\"b\\\\c\\t\\u0001 \xC3\xA9\",\n"
              "  \"description\": \"\",\n"
              "  \"tags\": [\"eyes\", \"Eyes\"],\n"
              "  \"created\": \"2026-01-02T03:04:05Z\",\n"
              "  \"author\": \"\",\n"
              "  \"gene_count\": 2,\n"
              "  \"game_version\": \"C3\",\n"
              "  \"captions\": [],\n"
              "  \"rule_notes\": [[], [{\"rule\": 1, \"general\": \"\", \"annotations\": [\"\", \"\", \"\", "
              "\"x/y\", \"\", \"\", \"\", \"\", \"\", \"\", \"\", \"\", \"\", \"\", \"\", \"\"]}]]\n"
              "}");

    GeneSnippet read;
    ASSERT_TRUE(ReadSnippetFile(read, path)) << read.error;
    EXPECT_EQ(read.name, snippet.name);
    EXPECT_EQ(read.tags, snippet.tags);
    EXPECT_EQ(read.ruleNotes.size(), 2U);
    EXPECT_EQ(read.ruleNotes[1][0].notes.lineNotes[3], "x/y");
    ASSERT_EQ(read.genes.size(), 2U);
    for (std::size_t index = 0; index < 2; ++index)
        EXPECT_EQ(read.genes[index]->GetBodyBytes(), snippet.genes[index]->GetBodyBytes());
}

TEST(SnippetFile, escaping_replaces_quotes_backslashes_and_control_bytes_only)
{
    EXPECT_EQ(EscapeJsonString("a\"b\\c\t\x01"), "a\\\"b\\\\c\\t\\u0001");
    EXPECT_EQ(EscapeJsonString("\b\f\n\r\x1F/\x7F\xFF"), "\\b\\f\\n\\r\\u001f/\x7F\xFF");
}

TEST(SnippetFile, writes_that_cannot_be_made_fail_with_their_message)
{
    TempFolder folder;
    struct Case
    {
        int genes;
        std::string name;
        std::string version;
        std::string error;
    };
    // The first row lacks both genes and a name and expects the message about genes, so that check
    // has to come first.
    const Case cases[] = {
        {0, "", "C3", "Cannot save empty snippet"},
        {1, "", "C3", "Snippet must have a name"},
        {1, "n", "C9", "Snippet has no known game version"},
        {1, "n", "", "Snippet has no known game version"},
    };
    for (const Case& test : cases)
    {
        GeneSnippet snippet = ReceptorSnippet(test.genes, test.version);
        snippet.name = test.name;
        EXPECT_FALSE(WriteSnippetFile(snippet, folder.File("x.snippet")));
        EXPECT_EQ(snippet.error, test.error);
    }
    // The refusals above come before anything is created in the folder, a temporary file included.
    EXPECT_TRUE(FolderEntryNames(folder.Path()).empty());

    // A gene the generation lacks is refused by the genome.
    GeneSnippet c1 = ReceptorSnippet(0, "C1");
    c1.name = "n";
    std::vector<std::unique_ptr<Gene>> tract;
    tract.push_back(std::make_unique<BrainTractGene>());
    c1.SetGenes(tract);
    EXPECT_FALSE(WriteSnippetFile(c1, folder.File("x.snippet")));
    // Only the prefix is compared, as the rest is the genome's or the writer's own wording.
    EXPECT_TRUE(c1.error.starts_with("Failed to serialize snippet: ")) << c1.error;
}

TEST(SnippetFile, a_failed_replace_keeps_the_old_file_and_no_temporary_file)
{
    TempFolder folder;
    const std::string path = folder.File("locked.snippet");
    WriteFileBytes(path, ByteVector{1, 2, 3});
    // The folder stays writable, so a temporary file can be written and the save only fails when
    // it comes to replacing the target.
    fs::permissions(path, fs::perms::owner_read);
    GeneSnippet snippet = ReceptorSnippet(1);
    EXPECT_FALSE(WriteSnippetFile(snippet, path));
    EXPECT_EQ(snippet.error, "Failed to replace " + path);
    EXPECT_EQ(ReadFileBytes(path), (ByteVector{1, 2, 3}));
    EXPECT_EQ(FolderEntryNames(folder.Path()), std::vector<std::string>{"locked.snippet"});
}

TEST(SnippetFile, other_version_names_are_written_as_their_generation)
{
    TempFolder folder;
    // Three spellings of one generation, among them a lower-case short name. Each round overwrites
    // the same file, so replacing an existing snippet is exercised as well.
    for (const std::string name : {"dna3", "Creatures 3", "c3"})
    {
        GeneSnippet snippet = ReceptorSnippet(1, name);
        ASSERT_TRUE(WriteSnippetFile(snippet, folder.File("v.snippet"))) << name << ": " << snippet.error;
        GeneSnippet read;
        ASSERT_TRUE(ReadSnippetFile(read, folder.File("v.snippet"))) << read.error;
        EXPECT_EQ(read.gameVersion, "C3");
    }
}

TEST(SnippetFile, damaged_files_are_refused_with_their_message)
{
    TempFolder folder;
    // The smallest metadata the reader accepts: the name is the one required member.
    const std::string good = R"({"name": "n"})";
    struct Case
    {
        const char* label;
        ByteVector bytes;
        std::string error;
    };
    ByteVector longMetadata = FileOf(1, good);
    // Byte 8 is the lowest byte of the metadata size, after the magic and the version. The size
    // goes from 13 to 255 while 13 bytes follow.
    longMetadata[8] = 0xFF; // declares more metadata than the file holds
    // The rows follow the order of reading: magic, version, size, metadata, then the parser. A
    // size of 0 is not a fault of the layout; the empty text is passed on, and the parser refuses
    // it at offset 0.
    const Case cases[] = {
        {"three bytes", {'G', 'S', 'N'}, "Invalid snippet file: wrong magic number"},
        {"other magic", {'G', 'S', 'N', 'Q', 1, 0, 0, 0}, "Invalid snippet file: wrong magic number"},
        {"no version", {'G', 'S', 'N', 'P', 1}, "Invalid snippet file: failed to read version"},
        {"version 2", FileOf(2, good), "Unsupported snippet file version: 2"},
        {"no size",
         {'G', 'S', 'N', 'P', 1, 0, 0, 0, 5},
         "Invalid snippet file: failed to read metadata size"},
        {"short metadata", longMetadata, "Invalid snippet file: failed to read metadata"},
        {"empty metadata", FileOf(1, ""), "Invalid snippet metadata: metadata ends early at offset 0"},
        {"bad metadata", FileOf(1, "{"), "Invalid snippet metadata: expected a member name at offset 1"},
    };
    for (const Case& test : cases)
    {
        const std::string path = folder.File("bad.snippet");
        WriteFileBytes(path, test.bytes);
        // Starts with two genes, so the check below shows that a failed read clears old genes and
        // does not merely leave an empty list empty.
        GeneSnippet snippet = ReceptorSnippet(2);
        EXPECT_FALSE(ReadSnippetFile(snippet, path)) << test.label;
        EXPECT_EQ(snippet.error, test.error) << test.label;
        EXPECT_TRUE(snippet.genes.empty()) << test.label;
    }

    GeneSnippet snippet;
    EXPECT_FALSE(ReadSnippetFile(snippet, folder.File("missing.snippet")));
    EXPECT_EQ(snippet.error, "Failed to open file for reading: " + folder.File("missing.snippet"));

    // Metadata without gene data: the loader's own refusal.
    WriteFileBytes(folder.File("nogenes.snippet"), FileOf(1, good));
    EXPECT_FALSE(ReadSnippetFile(snippet, folder.File("nogenes.snippet")));
    EXPECT_TRUE(snippet.error.starts_with("Failed to deserialize genes: ")) << snippet.error;
    // The metadata is applied before the genes are loaded, so the name from the file stays in the
    // snippet although the read failed.
    EXPECT_EQ(snippet.name, "n");
    EXPECT_TRUE(snippet.genes.empty());
}

TEST(SnippetFile, the_gene_data_decides_the_version_and_the_count)
{
    TempFolder folder;
    const std::string path = folder.File("c.snippet");
    // The metadata claims C2 and 7 genes, while the image behind it is a Creatures 3 genome with
    // 3. Both claims must give way to what the genes say.
    WriteFileBytes(path, FileOf(1, R"({"name": "n", "game_version": "C2", "gene_count": 7})", Dna3Image(3)));
    GeneSnippet snippet;
    ASSERT_TRUE(ReadSnippetFile(snippet, path)) << snippet.error;
    EXPECT_EQ(snippet.gameVersion, "C3");
    EXPECT_EQ(snippet.geneCount, 3U);
    EXPECT_EQ(snippet.genes.size(), 3U);
}

TEST(SnippetFile, genes_of_a_real_genome_read_back_byte_for_byte)
{
    BRANNOCK_REQUIRE_FIXTURE(genomePath, "genomes/c3-lilo.gen");
    Genome genome;
    GenomeReader reader;
    ASSERT_TRUE(reader.LoadFromBytes(ReadFixtureBytes(genomePath), genome)) << reader.GetError();
    GeneSnippet snippet;
    snippet.name = "Lilo";
    // The short name is a form the writer recognizes; it refuses a snippet whose version it does
    // not know.
    snippet.gameVersion = genome.GetGameVersion()->GetShortName();
    std::vector<std::unique_ptr<Gene>> genes;
    // At most 20 genes are taken, fewer if the genome is smaller. The template argument is spelled
    // out because std::min needs both values in one type.
    for (std::size_t index = 0; index < std::min<std::size_t>(genome.GetGeneCount(), 20); ++index)
        genes.push_back(genome.GetGene(index)->Clone());
    snippet.SetGenes(genes);
    // SetGenes moves the genes into the snippet and leaves the caller's vector empty.
    EXPECT_TRUE(genes.empty());

    TempFolder folder;
    ASSERT_TRUE(WriteSnippetFile(snippet, folder.File("lilo.snippet"))) << snippet.error;
    GeneSnippet read;
    ASSERT_TRUE(ReadSnippetFile(read, folder.File("lilo.snippet"))) << read.error;
    ASSERT_EQ(read.genes.size(), snippet.genes.size());
    for (std::size_t index = 0; index < read.genes.size(); ++index)
    {
        EXPECT_EQ(read.genes[index]->GetType(), snippet.genes[index]->GetType());
        // The bytes are compared with the snippet that was written, gene by gene and in order.
        EXPECT_EQ(read.genes[index]->GetBodyBytes(), snippet.genes[index]->GetBodyBytes()) << index;
    }
}

TEST(SnippetFile, names_become_safe_file_names)
{
    struct Case
    {
        std::string name;
        std::string fileName;
    };
    // Outer spaces and dots are trimmed, inner spaces become underscores, reserved characters and
    // control bytes are dropped, and a name with nothing left becomes "snippet". The limit is 64
    // bytes and does not split a character: after 63 letters, the two-byte letter would end at
    // byte 65, so it is dropped whole. The cut comes after the trimming, which is why a dot that
    // becomes the last character through the cut stays.
    const Case cases[] = {
        {"  ..Hello World.. ", "Hello_World"},
        {"a/b:c*", "abc"},
        {" . <>:\"/\\|?*\x01 ", "snippet"},
        {"", "snippet"},
        {std::string(70, 'a'), std::string(64, 'a')},
        {std::string(63, 'a') + "\xC3\xA9", std::string(63, 'a')},
        {std::string(63, 'a') + "._x", std::string(63, 'a') + "."},
        {"Caf\xC3\xA9 au lait", "Caf\xC3\xA9_au_lait"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(SanitizeSnippetFileName(test.name), test.fileName) << test.name;
    GeneSnippet snippet;
    snippet.name = "My Eyes";
    EXPECT_EQ(SnippetFileNameFor(snippet), "My_Eyes.snippet");
}

TEST(SnippetFile, a_new_snippet_is_stamped_with_the_current_utc_time)
{
    const GeneSnippet snippet;
    // A time such as 2026-01-02T03:04:05Z has 10 characters of date, the T, 8 of time and the Z,
    // 20 in all. Only the separators are checked, since the digits depend on the clock.
    ASSERT_EQ(snippet.created.size(), 20U);
    EXPECT_EQ(snippet.created[4], '-');
    EXPECT_EQ(snippet.created[10], 'T');
    EXPECT_EQ(snippet.created[19], 'Z');
    EXPECT_EQ(snippet.geneCount, 0U);
}
