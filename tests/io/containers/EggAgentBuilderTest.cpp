/*
 * Builds egg agent files from small genomes and reads them back block by block to check names,
 * order, contents and tags. The main path runs from a set of options through the builder to a file
 * in a temporary folder, then through the block reader and a tag parser for the first block. Other
 * tests give the builder options or targets it must refuse, and check the exact message and that
 * nothing is left on disk.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "io/containers/EggAgentBuilder.h"
#include "model/Genome.h"
#include "model/GenomeWriter.h"
#include "model/genes/AppearanceGene.h"
#include "model/genes/GenusGene.h"
#include "support/GameVersions.h"
#include "support/PrayImages.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace
{

// Makes a genome that counts as genus 0, with a single head whose variety is the breed slot. Slot
// 0 leads to sprite names such as a00a and slot 1 to a00b. The other gene fields keep their
// defaults, and the expected file names in this file depend on them.
std::unique_ptr<Genome> NornGenome(std::uint8_t breed = 0)
{
    auto genome = std::make_unique<Genome>();
    genome->SetGameVersion(C3());
    genome->AddGene(std::make_unique<GenusGene>());
    auto head = std::make_unique<AppearanceGene>();
    head->SetVariety(breed);
    genome->AddGene(std::move(head));
    return genome;
}

// The tags of an "EGGS" block in file order.
struct EggTags
{
    std::vector<std::pair<std::string, std::int32_t>> integers;
    std::vector<std::pair<std::string, std::string>> strings;

    std::vector<std::string> StringNames() const
    {
        std::vector<std::string> names;
        for (const auto& tag : strings)
            names.push_back(tag.first);
        return names;
    }
    std::string String(const std::string& name) const
    {
        for (const auto& tag : strings)
        {
            if (tag.first == name)
                return tag.second;
        }
        return "<none>";
    }
};

// Reads a count and that many name and number pairs, then a second count and that many name and
// text pairs. Every text is preceded by its length.
EggTags ParseTags(const ByteVector& data)
{
    std::size_t at = 0;
    // Puts the number together from its lowest byte up, so the bytes 5, 1, 0, 0 give 5 + 256 =
    // 261. At the end of the data it stops, and the bytes not read count as zero.
    const auto u32 = [&]
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4 && at < data.size(); ++i)
            value |= static_cast<std::uint32_t>(data[at++]) << (8 * i);
        return value;
    };
    const auto text = [&]
    {
        const std::uint32_t length = u32();
        std::string value(data.begin() + static_cast<std::ptrdiff_t>(at),
                          data.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
        return value;
    };
    EggTags tags;
    for (std::uint32_t n = u32(); n > 0; --n)
    {
        // The name is read in a statement of its own because C++ doesn't fix the order in which
        // arguments are evaluated; with both reads in one call the value could be taken before the
        // name.
        std::string name = text();
        tags.integers.emplace_back(name, static_cast<std::int32_t>(u32()));
    }
    for (std::uint32_t n = u32(); n > 0; --n)
    {
        std::string name = text();
        tags.strings.emplace_back(name, text());
    }
    // All bytes must have been used, so extra data after the last tag is noticed.
    EXPECT_EQ(at, data.size());
    return tags;
}

// Sets the two names the builder insists on and leaves the rest at the defaults. Tests start from
// this and change only what they are about.
EggAgentOptions Smallest()
{
    EggAgentOptions options;
    options.eggName = "Norn egg";
    options.geneticsFileName = "norn1";
    return options;
}

// The result of a build as read back from disk. Block 0 is the one with the tags, and the files
// follow from index 1.
struct Built
{
    std::vector<PrayChunk> blocks;
    EggTags tags;

    // Starts at 1 to leave out the tag block.
    std::vector<std::string> FileNames() const
    {
        std::vector<std::string> names;
        for (std::size_t i = 1; i < blocks.size(); ++i)
            names.push_back(blocks[i].name);
        return names;
    }
};

// The output name is fixed, so a second build in the same folder replaces the first; the blocks
// are read before this returns, and earlier results stay usable.
Built Build(const TempFolder& folder, const Genome& genome, const EggAgentOptions& options)
{
    const std::string path = folder.File("egg.agents");
    std::string error;
    // The failure is recorded without leaving the function, since the ASSERT macros can only be
    // used in functions that return void.
    EXPECT_TRUE(BuildEggAgent(error, path, genome, options)) << error;
    Built built;
    built.blocks = ReadPrayBlocks(path);
    // The stored bytes are parsed as they are, which works because the tag block isn't packed. The
    // check for no blocks keeps a failed build from indexing an empty list.
    if (!built.blocks.empty())
        built.tags = ParseTags(built.blocks[0].storedData);
    return built;
}

} // namespace

TEST(EggAgentBuilder, the_smallest_egg_carries_its_genome_and_shows_the_breed_s_head)
{
    TempFolder folder;
    const auto genome = NornGenome();
    const Built built = Build(folder, *genome, Smallest());
    // Two blocks are required before either is indexed: the tags and the genome.
    ASSERT_EQ(built.blocks.size(), 2u);
    const PrayChunk& eggs = built.blocks[0];
    EXPECT_EQ(eggs.type, "EGGS");
    EXPECT_EQ(eggs.name, "Norn egg");
    EXPECT_EQ(eggs.flags, 0u);
    // With flags 0 the block is stored unpacked, so both sizes must agree. The genome block below
    // has flags 1 and is unpacked before it is compared.
    EXPECT_EQ(eggs.storedSize, eggs.unpackedSize);
    const PrayChunk& file = built.blocks[1];
    EXPECT_EQ(file.type, "FILE");
    EXPECT_EQ(file.name, "norn1.gen");
    EXPECT_EQ(file.flags, 1u);
    EXPECT_EQ(UnpackedData(file), SerializeGenomeDNA(*genome));

    // The dependency count covers only files carried in the egg. The head sprites are named in the
    // glyph tags below but not included, so the count is 1.
    EXPECT_EQ(
        built.tags.integers,
        (std::vector<std::pair<std::string, std::int32_t>>{
            {"Agent Type", 0}, {"Dependency Category 1", 3}, {"Dependency Count", 1}, {"Script Count", 0}}));
    // The tags come sorted by name. The gallery tags hold the stem and the glyph tags the full
    // file name: a00a for the male and a40a for the female of genus 0, slot 0.
    EXPECT_EQ(built.tags.strings, (std::vector<std::pair<std::string, std::string>>{
                                      {"Dependency 1", "norn1.gen"},
                                      {"Egg Animation String", "0"},
                                      {"Egg Gallery female", "a40a"},
                                      {"Egg Gallery male", "a00a"},
                                      {"Egg Glyph File", "a00a.c16"},
                                      {"Egg Glyph File 2", "a40a.c16"},
                                      {"Genetics File", "norn1"},
                                  }));
}

TEST(EggAgentBuilder, blank_and_custom_icons)
{
    TempFolder folder;
    // The pictures live outside the output folder, so the egg can only get them through the paths
    // in the options.
    TempFolder images;
    const std::string male = (images.Path() / "boy.c16").string();
    const std::string female = (images.Path() / "girl.s16").string();
    WriteFileBytes(male, BytesOf("boy"));
    WriteFileBytes(female, BytesOf("girl"));
    const auto genome = NornGenome();

    EggAgentOptions blank = Smallest();
    blank.blankIcon = true;
    // An animation string is set on purpose: a blank icon has to drop it along with the other tags
    // that start with Egg.
    blank.animationString = "1 2 3";
    Built built = Build(folder, *genome, blank);
    for (const std::string& name : built.tags.StringNames())
        EXPECT_NE(name.rfind("Egg", 0), 0u) << name;
    EXPECT_EQ(built.FileNames(), std::vector<std::string>{"norn1.gen"});

    // Without a female image the male one serves for both tags. Giving the same path twice also
    // stores the image once, so the first two rows expect the same result.
    const struct
    {
        const char* label;
        std::string female;
        std::vector<std::string> files;
        const char* femaleFile;
        const char* femaleStem;
    } rows[] = {
        {"male only", "", {"norn1.gen", "boy.c16"}, "boy.c16", "boy"},
        {"the same image twice", male, {"norn1.gen", "boy.c16"}, "boy.c16", "boy"},
        {"both", female, {"norn1.gen", "boy.c16", "girl.s16"}, "girl.s16", "girl"},
    };
    for (const auto& row : rows)
    {
        EggAgentOptions custom = Smallest();
        custom.customIcon = true;
        custom.maleImagePath = male;
        custom.femaleImagePath = row.female;
        custom.animationString = "4";
        built = Build(folder, *genome, custom);
        EXPECT_EQ(built.FileNames(), row.files) << row.label;
        EXPECT_EQ(built.tags.String("Egg Glyph File"), "boy.c16") << row.label;
        EXPECT_EQ(built.tags.String("Egg Gallery male"), "boy") << row.label;
        EXPECT_EQ(built.tags.String("Egg Glyph File 2"), row.femaleFile) << row.label;
        EXPECT_EQ(built.tags.String("Egg Gallery female"), row.femaleStem) << row.label;
        EXPECT_EQ(built.tags.String("Egg Animation String"), "4") << row.label;
        // Index 2 is the male image in every row: the tag block is 0 and the genome is 1.
        EXPECT_EQ(UnpackedData(built.blocks[2]), BytesOf("boy")) << row.label;
    }
}

TEST(EggAgentBuilder, a_crossed_egg_with_captions_and_breed_files)
{
    TempFolder folder;
    TempFolder images;
    TempFolder bodies;
    // Ten images of the mother's breed and one of the father's.
    for (const char* name : {"a00a.c16", "b00a.c16", "c00a.c16", "d00a.c16", "e00a.c16", "f00a.c16",
                             "g00a.c16", "h00a.c16", "i00a.c16", "j00a.c16", "a00b.c16"})
        WriteFileBytes(images.Path() / name, BytesOf(name));
    WriteFileBytes(bodies.Path() / "a00a.att", BytesOf("body"));
    const auto mother = NornGenome();
    // Gives the mother a caption, which the egg has to carry as norn1.gno.
    mother->GetAnnotations().SetNote(0, 0, 0, "genus", "");
    const auto father = NornGenome(1);

    EggAgentOptions options = Smallest();
    options.includeCaptions = true;
    options.includeBreedFiles = true;
    options.customIcon = true;
    // The chosen icon is also one of the breed images, so it must end up in the egg once and not
    // twice.
    options.maleImagePath = (images.Path() / "a00a.c16").string();
    options.imageFolders = {images.Path().string()};
    options.bodyDataFolders = {bodies.Path().string()};
    options.cross = true;
    options.fatherGeneticsFileName = "norn2";
    // The father is given in two forms. The bytes become the norn2.gen block, while the genome
    // object lets his breed be worked out, which brings in a00b.c16.
    options.fatherGenomeBytes = SerializeGenomeDNA(*father);
    options.fatherCaptionBytes = BytesOf("father captions");
    // A plain pointer without ownership, so father has to outlive the call to Build.
    options.fatherGenome = father.get();
    const Built built = Build(folder, *mother, options);

    // The order is mother's genome and captions, the father's, the images of her breed, those of
    // his, and then body data. The numbered tags count along this list: a00a.c16 is fifth and
    // a00a.att is sixteenth.
    EXPECT_EQ(built.FileNames(), (std::vector<std::string>{"norn1.gen", "norn1.gno", "norn2.gen", "norn2.gno",
                                                           "a00a.c16", "b00a.c16", "c00a.c16", "d00a.c16",
                                                           "e00a.c16", "f00a.c16", "g00a.c16", "h00a.c16",
                                                           "i00a.c16", "j00a.c16", "a00b.c16", "a00a.att"}));
    // Block 4 is norn2.gno, since the tag block holds index 0.
    EXPECT_EQ(UnpackedData(built.blocks[4]), options.fatherCaptionBytes);
    EXPECT_EQ(built.tags.String("Mother Genetics File"), "norn1");
    EXPECT_EQ(built.tags.String("Father Genetics File"), "norn2");
    EXPECT_EQ(built.tags.String("Dependency 16"), "a00a.att");
    const std::vector<std::string> names = built.tags.StringNames();
    const auto position = [&names](const std::string& name)
    { return std::find(names.begin(), names.end(), name); };
    // Tags are sorted as text, so 10 comes before 2 because the character 1 sorts before 2. The
    // number pairs follow the same rule, which puts category 10 right after category 1.
    EXPECT_LT(position("Dependency 10"), position("Dependency 2"));
    EXPECT_EQ(built.tags.integers[1].first, "Dependency Category 1");
    EXPECT_EQ(built.tags.integers[2].first, "Dependency Category 10");
    // Returns -1 for a missing tag, a value none of the checks below expect.
    const auto category = [&built](const std::string& name)
    {
        for (const auto& [tag, value] : built.tags.integers)
        {
            if (tag == name)
                return value;
        }
        return -1;
    };
    // The categories follow the kind of file: 3 for the genome, 2 for the image in place 5 and 4
    // for the body data in place 16.
    EXPECT_EQ(category("Dependency Category 1"), 3);
    EXPECT_EQ(category("Dependency Category 5"), 2);
    EXPECT_EQ(category("Dependency Category 16"), 4);
}

TEST(EggAgentBuilder, a_refused_build_writes_nothing)
{
    TempFolder images;
    const std::string picture = (images.Path() / "egg.c16").string();
    WriteFileBytes(picture, BytesOf("egg"));
    // 124 letters and the four of .c16 make 128 bytes, one more than a block name can hold.
    const std::string longPicture = (images.Path() / (std::string(124, 'p') + ".c16")).string();
    WriteFileBytes(longPicture, BytesOf("egg"));
    const auto genome = NornGenome();
    Genome empty;
    empty.SetGameVersion(C3());
    // Each row changes the smallest valid options just enough to reach one refusal. Order matters
    // where two things are wrong: with both names cleared the egg name is reported. The father's
    // name is compared without case, and his genome object alone is not enough when the bytes are
    // missing.
    const struct
    {
        const char* label;
        std::function<void(EggAgentOptions&)> change;
        const Genome* genome;
        std::string error;
    } rows[] = {
        {"no names",
         [](EggAgentOptions& o)
         {
             o.eggName.clear();
             o.geneticsFileName.clear();
         },
         genome.get(), "Egg name is required."},
        {"no genetics name", [](EggAgentOptions& o) { o.geneticsFileName.clear(); }, genome.get(),
         "Genetics file name is required."},
        {"no genes", [](EggAgentOptions&) {}, &empty,
         "Failed to serialize genome: Cannot serialize a genome with no genes"},
        {"father without bytes",
         [&](EggAgentOptions& o)
         {
             // The genome object is set but the bytes are left empty, so this row shows that the
             // check is on the bytes.
             o.cross = true;
             o.fatherGeneticsFileName = "dad";
             o.fatherGenome = genome.get();
         },
         genome.get(), "Crossover requires a second (father) genome."},
        {"father of the same name",
         [](EggAgentOptions& o)
         {
             o.cross = true;
             o.fatherGeneticsFileName = "norn1";
             // One byte is enough to get past the check for a missing father and reach the one on
             // names.
             o.fatherGenomeBytes = {1};
         },
         genome.get(), "The father genome must have a different file name than the mother."},
        {"father of the same name in other case",
         [](EggAgentOptions& o)
         {
             o.cross = true;
             o.fatherGeneticsFileName = "NORN1";
             o.fatherGenomeBytes = {1};
         },
         genome.get(), "The father genome must have a different file name than the mother."},
        {"genetics name with a zero byte",
         [](EggAgentOptions& o) { o.geneticsFileName = std::string("no\0rn", 5); }, genome.get(),
         "The block name holds a zero byte, which a PRAY file reads as its end: no\\0rn.gen"},
        {"genetics name one byte too long",
         [](EggAgentOptions& o) { o.geneticsFileName = std::string(124, 'g'); }, genome.get(),
         "The block name is longer than the 127 bytes a PRAY file can hold: " + std::string(124, 'g') +
             ".gen"},
        {"image name one byte too long",
         [&](EggAgentOptions& o)
         {
             o.customIcon = true;
             o.maleImagePath = longPicture;
         },
         genome.get(),
         "The block name is longer than the 127 bytes a PRAY file can hold: " + std::string(124, 'p') +
             ".c16"},
        {"custom icon without image", [](EggAgentOptions& o) { o.customIcon = true; }, genome.get(),
         "A custom egg image is required."},
        {"custom icon missing",
         [&](EggAgentOptions& o)
         {
             o.customIcon = true;
             o.maleImagePath = images.File("gone.c16");
         },
         genome.get(), "Failed to read image file: " + images.File("gone.c16")},
        {"female icon missing",
         [&](EggAgentOptions& o)
         {
             o.customIcon = true;
             o.maleImagePath = picture;
             // The male image is readable, so the build gets as far as the female path, which is a
             // folder and can't be read as a file.
             o.femaleImagePath = images.Path().string();
         },
         genome.get(), "Failed to read image file: " + images.Path().string()},
        {"no breed files even with a custom image",
         [&](EggAgentOptions& o)
         {
             o.customIcon = true;
             o.maleImagePath = picture;
             o.includeBreedFiles = true;
             // The folder does hold pictures, but neither name fits the breed scheme, and the
             // custom image doesn't count as a breed file.
             o.imageFolders = {images.Path().string()};
         },
         genome.get(),
         "No matching images or body data were found for this breed in the game directories. The breed may "
         "not be "
         "installed."},
    };
    TempFolder folder;
    for (const auto& row : rows)
    {
        EggAgentOptions options = Smallest();
        row.change(options);
        // Starts with an old message to show that a refusal replaces the text and doesn't add to
        // it.
        std::string error = "stale";
        EXPECT_FALSE(BuildEggAgent(error, folder.File("egg.agents"), *row.genome, options)) << row.label;
        EXPECT_EQ(error, row.error) << row.label;
    }
    // Checked once after all rows: neither an egg nor a temporary file may have been created by
    // any of them.
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST(EggAgentBuilder, a_write_that_fails_at_the_end_leaves_no_temporary_file)
{
    TempFolder folder;
    const std::string occupied = folder.File("egg.agents");
    // The target is a folder with something in it, so the finished temporary file can't be moved
    // over it. The failure therefore comes at the last step, when there is already a file to clean
    // up.
    fs::create_directories(fs::path(occupied) / "inside");
    std::string error;
    EXPECT_FALSE(BuildEggAgent(error, occupied, *NornGenome(), Smallest()));
    EXPECT_EQ(error, "Failed to replace output file: " + occupied + ": Is a directory");
    // The folder in the way and its contents must still be there after the failed move.
    EXPECT_TRUE(fs::is_directory(fs::path(occupied) / "inside"));
    EXPECT_FALSE(fs::exists(occupied + ".tmp"));

    // Here the parent folder doesn't exist, so the failure comes earlier, on opening the temporary
    // file; the message names that path, with .tmp at its end.
    const std::string missing = folder.File("none/egg.agents");
    EXPECT_FALSE(BuildEggAgent(error, missing, *NornGenome(), Smallest()));
    EXPECT_EQ(error, "Failed to open output file: " + missing + ".tmp: No such file or directory");
}

TEST(EggAgentBuilder, a_long_egg_name_is_cut_to_the_block_name_field)
{
    TempFolder folder;
    EggAgentOptions options = Smallest();
    // An egg name of 200 characters is shortened to the 127 a block name can hold, whereas a file
    // name that is too long makes the build fail.
    options.eggName = std::string(200, 'e');
    const Built built = Build(folder, *NornGenome(), options);
    ASSERT_FALSE(built.blocks.empty());
    EXPECT_EQ(built.blocks[0].name, std::string(127, 'e'));
}
