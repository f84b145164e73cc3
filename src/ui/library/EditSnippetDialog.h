#pragma once

#include <wx/dialog.h>

#include "model/GeneSnippet.h"

class TagInputWidget;
class wxCommandEvent;
class wxTextCtrl;

// The name, description and tags of a new or an edited snippet; the name is required. It reads
// and writes no file.
class EditSnippetDialog final : public wxDialog
{
public:
    EditSnippetDialog(wxWindow* parent, const wxString& title);
    ~EditSnippetDialog() override;

    void SetMetadata(const SnippetMetadata& metadata);
    // The stored record with the name, description and tags of the controls.
    SnippetMetadata GetMetadata() const;
    TagInputWidget* GetTagInput() const { return tagInput; }
    wxTextCtrl* GetNameField() const { return nameField; }

    // What the OK button does: refuses a blank name, else takes typed tag text and ends with OK.
    void OnOK(wxCommandEvent& event);

private:
    void CreateControls();

    wxTextCtrl* nameField = nullptr;
    wxTextCtrl* descriptionField = nullptr;
    TagInputWidget* tagInput = nullptr;
    SnippetMetadata stored;
};
