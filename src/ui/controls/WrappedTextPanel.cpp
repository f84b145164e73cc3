/*
 * Wraps paragraphs to the client width and draws the resulting lines. New content or a new width
 * rebuilds the lines and, if their height changed, sets the minimum height and has the parent laid
 * out afterwards. Painting uses the same lines and fonts, and wraps again first if the width no
 * longer matches.
 */
#include "ui/controls/WrappedTextPanel.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/settings.h>

WrappedTextPanel::WrappedTextPanel(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "panel")
{
    // The buffered paint DC needs this style; OnPaint fills the whole background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(wxSize(FromDIP(50), 0));
    Bind(wxEVT_PAINT, &WrappedTextPanel::OnPaint, this);
    Bind(wxEVT_SIZE, &WrappedTextPanel::OnSize, this);
}

void WrappedTextPanel::SetText(const wxString& text)
{
    paragraphs.clear();
    if (!text.empty())
        paragraphs.push_back({text, 0, false, 1.0});
    ContentChanged();
}

void WrappedTextPanel::SetParagraphs(std::vector<Paragraph> newParagraphs)
{
    paragraphs = std::move(newParagraphs);
    ContentChanged();
}

void WrappedTextPanel::ContentChanged()
{
    // No client width equals -1, so even if UpdateHeight returns early for lack of width, the next
    // paint wraps again instead of using lines that index the old paragraphs.
    wrapWidth = -1;
    UpdateHeight();
    Refresh();
}

wxFont WrappedTextPanel::FontOf(const Paragraph& paragraph) const
{
    wxFont font = GetFont();
    // A 10 point font at scale 1.25 becomes 12.5 points; the fraction is kept.
    if (paragraph.fontScale != 1.0)
        font.SetFractionalPointSize(font.GetFractionalPointSize() * paragraph.fontScale);
    if (paragraph.bold == 1)
        font.SetNumericWeight(700);
    return font;
}

int WrappedTextPanel::WrapText(int width)
{
    wrapWidth = width;
    wxClientDC dc(this);
    std::vector<std::string> texts;
    // Both lists run parallel to the paragraphs, so the index handed to the measuring functions
    // picks the font OnPaint will draw with.
    std::vector<wxFont> fonts;
    texts.reserve(paragraphs.size());
    for (const auto& paragraph : paragraphs)
    {
        texts.push_back(paragraph.text.utf8_string());
        fonts.push_back(FontOf(paragraph));
    }
    WrapMeasure measure;
    measure.paragraphGap = FromDIP(4);
    measure.textWidth = [&](std::size_t index, const std::string& text)
    {
        dc.SetFont(fonts[index]);
        return dc.GetTextExtent(wxString::FromUTF8(text)).GetWidth();
    };
    measure.lineHeight = [&](std::size_t index)
    {
        dc.SetFont(fonts[index]);
        return dc.GetCharHeight();
    };
    return WrapParagraphs(texts, width, measure, lines);
}

void WrappedTextPanel::UpdateHeight()
{
    const int width = GetClientSize().GetWidth();
    if (width < 1)
        return;
    const int height = WrapText(width);
    // The lines are rebuilt by now; an equal height only spares the parent a layout, which also
    // ends the chain of layout and size events.
    if (height == GetMinSize().GetHeight())
        return;
    SetMinSize(wxSize(FromDIP(50), height));
    // Put off because this may run inside a size event sent by the parent's own layout.
    CallAfter(
        [this]
        {
            if (wxWindow* parent = GetParent())
                parent->Layout();
        });
}

void WrappedTextPanel::OnSize(wxSizeEvent& event)
{
    if (GetClientSize().GetWidth() != wrapWidth)
        UpdateHeight();
    Refresh();
    event.Skip();
}

void WrappedTextPanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // Takes the parent's colour so that the panel blends into it.
    const wxColour background = GetParent() ? GetParent()->GetBackgroundColour() : GetBackgroundColour();
    dc.SetBackground(wxBrush(background));
    dc.Clear();
    if (GetClientSize().GetWidth() != wrapWidth)
        WrapText(GetClientSize().GetWidth());
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    const wxColour grey = wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    for (const auto& line : lines)
    {
        const Paragraph& paragraph = paragraphs[line.paragraph];
        dc.SetFont(FontOf(paragraph));
        dc.SetTextForeground(paragraph.grey ? grey : text);
        dc.DrawText(wxString::FromUTF8(line.text), 0, line.y);
    }
}
