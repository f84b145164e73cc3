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
#include "undo/CommandHistory.h"
#include "view/GenomeDocument.h"

// The calls made on the window, its page and its dialog managers, in order, each
// as one line such as "SelectGeneAtIndex 3" or "RefreshDialog 17 1".
struct CallLog
{
    std::vector<std::string> calls;

    void Add(std::string call) { calls.push_back(std::move(call)); }
    std::size_t Count(const std::string& call) const
    {
        return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
    }
    bool Has(const std::string& call) const { return Count(call) > 0; }
    void Clear() { calls.clear(); }
};

inline std::string JoinPositions(const std::vector<std::size_t>& positions)
{
    std::string text;
    for (std::size_t p : positions)
        text += (text.empty() ? "" : ",") + std::to_string(p);
    return text;
}

// A gene list that records what the catch-up asks of it.
class FakeGeneEditorPage final
{
public:
    explicit FakeGeneEditorPage(CallLog& log) : log(log) {}

    const Genome* GetShownGenome() const { return shownGenome; }
    bool IsRebuildNeeded() const { return rebuildNeeded; }
    std::uint64_t GetBuiltGenomeInstance() const { return builtInstance; }
    std::uint64_t GetBuiltChangeCounter() const { return builtChangeCounter; }
    void RebuildGeneList(bool keepTopRow)
    {
        log.Add(std::string("RebuildGeneList ") + (keepTopRow ? "1" : "0"));
        MarkBuilt();
    }
    void ForceRebuildGeneList(bool keepTopRow = true)
    {
        log.Add(std::string("ForceRebuildGeneList ") + (keepTopRow ? "1" : "0"));
        MarkBuilt();
    }
    bool IsCurrentPage() const { return shown; }

    void SelectGeneAtIndex(std::size_t position) { log.Add("SelectGeneAtIndex " + std::to_string(position)); }
    void SelectGenes(const std::vector<std::size_t>& positions, bool scrollIntoView)
    {
        log.Add("SelectGenes " + JoinPositions(positions) + (scrollIntoView ? " scroll" : " stay"));
    }

    bool HasGeneList() const { return true; }
    std::int64_t GetTopRow() const { return topRow; }
    std::int64_t GetRowsPerPage() const { return rowsPerPage; }
    std::int64_t GetRowCount() const { return rowCount; }
    void EnsureRowVisible(std::int64_t row) { log.Add("EnsureRowVisible " + std::to_string(row)); }

    bool IsBadgeRefreshPending() const { return badgeRefreshPending; }
    void ClearBadgeRefreshPending() { badgeRefreshPending = false; }
    bool RefreshBadge()
    {
        log.Add("RefreshBadge");
        return badgeRerenders;
    }
    void RepaintBadge() { log.Add("RepaintBadge"); }
    void ShowGeneAt(std::size_t position) { log.Add("ShowGeneAt " + std::to_string(position)); }

    void MarkBuilt()
    {
        rebuildNeeded = false;
        if (shownGenome)
        {
            builtInstance = shownGenome->GetInstanceNumber();
            builtChangeCounter = shownGenome->GetChangeCounter();
        }
    }

    const Genome* shownGenome = nullptr;
    bool rebuildNeeded = false;
    std::uint64_t builtInstance = 0;
    std::uint64_t builtChangeCounter = 0;
    // The notebook shows the list.
    bool shown = false;
    std::int64_t topRow = 0;
    std::int64_t rowsPerPage = 10;
    std::int64_t rowCount = 0;
    bool badgeRefreshPending = false;
    bool badgeRerenders = true;

private:
    CallLog& log;
};

// A window's genome (DNA3 unless set otherwise) and its gene list, which records what the
// catch-up asks of it.
class RecordingWindow final
{
public:
    RecordingWindow() : genome(MakeEmptyGenome()), page(log) { page.shownGenome = genome.get(); }

    Genome* GetGenome() const { return document ? document->GetGenome() : genome.get(); }

    // Appends one test gene per key, labelled by its position.
    void AddGenes(const std::vector<std::array<std::uint8_t, 3>>& keys) { AddLabelledGenes(*genome, keys); }

    // The labels of the genes in genome order, joined with commas.
    std::string Order() const { return LabelOrder(*genome); }

    CallLog log;
    std::unique_ptr<Genome> genome;
    // When set, the window shows this document's genome in place of its own, as a session's is.
    const GenomeDocument* document = nullptr;
    FakeGeneEditorPage page;
};

// The history of the window's genome, logging into its call log.
inline CommandHistory::Owner HistoryOwnerOf(RecordingWindow* window)
{
    return {[window] { return window->GetGenome(); },
            [window](const std::string& text) { window->log.Add("LogWarning " + text); }};
}
