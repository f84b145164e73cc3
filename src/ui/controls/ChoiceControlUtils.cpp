#include "ui/controls/ChoiceControlUtils.h"

#include <algorithm>

#include <wx/choice.h>
#include <wx/combobox.h>

#include "ui/PageHost.h"
#include "ui/SettingsView.h"
#include "ui/controls/FastVirtualComboBox.h"

namespace
{

// The values of "Advanced/ComboBoxImplementation"; any other value gives the native choice.
constexpr int CustomComboBoxStyle = 1;
constexpr int ReadOnlyComboBoxStyle = 2;

wxItemContainer* ItemsOf(wxControl* control)
{
    return dynamic_cast<wxItemContainer*>(control);
}

// GTK's read-only combo box shows the text its entry took when an entry became selected: an entry
// rewritten in place since then, or selected again, leaves the old text (empty for a list made
// with one empty entry and refilled) until another entry is selected.
void ShowSelectedText(wxControl* control)
{
    auto* combo = dynamic_cast<wxComboBox*>(control);
    if (!combo)
        return;
    const int selected = combo->GetSelection();
    if (selected == wxNOT_FOUND)
    {
        if (!combo->GetValue().empty())
            combo->ChangeValue(wxString());
        return;
    }
    if (combo->GetValue() == combo->GetString(static_cast<unsigned>(selected)))
        return;
    combo->SetSelection(wxNOT_FOUND);
    combo->SetSelection(selected);
}

} // namespace

namespace ChoiceControlUtils
{

wxControl* CreateChoiceControl(wxWindow* parent, wxWindowID id, const wxArrayString& items, int selection)
{
    const SettingsView* preferences = ContainingSettings(parent);
    // Without settings (a window outside any genome window) the program's own list is used.
    const int style = preferences ? preferences->comboBoxImplementation : CustomComboBoxStyle;
    if (style == CustomComboBoxStyle)
        return new FastVirtualComboBox(parent, id, items, selection);
    wxControl* control = nullptr;
    if (style == ReadOnlyComboBoxStyle)
        control =
            new wxComboBox(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, items, wxCB_READONLY);
    else
        control = new wxChoice(parent, id, wxDefaultPosition, wxDefaultSize, items);
    if (selection >= 0 && static_cast<std::size_t>(selection) < items.size())
        SetSelection(control, selection);
    return control;
}

wxControl* CreateLongListControl(wxWindow* parent, wxWindowID id)
{
    return new FastVirtualComboBox(parent, id, wxArrayString(), -1);
}

void SetMinWidth(wxControl* control, int width)
{
    if (control)
        control->SetMinSize(wxSize(std::max(width, control->GetBestSize().GetWidth()), -1));
}

void Append(wxControl* control, const wxString& text)
{
    if (wxItemContainer* items = ItemsOf(control))
        items->Append(text);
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
    ShowSelectedText(control);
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
    return items ? items->FindString(text, false) : -1;
}

unsigned GetCount(const wxControl* control)
{
    const auto* items = dynamic_cast<const wxItemContainerImmutable*>(control);
    return items ? items->GetCount() : 0;
}

void Delete(wxControl* control, int index)
{
    wxItemContainer* items = ItemsOf(control);
    if (items && index >= 0 && static_cast<unsigned>(index) < items->GetCount())
        items->Delete(static_cast<unsigned>(index));
}

void Clear(wxControl* control)
{
    if (wxItemContainer* items = ItemsOf(control))
        items->Clear();
    // The owner-drawn list keeps the text of its last selection, which its face would go on
    // showing without one.
    if (auto* custom = dynamic_cast<FastVirtualComboBox*>(control))
        custom->ChangeValue(wxString());
}

void AppendItems(wxControl* control, const wxArrayString& texts)
{
    wxItemContainer* items = ItemsOf(control);
    if (items && !texts.empty())
        items->Append(texts);
}

void SetItems(wxControl* control, const wxArrayString& texts)
{
    wxItemContainer* items = ItemsOf(control);
    if (!items)
        return;
    if (dynamic_cast<FastVirtualComboBox*>(control))
    {
        Clear(control);
        AppendItems(control, texts);
        return;
    }
    control->Freeze();
    while (items->GetCount() > texts.size())
        items->Delete(items->GetCount() - 1);
    const unsigned kept = items->GetCount();
    for (unsigned index = 0; index < kept; ++index)
        items->SetString(index, texts[index]);
    // The rest in one call, a tenth faster in GTK than one by one; either way its lists take time
    // growing with the square of their entries, which long lists avoid (CreateLongListControl).
    if (kept < texts.size())
    {
        wxArrayString rest;
        rest.reserve(texts.size() - kept);
        for (std::size_t index = kept; index < texts.size(); ++index)
            rest.push_back(texts[index]);
        items->Append(rest);
    }
    ShowSelectedText(control);
    control->Thaw();
}

wxString GetStringSelection(const wxControl* control)
{
    return GetString(control, GetSelection(control));
}

} // namespace ChoiceControlUtils
