#pragma once

// Which colours a themed list paints a cell in. The colours themselves come from the toolkit;
// this only decides which of them applies, so the choice is testable without a display.

enum class RowColour
{
    Background,
    Selection,
    Hot,
    CellBackground, // the cell attribute's own background
};

enum class TextColour
{
    Normal,
    SelectionText,
    CellText, // the cell attribute's own text colour
};

struct CellColourChoice
{
    RowColour background = RowColour::Background;
    TextColour text = TextColour::Normal;
    bool operator==(const CellColourChoice&) const = default;
};

// A selected row wins over the hot row; a cell's own background shows only on plain rows, its
// own text colour on every row.
CellColourChoice ChooseCellColours(bool selected, bool hot, bool cellHasBackground, bool cellHasText);

// The row colour of a selected or hot row, or the background.
RowColour ChooseRowColour(bool selected, bool hot);
