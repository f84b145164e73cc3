/*
 * Runs the codec both ways over pairs of bytes and text, then feeds the decoder malformed texts
 * that must give no value.
 */
#include <gtest/gtest.h>

#include "utils/Base64.h"

using namespace std::string_view_literals;

TEST(Base64, encodes_and_decodes_the_standard_vectors)
{
    // The sv literals carry their length, so the zero byte ending the last row is kept.
    const std::pair<std::string_view, std::string_view> vectors[] = {
        {""sv, ""sv},
        {"f"sv, "Zg=="sv},
        {"fo"sv, "Zm8="sv},
        {"foo"sv, "Zm9v"sv},
        {"foob"sv, "Zm9vYg=="sv},
        {"fooba"sv, "Zm9vYmE="sv},
        {"foobar"sv, "Zm9vYmFy"sv},
        {"\xff\xfe\x00"sv, "//4A"sv},
    };
    for (const auto& [bytes, text] : vectors)
    {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), std::string(bytes)) << text;
    }
}

TEST(Base64, refuses_what_is_not_strict_base64)
{
    // "Zh==" is refused for its leftover bits: "h" is 33, binary 100001, and its low four bits are
    // not zero.
    for (const char* text :
         {"Zg=", "Zm9v\r", "Zm 9v", "Zg==Zg==", "Z===", "=Zg=", "Zh==", "Zm9=", "Zm-v", "Zm8=\n"})
        EXPECT_FALSE(DecodeBase64(text).has_value()) << text;
}
