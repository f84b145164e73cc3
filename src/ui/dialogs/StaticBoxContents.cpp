/*
 * Walks a window tree and makes the windows held by each static box sizer children of that sizer's
 * box. AdoptInSizer looks for the box sizers, CollectWindows gathers what lies under one, and
 * Adopt reparents it; the last two call each other for nested boxes.
 */
#include "ui/dialogs/StaticBoxContents.h"

#include <vector>

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/toplevel.h>

namespace
{

void Adopt(wxStaticBoxSizer* sizer);

// The windows of the sizer's tree, and of an inner static box sizer its box, once its own
// windows are inside it.
void CollectWindows(wxSizer* sizer, std::vector<wxWindow*>& windows)
{
    for (wxSizerItem* item : sizer->GetChildren())
    {
        if (wxWindow* window = item->GetWindow())
            windows.push_back(window);
        else if (auto* boxSizer = dynamic_cast<wxStaticBoxSizer*>(item->GetSizer()))
        {
            Adopt(boxSizer);
            windows.push_back(boxSizer->GetStaticBox());
        }
        else if (wxSizer* inner = item->GetSizer())
            CollectWindows(inner, windows);
    }
}

void Adopt(wxStaticBoxSizer* sizer)
{
    std::vector<wxWindow*> windows;
    CollectWindows(sizer, windows);
    wxStaticBox* box = sizer->GetStaticBox();
    for (wxWindow* window : windows)
    {
        // Windows created inside the box already have it as their parent and stay as they are, so
        // a second run changes nothing.
        if (window != box && window->GetParent() == box->GetParent())
            window->Reparent(box);
    }
}

void AdoptInSizer(wxSizer* sizer)
{
    for (wxSizerItem* item : sizer->GetChildren())
    {
        // The search stops at a box sizer, as Adopt deals with everything below it.
        if (auto* boxSizer = dynamic_cast<wxStaticBoxSizer*>(item->GetSizer()))
            Adopt(boxSizer);
        else if (wxSizer* inner = item->GetSizer())
            AdoptInSizer(inner);
    }
}

} // namespace

void AdoptStaticBoxContents(wxWindow* top)
{
    if (wxSizer* sizer = top->GetSizer())
    {
        if (auto* boxSizer = dynamic_cast<wxStaticBoxSizer*>(sizer))
            Adopt(boxSizer);
        else
            AdoptInSizer(sizer);
    }
    // The list is copied after the moves above, so adopted windows are now reached through their
    // box.
    const wxWindowList children = top->GetChildren();
    for (wxWindow* child : children)
    {
        if (!child->IsTopLevel())
            AdoptStaticBoxContents(child);
    }
}
