#include "ui/mainwindow/MainWindow.h"

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/notebook.h>
#include <wx/statusbr.h>
#include <wx/timer.h>

#include "model/GameVersion.h"
#include "model/GameVersionRegistry.h"
#include "model/Genome.h"
#include "model/NeuronNamesRegistry.h"
#include "model/VersionNameData.h"
#include "ui/ApplicationAccess.h"
#include "ui/ApplicationServices.h"
#include "ui/DialogCacheManager.h"
#include "ui/DpiScaling.h"
#include "ui/SettingsView.h"
#include "ui/WorkArea.h"
#include "ui/controls/ChromosomeMapDialog.h"
#include "ui/crossover/CrossoverWindow.h"
#include "ui/dialogs/BrainDialogManager.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/dialogs/UnappliedEdits.h"
#include "ui/mainwindow/GenomeLoadProgressDialog.h"
#include "ui/mainwindow/MenuCommandIds.h"
#include "ui/pages/BiochemistryPanel.h"
#include "ui/pages/BrainPanel.h"
#include "ui/pages/CoverPanel.h"
#include "ui/pages/ExportPanel.h"
#include "ui/pages/GeneEditorPanel.h"
#include "ui/pages/GenotypePanel.h"
#include "ui/pages/NeurologyPanel.h"
#include "ui/pages/OrganViewPanel.h"
#include "ui/pages/VariablesPanel.h"
#include "undo/CommandHistory.h"
#include "utils/BuildSettings.h"
#include "utils/Log.h"
#include "view/AutoSave.h"

MainWindow::MainWindow(const wxString& path, int windowNumber, bool liveGenome)
    : wxFrame(nullptr, wxID_ANY, wxString::FromUTF8(ProductName.data(), ProductName.size()),
              wxDefaultPosition, ScaleSizeForDpi(wxSize(1200, 800)), wxDEFAULT_FRAME_STYLE, "frame"),
      document(liveGenome), windowNumber(std::max(windowNumber, 1))
{
    commandHistory = std::make_unique<CommandHistory>(this);
    brainDialogManager = std::make_unique<BrainDialogManager>();
    geneDialogManager = std::make_unique<GeneDialogManager>();

    CreateMenuBar();

    statusBar = CreateStatusBar(3, wxSTB_DEFAULT_STYLE, wxID_ANY, "status_line");
    // Wide enough for the longest game text in this platform's font, which runs wider than the
    // 235 pixels the line was laid out for.
    const int documentWidth = std::max(
        FromDIP(235),
        statusBar->GetTextExtent("DNA3 (Creatures Village / Playground) | Genome: Untitled").x + FromDIP(12));
    const int widths[3] = {documentWidth, -1, FromDIP(180)};
    statusBar->SetStatusWidths(3, widths);
    statusBar->SetStatusText("No genome loaded", 0);
    // The window writes menu help into field 1 itself.
    SetStatusBarPane(-1);
    statusBar->Bind(wxEVT_LEFT_DOWN, &MainWindow::OnStatusBarLeftDown, this);
    Bind(wxEVT_MENU_HIGHLIGHT, &MainWindow::OnMenuHighlight, this);
    Bind(wxEVT_MENU_CLOSE, &MainWindow::OnMenuClose, this);

    notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_TOP, "notebook");
    notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &MainWindow::OnPageChanged, this);
    CreatePages();
    FillNotebook();
    FitInsideWorkArea(this);
    UpdateNameListMenuItems(0);

    if (!path.empty())
        OpenFile(path, liveGenome, wxString());
    else
        OfferUntitledRecovery();
    UpdateTitle();
    UpdateStatusBar();

    commands = std::make_unique<WindowCommands>(*this, *this, *this);
    Bind(wxEVT_MENU, &MainWindow::OnFileNewWindow, this, IdFileNewWindow);
    Bind(wxEVT_MENU, &MainWindow::OnFileOpen, this, IdFileOpen);
    Bind(wxEVT_MENU, &MainWindow::OnSave, this, IdFileSave);
    Bind(wxEVT_UPDATE_UI, &MainWindow::OnUpdateSave, this, IdFileSave);
    Bind(wxEVT_MENU, &MainWindow::OnSaveAs, this, IdFileSaveAs);
    Bind(wxEVT_MENU, &MainWindow::OnFileRevert, this, IdFileRevert);
    Bind(wxEVT_MENU, &MainWindow::OnFileCloseWindow, this, IdFileClose);
    Bind(wxEVT_MENU, &MainWindow::OnFileClearRecent, this, IdFileClearRecent);
    for (int id = IdFileRecentFirst; id <= IdFileRecentLast; ++id)
        Bind(wxEVT_MENU, &MainWindow::OnFileOpenRecent, this, id);
    Bind(wxEVT_MENU, &MainWindow::OnFileExit, this, wxID_EXIT);
    Bind(wxEVT_MENU, &MainWindow::OnEditUndo, this, wxID_UNDO);
    Bind(wxEVT_MENU, &MainWindow::OnEditRedo, this, wxID_REDO);
    Bind(wxEVT_UPDATE_UI, &MainWindow::OnUpdateUndo, this, wxID_UNDO);
    Bind(wxEVT_UPDATE_UI, &MainWindow::OnUpdateRedo, this, wxID_REDO);
    Bind(wxEVT_MENU, &MainWindow::OnHelpContents, this, wxID_HELP);
    Bind(wxEVT_MENU, &MainWindow::OnHelpAbout, this, wxID_ABOUT);
    Bind(wxEVT_MENU, &MainWindow::OnGenesCloseAll, this, IdGenesCloseAll);
    Bind(wxEVT_CLOSE_WINDOW, &MainWindow::OnClose, this);
    Bind(wxEVT_ACTIVATE, &MainWindow::OnActivate, this);
}

MainWindow::~MainWindow()
{
    if (refreshTimer)
        refreshTimer->Stop();
    if (loadThread.joinable())
        loadThread.join();
    loadProgressDialog.reset();
    DeleteAutoSaveFiles();

    geneDialogManager->SetGenome(nullptr);
    geneDialogManager->CloseAll();
    const std::vector<std::uint64_t> brainDialogs = brainDialogManager->GetGeneKeys();
    brainDialogManager->SetGenome(nullptr);
    brainDialogManager->CloseAll();
    for (std::uint64_t key : brainDialogs)
        geneDialogManager->UnregisterGene(key);
    if (chromosomeMapDialog)
    {
        chromosomeMapDialog->Close(true);
        chromosomeMapDialog = nullptr;
    }
    if (crossoverWindow)
    {
        crossoverWindow->ForgetOwner();
        crossoverWindow->Destroy();
        crossoverWindow = nullptr;
    }

    // The pages unsubscribe from the genome as they go, so they go first.
    if (notebook)
    {
        notebook->Destroy();
        notebook = nullptr;
    }
    if (auto* app = Application())
        app->RemoveMainWindow(this);

    commandHistory.reset();
    refreshQueue.clear();
    refreshTimer.reset();
    dialogCacheManager.reset();
    geneDialogManager.reset();
    brainDialogManager.reset();
    document.ReleaseGenome();
}

void MainWindow::CreatePages()
{
    coverPage = new CoverPanel(notebook);
    genotypePage = new GenotypePanel(notebook);
    brainPage = new BrainPanel(notebook);
    geneEditorPage = new GeneEditorPanel(notebook);
    organViewPage = new OrganViewPanel(notebook);
    biochemistryPage = new BiochemistryPanel(notebook, this);
    neurologyPage = new NeurologyPanel(notebook, this);
    posesPage = new PosesPanel(notebook, this);
    variablesPage = new VariablesPanel(notebook, this);
    exportPage = new ExportPanel(notebook);
}

std::unique_ptr<PanelLayout> MainWindow::MakeLayout(int versionNumber) const
{
    if (versionNumber == 1)
        return std::make_unique<C1PanelLayout>();
    if (versionNumber == 2)
        return std::make_unique<C2PanelLayout>();
    return std::make_unique<C3PanelLayout>();
}

void MainWindow::FillNotebook()
{
    const int number = GameVersionRegistry::Instance().GetC3()->GetVersionNumber();
    panelLayout = MakeLayout(number);
    layoutGameNumber = number;
    pageMap.clear();
    for (PanelKind kind : panelLayout->GetPanels())
    {
        wxWindow* page = GetPage(kind);
        if (!panelLayout->SupportsPanel(kind) || static_cast<int>(kind) > 9 || !page)
            continue;
        pageMap[static_cast<int>(kind)] = static_cast<int>(notebook->GetPageCount());
        notebook->AddPage(page, wxString::FromUTF8(panelLayout->GetPanelTitle(kind)), false);
    }
}

SettingsView* MainWindow::GetSettings() const
{
    ApplicationServices* app = Application();
    return app ? app->GetPreferences() : nullptr;
}

wxWindow* MainWindow::GetPage(PanelKind kind) const
{
    switch (kind)
    {
    case PanelKind::Cover:
        return coverPage;
    case PanelKind::Genotype:
        return genotypePage;
    case PanelKind::Brain:
        return brainPage;
    case PanelKind::GeneEditor:
        return geneEditorPage;
    case PanelKind::OrganView:
        return organViewPage;
    case PanelKind::Biochemistry:
        return biochemistryPage;
    case PanelKind::Neurology:
        return neurologyPage;
    case PanelKind::Poses:
        return posesPage;
    case PanelKind::Variables:
        return variablesPage;
    case PanelKind::Export:
        return exportPage;
    }
    return nullptr;
}

BasePanel* MainWindow::GetBasePage(PanelKind kind) const
{
    return dynamic_cast<BasePanel*>(GetPage(kind));
}

PanelKind MainWindow::KindOfPageIndex(int index) const
{
    for (const auto& [kind, pageIndex] : pageMap)
    {
        if (pageIndex == index)
            return static_cast<PanelKind>(kind);
    }
    return PanelKind::Cover;
}

void MainWindow::ApplyPanelLayout()
{
    Genome* genome = GetGenome();
    if (!genome || !genome->GetGameVersion())
        return;
    const int number = genome->GetGameVersion()->GetVersionNumber();
    if (number == layoutGameNumber && panelLayout)
        return;
    if (number != layoutGameNumber)
    {
        if (SettingsView* settings = GetSettings())
        {
            settings->lastOpenFolder.clear();
            settings->lastSaveFolder.clear();
        }
    }

    const int selection = notebook->GetSelection();
    int rememberedKind = static_cast<int>(PanelKind::Cover);
    for (const auto& [kind, index] : pageMap)
    {
        if (selection != wxNOT_FOUND && index == selection)
        {
            rememberedKind = kind;
            break;
        }
    }

    wxEventBlocker blocker(notebook, wxEVT_NOTEBOOK_PAGE_CHANGED);
    panelLayout = MakeLayout(number);
    std::vector<std::pair<PanelKind, wxWindow*>> wanted;
    for (PanelKind kind : panelLayout->GetPanels())
    {
        wxWindow* page = GetPage(kind);
        if (panelLayout->SupportsPanel(kind) && static_cast<int>(kind) <= 9 && page)
            wanted.emplace_back(kind, page);
    }
    const auto isWanted = [&](wxWindow* page)
    {
        return std::any_of(wanted.begin(), wanted.end(),
                           [&](const auto& entry) { return entry.second == page; });
    };
    const bool rememberedStays =
        std::any_of(wanted.begin(), wanted.end(),
                    [&](const auto& entry) { return static_cast<int>(entry.first) == rememberedKind; });
    if (!rememberedStays && notebook->GetPageCount() > 0)
        notebook->ChangeSelection(0);

    for (std::size_t index = notebook->GetPageCount(); index-- > 0;)
    {
        wxWindow* page = notebook->GetPage(index);
        if (!isWanted(page))
        {
            notebook->RemovePage(index);
            page->Hide();
        }
    }

    pageMap.clear();
    for (std::size_t position = 0; position < wanted.size(); ++position)
    {
        const auto [kind, page] = wanted[position];
        const wxString title = wxString::FromUTF8(panelLayout->GetPanelTitle(kind));
        if (position < notebook->GetPageCount() && notebook->GetPage(position) == page)
        {
            if (notebook->GetPageText(position) != title)
                notebook->SetPageText(position, title);
        }
        else
        {
            const int current = notebook->FindPage(page);
            if (current != wxNOT_FOUND)
                notebook->RemovePage(static_cast<std::size_t>(current));
            page->Show();
            notebook->InsertPage(position, page, title, false);
        }
        pageMap[static_cast<int>(kind)] = static_cast<int>(position);
    }
    layoutGameNumber = number;

    if (const auto it = pageMap.find(rememberedKind); it != pageMap.end())
        notebook->ChangeSelection(static_cast<std::size_t>(it->second));
    else if (notebook->GetPageCount() > 0)
        notebook->ChangeSelection(0);
    UpdateNameListMenuItems(notebook->GetSelection());
    notebook->Layout();
}

void MainWindow::OnClose(wxCloseEvent& event)
{
    const auto refuse = [&event]()
    {
        if (event.CanVeto())
            event.Veto();
    };
    if (!ConfirmDroppingUnappliedEdits(*this) || !ConfirmDiscardChanges("Save changes before closing?"))
    {
        refuse();
        return;
    }
    if (!AskAboutUnsavedNames())
    {
        refuse();
        return;
    }
    if (auto* app = Application())
        app->RemoveMainWindow(this);
    Destroy();
}

bool MainWindow::AskAboutUnsavedNames()
{
    const auto ask = [](const wxString& question)
    {
        PromptMessage message;
        message.caption = wxString::FromUTF8(ProductName.data(), ProductName.size());
        message.text = question;
        message.icon = PromptIcon::Question;
        message.buttons = PromptButtons::YesNoCancel;
        return GetPrompt().ShowMessage(message);
    };
    // Yes saves and stops on a failed save, No goes on, Cancel stops.
    const auto settle = [&ask](const wxString& question, const auto& save)
    {
        const PromptAnswer answer = ask(question);
        if (answer == PromptAnswer::Yes)
            return save();
        return answer == PromptAnswer::No;
    };
    VersionNameDataStore& names = VersionNameDataStore::Instance();
    const auto versionShown = [](const BasePanel* page) -> const GameVersion*
    { return page && page->GetGenome() ? page->GetGenome()->GetGameVersion() : nullptr; };

    if (const GameVersion* version = versionShown(biochemistryPage);
        version && names.GetVersionData(version).chemicalsModified &&
        !settle("The Chemical list has changed. Save changes?",
                [this] { return biochemistryPage->SaveChemicalNames(); }))
        return false;
    if (const GameVersion* version = versionShown(posesPage);
        version && names.GetVersionData(version).posesModified &&
        !settle("The Pose list has changed. Save changes?", [this] { return posesPage->SavePoseNames(); }))
        return false;
    if (const GameVersion* version = versionShown(variablesPage);
        version && names.GetVersionData(version).variablesModified &&
        !settle("The Variable list has changed. Save changes?",
                [this] { return variablesPage->SaveVariableNames(); }))
        return false;
    if (neurologyPage &&
        (neurologyPage->HasUnsavedChanges() || NeuronNamesRegistry::Instance().IsAnyModified()) &&
        !settle("The Neurology configuration has changed. Save changes?",
                [this] { return neurologyPage->SaveNeuronNames(); }))
        return false;
    return true;
}

GeneEditorPageHost* MainWindow::GetGeneEditorPage() const
{
    return geneEditorPage;
}

GeneDialogManagerHost* MainWindow::GetGeneDialogManager() const
{
    return geneDialogManager.get();
}

BrainDialogManagerHost* MainWindow::GetBrainDialogManager() const
{
    return brainDialogManager.get();
}

void MainWindow::LogWarning(const std::string& text)
{
    ::LogWarning(text);
}

void MainWindow::ShowWarning(const std::string& text)
{
    PromptMessage message;
    message.parent = this;
    message.caption = "Warning";
    message.text = wxString::FromUTF8(text);
    message.icon = PromptIcon::Warning;
    GetPrompt().ShowMessage(message);
}

void MainWindow::SetPendingGenePositions(int selectPosition, int openPosition)
{
    pendingSelectGenePosition = selectPosition;
    pendingOpenGenePosition = openPosition;
}

// Here, where a genome window is known to be a page host.
std::vector<PageHost*> OpenGenomeWindows()
{
    ApplicationServices* application = Application();
    if (!application)
        return {};
    const std::vector<MainWindow*>& windows = application->GetMainWindows();
    return std::vector<PageHost*>(windows.begin(), windows.end());
}

PageHost* OpenGenomeWindow(const wxString& path, bool isLiveGenome)
{
    ApplicationServices* application = Application();
    return application ? application->OpenWindow(path, isLiveGenome) : nullptr;
}
