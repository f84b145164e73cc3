#pragma once

#include <cstdint>
#include <vector>

#include "ui/controls/TextWidthCache.h"
#include "ui/pages/BasePanel.h"
#include "view/pages/BrainTables.h"

class wxCommandEvent;
class wxStaticText;
class wxTreeListCtrl;
class wxTreeListEvent;
class wxTreeListItem;

// The brain of a genome of the later engine: a table of its lobe genes and one of its tract
// genes, each with a summary line. Rows are keyed by gene unique ID, so they survive edits.
class BrainPanel final : public BasePanel
{
public:
    explicit BrainPanel(wxWindow* parent);

    void SetGenomeDeferred(Genome* newGenome) override;
    void ResetGenome(Genome* newGenome) override;
    void RefreshDisplay() override;
    void OnGenomeChanged(Genome::ChangeType type, std::uint64_t position) override;

    // Shows the gene editor page filtered to the genes that refer to the lobe.
    void FindGenesUsingLobe(Gene* lobe);

    wxTreeListCtrl* GetLobeList() const { return lobeList; }
    wxTreeListCtrl* GetTractList() const { return tractList; }
    wxStaticText* GetLobeSummaryLabel() const { return lobeSummaryLabel; }
    wxStaticText* GetTractSummaryLabel() const { return tractSummaryLabel; }

private:
    void CreateControls();
    // Shows the rows in the list, which shows the shown rows, and keeps them as the shown rows.
    void FillList(wxTreeListCtrl* list, std::vector<BrainRow>& shown, std::vector<BrainRow> rows);
    Gene* GeneOfItem(wxTreeListCtrl* list, const wxTreeListItem& item) const;
    // The gene the context menu was opened on, forgotten as it is taken.
    Gene* TakeContextGene();
    void OpenGeneEditor(Gene* gene);
    void OnItemActivated(wxTreeListEvent& event);
    void OnItemContextMenu(wxTreeListEvent& event);
    void OnEditGene(wxCommandEvent& event);
    void OnOpenRule(wxCommandEvent& event);
    // Opens or raises the gene's editor on the tab of a rule column of its table.
    void OpenGeneEditorAtColumn(Gene* gene, int column);
    void OnFindInGeneEditor(wxCommandEvent& event);
    void OnFindGenesUsingLobe(wxCommandEvent& event);

    wxTreeListCtrl* lobeList = nullptr;
    wxTreeListCtrl* tractList = nullptr;
    wxStaticText* lobeSummaryLabel = nullptr;
    wxStaticText* tractSummaryLabel = nullptr;
    std::uint64_t contextGeneId = 0;
    bool needsRebuild = true;
    // The rows the lists show, one per item in item order.
    std::vector<BrainRow> shownLobes;
    std::vector<BrainRow> shownTracts;
    TextWidthCache cellWidths;
};

// Sizes each column to the widest text of its title and of the rows it shows.
void AutoSizeTreeListColumns(wxTreeListCtrl* list, const std::vector<BrainRow>& rows,
                             TextWidthCache& cellWidths);
