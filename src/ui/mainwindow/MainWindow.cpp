/*
 * Puts a genome window together, takes it apart and keeps its parts in step with the genome. The
 * constructor connects the session, dialog managers, menu bar, status line and pages, and only
 * then opens a file or offers recovery of untitled work. From then on an edit travels from the
 * session through a chain of listeners that ends in this window's own handler. Closing first asks
 * the user, then leaves the application's window list, and the destructor releases the parts in a
 * fixed order with the genome last. The free functions reach open windows through the application
 * object and do nothing, or return null or an empty list, when there is none.
 */
#include "ui/mainwindow/MainWindow.h"

#include <wx/app.h>
#include <wx/notebook.h>
#include <wx/statusbr.h>

#include "model/Genome.h"
#include "ui/ApplicationAccess.h"
#include "ui/ApplicationServices.h"
#include "ui/DialogCacheManager.h"
#include "ui/DpiScaling.h"
#include "ui/SettingsView.h"
#include "ui/WorkArea.h"
#include "ui/controls/ChromosomeMapDialog.h"
#include "ui/controls/StatusBarPaintedWithWindow.h"
#include "ui/crossover/CrossoverWindow.h"
#include "ui/dialogs/BrainDialogManager.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/dialogs/UnappliedEdits.h"
#include "ui/mainwindow/GenomeLoadProgressDialog.h"
#include "ui/mainwindow/GenomePages.h"
#include "ui/mainwindow/MainMenuBar.h"
#include "ui/mainwindow/MenuCommandIds.h"
#include "ui/mainwindow/PreferencesCommands.h"
#include "ui/pages/CoverPanel.h"
#include "ui/pages/GeneEditorPanel.h"
#include "undo/CommandHistory.h"
#include "utils/BuildSettings.h"
#include "view/AutoSave.h"
#include "view/WindowCatchUp.h"

// A window number below 1 is raised to 1, so 0 becomes 1. The session hands its work to CallAfter,
// which queues it for this window's event loop instead of running it at once.
MainWindow::MainWindow(const wxString& path, int windowNumber, bool liveGenome)
    : wxFrame(nullptr, wxID_ANY, wxString::FromUTF8(ProductName.data(), ProductName.size()),
              wxDefaultPosition, ScaleSizeForDpi(wxSize(1200, 800)), wxDEFAULT_FRAME_STYLE, "frame"),
      session(liveGenome, std::max(windowNumber, 1),
              [this](std::function<void()> work) { CallAfter(std::move(work)); })
{
    // Passed here and not in the initializer list because the questions member is declared after
    // the session and so is built after it.
    session.SetQuestions(&questions);
    session.SetListener(this);
    brainDialogManager = std::make_unique<BrainDialogManager>();
    geneDialogManager = std::make_unique<GeneDialogManager>();

    // Must exist before the pages, whose callback uses it, and before the first
    // UpdateNameListMenuItems call.
    menuBar = std::make_unique<MainMenuBar>(*this, *this);

    statusBar = CreateStatusBar(3, wxSTB_DEFAULT_STYLE, wxID_ANY, "status_line");
    // Wide enough for the longest game text in this platform's font, which runs wider than the
    // 235 pixels the line was laid out for.
    const int documentWidth = std::max(
        FromDIP(235),
        statusBar->GetTextExtent("DNA3 (Creatures Village / Playground) | Genome: Untitled").x + FromDIP(12));
    // The -1 field takes what the fixed ones leave: in a bar 1200 pixels wide at 100% scaling, a
    // document field of 400 and the last one of 180 leave about 620 for the middle.
    const int widths[3] = {documentWidth, -1, FromDIP(180)};
    statusBar->SetStatusWidths(3, widths);
    statusBar->SetStatusText("No genome loaded", 0);
    // The window writes menu help into field 1 itself.
    SetStatusBarPane(-1);
    statusBar->Bind(wxEVT_LEFT_DOWN, &MainWindow::OnStatusBarLeftDown, this);

    notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_TOP, "notebook");
    pages = std::make_unique<GenomePages>(notebook, *this,
                                          [this](PanelKind kind) { menuBar->ShowNameListItemsFor(kind); });
    ListenToGenomeEdits();
    FitInsideWorkArea(this);
    // Fits the menus to the first page now, without waiting for a page change.
    UpdateNameListMenuItems(0);

    // Every command is there before the first open, whose outcome may reach for any of them.
    commands = std::make_unique<WindowCommands>(
        *this, session, *notebook, *pages, [this] { return GenomeDialogStartFolder(); }, chromosomeMapDialog,
        crossoverWindow);
    Bind(wxEVT_MENU, &MainWindow::OnFileNewWindow, this, IdFileNewWindow);
    Bind(wxEVT_MENU, &MainWindow::OnFileOpen, this, IdFileOpen);
    Bind(wxEVT_MENU, &MainWindow::OnSave, this, IdFileSave);
    Bind(wxEVT_UPDATE_UI, &MainWindow::OnUpdateSave, this, IdFileSave);
    Bind(wxEVT_MENU, &MainWindow::OnSaveAs, this, IdFileSaveAs);
    Bind(wxEVT_MENU, &MainWindow::OnFileRevert, this, IdFileRevert);
    Bind(wxEVT_MENU, &MainWindow::OnFileCloseWindow, this, IdFileClose);
    Bind(wxEVT_MENU, &MainWindow::OnFileExit, this, wxID_EXIT);
    Bind(wxEVT_CLOSE_WINDOW, &MainWindow::OnClose, this);

    if (!path.empty())
        OpenFile(path, liveGenome, wxString());
    else
        session.OfferUntitledRecovery(CaptionSettings());
    UpdateTitle();
    UpdateStatusBar();
}

// wxFrame calls this from CreateStatusBar, so the constructor's status bar is made here.
wxStatusBar* MainWindow::OnCreateStatusBar(int fields, long style, wxWindowID id, const wxString& name)
{
    return StatusBarPaintedWithWindow::Create(this, fields, style, id, name);
}

// The order matters: background work stops first, then the dialogs and tool windows close, then
// the pages go, and the history and genome are released after those that use them.
MainWindow::~MainWindow()
{
    pages->StopDeferredRefresh();
    session.WaitForLoad();
    progressDialog.reset();
    session.DeleteAutoSaveFiles();

    geneDialogManager->SetGenome(nullptr);
    geneDialogManager->CloseAll();
    // The keys are copied while the brain dialogs are still open, because they are needed after
    // CloseAll to unregister the same genes from the gene dialog manager.
    const std::vector<std::uint64_t> brainDialogs = brainDialogManager->GetGeneKeys();
    brainDialogManager->SetGenome(nullptr);
    brainDialogManager->CloseAll();
    for (std::uint64_t key : brainDialogs)
        geneDialogManager->UnregisterGene(key);
    if (chromosomeMapDialog)
    {
        // The forced close gives the dialog no veto.
        chromosomeMapDialog->Close(true);
        chromosomeMapDialog = nullptr;
    }
    if (crossoverWindow)
    {
        // The link back to this window is cut before Destroy, since wxWidgets may delete a
        // top-level window only later, when this one is already gone.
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
    // After an ordinary close OnClose has already done this; the call here covers a window
    // destroyed without a close event.
    if (auto* app = Application())
        app->RemoveMainWindow(this);

    session.ReleaseHistory();
    pages.reset();
    dialogCacheManager.reset();
    geneDialogManager.reset();
    brainDialogManager.reset();
    session.Document().ReleaseGenome();
}

SettingsView* MainWindow::GetSettings() const
{
    ApplicationServices* app = Application();
    return app ? app->GetPreferences() : nullptr;
}

void MainWindow::OnClose(wxCloseEvent& event)
{
    // wxWidgets allows Veto only on a close event that can be vetoed, hence the test.
    const auto refuse = [&event]()
    {
        if (event.CanVeto())
            event.Veto();
    };
    // The questions run in order and stop at the first refusal: someone who keeps unapplied edits
    // open is not asked about saving, nor about unsaved names.
    if (!ConfirmDroppingUnappliedEdits(*this) || !ConfirmDiscardChanges("Save changes before closing?"))
    {
        refuse();
        return;
    }
    if (!pages->AskAboutUnsavedNames())
    {
        refuse();
        return;
    }
    // Destroy only schedules the deletion of a frame, so the window leaves the list now and is not
    // found there in the meantime.
    if (auto* app = Application())
        app->RemoveMainWindow(this);
    Destroy();
}

wxWindow* MainWindow::GetPage(PanelKind kind) const
{
    return pages->GetPage(kind);
}

void MainWindow::ApplyPanelLayout()
{
    pages->ApplyPanelLayout();
}

// Null before the pages are built and after they are released, so callers test the result.
GeneEditorPanel* MainWindow::GetGeneList() const
{
    return pages ? pages->GeneEditor() : nullptr;
}

void MainWindow::SelectGeneInList(std::size_t position)
{
    if (GeneEditorPanel* list = GetGeneList())
        list->SelectGeneAtIndex(position);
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

// Only stores the positions for later use; both start at -1.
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
    // The pointers are converted one by one because PageHost is a second base of MainWindow, and
    // its address within the object can differ from the window's.
    return std::vector<PageHost*>(windows.begin(), windows.end());
}

PageHost* OpenGenomeWindow(const wxString& path, bool isLiveGenome)
{
    ApplicationServices* application = Application();
    return application ? application->OpenWindow(path, isLiveGenome) : nullptr;
}

// The moniker is set once OpenWindow has returned a window; with a null result it is dropped.
PageHost* OpenWaitingEggWindow(const wxString& path, const std::string& moniker, int game)
{
    ApplicationServices* application = Application();
    MainWindow* window = application ? application->OpenWindow(path, true) : nullptr;
    if (window)
        window->SetLiveMoniker(moniker, game);
    return window;
}

void MainWindow::ApplyKeybindings()
{
    menuBar->ApplyKeybindings();
}

void MainWindow::UpdateNameListMenuItems(int pageIndex)
{
    menuBar->ShowNameListItemsFor(pages->KindOfPageIndex(pageIndex));
}

void MainWindow::RefreshRecentFilesMenu()
{
    // The cover page shows the recent files too, so it is refilled along with the menu.
    if (pages->Cover())
        pages->Cover()->PopulateRecentFiles();
    menuBar->RecentFiles().Refresh();
}

void ClearEveryWindowsRecentFiles()
{
    ApplicationServices* app = Application();
    if (!app || !app->GetPreferences())
        return;
    // The list is emptied and saved before the windows refresh. Without an application or
    // preferences nothing changes.
    app->GetPreferences()->recentFiles.clear();
    app->SavePreferences();
    RefreshEveryWindowsRecentFiles();
}

void RefreshEveryWindowsRecentFiles()
{
    ApplicationServices* app = Application();
    if (!app)
        return;
    // A window may close while it refreshes, so walk a copy.
    const std::vector<MainWindow*> windows = app->GetMainWindows();
    for (MainWindow* window : windows)
        window->RefreshRecentFilesMenu();
}

void MainWindow::RebuildGenesMenu()
{
    menuBar->Genes().Rebuild();
}

void MainWindow::ShowGeneEditorPage()
{
    pages->ShowPage(PanelKind::GeneEditor);
}

void MainWindow::CrossoverWindowClosed(CrossoverWindow* window)
{
    // Clears the pointer only for the window it holds, so a late notice from an earlier crossover
    // window cannot drop a newer one.
    if (crossoverWindow == window)
        crossoverWindow = nullptr;
}

// --- Genome edited ---

void MainWindow::ListenToGenomeEdits()
{
    // Each part hears every edit once, in this order: the dialogs, the pages (whose refresh may
    // rebuild the gene list and select all its rows), the gene list (its rows and selection), the
    // window (its title, status line, Genes menu and, once the list has its selection, warnings).
    session.AddEditListener([this](const GenomeEdit& edit) { geneDialogManager->OnGenomeEdited(edit); });
    session.AddEditListener([this](const GenomeEdit& edit) { brainDialogManager->OnGenomeEdited(edit); });
    session.AddEditListener(
        [this](const GenomeEdit& edit)
        {
            // The listener stays registered while the destructor runs, when the pages may already
            // be released.
            if (pages)
                pages->OnGenomeEdited(edit);
        });
    session.AddEditListener(
        [this](const GenomeEdit& edit)
        {
            if (GeneEditorPanel* list = GetGeneList())
                list->OnGenomeEdited(edit);
        });
    session.AddEditListener([this](const GenomeEdit& edit) { OnGenomeEdited(edit); });
}

void MainWindow::OnGenomeEdited(const GenomeEdit& edit)
{
    // Decides from the edit which parts are stale, so an edit that changes only the title leaves
    // the map, status line and Genes menu alone.
    const WindowCatchUp catchUp = WindowCatchUpOf(edit);
    if (catchUp.retitle)
        UpdateTitle();
    if (catchUp.refreshPages || catchUp.relabelGenes)
    {
        if (chromosomeMapDialog)
            chromosomeMapDialog->OnGenomeChanged(GetGenome());
        UpdateStatusBar();
    }
    if (catchUp.rebuildGenesMenu)
        RebuildGenesMenu();
    // Warnings come last, when the title, map, status line and menu are already current. Two
    // warnings give two messages, in the edit's order.
    for (const std::string& warning : edit.warnings)
        ShowWarning(warning);
}
