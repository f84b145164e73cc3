#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <wx/timer.h>
#include <wx/treebase.h>

#include "connection/ConnectionManager.h"
#include "ui/pages/BasePanel.h"
#include "view/pages/GenomePairChoice.h"
#include "view/pages/LiveCreatureList.h"

class DarkModeListCtrl;
class PageHost;
class wxButton;
class wxControl;
class wxListEvent;
class wxStaticText;
class wxTreeCtrl;
class wxTreeEvent;

// What a creature tree item stands for: a creature (role 0), its mother (1) or its father (2).
struct CreatureTreeItemData final : public wxTreeItemData
{
    CreatureTreeItemData(int creatureIndex, int role) : creatureIndex(creatureIndex), role(role) {}
    int creatureIndex; // into the page's live creatures; -1 on the hidden root
    int role;
};

// The first page of every genome window: the recent files, the creatures of the running game it
// follows, and the actions that load, compare and cross genomes. The creatures are read on a
// worker thread, so a slow or hung game never holds up the window.
class CoverPanel final : public BasePanel, public IConnectionListener
{
public:
    explicit CoverPanel(wxWindow* parent);
    ~CoverPanel() override;

    // The window refreshes the page through the calls below, not through genome changes.
    void RefreshDisplay() override {}

    void PopulateRecentFiles();
    void UpdateGameStatus();
    void UpdateLoadButtonLabel();
    void UpdateActionButtons();
    // Starts reading the creatures again; a read already running is followed by a fresh one.
    void RefreshLiveCreatures();

    void OnConnectionStateChanged(int gameType, int state, const std::string& statusText) override;
    void OnGameDetected(int gameType) override;

    std::string GetItemMoniker(const CreatureTreeItemData& data) const;
    std::vector<std::string> GetSelectedCreatureMonikers() const;
    std::vector<std::string> FindLiveCreatureGenomeFiles(const std::vector<std::string>& monikers) const;
    // The selected recent files in list order, then the genome files of the selected creatures.
    std::vector<SelectedGenome> CollectSelectedGenomes() const;

    // The game the page follows: 1, 2 or 3.
    int GetSelectedGame() const { return gameType; }
    bool IsConnected() const { return connected; }
    bool IsReadingCreatures() const { return readerRunning; }

    DarkModeListCtrl* GetRecentList() const { return recentList; }
    wxTreeCtrl* GetCreatureTree() const { return creatureTree; }
    wxStaticText* GetStatusLabel() const { return statusLabel; }
    wxStaticText* GetFirstChoiceLabel() const { return firstChoiceLabel; }
    wxStaticText* GetSecondChoiceLabel() const { return secondChoiceLabel; }
    wxControl* GetGameChoice() const { return gameChoice; }

private:
    void CreateControls();
    void BindHandlers();
    PageHost* OwnerWindow() const;
    void RestartActionTimer();
    void FollowGame(int newGameType);
    void JoinReader();
    void OnCreaturesRead(unsigned generation, LiveCreatureReading reading);
    void BuildCreatureTree();
    std::string ChoosePairFile(const PairFileRequest& request);
    void RunPairTool(PairTool tool);

    void OnActionTimer(wxTimerEvent& event);
    void OnLoadGenome(wxCommandEvent& event);
    void OnLoadFromLiveMap(wxCommandEvent& event);
    void OnCompareGenomes(wxCommandEvent& event);
    void OnCrossoverCheck(wxCommandEvent& event);
    void OnClearRecent(wxCommandEvent& event);
    void OnRecentItemActivated(wxListEvent& event);
    void OnSelectionChanged(wxCommandEvent& event);
    void OnCreatureActivated(wxTreeEvent& event);
    void OnRecentListMotion(wxMouseEvent& event);
    void OnCreatureTreeMotion(wxMouseEvent& event);
    void OnCreatureTreeToolTip(wxTreeEvent& event);
    // The moniker a row of the creature tree stands for; empty for none.
    std::string MonikerOfItem(const wxTreeItemId& item) const;
    void OnCreatureTreeLeftDown(wxMouseEvent& event);
    void OnReloadList(wxCommandEvent& event);
    void OnReconnect(wxCommandEvent& event);
    void OnGameChoice(wxCommandEvent& event);

    DarkModeListCtrl* recentList = nullptr;
    wxButton* loadGenomeButton = nullptr;
    wxButton* loadFromLiveMapButton = nullptr;
    wxButton* compareButton = nullptr;
    wxButton* crossoverButton = nullptr;
    wxButton* clearButton = nullptr;
    wxStaticText* recentFilesLabel = nullptr;
    wxStaticText* firstChoiceLabel = nullptr;
    wxStaticText* secondChoiceLabel = nullptr;
    wxTreeCtrl* creatureTree = nullptr;
    wxButton* reloadListButton = nullptr;
    wxStaticText* statusLabel = nullptr;
    wxControl* gameChoice = nullptr;

    int gameType = 3;
    bool connected = false;
    std::vector<LiveCreatureRecord> liveCreatures;
    bool populating = false;
    wxTimer actionTimer;

    // The worker reading the creatures, at most one at a time; its result arrives as a queued
    // call and is dropped when the page has moved on (another game, another read asked for).
    std::thread readerThread;
    std::atomic<bool> readerCancelled{false};
    bool readerRunning = false;
    bool readAgain = false;
    unsigned readGeneration = 0;
};

// Replaces a window's tooltip only when the text differs, so hovering keeps a shown tooltip.
void SetToolTipIfChanged(wxWindow* window, const wxString& text);
