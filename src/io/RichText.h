#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A gene note's rich text without a display: paragraphs of runs, each run in one character
// style. The notes editor maps it onto its control; the RTF reader and writer turn it into and out
// of note text. Texts are UTF-8 and never hold a line feed: paragraphs are the line breaks.

inline constexpr std::string_view DefaultNoteFace = "Times New Roman";
inline constexpr int DefaultNotePointSize = 12;

struct RichTextColour
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    auto operator<=>(const RichTextColour&) const = default;
};

struct RichTextStyle
{
    // Empty: the run names no face and shows in the editor's own.
    std::string face{DefaultNoteFace};
    int pointSize = DefaultNotePointSize;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    RichTextColour colour;

    bool operator==(const RichTextStyle&) const = default;
};

struct RichTextRun
{
    std::string text;
    RichTextStyle style;

    bool operator==(const RichTextRun&) const = default;
};

struct RichTextParagraph
{
    std::vector<RichTextRun> runs;

    std::string Text() const;
    bool operator==(const RichTextParagraph&) const = default;
};

// Always at least one paragraph: an empty document is one empty paragraph, as in an editor.
struct RichTextDocument
{
    std::vector<RichTextParagraph> paragraphs{1};

    // Adds the text to the last paragraph, joining it to a last run of the same style.
    void Append(std::string_view text, const RichTextStyle& style);
    // Starts a new, empty paragraph.
    void BreakParagraph() { paragraphs.emplace_back(); }
    // The paragraphs' texts joined by line feeds.
    std::string PlainText() const;
    // No text in any paragraph.
    bool IsEmpty() const;

    bool operator==(const RichTextDocument&) const = default;
};

// The document without empty runs and with neighbouring runs of one style joined: what a document
// written and read again looks like.
RichTextDocument Normalized(const RichTextDocument& document);

// Font weights of semi-bold (600) and more show bold.
constexpr bool IsBoldWeight(int weight)
{
    return weight >= 600;
}
