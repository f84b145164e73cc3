// Export files (".exp", ".exp2"): the genome reader, and a replacement of the genome read, after
// which the file must give the same genome again.
#include <cstddef>
#include <cstdint>

#include "ScratchFile.h"
#include "io/containers/ExportFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = Scratch().Path("input.exp");
    ScratchFolder::Write(path, data, size);
    ExportFileInfo info;
    ByteVector genome;
    if (!ReadExportFileGenome(info, path, genome))
        return 0;
    std::string error;
    if (!ReplaceExportFileGenome(error, path, genome))
        return 0;
    ExportFileInfo again;
    ByteVector reread;
    Require(ReadExportFileGenome(again, path, reread), "a replaced export file reads");
    Require(reread == genome, "a replaced export file gives its new genome");
    return 0;
}
