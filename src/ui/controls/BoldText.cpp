/*
 * Makes a label bold, then measures it in that font for its minimum width.
 */
#include "ui/controls/BoldText.h"

#include <wx/stattext.h>

void BoldText(wxStaticText* text)
{
    text->SetFont(text->GetFont().Bold());
    const wxSize extent = text->GetTextExtent(text->GetLabel());
    text->SetMinSize(wxSize(extent.GetWidth() + text->FromDIP(2), -1));
}
