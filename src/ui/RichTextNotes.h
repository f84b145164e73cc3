#pragma once

#include <string>

#include "io/RichText.h"

class wxRichTextAttr;
class wxRichTextCtrl;

// The plain rich text of gene notes on the toolkit's rich-text control.

// Shows the note in the control: empty text clears it, RTF is read, other text shows as it stands
// (a line a paragraph). Loading is not an edit the control's own undo takes back. False only
// without a control.
bool LoadRtfIntoControl(const std::string& note, wxRichTextCtrl* control);
void LoadDocumentIntoControl(const RichTextDocument& document, wxRichTextCtrl& control);
// The control's text runs with the styles they show in.
RichTextDocument DocumentOfControl(const wxRichTextCtrl& control);

wxRichTextAttr AttributesOfStyle(const RichTextStyle& style);
// What the attributes leave out is the default note style.
RichTextStyle StyleOfAttributes(const wxRichTextAttr& attributes);
