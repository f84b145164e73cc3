#pragma once

#include <wx/dialog.h>

class wxNotebook;

// The application's settings dialog. Of its tabs only the Advanced tab's engine connection
// diagnostics are built yet; the settings themselves are still edited in "preferences.ini".
class PreferencesDialog final : public wxDialog
{
public:
    explicit PreferencesDialog(wxWindow* parent);

private:
    void CreateAdvancedTab(wxNotebook* notebook);
    void OnDiagnoseEngineConnection(wxCommandEvent& event);
};
