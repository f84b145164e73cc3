#pragma once

#include <functional>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "view/dialogs/SliderFormats.h"

class wxBoxSizer;
class wxSlider;
class wxTextCtrl;
class wxWindow;

// A slider with a text box that always shows the same value, in a format of the row's choosing.
// The dialog reads and writes the slider position and calls SyncTextFromSlider after it set the
// slider itself.
namespace SliderControlUtils
{

using FormatType = SliderFormat;

enum class LabelPosition
{
    Left = 0,
    Top = 1,
};

// One row; the handlers keep pointers to updating and to the limits, which typed text must lie
// within, so the record must not move while the row's controls exist.
struct SliderWithTextBox
{
    wxSlider* slider = nullptr;
    wxTextCtrl* textBox = nullptr;
    int minValue = 0;
    int maxValue = 0;
    std::function<wxString(int)> formatter;
    // NoSliderValue for a text that is no value.
    std::function<int(const wxString&)> parser;
    // Called after the row changed the slider; the handlers take their copy when the row is built.
    std::function<void()> onChange;
    // Set while the row writes into its own controls.
    bool updating = false;
};

// "UI/DisplayBytesInsteadOfFloats" shows the byte formats as integers. A slider size of exactly
// (169, -1) and a text size of exactly (60, -1) are the defaults, scaled for the window (the text
// box then 70 wide).
wxBoxSizer* CreateSliderWithTextBox(wxWindow* parent, const wxString& label, int sliderId, int textId,
                                    int minValue, int maxValue, int initialValue, SliderWithTextBox& row,
                                    FormatType format, const wxSize& sliderSize = wxSize(169, -1),
                                    const wxSize& textSize = wxSize(60, -1), int labelWidth = 0,
                                    LabelPosition labelPosition = LabelPosition::Left, long sliderStyle = 0);
void SyncTextFromSlider(SliderWithTextBox& row);
// Moves the slider and shows its value in the text box.
void SetSliderPosition(SliderWithTextBox& row, int position);

} // namespace SliderControlUtils
