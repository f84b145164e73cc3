/*
 * Opens the gene library window and compares the shown genome with a snippet the user picks from
 * the library. The check command refreshes the library, offers its entries, loads the chosen
 * snippet and passes the first result to a SnippetCheckWindow. That window also gets a callback
 * for repeating the check, which shares the snippet but refers to the main window only weakly.
 */
#include <memory>

#include <wx/choicdlg.h>
#include <wx/filename.h>

#include "analysis/SnippetCheck.h"
#include "io/GeneLibrary.h"
#include "model/GeneSnippet.h"
#include "ui/ApplicationAccess.h"
#include "ui/ApplicationServices.h"
#include "ui/Prompt.h"
#include "ui/library/GeneLibraryWindow.h"
#include "ui/library/SnippetCheckWindow.h"
#include "ui/mainwindow/MainWindow.h"
#include "view/library/LibraryTexts.h"

namespace
{

wxString GenomeLabel(const MainWindow& window)
{
    const wxString path = window.GetFilePath();
    return path.empty() ? wxString("(unsaved genome)") : wxFileName(path).GetFullName();
}

} // namespace

void MainWindow::OnToolsGeneLibrary(wxCommandEvent&)
{
    ShowGeneLibraryWindow(this);
}

void MainWindow::OnToolsCheckAgainstSnippet(wxCommandEvent&)
{
    if (!GetGenome())
    {
        ShowMessageBox(nullptr, "No Genome Loaded", "Please open a genome first to check against a snippet",
                       PromptIcon::Information);
        return;
    }
    ApplicationServices* application = Application();
    // A missing application or library window leaves this null, and the library is then scanned
    // directly.
    auto* library =
        application ? dynamic_cast<GeneLibraryWindow*>(application->GetLibraryWindow().get()) : nullptr;
    if (library)
        library->ReloadLibrary();
    else
        GeneLibrary::Instance().Scan();
    const std::vector<LibraryEntry>& entries = GeneLibrary::Instance().GetEntries();
    if (entries.empty())
    {
        ShowMessageBox(
            this, "Empty Library",
            "Your gene library has no snippets yet. Save a group of genes to the library first, then "
            "check a genome against it.",
            PromptIcon::Information);
        return;
    }
    wxArrayString choices;
    // Choices are added in entry order, so the selected index is also the index into entries.
    for (const LibraryEntry& entry : entries)
        choices.Add(wxString::FromUTF8(SnippetChoiceText(entry.metadata.name, entry.metadata.gameVersion)));
    wxSingleChoiceDialog dialog(this, "Choose a snippet to compare with this genome.",
                                "Compare with Library Snippet", choices);
    if (GetPrompt().ShowModalDialog(dialog) != wxID_OK)
        return;
    const int chosen = dialog.GetSelection();
    // No selection is -1 and must be refused before the cast.
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= entries.size())
        return;
    std::shared_ptr<const GeneSnippet> snippet =
        GeneLibrary::Instance().LoadSnippet(entries[static_cast<std::size_t>(chosen)].path);
    if (!snippet)
    {
        ShowMessageBox(this, "Error", "Failed to load the selected snippet.", PromptIcon::Error);
        return;
    }
    // The weak reference turns null when the main window is destroyed. A refresh after that, or
    // without a genome, returns an empty SnippetCheckRefresh.
    const wxWeakRef<MainWindow> window(this);
    auto refresh = [window, snippet]
    {
        SnippetCheckRefresh fresh;
        if (window && window->GetGenome())
        {
            fresh.result = CheckGenomeAgainstSnippet(*window->GetGenome(), *snippet);
            fresh.genomeLabel = GenomeLabel(*window);
        }
        return fresh;
    };
    // The check window has no parent, so it can stay open after this window closes.
    SnippetCheckResult result = CheckGenomeAgainstSnippet(*GetGenome(), *snippet);
    (new SnippetCheckWindow(nullptr, std::move(result), GenomeLabel(*this), std::move(refresh)))->Show(true);
}
