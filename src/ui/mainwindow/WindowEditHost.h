#pragma once

#include "view/EditHost.h"

class MainWindow;

// The genome window as its edits and pages reach it. Each member is one of the window's or
// its gene editor page's; the window owns one and hands it, through its document, to its pages.
class WindowEditHost final : public EditHost
{
public:
    explicit WindowEditHost(MainWindow& window) : window(window) {}

    Genome* GetGenome() const override;
    GeneEditorPageHost* GetGeneEditorPage() const override;

    void UpdateTitle() override;
    void UpdateStatusBar() override;
    void RefreshAfterGenomeChange() override;
    void RefreshGeneLabels() override;
    void RebuildGenesMenu() override;
    void ShowGeneAt(std::size_t position) override;

    int GetRefreshSuspensionCount() const override { return refreshSuspensionCount; }
    void SetRefreshSuspensionCount(int count) override { refreshSuspensionCount = count; }
    bool IsRefreshRequested() const override { return refreshRequested; }
    void SetRefreshRequested(bool requested) override { refreshRequested = requested; }

    void LogWarning(const std::string& text) override;
    void ShowWarning(const std::string& text) override;

private:
    MainWindow& window;
    int refreshSuspensionCount = 0;
    bool refreshRequested = false;
};
