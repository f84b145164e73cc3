// Gene notes from shared notes files: the RTF reader takes any text, and what the writer makes of
// what it read reads back to the same paragraphs and texts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ScratchFile.h"
#include "io/RtfReader.h"
#include "io/RtfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const RichTextDocument read = ReadRtf(text);
    RtfToPlainText(text);
    const RichTextDocument again = ReadRtf(WriteRtf(read));
    Require(again.paragraphs.size() == read.paragraphs.size(), "a written note keeps its paragraphs");
    Require(again.PlainText() == read.PlainText(), "a written note keeps its text");
    return 0;
}
