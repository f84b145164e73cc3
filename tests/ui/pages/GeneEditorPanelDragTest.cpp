/*
 * Drives gene drags on the gene editor page without a mouse: a runner installed for one drag takes
 * the place of the toolkit's drag loop, and the drop happens inside it through calls on a page's
 * drop target. Each drag therefore starts, drops and ends within one DragRow call, and results can
 * be checked right after it. The tests cover moves within a list, copies into another window and
 * bytes from other programs, and compare genes by address or genomes by their serialized bytes.
 * The drag runner and the gene clipboard are shared by the whole process, so the fixture resets
 * both after each test.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>

#include "io/GeneClipboard.h"
#include "io/GeneClipboardText.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "model/GenomeWriter.h"
#include "registry/GeneComparison.h"
#include "support/Fixtures.h"
#include "support/MainWindowFixture.h"
#include "ui/CrossWindowGeneDataObject.h"
#include "ui/ThemeColors.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/pages/GeneEditorPanel.h"
#include "undo/CommandHistory.h"

namespace
{

// A drop target whose drop comes with the Alt key as the test says and, for drops from outside
// this process, with the bytes another program offers.
class ScriptedDropTarget final : public GeneEditorPanel::GeneDropTarget
{
public:
    using GeneDropTarget::GeneDropTarget;

    // With nothing offered the fetch fails at once; otherwise the result says whether the data
    // object accepted the bytes.
    bool GetData() override { return offered && GetGeneData().SetData(offered->size(), offered->data()); }

    bool altDown = false;
    std::optional<std::string> offered;

protected:
    // Stands in for the state of the real key, which a test can't hold down.
    bool IsAltDown() const override { return altDown; }
};

class GeneEditorPanelDragTest : public MainWindowFixture
{
protected:
    ~GeneEditorPanelDragTest() override
    {
        GeneEditorPanel::SetGeneDragRunner({});
        GetProcessGeneClipboard().Clear();
    }

    // The lilo genome in the fixture's window; null when the fixture is absent.
    GeneEditorPanel* OpenLilo()
    {
        const auto path = FindFixture("genomes/c3-lilo.gen");
        if (!path)
            return nullptr;
        Open(path->string());
        return ShowGeneEditor(*window);
    }

    // The window is shown at a fixed size because the tests need laid-out rows: row rectangles,
    // hit tests and the number of rows per page depend on it. The result is null if the list page
    // is not a gene editor.
    static GeneEditorPanel* ShowGeneEditor(MainWindow& shown)
    {
        shown.Show();
        shown.SetSize(1100, 700);
        shown.ShowGeneEditorPage();
        auto* page = dynamic_cast<GeneEditorPanel*>(shown.GetGeneList());
        if (page)
            page->RebuildGeneList(false);
        return page;
    }

    // The middle of the row in the coordinates drops arrive in.
    static wxPoint PointOfRow(GeneEditorPanel& page, long row)
    {
        wxListCtrl* list = page.GetList();
        // A row outside the visible part has to be scrolled in before its rectangle is of use.
        // This may move the list, so points taken earlier can then lie on other rows.
        list->EnsureVisible(row);
        wxRect bounds;
        EXPECT_TRUE(list->GetItemRect(row, bounds));
        wxWindow* rows = dynamic_cast<DarkModeListCtrl*>(list)->GetRowsWindow();
        // The row rectangle counts from the list's corner, but where the rows are drawn in a child
        // window of their own, drops count from that window. Its position is then taken off; if
        // the list draws the rows itself, nothing is.
        const wxPoint point = wxPoint(bounds.x + 20, bounds.y + bounds.height / 2) -
                              (rows == list ? wxPoint() : rows->GetPosition());
        int flags = 0;
        // Asks the list which row the point hits, so a wrong conversion fails here and not as a
        // puzzling drop later.
        EXPECT_EQ(list->HitTest(point, flags), row);
        return point;
    }

    // The index -1 addresses all rows, so the old selection is cleared first and exactly the given
    // rows end up selected.
    static void SelectRows(GeneEditorPanel& page, const std::vector<long>& rows)
    {
        page.GetList()->SetItemState(-1, 0, wxLIST_STATE_SELECTED);
        for (long row : rows)
            page.GetList()->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }

    // Starts a drag on the row; the drop, if any, happens while the drag runs.
    static void DragRow(GeneEditorPanel& page, long row, GeneEditorPanel::GeneDragRunner during)
    {
        GeneEditorPanel::SetGeneDragRunner(std::move(during));
        wxListEvent begin(wxEVT_LIST_BEGIN_DRAG, GeneEditorPanel::ListId);
        begin.m_itemIndex = row;
        // The page calls the runner from in here, so the drop is over when this returns and the
        // lambdas may capture the test's locals by reference.
        page.OnBeginDrag(begin);
        GeneEditorPanel::SetGeneDragRunner({});
    }

    // Hovers and drops at the point as the toolkit here does: it leaves the list before it drops.
    static wxDragResult DropAt(GeneEditorPanel::GeneDropTarget& target, wxPoint point)
    {
        // Because the leave comes before the drop, the hover marks are already gone when OnData
        // runs, and it has to find the row from its own point.
        target.OnEnter(point.x, point.y, wxDragMove);
        target.OnDragOver(point.x, point.y, wxDragMove);
        target.OnLeave();
        return target.OnData(point.x, point.y, wxDragMove);
    }

    // Lists the genes by address, so equal lists mean the same objects in the same order. A move
    // that replaced genes by copies would fail the comparison even if their contents were equal.
    static std::vector<const Gene*> GenesOf(const Genome& genome)
    {
        std::vector<const Gene*> genes;
        for (std::size_t k = 0; k < genome.GetGeneCount(); ++k)
            genes.push_back(genome.GetGene(k));
        return genes;
    }

    static void SetRelativeDrag(GeneEditorPanel& page, bool relative)
    {
        auto* box = dynamic_cast<wxCheckBox*>(wxWindow::FindWindowByLabel("Relative Drag", &page));
        ASSERT_TRUE(box);
        // Setting the value from code sends no event, so the mode takes effect only if the page
        // reads the box itself.
        box->SetValue(relative);
    }
};

// This is a macro because GTEST_SKIP returns from the function it stands in; in a helper it would
// leave the helper and the test would go on with a null page.
#define BRANNOCK_NEED(page)                                                                                  \
    if (!(page))                                                                                             \
    GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found"

TEST_F(GeneEditorPanelDragTest, a_block_dropped_on_itself_stays_and_dropped_lower_moves_once)
{
    GeneEditorPanel* page = OpenLilo();
    BRANNOCK_NEED(page);
    SetRelativeDrag(*page, false);
    Genome& genome = *window->GetGenome();
    CommandHistory& history = *window->GetCommandHistory();
    const std::vector<const Gene*> before = GenesOf(genome);

    // The rows of positions 3 to 6 put the genes of 4, 5 and 6 where they are.
    for (long row : {3L, 4L, 5L, 6L})
    {
        SelectRows(*page, {4, 5, 6});
        std::optional<wxDragResult> result;
        DragRow(*page, 5,
                [&](CrossWindowGeneDataObject&, wxWindow*)
                { result = DropAt(*page->GetGeneDropTarget(), PointOfRow(*page, row)); });
        EXPECT_EQ(result, wxDragMove) << row;
        // The drop still reports a move, but a move that changes nothing must not leave an undo
        // step.
        EXPECT_FALSE(history.CanUndo()) << row;
        EXPECT_EQ(page->GetDropRow(), -1) << row;
    }

    SelectRows(*page, {4, 5, 6});
    DragRow(*page, 4,
            [&](CrossWindowGeneDataObject&, wxWindow*)
            { DropAt(*page->GetGeneDropTarget(), PointOfRow(*page, 10)); });
    ASSERT_TRUE(history.CanUndo());
    // In front of the gene that stood at 11.
    std::vector<const Gene*> expected = before;
    // The same move done on the list of addresses. Taking out positions 4 to 6 shifts the gene of
    // 11 down to 8, so the block goes in at 8 and ends up at 8, 9 and 10.
    expected.erase(expected.begin() + 4, expected.begin() + 7);
    expected.insert(expected.begin() + 8, before.begin() + 4, before.begin() + 7);
    EXPECT_EQ(GenesOf(genome), expected);
    history.Undo();
    EXPECT_EQ(GenesOf(genome), before);
    EXPECT_FALSE(history.CanUndo());
}

TEST_F(GeneEditorPanelDragTest, the_drop_follows_the_gene_a_filtered_row_shows_and_below_the_rows_the_end)
{
    GeneEditorPanel* page = OpenLilo();
    BRANNOCK_NEED(page);
    SetRelativeDrag(*page, false);
    Genome& genome = *window->GetGenome();
    page->SetFilterQuery("lobe");
    ASSERT_GE(page->GetRowCount(), 3);
    // The rows must not fill the page, or there would be no empty space below the last one for the
    // second drop.
    ASSERT_LT(page->GetRowCount(), page->GetRowsPerPage());
    // With a filter, row numbers and genome positions differ, so the positions are looked up now,
    // before the move changes them.
    const std::size_t first = page->GetRows().GetPositionOfRow(0);
    const std::size_t third = page->GetRows().GetPositionOfRow(2);
    const Gene* dragged = genome.GetGene(first);
    const Gene* under = genome.GetGene(third);

    SelectRows(*page, {0});
    DragRow(*page, 0,
            [&](CrossWindowGeneDataObject&, wxWindow*)
            { DropAt(*page->GetGeneDropTarget(), PointOfRow(*page, 2)); });
    // The dragged gene stood ahead of the one it is dropped on. Taking it out moves that gene up
    // by one to third - 1, and the dragged gene lands right behind it, at third.
    ASSERT_EQ(genome.GetGene(third), dragged);
    EXPECT_EQ(genome.GetGene(third - 1), under);

    // The move changed what the first row shows, so the gene for the second drag is looked up
    // again.
    const Gene* next = genome.GetGene(page->GetRows().GetPositionOfRow(0));
    const long last = page->GetRowCount() - 1;
    wxPoint below = PointOfRow(*page, last);
    // The distance between the middles of the last two rows is one row height, so the point goes
    // three rows below the last. With rows of 20 pixels that is 60 pixels down.
    below.y += 3 * (below.y - PointOfRow(*page, last - 1).y);
    DragRow(*page, 0,
            [&](CrossWindowGeneDataObject&, wxWindow*) { DropAt(*page->GetGeneDropTarget(), below); });
    // Below the rows means the end of the whole genome and not the place behind the last row the
    // filter shows.
    EXPECT_EQ(genome.GetGene(genome.GetGeneCount() - 1), next);
}

TEST_F(GeneEditorPanelDragTest, relative_drops_move_by_the_rows_between_and_alt_turns_the_mode_over)
{
    GeneEditorPanel* page = OpenLilo();
    BRANNOCK_NEED(page);
    Genome& genome = *window->GetGenome();
    CommandHistory& history = *window->GetCommandHistory();
    const std::vector<const Gene*> before = GenesOf(genome);

    struct Case
    {
        bool relativeBox;
        bool alt;
        // Where the genes of 8 and 9 stand after the drop on the row of 3.
        std::size_t landing;
    };
    // The drop is relative when exactly one of the box and Alt is on. From row 8 to row 3 is five
    // up, so the genes land at 3 and 4; otherwise they go behind row 3, at 4 and 5.
    const Case cases[] = {
        {true, false, 3}, // up by five, as five presses of Up would
        {true, true, 4},  // in front of the gene after the drop row
        {false, true, 3},
        {false, false, 4},
    };
    for (const Case& c : cases)
    {
        SetRelativeDrag(*page, c.relativeBox);
        ScriptedDropTarget target(page);
        target.altDown = c.alt;
        SelectRows(*page, {8, 9});
        DragRow(*page, 8,
                [&](CrossWindowGeneDataObject&, wxWindow*) { DropAt(target, PointOfRow(*page, 3)); });
        EXPECT_EQ(genome.GetGene(c.landing), before[8]) << c.relativeBox << c.alt;
        EXPECT_EQ(genome.GetGene(c.landing + 1), before[9]) << c.relativeBox << c.alt;
        // Each case needs the starting order, so everything is undone, however many steps the drop
        // made; the assertion after it stops the test if that fails.
        while (history.CanUndo())
            history.Undo();
        ASSERT_EQ(GenesOf(genome), before);
    }
}

TEST_F(GeneEditorPanelDragTest, an_unselected_row_drags_its_own_gene_alone_in_either_mode)
{
    GeneEditorPanel* page = OpenLilo();
    BRANNOCK_NEED(page);
    Genome& genome = *window->GetGenome();
    CommandHistory& history = *window->GetCommandHistory();
    const std::vector<const Gene*> before = GenesOf(genome);

    for (bool relative : {false, true})
    {
        SetRelativeDrag(*page, relative);
        SelectRows(*page, {8, 9});
        DragRow(*page, 12,
                [&](CrossWindowGeneDataObject& data, wxWindow*)
                {
                    // Reads the payload back as a receiver would, to see that it holds the one
                    // dragged gene and not the two selected ones.
                    ClipboardGeneData carried;
                    ASSERT_TRUE(ParseGeneClipboardText(data.GetPayload(), carried));
                    EXPECT_EQ(carried.genes.size(), 1u);
                    DropAt(*page->GetGeneDropTarget(), PointOfRow(*page, 3));
                });
        // The gene of 12 lands at 3 in relative mode, nine rows up, and at 4 otherwise, behind the
        // drop row.
        EXPECT_EQ(genome.GetGene(relative ? 3 : 4), before[12]) << relative;
        // The selected genes only make room.
        EXPECT_EQ(genome.GetGene(9), before[8]) << relative;
        EXPECT_EQ(genome.GetGene(10), before[9]) << relative;
        while (history.CanUndo())
            history.Undo();
        ASSERT_EQ(GenesOf(genome), before);
    }
}

TEST_F(GeneEditorPanelDragTest,
       a_drag_carries_the_genes_text_and_leaves_the_clipboard_and_selection_as_they_were)
{
    GeneEditorPanel* page = OpenLilo();
    BRANNOCK_NEED(page);
    Genome& genome = *window->GetGenome();
    // Puts a gene on the clipboard that is not part of the drag, so that any mixing of the two
    // would change the text compared at the end.
    GetProcessGeneClipboard().CaptureSelection({20}, &genome, false);
    const std::string copied = FormatGeneClipboardText(GetProcessGeneClipboard());

    SelectRows(*page, {4, 6});
    DragRow(*page, 6,
            [&](CrossWindowGeneDataObject& data, wxWindow*)
            {
                EXPECT_EQ(GeneDragSourcePage.get(), page);
                EXPECT_GE(GeneDragCount, 1);
                ClipboardGeneData expected;
                expected.CaptureSelection({4, 6}, &genome, false);
                EXPECT_EQ(data.GetPayload(), FormatGeneClipboardText(expected));
                // While the drag runs, the current clipboard genes are the two dragged ones; the
                // process clipboard still has its single gene, as the check after the drag shows.
                EXPECT_EQ(GetClipboardGenes().genes.size(), 2u);

                GeneEditorPanel::GeneDropTarget& target = *page->GetGeneDropTarget();
                const wxPoint point = PointOfRow(*page, 10);
                target.OnDragOver(point.x, point.y, wxDragMove);
                EXPECT_EQ(page->GetDropRow(), 10);
                EXPECT_EQ(page->GetList()->GetItemBackgroundColour(10), ThemedErrorTint());
                // The target passes on the offered effect: hovering with copy stays a copy.
                EXPECT_EQ(target.OnDragOver(point.x, point.y, wxDragCopy), wxDragCopy);
                // Changes the selection in the middle of the drag; the check after it expects 4
                // and 6 to be selected again.
                SelectRows(*page, {1});
                target.OnLeave();
                EXPECT_EQ(page->GetDropRow(), -1);
            });

    EXPECT_EQ(page->GetSelectedGeneIndices(), (std::vector<std::size_t>{4, 6}));
    // The source page and the count describe a running drag and have to be reset when it ends,
    // even though nothing was dropped.
    EXPECT_EQ(GeneDragSourcePage.get(), nullptr);
    EXPECT_EQ(GeneDragCount, 0);
    EXPECT_EQ(FormatGeneClipboardText(GetProcessGeneClipboard()), copied);
    EXPECT_FALSE(window->GetCommandHistory()->CanUndo());
}

TEST_F(GeneEditorPanelDragTest, hovering_near_the_top_edge_scrolls_three_rows_then_one)
{
    GeneEditorPanel* page = OpenLilo();
    BRANNOCK_NEED(page);
    wxListCtrl* list = page->GetList();
    // Goes to the end first, because scrolling up to row 40 stops as soon as it is the top row.
    // Coming from above, it would stop at the bottom edge instead.
    list->EnsureVisible(page->GetRowCount() - 1);
    list->EnsureVisible(40);
    ASSERT_EQ(list->GetTopItem(), 40);
    // The closer to the edge, the faster: at a height of 5 the top row goes from 40 to 37, and at
    // 30 from 37 to 36.
    page->GetGeneDropTarget()->OnDragOver(30, 5, wxDragMove);
    EXPECT_EQ(list->GetTopItem(), 37);
    page->GetGeneDropTarget()->OnDragOver(30, 30, wxDragMove);
    EXPECT_EQ(list->GetTopItem(), 36);
    page->GetGeneDropTarget()->OnLeave();
}

TEST_F(GeneEditorPanelDragTest, drops_from_other_programs_that_are_not_gene_text_are_refused)
{
    GeneEditorPanel* page = OpenLilo();
    BRANNOCK_NEED(page);
    Genome& genome = *window->GetGenome();
    const ByteVector bytes = SerializeGenomeDNA(genome);
    // With a gene on the clipboard, a refused drop that fell back to pasting it would change the
    // genome's bytes and be caught.
    GetProcessGeneClipboard().CaptureSelection({20}, &genome, false);
    const std::string copied = FormatGeneClipboardText(GetProcessGeneClipboard());

    ClipboardGeneData genes;
    genes.CaptureSelection({5}, &genome, false);
    const std::string text = FormatGeneClipboardText(genes);
    const std::optional<std::string> refused[] = {
        std::nullopt, // the data could not be fetched
        "VQCLIP:1.0\n" + text.substr(GeneClipboardMagic.size()),
        // a body that does not decode
        text.substr(0, text.find("\nDATA:")) + "\nDATA:%%%%\n",
        std::string(GeneClipboardTextLimit + 1, 'V'),
    };
    for (const auto& offered : refused)
    {
        ScriptedDropTarget target(page);
        target.offered = offered;
        EXPECT_EQ(DropAt(target, PointOfRow(*page, 3)), wxDragNone);
        EXPECT_EQ(SerializeGenomeDNA(genome), bytes);
        EXPECT_EQ(FormatGeneClipboardText(GetProcessGeneClipboard()), copied);
        EXPECT_EQ(GeneDragCount, 0);
        EXPECT_FALSE(page->GetDropLocation());
    }
}

TEST_F(GeneEditorPanelDragTest, genes_dropped_on_another_window_are_pasted_there_and_stay_in_their_own)
{
    GeneEditorPanel* page = OpenLilo();
    BRANNOCK_NEED(page);
    const Genome& source = *window->GetGenome();
    const ByteVector sourceBytes = SerializeGenomeDNA(source);
    MainWindow* other = app.OpenWindow(wxString::FromUTF8(Genome3()), false);
    // The second genome has to be loaded before its page is shown and its bytes are recorded.
    ASSERT_TRUE(other && WaitForLoad(*other));
    GeneEditorPanel* otherPage = ShowGeneEditor(*other);
    ASSERT_TRUE(otherPage);
    const Genome& target = *other->GetGenome();
    const ByteVector targetBytes = SerializeGenomeDNA(target);
    GetProcessGeneClipboard().CaptureSelection({20}, &source, false);
    const std::string copied = FormatGeneClipboardText(GetProcessGeneClipboard());

    // Pigment genes depend on no other gene, so no question comes up.
    std::vector<long> pigments;
    for (std::size_t p = 0; p < source.GetGeneCount() && pigments.size() < 2; ++p)
        if (source.GetGene(p)->GetType() == 2 && source.GetGene(p)->GetSubtype() == 6)
            pigments.push_back(static_cast<long>(p));
    ASSERT_EQ(pigments.size(), 2u);
    SelectRows(*page, pigments);
    std::optional<wxDragResult> result;
    DragRow(*page, pigments.back(),
            [&](CrossWindowGeneDataObject&, wxWindow*)
            { result = DropAt(*otherPage->GetGeneDropTarget(), PointOfRow(*otherPage, 0)); });

    // DropAt offers a move, but between windows the result has to be a copy, since the source
    // genome keeps its genes.
    EXPECT_EQ(result, wxDragCopy);
    // The target starts with one gene; the two dropped on its row 0 go in behind it, at positions
    // 1 and 2, in the order of the source.
    ASSERT_EQ(target.GetGeneCount(), 3u);
    for (std::size_t k = 0; k < 2; ++k)
        EXPECT_TRUE(Equals(*target.GetGene(1 + k), *source.GetGene(static_cast<std::size_t>(pigments[k]))))
            << k;
    EXPECT_EQ(SerializeGenomeDNA(source), sourceBytes);
    EXPECT_FALSE(window->GetCommandHistory()->CanUndo());
    EXPECT_EQ(FormatGeneClipboardText(GetProcessGeneClipboard()), copied);
    EXPECT_FALSE(otherPage->GetDropLocation());
    other->GetCommandHistory()->Undo();
    EXPECT_EQ(SerializeGenomeDNA(target), targetBytes);
}

TEST_F(GeneEditorPanelDragTest, a_drop_from_another_window_whose_genes_are_gone_says_so_and_changes_nothing)
{
    GeneEditorPanel* page = OpenLilo();
    BRANNOCK_NEED(page);
    MainWindow* other = app.OpenWindow(wxString::FromUTF8(Genome3()), false);
    ASSERT_TRUE(other && WaitForLoad(*other));
    GeneEditorPanel* otherPage = ShowGeneEditor(*other);
    ASSERT_TRUE(otherPage);
    const ByteVector bytes = SerializeGenomeDNA(*other->GetGenome());

    std::optional<wxDragResult> result;
    // The message comes up inside the drop, so its answer has to be scripted before the drag
    // starts.
    prompt.Answer(PromptAnswer::Ok);
    DragRow(*page, 7,
            [&](CrossWindowGeneDataObject&, wxWindow*)
            {
                // Empties the clipboard genes while the drag is still running, so the drop on the
                // other window finds nothing to paste and has to report that instead of inserting
                // anything.
                ClearGeneClipboard();
                result = DropAt(*otherPage->GetGeneDropTarget(), PointOfRow(*otherPage, 0));
            });
    EXPECT_EQ(result, wxDragNone);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages.front().caption, "Drop Failed");
    EXPECT_EQ(prompt.messages.front().icon, PromptIcon::Error);
    EXPECT_EQ(SerializeGenomeDNA(*other->GetGenome()), bytes);
}

} // namespace
