/*
 * Exercises the editor's shared window controls by building them on a live frame, feeding them
 * hand-made events or state changes, and reading back what they report. The tests that need a
 * window share one fixture, which makes and shows the frame before each test and destroys it
 * after; the test of pure field-choice functions needs none. Controls are mostly made with new and
 * owned by the frame, while the genomes and flags they work with are locals of the test. Several
 * tests first assert a precondition, such as a width above zero or a genome that serialises,
 * because the checks after it would prove nothing without it.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "model/Genome.h"
#include "model/GenomeWriter.h"
#include "model/genes/BrainLobeGene.h"
#include "registry/GeneFieldDefinition.h"
#include "support/GameVersions.h"
#include "support/WindowTesting.h"
#include "ui/controls/ChromosomeBadge.h"
#include "ui/controls/ChromosomeMapDialog.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/controls/FieldSelectionPanel.h"
#include "ui/controls/ListSelectionCache.h"
#include "ui/controls/TextRowsListCtrl.h"
#include "ui/controls/WrappedTextPanel.h"

namespace
{
class ControlsTest : public ::testing::Test
{
protected:
    // GoogleTest makes a new fixture object for every test, so no test sees the controls or sizer
    // that another left in the frame.
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "controls", wxDefaultPosition, wxSize(400, 300));
        frame->Show();
    }
    // The frame goes now: its controls hold the test's locals (a genome, flags their handlers
    // set), and the next test's events would reach them while the frame waited for the toolkit
    // to be idle.
    void TearDown() override
    {
        // Destroy only schedules a top-level window for deletion. The two calls after it run the
        // toolkit's queued work by hand, so they have to come second, or the frame would live on
        // into the next test.
        frame->Destroy();
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
    wxFrame* frame = nullptr;
};

// Makes a field that a batch edit accepts: a getter, a setter and an ordinary group. Each case
// below then spoils one property, so a field left out can be put down to that property alone. The
// setter does nothing but must not be null, as a null one is itself a reason to leave the field
// out.
GeneFieldDefinition Field(const std::string& key, const std::string& group = "Body")
{
    GeneFieldDefinition field;
    field.key = key;
    field.displayName = key + " label";
    field.group = group;
    field.getter = [](const Gene*) { return std::any(0); };
    field.setter = [](Gene*, const std::any&) {};
    return field;
}
} // namespace

TEST(FieldSelection, offers_only_fields_a_batch_edit_can_write)
{
    auto readOnly = Field("read_only");
    readOnly.readOnly = true;
    auto rule = Field("rule");
    rule.valueKind = GeneFieldValueKind::Rule;
    auto editor = Field("half_lives");
    editor.controlKind = GeneFieldControlKind::HalfLivesEditor;
    auto noSetter = Field("derived");
    noSetter.setter = nullptr;
    auto optionView = Field("digital_mode");
    optionView.optionGroupKey = "emitter_type";
    // Of the nine definitions two fall out by their group, Header and Location, and five by the
    // one property changed above. Only chemical and threshold remain, in the order given here.
    const std::vector<GeneFieldDefinition> definitions = {
        Field("switch_on", "Header"),
        Field("organ", "Location"),
        readOnly,
        rule,
        editor,
        noSetter,
        optionView,
        Field("chemical"),
        Field("threshold"),
    };
    const std::vector<FieldChoice> extras = {{"location", "Location (Organ, Tissue, Locus)"}};

    // An empty set of keys means no filter, not that nothing is wanted.
    const auto all = SelectableFields(definitions, extras, {});
    const std::vector<FieldChoice> expected = {{"location", "Location (Organ, Tissue, Locus)"},
                                               {"chemical", "chemical label"},
                                               {"threshold", "threshold label"}};
    EXPECT_EQ(all, expected);

    // Naming switch_on in the filter does not bring it back: the filter narrows the editable
    // fields and never adds to them. The extra choice stays although the filter does not name it.
    EXPECT_EQ(SelectableFields(definitions, extras, {"threshold", "switch_on"}),
              (std::vector<FieldChoice>{extras[0], {"threshold", "threshold label"}}));
    EXPECT_EQ(SelectableFields(definitions, extras, {"nothing"}), extras);
    EXPECT_TRUE(SelectableFields(definitions, {}, {"nothing"}).empty());

    // The count is the smaller of fields and permitted columns, but at least one: 10 fields with
    // room for 4 give 4, 2 fields with room for 3 give 2, and a limit of 0 still gives 1.
    EXPECT_EQ(FieldGridColumns(10, 4), 4);
    EXPECT_EQ(FieldGridColumns(2, 3), 2);
    EXPECT_EQ(FieldGridColumns(5, 1), 1);
    EXPECT_EQ(FieldGridColumns(5, 0), 1);
}

TEST_F(ControlsTest, field_panel_boxes_toggle_their_controls_and_regroup)
{
    // Unlike the other controls this one lives on the stack. It goes at the end of the test body,
    // before TearDown, and takes itself off the frame's children, so the frame does not delete it
    // again.
    FieldSelectionPanel none(frame, "NoSuchGene", 3, {}, {}, 3);
    ASSERT_EQ(none.GetChildren().size(), 1u);
    auto* sentence = dynamic_cast<wxStaticText*>(none.GetChildren().front());
    ASSERT_NE(sentence, nullptr);
    EXPECT_EQ(sentence->GetLabel(), "The selected genes have no fields you can edit together.");
    EXPECT_FALSE(none.IsFieldSelected("location"));
    // Filtering a panel that has no fields must leave it without a grid, which shows as 0 columns.
    none.ShowOnlyFields({"location"});
    EXPECT_EQ(none.GetGridColumns(), 0);

    auto* panel = new FieldSelectionPanel(frame, "ReceptorGene", 10,
                                          {{"location", "Location (Organ, Tissue, Locus)"}}, {}, 3);
    wxCheckBox* location = panel->GetCheckBox("location");
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(panel->GetGridColumns(), 10);
    auto* control = new wxButton(frame, wxID_ANY, "organ");
    panel->AddFieldControl("location", control);

    for (bool ticked : {true, false})
    {
        // SetValue changes the box without sending an event, so the click has to be made by hand.
        // A hand-made event knows neither its source nor its value, and both are filled in as the
        // toolkit would.
        location->SetValue(ticked);
        wxCommandEvent click(wxEVT_CHECKBOX, location->GetId());
        click.SetEventObject(location);
        click.SetInt(ticked);
        location->ProcessWindowEvent(click);
        EXPECT_EQ(panel->IsFieldSelected("location"), ticked);
        EXPECT_EQ(control->IsEnabled(), ticked);
    }

    panel->ShowOnlyFields({"location", "no_such_key", "another_missing_key"});
    EXPECT_EQ(panel->GetGridColumns(), 3);
    panel->ShowOnlyFields({});
    EXPECT_GE(panel->GetGridColumns(), 2);
}

TEST_F(ControlsTest, wrapped_text_height_follows_its_lines)
{
    auto* text = new WrappedTextPanel(frame);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // With proportion 0 the sizer takes the height from the panel's minimum size, while wxEXPAND
    // gives it the frame's width to wrap in.
    sizer->Add(text, 0, wxEXPAND);
    frame->SetSizer(sizer);
    frame->Layout();
    ASSERT_GT(text->GetClientSize().GetWidth(), 0);

    // Empty text has no lines at all, rather than one blank line, and so takes no height.
    text->SetText("");
    EXPECT_TRUE(text->GetLines().empty());
    EXPECT_EQ(text->GetMinSize().GetHeight(), 0);

    // The blank line between the two breaks counts as a line of its own, so the text is "a", ""
    // and "b", three line heights in all.
    text->SetText("a\n\nb");
    ASSERT_EQ(text->GetLines().size(), 3u);
    EXPECT_EQ(text->GetLines()[1].text, "");
    const int lineHeight = text->GetLines()[1].y - text->GetLines()[0].y;
    EXPECT_GT(lineHeight, 0);
    EXPECT_EQ(text->GetMinSize().GetHeight(), 3 * lineHeight);

    // Narrowing the window wraps a long sentence onto more lines and raises the height.
    text->SetText("the quick brown fox jumps over the lazy dog again and again");
    const int wide = text->GetMinSize().GetHeight();
    // Only the width changes here; UpdateHeight then wraps the same text anew for 80 pixels
    // without waiting for a layout.
    text->SetSize(wxSize(80, text->GetSize().GetHeight()));
    text->UpdateHeight();
    EXPECT_GT(text->GetMinSize().GetHeight(), wide);
}

TEST_F(ControlsTest, badge_redraws_only_when_the_dna_changes)
{
    Genome genome;
    genome.SetGameVersion(C3());
    for (std::uint8_t id : {1, 2, 3})
    {
        auto lobe = std::make_unique<BrainLobeGene>();
        lobe->SetId(id);
        genome.AddGene(std::move(lobe));
    }
    std::string error;
    // If the genome had no bytes to serialise, the checks below on unchanged and changed bytes
    // would say nothing.
    ASSERT_FALSE(SerializeGenomeDNA(genome, &error).empty()) << error;

    auto* badge = new ChromosomeBadge(frame, wxID_ANY);
    EXPECT_FALSE(badge->RefreshBadge()); // no genome: the grid
    bool opened = false;
    badge->SetOpenMapHandler([&] { opened = true; });
    wxMouseEvent click(wxEVT_LEFT_UP);
    badge->ProcessWindowEvent(click);
    EXPECT_FALSE(opened);

    badge->SetGenome(&genome);
    // RefreshBadge returns whether it drew. The first call after a genome is set has to draw; the
    // second finds nothing new.
    EXPECT_TRUE(badge->RefreshBadge());
    EXPECT_FALSE(badge->RefreshBadge());
    // A change notice that leaves the bytes as they were serialises once and draws nothing.
    genome.NotifyChange(Genome::ChangeType::GeneChanged, 0);
    EXPECT_FALSE(badge->RefreshBadge());
    badge->ProcessWindowEvent(click);
    EXPECT_TRUE(opened);
    // Until the change is announced the counters stand still and nothing is serialised.
    static_cast<BrainLobeGene*>(genome.GetGene(1))->width = 200;
    // The width was written straight into the gene, past the genome, so the badge keeps its old
    // picture although the bytes would now differ. Whoever edits a gene this way has to call
    // NotifyChange.
    EXPECT_FALSE(badge->RefreshBadge());
    genome.NotifyChange(Genome::ChangeType::GeneChanged, 1);
    EXPECT_TRUE(badge->RefreshBadge());

    // The genome is a local and goes before the frame does, so the badge lets go of its pointer
    // here.
    badge->ClearBadge();
    EXPECT_EQ(badge->GetGenome(), nullptr);
}

TEST_F(ControlsTest, a_disabled_list_or_parent_paints_in_the_button_face_colour)
{
    auto* parent = new wxPanel(frame);
    auto* list = new DarkModeListCtrl(parent, wxID_ANY);
    list->AppendColumn("Name");
    list->InsertItem(0, "one");
    EXPECT_EQ(list->GetHotItem(), -1);
    EXPECT_EQ(GetEffectiveBackgroundColour(list), list->GetBackgroundColour());
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    // The list's own enabled flag is untouched; a disabled ancestor is enough to grey it.
    parent->Disable();
    EXPECT_EQ(GetEffectiveBackgroundColour(list), face);
    // The parent is enabled again first, so that the list's own state alone accounts for the last
    // result.
    parent->Enable();
    list->Disable();
    EXPECT_EQ(GetEffectiveBackgroundColour(list), face);
}

TEST_F(ControlsTest, a_virtual_lists_cell_colours_reach_the_toolkits_rows)
{
    class ColouredList final : public DarkModeListCtrl
    {
    public:
        explicit ColouredList(wxWindow* parent)
            : DarkModeListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_VIRTUAL)
        {
            AppendColumn("Name");
            SetItemCount(2);
        }
        wxString OnGetItemText(long item, long) const override { return wxString::Format("row %ld", item); }

    protected:
        // Null leaves a row in the toolkit's default colours. The attribute is returned by pointer
        // and must outlive the call, so it is a member, and mutable because this method is const.
        wxItemAttr* CellAttr(long item, long) const override
        {
            if (item != 1)
                return nullptr;
            attr.SetBackgroundColour(wxColour(10, 20, 30));
            attr.SetTextColour(wxColour(200, 210, 220));
            return &attr;
        }

    private:
        mutable wxItemAttr attr;
    };
    auto* list = new ColouredList(frame);
    EXPECT_EQ(list->GetItemBackgroundColour(1), wxColour(10, 20, 30));
    EXPECT_EQ(list->GetItemTextColour(1), wxColour(200, 210, 220));
    EXPECT_NE(list->GetItemBackgroundColour(0), wxColour(10, 20, 30));
}

// A list of text rows scrolled to its middle and given fewer rows, as a new comparison or
// crossover gives it: the rows are drawn from where they reach, never an empty view.
TEST_F(ControlsTest, a_text_rows_list_given_fewer_rows_while_scrolled_down_draws_them)
{
    auto* list =
        new TextRowsListCtrl(frame, [](long row, long) { return wxString::Format("row %ld", row); }, {});
    list->AppendColumn("Row");
    // The size event makes the frame fit its only child to its client area, without which the list
    // may have no page of rows to count.
    frame->SendSizeEvent();
    ASSERT_TRUE(RunEventsUntil([&] { return list->GetCountPerPage() > 5; }));
    const long perPage = list->GetCountPerPage();
    // The shorter case has 20 rows, which must be more than one page for it to have anything to
    // scroll. With 12 rows to a page, for example, 100 rows must start at row 88 and 20 rows at
    // row 8.
    ASSERT_LT(perPage, 20);
    const struct
    {
        const char* rows;
        long count;
    } rows[] = {
        {"fewer rows than the top row shown", 100},
        {"fewer rows than the top row shown, under two pages", 20},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.rows);
        list->SetRowCount(300);
        list->EnsureVisible(299);
        // EnsureVisible scrolls no further than it must, so coming up from the last row leaves row
        // 150 at the top; coming down from the start it would be at the bottom.
        list->EnsureVisible(150);
        ASSERT_EQ(ReadRowsOnScreen(*list).first, 150);
        list->SetRowCount(row.count);
        const RowsOnScreen shown = ReadRowsOnScreen(*list);
        // The last page, as the rows end above the old view.
        EXPECT_EQ(shown.first, std::max(0L, row.count - perPage));
        EXPECT_GE(shown.count, std::min(perPage, row.count - std::max(0L, shown.first)));
        // What is drawn and what the toolkit believes to be its top row have to agree, or clicks
        // would land on other rows than those seen.
        EXPECT_EQ(list->GetTopItem(), shown.first);
    }
}

// The cache hears of none of these changes, only that the list may have changed without an
// event: every read must still give the list's own selection.
TEST_F(ControlsTest, a_selection_cache_reads_changes_it_was_not_told_of)
{
    class RowList final : public wxListCtrl
    {
    public:
        explicit RowList(wxWindow* parent)
            : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_VIRTUAL)
        {
            AppendColumn("Name");
            SetItemCount(100);
        }
        wxString OnGetItemText(long item, long) const override { return wxString::Format("row %ld", item); }
    };
    auto* list = new RowList(frame);
    const auto select = [list](long row, bool on)
    { list->SetItemState(row, on ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED); };
    ListSelectionCache cache;
    // Both rows are selected but the cache is told of row 2 only, and the rows are selected in
    // falling order. The answer must still hold both, in rising order.
    select(40, true);
    select(2, true);
    cache.NoteSelected(2);
    EXPECT_EQ(cache.GetSelectedRows(*list), (std::vector<long>{2, 40}));
    // As many rows as before, one of them another.
    select(40, false);
    select(7, true);
    // Two rows were selected before and two are now, so the count gives no hint; this call is what
    // makes the cache read the list again.
    cache.NoteSilentChange();
    EXPECT_EQ(cache.GetSelectedRows(*list), (std::vector<long>{2, 7}));
    // A wrong count is found without being told.
    cache.NoteAllSelected(100);
    EXPECT_EQ(cache.GetSelectedRows(*list), (std::vector<long>{2, 7}));
    // Item -1 stands for every row in wxListCtrl.
    list->SetItemState(-1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    EXPECT_EQ(cache.GetSelectedRows(*list).size(), 100U);
    // Rows noted beyond a shortened list.
    list->SetItemState(-1, 0, wxLIST_STATE_SELECTED);
    cache.NoteCleared();
    select(1, true);
    select(80, true);
    cache.NoteSelected(1);
    cache.NoteSelected(80);
    list->SetItemCount(50);
    select(3, true);
    // Rows 1 and 80 were noted, and 1 and 3 are selected now. The counts are equal, so only row 80
    // lying past the 50 rows shows that the notes are stale.
    EXPECT_EQ(cache.GetSelectedRows(*list), (std::vector<long>{1, 3}));
}

TEST_F(ControlsTest, map_ticks_name_their_gene_and_a_click_shows_it)
{
    Genome genome;
    genome.SetGameVersion(C3());
    for (std::uint8_t id : {1, 2})
    {
        auto lobe = std::make_unique<BrainLobeGene>();
        lobe->SetId(id);
        genome.AddGene(std::move(lobe));
    }
    auto* map = new ChromosomeMapDialog(frame, &genome);
    ASSERT_EQ(map->GetMarkers().size(), 2u);
    // Labels are asked for by gene index but show the gene's own id: index 1 holds id 2. An index
    // past the last gene falls back to a plain number.
    EXPECT_EQ(map->MarkerLabel(1), "002 Brain Lobe");
    EXPECT_EQ(map->MarkerLabel(7), "Gene #7");

    const PixelRect tick = map->GetMarkers()[1].rect;
    wxMouseEvent move(wxEVT_MOTION);
    move.m_x = tick.x;
    move.m_y = tick.y;
    map->GetPaintPanel()->ProcessWindowEvent(move);
    EXPECT_EQ(map->GetHoveredGene(), 1);
    EXPECT_EQ(map->GetPaintPanel()->GetHighlight(), wxRect(tick.x, tick.y, tick.width, tick.height));
    // The corner of the panel lies on no tick, so both the hovered gene and the highlight have to
    // be dropped.
    move.m_x = 0;
    move.m_y = 0;
    map->GetPaintPanel()->ProcessWindowEvent(move);
    EXPECT_EQ(map->GetHoveredGene(), -1);
    EXPECT_TRUE(map->GetPaintPanel()->GetHighlight().IsEmpty());

    // 99 is no index in this genome of two, so a handler that is never called cannot pass for one
    // that was.
    std::size_t shown = 99;
    bool closed = false;
    map->SetShowGeneHandler([&](std::size_t gene) { shown = gene; });
    map->SetClosedHandler([&] { closed = true; });
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.m_x = tick.x + 1;
    click.m_y = tick.y + 1;
    map->GetPaintPanel()->ProcessWindowEvent(click);
    // The handler gets the gene's index, 1, not its id, 2, and the same click also closes the map.
    EXPECT_EQ(shown, 1u);
    EXPECT_TRUE(closed);
}
