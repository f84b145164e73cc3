#pragma once

#include <vector>

#include <wx/window.h>

#include "view/controls/TextWrapping.h"

// Paragraphs word-wrapped to the control's width; its minimum height follows the wrapped text
// and the parent is laid out again after each change.
class WrappedTextPanel : public wxWindow
{
public:
    struct Paragraph
    {
        wxString text;
        unsigned char bold = 0;
        bool grey = false;
        double fontScale = 1.0;
    };

    explicit WrappedTextPanel(wxWindow* parent);

    void SetText(const wxString& text);
    void SetParagraphs(std::vector<Paragraph> paragraphs);
    void UpdateHeight();
    // Rebuilds the lines for the width; returns the text height.
    int WrapText(int width);

    const std::vector<Paragraph>& GetParagraphs() const { return paragraphs; }
    const std::vector<WrappedLine>& GetLines() const { return lines; }

private:
    wxFont FontOf(const Paragraph& paragraph) const;
    void ContentChanged();
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);

    std::vector<Paragraph> paragraphs;
    std::vector<WrappedLine> lines;
    int wrapWidth = -1;
};
