/*
 * Runs the library's file actions: importing, exporting, editing, deleting and comparing snippets,
 * plus the right-click menu that leads to them. The handlers take the selection from the list, ask
 * the user through GetPrompt and call the GeneLibrary singleton. Import, edit and delete go
 * through RefreshAfterFileChange, which rebuilds the list, so LibraryEntry pointers taken earlier
 * must not be used after it. Comparing is different: it opens a separate window that can outlive
 * this one.
 */
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/menu.h>

#include "analysis/SnippetCheck.h"
#include "io/GeneLibrary.h"
#include "model/GeneSnippet.h"
#include "ui/ApplicationAccess.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/library/EditSnippetDialog.h"
#include "ui/library/GeneLibraryWindow.h"
#include "ui/library/SnippetCheckWindow.h"
#include "ui/library/TagInputWidget.h"
#include "view/library/LibraryTexts.h"

namespace
{

const char* const SnippetWildcard = "Snippet files (*.snippet)|*.snippet|All files (*.*)|*.*";

wxString Wx(const std::string& text)
{
    return wxString::FromUTF8(text);
}

// Gives the edit dialog its tag suggestions; only the keys of the counts matter here.
std::set<std::string> LibraryTags()
{
    std::set<std::string> tags;
    for (const auto& [tag, count] : GeneLibrary::Instance().GetAllTagCounts())
        tags.insert(tag);
    return tags;
}

// Reads the store's most recent error, so call it directly after the failing call, before another
// library call can replace the text.
wxString StoreError()
{
    return Wx(GeneLibrary::Instance().GetLastError());
}

} // namespace

// Imports the chosen files one by one; a failure is reported at once and the loop goes on. With
// three files and one failure the user sees one error, then a single refresh and a summary for 2.
void GeneLibraryWindow::OnImport(wxCommandEvent&)
{
    FileChoice choice;
    choice.parent = this;
    choice.message = "Import Snippet";
    choice.wildcard = SnippetWildcard;
    const std::vector<wxString> paths = GetPrompt().ChooseFiles(choice);
    int imported = 0;
    for (const wxString& path : paths)
    {
        std::string written;
        if (GeneLibrary::Instance().ImportSnippet(PathBytes(path), written))
            ++imported;
        else
            ShowMessageBox(this, "Import Error", "Failed to import " + path + ":\n" + StoreError(),
                           PromptIcon::Error);
    }
    if (imported == 0)
        return;
    RefreshAfterFileChange();
    ShowMessageBox(this, "Import Complete", Wx(ImportSummary(imported)), PromptIcon::Information);
}

// One selected snippet goes to a file the user names; two or more go to a chosen folder, under
// names worked out from the snippets' own.
void GeneLibraryWindow::OnExport(wxCommandEvent&)
{
    const std::vector<const LibraryEntry*> selected = GetSelectedEntries();
    if (selected.empty())
        return;
    GeneLibrary& library = GeneLibrary::Instance();
    if (selected.size() == 1)
    {
        FileChoice choice;
        choice.parent = this;
        choice.message = "Export Snippet";
        choice.fileName = Wx(selected.front()->metadata.name) + ".snippet";
        choice.wildcard = SnippetWildcard;
        choice.save = true;
        const wxString destination = GetPrompt().ChooseFile(choice);
        if (destination.empty())
            return;
        if (library.ExportSnippet(selected.front()->path, PathBytes(destination)))
            ShowMessageBox(this, "Export Complete", "Snippet exported successfully.",
                           PromptIcon::Information);
        else
            ShowMessageBox(this, "Export Error", "Failed to export snippet:\n" + StoreError(),
                           PromptIcon::Error);
        return;
    }
    FolderChoice choice;
    choice.parent = this;
    choice.message = "Choose folder to export snippets";
    const wxString folder = GetPrompt().ChooseFolder(choice);
    if (folder.empty())
        return;
    std::vector<std::string> names;
    for (const LibraryEntry* entry : selected)
        names.push_back(entry->metadata.name);
    // The destinations are fixed before the first file is written, so the existence test sees only
    // what was in the folder beforehand and can't tell apart two selected snippets of the same
    // name. The result must run parallel to the selection, since the loop below pairs them by
    // index.
    const std::vector<std::string> destinations = FolderExportDestinations(
        PathBytes(folder), names,
        [](const std::string& path) { return wxFileName::Exists(wxString::FromUTF8(path)); });
    // Failures are counted and not shown singly: five snippets with one failure give exported 4
    // and failed 1, and the warning box.
    int exported = 0;
    int failed = 0;
    for (std::size_t i = 0; i < selected.size(); ++i)
    {
        if (library.ExportSnippet(selected[i]->path, destinations[i]))
            ++exported;
        else
            ++failed;
    }
    if (failed > 0)
        ShowMessageBox(this, "Export Results", Wx(FolderExportSummary(exported, failed)),
                       PromptIcon::Warning);
    else
        ShowMessageBox(this, "Export Complete", Wx(FolderExportSummary(exported, failed)),
                       PromptIcon::Information);
}

// Guards actions that read the snippet's file, which may have gone since the list was built. On
// false the list has been rebuilt, so the caller must return without touching the entry again; the
// name is read before the refresh for the same reason.
bool GeneLibraryWindow::CheckSnippetExists(const LibraryEntry& entry)
{
    if (wxFileName::FileExists(wxString::FromUTF8(entry.path)))
        return true;
    ShowMessageBox(this, "Snippet Not Found", Wx(SnippetNotFoundText(entry.metadata.name)),
                   PromptIcon::Warning);
    RefreshAfterFileChange();
    return false;
}

void GeneLibraryWindow::OnEdit(wxCommandEvent&)
{
    const LibraryEntry* entry = GetSelectedEntry();
    if (!entry || !CheckSnippetExists(*entry))
        return;
    // Copied because the refresh further down rebuilds the entries, and the path is still needed
    // after it to find the row.
    const std::string path = entry->path;
    EditSnippetDialog dialog(this, "Edit Snippet");
    dialog.SetMetadata(entry->metadata);
    dialog.GetTagInput()->SetSuggestions(LibraryTags());
    if (GetPrompt().ShowModalDialog(dialog) != wxID_OK)
        return;
    GeneLibrary& library = GeneLibrary::Instance();
    // Loaded only after OK, and just three fields are replaced, so the genes written back are
    // those in the file now.
    std::unique_ptr<GeneSnippet> snippet = library.LoadSnippet(path);
    if (!snippet)
    {
        ShowMessageBox(this, "Error", "Failed to load snippet:\n" + StoreError(), PromptIcon::Error);
        return;
    }
    const SnippetMetadata edited = dialog.GetMetadata();
    snippet->name = edited.name;
    snippet->description = edited.description;
    snippet->tags = edited.tags;
    if (!library.UpdateSnippet(path, *snippet))
    {
        ShowMessageBox(this, "Error", "Failed to save snippet:\n" + StoreError(), PromptIcon::Error);
        return;
    }
    RefreshAfterFileChange();
    // Names need not be unique: the edited file is the row to select again.
    int row = -1;
    // The row stays -1 when the edited snippet is no longer listed, for instance because its new
    // name doesn't match the search text; then nothing is selected here.
    for (std::size_t i = 0; i < listedEntries.size() && row < 0; ++i)
        if (listedEntries[i]->path == path)
            row = static_cast<int>(i);
    if (row >= 0)
        SelectRows({row});
}

void GeneLibraryWindow::OnDelete(wxCommandEvent&)
{
    const std::vector<const LibraryEntry*> selected = GetSelectedEntries();
    if (selected.empty())
        return;
    // Copied before the question opens, so the loop works on paths alone and needs no entry
    // pointers.
    std::vector<std::string> names;
    std::vector<std::string> paths;
    for (const LibraryEntry* entry : selected)
    {
        names.push_back(entry->metadata.name);
        paths.push_back(entry->path);
    }
    PromptMessage question;
    question.parent = this;
    question.caption = "Confirm Delete";
    question.text = Wx(DeleteQuestion(names));
    question.icon = PromptIcon::Question;
    question.buttons = PromptButtons::YesNo;
    question.noIsDefault = true;
    if (GetPrompt().ShowMessage(question) != PromptAnswer::Yes)
        return;
    int deleted = 0;
    int failed = 0;
    for (const std::string& path : paths)
    {
        if (GeneLibrary::Instance().DeleteSnippet(path))
            ++deleted;
        else
            ++failed;
    }
    // Runs whatever the outcome, since some files may be gone even when others failed.
    RefreshAfterFileChange();
    if (const std::optional<std::string> results = DeleteResults(deleted, failed))
        ShowMessageBox(this, "Delete Results", Wx(*results), PromptIcon::Warning);
}

void GeneLibraryWindow::OnSnippetRightClick(wxMouseEvent& event)
{
    ShowContextMenuAt(event.GetPosition());
}

// A right click on a selected row keeps the whole selection, one on another row replaces it: with
// rows 2, 3 and 4 selected, a click on 3 opens the menu for three snippets, a click on 7 for row 7
// alone. Away from the rows the selection stays as it was.
void GeneLibraryWindow::ShowContextMenuAt(const wxPoint& point)
{
    const int row = snippetList->HitTest(point);
    if (row != wxNOT_FOUND)
    {
        if (!snippetList->IsSelected(row))
        {
            snippetList->DeselectAll();
            snippetList->SetSelection(row);
        }
        // Selecting a row from code sends no selection event, so the preview and the buttons are
        // updated by hand.
        UpdatePreview();
    }
    wxMenu menu;
    for (const LibraryMenuItem& item : LibraryContextMenu(GetSelectedEntries().size()))
    {
        if (item.id == LibraryMenuId::Separator)
        {
            menu.AppendSeparator();
            continue;
        }
        menu.Append(item.id, Wx(item.label));
        menu.Enable(item.id, item.enabled);
    }
    // Bound to the menu itself, so the handlers go away with it and don't pile up on the window.
    menu.Bind(wxEVT_MENU, &GeneLibraryWindow::OnInsert, this, LibraryMenuId::Insert);
    menu.Bind(wxEVT_MENU, &GeneLibraryWindow::OnCopyToClipboard, this, LibraryMenuId::Copy);
    menu.Bind(wxEVT_MENU, &GeneLibraryWindow::OnCheckGenome, this, LibraryMenuId::Compare);
    menu.Bind(wxEVT_MENU, &GeneLibraryWindow::OnEdit, this, LibraryMenuId::Edit);
    menu.Bind(wxEVT_MENU, &GeneLibraryWindow::OnExport, this, LibraryMenuId::Export);
    menu.Bind(wxEVT_MENU, &GeneLibraryWindow::OnDelete, this, LibraryMenuId::Delete);
    // The point is in list coordinates and PopupMenu wants those of this window, hence the way
    // through the screen. The call returns once the menu is closed, so the menu can live on the
    // stack.
    PopupMenu(&menu, ScreenToClient(snippetList->ClientToScreen(point)));
}

void GeneLibraryWindow::OnCheckGenome(wxCommandEvent&)
{
    PageHost* window = GetMainWindow();
    if (!window || !window->GetDocument().GetGenome())
    {
        ShowMessageBox(nullptr, "No Genome Open",
                       "Open a genome in the main window first, then compare a snippet against it.",
                       PromptIcon::Information);
        return;
    }
    const LibraryEntry* entry = GetSelectedEntry();
    if (!entry || !CheckSnippetExists(*entry))
        return;
    // Shared, because the refresh function below keeps the snippet after this handler has
    // returned.
    std::shared_ptr<const GeneSnippet> snippet = GeneLibrary::Instance().LoadSnippet(entry->path);
    if (!snippet)
    {
        ShowMessageBox(nullptr, "Error", "Failed to load the selected snippet.", PromptIcon::Error);
        return;
    }
    // The check window has no parent and can outlive this one; the weak reference then turns null
    // and the refresh gives an empty result.
    const wxWeakRef<GeneLibraryWindow> library(this);
    auto refresh = [library, snippet]
    {
        SnippetCheckRefresh fresh{SnippetCheckResult(), "(open genome)"};
        // Looked up on each call, so a refresh compares with the genome open at that moment.
        PageHost* main = library ? library->GetMainWindow() : nullptr;
        if (main && main->GetDocument().GetGenome())
            fresh.result = CheckGenomeAgainstSnippet(*main->GetDocument().GetGenome(), *snippet);
        return fresh;
    };
    SnippetCheckRefresh first = refresh();
    (new SnippetCheckWindow(nullptr, std::move(first.result), first.genomeLabel, std::move(refresh)))
        ->Show(true);
}
