/*
 * Checks that the 256 chemical names can be read from a catalogue and written back into a
 * catalogue text without disturbing the rest of it. The tests use either the fixture catalogue or
 * small texts built here, which go through a temporary folder because the reader takes a path.
 * Reading answers with a result code and fills the names, the count imported and an error text,
 * while writing works on texts in memory and answers with a bool. The export test joins the two by
 * writing the names just read into the text they came from.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "io/ChemicalCatalogue.h"
#include "io/containers/Catalogue.h"
#include "support/Fixtures.h"
#include "support/TempFolder.h"

namespace
{
std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The number of strings is independent of the count inside the header, so a caller must keep the
// two in step. ArrayText(h, 2) gives h, then "c0" and "c1" in quotes, each on its own line.
std::string ArrayText(const std::string& header, int strings)
{
    std::string text = header + "\n";
    for (int i = 0; i < strings; ++i)
        text += "\"c" + std::to_string(i) + "\"\n";
    return text;
}

struct Imported
{
    CatalogueImportResult result;
    ChemicalCatalogueNames names;
};

Imported Import(const TempFolder& folder, const std::string& text)
{
    const std::filesystem::path path = folder.Path() / "test.catalogue";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the reader opens the same path. Each call overwrites the file of the call before.
    std::ofstream(path, std::ios::binary) << text;
    Imported imported;
    imported.result = ReadChemicalCatalogue(path.string(), imported.names);
    return imported;
}
} // namespace

TEST(ChemicalCatalogue, the_game_catalogue_gives_its_256_chemical_names)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "catalogues/ChemicalNames.catalogue");
    ChemicalCatalogueNames names;
    ASSERT_EQ(ReadChemicalCatalogue(path.string(), names), CatalogueImportResult::Read) << names.error;
    EXPECT_EQ(names.importedCount, 256);
    Catalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.LoadFile(path.string(), error));
    std::vector<std::string> expected;
    for (const CatalogueEntry& entry : catalogue.GetEntries())
        if (entry.name == "chemical_names")
            expected = entry.strings;
    EXPECT_EQ(names.names, expected);
}

TEST(ChemicalCatalogue, an_array_of_any_length_fills_the_first_names_and_defaults_the_rest)
{
    TempFolder folder;
    struct Case
    {
        std::string text;
        // The import count expected, not the length of the array: 300 strings give 256, and the
        // OVERRIDE array of 3 replaces the 2 before it.
        int count;
    };
    const Case cases[] = {
        {ArrayText("ARRAY \"chemical_names\" 10", 10), 10},
        {ArrayText("ARRAY \"chemical_names\" 0", 0), 0},
        {ArrayText("ARRAY \"chemical_names\" 300", 300), 256},
        {ArrayText("ARRAY \"chemical_names\" 2", 2) +
             "ARRAY OVERRIDE \"chemical_names\" 3\n\"o0\" \"o1\" \"o2\"\n",
         3},
    };
    for (const Case& c : cases)
    {
        const Imported imported = Import(folder, c.text);
        ASSERT_EQ(imported.result, CatalogueImportResult::Read) << imported.names.error;
        EXPECT_EQ(imported.names.importedCount, c.count);
        ASSERT_EQ(imported.names.names.size(), 256u);
        EXPECT_EQ(imported.names.names[0], c.count == 0 ? "<nothing>" : c.count == 3 ? "o0" : "c0");
        // A name the array does not reach defaults to its own index as text, except index 0, which
        // defaults to "<nothing>". Only the array of 300 reaches index 255.
        EXPECT_EQ(imported.names.names[255], c.count == 256 ? "c255" : "255");
    }
}

TEST(ChemicalCatalogue, files_without_the_array_or_that_do_not_parse_are_refused)
{
    TempFolder folder;
    // The name alone is not enough: a TAG called "chemical_names" is still no array.
    EXPECT_EQ(Import(folder, "TAG \"chemical_names\"\n\"a\" \"b\"\n").result, CatalogueImportResult::NoArray);
    EXPECT_EQ(Import(folder, ArrayText("ARRAY \"other\" 1", 1)).result, CatalogueImportResult::NoArray);
    const Imported clash = Import(folder, ArrayText("ARRAY \"chemical_names\" 1", 1) +
                                              ArrayText("ARRAY \"chemical_names\" 1", 1));
    EXPECT_EQ(clash.result, CatalogueImportResult::Unreadable);
    EXPECT_NE(clash.names.error.find("Tag identifier clash"), std::string::npos) << clash.names.error;

    ChemicalCatalogueNames missing;
    EXPECT_EQ(ReadChemicalCatalogue((folder.Path() / "absent.catalogue").string(), missing),
              CatalogueImportResult::Unreadable);
    EXPECT_NE(missing.error.find("Couldn't open catalogue file"), std::string::npos);
}

TEST(ChemicalCatalogue, export_changes_the_template_only_inside_the_names)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "catalogues/ChemicalNames.catalogue");
    const std::string templateText = ReadText(path);
    ChemicalCatalogueNames imported;
    ASSERT_EQ(ReadChemicalCatalogue(path.string(), imported), CatalogueImportResult::Read);
    std::string same;
    std::string error;
    ASSERT_TRUE(WriteChemicalCatalogue(templateText, imported.names, same, error)) << error;
    EXPECT_EQ(same, templateText);

    std::vector<std::string> names = imported.names;
    // Quotes and backslashes are what the writer must escape, so this name has both.
    names[1] = "Say \"hi\"\\now";
    std::string changed;
    ASSERT_TRUE(WriteChemicalCatalogue(templateText, names, changed, error)) << error;
    const std::string before = "\"" + imported.names[1] + "\"";
    const std::string after = "\"Say \\\"hi\\\"\\\\now\"";
    // The expected text is the template with one quoted name swapped at its first occurrence, so
    // any other byte the export touched would show up as a difference.
    const std::size_t at = templateText.find(before);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(changed, templateText.substr(0, at) + after + templateText.substr(at + before.size()));
}

TEST(ChemicalCatalogue, a_template_without_256_names_cannot_be_used)
{
    std::string result;
    std::string error;
    const std::vector<std::string> names(256, "x");
    EXPECT_FALSE(
        WriteChemicalCatalogue(ArrayText("ARRAY \"chemical_names\" 255", 255), names, result, error));
    EXPECT_NE(error.find("255"), std::string::npos) << error;
    EXPECT_FALSE(WriteChemicalCatalogue("TAG \"chemical_names\" \"a\"", names, result, error));
    EXPECT_EQ(error, "The catalogue has no \"chemical_names\" array.");
}
