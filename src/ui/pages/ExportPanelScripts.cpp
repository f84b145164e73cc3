/*
 * Runs CAOS scripts from the export page, either typed once or kept in a named list, and shows
 * what each run returned. A row of the list control is the index of its entry in autoScripts, so
 * handlers check it with IsAutoScriptRow before using it. They change autoScripts first and then
 * rebuild the control from it; a change of name, script or number of entries is also saved, a new
 * or cleared result is not. The context menu's handlers find their row in contextRow, while remove
 * and run take the first selected row.
 */
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include "ui/DpiScaling.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/pages/ExportPanel.h"

namespace
{

// The context menu's entries; the page's own, never stored.
enum : int
{
    IdShowResult = 7510,
    IdCopyResult = 7511,
    IdChangeName = 7512,
    IdEditScript = 7513,
    IdClearResult = 7514,
};

// A successful run without output would show as blank, so it reads "Success". A failure with empty
// text stays empty.
wxString ResultText(const ScriptRunResult& result)
{
    return result.success && result.text.empty() ? wxString("Success") : wxString::FromUTF8(result.text);
}

} // namespace

// The sign is tested first: the -1 of an empty selection would otherwise become a huge unsigned
// index. With three scripts, rows 0 to 2 pass.
bool ExportPanel::IsAutoScriptRow(int row) const
{
    return row >= 0 && static_cast<std::size_t>(row) < autoScripts.size();
}

// Cancel gives nullopt and OK gives the text even when it is empty, so callers can tell a
// dismissed dialog from a cleared field.
std::optional<wxString> ExportPanel::AskText(const wxString& caption, const wxString& prompt,
                                             const wxString& value, bool large)
{
    wxTextEntryDialog dialog(this, prompt, caption, value,
                             wxOK | wxCANCEL | wxCENTRE | (large ? wxTE_MULTILINE : 0));
    if (large)
        dialog.SetSize(ScaleSizeForDpi(wxSize(500, 300), this));
    if (GetPrompt().ShowModalDialog(dialog) != wxID_OK)
        return std::nullopt;
    return dialog.GetValue();
}

void ExportPanel::OnInjectScript(wxCommandEvent&)
{
    // The script is run without joining autoScripts, and the field keeps its text for another run.
    // Only an entirely empty field is refused.
    const wxString text = oneShotField->GetValue();
    if (text.empty())
        return ShowError("Please enter a script to inject");
    const ScriptRunResult result = RunScript(text.utf8_string());
    ShowMessageBox(this, "One Shot Script Result", ResultText(result),
                   result.success ? PromptIcon::Information : PromptIcon::Error);
}

void ExportPanel::OnOneShotKey(wxKeyEvent& event)
{
    // Other keys are skipped on to the field, or nothing could be typed. Enter is consumed here
    // and starts the run.
    if (event.GetKeyCode() != WXK_RETURN && event.GetKeyCode() != WXK_NUMPAD_ENTER)
        return event.Skip();
    wxCommandEvent inject;
    OnInjectScript(inject);
}

// Nothing is stored until both dialogs are accepted, so cancelling the second one drops the name
// as well.
void ExportPanel::OnAddAutoScript(wxCommandEvent&)
{
    const std::optional<wxString> name = AskText("Add AutoScript", "Enter script name:", "");
    if (!name)
        return;
    const std::optional<wxString> script = AskText("Add AutoScript", "Enter CAOS script:", "");
    if (!script)
        return;
    autoScripts.push_back({name->utf8_string(), script->utf8_string(), ""});
    RefreshAutoScriptList();
    SaveAutoScripts();
}

void ExportPanel::OnRemoveAutoScript(wxCommandEvent&)
{
    const long row = autoScriptList->GetFirstSelected();
    if (!IsAutoScriptRow(static_cast<int>(row)))
        return ShowError("Please select a script to remove");
    // The entries behind the removed one move up by one, so the rows are rebuilt to match: after
    // removing row 1, the old row 2 is row 1.
    autoScripts.erase(autoScripts.begin() + row);
    RefreshAutoScriptList();
    SaveAutoScripts();
}

void ExportPanel::OnRunAutoScript(wxCommandEvent&)
{
    const long row = autoScriptList->GetFirstSelected();
    if (!IsAutoScriptRow(static_cast<int>(row)))
        return ShowError("Please select a script to run");
    AutoScript& script = autoScripts[static_cast<std::size_t>(row)];
    // Success and failure text are stored alike, replacing the previous result. The result column
    // reports the run instead of a message box.
    script.lastResult = ResultText(RunScript(script.script)).utf8_string();
    RefreshAutoScriptList();
}

void ExportPanel::OnAutoScriptActivated(wxListEvent&)
{
    wxCommandEvent run;
    OnRunAutoScript(run);
}

void ExportPanel::OnAutoScriptRightClick(wxListEvent& event)
{
    // Set before the menu opens, because its handlers read this row and not the selection.
    contextRow = static_cast<int>(event.GetIndex());
    wxMenu menu;
    menu.Append(IdChangeName, "Change Name...");
    menu.Append(IdEditScript, "Edit Script...");
    menu.AppendSeparator();
    menu.Append(IdShowResult, "Show Result");
    menu.Append(IdCopyResult, "Copy Result");
    menu.Append(IdClearResult, "Clear Result");
    menu.Bind(wxEVT_MENU, &ExportPanel::OnShowAutoScriptResult, this, IdShowResult);
    menu.Bind(wxEVT_MENU, &ExportPanel::OnCopyAutoScriptResult, this, IdCopyResult);
    menu.Bind(wxEVT_MENU, &ExportPanel::OnRenameAutoScript, this, IdChangeName);
    menu.Bind(wxEVT_MENU, &ExportPanel::OnEditAutoScript, this, IdEditScript);
    menu.Bind(wxEVT_MENU, &ExportPanel::OnClearAutoScriptResult, this, IdClearResult);
    // This returns only once the menu is closed, so the menu and the handlers bound to it can live
    // on the stack.
    PopupMenu(&menu);
}

void ExportPanel::OnShowAutoScriptResult(wxCommandEvent&)
{
    if (!IsAutoScriptRow(contextRow))
        return;
    const AutoScript& script = autoScripts[static_cast<std::size_t>(contextRow)];
    ShowMessageBox(this, "Result for: " + wxString::FromUTF8(script.name),
                   wxString::FromUTF8(script.lastResult), PromptIcon::Information);
}

void ExportPanel::OnCopyAutoScriptResult(wxCommandEvent&)
{
    // The clipboard is opened last, so a bad row returns without leaving it open.
    if (!IsAutoScriptRow(contextRow) || !wxTheClipboard->Open())
        return;
    // The clipboard takes ownership of the data object, which must not be deleted here.
    wxTheClipboard->SetData(new wxTextDataObject(
        wxString::FromUTF8(autoScripts[static_cast<std::size_t>(contextRow)].lastResult)));
    wxTheClipboard->Close();
}

void ExportPanel::OnRenameAutoScript(wxCommandEvent&)
{
    if (!IsAutoScriptRow(contextRow))
        return;
    AutoScript& script = autoScripts[static_cast<std::size_t>(contextRow)];
    const std::optional<wxString> name =
        AskText("Change Script Name", "Enter new name:", wxString::FromUTF8(script.name));
    if (!name)
        return;
    script.name = name->utf8_string();
    RefreshAutoScriptList();
    SaveAutoScripts();
}

void ExportPanel::OnEditAutoScript(wxCommandEvent&)
{
    if (!IsAutoScriptRow(contextRow))
        return;
    AutoScript& script = autoScripts[static_cast<std::size_t>(contextRow)];
    // Opened large, since a script may span several lines.
    const std::optional<wxString> text =
        AskText("Edit Script", "Edit CAOS script:", wxString::FromUTF8(script.script), true);
    if (!text)
        return;
    script.script = text->utf8_string();
    RefreshAutoScriptList();
    SaveAutoScripts();
}

void ExportPanel::OnClearAutoScriptResult(wxCommandEvent&)
{
    if (!IsAutoScriptRow(contextRow))
        return;
    autoScripts[static_cast<std::size_t>(contextRow)].lastResult.clear();
    RefreshAutoScriptList();
}

void ExportPanel::OnAutoScriptListMotion(wxMouseEvent& event)
{
    event.Skip();
    int flags = 0;
    const long row = autoScriptList->HitTest(event.GetPosition(), flags);
    // The third column begins where the first two end: with widths of 120 and 200 the tip shows
    // from x 320 on.
    const int resultColumnStart = autoScriptList->GetColumnWidth(0) + autoScriptList->GetColumnWidth(1);
    wxString tip;
    if (IsAutoScriptRow(static_cast<int>(row)) && event.GetX() >= resultColumnStart)
        tip = wxString::FromUTF8(autoScripts[static_cast<std::size_t>(row)].lastResult);
    // An unchanged tip is not set again, as this runs for every mouse move.
    if (tip.empty())
        autoScriptList->UnsetToolTip();
    else if (autoScriptList->GetToolTipText() != tip)
        autoScriptList->SetToolTip(tip);
}

void ExportPanel::RefreshAutoScriptList()
{
    // Deleting the items also drops the control's selection.
    autoScriptList->DeleteAllItems();
    for (std::size_t i = 0; i < autoScripts.size(); ++i)
    {
        const long row =
            autoScriptList->InsertItem(static_cast<long>(i), wxString::FromUTF8(autoScripts[i].name));
        autoScriptList->SetItem(row, 1, wxString::FromUTF8(autoScripts[i].script));
        autoScriptList->SetItem(row, 2, wxString::FromUTF8(autoScripts[i].lastResult));
    }
}

// The whole list is copied into the settings before they are saved. Without settings around the
// page, the change lives only in autoScripts.
void ExportPanel::SaveAutoScripts()
{
    SettingsView* settings = ContainingSettings(this);
    if (!settings)
        return;
    settings->autoScripts = autoScripts;
    settings->Save();
}
