/*
 * Builds, flattens and normalizes rich text held as paragraphs of styled runs. Append keeps runs
 * merged as text arrives, and Normalized relies on that by replaying a document through it.
 */
#include "io/RichText.h"

std::string RichTextParagraph::Text() const
{
    std::string text;
    for (const RichTextRun& run : runs)
        text += run.text;
    return text;
}

void RichTextDocument::Append(std::string_view text, const RichTextStyle& style)
{
    if (text.empty())
        return;
    if (paragraphs.empty())
        paragraphs.emplace_back();
    std::vector<RichTextRun>& runs = paragraphs.back().runs;
    if (!runs.empty() && runs.back().style == style)
        runs.back().text += text;
    else
        runs.push_back({std::string(text), style});
}

// The line feed goes between paragraphs only: "a", "" and "b" give "a\n\nb".
std::string RichTextDocument::PlainText() const
{
    std::string text;
    for (std::size_t i = 0; i < paragraphs.size(); ++i)
    {
        if (i)
            text += '\n';
        text += paragraphs[i].Text();
    }
    return text;
}

// Two empty paragraphs count as empty, although PlainText gives a line feed for them.
bool RichTextDocument::IsEmpty() const
{
    for (const RichTextParagraph& paragraph : paragraphs)
        for (const RichTextRun& run : paragraph.runs)
            if (!run.text.empty())
                return false;
    return true;
}

RichTextDocument Normalized(const RichTextDocument& document)
{
    RichTextDocument normal;
    // A new document already holds one paragraph, which would otherwise remain as an extra first
    // one.
    normal.paragraphs.clear();
    for (const RichTextParagraph& paragraph : document.paragraphs)
    {
        normal.BreakParagraph();
        for (const RichTextRun& run : paragraph.runs)
            normal.Append(run.text, run.style);
    }
    if (normal.paragraphs.empty())
        normal.BreakParagraph();
    return normal;
}
