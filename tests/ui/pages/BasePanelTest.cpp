/*
 * Checks when a page subscribes to a genome, when it turns stale and when it rebuilds. A page that
 * counts its rebuilds stands in for a real one, placed either in a notebook or directly in a
 * frame. Setting a genome subscribes the page; a change notice then rebuilds it at once or marks
 * it dirty, depending on whether it is visible to the user. The page must unsubscribe before it is
 * destroyed, since the genome calls its listeners directly.
 */
#include <memory>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/notebook.h>

#include "model/Genome.h"
#include "support/GameVersions.h"
#include "support/TestGene.h"
#include "ui/pages/BasePanel.h"

namespace
{

class CountingPage final : public BasePanel
{
public:
    using BasePanel::BasePanel;
    // The base class calls this hook when it decides to rebuild, so the counter records those
    // decisions and nothing else.
    void RefreshDisplay() override { ++rebuilds; }
    int rebuilds = 0;
};

// Two pages in a notebook of a frame, the first one selected.
struct Notebook
{
    Notebook()
    {
        // wxWidgets parents own their children, so deleting the frame also deletes the notebook
        // and both pages.
        frame = new wxFrame(nullptr, wxID_ANY, "pages");
        notebook = new wxNotebook(frame, wxID_ANY);
        first = new CountingPage(notebook);
        second = new CountingPage(notebook);
        notebook->AddPage(first, "first", true);
        notebook->AddPage(second, "second", false);
        genome.SetGameVersion(C3());
    }
    // Deleted at once: the pages must go before the genome does.
    ~Notebook() { delete frame; }

    wxFrame* frame;
    wxNotebook* notebook;
    CountingPage* first;
    CountingPage* second;
    // Members are destroyed after the destructor's body has run, so the genome is still alive
    // while the deleted pages unsubscribe.
    Genome genome;
};

// Sends the notice without altering the genome; the tests read the counters straight afterwards,
// without running an event loop.
void Notify(Genome& genome)
{
    genome.NotifyChange(Genome::ChangeType::GeneChanged, 0);
}

} // namespace

TEST(BasePanel, setting_the_same_genome_keeps_the_listener_and_only_marks_the_page)
{
    Notebook pages;
    pages.first->SetGenomeDeferred(&pages.genome);
    const std::uint64_t listener = pages.first->GetChangeListenerId();
    // An id of 0 stands for no subscription.
    EXPECT_NE(listener, 0u);
    EXPECT_TRUE(pages.first->IsDirty());
    EXPECT_EQ(pages.first->rebuilds, 0);

    pages.first->RefreshIfNeeded();
    pages.first->SetGenomeDeferred(&pages.genome);
    EXPECT_EQ(pages.first->GetChangeListenerId(), listener);
    EXPECT_TRUE(pages.first->IsDirty());
    pages.first->SetGenome(&pages.genome);
    // One rebuild came from RefreshIfNeeded and one from SetGenome; the two deferred calls added
    // none.
    EXPECT_EQ(pages.first->rebuilds, 2);
    EXPECT_FALSE(pages.first->IsDirty());
}

TEST(BasePanel, dropping_the_genome_unsubscribes_and_leaves_the_page_stale)
{
    Notebook pages;
    pages.first->SetGenome(&pages.genome);
    pages.first->SetGenomeDeferred(nullptr);
    EXPECT_EQ(pages.first->GetChangeListenerId(), 0u);
    EXPECT_TRUE(pages.first->IsDirty());
    pages.first->RefreshIfNeeded();
    // Even a forced refresh does nothing without a genome, so the count stays at the 1 from
    // SetGenome and the page stays dirty.
    pages.first->ForceRefresh();
    EXPECT_EQ(pages.first->rebuilds, 1);
    EXPECT_TRUE(pages.first->IsDirty());
    Notify(pages.genome);
    EXPECT_EQ(pages.first->rebuilds, 1);
}

TEST(BasePanel, a_change_rebuilds_only_the_selected_page_and_a_hidden_one_once_it_is_shown)
{
    Notebook pages;
    pages.first->SetGenome(&pages.genome);
    pages.second->SetGenome(&pages.genome);
    const int firstBefore = pages.first->rebuilds;
    const int secondBefore = pages.second->rebuilds;

    Notify(pages.genome);
    EXPECT_EQ(pages.first->rebuilds, firstBefore + 1);
    EXPECT_EQ(pages.second->rebuilds, secondBefore);
    EXPECT_TRUE(pages.second->IsDirty());

    // ChangeSelection sends no page-change events, so the refresh comes from the calls below. The
    // second call finds the page clean and adds nothing.
    pages.notebook->ChangeSelection(1);
    pages.second->RefreshIfNeeded();
    pages.second->RefreshIfNeeded();
    EXPECT_EQ(pages.second->rebuilds, secondBefore + 1);
}

TEST(BasePanel, a_page_outside_a_notebook_rebuilds_on_a_change_only_while_shown)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "loose page");
    auto* page = new CountingPage(frame);
    Genome genome;
    page->SetGenome(&genome);
    // The page's own shown flag is what counts: the frame itself is never shown in this test.
    page->Hide();
    Notify(genome);
    EXPECT_EQ(page->rebuilds, 1);
    page->Show();
    Notify(genome);
    EXPECT_EQ(page->rebuilds, 2);
    page->ForceRefresh();
    EXPECT_EQ(page->rebuilds, 3);
    delete frame;
}

TEST(BasePanel, a_destroyed_page_leaves_no_listener_behind)
{
    // Declared outside the block so that it outlives the page; the Notebook's own genome would go
    // away together with it.
    Genome genome;
    {
        Notebook pages;
        pages.first->SetGenome(&genome);
        EXPECT_GT(genome.GetChangeListenerCount(), 0u);
    }
    EXPECT_EQ(genome.GetChangeListenerCount(), 0u);
    // A listener of the destroyed page would touch freed memory here.
    Notify(genome);
}
