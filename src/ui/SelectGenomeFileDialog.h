#pragma once

#include <string>
#include <vector>

#include <wx/dialog.h>

class wxCommandEvent;
class wxListBox;

// Asks which genome of a container to open. The names are UTF-8 as the container gives them;
// after OK the chosen one is GetChosenName.
class SelectGenomeFileDialog final : public wxDialog
{
public:
    SelectGenomeFileDialog(wxWindow* parent, const std::vector<std::string>& names);

    const std::string& GetChosenName() const { return chosenName; }
    wxListBox* GetList() const { return list; }
    // What the OK button does: takes the selected row, or asks for one.
    void ChooseSelected()
    {
        wxCommandEvent event;
        OnOK(event);
    }

private:
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void Finish(int result);

    wxListBox* list;
    std::vector<std::string> names;
    std::string chosenName;
};
