#include "ui/WxTextClipboard.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

bool WxTextClipboard::Open()
{
    return wxTheClipboard->Open();
}

void WxTextClipboard::Close()
{
    wxTheClipboard->Close();
}

bool WxTextClipboard::HasText()
{
    return wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT);
}

std::optional<std::string> WxTextClipboard::GetText()
{
    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data))
        return std::nullopt;
    // The converted bytes belong to the string they came from, so that string must outlive them.
    const wxString text = data.GetText();
    const wxScopedCharBuffer bytes = text.ToUTF8();
    return std::string(bytes.data(), bytes.length());
}

void WxTextClipboard::SetText(const std::string& text)
{
    wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text.data(), text.size())));
}

void WxTextClipboard::Clear()
{
    wxTheClipboard->Clear();
}
