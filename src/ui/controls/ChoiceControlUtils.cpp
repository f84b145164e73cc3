#include "ui/controls/ChoiceControlUtils.h"

#include <wx/choice.h>
#include <wx/combobox.h>

#include "ui/PageHost.h"
#include "ui/SettingsView.h"

namespace
{

constexpr int ReadOnlyComboBoxStyle = 2;

wxItemContainer* ItemsOf(wxControl* control)
{
    return dynamic_cast<wxItemContainer*>(control);
}

} // namespace

namespace ChoiceControlUtils
{

wxControl* CreateChoiceControl(wxWindow* parent, wxWindowID id, const wxArrayString& items, int selection)
{
    const SettingsView* preferences = ContainingSettings(parent);
    wxControl* control = nullptr;
    if (preferences && preferences->comboBoxImplementation == ReadOnlyComboBoxStyle)
        control =
            new wxComboBox(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, items, wxCB_READONLY);
    else
        control = new wxChoice(parent, id, wxDefaultPosition, wxDefaultSize, items);
    if (selection >= 0 && static_cast<std::size_t>(selection) < items.size())
        SetSelection(control, selection);
    return control;
}

void Append(wxControl* control, const wxString& text)
{
    if (wxItemContainer* items = ItemsOf(control))
        items->Append(text);
}

void Clear(wxControl* control)
{
    if (wxItemContainer* items = ItemsOf(control))
        items->Clear();
}

int GetSelection(const wxControl* control)
{
    const auto* items = dynamic_cast<const wxItemContainerImmutable*>(control);
    return items ? items->GetSelection() : -1;
}

void SetSelection(wxControl* control, int index)
{
    if (auto* items = dynamic_cast<wxItemContainerImmutable*>(control))
        items->SetSelection(index);
}

wxString GetString(const wxControl* control, int index)
{
    const auto* items = dynamic_cast<const wxItemContainerImmutable*>(control);
    if (!items || index < 0 || static_cast<unsigned>(index) >= items->GetCount())
        return {};
    return items->GetString(static_cast<unsigned>(index));
}

int FindString(const wxControl* control, const wxString& text)
{
    const auto* items = dynamic_cast<const wxItemContainerImmutable*>(control);
    return items ? items->FindString(text, true) : -1;
}

} // namespace ChoiceControlUtils
