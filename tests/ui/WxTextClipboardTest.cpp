#include "ui/WxTextClipboard.h"

#include <gtest/gtest.h>

// The toolkit's clipboard under the display the tests run on, as another program would leave it.
TEST(WxTextClipboard, a_large_text_comes_back_whole)
{
    std::string text = "VQCLIP:1.1\nGENES:1\n";
    for (int line = 0; text.size() < 200000; ++line)
        text += "SOURCE_GENE:" + std::to_string(line) + ":1:0:AQABAAAAgAAAAQ==\n";
    WxTextClipboard clipboard;
    ASSERT_TRUE(clipboard.Open());
    clipboard.SetText(text);
    clipboard.Close();

    ASSERT_TRUE(clipboard.Open());
    EXPECT_TRUE(clipboard.HasText());
    const std::optional<std::string> back = clipboard.GetText();
    clipboard.Clear();
    clipboard.Close();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size(), text.size());
    EXPECT_TRUE(*back == text);
}
