#pragma once

#include <string>
#include <string_view>

// Text between the program (UTF-8) and the engines (8-bit code pages), and a CAOS device that
// makes the engine spell a string out as the decimal codes of its bytes, so names come back
// without loss whatever the code pages on either side.
namespace CreatureConnection
{

// How engine text is converted: a code page with a codec of the program's (see
// HasCodePageCodec): 1252, 65001 (UTF-8) or one of the other scripts' code pages.
struct EngineTextConversion
{
    int codePage = 1252;
};

// The conversion for a code page number; a number without a codec converts as Windows-1252.
EngineTextConversion CodePageToFontEncoding(int codePage);

// The conversion of the later engine: the system ANSI code page, settled on first use.
const EngineTextConversion& GetEngineTextConversion();

// The text in the conversion's code page; a character it cannot hold becomes "?".
std::string ToCodePageString(std::string_view text, const EngineTextConversion& conversion);
std::string FromCodePageString(std::string_view bytes, const EngineTextConversion& conversion);

// An engine reply read with the engine text conversion.
std::string DecodeEngineReply(std::string_view reply);

// One byte per UTF-16 code unit of the text: its Windows-1252 byte, or "?" (so a character beyond
// U+FFFF, two code units, gives "??").
std::string ToCp1252String(std::string_view text);
std::string FromCp1252String(std::string_view bytes);

// A CAOS fragment that outputs the code of every character of the string expression, each
// followed by a space. It uses va97, va98 and va99 of the script it is placed in.
std::string BuildCaosCharCodeOutput(std::string_view stringExpression);

// The text whose byte codes the reply lists (separated by white space, each -128..255). False,
// with decoded unchanged, when a piece is not such a number.
bool DecodeCaosCharCodes(std::string_view reply, std::string& decoded);

} // namespace CreatureConnection
