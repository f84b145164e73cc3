/*
 * Shows a window that compares one genome with a partner, predicts what crossovers between them
 * do, and breeds simulated offspring. Sources are loaded or read from open windows, turned into
 * sides holding a strand and labels, and RunAnalysis then analyses the two strands and refills the
 * diagram, lists and texts. The virtual lists hold no text of their own: their cells are worked
 * out from linkRows, effectRows, analysis and statistics, so those must change together with the
 * row counts. A null analysis means there is no result, and the handlers test for it. The genome
 * is either borrowed from an owner window, with a change listener on it, or loaded from a file and
 * owned here.
 */
#include "ui/crossover/CrossoverWindow.h"

#include <array>
#include <future>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "analysis/GenomeDigest.h"
#include "model/GameVersion.h"
#include "model/Genome.h"
#include "ui/ApplicationAccess.h"
#include "ui/ApplicationServices.h"
#include "ui/DpiScaling.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/SelectGenomeFileDialog.h"
#include "ui/SettingsView.h"
#include "ui/WorkArea.h"
#include "ui/comparison/ComparisonSource.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/CrossoverDiagram.h"
#include "ui/controls/CrossoverGeneColours.h"
#include "ui/controls/CrossoverLegend.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/controls/TextRowsListCtrl.h"
#include "ui/controls/WrappedTextPanel.h"
#include "ui/crossover/MatchFrame.h"
#include "ui/crossover/ThousandsSeparator.h"
#include "utils/StartOnWorker.h"
#include "view/ContainerGenomeSource.h"
#include "view/GenomeDocument.h"
#include "view/GenomeFileRead.h"
#include "view/crossover/CrossoverTexts.h"

namespace
{
// Command id that the Ctrl+W accelerator sends; BindWindowEvents binds it to Close.
constexpr int CloseCommand = 5001;
// How many children each analysis simulates for the percentages. RunAnalysis waits for them before
// it returns, so a larger number makes a rerun slower.
constexpr std::int32_t SimulationCount = 10000;
// Marks a gene without a place in a strand or genome. As the largest size_t it also fails each
// "position < size" test, so label lookups need no separate check for it.
constexpr std::size_t NoPosition = static_cast<std::size_t>(-1);

// FromUTF8 gives an empty string when the bytes are not valid UTF-8, so such text shows as blank.
wxString Wide(const std::string& text)
{
    return wxString::FromUTF8(text);
}

wxString GetMainWindowGenomeName(PageHost& window)
{
    const wxString path = window.GetDocument().GetFilePath();
    return path.empty() ? wxString("Untitled genome") : wxFileName(path).GetFullName();
}

// Empty text becomes no paragraph at all, not an empty one, and so clears the panel.
void SetPanelText(WrappedTextPanel* panel, const wxString& text, bool bold, bool grey)
{
    std::vector<WrappedTextPanel::Paragraph> paragraphs;
    if (!text.empty())
        paragraphs.push_back({text, static_cast<unsigned char>(bold ? 1 : 0), grey, 1.0});
    panel->SetParagraphs(std::move(paragraphs));
}

// Null when there is no application object, so callers check the result before they read a
// setting.
const SettingsView* Settings()
{
    ApplicationServices* application = Application();
    return application ? application->GetPreferences() : nullptr;
}

// The static sits inside the function so that it is built on first use, and the reference lets the
// setter replace it. While it is empty, Breed seeds from std::random_device.
std::function<std::uint32_t()>& BreedSeedSource()
{
    static std::function<std::uint32_t()> source;
    return source;
}

// Sources remember a window by number, not by pointer, so one that has closed since gives null
// here instead of a dangling pointer.
PageHost* FindWindowNumber(std::int32_t number)
{
    for (PageHost* candidate : OpenGenomeWindows())
        if (candidate->GetWindowNumber() == number)
            return candidate;
    return nullptr;
}
} // namespace

// Takes effect when Breed next makes a generator; one that already exists keeps its seed until
// OptionChanged drops it. An empty function brings back random seeds.
void SetBreedSeedSourceForTesting(std::function<std::uint32_t()> source)
{
    BreedSeedSource() = std::move(source);
}

// Opens the window for a main window's genome. No genome is set and no analysis runs here: that
// waits for SetGenome, which also registers the change listener.
CrossoverWindow::CrossoverWindow(PageHost* owner)
    : wxFrame(nullptr, wxID_ANY, "Crossover analysis", wxDefaultPosition,
              ScaleSizeForDpi(wxSize(1180, 880), owner ? owner->GetFrame() : nullptr), wxDEFAULT_FRAME_STYLE,
              "frame"),
      ownerWindow(owner), refreshTimer(this)
{
    CreateControls();
    BindWindowEvents();
    RefreshPartnerChoices();
    UpdateTitle();
    Centre(wxBOTH);
    FitInsideWorkArea(this);
}

// Opens the window for two genome files with no owner window. Without an owner there is no
// listener, and the genome is kept in ownedGenome.
CrossoverWindow::CrossoverWindow(wxWindow* dpiReference, const wxString& genomePath,
                                 const wxString& partnerPath, bool genomeOpenFlag, bool partnerOpenFlag)
    : wxFrame(nullptr, wxID_ANY, "Crossover analysis", wxDefaultPosition,
              ScaleSizeForDpi(wxSize(1180, 880), dpiReference), wxDEFAULT_FRAME_STYLE, "frame"),
      refreshTimer(this)
{
    CreateControls();
    BindWindowEvents();
    // Kind 1 is a file and kind 2 an open window found by its number; kind 0 means no source has
    // been chosen.
    SetGenomeSource({1, PathBytes(genomePath), std::string(), genomeOpenFlag, 0});
    const bool partnerSet = SetPartnerSource({1, PathBytes(partnerPath), std::string(), partnerOpenFlag, 0});
    RefreshPartnerChoices();
    UpdateTitle();
    // SetPartnerSource runs the analysis itself when it succeeds. After a failure it has not, so
    // this run is needed to put a message in the window.
    if (!partnerSet)
        RunAnalysis(true);
    Centre(wxBOTH);
    FitInsideWorkArea(this);
}

CrossoverWindow::~CrossoverWindow()
{
    refreshTimer.Stop();
    // The flag matters because a genome loaded from a file is set without a listener. The members
    // are destroyed after this body, so an owned genome still exists here.
    if (genome && listenerRegistered)
        genome->RemoveChangeListener(listenerId);
    // The children are destroyed after this, one by one: a pointer leaving the diagram or the
    // legend meanwhile would call back into this window or into a sibling already gone.
    if (diagram)
    {
        diagram->onLinkSelected = nullptr;
        diagram->onGeneActivated = nullptr;
        diagram->onAnimationFinished = nullptr;
        diagram->onEventReached = nullptr;
        diagram->onLegendItemHovered = nullptr;
    }
    if (legend)
        legend->onItemHovered = nullptr;
}

// Builds the controls from the top down: the button row, the summary, then a splitter with the
// diagram above and the two lists below. Handlers are connected at the end, once each control they
// use exists.
void CrossoverWindow::CreateControls()
{
    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    const int border = FromDIP(8);

    top->Add(new wxStaticText(panel, wxID_ANY, "Partner:", wxDefaultPosition, wxDefaultSize, 0, "staticText"),
             0, wxALIGN_CENTER_VERTICAL | wxRIGHT, border);
    partnerChooser = ChoiceControlUtils::CreateChoiceControl(panel, wxID_ANY, wxArrayString(), -1);
    partnerChooser->SetToolTip("Choose an open genome or a file to breed with this genome.");
    partnerChooser->SetMinSize(wxSize(FromDIP(180), -1));
    top->Add(partnerChooser, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, border);
    const auto makeButton = [&](const wxString& label, const wxString& tip)
    {
        auto* button = new wxButton(panel, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, "button");
        button->SetToolTip(tip);
        return button;
    };
    wxButton* chooseFile = makeButton("Choose File...", "Choose a partner genome file.");
    top->Add(chooseFile, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, border);
    reloadButton = makeButton("Reload", "Refresh the partner from its file or open window.");
    top->Add(reloadButton, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, border);
    wxButton* compareFolder =
        makeButton("Compare Folder...", "Compare this genome with every .gen file in a folder.");
    top->Add(compareFolder, 0, wxALIGN_CENTER_VERTICAL);
    parentMatchesButton =
        makeButton("Parent Matches...",
                   "Compare this genome with its recorded parents when both genome files are available.");
    top->Add(parentMatchesButton, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, border);
    randomEventsCheck = new wxCheckBox(panel, wxID_ANY, "Include random gene deletions and duplications",
                                       wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "check");
    randomEventsCheck->SetToolTip("In C1, C2, and C3/DS, each crossover has a 1 in 81 chance of attempting a "
                                  "deletion or duplication. Gene flags decide whether the selected event is "
                                  "allowed.");
    top->Add(randomEventsCheck, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, border);
    ostrandEditionCheck = new wxCheckBox(panel, wxID_ANY, "C2 Ostrand Edition", wxDefaultPosition,
                                         wxDefaultSize, 0, wxDefaultValidator, "check");
    ostrandEditionCheck->SetToolTip(
        "Stock C2 gives an offspring's genome 50,000 bytes of room beyond its longer "
        "parent, and copying more writes past it. The C2 Ostrand Edition gives "
        "15,000,000 bytes.");
    top->Add(ostrandEditionCheck, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, border);
    breedButton = makeButton("Breed", "Simulate one offspring and show which parent supplied each gene.");
    top->Add(breedButton, 0, wxALIGN_CENTER_VERTICAL);
    sizer->Add(top, 0, wxEXPAND | wxALL, border);

    summaryPanel = new WrappedTextPanel(panel);
    sizer->Add(summaryPanel, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, border);

    auto* outer = new wxSplitterWindow(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                       wxSP_3DSASH | wxSP_LIVE_UPDATE, "splitter");
    auto* upper = new wxPanel(outer);
    auto* upperSizer = new wxBoxSizer(wxVERTICAL);
    diagram = new CrossoverDiagram(upper);
    detailPanel = new WrappedTextPanel(upper);
    legend = new CrossoverLegend(upper);
    upperSizer->Add(diagram, 1, wxEXPAND);
    upperSizer->Add(detailPanel, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, border);
    upperSizer->Add(legend, 0, wxEXPAND | wxALL, border);
    upper->SetSizer(upperSizer);

    auto* inner = new wxSplitterWindow(outer, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                       wxSP_3DSASH | wxSP_LIVE_UPDATE, "splitter");
    auto* left = new wxPanel(inner);
    auto* leftSizer = new wxBoxSizer(wxVERTICAL);
    leftSizer->Add(
        new wxStaticText(left, wxID_ANY, "Gene order effects (percentages exclude random gene events)"), 0,
        wxEXPAND | wxALL, border);
    // A match can have a row in a genome of many thousand genes: cells are made as rows show.
    geneOrderList = new TextRowsListCtrl(
        left, [this](long row, long column) { return GeneOrderCellText(row, column); }, nullptr);
    geneOrderList->SetName("listCtrl");
    leftSizer->Add(geneOrderList, 1, wxEXPAND);
    left->SetSizer(leftSizer);

    auto* scroller = new wxScrolledWindow(inner, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxVSCROLL | wxTAB_TRAVERSAL, "panel");
    // No horizontal scrolling: the explanation text wraps to the pane and the effect columns are
    // fitted to it.
    scroller->SetScrollRate(0, 12);
    detailsScroller = scroller;
    auto* rightSizer = new wxBoxSizer(wxVERTICAL);
    explanationPanel = new WrappedTextPanel(scroller);
    rightSizer->Add(explanationPanel, 0, wxEXPAND | wxALL, border);
    // A crossover can skip or double most keys of a genome: cells are made as rows show.
    effectsList = new TextRowsListCtrl(
        scroller, [this](long row, long column) { return EffectCellText(row, column); }, nullptr);
    effectsList->SetName("listCtrl");
    effectsList->SetMinSize(FromDIP(wxSize(100, 180)));
    rightSizer->Add(effectsList, 1, wxEXPAND);
    scroller->SetSizer(rightSizer);

    const std::vector<std::string> orderTitles = GeneOrderColumnTitles();
    // One width for each gene order column. The loop stops at 7 as well as at the number of
    // titles, so extra titles cannot read past this array.
    const int orderWidths[] = {160, 160, 55, 65, 120, 120, 85};
    for (std::size_t i = 0; i < orderTitles.size() && i < 7; ++i)
        geneOrderList->AppendColumn(Wide(orderTitles[i]),
                                    i == 2 || i == 3 || i == 6 ? wxLIST_FORMAT_RIGHT : wxLIST_FORMAT_LEFT,
                                    FromDIP(orderWidths[i]));
    const std::vector<std::string> effectTitles = CrossoverEffectColumnTitles();
    const int effectWidths[] = {50, 75, 50, 60, 140, 140};
    for (std::size_t i = 0; i < effectTitles.size() && i < 6; ++i)
        effectsList->AppendColumn(Wide(effectTitles[i]),
                                  i == 2 || i == 3 ? wxLIST_FORMAT_RIGHT : wxLIST_FORMAT_LEFT,
                                  FromDIP(effectWidths[i]));

    // When the window is resized, the left pane takes 60 percent of the change in width. The outer
    // gravity of 0.0 below gives the change in height to the lists and leaves the diagram's height
    // as it was.
    inner->SetSashGravity(0.6);
    inner->SetMinimumPaneSize(320);
    inner->SplitVertically(left, scroller, 700);
    outer->SetSashGravity(0.0);
    outer->SetMinimumPaneSize(180);
    outer->SplitHorizontally(upper, inner, 380);
    sizer->Add(outer, 1, wxEXPAND);
    panel->SetSizer(sizer);
    // The sizers have not laid the panes out yet, so the 700 above is only a starting value. Once
    // control is back in the event loop the real width is known: a pane area 1,200 wide puts the
    // sash at 720.
    CallAfter(
        [this, inner, scroller]
        {
            inner->SetSashPosition(static_cast<int>(inner->GetClientSize().GetWidth() * 0.6), true);
            FitListColumns();
            scroller->Layout();
            scroller->FitInside();
        });

    // Both event types are bound, so the handler runs whether the chooser reports a choice as a
    // wxChoice or as a combo box.
    partnerChooser->Bind(wxEVT_CHOICE, &CrossoverWindow::OnPartnerChosen, this);
    partnerChooser->Bind(wxEVT_COMBOBOX, &CrossoverWindow::OnPartnerChosen, this);
    chooseFile->Bind(wxEVT_BUTTON, &CrossoverWindow::OnChooseFile, this);
    reloadButton->Bind(wxEVT_BUTTON, &CrossoverWindow::OnReload, this);
    compareFolder->Bind(wxEVT_BUTTON, &CrossoverWindow::OnCompareFolder, this);
    parentMatchesButton->Bind(wxEVT_BUTTON,
                              [this](wxCommandEvent&) { ShowParentMatches(ownerWindow, this); });
    randomEventsCheck->Bind(wxEVT_CHECKBOX,
                            [this](wxCommandEvent&)
                            {
                                randomEvents = randomEventsCheck->GetValue();
                                OptionChanged();
                            });
    ostrandEditionCheck->Bind(wxEVT_CHECKBOX,
                              [this](wxCommandEvent&)
                              {
                                  ostrandEdition = ostrandEditionCheck->GetValue();
                                  OptionChanged();
                              });
    breedButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Breed(); });
    geneOrderList->Bind(wxEVT_LIST_ITEM_SELECTED, &CrossoverWindow::OnLinkSelected, this);
    geneOrderList->Bind(wxEVT_LIST_ITEM_DESELECTED, &CrossoverWindow::OnLinkDeselected, this);
    geneOrderList->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CrossoverWindow::OnLinkActivated, this);
    geneOrderList->Bind(wxEVT_LIST_COL_CLICK, &CrossoverWindow::OnLinkColumnClick, this);
    geneOrderList->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &CrossoverWindow::OnLinkRightClick, this);
    effectsList->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CrossoverWindow::OnEffectActivated, this);
    effectsList->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &CrossoverWindow::OnEffectRightClick, this);
    // FitListColumns refits both lists whichever one was resized. Skip lets the list's own size
    // handling run too.
    for (DarkModeListCtrl* list : std::array<DarkModeListCtrl*, 2>{geneOrderList, effectsList})
        list->Bind(wxEVT_SIZE,
                   [this](wxSizeEvent& event)
                   {
                       event.Skip();
                       FitListColumns();
                   });

    // The diagram reports a clicked link here, and SelectLink then brings the list and the details
    // in line with it.
    diagram->onLinkSelected = [this](std::int32_t link) { SelectLink(link); };
    diagram->onGeneActivated = [this](std::int32_t side, std::size_t gene) { ShowDiagramGene(side, gene); };
    diagram->onAnimationFinished = [this] { ShowOffspringText(); };
    diagram->onEventReached = [this](std::size_t event) { ShowCrossoverText(event); };
    diagram->onLegendItemHovered = [this](CrossoverLegendItem item)
    {
        // Stops here when the item is already highlighted, so moving the pointer within one item
        // does not repaint the legend again and again.
        if (legend->highlightedItem == item)
            return;
        legend->highlightedItem = item;
        legend->Refresh();
    };
    // The other half of the pair: hovering over the legend highlights the diagram, and hovering
    // over the diagram highlights the legend. The destructor clears both callbacks.
    legend->onItemHovered = [this](CrossoverLegendItem item) { diagram->SetLegendHighlight(item); };
}

// Connects the events of the frame itself, as opposed to those of its controls. The timer's run
// passes false for resetView, as it follows an edit and not a new genome or partner.
void CrossoverWindow::BindWindowEvents()
{
    Bind(wxEVT_CLOSE_WINDOW, &CrossoverWindow::OnClose, this);
    Bind(wxEVT_ACTIVATE, &CrossoverWindow::OnActivate, this);
    Bind(
        wxEVT_TIMER, [this](wxTimerEvent&) { RunAnalysis(false); }, refreshTimer.GetId());
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { Close(false); }, CloseCommand);
    wxAcceleratorEntry entries[1];
    entries[0].Set(wxACCEL_CTRL, 'W', CloseCommand);
    SetAcceleratorTable(wxAcceleratorTable(1, entries));
}

// The version comes from the strand that BuildSide last made, not from the genome, so it is up to
// date only after RunAnalysis has built this side.
int CrossoverWindow::ThisVersion() const
{
    return thisSide.strand.version;
}

// RunAnalysis, Breed and the offspring texts take their options from here, so the percentages, the
// simulated child and its description follow the same settings. It reads checkPossible and the
// strand's version, so both must be set first.
Crossover::SimulationOptions CrossoverWindow::CurrentSimulationOptions() const
{
    return CrossoverSimulationOptions(checkPossible, randomEvents, ostrandEdition, ThisVersion());
}

// Call this after a change to the analysis, a source or an option.
void CrossoverWindow::UpdateControlStates()
{
    const CrossoverControlStates states = DecideCrossoverControls(
        analysis != nullptr, partnerSource.kind, thisSource.kind, checkPossible, ThisVersion(), randomEvents);
    breedButton->Enable(states.breedEnabled);
    reloadButton->Enable(states.reloadEnabled);
    randomEventsCheck->Enable(states.randomEventsEnabled);
    // The box can show something other than randomEvents, for example while it is disabled.
    // SetValue sends no event, so the user's stored choice is not overwritten and does not start
    // another analysis.
    randomEventsCheck->SetValue(states.randomEventsChecked);
    ostrandEditionCheck->Show(states.ostrandShown);
    ostrandEditionCheck->SetValue(ostrandEdition);
    parentMatchesButton->Show(ownerWindow && HasRecordedParentFiles(ownerWindow));
    // Two of the controls may just have been shown or hidden, so the row has to be laid out again
    // to close or open the gap.
    randomEventsCheck->GetParent()->Layout();
}

// Falls back on thisSource for the name when there is no owner window.
wxString CrossoverWindow::GetGenomeTitle() const
{
    return Wide(CrossoverGenomeTitle(ownerWindow != nullptr,
                                     ownerWindow ? GetMainWindowGenomeName(*ownerWindow).utf8_string() : "",
                                     thisSource));
}

// Stores the title in thisSide as well as on the frame, because GetFolderCheckInput hands out the
// stored one.
void CrossoverWindow::UpdateTitle()
{
    thisSide.title = GetGenomeTitle().utf8_string();
    SetTitle(Wide(CrossoverFrameTitle(thisSide.title)));
}

// Turns a genome into the strand and labels the analysis works on, with gene colours from the
// settings. On failure it returns false with the reason in error.
bool CrossoverWindow::BuildSide(const Genome& source, const wxString& title, CrossoverSide& side,
                                wxString& error) const
{
    std::string failure;
    if (!BuildCrossoverSide(source, title.utf8_string(), side, failure, CrossoverGeneColours(Settings())))
    {
        error = Wide(failure);
        return false;
    }
    return true;
}

void CrossoverWindow::ShowError(const wxString& message)
{
    ShowMessageBox(this, "Crossover analysis", message, PromptIcon::Error);
}

// Reads a genome from a plain file or from a container that can hold several. A null result with
// an empty error means the user cancelled the choice, which callers must not report as a failure.
// The genome picked in a container is written back into source, hence the non-const reference.
std::unique_ptr<Genome> CrossoverWindow::LoadGenomeFromSource(GenomeSource& source, wxString& error)
{
    const std::string displayName = FileNameOfPath(source.path);
    const GenomeContainerKind kind = ContainerKindOfPath(source.path);
    const SettingsView* settings = Settings();
    const GenomeReadOptions options{GenomeReadCaptions::FromContainer,
                                    settings && settings->useDefaultCaptionFilesOnly};
    if (kind == GenomeContainerKind::Plain)
    {
        GenomeFileRead read = ReadGenomeFromFile(source.path, std::nullopt, options);
        if (!read.genome)
            error = Wide(FormatCannotReadMessage(displayName, read.problem));
        return std::move(read.genome);
    }
    const ContainerGenomeSource& containers = GetContainerGenomeSource();
    std::string failure;
    std::vector<std::string> choices;
    // Agents files and the other containers have different listing functions but the same
    // arguments, so the condition picks the function and the call is shared.
    if (!(kind == GenomeContainerKind::Agents ? containers.listAgentsGenomes
                                              : containers.listEggGenomes)(failure, source.path, choices))
    {
        error = Wide(FormatCannotReadMessage(displayName, failure));
        return nullptr;
    }
    // The name stored from an earlier load is passed in, so a reload can find the same genome
    // again without a question.
    ContainerChoice choice = ChooseContainerGenome(choices, source.containerName, displayName);
    if (choice.action == ContainerChoice::Action::Fail)
    {
        error = Wide(choice.error);
        return nullptr;
    }
    if (choice.action == ContainerChoice::Action::Ask)
    {
        SelectGenomeFileDialog dialog(this, choices);
        dialog.SetTitle("Select Genome from " + Wide(displayName));
        // Cancelled, or closed with nothing chosen: error stays empty, so no message appears.
        if (GetPrompt().ShowModalDialog(dialog) != wxID_OK || dialog.GetChosenName().empty())
            return nullptr;
        choice.name = dialog.GetChosenName();
    }
    // Read from memory: nothing is written beside the container or in a shared temporary folder.
    GenomeFileRead read = ReadGenomeFromFile(source.path, choice.name, options);
    if (!read.genome)
    {
        // Names the genome inside the container only when the container was read but that genome's
        // genes were not, as in "box.agents (mum.gen)". Otherwise the file itself is named.
        error = Wide(FormatCannotReadMessage(
            read.genesUnread ? displayName + " (" + choice.name + ")" : displayName, read.problem));
        return nullptr;
    }
    // Stored only after a successful read, so a failed one leaves the source as it was.
    source.containerName = choice.name;
    return std::move(read.genome);
}

// Replaces this window's genome with one from a file or container. It does not run the analysis;
// the caller does that, so that a reload of both sides needs just one run. On failure the former
// genome stays in use. The source is passed by value because loading fills in its container name.
bool CrossoverWindow::SetGenomeSource(GenomeSource source)
{
    wxString error;
    std::unique_ptr<Genome> loaded = LoadGenomeFromSource(source, error);
    if (!loaded)
    {
        if (!error.empty())
            ShowError(error);
        return false;
    }
    // A rerun already waiting was for the genome that is about to be replaced.
    refreshTimer.Stop();
    thisSide.path = source.path;
    thisSide.containerName = source.containerName;
    thisSide.openFlag = source.openFlag;
    // Must come before the move below, which leaves loaded null. OpenGeneAt compares this digest
    // later to tell whether the file still holds the same genome.
    thisSide.digest = ComputeGenomeDigest(loaded.get());
    // This destroys the previous owned genome, so the genome pointer dangles until it is set again
    // two lines down. Nothing in between may use it.
    ownedGenome = std::move(loaded);
    thisSource = source;
    genome = ownedGenome.get();
    UpdateTitle();
    return true;
}

// Loads or reads a partner, then refreshes the chooser and runs the analysis. The new side is
// built in a local variable and moved in at the end, so a failure leaves the former partner and
// its results untouched.
bool CrossoverWindow::SetPartnerSource(GenomeSource source)
{
    CrossoverSide side;
    wxString error;
    if (source.kind == 2)
    {
        PageHost* window = FindWindowNumber(source.windowNumber);
        // The window may have closed, or lost its genome, since the chooser was filled. Both cases
        // give the same message.
        if (!window || !window->GetDocument().GetGenome())
            error = Wide(FormatWindowClosedMessage(source.windowNumber));
        else if (BuildSide(*window->GetDocument().GetGenome(),
                           Wide(FormatWindowSourceLabel(window->GetWindowNumber(),
                                                        GetMainWindowGenomeName(*window).utf8_string())),
                           side, error))
        {
            const GenomeDocument& document = window->GetDocument().document;
            // The path, container name and digest let OpenGeneAt find this genome again after the
            // window has closed or moved on to another one.
            side.path = document.GetShownPath();
            side.containerName = document.GetContainerGenomeName();
            side.openFlag = document.IsLiveGenome();
            side.digest = ComputeGenomeDigest(window->GetDocument().GetGenome());
        }
    }
    else
    {
        // This genome is destroyed at the end of the block. The partner side has to stand on its
        // own strand, labels and digest from then on, and a reload reads the file again.
        const std::unique_ptr<Genome> loaded = LoadGenomeFromSource(source, error);
        if (!loaded)
        {
            if (!error.empty())
                ShowError(error);
            return false;
        }
        std::string title = FileNameOfPath(source.path);
        if (!source.containerName.empty())
            title += " (" + source.containerName + ")";
        if (BuildSide(*loaded, Wide(title), side, error))
        {
            side.path = source.path;
            side.containerName = source.containerName;
            side.openFlag = source.openFlag;
            side.digest = ComputeGenomeDigest(loaded.get());
        }
    }
    if (!error.empty())
    {
        ShowError(error);
        return false;
    }
    // From here on nothing fails: the side and its source change together, so the labels, the
    // chooser and OpenGeneAt speak of the same partner.
    partnerSide = std::move(side);
    partnerSource = source;
    RefreshPartnerChoices();
    RunAnalysis(true);
    return true;
}

// Brings the window forward only when the partner was loaded; after a cancelled choice or an error
// it stays where it is.
void CrossoverWindow::SetPartnerFile(const wxString& path, bool openFlag)
{
    if (SetPartnerSource({1, PathBytes(path), std::string(), openFlag, 0}))
        Raise();
}

// Rebuilds the chooser from the open windows and the current partner. partnerChoices and the
// chooser's texts come from the same result in the same order, so an index in one is an index in
// the other.
void CrossoverWindow::RefreshPartnerChoices()
{
    std::vector<PartnerWindowEntry> windows;
    for (PageHost* window : OpenGenomeWindows())
        windows.push_back({window->GetWindowNumber(), GetMainWindowGenomeName(*window).utf8_string(),
                           window->GetDocument().GetGenome() != nullptr, window == ownerWindow});
    const PartnerChoices choices = BuildPartnerChoices(partnerSource, partnerSide.title, windows);
    partnerChoices = choices.sources;
    ChoiceControlUtils::Clear(partnerChooser);
    for (const std::string& text : choices.texts)
        ChoiceControlUtils::Append(partnerChooser, Wide(text));
    ChoiceControlUtils::SetSelection(partnerChooser, choices.selected);
    UpdateControlStates();
}

void CrossoverWindow::OnPartnerChosen(wxCommandEvent&)
{
    const int selection = ChoiceControlUtils::GetSelection(partnerChooser);
    // The selection is -1 when nothing is chosen, so the sign is tested before the cast to an
    // unsigned index.
    if (selection < 0 || static_cast<std::size_t>(selection) >= partnerChoices.size())
        return;
    const GenomeSource chosen = partnerChoices[static_cast<std::size_t>(selection)];
    // Choosing the entry without a source, or the partner already in use, does nothing. A fresh
    // copy of the same partner comes from Reload.
    if (chosen.kind == 0 || IsSameSource(chosen, partnerSource))
        return;
    // The chooser already shows the entry that failed; rebuilding it puts the selection back on
    // the partner still in use.
    if (!SetPartnerSource(chosen))
        RefreshPartnerChoices();
}

void CrossoverWindow::OnChooseFile(wxCommandEvent&)
{
    FileChoice choice;
    choice.parent = this;
    choice.message = "Choose a partner genome file.";
    // Starts beside the current partner file if there is one, otherwise in the genetics folder for
    // this genome's game version, or in the first one available when the version is unknown.
    if (partnerSource.kind == 1)
        choice.folder = wxFileName(Wide(partnerSource.path)).GetPath();
    else if (const SettingsView* settings = Settings())
        choice.folder = Wide(genome && genome->GetGameVersion()
                                 ? settings->GetGeneticsFolder(genome->GetGameVersion()->GetVersionNumber())
                                 : settings->GetFirstAvailableGeneticsFolder());
    choice.wildcard = "All genome files|*.gen;*.creature;*.agents;*.exp;*.exp2;*.egg|Genome files "
                      "(*.gen)|*.gen|Exported creatures (*.creature)|*.creature|Agent files "
                      "(*.agents)|*.agents|C1/C2 Exports (*.exp;*.exp2)|*.exp;*.exp2|C2 Eggs (*.egg)|*.egg";
    const wxString chosen = GetPrompt().ChooseFile(choice);
    // The container name is empty because the user has not picked a genome within the file yet.
    if (!chosen.empty())
        SetPartnerSource({1, PathBytes(chosen), std::string(), false, 0});
}

// Reloads this genome first if it came from a file, then the partner, and aims for one analysis in
// total. SetPartnerSource runs it on success; when there is no partner, or the partner fails, it
// runs here, and only if this genome was reloaded.
void CrossoverWindow::OnReload(wxCommandEvent&)
{
    bool reloaded = false;
    if (thisSource.kind == 1)
    {
        reloaded = SetGenomeSource(thisSource);
        if (partnerSource.kind == 0)
        {
            if (reloaded)
                RunAnalysis(true);
            return;
        }
    }
    else if (partnerSource.kind == 0)
        return;
    if (!SetPartnerSource(partnerSource) && reloaded)
        RunAnalysis(true);
}

// Moves the window to another genome of its owner, or to none when newGenome is null. The previous
// genome must still exist when this is called, because its listener is removed through it.
void CrossoverWindow::SetGenome(Genome* newGenome)
{
    refreshTimer.Stop();
    if (genome && listenerRegistered)
        genome->RemoveChangeListener(listenerId);
    listenerRegistered = false;
    genome = newGenome;
    if (genome)
    {
        // The listener does not analyse at once: it tells rerun about the change. Code that needs
        // current results asks rerun.IsStale() and runs the analysis itself.
        listenerId =
            genome->AddChangeListener([this](Genome::ChangeType, std::uint64_t) { rerun.GenomeChanged(); });
        listenerRegistered = true;
    }
    UpdateTitle();
    RunAnalysis(true);
}

// Lets go of the owner and the genome. Call it while the genome is still alive, since the listener
// is removed through it. Afterwards the null pointers keep the destructor and the handlers away
// from both.
void CrossoverWindow::ForgetOwner()
{
    refreshTimer.Stop();
    if (genome && listenerRegistered)
        genome->RemoveChangeListener(listenerId);
    listenerRegistered = false;
    ownerWindow = nullptr;
    genome = nullptr;
}

DarkModeListCtrl* CrossoverWindow::GetGeneOrderList() const
{
    return geneOrderList;
}

DarkModeListCtrl* CrossoverWindow::GetEffectsList() const
{
    return effectsList;
}

// Gives the headline of the last analysis, or the message shown instead of one, without the
// explanation below it.
wxString CrossoverWindow::GetSummaryText() const
{
    return summaryText;
}

// Puts a message in place of the results. The analysis, the row vectors and the row counts are
// cleared together, so a list that repaints cannot ask for a match that is gone.
void CrossoverWindow::ShowMessage(const wxString& message)
{
    analysis.reset();
    statistics = Crossover::OffspringStatistics();
    offspring = Crossover::Offspring();
    // The diagram is blanked with an empty message, since the text itself goes into the summary
    // panel.
    diagram->ShowMessage(wxString());
    linkRows.clear();
    geneOrderList->SetRowCount(0);
    effectRows.clear();
    effectsList->SetRowCount(0);
    summaryText = message;
    SetPanelText(summaryPanel, message, true, false);
    SetPanelText(detailPanel, wxString(), false, false);
    SetPanelText(explanationPanel, wxString(), false, false);
    legend->Hide();
    legend->GetParent()->Layout();
    UpdateControlStates();
}

// Rebuilds this genome's side and the whole result. It ends early with a message when there is no
// genome, no partner, or a pair that cannot be compared. It blocks until the simulation is done,
// and it may leave analysis null, so callers test that afterwards. resetView is passed on to the
// diagram.
void CrossoverWindow::RunAnalysis(bool resetView)
{
    rerun.RunStarted();
    checkPossible = false;
    ++runCount;
    wxString buildError;
    // This side is built afresh for each run because the owner may have edited the genome. The
    // partner's side stays as it was loaded until Reload or a new choice.
    const bool built = genome && BuildSide(*genome, GetGenomeTitle(), thisSide, buildError);
    const CrossoverRunDecision decision =
        DecideCrossoverRun(genome != nullptr, built, buildError.utf8_string(), partnerSource.kind,
                           thisSide.strand.version, partnerSide.strand.version);
    // Stored before the early return below, so the folder check gets a current answer even when
    // there is no partner to analyse.
    checkPossible = decision.checkPossible;
    if (!decision.message.empty())
    {
        ShowMessage(Wide(decision.message));
        return;
    }
    // The selected match is chosen again by its gene key and occurrence, if still out of order.
    bool remembered = false;
    // The key's value is kept, not its index, because indexes into keys belong to one analysis and
    // can differ in the next.
    Crossover::GeneKey rememberedKey{};
    std::int32_t occurrence = 0;
    const std::int32_t selected = diagram->GetModel().selectedLink;
    if (analysis && selected >= 0 && static_cast<std::size_t>(selected) < analysis->matches.size())
    {
        const std::size_t key = analysis->matches[static_cast<std::size_t>(selected)].key;
        rememberedKey = analysis->keys[key];
        // Counts the earlier matches with the same key. With matches A, B, A and the last one
        // selected, occurrence is 1, and the loop further down looks for the second A in the new
        // analysis.
        for (std::int32_t i = 0; i < selected; ++i)
            if (analysis->matches[static_cast<std::size_t>(i)].key == key)
                ++occurrence;
        remembered = true;
    }
    wxBusyCursor busy;
    analysis = Crossover::AnalyzeCrossover(thisSide.strand, partnerSide.strand);
    // The children are drawn on a worker, which reads only the analysis, while this thread does
    // what needs no statistics; nothing returns to the event loop before they are in.
    std::future<Crossover::OffspringStatistics> simulated =
        StartOnWorker([simulatedAnalysis = analysis, options = CurrentSimulationOptions()]
                      { return simulatedAnalysis->SimulateMany(SimulationCount, 1, options); });
    // The former offspring's events belong to the analysis just replaced, and describing them with
    // the new one would mix the two.
    offspring = Crossover::Offspring();
    std::int32_t reselect = -1;
    if (remembered)
    {
        std::int32_t seen = 0;
        for (std::size_t i = 0; i < analysis->matches.size(); ++i)
        {
            const Crossover::GeneKey& key = analysis->keys[analysis->matches[i].key];
            if (!(key == rememberedKey))
                continue;
            // The increment comes after the comparison: for occurrence 1 the first A compares 0
            // and goes on, the second compares 1 and is taken.
            if (seen++ == occurrence)
            {
                // A match that is now in order has no row to select, so reselect stays -1 and the
                // first row is used instead.
                if (analysis->matches[i].outOfOrder)
                    reselect = static_cast<std::int32_t>(i);
                break;
            }
        }
    }
    diagram->SetAnalysis(analysis, SideLabels{thisSide.labels, partnerSide.labels}, resetView);
    SetPanelText(detailPanel, wxString(), false, false);
    legend->Show();
    legend->GetParent()->Layout();
    // Waits for the worker, and throws here if the simulation threw. The summary and the list
    // below both need these numbers, as a sort by share reads them.
    statistics = simulated.get();
    const CrossoverSummaryTexts texts = DescribeCrossoverSummary(
        *analysis, statistics, CurrentSimulationOptions(), InterfaceThousandsSeparator());
    std::vector<WrappedTextPanel::Paragraph> paragraphs{{Wide(texts.headline), 1, false, 1.15},
                                                        {Wide(texts.explanation), 0, false, 1.0}};
    if (!texts.details.empty())
        paragraphs.push_back({Wide(texts.details), 0, false, 1.0});
    summaryText = Wide(texts.headline);
    summaryPanel->SetParagraphs(std::move(paragraphs));
    FillGeneOrderList();
    // Prefers the remembered match, then the first row, then nothing. With -1, SelectLink clears
    // the selection and the details.
    SelectLink(reselect >= 0 ? reselect : linkRows.empty() ? -1 : linkRows.front());
    UpdateControlStates();
}

// Sorts the matches to be listed into linkRows, where a row number leads to an index into
// analysis->matches. It needs an analysis and its statistics, and it leaves no row selected, so
// callers follow it with SelectLink.
void CrossoverWindow::FillGeneOrderList()
{
    linkRows = OrderGeneOrderRows(*analysis, statistics, SideLabels{thisSide.labels, partnerSide.labels},
                                  linkSortColumn, linkSortAscending);
    // Clearing the selection sends list events, which would otherwise be taken for the user's own
    // and change the diagram and the details.
    suppressListEvents = true;
    // A virtual list keeps its selection by row number: the rows now show other matches.
    geneOrderList->SetItemState(-1, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    geneOrderList->SetRowCount(static_cast<long>(linkRows.size()));
    geneOrderList->RedrawRows();
    suppressListEvents = false;
}

// The list calls this while it draws, so it must stay cheap and cope with a row that no longer
// exists. The row is first turned into a match index through linkRows, because the list is sorted
// and analysis->matches is not.
wxString CrossoverWindow::GeneOrderCellText(long row, long column) const
{
    if (!analysis || row < 0 || static_cast<std::size_t>(row) >= linkRows.size())
        return wxString();
    const auto at = static_cast<std::size_t>(linkRows[static_cast<std::size_t>(row)]);
    const Crossover::Match& match = analysis->matches[at];
    const auto label = [](const std::vector<GeneLabel>& labels, std::size_t position)
    { return position < labels.size() ? Wide(labels[position].label) : wxString(); };
    switch (column)
    {
    case 0:
        return label(thisSide.labels, match.thisPosition);
    case 1:
        return label(partnerSide.labels, match.partnerPosition);
    case 2:
        return Wide(FormatGenePosition(analysis->strands[0], match.thisPosition));
    case 3:
        return Wide(FormatGenePosition(analysis->strands[1], match.partnerPosition));
    case 4:
        return Wide(FormatCrossoverEffectCell(*analysis, match, 0));
    case 5:
        return Wide(FormatCrossoverEffectCell(*analysis, match, 1));
    case 6:
    {
        // The share of simulated children counted for this match: 25 out of 10,000 is 0.25
        // percent. A match without a count is taken as 0.
        const std::int32_t count = at < statistics.matchCounts.size() ? statistics.matchCounts[at] : 0;
        return Wide(FormatShareTwoDecimals(count, statistics.simulations));
    }
    default:
        return wxString();
    }
}

// Selects a match from code and brings the diagram, the list and the details into line. -1 clears
// all three. A match without a row is still shown in the diagram and the details, while the list
// has no selection.
void CrossoverWindow::SelectLink(std::int32_t match)
{
    diagram->SelectLink(match);
    suppressListEvents = true;
    const long current = geneOrderList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    long wanted = -1;
    // Testing match in the loop condition means that -1 looks at no rows and leaves wanted at -1.
    for (std::size_t row = 0; match >= 0 && row < linkRows.size(); ++row)
        if (linkRows[row] == match)
        {
            wanted = static_cast<long>(row);
            break;
        }
    if (current >= 0 && current != wanted)
        geneOrderList->SetItemState(current, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    if (wanted >= 0)
    {
        geneOrderList->SetItemState(wanted, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                    wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        geneOrderList->EnsureVisible(wanted);
    }
    suppressListEvents = false;
    // Called directly, because the list events that would have led here were suppressed above.
    ShowLinkDetails(match);
}

// Fills the explanation and the effects list for one match. Without an analysis both are empty;
// with -1 there is a hint instead. A match of 0 or more is used as an index unchecked, so it must
// come from the current analysis.
void CrossoverWindow::ShowLinkDetails(std::int32_t match)
{
    effectRows.clear();
    if (!analysis)
        SetPanelText(explanationPanel, wxString(), false, false);
    else if (match < 0)
        SetPanelText(explanationPanel, "Select a gene to see which genes a crossover there affects.", false,
                     true);
    else
    {
        const SideLabels labels{thisSide.labels, partnerSide.labels};
        std::vector<WrappedTextPanel::Paragraph> paragraphs;
        // The first paragraph is bold: paragraphs is still empty when its style is worked out.
        for (const std::string& text :
             ExplainCrossoverAtMatch(*analysis, labels, static_cast<std::size_t>(match)))
            paragraphs.push_back(
                {Wide(text), static_cast<unsigned char>(paragraphs.empty() ? 1 : 0), false, 1.0});
        explanationPanel->SetParagraphs(std::move(paragraphs));
        const Crossover::Match& chosen = analysis->matches[static_cast<std::size_t>(match)];
        // The match has a crossover point on each side, and the two can affect different genes, so
        // their rows are added in turn. A negative point means that side has none, and an
        // unreachable one is left out.
        for (int side = 0; side < 2; ++side)
        {
            const std::int32_t point = side == 0 ? chosen.thisPoint : chosen.partnerPoint;
            if (point < 0 || !analysis->points[static_cast<std::size_t>(point)].reachable)
                continue;
            const Crossover::Effect effect = analysis->PointEffect(static_cast<std::size_t>(point));
            // A skipped gene is stored with 0 extra copies, which EffectCellText shows as
            // "Skipped". Two skipped genes and one with 2 extra copies give three rows holding 0,
            // 0 and 2.
            for (std::size_t key : effect.missing)
                AddEffectRow(side, 0, key);
            for (const Crossover::ExtraCopy& extra : effect.extra)
                AddEffectRow(side, extra.count, extra.key);
        }
    }
    // Set after the rows are in place, and also when there are none, which empties the list.
    effectsList->SetRowCount(static_cast<long>(effectRows.size()));
    detailsScroller->Scroll(0, 0);
    detailsScroller->Layout();
    detailsScroller->Refresh();
}

// Adds one affected gene, with the place where its key first occurs in each strand. Those places
// give the row its labels and tell the menu and a double click which gene to open.
void CrossoverWindow::AddEffectRow(int side, std::int32_t extraCopies, std::size_t key)
{
    const auto firstOf = [&](int of)
    {
        const auto& byKey = analysis->keyPositions[static_cast<std::size_t>(of)];
        // A strand without this key has no place for it; the label then shows "-" and the menu
        // leaves that side out.
        return key < byKey.size() && !byKey[key].empty() ? byKey[key].front() : NoPosition;
    };
    effectRows.push_back({side, extraCopies, key, firstOf(0), firstOf(1)});
}

// Like GeneOrderCellText, called while the list draws, so it rejects rows that are gone.
wxString CrossoverWindow::EffectCellText(long row, long column) const
{
    if (!analysis || row < 0 || static_cast<std::size_t>(row) >= effectRows.size())
        return wxString();
    const auto at = static_cast<std::size_t>(row);
    const EffectRow& effect = effectRows[at];
    const auto label = [](const std::vector<GeneLabel>& labels, std::size_t position)
    { return position < labels.size() ? Wide(labels[position].label) : wxString("-"); };
    switch (column)
    {
    case 0:
        return effect.side == 0 ? "Here" : "Partner";
    case 1:
        return effect.extraCopies == 0 ? wxString("Skipped")
                                       : Wide(FormatExtraCopiesCell(effect.extraCopies));
    case 2:
    case 3:
        // Column 2 asks for strand 0, this genome, and column 3 for strand 1, the partner.
        return Wide(FormatKeyPositions(*analysis, static_cast<int>(column - 2), effect.key));
    case 4:
        return label(thisSide.labels, effect.thisPosition);
    case 5:
        return label(partnerSide.labels, effect.partnerPosition);
    default:
        return wxString();
    }
}

// Gives the two gene name columns of each list the width the other columns leave. In the gene
// order list these are columns 0 and 1, in the effects list 4 and 5.
void CrossoverWindow::FitListColumns()
{
    const auto fit = [this](DarkModeListCtrl* list, int columns, int first, int minimum)
    {
        // The column numbers below hold only for a list with its full set of columns.
        if (list->GetColumnCount() != columns)
            return;
        int others = 0;
        // Adds up the columns other than the two names. At their starting widths that is 55 + 65 +
        // 120 + 120 + 85 = 445 for the gene order list, before scaling.
        for (int column = 0; column < columns; ++column)
            if (column != first && column != first + 1)
                others += list->GetColumnWidth(column);
        const NameColumnWidths widths =
            FitNameColumns(list->GetClientSize().GetWidth(), others, FromDIP(4), FromDIP(minimum));
        // A width set again, even unchanged, has the toolkit lay out and draw every row again.
        if (list->GetColumnWidth(first) != widths.first)
            list->SetColumnWidth(first, widths.first);
        if (list->GetColumnWidth(first + 1) != widths.second)
            list->SetColumnWidth(first + 1, widths.second);
    };
    fit(geneOrderList, 7, 0, 130);
    fit(effectsList, 6, 4, 140);
}

// Drops the generator so that the next Breed starts from a new seed under the new option. The
// percentages depend on the options too, so the analysis runs again.
void CrossoverWindow::OptionChanged()
{
    breedRandom.reset();
    RunAnalysis(false);
}

// Simulates one child and has the diagram play it. A stale analysis is renewed first, so the child
// comes from the genome as it is now, and that run may end without a result.
void CrossoverWindow::Breed()
{
    if (rerun.IsStale())
        RunAnalysis(false);
    if (!analysis)
        return;
    // The generator is kept between clicks, so breeding again goes on with its sequence and a
    // fixed seed does not give the same child each time.
    if (!breedRandom)
        breedRandom =
            std::make_unique<std::mt19937>(BreedSeedSource() ? BreedSeedSource()() : std::random_device{}());
    // Kept in a member because the diagram's callbacks look up its events later, while the
    // animation runs.
    offspring = analysis->SimulateOffspring(*breedRandom, CurrentSimulationOptions());
    // Set before the diagram gets the offspring, so that it cannot replace a text sent by the
    // diagram's callbacks.
    detailPanel->SetText("Simulating offspring...");
    diagram->SetOffspring(offspring);
}

// Called as the animation reaches a crossover. The bounds check covers an event number that the
// current offspring does not have.
void CrossoverWindow::ShowCrossoverText(std::size_t event)
{
    if (analysis && event < offspring.events.size())
        detailPanel->SetText(Wide(DescribeOffspringCrossover(*analysis, offspring.events[event])));
}

void CrossoverWindow::ShowOffspringText()
{
    if (analysis)
        detailPanel->SetText(Wide(DescribeOffspring(*analysis, offspring, CurrentSimulationOptions())));
}

void CrossoverWindow::ShowDiagramGene(int side, std::size_t position)
{
    // Only this genome's genes can be shown, in the main window, and only while the check is current.
    if (!analysis || side != 0 || !ownerWindow || rerun.IsStale() || position >= thisSide.labels.size())
        return;
    // A position in the strand is not a position in the genome; the label holds the one the main
    // window understands, or NoPosition when there is none.
    const std::size_t gene = thisSide.labels[position].genomePosition;
    if (gene == NoPosition)
        return;
    ownerWindow->ShowGeneAt(gene);
    ownerWindow->GetFrame()->Raise();
}

void CrossoverWindow::ShowNotice(const wxString& text)
{
    ShowMessageBox(this, "Crossover analysis", text, PromptIcon::Information);
}

// Opens a gene of either genome in a main window. This genome goes to the owner when there is one.
// Others go to the window they came from, then to a window showing the same file, and last to a
// newly opened file. The digest must match in those cases, since the gene number belongs to the
// genome that was analysed.
void CrossoverWindow::OpenGeneAt(int side, std::size_t position)
{
    const CrossoverSide& shown = side == 0 ? thisSide : partnerSide;
    if (!analysis || position >= shown.labels.size())
        return;
    const std::size_t gene = shown.labels[position].genomePosition;
    if (gene == NoPosition)
        return;
    const auto at = static_cast<std::int32_t>(gene);
    if (side == 0 && ownerWindow)
    {
        // While an edit waits for its rerun the labels may point at other genes, so the request is
        // dropped without a notice.
        if (!rerun.IsStale())
            OpenGeneInMainWindow(*ownerWindow, at);
        return;
    }
    // Any other genome opens only while it is still the one that was checked.
    const GenomeSource& source = side == 0 ? thisSource : partnerSource;
    // Null for a file source, and also when the partner's window has closed; both then go on to
    // look for the file.
    PageHost* holder = source.kind == 2 ? FindWindowNumber(source.windowNumber) : nullptr;
    if (!holder)
    {
        if (shown.path.empty())
        {
            ShowNotice(
                "That genome's window has closed, and the genome was never saved, so it can't be reopened.");
            return;
        }
        // Uses a window that already shows the file before opening it again.
        for (PageHost* candidate : OpenGenomeWindows())
            if (DocumentShowsFile(candidate->GetDocument().document, Wide(shown.path),
                                  Wide(shown.containerName)))
            {
                holder = candidate;
                break;
            }
    }
    if (holder)
    {
        // An empty digest counts as no match, so two genomes without one are not taken for the
        // same.
        if (!shown.digest.empty() && shown.digest == ComputeGenomeDigest(holder->GetDocument().GetGenome()))
            OpenGeneInMainWindow(*holder, at);
        else
            ShowNotice(
                "The genome in that window has changed.\n\nClick Reload to check the current version.");
        return;
    }
    // Reads the file again to compare it, as it may have been replaced since it was loaded.
    if (!shown.digest.empty() && shown.digest == ComputeGenomeFileDigest(shown.path, shown.containerName))
        OpenGenomeFileInMainWindow(Wide(shown.path), Wide(shown.containerName), shown.openFlag, at);
    else
        ShowNotice(Wide(FileNameOfPath(shown.path)) +
                   " has changed.\n\nClick Reload to check the current version.");
}

// Builds a menu with an entry for each side that has a gene to open, and gives null when neither
// has, so that no empty menu pops up.
std::unique_ptr<wxMenu> CrossoverWindow::BuildOpenGeneMenu(std::size_t thisPosition,
                                                           std::size_t partnerPosition)
{
    const SettingsView* settings = Settings();
    // The setting changes the wording of the entries; both wordings lead to OpenGeneAt.
    const bool show = settings && settings->geneCompareOpenMode == 0;
    auto menu = std::make_unique<wxMenu>();
    const std::size_t positions[] = {thisPosition, partnerPosition};
    for (int side = 0; side < 2; ++side)
    {
        const std::size_t position = positions[side];
        const std::vector<GeneLabel>& labels = side == 0 ? thisSide.labels : partnerSide.labels;
        if (position == NoPosition || position >= labels.size() ||
            labels[position].genomePosition == NoPosition)
            continue;
        // wxID_ANY gives each entry its own id, which the binding below uses to tell the two
        // apart. Side and position are captured by value, because the loop is over when the entry
        // is clicked.
        const wxMenuItem* item = menu->Append(wxID_ANY, Wide(GeneMenuItemLabel(side == 1, show)));
        menu->Bind(
            wxEVT_MENU, [this, side, position](wxCommandEvent&) { OpenGeneAt(side, position); },
            item->GetId());
    }
    if (menu->GetMenuItemCount() == 0)
        return nullptr;
    return menu;
}

void CrossoverWindow::ShowOpenGeneMenu(wxWindow* anchor, std::size_t thisPosition,
                                       std::size_t partnerPosition)
{
    // PopupMenu returns once the menu has closed, so the pointer keeps the menu alive for as long
    // as it is shown.
    if (const std::unique_ptr<wxMenu> menu = BuildOpenGeneMenu(thisPosition, partnerPosition))
        anchor->PopupMenu(menu.get());
}

bool CrossoverWindow::GetFolderCheckInput(std::shared_ptr<const Crossover::Strand>& strand, wxString& name)
{
    if (rerun.IsStale())
        RunAnalysis(false);
    if (!genome || !checkPossible)
        return false;
    // A copy, so a later run that rebuilds thisSide does not change the strand that a folder check
    // is using.
    strand = std::make_shared<const Crossover::Strand>(thisSide.strand);
    name = Wide(thisSide.title);
    return true;
}

// Asks for a folder and starts a check of its files against this genome. A partner is not needed:
// checkPossible is set even by a run that ends in a message.
void CrossoverWindow::OnCompareFolder(wxCommandEvent&)
{
    if (rerun.IsStale())
        RunAnalysis(false);
    if (!genome || !checkPossible)
    {
        ShowNotice(
            "This genome can't be checked right now because it can't be saved in the form the game reads.");
        return;
    }
    // Starts in the folder chosen last in this window, or in the genetics folder of the genome's
    // game version.
    wxString start = lastFolder;
    if (start.empty())
        if (const SettingsView* settings = Settings(); settings && genome->GetGameVersion())
            start = Wide(settings->GetGeneticsFolder(genome->GetGameVersion()->GetVersionNumber()));
    const wxString chosen =
        GetPrompt().ChooseFolder({this, "Choose a folder of .gen files to compare with this genome.", start});
    if (chosen.empty())
        return;
    lastFolder = chosen;
    // Closes the dialog of the previous check before the next one opens.
    if (folderDialog)
        folderDialog->Close(false);
    // The dialog is a child window of this one and shown without blocking, so it is not held in a
    // smart pointer here. It reaches back through CrossoverFolderHost.
    auto* dialog = new CrossoverFolderDialog(this, *this, lastFolder);
    folderDialog = dialog;
    dialog->Show(true);
    dialog->Start();
}

// Handles a selection made by the user. It calls the diagram and the details directly instead of
// SelectLink, as the list already shows the right row.
void CrossoverWindow::OnLinkSelected(wxListEvent& event)
{
    if (suppressListEvents || !analysis)
        return;
    const long row = event.GetIndex();
    if (row < 0 || static_cast<std::size_t>(row) >= linkRows.size())
        return;
    diagram->SelectLink(linkRows[static_cast<std::size_t>(row)]);
    ShowLinkDetails(linkRows[static_cast<std::size_t>(row)]);
}

void CrossoverWindow::OnLinkDeselected(wxListEvent&)
{
    if (suppressListEvents)
        return;
    // Moving the selection deselects one row before selecting the next: decide once both are in.
    CallAfter(
        [this]
        {
            // If a row is selected by now, OnLinkSelected has dealt with it. Otherwise the user
            // cleared the selection, and the diagram and the details follow.
            if (!analysis || geneOrderList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) >= 0)
                return;
            diagram->SelectLink(-1);
            ShowLinkDetails(-1);
        });
}

void CrossoverWindow::OnLinkRightClick(wxListEvent& event)
{
    const long row = event.GetIndex();
    if (!analysis || row < 0 || static_cast<std::size_t>(row) >= linkRows.size())
        return;
    const Crossover::Match& match =
        analysis->matches[static_cast<std::size_t>(linkRows[static_cast<std::size_t>(row)])];
    // A match has a gene on both sides, so the menu can offer both, while a double click goes to
    // this genome's gene.
    ShowOpenGeneMenu(geneOrderList, match.thisPosition, match.partnerPosition);
}

void CrossoverWindow::OnEffectRightClick(wxListEvent& event)
{
    const long row = event.GetIndex();
    if (row < 0 || static_cast<std::size_t>(row) >= effectRows.size())
        return;
    const EffectRow& effect = effectRows[static_cast<std::size_t>(row)];
    // Either place can be NoPosition here; BuildOpenGeneMenu leaves that side out.
    ShowOpenGeneMenu(effectsList, effect.thisPosition, effect.partnerPosition);
}

void CrossoverWindow::OnLinkActivated(wxListEvent& event)
{
    const long row = event.GetIndex();
    if (!analysis || row < 0 || static_cast<std::size_t>(row) >= linkRows.size())
        return;
    OpenGeneAt(
        0, analysis->matches[static_cast<std::size_t>(linkRows[static_cast<std::size_t>(row)])].thisPosition);
}

// A second click on the same column turns the order round; a new column starts in the direction
// that suits it.
void CrossoverWindow::OnLinkColumnClick(wxListEvent& event)
{
    const int column = event.GetColumn();
    // A click beside the last column reports -1.
    if (!analysis || column < 0)
        return;
    if (column == linkSortColumn)
        linkSortAscending = !linkSortAscending;
    else
    {
        linkSortColumn = column;
        linkSortAscending = GeneOrderColumnStartsAscending(column);
    }
    // Taken from the diagram, since FillGeneOrderList clears the list's selection. It is a match
    // index, not a row, so it still names the same match after sorting.
    const std::int32_t selected = diagram->GetModel().selectedLink;
    FillGeneOrderList();
    SelectLink(selected);
}

// Opens this genome's first copy of the gene. A row for a gene that only the partner has does
// nothing.
void CrossoverWindow::OnEffectActivated(wxListEvent& event)
{
    const long row = event.GetIndex();
    if (row >= 0 && static_cast<std::size_t>(row) < effectRows.size() &&
        effectRows[static_cast<std::size_t>(row)].thisPosition != NoPosition)
        OpenGeneAt(0, effectRows[static_cast<std::size_t>(row)].thisPosition);
}

// The owner is told first, because ForgetOwner clears the pointer needed for that. Destroy does
// not delete the frame at once but leaves it to the event loop, so this handler can finish.
void CrossoverWindow::OnClose(wxCloseEvent&)
{
    refreshTimer.Stop();
    if (ownerWindow)
        ownerWindow->CrossoverWindowClosed(this);
    ForgetOwner();
    Destroy();
}

void CrossoverWindow::OnActivate(wxActivateEvent& event)
{
    // Genome windows may have opened, closed or changed their names while another window was in
    // front, so the chooser is rebuilt whenever this one becomes active.
    if (event.GetActive())
        RefreshPartnerChoices();
    event.Skip();
}
