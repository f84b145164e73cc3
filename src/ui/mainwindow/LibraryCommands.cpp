/*
 * Answers two Tools menu items on the host's frame: one shows the gene library, the other compares
 * the open genome with a snippet picked from it. The comparison needs a genome, then at least one
 * library entry, then a choice and a snippet that loads, and it ends early at the first of these
 * that is lacking. The result goes to a window of its own, together with a callable that can
 * repeat the comparison later on whatever genome the host holds by then.
 */
#include "ui/mainwindow/LibraryCommands.h"

#include <memory>

#include <wx/choicdlg.h>
#include <wx/filename.h>
#include <wx/weakref.h>

#include "analysis/SnippetCheck.h"
#include "io/GeneLibrary.h"
#include "model/GeneSnippet.h"
#include "model/Genome.h"
#include "ui/ApplicationAccess.h"
#include "ui/ApplicationServices.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/library/GeneLibraryWindow.h"
#include "ui/library/SnippetCheckWindow.h"
#include "ui/mainwindow/MenuCommandIds.h"
#include "view/library/LibraryTexts.h"

namespace
{

// Gives the file name with its extension but without folders, so a path ending in
// "genetics/norn.gen" reads "norn.gen". An empty path means the document has no file yet.
wxString GenomeLabel(PageHost& window)
{
    const wxString path = window.GetDocument().GetFilePath();
    return path.empty() ? wxString("(unsaved genome)") : wxFileName(path).GetFullName();
}

} // namespace

LibraryCommands::LibraryCommands(PageHost& host) : host(host)
{
    wxWindow& frame = *host.GetFrame();
    frame.Bind(wxEVT_MENU, &LibraryCommands::OnGeneLibrary, this, IdToolsGeneLibrary);
    frame.Bind(wxEVT_MENU, &LibraryCommands::OnCheckAgainstSnippet, this, IdToolsCheckAgainstSnippet);
}

void LibraryCommands::OnGeneLibrary(wxCommandEvent&)
{
    ShowGeneLibraryWindow(&host);
}

void LibraryCommands::OnCheckAgainstSnippet(wxCommandEvent&)
{
    if (!host.GetDocument().GetGenome())
    {
        ShowMessageBox(nullptr, "No Genome Loaded", "Please open a genome first to check against a snippet",
                       PromptIcon::Information);
        return;
    }
    wxWindow* frame = host.GetFrame();
    ApplicationServices* application = Application();
    // The cast gives null without an application and also when there is no open library window;
    // the library is then scanned directly. Either refresh has to come before GetEntries, whose
    // list the choices are built from.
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
            frame, "Empty Library",
            "Your gene library has no snippets yet. Save a group of genes to the library first, then "
            "check a genome against it.",
            PromptIcon::Information);
        return;
    }
    wxArrayString choices;
    for (const LibraryEntry& entry : entries)
        choices.Add(wxString::FromUTF8(SnippetChoiceText(entry.metadata.name, entry.metadata.gameVersion)));
    wxSingleChoiceDialog dialog(frame, "Choose a snippet to compare with this genome.",
                                "Compare with Library Snippet", choices);
    if (GetPrompt().ShowModalDialog(dialog) != wxID_OK)
        return;
    // Choices were added in entry order, so the selection doubles as an index: the third line
    // gives 2 and loads entries[2].
    const int chosen = dialog.GetSelection();
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= entries.size())
        return;
    std::shared_ptr<const GeneSnippet> snippet =
        GeneLibrary::Instance().LoadSnippet(entries[static_cast<std::size_t>(chosen)].path);
    if (!snippet)
    {
        ShowMessageBox(frame, "Error", "Failed to load the selected snippet.", PromptIcon::Error);
        return;
    }
    // The check window outlives the genome window; it asks the host only while its frame lives.
    const wxWeakRef<wxWindow> alive(frame);
    PageHost* window = &host;
    auto refresh = [alive, window, snippet]
    {
        // Without a live frame or a genome the caller gets this default-constructed refresh, with
        // neither result nor label filled in.
        SnippetCheckRefresh fresh;
        if (alive && window->GetDocument().GetGenome())
        {
            fresh.result = CheckGenomeAgainstSnippet(*window->GetDocument().GetGenome(), *snippet);
            fresh.genomeLabel = GenomeLabel(*window);
        }
        return fresh;
    };
    SnippetCheckResult result = CheckGenomeAgainstSnippet(*host.GetDocument().GetGenome(), *snippet);
    (new SnippetCheckWindow(nullptr, std::move(result), GenomeLabel(host), std::move(refresh)))->Show(true);
}
