/*
 * Keeps a page in step with a genome while putting off redraws that nobody would see. A change
 * marks the page dirty, and it is rebuilt at once if it is the current page and no history command
 * is running; otherwise it waits for RefreshIfNeeded. The end of the file closes one gene dialog
 * for a page, preferring the one with the focus.
 */
#include "ui/pages/BasePanel.h"

#include <vector>

#include <wx/notebook.h>

#include "ui/PageHost.h"
#include "ui/dialogs/DialogLifetime.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "undo/CommandHistory.h"

BasePanel::BasePanel(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, "panel")
{
}

BasePanel::~BasePanel()
{
    // The listener captures this, so it must be removed before the page is gone. The genome must
    // still be alive here, or have been detached with a null one earlier.
    if (genome && changeListenerId != 0)
    {
        try
        {
            genome->RemoveChangeListener(changeListenerId);
        }
        catch (...)
        {
            // A page going away must not take the window's teardown with it.
        }
    }
    genome = nullptr;
    changeListenerId = 0;
}

void BasePanel::SetGenomeDeferred(Genome* newGenome)
{
    // Setting the same genome again keeps the one listener but still marks the page dirty.
    if (newGenome != genome)
    {
        if (genome && changeListenerId != 0)
        {
            genome->RemoveChangeListener(changeListenerId);
            changeListenerId = 0;
        }
        genome = newGenome;
        if (genome)
        {
            changeListenerId = genome->AddChangeListener(
                [this](Genome::ChangeType type, std::uint64_t position) { OnGenomeChanged(type, position); });
        }
    }
    dirty = true;
}

void BasePanel::SetGenome(Genome* newGenome)
{
    SetGenomeDeferred(newGenome);
    RefreshIfNeeded();
}

void BasePanel::ResetGenome(Genome* newGenome)
{
    SetGenome(newGenome);
}

void BasePanel::MarkDirty()
{
    dirty = true;
}

void BasePanel::ForceRefresh()
{
    if (!genome)
        return;
    Rebuild();
}

void BasePanel::RefreshIfNeeded()
{
    if (!dirty || !genome)
        return;
    Rebuild();
}

void BasePanel::OnGenomeChanged(Genome::ChangeType, std::uint64_t)
{
    dirty = true;
    // A command may change the genome many times, so the page stays dirty during it instead of
    // rebuilding for each change.
    if (IsCurrentPage() && !IsHeldByHistory())
        Rebuild();
}

const CommandHistory* BasePanel::SessionHistory() const
{
    PageHost* window = ContainingPageHost(this);
    return window ? window->GetDocument().history : nullptr;
}

bool BasePanel::IsHeldByHistory() const
{
    const CommandHistory* history = SessionHistory();
    return history && history->IsRunningCommand();
}

void BasePanel::Rebuild()
{
    RefreshDisplay();
    // Cleared after the redraw, so a RefreshDisplay that throws leaves the page dirty.
    dirty = false;
    ++refreshCount;
}

bool BasePanel::IsCurrentPage() const
{
    if (auto* notebook = dynamic_cast<wxNotebook*>(GetParent()))
    {
        const int selection = notebook->GetSelection();
        return selection != wxNOT_FOUND && notebook->GetPage(static_cast<std::size_t>(selection)) == this;
    }
    // Outside a notebook, being shown counts as being current.
    return IsShown();
}

bool CloseTopmostPanelDialog(wxWindow* page)
{
    PageHost* host = ContainingPageHost(page);
    GeneDialogManager* dialogs = host ? host->GetGeneDialogs() : nullptr;
    if (!dialogs)
        return false;
    std::vector<std::uint64_t> open;
    for (const std::uint64_t key : dialogs->GetGeneKeys())
    {
        // Keys whose dialog is no longer live are unregistered on the way.
        if (IsLiveTopLevelWindow(dialogs->FindDialog(key)))
            open.push_back(key);
        else
            dialogs->UnregisterGene(key);
    }
    if (open.empty())
        return false;
    // Walks up from the focused control, so focus on a field inside a dialog finds that dialog.
    for (const wxWindow* window = wxWindow::FindFocus(); window; window = window->GetParent())
    {
        for (const std::uint64_t key : open)
        {
            if (dialogs->FindDialog(key) == window)
            {
                dialogs->CloseDialogForGene(key);
                return true;
            }
        }
    }
    // With the focus elsewhere, the first live dialog in key order of the list is closed.
    dialogs->CloseDialogForGene(open.front());
    return true;
}
