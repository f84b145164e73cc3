#pragma once

#include <functional>
#include <limits>

#include <wx/gdicmn.h>
#include <wx/slider.h>
#include <wx/string.h>

#include "view/dialogs/SliderValueText.h"

class wxBoxSizer;
class wxTextCtrl;
class wxWindow;

// A labelled slider with a text box that shows its value and takes typed values.
namespace SliderControlUtils
{

using FormatType = SliderValueFormat;

enum class LabelPosition
{
    Left = 0,
};

// Filled when the row is built; the owner keeps it at one address for the row's lifetime, since
// the row's handlers hold it.
struct SliderWithTextBox
{
    wxSlider* slider = nullptr;
    wxTextCtrl* textBox = nullptr;
    int minimum = 0;
    int maximum = 255;
    std::function<wxString(int)> formatter;
    // Gives InvalidValue for a text that does not parse.
    std::function<int(const wxString&)> parser;
    // Called after every change of the value; may be set before the row is built.
    std::function<void()> onChange;
    // Set while the row writes to its own controls.
    bool updating = false;
};

inline constexpr int InvalidValue = std::numeric_limits<int>::min();

wxBoxSizer* CreateSliderWithTextBox(wxWindow* parent, const wxString& label, int sliderId, int textBoxId,
                                    int minimum, int maximum, int value, SliderWithTextBox& row,
                                    FormatType format, wxSize sliderSize, wxSize textBoxSize,
                                    int labelMinimumWidth, LabelPosition labelPosition,
                                    long sliderStyle = wxSL_HORIZONTAL);

} // namespace SliderControlUtils
