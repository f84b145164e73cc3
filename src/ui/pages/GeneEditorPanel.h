#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "ui/pages/BasePanel.h"
#include "undo/EditHost.h"

class GeneListView;
class Gene;

// Until the gene editor page lands: the genome's genes in a plain list, with the state the
// window and the commands read from the page. Rows are gene positions.
class GeneEditorPanel final : public BasePanel, public GeneEditorPageHost
{
public:
    // The page's Edit button; a button event with this id opens the first selected gene.
    static constexpr int EditButtonId = 1001;

    explicit GeneEditorPanel(wxWindow* parent);

    void RefreshDisplay() override;

    // The caption when the genome has one, else the numbered type name; "Unknown gene" for null.
    wxString GetGeneDisplayName(const Gene* gene) const;
    std::vector<std::size_t> GetSelectedGeneIndices() const;
    void GoToGeneNumber(int position);
    // Gene dialogs are not available yet.
    void OpenGeneEditor(Gene* gene);
    // One undoable deletion per gene, the window refreshed once.
    void DeleteSelectedGenes();
    void SelectAllGenes();
    // The gene clipboard, the filter bar and the batch editor come with the gene editor page.
    void CutSelectedGenes() {}
    void CopySelectedGenes() {}
    void ShowPasteConflictDialog() {}
    void PasteAndReplaceMatching() {}
    void PasteAndReplaceSelected() {}
    void PasteAtEnd() {}
    void PasteAfterSelection() {}
    void BatchEditSelectedGenes(const std::vector<std::size_t>&, bool) {}
    void FocusFilterBar() {}
    void ToggleFilterBar() {}
    void ClearFilter() {}

    const Genome* GetShownGenome() const override { return GetGenome(); }
    bool IsRebuildNeeded() const override { return rebuildNeeded; }
    std::uint64_t GetBuiltGenomeInstance() const override { return builtInstance; }
    std::uint64_t GetBuiltChangeCounter() const override { return builtChangeCounter; }
    void RebuildGeneList(bool keepTopRow) override;
    void ForceRebuildGeneList() override;
    int GetListUpdateSuspendCount() const override { return suspendCount; }
    void SetListUpdateSuspendCount(int count) override { suspendCount = count; }
    void SelectGeneAtIndex(std::size_t position) override;
    void SelectGenes(const std::vector<std::size_t>& positions, bool scrollIntoView) override;
    bool HasGeneList() const override { return true; }
    std::int64_t GetTopRow() const override;
    std::int64_t GetRowsPerPage() const override;
    std::int64_t GetRowCount() const override;
    void EnsureRowVisible(std::int64_t row) override;
    bool IsBadgeRefreshPending() const override { return false; }
    void ClearBadgeRefreshPending() override {}
    bool RefreshBadge() override { return false; }
    void RepaintBadge() override {}

    // How often the list was rebuilt.
    int GetRebuildCount() const { return rebuildCount; }

private:
    void OnEditButton(wxCommandEvent& event);

    GeneListView* list;
    bool rebuildNeeded = false;
    std::uint64_t builtInstance = 0;
    std::uint64_t builtChangeCounter = 0;
    int suspendCount = 0;
    int rebuildCount = 0;
};
