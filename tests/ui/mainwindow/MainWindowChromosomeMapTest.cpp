/*
 * Covers the chromosome map, a dialog that belongs to one main window. The window creates it on
 * first request, keeps a pointer to it while it is merely hidden, and forgets it once it is
 * closed. Edits and newly loaded genomes reach the same dialog through the window, and a click in
 * the map travels back to select a gene and close the map. Closing is finished by later events, so
 * tests that count dialogs flush the pending work first.
 */
#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/toplevel.h>

#include "model/Genome.h"
#include "support/MainWindowFixture.h"
#include "ui/controls/ChromosomeBadge.h"
#include "ui/controls/ChromosomeMapDialog.h"
#include "ui/mainwindow/MenuCommandIds.h"
#include "ui/pages/GeneEditorPanel.h"
#include "undo/CommandHistory.h"
#include "undo/commands/DeleteGeneCommand.h"

namespace
{

// Sends the menu command as an event to the window itself, so it passes through the same handler
// as a choice from the menu.
void ShowMapFromMenu(MainWindow& window)
{
    wxCommandEvent command(wxEVT_MENU, IdViewChromosomeMap);
    command.SetEventObject(&window);
    window.ProcessWindowEvent(command);
}

// Counts across the whole application and not through the window's own pointer, so a second or
// leftover dialog would be noticed. Dialogs already on their way out are left out.
std::size_t OpenMapDialogs()
{
    std::size_t count = 0;
    for (wxWindow* topLevel : wxTopLevelWindows)
        if (dynamic_cast<ChromosomeMapDialog*>(topLevel) && !topLevel->IsBeingDeleted())
            ++count;
    return count;
}

// Requires the page to exist and to be a GeneEditorPanel, as the cast's result is dereferenced
// without a check.
GeneEditorPanel& GeneList(MainWindow& window)
{
    return *dynamic_cast<GeneEditorPanel*>(window.GetPage(PanelKind::GeneEditor));
}

} // namespace

TEST_F(MainWindowFixture, the_chromosome_map_opens_once_per_window)
{
    Open(Genome3("norn.gen", 3));
    ShowMapFromMenu(*window);
    ChromosomeMapDialog* map = window->GetChromosomeMap();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->IsShown());
    EXPECT_EQ(map->GetParent(), window);
    // One marker for each of the three genes.
    EXPECT_EQ(map->GetMarkers().size(), 3u);

    // Hiding keeps the dialog alive, so the next command has to bring back the same one and not
    // make another.
    map->Hide();
    ShowMapFromMenu(*window);
    EXPECT_EQ(window->GetChromosomeMap(), map);
    EXPECT_TRUE(map->IsShown());
    EXPECT_EQ(OpenMapDialogs(), 1u);

    // Closing forgets it, so the next command opens a new one.
    map->Close();
    EXPECT_EQ(window->GetChromosomeMap(), nullptr);
    // The window's pointer is cleared at once, but the dialog itself is deleted only with the
    // pending work.
    FlushPendingWork();
    EXPECT_EQ(OpenMapDialogs(), 0u);
    ShowMapFromMenu(*window);
    EXPECT_NE(window->GetChromosomeMap(), nullptr);
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(MainWindowFixture, the_chromosome_badge_opens_the_map)
{
    Open(Genome3("norn.gen", 2));
    window->ShowGeneEditorPage();
    // The badge gets its genome some time after the page is shown; a click before that would have
    // no genome behind it.
    RunEventsUntil([&] { return GeneList(*window).GetBadge()->GetGenome() != nullptr; }, 2000);
    // The badge acts on the release of the button, and the event is handed straight to it without
    // moving the mouse.
    wxMouseEvent release(wxEVT_LEFT_UP);
    GeneList(*window).GetBadge()->ProcessWindowEvent(release);
    ASSERT_NE(window->GetChromosomeMap(), nullptr);
    EXPECT_TRUE(window->GetChromosomeMap()->IsShown());
}

TEST_F(MainWindowFixture, without_genes_the_chromosome_map_is_refused)
{
    ASSERT_EQ(window->GetGenome(), nullptr);
    // Answers are queued before the command, because the message comes up while the command runs.
    prompt.Answer(PromptAnswer::Ok);
    ShowMapFromMenu(*window);
    EXPECT_EQ(window->GetChromosomeMap(), nullptr);
    EXPECT_EQ(OpenMapDialogs(), 0u);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Chromosome Map");
    EXPECT_EQ(prompt.messages[0].text, "Open a genome that contains genes.");
    EXPECT_EQ(prompt.messages[0].icon, PromptIcon::Information);
    EXPECT_EQ(prompt.messages[0].parent, nullptr);
}

// A shown map is redrawn at once; a hidden one keeps its old markers until it is shown again. The
// marker count, 3 to 2 and back to 3, makes both visible.
TEST_F(MainWindowFixture, an_edit_redraws_a_shown_map_and_a_hidden_one_when_shown_again)
{
    Open(Genome3("norn.gen", 3));
    window->ShowChromosomeMap();
    ChromosomeMapDialog* map = window->GetChromosomeMap();
    ASSERT_NE(map, nullptr);

    // Goes through the command history, since that is how the window learns of an edit and how the
    // later Undo has something to take back.
    window->GetCommandHistory()->Execute(std::make_unique<DeleteGeneCommand>(window->GetGenome(), 0, false));
    EXPECT_EQ(map->GetMarkers().size(), 2u);

    // Hidden before the undo, so the genome has three genes again while the map still holds two.
    map->Hide();
    window->GetCommandHistory()->Undo();
    EXPECT_EQ(map->GetMarkers().size(), 2u) << "a hidden map waits until it is shown";
    window->ShowChromosomeMap();
    EXPECT_EQ(map->GetMarkers().size(), 3u);
    EXPECT_TRUE(map->IsShown());
}

TEST_F(MainWindowFixture, the_chromosome_map_follows_each_genome_the_window_takes)
{
    Open(Genome3("norn.gen", 2));
    window->ShowChromosomeMap();
    ChromosomeMapDialog* map = window->GetChromosomeMap();
    ASSERT_NE(map, nullptr);

    // Loading another file keeps the dialog and swaps what it draws.
    Open(Genome3("other.gen", 4));
    ASSERT_EQ(window->GetChromosomeMap(), map);
    EXPECT_EQ(map->GetMarkers().size(), 4u);
    // Marker 3 did not exist in the first genome of two genes; a plain "Gene #3" would mean that
    // the label found no gene.
    EXPECT_NE(map->MarkerLabel(3), "Gene #3") << "the labels come from the new genome";

    // A new genome holds its Genus gene alone.
    prompt.AnswerDialog([](wxDialog&) { return wxID_OK; });
    wxCommandEvent newGenome(wxEVT_MENU, IdFileNew);
    window->ProcessWindowEvent(newGenome);
    ASSERT_EQ(window->GetChromosomeMap(), map);
    EXPECT_EQ(map->GetMarkers().size(), 1u);
}

TEST_F(MainWindowFixture, a_click_on_a_gene_tick_shows_that_gene_and_closes_the_map)
{
    Open(Genome3("norn.gen", 3));
    window->ShowChromosomeMap();
    ChromosomeMapDialog* map = window->GetChromosomeMap();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->GetMarkers().size(), 3u);

    // Copied, because the click closes the map that owns the markers.
    const PixelRect tick = map->GetMarkers()[2].rect;
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    // One pixel inside the corner, so the point surely lies within the tick.
    click.m_x = tick.x + 1;
    click.m_y = tick.y + 1;
    map->GetPaintPanel()->ProcessWindowEvent(click);
    EXPECT_EQ(window->GetChromosomeMap(), nullptr);
    EXPECT_EQ(window->GetNotebook()->GetCurrentPage(), window->GetPage(PanelKind::GeneEditor));
    // Marker 2 selects gene 2.
    EXPECT_EQ(GeneList(*window).GetSelectedGeneIndices(), std::vector<std::size_t>{2});
}

// Uses a second window, so that the fixture's own one stays for its clean-up.
TEST_F(MainWindowFixture, closing_the_window_closes_its_chromosome_map)
{
    MainWindow* second = app.OpenWindow(wxString(), false);
    second->OpenFile(wxString::FromUTF8(Genome3("norn.gen", 2)), false, wxString());
    ASSERT_TRUE(WaitForLoad(*second));
    second->ShowChromosomeMap();
    ASSERT_NE(second->GetChromosomeMap(), nullptr);

    second->Destroy();
    FlushPendingWork();
    // The pointer is only compared with the list and not followed, as the window should be gone by
    // now.
    ASSERT_FALSE(wxTopLevelWindows.Find(second));
    EXPECT_EQ(OpenMapDialogs(), 0u);
}
