#pragma once

#include <string>

#include "io/RichText.h"

// The document as RTF that the reader reads back to the same paragraphs, texts, faces, sizes,
// bold, italic, underline and colours. Only ASCII is written: other characters are Windows-1252
// hex escapes or Unicode escapes. Text in the default style (Times New Roman, 12 points, black)
// needs no control words.
std::string WriteRtf(const RichTextDocument& document);
