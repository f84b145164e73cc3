#include "ui/WxTextClipboard.h"

#include <utility>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#ifdef __WXGTK__
#include <gdk/gdk.h>
#endif

namespace
{

// Text this program put on the clipboard, with the UTF-8 it was given: while the clipboard is still
// ours, reading it back skips the toolkit's round trip and its conversions of a large gene text.
class OwnTextDataObject final : public wxTextDataObject
{
public:
    explicit OwnTextDataObject(const std::string& text)
        : wxTextDataObject(wxString::FromUTF8(text.data(), text.size()))
    {
        // Bytes that are no UTF-8 come back as the toolkit would give them: empty.
        if (text.empty() || GetTextLength() > 1)
            bytes = text;
    }

    const std::string& GetBytes() const { return bytes; }

private:
    std::string bytes;
};

// The text this program still owns on the clipboard, null when another window or program took
// it since, even if the toolkit has not yet heard of that.
const OwnTextDataObject* FindOwnText()
{
#ifdef __WXGTK__
    const GdkAtom atom = wxTheClipboard->GTKGetClipboardAtom();
    if (!gdk_selection_owner_get(atom))
        return nullptr;
    return dynamic_cast<const OwnTextDataObject*>(wxTheClipboard->GTKGetDataObject(atom));
#else
    return nullptr;
#endif
}

} // namespace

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
    if (const OwnTextDataObject* own = FindOwnText())
        return own->GetBytes();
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
    wxTheClipboard->SetData(new OwnTextDataObject(text));
}

void WxTextClipboard::Clear()
{
    wxTheClipboard->Clear();
}
