/*
 * Moves genes between the library and the rest of the application: copying and inserting snippets,
 * saving genes as new ones, and drag and drop both ways. Outgoing snippets are gathered by
 * CollectSnippets; copying puts them on the process clipboard and the system clipboard, while
 * dragging offers them as text and leaves both clipboards alone. Incoming genes, from a genome or
 * a drop, become a GeneSnippet and end in SaveNewSnippet, which asks for the metadata and writes
 * the file. Collecting reads list entries, so the list may be refreshed only afterwards.
 */
#include <algorithm>
#include <cstdlib>

#include <wx/choicdlg.h>
#include <wx/dnd.h>
#include <wx/filename.h>
#include <wx/listbox.h>

#include "analysis/DependencyReport.h"
#include "io/GeneClipboard.h"
#include "io/GeneClipboardText.h"
#include "io/GeneLibrary.h"
#include "io/SnippetClipboard.h"
#include "model/GameVersion.h"
#include "model/Gene.h"
#include "model/GeneSnippet.h"
#include "model/Genome.h"
#include "ui/CrossWindowGeneDataObject.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/library/EditSnippetDialog.h"
#include "ui/library/GeneLibraryWindow.h"
#include "ui/library/TagInputWidget.h"
#include "ui/pages/GeneEditorPanel.h"
#include "view/library/LibraryTexts.h"

namespace
{

wxString Wx(const std::string& text)
{
    return wxString::FromUTF8(text);
}

// One runner shared by all windows, created at first use. While it is empty, StartSnippetDrag uses
// wxDropSource.
GeneLibraryWindow::SnippetDragRunner& DragRunner()
{
    static GeneLibraryWindow::SnippetDragRunner runner;
    return runner;
}

std::set<std::string> LibraryTags()
{
    std::set<std::string> tags;
    for (const auto& [tag, count] : GeneLibrary::Instance().GetAllTagCounts())
        tags.insert(tag);
    return tags;
}

// Puts line breaks between the lines but none at the end: "a" and "b" give "a", a break, "b".
wxString JoinLines(const std::vector<std::string>& lines)
{
    wxString text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + Wx(line);
    return text;
}

GeneEditorPanel* GeneEditorOf(PageHost* window)
{
    return window ? window->GetGeneList() : nullptr;
}

// What the entries give, collected apart from the gene clipboard.
struct CollectedSnippets
{
    ClipboardGeneData genes;
    // Counts only genes that were really taken over; 0 means there is nothing to copy or drag.
    std::size_t geneCount = 0;
    // Tells the caller to refresh the list once it has finished with the entries.
    bool fileMissing = false;
    // The reasons given by snippets that could not be added to the others.
    std::vector<std::string> skipped;
};

} // namespace

// Genes dropped on the window become a new snippet once the drop has completed.
class GeneLibraryWindow::LibraryDropTarget final : public wxDropTarget
{
public:
    explicit LibraryDropTarget(GeneLibraryWindow* window)
        : window(window), data(new CrossWindowGeneDataObject)
    {
        // The base class fills this same object in GetData; the typed pointer is kept to read the
        // payload from it.
        SetDataObject(data);
    }

    // Refuses snippets dragged out of this very window, which would otherwise come back as a new
    // snippet.
    wxDragResult OnEnter(wxCoord, wxCoord, wxDragResult suggested) override
    {
        return suggested == wxDragNone || window->ownDragActive ? wxDragNone : wxDragCopy;
    }

    bool OnDrop(wxCoord, wxCoord) override { return !window->ownDragActive; }

    // Accepts the drop only when its text parses and holds at least one gene, so a foreign or
    // empty payload leaves the library alone.
    wxDragResult OnData(wxCoord, wxCoord, wxDragResult) override
    {
        if (!GetData() || data->GetPayload().empty())
            return wxDragNone;
        auto dropped = std::make_shared<ClipboardGeneData>();
        if (!ParseGeneClipboardText(data->GetPayload(), *dropped) || dropped->genes.empty())
            return wxDragNone;
        // Saving opens dialogs, which must not run while the drag source is still waiting for the
        // drop to return. The shared pointer keeps the parsed genes alive until the deferred call.
        window->CallAfter([target = window, dropped] { target->SaveDroppedGenes(dropped); });
        return wxDragCopy;
    }

private:
    // Not owned; as a nested class the target may read the window's private ownDragActive.
    GeneLibraryWindow* window;
    // Owned by the drop target.
    CrossWindowGeneDataObject* data;
};

void GeneLibraryWindow::SetSnippetDragRunner(SnippetDragRunner runner)
{
    DragRunner() = std::move(runner);
}

// The caller has to pass the pointer on or delete it; wxWindow::SetDropTarget takes ownership of
// what it is given.
wxDropTarget* GeneLibraryWindow::MakeLibraryDropTarget()
{
    return new LibraryDropTarget(this);
}

namespace
{

// Loads the entries in order and merges their genes. Four entries, of which one file is missing,
// one has 5 genes, one is refused and one has 3, give a geneCount of 8, fileMissing set and one
// reason in skipped. It doesn't refresh the list itself, since that would rebuild the entries it
// is still walking through. With reportLoads false a snippet that fails to load is left out
// without a message.
CollectedSnippets CollectSnippets(const std::vector<const LibraryEntry*>& entries, wxWindow* parent,
                                  bool reportLoads)
{
    CollectedSnippets collected;
    collected.genes.sourceGenome = std::make_unique<Genome>();
    for (const LibraryEntry* entry : entries)
    {
        if (!wxFileName::FileExists(Wx(entry->path)))
        {
            collected.fileMissing = true;
            continue;
        }
        const std::unique_ptr<GeneSnippet> snippet = GeneLibrary::Instance().LoadSnippet(entry->path);
        if (!snippet)
        {
            if (reportLoads)
                ShowMessageBox(parent, "Error",
                               "Failed to load snippet '" + Wx(entry->metadata.name) + "':\n" +
                                   Wx(GeneLibrary::Instance().GetLastError()),
                               PromptIcon::Error);
            continue;
        }
        // An empty snippet is no error: it adds nothing to the count and gives no reason.
        if (snippet->genes.empty())
            continue;
        std::string reason;
        if (snippet->AppendToClipboardData(collected.genes, reason))
            collected.geneCount += snippet->genes.size();
        else
            collected.skipped.push_back(reason);
    }
    return collected;
}

} // namespace

// Returns true when at least one gene was copied, even if other snippets were left out. The
// entries must be treated as invalid afterwards, because a missing file makes it refresh the list.
// Until genes have been collected the process clipboard isn't touched, so a failed copy keeps its
// former content.
bool GeneLibraryWindow::CopySnippetsToClipboard(const std::vector<const LibraryEntry*>& entries)
{
    if (entries.empty())
        return false;
    CollectedSnippets collected = CollectSnippets(entries, this, true);
    if (collected.fileMissing)
        RefreshAfterFileChange();
    if (!collected.skipped.empty())
        ShowMessageBox(this, "Snippets Skipped",
                       "Some snippets were not copied:\n\n" + JoinLines(collected.skipped),
                       PromptIcon::Warning);
    if (collected.geneCount == 0)
    {
        if (collected.fileMissing)
            ShowMessageBox(this, "Snippets Not Found", "The selected snippets no longer exist on disk.",
                           PromptIcon::Warning);
        else
            ShowMessageBox(this, "Error", "Selected snippets contain no genes.", PromptIcon::Error);
        return false;
    }
    // The genes come from files, so a paste has no originals to remove.
    collected.genes.isCut = false;
    ClipboardGeneData& clipboard = GetProcessGeneClipboard();
    clipboard = std::move(collected.genes);
    // Formatted from the clipboard, since collected.genes has just been moved from.
    PutTextOnSystemClipboard(FormatGeneClipboardText(clipboard));
    return true;
}

void GeneLibraryWindow::OnCopyToClipboard(wxCommandEvent&)
{
    const std::vector<const LibraryEntry*> selected = GetSelectedEntries();
    if (!selected.empty())
        CopySnippetsToClipboard(selected);
}

// Copies first and looks for a target second, so the genes stay on the clipboard even when no
// genome is open or the choice is cancelled. The selection isn't used after the copy, which may
// have refreshed the list.
void GeneLibraryWindow::OnInsert(wxCommandEvent&)
{
    const std::vector<const LibraryEntry*> selected = GetSelectedEntries();
    if (selected.empty() || !CopySnippetsToClipboard(selected))
        return;
    std::vector<PageHost*> candidates;
    for (wxWindow* window : wxTopLevelWindows)
    {
        auto* main = dynamic_cast<PageHost*>(window);
        // A main window counts only with an open genome and a gene list to paste into.
        if (main && main->GetDocument().GetGenome() && GeneEditorOf(main))
            candidates.push_back(main);
    }
    if (candidates.empty())
    {
        ShowMessageBox(this, "Cannot Insert", "No genome is currently open. Please open a genome first.",
                       PromptIcon::Warning);
        return;
    }
    PageHost* target = candidates.front();
    // A single candidate is taken without asking. The titles are added in the order of the
    // candidates, so the dialog's index picks directly from the vector.
    if (candidates.size() > 1)
    {
        wxArrayString titles;
        for (PageHost* candidate : candidates)
            titles.Add(candidate->GetFrame()->GetLabel());
        wxSingleChoiceDialog dialog(this, "Choose the genome to insert these genes into.", "Insert Genes",
                                    titles);
        dialog.SetSelection(0);
        if (GetPrompt().ShowModalDialog(dialog) != wxID_OK)
            return;
        const int chosen = dialog.GetSelection();
        if (chosen < 0 || static_cast<std::size_t>(chosen) >= candidates.size())
            return;
        target = candidates[static_cast<std::size_t>(chosen)];
    }
    target->GetFrame()->Raise();
    // The genes just collected, not whatever text the system clipboard may hold.
    GeneEditorOf(target)->PasteGenesFrom(GetProcessGeneClipboard());
}

void GeneLibraryWindow::SaveGenesAsSnippet(PageHost& source, const std::vector<std::size_t>& positions)
{
    const Genome* genome = source.GetDocument().GetGenome();
    if (!genome)
        return;
    std::vector<Gene*> selection;
    // Positions past the end are dropped: 0 and 7 in a genome of 5 genes leave only the first
    // gene. The pointers still belong to the genome.
    for (std::size_t position : positions)
        if (position < genome->GetGeneCount() && genome->GetGene(position))
            selection.push_back(genome->GetGene(position));
    if (selection.empty())
    {
        ShowMessageBox(this, "Error", "No valid genes selected.", PromptIcon::Error);
        return;
    }
    // Finds genes the selection depends on but doesn't include; the question is asked only when
    // there are some.
    const DependencyReport report = CheckExportCompleteness(selection, genome);
    if (!report.genesToAdd.empty())
    {
        std::vector<NeededGene> needed;
        for (const Gene* gene : report.genesToAdd)
            needed.push_back({gene->GetType(), gene->GetId()});
        PromptMessage question;
        question.parent = this;
        question.caption = "Include Dependencies?";
        question.text = Wx(DependencyQuestion(needed));
        question.icon = PromptIcon::Question;
        question.buttons = PromptButtons::YesNoCancel;
        switch (GetPrompt().ShowMessage(question))
        {
        case PromptAnswer::Yes:
            // Added behind the selected genes, and only if not there yet, so no gene is saved
            // twice.
            for (Gene* gene : report.genesToAdd)
                if (std::find(selection.begin(), selection.end(), gene) == selection.end())
                    selection.push_back(gene);
            break;
        case PromptAnswer::No:
            break;
        // Cancel, or any answer other than Yes and No, gives up the whole save.
        default:
            return;
        }
    }
    GeneSnippet snippet;
    TakeGenomeGenes(snippet, *genome, std::vector<const Gene*>(selection.begin(), selection.end()));
    // The preview later looks the version up by this name; a genome without a version leaves it
    // empty.
    snippet.gameVersion = genome->GetGameVersion() ? genome->GetGameVersion()->GetShortName() : std::string();
    SaveNewSnippet(snippet, "New Snippet");
}

// Runs after the drop has returned. A snippet is listed under its game version, so genes that
// don't carry one are turned away before the dialog opens.
void GeneLibraryWindow::SaveDroppedGenes(const std::shared_ptr<ClipboardGeneData>& dropped)
{
    if (!dropped || dropped->genes.empty())
        return;
    if (!dropped->sourceGenome || !dropped->sourceGenome->GetGameVersion())
    {
        ShowMessageBox(
            this, "Error",
            "These genes don't say which game version they are from, so they can't be saved as a snippet.",
            PromptIcon::Error);
        return;
    }
    GeneSnippet snippet;
    TakeClipboardGenes(snippet, *dropped);
    snippet.gameVersion = dropped->sourceGenome->GetGameVersion()->GetShortName();
    SaveNewSnippet(snippet, "New Snippet from Dropped Genes");
}

// The common end of both ways to save: the caller has already set the genes and the game version,
// and the dialog supplies the rest. Cancelling writes nothing.
void GeneLibraryWindow::SaveNewSnippet(GeneSnippet& snippet, const wxString& title)
{
    EditSnippetDialog dialog(this, title);
    dialog.GetTagInput()->SetSuggestions(LibraryTags());
    if (GetPrompt().ShowModalDialog(dialog) != wxID_OK)
        return;
    const SnippetMetadata entered = dialog.GetMetadata();
    snippet.name = entered.name;
    snippet.description = entered.description;
    snippet.tags = entered.tags;
    std::string written;
    if (!GeneLibrary::Instance().SaveSnippet(snippet, written))
    {
        ShowMessageBox(this, "Error",
                       "Failed to save snippet:\n" + Wx(GeneLibrary::Instance().GetLastError()),
                       PromptIcon::Error);
        return;
    }
    RefreshAfterFileChange();
}

// Decides between a click and a possible drag. A press on an unselected row goes on to the list,
// which selects as usual. A press on a selected row is kept from the list, which could otherwise
// reduce a selection of several rows to the one pressed before the drag begins.
void GeneLibraryWindow::OnSnippetLeftDown(wxMouseEvent& event)
{
    const int row = snippetList->HitTest(event.GetPosition());
    if (row == wxNOT_FOUND || !snippetList->IsSelected(row))
    {
        event.Skip();
        return;
    }
    dragStartPoint = event.GetPosition();
    dragArmed = true;
    // Listened to only while a drag may start; both ways out of that state remove the two handlers
    // again.
    snippetList->Bind(wxEVT_MOTION, &GeneLibraryWindow::OnSnippetDragMotion, this);
    snippetList->Bind(wxEVT_LEFT_UP, &GeneLibraryWindow::OnSnippetDragLeftUp, this);
}

// The button came up before the pointer had moved far enough, so this was a click and no drag
// follows.
void GeneLibraryWindow::OnSnippetDragLeftUp(wxMouseEvent& event)
{
    dragArmed = false;
    snippetList->Unbind(wxEVT_MOTION, &GeneLibraryWindow::OnSnippetDragMotion, this);
    snippetList->Unbind(wxEVT_LEFT_UP, &GeneLibraryWindow::OnSnippetDragLeftUp, this);
    event.Skip();
}

void GeneLibraryWindow::OnSnippetDragMotion(wxMouseEvent& event)
{
    event.Skip();
    if (!dragArmed)
        return;
    const wxPoint moved = event.GetPosition() - dragStartPoint;
    // Small movements still count as a click: from (50, 50) a move to (53, 47) does nothing, one
    // to (54, 50) starts the drag.
    if (std::abs(moved.x) <= 3 && std::abs(moved.y) <= 3)
        return;
    // Disarmed and unbound before the drag starts, because the drag takes over the mouse and the
    // list may not see the button come up.
    dragArmed = false;
    snippetList->Unbind(wxEVT_MOTION, &GeneLibraryWindow::OnSnippetDragMotion, this);
    snippetList->Unbind(wxEVT_LEFT_UP, &GeneLibraryWindow::OnSnippetDragLeftUp, this);
    StartSnippetDrag();
}

// Collects first, drags if there are genes, and reports last. Message boxes and the refresh wait
// until the drag has ended, as a box opened with the button still down would get in its way.
void GeneLibraryWindow::StartSnippetDrag()
{
    const std::vector<const LibraryEntry*> selected = GetSelectedEntries();
    if (selected.empty())
        return;
    CollectedSnippets collected = CollectSnippets(selected, this, false);
    if (collected.geneCount > 0)
    {
        CrossWindowGeneDataObject data;
        data.SetPayload(FormatGeneClipboardText(collected.genes));
        // Set for exactly as long as the drag runs, which is until DoDragDrop or the runner
        // returns; the window's own drop target reads it.
        ownDragActive = true;
        if (DragRunner())
        {
            DragRunner()(data, snippetList);
        }
        else
        {
            wxDropSource source(data, snippetList);
            // Copy only, so no target can ask for a move of the library's snippets.
            source.DoDragDrop(wxDrag_CopyOnly);
        }
        ownDragActive = false;
    }
    // Reached also when no drag took place, so the user learns why nothing could be dragged.
    ReportSkippedSnippets(collected.skipped);
    if (collected.fileMissing)
        RefreshAfterFileChange();
}

void GeneLibraryWindow::ReportSkippedSnippets(const std::vector<std::string>& messages)
{
    if (messages.empty())
        return;
    ShowMessageBox(this, "Snippets Skipped", "Some snippets can't be dragged:\n\n" + JoinLines(messages),
                   PromptIcon::Warning);
}
