/*
 * Runs the start page: recent files on the left, the creatures of a running game on the right, and
 * buttons that load, compare or cross the selected genomes. Connection callbacks set connected and
 * start a background thread that reads the creatures; its result returns to the UI thread through
 * CallAfter and fills liveCreatures and the tree together. Tree items refer to liveCreatures by
 * index, so the two must change in step. A selection in either list updates the load button at
 * once and the pair buttons after a short delay, and CollectSelectedGenomes turns it into paths
 * for the tools.
 */
#include "ui/pages/CoverPanel.h"

#include <filesystem>
#include <map>

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>
#include <wx/treectrl.h>

#include "connection/C1C2InstallationFolders.h"
#include "connection/LiveWorldFiles.h"
#include "model/GameVersion.h"
#include "ui/ApplicationAccess.h"
#include "ui/GenomeFileKinds.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/SettingsView.h"
#include "ui/ThemeColors.h"
#include "ui/comparison/ComparisonWindow.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/crossover/CrossoverWindow.h"
#include "ui/mainwindow/MenuCommandIds.h"
#include "utils/BuildSettings.h"
#include "view/GenomeDocument.h"

namespace
{

enum CoverControlId
{
    IdLoadGenome = 3000,
    IdLoadFromLiveMap = 3001,
    IdCompareGenomes = 3002,
    IdCrossoverCheck = 3003,
    IdClearRecent = 3004,
    IdRecentList = 3005,
    IdCreatureTree = 3006,
    IdReloadList = 3007,
    IdReconnect = 3008,
};

// How long, in milliseconds, the selection must rest before the pair buttons and their labels are
// worked out again.
constexpr int ActionDelayMs = 50;
// GTK's themes draw a sunken border of the generic list and tree invisibly; a plain line keeps
// the two lists apart from the page.
constexpr long ListBorder = wxBORDER_SIMPLE;
const char* const NoChoiceText = "(Choose file or live creature...)";
const char* const CoverGenomeWildcard =
    "All genome files (*.gen;*.creature;*.exp;*.exp2;*.egg)|*.gen;*.creature;*.exp;*.exp2;*.egg|Genome files "
    "(*.gen)|*.gen|Exported creatures (*.creature)|*.creature|C1/C2 Exports (*.exp;*.exp2)|*.exp;*.exp2|C2 "
    "Eggs (*.egg)|*.egg";

// The game behind each entry of the game drop-down, in its order.
constexpr int ChoiceGames[] = {3, 2, 1};

// Entry 1 gives game 2. An index outside the table, such as -1 for no selection, falls back to
// game 3.
int GameOfChoice(int index)
{
    return index >= 0 && index < static_cast<int>(std::size(ChoiceGames)) ? ChoiceGames[index] : 3;
}

// The reverse of GameOfChoice, which must change along with ChoiceGames: game 1 gives entry 2,
// game 2 gives entry 1, and any other number gives entry 0.
int ChoiceOfGame(int game)
{
    return game == 1 ? 2 : game == 2 ? 1 : 0;
}

wxFont ScaledFont(const wxWindow* window, double factor)
{
    wxFont font = window->GetFont();
    // Works on the fractional size so that small factors aren't lost to rounding: 10 points times
    // 1.15 gives 11.5.
    font.SetFractionalPointSize(font.GetFractionalPointSize() * factor);
    return font;
}

} // namespace

void SetToolTipIfChanged(wxWindow* window, const wxString& text)
{
    // The motion handlers come here for each mouse move, so a tooltip that already has the text is
    // left untouched instead of being set again.
    const wxToolTip* tip = window->GetToolTip();
    if (!tip || tip->GetTip() != text)
        window->SetToolTip(text);
}

CoverPanel::CoverPanel(wxWindow* parent) : BasePanel(parent), actionTimer(this)
{
    Bind(wxEVT_TIMER, &CoverPanel::OnActionTimer, this, actionTimer.GetId());
    // The controls must exist before the handlers are bound to them and before any of the update
    // calls below use them.
    CreateControls();
    BindHandlers();
    PopulateRecentFiles();
    if (ConnectionManager* manager = ConnectionManager::Instance())
    {
        // The listener is registered under gameType and has to be removed under the same number,
        // which FollowGame and the destructor do. The state is also asked for here, so the status
        // line starts out right if the game is already connected.
        manager->AddListener(gameType, this);
        connected = manager->IsConnected(gameType);
    }
    UpdateGameStatus();
    UpdateActionButtons();
    UpdateLoadButtonLabel();
}

CoverPanel::~CoverPanel()
{
    // Unregistering comes first, so that no connection callback starts another reading while the
    // page is being taken down.
    if (ConnectionManager* manager = ConnectionManager::Instance())
        manager->RemoveListener(gameType, this);
    // The flag has to be set before the join: it tells the reading to stop and keeps the thread
    // from queuing its result, while the join waits until the thread no longer uses the page.
    readerCancelled = true;
    JoinReader();
    actionTimer.Stop();
}

void CoverPanel::CreateControls()
{
    wxFont bold = GetFont().Bold();

    recentFilesLabel = new wxStaticText(this, wxID_ANY, "Recent Files");
    recentFilesLabel->SetFont(bold);
    recentList = new DarkModeListCtrl(this, IdRecentList, wxDefaultPosition, FromDIP(wxSize(450, 400)),
                                      wxLC_LIST | ListBorder);
    clearButton = new wxButton(this, IdClearRecent, "Clear", wxDefaultPosition, FromDIP(wxSize(60, 30)));

    statusLabel = new wxStaticText(this, wxID_ANY, "Checking for game...");
    statusLabel->SetFont(bold);
    creatureTree = new wxTreeCtrl(this, IdCreatureTree, wxDefaultPosition, FromDIP(wxSize(450, 400)),
                                  wxTR_HAS_BUTTONS | wxTR_NO_LINES | wxTR_LINES_AT_ROOT | wxTR_TWIST_BUTTONS |
                                      wxTR_MULTIPLE | wxTR_HIDE_ROOT | wxTR_FULL_ROW_HIGHLIGHT | ListBorder);
    // The tree and the list stand side by side and share one font; BuildCreatureTree gives the
    // same font to each item.
    creatureTree->SetFont(recentList->GetFont());
    reloadListButton =
        new wxButton(this, IdReloadList, "Reload List", wxDefaultPosition, FromDIP(wxSize(90, 30)));
    // The entries must keep the order of ChoiceGames, since a selection is turned into a game by
    // its index alone.
    wxArrayString games;
    games.Add("Docking Station / C3");
    games.Add("Creatures 2");
    games.Add("Creatures 1");
    gameChoice = ChoiceControlUtils::CreateChoiceControl(this, wxID_ANY, games, 0);
    auto* reconnectButton =
        new wxButton(this, IdReconnect, "Reconnect", wxDefaultPosition, FromDIP(wxSize(90, 30)));

    const wxSize actionSize = FromDIP(wxSize(200, 45));
    loadGenomeButton = new wxButton(this, IdLoadGenome, "Load Genome", wxDefaultPosition, actionSize);
    loadFromLiveMapButton =
        new wxButton(this, IdLoadFromLiveMap, "Load from Live Map...", wxDefaultPosition, actionSize);
    compareButton = new wxButton(this, IdCompareGenomes, "Compare Genomes", wxDefaultPosition, actionSize);
    crossoverButton =
        new wxButton(this, IdCrossoverCheck, "Crossover Check...", wxDefaultPosition, actionSize);
    for (wxButton* button : {loadGenomeButton, loadFromLiveMapButton, compareButton, crossoverButton})
        button->SetFont(ScaledFont(button, 1.15));
    // Both labels keep the width their sizer gives them and shorten a long text in the middle, so
    // the start and the end stay readable. With automatic resizing a long text would widen the
    // label instead.
    firstChoiceLabel = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                        wxALIGN_RIGHT | wxST_ELLIPSIZE_MIDDLE | wxST_NO_AUTORESIZE);
    secondChoiceLabel = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                         wxST_ELLIPSIZE_MIDDLE | wxST_NO_AUTORESIZE);
    auto* versionLine = new wxStaticText(
        this, wxID_ANY,
        wxString::Format("v%s", wxString::FromUTF8(ProgramVersion.data(), ProgramVersion.size())));
    versionLine->SetFont(ScaledFont(versionLine, 0.8));
    UseSystemColours(versionLine, wxSYS_COLOUR_MAX, wxSYS_COLOUR_GRAYTEXT);

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(recentFilesLabel, 0, wxBOTTOM, FromDIP(5));
    left->Add(recentList, 1, wxEXPAND);
    left->Add(clearButton, 0, wxTOP | wxALIGN_RIGHT, FromDIP(5));

    auto* gameRow = new wxBoxSizer(wxHORIZONTAL);
    gameRow->Add(reloadListButton);
    gameRow->AddStretchSpacer();
    gameRow->Add(gameChoice, 0, wxALIGN_CENTER_VERTICAL);
    gameRow->AddStretchSpacer();
    gameRow->Add(reconnectButton);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(statusLabel, 0, wxBOTTOM, FromDIP(5));
    right->Add(creatureTree, 1, wxEXPAND);
    right->Add(gameRow, 0, wxEXPAND | wxTOP, FromDIP(5));

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(left, 1, wxEXPAND | wxRIGHT, FromDIP(10));
    columns->Add(right, 1, wxEXPAND | wxLEFT, FromDIP(10));

    auto* toolRow = new wxBoxSizer(wxHORIZONTAL);
    toolRow->Add(compareButton);
    toolRow->AddSpacer(FromDIP(10));
    toolRow->Add(crossoverButton);

    auto* firstBox = new wxBoxSizer(wxVERTICAL);
    firstBox->Add(firstChoiceLabel, 0, wxEXPAND);
    auto* secondBox = new wxBoxSizer(wxVERTICAL);
    secondBox->Add(secondChoiceLabel, 0, wxEXPAND);
    auto* choiceRow = new wxBoxSizer(wxHORIZONTAL);
    choiceRow->Add(firstBox, 1, wxRIGHT, FromDIP(10));
    choiceRow->Add(secondBox, 1, wxLEFT, FromDIP(10));

    auto* versionRow = new wxBoxSizer(wxHORIZONTAL);
    versionRow->AddStretchSpacer();
    versionRow->Add(versionLine, 0, wxALL, FromDIP(5));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->AddSpacer(FromDIP(20));
    // The columns share the page's width, so both lists stay in view in a narrow window.
    sizer->Add(columns, 1, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(40));
    sizer->AddSpacer(FromDIP(20));
    sizer->Add(loadGenomeButton, 0, wxALIGN_CENTER_HORIZONTAL);
    sizer->AddSpacer(FromDIP(10));
    sizer->Add(loadFromLiveMapButton, 0, wxALIGN_CENTER_HORIZONTAL);
    sizer->AddSpacer(FromDIP(10));
    sizer->Add(toolRow, 0, wxALIGN_CENTER_HORIZONTAL);
    sizer->AddSpacer(FromDIP(5));
    sizer->Add(choiceRow, 0, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(40));
    sizer->Add(versionRow, 0, wxEXPAND);
    SetSizer(sizer);

    // The two lists start at their full size but give way in a small window.
    for (wxWindow* list : std::initializer_list<wxWindow*>{recentList, creatureTree})
        list->SetMinSize(FromDIP(wxSize(150, 80)));
    // Both commands need a connected game, so they start disabled and UpdateGameStatus enables
    // them.
    reloadListButton->Disable();
    loadFromLiveMapButton->Disable();
}

void CoverPanel::BindHandlers()
{
    Bind(wxEVT_BUTTON, &CoverPanel::OnLoadGenome, this, IdLoadGenome);
    Bind(wxEVT_BUTTON, &CoverPanel::OnLoadFromLiveMap, this, IdLoadFromLiveMap);
    Bind(wxEVT_BUTTON, &CoverPanel::OnCompareGenomes, this, IdCompareGenomes);
    Bind(wxEVT_BUTTON, &CoverPanel::OnCrossoverCheck, this, IdCrossoverCheck);
    Bind(wxEVT_BUTTON, &CoverPanel::OnClearRecent, this, IdClearRecent);
    Bind(wxEVT_BUTTON, &CoverPanel::OnReloadList, this, IdReloadList);
    Bind(wxEVT_BUTTON, &CoverPanel::OnReconnect, this, IdReconnect);
    Bind(wxEVT_LIST_ITEM_ACTIVATED, &CoverPanel::OnRecentItemActivated, this, IdRecentList);
    Bind(wxEVT_TREE_ITEM_ACTIVATED, &CoverPanel::OnCreatureActivated, this, IdCreatureTree);
    Bind(wxEVT_TREE_SEL_CHANGED, &CoverPanel::OnSelectionChanged, this, IdCreatureTree);
    // Bound on the window that draws the rows, because mouse events don't travel up from a child
    // window to its parent.
    recentList->GetRowsWindow()->Bind(wxEVT_MOTION, &CoverPanel::OnRecentListMotion, this);
    creatureTree->Bind(wxEVT_MOTION, &CoverPanel::OnCreatureTreeMotion, this);
    creatureTree->Bind(wxEVT_TREE_ITEM_GETTOOLTIP, &CoverPanel::OnCreatureTreeToolTip, this);
    creatureTree->Bind(wxEVT_LEFT_DOWN, &CoverPanel::OnCreatureTreeLeftDown, this);
    // Both event types lead to one handler, whichever the control sends. Should a second event
    // arrive for the same choice, the handler stops at its comparison with gameType.
    gameChoice->Bind(wxEVT_CHOICE, &CoverPanel::OnGameChoice, this);
    gameChoice->Bind(wxEVT_COMBOBOX, &CoverPanel::OnGameChoice, this);
}

PageHost* CoverPanel::OwnerWindow() const
{
    return ContainingPageHost(this);
}

// Each call starts the delay over, so a burst of selection events, as from selecting a range, ends
// in one update. The update may look up creature files, which is too much work to repeat for each
// event.
void CoverPanel::RestartActionTimer()
{
    actionTimer.Stop();
    actionTimer.StartOnce(ActionDelayMs);
}

void CoverPanel::PopulateRecentFiles()
{
    // Guards against being entered again while the list is half filled.
    if (populating)
        return;
    populating = true;
    // Clearing and filling the list could send selection events for rows that are just coming or
    // going. The handlers are taken off for that time, and the load button is updated once at the
    // end.
    recentList->Unbind(wxEVT_LIST_ITEM_SELECTED, &CoverPanel::OnSelectionChanged, this);
    recentList->Unbind(wxEVT_LIST_ITEM_DESELECTED, &CoverPanel::OnSelectionChanged, this);
    recentList->Freeze();
    recentList->DeleteAllItems();
    if (const SettingsView* preferences = ContainingSettings(this))
    {
        const std::vector<std::string> recent = preferences->recentFiles;
        for (std::size_t index = 0; index < recent.size(); ++index)
        {
            std::error_code error;
            const std::filesystem::path path = std::filesystem::absolute(recent[index], error);
            // An entry that can't be resolved or is no regular file is left out of the list but
            // stays in the settings.
            if (error || !std::filesystem::is_regular_file(path, error))
                continue;
            const long item = recentList->InsertItem(recentList->GetItemCount(),
                                                     wxString::FromUTF8(path.filename().string()));
            // The item carries its index in the settings, not its row, because skipped entries
            // shift the rows. If the first of three files is gone, rows 0 and 1 carry 1 and 2.
            recentList->SetItemData(item, static_cast<long>(index));
        }
        clearButton->Enable(recentList->GetItemCount() > 0);
    }
    recentList->Thaw();
    recentList->Bind(wxEVT_LIST_ITEM_SELECTED, &CoverPanel::OnSelectionChanged, this);
    recentList->Bind(wxEVT_LIST_ITEM_DESELECTED, &CoverPanel::OnSelectionChanged, this);
    UpdateLoadButtonLabel();
    populating = false;
}

void CoverPanel::UpdateGameStatus()
{
    ConnectionManager* manager = ConnectionManager::Instance();
    if (!manager)
    {
        statusLabel->SetLabel("Running Game (Not Connected)");
        creatureTree->DeleteAllItems();
        connected = false;
        return;
    }
    // Expects connected to be up to date, so callers set it first. While a connection is still
    // being made the tree keeps its items; without a game they are removed, root included, and
    // BuildCreatureTree takes the missing root as a sign to drop its creatures.
    if (connected)
    {
        std::string game = manager->GetGameName(gameType);
        if (const std::string transport = manager->GetTransportName(gameType); !transport.empty())
            game += ", " + transport;
        statusLabel->SetLabel(wxString::Format("Running Game (%s)", wxString::FromUTF8(game)));
    }
    else if (manager->IsConnecting(gameType))
    {
        statusLabel->SetLabel("Connecting to game...");
    }
    else
    {
        statusLabel->SetLabel("No running game detected");
        creatureTree->DeleteAllItems();
    }
    reloadListButton->Enable(connected);
    loadFromLiveMapButton->Enable(connected);
}

void CoverPanel::UpdateLoadButtonLabel()
{
    if (!ContainingSettings(this))
        return;
    wxArrayTreeItemIds selectedItems;
    // Counts selected tree rows, so a mother or father row counts like a creature of its own.
    const std::size_t creatureItems = creatureTree->GetSelections(selectedItems);
    const auto files = static_cast<std::size_t>(recentList->GetSelectedItemCount());
    loadGenomeButton->SetLabel(wxString::FromUTF8(LoadButtonLabel(files, creatureItems)));
}

void CoverPanel::UpdateActionButtons()
{
    if (!ContainingSettings(this))
        return;
    std::vector<std::string> paths;
    // Goes through the same collection as the commands, so the labels name the files that a click
    // would use. This includes looking up the files of live creatures.
    for (const SelectedGenome& genome : CollectSelectedGenomes())
        paths.push_back(genome.path);
    PageHost* window = OwnerWindow();
    const bool genomeOpen = window && window->GetDocument().GetGenome();
    // The open genome's path is passed on only while a genome is open; otherwise it is empty.
    const std::string ownPath = genomeOpen ? window->GetDocument().document.GetFilePath() : std::string();
    const GenomeChoiceLabels labels = ChooseGenomeLabels(paths, genomeOpen, ownPath);
    // The dots show that a click will still ask for a file, because the selection and the open
    // genome don't yet make a pair.
    compareButton->SetLabel(labels.pairComplete ? "Compare Genomes" : "Compare Genomes...");
    crossoverButton->SetLabel(labels.pairComplete ? "Crossover Check" : "Crossover Check...");
    firstChoiceLabel->SetLabel(wxString::FromUTF8(labels.first));
    secondChoiceLabel->SetLabel(wxString::FromUTF8(labels.second));
}

void CoverPanel::OnConnectionStateChanged(int changedGameType, int state, const std::string&)
{
    // The page follows one game at a time, so news of another game must not change its status or
    // its list.
    if (changedGameType != gameType)
        return;
    connected = state == static_cast<int>(CreatureConnection::ConnectionState::Connected);
    UpdateGameStatus();
    // Runs after the status update, and each new report of a connection reads the creatures again.
    if (connected)
        RefreshLiveCreatures();
}

void CoverPanel::OnGameDetected(int detectedGameType)
{
    // Here -1 stands for no game found, and the page stays with the game it follows.
    if (detectedGameType == -1)
        return;
    const int choice = ChoiceOfGame(detectedGameType);
    if (ChoiceControlUtils::GetSelection(gameChoice) != choice)
        ChoiceControlUtils::SetSelection(gameChoice, choice);
    const bool followsAnotherGame = detectedGameType != gameType && ConnectionManager::Instance();
    if (followsAnotherGame)
        FollowGame(detectedGameType);
    UpdateGameStatus();
    // A newly followed game's creatures are read as soon as it reports its state.
    if (!followsAnotherGame && connected)
        RefreshLiveCreatures();
}

void CoverPanel::FollowGame(int newGameType)
{
    ConnectionManager* manager = ConnectionManager::Instance();
    // Removed under the old number before gameType changes, since the listener was registered
    // under that one.
    manager->RemoveListener(gameType, this);
    gameType = newGameType;
    // Whatever is being read belongs to the game left behind.
    ++readGeneration;
    readAgain = false;
    // Reset before the new listener is registered, so that a report arriving during the
    // registration isn't overwritten afterwards with the old game's state. The line after the
    // registration then asks for the present state.
    connected = false;
    manager->AddListener(gameType, this);
    connected = manager->IsConnected(gameType);
}

void CoverPanel::JoinReader()
{
    if (readerThread.joinable())
        readerThread.join();
}

void CoverPanel::RefreshLiveCreatures()
{
    if (!connected || !ConnectionManager::Instance())
        return;
    // One reader runs at a time. Requests made meanwhile are remembered as a single flag, so three
    // clicks on Reload List during a reading lead to one more reading.
    if (readerRunning)
    {
        readAgain = true;
        return;
    }
    liveCreatures.clear();
    creatureTree->DeleteAllItems();
    // The hidden root carries index -1, for which GetItemMoniker returns an empty text, so the
    // root can't be taken for a creature.
    creatureTree->AddRoot(wxString(), -1, -1, new CreatureTreeItemData(-1, 0));
    // A std::thread that is still joinable must not be assigned to, as that would end the program.
    // The join comes before the new thread is stored.
    JoinReader();
    readerRunning = true;
    readAgain = false;
    // The game and the generation are copied into the thread, so a change of game on the UI thread
    // doesn't affect a reading under way. If it starts at generation 4 and the page then follows
    // another game, the result comes back with 4 against 5 and is dropped.
    const unsigned generation = readGeneration;
    readerThread = std::thread(
        [this, game = gameType, generation]
        {
            ConnectionManagerCreatureSource source(game);
            LiveCreatureReading reading = ReadLiveCreatures(source, readerCancelled);
            // The page joins this thread before it goes, so the queued call cannot outlive it.
            if (!readerCancelled)
                CallAfter([this, generation, reading = std::move(reading)]() mutable
                          { OnCreaturesRead(generation, std::move(reading)); });
        });
}

void CoverPanel::OnCreaturesRead(unsigned generation, LiveCreatureReading reading)
{
    // Cleared here on the UI thread, where it is also set, so the flag needs no lock. The thread
    // has queued this call as its last step, so the join hardly waits.
    readerRunning = false;
    JoinReader();
    // Checked before the generation: a request made for a newly followed game while the old one
    // was still being read would be lost if the outdated result returned first.
    if (readAgain)
    {
        readAgain = false;
        RefreshLiveCreatures();
        return;
    }
    if (generation != readGeneration)
        return;
    // What was read before the connection broke is still passed on. If the status update has
    // removed the tree's root, BuildCreatureTree discards it.
    if (reading.connectionLost)
    {
        connected = false;
        UpdateGameStatus();
    }
    liveCreatures = std::move(reading.creatures);
    BuildCreatureTree();
}

void CoverPanel::BuildCreatureTree()
{
    std::map<std::string, std::string> names;
    for (const LiveCreatureRecord& creature : liveCreatures)
        names[creature.moniker] = creature.name;
    const wxTreeItemId root = creatureTree->GetRootItem();
    // Without a root there is nothing to hang items on, as when the game went away during the
    // reading. The creatures are dropped too, so no record remains without its item.
    if (!root.IsOk())
    {
        liveCreatures.clear();
        return;
    }
    const wxFont font = recentList->GetFont();
    // Shows a parent's name if that parent is among the creatures just read, and otherwise its
    // bare moniker. The names are collected before the loop, so a parent may come later in the
    // list than its child.
    const auto parentLabel = [&names](const char* role, const std::string& moniker)
    {
        const auto found = names.find(moniker);
        return wxString(role) + FromEightBitText(found != names.end() ? found->second : moniker);
    };
    creatureTree->Freeze();
    for (std::size_t index = 0; index < liveCreatures.size(); ++index)
    {
        const LiveCreatureRecord& creature = liveCreatures[index];
        const int position = static_cast<int>(index);
        // The item stores its creature's index and a role: 0 for the creature, 1 for its mother, 2
        // for its father. GetItemMoniker reads them back, and an empty parent moniker gets no row.
        const wxTreeItemId item = creatureTree->AppendItem(root, FromEightBitText(creature.name), -1, -1,
                                                           new CreatureTreeItemData(position, 0));
        creatureTree->SetItemFont(item, font);
        if (!creature.motherMoniker.empty())
            creatureTree->SetItemFont(
                creatureTree->AppendItem(item, parentLabel("Mother: ", creature.motherMoniker), -1, -1,
                                         new CreatureTreeItemData(position, 1)),
                font);
        if (!creature.fatherMoniker.empty())
            creatureTree->SetItemFont(
                creatureTree->AppendItem(item, parentLabel("Father: ", creature.fatherMoniker), -1, -1,
                                         new CreatureTreeItemData(position, 2)),
                font);
    }
    creatureTree->Thaw();
    UpdateLoadButtonLabel();
}

std::string CoverPanel::GetItemMoniker(const CreatureTreeItemData& data) const
{
    // The root's -1 and an index past the end both give an empty text, which callers treat as no
    // creature.
    if (data.creatureIndex < 0 || static_cast<std::size_t>(data.creatureIndex) >= liveCreatures.size())
        return {};
    const LiveCreatureRecord& creature = liveCreatures[static_cast<std::size_t>(data.creatureIndex)];
    return data.role == 2   ? creature.fatherMoniker
           : data.role == 1 ? creature.motherMoniker
                            : creature.moniker;
}

std::vector<std::string> CoverPanel::GetSelectedCreatureMonikers() const
{
    std::vector<std::string> monikers;
    wxArrayTreeItemIds selected;
    creatureTree->GetSelections(selected);
    for (std::size_t index = 0; index < selected.size(); ++index)
    {
        const wxTreeItemId item = selected[index];
        const auto* data = dynamic_cast<const CreatureTreeItemData*>(creatureTree->GetItemData(item));
        // A root added without item data, as OnGameChoice adds it, is skipped here.
        if (!data)
            continue;
        if (std::string moniker = GetItemMoniker(*data); !moniker.empty())
            monikers.push_back(std::move(moniker));
    }
    return monikers;
}

std::vector<std::string>
CoverPanel::FindLiveCreatureGenomeFiles(const std::vector<std::string>& monikers) const
{
    ConnectionManager* manager = ConnectionManager::Instance();
    LiveGenomeFolders folders;
    folders.connectedGame = manager ? manager->GetConnectedGame(gameType) : 0;
    // Games 1 and 2 get a single genetics folder to search. For any other number, including 0
    // without a manager, files are looked up by moniker in the stored world.
    if (folders.connectedGame == 1 || folders.connectedGame == 2)
    {
        folders.c1c2GeneticsFolder =
            CreatureConnection::GetC1C2RegistryDirectory(gameType, "Genetics Directory");
    }
    else
    {
        const std::string world = manager ? manager->GetStoredWorldName() : std::string();
        // The world name is captured by value because the function is called after this block, and
        // the name with it, has ended.
        folders.findInWorld = [world](const std::string& moniker)
        {
            const CreatureConnection::GenomeFileLookup lookup =
                CreatureConnection::FindCreatureGenomeFile(moniker, world);
            return lookup.found ? lookup.path : std::string();
        };
    }
    // The leading colons are needed: inside the class the plain name means this method, which
    // hides the free function.
    return ::FindLiveCreatureGenomeFiles(monikers, folders);
}

std::vector<SelectedGenome> CoverPanel::CollectSelectedGenomes() const
{
    std::vector<SelectedGenome> selected;
    const SettingsView* preferences = ContainingSettings(this);
    if (!preferences)
        return selected;
    // The order matters to the callers: recent files come first in row order, then live creatures.
    // OnLoadGenome opens the first entry in this window.
    for (long item = recentList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); item != -1;
         item = recentList->GetNextItem(item, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
    {
        const auto index = static_cast<std::size_t>(recentList->GetItemData(item));
        // The stored index is checked against the present settings, which may have become shorter
        // since the list was filled.
        if (index < preferences->recentFiles.size())
            selected.push_back({preferences->recentFiles[index], false});
    }
    if (const std::vector<std::string> monikers = GetSelectedCreatureMonikers(); !monikers.empty())
        for (const std::string& path : FindLiveCreatureGenomeFiles(monikers))
            selected.push_back({path, true});
    return selected;
}

void CoverPanel::OnActionTimer(wxTimerEvent&)
{
    UpdateActionButtons();
}

void CoverPanel::OnLoadGenome(wxCommandEvent&)
{
    PageHost* window = OwnerWindow();
    if (!ContainingSettings(this) || !window)
        return;
    const std::vector<SelectedGenome> selected = CollectSelectedGenomes();
    // With nothing selected the button becomes an open command and asks for a file.
    if (selected.empty())
    {
        const wxString path = window->ChooseGenomeFileToOpen();
        if (path.empty())
            return;
        window->OpenFile(path, false, wxString());
        PopulateRecentFiles();
        return;
    }
    // The first genome goes into this window and each further one into a window of its own: three
    // selected files give this window and two new ones. The paths were copied beforehand, so
    // refilling the list at the end doesn't disturb them.
    window->OpenFile(wxString::FromUTF8(selected.front().path), selected.front().live, wxString());
    for (std::size_t index = 1; index < selected.size(); ++index)
        OpenGenomeWindow(wxString::FromUTF8(selected[index].path), selected[index].live);
    PopulateRecentFiles();
}

void CoverPanel::OnLoadFromLiveMap(wxCommandEvent&)
{
    // The world map is the window's own tool; it tells the user when it cannot open.
    if (PageHost* window = OwnerWindow())
    {
        // Sent as a menu command, so the button and the menu entry run the same code in the frame.
        wxCommandEvent request(wxEVT_MENU, IdLiveWorldMap);
        window->GetFrame()->GetEventHandler()->ProcessEvent(request);
    }
}

std::string CoverPanel::ChoosePairFile(const PairFileRequest& request)
{
    // The settings are used without a check. RunPairTool, which passes this method on as a
    // callback, has already returned if there are none.
    SettingsView* preferences = ContainingSettings(this);
    FileChoice choice;
    choice.parent = this;
    choice.message = wxString::FromUTF8(request.title);
    choice.wildcard = CoverGenomeWildcard;
    PageHost* window = OwnerWindow();
    const GameVersion* version = window && window->GetDocument().GetGenome()
                                     ? window->GetDocument().GetGenome()->GetGameVersion()
                                     : nullptr;
    // The last used folder wins. Without one, the folder of the open genome's game is taken if the
    // request wants that, and otherwise the first genetics folder available.
    if (!preferences->lastOpenFolder.empty())
        choice.folder = wxString::FromUTF8(preferences->lastOpenFolder);
    else if (request.startInWindowGame && version)
        choice.folder = wxString::FromUTF8(preferences->GetGeneticsFolder(version->GetVersionNumber()));
    else
        choice.folder = wxString::FromUTF8(preferences->GetFirstAvailableGeneticsFolder());
    const wxString chosen = GetPrompt().ChooseFile(choice);
    if (chosen.empty())
        return {};
    // Keeps the folder alone, with its drive on Windows: /data/x.gen leaves /data. A cancelled
    // dialog returns earlier and leaves the remembered folder as it was.
    preferences->lastOpenFolder = PathBytes(wxFileName(chosen).GetPath(wxPATH_GET_VOLUME));
    return PathBytes(chosen);
}

void CoverPanel::RunPairTool(PairTool tool)
{
    if (!ContainingSettings(this))
        return;
    PageHost* window = OwnerWindow();
    wxWindow* frame = window ? window->GetFrame() : nullptr;
    // DecideGenomePair settles which two genomes are meant and calls back for a file where it
    // needs one. The switch then merely carries out its answer, so the rules for both tools stay
    // in one place.
    const PairDecision decision =
        DecideGenomePair(tool, CollectSelectedGenomes(), window && window->GetDocument().GetGenome(),
                         [this](const PairFileRequest& request) { return ChoosePairFile(request); });
    switch (decision.action)
    {
    case PairDecision::Action::Cancelled:
        return;
    case PairDecision::Action::ShowFailure:
        ShowMessageBox(nullptr, "Error", wxString::FromUTF8(decision.message), PromptIcon::Error);
        return;
    case PairDecision::Action::ShowSameFile:
        ShowMessageBox(nullptr, "Same File Selected", wxString::FromUTF8(decision.message),
                       PromptIcon::Warning);
        return;
    // The window's open genome is one half of the pair, so only the second path is passed on.
    case PairDecision::Action::RunWithWindow:
        if (tool == PairTool::Crossover)
        {
            if (auto* owner = dynamic_cast<PageHost*>(frame))
                owner->ShowCrossoverWindow(wxString::FromUTF8(decision.second.path), decision.second.live);
        }
        else
            ComparisonWindow::OpenAgainstWindow(frame, wxString::FromUTF8(decision.second.path),
                                                decision.second.live);
        return;
    // Both genomes come from files, so the new window gets no parent and doesn't depend on this
    // page's window.
    case PairDecision::Action::RunPair:
        if (tool == PairTool::Crossover)
            (new CrossoverWindow(nullptr, wxString::FromUTF8(decision.first.path),
                                 wxString::FromUTF8(decision.second.path), decision.first.live,
                                 decision.second.live))
                ->Show();
        else
            (new ComparisonWindow(nullptr, wxString::FromUTF8(decision.first.path),
                                  wxString::FromUTF8(decision.second.path), decision.first.live,
                                  decision.second.live))
                ->ShowUnlessClosed();
        return;
    }
}

void CoverPanel::OnCompareGenomes(wxCommandEvent&)
{
    RunPairTool(PairTool::Compare);
}

void CoverPanel::OnCrossoverCheck(wxCommandEvent&)
{
    RunPairTool(PairTool::Crossover);
}

void CoverPanel::OnClearRecent(wxCommandEvent&)
{
    if (OwnerWindow())
        ClearEveryWindowsRecentFiles();
}

void CoverPanel::OnRecentItemActivated(wxListEvent& event)
{
    const SettingsView* preferences = ContainingSettings(this);
    PageHost* window = OwnerWindow();
    // The event carries the index stored by PopulateRecentFiles, not the row, and it is checked
    // because the settings may have changed since.
    const auto index = static_cast<std::size_t>(event.GetData());
    if (!preferences || !window || index >= preferences->recentFiles.size())
        return;
    window->OpenFile(wxString::FromUTF8(preferences->recentFiles[index]), false, wxString());
    PopulateRecentFiles();
}

void CoverPanel::OnSelectionChanged(wxCommandEvent& event)
{
    // Takes the common base of list and tree events, so one handler serves both. Skipping lets the
    // controls carry on with their own handling.
    event.Skip();
    UpdateLoadButtonLabel();
    RestartActionTimer();
}

void CoverPanel::OnCreatureActivated(wxTreeEvent&)
{
    // Activation runs the load command, so it opens the whole selection and not just the activated
    // row.
    wxCommandEvent press(wxEVT_BUTTON, IdLoadGenome);
    OnLoadGenome(press);
}

void CoverPanel::OnRecentListMotion(wxMouseEvent& event)
{
    event.Skip();
    int flags = 0;
    const long item = recentList->HitTest(event.GetPosition(), flags);
    const SettingsView* preferences = ContainingSettings(this);
    // No row under the pointer gives the largest index there is, which fails the range check below
    // and so removes the tooltip.
    const auto index =
        item == wxNOT_FOUND ? std::size_t(-1) : static_cast<std::size_t>(recentList->GetItemData(item));
    if (preferences && index < preferences->recentFiles.size())
        SetToolTipIfChanged(recentList, wxString::FromUTF8(preferences->recentFiles[index]));
    else if (recentList->GetToolTip())
        recentList->UnsetToolTip();
}

void CoverPanel::OnCreatureTreeMotion(wxMouseEvent& event)
{
    event.Skip();
    int flags = 0;
    const std::string moniker = MonikerOfItem(creatureTree->HitTest(event.GetPosition(), flags));
    if (!moniker.empty())
        SetToolTipIfChanged(creatureTree, FromEightBitText(moniker));
    else if (creatureTree->GetToolTip())
        creatureTree->UnsetToolTip();
}

void CoverPanel::OnCreatureTreeToolTip(wxTreeEvent& event)
{
    // The tree asks as the pointer reaches another row, after the motion handler ran, and puts
    // what it is given in place of the tooltip: an unanswered question would empty it.
    const std::string moniker = MonikerOfItem(event.GetItem());
    if (moniker.empty())
        event.Veto();
    else
        event.SetToolTip(FromEightBitText(moniker));
}

std::string CoverPanel::MonikerOfItem(const wxTreeItemId& item) const
{
    const auto* data =
        item.IsOk() ? dynamic_cast<const CreatureTreeItemData*>(creatureTree->GetItemData(item)) : nullptr;
    return data ? GetItemMoniker(*data) : std::string();
}

void CoverPanel::OnCreatureTreeLeftDown(wxMouseEvent& event)
{
    event.Skip();
    int flags = 0;
    // A press on a row is left to the tree. A press on empty space clears the selection, which
    // gives the user a way back to having no creature chosen, and the buttons are updated directly
    // without waiting for a selection event.
    if (creatureTree->HitTest(event.GetPosition(), flags).IsOk())
        return;
    creatureTree->UnselectAll();
    UpdateLoadButtonLabel();
    RestartActionTimer();
}

void CoverPanel::OnReloadList(wxCommandEvent&)
{
    RefreshLiveCreatures();
}

void CoverPanel::OnReconnect(wxCommandEvent&)
{
    if (ConnectionManager* manager = ConnectionManager::Instance())
        manager->StartDetection();
}

void CoverPanel::OnGameChoice(wxCommandEvent&)
{
    ConnectionManager* manager = ConnectionManager::Instance();
    if (!manager)
        return;
    const int newGameType = GameOfChoice(ChoiceControlUtils::GetSelection(gameChoice));
    if (newGameType == gameType)
        return;
    if (SettingsView* preferences = ContainingSettings(this))
    {
        // The remembered folders belong to work on the game left behind. Once they are empty, the
        // next pair file dialog starts in a genetics folder again.
        preferences->lastOpenFolder.clear();
        preferences->lastSaveFolder.clear();
    }
    // The old items go before the new root is added, since a tree can have just one root. They go
    // together with liveCreatures, to which their indexes refer.
    creatureTree->DeleteAllItems();
    creatureTree->AddRoot("Creatures");
    liveCreatures.clear();
    // Following a connected game reads its creatures at once.
    FollowGame(newGameType);
    UpdateGameStatus();
    // Asked after the new game is followed, so the listener is in place for whatever the attempt
    // reports.
    if (!connected && !manager->IsConnecting(gameType))
        manager->ConnectIfIdle(gameType);
}
