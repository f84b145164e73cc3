/*
 * Checks how autosave sets are named, written, read back and deleted. A set is a genome copy plus
 * side files whose names are the copy's path with ".captions.gno" or ".meta" added, so the path
 * alone ties the calls together. The tests that write files do so below a temporary folder of
 * their own.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "ui/AutoSave.h"

namespace fs = std::filesystem;

TEST(AutoSave, the_hash_is_64_bit_fnv1a)
{
    // The empty text gives the starting value of FNV-1a unchanged. The hash is part of the file
    // names, so a different result would leave sets already on disk unfound.
    EXPECT_EQ(Fnv1a64(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(Fnv1a64("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(Fnv1a64("foobar"), 0x85944171f73967e8ull);
}

TEST(AutoSave, set_names_follow_the_normalised_path_and_the_genome_inside_a_container)
{
    const std::string folder = "/home/u/.local/share/Brannock/Recovery";
    const std::string plain = AutoSavePathFor(folder, "/games/Genetics/norn.gen", "");
    char expected[64];
    // Padded to 16 hex digits, so the hash part has a fixed length; the name takes 43 characters
    // of the 64. The cast matches the format on platforms where a 64-bit integer is an unsigned
    // long.
    std::snprintf(expected, sizeof expected, "Corvessa_norn_%016llx.gen.autosave",
                  static_cast<unsigned long long>(Fnv1a64("/games/Genetics/norn.gen")));
    EXPECT_EQ(plain, folder + "/" + expected);
    // Two spellings of one path share a set, while a path that differs only in letter case gets
    // another.
    EXPECT_EQ(AutoSavePathFor(folder, "/games/./Genetics/../Genetics/norn.gen", ""), plain);
    EXPECT_NE(AutoSavePathFor(folder, "/games/Genetics/Norn.gen", ""), plain);

    const std::string mother = AutoSavePathFor(folder, "/eggs/pair.agents", "mother.gen");
    const std::string father = AutoSavePathFor(folder, "/eggs/pair.agents", "father.gen");
    EXPECT_NE(mother, father);
    EXPECT_NE(mother.find("Corvessa_pair_mother_"), std::string::npos);
    // Slashes in the inner name become underscores, so "../../x/y.gen" adds no folders to the
    // path.
    EXPECT_NE(AutoSavePathFor(folder, "/eggs/pair.agents", "../../x/y.gen").find("Corvessa_pair_.._.._x_y_"),
              std::string::npos);
    EXPECT_EQ(UntitledAutoSavePath(folder, 3), folder + "/Corvessa_untitled_3.gen.autosave");
}

TEST(AutoSave, a_set_is_written_with_a_crlf_side_file_and_deleted_whole)
{
    TempFolder folder;
    const std::string path = folder.File("Corvessa_norn_1.gen.autosave");
    WriteAutoSave({{1, 2, 3}, {9}, path, "/g/norn.gen", "Thu Dec 31 04:00:00 2026", "norn.gen"});
    EXPECT_TRUE(AutoSaveExists(path));
    EXPECT_EQ(ReadFileBytes(path), (ByteVector{1, 2, 3}));
    EXPECT_EQ(ReadFileBytes(path + ".captions.gno"), ByteVector{9});
    const ByteVector meta = ReadFileBytes(path + ".meta");
    EXPECT_EQ(std::string(meta.begin(), meta.end()),
              "/g/norn.gen\r\nThu Dec 31 04:00:00 2026\r\nnorn.gen\r\n");
    EXPECT_EQ(ReadAutoSaveMeta(path),
              (std::vector<std::string>{"/g/norn.gen", "Thu Dec 31 04:00:00 2026", "norn.gen"}));

    // No captions: an older caption file stays.
    WriteAutoSave({{4}, {}, path, "/g/norn.gen", "later", ""});
    EXPECT_EQ(ReadFileBytes(path + ".captions.gno"), ByteVector{9});
    DeleteAutoSaveSet(path);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(fs::exists(path + ".meta"));
    EXPECT_FALSE(fs::exists(path + ".captions.gno"));

    // A side file with bare line feeds and too few lines is still read, the missing entries being
    // filled up to three. Without the copy beside it, it does not count as an autosave.
    WriteFileBytes(path + ".meta", ByteVector{'x', '\n'});
    EXPECT_EQ(ReadAutoSaveMeta(path), (std::vector<std::string>{"x", "", ""}));
    EXPECT_FALSE(AutoSaveExists(path));
}

TEST(AutoSave, a_copy_that_cannot_be_written_writes_nothing_else)
{
    TempFolder folder;
    // The folder "missing" is not created, so the copy cannot be written; WriteAutoSave must
    // neither create the folder nor throw.
    const std::string path = (folder.Path() / "missing" / "set.gen.autosave").string();
    WriteAutoSave({{1}, {2}, path, "a", "b", "c"});
    EXPECT_FALSE(fs::exists(path + ".meta"));
    EXPECT_FALSE(fs::exists(path + ".captions.gno"));
}
