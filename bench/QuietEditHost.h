/*
 * Answers an edit's calls to its window with empty bodies, keeping just the genome pointer and the
 * refresh-suspension state that callers set and read back.
 */
#pragma once

#include <string>

#include "view/EditHost.h"

class Genome;

// A window with nothing to refresh, so that a benchmark measures only the edits.
class QuietEditHost final : public EditHost
{
public:
    explicit QuietEditHost(Genome* genome) : genome(genome) {}

    Genome* GetGenome() const override { return genome; }
    // Null for every caller, so benchmarked edits must cope without a gene editor page.
    GeneEditorPageHost* GetGeneEditorPage() const override { return nullptr; }
    void UpdateTitle() override {}
    void UpdateStatusBar() override {}
    void RefreshAfterGenomeChange() override {}
    void RefreshGeneLabels() override {}
    void RebuildGenesMenu() override {}
    void ShowGeneAt(std::size_t) override {}
    int GetRefreshSuspensionCount() const override { return suspensions; }
    void SetRefreshSuspensionCount(int count) override { suspensions = count; }
    // Remembers the last value set; setting it starts no refresh.
    bool IsRefreshRequested() const override { return requested; }
    void SetRefreshRequested(bool value) override { requested = value; }
    void LogWarning(const std::string&) override {}
    void ShowWarning(const std::string&) override {}

private:
    // Borrowed: the destructor leaves it alone, so the genome must outlive its use through this
    // host.
    Genome* genome;
    int suspensions = 0;
    bool requested = false;
};
