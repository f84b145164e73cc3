/*
 * Builds a folding grid of check boxes, one for each selectable field, and enables or disables a
 * field's controls as its box is clicked. The constructor makes the boxes and files them by key;
 * the dialog registers its controls under the same keys, where OnCheckBox finds them.
 * ShowOnlyFields refills a new grid with some of the boxes, which live on throughout. Without
 * fields only a message is shown, and pane and grid stay null.
 */
#include "ui/controls/FieldSelectionPanel.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/collpane.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "ui/dialogs/DialogLayout.h"

FieldSelectionPanel::FieldSelectionPanel(wxWindow* parent, const std::string& geneClassName, int columns,
                                         const std::vector<FieldChoice>& extraFields,
                                         const std::vector<std::string>& onlyKeys, int gameVersion)
    : wxPanel(parent, wxID_ANY)
{
    const auto fields =
        SelectableFields(FieldDefinitionsFor(geneClassName, gameVersion), extraFields, onlyKeys);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    if (fields.empty())
    {
        sizer->Add(
            new wxStaticText(this, wxID_ANY, "The selected genes have no fields you can edit together."), 0,
            wxALL, FromDIP(10));
        SetSizer(sizer);
        return;
    }
    maxColumns = columns;
    pane = new wxCollapsiblePane(this, wxID_ANY, "Select Fields to Modify");
    sizer->Add(pane, 0, wxEXPAND | wxALL, FromDIP(5));
    // The boxes must be children of the pane's inner window, which is the part that folds away.
    wxWindow* inside = pane->GetPane();
    auto* paneSizer = new wxBoxSizer(wxVERTICAL);
    grid = NewGrid(maxColumns);
    paneSizer->Add(grid, 0, wxALL, FromDIP(10));
    // The grid starts in the order of fields, whereas checkBoxes is sorted by key.
    for (const auto& [key, label] : fields)
    {
        auto* box = new wxCheckBox(inside, wxID_ANY, wxString::FromUTF8(label));
        checkBoxes[key] = box;
        grid->Add(box, 0, wxALIGN_CENTER_VERTICAL);
        box->Bind(wxEVT_CHECKBOX, &FieldSelectionPanel::OnCheckBox, this);
    }
    inside->SetSizer(paneSizer);
    SetSizer(sizer);
    pane->Expand();
    // The native expander may leave a pane opened before its window was on screen undrawn.
    CallAfter(
        [this]
        {
            // Expanding an open pane does nothing, so it is collapsed first to make the second
            // call take effect.
            pane->Collapse();
            pane->Expand();
            LayOutAfterShowOrHide(*pane->GetPane());
        });
}

wxFlexGridSizer* FieldSelectionPanel::NewGrid(int columns) const
{
    // The gaps are 10 between rows and 5 between columns; rows are added as boxes need them.
    return new wxFlexGridSizer(columns, FromDIP(10), FromDIP(5));
}

bool FieldSelectionPanel::IsFieldSelected(const std::string& key) const
{
    const auto found = checkBoxes.find(key);
    return found != checkBoxes.end() && found->second->GetValue();
}

void FieldSelectionPanel::AddFieldControl(const std::string& key, wxWindow* control)
{
    // The control's enabled state is left as it is until its box is clicked, so the caller sets
    // the initial one. A key without a box is accepted, but nothing then switches its controls.
    fieldControls[key].push_back(control);
}

wxCheckBox* FieldSelectionPanel::GetCheckBox(const std::string& key) const
{
    const auto found = checkBoxes.find(key);
    return found == checkBoxes.end() ? nullptr : found->second;
}

int FieldSelectionPanel::GetGridColumns() const
{
    return grid ? grid->GetCols() : 0;
}

// Runs for the user's clicks only, as SetValue on a check box sends no event.
void FieldSelectionPanel::OnCheckBox(wxCommandEvent& event)
{
    for (const auto& [key, box] : checkBoxes)
    {
        if (box != event.GetEventObject())
            continue;
        const bool ticked = box->GetValue();
        const auto controls = fieldControls.find(key);
        if (controls != fieldControls.end())
            for (wxWindow* control : controls->second)
                if (control)
                    control->Enable(ticked);
        return;
    }
}

void FieldSelectionPanel::ShowOnlyFields(const std::vector<std::string>& keys)
{
    if (!grid || !pane)
        return;
    // Detaches the boxes without destroying them; a window may sit in only one sizer, so they must
    // leave this grid before joining the next.
    grid->Clear(false);
    const int count = keys.empty() ? static_cast<int>(checkBoxes.size()) : static_cast<int>(keys.size());
    const int columns = FieldGridColumns(maxColumns, count);
    if (wxSizer* paneSizer = pane->GetPane()->GetSizer())
    {
        wxFlexGridSizer* replacement = NewGrid(columns);
        paneSizer->Replace(grid, replacement);
        // The member must follow the swap, since GetGridColumns and the next call use it.
        grid = replacement;
    }
    if (keys.empty())
        for (const auto& [key, box] : checkBoxes)
        {
            grid->Add(box, 0, wxALIGN_CENTER_VERTICAL);
            box->Show();
        }
    else
    {
        for (const auto& key : keys)
            if (wxCheckBox* box = GetCheckBox(key))
            {
                grid->Add(box, 0, wxALIGN_CENTER_VERTICAL);
                box->Show();
            }
        // Boxes left out are hidden and belong to no sizer, but keep their ticks, so
        // IsFieldSelected still reports them.
        for (const auto& [key, box] : checkBoxes)
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                box->Hide();
    }
    LayOutAfterShowOrHide(*pane->GetPane());
}
