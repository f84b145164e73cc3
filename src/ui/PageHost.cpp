#include "ui/PageHost.h"

#include <wx/window.h>

PageHost* ContainingPageHost(const wxWindow* window)
{
    // The host is the window's surroundings, not part of its state.
    for (auto* current = const_cast<wxWindow*>(window); current; current = current->GetParent())
        if (auto* host = dynamic_cast<PageHost*>(current))
            return host;
    return nullptr;
}

SettingsView* ContainingSettings(const wxWindow* window)
{
    PageHost* host = ContainingPageHost(window);
    return host ? host->GetSettings() : nullptr;
}
