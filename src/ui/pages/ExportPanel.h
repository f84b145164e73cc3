#pragma once

#include <optional>
#include <string>
#include <vector>

#include "connection/ConnectionManager.h"
#include "ui/SettingsView.h"
#include "ui/pages/BasePanel.h"

class wxButton;
class wxCheckBox;
class wxCommandEvent;
class wxControl;
class wxListEvent;
class wxListView;
class wxMouseEvent;
class wxKeyEvent;
class wxStaticText;
class wxTextCtrl;
class wxUpdateUIEvent;

// The outcome of one request to the running game: its reply, or why it failed.
struct ScriptRunResult
{
    bool success = false;
    std::string text;
};

// The "Export" page: puts the open genome into the running game as an egg or a creature, removes
// the creature selected there, and runs the user's own CAOS. It serves one game type, the
// genome's generation while a genome is open and the detected game otherwise, and reaches the
// game only through the connection manager, on the GUI thread.
class ExportPanel final : public BasePanel, public IConnectionListener
{
public:
    explicit ExportPanel(wxWindow* parent);
    ~ExportPanel() override;

    void RefreshDisplay() override;
    void OnConnectionStateChanged(int gameType, int state, const std::string& statusText) override;
    void OnGameDetected(int gameType) override;

    // One CAOS request through the connection manager, with the wait cursor.
    ScriptRunResult RunScript(const std::string& script);
    // True while connected to a game of the later engine that calls itself Creatures Village,
    // Playground or Adventures; known once per connection, asked again while the game has not said.
    bool IsVillageFamilyGame();
    int GetGameType() const { return gameType; }

private:
    friend struct ExportPanelTesting;

    void CreateUI();
    void UpdateConnectionStatus();
    void UpdateEggGraphicChoices();
    void UpdateGameSpecificControls();
    void UpdateButtonStates(bool canAct);
    void FollowGameType(int newGameType, bool connectWhenIdle);
    void ShowError(const wxString& text);
    void SetBusyText(const wxString& text);
    bool CanAct() const;
    int FirstGenus() const;
    int Generation() const;

    void OnReconnect(wxCommandEvent& event);
    void OnVirginBirthToggled(wxCommandEvent& event);
    void OnUpdateRemoveCreature(wxUpdateUIEvent& event);
    void OnAddHeadstoneToggled(wxCommandEvent& event);
    void OnLayEgg(wxCommandEvent& event);
    void OnCreateCreature(wxCommandEvent& event);
    void OnCreateEggAgent(wxCommandEvent& event);
    void OnRemoveCreature(wxCommandEvent& event);

    // Genome placement and the scripts that use it (ExportPanelActions.cpp).
    std::string BuildLayEggScript(bool village);
    std::string BuildCreateCreatureScript(bool village);
    std::string MakeLaterEngineGenomeFileName(int connectedGame) const;
    bool PlaceGenomeInGeneticsFolder(const std::string& fileName, const ByteVector& dna);
    void DeletePlacedGenomeFile();
    int ConnectedGame() const;
    std::optional<ByteVector> SerializeForExport();
    // The typed parent, checked for the scripts of Creatures 1 and 2; nothing after an error box.
    std::optional<std::string> CheckedParent(bool shortMoniker, bool upperCase);
    std::string ReadWorldScript(int family, int genus, int species, int event);
    ScriptRunResult WriteWorldScript(int family, int genus, int species, int event, const std::string& body);
    bool PatchCotScripts();
    void PatchEggHatchingScripts();

    // The Scriptorium (ExportPanelScripts.cpp).
    void OnInjectScript(wxCommandEvent& event);
    void OnOneShotKey(wxKeyEvent& event);
    void OnAddAutoScript(wxCommandEvent& event);
    void OnRemoveAutoScript(wxCommandEvent& event);
    void OnRunAutoScript(wxCommandEvent& event);
    void OnAutoScriptActivated(wxListEvent& event);
    void OnAutoScriptRightClick(wxListEvent& event);
    void OnShowAutoScriptResult(wxCommandEvent& event);
    void OnCopyAutoScriptResult(wxCommandEvent& event);
    void OnRenameAutoScript(wxCommandEvent& event);
    void OnEditAutoScript(wxCommandEvent& event);
    void OnClearAutoScriptResult(wxCommandEvent& event);
    void OnAutoScriptListMotion(wxMouseEvent& event);
    void RefreshAutoScriptList();
    void SaveAutoScripts();
    // The text the user typed into a text-entry dialog; nothing when cancelled.
    std::optional<wxString> AskText(const wxString& caption, const wxString& prompt, const wxString& value,
                                    bool large = false);
    bool IsAutoScriptRow(int row) const;

    wxControl* sexChoice = nullptr;
    wxControl* variantChoice = nullptr;
    wxStaticText* variantLabel = nullptr;
    wxControl* eggGraphicChoice = nullptr;
    const Genome* eggGraphicGenome = nullptr;
    int eggGraphicGeneration = -1;
    int eggGraphicGenus = -1;
    int eggGraphicVillage = -1;
    wxCheckBox* layAsNornEggBox = nullptr;
    wxCheckBox* virginBirthBox = nullptr;
    wxTextCtrl* parentMonikerField = nullptr;
    wxTextCtrl* nameField = nullptr;
    wxButton* layEggButton = nullptr;
    wxButton* createCreatureButton = nullptr;
    wxButton* createEggAgentButton = nullptr;
    wxButton* removeCreatureButton = nullptr;
    wxCheckBox* addHeadstoneBox = nullptr;
    wxStaticText* busyText = nullptr;
    wxTextCtrl* oneShotField = nullptr;
    wxButton* injectButton = nullptr;
    wxButton* addCommandButton = nullptr;
    wxButton* removeCommandButton = nullptr;
    wxButton* runCommandButton = nullptr;
    wxListView* autoScriptList = nullptr;
    wxStaticText* connectionStatusText = nullptr;
    wxButton* reconnectButton = nullptr;
    int gameType = 3;
    bool connected = false;
    bool village = false;
    bool villageKnown = false;
    int contextRow = -1;
    std::vector<AutoScript> autoScripts;
    std::string placedGenomePath;
};
