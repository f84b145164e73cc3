/*
 * Checks which background and text colour a list cell gets from its row's state and from colours
 * of its own.
 */
#include <gtest/gtest.h>

#include "view/controls/ListRowColours.h"

TEST(ListRowColours, selection_beats_hover_and_cell_colours_apply_where_they_may)
{
    using R = RowColour;
    using T = TextColour;
    // The background goes to selection first, then hover, then the cell's own colour. Text is
    // settled separately: a cell's own text colour wins even on a selected row, where plain text
    // would turn to SelectionText.
    const struct
    {
        bool selected, hot, cellBackground, cellText;
        CellColourChoice expected;
    } cases[] = {
        {false, false, false, false, {R::Background, T::Normal}},
        {true, false, false, false, {R::Selection, T::SelectionText}},
        {false, true, false, false, {R::Hot, T::Normal}},
        {true, true, false, false, {R::Selection, T::SelectionText}},
        {false, false, true, false, {R::CellBackground, T::Normal}},
        {true, false, true, false, {R::Selection, T::SelectionText}},
        {false, true, true, false, {R::Hot, T::Normal}},
        {true, false, false, true, {R::Selection, T::CellText}},
        {false, true, true, true, {R::Hot, T::CellText}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ChooseCellColours(test.selected, test.hot, test.cellBackground, test.cellText),
                  test.expected)
            << test.selected << test.hot << test.cellBackground << test.cellText;
}
