// Hatchery eggs (".egg"): the header, both parents' genomes, and a replacement of the mother's,
// after which the egg must give the same genomes again.
#include <cstddef>
#include <cstdint>

#include "ScratchFile.h"
#include "io/containers/EggFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = Scratch().Path("input.egg");
    EggFileInfo header;
    ParseEggHeader(header, ByteVector(data, data + size));
    ScratchFolder::Write(path, data, size);
    EggFileInfo info;
    std::vector<std::string> labels;
    if (!ReadEggFileInfo(info, path, labels))
        return 0;
    ByteVector mother;
    ByteVector father;
    if (!ReadEggMotherGenome(info, path, mother))
        return 0;
    const bool hasFather = ReadEggFatherGenome(info, path, father);
    std::string error;
    if (!ReplaceEggMotherGenome(error, path, mother))
        return 0;
    ByteVector reread;
    Require(ReadEggMotherGenome(info, path, reread) && reread == mother,
            "a replaced mother genome reads back");
    if (hasFather)
        Require(ReadEggFatherGenome(info, path, reread) && reread == father, "the father genome stays");
    return 0;
}
