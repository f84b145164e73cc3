/*
 * Finds, lists and replaces blocks of a PRAY file along two separate paths. Reading walks the
 * headers with a visitor, which leaves the reader just after the header it stopped at; the data is
 * then checked, read and, if compressed, inflated from that position. Writing loads the whole
 * block list, lets a lambda change it in memory and writes it back only when the lambda returns
 * true, so a failed lookup leaves the file untouched. A lookup by type or name takes the first
 * match in file order on both paths, so a read after a replacement sees the block that was
 * replaced.
 */
#include "io/containers/PrayGenomes.h"

#include <algorithm>
#include <functional>

#include "io/containers/ContainerFileReader.h"
#include "io/containers/PrayFile.h"

namespace
{

// Both are matched or put at the end of a block name, dot included; FindAgentsNotesChunk swaps the
// first for the second.
constexpr std::string_view GenomeExtension = ".gen";
constexpr std::string_view CaptionExtension = ".gno";

// The type belongs to the test because a block of another type may carry the same name.
bool IsFileBlock(const PrayChunk& chunk, const std::string& name)
{
    return chunk.type == "FILE" && chunk.name == name;
}

// How a walk over the headers ended. The two header failures are kept apart because
// FindAgentsNotesChunk takes a partial header for the end of the file and a failed read for an
// error; the other callers report both alike.
enum class HeaderWalk
{
    // The visitor stopped at a block; the reader stands just after its header.
    Stopped,
    // No byte was left where the next header would begin, and the visitor had accepted no block.
    EndOfFile,
    // Fewer than 144 bytes were left for the last header.
    PartialHeader,
    // The bytes of a header were there but could not be read.
    ReadFailed,
};

// Calls the visitor with each block header in turn, skipping the data of every block it does not
// stop at. No size check is made on a skipped block.
HeaderWalk WalkHeaders(ContainerFileReader& reader, const std::function<bool(const PrayChunk&)>& visitor,
                       PrayChunk& stoppedAt)
{
    std::uint8_t header[PrayChunkHeaderSize];
    // Tested before each header, so a file with nothing after its magic ends the walk without a
    // visitor call.
    while (!reader.AtEnd())
    {
        // Measured before the read moves the position: with 100 bytes left a short read means a
        // partial header, with 144 or more it means the read itself failed.
        const bool whole = reader.GetBytesLeft() >= PrayChunkHeaderSize;
        if (reader.Read(header, PrayChunkHeaderSize) < PrayChunkHeaderSize)
            return whole ? HeaderWalk::ReadFailed : HeaderWalk::PartialHeader;
        PrayChunk chunk = ParsePrayChunkHeader(header);
        if (visitor(chunk))
        {
            // Written on this path alone; after any other result the caller's block is as it was.
            stoppedAt = std::move(chunk);
            return HeaderWalk::Stopped;
        }
        // The stored size is what the data takes up in the file: a block of 500 stored bytes that
        // unpacks to 2000 is passed by skipping 500.
        reader.Skip(chunk.storedSize);
    }
    return HeaderWalk::EndOfFile;
}

// The uncompressed data of the block the reader stands at.
bool ReadBlockData(ContainerFileReader& reader, const PrayChunk& chunk, const char* shortReadText,
                   std::string& errorText, ByteVector& data)
{
    // The sizes are the file's own claims, so they are checked before anything is read or inflated
    // by them. The reader must still stand just after the header, because the bytes left are taken
    // as those following it.
    if (!CheckPrayChunkSizes(chunk.storedSize, chunk.unpackedSize, chunk.IsCompressed(),
                             reader.GetBytesLeft(), errorText))
        return false;
    ByteVector stored;
    if (!reader.ReadExactly(stored, chunk.storedSize))
    {
        errorText = shortReadText;
        return false;
    }
    if (!chunk.IsCompressed())
    {
        // Data stored uncompressed is moved out as it is and needs no second buffer.
        data = std::move(stored);
        return true;
    }
    return InflatePrayChunk(errorText, stored, chunk.unpackedSize, data);
}

// Finds the first block the predicate accepts and reads its data.
bool ReadFirstBlock(std::string& errorText, const ContainerSource& source,
                    const std::function<bool(const PrayChunk&)>& sought, const char* shortReadText,
                    const std::string& notFoundText, ByteVector& data)
{
    // Cleared first, so a failure before the data is read cannot leave the result of an earlier
    // call behind.
    errorText.clear();
    data.clear();
    ContainerFileReader reader;
    if (!OpenPrayFile(reader, source, "Failed to open file: ", errorText))
        return false;
    PrayChunk chunk;
    switch (WalkHeaders(reader, sought, chunk))
    {
    // A match before the damaged spot would already have stopped the walk, so this is reached only
    // when no earlier block was the one sought.
    case HeaderWalk::PartialHeader:
    case HeaderWalk::ReadFailed:
        errorText = "Failed to read chunk header (incomplete read)";
        return false;
    case HeaderWalk::EndOfFile:
        errorText = notFoundText;
        return false;
    case HeaderWalk::Stopped:
        break;
    }
    return ReadBlockData(reader, chunk, shortReadText, errorText, data);
}

std::string NoFileBlockText(const std::string& blockName)
{
    return "No FILE chunk named '" + blockName + "' found in .agents file";
}

const char* const NoGeneBlockText = "No GENE chunk found in .creature file";

// Reads every block, lets the caller change the list, and writes it back.
bool RewriteBlocks(std::string& errorText, const std::string& path,
                   const std::function<bool(std::vector<PrayChunk>&)>& change)
{
    errorText.clear();
    std::vector<PrayChunk> chunks;
    // The change runs only on a completely read list. When it returns false it must have set the
    // error text itself, as no message is added here.
    if (!ReadPrayChunks(errorText, path, chunks) || !change(chunks))
        return false;
    return WritePrayChunks(errorText, path, chunks);
}

// The sizes and stored data keep their old values; the replaced mark tells WritePrayChunks to use
// the new data. The flags stay too, so a compressed block is compressed again on writing.
void Replace(PrayChunk& chunk, const ByteVector& data)
{
    chunk.replacementData = data;
    chunk.replaced = true;
}

} // namespace

// Only the type decides; the name of the GENE block is not looked at.
bool ReadCreatureGenome(std::string& errorText, const ContainerSource& source, ByteVector& genome)
{
    return ReadFirstBlock(
        errorText, source, [](const PrayChunk& chunk) { return chunk.type == "GENE"; },
        "Failed to read GENE chunk data", NoGeneBlockText, genome);
}

bool ListAgentsFileChunks(std::string& errorText, const ContainerSource& source,
                          std::vector<std::string>& names)
{
    errorText.clear();
    names.clear();
    ContainerFileReader reader;
    if (!OpenPrayFile(reader, source, "Failed to open file: ", errorText))
        return false;
    PrayChunk unused;
    // Returning false for every block drives the walk to the end of the file, so the block passed
    // for a stop is never filled.
    const auto listGenome = [&names](const PrayChunk& chunk)
    {
        if (chunk.type == "FILE" && chunk.name.ends_with(GenomeExtension))
            names.push_back(chunk.name);
        return false;
    };
    const HeaderWalk walk = WalkHeaders(reader, listGenome, unused);
    // The names found before the bad header stay in the list, so the caller must go by the return
    // value.
    if (walk == HeaderWalk::PartialHeader || walk == HeaderWalk::ReadFailed)
    {
        errorText = "Failed to read chunk header (incomplete read)";
        return false;
    }
    return true;
}

bool ReadAgentsFileChunk(std::string& errorText, const ContainerSource& source, const std::string& blockName,
                         ByteVector& data)
{
    return ReadFirstBlock(
        errorText, source, [&blockName](const PrayChunk& chunk) { return IsFileBlock(chunk, blockName); },
        "Failed to read FILE chunk data", NoFileBlockText(blockName), data);
}

// An empty result alone is ambiguous: the caller must look at the error text to tell an absent
// caption block from a file that could not be opened or read.
std::string FindAgentsNotesChunk(std::string& errorText, const ContainerSource& source,
                                 const std::string& genomeBlockName)
{
    errorText.clear();
    // Without the genome extension there is no caption name to derive, so the file is not even
    // opened and no error is set.
    if (!genomeBlockName.ends_with(GenomeExtension))
        return {};
    // For "norn.gen" the first 8 - 4 = 4 characters are kept, giving "norn.gno".
    const std::string captionName =
        genomeBlockName.substr(0, genomeBlockName.size() - GenomeExtension.size()) +
        std::string(CaptionExtension);
    ContainerFileReader reader;
    if (!OpenPrayFile(reader, source, "Failed to open file: ", errorText))
        return {};
    PrayChunk found;
    const auto isCaption = [&captionName](const PrayChunk& chunk) { return IsFileBlock(chunk, captionName); };
    switch (WalkHeaders(reader, isCaption, found))
    {
    case HeaderWalk::Stopped:
        return captionName;
    case HeaderWalk::ReadFailed:
        // Not knowing whether the block exists must not pass for its absence: a caller would
        // write a fresh block over captions it could not check.
        errorText = "Failed to read chunk header (incomplete read)";
        return {};
    // A header cut short by the end of the file counts as absence here, unlike in ReadFirstBlock,
    // since every whole header before it has been compared.
    case HeaderWalk::EndOfFile:
    case HeaderWalk::PartialHeader:
        break;
    }
    return {};
}

bool ReplaceCreatureGenome(std::string& errorText, const std::string& path, const ByteVector& genome)
{
    return RewriteBlocks(errorText, path,
                         [&](std::vector<PrayChunk>& chunks)
                         {
                             const auto gene =
                                 std::find_if(chunks.begin(), chunks.end(),
                                              [](const PrayChunk& chunk) { return chunk.type == "GENE"; });
                             if (gene == chunks.end())
                             {
                                 // Returning false keeps RewriteBlocks from writing the file.
                                 errorText = NoGeneBlockText;
                                 return false;
                             }
                             Replace(*gene, genome);
                             return true;
                         });
}

bool ReplaceAgentsFileChunk(std::string& errorText, const std::string& path, const std::string& blockName,
                            const ByteVector& data)
{
    return RewriteBlocks(errorText, path,
                         [&](std::vector<PrayChunk>& chunks)
                         {
                             const auto block = std::find_if(chunks.begin(), chunks.end(),
                                                             [&](const PrayChunk& chunk)
                                                             { return IsFileBlock(chunk, blockName); });
                             // A missing block is an error here, whereas StoreAgentsFileChunk
                             // appends one.
                             if (block == chunks.end())
                             {
                                 errorText = NoFileBlockText(blockName);
                                 return false;
                             }
                             Replace(*block, data);
                             return true;
                         });
}

bool StoreAgentsFileChunk(std::string& errorText, const std::string& path, const std::string& blockName,
                          const ByteVector& data, bool compress)
{
    return RewriteBlocks(errorText, path,
                         [&](std::vector<PrayChunk>& chunks)
                         {
                             auto block = std::find_if(chunks.begin(), chunks.end(),
                                                       [&](const PrayChunk& chunk)
                                                       { return IsFileBlock(chunk, blockName); });
                             if (block == chunks.end())
                             {
                                 // Only a new name needs the check; an existing block keeps the
                                 // name field it was read with.
                                 if (!CheckPrayBlockName(blockName, errorText))
                                     return false;
                                 PrayChunk added;
                                 added.type = "FILE";
                                 added.nameField = MakePrayNameField(blockName);
                                 added.name = blockName;
                                 added.flags = compress ? PrayCompressedFlag : 0;
                                 chunks.push_back(std::move(added));
                                 // Appending may move the vector's storage, which invalidates the
                                 // old iterator, so it is taken anew.
                                 block = chunks.end() - 1;
                             }
                             // Serves both cases: an added block has no stored data and gets its
                             // content only through this replacement.
                             Replace(*block, data);
                             return true;
                         });
}
