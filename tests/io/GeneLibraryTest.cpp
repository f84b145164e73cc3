// The gene library store: the folder, its scan, saving under free names, search and tag counts.
#include <gtest/gtest.h>

#include <filesystem>

#include "io/GeneLibrary.h"
#include "io/SnippetFile.h"
#include "model/genes/ReceptorGene.h"
#include "support/DataFolders.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace
{

// Each test gets a new fixture, with folders built before library and destroyed after it. Snippet
// and Save go through the library's own writer, while Place writes raw files for cases that writer
// would not produce. Files added by Place or by plain file calls are listed only once the test
// calls Scan.
class GeneLibraryTest : public testing::Test
{
protected:
    GeneSnippet Snippet(const std::string& name, std::vector<std::string> tags = {},
                        const std::string& version = "C3", const std::string& description = "")
    {
        GeneSnippet snippet;
        snippet.name = name;
        snippet.tags = std::move(tags);
        snippet.gameVersion = version;
        snippet.description = description;
        std::vector<std::unique_ptr<Gene>> genes;
        genes.push_back(std::make_unique<ReceptorGene>());
        // One default receptor gene is enough to give the snippet a gene section that can be saved
        // and loaded again.
        snippet.SetGenes(genes);
        return snippet;
    }

    // Returns just the file name the library chose, so that tests can compare suffixes without the
    // folder. The check is an EXPECT because an ASSERT can't be used in a function that returns a
    // value.
    std::string Save(GeneSnippet snippet)
    {
        std::string path;
        EXPECT_TRUE(library.SaveSnippet(snippet, path)) << library.GetLastError();
        return fs::path(path).filename().string();
    }

    // Metadata alone is enough for a listing; the version filter reads the stored text as it is.
    void Place(const std::string& fileName, const std::string& json)
    {
        // A twelve-byte header: the magic letters, the number 1 and the metadata length, both
        // numbers with the low byte first. Only two length bytes are filled in, so the JSON may
        // hold at most 65535 bytes; 300 bytes would be stored as 44, 1, 0, 0. No gene data follows
        // the JSON.
        ByteVector bytes{'G',
                         'S',
                         'N',
                         'P',
                         1,
                         0,
                         0,
                         0,
                         static_cast<std::uint8_t>(json.size()),
                         static_cast<std::uint8_t>(json.size() >> 8),
                         0,
                         0};
        bytes.insert(bytes.end(), json.begin(), json.end());
        // A test may place a file before anything has been saved, when the folder need not exist
        // yet.
        fs::create_directories(library.GetLibraryDirectory());
        WriteFileBytes(fs::path(library.GetLibraryDirectory()) / fileName, bytes);
    }

    // Keeps the order of the results, so comparing with a list of names also checks the sorting.
    std::vector<std::string> Names(const std::vector<const LibraryEntry*>& found) const
    {
        std::vector<std::string> names;
        for (const LibraryEntry* entry : found)
            names.push_back(entry->metadata.name);
        return names;
    }

    DataFolders folders;
    GeneLibrary library;
};

} // namespace

TEST_F(GeneLibraryTest, a_missing_folder_is_an_empty_library_and_is_created_owner_only)
{
    library.Scan();
    EXPECT_TRUE(library.GetEntries().empty());
    EXPECT_TRUE(library.GetLastError().empty());
    ASSERT_TRUE(library.EnsureLibraryDirectory());
    // The mask leaves only the read, write and execute bits, so a set-group-ID bit taken from the
    // parent folder doesn't fail the check.
    EXPECT_EQ(fs::status(library.GetLibraryDirectory()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::path(library.GetLibraryDirectory()).filename(), "Library");
}

TEST_F(GeneLibraryTest, saving_one_name_again_takes_the_next_free_suffix)
{
    EXPECT_EQ(Save(Snippet("Eyes")), "Eyes.snippet");
    EXPECT_EQ(Save(Snippet("Eyes")), "Eyes_1.snippet");
    EXPECT_EQ(Save(Snippet("Eyes")), "Eyes_2.snippet");
    EXPECT_EQ(library.GetEntries().size(), 3U);
    // Frees the middle name. The next save must fill that gap with Eyes_1 and not go on to Eyes_3,
    // so the suffix comes from the files present and not from a counter.
    ASSERT_TRUE(library.DeleteSnippet((fs::path(library.GetLibraryDirectory()) / "Eyes_1.snippet").string()));
    EXPECT_EQ(library.GetEntries().size(), 2U);
    EXPECT_EQ(Save(Snippet("Eyes")), "Eyes_1.snippet");
    // The dot belongs to the name: the suffix goes behind the whole of a.b, giving a.b_1 and not
    // a_1.b.
    EXPECT_EQ(Save(Snippet("a.b")), "a.b.snippet");
    EXPECT_EQ(Save(Snippet("a.b")), "a.b_1.snippet");
}

TEST_F(GeneLibraryTest, the_scan_sorts_by_lowered_name_and_skips_unreadable_files)
{
    // Saved out of order, so the expected list can't come from the order of saving. Lowered, alpha
    // is the start of alpha2 and therefore sorts before it.
    Save(Snippet("beta"));
    Save(Snippet("alpha2"));
    Save(Snippet("Alpha"));
    // A header with a metadata length of zero: there is no JSON to take a name from, so no entry
    // appears.
    Place("version2.snippet", "");
    ByteVector version2 = ReadFileBytes(fs::path(library.GetLibraryDirectory()) / "beta.snippet");
    // The rest is a whole copy of beta, so accepting this file would list beta twice.
    version2[4] = 2;
    WriteFileBytes(fs::path(library.GetLibraryDirectory()) / "v2.snippet", version2);
    // Twenty bytes are the header and the first eight bytes of metadata, fewer than the header
    // announces. Byte 4 is set back to 1 so that the cut is the only reason to skip the file.
    ByteVector cut(version2.begin(), version2.begin() + 20);
    cut[4] = 1;
    WriteFileBytes(fs::path(library.GetLibraryDirectory()) / "cut.snippet", cut);
    // This file and the next hold readable metadata, so only the leading dot and the other
    // extension keep them out.
    Place(".hidden.snippet", R"({"name": "hidden"})");
    Place("other.txt", R"({"name": "other"})");
    fs::create_directory(fs::path(library.GetLibraryDirectory()) / "folder.snippet");
    library.Scan();
    EXPECT_TRUE(library.GetLastError().empty());
    std::vector<std::string> names;
    for (const LibraryEntry& entry : library.GetEntries())
        names.push_back(entry.metadata.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "alpha2", "beta"}));
}

TEST_F(GeneLibraryTest, a_listed_snippet_with_damaged_genes_fails_to_load)
{
    // The scan needs only the metadata, so the file is listed; the absent gene data shows up when
    // it is loaded.
    Place("damaged.snippet", R"({"name": "damaged"})");
    library.Scan();
    ASSERT_EQ(library.GetEntries().size(), 1U);
    EXPECT_FALSE(library.LoadSnippet(library.GetEntries()[0].path));
    EXPECT_TRUE(library.GetLastError().starts_with("Failed to deserialize genes: "))
        << library.GetLastError();
}

TEST_F(GeneLibraryTest, updating_rewrites_the_old_file_under_its_old_name)
{
    std::string path;
    GeneSnippet snippet = Snippet("Old");
    ASSERT_TRUE(library.SaveSnippet(snippet, path));
    std::unique_ptr<GeneSnippet> loaded = library.LoadSnippet(path);
    ASSERT_TRUE(loaded);
    loaded->name = "New";
    ASSERT_TRUE(library.UpdateSnippet(path, *loaded)) << library.GetLastError();
    ASSERT_EQ(library.GetEntries().size(), 1U);
    // The path still ends in Old.snippet although the snippet is now called New. The entry shows
    // the new name without another Scan.
    EXPECT_EQ(library.GetEntries()[0].path, path);
    EXPECT_EQ(library.GetEntries()[0].metadata.name, "New");
}

TEST_F(GeneLibraryTest, file_operations_report_what_went_wrong)
{
    TempFolder outside;
    const std::string missing = outside.File("missing.snippet");
    EXPECT_FALSE(library.DeleteSnippet(missing));
    EXPECT_EQ(library.GetLastError(), "Snippet file does not exist: " + missing);
    std::string written;
    EXPECT_FALSE(library.ImportSnippet(missing, written));
    EXPECT_EQ(library.GetLastError(), "Source file does not exist: " + missing);
    // Three bytes are too few even for the magic letters. Import puts its own prefix before the
    // reader's message.
    WriteFileBytes(outside.File("bad.snippet"), ByteVector{1, 2, 3});
    EXPECT_FALSE(library.ImportSnippet(outside.File("bad.snippet"), written));
    EXPECT_EQ(library.GetLastError(), "Failed to load snippet: Invalid snippet file: wrong magic number");
    EXPECT_FALSE(library.ExportSnippet(missing, outside.File("out.snippet")));
    EXPECT_EQ(library.GetLastError(), "Source snippet does not exist: " + missing);
    EXPECT_FALSE(library.LoadSnippet(missing));
    EXPECT_EQ(library.GetLastError(), "Failed to open file for reading: " + missing);

    // The source has to exist here, or export would stop at the missing source before trying the
    // destination.
    const std::string saved = (fs::path(library.GetLibraryDirectory()) / Save(Snippet("Eyes"))).string();
    EXPECT_FALSE(library.ExportSnippet(saved, outside.File("no/such/folder.snippet")));
    EXPECT_EQ(library.GetLastError(),
              "Failed to export snippet to: " + outside.File("no/such/folder.snippet"));
    EXPECT_TRUE(library.GetLastError().size() > 0);
}

TEST_F(GeneLibraryTest, import_saves_anew_and_export_replaces_the_destination)
{
    TempFolder outside;
    const std::string saved = (fs::path(library.GetLibraryDirectory()) / Save(Snippet("Eyes"))).string();
    // The destination already holds one byte; equal contents afterwards show that it was replaced
    // and not appended to.
    WriteFileBytes(outside.File("out.snippet"), ByteVector{9});
    ASSERT_TRUE(library.ExportSnippet(saved, outside.File("out.snippet")));
    EXPECT_EQ(ReadFileBytes(outside.File("out.snippet")), ReadFileBytes(saved));
    std::string written;
    ASSERT_TRUE(library.ImportSnippet(outside.File("out.snippet"), written)) << library.GetLastError();
    // The new name comes from the snippet's name, Eyes, and not from out.snippet. Eyes.snippet is
    // taken, so the import gets the first suffix.
    EXPECT_EQ(fs::path(written).filename(), "Eyes_1.snippet");
    EXPECT_EQ(library.GetEntries().size(), 2U);

    // A file that exists but has no entry is still deleted.
    library.Scan();
    // Copied after the scan, so the library has no entry for it.
    fs::copy_file(saved, fs::path(library.GetLibraryDirectory()) / "unlisted.snippet");
    EXPECT_TRUE(
        library.DeleteSnippet((fs::path(library.GetLibraryDirectory()) / "unlisted.snippet").string()));
    EXPECT_FALSE(fs::exists(fs::path(library.GetLibraryDirectory()) / "unlisted.snippet"));
}

TEST_F(GeneLibraryTest, search_takes_tag_terms_and_free_text)
{
    Place("1.snippet", R"({"name": "Red Eyes", "tags": ["Eyes"], "game_version": "C3"})");
    Place("2.snippet", R"({"name": "Plain", "tags": ["eyes", "redness"], "game_version": "C2"})");
    Place("3.snippet", R"({"name": "Chem", "tags": ["eyes", "chem"], "description": "RED dye"})");
    Place("4.snippet", R"({"name": "Untagged red"})");
    library.Scan();
    struct Case
    {
        std::string query;
        std::string filter;
        std::vector<std::string> names;
    };
    // Tag terms match whole tags in either case, so #eye finds nothing. Free text also looks in
    // tags and descriptions: "#Eyes red" finds Plain by its tag redness and Chem by its
    // description. "red   eyes" is one phrase with its spaces collapsed, as Plain and Chem hold
    // both words but in separate fields. A lone # is a tag term that matches nothing. Entries
    // without a version count as C3.
    const Case cases[] = {
        {"", "", {"Chem", "Plain", "Red Eyes", "Untagged red"}},
        {"   ", "", {"Chem", "Plain", "Red Eyes", "Untagged red"}},
        {"#Eyes red", "", {"Chem", "Plain", "Red Eyes"}},
        {"#eyes #chem", "", {"Chem"}},
        {"#eye", "", {}},
        {"red   eyes", "", {"Red Eyes"}},
        {"# red", "", {}},
        {"", "c2", {"Plain"}},
        {"", "C3", {"Chem", "Red Eyes", "Untagged red"}},
        {"red", "c3", {"Chem", "Red Eyes", "Untagged red"}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Names(library.Search(test.query, test.filter)), test.names)
            << "\"" << test.query << "\" in \"" << test.filter << "\"";
}

TEST_F(GeneLibraryTest, tags_are_counted_lowered_per_version)
{
    Place("1.snippet", R"({"name": "a", "tags": ["Eyes", "eyes", "Chem"], "game_version": "C3"})");
    Place("2.snippet", R"({"name": "b", "tags": ["eyes"], "game_version": "C1"})");
    library.Scan();
    // Every occurrence counts, even twice in one snippet: Eyes and eyes in the first file and eyes
    // in the second make 3.
    EXPECT_EQ(library.GetAllTagCounts(), (std::map<std::string, int>{{"chem", 1}, {"eyes", 3}}));
    EXPECT_EQ(library.GetTagCounts("c1"), (std::map<std::string, int>{{"eyes", 1}}));
    // A snippet without a version is treated as C3, while an empty filter lets any version
    // through.
    EXPECT_TRUE(GeneLibrary::VersionMatches("", "c3"));
    EXPECT_FALSE(GeneLibrary::VersionMatches("", "c2"));
    EXPECT_TRUE(GeneLibrary::VersionMatches("C2", "c2"));
    EXPECT_TRUE(GeneLibrary::VersionMatches("C1", ""));
}
