/*
 * Builds a labelled slider with a text box and keeps the two in step both ways. Moving the slider
 * writes its formatted position into the box; typing moves the slider as soon as the text parses
 * to a value within the limits, and Enter or leaving the box settles what was typed. The event
 * handlers share one record that points back into the caller's row for the limits and the updating
 * flag. That flag is up while the row writes its own text, so the text event this causes is not
 * taken for typing.
 */
#include "ui/controls/SliderControlUtils.h"

#include <algorithm>
#include <memory>

#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ui/PageHost.h"
#include "ui/SettingsView.h"

namespace SliderControlUtils
{

namespace
{

// What the four handlers of a row share, copied when the row is built.
struct RowHandlers
{
    wxSlider* slider;
    wxTextCtrl* textBox;
    // The row's own limits, which a dialog may move after building the row.
    const int* minValue;
    const int* maxValue;
    std::function<wxString(int)> formatter;
    std::function<int(const wxString&)> parser;
    std::function<void()> onChange;
    // Points at the row's own flag, so writes made by SyncTextFromSlider are ignored by the text
    // handler too.
    bool* updating;

    // SetValue sends its text event before it returns, so the flag has to be up around the call;
    // otherwise the formatted text would be parsed and could move the slider.
    void Write(int position) const
    {
        *updating = true;
        textBox->SetValue(formatter(position));
        *updating = false;
    }

    // Settles an edit: a value within the limits moves the slider and is rewritten in the row's
    // format, while other text gives way to the text of the current position.
    void Commit() const
    {
        if (!slider || !textBox || !parser)
            return;
        const int current = slider->GetValue();
        // Text the row wrote itself keeps the position: leaving a row never moves its value.
        if (formatter && textBox->GetValue() == formatter(current))
            return;
        // Typing may have moved the slider here already. Text spelled otherwise than the formatter
        // would still gets this far, so it is rewritten and onChange is called again.
        const int value = parser(textBox->GetValue());
        if (value != NoSliderValue && value >= *minValue && value <= *maxValue)
        {
            *updating = true;
            slider->SetValue(value);
            if (formatter)
                textBox->SetValue(formatter(value));
            *updating = false;
            if (onChange)
                onChange();
        }
        else if (formatter)
            Write(current);
    }
};

int Scaled(wxWindow* parent, int pixels)
{
    return parent->FromDIP(pixels);
}

} // namespace

// The controls become children of parent, and the caller places the returned sizer. With the label
// on top, outer stacks the label over the controls row; with it on the left, both names mean one
// sizer, which is why only the top layout adds one to the other at the end.
wxBoxSizer* CreateSliderWithTextBox(wxWindow* parent, const wxString& label, int sliderId, int textId,
                                    int minValue, int maxValue, int initialValue, SliderWithTextBox& row,
                                    FormatType format, const wxSize& sliderSize, const wxSize& textSize,
                                    int labelWidth, LabelPosition labelPosition, long sliderStyle)
{
    const int border = Scaled(parent, 2);
    wxBoxSizer* outer = nullptr;
    wxBoxSizer* controls = nullptr;
    if (labelPosition == LabelPosition::Top)
    {
        outer = new wxBoxSizer(wxVERTICAL);
        if (!label.empty())
            outer->Add(new wxStaticText(parent, wxID_ANY, label), 0, wxALL, border);
        controls = new wxBoxSizer(wxHORIZONTAL);
    }
    else
    {
        outer = controls = new wxBoxSizer(wxHORIZONTAL);
        if (!label.empty())
        {
            // With a scaled labelWidth of 150 pixels, a text 180 wide gets 180 and a text 90 wide
            // gets 150, so short labels line up in a column.
            auto* text = new wxStaticText(parent, wxID_ANY, label);
            // A label longer than the column keeps its whole text.
            text->SetMinSize(
                wxSize(std::max(Scaled(parent, labelWidth), text->GetBestSize().GetWidth()), -1));
            controls->Add(text, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
        }
    }
    // Only the default sizes are scaled; others are taken as pixels. Where FromDIP doubles, (169,
    // -1) becomes (338, -1), but a caller's (200, -1) stays 200 wide.
    const wxSize sliderPixels = sliderSize == wxSize(169, -1) ? parent->FromDIP(sliderSize) : sliderSize;
    const wxSize textPixels = textSize == wxSize(60, -1) ? parent->FromDIP(wxSize(70, -1)) : textSize;
    row.slider = new wxSlider(parent, sliderId, initialValue, minValue, maxValue, wxDefaultPosition,
                              sliderPixels, sliderStyle);
    controls->Add(row.slider, 1, wxALL, border);
    // The "0" stands only until SyncTextFromSlider below. Without wxTE_PROCESS_ENTER the box would
    // send no Enter event to commit on.
    row.textBox = new wxTextCtrl(parent, textId, "0", wxDefaultPosition, textPixels, wxTE_PROCESS_ENTER);
    controls->Add(row.textBox, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    if (labelPosition == LabelPosition::Top)
        outer->Add(controls, 0, wxEXPAND);
    row.minValue = minValue;
    row.maxValue = maxValue;

    const SettingsView* settings = ContainingSettings(parent);
    // The converters get the maxValue of this call; a later change to row.maxValue reaches only
    // the handlers' range checks.
    const SliderConverters converters =
        MakeSliderConverters(format, maxValue, settings && settings->displayBytesInsteadOfFloats);
    row.formatter = [format = converters.formatter](int value) { return wxString::FromUTF8(format(value)); };
    row.parser = [parse = converters.parser](const wxString& text) { return parse(text.utf8_string()); };
    SyncTextFromSlider(row);

    // Each handler holds a share, so the record lives as long as any of them is bound. The
    // functions are copies: replacing row.formatter later changes SyncTextFromSlider but not the
    // handlers.
    auto handlers =
        std::make_shared<RowHandlers>(RowHandlers{row.slider, row.textBox, &row.minValue, &row.maxValue,
                                                  row.formatter, row.parser, row.onChange, &row.updating});
    row.slider->Bind(wxEVT_SLIDER,
                     [handlers](wxCommandEvent& event)
                     {
                         if (!*handlers->updating && handlers->textBox && handlers->formatter)
                             handlers->Write(event.GetInt());
                         if (handlers->onChange)
                             handlers->onChange();
                     });
    row.textBox->Bind(wxEVT_TEXT,
                      [handlers](wxCommandEvent&)
                      {
                          if (*handlers->updating || !handlers->parser)
                              return;
                          // The text itself is left alone while the user types. In a plain integer
                          // format with limits 0 to 255, typing 300 moves the slider to 3, then to
                          // 30, and the last digit is refused; Commit then puts 30 back.
                          const int value = handlers->parser(handlers->textBox->GetValue());
                          if (value == NoSliderValue || value < *handlers->minValue ||
                              value > *handlers->maxValue)
                              return;
                          *handlers->updating = true;
                          handlers->slider->SetValue(value);
                          *handlers->updating = false;
                          if (handlers->onChange)
                              handlers->onChange();
                      });
    row.textBox->Bind(wxEVT_TEXT_ENTER, [handlers](wxCommandEvent&) { handlers->Commit(); });
    row.textBox->Bind(wxEVT_KILL_FOCUS,
                      [handlers](wxFocusEvent& event)
                      {
                          // The toolkit needs the focus event too, and the commit waits until the
                          // focus change is over.
                          event.Skip();
                          handlers->textBox->CallAfter([handlers] { handlers->Commit(); });
                      });
    return outer;
}

void SyncTextFromSlider(SliderWithTextBox& row)
{
    // A row that is not built yet is left as it is.
    if (!row.textBox || !row.formatter || !row.slider)
        return;
    row.updating = true;
    row.textBox->SetValue(row.formatter(row.slider->GetValue()));
    row.updating = false;
}

void SetSliderPosition(SliderWithTextBox& row, int position)
{
    row.slider->SetValue(position);
    SyncTextFromSlider(row);
}

} // namespace SliderControlUtils
