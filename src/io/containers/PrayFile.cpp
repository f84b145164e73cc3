/*
 * Reads a PRAY file into a list of blocks and writes such a list back. ReadPrayChunks checks the
 * magic, then takes header and data in turn until the file's size is used up, keeping the data as
 * stored. WritePrayChunks emits stored data untouched and packs only blocks marked as replaced, so
 * an unedited block needs no decompression. Unpacking is a separate step through InflatePrayChunk,
 * which bounds the output and demands exactly the claimed size.
 */
#include "io/containers/PrayFile.h"

#include <algorithm>

#include <zlib.h>

#include "io/AtomicFile.h"
#include "io/containers/ContainerFileReader.h"
#include "io/containers/LittleEndian.h"

namespace
{

// Listed as single characters so that the array has no closing zero byte and is written as exactly
// four bytes.
constexpr std::uint8_t PrayMagic[] = {'P', 'R', 'A', 'Y'};
// zlib cannot pack more than this much data into one byte of a stream.
constexpr std::uint64_t MaximumCompressionRatio = 1032;
constexpr std::size_t FirstInflateStep = 65536;

// The bytes a block writes as its data, and its unpacked size.
struct PreparedData
{
    // Points either into the chunk or at the compressed member beside it. The chunk must therefore
    // outlive this struct, and a copy of the struct would still point at the original's buffer.
    const ByteVector* bytes = nullptr;
    ByteVector compressed;
    std::uint32_t unpackedSize = 0;
};

// Settles which bytes and which unpacked size go into the file. An unreplaced block passes through
// with the values it was read with; a replaced one takes its size from the new data and is
// compressed if its flags say so.
bool PrepareChunkData(const PrayChunk& chunk, PreparedData& prepared, std::string& errorText)
{
    if (!chunk.replaced)
    {
        prepared.bytes = &chunk.storedData;
        prepared.unpackedSize = chunk.unpackedSize;
        return true;
    }
    if (chunk.replacementData.size() > MaximumUnpackedPrayChunkSize)
    {
        errorText = "Chunk data is too large for a PRAY file: " + chunk.name;
        return false;
    }
    prepared.unpackedSize = static_cast<std::uint32_t>(chunk.replacementData.size());
    if (!chunk.IsCompressed())
    {
        prepared.bytes = &chunk.replacementData;
        return true;
    }
    const int result = CompressPrayData(chunk.replacementData, prepared.compressed);
    if (result != Z_OK)
    {
        errorText = "zlib compression failed with error code: " + std::to_string(result);
        return false;
    }
    prepared.bytes = &prepared.compressed;
    return true;
}

// Inflates into an output that grows with what the stream gives, never beyond the size the
// header claims, so a claim far beyond the data costs nothing before the stream runs out. Gives
// zlib's uncompress result codes for the same data and size.
int InflateInSteps(const ByteVector& compressed, std::uint32_t unpackedSize, ByteVector& output,
                   std::uint64_t& produced)
{
    output.clear();
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return Z_MEM_ERROR;
    // The cast only satisfies zlib's non-const field; inflate does not write to its input.
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    // zlib wants a destination even for no bytes.
    std::uint8_t spare = 0;
    // The output space is still zero here, so the first pass below allocates a buffer. With a
    // claimed size of 0 nothing is allocated, and inflate can still reach the end of an empty
    // stream.
    stream.next_out = &spare;
    int result = Z_OK;
    while (result == Z_OK)
    {
        // Grows only when the buffer is full. A claim of 150000 bytes gives sizes of 65536, 131072
        // and then 150000, provided the stream really fills each one.
        if (stream.avail_out == 0 && output.size() < unpackedSize)
        {
            const std::size_t filled = output.size();
            output.resize(std::min<std::size_t>(unpackedSize, std::max(2 * filled, FirstInflateStep)));
            // Resizing may move the buffer, so the write position is worked out afresh from its
            // start.
            stream.next_out = output.data() + filled;
            stream.avail_out = static_cast<uInt>(output.size() - filled);
        }
        // Once the input is used up or the output has reached the claimed size, a call that makes
        // no progress returns Z_BUF_ERROR, which ends the loop.
        result = inflate(&stream, Z_NO_FLUSH);
    }
    // Counts the unused part of the buffer plus what was never allocated. It must be taken before
    // the output is trimmed two lines down, which would change the size it relies on.
    const std::size_t spaceLeft = stream.avail_out + (unpackedSize - output.size());
    produced = stream.total_out;
    output.resize(output.size() - stream.avail_out);
    inflateEnd(&stream);
    if (result == Z_STREAM_END)
        return Z_OK;
    // As uncompress: a stream that stops with room left is damaged, not too long.
    if (result == Z_NEED_DICT || (result == Z_BUF_ERROR && spaceLeft > 0))
        return Z_DATA_ERROR;
    return result;
}

} // namespace

// The header must hold at least 144 bytes; nothing is checked here. The sizes are only what the
// file claims until CheckPrayChunkSizes has accepted them.
PrayChunk ParsePrayChunkHeader(const std::uint8_t* header)
{
    PrayChunk chunk;
    chunk.type.assign(reinterpret_cast<const char*>(header), 4);
    std::copy_n(header + 4, PrayChunkNameFieldSize, chunk.nameField.begin());
    // Without a zero byte the search gives the field's end, and the whole field becomes the name.
    // The raw field is kept as well, so that whatever follows the zero is written back unchanged.
    const auto nul = std::find(chunk.nameField.begin(), chunk.nameField.end(), 0);
    chunk.name.assign(chunk.nameField.begin(), nul);
    chunk.storedSize = ReadU32LE(header + 132);
    chunk.unpackedSize = ReadU32LE(header + 136);
    chunk.flags = ReadU32LE(header + 140);
    return chunk;
}

// Cuts a longer name silently and fills the rest with zeros. CheckPrayBlockName is the one that
// reports a name that would be cut or end early.
PrayNameField MakePrayNameField(std::string_view name)
{
    PrayNameField field{};
    const std::size_t count = std::min(name.size(), PrayChunkMaximumNameSize);
    std::copy_n(name.begin(), count, field.begin());
    return field;
}

bool CheckPrayBlockName(std::string_view name, std::string& errorText)
{
    if (name.find('\0') != std::string_view::npos)
    {
        errorText = "The block name holds a zero byte, which a PRAY file reads as its end: ";
        // Spells each zero byte as a backslash and a 0, so the message shows where it stands
        // instead of carrying it.
        for (const char c : name)
            errorText += c == '\0' ? std::string_view("\\0") : std::string_view(&c, 1);
        return false;
    }
    if (name.size() <= PrayChunkMaximumNameSize)
        return true;
    errorText = "The block name is longer than the " + std::to_string(PrayChunkMaximumNameSize) +
                " bytes a PRAY file can hold: " + std::string(name);
    return false;
}

// Lays the fields out in the order ParsePrayChunkHeader reads them. A type shorter than four
// characters is padded with zeros and a longer one is cut, since the later offsets depend on its
// width.
void AppendPrayChunkHeader(ByteVector& output, std::string_view type, const PrayNameField& nameField,
                           std::uint32_t storedSize, std::uint32_t unpackedSize, std::uint32_t flags)
{
    for (std::size_t i = 0; i < 4; ++i)
        output.push_back(i < type.size() ? static_cast<std::uint8_t>(type[i]) : 0);
    output.insert(output.end(), nameField.begin(), nameField.end());
    AppendU32LE(output, storedSize);
    AppendU32LE(output, unpackedSize);
    AppendU32LE(output, flags);
}

int CompressPrayData(const ByteVector& data, ByteVector& compressed)
{
    // compressBound gives the worst-case size, which compress needs as room. It then sets length
    // to the bytes really used, and the buffer is cut to that, or emptied on failure.
    uLongf length = compressBound(static_cast<uLong>(data.size()));
    compressed.resize(length);
    const int result = compress(compressed.data(), &length, data.data(), static_cast<uLong>(data.size()));
    compressed.resize(result == Z_OK ? length : 0);
    return result;
}

// On success the reader stands right after the magic, at the first block header or at the end of a
// file without blocks.
bool OpenPrayFile(ContainerFileReader& reader, const ContainerSource& source,
                  std::string_view openFailurePrefix, std::string& errorText)
{
    if (!reader.Open(source))
    {
        errorText = std::string(openFailurePrefix) + source.path;
        return false;
    }
    std::uint8_t magic[4];
    if (reader.Read(magic, 4) != 4)
    {
        errorText = "Failed to read PRAY file header";
        return false;
    }
    if (!std::equal(magic, magic + 4, PrayMagic))
    {
        errorText = "Not a valid PRAY file (missing PRAY magic header)";
        return false;
    }
    return true;
}

// Judges the claimed sizes before anything is allocated for them. Compressed data may claim at
// most 1032 times its stored size, so 10 stored bytes allow 10320 and 0 stored bytes allow none;
// uncompressed data must have equal sizes. The 64-bit constant keeps the product from wrapping.
bool CheckPrayChunkSizes(std::uint32_t storedSize, std::uint32_t unpackedSize, bool compressed,
                         std::uint64_t bytesLeft, std::string& errorText)
{
    if (bytesLeft < storedSize)
    {
        errorText = "Chunk data runs past the end of the file";
        return false;
    }
    if (compressed)
    {
        if (unpackedSize > MaximumCompressionRatio * storedSize)
        {
            errorText = "Compressed chunk needs more data than it can hold";
            return false;
        }
        return true;
    }
    if (storedSize != unpackedSize)
    {
        errorText = "Uncompressed chunk's sizes don't match";
        return false;
    }
    return true;
}

bool InflatePrayChunk(std::string& errorText, const ByteVector& compressed, std::uint32_t unpackedSize,
                      ByteVector& output)
{
    if (unpackedSize > MaximumUnpackedPrayChunkSize)
    {
        errorText = "Chunk is too large to unpack (" + std::to_string(unpackedSize) + " bytes)";
        return false;
    }
    std::uint64_t produced = 0;
    const int result = InflateInSteps(compressed, unpackedSize, output, produced);
    if (result != Z_OK)
    {
        errorText = "zlib decompression failed with error code: " + std::to_string(result);
        return false;
    }
    // A stream can end properly yet hold fewer bytes than the header claims, which zlib reports as
    // success, so the count is compared as well.
    if (produced != unpackedSize)
    {
        errorText = "Decompressed size mismatch (expected " + std::to_string(unpackedSize) + " bytes, got " +
                    std::to_string(produced) + " bytes)";
        return false;
    }
    return true;
}

// Blocks read before a failure stay in the vector, so the list is complete only when the result is
// true.
bool ReadPrayChunks(std::string& errorText, const std::string& path, std::vector<PrayChunk>& chunks)
{
    chunks.clear();
    ContainerFileReader reader;
    if (!OpenPrayFile(reader, path, "Failed to open file for reading: ", errorText))
        return false;
    // Every block is held in memory, so the whole file is.
    if (reader.GetSize() > MaximumContainerFileSize)
    {
        errorText = "File size (" + std::to_string(reader.GetSize()) + " bytes) exceeds maximum (" +
                    std::to_string(MaximumContainerFileSize) + " bytes). File may be corrupted.";
        return false;
    }
    std::uint8_t header[PrayChunkHeaderSize];
    while (true)
    {
        // The end is where the file's size says, never where a read came back empty: a read
        // error taken for the end would drop every later block from the rewritten file.
        if (reader.AtEnd())
            return true;
        if (reader.Read(header, PrayChunkHeaderSize) < PrayChunkHeaderSize)
        {
            errorText = "Failed to read chunk header (incomplete read)";
            return false;
        }
        PrayChunk chunk = ParsePrayChunkHeader(header);
        // Must come before the data is read: it limits the stored size to the bytes the file still
        // has.
        if (!CheckPrayChunkSizes(chunk.storedSize, chunk.unpackedSize, chunk.IsCompressed(),
                                 reader.GetBytesLeft(), errorText))
        {
            errorText += ": " + chunk.name;
            return false;
        }
        if (!reader.ReadExactly(chunk.storedData, chunk.storedSize))
        {
            errorText = "Failed to read chunk data for chunk: " + chunk.name;
            return false;
        }
        chunks.push_back(std::move(chunk));
    }
}

// Blocks are prepared and written one at a time, so at most one freshly compressed copy is in
// memory. Any early return comes before Commit and so leaves the target unreplaced.
bool WritePrayChunks(std::string& errorText, const std::string& path, const std::vector<PrayChunk>& chunks)
{
    TemporaryFile file(path);
    if (!file.IsOpen())
    {
        errorText = "Failed to open temporary file for writing: " + file.GetFailureOr(file.GetPath());
        return false;
    }
    if (!file.Write(PrayMagic))
    {
        errorText = "Failed to write PRAY file header: " + file.GetFailureOr(file.GetPath());
        return false;
    }
    ByteVector header;
    for (const PrayChunk& chunk : chunks)
    {
        PreparedData prepared;
        if (!PrepareChunkData(chunk, prepared, errorText))
            return false;
        header.clear();
        // The stored size is that of the bytes about to be written, because a replacement makes
        // the chunk's own value out of date. The raw name field is used, not the shortened name.
        AppendPrayChunkHeader(header, chunk.type, chunk.nameField,
                              static_cast<std::uint32_t>(prepared.bytes->size()), prepared.unpackedSize,
                              chunk.flags);
        if (!file.Write(header))
        {
            errorText =
                "Failed to write chunk header for: " + chunk.name + ": " + file.GetFailureOr(file.GetPath());
            return false;
        }
        if (!file.Write(*prepared.bytes))
        {
            errorText =
                "Failed to write chunk data for: " + chunk.name + ": " + file.GetFailureOr(file.GetPath());
            return false;
        }
    }
    if (!file.Close())
    {
        errorText = "Failed to finish writing temporary file: " + file.GetFailureOr(file.GetPath());
        return false;
    }
    if (!file.Commit())
    {
        errorText = "Failed to rename temporary file to target: " + file.GetFailureOr(path);
        return false;
    }
    return true;
}
