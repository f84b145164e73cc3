// PRAY containers (".creature", ".agents"): every reader, inflation of every block, and a rewrite of
// what was read, which must give the file back byte for byte.
#include <cstddef>
#include <cstdint>

#include "ScratchFile.h"
#include "io/containers/PrayFile.h"
#include "io/containers/PrayGenomes.h"

// The bytes go to disk first because the readers take a path. Both paths are made once and their
// files overwritten by each input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = Scratch().Path("input.agents");
    static const std::string copy = Scratch().Path("copy.agents");
    ScratchFolder::Write(path, data, size);
    std::string error;
    std::vector<PrayChunk> chunks;
    if (ReadPrayChunks(error, path, chunks))
    {
        for (const PrayChunk& chunk : chunks)
        {
            ByteVector unpacked;
            // A refused inflation is no failure here. The output goes to its own buffer, so the
            // chunks stay as read for the rewrite.
            if (chunk.IsCompressed())
                InflatePrayChunk(error, chunk.storedData, chunk.unpackedSize, unpacked);
        }
        Require(WritePrayChunks(error, copy, chunks), "an unchanged block list is written");
        // Holds for any file the reader accepts, so whatever it accepts it must also keep in the
        // chunks.
        Require(ScratchFolder::Read(copy) == ByteVector(data, data + size), "a rewrite gives the same bytes");
    }
    ByteVector genome;
    // Runs even when the block list was refused, as does the listing below.
    ReadCreatureGenome(error, path, genome);
    std::vector<std::string> names;
    if (ListAgentsFileChunks(error, path, names))
    {
        for (const std::string& name : names)
        {
            ByteVector block;
            ReadAgentsFileChunk(error, path, name, block);
            FindAgentsNotesChunk(error, path, name);
        }
    }
    return 0;
}
