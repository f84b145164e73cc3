/*
 * Checks that the data files kept in the source tree are what their writers produce, that the
 * program reads the expected Creatures 3 names from them, and that those names agree with the
 * game's own catalogue. The fixture points the shared DataDirectoryManager at the checkout and an
 * empty user folder and resets the shared name store before each test. The first test then takes
 * the checkout away again, so that the writers have only their tables to work from, and compares
 * the results byte for byte. The others read through the store, the catalogue reader and the
 * neuron registry, and send the names through an export and back.
 */
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "ShippedDataFiles.h"
#include "io/ChemicalCatalogue.h"
#include "io/NeuronNamesFile.h"
#include "io/containers/Catalogue.h"
#include "model/NeuronNamesRegistry.h"
#include "model/VersionNameData.h"
#include "support/Fixtures.h"
#include "support/GameVersions.h"
#include "support/TempFolder.h"
#include "utils/DataDirectoryManager.h"

namespace fs = std::filesystem;

namespace
{

// The checkout's root, fixed by a macro at compile time; the paths to the data and tools folders
// are built on it.
const fs::path SourceFolder = BRANNOCK_SOURCE_DIR;

// The files below a folder, relative to it, sorted.
std::vector<std::string> FilesBelow(const fs::path& folder)
{
    std::vector<std::string> files;
    // Directory iteration has no specified order, hence the sort below. generic_string puts
    // forward slashes between folders on every platform, so a nested file compares equal to a name
    // such as C3/ChemicalNames.catalogue.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(folder).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadText(const fs::path& path)
{
    const ByteVector bytes = ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// The result refers into the catalogue, which must outlive it. Should the name occur twice, the
// last entry wins, as the loop does not stop at the first. A missing array throws, which
// GoogleTest reports as a failure of the test.
const CatalogueEntry& ChemicalNamesArray(const Catalogue& catalogue)
{
    const CatalogueEntry* found = nullptr;
    for (const CatalogueEntry& entry : catalogue.GetEntries())
        if (entry.name == "chemical_names")
            found = &entry;
    if (!found)
        throw std::runtime_error("no chemical_names array");
    return *found;
}

// The program finds its shipped files in the checkout's data folder, and the user has none.
class ShippedDataFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        // The folders are set before the store is reset: both objects outlive a single test, and
        // whatever the store reads after the reset has to come from these folders.
        DataDirectoryManager::Instance().SetFoldersForTesting(user.Path().string(), SourceFolder.string());
        VersionNameDataStore::Instance().Reset();
    }

    TempFolder user;
};

} // namespace

TEST_F(ShippedDataFiles, are_what_the_writers_write_from_the_tables_now)
{
    // Nothing the store reads may stand in for the table.
    DataDirectoryManager::Instance().SetFoldersForTesting(user.Path().string(), "");
    TempFolder written;
    std::string failure;
    ASSERT_TRUE(WriteShippedDataFiles(SourceFolder / "tools" / "shipped-data", written.Path(), failure))
        << failure;

    // Sorted as FilesBelow sorts, so the lists compare as sets: a stray file in the data folder
    // fails the test just as a missing one does.
    std::vector<std::string> expected(std::begin(ShippedDataFileNames), std::end(ShippedDataFileNames));
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(FilesBelow(written.Path()), expected);
    EXPECT_EQ(FilesBelow(SourceFolder / "data"), expected);
    for (const std::string& file : expected)
        EXPECT_EQ(ReadFileBytes(SourceFolder / "data" / file), ReadFileBytes(written.Path() / file))
            << file << " differs from what the writers give: run the target update_shipped_data";
}

TEST_F(ShippedDataFiles, give_the_program_its_creatures_3_names)
{
    const GameVersion* c3 = C3();
    EXPECT_EQ(GetChemicalName(0, c3), "<nothing>");
    EXPECT_EQ(GetChemicalName(4, c3), "Glycogen");
    // A chemical without a name answers with its own number as text, here 14 and below 255.
    EXPECT_EQ(GetChemicalName(14, c3), "14");
    EXPECT_EQ(GetChemicalName(24, c3), "Dissolved carbon dioxide");
    EXPECT_EQ(GetChemicalName(255, c3), "255");
    EXPECT_EQ(VersionNameDataStore::Instance().GetChemicalCaptions(c3), std::vector<std::string>(256));

    ChemicalCatalogueNames catalogue;
    // The same file read directly, past the store, must give the same 256 names, the numbers
    // standing in for missing names included.
    ASSERT_EQ(ReadChemicalCatalogue(
                  DataDirectoryManager::Instance().FindDataFile("C3/ChemicalNames.catalogue"), catalogue),
              CatalogueImportResult::Read)
        << catalogue.error;
    EXPECT_EQ(catalogue.importedCount, 256);
    EXPECT_EQ(catalogue.names, VersionNameDataStore::Instance().GetChemicalNames(c3));

    NeuronNamesRegistry registry;
    ASSERT_TRUE(LoadNeuronNamesFile(
        registry, DataDirectoryManager::Instance().FindVersionDataFile("neuron_names.txt", 3), c3));
    EXPECT_EQ(registry.GetNamedLobeIds(c3),
              (std::vector<std::string>{"decn", "detl", "driv", "prox", "resp", "situ", "verb"}));
    // Names need not be unique within a lobe: drives 17 and 18 are both "trapped".
    const struct
    {
        const char* lobe;
        int neuron;
        const char* name;
    } cases[] = {{"driv", 0, "hurt"},          {"resp", 0, "hurt"},
                 {"prox", 19, "patient"},      {"driv", 17, "trapped"},
                 {"driv", 18, "trapped"},      {"decn", 16, "exit"},
                 {"verb", 0, "look"},          {"situ", 8, "I am the selected norn"},
                 {"detl", 10, "It is stopped"}};
    for (const auto& each : cases)
        EXPECT_EQ(registry.GetNeuronName(c3, each.lobe, each.neuron), each.name)
            << each.lobe << " " << each.neuron;
    EXPECT_EQ(registry.GetLobeNeuronNames(c3, "driv").size(), 20u);
    EXPECT_EQ(registry.GetLobeNeuronNames(c3, "verb").size(), 17u);
}

TEST_F(ShippedDataFiles, hold_the_games_chemical_names_and_export_them_back)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "catalogues/ChemicalNames.catalogue");
    Catalogue game;
    std::string error;
    ASSERT_TRUE(game.LoadFile(path.string(), error)) << error;
    const std::vector<std::string>& gameNames = ChemicalNamesArray(game).strings;
    ASSERT_EQ(gameNames.size(), 256u);
    // Chemical 0 means "no chemical" in genes and keeps the program's name for it.
    const std::vector<std::string>& shipped = VersionNameDataStore::Instance().GetChemicalNames(C3());
    // The parentheses matter: they build a vector from the range, whereas braces would make a
    // vector holding the two iterators. The size check above keeps begin() + 1 within the game's
    // names.
    EXPECT_EQ(std::vector(shipped.begin() + 1, shipped.end()),
              std::vector(gameNames.begin() + 1, gameNames.end()));

    ChemicalCatalogueNames imported;
    ASSERT_EQ(ReadChemicalCatalogue(path.string(), imported), CatalogueImportResult::Read);
    std::string exported;
    ASSERT_TRUE(WriteChemicalCatalogue(ReadText(SourceFolder / "data" / "C3" / "ChemicalNames.catalogue"),
                                       imported.names, exported, error))
        << error;
    Catalogue reread;
    std::istringstream in(exported);
    ASSERT_TRUE(reread.Parse(in, error)) << error;
    // Entry 0 is compared too this time, because the exported names were imported from the game's
    // file and not taken from the store.
    EXPECT_EQ(ChemicalNamesArray(reread).strings, gameNames);
}
