/*
 * Builds an egg agent as one PRAY file: a block of tags describing the egg, then the files it
 * needs, each in a compressed block. BuildEggAgent checks the options, gathers the files in memory
 * in a DependencyList, derives the tags from that list and then hands all blocks to
 * WriteEggAgentFile. The tags count and number the dependencies, so they must be made after the
 * last one is added. A failure while gathering returns before any output is begun.
 */
#include "io/containers/EggAgentBuilder.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "io/AtomicFile.h"
#include "io/containers/BreedFiles.h"
#include "io/containers/ContainerFileReader.h"
#include "io/containers/LittleEndian.h"
#include "io/containers/PrayFile.h"
#include "model/CaptionFile.h"
#include "model/Genome.h"
#include "model/GenomeWriter.h"
#include "utils/AsciiText.h"

namespace
{

std::string FileNameOf(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

// Cuts at the last dot only: "a.b.c16" gives "a.b", and a name without a dot stays whole.
std::string StemOf(const std::string& fileName)
{
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

// The length goes first and no terminator follows: "ab" becomes 02 00 00 00 61 62.
void AppendText(ByteVector& bytes, const std::string& text)
{
    AppendU32LE(bytes, static_cast<std::uint32_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// The files of one build: the dependency list and the names the carried image and body-data
// files have taken.
class DependencyList
{
public:
    // Keeps a reference to the caller's text, which must outlive the list; AddFile reports its
    // failures there.
    explicit DependencyList(std::string& errorText) : errorText(errorText) {}

    // Appends without looking at namesTaken; AddFile makes that check before it calls here.
    void Add(std::string fileName, std::int32_t category, ByteVector data)
    {
        dependencies.push_back({std::move(fileName), category, std::move(data)});
    }

    // Carries a file from disk unless a file of its name is carried already.
    bool AddFile(const std::string& path, std::int32_t category, const std::string& kind)
    {
        std::string name = FileNameOf(path);
        // Names are compared without their folders and the first one wins: after "a/x.c16",
        // "b/x.c16" is passed over and still counts as success.
        if (!namesTaken.insert(name).second)
            return true;
        ByteVector data;
        std::string readError;
        if (!ReadWholeContainerFile(path, data, "", readError))
        {
            errorText = "Failed to read " + kind + " file: " + path;
            return false;
        }
        Add(std::move(name), category, std::move(data));
        return true;
    }

    bool AddFiles(const std::vector<std::string>& paths, std::int32_t category, const std::string& kind)
    {
        // Stops at the first file that fails, so the message names that one. An empty list
        // succeeds.
        return std::all_of(paths.begin(), paths.end(),
                           [&](const std::string& path) { return AddFile(path, category, kind); });
    }

    const std::vector<AgentDependency>& Get() const { return dependencies; }

private:
    std::string& errorText;
    // The order here sets both the order of the FILE blocks and the numbers in the dependency
    // tags.
    std::vector<AgentDependency> dependencies;
    std::set<std::string> namesTaken;
};

// File names for the icon tags. With a blank icon both stay empty and no tag is made from them.
struct IconFiles
{
    std::string male;
    std::string female;
};

bool WriteEggAgentFile(std::string& errorText, const std::string& outputPath,
                       const std::vector<PrayOutputBlock>& blocks)
{
    // Everything is written to a temporary file first; the early returns below never reach Commit,
    // so the file at outputPath is not replaced by a partial one.
    TemporaryFile file(outputPath);
    if (!file.IsOpen())
    {
        errorText = "Failed to open output file: " + file.GetFailureOr(file.GetPath());
        return false;
    }
    // A write that fails makes every later one fail, so the first block reports a failed magic.
    static constexpr std::uint8_t Magic[] = {'P', 'R', 'A', 'Y'};
    file.Write(Magic);
    ByteVector header;
    ByteVector compressed;
    for (const PrayOutputBlock& block : blocks)
    {
        // Points at the bytes that will be stored: the block's own, or the shared compressed
        // buffer, which holds them only until the next compressed block.
        const ByteVector* data = &block.data;
        if (block.compress)
        {
            if (CompressPrayData(block.data, compressed) != 0)
            {
                errorText = "zlib compression failed for chunk: " + block.name;
                return false;
            }
            data = &compressed;
        }
        header.clear();
        // The header holds the stored size, then the uncompressed size. A block of 100 bytes
        // packed into 60 gets 60, 100 and the flag; an unpacked one gets 100, 100 and 0.
        AppendPrayChunkHeader(
            header, block.type, MakePrayNameField(block.name), static_cast<std::uint32_t>(data->size()),
            static_cast<std::uint32_t>(block.data.size()), block.compress ? PrayCompressedFlag : 0);
        if (!file.Write(header) || !file.Write(*data))
        {
            errorText = "Failed to write chunk: " + block.name + ": " + file.GetFailureOr(file.GetPath());
            return false;
        }
    }
    // Closing can still fail after every write succeeded, so it is checked before the new file
    // takes the old one's place.
    if (!file.Close())
    {
        errorText = "Failed to finalize output file: " + file.GetFailureOr(file.GetPath());
        return false;
    }
    if (!file.Commit())
    {
        errorText = "Failed to replace output file: " + file.GetFailureOr(outputPath);
        return false;
    }
    return true;
}

} // namespace

ByteVector SerializeEggTags(std::vector<std::pair<std::string, std::int32_t>> integerTags,
                            std::vector<std::pair<std::string, std::string>> stringTags)
{
    // Names are compared as text, so "Dependency 10" comes before "Dependency 2". Equal names
    // would have no fixed order, as std::sort is not stable; the tags BuildEggAgent makes all have
    // different names.
    const auto byName = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::sort(integerTags.begin(), integerTags.end(), byName);
    std::sort(stringTags.begin(), stringTags.end(), byName);
    ByteVector bytes;
    // Each group starts with its count, written even when it is 0, so a reader knows where the
    // strings begin.
    AppendU32LE(bytes, static_cast<std::uint32_t>(integerTags.size()));
    for (const auto& [name, value] : integerTags)
    {
        AppendText(bytes, name);
        // The cast keeps the bits of a negative value: -1 is stored as FF FF FF FF.
        AppendU32LE(bytes, static_cast<std::uint32_t>(value));
    }
    AppendU32LE(bytes, static_cast<std::uint32_t>(stringTags.size()));
    for (const auto& [name, value] : stringTags)
    {
        AppendText(bytes, name);
        AppendText(bytes, value);
    }
    return bytes;
}

bool BuildEggAgent(std::string& errorText, const std::string& outputPath, const Genome& genome,
                   const EggAgentOptions& options)
{
    errorText.clear();
    if (options.eggName.empty())
    {
        errorText = "Egg name is required.";
        return false;
    }
    if (options.geneticsFileName.empty())
    {
        errorText = "Genetics file name is required.";
        return false;
    }
    std::string serializerError;
    ByteVector genomeBytes = SerializeGenomeDNA(genome, &serializerError);
    // Empty output is taken as the sign of failure, with the serializer's own text as the reason.
    if (genomeBytes.empty())
    {
        errorText = "Failed to serialize genome: " + serializerError;
        return false;
    }

    DependencyList dependencies(errorText);
    // The genome is added first and so becomes dependency 1. The block name carries ".gen", while
    // the "Genetics File" tag below holds the same name without it.
    dependencies.Add(options.geneticsFileName + ".gen", AgentDependency::Genetics, std::move(genomeBytes));
    if (options.includeCaptions)
    {
        ByteVector captions =
            SerializeCaptionFile(genome.GetCaptionFile().GetLayout(), genome.GetGameVersion(),
                                 genome.GetAnnotations(), &genome.GetRuleNotes());
        // A genome whose captions serialize to nothing simply gets no ".gno" file; that is no
        // error.
        if (!captions.empty())
            dependencies.Add(options.geneticsFileName + ".gno", AgentDependency::Genetics,
                             std::move(captions));
    }
    if (options.cross)
    {
        // Both are needed: the name goes into a tag and a block name, the bytes into the block.
        if (options.fatherGeneticsFileName.empty() || options.fatherGenomeBytes.empty())
        {
            errorText = "Crossover requires a second (father) genome.";
            return false;
        }
        // The game unpacks both into one folder of a file system that ignores case.
        if (EqualsIgnoreCaseAscii(options.fatherGeneticsFileName, options.geneticsFileName))
        {
            errorText = "The father genome must have a different file name than the mother.";
            return false;
        }
        dependencies.Add(options.fatherGeneticsFileName + ".gen", AgentDependency::Genetics,
                         options.fatherGenomeBytes);
        if (options.includeCaptions && !options.fatherCaptionBytes.empty())
            dependencies.Add(options.fatherGeneticsFileName + ".gno", AgentDependency::Genetics,
                             options.fatherCaptionBytes);
    }

    IconFiles icon;
    // A blank icon wins when both options are set, and the image paths are then ignored.
    if (options.customIcon && !options.blankIcon)
    {
        if (options.maleImagePath.empty())
        {
            errorText = "A custom egg image is required.";
            return false;
        }
        // Added before the breed files, so if one of those has the same name, the custom image is
        // the one carried.
        if (!dependencies.AddFile(options.maleImagePath, AgentDependency::Image, "image"))
            return false;
        icon.male = FileNameOf(options.maleImagePath);
        // One image serves both sexes unless a female one is given.
        icon.female = icon.male;
        if (!options.femaleImagePath.empty())
        {
            if (!dependencies.AddFile(options.femaleImagePath, AgentDependency::Image, "image"))
                return false;
            icon.female = FileNameOf(options.femaleImagePath);
        }
    }
    else if (!options.blankIcon)
    {
        // Only the names are taken here; this branch adds no image to the dependencies.
        const BreedInfo breed = DetermineGenomeBreed(genome);
        icon.male = breed.maleHeadFile;
        icon.female = breed.femaleHeadFile;
    }

    if (options.includeBreedFiles)
    {
        const std::vector<std::string> bodyDataExtensions = {"att"};
        std::vector<std::string> images =
            FindBreedFiles(genome, options.imageFolders, SpriteFileExtensions());
        std::vector<std::string> bodyData =
            FindBreedFiles(genome, options.bodyDataFolders, bodyDataExtensions);
        // Without fatherGenome a cross still builds, with the mother's breed files alone. When
        // both parents share a breed, the repeated names are dropped later by AddFile.
        if (options.cross && options.fatherGenome)
        {
            const auto fatherImages =
                FindBreedFiles(*options.fatherGenome, options.imageFolders, SpriteFileExtensions());
            const auto fatherBodyData =
                FindBreedFiles(*options.fatherGenome, options.bodyDataFolders, bodyDataExtensions);
            images.insert(images.end(), fatherImages.begin(), fatherImages.end());
            bodyData.insert(bodyData.end(), fatherBodyData.begin(), fatherBodyData.end());
        }
        // One kind of file is enough to go on; only finding neither stops the build.
        if (images.empty() && bodyData.empty())
        {
            errorText = "No matching images or body data were found for this breed in the game directories. "
                        "The breed may not be installed.";
            return false;
        }
        if (!dependencies.AddFiles(images, AgentDependency::Image, "image") ||
            !dependencies.AddFiles(bodyData, AgentDependency::BodyData, "body data"))
            return false;
    }

    // This is a reference into the list, so nothing may be added from here on: the count, the tags
    // and the blocks must all see the same entries.
    const std::vector<AgentDependency>& carried = dependencies.Get();
    // A "Dependency" tag must name its FILE block exactly.
    for (const AgentDependency& dependency : carried)
    {
        if (!CheckPrayBlockName(dependency.fileName, errorText))
            return false;
    }
    std::vector<std::pair<std::string, std::int32_t>> integerTags = {
        {"Agent Type", 0},
        {"Dependency Count", static_cast<std::int32_t>(carried.size())},
        {"Script Count", 0},
    };
    std::vector<std::pair<std::string, std::string>> stringTags;
    for (std::size_t i = 0; i < carried.size(); ++i)
    {
        // Numbers start at 1 and tie two tags together: the entry at index 0 gives "Dependency 1"
        // with its name and "Dependency Category 1" with its category.
        const std::string number = std::to_string(i + 1);
        integerTags.emplace_back("Dependency Category " + number, carried[i].category);
        stringTags.emplace_back("Dependency " + number, carried[i].fileName);
    }
    stringTags.emplace_back("Genetics File", options.geneticsFileName);
    if (options.cross)
    {
        // In a cross the mother's name stands in two tags, here and in "Genetics File" above.
        stringTags.emplace_back("Mother Genetics File", options.geneticsFileName);
        stringTags.emplace_back("Father Genetics File", options.fatherGeneticsFileName);
    }
    if (!options.blankIcon)
    {
        stringTags.emplace_back("Egg Glyph File", icon.male);
        stringTags.emplace_back("Egg Glyph File 2", icon.female);
        // The gallery tags take the name without its extension: "x.c16" gives "x".
        stringTags.emplace_back("Egg Gallery male", StemOf(icon.male));
        stringTags.emplace_back("Egg Gallery female", StemOf(icon.female));
        stringTags.emplace_back("Egg Animation String",
                                options.animationString.empty() ? "0" : options.animationString);
    }

    std::vector<PrayOutputBlock> blocks;
    // The tag block goes first and uncompressed; the FILE blocks after it are compressed.
    blocks.push_back(
        {"EGGS", options.eggName, SerializeEggTags(std::move(integerTags), std::move(stringTags)), false});
    // Each block copies its file's bytes, so the build holds them twice until it returns.
    for (const AgentDependency& dependency : carried)
        blocks.push_back({"FILE", dependency.fileName, dependency.data, true});
    return WriteEggAgentFile(errorText, outputPath, blocks);
}
