/*
 * Drives a running game from the genome window: builds the controls for laying eggs, creating and
 * removing creatures and running scripts, and keeps them in step with the loaded genome and the
 * followed connection. RefreshDisplay reacts to the genome, and may switch the followed game,
 * while the two listener callbacks react to the connection. Both paths share gameType, connected
 * and the cached village answer, and end by recomputing which controls are shown and enabled.
 * Scripts go through RunScript, which waits for the reply and reports failures as text in its
 * result.
 */
#include "ui/pages/ExportPanel.h"

#include <optional>
#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/ctrlsub.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "connection/IConnection.h"
#include "model/GameVersion.h"
#include "model/genes/GenusGene.h"
#include "ui/DpiScaling.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "view/pages/ExportPageText.h"

namespace
{

// Handlers are bound by these; they are the page's own and never stored.
enum : int
{
    IdReconnect = 7500,
    IdLayEgg = 7501,
    IdCreateCreature = 7502,
    IdCreateEggAgent = 7503,
    IdRemoveCreature = 7504,
    IdInject = 7505,
    IdAddCommand = 7506,
    IdRemoveCommand = 7507,
    IdRunCommand = 7508,
    IdVirginBirth = 7509,
};

// Adds the texts in the order given, so a position in the braces is also the index in the
// resulting choice; the default selection 0 in CreateUI relies on this.
wxArrayString Strings(std::initializer_list<const char*> texts)
{
    wxArrayString strings;
    for (const char* text : texts)
        strings.Add(text);
    return strings;
}

// The choice is passed as a plain wxControl, so its item list is reached by a cast across to
// wxItemContainer. A control without one is left untouched.
void ClearChoice(wxControl* control)
{
    if (auto* items = dynamic_cast<wxItemContainer*>(control))
        items->Clear();
}

} // namespace

ExportPanel::ExportPanel(wxWindow* parent) : BasePanel(parent)
{
    // Must come first: the calls below write to the list, label and buttons it creates, and the
    // later Bind calls dereference some of them.
    CreateUI();
    if (const SettingsView* settings = ContainingSettings(this))
        autoScripts = settings->autoScripts;
    // Results kept with the settings come from earlier runs, so they are blanked before the list
    // is first filled.
    for (AutoScript& script : autoScripts)
        script.lastResult.clear();
    RefreshAutoScriptList();
    if (ConnectionManager* manager = ConnectionManager::Instance())
    {
        // Registers for later changes and then reads the present state, so the page starts out
        // right even if the connection was made long before it was opened.
        manager->AddListener(gameType, this);
        connected = manager->IsConnected(gameType);
    }
    UpdateConnectionStatus();

    // The buttons are children of the static boxes, not of the page, but command events travel up
    // the parents, so binding on the page with the id is enough. The ids must therefore stay
    // distinct.
    Bind(wxEVT_BUTTON, &ExportPanel::OnReconnect, this, IdReconnect);
    Bind(wxEVT_BUTTON, &ExportPanel::OnLayEgg, this, IdLayEgg);
    Bind(wxEVT_BUTTON, &ExportPanel::OnCreateCreature, this, IdCreateCreature);
    Bind(wxEVT_BUTTON, &ExportPanel::OnCreateEggAgent, this, IdCreateEggAgent);
    Bind(wxEVT_BUTTON, &ExportPanel::OnRemoveCreature, this, IdRemoveCreature);
    Bind(wxEVT_BUTTON, &ExportPanel::OnInjectScript, this, IdInject);
    Bind(wxEVT_BUTTON, &ExportPanel::OnAddAutoScript, this, IdAddCommand);
    Bind(wxEVT_BUTTON, &ExportPanel::OnRemoveAutoScript, this, IdRemoveCommand);
    Bind(wxEVT_BUTTON, &ExportPanel::OnRunAutoScript, this, IdRunCommand);
    Bind(wxEVT_UPDATE_UI, &ExportPanel::OnUpdateRemoveCreature, this, IdRemoveCreature);
    Bind(wxEVT_CHECKBOX, &ExportPanel::OnVirginBirthToggled, this, IdVirginBirth);
    // These controls were created with wxID_ANY and have no fixed id to bind by, so they are bound
    // directly. Mouse motion would need this in any case, as it does not travel up to the parent.
    addHeadstoneBox->Bind(wxEVT_CHECKBOX, &ExportPanel::OnAddHeadstoneToggled, this);
    oneShotField->Bind(wxEVT_CHAR_HOOK, &ExportPanel::OnOneShotKey, this);
    autoScriptList->Bind(wxEVT_LIST_ITEM_ACTIVATED, &ExportPanel::OnAutoScriptActivated, this);
    autoScriptList->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &ExportPanel::OnAutoScriptRightClick, this);
    autoScriptList->Bind(wxEVT_MOTION, &ExportPanel::OnAutoScriptListMotion, this);
}

// Unregisters under the game followed now, not the one at construction. That matches because
// FollowGameType moves the registration whenever it changes gameType.
ExportPanel::~ExportPanel()
{
    if (ConnectionManager* manager = ConnectionManager::Instance())
        manager->RemoveListener(gameType, this);
}

void ExportPanel::CreateUI()
{
    const auto dip = [this](int value) { return ScaleForDpi(value, this); };
    auto* mainSizer = new wxBoxSizer(wxVERTICAL);

    auto* statusRow = new wxBoxSizer(wxHORIZONTAL);
    connectionStatusText = new wxStaticText(this, wxID_ANY, "Not connected to Creatures");
    reconnectButton = new wxButton(this, IdReconnect, "Reconnect");
    statusRow->Add(connectionStatusText, 1, wxALIGN_CENTER_VERTICAL | wxALL, dip(5));
    statusRow->Add(reconnectButton, 0, wxALL, dip(5));
    mainSizer->Add(statusRow, 0, wxEXPAND | wxALL, dip(5));
    mainSizer->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, dip(5));

    auto* exportBox = new wxStaticBoxSizer(wxVERTICAL, this, "Creature Export");
    // Controls inside the group are parented to the static box itself, as wxWidgets advises, while
    // their sizers are nested in the box's sizer.
    wxWindow* box = exportBox->GetStaticBox();

    auto* choiceRow = new wxBoxSizer(wxHORIZONTAL);
    sexChoice =
        ChoiceControlUtils::CreateChoiceControl(box, wxID_ANY, Strings({"Random", "Male", "Female"}), 0);
    variantLabel = new wxStaticText(box, wxID_ANY, "Variant:");
    variantChoice = ChoiceControlUtils::CreateChoiceControl(
        box, wxID_ANY,
        Strings({"Random", "Variant 1", "Variant 2", "Variant 3", "Variant 4", "Variant 5", "Variant 6",
                 "Variant 7", "Variant 8"}),
        0);
    // Only a placeholder; UpdateEggGraphicChoices replaces the entries once there is a genome.
    eggGraphicChoice =
        ChoiceControlUtils::CreateChoiceControl(box, wxID_ANY, Strings({"No genome loaded"}), 0);
    layAsNornEggBox = new wxCheckBox(box, wxID_ANY, "Lay as a Norn egg");
    layAsNornEggBox->SetToolTip(
        "Without a world patch, the incubator will only accept Norn eggs. To work around "
        "this, you can make this egg a Norn egg. It will still hatch as the right species. "
        "Downsides: Automatic hatching depends on how many Norns are in the world and this "
        "egg will update your live Norn score in the kit.");
    // Hidden until RefreshDisplay finds a version 2 genome with a nonzero genus.
    layAsNornEggBox->Hide();
    choiceRow->Add(new wxStaticText(box, wxID_ANY, "Sex:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, dip(5));
    choiceRow->Add(sexChoice, 0, wxRIGHT, dip(15));
    choiceRow->Add(variantLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, dip(5));
    choiceRow->Add(variantChoice, 0, wxRIGHT, dip(15));
    choiceRow->Add(new wxStaticText(box, wxID_ANY, "Egg Graphic:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
                   dip(5));
    choiceRow->Add(eggGraphicChoice, 1);
    choiceRow->Add(layAsNornEggBox, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, dip(15));
    exportBox->Add(choiceRow, 0, wxEXPAND | wxALL, dip(5));

    auto* parentRow = new wxBoxSizer(wxHORIZONTAL);
    virginBirthBox = new wxCheckBox(box, IdVirginBirth, "Virgin Birth");
    // SetValue sends no checkbox event, so OnVirginBirthToggled does not run here and the moniker
    // field has to be disabled by hand to match the tick.
    virginBirthBox->SetValue(true);
    parentMonikerField = new wxTextCtrl(box, wxID_ANY, "eve", wxDefaultPosition, wxSize(dip(200), -1));
    parentMonikerField->SetMaxLength(32);
    parentMonikerField->Disable();
    nameField = new wxTextCtrl(box, wxID_ANY, "", wxDefaultPosition, wxSize(dip(150), -1));
    nameField->Disable();
    parentRow->Add(virginBirthBox, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, dip(10));
    parentRow->Add(new wxStaticText(box, wxID_ANY, "Parent Moniker:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
                   dip(5));
    parentRow->Add(parentMonikerField, 0, wxRIGHT, dip(5));
    parentRow->Add(new wxStaticText(box, wxID_ANY, "(for non-virgin births)"), 0, wxALIGN_CENTER_VERTICAL);
    parentRow->AddSpacer(dip(15));
    parentRow->Add(new wxStaticText(box, wxID_ANY, "Name:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, dip(5));
    parentRow->Add(nameField, 0);
    exportBox->Add(parentRow, 0, wxEXPAND | wxALL, dip(5));

    auto* actionRow = new wxBoxSizer(wxHORIZONTAL);
    layEggButton = new wxButton(box, IdLayEgg, "Lay Egg");
    createCreatureButton = new wxButton(box, IdCreateCreature, "Create Creature");
    createEggAgentButton = new wxButton(box, IdCreateEggAgent, "Create Egg Agent...");
    busyText = new wxStaticText(box, wxID_ANY, "Idle");
    // A minimum width keeps room for messages longer than "Idle", since SetBusyText changes the
    // label without a new layout.
    busyText->SetMinSize(wxSize(dip(200), -1));
    actionRow->Add(layEggButton, 0, wxRIGHT, dip(5));
    actionRow->Add(createCreatureButton, 0, wxRIGHT, dip(10));
    actionRow->Add(createEggAgentButton, 0, wxRIGHT, dip(10));
    actionRow->Add(busyText, 1, wxALIGN_CENTER_VERTICAL);
    exportBox->Add(actionRow, 0, wxEXPAND | wxALL, dip(5));

    auto* removeRow = new wxBoxSizer(wxHORIZONTAL);
    removeCreatureButton = new wxButton(box, IdRemoveCreature, "Remove Selected Creature");
    addHeadstoneBox = new wxCheckBox(box, wxID_ANY, "Add Headstone");
    if (const SettingsView* settings = ContainingSettings(this))
        addHeadstoneBox->SetValue(settings->addHeadstone);
    // Shown only while a Village family game is connected; UpdateGameSpecificControls decides. The
    // stored value is loaded even while the box is hidden.
    addHeadstoneBox->Hide();
    removeRow->Add(removeCreatureButton, 0, wxRIGHT, dip(10));
    removeRow->Add(addHeadstoneBox, 0, wxALIGN_CENTER_VERTICAL);
    exportBox->Add(removeRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, dip(5));
    mainSizer->Add(exportBox, 0, wxEXPAND | wxALL, dip(10));

    auto* scriptBox = new wxStaticBoxSizer(wxVERTICAL, this, "Scriptorium (Advanced)");
    wxWindow* scripts = scriptBox->GetStaticBox();
    scriptBox->Add(new wxStaticText(scripts, wxID_ANY, "One Shot:"), 0, wxLEFT | wxTOP, dip(5));
    auto* injectRow = new wxBoxSizer(wxHORIZONTAL);
    injectButton = new wxButton(scripts, IdInject, "Inject");
    oneShotField = new wxTextCtrl(scripts, wxID_ANY);
    injectRow->Add(injectButton, 0, wxRIGHT, dip(5));
    injectRow->Add(oneShotField, 1);
    scriptBox->Add(injectRow, 0, wxEXPAND | wxALL, dip(5));
    scriptBox->Add(new wxStaticLine(scripts), 0, wxEXPAND | wxLEFT | wxRIGHT, dip(5));
    scriptBox->Add(new wxStaticText(scripts, wxID_ANY, "AutoScripts:"), 0, wxLEFT | wxTOP, dip(5));
    autoScriptList = new wxListView(scripts, wxID_ANY, wxDefaultPosition, wxSize(-1, dip(150)), wxLC_REPORT);
    FollowThemeChanges(autoScriptList);
    autoScriptList->AppendColumn("Name", wxLIST_FORMAT_LEFT, dip(150));
    autoScriptList->AppendColumn("Script", wxLIST_FORMAT_LEFT, dip(300));
    autoScriptList->AppendColumn("Result", wxLIST_FORMAT_LEFT, dip(200));
    scriptBox->Add(autoScriptList, 1, wxEXPAND | wxALL, dip(5));
    auto* commandRow = new wxBoxSizer(wxHORIZONTAL);
    addCommandButton = new wxButton(scripts, IdAddCommand, "Add Command");
    removeCommandButton = new wxButton(scripts, IdRemoveCommand, "Remove Command");
    runCommandButton = new wxButton(scripts, IdRunCommand, "Run Selected Command");
    commandRow->Add(addCommandButton, 0, wxRIGHT, dip(5));
    commandRow->Add(removeCommandButton, 0);
    commandRow->AddStretchSpacer();
    commandRow->Add(runCommandButton, 0);
    scriptBox->Add(commandRow, 0, wxEXPAND | wxALL, dip(5));
    // The script group has proportion 1 and everything above it 0, so spare height goes to the
    // script list.
    mainSizer->Add(scriptBox, 1, wxEXPAND | wxALL, dip(10));

    SetSizer(mainSizer);
}

// With no genome a null version is passed on, so callers get a usable number without checking for
// a genome first.
int ExportPanel::Generation() const
{
    const Genome* genome = GetGenome();
    return GetVersionNumberOrLatest(genome ? genome->GetGameVersion() : nullptr);
}

// The first genus gene in gene order decides; later ones are ignored. No genome, or a genome
// without such a gene, gives 0, which callers cannot tell from a gene that says 0.
int ExportPanel::FirstGenus() const
{
    if (const Genome* genome = GetGenome())
        for (const Gene* gene : genome->GetGenes())
            if (const auto* genus = dynamic_cast<const GenusGene*>(gene))
                return genus->GetGenus();
    return 0;
}

bool ExportPanel::CanAct() const
{
    return connected && GetGenome();
}

// Rebuilds the status line from the page's own connected flag plus what the manager reports. Game
// name and transport are asked for only while connected, and without a manager the reconnect
// button is disabled.
void ExportPanel::UpdateConnectionStatus()
{
    ConnectionManager* manager = ConnectionManager::Instance();
    ConnectionStatusInputs inputs;
    inputs.managerExists = manager != nullptr;
    inputs.connected = connected;
    inputs.gameType = gameType;
    if (manager)
    {
        inputs.connecting = manager->IsConnecting(gameType);
        if (connected)
        {
            inputs.gameName = manager->GetGameName(gameType);
            inputs.transport = manager->GetTransportName(gameType);
        }
    }
    connectionStatusText->SetLabel(wxString::FromUTF8(ExportConnectionStatus(inputs)));
    reconnectButton->Enable(manager != nullptr);
}

// Refills the egg graphics only when something they depend on has changed. Refilling resets the
// selection to the list's default, so doing it on each refresh would throw away the user's pick.
void ExportPanel::UpdateEggGraphicChoices()
{
    const Genome* genome = GetGenome();
    if (!genome)
    {
        ClearChoice(eggGraphicChoice);
        ChoiceControlUtils::Append(eggGraphicChoice, "No genome loaded");
        ChoiceControlUtils::SetSelection(eggGraphicChoice, 0);
        // Forgetting the genome makes the next one fail the comparison below, so the placeholder
        // is sure to be replaced.
        eggGraphicGenome = nullptr;
        eggGraphicGeneration = eggGraphicGenus = eggGraphicVillage = -1;
        return;
    }
    const int generation = Generation();
    const int genus = FirstGenus();
    // The generation is tested first, so for generations 1 and 2 the game is not asked for its
    // name. Generation 3 with a Village family game connected gives 1, otherwise 0.
    const int villageGame = generation >= 3 && IsVillageFamilyGame() ? 1 : 0;
    if (genome == eggGraphicGenome && generation == eggGraphicGeneration && genus == eggGraphicGenus &&
        villageGame == eggGraphicVillage)
        return;
    eggGraphicGenome = genome;
    eggGraphicGeneration = generation;
    eggGraphicGenus = genus;
    eggGraphicVillage = villageGame;
    const EggGraphicList list = MakeEggGraphicList(generation, genus, villageGame == 1);
    ClearChoice(eggGraphicChoice);
    for (const std::string& entry : list.entries)
        ChoiceControlUtils::Append(eggGraphicChoice, wxString::FromUTF8(entry));
    ChoiceControlUtils::SetSelection(eggGraphicChoice, list.defaultIndex);
}

void ExportPanel::UpdateGameSpecificControls()
{
    const bool villageGame = IsVillageFamilyGame();
    // Village family games get names of at most 8 characters; 0 lifts the limit. The limit affects
    // typing only, so text already there is cut separately: "Bernadette" becomes "Bernadet".
    // ChangeValue does so without sending a text event.
    nameField->SetMaxLength(villageGame ? 8 : 0);
    if (villageGame && nameField->GetValue().length() > 8)
        nameField->ChangeValue(nameField->GetValue().Left(8));
    // Layout runs only when visibility really changes, which avoids needless rearranging on
    // repeated calls.
    if (addHeadstoneBox->IsShown() != villageGame)
    {
        addHeadstoneBox->Show(villageGame);
        Layout();
    }
    // Has to follow the village check above, since the lay egg rule reads the answer that check
    // stores.
    UpdateButtonStates(CanAct());
}

// Controls that need a genome follow canAct; the rest need just a connection, so passing false
// does not disable them.
void ExportPanel::UpdateButtonStates(bool canAct)
{
    bool layEgg = canAct;
    // Reads the stored village answer instead of calling IsVillageFamilyGame, which may run a
    // script; RunScript calls back into this method, so asking here could recurse. In a Village
    // family game an egg can be laid only for genus 0.
    if (layEgg && gameType == 3 && villageKnown && village)
        layEgg = FirstGenus() == 0;
    layEggButton->Enable(layEgg);
    createCreatureButton->Enable(canAct);
    for (wxWindow* control :
         std::initializer_list<wxWindow*>{removeCreatureButton, injectButton, addCommandButton,
                                          removeCommandButton, runCommandButton, oneShotField})
        control->Enable(connected);
}

// Moves the page to another game. Callers must first make sure the manager exists, as it is used
// here without a check.
void ExportPanel::FollowGameType(int newGameType, bool connectWhenIdle)
{
    ConnectionManager* manager = ConnectionManager::Instance();
    // The registration is held under the old game type, so it must be removed before gameType is
    // overwritten.
    manager->RemoveListener(gameType, this);
    gameType = newGameType;
    // Both answers belong to the game being left and must not be carried over to the new one.
    villageKnown = false;
    connected = false;
    manager->AddListener(gameType, this);
    connected = manager->IsConnected(gameType);
    // A connection is started only if asked for and none is up or under way.
    if (connectWhenIdle && !connected && !manager->IsConnecting(gameType))
        manager->ConnectIfIdle(gameType);
}

void ExportPanel::RefreshDisplay()
{
    UpdateEggGraphicChoices();
    const Genome* genome = GetGenome();
    const GameVersion* version = genome ? genome->GetGameVersion() : nullptr;
    // Without a known version the variant choice stays visible; it is hidden only for a version
    // that says it has none.
    const bool showVariant = !version || version->HasVariant();
    variantLabel->Show(showVariant);
    variantChoice->Show(showVariant);
    layAsNornEggBox->Show(version && version->GetVersionNumber() == 2 && FirstGenus() != 0);
    nameField->Enable(version && version->GetVersionNumber() > 2);
    const int generation = Generation();
    // Generations 1 and 2 have their own connection; any other number uses 3. A generation 2
    // genome opened while the page follows 3 therefore moves it to 2.
    const int wanted = generation == 1 || generation == 2 ? generation : 3;
    if (wanted != gameType && ConnectionManager::Instance())
        FollowGameType(wanted, true);
    UpdateGameSpecificControls();
    UpdateConnectionStatus();
    // Showing or hiding controls does not move their neighbours until the sizers are run again.
    Layout();
    UpdateButtonStates(CanAct());
}

// Notices about games other than the followed one are ignored. The village answer is dropped on
// every accepted change, because a new connection of the same type may lead to a different game.
void ExportPanel::OnConnectionStateChanged(int changedGameType, int state, const std::string&)
{
    if (changedGameType != gameType)
        return;
    connected = state == static_cast<int>(CreatureConnection::ConnectionState::Connected);
    villageKnown = false;
    UpdateConnectionStatus();
    if (connected)
        UpdateEggGraphicChoices();
    UpdateGameSpecificControls();
    UpdateButtonStates(CanAct());
}

// A detected game is followed only while no genome is loaded, since a loaded genome decides the
// game in RefreshDisplay. It does not start a connection itself. With no genome, 3 followed and 1
// detected, the page moves to 1.
void ExportPanel::OnGameDetected(int detectedGameType)
{
    if (detectedGameType == -1 || GetGenome() || detectedGameType == gameType)
        return;
    if (ConnectionManager::Instance())
        FollowGameType(detectedGameType, false);
    UpdateGameSpecificControls();
    UpdateConnectionStatus();
    // No genome is loaded on this path, so CanAct would be false as well.
    UpdateButtonStates(false);
}

void ExportPanel::ShowError(const wxString& text)
{
    ShowMessageBox(this, "Error", text, PromptIcon::Error);
}

void ExportPanel::SetBusyText(const wxString& text)
{
    busyText->SetLabel(text);
}

void ExportPanel::OnReconnect(wxCommandEvent&)
{
    if (ConnectionManager* manager = ConnectionManager::Instance())
        manager->Reconnect(gameType);
}

void ExportPanel::OnVirginBirthToggled(wxCommandEvent&)
{
    // The moniker matters only for births with a parent; its text is kept while the field is
    // disabled.
    parentMonikerField->Enable(!virginBirthBox->GetValue());
}

void ExportPanel::OnUpdateRemoveCreature(wxUpdateUIEvent& event)
{
    event.Enable(connected);
}

void ExportPanel::OnAddHeadstoneToggled(wxCommandEvent&)
{
    // Saved at once, so the next page built starts with the same tick. If the page has no settings
    // around it, the choice lasts only as long as the checkbox.
    if (SettingsView* settings = ContainingSettings(this))
    {
        settings->addHeadstone = addHeadstoneBox->GetValue();
        settings->Save();
    }
}

// Answers from the cache when it can, otherwise finds the game's name and stores the verdict until
// the connection or followed game changes. May run a script, so callers must expect it to wait and
// to update the buttons.
bool ExportPanel::IsVillageFamilyGame()
{
    if (!connected || gameType != 3)
        return false;
    if (villageKnown)
        return village;
    // The name the game gave as it was connected, when it gave one: asking again would hold the
    // window up behind any request another page has waiting on the game. Without it the game is
    // asked, and a question it does not answer is asked again next time.
    ConnectionManager* manager = ConnectionManager::Instance();
    std::optional<std::string> reported = manager ? manager->GetReportedGameName(gameType) : std::nullopt;
    if (!reported)
    {
        const ScriptRunResult result = RunScript("outs gnam");
        // Returns without setting villageKnown, so a failed question counts as "no" for this call
        // only.
        if (!result.success)
            return false;
        reported = result.text;
    }
    wxString name = wxString::FromUTF8(*reported);
    // Strips whitespace from the right, then the left, because the names below must match exactly.
    name.Trim(true).Trim(false);
    village = name == "Creatures Village" || name == "Creatures Playground" || name == "Creatures Adventures";
    villageKnown = true;
    return village;
}

// Runs one script in the followed game and waits for the reply. Without a manager or connection it
// fails at once and the game is not contacted.
ScriptRunResult ExportPanel::RunScript(const std::string& script)
{
    ConnectionManager* manager = ConnectionManager::Instance();
    if (!manager)
        return {false, "The game connection is unavailable."};
    if (!connected)
        return {false, "Not connected to engine"};
    CaosResult result;
    {
        // The inner block ends the busy cursor as soon as the reply is in, before the result is
        // examined.
        const wxBusyCursor busy;
        UpdateButtonStates(false);
        result = manager->Execute(gameType, script, 0);
        UpdateButtonStates(CanAct());
    }
    if (result.success)
        return {true, result.reply};
    // A failure can mean a bad script or a lost game. Only if the manager no longer reports a
    // connection is the page marked disconnected; after a script error it stays connected.
    if (!manager->IsConnected(gameType))
    {
        connected = false;
        UpdateConnectionStatus();
    }
    return {false, result.errorMessage.empty() ? "Communication failed" : result.errorMessage};
}
