/*
 * Builds small genomes and folders of sprite files in memory and on disk, then checks which breed
 * a genome maps to and which files belong to that breed. A genome's genus gene and its region 0
 * appearance genes decide the genus and breed slot, the slot becomes a letter, and genus and
 * letter together select file names. The later tests vary the folders to pin down case handling,
 * sorting and which folder wins.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "io/containers/BreedFiles.h"
#include "model/Genome.h"
#include "model/genes/AppearanceGene.h"
#include "model/genes/GenusGene.h"
#include "support/GameVersions.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace
{

struct Head
{
    std::uint8_t region;
    std::uint8_t genus;
    std::uint8_t variety;
};

// A negative creatureGenus leaves out the genus gene, which the breed lookup then has to treat as
// genus 0. The appearance genes keep the order of the list, so a row can test which of two heads
// is chosen.
std::unique_ptr<Genome> BreedGenome(int creatureGenus, std::initializer_list<Head> appearances)
{
    auto genome = std::make_unique<Genome>();
    genome->SetGameVersion(C3());
    if (creatureGenus >= 0)
    {
        auto genus = std::make_unique<GenusGene>();
        genus->SetGenus(static_cast<std::uint8_t>(creatureGenus));
        genome->AddGene(std::move(genus));
    }
    for (const Head& head : appearances)
    {
        auto gene = std::make_unique<AppearanceGene>();
        gene->SetRegion(head.region);
        gene->SetGenus(head.genus);
        gene->SetVariety(head.variety);
        genome->AddGene(std::move(gene));
    }
    return genome;
}

void Touch(const fs::path& path)
{
    WriteFileBytes(path, {1});
}

std::vector<std::string> Names(const std::vector<std::string>& paths)
{
    std::vector<std::string> names;
    for (const std::string& path : paths)
        names.push_back(fs::path(path).filename().string());
    return names;
}

} // namespace

TEST(BreedFiles, breed_letters)
{
    // Slots 0 to 25 become one lower-case letter; from 26 on the slot is written in upper-case
    // hex, so 26 gives 1A and 255 gives FF. Slot 256 is 100 in hex and is expected as its first
    // two digits.
    const struct
    {
        std::uint32_t slot;
        const char* letter;
    } rows[] = {{0, "a"}, {7, "h"}, {25, "z"}, {26, "1A"}, {254, "FE"}, {255, "FF"}, {256, "10"}};
    for (const auto& row : rows)
        EXPECT_EQ(FormatBreedLetter(row.slot), row.letter) << row.slot;
}

TEST(BreedFiles, the_breed_is_the_head_of_the_creature_s_own_genus)
{
    // In a stem such as a20h the first digit is the genus, and the female stem adds 4 to it,
    // giving a60h. The ettin row skips {1, 2, 3} because its region is not 0 and {0, 0, 5} because
    // its genus differs, then takes variety 7, the letter h. Without a head of its own genus the
    // first region 0 gene counts, and without any head the slot is 0.
    const struct
    {
        const char* label;
        std::unique_ptr<Genome> genome;
        std::uint32_t genus;
        std::uint32_t slot;
        const char* male;
        const char* female;
    } rows[] = {
        {"ettin", BreedGenome(2, {{1, 2, 3}, {0, 0, 5}, {0, 2, 7}}), 2, 7, "a20h", "a60h"},
        {"no head of its genus", BreedGenome(1, {{0, 0, 5}, {0, 2, 7}}), 1, 5, "a10f", "a50f"},
        {"no genus gene", BreedGenome(-1, {{0, 0, 9}}), 0, 9, "a00j", "a40j"},
        {"no head", BreedGenome(3, {{2, 3, 9}}), 3, 0, "a30a", "a70a"},
        {"slot 26", BreedGenome(0, {{0, 0, 26}}), 0, 26, "a001A", "a401A"},
    };
    for (const auto& row : rows)
    {
        const BreedInfo breed = DetermineGenomeBreed(*row.genome);
        EXPECT_TRUE(breed.valid) << row.label;
        EXPECT_EQ(breed.genus, row.genus) << row.label;
        EXPECT_EQ(breed.breedSlot, row.slot) << row.label;
        EXPECT_EQ(breed.breedLetter, FormatBreedLetter(row.slot)) << row.label;
        EXPECT_EQ(breed.maleHeadStem, row.male) << row.label;
        EXPECT_EQ(breed.femaleHeadStem, row.female) << row.label;
        EXPECT_EQ(breed.maleHeadFile, std::string(row.male) + ".c16") << row.label;
        EXPECT_EQ(breed.femaleHeadFile, std::string(row.female) + ".c16") << row.label;
    }
}

TEST(BreedFiles, file_names_match_by_the_engine_s_scheme_in_any_case)
{
    // Accepted names have a part letter up to q, a digit of 0 or 4 for genus 0, a digit, and the
    // breed's letter. So r00a, a80a, a0xa and a00b each break one position. The two spellings of
    // c40a.att need a file system that tells case apart.
    TempFolder folder;
    for (const char* name :
         {"a00a.c16", "q49a.s32", "B00A.C16", "c40a.att", "C40A.ATT", "r00a.c16", "a80a.c16", "a0xa.c16",
          "a00b.c16", "a00.c16", "a00aaa.c16", "a00a", "a00a.txt", "a00a.c16.bak"})
        Touch(folder.Path() / name);
    // A directory with a matching name must not be returned, while a symbolic link to a regular
    // file must be.
    fs::create_directory(folder.Path() / "d00a.c16");
    fs::create_symlink(folder.Path() / "a00a.c16", folder.Path() / "e00a.c16");
    const auto genome = BreedGenome(0, {{0, 0, 0}});
    const std::vector<std::string> sprites =
        FindBreedFiles(*genome, {folder.Path().string()}, SpriteFileExtensions());
    // Upper-case letters sort before lower-case ones, so B00A.C16 comes ahead of a00a.c16.
    EXPECT_EQ(Names(sprites), (std::vector<std::string>{"B00A.C16", "a00a.c16", "e00a.c16", "q49a.s32"}));
    EXPECT_EQ(sprites.front(), (folder.Path() / "B00A.C16").string());
    // One name in two cases is one file to the game.
    EXPECT_EQ(Names(FindBreedFiles(*genome, {folder.Path().string()}, {"ATT"})),
              std::vector<std::string>{"C40A.ATT"});
}

TEST(BreedFiles, every_breed_of_the_genus_counts_and_earlier_folders_win)
{
    TempFolder first;
    TempFolder second;
    for (const char* name : {"b00a.c16", "a00a.c16", "a101A.c16"})
        Touch(first.Path() / name);
    // Of these only c00c.c16 is expected: A00A.c16 repeats a name the first folder already has,
    // c00h is slot 7, which no gene here uses, and c10b belongs to genus 1.
    for (const char* name : {"A00A.c16", "c00c.c16", "c00h.c16", "c10b.c16"})
        Touch(second.Path() / name);
    // A body of breed c beside a head of breed a; genus 1 genes do not count for a genus 0 creature.
    const auto genome = BreedGenome(0, {{0, 0, 0}, {1, 0, 2}, {1, 1, 1}});
    // The empty folder name and the folder that doesn't exist are passed over without ending the
    // search.
    const std::vector<std::string> found = FindBreedFiles(
        *genome, {"", first.Path().string(), (first.Path() / "missing").string(), second.Path().string()},
        {"c16"});
    EXPECT_EQ(found, (std::vector<std::string>{(first.Path() / "a00a.c16").string(),
                                               (first.Path() / "b00a.c16").string(),
                                               (second.Path() / "c00c.c16").string()}));
    // Variety 26 is the two-character letter 1A, so genus 1 gives the name a101A.
    const auto ettin = BreedGenome(1, {{0, 1, 26}});
    EXPECT_EQ(Names(FindBreedFiles(*ettin, {first.Path().string()}, {"c16"})),
              std::vector<std::string>{"a101A.c16"});
}
