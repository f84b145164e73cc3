/*
 * Carries gene notes between the program's own rich text document and wxRichTextCtrl. Loading
 * parses the note, then writes it run by run in the style AttributesOfStyle gives; reading back
 * walks the control's buffer and turns each run's attributes into a style with StyleOfAttributes.
 * The two style functions cover the same six properties: face, size, bold, italic, underline and
 * colour.
 */
#include "ui/RichTextNotes.h"

#include <wx/richtext/richtextbuffer.h>
#include <wx/richtext/richtextctrl.h>

#include "io/RtfReader.h"

bool LoadRtfIntoControl(const std::string& note, wxRichTextCtrl* control)
{
    if (!control)
        return false;
    LoadDocumentIntoControl(ReadNoteText(note), *control);
    return true;
}

void LoadDocumentIntoControl(const RichTextDocument& document, wxRichTextCtrl& control)
{
    // Covers the clearing as well as the writing, and must be paired with EndSuppressUndo or later
    // edits could not be undone.
    control.BeginSuppressUndo();
    control.Clear();
    for (std::size_t i = 0; i < document.paragraphs.size(); ++i)
    {
        // Newlines go between paragraphs only: three paragraphs get two, so no empty one is added
        // at the end.
        if (i)
            control.WriteText("\n");
        for (const RichTextRun& run : document.paragraphs[i].runs)
        {
            // Styles are a stack in the control, so each BeginStyle needs its EndStyle before the
            // next run.
            control.BeginStyle(AttributesOfStyle(run.style));
            control.WriteText(wxString::FromUTF8(run.text));
            control.EndStyle();
        }
    }
    control.EndSuppressUndo();
    control.Refresh();
}

RichTextDocument DocumentOfControl(const wxRichTextCtrl& control)
{
    RichTextDocument document;
    // Start with no paragraphs, so that the loop alone decides how many there are.
    document.paragraphs.clear();
    const wxRichTextBuffer& buffer = const_cast<wxRichTextCtrl&>(control).GetBuffer();
    for (const wxRichTextObject* child : buffer.GetChildren())
    {
        const auto* paragraph = wxDynamicCast(child, wxRichTextParagraph);
        if (!paragraph)
            continue;
        document.BreakParagraph();
        for (const wxRichTextObject* object : paragraph->GetChildren())
        {
            const auto* text = wxDynamicCast(object, wxRichTextPlainText);
            // Objects that are not plain text, such as images, are left out, as are empty runs.
            if (!text || text->GetText().empty())
                continue;
            // A run stores only what differs from its paragraph, so both are combined to get the
            // look on screen.
            const wxRichTextAttr shown = paragraph->GetCombinedAttributes(text->GetAttributes());
            document.Append(text->GetText().utf8_string(), StyleOfAttributes(shown));
        }
    }
    // An empty buffer still yields a document with one paragraph.
    if (document.paragraphs.empty())
        document.BreakParagraph();
    return document;
}

wxRichTextAttr AttributesOfStyle(const RichTextStyle& style)
{
    wxRichTextAttr attributes;
    if (!style.face.empty())
        attributes.SetFontFaceName(wxString::FromUTF8(style.face));
    attributes.SetFontPointSize(style.pointSize);
    attributes.SetFontWeight(style.bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    attributes.SetFontStyle(style.italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
    attributes.SetFontUnderlined(style.underline);
    attributes.SetTextColour(wxColour(style.colour.red, style.colour.green, style.colour.blue));
    return attributes;
}

RichTextStyle StyleOfAttributes(const wxRichTextAttr& attributes)
{
    RichTextStyle style;
    if (attributes.HasFontFaceName())
        style.face = attributes.GetFontFaceName().utf8_string();
    // Sizes below 1 are raised to 1; without a point size the style keeps its default.
    if (attributes.HasFontPointSize())
        style.pointSize = std::max(1, attributes.GetFontSize());
    if (attributes.HasFontWeight())
        style.bold = IsBoldWeight(attributes.GetFontWeight());
    if (attributes.HasFontItalic())
        style.italic = attributes.GetFontStyle() == wxFONTSTYLE_ITALIC;
    if (attributes.HasFontUnderlined())
        style.underline = attributes.GetFontUnderlined();
    if (attributes.HasTextColour() && attributes.GetTextColour().IsOk())
    {
        const wxColour colour = attributes.GetTextColour();
        style.colour = {colour.Red(), colour.Green(), colour.Blue()};
    }
    return style;
}
