#pragma once

#include <map>
#include <string>
#include <vector>

#include <wx/panel.h>

#include "view/controls/FieldSelection.h"

class wxCheckBox;
class wxCollapsiblePane;
class wxFlexGridSizer;

// The strip of a batch gene dialog that says which fields are written to every selected gene;
// each box enables or disables the dialog's controls of its field.
class FieldSelectionPanel : public wxPanel
{
public:
    // gameVersion is the DNA generation, or 0 or less for fields of any generation.
    FieldSelectionPanel(wxWindow* parent, const std::string& geneClassName, int maxColumns,
                        const std::vector<FieldChoice>& extraFields, const std::vector<std::string>& onlyKeys,
                        int gameVersion);

    bool IsFieldSelected(const std::string& key) const;
    void AddFieldControl(const std::string& key, wxWindow* control);
    // Shows only the boxes of these keys, in their order; all boxes in key order when empty.
    void ShowOnlyFields(const std::vector<std::string>& keys);

    wxCheckBox* GetCheckBox(const std::string& key) const;
    int GetGridColumns() const;

private:
    void OnCheckBox(wxCommandEvent& event);
    wxFlexGridSizer* NewGrid(int columns) const;

    wxCollapsiblePane* pane = nullptr;
    wxFlexGridSizer* grid = nullptr;
    int maxColumns = 3;
    std::map<std::string, wxCheckBox*> checkBoxes;
    std::map<std::string, std::vector<wxWindow*>> fieldControls;
};
