#include "ui/controls/SliderControlUtils.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ui/DpiScaling.h"

namespace SliderControlUtils
{

namespace
{

void WriteText(SliderWithTextBox& row, int value)
{
    row.updating = true;
    row.textBox->ChangeValue(row.formatter(value));
    row.updating = false;
}

void MoveSlider(SliderWithTextBox& row, int value)
{
    row.updating = true;
    row.slider->SetValue(value);
    row.updating = false;
}

void Changed(const SliderWithTextBox& row)
{
    if (row.onChange)
        row.onChange();
}

bool InRange(const SliderWithTextBox& row, int value)
{
    return value != InvalidValue && value >= row.minimum && value <= row.maximum;
}

// Enter or leaving the box: a value in range is taken and shown in the row's format, anything
// else gives way to the slider's value.
void Commit(SliderWithTextBox& row)
{
    const int value = row.parser(row.textBox->GetValue());
    if (!InRange(row, value))
    {
        WriteText(row, row.slider->GetValue());
        return;
    }
    MoveSlider(row, value);
    WriteText(row, value);
    Changed(row);
}

} // namespace

wxBoxSizer* CreateSliderWithTextBox(wxWindow* parent, const wxString& label, int sliderId, int textBoxId,
                                    int minimum, int maximum, int value, SliderWithTextBox& row,
                                    FormatType format, wxSize sliderSize, wxSize textBoxSize,
                                    int labelMinimumWidth, LabelPosition, long sliderStyle)
{
    if (sliderSize == wxSize(169, -1))
        sliderSize = ScaleSizeForDpi(sliderSize, parent);
    if (textBoxSize == wxSize(60, -1))
        textBoxSize = ScaleSizeForDpi(wxSize(70, -1), parent);
    row.minimum = minimum;
    row.maximum = maximum;
    row.formatter = [maximum, format](int shown)
    { return wxString::FromUTF8(FormatSliderValue(shown, maximum, format)); };
    row.parser = [maximum, format](const wxString& text)
    { return ParseSliderValue(std::string(text.utf8_str()), maximum, format).value_or(InvalidValue); };

    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    auto* caption = new wxStaticText(parent, wxID_ANY, label);
    caption->SetMinSize(wxSize(parent->FromDIP(labelMinimumWidth), -1));
    sizer->Add(caption, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, parent->FromDIP(5));
    row.slider =
        new wxSlider(parent, sliderId, value, minimum, maximum, wxDefaultPosition, sliderSize, sliderStyle);
    sizer->Add(row.slider, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, parent->FromDIP(5));
    row.textBox = new wxTextCtrl(parent, textBoxId, row.formatter(value), wxDefaultPosition, textBoxSize,
                                 wxTE_PROCESS_ENTER);
    sizer->Add(row.textBox, 0, wxALIGN_CENTER_VERTICAL);

    SliderWithTextBox* held = &row;
    row.slider->Bind(wxEVT_SLIDER,
                     [held](wxCommandEvent&)
                     {
                         if (held->updating)
                             return;
                         WriteText(*held, held->slider->GetValue());
                         Changed(*held);
                     });
    row.textBox->Bind(wxEVT_TEXT,
                      [held](wxCommandEvent&)
                      {
                          if (held->updating)
                              return;
                          const int typed = held->parser(held->textBox->GetValue());
                          if (!InRange(*held, typed))
                              return;
                          MoveSlider(*held, typed);
                          Changed(*held);
                      });
    row.textBox->Bind(wxEVT_TEXT_ENTER, [held](wxCommandEvent&) { Commit(*held); });
    row.textBox->Bind(wxEVT_KILL_FOCUS,
                      [held](wxFocusEvent& event)
                      {
                          event.Skip();
                          held->textBox->CallAfter([held] { Commit(*held); });
                      });
    return sizer;
}

} // namespace SliderControlUtils
