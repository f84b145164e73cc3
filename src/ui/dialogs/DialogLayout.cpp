/*
 * Refits a dialog after one of its controls appeared or vanished: it collects the windows above
 * the control, drops their cached best sizes, enlarges the top-level window if needed and then
 * lays out from the outside in.
 */
#include "ui/dialogs/DialogLayout.h"

#include <algorithm>
#include <vector>

#include <wx/sizer.h>
#include <wx/toplevel.h>

void LayOutAfterShowOrHide(wxWindow& changed)
{
    std::vector<wxWindow*> holders;
    for (wxWindow* window = changed.GetParent(); window; window = window->GetParent())
    {
        holders.push_back(window);
        if (window->IsTopLevel())
            break;
    }
    // Cached sizes must go before GetBestSize is asked, or it could answer for the old content.
    changed.InvalidateBestSize();
    for (wxWindow* holder : holders)
        holder->InvalidateBestSize();
    wxWindow* top = holders.empty() ? nullptr : holders.back();
    if (top && top->IsTopLevel() && top->GetSizer())
    {
        const wxSize needed = top->GetBestSize();
        const wxSize size = top->GetSize();
        // Each dimension grows on its own: a 400x300 window that needs 350x360 becomes 400x360.
        const wxSize grown(std::max(size.GetWidth(), needed.GetWidth()),
                           std::max(size.GetHeight(), needed.GetHeight()));
        if (grown != size)
        {
            const wxSize least = top->GetMinSize();
            top->SetMinSize(wxSize(std::max(least.GetWidth(), grown.GetWidth()),
                                   std::max(least.GetHeight(), grown.GetHeight())));
            top->SetSize(grown);
        }
    }
    // Outermost first, so that each inner window lays out in its final size.
    for (auto holder = holders.rbegin(); holder != holders.rend(); ++holder)
        if ((*holder)->GetSizer())
            (*holder)->Layout();
    if (changed.GetSizer())
        changed.Layout();
}
