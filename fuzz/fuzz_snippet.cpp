// Snippet files from anywhere: the file reader, and the metadata JSON reader on the same bytes,
// whose fields written back read back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ScratchFile.h"
#include "io/SnippetFile.h"
#include "model/GeneSnippet.h"

// Sends each input down two separate paths. The bytes are first written to a scratch file and read
// as a snippet, whose stored gene count must match its gene list; a file that is refused just
// skips that test. The same bytes are then parsed as metadata JSON, built into JSON again and
// parsed a second time, and the two results are compared field by field. Bytes that don't parse as
// metadata end the run with 0.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = Scratch().Path("input.snippet");
    ScratchFolder::Write(path, data, size);
    GeneSnippet file;
    if (ReadSnippetFile(file, path))
        Require(file.geneCount == file.genes.size(), "a read snippet counts its genes");

    GeneSnippet parsed;
    if (!parsed.ParseMetadata(std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
    GeneSnippet again;
    Require(again.ParseMetadata(BuildSnippetMetadataJson(parsed)), "written metadata parses");
    Require(again.name == parsed.name && again.description == parsed.description &&
                again.tags == parsed.tags && again.created == parsed.created &&
                again.author == parsed.author && again.geneCount == parsed.geneCount &&
                again.gameVersion == parsed.gameVersion && again.captions == parsed.captions,
            "written metadata keeps its fields");
    // The loops below index both lists by the sizes in parsed, so the sizes are compared before
    // any element is.
    Require(again.ruleNotes.size() == parsed.ruleNotes.size(), "written metadata keeps its rule notes");
    for (std::size_t gene = 0; gene < parsed.ruleNotes.size(); ++gene)
    {
        Require(again.ruleNotes[gene].size() == parsed.ruleNotes[gene].size(),
                "written metadata keeps its rules");
        for (std::size_t rule = 0; rule < parsed.ruleNotes[gene].size(); ++rule)
            Require(again.ruleNotes[gene][rule].ruleIndex == parsed.ruleNotes[gene][rule].ruleIndex &&
                        again.ruleNotes[gene][rule].notes == parsed.ruleNotes[gene][rule].notes,
                    "written metadata keeps each rule note");
    }
    return 0;
}
