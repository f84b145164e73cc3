/*
 * Creates the genome pages once, arranges them in the notebook to suit the genome's game and keeps
 * their contents current. ApplyPanelLayout decides which pages are in the notebook and in what
 * order, and rebuilds pageMap, which translates page kinds into notebook positions for the other
 * methods. SetGenome hands a genome to the pages, refreshes the shown one at once and leaves the
 * rest to a timer that takes one page per tick. Edits mark pages stale instead of rebuilding them,
 * and a stale page catches up when it is shown. Before names would be lost, AskAboutUnsavedNames
 * offers to save each changed list.
 */
#include "ui/mainwindow/GenomePages.h"

#include <algorithm>

#include <wx/notebook.h>
#include <wx/timer.h>

#include "model/GameVersion.h"
#include "model/GameVersionRegistry.h"
#include "model/Genome.h"
#include "model/NeuronNamesRegistry.h"
#include "model/VersionNameData.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/SettingsView.h"
#include "ui/pages/BiochemistryPanel.h"
#include "ui/pages/BrainPanel.h"
#include "ui/pages/CoverPanel.h"
#include "ui/pages/ExportPanel.h"
#include "ui/pages/GeneEditorPanel.h"
#include "ui/pages/GenotypePanel.h"
#include "ui/pages/NeurologyPanel.h"
#include "ui/pages/OrganViewPanel.h"
#include "ui/pages/VariablesPanel.h"
#include "utils/BuildSettings.h"
#include "view/WindowCatchUp.h"

namespace
{

// The pause between two queued pages, which lets the window handle input and painting in between.
constexpr int RefreshTickMs = 10;

// The pages that take a genome the deferred way; the neurology page takes it at once.
constexpr PanelKind DeferredPageKinds[] = {
    PanelKind::Cover,      PanelKind::Genotype,  PanelKind::Brain,
    PanelKind::GeneEditor, PanelKind::OrganView, PanelKind::Biochemistry,
    PanelKind::Poses,      PanelKind::Variables, PanelKind::Export};

// Versions 1 and 2 have their own layouts; every other number gets the C3 layout.
std::unique_ptr<PanelLayout> MakeLayout(int versionNumber)
{
    if (versionNumber == 1)
        return std::make_unique<C1PanelLayout>();
    if (versionNumber == 2)
        return std::make_unique<C2PanelLayout>();
    return std::make_unique<C3PanelLayout>();
}

} // namespace

// The callback is later called without a test for emptiness, so it must hold a function.
GenomePages::GenomePages(wxNotebook* notebook, PageHost& host, std::function<void(PanelKind)> pageSelected)
    : notebook(notebook), host(host), pageSelected(std::move(pageSelected))
{
    notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &GenomePages::OnPageChanged, this);
    CreatePages();
    FillNotebook();
}

GenomePages::~GenomePages() = default;

// The notebook is parent to all pages and so deletes them. Each kind is created whether or not the
// current layout shows it, so a change of game only takes pages out or puts them in, and the
// pointers stay the same.
void GenomePages::CreatePages()
{
    coverPage = new CoverPanel(notebook);
    genotypePage = new GenotypePanel(notebook);
    brainPage = new BrainPanel(notebook);
    geneEditorPage = new GeneEditorPanel(notebook);
    organViewPage = new OrganViewPanel(notebook);
    biochemistryPage = new BiochemistryPanel(notebook, &host);
    neurologyPage = new NeurologyPanel(notebook, &host);
    posesPage = new PosesPanel(notebook, &host);
    variablesPage = new VariablesPanel(notebook, &host);
    exportPage = new ExportPanel(notebook);
}

void GenomePages::FillNotebook()
{
    // Before any genome is known the C3 layout stands in. Its number is remembered, so a C3 genome
    // opened first finds the notebook already right and ApplyPanelLayout returns early.
    const int number = GameVersionRegistry::Instance().GetC3()->GetVersionNumber();
    panelLayout = MakeLayout(number);
    layoutGameNumber = number;
    pageMap.clear();
    for (const auto& [kind, page] : PagesOfLayout())
    {
        pageMap[static_cast<int>(kind)] = static_cast<int>(notebook->GetPageCount());
        notebook->AddPage(page, wxString::FromUTF8(panelLayout->GetPanelTitle(kind)), false);
    }
}

// Yields the pages in the layout's order, which becomes the tab order, and leaves out kinds the
// layout does not support.
std::vector<std::pair<PanelKind, wxWindow*>> GenomePages::PagesOfLayout() const
{
    std::vector<std::pair<PanelKind, wxWindow*>> pages;
    for (PanelKind kind : panelLayout->GetPanels())
    {
        if (wxWindow* page = GetPage(kind); page && panelLayout->SupportsPanel(kind))
            pages.emplace_back(kind, page);
    }
    return pages;
}

wxWindow* GenomePages::GetPage(PanelKind kind) const
{
    switch (kind)
    {
    case PanelKind::Cover:
        return coverPage;
    case PanelKind::Genotype:
        return genotypePage;
    case PanelKind::Brain:
        return brainPage;
    case PanelKind::GeneEditor:
        return geneEditorPage;
    case PanelKind::OrganView:
        return organViewPage;
    case PanelKind::Biochemistry:
        return biochemistryPage;
    case PanelKind::Neurology:
        return neurologyPage;
    case PanelKind::Poses:
        return posesPage;
    case PanelKind::Variables:
        return variablesPage;
    case PanelKind::Export:
        return exportPage;
    }
    return nullptr;
}

BasePanel* GenomePages::GetBasePage(PanelKind kind) const
{
    return dynamic_cast<BasePanel*>(GetPage(kind));
}

PanelKind GenomePages::KindOfPageIndex(int index) const
{
    for (const auto& [kind, pageIndex] : pageMap)
    {
        if (pageIndex == index)
            return static_cast<PanelKind>(kind);
    }
    // Also the answer when no page is selected, as wxNOT_FOUND matches no position.
    return PanelKind::Cover;
}

void GenomePages::ShowPage(PanelKind kind)
{
    // A kind absent from the current layout is ignored. SetSelection sends the page change event,
    // so OnPageChanged refreshes the page; ChangeSelection, used for the layout, sends none.
    if (const auto it = pageMap.find(static_cast<int>(kind)); it != pageMap.end())
        notebook->SetSelection(static_cast<std::size_t>(it->second));
}

void GenomePages::ApplyPanelLayout()
{
    Genome* genome = host.GetDocument().GetGenome();
    if (!genome || !genome->GetGameVersion())
        return;
    const int number = genome->GetGameVersion()->GetVersionNumber();
    if (number == layoutGameNumber && panelLayout)
        return;
    if (number != layoutGameNumber)
    {
        if (SettingsView* settings = host.GetSettings())
        {
            // With the last folder emptied, GenomeOpener's file dialog falls back on the genetics
            // folder of the game instead of the previous game's.
            settings->lastOpenFolder.clear();
            settings->lastSaveFolder.clear();
        }
    }

    const int selection = notebook->GetSelection();
    // The shown page is remembered by kind, because its position may belong to another page in the
    // new layout.
    int rememberedKind = static_cast<int>(PanelKind::Cover);
    for (const auto& [kind, index] : pageMap)
    {
        if (selection != wxNOT_FOUND && index == selection)
        {
            rememberedKind = kind;
            break;
        }
    }

    // Removing, inserting and selecting pages would otherwise run OnPageChanged while pageMap and
    // the notebook disagree. Since the events are swallowed until this method returns,
    // pageSelected is called by hand at the end.
    wxEventBlocker blocker(notebook, wxEVT_NOTEBOOK_PAGE_CHANGED);
    panelLayout = MakeLayout(number);
    const std::vector<std::pair<PanelKind, wxWindow*>> wanted = PagesOfLayout();
    const auto isWanted = [&](wxWindow* page)
    {
        return std::any_of(wanted.begin(), wanted.end(),
                           [&](const auto& entry) { return entry.second == page; });
    };
    const bool rememberedStays =
        std::any_of(wanted.begin(), wanted.end(),
                    [&](const auto& entry) { return static_cast<int>(entry.first) == rememberedKind; });
    // When the shown page is about to leave, the selection moves to the first page before anything
    // is removed.
    if (!rememberedStays && notebook->GetPageCount() > 0)
        notebook->ChangeSelection(0);

    // Runs from the back because a removal shifts the pages behind it: taking out page 2 of five
    // moves 3 and 4 down, and both have been visited by then. RemovePage does not delete the
    // window, which remains a child of the notebook and must be hidden.
    for (std::size_t index = notebook->GetPageCount(); index-- > 0;)
    {
        wxWindow* page = notebook->GetPage(index);
        if (!isWanted(page))
        {
            notebook->RemovePage(index);
            page->Hide();
        }
    }

    pageMap.clear();
    // After each round the notebook's pages up to this position match the wanted ones. From tabs A
    // B C with A C B wanted, round 1 finds C at 2 and moves it to 1, and round 2 finds B already
    // in place. A page that is not settled yet can only stand further back, so taking it out never
    // disturbs the finished front.
    for (std::size_t position = 0; position < wanted.size(); ++position)
    {
        const auto [kind, page] = wanted[position];
        const wxString title = wxString::FromUTF8(panelLayout->GetPanelTitle(kind));
        if (position < notebook->GetPageCount() && notebook->GetPage(position) == page)
        {
            if (notebook->GetPageText(position) != title)
                notebook->SetPageText(position, title);
        }
        else
        {
            const int current = notebook->FindPage(page);
            if (current != wxNOT_FOUND)
                notebook->RemovePage(static_cast<std::size_t>(current));
            page->Show();
            notebook->InsertPage(position, page, title, false);
        }
        pageMap[static_cast<int>(kind)] = static_cast<int>(position);
    }
    layoutGameNumber = number;

    if (const auto it = pageMap.find(rememberedKind); it != pageMap.end())
        notebook->ChangeSelection(static_cast<std::size_t>(it->second));
    else if (notebook->GetPageCount() > 0)
        notebook->ChangeSelection(0);
    pageSelected(KindOfPageIndex(notebook->GetSelection()));
    notebook->Layout();
}

void GenomePages::SetGenome(Genome* genome)
{
    // Created with the first genome and bound once, so later genomes reuse the same timer and
    // handler.
    if (!refreshTimer)
    {
        refreshTimer = std::make_unique<wxTimer>(notebook, wxNewId());
        notebook->Bind(wxEVT_TIMER, &GenomePages::OnRefreshTimer, this, refreshTimer->GetId());
    }
    // Any refresh still waiting for the previous genome is dropped before the pages receive the
    // new one.
    refreshTimer->Stop();
    refreshQueue.clear();
    // OnRefreshTimer compares this number with the document's genome, so a tick for a genome since
    // replaced refreshes nothing.
    refreshGenomeInstance = genome ? genome->GetInstanceNumber() : 0;

    for (PanelKind kind : DeferredPageKinds)
    {
        if (BasePanel* page = GetBasePage(kind))
            page->SetGenomeDeferred(genome);
    }
    if (neurologyPage)
        neurologyPage->SetGenome(genome);
    if (coverPage)
    {
        coverPage->PopulateRecentFiles();
        coverPage->UpdateActionButtons();
    }

    // Only pages in the notebook are refreshed now or queued; pages outside the layout have
    // received the genome above but wait until something shows them.
    const int selection = notebook->GetSelection();
    for (std::size_t index = 0; index < notebook->GetPageCount(); ++index)
    {
        auto* page = dynamic_cast<BasePanel*>(notebook->GetPage(index));
        if (!page)
            continue;
        if (static_cast<int>(index) == selection)
            page->RefreshIfNeeded();
        else
            refreshQueue.push_back(page);
    }
    if (!refreshQueue.empty())
        refreshTimer->StartOnce(RefreshTickMs);
}

void GenomePages::ResetGenome()
{
    // The timer stops before the pages let go of their genome, so no tick can refresh one in
    // between.
    StopDeferredRefresh();
    refreshQueue.clear();
    for (PanelKind kind : DeferredPageKinds)
    {
        if (BasePanel* page = GetBasePage(kind))
            page->ResetGenome(nullptr);
    }
    if (neurologyPage)
        neurologyPage->SetGenome(nullptr);
}

void GenomePages::StopDeferredRefresh()
{
    if (refreshTimer)
        refreshTimer->Stop();
}

void GenomePages::OnRefreshTimer(wxTimerEvent&)
{
    Genome* genome = host.GetDocument().GetGenome();
    if (genome && genome->GetInstanceNumber() == refreshGenomeInstance && !refreshQueue.empty())
    {
        BasePanel* page = refreshQueue.front();
        refreshQueue.pop_front();
        page->RefreshIfNeeded();
        // The next tick is ordered only after this page is done, so a refresh that takes longer
        // than the tick never overlaps the next. Three queued pages take three ticks, and the last
        // orders none.
        if (!refreshQueue.empty())
            refreshTimer->StartOnce(RefreshTickMs);
        return;
    }
    // Reached with an empty queue or a genome that is gone or replaced. Swapping with a temporary
    // empties the queue and gives back its memory.
    std::deque<BasePanel*>().swap(refreshQueue);
}

void GenomePages::RefreshAfterGenomeChange()
{
    MarkStructurePagesDirty();
    RefreshPage(notebook->GetSelection());
}

// Marks the brain, gene list and organ pages stale without rebuilding them; the page passed as
// except keeps its state, and null spares none.
void GenomePages::MarkStructurePagesDirty(const BasePanel* except)
{
    for (BasePanel* page : {static_cast<BasePanel*>(brainPage), static_cast<BasePanel*>(geneEditorPage),
                            static_cast<BasePanel*>(organViewPage)})
    {
        if (page && page != except)
            page->MarkDirty();
    }
}

// With the gene list shown, a structural edit marks just the brain and organ pages. With another
// page shown, it marks all three and gives the shown page its genome again. An edit that needs no
// page refresh lets the shown page rebuild only if it is already stale.
void GenomePages::OnGenomeEdited(const GenomeEdit& edit)
{
    const WindowCatchUp catchUp = WindowCatchUpOf(edit);
    if (catchUp.relabelGenes && organViewPage)
        organViewPage->MarkDirty();
    // The genome's notices of the edit marked the pages they concern stale; the shown page
    // rebuilds now, once, unless it is the gene list, which catches up itself next.
    if (geneEditorPage && geneEditorPage->IsCurrentPage())
    {
        if (catchUp.refreshPages)
            MarkStructurePagesDirty(geneEditorPage);
    }
    else if (catchUp.refreshPages)
        RefreshAfterGenomeChange();
    else if (const int selection = notebook->GetSelection(); selection != wxNOT_FOUND)
    {
        if (auto* page = dynamic_cast<BasePanel*>(notebook->GetPage(static_cast<std::size_t>(selection))))
            page->RefreshIfNeeded();
    }
}

void GenomePages::RefreshPage(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= notebook->GetPageCount())
        return;
    wxWindow* page = notebook->GetPage(static_cast<std::size_t>(index));
    // The cover comes first because it needs its recent files and buttons renewed besides the
    // genome; the general branch below would leave those out.
    if (page == coverPage)
    {
        coverPage->SetGenome(host.GetDocument().GetGenome());
        coverPage->PopulateRecentFiles();
        coverPage->UpdateActionButtons();
    }
    else if (auto* basePage = dynamic_cast<BasePanel*>(page))
    {
        basePage->SetGenome(host.GetDocument().GetGenome());
    }
    else if (page == neurologyPage && !neurologyPopulated)
    {
        // Only a page that is not a BasePanel gets this far. The flag lets the lobes be filled
        // here a single time.
        neurologyPage->PopulateLobes();
        neurologyPopulated = true;
    }
}

void GenomePages::OnPageChanged(wxBookCtrlEvent& event)
{
    const int selection = event.GetSelection();
    pageSelected(KindOfPageIndex(selection));
    if (selection >= 0 && static_cast<std::size_t>(selection) < notebook->GetPageCount())
    {
        // A BasePanel does work only when it is stale, so switching back and forth between
        // unchanged pages costs nothing. Other pages have no such mark and go through RefreshPage.
        if (auto* page = dynamic_cast<BasePanel*>(notebook->GetPage(static_cast<std::size_t>(selection))))
            page->RefreshIfNeeded();
        else
            RefreshPage(selection);
    }
    event.Skip();
}

// True lets the caller go on. The lists are asked about one after another, and the first Cancel or
// failed save ends the round: with chemicals saved and poses cancelled, the chemicals stay saved
// and the variables are never asked about.
bool GenomePages::AskAboutUnsavedNames()
{
    const auto ask = [](const wxString& question)
    {
        PromptMessage message;
        message.caption = wxString::FromUTF8(ProductName.data(), ProductName.size());
        message.text = question;
        message.icon = PromptIcon::Question;
        message.buttons = PromptButtons::YesNoCancel;
        return GetPrompt().ShowMessage(message);
    };
    // Yes saves and stops on a failed save, No goes on, Cancel stops.
    const auto settle = [&ask](const wxString& question, const auto& save)
    {
        const PromptAnswer answer = ask(question);
        if (answer == PromptAnswer::Yes)
            return save();
        return answer == PromptAnswer::No;
    };
    VersionNameDataStore& names = VersionNameDataStore::Instance();
    // Null for a page without a genome. The conditions below test it first, so GetVersionData is
    // not called without a version.
    const auto versionShown = [](const BasePanel* page) -> const GameVersion*
    { return page && page->GetGenome() ? page->GetGenome()->GetGameVersion() : nullptr; };

    if (const GameVersion* version = versionShown(biochemistryPage);
        version && names.GetVersionData(version).chemicalsModified &&
        !settle("The Chemical list has changed. Save changes?",
                [this] { return biochemistryPage->SaveChemicalNames(); }))
        return false;
    if (const GameVersion* version = versionShown(posesPage);
        version && names.GetVersionData(version).posesModified &&
        !settle("The Pose list has changed. Save changes?", [this] { return posesPage->SavePoseNames(); }))
        return false;
    if (const GameVersion* version = versionShown(variablesPage);
        version && names.GetVersionData(version).variablesModified &&
        !settle("The Variable list has changed. Save changes?",
                [this] { return variablesPage->SaveVariableNames(); }))
        return false;
    // Unlike the three lists above, this does not depend on a shown genome: modified neuron names
    // anywhere in the registry are enough to ask.
    if (neurologyPage &&
        (neurologyPage->HasUnsavedChanges() || NeuronNamesRegistry::Instance().IsAnyModified()) &&
        !settle("The Neurology configuration has changed. Save changes?",
                [this] { return neurologyPage->SaveNeuronNames(); }))
        return false;
    return true;
}
