/*
 * Writes a styled document as one RTF group that the reader can parse back. Construction walks the
 * runs first to number their faces and colours, because both tables must stand ahead of the text
 * that refers to them. Writing then takes the runs in order and puts out control words only where
 * the style differs from the one in force. Number 0 in either table is the default, which is also
 * where the reader starts.
 */
#include "io/RtfWriter.h"

#include <cstdint>
#include <map>
#include <vector>

#include "utils/TextEncoding.h"

namespace
{

// A face name in the font table: braces and backslashes escaped, and no ";", which would end the
// name early.
std::string EscapeFaceName(const std::string& face)
{
    std::string escaped;
    for (char c : face)
    {
        if (c == ';')
            continue;
        if (c == '\\' || c == '{' || c == '}')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

void AppendHexEscape(std::string& rtf, unsigned byte)
{
    static constexpr char digits[] = "0123456789abcdef";
    rtf += "\\'";
    rtf += digits[(byte >> 4) & 0xF];
    rtf += digits[byte & 0xF];
}

void AppendUnicodeEscape(std::string& rtf, char32_t unit)
{
    rtf += "\\u" + std::to_string(static_cast<std::int16_t>(static_cast<std::uint16_t>(unit))) + "?";
}

void AppendText(std::string& rtf, const std::string& text)
{
    // The code page lookup comes before the Unicode escape, so the euro sign becomes \'80, in line
    // with the \ansicpg1252 of the header.
    for (char32_t c : DecodeUtf8(text))
    {
        if (c == U'\r' || c == U'\n')
        {
            // Raw line ends in RTF text are layout, not text; escaped they read back.
            AppendHexEscape(rtf, static_cast<unsigned>(c));
        }
        else if (c < 0x80)
        {
            // Unescaped, these three would be read as control words or groups.
            if (c == U'\\' || c == U'{' || c == U'}')
                rtf += '\\';
            rtf += static_cast<char>(c);
        }
        else if (c > 0xFFFF)
        {
            // U+1F600 gives the offset 0xF600: its upper bits make 0xD83D and its lower ten bits
            // 0xDE00.
            const char32_t offset = c - 0x10000;
            AppendUnicodeEscape(rtf, 0xD800 + (offset >> 10));
            AppendUnicodeEscape(rtf, 0xDC00 + (offset & 0x3FF));
        }
        else if (const int byte = UnicodeToCp1252(c); byte >= 0)
            AppendHexEscape(rtf, static_cast<unsigned>(byte));
        else
            AppendUnicodeEscape(rtf, c);
    }
}

// Keeps a reference, so the document must outlive the writer. It must also stay unchanged until
// Write has run, because Write relies on the numbers collected at construction.
class Writer
{
public:
    explicit Writer(const RichTextDocument& document) : document(document)
    {
        // Registered first to take number 0, which \deff0 names.
        AddFace(std::string(DefaultNoteFace));
        AddColour({});
        for (const RichTextParagraph& paragraph : document.paragraphs)
            for (const RichTextRun& run : paragraph.runs)
                if (!run.style.face.empty())
                    AddFace(run.style.face);
        for (const RichTextParagraph& paragraph : document.paragraphs)
            for (const RichTextRun& run : paragraph.runs)
                AddColour(run.style.colour);
    }

    std::string Write()
    {
        std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0 {\\fonttbl";
        for (std::size_t i = 0; i < faceList.size(); ++i)
            rtf += "{\\f" + std::to_string(i) + " \\fswiss " + EscapeFaceName(faceList[i]) + ";}";
        rtf += "}{\\colortbl";
        for (std::size_t i = 0; i < colourList.size(); ++i)
        {
            const RichTextColour& colour = colourList[i];
            // Entry 0 is a bare ";". The reader counts an entry when it meets \blue, so the next
            // colour is number 1 on both sides.
            if (i)
                rtf += "\\red" + std::to_string(colour.red) + "\\green" + std::to_string(colour.green) +
                       "\\blue" + std::to_string(colour.blue);
            rtf += ';';
        }
        rtf += '}';
        RichTextStyle current;
        for (std::size_t p = 0; p < document.paragraphs.size(); ++p)
        {
            for (const RichTextRun& run : document.paragraphs[p].runs)
            {
                // Tested before the styles are compared, so a run without text writes no control
                // words.
                if (run.text.empty())
                    continue;
                WriteStyleChange(rtf, current, run.style);
                AppendText(rtf, run.text);
            }
            // Breaks go between paragraphs only: three paragraphs need two, and a third \par would
            // read back as an empty fourth paragraph.
            if (p + 1 < document.paragraphs.size())
                rtf += "\\par ";
        }
        if (current.bold)
            rtf += "\\b0 ";
        if (current.italic)
            rtf += "\\i0 ";
        if (current.underline)
            rtf += "\\ul0 ";
        rtf += '}';
        return rtf;
    }

private:
    void AddFace(const std::string& face)
    {
        // emplace succeeds only for a new face. Its number is taken before the push, so it equals
        // the face's index in the list.
        if (faceNumbers.emplace(face, static_cast<int>(faceList.size())).second)
            faceList.push_back(face);
    }

    void AddColour(const RichTextColour& colour)
    {
        if (colourNumbers.emplace(colour, static_cast<int>(colourList.size())).second)
            colourList.push_back(colour);
    }

    void WriteStyleChange(std::string& rtf, RichTextStyle& current, const RichTextStyle& style)
    {
        // An empty face has no number in the table and leaves the face in force as it is.
        if (!style.face.empty() && style.face != current.face)
        {
            rtf += "\\f" + std::to_string(faceNumbers.at(style.face)) + " ";
            current.face = style.face;
        }
        if (style.pointSize != current.pointSize)
        {
            // Written in half points, so 12 becomes \fs24; the wider type keeps the doubling from
            // overflowing.
            rtf += "\\fs" + std::to_string(2 * static_cast<long long>(style.pointSize)) + " ";
            current.pointSize = style.pointSize;
        }
        if (style.bold != current.bold)
            rtf += style.bold ? "\\b " : "\\b0 ";
        if (style.italic != current.italic)
            rtf += style.italic ? "\\i " : "\\i0 ";
        if (style.underline != current.underline)
            rtf += style.underline ? "\\ul " : "\\ul0 ";
        current.bold = style.bold;
        current.italic = style.italic;
        current.underline = style.underline;
        if (style.colour != current.colour)
        {
            rtf += "\\cf" + std::to_string(colourNumbers.at(style.colour)) + " ";
            current.colour = style.colour;
        }
    }

    const RichTextDocument& document;
    std::vector<std::string> faceList;
    std::map<std::string, int> faceNumbers;
    std::vector<RichTextColour> colourList;
    std::map<RichTextColour, int> colourNumbers;
};

} // namespace

std::string WriteRtf(const RichTextDocument& document)
{
    return Writer(document).Write();
}
