/*
 * Checks which pages each game generation's panel layout offers, in what order, and under which
 * titles. Each case states the pages twice, as a list and as a bit mask, so that GetPanels and
 * SupportsPanel are held to the same answer.
 */
#include <gtest/gtest.h>

#include "view/pages/PanelLayout.h"

namespace
{

std::vector<int> Values(const std::vector<PanelKind>& kinds)
{
    std::vector<int> values;
    for (PanelKind kind : kinds)
        values.push_back(static_cast<int>(kind));
    return values;
}

} // namespace

TEST(PanelLayout, each_generation_shows_its_pages_in_order_and_nothing_from_ten_on)
{
    const C1PanelLayout c1;
    const C2PanelLayout c2;
    const C3PanelLayout c3;
    const struct
    {
        const PanelLayout& layout;
        // Bit n stands for page n: 1023 has all ten bits set, and 747 lacks 4, 16 and 256, which
        // are pages 2, 4 and 8.
        unsigned mask;
        std::vector<int> pages;
    } cases[] = {
        {c1, 747, {0, 1, 3, 5, 6, 7, 9}},
        {c2, 763, {0, 1, 3, 4, 5, 6, 7, 9}},
        {c3, 1023, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto& test : cases)
    {
        EXPECT_EQ(Values(test.layout.GetPanels()), test.pages) << test.mask;
        for (int value = -1; value < 14; ++value)
        {
            // The range is tested first because shifting by a negative count is undefined.
            const bool expected = value >= 0 && value < 10 && ((test.mask >> value) & 1u) != 0;
            EXPECT_EQ(test.layout.SupportsPanel(static_cast<PanelKind>(value)), expected)
                << "mask " << test.mask << " kind " << value;
        }
    }
}

TEST(PanelLayout, titles_name_the_ten_pages_and_anything_else_is_unknown)
{
    const C2PanelLayout layout;
    const char* const titles[] = {"Cover",        "Genotype",  "Brain", "Gene Editor", "Organ View",
                                  "Biochemistry", "Neurology", "Poses", "Variables",   "Export"};
    for (int value = 0; value < 10; ++value)
        EXPECT_EQ(layout.GetPanelTitle(static_cast<PanelKind>(value)), titles[value]);
    EXPECT_EQ(layout.GetPanelTitle(static_cast<PanelKind>(10)), "Unknown");
    EXPECT_EQ(layout.GetPanelTitle(static_cast<PanelKind>(-1)), "Unknown");
}
