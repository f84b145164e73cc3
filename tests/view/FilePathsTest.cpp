/*
 * Checks three path helpers with tables of inputs and expected results: making a path full and
 * normal, adding a default extension, and telling multi-genome containers by extension. Only the
 * first needs a real folder, because its answer depends on symbolic links on disk.
 */
#include "view/FilePaths.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

TEST(FilePaths, a_recent_path_is_full_and_has_one_spelling)
{
    // "link/.." leads above the link's target, where the system goes, not back to "a".
    const TempFolder folder;
    // The temporary folder may itself be reached through a link. Without its resolved form the
    // expected paths could differ from the results.
    const std::filesystem::path root = std::filesystem::canonical(folder.Path());
    std::filesystem::create_directories(root / "a");
    std::filesystem::create_directories(root / "b" / "c" / "d");
    // A relative target counts from the link's own folder, so "../b/c" in "a" means root/b/c.
    std::filesystem::create_directory_symlink("../b/c", root / "a" / "link");
    std::filesystem::create_directory_symlink("../nowhere", root / "a" / "gone");
    const std::string a = (root / "a").string();
    const std::string b = (root / "b").string();
    struct Case
    {
        std::string path;
        std::string expected;
    };
    // For "a/link/d/../../x.gen" the link gives b/c/d, and two steps up give b/x.gen. Behind the
    // dangling link the dots stay, and an empty path stays empty instead of becoming the base
    // folder.
    const Case cases[] = {
        {"c3-lilo.gen", "/home/me/genomes/c3-lilo.gen"},
        {"./c3-lilo.gen", "/home/me/genomes/c3-lilo.gen"},
        {"../other/c1-mum1.gen", "/home/me/other/c1-mum1.gen"},
        {"/data//genomes/./c3-lilo.gen", "/data/genomes/c3-lilo.gen"},
        {"/data/genomes/old/../c3-lilo.gen", "/data/genomes/c3-lilo.gen"},
        {"/data/genomes/", "/data/genomes"},
        {"/", "/"},
        {"/..", "/"},
        {"", ""},
        {a + "/link/../x.gen", b + "/x.gen"},
        {a + "/link/d/../../x.gen", b + "/x.gen"},
        {a + "/gone/../x.gen", a + "/gone/../x.gen"},
        {a + "/gone/../../x.gen", a + "/gone/../../x.gen"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FullNormalPath(c.path, "/home/me/genomes"), c.expected) << c.path;
}

TEST(FilePaths, a_saved_name_without_an_extension_gets_the_filter_one)
{
    struct Case
    {
        const char* typed;
        const char* expected;
    };
    // A lone trailing dot is completed, not doubled. Dots in a folder name or at the start of the
    // file name do not count as an extension.
    const Case cases[] = {
        {"/home/me/mynorn", "/home/me/mynorn.gen"},
        {"/home/me/mynorn.", "/home/me/mynorn.gen"},
        {"/home/me/mynorn.gen", "/home/me/mynorn.gen"},
        {"/home/me/mynorn.GEN", "/home/me/mynorn.GEN"},
        {"/home/me/mynorn.backup", "/home/me/mynorn.backup"},
        {"/home/my.folder/mynorn", "/home/my.folder/mynorn.gen"},
        {"/home/me/.mynorn", "/home/me/.mynorn.gen"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithDefaultExtension(c.typed, ".gen"), c.expected) << c.typed;
}

TEST(FilePaths, several_genome_containers_are_told_by_their_extension_in_any_case)
{
    EXPECT_TRUE(IsMultiGenomeContainerPath("/games/Ball.Agents"));
    EXPECT_TRUE(IsMultiGenomeContainerPath("/games/twins.EGG"));
    EXPECT_FALSE(IsMultiGenomeContainerPath("/games/Alpha.creature"));
    EXPECT_FALSE(IsMultiGenomeContainerPath("/games/my.egg/Alpha.gen"));
    EXPECT_FALSE(IsMultiGenomeContainerPath("/games/.agents"));
}
