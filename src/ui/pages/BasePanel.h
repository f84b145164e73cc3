#pragma once

#include <cstdint>

#include <wx/panel.h>

#include "model/Genome.h"

class CommandHistory;

// A notebook page of a genome window. It shows the window's genome (never owned), follows its
// change notifications and rebuilds its contents only when they are stale and the page can be
// seen. An edit of the session's history reaches the page once, when it is announced: the
// genome's notices meanwhile only mark the page stale. A page is subscribed to at most one
// genome: its listener id is non-zero exactly while it holds a genome and its listener is
// registered there.
class BasePanel : public wxPanel
{
public:
    explicit BasePanel(wxWindow* parent);
    ~BasePanel() override;

    // Takes the genome and marks the page stale, rebuilding nothing.
    virtual void SetGenomeDeferred(Genome* newGenome);
    // Takes the genome and rebuilds the page at once when it has one.
    virtual void SetGenome(Genome* newGenome);
    // The window drops its genome: in the base, exactly SetGenome.
    virtual void ResetGenome(Genome* newGenome);
    virtual void MarkDirty();
    virtual void ForceRefresh();
    // Rebuilds a stale page that has a genome.
    virtual void RefreshIfNeeded();
    virtual void RefreshDisplay() = 0;
    // Marks the page stale and rebuilds it when it is the page that can be seen, unless the
    // session's history runs the change.
    virtual void OnGenomeChanged(Genome::ChangeType type, std::uint64_t position);
    // The page the window's notebook shows.
    bool IsCurrentPage() const;

    Genome* GetGenome() const { return genome; }
    bool IsDirty() const { return dirty; }
    std::uint64_t GetChangeListenerId() const { return changeListenerId; }
    // How often the page rebuilt itself through these members, so the refresh rules can be watched.
    int GetRefreshCount() const { return refreshCount; }

protected:
    // The history of the session whose genome the page shows, if any.
    const CommandHistory* SessionHistory() const;
    // The session's history runs a command: its edit reaches the page once it is announced.
    bool IsHeldByHistory() const;

private:
    void Rebuild();

    bool dirty = false;
    Genome* genome = nullptr;
    std::uint64_t changeListenerId = 0;
    int refreshCount = 0;
};

// Closes one gene dialog of the page's genome window: the one holding the keyboard focus, else the
// first open one. False when it has none open, so that Close Window then closes the window.
bool CloseTopmostPanelDialog(wxWindow* page);
