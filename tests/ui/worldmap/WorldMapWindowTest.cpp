/*
 * Opens world map windows on a scripted game, a TCP engine or no game at all, and checks what they
 * show and what they send. A reply text registered on the game stands for the world; opening or
 * refreshing a map parses it, and the tests read the result through testing accessors. Commands
 * are run directly or chosen from popup menus, with the answers to their message boxes queued
 * beforehand. Calling Forget just before an action leaves only that action's scripts in Sent. The
 * background tests write image files and examine the decoded picture or the drawn pixels.
 */
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/dataobj.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include "io/containers/LittleEndian.h"
#include "support/GameVersions.h"
#include "support/MainWindowFixture.h"
#include "support/RunningEngineFolder.h"
#include "support/ScopedTestingHook.h"
#include "support/ScriptedGame.h"
#include "support/ScriptedPrompt.h"
#include "support/WindowTesting.h"
#include "support/WorldMapWindowTesting.h"
#include "ui/comparison/ComparisonWindow.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/dialogs/EggExportDialog.h"
#include "ui/mainwindow/MenuCommandIds.h"
#include "ui/worldmap/WorldMapCanvas.h"
#include "ui/worldmap/WorldMapOverview.h"
#include "ui/worldmap/WorldMapWindow.h"
#include "utils/SystemRegistry.h"
#include "utils/UserRegistry.h"
#include "view/GenomeDocument.h"
#include "view/worldmap/WorldMapText.h"

using CreatureConnection::WorldObject;
using CreatureConnection::WorldObjectKind;

namespace
{

// Eleven metarooms of a world, one creature carried (so "Off-map / Inventory" is the twelfth),
// three eggs and seven creatures.
std::string WorldReply()
{
    // Sections are parted by @@@SEC@@@, records end in @@@REC@@@ and fields are split by a bar. A
    // metaroom lies at x = id * 1000 and is 1000 wide and 600 high, so metaroom 1 spans 1000 to
    // 2000.
    std::string metarooms;
    for (int id : {0, 1, 2, 3, 4, 7, 8, 10, 11, 12, 13})
        metarooms += std::to_string(id) + "|" + std::to_string(id * 1000) + " 0 1000 600|room" +
                     std::to_string(id) + "@@@REC@@@";
    std::string creatures;
    // Names travel as character codes: 66 111 98 is Bob. The six creatures stand at x = 1000 + i *
    // 100 and y = 300 in metaroom 1, which puts CRE5 at 1500, 300.
    for (int i = 0; i < 6; ++i)
        creatures += "CRE" + std::to_string(i) + "|66 111 98 |" + std::to_string(1000 + i * 100) +
                     "|300|1|1|1|0@@@REC@@@";
    // LOST has no name, and a 1 in its last field where the others have 0. It is listed off the
    // map although its metaroom field is 1 like theirs.
    creatures += "LOST||10|10|1|0|0|1@@@REC@@@";
    // EGGA gives its mother's name as 77 117 109, Mum, and leaves the father's name empty. EGGB
    // stops after five fields, so the reader has to accept a shorter record. EGGC lies in metaroom
    // 2.
    const std::string eggs = "EGGA|1200|500|1|0|MUMA|77 117 109 |DADA|@@@REC@@@"
                             "EGGB|1300|500|1|0@@@REC@@@"
                             "EGGC|2300|500|2|0||||@@@REC@@@";
    // The third section ranks metaroom 1 first and gives it the name meso. The text ends in a
    // section separator, so a test can add one more section by appending to it.
    return "Albian Years@@@SEC@@@" + metarooms + "@@@SEC@@@1|1|fav_place_meso@@@REC@@@@@@SEC@@@" + creatures +
           "@@@SEC@@@" + eggs + "@@@SEC@@@1|5@@@REC@@@@@@SEC@@@";
}

// Sets only the kind and the moniker. That is enough to run a command, and it lets a test name a
// creature or egg that the world does not hold. With no name set, messages show the moniker.
WorldObject Object(WorldObjectKind kind, const std::string& moniker)
{
    WorldObject object;
    object.kind = kind;
    object.moniker = moniker;
    return object;
}

// The scripted game is the first base, so it is in place before the main window is built and is
// taken down after it.
class WorldMapFixture : public ScriptedGameInstalled, public MainWindowFixture
{
protected:
    // The key is just a part of the query: the scripts sent are longer than the keys registered
    // for them.
    WorldMapFixture() { game->replies["outs wnam\n"] = WorldReply(); }
    // The finder is set through a static function and outlives the fixture. Left in place, it
    // would reach the next test as a lambda that refers to this test's locals.
    ~WorldMapFixture() override { WorldMapWindow::SetGenomeFileFinderForTesting({}); }

    WorldMapWindow& OpenConnected()
    {
        // The connection is completed through the event loop, so it is waited for. The window's
        // first read runs from the loop as well: until the pending work is flushed, the map says
        // only that it is loading.
        ConnectionManager::Instance()->ConnectIfIdle(3);
        EXPECT_TRUE(RunEventsUntil([] { return ConnectionManager::Instance()->IsConnected(3); }));
        auto* map = new WorldMapWindow(window, 3);
        map->Show();
        FlushPendingWork();
        return *map;
    }

    // A running Creatures 2 world of 8352 by 1200 with two creatures, its map open; null when the
    // game does not connect.
    WorldMapWindow* OpenCreatures2World()
    {
        // The game type and the replies have to be set before connecting, since the map's first
        // read already uses them.
        game->connectedGame = 2;
        // In the creature records below, the moniker is a number whose bytes, lowest first, are
        // its letters: 0x314E4E41 gives 41 4E 4E 31, which is ANN1, and 0x324E4542 gives BEN2.
        game->replies["dde: puts [BKX],dde: putv wldw"] = "BKX|8352|1200|END";
        // Two creatures (identifiers 1 and 2) in one batch, and no eggs.
        game->replies["dde: puts [BKX],setv var0 0,setv var1 0,enum 4 0 0"] =
            "BKX|~R~|1|1|1|" + std::to_string(0x314E4E41u) + "|100|50|Ann|~R~|2|2|2|" +
            std::to_string(0x324E4542u) + "|8300|500|Ben|2|3|END";
        game->replies["dde: puts [BKX],setv var0 0,setv var1 0,enum 2 5 0"] = "BKX|0|0|END";
        ConnectionManager::Instance()->ConnectIfIdle(2);
        // Null is returned here instead of a failure, so a caller has to assert on the pointer
        // before using the map.
        if (!RunEventsUntil([] { return ConnectionManager::Instance()->IsConnected(2); }))
            return nullptr;
        auto* map = new WorldMapWindow(window, 2);
        map->Show();
        FlushPendingWork();
        return map;
    }

    // Message boxes are answered from this queue. A test adds its answers, in the order they will
    // be asked for, before the action that asks.
    ScriptedPrompt prompt;
};

// Puts an engine reached over TCP in the place of the scripted game. It is the first base for the
// same reason: it must exist before the main window and outlast it.
class WorldMapOverTcp : public TcpEngineInstalled, public MainWindowFixture
{
};

// Installs no game, so the connection state is whatever the machine offers. The test skips itself
// when an engine does answer.
class DisconnectedWorldMap : public MainWindowFixture
{
protected:
    ScriptedPrompt prompt;
};

} // namespace

TEST_F(DisconnectedWorldMap, says_how_to_connect_and_runs_nothing)
{
    auto* map = new WorldMapWindow(window, 3);
    // Read before any event has run, so the status is still the one set at construction.
    EXPECT_EQ(WorldMapWindowTesting::Status(*map), "Loading world...");
    FlushPendingWork();
    if (ConnectionManager::Instance() && ConnectionManager::Instance()->IsConnected(3))
        GTEST_SKIP() << "a game of the later engine runs on this machine";
    EXPECT_EQ(
        WorldMapWindowTesting::Status(*map),
        "Not connected to Creatures 3 / Docking Station. Connect from the Cover page, then press Refresh.");
    EXPECT_EQ(WorldMapWindowTesting::Rows(*map), (std::vector<wxString>{"Select a creature or egg..."}));
    EXPECT_FALSE(WorldMapWindowTesting::ListEnabled(*map));

    // The world map of a creature read before the game went away: killing it says why it cannot.
    WorldMapWindowTesting::SetStatus(*map, "last read");
    // Two boxes follow: Yes to the question, then Ok to the report of the failure. The missing
    // connection is reported only after the user has agreed to the removal.
    prompt.Answer(PromptAnswer::Yes);
    prompt.Answer(PromptAnswer::Ok);
    WorldMapWindowTesting::Run(*map, WorldMapText::CommandRemove, Object(WorldObjectKind::Creature, "CRE1"));
    ASSERT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(prompt.messages[0].caption, "Remove creature");
    EXPECT_EQ(prompt.messages[0].text, "Permanently remove this creature from the world?\n\nCRE1");
    EXPECT_EQ(prompt.messages[1].text,
              "Failed to run the command:\nNot connected to Creatures 3 / Docking Station.");
    // A command that fails leaves the status line alone; a new read of the world would have
    // replaced this text.
    EXPECT_EQ(WorldMapWindowTesting::Status(*map), "last read");
}

TEST_F(WorldMapFixture, a_read_lists_the_world_and_counts_it)
{
    WorldMapWindow& map = OpenConnected();
    // Twelve is the eleven metarooms of the reply plus the off-map entry, and the seven creatures
    // include the carried one.
    EXPECT_EQ(
        WorldMapWindowTesting::Status(map),
        "12 metarooms | 3 eggs | 7 creatures      Drag or scroll the map to move and zoom. Hold Shift and "
        "click two creatures or eggs to compare them.");
    EXPECT_EQ(ConnectionManager::Instance()->GetStoredWorldName(), "Albian Years");
    const auto& metarooms = WorldMapWindowTesting::Metarooms(map);
    ASSERT_EQ(metarooms.size(), 12u);
    // The ranked place first, "Off-map / Inventory" last; the first is shown.
    EXPECT_EQ(metarooms.front().id, 1);
    EXPECT_EQ(metarooms.back().id, -1);
    EXPECT_EQ(WorldMapWindowTesting::Selected(map), 1);
    EXPECT_EQ(WorldMapWindowTesting::Title(map), "meso  (metaroom 1)");
    const std::vector<wxString> rows = WorldMapWindowTesting::Rows(map);
    // Nine rows: the prompt, the six creatures of metaroom 1 and its two eggs. EGGC belongs to
    // metaroom 2 and is not listed here.
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[1], "Bob [Norn] CRE0");
    // The father without a name is shown as a question mark. An egg whose record has no parent
    // fields gets no brackets at all, as the next row shows.
    EXPECT_EQ(rows[7], "Egg EGGA (Mum x ?)");
    EXPECT_EQ(rows[8], "Egg EGGB");
    EXPECT_EQ(map.GetCanvas()->GetMode(), WorldMapCanvas::Mode::Metaroom);
    // Only the Creatures 1 and 2 map has an overview to frame the canvas's area.
    EXPECT_EQ(WorldMapWindowTesting::OverviewArea(map), (std::array<double, 4>{}));

    // Id -1 is the off-map entry. It is no place in the world, so the canvas changes from its
    // metaroom mode to its picture mode.
    map.ShowMetaroom(-1);
    EXPECT_EQ(WorldMapWindowTesting::Title(map), "Off-map / Inventory");
    EXPECT_EQ(WorldMapWindowTesting::Rows(map),
              (std::vector<wxString>{"Select a creature or egg...", "(unnamed) [Unknown] LOST"}));
    EXPECT_EQ(map.GetCanvas()->GetMode(), WorldMapCanvas::Mode::Picture);

    // A refresh keeps the metaroom shown while the engine still lists it.
    map.RefreshWorld();
    EXPECT_EQ(WorldMapWindowTesting::Selected(map), -1);
}

TEST_F(WorldMapFixture, a_failed_read_keeps_the_last_world)
{
    WorldMapWindow& map = OpenConnected();
    // Two sections are too few for a world, so the parsing fails. The reply is swapped after one
    // good read, whose result has to survive.
    game->replies["outs wnam\n"] = "only@@@SEC@@@two";
    map.RefreshWorld();
    EXPECT_EQ(WorldMapWindowTesting::Status(map),
              "Could not read the world: Unexpected response from the engine.");
    EXPECT_EQ(WorldMapWindowTesting::Metarooms(map).size(), 12u);
    // Seven creatures and three eggs, as before the failed read.
    EXPECT_EQ(WorldMapWindowTesting::Objects(map).size(), 10u);
}

TEST_F(WorldMapOverTcp, a_world_query_the_engine_refuses_in_band_shows_the_engine_text)
{
    ASSERT_TRUE(engine.Listening());
    // The refusal comes back as ordinary output of the script, so it has to be recognised by its
    // text. The connection still succeeds, because it asks for no more than an answer.
    AnswerScriptsWith("### EXCEPTION: invalid agent handle");
    // Connecting asks only for an answer; the world's name it asks for is refused too.
    ConnectionManager::Instance()->ConnectIfIdle(3);
    ASSERT_TRUE(RunEventsUntil([] { return ConnectionManager::Instance()->IsConnected(3); }));
    auto* map = new WorldMapWindow(window, 3);
    map->Show();
    FlushPendingWork();
    EXPECT_EQ(WorldMapWindowTesting::Status(*map),
              "Could not read the world: CAOS error -1: ### EXCEPTION: invalid agent handle");
    // The refused query must not leave its error text behind as the name of the world.
    EXPECT_EQ(ConnectionManager::Instance()->GetStoredWorldName(), "");
}

TEST_F(WorldMapFixture, hatching_a_gone_egg_says_so)
{
    WorldMapWindow& map = OpenConnected();
    // The script starts va01 at -1 and sets it to 0 when it finds the egg, so -1 means that none
    // was found. The blanks around the number check that it is trimmed before it is read.
    game->replies["setv va01 -1\n"] = " -1\n";
    game->Forget();
    prompt.Answer(PromptAnswer::Ok);
    WorldMapWindowTesting::Run(map, WorldMapText::CommandHatch, Object(WorldObjectKind::Egg, "EGGA"));
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, "That egg is no longer in the world.");
    const auto sent = game->Sent();
    // Only the hatch itself was sent; the world is not read again.
    ASSERT_EQ(sent.size(), 1u);
    // The moniker is written into the comparison made for each agent enumerated, so the script
    // picks its egg by moniker and not by position.
    EXPECT_NE(sent[0].find("enum 3 4 0\n  sets va00 gtos 1\n  doif va00 = \"EGGA\"\n"), std::string::npos);
    EXPECT_NE(sent[0].find("  pose 3\n  tick 1\n  setv va01 0\nendi\noutv va01\n"), std::string::npos);
}

TEST_F(WorldMapFixture, killing_a_creature_reads_the_world_again)
{
    WorldMapWindow& map = OpenConnected();
    // 0 reports that the creature was found. The question is then the only box shown, as success
    // has none of its own.
    game->replies["setv va01 -1\n"] = "0";
    game->Forget();
    prompt.Answer(PromptAnswer::Yes);
    WorldMapWindowTesting::Run(map, WorldMapText::CommandRemove, Object(WorldObjectKind::Creature, "CRE1"));
    EXPECT_EQ(prompt.messages.size(), 1u);
    const auto sent = game->Sent();
    // First the kill, then the world query that brings the map up to date.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[1].starts_with("outs wnam\n"));
}

TEST_F(WorldMapFixture, a_creatures_2_world_is_one_wrapping_map)
{
    WorldMapWindow* map = OpenCreatures2World();
    ASSERT_TRUE(map);

    // This world has no metarooms, so the status leaves out their count and the list of metarooms
    // stays empty.
    EXPECT_EQ(WorldMapWindowTesting::Status(*map),
              "0 eggs | 2 creatures      Drag or scroll the map to move and "
              "zoom. Hold Shift and click two creatures or eggs to compare "
              "them.");
    EXPECT_EQ(WorldMapWindowTesting::Title(*map), "Creatures 2");
    EXPECT_TRUE(WorldMapWindowTesting::Metarooms(*map).empty());
    EXPECT_EQ(
        WorldMapWindowTesting::Rows(*map),
        (std::vector<wxString>{"Select a creature or egg...", "Ann [Norn] ANN1", "Ben [Grendel] BEN2"}));
    WorldMapCanvas& canvas = *map->GetCanvas();
    EXPECT_EQ(canvas.GetMode(), WorldMapCanvas::Mode::Metaroom);
    EXPECT_TRUE(canvas.GetView().geometry.wraps);
    EXPECT_EQ(canvas.GetView().geometry.width, 8352);
    const MapView& view = canvas.GetView();
    // Checked first, since the expected area below divides by it.
    ASSERT_GT(view.zoom, 0);
    // The area is the view's origin and its visible size in world units, which is canvas pixels
    // divided by the zoom.
    EXPECT_EQ(WorldMapWindowTesting::OverviewArea(*map),
              (std::array<double, 4>{view.originX, view.originY, view.clientWidth / view.zoom,
                                     view.clientHeight / view.zoom}));
}

TEST_F(WorldMapFixture, the_overview_centres_the_canvas_where_it_is_clicked_wrapping_across_and_clamped_below)
{
    WorldMapWindow* map = OpenCreatures2World();
    ASSERT_TRUE(map);
    WorldMapOverview& overview = WorldMapWindowTesting::Overview(*map);
    // The overview has no picture rectangle until it has been laid out, and the click points below
    // are measured from that rectangle.
    ASSERT_TRUE(
        RunEventsUntil([&overview] { return !WorldMapOverviewTesting::Picture(overview).IsEmpty(); }));
    const wxRect picture = WorldMapOverviewTesting::Picture(overview);
    MapView& view = map->GetCanvas()->GetView();
    ASSERT_GT(view.zoom, 0);
    // Near enough to see the world's height move.
    view.zoom = view.LargestZoom();
    // With atFit left on, the next change of size could put the fitted zoom back. Clamp then
    // brings the origin into range for the new zoom.
    view.atFit = false;
    view.Clamp();
    const double visibleWidth = view.clientWidth / view.zoom;
    const double visibleHeight = view.clientHeight / view.zoom;
    // If the whole height were visible, the view could not move up or down and the vertical cases
    // would prove nothing.
    ASSERT_LT(visibleHeight, 1200);
    // The centre of the canvas's view after a click on the overview at the point.
    const auto click = [&](wxPoint point)
    {
        // The press is followed by a release, so the mouse capture it takes is given back before
        // the next case starts.
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
        {
            wxMouseEvent event(type);
            event.SetPosition(point);
            event.SetEventObject(&overview);
            overview.GetEventHandler()->ProcessEvent(event);
        }
        // A click moves the origin and not the zoom, so the visible size worked out above still
        // holds.
        return std::array<double, 2>{view.originX + visibleWidth / 2, view.originY + visibleHeight / 2};
    };
    // One overview pixel in world pixels, the most a click can be off by.
    const double pixel = 8352.0 / picture.width;
    struct ClickCase
    {
        const char* what;
        wxPoint point;
        // Where the view's centre then lies in the world.
        double centreX;
        double centreY;
    };
    const int middleY = picture.y + picture.height / 2;
    // Across, the world wraps: ten pixels left of the picture means 8352 less ten pixels' worth.
    // Down, the centre comes no nearer to an edge than half the visible height, hence
    // visibleHeight / 2 at the top and 1200 less that at the bottom. A quarter of the width is
    // 8352 / 4 = 2088.
    const ClickCase cases[] = {
        {"the middle", wxPoint(picture.x + picture.width / 2, middleY), 4176, 600},
        {"left of the picture", wxPoint(picture.x - 10, middleY), 8352 - 10 * pixel, 600},
        {"the right end", wxPoint(picture.GetRight(), middleY), 8352 - pixel, 600},
        {"above the picture", wxPoint(picture.x + picture.width / 4, picture.y - 3), 2088, visibleHeight / 2},
        {"below the picture", wxPoint(picture.x + picture.width / 4, picture.GetBottom() + 3), 2088,
         1200 - visibleHeight / 2},
    };
    for (const ClickCase& c : cases)
    {
        const std::array<double, 2> centre = click(c.point);
        EXPECT_NEAR(centre[0], c.centreX, pixel) << c.what;
        // The tolerance is one overview pixel here too, taken in the vertical scale.
        EXPECT_NEAR(centre[1], c.centreY, 1200.0 / picture.height) << c.what;
        EXPECT_EQ(WorldMapWindowTesting::OverviewArea(*map),
                  (std::array<double, 4>{view.originX, view.originY, visibleWidth, visibleHeight}))
            << c.what << ": the overview frames the new view";
    }
    EXPECT_FALSE(overview.HasCapture()) << "the release lets the mouse go";
}

TEST_F(WorldMapFixture, the_strip_keeps_the_shown_metaroom_in_view_and_labels_the_hovered_thumbnail)
{
    WorldMapWindow& map = OpenConnected();
    // Narrow enough for the thumbnails to overflow the strip, which the check on the last
    // rectangle confirms.
    map.SetSize(320, 500);
    WorldMapStrip& strip = WorldMapWindowTesting::Strip(map);
    // The new size reaches the strip with later events. It counts as laid out once it has a width
    // and is narrower than the window.
    ASSERT_TRUE(
        RunEventsUntil([&strip] { return strip.GetClientSize().x > 0 && strip.GetClientSize().x < 320; }));
    const std::vector<StripItem>& items = WorldMapStripTesting::Items(strip);
    const std::vector<wxRect>& rects = WorldMapStripTesting::Rects(strip);
    ASSERT_GE(rects.size(), 12u);
    const int width = strip.GetClientSize().x;
    ASSERT_GT(rects.back().GetRight(), width) << "more thumbnails than fit";
    // How far the strip is scrolled, in pixels. The thumbnail rectangles are in unscrolled
    // coordinates, so this is subtracted to get their place on screen.
    const auto start = [&strip] { return strip.CalcUnscrolledPosition(wxPoint(0, 0)).x; };
    // Finds the first item of a metaroom, should several carry the same id. The ids passed in come
    // from this list, so there is one to find.
    const auto firstOf = [&items](int id)
    {
        return static_cast<std::size_t>(std::find_if(items.begin(), items.end(),
                                                     [id](const StripItem& item)
                                                     { return item.metaroomId == id; }) -
                                        items.begin());
    };

    struct ShowCase
    {
        const char* what;
        std::size_t item;
        bool scrolls;
    };
    const std::size_t last = items.size() - 1;
    // The order matters, as each case starts where the one before left the strip. Going to the
    // last item scrolls to the end, which already shows its neighbour; going to the first scrolls
    // back and shows the second. With 12 items the middle one is 11 / 2 + 1 = 6.
    const ShowCase shows[] = {
        {"the last", last, true},
        {"the one before it, in view", last - 1, false},
        {"the first", 0, true},
        {"the second, in view", 1, false},
        {"one in the middle", last / 2 + 1, true},
    };
    for (const ShowCase& c : shows)
    {
        const std::size_t item = firstOf(items[c.item].metaroomId);
        // Read before the metaroom is shown. Comparing it afterwards tells a needed scroll from a
        // needless one.
        const int before = start();
        map.ShowMetaroom(items[item].metaroomId);
        const int left = rects[item].x - start();
        EXPECT_GE(left, 0) << c.what;
        EXPECT_LE(left + rects[item].width, width) << c.what << ": the whole thumbnail is in view";
        EXPECT_EQ(start() != before, c.scrolls) << c.what;
    }

    // Hovering one thumbnail, the gap after it and the next one.
    map.ShowMetaroom(items[0].metaroomId);
    // At scroll position 0 the unscrolled rectangles are client coordinates as well, so they can
    // be used as mouse positions below.
    ASSERT_EQ(start(), 0);
    const wxRect band = WorldMapStripTesting::Band(strip);
    const auto hover = [&strip](int x, int y)
    {
        wxMouseEvent motion(wxEVT_MOTION);
        motion.SetPosition(wxPoint(x, y));
        motion.SetEventObject(&strip);
        strip.GetEventHandler()->ProcessEvent(motion);
    };
    const int y = band.y + band.height / 2;
    // Two thumbnails in turn show that the tooltip follows the pointer and does not stay where it
    // first appeared.
    for (std::size_t item : {std::size_t{1}, std::size_t{2}})
    {
        ASSERT_FALSE(items[item].label.empty());
        hover(rects[item].x + rects[item].width / 2, y);
        wxPopupWindow* tooltip = WorldMapStripTesting::Tooltip(strip);
        ASSERT_TRUE(tooltip && tooltip->IsShown()) << item;
        // The tooltip hangs below the middle of its thumbnail, 6 DIP under the lower edge of the
        // band. One pixel of difference is allowed across, for the halving of odd widths.
        const wxPoint anchor =
            strip.ClientToScreen(wxPoint(rects[item].x + rects[item].width / 2, band.y + band.height));
        const wxRect shown = tooltip->GetScreenRect();
        EXPECT_NEAR(shown.x + shown.width / 2, anchor.x, 1) << item << ": centred under its thumbnail";
        EXPECT_EQ(shown.y, anchor.y + strip.FromDIP(6)) << item;
        // Three pixels past the thumbnail's right edge the pointer is in the gap, where the
        // tooltip has to go.
        hover(rects[item].GetRight() + 3, y);
        EXPECT_FALSE(tooltip->IsShown()) << item << ": hidden over the gap";
    }
}

TEST_F(WorldMapFixture, shift_clicking_two_creatures_compares_their_genomes)
{
    const std::string first = Genome3("CRE0.gen");
    const std::string second = Genome3("CRE1.gen");
    // Two creatures have a genome. For any other moniker the finder returns an empty string, which
    // means that no file was found.
    WorldMapWindow::SetGenomeFileFinderForTesting(
        [&](const std::string& moniker, bool*, std::string*) {
            return moniker == "CRE0" ? first : moniker == "CRE1" ? second : std::string();
        });
    WorldMapWindow& map = OpenConnected();
    const WorldObject a = Object(WorldObjectKind::Creature, "CRE0");
    const WorldObject b = Object(WorldObjectKind::Creature, "CRE1");

    // The second argument is the Shift key. A first pick is highlighted and waits for its pair;
    // picking the same creature again cancels it and puts the world's counts back in the status.
    map.OnMarkerLeftClick(a, true);
    EXPECT_EQ(map.GetCanvas()->GetHighlightedMoniker(), "CRE0");
    // An object built by the helper carries no name, so the message falls back to its moniker.
    EXPECT_EQ(WorldMapWindowTesting::Status(map),
              "Shift-click another creature or egg to compare with CRE0.");
    map.OnMarkerLeftClick(a, true);
    EXPECT_TRUE(map.GetCanvas()->GetHighlightedMoniker().empty());
    EXPECT_TRUE(WorldMapWindowTesting::Status(map).StartsWith("12 metarooms"));

    map.OnMarkerLeftClick(a, true);
    map.OnMarkerLeftClick(b, true);
    EXPECT_TRUE(map.GetCanvas()->GetHighlightedMoniker().empty());
    ComparisonWindow* comparison = nullptr;
    // A closed window stays in wxTopLevelWindows until it is deleted, so those awaiting
    // destruction are passed over.
    for (wxWindow* top : wxTopLevelWindows)
        if (auto* found = dynamic_cast<ComparisonWindow*>(top);
            found && !wxTheApp->IsScheduledForDestruction(top))
            comparison = found;
    ASSERT_TRUE(comparison);
    // The first pick becomes the left side of the comparison and the second pick the other side.
    EXPECT_EQ(comparison->GetLeftPath(), wxString::FromUTF8(first));
    EXPECT_EQ(comparison->GetSource(false).path, wxString::FromUTF8(second));

    // A pair whose second genome is missing names only that one.
    prompt.Answer(PromptAnswer::Ok);
    // CRE0 has a genome and EGGZ has none, so the list in the message holds a single line.
    map.OnMarkerLeftClick(a, true);
    map.OnMarkerLeftClick(Object(WorldObjectKind::Egg, "EGGZ"), true);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, "Could not find the genome file(s) to compare:\n  egg EGGZ");
}

// The pointer over a creature shows its details; once it has left the map and come back over
// empty map there is none, and a right click beside the marker opens its menu where the mouse is.
TEST_F(WorldMapFixture, a_markers_details_go_with_the_pointer_and_its_menu_opens_at_the_mouse)
{
    WorldMapWindow& map = OpenConnected();
    map.SetSize(900, 700);
    WorldMapCanvas& canvas = *map.GetCanvas();
    // The real pointer is used in this test, so the canvas has to be on screen with its view
    // computed before a marker's position can be pointed at.
    ASSERT_TRUE(RunEventsUntil([&canvas] { return canvas.IsShownOnScreen() && canvas.GetView().zoom > 0; }));
    const std::vector<WorldObject>& objects = canvas.GetObjects();
    const auto creature = std::find_if(objects.begin(), objects.end(),
                                       [](const WorldObject& object) { return object.moniker == "CRE1"; });
    ASSERT_NE(creature, objects.end());
    const wxPoint marker = canvas.GetMarkerPosition(static_cast<std::size_t>(creature - objects.begin()));
    ASSERT_TRUE(wxRect(canvas.GetClientSize()).Contains(marker));
    wxUIActionSimulator simulator;
    // A simulated move takes effect through the display, not at once, so the helper waits until
    // the pointer is reported at its target.
    const auto moveTo = [&simulator](const wxPoint& point)
    {
        simulator.MouseMove(point);
        return RunEventsUntil([point] { return wxGetMousePosition() == point; });
    };
    // A missing tooltip reads as empty text, so the wait below needs no null check of its own.
    const auto tip = [&canvas] { return canvas.GetToolTip() ? canvas.GetToolTip()->GetTip() : wxString(); };

    ASSERT_TRUE(moveTo(canvas.ClientToScreen(marker)));
    ASSERT_TRUE(RunEventsUntil([&] { return !tip().empty(); }));
    EXPECT_TRUE(tip().EndsWith("(CRE1)\nNorn, male")) << tip();
    // Out of the map, over the window's title line, and back over empty map.
    ASSERT_TRUE(moveTo(canvas.ClientToScreen(wxPoint(marker.x, -10))));
    // The pointer is now ten pixels above the canvas. The tooltip is removed by an event that
    // arrives later, so its absence is waited for.
    ASSERT_TRUE(RunEventsUntil([&canvas] { return !canvas.GetToolTip(); })) << "gone as the pointer leaves";
    const wxPoint empty(marker.x, canvas.GetClientSize().y - 5);
    // Guards the point near the lower edge: an object there would bring up a tooltip of its own.
    ASSERT_EQ(canvas.FindObjectAt(empty), -1);
    ASSERT_TRUE(moveTo(canvas.ClientToScreen(empty)));
    FlushPendingWork();
    EXPECT_FALSE(canvas.GetToolTip()) << "no details over empty map";

    // Beside the marker, inside its reach: the menu opens at the pointer, not at the marker.
    const wxPoint beside = canvas.ClientToScreen(marker + wxPoint(-6, 7));
    // The offset of 6 pixels left and 7 down is larger than the 4 pixels allowed below, so a menu
    // opened at the marker itself would fail.
    ASSERT_TRUE(moveTo(beside));
    game->replies["setv va01 -1\n"] = "0";
    game->Forget();
    prompt.Answer(PromptAnswer::Yes, "Permanently remove this creature from the world?");
    // The right click is passed in as an action, since the menu opens while it runs. The helper
    // notes the menu's place and labels and then chooses the entry.
    const PopupMenuSeen seen = ChooseFromPopupMenu(canvas, "Kill Creature",
                                                   [&simulator] { simulator.MouseClick(wxMOUSE_BTN_RIGHT); });
    std::vector<wxString> items;
    for (const PopupMenuSeen::Item& item : seen.items)
        items.push_back(item.label);
    EXPECT_EQ(items, (std::vector<wxString>{"Open Genome", "Save Egg Agent...", "Save Genome (.gen)...",
                                            "Export (.creature)...", "Copy Moniker", "Kill Creature"}));
    EXPECT_NEAR(seen.origin.x, beside.x, 4) << "the menu opens at the mouse";
    EXPECT_NEAR(seen.origin.y, beside.y, 4) << "the menu opens at the mouse";
    ASSERT_TRUE(seen.chosen);
    EXPECT_EQ(prompt.messages.size(), 1u);
    const auto sent = game->Sent();
    ASSERT_FALSE(sent.empty());
    // The moniker in the first script ties the command to the marker that was clicked.
    EXPECT_NE(sent[0].find("doif va00 = \"CRE1\""), std::string::npos) << "the creature clicked is killed";
}

// A metaroom without a background shows, inside its own rectangle, why: the diagnostics line by
// line under their heading, or a plain notice when there are none.
TEST(WorldMapCanvas, a_missing_background_is_drawn_as_a_notice_inside_the_metaroom)
{
    // A bare canvas in a frame is enough here, as no game is asked and no map window is opened.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "World Map");
    auto* canvas = new WorldMapCanvas(frame, nullptr);
    frame->SetClientSize(500, 400);
    frame->Show();
    // The rectangles and pixel positions below hold for exactly this client size.
    ASSERT_TRUE(RunEventsUntil([canvas] { return canvas->GetClientSize() == wxSize(500, 400); }));
    struct PlaceholderCase
    {
        const char* diagnostics;
        std::vector<wxString> lines;
    };
    // Without diagnostics there is one plain line and no heading. With them the heading comes
    // first, and the blank line in the middle keeps a row of its own.
    const PlaceholderCase cases[] = {
        {"", {"(background image unavailable)"}},
        {"result: not found\n\nlast line",
         {"Background unavailable - diagnostics:", "result: not found", "", "last line"}},
    };
    for (const PlaceholderCase& entry : cases)
    {
        SCOPED_TRACE(entry.diagnostics);
        canvas->SetDiagnostics(entry.diagnostics);
        // A metaroom twice as wide as high: fitted, it is drawn in a band across the middle.
        canvas->SetMetaroomView(MetaroomGeometry{0, 0, 1000, 500, false}, BackgroundPyramid(), {});
        const wxImage drawn = DrawWindow(*canvas);
        ASSERT_TRUE(drawn.IsOk());
        // A room of 1000 by 500 fits into 500 by 400 at a zoom of 0.5, which makes it 500 by 250.
        // The height left over is split evenly: (400 - 250) / 2 = 75 above and below.
        const wxRect room(0, 75, 500, 250);
        // Three pixels above the lower edge lies below the few lines of text, so the plain fill is
        // seen there.
        EXPECT_EQ(wxColour(drawn.GetRed(250, room.y + room.height - 3),
                           drawn.GetGreen(250, room.y + room.height - 3),
                           drawn.GetBlue(250, room.y + room.height - 3)),
                  wxColour(70, 70, 78))
            << "the notice fills the metaroom";
        EXPECT_EQ(drawn.GetRed(250, room.y - 3), 40) << "the map's own colour around it";
        // Each line's ink: where its text is drawn, from its left end to its right.
        wxClientDC dc(canvas);
        // Lines stand one character height plus 2 DIP apart, the first of them 10 DIP inside the
        // room.
        const int step = dc.GetCharHeight() + canvas->FromDIP(2);
        for (std::size_t line = 0; line < entry.lines.size(); ++line)
        {
            const int top = room.y + canvas->FromDIP(10) + static_cast<int>(line) * step;
            // The two ends start crossed over, left at the image's width and right at -1, so a row
            // without ink can be told by right still being -1.
            int left = drawn.GetWidth();
            int right = -1;
            // Text is told from the fill by its red value, above 150 where the fill has 70. The
            // outermost columns of the room are left out.
            for (int y = top; y < top + dc.GetCharHeight(); ++y)
                for (int x = room.x + 1; x < room.GetRight(); ++x)
                    if (drawn.GetRed(x, y) > 150)
                    {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            // An empty line has no extent to measure, but it still takes up a row: the line after
            // it is looked for one step further down.
            if (entry.lines[line].empty())
            {
                EXPECT_EQ(right, -1) << "line " << line << " is empty";
                continue;
            }
            // The ink is allowed to differ from the measured text by a few pixels, since the outer
            // letters need not fill their cells to the edge.
            const int width = dc.GetTextExtent(entry.lines[line]).x;
            EXPECT_NEAR(left, room.x + canvas->FromDIP(10), 2) << entry.lines[line];
            EXPECT_NEAR(right - left + 1, width, 3) << entry.lines[line];
        }
    }
    // Destroying the frame takes its child canvas with it.
    frame->Destroy();
}

TEST_F(WorldMapFixture, genomes_open_live_and_shared_egg_genomes_warn)
{
    const std::string genome = Genome3("CRE0.gen");
    // Both out-parameters are optional and tested before use. Setting ownFile to false marks the
    // genome as shared, and the place searched is appended to locations. EGGZ is the one moniker
    // for which no file is found.
    WorldMapWindow::SetGenomeFileFinderForTesting(
        [&](const std::string& moniker, bool* ownFile, std::string* locations)
        {
            if (locations)
                *locations += "Genetics folder: '" + moniker + ".gen'  exists=no\n";
            if (ownFile)
                *ownFile = false;
            return moniker == "EGGZ" ? std::string() : genome;
        });
    WorldMapWindow& map = OpenConnected();

    // Without Shift, a click opens the genome. The fixture's main window is the first, so the new
    // one makes two and stands last.
    map.OnMarkerLeftClick(Object(WorldObjectKind::Creature, "CRE0"), false);
    EXPECT_TRUE(prompt.messages.empty());
    ASSERT_EQ(app.GetMainWindows().size(), 2u);
    MainWindow& opened = *app.GetMainWindows().back();
    // Loading goes on after the window has appeared, so its state is read only when that is
    // finished.
    ASSERT_TRUE(WaitForLoad(opened));
    EXPECT_TRUE(opened.IsLiveGenome());

    // The finder gives the egg the same answer as the creature above, a file that is not its own,
    // but only the egg brings up the warning.
    prompt.Answer(PromptAnswer::Ok);
    map.OnMarkerLeftClick(Object(WorldObjectKind::Egg, "EGGA"), false);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(
        prompt.messages[0].text,
        "WARNING: This starter egg uses a shared genome. Use Save As to save your edits to a new file.");

    prompt.Answer(PromptAnswer::Ok);
    map.OnMarkerLeftClick(Object(WorldObjectKind::Egg, "EGGZ"), false);
    // The count includes the warning of EGGA. The message ends with the list of places exactly as
    // the finder wrote it.
    ASSERT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(prompt.messages[1].text,
              "Could not find the genome file for this egg.\nMoniker: EGGZ\n\nLocations "
              "checked:\nGenetics folder: 'EGGZ.gen'  exists=no\n");
}

TEST_F(WorldMapFixture, an_egg_whose_genome_file_is_its_own_opens_as_that_waiting_egg)
{
    const std::string genome = Genome3("EGGA.gen");
    // The one difference from a shared genome is ownFile being true: the egg then opens without a
    // warning.
    WorldMapWindow::SetGenomeFileFinderForTesting(
        [&](const std::string&, bool* ownFile, std::string*)
        {
            if (ownFile)
                *ownFile = true;
            return genome;
        });
    WorldMapWindow& map = OpenConnected();

    map.OnMarkerLeftClick(Object(WorldObjectKind::Egg, "EGGA"), false);
    EXPECT_TRUE(prompt.messages.empty());
    ASSERT_EQ(app.GetMainWindows().size(), 2u);
    MainWindow& opened = *app.GetMainWindows().back();
    ASSERT_TRUE(WaitForLoad(opened));
    // The document itself keeps the moniker and the game it was opened from, so both are read
    // there and not from the window.
    const GenomeDocument& document = opened.GetDocument().document;
    EXPECT_TRUE(document.IsLiveGenome());
    EXPECT_EQ(document.GetLiveMoniker(), "EGGA");
    EXPECT_EQ(document.GetLiveGame(), 3);
}

TEST_F(WorldMapFixture, saving_a_genome_copies_it_whole_or_leaves_the_target)
{
    const std::string genome = Genome3("CRE0.gen", 3);
    WorldMapWindow::SetGenomeFileFinderForTesting([&](const std::string&, bool*, std::string*)
                                                  { return genome; });
    WorldMapWindow& map = OpenConnected();
    const std::string target = folder.File("copy.gen");
    // The target already exists with three other bytes, so the comparison below also shows that
    // its old content is gone.
    WriteFileBytes(target, {1, 2, 3});

    // Queued in the order in which they are asked for: the file dialog first, then the report.
    prompt.AnswerFile(wxString::FromUTF8(target));
    prompt.Answer(PromptAnswer::Ok);
    WorldMapWindowTesting::Run(map, WorldMapText::CommandSaveGenome,
                               Object(WorldObjectKind::Creature, "CRE0"));
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, wxString::FromUTF8("Genome exported:\n" + target));
    EXPECT_EQ(ReadFileBytes(target), ReadFileBytes(genome));

    // The folder "missing" does not exist, so the file cannot be created and the write fails.
    prompt.AnswerFile(wxString::FromUTF8(folder.File("missing/copy.gen")));
    prompt.Answer(PromptAnswer::Ok);
    WorldMapWindowTesting::Run(map, WorldMapText::CommandSaveGenome,
                               Object(WorldObjectKind::Creature, "CRE0"));
    ASSERT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(prompt.messages[1].text, "Failed to write the genome file.");
    EXPECT_EQ(prompt.messages[1].icon, PromptIcon::Error);
}

namespace
{

// A raw ".blk" background one tile high and that many 128-pixel tiles wide, every pixel the
// 565 value given; a grid of no columns when broken (a file of the same size that fails to decode).
ByteVector RawBackground(unsigned across, std::uint16_t pixel, bool broken = false)
{
    // Low byte first, as in the 32-bit values that AppendU32LE writes.
    const auto appendU16 = [](ByteVector& bytes, unsigned value)
    {
        bytes.push_back(static_cast<std::uint8_t>(value));
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    };
    // Ten bytes come first: four leading bytes, then columns, rows and the tile count. A tile adds
    // an entry of 8 bytes and 128 * 128 * 2 = 32768 bytes of pixels, so one tile makes a file of
    // 32786 bytes and two make 65562.
    ByteVector bytes{1, 0, 0, 0};
    // A broken file has 0 columns but keeps its tile count and pixels. Its length equals that of a
    // good one, so it can be mended without a change of size.
    appendU16(bytes, broken ? 0 : across);
    appendU16(bytes, 1);
    appendU16(bytes, across);
    for (unsigned tile = 0; tile < across; ++tile)
    {
        AppendU32LE(bytes, 0);
        appendU16(bytes, 128);
        appendU16(bytes, 128);
    }
    for (unsigned at = 0; at < across * 128 * 128; ++at)
        appendU16(bytes, pixel);
    return bytes;
}

std::string Without(std::string text, const std::string& part)
{
    // Cuts out the first occurrence only, and returns the text unchanged when the part is not in
    // it.
    if (const std::size_t at = text.find(part); at != std::string::npos)
        text.erase(at, part.size());
    return text;
}

std::string Replaced(std::string text, const std::string& part, const std::string& by)
{
    // Replaces the first match only; without a match the text comes back as it was.
    if (const std::size_t at = text.find(part); at != std::string::npos)
        text.replace(at, part.size(), by);
    return text;
}

} // namespace

// A metaroom's background is decoded the first time it is shown and again only when its key
// changes: the background name, the file's path, its time or its size. A picture that failed
// waits for its file to change; a metaroom gone from a refresh forgets its entry.
TEST_F(WorldMapFixture, a_metaroom_background_is_decoded_again_only_when_its_name_or_file_changes)
{
    const RunningEngineFolder engine;
    // The pictures are written into the running engine's own folder, which is where the map finds
    // them.
    ASSERT_TRUE(engine.Running());
    const std::filesystem::path backgrounds = engine.Path() / "Backgrounds";
    std::filesystem::create_directories(backgrounds);
    const auto room = [&](const std::string& name) { return backgrounds / name; };
    WriteFileBytes(room("room1.blk"), RawBackground(1, 0x1111));
    WriteFileBytes(room("room2.blk"), RawBackground(1, 0x2222));
    WriteFileBytes(room("room3.blk"), RawBackground(1, 0x3333, true));
    // Ten seconds is well beyond the resolution of file times, so the new time differs even when
    // two steps follow each other at once.
    const auto later = [](const std::filesystem::path& path)
    {
        std::filesystem::last_write_time(path,
                                         std::filesystem::last_write_time(path) + std::chrono::seconds(10));
    };

    // Opened after the files are written, because the first read shows metaroom 1 and decodes its
    // picture at once.
    WorldMapWindow& map = OpenConnected();
    ASSERT_EQ(WorldMapWindowTesting::Selected(map), 1);
    const WorldMapCanvas& canvas = *map.GetCanvas();
    // Each metaroom's last picture is held, so that a new one never takes its address.
    std::map<int, std::shared_ptr<const RgbImage>> last{{1, WorldMapCanvasTesting::Background(canvas)}};
    ASSERT_TRUE(last[1]);
    EXPECT_EQ(last[1]->width, 128);
    EXPECT_EQ(WorldMapCanvasTesting::Diagnostics(canvas), "");

    // KeptPicture means the very same image object, NewPicture a different one, and Message no
    // picture at all.
    enum class Shows
    {
        KeptPicture,
        NewPicture,
        Message,
    };
    // The steps build on each other: each begins with the files, the reply and the cache that the
    // one before left. In expected, a picture step holds an int and a message step a string; the
    // loop picks the type by shows.
    const struct
    {
        const char* what;
        std::function<void()> change;
        int metaroom;
        Shows shows;
        // The picture's width, or the message's end.
        std::variant<int, std::string> expected;
    } steps[] = {
        {"another metaroom", [] {}, 2, Shows::NewPicture, 128},
        {"the first one again", [] {}, 1, Shows::KeptPicture, 128},
        {"its file grows under its old time",
         [&]
         {
             // Writing gives the file a new time, so the old one is put back. Only the size then
             // differs, 65562 bytes against 32786.
             const auto time = std::filesystem::last_write_time(room("room1.blk"));
             WriteFileBytes(room("room1.blk"), RawBackground(2, 0x1111));
             std::filesystem::last_write_time(room("room1.blk"), time);
         },
         1, Shows::NewPicture, 256},
        {"its file changes, keeping its size",
         [&]
         {
             // Two tiles again, so the size stays at 65562 bytes and the change shows only in the
             // time, which is moved on by ten seconds.
             WriteFileBytes(room("room1.blk"), RawBackground(2, 0x4444));
             later(room("room1.blk"));
         },
         1, Shows::NewPicture, 256},
        {"a .blk32 of the same bytes and time comes first",
         [&]
         {
             // The bytes and the time equal those of the .blk file beside it, so the path is the
             // only part of the key that differs. The .blk32 file is preferred while both exist.
             WriteFileBytes(room("room1.blk32"), RawBackground(2, 0x4444));
             std::filesystem::last_write_time(room("room1.blk32"),
                                              std::filesystem::last_write_time(room("room1.blk")));
         },
         1, Shows::NewPicture, 256},
        {"the engine names the same file in capitals",
         [&]
         {
             // The @ that begins the record's end keeps the match to room1 itself, as room10 to
             // room13 start with the same letters. The file found is still the same one; only the
             // name given by the engine changes.
             game->replies["outs wnam\n"] = Replaced(WorldReply(), "|room1@", "|ROOM1@");
             map.RefreshWorld();
         },
         1, Shows::NewPicture, 256},
        {"its files are gone",
         [&]
         {
             // Both files go, as the .blk alone would still serve.
             std::filesystem::remove(room("room1.blk32"));
             std::filesystem::remove(room("room1.blk"));
         },
         1, Shows::Message, std::string("result: .blk32/.blk not found in any backgrounds folder")},
        {"an undecodable file", [] {}, 3, Shows::Message,
         std::string("decode failed: Background has invalid grid dimensions.")},
        {"the same file mended under its old time and size",
         [&]
         {
             // The content can now be decoded, but its time and size equal those of the failed
             // try. Going to metaroom 2 in between makes metaroom 3 be shown afresh, and it must
             // still keep its message.
             const auto time = std::filesystem::last_write_time(room("room3.blk"));
             WriteFileBytes(room("room3.blk"), RawBackground(1, 0x3333));
             std::filesystem::last_write_time(room("room3.blk"), time);
             map.ShowMetaroom(2);
         },
         3, Shows::Message, std::string("decode failed: Background has invalid grid dimensions.")},
        {"the mended file touched", [&] { later(room("room3.blk")); }, 3, Shows::NewPicture, 128},
        {"a metaroom that left the world and came back",
         [&]
         {
             // The whole record is cut out, so the refresh no longer lists metaroom 2 and its
             // entry goes. Metaroom 1 keeps its entry even though its last result was a message.
             game->replies["outs wnam\n"] = Without(WorldReply(), "2|2000 0 1000 600|room2@@@REC@@@");
             map.RefreshWorld();
             EXPECT_FALSE(WorldMapWindowTesting::HasCachedBackground(map, 2));
             EXPECT_TRUE(WorldMapWindowTesting::HasCachedBackground(map, 1));
             game->replies["outs wnam\n"] = WorldReply();
             map.RefreshWorld();
         },
         2, Shows::NewPicture, 128},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.what);
        step.change();
        // Showing a metaroom checks its key even when it is the one already shown; the steps that
        // change only the files of metaroom 1 depend on this.
        map.ShowMetaroom(step.metaroom);
        const std::shared_ptr<const RgbImage> shown = WorldMapCanvasTesting::Background(canvas);
        const wxString& message = WorldMapCanvasTesting::Diagnostics(canvas);
        if (step.shows == Shows::Message)
        {
            EXPECT_FALSE(shown);
            EXPECT_TRUE(message.EndsWith(wxString::FromUTF8(std::get<std::string>(step.expected))))
                << message;
            continue;
        }
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->width, std::get<int>(step.expected));
        EXPECT_EQ(message, "");
        // Pictures are compared by address. A metaroom with no picture so far has a null pointer
        // in the map, so its first picture counts as new.
        EXPECT_EQ(shown == last[step.metaroom], step.shows == Shows::KeptPicture);
        last[step.metaroom] = shown;
    }
}

namespace
{

void AppendU16(ByteVector& bytes, unsigned value)
{
    // Low byte first, the order used by both galleries below.
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

// A Creatures 1 "Back.spr" for its world of 8352x1200: 58 columns of 8 tiles of 144x150, all
// drawing one block of the palette index.
ByteVector Creatures1Gallery(std::uint8_t index)
{
    // 58 * 144 = 8352 and 8 * 150 = 1200, so these 464 tiles cover the world exactly.
    constexpr unsigned tiles = 58 * 8;
    ByteVector bytes;
    AppendU16(bytes, tiles);
    // The pixels begin after the 2-byte count and the 8-byte entries: 2 + 8 * 464 = 3714. Every
    // entry points there, so a single block of 144 * 150 = 21600 bytes serves all the tiles.
    const auto data = static_cast<std::uint32_t>(2 + 8 * tiles);
    for (unsigned tile = 0; tile < tiles; ++tile)
    {
        AppendU32LE(bytes, data);
        AppendU16(bytes, 144);
        AppendU16(bytes, 150);
    }
    bytes.resize(bytes.size() + 144 * 150, index);
    return bytes;
}

// A "PALETTE.DTA" of that many bytes whose entry 100 is (10, 20, 30), which the game scales by 4.
ByteVector Creatures1Palette(std::size_t size = 768)
{
    ByteVector bytes(size, 0);
    // Entry 100 starts at byte 100 * 3 = 300 and gets 10, 20 and 30. The bound on size keeps the
    // loop inside a palette too short to hold that entry.
    for (std::size_t channel = 0; channel < 3 && 300 + channel < size; ++channel)
        bytes[300 + channel] = static_cast<std::uint8_t>(10 * (channel + 1));
    return bytes;
}

// A Creatures 2 "Back.S16" of 565 pixels: one row of 32x32 tiles, each all the pixel given.
ByteVector Creatures2Gallery(const std::vector<std::uint16_t>& tilePixels)
{
    ByteVector bytes;
    AppendU32LE(bytes, 1);
    AppendU16(bytes, static_cast<unsigned>(tilePixels.size()));
    // The header takes 6 bytes and each tile entry 8, and a tile's pixels take 32 * 32 * 2 = 2048
    // bytes. With two tiles the pixels start at 22 and 2070.
    const std::size_t data = 6 + 8 * tilePixels.size();
    for (std::size_t tile = 0; tile < tilePixels.size(); ++tile)
    {
        AppendU32LE(bytes, static_cast<std::uint32_t>(data + tile * 32 * 32 * 2));
        AppendU16(bytes, 32);
        AppendU16(bytes, 32);
    }
    for (const std::uint16_t pixel : tilePixels)
        for (unsigned at = 0; at < 32 * 32; ++at)
            AppendU16(bytes, pixel);
    return bytes;
}

// In 565 the top five bits are red and the lowest five are blue, so these two decode to full red
// and full blue.
constexpr std::uint16_t Red565 = 0xF800;
constexpr std::uint16_t Blue565 = 0x001F;

// The image and palette folders of both games, registered for the current user; nothing else
// is configured.
InMemoryUserRegistry GameImageFolders(const std::filesystem::path& images,
                                      const std::filesystem::path& palettes)
{
    // The value is "Image Directory" for the first game and "Images Directory" for the second. No
    // installation keys are set, which is why the searches below report those as not configured.
    InMemoryUserRegistry registry;
    const std::string creatures1 = "Software\\Gameware Development\\Creatures 1\\1.0";
    registry.SetText(creatures1, "Image Directory", images.string());
    registry.SetText(creatures1, "Palette Directory", palettes.string());
    registry.SetText("Software\\Gameware Development\\Creatures 2\\1.0", "Images Directory", images.string());
    return registry;
}

// The diagnostics of a search for the file over the Creatures 1 folders of the value name: the
// user's folder, where it is or else the four installation keys, none of them configured.
std::string Creatures1Search(const std::string& valueName, const std::string& file, bool exists)
{
    // A file found in the user's folder ends the search, so the text stops after YES. Otherwise
    // each installation key adds a line, in the order in which they are tried.
    std::string lines = "User \"" + valueName + "\" (HKCU): '" + file + "'  exists=";
    if (exists)
        return lines + "YES\n";
    lines += "no\n";
    for (const char* stem : {"Gameware Development\\Creatures 1", "Gameware Development\\Creatures",
                             "CyberLife Technology\\Creatures 1", "CyberLife Technology\\Creatures"})
        lines += "Install \"" + valueName + "\" (HKLM, " + stem + "): (not configured)\n";
    return lines;
}

// The same over the Creatures 2 image folders, with no game running beside them.
std::string Creatures2Search(const std::string& file, bool exists)
{
    // Here the folder beside the running game is tried before the user's folder, so its line
    // appears even when the file is found.
    const std::string lines = "Images beside Creatures2.exe: (not configured)\n"
                              "User \"Images Directory\" (HKCU): '" +
                              file + "'  exists=";
    if (exists)
        return lines + "YES\n";
    return lines + "no\n"
                   "Install \"Images Directory\" (HKLM, CyberLife): (not configured)\n"
                   "Install \"Images Directory\" (HKLM, Gameware): (not configured)\n";
}

// What a Creatures 1 or 2 world shows behind its creatures after a change and a refresh.
struct BackgroundStep
{
    const char* what;
    // Runs before the refresh. It may do nothing, to show that unchanged files are not decoded
    // again.
    std::function<void()> change;
    // The message the canvas shows; empty when it shows a picture.
    std::string message;
    // The picture's size and the colours of its top-left and bottom-right pixels.
    std::array<std::uint32_t, 2> size{};
    std::array<std::uint8_t, 3> topLeft{};
    std::array<std::uint8_t, 3> bottomRight{};
    // The picture of the step before, not decoded again.
    bool kept = false;
};

void RunBackgroundSteps(WorldMapWindow& map, const std::vector<BackgroundStep>& steps)
{
    const WorldMapCanvas& canvas = *map.GetCanvas();
    // Holding the last picture keeps its address from being used again, so a new picture cannot be
    // mistaken for it.
    std::shared_ptr<const RgbImage> last;
    for (const BackgroundStep& step : steps)
    {
        SCOPED_TRACE(step.what);
        step.change();
        // The refresh is what makes the map look at the files again after the change.
        map.RefreshWorld();
        const std::shared_ptr<const RgbImage> shown = WorldMapCanvasTesting::Background(canvas);
        EXPECT_EQ(WorldMapCanvasTesting::Diagnostics(canvas).utf8_string(), step.message);
        if (!step.message.empty())
        {
            EXPECT_FALSE(shown);
            // After a message there is no earlier picture to keep, so the next one has to count as
            // new.
            last = nullptr;
            continue;
        }
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown == last, step.kept);
        last = shown;
        // The size is settled before any pixel is read. A failed assertion leaves this helper
        // only, so the calling test goes on after it.
        ASSERT_EQ((std::array<std::uint32_t, 2>{shown->width, shown->height}), step.size);
        const auto pixel = [&](std::size_t at) {
            // A pixel takes three bytes, red first, so the last pixel starts three bytes before
            // the end.
            return std::array<std::uint8_t, 3>{shown->pixels[at], shown->pixels[at + 1],
                                               shown->pixels[at + 2]};
        };
        EXPECT_EQ(pixel(0), step.topLeft);
        EXPECT_EQ(pixel(shown->pixels.size() - 3), step.bottomRight);
    }
}

// Adds image and palette folders of its own and a registry that names them, so the machine's own
// user settings play no part in the search for backgrounds.
class C1C2WorldMap : public WorldMapFixture
{
protected:
    C1C2WorldMap()
    {
        // Members are initialised before this body runs, so both paths are already set here.
        std::filesystem::create_directories(images);
        std::filesystem::create_directories(palettes);
        // A world without creatures or eggs.
        game->replies["dde: puts [BKX],setv var0 0,setv var1 0,enum"] = "BKX|0|0|END";
    }

    // Hides the base version that takes no argument. The game type is set before connecting, and
    // the map is opened for that same game.
    WorldMapWindow& OpenConnected(int gameType)
    {
        game->connectedGame = gameType;
        ConnectionManager::Instance()->ConnectIfIdle(gameType);
        EXPECT_TRUE(RunEventsUntil([&] { return ConnectionManager::Instance()->IsConnected(gameType); }));
        auto* map = new WorldMapWindow(window, gameType);
        map->Show();
        FlushPendingWork();
        return *map;
    }

    static void Touch(const std::filesystem::path& path)
    {
        // Moves the file's time on and leaves its content and size alone.
        std::filesystem::last_write_time(path,
                                         std::filesystem::last_write_time(path) + std::chrono::seconds(10));
    }

    // The order of these members matters: the paths need the folder, the registry needs the paths,
    // and the hook takes the registry's address. Destruction runs the other way round, so the hook
    // goes before the registry it points to.
    const TempFolder gameFolder;
    const std::filesystem::path images = gameFolder.Path() / "Images";
    const std::filesystem::path palettes = gameFolder.Path() / "Palettes";
    InMemoryUserRegistry registry = GameImageFolders(images, palettes);
    const ScopedTestingHook<UserRegistry*> registered{SetUserRegistryForTesting, &registry};
};

} // namespace

TEST_F(C1C2WorldMap, a_creatures_1_world_draws_its_background_through_its_palette)
{
    WorldMapWindow& map = OpenConnected(1);
    const std::string background = (images / "Back.spr").string();
    const std::string palette = (palettes / "PALETTE.DTA").string();
    const std::string searched = Creatures1Search("Image Directory", background, false);
    const std::string paletteSearched = Creatures1Search("Palette Directory", palette, false);
    const std::string found = Creatures1Search("Image Directory", background, true);
    // Palette entry 100 is 10, 20, 30, and four times that is this colour.
    const std::array<std::uint8_t, 3> index100{40, 80, 120};
    // Each step leaves its files for the next. The palette is searched for even when the
    // background is missing, so the first message holds both searches. The last step changes the
    // palette alone, cutting it from 768 to 700 bytes, and the picture must still give way to a
    // message: an unchanged background is not enough to keep it.
    RunBackgroundSteps(
        map,
        {
            {"no background anywhere", [] {}, searched + paletteSearched + "result: Back.spr not found"},
            {"a background without its palette", [&] { WriteFileBytes(background, Creatures1Gallery(100)); },
             found + paletteSearched + "result: PALETTE.DTA not found"},
            {"the palette beside it",
             [&] { WriteFileBytes(palette, Creatures1Palette()); },
             "",
             {8352, 1200},
             index100,
             index100},
            {"nothing changed", [] {}, "", {8352, 1200}, index100, index100, true},
            {"a palette cut short", [&] { WriteFileBytes(palette, Creatures1Palette(700)); },
             found + Creatures1Search("Palette Directory", palette, true) +
                 "decode failed: The palette file is too small: " + palette},
        });
    EXPECT_EQ(WorldMapWindowTesting::Title(map), "Creatures 1");
}

TEST_F(C1C2WorldMap, a_creatures_2_world_decodes_its_background_again_only_when_the_file_changes)
{
    // The world is 64 by 32, which is two tiles of 32 across and one down, so each tile fills one
    // half and one of the corners examined.
    game->replies["dde: puts [BKX],dde: putv wldw"] = "BKX|64|32|END";
    WorldMapWindow& map = OpenConnected(2);
    const std::filesystem::path background = images / "Back.S16";
    const std::string searched = Creatures2Search(background.string(), false);
    const std::array<std::uint8_t, 3> red{255, 0, 0};
    const std::array<std::uint8_t, 3> blue{0, 0, 255};
    // Exchanges the content and puts the old time back, so that only the size can give the change
    // away.
    const auto rewrite = [&](const ByteVector& bytes)
    {
        const auto time = std::filesystem::last_write_time(background);
        WriteFileBytes(background, bytes);
        std::filesystem::last_write_time(background, time);
    };
    // As before, each step works on the file the last one left. The final file holds one tile
    // where this world needs two, so it is found but cannot be used.
    RunBackgroundSteps(
        map,
        {
            {"no background anywhere", [] {}, searched + "result: Back.S16 not found"},
            {"two tiles across the world",
             [&] {
                 WriteFileBytes(background, Creatures2Gallery({Red565, Blue565}));
             },
             "",
             {64, 32},
             red,
             blue},
            {"nothing changed", [] {}, "", {64, 32}, red, blue, true},
            {"its tiles swapped under its old time and size",
             [&] {
                 // Both the time and the size stay the same, so the change goes unnoticed: the old
                 // picture, red on the left, is kept until the next step touches the file.
                 rewrite(Creatures2Gallery({Blue565, Red565}));
             },
             "",
             {64, 32},
             red,
             blue,
             true},
            {"the swapped file touched", [&] { Touch(background); }, "", {64, 32}, blue, red},
            {"a tile more under its old time",
             [&] {
                 // The third tile adds 8 + 2048 = 2056 bytes, and the size alone leads to a new
                 // decoding. The world uses only the first two tiles, so both corners are red and
                 // the blue one is not seen.
                 rewrite(Creatures2Gallery({Red565, Red565, Blue565}));
             },
             "",
             {64, 32},
             red,
             red},
            {"too few tiles for the world", [&] { WriteFileBytes(background, Creatures2Gallery({Red565})); },
             Creatures2Search(background.string(), true) +
                 "decode failed: The background gallery holds 1 tiles but the world needs 2."},
        });
    EXPECT_EQ(WorldMapWindowTesting::Title(map), "Creatures 2");
}

namespace
{

// A mouse event as the display hands it to the canvas, at a point of its client area; whether a
// handler took it.
bool SendMouse(wxWindow& canvas, wxEventType type, const wxPoint& point, bool shift = false, int rotation = 0,
               wxMouseWheelAxis axis = wxMOUSE_WHEEL_VERTICAL)
{
    wxMouseEvent event(type);
    event.SetPosition(point);
    event.SetEventObject(&canvas);
    event.m_shiftDown = shift;
    // A motion event reports the left button as held even after a release has been sent. A drag
    // that went by the button alone would go on then, and the checks after a release would catch
    // it.
    event.m_leftDown = type == wxEVT_LEFT_DOWN || type == wxEVT_MOTION;
    event.m_wheelRotation = rotation;
    // 120 is one notch of the wheel, so a rotation of 240 stands for two.
    event.m_wheelDelta = type == wxEVT_MOUSEWHEEL ? 120 : 0;
    event.m_wheelAxis = axis;
    canvas.GetEventHandler()->ProcessEvent(event);
    // A handler that passes the event on marks it as skipped.
    return !event.GetSkipped();
}

std::ptrdiff_t IndexOf(const WorldMapCanvas& canvas, const std::string& moniker)
{
    const std::vector<WorldObject>& objects = canvas.GetObjects();
    // An unknown moniker gives the number of objects, so the result has to be compared with that
    // before it is used as an index.
    return std::find_if(objects.begin(), objects.end(),
                        [&](const WorldObject& object) { return object.moniker == moniker; }) -
           objects.begin();
}

// The world map at a size that shows the metaroom, fitted.
bool ShownFitted(WorldMapWindow& map)
{
    map.SetSize(900, 700);
    WorldMapCanvas& canvas = *map.GetCanvas();
    // The resize arrives with later events. A client width above 600 shows that the canvas itself
    // has grown, and not only the window around it.
    return RunEventsUntil(
        [&canvas] {
            return canvas.IsShownOnScreen() && canvas.GetView().zoom > 0 &&
                   canvas.GetView().clientWidth > 600;
        });
}

// A right click on the object's marker and the entry of the menu that opens chosen, as the user
// does.
PopupMenuSeen ChooseForMarker(WorldMapCanvas& canvas, const std::string& moniker, const wxString& entry)
{
    const std::ptrdiff_t index = IndexOf(canvas, moniker);
    // ADD_FAILURE is used because a fatal assertion cannot stand in a function that returns a
    // value. The empty result then fails the caller's own check that the entry was chosen.
    if (index == static_cast<std::ptrdiff_t>(canvas.GetObjects().size()))
    {
        ADD_FAILURE() << moniker << " is not on the map";
        return {};
    }
    const wxPoint marker = canvas.GetMarkerPosition(static_cast<std::size_t>(index));
    EXPECT_TRUE(wxRect(canvas.GetClientSize()).Contains(marker)) << moniker;
    // The click lands 3 pixels to the right of the marker's position and 2 above it, so it tests
    // the marker's reach and not just its exact point.
    return ChooseFromPopupMenu(
        canvas, entry, [&canvas, marker] { SendMouse(canvas, wxEVT_RIGHT_DOWN, marker + wxPoint(3, -2)); });
}

wxButton* ButtonLabelled(wxWindow& window, const wxString& label)
{
    // Gives the first button with exactly this label among all the descendants, or null when there
    // is none.
    for (wxWindow* child : Descendants(&window))
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == label)
            return button;
    return nullptr;
}

std::vector<WorldMapWindow*> OpenWorldMaps()
{
    std::vector<WorldMapWindow*> maps;
    // A closed window remains in wxTopLevelWindows until it is deleted, so those scheduled for
    // destruction are left out.
    for (wxWindow* top : wxTopLevelWindows)
        if (auto* map = dynamic_cast<WorldMapWindow*>(top); map && !wxTheApp->IsScheduledForDestruction(top))
            maps.push_back(map);
    return maps;
}

} // namespace

// The wheel zooms about the pointer and is taken only by a map it can zoom; a press on empty map
// drags it and holds the pointer until the release, or until another grab takes the pointer away.
TEST_F(WorldMapFixture, the_wheel_zooms_at_the_pointer_and_a_drag_pans_until_released_or_its_grab_is_lost)
{
    WorldMapWindow& map = OpenConnected();
    ASSERT_TRUE(ShownFitted(map));
    WorldMapCanvas& canvas = *map.GetCanvas();
    MapView& view = canvas.GetView();
    // view refers to the canvas's live view, so the fitted zoom is copied before the wheel changes
    // it.
    const double fit = view.zoom;
    ASSERT_TRUE(view.atFit);
    // This point lies in metaroom 1, which spans 1000 to 2000, and to the right of its creatures
    // and eggs, the last of which stands at x = 1500.
    const MapView::Point empty = view.WorldToScreen(1750, 450);
    const wxPoint at(empty.x, empty.y);
    ASSERT_EQ(canvas.FindObjectAt(at), -1);
    // The inverse of WorldToScreen: pixels divided by the zoom, plus the origin.
    const auto worldUnder = [&view](const wxPoint& point) {
        return std::array<double, 2>{point.x / view.zoom + view.originX, point.y / view.zoom + view.originY};
    };

    const std::array<double, 2> before = worldUnder(at);
    EXPECT_TRUE(SendMouse(canvas, wxEVT_MOUSEWHEEL, at, false, 240)) << "the map takes the wheel";
    // A rotation of 240 is two notches of 1.2 each, and 1.2 * 1.2 = 1.44.
    EXPECT_NEAR(view.zoom, fit * 1.44, 1e-9);
    EXPECT_FALSE(view.atFit);
    EXPECT_NEAR(worldUnder(at)[0], before[0], 1e-6) << "the point under the pointer stays";
    EXPECT_NEAR(worldUnder(at)[1], before[1], 1e-6) << "the point under the pointer stays";
    const double originX = view.originX;
    EXPECT_TRUE(SendMouse(canvas, wxEVT_MOUSEWHEEL, at, false, -120, wxMOUSE_WHEEL_HORIZONTAL));
    // One notch to the side moves the view by 40 DIP on screen, which the zoom turns into world
    // units. The zoom itself does not change.
    EXPECT_NEAR(view.originX, originX - canvas.FromDIP(40) / view.zoom, 1e-9) << "the side wheel pans";
    EXPECT_NEAR(view.zoom, fit * 1.44, 1e-9);

    // A drag from empty map moves the world with the pointer.
    const MapView start = view;
    // start is a copy, unlike view, so the movement that follows can be measured from it.
    SendMouse(canvas, wxEVT_LEFT_DOWN, at);
    EXPECT_TRUE(canvas.HasCapture());
    SendMouse(canvas, wxEVT_MOTION, at + wxPoint(-30, -20));
    // The pointer went 30 pixels left and 20 up, so the origin moves right and down by as many
    // pixels over the zoom, and the same world point stays under the pointer.
    EXPECT_NEAR(view.originX, start.originX + 30 / view.zoom, 1e-9);
    EXPECT_NEAR(view.originY, start.originY + 20 / view.zoom, 1e-9);
    SendMouse(canvas, wxEVT_LEFT_UP, at + wxPoint(-30, -20));
    EXPECT_FALSE(canvas.HasCapture()) << "the release lets the pointer go";
    const MapView released = view;
    // This motion still reports the button as held, so the view stays put only if the release has
    // really ended the drag.
    SendMouse(canvas, wxEVT_MOTION, at);
    EXPECT_EQ(view.originX, released.originX) << "no drag after the release";

    // Another grab of the pointer ends the drag as a release would.
    SendMouse(canvas, wxEVT_LEFT_DOWN, at);
    ASSERT_TRUE(canvas.HasCapture());
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    // The map's top-level window grabs the pointer here, which takes it away from the canvas in
    // the middle of its drag.
    ASSERT_EQ(gdk_seat_grab(seat, gtk_widget_get_window(map.GetHandle()), GDK_SEAT_CAPABILITY_ALL_POINTING,
                            FALSE, nullptr, nullptr, nullptr, nullptr),
              GDK_GRAB_SUCCESS);
    // The display tells of the new grab with the next event it sends.
    wxUIActionSimulator simulator;
    simulator.MouseMove(canvas.ClientToScreen(at + wxPoint(1, 1)));
    const bool lost = RunEventsUntil([&canvas] { return !canvas.HasCapture(); });
    // The grab is given back before the assertion; a failure would otherwise leave the pointer
    // grabbed for the tests that follow.
    gdk_seat_ungrab(seat);
    ASSERT_TRUE(lost);
    EXPECT_FALSE(canvas.GetCursor().IsOk()) << "the hand cursor goes with the drag";
    const MapView dropped = view;
    SendMouse(canvas, wxEVT_MOTION, at + wxPoint(-30, -20));
    EXPECT_EQ(view.originX, dropped.originX) << "no drag once the grab is lost";

    // Two notches back out stop at the fit, which then follows the canvas's size again.
    SendMouse(canvas, wxEVT_MOUSEWHEEL, at, false, -360);
    // A rotation of -360 is three notches, which from 1.44 would lead to 1.44 / 1.728, about 0.83
    // of the fit. The zoom stops at the fit instead, and atFit is on again.
    EXPECT_DOUBLE_EQ(view.zoom, fit);
    EXPECT_TRUE(view.atFit);

    // The picture of the off-map objects does not zoom: the wheel passes on.
    map.ShowMetaroom(-1);
    EXPECT_FALSE(SendMouse(canvas, wxEVT_MOUSEWHEEL, wxPoint(50, 50), false, 120));
    // In picture mode a press here is passed on as well, so no drag starts and no capture is
    // taken.
    EXPECT_FALSE(SendMouse(canvas, wxEVT_LEFT_DOWN, wxPoint(300, 300)));
    EXPECT_FALSE(canvas.HasCapture()) << "a picture is not dragged";
    SendMouse(canvas, wxEVT_LEFT_UP, wxPoint(300, 300));
}

// Every read forgets a Shift-click pick still waiting for its pair: after Refresh and after
// "Show hidden metarooms", which reads the world again at once with or without the hidden ones.
TEST_F(WorldMapFixture, a_read_again_forgets_the_pending_pick_and_hidden_metarooms_are_read_at_once)
{
    // Puts metaroom 5 in front of metaroom 0, the first record of the list. It is counted only
    // while the box for hidden metarooms is ticked.
    game->replies["outs wnam\n"] =
        Replaced(WorldReply(), "@@@SEC@@@0|", "@@@SEC@@@5|5000 0 1000 600|room5@@@REC@@@0|");
    WorldMapWindow& map = OpenConnected();
    ASSERT_TRUE(ShownFitted(map));
    ASSERT_EQ(WorldMapWindowTesting::Metarooms(map).size(), 12u) << "metaroom 5 is the engine's own";
    WorldMapCanvas& canvas = *map.GetCanvas();
    // Makes the first half of a comparison on the real marker of CRE1. An assertion that fails in
    // here ends the lambda alone and not the test.
    const auto pick = [&]
    {
        const std::ptrdiff_t index = IndexOf(canvas, "CRE1");
        ASSERT_LT(index, static_cast<std::ptrdiff_t>(canvas.GetObjects().size()));
        // The Shift key is held for both the press and the release, and the pointer does not move
        // between them, so this is a pick and not a drag.
        SendMouse(canvas, wxEVT_LEFT_DOWN, canvas.GetMarkerPosition(static_cast<std::size_t>(index)), true);
        SendMouse(canvas, wxEVT_LEFT_UP, canvas.GetMarkerPosition(static_cast<std::size_t>(index)), true);
        ASSERT_EQ(canvas.GetHighlightedMoniker(), "CRE1");
        // This creature comes from the world's reply, so the message uses its name, Bob, and not
        // its moniker.
        ASSERT_EQ(WorldMapWindowTesting::Status(map),
                  "Shift-click another creature or egg to compare with Bob.");
    };
    wxButton* refresh = ButtonLabelled(map, "Refresh");
    ASSERT_TRUE(refresh);
    wxCheckBox& hidden = *WorldMapWindowTesting::ShowHiddenBox(map);
    // The order of the rows matters: the second ticks the box and the third clears it, so the
    // count goes from 12 to 13 and back. The box is clicked through GTK, so it changes state and
    // reports that as it does for a user.
    const struct
    {
        const char* what;
        std::function<void()> read;
        std::size_t metarooms;
    } rows[] = {
        {"Refresh", [refresh] { ClickButton(*refresh); }, 12},
        {"showing the hidden metarooms", [&hidden] { gtk_button_clicked(GTK_BUTTON(hidden.GetHandle())); },
         13},
        {"hiding them again", [&hidden] { gtk_button_clicked(GTK_BUTTON(hidden.GetHandle())); }, 12},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        pick();
        // Called after the pick, so that the one script counted below is the read.
        game->Forget();
        row.read();
        const std::vector<std::string> sent = game->Sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_TRUE(sent[0].starts_with("outs wnam\n"));
        EXPECT_EQ(WorldMapWindowTesting::Metarooms(map).size(), row.metarooms);
        EXPECT_EQ(canvas.GetHighlightedMoniker(), "");
        EXPECT_TRUE(
            WorldMapWindowTesting::Status(map).StartsWith(std::to_string(row.metarooms) + " metarooms"))
            << WorldMapWindowTesting::Status(map);
    }
}

// Each "World Map..." opens a window of its own, which shows and closes without the other.
TEST_F(WorldMapFixture, each_world_map_command_opens_a_window_of_its_own)
{
    ConnectionManager::Instance()->ConnectIfIdle(3);
    ASSERT_TRUE(RunEventsUntil([] { return ConnectionManager::Instance()->IsConnected(3); }));
    // Maps that were open already are noted, so that only the two opened by the commands are
    // examined.
    const std::vector<WorldMapWindow*> before = OpenWorldMaps();
    RunCommand(*window, IdLiveWorldMap);
    RunCommand(*window, IdLiveWorldMap);
    std::vector<WorldMapWindow*> maps;
    for (WorldMapWindow* map : OpenWorldMaps())
        if (std::find(before.begin(), before.end(), map) == before.end())
            maps.push_back(map);
    ASSERT_EQ(maps.size(), 2u);
    // Both windows read the world through the event loop, so the test waits until the two of them
    // are filled.
    ASSERT_TRUE(RunEventsUntil(
        [&maps]
        {
            return WorldMapWindowTesting::Metarooms(*maps[0]).size() == 12 &&
                   WorldMapWindowTesting::Metarooms(*maps[1]).size() == 12;
        }));
    EXPECT_EQ(maps[0]->GetGameType(), 3);
    EXPECT_EQ(maps[1]->GetGameType(), 3);
    // Changing the metaroom in one window must leave the other at the one it showed.
    maps[0]->ShowMetaroom(-1);
    EXPECT_EQ(WorldMapWindowTesting::Selected(*maps[1]), 1);
    // Close only schedules the deletion, so the pointer can still be used for the check that
    // follows.
    maps[0]->Close();
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(maps[0]));
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(maps[1]));
    game->Forget();
    // The remaining map must still be able to read the world after the other has closed.
    maps[1]->RefreshWorld();
    EXPECT_EQ(WorldMapWindowTesting::Metarooms(*maps[1]).size(), 12u);
}

// A creature exported answers by the engine's reply, trimmed, and the map is read again.
TEST_F(WorldMapFixture, an_export_answered_yes_reports_the_engines_answer_and_reads_the_world_again)
{
    WorldMapWindow& map = OpenConnected();
    ASSERT_TRUE(ShownFitted(map));
    // The reply is the number that the script prints: 0 for an export that was done, -1 for a
    // creature not found, and 1 here for a refusal. The first two rows differ only in the blanks
    // and line ends around the 0 and must read alike.
    const struct
    {
        const char* reply;
        const char* text;
        PromptIcon icon;
    } rows[] = {
        {" 0 \n",
         "Bob was exported and removed from the world.\n\nFind it in Docking Station's creature import "
         "screen.",
         PromptIcon::Information},
        {"\n\n0\n",
         "Bob was exported and removed from the world.\n\nFind it in Docking Station's creature import "
         "screen.",
         PromptIcon::Information},
        {"-1", "That creature is no longer in the world.", PromptIcon::Information},
        {"1", "The creature could not be exported (it may already be on disk).", PromptIcon::Warning},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(testing::PrintToString(std::string(row.reply)));
        // The world's own reply stays the same, so CRE1 is back on the map for the next row even
        // after an export that was reported as done.
        game->replies["setv va01 -1\n"] = row.reply;
        game->Forget();
        // Cleared for each row, because the indexes below count from this row's question.
        prompt.messages.clear();
        prompt.Answer(PromptAnswer::Yes, "Export Bob as a .creature file?");
        prompt.Answer(PromptAnswer::Ok, row.text);
        ASSERT_TRUE(ChooseForMarker(*map.GetCanvas(), "CRE1", "Export (.creature)...").chosen);
        ASSERT_EQ(prompt.messages.size(), 2u);
        EXPECT_EQ(prompt.messages[0].caption, "Export Creature");
        EXPECT_EQ(prompt.messages[1].caption, "Export Creature");
        EXPECT_EQ(prompt.messages[1].text, row.text);
        EXPECT_EQ(prompt.messages[1].icon, row.icon);
        const std::vector<std::string> sent = game->Sent();
        // There are two scripts in every row, so the map is read again after a refusal too.
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_NE(sent[0].find("doif va00 = \"CRE1\"\n"), std::string::npos);
        EXPECT_NE(sent[0].find("  sets name \"Pray Extra Moniker\" gtos 0\n  setv va01 pray expo \"DSEX\"\n"),
                  std::string::npos);
        EXPECT_TRUE(sent[1].starts_with("outs wnam\n")) << "the map is read again";
    }
}

// An egg that hatches says so and stays on the map until the next read.
TEST_F(WorldMapFixture, hatching_an_egg_that_is_there_says_it_will_hatch_and_reads_nothing)
{
    WorldMapWindow& map = OpenConnected();
    ASSERT_TRUE(ShownFitted(map));
    // 0 is the answer for an egg that was found. The hatching itself comes later in the game, so
    // there is nothing new for the map to read yet.
    game->replies["setv va01 -1\n"] = "0";
    game->Forget();
    prompt.Answer(PromptAnswer::Ok);
    ASSERT_TRUE(ChooseForMarker(*map.GetCanvas(), "EGGA", "Hatch Now").chosen);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "World Map");
    EXPECT_EQ(prompt.messages[0].text, "The egg will hatch shortly (subject to the world's breeding limit).");
    EXPECT_EQ(prompt.messages[0].icon, PromptIcon::Information);
    const std::vector<std::string> sent = game->Sent();
    ASSERT_EQ(sent.size(), 1u) << "no read of the world";
    EXPECT_NE(sent[0].find("doif va00 = \"EGGA\"\n"), std::string::npos);
    // IndexOf gives the number of objects for a moniker that is not there, so any other value
    // means that the egg is still on the map.
    EXPECT_NE(IndexOf(*map.GetCanvas(), "EGGA"),
              static_cast<std::ptrdiff_t>(map.GetCanvas()->GetObjects().size()));
}

TEST_F(WorldMapFixture, copy_moniker_puts_the_moniker_on_the_clipboard)
{
    WorldMapWindow& map = OpenConnected();
    ASSERT_TRUE(ShownFitted(map));
    game->Forget();
    ASSERT_TRUE(ChooseForMarker(*map.GetCanvas(), "CRE1", "Copy Moniker").chosen);
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTextDataObject text;
    const bool read = wxTheClipboard->GetData(text);
    // Closed before the assertion, so that a failed read does not leave the clipboard open.
    wxTheClipboard->Close();
    ASSERT_TRUE(read);
    EXPECT_EQ(text.GetText(), "CRE1");
    EXPECT_TRUE(game->Sent().empty()) << "the game is not asked";
    EXPECT_TRUE(prompt.messages.empty());
}

// Saving an egg opens the "Create Egg" dialog of the genome's game named after the moniker: a
// hatchery egg for Creatures 1 and 2, an egg agent for the later engine.
TEST_F(WorldMapFixture, saving_an_egg_opens_the_egg_dialog_of_the_genome_named_after_the_moniker)
{
    // Three files for three outcomes: CRE1 gets a genome of game 3, ANN1 one of game 2, and any
    // other moniker a file of three bytes that cannot be read as a genome.
    const std::string later = Genome3("CRE1.gen");
    const std::string creatures2 = folder.File("ANN1.gen");
    WriteGenomeFile(creatures2, C2());
    const std::string broken = folder.File("BEN2.gen");
    WriteFileBytes(broken, {'d', 'n', 'a'});
    WorldMapWindow::SetGenomeFileFinderForTesting(
        [&](const std::string& moniker, bool*, std::string*) {
            return moniker == "CRE1" ? later : moniker == "ANN1" ? creatures2 : broken;
        });
    const auto dialogShown = [this](wxString& title, wxString& eggName)
    {
        // The dialog is modal, so what it shows has to be read from inside its answer. Returning
        // wxID_CANCEL closes it without going on to save an egg.
        prompt.AnswerDialog(
            [&title, &eggName](wxDialog& dialog)
            {
                EXPECT_TRUE(dynamic_cast<EggExportDialog*>(&dialog));
                title = dialog.GetTitle();
                // The first text box that has content is taken as the egg's name; once eggName is
                // filled, later boxes are ignored.
                for (wxWindow* child : Descendants(&dialog))
                    if (auto* box = dynamic_cast<wxTextCtrl*>(child); box && eggName.empty())
                        eggName = box->GetValue();
                return wxID_CANCEL;
            });
    };

    WorldMapWindow& map = OpenConnected();
    ASSERT_TRUE(ShownFitted(map));
    wxString title;
    wxString eggName;
    // Queued before the entry is chosen, because the dialog opens while the choice is being
    // carried out.
    dialogShown(title, eggName);
    ASSERT_TRUE(ChooseForMarker(*map.GetCanvas(), "CRE1", "Save Egg Agent...").chosen);
    EXPECT_EQ(title, "Create Egg Agent");
    EXPECT_EQ(eggName, "CRE1");

    // The scripted game becomes game 2 from here on, so the map of game 3 is closed first.
    map.Close();
    WorldMapWindow* creatures2Map = OpenCreatures2World();
    ASSERT_TRUE(creatures2Map);
    ASSERT_TRUE(ShownFitted(*creatures2Map));
    WorldMapCanvas& canvas = *creatures2Map->GetCanvas();
    // Both creatures in view, at the left end of the world and across its seam.
    canvas.GetView().originX = 8352 - canvas.GetView().clientWidth / canvas.GetView().zoom / 2;
    // The view is now centred on the seam at 8352: Ben at 8300 lies 52 units to its left, and Ann
    // at 100 lies 100 units to its right.
    canvas.GetView().Clamp();
    canvas.Refresh();
    // Both must be empty again: eggName is filled only while it is empty, and a title left over
    // from the first dialog could hide that no second one opened.
    title.clear();
    eggName.clear();
    dialogShown(title, eggName);
    ASSERT_TRUE(ChooseForMarker(canvas, "ANN1", "Save Hatchery Egg...").chosen);
    EXPECT_EQ(title, "Create Egg");
    // An answer left in the queue would mean that the dialog did not open.
    EXPECT_TRUE(prompt.AllAnswersUsed());

    // A genome that cannot be read ends in a message box instead of the dialog, so only a box is
    // answered here.
    prompt.Answer(PromptAnswer::Ok);
    ASSERT_TRUE(ChooseForMarker(canvas, "BEN2", "Save Hatchery Egg...").chosen);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "World Map");
    EXPECT_TRUE(prompt.messages[0].text.StartsWith("Failed to read the genome file:\n"))
        << prompt.messages[0].text;
    EXPECT_EQ(prompt.messages[0].icon, PromptIcon::Warning);
}

namespace
{

// A raw ".blk" background of one row of 128-pixel tiles, each all the 565 pixel given.
ByteVector TiledBackground(const std::vector<std::uint16_t>& tilePixels)
{
    const auto appendU16 = [](ByteVector& bytes, unsigned value)
    {
        bytes.push_back(static_cast<std::uint8_t>(value));
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    };
    // One column for each pixel value given.
    const auto across = static_cast<unsigned>(tilePixels.size());
    ByteVector bytes{1, 0, 0, 0};
    appendU16(bytes, across);
    appendU16(bytes, 1);
    appendU16(bytes, across);
    for (unsigned tile = 0; tile < across; ++tile)
    {
        AppendU32LE(bytes, 0);
        appendU16(bytes, 128);
        appendU16(bytes, 128);
    }
    // The pixels are stored tile by tile, so all of the first colour comes before any of the
    // second.
    for (const std::uint16_t pixel : tilePixels)
        for (unsigned at = 0; at < 128 * 128; ++at)
            appendU16(bytes, pixel);
    return bytes;
}

// A ".c16" sprite of one frame of that size whose left half is the 565 pixel and whose right half
// is transparent.
ByteVector HalfFilledSprite(unsigned width, unsigned height, std::uint16_t pixel)
{
    const auto appendU16 = [](ByteVector& bytes, unsigned value)
    {
        bytes.push_back(static_cast<std::uint8_t>(value));
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    };
    ByteVector bytes;
    AppendU32LE(bytes, 3);
    appendU16(bytes, 1);
    // The first line's data starts after the 6-byte header, the 8-byte frame entry and 4 bytes for
    // each line but the first. With 50 lines that is 6 + 8 + 4 * 49 = 210.
    const auto first = static_cast<std::uint32_t>(6 + 8 + 4 * (height - 1));
    AppendU32LE(bytes, first);
    appendU16(bytes, width);
    appendU16(bytes, height);
    // The offsets of the later lines are written as 0; their data simply follows the first line's
    // in order.
    for (unsigned line = 1; line < height; ++line)
        AppendU32LE(bytes, 0);
    const unsigned filled = width / 2;
    for (unsigned line = 0; line < height; ++line)
    {
        // A run starts with its length shifted left by one, the low bit being set for coloured
        // pixels and clear for transparent ones. At a width of 100 that is 50 * 2 + 1 = 101,
        // followed by 50 pixels, and then 100 with no pixels after it. The 0 ends the line.
        appendU16(bytes, filled << 1 | 1);
        for (unsigned x = 0; x < filled; ++x)
            appendU16(bytes, pixel);
        appendU16(bytes, (width - filled) << 1);
        appendU16(bytes, 0);
    }
    // One more 0 after the last line closes the image.
    appendU16(bytes, 0);
    return bytes;
}

// Map is the canvas's own colour, seen where no picture covers it.
enum class Shade
{
    Red,
    Blue,
    Map,
};

Shade ShadeAt(const wxImage& image, const wxPoint& point)
{
    const int red = image.GetRed(point.x, point.y);
    const int green = image.GetGreen(point.x, point.y);
    const int blue = image.GetBlue(point.x, point.y);
    // The limits are wide, so a colour changed a little by scaling still counts.
    if (red > 200 && green < 40 && blue < 40)
        return Shade::Red;
    if (blue > 200 && red < 40 && green < 40)
        return Shade::Blue;
    // What is neither red nor blue has to be exactly the map's colour. A mixed colour is reported
    // with its position, although Map is returned for it as well.
    EXPECT_EQ(wxColour(red, green, blue), wxColour(40, 40, 46)) << point.x << "," << point.y;
    return Shade::Map;
}

} // namespace

// The background drawn at every zoom and after a pan shows the world where the markers say it is:
// fitted, zoomed in (at once and once its margins are rendered) and dragged past those margins.
TEST_F(WorldMapFixture, the_background_follows_the_view_when_zoomed_and_dragged_past_its_margins)
{
    const RunningEngineFolder engine;
    ASSERT_TRUE(engine.Running());
    const std::filesystem::path backgrounds = engine.Path() / "Backgrounds";
    std::filesystem::create_directories(backgrounds);
    // The metaroom is its picture's size: a red tile, then a blue one.
    WriteFileBytes(backgrounds / "room1.blk", TiledBackground({0xF800, 0x001F}));
    // The metaroom now spans x from 1000 to 1256 and y from 0 to 128, so one world unit is one
    // pixel of the picture. The seam between its tiles lies at 1000 + 128 = 1128.
    game->replies["outs wnam\n"] =
        Replaced(WorldReply(), "1|1000 0 1000 600|room1", "1|1000 0 256 128|room1");
    WorldMapWindow& map = OpenConnected();
    ASSERT_TRUE(ShownFitted(map));
    WorldMapCanvas& canvas = *map.GetCanvas();
    MapView& view = canvas.GetView();
    ASSERT_TRUE(WorldMapCanvasTesting::Background(canvas));
    // The shade drawn at world points.
    const auto shades = [&](const std::vector<std::array<double, 2>>& points)
    {
        // The canvas is drawn once for all the points. Each is then looked up where the current
        // view puts it, so a picture drawn out of step with the markers shows the wrong shade.
        const wxImage drawn = DrawWindow(canvas);
        std::vector<Shade> seen;
        for (const auto& [x, y] : points)
        {
            const MapView::Point at = view.WorldToScreen(x, y);
            EXPECT_TRUE(wxRect(canvas.GetClientSize()).Contains(wxPoint(at.x, at.y))) << x << "," << y;
            seen.push_back(ShadeAt(drawn, wxPoint(at.x, at.y)));
        }
        return seen;
    };
    // The first two points lie near the left and right ends of the room. The third is five screen
    // pixels below its lower edge at y = 128, whatever the zoom.
    EXPECT_EQ(shades({{1010, 60}, {1250, 60}, {1128, 128 + 5 / view.zoom}}),
              (std::vector{Shade::Red, Shade::Blue, Shade::Map}))
        << "fitted: both tiles, the map below";

    // Zoomed in about the seam between the tiles: drawn at once, then again with margins.
    const MapView::Point seam = view.WorldToScreen(1128, 64);
    // Three notches make 1.2 * 1.2 * 1.2 = 1.728 times the fit. Zooming at the seam keeps it in
    // place on screen, within view.
    SendMouse(canvas, wxEVT_MOUSEWHEEL, wxPoint(seam.x, seam.y), false, 360);
    ASSERT_GT(view.zoom * 256, view.clientWidth) << "the metaroom no longer fits";
    // The points lie four units to either side of the seam at 1128, so a picture drawn even
    // slightly out of place is noticed.
    EXPECT_EQ(shades({{1124, 64}, {1132, 64}}), (std::vector{Shade::Red, Shade::Blue})) << "at once";
    // The margins are rendered later, from the event loop; a width above 0 shows that this has
    // happened.
    ASSERT_TRUE(RunEventsUntil([&canvas] { return WorldMapCanvasTesting::CacheMargins(canvas).x > 0; }));
    // Three pixels inside the canvas's left edge. It has to lie beyond 1000, where the metaroom
    // begins, for red to be expected there.
    const double left = view.originX + 3 / view.zoom;
    ASSERT_GT(left, 1000);
    EXPECT_EQ(shades({{left, 64}, {1124, 64}, {1132, 64}}),
              (std::vector{Shade::Red, Shade::Red, Shade::Blue}))
        << "with margins, to the edges";

    // Dragged left by more than the margin: the right end of the world comes into view.
    const int margin = WorldMapCanvasTesting::CacheMargins(canvas).x;
    // The drag goes 40 pixels beyond the margin, so what was rendered ahead no longer reaches the
    // canvas's right edge.
    const wxPoint from(seam.x, seam.y);
    SendMouse(canvas, wxEVT_LEFT_DOWN, from);
    SendMouse(canvas, wxEVT_MOTION, from - wxPoint(margin + 40, 0));
    SendMouse(canvas, wxEVT_LEFT_UP, from - wxPoint(margin + 40, 0));
    const double right = view.originX + (view.clientWidth - 3) / view.zoom;
    // The room ends at 1256, so a point short of that must show the blue tile.
    ASSERT_LT(right, 1256);
    EXPECT_EQ(shades({{1124, 64}, {1132, 64}, {right, 64}}),
              (std::vector{Shade::Red, Shade::Blue, Shade::Blue}));
}

// The objects held or off the map are shown over the inventory's picture, fitted into the canvas
// and centred, its transparent part showing the map's colour; the markers lie in the picture's
// inset grid.
TEST_F(WorldMapFixture, off_map_objects_are_shown_over_the_inventory_picture_fitted_into_the_canvas)
{
    const RunningEngineFolder engine;
    ASSERT_TRUE(engine.Running());
    std::filesystem::create_directories(engine.Path() / "Images");
    WriteFileBytes(engine.Path() / "Images" / "inv_bag.c16", HalfFilledSprite(100, 50, 0xF800));
    // The reply ends with a section separator, so this text forms a section of its own: the name
    // of the inventory's picture, without its extension.
    game->replies["outs wnam\n"] = WorldReply() + "inv_bag";
    WorldMapWindow& map = OpenConnected();
    ASSERT_TRUE(ShownFitted(map));
    map.ShowMetaroom(-1);
    WorldMapCanvas& canvas = *map.GetCanvas();
    ASSERT_EQ(canvas.GetMode(), WorldMapCanvas::Mode::Picture);
    const wxImage drawn = DrawWindow(canvas);
    const wxSize client = canvas.GetClientSize();
    // The smaller of the two ratios is the largest scale at which all of the 100 by 50 picture
    // fits. The size is then cut to whole pixels, but to no less than 1.
    const double scale = std::min(client.x / 100.0, client.y / 50.0);
    const int width = std::max(1, static_cast<int>(scale * 100));
    const int height = std::max(1, static_cast<int>(scale * 50));
    const wxRect picture((client.x - width) / 2, (client.y - height) / 2, width, height);
    // At this size the points an eighth of the width from either side are well clear of the
    // picture's edges and of its middle, where red ends.
    ASSERT_GT(picture.width, 300);
    const int middle = picture.y + picture.height / 2;
    EXPECT_EQ(ShadeAt(drawn, wxPoint(picture.x + picture.width / 8, middle)), Shade::Red);
    EXPECT_EQ(ShadeAt(drawn, wxPoint(picture.x + picture.width * 7 / 8, middle)), Shade::Map)
        << "the transparent half";
    // A fitted picture fills the canvas in one direction, so the map may show only above it or
    // only beside it. Each side is examined only where there is a strip to look at.
    if (picture.y > 2)
    {
        EXPECT_EQ(ShadeAt(drawn, wxPoint(picture.x + picture.width / 8, picture.y - 2)), Shade::Map)
            << "centred: the map above";
    }
    if (picture.x > 2)
    {
        EXPECT_EQ(ShadeAt(drawn, wxPoint(picture.x - 2, middle)), Shade::Map) << "centred: the map beside";
    }
    ASSERT_EQ(canvas.GetObjects().size(), 1u);
    // LOST stands in the first cell of the grid: 7 percent of the picture's width and 6 percent of
    // its height inwards, 18 DIP further, and then half a cell of 46 DIP to reach the middle.
    const int cell = canvas.FromDIP(46);
    EXPECT_EQ(canvas.GetMarkerPosition(0),
              wxPoint(picture.x + static_cast<int>(0.07 * picture.width) + canvas.FromDIP(18) + cell / 2,
                      picture.y + static_cast<int>(0.06 * picture.height) + canvas.FromDIP(18) + cell / 2));
}

namespace
{

// A row picked in the creature and egg list, as the drop-down reports a pick.
void PickListRow(wxControl& list, int row)
{
    // Setting the selection from code sends no event, so the event is sent by hand. The list can
    // be either of two kinds of control, and the event type has to match the one in use.
    ChoiceControlUtils::SetSelection(&list, row);
    wxCommandEvent picked(dynamic_cast<wxComboBox*>(&list) ? wxEVT_COMBOBOX : wxEVT_CHOICE, list.GetId());
    picked.SetEventObject(&list);
    picked.SetInt(row);
    list.GetEventHandler()->ProcessEvent(picked);
}

int ListRowOf(const WorldMapWindow& map, const wxString& moniker)
{
    const std::vector<wxString> rows = WorldMapWindowTesting::Rows(map);
    // Row 0 is the prompt, so the search starts at 1 and a result above 0 is a real object. The
    // moniker has to end the row, which it does for creatures but not for an egg with its parents
    // in brackets. -1 means that there is none.
    for (std::size_t row = 1; row < rows.size(); ++row)
        if (rows[row].EndsWith(moniker))
            return static_cast<int>(row);
    return -1;
}

} // namespace

// A creature picked in the list is brought to the middle of a zoomed-in map and its menu opens on
// its marker; an off-map object picked in the inventory's picture has its menu on its place in the
// grid. The list shows its prompt again after every pick.
TEST_F(WorldMapFixture, a_creature_picked_in_the_list_is_centred_and_its_menu_opens_on_its_marker)
{
    WorldMapWindow& map = OpenConnected();
    ASSERT_TRUE(ShownFitted(map));
    WorldMapCanvas& canvas = *map.GetCanvas();
    MapView& view = canvas.GetView();
    wxControl& list = WorldMapWindowTesting::ObjectList(map);
    // Zoomed in at the metaroom's left edge, so that CRE5 (at 1500, 300) is out of view.
    SendMouse(canvas, wxEVT_MOUSEWHEEL, wxPoint(0, 0), false, 120 * 6);
    const std::ptrdiff_t index = IndexOf(canvas, "CRE5");
    ASSERT_LT(index, static_cast<std::ptrdiff_t>(canvas.GetObjects().size()));
    // Had the marker been in view already, the centring would be harder to tell from no move at
    // all.
    ASSERT_FALSE(
        wxRect(canvas.GetClientSize()).Contains(canvas.GetMarkerPosition(static_cast<std::size_t>(index))));

    const int row = ListRowOf(map, "CRE5");
    ASSERT_GT(row, 0);
    // Filled by the inner helper, which waits for a menu on the canvas while the outer one watches
    // the list for a menu of its own. The empty label chooses no particular entry, as only the
    // menu's place and its entries matter.
    PopupMenuSeen seen;
    // A menu opened below the list instead is closed, not waited on.
    EXPECT_TRUE(ChooseFromMenuPoppedBy(
                    list, [&] { seen = ChooseFromPopupMenu(canvas, "", [&] { PickListRow(list, row); }); })
                    .empty())
        << "no menu below the list";
    // The middle of the view is the origin plus half the client size over the zoom, and it has to
    // be CRE5's own position, 1500, 300.
    EXPECT_NEAR(view.originX + view.clientWidth / 2.0 / view.zoom, 1500, 1e-6) << "CRE5 in the middle";
    EXPECT_NEAR(view.originY + view.clientHeight / 2.0 / view.zoom, 300, 1e-6) << "CRE5 in the middle";
    ASSERT_FALSE(seen.items.empty());
    EXPECT_EQ(seen.items.front().label, "Open Genome");
    // Worked out after the pick, because the centring has moved the marker on screen.
    const wxPoint marker = canvas.ClientToScreen(canvas.GetMarkerPosition(static_cast<std::size_t>(index)));
    EXPECT_NEAR(seen.origin.x, marker.x, 4) << "the menu opens on the marker";
    EXPECT_NEAR(seen.origin.y, marker.y, 4) << "the menu opens on the marker";
    EXPECT_EQ(ChoiceControlUtils::GetSelection(&list), 0) << "the list shows its prompt again";

    map.ShowMetaroom(-1);
    ASSERT_EQ(canvas.GetMode(), WorldMapCanvas::Mode::Picture);
    const int lost = ListRowOf(map, "LOST");
    ASSERT_GT(lost, 0);
    PopupMenuSeen held;
    EXPECT_TRUE(ChooseFromMenuPoppedBy(
                    list, [&] { held = ChooseFromPopupMenu(canvas, "", [&] { PickListRow(list, lost); }); })
                    .empty());
    // LOST is the one object off the map, so its marker has the index 0.
    const wxPoint place = canvas.ClientToScreen(canvas.GetMarkerPosition(0));
    EXPECT_NEAR(held.origin.x, place.x, 4) << "the menu opens on the object's place in the picture";
    EXPECT_NEAR(held.origin.y, place.y, 4) << "the menu opens on the object's place in the picture";
    EXPECT_EQ(ChoiceControlUtils::GetSelection(&list), 0);
}

// A drag across the overview keeps the canvas centred under the pointer until the release, or
// until another grab takes the pointer away.
TEST_F(WorldMapFixture, a_drag_on_the_overview_moves_the_view_until_released_or_its_grab_is_lost)
{
    WorldMapWindow* map = OpenCreatures2World();
    ASSERT_TRUE(map);
    WorldMapOverview& overview = WorldMapWindowTesting::Overview(*map);
    ASSERT_TRUE(
        RunEventsUntil([&overview] { return !WorldMapOverviewTesting::Picture(overview).IsEmpty(); }));
    const wxRect picture = WorldMapOverviewTesting::Picture(overview);
    MapView& view = map->GetCanvas()->GetView();
    ASSERT_GT(view.zoom, 0);
    // Zoomed in as far as it goes, the canvas shows only a part of the world, so the view has room
    // to follow the pointer.
    view.zoom = view.LargestZoom();
    view.atFit = false;
    view.Clamp();
    const auto centreX = [&view] { return view.originX + view.clientWidth / view.zoom / 2; };
    const double pixel = 8352.0 / picture.width;
    const int y = picture.y + picture.height / 2;
    // A quarter and a half of the picture's width stand for 8352 / 4 = 2088 and 8352 / 2 = 4176 in
    // the world.
    const wxPoint quarter(picture.x + picture.width / 4, y);
    const wxPoint half(picture.x + picture.width / 2, y);

    // The press alone already centres the view on its point; the drag then goes on from there.
    SendMouse(overview, wxEVT_LEFT_DOWN, quarter);
    EXPECT_TRUE(overview.HasCapture());
    EXPECT_NEAR(centreX(), 2088, pixel);
    SendMouse(overview, wxEVT_MOTION, half);
    EXPECT_NEAR(centreX(), 4176, pixel) << "the view follows the drag";
    SendMouse(overview, wxEVT_LEFT_UP, half);
    EXPECT_FALSE(overview.HasCapture());
    // The button is still reported as held in this motion, so staying at 4176 shows that the
    // release has ended the drag.
    SendMouse(overview, wxEVT_MOTION, quarter);
    EXPECT_NEAR(centreX(), 4176, pixel) << "no drag after the release";

    // Pressing at the quarter brings the view back to 2088, so a later motion to the half would
    // show if it were still followed.
    SendMouse(overview, wxEVT_LEFT_DOWN, quarter);
    ASSERT_TRUE(overview.HasCapture());
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    ASSERT_EQ(gdk_seat_grab(seat, gtk_widget_get_window(map->GetHandle()), GDK_SEAT_CAPABILITY_ALL_POINTING,
                            FALSE, nullptr, nullptr, nullptr, nullptr),
              GDK_GRAB_SUCCESS);
    // The display tells of the new grab with the next event it sends.
    wxUIActionSimulator simulator;
    // One pixel is enough to make the display send an event, and should it still move the view, it
    // stays within the tolerance of the last check.
    simulator.MouseMove(overview.ClientToScreen(quarter + wxPoint(1, 1)));
    const bool lost = RunEventsUntil([&overview] { return !overview.HasCapture(); });
    // Released before the assertion, so that a failure does not keep the pointer grabbed.
    gdk_seat_ungrab(seat);
    ASSERT_TRUE(lost);
    SendMouse(overview, wxEVT_MOTION, half);
    EXPECT_NEAR(centreX(), 2088, pixel) << "no drag once the grab is lost";
}
