/*
 * Compares each gene of a child genome with the genes of its two parents and shows the result as a
 * strip of coloured bands above a list. ShowParentMatches finds both parent files, loads them and
 * only then builds a MatchFrame, whose constructor does the whole comparison. The band, the list
 * row and the child's gene share one index, which painting, tooltips and clicks rely on through
 * rowKinds. The list alone holds the selection: a click on a band changes it there, and the list's
 * events then repaint the strip with its marker.
 */
#include "ui/crossover/MatchFrame.h"

#include <wx/dcbuffer.h>
#include <wx/filename.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "model/GameVersion.h"
#include "model/Genome.h"
#include "ui/ApplicationAccess.h"
#include "ui/ApplicationServices.h"
#include "ui/DpiScaling.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/SettingsView.h"
#include "ui/WorkArea.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/controls/WrappedTextPanel.h"
#include "view/GenomeDocument.h"
#include "view/GenomeFileRead.h"

namespace
{
// Ties the Ctrl+W accelerator to its handler; both must carry the same id or the key does nothing.
constexpr int CloseCommand = 5001;

wxColour Colour(ParentMatchKind kind)
{
    // The enum value is the table index, so MatchKindColours must keep the order of
    // ParentMatchKind. MatchKindLabels is indexed the same way.
    const RgbColour colour = MatchKindColours[static_cast<std::size_t>(kind)];
    return wxColour(colour.red, colour.green, colour.blue);
}

wxString Label(ParentMatchKind kind)
{
    return MatchKindLabels[static_cast<std::size_t>(kind)];
}

// The parent's genome of the child's version, or null with the failure.
std::unique_ptr<Genome> LoadParent(const wxString& path, const Genome& child, wxString& failure)
{
    GenomeFileRead read = ReadGenomeFromFile(PathBytes(path), std::nullopt);
    const Genome* parent = read.genome.get();
    // The reader's own problem is the default reason, replaced below only when both versions are
    // known.
    std::string why = read.problem;
    // Versions are compared by number, and a genome without a version is refused even if it was
    // read. The explicit move is needed because a member of a local is not moved implicitly on
    // return.
    if (parent && parent->GetGameVersion() && child.GetGameVersion() &&
        parent->GetGameVersion()->GetVersionNumber() == child.GetGameVersion()->GetVersionNumber())
        return std::move(read.genome);
    // With both versions known, the test above can only have failed because the numbers differ.
    if (parent && parent->GetGameVersion() && child.GetGameVersion())
        why = DescribeParentVersionMismatch(parent->GetGameVersion()->GetVersionNumber(),
                                            child.GetGameVersion()->GetVersionNumber());
    failure = wxString::FromUTF8(FormatParentLoadFailure(PathBytes(path), why));
    return nullptr;
}
} // namespace

// The three genomes are needed only while the constructor runs; what the handlers use later is
// copied into rowKinds and the list.
MatchFrame::MatchFrame(wxWindow* parent, const Genome& child, const Genome& mother, const Genome& father,
                       const std::array<wxString, 2>& parentPaths)
    : wxFrame(parent, wxID_ANY, "Parent Matches", wxDefaultPosition,
              ScaleSizeForDpi(wxSize(1050, 720), parent), wxDEFAULT_FRAME_STYLE, "frame")
{
    const int margin = FromDIP(12);
    auto* panel =
        new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    auto* sizer = new wxBoxSizer(wxVERTICAL);

    wxAcceleratorEntry entries[1];
    entries[0].Set(wxACCEL_CTRL, 'W', CloseCommand);
    SetAcceleratorTable(wxAcceleratorTable(1, entries));
    // An accelerator arrives as a menu event even though the frame has no menu. Close(false) still
    // lets a close handler veto.
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { Close(false); }, CloseCommand);

    auto* explanation = new WrappedTextPanel(panel);
    explanation->SetText(
        "Each band shows where a gene in the current child genome could have come from. "
        "Identical genes in both parents can leave its origin ambiguous.\nAn unmatched gene "
        "may have mutated or been edited.\nThe duplication generation counter is ignored; the "
        "parentage header is excluded.");
    sizer->Add(explanation, 0, wxALL | wxEXPAND, margin);
    for (std::size_t parentIndex = 0; parentIndex < 2; ++parentIndex)
    {
        auto* name = new wxStaticText(panel, wxID_ANY,
                                      (parentIndex == 0 ? "Mother: " : "Father: ") +
                                          wxFileName(parentPaths[parentIndex]).GetFullName(),
                                      wxDefaultPosition, wxDefaultSize, 0, "staticText");
        name->SetToolTip(parentPaths[parentIndex]);
        sizer->Add(name, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND, margin);
    }

    const ParentMatches matches = MatchParentGenes(child, mother, father);
    // Only the kinds outlive the constructor, in row order, so that a band's index is also its
    // list row.
    for (const ParentMatchRow& row : matches.rows)
        rowKinds.push_back(row.kind);

    bandsPanel = new wxPanel(panel, wxID_ANY, wxDefaultPosition, wxSize(-1, FromDIP(42)),
                             wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    // wxAutoBufferedPaintDC requires this style; it also stops the system erasing the background
    // before each paint, which would flicker.
    bandsPanel->SetBackgroundStyle(wxBG_STYLE_PAINT);
    sizer->Add(bandsPanel, 0, wxLEFT | wxRIGHT | wxEXPAND, margin);

    auto* key = new wxBoxSizer(wxHORIZONTAL);
    for (std::size_t kind = 0; kind < MatchKindLabels.size(); ++kind)
    {
        auto* swatch = new wxPanel(panel, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(16, 16)));
        swatch->SetBackgroundColour(Colour(static_cast<ParentMatchKind>(kind)));
        key->Add(swatch, 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, FromDIP(4));
        key->Add(new wxStaticText(panel, wxID_ANY, Label(static_cast<ParentMatchKind>(kind))), 0,
                 wxRIGHT | wxALIGN_CENTER_VERTICAL, margin);
    }
    sizer->Add(key, 0, wxALL, margin);

    matchList = new DarkModeListCtrl(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxLC_REPORT | wxLC_SINGLE_SEL);
    matchList->SetName("listCtrl");
    const char* titles[] = {"Child #", "Gene", "Parent match", "Mother positions", "Father positions"};
    const int widths[] = {70, 320, 150, 210, 210};
    for (int column = 0; column < 5; ++column)
        matchList->AppendColumn(titles[column], wxLIST_FORMAT_LEFT, FromDIP(widths[column]));
    matchList->Freeze();
    for (std::size_t j = 0; j < matches.rows.size(); ++j)
    {
        // Row j is paired with child gene j, so the rows must follow the child's gene order and
        // not outnumber its genes.
        const Gene* gene = child.GetGene(j);
        std::string caption = child.GetGeneCaption(gene->GetType(), gene->GetSubtype(), gene->GetId());
        if (caption.empty())
            caption = gene->GetSummary();
        const ParentMatchRow& row = matches.rows[j];
        // The parentage header takes no part in the matching, so its position columns show dashes.
        const bool header = row.kind == MatchParentageHeader;
        // Numbers are zero-based, as in the band tooltip: the first gene is #0.
        const long item = matchList->InsertItem(static_cast<long>(j), wxString::Format("#%zu", j));
        matchList->SetItem(item, 1, wxString::FromUTF8(caption));
        matchList->SetItem(item, 2, Label(row.kind));
        matchList->SetItem(item, 3,
                           header ? wxString("--")
                                  : wxString::FromUTF8(FormatParentPositions(row.motherPositions)));
        matchList->SetItem(item, 4,
                           header ? wxString("--")
                                  : wxString::FromUTF8(FormatParentPositions(row.fatherPositions)));
    }
    matchList->Thaw();

    // Created after the list but added to the sizer before it, so the summary appears above the
    // list.
    auto* summary = new WrappedTextPanel(panel);
    summaryText = wxString::FromUTF8(FormatParentMatchSummary(matches.counts));
    summary->SetText(summaryText);
    sizer->Add(summary, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND, margin);
    sizer->Add(matchList, 1, wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND, margin);
    panel->SetSizer(sizer);

    bandsPanel->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { PaintBands(); });
    bandsPanel->Bind(wxEVT_MOTION,
                     [this](wxMouseEvent& event)
                     {
                         const std::size_t band = BandUnder(event.GetX());
                         // An index past the end means no band is there, and the previous tooltip
                         // stays.
                         if (band < rowKinds.size())
                             bandsPanel->SetToolTip(wxString::Format("Child gene #%zu: ", band) +
                                                    Label(rowKinds[band]));
                     });
    bandsPanel->Bind(
        wxEVT_LEFT_DOWN,
        [this](wxMouseEvent& event)
        {
            const std::size_t band = BandUnder(event.GetX());
            if (band >= rowKinds.size())
                return;
            const long selected = matchList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
            // Clearing first also makes a click on the already selected band send fresh selection
            // events, and so a repaint.
            if (selected >= 0)
                matchList->SetItemState(selected, 0, wxLIST_STATE_SELECTED);
            matchList->SetItemState(static_cast<long>(band), wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            matchList->EnsureVisible(static_cast<long>(band));
        });
    // Bands scale with the width, so a resize needs a full repaint. Skip lets the normal handling
    // of the event go on.
    const auto repaint = [this](wxEvent& event)
    {
        bandsPanel->Refresh();
        event.Skip();
    };
    matchList->Bind(wxEVT_LIST_ITEM_SELECTED, repaint);
    matchList->Bind(wxEVT_LIST_ITEM_DESELECTED, repaint);
    bandsPanel->Bind(wxEVT_SIZE, repaint);
    CentreOnParent(wxBOTH);
    FitInsideWorkArea(this);
}

MatchFrame::~MatchFrame() = default;

std::size_t MatchFrame::BandUnder(int x) const
{
    // Takes the same width and count as PaintBands, so that the band hit is the band drawn.
    return ParentBandAt(x, bandsPanel->GetClientSize().GetWidth(), rowKinds.size());
}

void MatchFrame::PaintBands()
{
    wxAutoBufferedPaintDC dc(bandsPanel);
    dc.SetBackground(wxBrush(bandsPanel->GetBackgroundColour()));
    dc.Clear();
    const wxSize size = bandsPanel->GetClientSize();
    const std::size_t bands = rowKinds.size();
    // Without this each rectangle would get an outline, which would swamp narrow bands.
    dc.SetPen(*wxTRANSPARENT_PEN);
    for (std::size_t band = 0; band < bands; ++band)
    {
        // A band ends where the next one starts, so rounding leaves no gaps between neighbours.
        const int x0 = ParentBandStart(band, size.GetWidth(), bands);
        const int x1 = ParentBandStart(band + 1, size.GetWidth(), bands);
        dc.SetBrush(wxBrush(Colour(rowKinds[band])));
        // With more genes than pixels some bands have no width; they still draw one pixel, which a
        // later band starting at the same x covers.
        dc.DrawRectangle(x0, 0, std::max(x1 - x0, 1), size.GetHeight());
    }
    const long selected = matchList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    // No selection gives -1; the test for zero bands guards the division below.
    if (selected < 0 || bands == 0)
        return;
    // The middle of the selected band: row 10 of 200 in 1000 pixels gives 10.5 * 1000 / 200 =
    // 52.5, cut to 52.
    const int x = static_cast<int>((static_cast<double>(selected) + 0.5) * size.GetWidth() /
                                   static_cast<double>(bands));
    // A wide black line under a thin white one keeps the marker visible on both light and dark
    // bands.
    dc.SetPen(wxPen(*wxBLACK, FromDIP(3)));
    dc.DrawLine(x, 0, x, size.GetHeight());
    dc.SetPen(wxPen(*wxWHITE, FromDIP(1)));
    dc.DrawLine(x, 0, x, size.GetHeight());
}

// Gives the mother's path first, then the father's; an empty string stands for a parent not found.
// Without a window or a genome both are empty.
std::array<wxString, 2> FindRecordedParentFiles(PageHost* window)
{
    std::array<wxString, 2> paths;
    if (!window || !window->GetDocument().GetGenome())
        return paths;
    const Genome* child = window->GetDocument().GetGenome();
    ParentSearch search;
    search.childPath = window->GetDocument().document.GetFilePath();
    // Without the application object the search has only the child's own path to go on.
    if (ApplicationServices* application = Application())
    {
        // The genetics folder depends on the game version, so it stays unset for a child without
        // one.
        if (const SettingsView* settings = application->GetPreferences(); settings && child->GetGameVersion())
            search.geneticsFolder = settings->GetGeneticsFolder(child->GetGameVersion()->GetVersionNumber());
        for (PageHost* open : OpenGenomeWindows())
            search.openWindowPaths.push_back(open->GetDocument().document.GetFilePath());
    }
    const std::array<std::string, 2> found = FindRecordedParentFiles(child, search);
    for (std::size_t i = 0; i < 2; ++i)
        paths[i] = wxString::FromUTF8(found[i]);
    return paths;
}

bool HasRecordedParentFiles(PageHost* window)
{
    // Searches afresh on each call, so the answer can change as windows open or close.
    const std::array<wxString, 2> paths = FindRecordedParentFiles(window);
    return !paths[0].empty() && !paths[1].empty();
}

void ShowParentMatches(PageHost* child, wxWindow* parent)
{
    const std::array<wxString, 2> paths = FindRecordedParentFiles(child);
    // Two non-empty paths also prove that child and its genome are not null, which the code below
    // relies on.
    if (paths[0].empty() || paths[1].empty())
    {
        ShowMessageBox(parent, "Parent Matches Unavailable",
                       "Both recorded parent genome files must be available to show parent matches.",
                       PromptIcon::Information);
        return;
    }
    // These genomes are freed when the function returns, so MatchFrame must not keep references to
    // them. The frame itself is left to wxWidgets, which destroys it after it closes.
    std::array<std::unique_ptr<Genome>, 2> parents;
    for (std::size_t i = 0; i < 2; ++i)
    {
        wxString failure;
        parents[i] = LoadParent(paths[i], *child->GetDocument().GetGenome(), failure);
        // The first failure ends the attempt: if the mother cannot be loaded, the father is not
        // tried and one message appears.
        if (!parents[i])
        {
            ShowMessageBox(parent, "Parent Matches Unavailable", failure, PromptIcon::Information);
            return;
        }
    }
    (new MatchFrame(parent, *child->GetDocument().GetGenome(), *parents[0], *parents[1], paths))->Show();
}
