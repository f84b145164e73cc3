// The egg agent builder, given any genome the DNA reader takes and any names: an agent it writes
// must be a PRAY file whose every dependency tag names a FILE block that is there.
#include <cstddef>
#include <cstdint>
#include <set>

#include <fuzzer/FuzzedDataProvider.h>

#include "ScratchFile.h"
#include "io/containers/EggAgentBuilder.h"
#include "io/containers/LittleEndian.h"
#include "io/containers/PrayFile.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"

namespace
{

// Reads the tag block's texts one after the other; false once it runs short.
class TagReader
{
public:
    // Keeps a reference, so the bytes must outlive the reader.
    explicit TagReader(const ByteVector& bytes) : bytes(bytes) {}

    // Takes four bytes, low byte first: 02 01 00 00 gives 258. On false neither the value nor the
    // position has changed.
    bool Number(std::uint32_t& value)
    {
        if (bytes.size() - position < 4)
            return false;
        value = ReadU32LE(bytes.data() + position);
        position += 4;
        return true;
    }

    // A text is a four-byte length and then that many bytes, so "abc" moves the position on by 7.
    // When the length is there but the bytes run short, the length stays consumed, so a caller
    // must stop at the first false.
    bool Text(std::string& text)
    {
        std::uint32_t length = 0;
        // Compares with what is left rather than adding to the position, so a length as large as
        // 0xFFFFFFFF cannot overflow the check.
        if (!Number(length) || bytes.size() - position < length)
            return false;
        text.assign(bytes.begin() + static_cast<std::ptrdiff_t>(position),
                    bytes.begin() + static_cast<std::ptrdiff_t>(position + length));
        position += length;
        return true;
    }

private:
    const ByteVector& bytes;
    std::size_t position = 0;
};

// The values of the "Dependency N" string tags of an EGGS block.
std::vector<std::string> DependencyNames(const ByteVector& tags)
{
    TagReader reader(tags);
    std::uint32_t count = 0;
    std::string name;
    std::string value;
    std::uint32_t number = 0;
    Require(reader.Number(count), "the tag block has an integer count");
    // The integer tags are read only to get past them, as the string count follows the last one. A
    // count larger than the block holds ends in the abort of Require once the bytes run short.
    for (std::uint32_t k = 0; k < count; ++k)
        Require(reader.Text(name) && reader.Number(number), "every integer tag is complete");
    Require(reader.Number(count), "the tag block has a string count");
    std::vector<std::string> names;
    for (std::uint32_t k = 0; k < count; ++k)
    {
        Require(reader.Text(name) && reader.Text(value), "every string tag is complete");
        // Keeps the value of "Dependency 1" but not that of "Dependency Category 1".
        if (name.starts_with("Dependency ") && name.find("Category") == std::string::npos)
            names.push_back(value);
    }
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Static, so the scratch folder notes the path for removal once and not again for every input.
    static const std::string path = Scratch().Path("egg.agents");
    // The order of the Consume calls below decides which input bytes become which option; changing
    // it gives saved inputs another meaning.
    FuzzedDataProvider input(data, size);
    EggAgentOptions options;
    options.eggName = input.ConsumeRandomLengthString(200);
    options.geneticsFileName = input.ConsumeRandomLengthString(200);
    options.animationString = input.ConsumeRandomLengthString(20);
    options.includeCaptions = input.ConsumeBool();
    options.blankIcon = input.ConsumeBool();
    options.cross = input.ConsumeBool();
    if (options.cross)
    {
        options.fatherGeneticsFileName = input.ConsumeRandomLengthString(200);
        options.fatherGenomeBytes = input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange(0, 64));
        options.fatherCaptionBytes = input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange(0, 64));
    }
    Genome genome;
    GenomeReader reader;
    // Takes all that is left of the input, so every option must be drawn before it.
    if (!reader.LoadFromBytes(input.ConsumeRemainingBytes<std::uint8_t>(), genome))
        return 0;
    std::string error;
    // A refusal is a valid outcome; only an agent reported as built is held to the checks below.
    if (!BuildEggAgent(error, path, genome, options))
        return 0;
    std::vector<PrayChunk> chunks;
    Require(ReadPrayChunks(error, path, chunks), "a built agent reads as a PRAY file");
    // The tags are parsed from the stored bytes as they stand, which works only for an
    // uncompressed block.
    Require(!chunks.empty() && chunks[0].type == "EGGS" && !chunks[0].IsCompressed(),
            "it opens with its tags");
    // All names are gathered before any is looked up, so the order of the FILE blocks does not
    // matter.
    std::set<std::string> files;
    for (const PrayChunk& chunk : chunks)
        if (chunk.type == "FILE")
            files.insert(chunk.name);
    for (const std::string& name : DependencyNames(chunks[0].storedData))
        Require(files.contains(name), "every dependency names a FILE block");
    return 0;
}
