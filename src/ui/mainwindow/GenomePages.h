#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "view/pages/PanelLayout.h"

class BasePanel;
class BiochemistryPanel;
class BrainPanel;
class CoverPanel;
class ExportPanel;
class GeneEditorPanel;
class Genome;
struct GenomeEdit;
class GenotypePanel;
class NeurologyPanel;
class OrganViewPanel;
class PageHost;
class PosesPanel;
class VariablesPanel;
class wxBookCtrlEvent;
class wxNotebook;
class wxTimer;
class wxTimerEvent;
class wxWindow;

// The pages of a genome window. Every page is made once and lives as long as the notebook; the
// genome's game decides which of them are in it. A new genome reaches the shown page at once and
// the hidden ones one per timer tick, so a large genome shows before every page has caught up.
class GenomePages final
{
public:
    // The pages go into the notebook, which owns them. pageSelected hears the kind of every page
    // the notebook shows from then on.
    GenomePages(wxNotebook* notebook, PageHost& host, std::function<void(PanelKind)> pageSelected);
    ~GenomePages();
    GenomePages(const GenomePages&) = delete;
    GenomePages& operator=(const GenomePages&) = delete;

    // The page of that kind, whether or not it is in the notebook now.
    wxWindow* GetPage(PanelKind kind) const;
    // The kind of the page at the notebook index; the cover for an index without a page.
    PanelKind KindOfPageIndex(int index) const;
    // Selects the page of that kind when it is in the notebook.
    void ShowPage(PanelKind kind);
    CoverPanel* Cover() const { return coverPage; }
    GeneEditorPanel* GeneEditor() const { return geneEditorPage; }
    BiochemistryPanel* Biochemistry() const { return biochemistryPage; }
    NeurologyPanel* Neurology() const { return neurologyPage; }
    PosesPanel* Poses() const { return posesPage; }
    VariablesPanel* Variables() const { return variablesPage; }

    // The page set of the host's genome's game, keeping the selected page when it stays.
    void ApplyPanelLayout();
    // Hands the genome to every page: the shown one refreshes now, the hidden ones one per tick.
    void SetGenome(Genome* genome);
    // Every page lets go of its genome, and what was queued for it is dropped.
    void ResetGenome();
    void StopDeferredRefresh();
    // After genes changed: the pages that show the genome's structure are due again, and the
    // shown page refreshes now.
    void RefreshAfterGenomeChange();
    // The pages' part of an edit of the session's history, which they hear once: the shown page
    // rebuilds (the gene list apart, which hears the edit itself), and the pages of the genome's
    // structure, the organ view after positions changed, are due again.
    void OnGenomeEdited(const GenomeEdit& edit);
    // Asks about every name list changed on its page; false when the user cancelled or a save
    // failed.
    bool AskAboutUnsavedNames();

private:
    friend struct MainWindowTesting;

    void CreatePages();
    void FillNotebook();
    // The pages the layout shows, in its order.
    std::vector<std::pair<PanelKind, wxWindow*>> PagesOfLayout() const;
    BasePanel* GetBasePage(PanelKind kind) const;
    void MarkStructurePagesDirty(const BasePanel* except = nullptr);
    void RefreshPage(int index);
    void OnPageChanged(wxBookCtrlEvent& event);
    void OnRefreshTimer(wxTimerEvent& event);

    wxNotebook* notebook;
    PageHost& host;
    std::function<void(PanelKind)> pageSelected;
    std::unique_ptr<PanelLayout> panelLayout;
    std::map<int, int> pageMap; // page kind -> notebook index
    int layoutGameNumber = 0;
    CoverPanel* coverPage = nullptr;
    GenotypePanel* genotypePage = nullptr;
    BrainPanel* brainPage = nullptr;
    GeneEditorPanel* geneEditorPage = nullptr;
    OrganViewPanel* organViewPage = nullptr;
    BiochemistryPanel* biochemistryPage = nullptr;
    NeurologyPanel* neurologyPage = nullptr;
    PosesPanel* posesPage = nullptr;
    VariablesPanel* variablesPage = nullptr;
    ExportPanel* exportPage = nullptr;
    bool neurologyPopulated = false;

    std::unique_ptr<wxTimer> refreshTimer;
    std::deque<BasePanel*> refreshQueue;
    std::uint64_t refreshGenomeInstance = 0;
};
