#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "analysis/crossover/CrossoverAnalysis.h"
#include "ui/crossover/CrossoverFolderDialog.h"
#include "ui/crossover/CrossoverFolderHost.h"
#include "view/crossover/CrossoverSide.h"
#include "view/crossover/CrossoverWindowLogic.h"

class CrossoverDiagram;
class CrossoverLegend;
class DarkModeListCtrl;
class TextRowsListCtrl;
class Genome;
class PageHost;
class WrappedTextPanel;
class wxButton;
class wxCheckBox;
class wxControl;
class wxListEvent;
class wxMenu;
class wxScrolledWindow;

// Checks what crossing-over does when this genome breeds with a partner: a main window's live
// genome, or a genome file opened from the cover page, against another window or a file.
class CrossoverWindow : public wxFrame, public CrossoverFolderHost
{
public:
    explicit CrossoverWindow(PageHost* owner);
    CrossoverWindow(wxWindow* dpiReference, const wxString& genomePath, const wxString& partnerPath,
                    bool genomeOpenFlag, bool partnerOpenFlag);
    ~CrossoverWindow() override;

    // Binds the window to a genome (null detaches it) and checks it afresh.
    void SetGenome(Genome* newGenome);
    void SetPartnerFile(const wxString& path, bool openFlag) override;
    bool SetPartnerSource(GenomeSource source);
    void UpdateTitle();
    // The main window is going away: forget it and its genome.
    void ForgetOwner();
    void RunAnalysis(bool resetView);
    void RefreshPartnerChoices();
    void Breed();
    Crossover::SimulationOptions CurrentSimulationOptions() const override;
    bool GetFolderCheckInput(std::shared_ptr<const Crossover::Strand>& strand, wxString& name) override;
    // The genes at the two strand positions (npos for none) that can be opened, each an item that
    // opens it; null when there is none.
    std::unique_ptr<wxMenu> BuildOpenGeneMenu(std::size_t thisPosition, std::size_t partnerPosition);
    void OpenGeneAt(int side, std::size_t position);

    // For tests: what the window shows and holds.
    const std::shared_ptr<const Crossover::Analysis>& GetAnalysis() const { return analysis; }
    const Crossover::OffspringStatistics& GetStatistics() const { return statistics; }
    const Crossover::Offspring& GetOffspring() const { return offspring; }
    const std::vector<std::int32_t>& GetLinkRows() const { return linkRows; }
    wxString GetSummaryText() const;
    wxControl* GetPartnerChooser() const { return partnerChooser; }
    wxButton* GetBreedButton() const { return breedButton; }
    wxButton* GetReloadButton() const { return reloadButton; }
    wxButton* GetParentMatchesButton() const { return parentMatchesButton; }
    CrossoverFolderDialog* GetFolderDialog() const { return folderDialog; }
    wxCheckBox* GetRandomEventsCheck() const { return randomEventsCheck; }
    wxCheckBox* GetOstrandEditionCheck() const { return ostrandEditionCheck; }
    CrossoverDiagram* GetDiagram() const { return diagram; }
    const WrappedTextPanel* GetDetailPanel() const { return detailPanel; }
    DarkModeListCtrl* GetGeneOrderList() const;
    DarkModeListCtrl* GetEffectsList() const;
    wxTimer& GetRefreshTimer() { return refreshTimer; }
    bool IsAnalysisStale() const { return rerun.IsStale(); }
    int GetRunCount() const { return runCount; }

private:
    class RefreshTimer : public CrossoverRerun::Timer
    {
    public:
        explicit RefreshTimer(wxTimer& timer) : timer(timer) {}
        void StartOnce(int milliseconds) override { timer.StartOnce(milliseconds); }
        void Stop() override { timer.Stop(); }

    private:
        wxTimer& timer;
    };

    void CreateControls();
    void BindWindowEvents();
    void UpdateControlStates();
    void ShowMessage(const wxString& message);
    int ThisVersion() const;
    wxString GetGenomeTitle() const;
    bool BuildSide(const Genome& source, const wxString& title, CrossoverSide& side, wxString& error) const;
    // The source's genome, or null with the error (empty when the user declined to choose).
    std::unique_ptr<Genome> LoadGenomeFromSource(GenomeSource& source, wxString& error);
    bool SetGenomeSource(GenomeSource source);
    void ShowError(const wxString& message);
    void FillGeneOrderList();
    wxString GeneOrderCellText(long row, long column) const;
    void SelectLink(std::int32_t match);
    void ShowLinkDetails(std::int32_t match);
    // extraCopies 0 for a skipped key.
    void AddEffectRow(int side, std::int32_t extraCopies, std::size_t key);
    wxString EffectCellText(long row, long column) const;
    void ShowCrossoverText(std::size_t event);
    void ShowOffspringText();
    void ShowDiagramGene(int side, std::size_t position);
    void ShowOpenGeneMenu(wxWindow* anchor, std::size_t thisPosition, std::size_t partnerPosition);
    void ShowNotice(const wxString& text);
    void OptionChanged();
    void FitListColumns();

    void OnPartnerChosen(wxCommandEvent& event);
    void OnChooseFile(wxCommandEvent& event);
    void OnReload(wxCommandEvent& event);
    void OnCompareFolder(wxCommandEvent& event);
    void OnLinkSelected(wxListEvent& event);
    void OnLinkDeselected(wxListEvent& event);
    void OnLinkRightClick(wxListEvent& event);
    void OnEffectRightClick(wxListEvent& event);
    void OnLinkActivated(wxListEvent& event);
    void OnLinkColumnClick(wxListEvent& event);
    void OnEffectActivated(wxListEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnActivate(wxActivateEvent& event);

    PageHost* ownerWindow = nullptr;
    Genome* genome = nullptr;
    std::uint64_t listenerId = 0;
    bool listenerRegistered = false;
    CrossoverSide thisSide;
    bool checkPossible = false;
    GenomeSource thisSource;
    std::unique_ptr<Genome> ownedGenome;
    CrossoverSide partnerSide;
    GenomeSource partnerSource;
    std::shared_ptr<const Crossover::Analysis> analysis;
    Crossover::OffspringStatistics statistics;
    Crossover::Offspring offspring;
    std::unique_ptr<std::mt19937> breedRandom;
    std::vector<std::int32_t> linkRows;
    std::int32_t linkSortColumn = -1;
    bool linkSortAscending = false;
    bool suppressListEvents = false;
    // A row of the effects list: a key one side skips (extraCopies 0) or copies more often, and
    // the first gene of the key on each side (NoPosition where it has none).
    struct EffectRow
    {
        int side;
        std::int32_t extraCopies;
        std::size_t key;
        std::size_t thisPosition;
        std::size_t partnerPosition;
    };
    std::vector<EffectRow> effectRows;
    wxString lastFolder;
    wxWeakRef<CrossoverFolderDialog> folderDialog;
    std::vector<GenomeSource> partnerChoices;
    wxControl* partnerChooser = nullptr;
    wxButton* reloadButton = nullptr;
    wxButton* breedButton = nullptr;
    wxButton* parentMatchesButton = nullptr;
    wxCheckBox* randomEventsCheck = nullptr;
    bool randomEvents = true;
    wxCheckBox* ostrandEditionCheck = nullptr;
    bool ostrandEdition = false;
    WrappedTextPanel* summaryPanel = nullptr;
    CrossoverDiagram* diagram = nullptr;
    WrappedTextPanel* detailPanel = nullptr;
    CrossoverLegend* legend = nullptr;
    TextRowsListCtrl* geneOrderList = nullptr;
    WrappedTextPanel* explanationPanel = nullptr;
    wxScrolledWindow* detailsScroller = nullptr;
    TextRowsListCtrl* effectsList = nullptr;
    wxTimer refreshTimer;
    RefreshTimer refreshTimerAdapter{refreshTimer};
    CrossoverRerun rerun{refreshTimerAdapter};
    wxString summaryText;
    int runCount = 0;
};

// The seed of Breed's generator; an empty source brings the system's random device back.
void SetBreedSeedSourceForTesting(std::function<std::uint32_t()> source);
