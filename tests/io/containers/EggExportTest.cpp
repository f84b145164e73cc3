/*
 * Checks how a moniker for an egg avoids the ones already taken. WriteEgg chooses a moniker and
 * stores it in an egg on disk, so each egg written can turn away later ChooseEggMoniker calls. The
 * same genome bytes are used throughout, so without a clash the choice comes out the same, and a
 * different result shows that a reservation was seen.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "io/containers/EggExport.h"
#include "io/containers/EggFile.h"
#include "support/TempFolder.h"

namespace
{

// Begins with 'dna2' because WriteEggFile refuses a mother genome without a known marker.
const ByteVector Dna{'d', 'n', 'a', '2', 1, 2, 3};

std::string WriteEgg(const std::string& path, const std::string& eggsFolder = "",
                     const std::string& genetics = "")
{
    const std::string moniker = ChooseEggMoniker(Dna, path, eggsFolder, genetics);
    EggFileContents contents;
    contents.motherMoniker = moniker;
    contents.motherGenome = Dna;
    std::string error;
    EXPECT_TRUE(WriteEggFile(error, path, contents)) << error;
    return moniker;
}

} // namespace

TEST(EggExport, rewriting_one_egg_keeps_its_moniker_and_another_egg_gets_a_new_one)
{
    TempFolder folder;
    const std::string first = WriteEgg(folder.File("a.egg"));
    EXPECT_EQ(first, GenerateEggMoniker(Dna, nullptr));
    // The folder now holds an egg with this moniker, but the file about to be overwritten does not
    // count against itself.
    EXPECT_EQ(WriteEgg(folder.File("a.egg")), first);
    const std::string second = WriteEgg(folder.File("b.egg"));
    EXPECT_FALSE(second.empty());
    EXPECT_NE(second, first);
}

TEST(EggExport, monikers_in_use_come_from_both_egg_folders_and_the_genetics_folder)
{
    TempFolder destination;
    TempFolder eggs;
    TempFolder genetics;
    const std::string first = GenerateEggMoniker(Dna, nullptr);

    // An egg with an upper-case extension reserves nothing.
    WriteEgg(destination.File("other.EGG"));
    EXPECT_EQ(ChooseEggMoniker(Dna, destination.File("new.egg"), "", ""), first);

    WriteEgg(eggs.File("kept.egg"));
    EXPECT_NE(ChooseEggMoniker(Dna, destination.File("new.egg"), eggs.Path().string(), ""), first);

    // In this folder the moniker is given by the file name, not by an egg header.
    WriteFileBytes(genetics.Path() / (first + ".gen"), Dna);
    EXPECT_NE(ChooseEggMoniker(Dna, destination.File("new.egg"), "", genetics.Path().string()), first);

    // A two-parent egg reserves its father's moniker as well.
    TempFolder parents;
    EggFileContents twoParents;
    twoParents.motherMoniker = "othr";
    twoParents.motherGenome = Dna;
    twoParents.fatherMoniker = first;
    twoParents.fatherGenome = Dna;
    std::string error;
    ASSERT_TRUE(WriteEggFile(error, parents.File("pair.egg"), twoParents)) << error;
    EXPECT_NE(ChooseEggMoniker(Dna, destination.File("new.egg"), parents.Path().string(), ""), first);
}
