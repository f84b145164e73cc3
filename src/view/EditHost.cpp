/*
 * Turns the description of a finished genome edit into the window and gene list updates it asks
 * for, and lets a scope put those updates off. The suspension counts are kept in the window and
 * the page, not in the guards, so guards can nest and the one that brings a count back to zero
 * does the work.
 */
#include "view/EditHost.h"

#include "model/Genome.h"

namespace
{

void RefreshPagesNow(EditHost& window)
{
    window.RefreshAfterGenomeChange();
    window.UpdateStatusBar();
    // Staleness is tested after the refresh, so a list already brought up to date by then is not
    // built a second time.
    GeneEditorPageHost* page = window.GetGeneEditorPage();
    if (page && page->GetShownGenome() && IsGeneListStale(*page))
        page->RebuildGeneList(false);
}

} // namespace

bool IsGeneListStale(const GeneEditorPageHost& page)
{
    const Genome* genome = page.GetShownGenome();
    if (!genome)
        return false;
    // Two genomes can have the same change count, so the instance is compared too: rows built from
    // genome 4 at change 10 are stale for genome 5 at change 10.
    return page.IsRebuildNeeded() || page.GetBuiltGenomeInstance() != genome->GetInstanceNumber() ||
           page.GetBuiltChangeCounter() != genome->GetChangeCounter();
}

void RefreshWindowAfterEdit(EditHost* window)
{
    if (!window)
        return;
    if (Genome* genome = window->GetGenome())
        genome->SetModified(true);
    window->UpdateTitle();
    // Only the page refresh waits for a suspension; the title has already been updated. However
    // many edits a scope makes, they leave one flag and so one refresh.
    if (window->GetRefreshSuspensionCount() <= 0)
        RefreshPagesNow(*window);
    else
        window->SetRefreshRequested(true);
}

void RefreshWindowAfterReorder(EditHost& window)
{
    window.UpdateTitle();
    window.RefreshGeneLabels();
}

void CatchUpWithEdit(EditHost& window, const GenomeEdit& edit)
{
    if (edit.batch)
    {
        // The list held still while the batch ran; the chromosome map follows the gene labels.
        if (GeneEditorPageHost* page = window.GetGeneEditorPage())
            page->ForceRebuildGeneList();
        window.UpdateTitle();
        window.RefreshGeneLabels();
    }
    if (edit.orderOnly)
        RefreshWindowAfterReorder(window);
    if (edit.refreshWindow)
        RefreshWindowAfterEdit(&window);
    if (GeneEditorPageHost* page = window.GetGeneEditorPage(); page && edit.rebuildGeneList)
        page->ForceRebuildGeneList();
    if (edit.rebuildGenesMenu)
        window.RebuildGenesMenu();
    // Comes last, so the gene is shown after the rebuilds above. Position 0 is a valid target,
    // since the test asks whether a position was given, not what it is.
    if (edit.showGeneAt)
        window.ShowGeneAt(*edit.showGeneAt);
}

void ShowEditWarnings(EditHost& window, const GenomeEdit& edit)
{
    for (const std::string& warning : edit.warnings)
        window.ShowWarning(warning);
}

CommandHistory::Owner HistoryOwnerOf(EditHost* window)
{
    // The genome is asked for at each call, so the history follows a window that changes genomes.
    // Both functions keep the bare pointer, so the window must outlive them.
    return {[window] { return window ? window->GetGenome() : nullptr; },
            [window](const std::string& text)
            {
                if (window)
                    window->LogWarning(text);
            }};
}

RefreshSuspension::RefreshSuspension(EditHost* window) : window(window)
{
    if (window)
        window->SetRefreshSuspensionCount(window->GetRefreshSuspensionCount() + 1);
}

RefreshSuspension::~RefreshSuspension()
{
    if (!window)
        return;
    const int count = window->GetRefreshSuspensionCount() - 1;
    window->SetRefreshSuspensionCount(count);
    if (count == 0 && window->IsRefreshRequested())
    {
        // Cleared before the refresh, so a suspension that begins and ends during it does not find
        // the old request and refresh again.
        window->SetRefreshRequested(false);
        RefreshPagesNow(*window);
    }
}

GeneListUpdateSuspension::GeneListUpdateSuspension(GeneEditorPageHost* page) : page(page)
{
    if (page)
        page->SetListUpdateSuspendCount(page->GetListUpdateSuspendCount() + 1);
}

GeneListUpdateSuspension::~GeneListUpdateSuspension()
{
    if (!page)
        return;
    const int count = page->GetListUpdateSuspendCount() - 1;
    page->SetListUpdateSuspendCount(count);
    // No request flag is kept here, so the list is rebuilt even when nothing changed in the scope.
    if (count == 0)
        page->ForceRebuildGeneList();
}
