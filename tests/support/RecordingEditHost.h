/*
 * Stands in for the window and its gene editor page so that tests can check which calls were made
 * and in what order. The host and the page write to one shared CallLog, so their calls form a
 * single sequence. State queries answer from public fields that a test can set beforehand, and
 * plain state setters change those fields without logging. A logged list rebuild also brings the
 * page's built numbers level with the shown genome, so code that compares them finds the list
 * current.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Genome.h"
#include "support/LabelledGenes.h"
#include "view/EditHost.h"
#include "view/GenomeDocument.h"

// The calls made on the window, its page and its dialog managers, in order, each
// as one line such as "SelectGeneAtIndex 3" or "RefreshDialog 17 1".
struct CallLog
{
    std::vector<std::string> calls;

    void Add(std::string call) { calls.push_back(std::move(call)); }
    std::size_t Count(const std::string& call) const
    {
        // Matches whole lines, arguments included: after "RebuildGeneList 1" is logged,
        // Count("RebuildGeneList") is still 0.
        return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
    }
    bool Has(const std::string& call) const { return Count(call) > 0; }
    void Clear() { calls.clear(); }
};

inline std::string JoinPositions(const std::vector<std::size_t>& positions)
{
    // Positions {2, 5} give "2,5". An empty list gives an empty string, so SelectGenes without
    // positions logs two spaces in a row before "stay" or "scroll".
    std::string text;
    for (std::size_t p : positions)
        text += (text.empty() ? "" : ",") + std::to_string(p);
    return text;
}

class FakeGeneEditorPage final : public GeneEditorPageHost
{
public:
    explicit FakeGeneEditorPage(CallLog& log) : log(log) {}

    const Genome* GetShownGenome() const override { return shownGenome; }
    bool IsRebuildNeeded() const override { return rebuildNeeded; }
    std::uint64_t GetBuiltGenomeInstance() const override { return builtInstance; }
    std::uint64_t GetBuiltChangeCounter() const override { return builtChangeCounter; }
    void RebuildGeneList(bool keepTopRow) override
    {
        log.Add(std::string("RebuildGeneList ") + (keepTopRow ? "1" : "0"));
        MarkBuilt();
    }
    void ForceRebuildGeneList() override
    {
        log.Add("ForceRebuildGeneList");
        MarkBuilt();
    }
    int GetListUpdateSuspendCount() const override { return suspendCount; }
    void SetListUpdateSuspendCount(int count) override { suspendCount = count; }

    void SelectGeneAtIndex(std::size_t position) override
    {
        log.Add("SelectGeneAtIndex " + std::to_string(position));
    }
    void SelectGenes(const std::vector<std::size_t>& positions, bool scrollIntoView) override
    {
        log.Add("SelectGenes " + JoinPositions(positions) + (scrollIntoView ? " scroll" : " stay"));
    }

    bool HasGeneList() const override { return true; }
    std::int64_t GetTopRow() const override { return topRow; }
    std::int64_t GetRowsPerPage() const override { return rowsPerPage; }
    std::int64_t GetRowCount() const override { return rowCount; }
    void EnsureRowVisible(std::int64_t row) override { log.Add("EnsureRowVisible " + std::to_string(row)); }

    bool IsBadgeRefreshPending() const override { return badgeRefreshPending; }
    void ClearBadgeRefreshPending() override { badgeRefreshPending = false; }
    bool RefreshBadge() override
    {
        // The result is whatever the test put in badgeRerenders; the pending flag stays as it is
        // until ClearBadgeRefreshPending.
        log.Add("RefreshBadge");
        return badgeRerenders;
    }
    void RepaintBadge() override { log.Add("RepaintBadge"); }

    void MarkBuilt()
    {
        // With no shown genome only this flag is cleared, and the instance and counter of the
        // earlier build stay.
        rebuildNeeded = false;
        if (shownGenome)
        {
            builtInstance = shownGenome->GetInstanceNumber();
            builtChangeCounter = shownGenome->GetChangeCounter();
        }
    }

    // Not owned: the host points it at its own genome and clears it in RemoveGenome. Setting the
    // host's document does not change it, so the page and GetGenome can then name different
    // genomes unless the test sets this too.
    const Genome* shownGenome = nullptr;
    bool rebuildNeeded = false;
    std::uint64_t builtInstance = 0;
    std::uint64_t builtChangeCounter = 0;
    int suspendCount = 0;
    std::int64_t topRow = 0;
    std::int64_t rowsPerPage = 10;
    std::int64_t rowCount = 0;
    bool badgeRefreshPending = false;
    bool badgeRerenders = true;

private:
    CallLog& log;
};

// A window with a genome (DNA3 unless set otherwise) and a gene editor page, which can be taken
// away.
class RecordingEditHost final : public EditHost
{
public:
    RecordingEditHost() : genome(MakeEmptyGenome()), page(log) { page.shownGenome = genome.get(); }

    // A set document wins over the host's own genome, even when the document returns null.
    Genome* GetGenome() const override { return document ? document->GetGenome() : genome.get(); }
    GeneEditorPageHost* GetGeneEditorPage() const override { return withPage ? &page : nullptr; }

    void UpdateTitle() override { log.Add("UpdateTitle"); }
    void UpdateStatusBar() override { log.Add("UpdateStatusBar"); }
    void RefreshAfterGenomeChange() override { log.Add("RefreshAfterGenomeChange"); }
    void RefreshGeneLabels() override { log.Add("RefreshGeneLabels"); }
    void RebuildGenesMenu() override { log.Add("RebuildGenesMenu"); }
    void ShowGeneAt(std::size_t position) override { log.Add("ShowGeneAt " + std::to_string(position)); }

    int GetRefreshSuspensionCount() const override { return refreshSuspensionCount; }
    void SetRefreshSuspensionCount(int count) override { refreshSuspensionCount = count; }
    bool IsRefreshRequested() const override { return refreshRequested; }
    void SetRefreshRequested(bool requested) override { refreshRequested = requested; }

    void LogWarning(const std::string& text) override { log.Add("LogWarning " + text); }
    void ShowWarning(const std::string& text) override { log.Add("ShowWarning " + text); }

    // Drops the genome, as a window without a document has none.
    void RemoveGenome()
    {
        // AddGenes and Order dereference this pointer, so they must not be called after the reset,
        // even with a document set.
        genome.reset();
        page.shownGenome = nullptr;
    }

    // Appends one test gene per key, labelled by its position.
    void AddGenes(const std::vector<std::array<std::uint8_t, 3>>& keys) { AddLabelledGenes(*genome, keys); }

    // The labels of the genes in genome order, joined with commas.
    std::string Order() const { return LabelOrder(*genome); }

    // Declared before page, which keeps a reference to it, so the log is built first and destroyed
    // later.
    CallLog log;
    std::unique_ptr<Genome> genome;
    // When set, the window shows this document's genome in place of its own, as a session's is.
    const GenomeDocument* document = nullptr;
    // Mutable because the const GetGeneEditorPage hands out a non-const pointer to it.
    mutable FakeGeneEditorPage page;
    bool withPage = true;
    int refreshSuspensionCount = 0;
    bool refreshRequested = false;
};
