#include "utils/NumberText.h"

#include <gtest/gtest.h>

TEST(NumberText, fixed6_matches_printf_f)
{
    const std::pair<double, const char*> cases[] = {
        {128.0f / 255.0f, "0.501961"}, {20.0f / 255.0f, "0.078431"}, {0.0, "0.000000"},
        {-1.0f, "-1.000000"},          {1234.5, "1234.500000"},      {1e20, "100000000000000000000.000000"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatFixed6(value), text);
    EXPECT_EQ(FormatFixed6(3.4028234663852886e38).size(), 39u + 7u);
}
