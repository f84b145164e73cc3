/*
 * Picks colour roles for a list cell from its row state and its own attributes, with the row
 * colour settled first.
 */
#include "view/controls/ListRowColours.h"

RowColour ChooseRowColour(bool selected, bool hot)
{
    if (selected)
        return RowColour::Selection;
    return hot ? RowColour::Hot : RowColour::Background;
}

CellColourChoice ChooseCellColours(bool selected, bool hot, bool cellHasBackground, bool cellHasText)
{
    CellColourChoice choice;
    choice.background = ChooseRowColour(selected, hot);
    // Selection and hot marking must stay visible, so the cell's own background replaces only the
    // plain one.
    if (!selected && !hot && cellHasBackground)
        choice.background = RowColour::CellBackground;
    if (cellHasText)
        choice.text = TextColour::CellText;
    else
        choice.text = selected ? TextColour::SelectionText : TextColour::Normal;
    return choice;
}
