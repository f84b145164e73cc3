/*
 * Runs a comparison between two genome sources and shows the outcome on a summary and a details
 * page. Each run prepares both sources, settles which genome inside a container is meant, loads
 * what is not already in memory, and moves both genomes into the shared result that the pages read
 * through the host interface. The filtered differences are cached, and whatever changes the result
 * or a hide option must mark that cache stale before the views are rebuilt. A run pumps events
 * while it works, so a busy flag blocks a second run and postpones closing. Digests recorded after
 * each run decide later whether a gene position still fits the genome it is opened in.
 */
#include "ui/comparison/ComparisonWindow.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/control.h>
#include <wx/dataview.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include "analysis/GenomeDigest.h"
#include "model/GameVersion.h"
#include "model/Genome.h"
#include "ui/ApplicationAccess.h"
#include "ui/DpiScaling.h"
#include "ui/GenomeFileKinds.h"
#include "ui/PageHost.h"
#include "ui/ProgressDialog.h"
#include "ui/Prompt.h"
#include "ui/SelectGenomeFileDialog.h"
#include "ui/WorkArea.h"
#include "ui/comparison/ComparisonDetailsView.h"
#include "ui/comparison/ComparisonSummaryView.h"
#include "ui/controls/StatusBarPaintedWithWindow.h"
#include "utils/BuildSettings.h"
#include "view/ContainerGenomeSource.h"
#include "view/GenomeDocument.h"
#include "view/GenomeFileRead.h"
#include "view/ProgressPacing.h"
#include "view/comparison/ComparisonViews.h"

namespace
{

wxString SideWord(bool leftSide, bool capital)
{
    return leftSide ? (capital ? "Left" : "left") : (capital ? "Right" : "right");
}

// The annotations are copied in a step of their own after the clone, so that the copy carries them
// along with the genes.
std::unique_ptr<Genome> CopyWithAnnotations(const Genome& genome)
{
    std::unique_ptr<Genome> copy = genome.Clone();
    copy->CopyAnnotationsFrom(genome);
    return copy;
}

} // namespace

ComparisonWindow::ComparisonWindow(wxWindow* parent, const wxString& leftPath, const wxString& rightPath,
                                   bool leftIsLive, bool rightIsLive)
    : wxFrame(parent, wxID_ANY, "Gene Compare", wxDefaultPosition, ScaleSizeForDpi(wxSize(1200, 800), parent),
              wxDEFAULT_FRAME_STYLE, "frame")
{
    left.path = leftPath;
    left.isLiveCreature = leftIsLive;
    right.path = rightPath;
    right.isLiveCreature = rightIsLive;
    InitializeAndCompare();
}

// Only the frame is recorded for the left side; PrepareSource fills in its path, genome name and
// live mark from the window's document. The frame has no parent, so it is not tied to the compared
// window's lifetime.
ComparisonWindow::ComparisonWindow(PageHost& leftWindow, const wxString& rightPath, bool rightIsLive)
    : wxFrame(nullptr, wxID_ANY, "Gene Compare", wxDefaultPosition, ScaleSizeForDpi(wxSize(1200, 800)),
              wxDEFAULT_FRAME_STYLE, "frame")
{
    left.frame = leftWindow.GetFrame();
    right.path = rightPath;
    right.isLiveCreature = rightIsLive;
    InitializeAndCompare();
}

// Does nothing when the frame is not a genome window. The new window is not deleted here: it
// destroys itself when it closes.
void ComparisonWindow::OpenAgainstWindow(wxWindow* frame, const wxString& rightPath, bool rightIsLive)
{
    if (auto* window = dynamic_cast<PageHost*>(frame))
        (new ComparisonWindow(*window, rightPath, rightIsLive))->ShowUnlessClosed();
}

// The constructor already runs the comparison, which can end by closing the window. Destroy defers
// the deletion of a frame, so the flag can still be read here, and a window on its way out is not
// shown.
void ComparisonWindow::ShowUnlessClosed()
{
    if (!closing)
        Show();
}

// The shared second half of both constructors; the sources must be set first, because the
// comparison runs before this returns.
void ComparisonWindow::InitializeAndCompare()
{
    Bind(wxEVT_CLOSE_WINDOW, &ComparisonWindow::OnClose, this);
    // Two ids in a Bind call form an inclusive range, here and below. The ids of each pair must be
    // adjacent and in this order, or the handler would also receive the ids between them or miss
    // its own.
    Bind(wxEVT_MENU, &ComparisonWindow::OnExport, this, IdCompareExportHtml, IdCompareExportCsv);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, wxID_CLOSE);
    Bind(wxEVT_MENU, &ComparisonWindow::OnHideOption, this, IdCompareHidePositionOnly,
         IdCompareHideBrainUpdateTime);
    // The check boxes share their ids with the menu's check items, so one handler serves both and
    // needs no translation.
    Bind(wxEVT_CHECKBOX, &ComparisonWindow::OnHideOption, this, IdCompareHidePositionOnly,
         IdCompareHideBrainUpdateTime);
    Bind(wxEVT_MENU, &ComparisonWindow::OnOpenGenome, this, IdCompareOpenLeftGenome,
         IdCompareOpenRightGenome);
    Bind(wxEVT_MENU, &ComparisonWindow::OnOpenIn, this, IdCompareOpenInLeft, IdCompareOpenInRight);
    Bind(wxEVT_BUTTON, &ComparisonWindow::OnOpenIn, this, IdCompareOpenInLeftButton,
         IdCompareOpenInRightButton);
    Bind(wxEVT_UPDATE_UI, &ComparisonWindow::OnUpdateOpenInButton, this, IdCompareOpenInLeftButton,
         IdCompareOpenInRightButton);
    Bind(wxEVT_MENU, &ComparisonWindow::OnRefresh, this, IdCompareRefresh);
    Bind(wxEVT_BUTTON, &ComparisonWindow::OnRefresh, this, IdCompareRefresh);
    Bind(wxEVT_MENU, &ComparisonWindow::OnSwap, this, IdCompareSwap);
    Bind(wxEVT_MENU, &ComparisonWindow::OnLoadCaptions, this, IdCompareLoadLeftCaptions,
         IdCompareLoadRightCaptions);
    Bind(wxEVT_MENU, &ComparisonWindow::OnClearCaptionOverrides, this, IdCompareClearCaptionOverrides);

    // The menus, status line, toolbar and pages are built before the comparison, which writes to
    // the status line and fills the pages.
    BuildMenuBar();
    BuildStatusLine();
    BuildToolbar();
    BuildNotebook();
    UpdateOpenButtonLabels();
    LoadAndCompare();
    // A version mismatch, or a close asked for during the run, has already destroyed the window,
    // so there is nothing left to place.
    if (closing)
        return;
    Centre(wxBOTH);
    FitInsideWorkArea(this);
    Bind(wxEVT_SHOW,
         [this](wxShowEvent& event)
         {
             event.Skip();
             // The extra size event is queued until the show event has been handled, so the layout
             // runs on a window that is really visible. Skip lets the normal handling go on as
             // well.
             if (event.IsShown())
                 CallAfter([this]() { SendSizeEvent(); });
         });
}

void ComparisonWindow::BuildMenuBar()
{
    auto* file = new wxMenu;
    file->Append(IdCompareExportHtml, "Export as &HTML...\tCtrl+H", "Export comparison to HTML file");
    file->Append(IdCompareExportCsv, "Export as &CSV...\tCtrl+C", "Export comparison to CSV file");
    file->AppendSeparator();
    file->Append(wxID_CLOSE, "&Close\tCtrl+W", "Close comparison window");
    auto* view = new wxMenu;
    view->Append(IdCompareRefresh, "&Refresh Comparison\tF5", "Re-run the comparison");
    view->Append(IdCompareSwap, "&Swap Left and Right Genomes", "Swap the left and right genomes");
    view->AppendSeparator();
    view->AppendCheckItem(IdCompareHidePositionOnly, "Hide &Position-Only Changes",
                          "Hide genes with only position changes");
    view->AppendCheckItem(IdCompareHideBrainUpdateTime, "Hide &Brain Update Time Changes",
                          "Hide brain lobe and tract update time fields");
    view->AppendSeparator();
    view->Append(IdCompareOpenLeftGenome, "Open &Left Genome\tCtrl+L", "Open left genome in main window");
    view->Append(IdCompareOpenRightGenome, "Open &Right Genome\tCtrl+R", "Open right genome in main window");
    auto* captions = new wxMenu;
    captions->Append(IdCompareLoadLeftCaptions, "Load &Left Captions...",
                     "Attach a .gno caption file to the left genome");
    captions->Append(IdCompareLoadRightCaptions, "Load &Right Captions...",
                     "Attach a .gno caption file to the right genome");
    captions->AppendSeparator();
    captions->Append(IdCompareClearCaptionOverrides, "&Clear Caption Overrides",
                     "Revert both genomes to their automatic/default captions");
    auto* bar = new wxMenuBar;
    bar->Append(file, "&File");
    bar->Append(view, "&View");
    bar->Append(captions, "&Captions");
    SetMenuBar(bar);
}

// CreateStatusBar calls this hook, which is how the window gets its own kind of status bar.
wxStatusBar* ComparisonWindow::OnCreateStatusBar(int fields, long style, wxWindowID id, const wxString& name)
{
    return StatusBarPaintedWithWindow::Create(this, fields, style, id, name);
}

void ComparisonWindow::BuildStatusLine()
{
    wxStatusBar* status = CreateStatusBar(2, wxSTB_DEFAULT_STYLE, wxID_ANY, "status_line");
    // The negative width takes the space left over, for the comparison status; the similarity text
    // gets a fixed 200.
    const int widths[] = {-1, 200};
    status->SetStatusWidths(2, widths);
    SetStatusText("Ready", 0);
}

void ComparisonWindow::BuildToolbar()
{
    wxToolBar* toolbar = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT | wxTB_TEXT, wxID_ANY, "toolbar");
    toolbar->SetToolSeparation(FromDIP(5));
    // These buttons have ids apart from the menu commands, because OnOpenIn treats the two
    // differently: a menu event carries a gene position, a button press does not.
    openLeftButton = new wxButton(toolbar, IdCompareOpenInLeftButton, "Open in Left Genome");
    openRightButton = new wxButton(toolbar, IdCompareOpenInRightButton, "Open in Right Genome");
    toolbar->AddControl(openLeftButton);
    toolbar->AddControl(openRightButton);
    toolbar->AddSeparator();
    // The options sit in one plain control, so the toolbar places them as a single item while the
    // sizer arranges them inside. It is fitted before being added, so that the toolbar gets its
    // final size.
    auto* options = new wxControl(toolbar, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                  wxDefaultValidator, "control");
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    hidePositionBox = new wxCheckBox(options, IdCompareHidePositionOnly, "Hide position-only changes");
    hidePositionBox->SetValue(hidePositionOnly);
    hideUpdateTimeBox =
        new wxCheckBox(options, IdCompareHideBrainUpdateTime, "Hide brain update time changes");
    hideUpdateTimeBox->SetValue(hideBrainUpdateTime);
    sizer->Add(hidePositionBox, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(10));
    sizer->Add(hideUpdateTimeBox, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(10));
    sizer->Add(new wxButton(options, IdCompareRefresh, "Refresh"), 0, wxALIGN_CENTER_VERTICAL);
    options->SetSizerAndFit(sizer);
    toolbar->AddControl(options);
    toolbar->Realize();
}

void ComparisonWindow::BuildNotebook()
{
    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxTAB_TRAVERSAL | wxBORDER_NONE, "panel");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    notebook = new wxNotebook(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "notebook");
    summaryView = new ComparisonSummaryView(notebook, this);
    detailsView = new ComparisonDetailsView(notebook, this);
    // SelectedDifference relies on this page order: Summary is 0 and Details is 1.
    notebook->AddPage(summaryView, "Summary", true);
    notebook->AddPage(detailsView, "Details");
    sizer->Add(notebook, 1, wxEXPAND | wxALL, FromDIP(5));
    panel->SetSizer(sizer);
}

void ComparisonWindow::UpdateOpenButtonLabels()
{
    const auto [leftLabel, rightLabel] = OpenCommandLabels(GeneCompareOpenMode());
    openLeftButton->SetLabel(leftLabel);
    openRightButton->SetLabel(rightLabel);
    // New labels may need another width, so the toolbar is laid out again.
    if (wxToolBar* toolbar = GetToolBar())
        toolbar->Realize();
}

// Brings a source up to date before a run. True with a genome means it came from a window or its
// snapshot; true without one means the file still has to be loaded. False means the user has been
// told why the run cannot start.
bool ComparisonWindow::PrepareSource(ComparisonSource& source, bool isLeft, std::unique_ptr<Genome>& genome)
{
    genome.reset();
    PageHost* window = source.GetWindow();
    if (window && window->GetDocument().GetGenome())
    {
        const GenomeDocument& document = window->GetDocument().document;
        // The path, name and live mark are read again on each run, since the window may by now
        // show another file or have been saved under another name.
        source.path = wxString::FromUTF8(document.GetShownPath());
        source.genomeName = wxString::FromUTF8(document.GetContainerGenomeName());
        source.isLiveCreature = document.IsLiveGenome();
        source.snapshot = CopyWithAnnotations(*window->GetDocument().GetGenome());
    }
    // The snapshot may be fresh from the window or left from an earlier run. The second case keeps
    // Refresh working after the window has closed.
    if (source.snapshot)
    {
        // A genome without a path counts as changed, and the file digest is then not computed.
        // Otherwise the digests of the snapshot and of the file decide: equal means saved,
        // different means unsaved changes.
        source.hasUnsavedChanges =
            source.path.empty() ||
            ComputeGenomeDigest(source.snapshot.get()) !=
                ComputeGenomeFileDigest(PathBytes(source.path), PathBytes(source.genomeName));
        // The comparison takes ownership of the genome it is given, so it gets a second copy and
        // the snapshot stays for the next refresh.
        genome = CopyWithAnnotations(*source.snapshot);
        return true;
    }
    // Reached when the window is open but has no genome and no earlier run left a snapshot.
    if (window)
    {
        ShowMessageBox(this, "Genome Not Available",
                       "That window's genome is no longer available for comparison.", PromptIcon::Error);
        return false;
    }
    if (wxFileExists(source.path))
        return true;
    ShowMessageBox(this, "File Not Found", SideWord(isLeft, true) + " genome file not found:\n" + source.path,
                   PromptIcon::Error);
    return false;
}

// Settles which genome a container file stands for. A plain genome file passes straight through,
// an .egg only gets its name set, and an .agents file is also read here, with the outcome handed
// over in taken. False means the user cancelled or has seen a message.
bool ComparisonWindow::ResolveSourcePath(ComparisonSource& source, std::optional<GenomeFileRead>& taken)
{
    taken.reset();
    const ContainerGenomeSource& containers = GetContainerGenomeSource();
    std::string error;
    if (HasEndingIgnoringCase(source.path, ".egg"))
    {
        // The egg's mother is compared; its first label names it.
        std::vector<std::string> labels;
        const bool read = containers.listEggGenomes(error, PathBytes(source.path), labels);
        // An .egg that cannot be listed, or lists nothing, gets an empty name and still passes, so
        // a real failure surfaces at the loading step.
        source.genomeName = read && !labels.empty() ? wxString::FromUTF8(labels.front()) : wxString();
        return true;
    }
    if (!HasEndingIgnoringCase(source.path, ".agents"))
        return true;
    std::vector<std::string> names;
    if (!containers.listAgentsGenomes(error, PathBytes(source.path), names))
    {
        ShowMessageBox(this, "Error", "Failed to read .agents file: " + FromEightBitText(error),
                       PromptIcon::Error);
        return false;
    }
    if (names.empty())
    {
        ShowMessageBox(this, "No Genomes Found",
                       "No genome files (.gen) found in this .agents file:\n" + source.path,
                       PromptIcon::Warning);
        return false;
    }
    std::string chosen;
    const std::string wanted = source.genomeName.utf8_string();
    // A name settled earlier is used again while the container still has it. With two genomes
    // inside, the first run asks, and a refresh goes straight to the one chosen.
    if (!wanted.empty() && std::find(names.begin(), names.end(), wanted) != names.end())
        chosen = wanted;
    else if (names.size() == 1)
        chosen = names.front();
    else
    {
        SelectGenomeFileDialog dialog(this, names);
        dialog.SetTitle("Select Genome from " + wxFileName(source.path).GetFullName());
        // Cancelling ends the run without a message, and the results already on show stay.
        if (GetPrompt().ShowModalDialog(dialog) != wxID_OK || dialog.GetChosenName().empty())
            return false;
        chosen = dialog.GetChosenName();
    }
    GenomeFileRead read =
        ReadGenomeFromFile(PathBytes(source.path), chosen, {GenomeReadCaptions::BesideFile});
    // A missing genome is reported here only when genesUnread is not set; otherwise the read is
    // passed on for LoadSourceGenome to deal with.
    if (!read.genome && !read.genesUnread)
    {
        ShowMessageBox(this, "Error",
                       "Failed to extract genome from .agents file: " + FromEightBitText(read.problem),
                       PromptIcon::Error);
        return false;
    }
    // The name is stored after the extraction has worked, so a failed attempt leaves the earlier
    // choice in place.
    source.genomeName = wxString::FromUTF8(chosen);
    taken = std::move(read);
    return true;
}

void ComparisonWindow::ReportLoadFailure(bool leftSide)
{
    ShowMessageBox(this, "Genome Load Error",
                   "Failed to load " + SideWord(leftSide, false) + " genome file:\n" +
                       (leftSide ? left : right).path +
                       "\n\nThe file may be corrupted or in an invalid format.",
                   PromptIcon::Error);
}

// Runs one comparison from sources to views. An early return or a failed load leaves the previous
// result and views as they were, because the result is replaced only once both genomes are loaded.
void ComparisonWindow::LoadAndCompare()
{
    // The yields below dispatch waiting events, so a command could arrive here again while a run
    // is still on the stack.
    if (busy)
        return;
    std::unique_ptr<Genome> leftGenome;
    std::unique_ptr<Genome> rightGenome;
    if (!PrepareSource(left, true, leftGenome) || !PrepareSource(right, false, rightGenome))
        return;
    std::optional<GenomeFileRead> leftTaken;
    std::optional<GenomeFileRead> rightTaken;
    // Questions about containers are asked before the progress box appears, because the other
    // windows are disabled while it is working. A side that already has its genome from a window
    // is not resolved.
    if (!leftGenome && !ResolveSourcePath(left, leftTaken))
        return;
    if (!rightGenome && !ResolveSourcePath(right, rightTaken))
        return;

    auto progress = std::make_unique<ProgressDialog>(this, "Comparing Genomes");
    progress->SetMessage("Loading genomes...");
    progress->Pulse();
    progress->Show();
    // While this is set, OnClose records the request instead of destroying the window whose code
    // is running.
    busy = true;
    bool compared = false;
    {
        // The inner block limits the disabler's life: the other windows work again before the
        // close and the message boxes that follow it.
        wxWindowDisabler disabler(progress.get());
        wxYield();
        bool loaded = true;
        for (bool leftSide : {true, false})
        {
            std::unique_ptr<Genome>& genome = leftSide ? leftGenome : rightGenome;
            // Genomes copied from a window are already in memory and need no loading.
            if (genome)
                continue;
            progress->SetMessage(leftSide ? "Loading left genome..." : "Loading right genome...");
            wxYield();
            if (!LoadSourceGenome(leftSide ? left : right, std::move(leftSide ? leftTaken : rightTaken),
                                  genome))
            {
                // The progress box is hidden first, so that it does not stand beside the error
                // message.
                progress->Hide();
                loaded = false;
                ReportLoadFailure(leftSide);
                break;
            }
        }
        if (loaded)
        {
            progress->SetMessage("Comparing genomes...");
            wxYield();
            ProgressDialog* dialog = progress.get();
            // The box has just been repainted: the engine's reports show at the pacing's rate.
            comparer.progressCallback =
                [dialog, pacing = ProgressPacing()](std::int32_t current, std::int32_t total,
                                                    const std::string& message) mutable
            {
                // Reports that come too soon are skipped, which saves a repaint and a yield for
                // each. The pacing object lives inside the callback, so it remembers its timing
                // from one report to the next.
                if (!pacing.ShouldShow())
                    return true;
                dialog->SetMessage(wxString::FromUTF8(message));
                // With a total of 0 there is no fraction to show, so only the message changes.
                if (total > 0)
                    dialog->SetProgress(current, total);
                wxYield();
                return true;
            };
            const std::string rightName = GetSourceDisplayName(right, true).utf8_string();
            const std::string leftName = GetSourceDisplayName(left, true).utf8_string();
            // Both genomes are moved into the comparison; from here on they are reached through
            // result, not through the local pointers.
            result =
                comparer.CompareGenomes(std::move(leftGenome), leftName, std::move(rightGenome), rightName);
            // The callback holds a plain pointer to the progress box, so it is dropped before the
            // box goes away.
            comparer.progressCallback = nullptr;
            compared = true;
        }
    }
    busy = false;
    // Carries out a close that OnClose put off. The busy flag is already down, so this Close goes
    // through to Destroy.
    if (closeRequested)
    {
        progress->Hide();
        Close();
        compared = false;
    }
    else if (compared)
    {
        const GameVersion* leftVersion = result.leftGenome ? result.leftGenome->GetGameVersion() : nullptr;
        const GameVersion* rightVersion = result.rightGenome ? result.rightGenome->GetGameVersion() : nullptr;
        // Compared only when both versions are known; if one is missing, the result is shown.
        // Version numbers 1 and 3, for instance, end in the message and a closed window, while 3
        // and 3 go on.
        if (leftVersion && rightVersion &&
            leftVersion->GetVersionNumber() != rightVersion->GetVersionNumber())
        {
            progress->Hide();
            ShowMessageBox(this, "Version Mismatch",
                           "Choose two genomes from the same game version.\n\nThe left genome is from " +
                               wxString::FromUTF8(leftVersion->GetDisplayName()) +
                               " and the right genome is from " +
                               wxString::FromUTF8(rightVersion->GetDisplayName()) + ".",
                           PromptIcon::Error);
            Close();
        }
        else
        {
            // Fingerprints of what was actually compared. OpenGeneFromSource checks them before it
            // trusts a gene position.
            left.digest = ComputeGenomeDigest(result.leftGenome.get());
            right.digest = ComputeGenomeDigest(result.rightGenome.get());
            // The cache must be stale before RebuildViews, since the pages fetch the filtered list
            // from there and would otherwise show the previous run.
            filteredValid = false;
            ApplyCaptionOverrides();
            UpdateTitle();
            UpdateStatusLine();
            // The progress box stays up until the views can be used.
            RebuildViews();
            Layout();
        }
    }
    progress->Hide();
    // Repaints the windows on show, this one and the application's others, once the progress box
    // no longer covers them.
    for (wxWindow* window : wxTopLevelWindows)
        if (window->IsShown())
            window->Refresh();
    progress.reset();
}

// Filters on demand and keeps the list until filteredValid is cleared. A later refill changes the
// same vector, so a caller that needs stable rows must copy them, as the summary page does.
const std::vector<GeneDifference>& ComparisonWindow::GetFilteredDifferences()
{
    if (!filteredValid)
    {
        filteredDifferences = result.FilterDifferences(hidePositionOnly, hideBrainUpdateTime);
        filteredValid = true;
    }
    return filteredDifferences;
}

// A run puts new genomes into result, so caption files the user attached earlier have to be
// applied again each time. Sides without an override keep the captions they were loaded with.
void ComparisonWindow::ApplyCaptionOverrides()
{
    for (bool leftSide : {true, false})
    {
        const ComparisonSource& source = leftSide ? left : right;
        Genome* genome = (leftSide ? result.leftGenome : result.rightGenome).get();
        if (source.captionOverridePath.empty() || !genome)
            continue;
        ReplaceGenomeCaptions(*genome, PathBytes(source.captionOverridePath));
    }
}

// Attaches captions to the genome already in result, so no new comparison is needed, only a
// rebuild of the views. The path is remembered after it has loaded, which leaves an earlier
// override in place when the new file fails.
void ComparisonWindow::LoadCaptions(bool leftSide)
{
    Genome* genome = (leftSide ? result.leftGenome : result.rightGenome).get();
    if (!genome)
    {
        ShowMessageBox(this, "No Genome", "That genome failed to load, so captions can't be attached.",
                       PromptIcon::Information);
        return;
    }
    FileChoice choice;
    choice.parent = this;
    choice.message =
        leftSide ? "Choose captions for the left genome" : "Choose captions for the right genome";
    choice.wildcard = "Caption files (*.gno)|*.gno|All files (*.*)|*.*";
    const wxString path = GetPrompt().ChooseFile(choice);
    if (path.empty())
        return;
    if (!ReplaceGenomeCaptions(*genome, PathBytes(path)))
    {
        ShowMessageBox(this, "Error", "Failed to load the selected captions file.", PromptIcon::Error);
        return;
    }
    (leftSide ? left : right).captionOverridePath = path;
    UpdateStatusLine();
    RebuildViews();
}

void ComparisonWindow::UpdateTitle()
{
    SetTitle("Gene Compare - " + GetSourceDisplayName(left, false) + " vs " +
             GetSourceDisplayName(right, false));
}

void ComparisonWindow::UpdateStatusLine()
{
    SetStatusText(wxString::FromUTF8(FormatComparisonStatus(result)), 0);
    SetStatusText(wxString::FromUTF8(FormatSimilarity(result)), 1);
}

void ComparisonWindow::RebuildViews()
{
    summaryView->Freeze();
    detailsView->Freeze();
    // Both pages are rebuilt while frozen, so the user does not see them half filled.
    detailsView->RebuildRows();
    summaryView->RefreshDifferences();
    detailsView->Thaw();
    summaryView->Thaw();
    notebook->Layout();
}

// Keeps the option, its check box and its menu item in step, whichever of the two was clicked.
// Setting them from code sends no command event, so the handler is not entered again.
void ComparisonWindow::SetHideOption(bool& option, int id, bool value)
{
    option = value;
    (id == IdCompareHidePositionOnly ? hidePositionBox : hideUpdateTimeBox)->SetValue(value);
    GetMenuBar()->Check(id, value);
    // The new option changes which differences pass, so the list is filtered again when the views
    // ask for it.
    filteredValid = false;
    RebuildViews();
}

void ComparisonWindow::OnHideOption(wxCommandEvent& event)
{
    const bool positions = event.GetId() == IdCompareHidePositionOnly;
    SetHideOption(positions ? hidePositionOnly : hideBrainUpdateTime, event.GetId(), event.IsChecked());
}

void ComparisonWindow::OnExport(wxCommandEvent& event)
{
    const bool html = event.GetId() == IdCompareExportHtml;
    FileChoice choice;
    choice.parent = this;
    choice.save = true;
    choice.message = html ? "Export as HTML" : "Export as CSV";
    choice.wildcard = html ? "HTML files (*.html)|*.html" : "CSV files (*.csv)|*.csv";
    const wxString path = GetPrompt().ChooseFile(choice);
    if (path.empty())
        return;
    // The HTML report is given the filtered differences and both hide options; the CSV export is
    // given the path alone and works from the result itself.
    const bool saved = html ? result.ExportHtml(GetFilteredDifferences(), hidePositionOnly,
                                                hideBrainUpdateTime, HomePageUrl, PathBytes(path))
                            : result.ExportCsv(PathBytes(path));
    if (saved)
        ShowMessageBox(nullptr, "Export Complete", "Comparison report saved.", PromptIcon::Information);
    else
        ShowMessageBox(nullptr, "Export Error", "Failed to export comparison", PromptIcon::Error);
}

void ComparisonWindow::OnRefresh(wxCommandEvent&)
{
    LoadAndCompare();
}

// Whole sources change sides, with their snapshots and caption overrides. The comparison is then
// run again, because the result itself is tied to left and right.
void ComparisonWindow::OnSwap(wxCommandEvent&)
{
    std::swap(left, right);
    filteredValid = false;
    UpdateOpenButtonLabels();
    LoadAndCompare();
}

void ComparisonWindow::OnLoadCaptions(wxCommandEvent& event)
{
    LoadCaptions(event.GetId() == IdCompareLoadLeftCaptions);
}

void ComparisonWindow::OnClearCaptionOverrides(wxCommandEvent&)
{
    // Without an override there is nothing to undo, and the run is saved. Otherwise the genomes
    // are prepared afresh, which brings back the captions they had before the override.
    if (left.captionOverridePath.empty() && right.captionOverridePath.empty())
        return;
    left.captionOverridePath.clear();
    right.captionOverridePath.clear();
    LoadAndCompare();
}

// An open source window is only raised. A closed window whose genome was never saved has no file
// to open, so that case ends in a message; the rest open through the application's top window.
void ComparisonWindow::OpenWholeGenome(bool leftSide)
{
    const ComparisonSource& source = leftSide ? left : right;
    if (PageHost* window = source.GetWindow())
    {
        window->GetFrame()->Raise();
        return;
    }
    if (ReportClosedUntitledSource(this, source))
        return;
    // A live creature's genome stays marked, so that no window saves over the creature's file.
    if (auto* window = dynamic_cast<PageHost*>(wxTheApp->GetTopWindow()))
        window->OpenFile(source.path, source.isLiveCreature, source.genomeName);
}

void ComparisonWindow::OnOpenGenome(wxCommandEvent& event)
{
    OpenWholeGenome(event.GetId() == IdCompareOpenLeftGenome);
}

// Answers for the page in front, so the two pages can have different genes selected. Null when
// nothing is selected there.
const GeneDifference* ComparisonWindow::SelectedDifference() const
{
    switch (notebook->GetSelection())
    {
    case 0:
        return summaryView->GetSelectedDifference();
    case 1:
        return detailsView->GetSelectedDifference();
    default:
        return nullptr;
    }
}

// The selected gene wins over the position argument. With a selection at left 12 and right -1, the
// left side opens gene 12, while the right side falls back to position and does nothing if that is
// negative too.
void ComparisonWindow::OpenInGenome(bool leftSide, int position)
{
    if (const GeneDifference* difference = SelectedDifference())
    {
        const std::int32_t selected = leftSide ? difference->leftPosition : difference->rightPosition;
        if (selected >= 0)
        {
            OpenGeneFromSource(leftSide ? left : right, selected);
            return;
        }
    }
    if (position >= 0)
        OpenGeneFromSource(leftSide ? left : right, position);
}

void ComparisonWindow::OnOpenIn(wxCommandEvent& event)
{
    const bool leftSide = event.GetId() == IdCompareOpenInLeft || event.GetId() == IdCompareOpenInLeftButton;
    const bool fromButton =
        event.GetId() == IdCompareOpenInLeftButton || event.GetId() == IdCompareOpenInRightButton;
    // Button states are refreshed through update events, so one may lag behind the selection; the
    // condition is checked again at the click.
    if (fromButton && !IsOpenButtonEnabled(leftSide))
        return;
    // A button has no position of its own and passes -1, which leaves the selection to decide. A
    // menu event brings its position in its integer value.
    OpenInGenome(leftSide, fromButton ? -1 : event.GetInt());
}

bool ComparisonWindow::IsOpenButtonEnabled(bool leftSide) const
{
    const GeneDifference* difference = SelectedDifference();
    // Position 0 is a valid gene; only a negative one means that this side does not have it.
    return difference && (leftSide ? difference->leftPosition : difference->rightPosition) >= 0;
}

void ComparisonWindow::OnUpdateOpenInButton(wxUpdateUIEvent& event)
{
    event.Enable(IsOpenButtonEnabled(event.GetId() == IdCompareOpenInLeftButton));
}

// A position means something only in the genome that was compared, so the digest has to match
// before a gene is opened. The source's own window is tried first, then another window showing the
// same file, then the file on disk. The first that applies decides, and a mismatch there ends in a
// message rather than a try at the next.
void ComparisonWindow::OpenGeneFromSource(const ComparisonSource& source, std::int32_t position)
{
    if (PageHost* window = source.GetWindow())
    {
        const std::string present = ComputeGenomeDigest(window->GetDocument().GetGenome());
        // An empty digest is not accepted as a match, so two missing genomes do not count as
        // equal.
        if (!present.empty() && present == source.digest)
            OpenGeneInMainWindow(*window, position);
        else
            ShowMessageBox(
                this, "Genome Changed",
                "The genome in that window has changed since this comparison was made.\n\nUse Refresh "
                "Comparison to update the results.",
                PromptIcon::Information);
        return;
    }
    if (ReportClosedUntitledSource(this, source))
        return;
    for (PageHost* window : OpenGenomeWindows())
    {
        // Both the path and the genome name are passed to the check, because one container can
        // hold several genomes.
        if (!DocumentShowsFile(window->GetDocument().document, source.path, source.genomeName))
            continue;
        const std::string present = ComputeGenomeDigest(window->GetDocument().GetGenome());
        if (!present.empty() && !source.digest.empty() && present == source.digest)
            OpenGeneInMainWindow(*window, position);
        else
            ShowMessageBox(
                this, "Genome Changed",
                "The genome open in that window no longer matches the one this comparison read.\n\n"
                "Save the genome, then use Refresh Comparison to update the results.",
                PromptIcon::Information);
        return;
    }
    // No window shows the file, so its digest is computed from disk now. A file rewritten since
    // the comparison gives another digest and leads to the message below.
    if (!source.digest.empty() &&
        source.digest == ComputeGenomeFileDigest(PathBytes(source.path), PathBytes(source.genomeName)))
    {
        OpenGenomeFileInMainWindow(source.path, source.genomeName, source.isLiveCreature, position);
        return;
    }
    ShowMessageBox(
        this, "File Changed",
        wxFileName(source.path).GetFullName() +
            " has changed since this comparison read it.\n\nUse Refresh Comparison to update the results.",
        PromptIcon::Information);
}

void ComparisonWindow::OnClose(wxCloseEvent& event)
{
    if (busy)
    {
        // The comparison still runs on this window's stack; it closes the window when it returns.
        closeRequested = true;
        if (event.CanVeto())
            event.Veto();
        return;
    }
    // Set before Destroy, because the code still running after the constructor's comparison reads
    // it to avoid placing or showing a dying window.
    closing = true;
    Destroy();
}
