#pragma once

#include <string>
#include <string_view>

#include "io/RichText.h"

// Gene notes that begin with exactly "{\rtf" are rich text in a small subset of RTF: paragraphs,
// font and colour tables, face, size, bold, italic, underline and text colour, hex escapes in the
// document's ANSI code page and Unicode escapes. Anything else is plain text.
//
// Notes come from shared files, so the reader takes any text: it never fails, keeps no more state
// than the text is long (group nesting past MaxRtfGroupDepth is dropped), bounds every number,
// skips "\bin" data, and ignores pictures, objects, field instructions and other destinations.

inline constexpr std::size_t MaxRtfGroupDepth = 256;
// Sizes outside 1 to this many points are taken as the nearest of the two.
inline constexpr int MaxRtfPointSize = 1638;

bool IsRtfText(std::string_view text);

// The document of RTF text as an editor shows it: every paragraph break starts a paragraph, so
// text followed by a break ends with an empty paragraph.
RichTextDocument ReadRtf(std::string_view text);

// A note as a document: RTF read as above; plain text one paragraph a line, in the default style.
RichTextDocument ReadNoteText(std::string_view text);

// A note as plain text: RTF paragraphs joined by line feeds, without an empty paragraph after the
// last break; plain text unchanged.
std::string RtfToPlainText(std::string_view text);
