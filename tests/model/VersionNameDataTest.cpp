/*
 * Exercises the names and captions of chemicals, poses and variables that are kept for each game
 * version and read from name files. Lookups go through one shared VersionNameDataStore, which the
 * tests reset so that the next use reads the files in the current data folders. Setters change the
 * records in memory and mark their group as modified, and a successful save writes the group and
 * clears the mark. The helpers build and parse the file bytes themselves, so a mistake shared by
 * the program's reader and writer can't hide.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "io/NameFiles.h"
#include "model/GameVersionRegistry.h"
#include "model/VersionNameData.h"
#include "support/DataFolders.h"
#include "support/GameVersions.h"
#include "utils/NumberText.h"

namespace
{

// Empty data folders and records that are filled again on their next use.
class FreshNameData
{
public:
    // The store outlives a test, so it is reset on both sides. The folders member is built before
    // this body runs and destroyed after the destructor body, so both resets happen while the
    // folders exist.
    FreshNameData() { VersionNameDataStore::Instance().Reset(); }
    ~FreshNameData() { VersionNameDataStore::Instance().Reset(); }

    DataFolders folders;
};

// Writes the length as two bytes, low byte first, then the text without a terminator: "abc"
// becomes 03 00 61 62 63.
void PutText(ByteVector& bytes, const std::string& text)
{
    bytes.push_back(static_cast<std::uint8_t>(text.size() & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(text.size() >> 8));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// The texts of a name file, read without the code under test.
std::vector<std::string> Texts(const ByteVector& bytes, std::size_t from = 0)
{
    std::vector<std::string> texts;
    std::size_t p = from;
    while (p + 2 <= bytes.size())
    {
        const auto length = static_cast<std::size_t>(bytes[p] | (bytes[p + 1] << 8));
        p += 2;
        texts.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(p),
                           bytes.begin() + static_cast<std::ptrdiff_t>(p + length));
        p += length;
    }
    return texts;
}

// Layout of a chemicals file: names, then a four-byte marker, then captions. The marker follows
// just a full set of 256 names. Captions start at chemical 1, so a complete file has 255 of them.
ByteVector ChemicalsFile(int names, std::uint8_t marker, int captions)
{
    ByteVector bytes;
    for (int i = 0; i < names; ++i)
        PutText(bytes, "chem" + std::to_string(i));
    if (names == 256)
        bytes.insert(bytes.end(), {marker, 0, 0, 0});
    for (int i = 1; i <= captions; ++i)
        PutText(bytes, "about " + std::to_string(i));
    return bytes;
}

} // namespace

TEST(VersionNameData, built_in_names_without_files)
{
    FreshNameData data;
    // The cast is needed because a braced list can't deduce one element type from pointers and a
    // bare nullptr.
    for (const GameVersion* version : {C1(), C3(), static_cast<const GameVersion*>(nullptr)})
    {
        EXPECT_EQ(GetChemicalName(0, version), "<nothing>");
        EXPECT_EQ(GetChemicalName(42, version), "42");
        EXPECT_EQ(GetChemicalName(256, version), "Invalid");
        EXPECT_EQ(GetChemicalName(-1, version), "Invalid");
        EXPECT_EQ(GetPoseName(0, version), "0");
        EXPECT_EQ(GetPoseName(100, version), "100");
        EXPECT_EQ(GetPoseName(256, version), "Invalid");
    }
    // Index 9 is the second variable of the upper group of eight, 9 - 8 = 1, hence Var 1. Valid
    // indexes are 0 to 15.
    EXPECT_EQ(GetVariableName(9, C2()), "Var 1");
    EXPECT_EQ(GetVariableName(9, nullptr), "Var 1");
    EXPECT_EQ(GetVariableName(9, C3()), "Var 1");
    EXPECT_EQ(GetVariableName(16, C3()), "Invalid");
    EXPECT_EQ(GetVariableName(-1, nullptr), "Invalid");
}

TEST(VersionNameData, fixed_tables_and_numbers)
{
    EXPECT_EQ(GetDefaultVariableName(7), "Neuron Variable 7");
    EXPECT_EQ(GetDefaultVariableName(8), "Dendrite Variable 0");
    EXPECT_EQ(GetDefaultVariableName(16), "Invalid");
    EXPECT_EQ(GetDefaultLobeName(0), "Perception i/ps");
    EXPECT_EQ(GetDefaultLobeName(7), "Attention/Seek o/ps");
    EXPECT_EQ(GetDefaultLobeName(9), "Custom");
    EXPECT_EQ(FormatFixed(0.5, 3), "0.500");
    // -2.25 is an exact tie and goes to the even digit.
    EXPECT_EQ(FormatFixed(-2.25, 1), "-2.2");
    EXPECT_EQ(FormatFixed(7.0, 0), "7");
}

// With a null version the store's getters for chemical names and version data throw, while
// variable names come back empty, setters do nothing and saving returns false.
TEST(VersionNameData, a_missing_version_is_refused_or_ignored)
{
    FreshNameData data;
    auto& store = VersionNameDataStore::Instance();
    // A plain try block is used because EXPECT_THROW checks the type of an error but not its text.
    try
    {
        store.GetChemicalNames(nullptr);
        ADD_FAILURE() << "no error";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "GetVersionData called with nullptr version! FIX THE CALLER!");
    }
    EXPECT_THROW(store.GetVersionData(nullptr), std::runtime_error);
    EXPECT_TRUE(store.GetVariableNames(nullptr).empty());
    EXPECT_TRUE(store.GetVariableNames(C2()).empty());
    store.SetChemicalName(nullptr, 1, "x");
    EXPECT_FALSE(SaveChemicalNames(data.folders.User("C3", "chemicals.txt").string(), nullptr));
}

TEST(VersionNameData, chemicals_files_read_as_far_as_they_go)
{
    // The rows are a complete file, one that ends after ten names, one with a nonzero marker,
    // whose captions are skipped, and one that ends after five captions. What was read before the
    // end stays, and the rest keeps its default.
    const struct
    {
        ByteVector file;
        const char* name12;
        const char* caption12;
    } rows[] = {
        {ChemicalsFile(256, 0, 255), "chem12", "about 12"},
        {ChemicalsFile(10, 0, 0), "12", ""},
        {ChemicalsFile(256, 1, 255), "chem12", ""},
        {ChemicalsFile(256, 0, 5), "chem12", ""},
    };
    for (const auto& row : rows)
    {
        // Built anew for each row, so neither the file nor the loaded names of the row before
        // remain.
        FreshNameData data;
        data.folders.Place("program", "C2", "chemicals.txt", row.file);
        EXPECT_EQ(GetChemicalName(12, C2()), row.name12);
        EXPECT_EQ(GetChemicalName(5, C2()), "chem5");
        EXPECT_EQ(VersionNameDataStore::Instance().GetChemicalCaptions(C2())[12], row.caption12);
        // Another generation has files of its own.
        EXPECT_EQ(GetChemicalName(5, C3()), "5");
    }
}

TEST(VersionNameData, a_name_saved_empty_comes_back_as_its_default)
{
    FreshNameData data;
    auto& store = VersionNameDataStore::Instance();
    for (int i = 0; i < 256; ++i)
    {
        store.SetChemicalName(C3(), i, "");
        store.SetChemicalCaption(C3(), i, "");
    }
    const std::string path = data.folders.User("C3", "chemicals.txt").string();
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(SaveChemicalNames(path, C3()));
    // 256 names and 255 captions of two length bytes each plus the marker: 512 + 510 + 4 = 1026.
    EXPECT_EQ(std::filesystem::file_size(path), 1026u);

    // Without this reset the lookups would see the empty names still in memory instead of reading
    // the file.
    store.Reset();
    EXPECT_EQ(GetChemicalName(0, C3()), "<nothing>");
    EXPECT_EQ(GetChemicalName(200, C3()), "200");
}

TEST(VersionNameData, creatures_1_poses_stop_at_100)
{
    FreshNameData data;
    ByteVector file;
    for (int i = 0; i < 100; ++i)
        PutText(file, "pose " + std::to_string(i));
    // The 101st text is the caption of pose 0, because this format has 100 names and then
    // captions, with no marker between.
    PutText(file, "first caption");
    data.folders.Place("user", "C1", "PoseName.txt", file);

    EXPECT_EQ(GetPoseName(99, C1()), "pose 99");
    // The limit of 100 shows once a file is loaded; without one, the built-in names give "100" for
    // this index.
    EXPECT_EQ(GetPoseName(100, C1()), "Invalid");
    auto& store = VersionNameDataStore::Instance();
    EXPECT_EQ(store.GetPoseCaptions(C1())[0], "first caption");
    store.SetPoseName(C1(), 150, "ignored");
    EXPECT_FALSE(store.GetVersionData(C1()).posesModified);

    store.SetPoseCaption(C1(), 99, "last caption");
    const std::string path = data.folders.User("C1", "PoseName.txt").string();
    ASSERT_TRUE(SavePoseNames(path, C1()));
    const std::vector<std::string> texts = Texts(ReadFileBytes(path));
    // Saving writes 100 names and 100 captions, including the empty ones, so pose i has its
    // caption at 100 + i. The assertion also guards the indexes used below.
    ASSERT_EQ(texts.size(), 200u);
    EXPECT_EQ(texts[99], "pose 99");
    EXPECT_EQ(texts[100], "first caption");
    EXPECT_EQ(texts[199], "last caption");

    store.Reset();
    EXPECT_EQ(store.GetPoseCaptions(C1())[99], "last caption");
    EXPECT_EQ(GetPoseName(3, C1()), "pose 3");
}

TEST(VersionNameData, empty_files_have_their_fixed_sizes)
{
    FreshNameData data;
    auto& store = VersionNameDataStore::Instance();
    // Pose names default to their numbers, which would add to the size, so they are emptied first.
    for (int i = 0; i < 256; ++i)
        store.SetPoseName(C2(), i, "");
    const std::string poses = data.folders.User("C2", "PoseName.txt").string();
    const std::string variables = data.folders.User("C2", "VariableName.txt").string();
    std::filesystem::create_directories(std::filesystem::path(poses).parent_path());
    ASSERT_TRUE(SavePoseNames(poses, C2()));
    // 256 names and 256 captions of two zero bytes each make 1024. The variables file has 16 names
    // and no captions: 16 * 2 = 32, so unset names are written empty and not as Var texts.
    EXPECT_EQ(std::filesystem::file_size(poses), 1024u);
    ASSERT_TRUE(SaveVariableNames(variables, C2()));
    EXPECT_EQ(std::filesystem::file_size(variables), 32u);
}

TEST(VersionNameData, variable_names_of_the_later_engine)
{
    FreshNameData data;
    ByteVector file;
    for (int i = 0; i < 16; ++i)
        PutText(file, "v" + std::to_string(i));
    data.folders.Place("program", "C3", "VariableName.txt", file);
    EXPECT_EQ(GetVariableName(9, C3()), "v9");
    // The file was placed for C3, so C2 keeps its built-in name.
    EXPECT_EQ(GetVariableName(9, C2()), "Var 1");
    EXPECT_EQ(VersionNameDataStore::Instance().GetVariableNames(C3()).size(), 16u);
}

TEST(VersionNameData, only_effective_changes_mark_a_group_modified)
{
    FreshNameData data;
    auto& store = VersionNameDataStore::Instance();
    // Neither call counts as a change: "42" is already the default name of chemical 42, and index
    // 256 is out of range.
    store.SetChemicalName(C2(), 42, "42");
    store.SetChemicalName(C2(), 256, "out of range");
    EXPECT_FALSE(store.GetVersionData(C2()).chemicalsModified);
    // Names and captions of chemicals share one flag, apart from the one for poses.
    store.SetChemicalCaption(C2(), 42, "Glycogen store");
    EXPECT_TRUE(store.GetVersionData(C2()).chemicalsModified);
    EXPECT_FALSE(store.GetVersionData(C2()).posesModified);

    // A failed save keeps the flag; a successful one clears it.
    EXPECT_FALSE(SaveChemicalNames(data.folders.User("C2", "missing/chemicals.txt").string(), C2()));
    EXPECT_TRUE(store.GetVersionData(C2()).chemicalsModified);
    // 65536 is one more than a two-byte length can hold. The save must fail without leaving a file
    // behind, and it works again once the name is short enough.
    store.SetChemicalName(C2(), 3, std::string(65536, 'x'));
    const std::string path = data.folders.User("C2", "chemicals.txt").string();
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    EXPECT_FALSE(SaveChemicalNames(path, C2()));
    EXPECT_FALSE(std::filesystem::exists(path));
    store.SetChemicalName(C2(), 3, "Sugar");
    ASSERT_TRUE(SaveChemicalNames(path, C2()));
    EXPECT_FALSE(store.GetVersionData(C2()).chemicalsModified);

    store.SetVariableName(C3(), 2, "Input");
    EXPECT_TRUE(store.GetVersionData(C3()).variablesModified);
    EXPECT_EQ(GetVariableName(2, C3()), "Input");
}

TEST(VersionNameData, length_prefixed_strings)
{
    // The length of 15 is passed because the text contains zero bytes, at which a plain conversion
    // would stop. The literals are split so that a hex escape can't swallow the letters after it,
    // as "\x00abc" would.
    std::istringstream stream(std::string("\x03\x00"
                                          "abc"
                                          "\x00\x00"
                                          "\x02\x00"
                                          "\xE9!"
                                          "\x05\x00"
                                          "ab",
                                          15));
    std::string text = "kept";
    ASSERT_TRUE(ReadLengthPrefixedString(stream, text));
    EXPECT_EQ(text, "abc");
    // A length of zero is a successful read that leaves the target as it was, so "abc" remains.
    ASSERT_TRUE(ReadLengthPrefixedString(stream, text));
    EXPECT_EQ(text, "abc");
    ASSERT_TRUE(ReadLengthPrefixedString(stream, text));
    // The byte E9 is read as a single-byte character and converted to its two UTF-8 bytes, C3 A9.
    EXPECT_EQ(text, "\xC3\xA9!");
    // The length promises 5 bytes but 2 remain, so the read fails and the earlier text survives.
    // The last call fails at the end of the stream.
    EXPECT_FALSE(ReadLengthPrefixedString(stream, text));
    EXPECT_EQ(text, "\xC3\xA9!");
    EXPECT_FALSE(ReadLengthPrefixedString(stream, text));
}
