// Gene clipboard text from other programs: the parser, and the text written from what it read,
// which must give as many genes again.
#include <cstddef>
#include <cstdint>

#include "ScratchFile.h"
#include "io/GeneClipboardText.h"
#include "model/Gene.h"
#include "model/Genome.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    ClipboardGeneData parsed;
    std::string problem;
    if (!ParseGeneClipboardText(text, parsed, &problem))
        return 0;
    ClipboardGeneData again;
    Require(ParseGeneClipboardText(FormatGeneClipboardText(parsed), again, &problem),
            "a written clipboard text parses");
    Require(again.genes.size() == parsed.genes.size(), "a written clipboard text keeps its genes");
    return 0;
}
