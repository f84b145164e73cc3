// Catalogue files: the parser, and the rewrite of an array with its own strings, whose result
// must parse again.
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "ScratchFile.h"
#include "io/containers/Catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    Catalogue catalogue;
    std::string error;
    if (!catalogue.Parse(in, error))
        return 0;
    for (const CatalogueEntry& entry : catalogue.GetEntries())
    {
        if (!entry.isArray)
            continue;
        std::string result;
        if (ReplaceCatalogueArray(text, entry.name, entry.strings, result, error))
        {
            std::istringstream again(result);
            Catalogue reread;
            Require(reread.Parse(again, error), "a rewritten catalogue parses");
        }
        break;
    }
    return 0;
}
