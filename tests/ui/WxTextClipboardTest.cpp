#include "ui/WxTextClipboard.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>

namespace
{

std::string LargeGeneText()
{
    std::string text = "VQCLIP:1.1\nGENES:1\n";
    for (int line = 0; text.size() < 200000; ++line)
        text += "SOURCE_GENE:" + std::to_string(line) + ":1:0:AQABAAAAgAAAAQ==\n";
    return text;
}

std::optional<std::string> ReadBack(WxTextClipboard& clipboard)
{
    EXPECT_TRUE(clipboard.Open());
    EXPECT_TRUE(clipboard.HasText());
    std::optional<std::string> back = clipboard.GetText();
    clipboard.Clear();
    clipboard.Close();
    return back;
}

} // namespace

// The toolkit's clipboard under the display the tests run on.
TEST(WxTextClipboard, a_large_text_comes_back_whole)
{
    const std::string text = LargeGeneText();
    WxTextClipboard clipboard;
    ASSERT_TRUE(clipboard.Open());
    clipboard.SetText(text);
    clipboard.Close();

    const std::optional<std::string> back = ReadBack(clipboard);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size(), text.size());
    EXPECT_TRUE(*back == text);
}

// Text left by another clipboard user comes through the toolkit's conversions, also after this
// program's own text was on the clipboard.
TEST(WxTextClipboard, text_put_there_by_another_clipboard_user_replaces_our_own)
{
    WxTextClipboard clipboard;
    ASSERT_TRUE(clipboard.Open());
    clipboard.SetText("VQCLIP:1.1\nGENES:0\n");
    clipboard.Close();

    const std::string text = LargeGeneText() + "caf\xc3\xa9\n";
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
    wxTheClipboard->Close();

    const std::optional<std::string> back = ReadBack(clipboard);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size(), text.size());
    EXPECT_TRUE(*back == text);
}
