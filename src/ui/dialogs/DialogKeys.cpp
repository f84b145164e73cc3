/*
 * Gives dialogs their closing and confirming keys by catching keystrokes in wxEVT_CHAR_HOOK,
 * before the focused control sees them. Enter goes through PressDefaultButtonOnEnter, which asks
 * TakesEnterItself about the focused control and otherwise sends the default button's event; the
 * closing keys end in RunCancel. A key that a handler does not use must be skipped, or the control
 * would never receive it.
 */
#include "ui/dialogs/DialogKeys.h"

#include <wx/accel.h>
#include <wx/anybutton.h>
#include <wx/button.h>
#include <wx/combo.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "view/dialogs/DialogPlacement.h"

namespace
{

wxString ClassNameOf(const wxWindow& window)
{
    return window.GetClassInfo() ? wxString(window.GetClassInfo()->GetClassName()) : wxString();
}

bool IsTextEntry(const wxWindow* window)
{
    if (!window)
        return false;
    if (dynamic_cast<const wxTextCtrl*>(window) || dynamic_cast<const wxComboBox*>(window))
        return true;
    const wxString className = ClassNameOf(*window);
    // Matching a part of the class name takes in relatives as well: wxSpinCtrlDouble contains
    // wxSpinCtrl.
    return className.Contains("wxSpinCtrl") || className.Contains("wxSearchCtrl") ||
           className.Contains("wxRichTextCtrl");
}

bool IsEnterKey(int key)
{
    return key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
}

// The controls that Enter acts on themselves: a text that breaks lines or commits on Enter, an
// open list, and a focused button, which Enter presses.
bool TakesEnterItself(const wxWindow* window)
{
    if (!window)
        return false;
    if (const auto* text = dynamic_cast<const wxTextCtrl*>(window))
        return text->IsMultiLine() || text->HasFlag(wxTE_PROCESS_ENTER);
    if (const auto* combo = dynamic_cast<const wxComboCtrl*>(window))
        return combo->IsPopupShown() || combo->HasFlag(wxTE_PROCESS_ENTER);
    if (dynamic_cast<const wxAnyButton*>(window))
        return true;
    const wxString className = ClassNameOf(*window);
    return className.Contains("wxRichTextCtrl") ||
           (className.Contains("wxSpinCtrl") && window->HasFlag(wxTE_PROCESS_ENTER));
}

void RunCancel(wxDialog* dialog)
{
    // The Cancel handlers run first, and the dialog is closed afterwards whether or not one of
    // them took the event. They must leave the dialog object alive, since it is used again below.
    wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
    cancel.SetEventObject(dialog);
    dialog->GetEventHandler()->ProcessEvent(cancel);
    if (dialog->IsModal())
        dialog->EndModal(wxID_CANCEL);
    else
        dialog->Close(false);
}

// Clicks the window's default button when it has one that is enabled and shown.
bool PressDefaultButton(wxTopLevelWindow* window)
{
    auto* button = window ? dynamic_cast<wxButton*>(window->GetDefaultItem()) : nullptr;
    if (!button || !button->IsEnabled() || !button->IsShown())
        return false;
    // Sent to the button's own handler; as a command event it travels up to the dialog, where
    // bindings for this id receive it just as after a click.
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    return true;
}

// Enter presses the default button unless the focused control takes it; false for other keys
// and for an Enter left to the toolkit.
bool PressDefaultButtonOnEnter(wxDialog* dialog, wxKeyEvent& event)
{
    if (!IsEnterKey(event.GetKeyCode()))
        return false;
    wxWindow* focus = wxWindow::FindFocus();
    // A focused control in another top-level window has no say over this dialog's Enter.
    const bool focusInside = focus && wxGetTopLevelParent(focus) == dialog;
    return !(focusInside && TakesEnterItself(focus)) && PressDefaultButton(dialog);
}

} // namespace

namespace DialogKeys
{

void SetupDialogAccelerators(wxDialog* dialog)
{
    if (!dialog)
        return;
    // Both accelerators share one id, so a single menu handler serves Ctrl+W and Escape.
    const int commandId = ProcessAcceleratorIds().Next();
    wxAcceleratorEntry entries[2];
    entries[0].Set(wxACCEL_CTRL, 'W', commandId);
    entries[1].Set(wxACCEL_NORMAL, WXK_ESCAPE, commandId);
    dialog->SetAcceleratorTable(wxAcceleratorTable(2, entries));
    dialog->Bind(
        wxEVT_MENU, [dialog](wxCommandEvent&) { RunCancel(dialog); }, commandId);
    dialog->Bind(wxEVT_CHAR_HOOK,
                 [dialog](wxKeyEvent& event)
                 {
                     const int key = event.GetKeyCode();
                     if (IsEnterKey(key))
                     {
                         if (!PressDefaultButtonOnEnter(dialog, event))
                             event.Skip();
                         return;
                     }
                     // In a text entry Escape still cancels, while other keys, Ctrl+W among them,
                     // are passed on to the field.
                     wxWindow* focus = wxWindow::FindFocus();
                     if (IsTextEntry(focus))
                     {
                         if (key == WXK_ESCAPE)
                             RunCancel(dialog);
                         else
                             event.Skip();
                         return;
                     }
                     // The modifiers are tested exactly: Ctrl+Shift+W and Ctrl+Alt+W do not close
                     // the dialog.
                     const bool closeKey =
                         key == WXK_ESCAPE || ((key == 'W' || key == 'w') && event.ControlDown() &&
                                               !event.ShiftDown() && !event.AltDown());
                     if (closeKey)
                         RunCancel(dialog);
                     else
                         event.Skip();
                 });
}

void SetupEnterKey(wxDialog* dialog)
{
    if (!dialog)
        return;
    dialog->Bind(wxEVT_CHAR_HOOK,
                 [dialog](wxKeyEvent& event)
                 {
                     if (!PressDefaultButtonOnEnter(dialog, event))
                         event.Skip();
                 });
}

} // namespace DialogKeys
