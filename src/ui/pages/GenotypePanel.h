#pragma once

#include <cstdint>
#include <map>

#include <wx/clntdata.h>

#include "ui/pages/BasePanel.h"

class wxStaticText;
class wxTreeListCtrl;
class wxTreeListEvent;
class wxTreeListItem;

// The genome by gene category: a tree list with a row per category holding its gene count and,
// for the later engine, its distance from the released Creatures 3 genome. A category's genes are
// listed only when it is first opened after a rebuild.
class GenotypePanel final : public BasePanel
{
public:
    explicit GenotypePanel(wxWindow* parent);
    ~GenotypePanel() override;

    void RefreshDisplay() override;

    // Rows hold gene IDs, never pointers, so a deleted gene's row simply finds nothing.
    struct TreeItemData final : public wxClientData
    {
        TreeItemData(int kind, int category, std::uint64_t geneId = 0)
            : kind(kind), category(category), geneId(geneId)
        {
        }
        int kind;     // 0 category or placeholder, 1 gene
        int category; // 0 to 15; -999 for the placeholder; -1 for a gene
        std::uint64_t geneId;
    };

    wxTreeListCtrl* GetTreeList() const { return treeList; }
    wxStaticText* GetSummaryLabel() const { return summaryLabel; }

private:
    void CreateControls();
    void ResetCategoryRows();
    void FillCategory(const wxTreeListItem& item);
    void OnItemActivated(wxTreeListEvent& event);
    void OnItemExpanding(wxTreeListEvent& event);
    void OnItemContextMenu(wxTreeListEvent& event);
    void OpenGeneEditor(Gene* gene);
    Gene* GeneOfItem(const wxTreeListItem& item) const;

    wxTreeListCtrl* treeList = nullptr;
    wxStaticText* summaryLabel = nullptr;
    std::map<std::uint64_t, wxWindow*> openEditors;
};
