#pragma once

#include <wx/string.h>

#include "ui/pages/BasePanel.h"

class wxStaticText;

// What the pages that are not built yet show: their title and the size of the genome. They keep
// the page contract, so the notebook, the lazy refresh and the page sets work around them.
class StandInPage : public BasePanel
{
public:
    StandInPage(wxWindow* parent, const wxString& title);

    void RefreshDisplay() override;
    // How often the page rebuilt itself, so the refresh rules can be watched.
    int GetRefreshCount() const { return refreshCount; }

private:
    wxString title;
    wxStaticText* text;
    int refreshCount = 0;
};
