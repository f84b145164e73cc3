// The crossover window on genomes of open windows and files, with every question answered by the script.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>

#include "model/Genome.h"
#include "model/genes/ReceptorGene.h"
#include "support/Fixtures.h"
#include "support/MainWindowFixture.h"
#include "ui/CrossoverWindow.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/DarkModeListCtrl.h"

namespace
{
// Adds to the main window fixture what the crossover tests share: genome files made of receptor
// genes, and ways to choose a partner or fire the refresh timer without a user or a wait.
class CrossoverWindowTest : public MainWindowFixture
{
protected:
    // Closes crossover windows that a test left open, such as those made without a parent or after
    // a failed assertion. This runs before the base fixture is torn down, while the application
    // still exists.
    ~CrossoverWindowTest() override
    {
        for (wxWindow* topLevel : wxTopLevelWindows)
            if (auto* crossover = dynamic_cast<CrossoverWindow*>(topLevel))
                crossover->Close(true);
        // The toolkit puts off deleting top-level windows; this lets the pending deletions happen
        // now instead of during a later test.
        wxTheApp->ProcessPendingEvents();
    }

    // Receptors with the ids in order.
    std::string WriteReceptors(const std::string& name, const GameVersion* version,
                               const std::vector<int>& ids)
    {
        Genome genome;
        genome.SetGameVersion(version);
        for (int id : ids)
        {
            auto gene = std::make_unique<ReceptorGene>();
            // Ids are stored in one byte, so a value above 255 would wrap around: 256 becomes 0.
            gene->SetId(static_cast<std::uint8_t>(id));
            genome.AddGene(std::move(gene));
        }
        const std::string path = folder.File(name);
        WriteGenomeFile(path, genome);
        return path;
    }

    // Twelve common ids, 20 to 31, followed by the given ones, so two genomes built this way
    // differ only in their tails. Ids({1, 2}) holds 14 ids.
    static std::vector<int> Ids(std::initializer_list<int> tail)
    {
        std::vector<int> ids;
        for (int id = 20; id < 32; ++id)
            ids.push_back(id);
        ids.insert(ids.end(), tail);
        return ids;
    }

    static std::vector<wxString> Entries(const CrossoverWindow& crossover)
    {
        std::vector<wxString> entries;
        // Reads until the first empty text instead of asking for a count, so the loop relies on an
        // empty string coming back for an index past the end.
        for (int i = 0; !ChoiceControlUtils::GetString(crossover.GetPartnerChooser(), i).empty(); ++i)
            entries.push_back(ChoiceControlUtils::GetString(crossover.GetPartnerChooser(), i));
        return entries;
    }

    static void Choose(CrossoverWindow& crossover, int entry)
    {
        // Selecting from code sends no event, so the ones a user's choice would cause are sent by
        // hand. Both the choice and the combo box kind are sent, which reaches the window's
        // handler whichever of the two it listens for.
        ChoiceControlUtils::SetSelection(crossover.GetPartnerChooser(), entry);
        wxCommandEvent chosen(wxEVT_CHOICE, crossover.GetPartnerChooser()->GetId());
        chosen.SetEventObject(crossover.GetPartnerChooser());
        crossover.GetPartnerChooser()->GetEventHandler()->ProcessEvent(chosen);
        wxCommandEvent combo(wxEVT_COMBOBOX, crossover.GetPartnerChooser()->GetId());
        combo.SetEventObject(crossover.GetPartnerChooser());
        crossover.GetPartnerChooser()->GetEventHandler()->ProcessEvent(combo);
    }

    // Delivers the timer's event at once, with the timer's own id, instead of waiting for it to
    // fire. The timer itself is not stopped here; that is left to the window's handler.
    static void Tick(CrossoverWindow& crossover)
    {
        wxTimerEvent tick(crossover.GetRefreshTimer());
        crossover.GetEventHandler()->ProcessEvent(tick);
    }

    // This window's genome against a second window's, which has two genes swapped.
    CrossoverWindow* CheckAgainstSecondWindow(MainWindow*& second)
    {
        Open(WriteReceptors("mum.gen", C3(), Ids({1, 2, 3, 4})));
        second =
            app.OpenWindow(wxString::FromUTF8(WriteReceptors("dad.gen", C3(), Ids({1, 3, 2, 4}))), false);
        // The second genome must be loaded before the partner list is refreshed and chosen from.
        // Entry 0 is then still the line for no partner, and entry 1 is the second window.
        EXPECT_TRUE(WaitForLoad(*second));
        window->ShowCrossoverWindow();
        CrossoverWindow* crossover = window->GetCrossoverWindow();
        crossover->RefreshPartnerChoices();
        Choose(*crossover, 1);
        return crossover;
    }
};
} // namespace

TEST_F(CrossoverWindowTest, a_fresh_window_waits_for_a_genome_and_a_partner)
{
    // Never deleted by the test: the toolkit owns its windows, and closing this one disposes of
    // it.
    auto* fresh = new CrossoverWindow(window);
    EXPECT_FALSE(fresh->GetBreedButton()->IsEnabled());
    EXPECT_FALSE(fresh->GetReloadButton()->IsEnabled());
    EXPECT_FALSE(fresh->GetRandomEventsCheck()->IsEnabled());
    EXPECT_FALSE(fresh->GetRandomEventsCheck()->GetValue());
    EXPECT_FALSE(fresh->GetOstrandEditionCheck()->IsShown());
    EXPECT_EQ(fresh->GetTitle(), "Crossover analysis - Untitled genome");
    fresh->SetGenome(nullptr);
    EXPECT_EQ(fresh->GetSummaryText(), "This window has no genome to check.");
    fresh->Close(true);

    Open(WriteReceptors("c2.gen", C2(), {1, 2, 3}));
    window->ShowCrossoverWindow();
    CrossoverWindow* crossover = window->GetCrossoverWindow();
    ASSERT_NE(crossover, nullptr);
    EXPECT_EQ(crossover->GetTitle(), "Crossover analysis - c2.gen");
    EXPECT_EQ(crossover->GetSummaryText(), "Choose a second genome to run the crossover check.");
    EXPECT_EQ(Entries(*crossover), std::vector<wxString>{"(No partner chosen)"});
    // The Ostrand check box appears with a Creatures 2 genome, and random events are now enabled
    // and ticked, whereas the window without a genome had them disabled and unticked.
    EXPECT_TRUE(crossover->GetOstrandEditionCheck()->IsShown());
    EXPECT_TRUE(crossover->GetRandomEventsCheck()->IsEnabled());
    EXPECT_TRUE(crossover->GetRandomEventsCheck()->GetValue());
    EXPECT_FALSE(crossover->GetBreedButton()->IsEnabled());
    // A second request shows the same window.
    window->ShowCrossoverWindow();
    EXPECT_EQ(window->GetCrossoverWindow(), crossover);

    crossover->SetPartnerFile(wxString::FromUTF8(WriteReceptors("c3.gen", C3(), {1, 2, 3})), false);
    EXPECT_EQ(crossover->GetSummaryText(),
              "This genome is from Creatures 2; the partner is from Creatures 3. "
              "Choose two genomes from the same game.");
    // Genomes from different games are not analysed, but the partner stays chosen, so it can still
    // be reloaded.
    EXPECT_EQ(crossover->GetAnalysis(), nullptr);
    EXPECT_TRUE(crossover->GetReloadButton()->IsEnabled());
}

TEST_F(CrossoverWindowTest, a_partner_window_is_checked_bred_with_and_remembered_when_closed)
{
    MainWindow* second = nullptr;
    CrossoverWindow* crossover = CheckAgainstSecondWindow(second);
    // Read now because the second window is closed further down, after which the pointer must not
    // be used.
    const int number = second->GetWindowNumber();
    ASSERT_NE(crossover->GetAnalysis(), nullptr);
    // Once a partner is chosen, the line for no partner is gone from the list.
    EXPECT_EQ(Entries(*crossover), std::vector<wxString>{wxString::Format("Window %d: dad.gen", number)});
    EXPECT_EQ(crossover->GetStatistics().simulations, 10000);
    EXPECT_TRUE(crossover->GetBreedButton()->IsEnabled());
    EXPECT_FALSE(crossover->GetLinkRows().empty());
    EXPECT_EQ(crossover->GetGeneOrderList()->GetItemCount(),
              static_cast<int>(crossover->GetLinkRows().size()));

    crossover->Breed();
    EXPECT_FALSE(crossover->GetOffspring().segments.empty());
    // A copy, not a reference, so that the comparison after the next run is not one of the
    // statistics with themselves.
    const Crossover::OffspringStatistics before = crossover->GetStatistics();
    // Statistics repeat for the same pair.
    crossover->RunAnalysis(false);
    EXPECT_EQ(crossover->GetStatistics(), before);
    // A new run discards the offspring bred from the one before.
    EXPECT_TRUE(crossover->GetOffspring().segments.empty());

    second->Close(true);
    wxTheApp->ProcessPendingEvents();
    crossover->RefreshPartnerChoices();
    // The partner remains listed under its old number, and the analysis stands although its window
    // has gone.
    EXPECT_EQ(Entries(*crossover),
              std::vector<wxString>{wxString::Format("Window %d: dad.gen (no longer open)", number)});
    EXPECT_NE(crossover->GetAnalysis(), nullptr);
    // The answer is lined up before the click, because the message box opens while the click is
    // still being handled.
    prompt.PressReturn();
    wxCommandEvent reload(wxEVT_BUTTON, crossover->GetReloadButton()->GetId());
    crossover->GetReloadButton()->GetEventHandler()->ProcessEvent(reload);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, wxString::Format("Window %d is no longer open.", number));
    // A reload that fails keeps the earlier result.
    EXPECT_NE(crossover->GetAnalysis(), nullptr);
}

TEST_F(CrossoverWindowTest, edits_rerun_the_check_once_on_the_timer_and_breed_reruns_a_pending_one)
{
    MainWindow* second = nullptr;
    CrossoverWindow* crossover = CheckAgainstSecondWindow(second);
    // Runs are counted from here, as choosing the partner has already caused at least one.
    const int runs = crossover->GetRunCount();
    for (int edit = 0; edit < 10; ++edit)
        window->GetGenome()->AddGene(std::make_unique<ReceptorGene>());
    // Ten edits in a row start no run of their own; they mark the result stale and leave the timer
    // running. The tick then makes up for all ten with a single run and stops the timer.
    EXPECT_EQ(crossover->GetRunCount(), runs);
    EXPECT_TRUE(crossover->IsAnalysisStale());
    EXPECT_TRUE(crossover->GetRefreshTimer().IsRunning());
    Tick(*crossover);
    EXPECT_EQ(crossover->GetRunCount(), runs + 1);
    EXPECT_FALSE(crossover->GetRefreshTimer().IsRunning());
    EXPECT_FALSE(crossover->IsAnalysisStale());

    window->GetGenome()->AddGene(std::make_unique<ReceptorGene>());
    // Breeding does not wait for the timer: a stale result is brought up to date first, which is
    // the second run after the baseline, and the offspring come from the edited genome.
    crossover->Breed();
    EXPECT_EQ(crossover->GetRunCount(), runs + 2);
    EXPECT_FALSE(crossover->GetOffspring().segments.empty());

    // Closing the window tells its main window, whose next command opens a new one.
    crossover->Close(true);
    // The main window forgets the closed window at once, before any pending events are processed.
    EXPECT_EQ(window->GetCrossoverWindow(), nullptr);
}

TEST_F(CrossoverWindowTest, genomes_inside_containers)
{
    Open(WriteReceptors("mum.gen", C3(), Ids({1, 2})));
    window->ShowCrossoverWindow();
    CrossoverWindow* crossover = window->GetCrossoverWindow();

    // Callbacks that take the place of the real container reader. They decide what a container
    // holds, so the files below can be plain genome copies with a container's extension. The
    // source is handed over again after each change to a callback.
    ContainerGenomeSource source;
    source.listAgentsGenomes = [](std::string&, const std::string&, std::vector<std::string>& names)
    {
        names = {};
        return true;
    };
    SetContainerGenomeSourceForTesting(source);
    // The extension is in upper case and must still be recognised as a container.
    const std::string empty = folder.File("toys.AGENTS");
    std::filesystem::copy_file(WriteReceptors("x.gen", C3(), {1}), empty);
    prompt.PressReturn();
    crossover->SetPartnerFile(wxString::FromUTF8(empty), false);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, "toys.AGENTS does not contain a genome.");
    EXPECT_EQ(prompt.messages[0].caption, "Crossover analysis");

    const ByteVector bytes = ReadFixtureBytes(WriteReceptors("dad.gen", C3(), Ids({2, 1})));
    source.listAgentsGenomes = [](std::string&, const std::string&, std::vector<std::string>& names)
    {
        names = {"a.gen", "b.gen"};
        return true;
    };
    // The lambda holds its own copy of the bytes, so it does not depend on how long the local
    // variable lives.
    source.readAgentsGenome = [bytes](std::string&, const std::string&, const std::string&, ByteVector& out)
    {
        out = bytes;
        return true;
    };
    SetContainerGenomeSourceForTesting(source);
    const std::string two = folder.File("pair.agents");
    std::filesystem::copy_file(empty, two);
    wxString title;
    // Two genomes in one container make the window ask which to take. The script notes the
    // dialog's title and cancels, which must leave no partner analysed and show no further
    // message.
    prompt.AnswerDialog(
        [&title](wxDialog& dialog)
        {
            title = dialog.GetTitle();
            return wxID_CANCEL;
        });
    crossover->SetPartnerFile(wxString::FromUTF8(two), false);
    EXPECT_EQ(title, "Select Genome from pair.agents");
    EXPECT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(crossover->GetAnalysis(), nullptr);

    // No extracted file is left behind: the genome is read from memory.
    const auto before = std::distance(std::filesystem::directory_iterator(folder.Path()), {});
    // With a single genome inside there is nothing to ask, so it is taken without a dialog and
    // listed as the container's name with the genome's in brackets.
    source.listAgentsGenomes = [](std::string&, const std::string&, std::vector<std::string>& names)
    {
        names = {"b.gen"};
        return true;
    };
    SetContainerGenomeSourceForTesting(source);
    crossover->SetPartnerFile(wxString::FromUTF8(two), false);
    ASSERT_NE(crossover->GetAnalysis(), nullptr);
    EXPECT_EQ(Entries(*crossover).front(), "pair.agents (b.gen)");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), before);
}

TEST_F(CrossoverWindowTest, the_cover_page_window_checks_two_files)
{
    // Without a main window behind it, the crossover window reads both genomes from the given
    // files and runs the check while it is being constructed.
    auto* crossover =
        new CrossoverWindow(nullptr, wxString::FromUTF8(WriteReceptors("a.gen", C3(), Ids({1, 2}))),
                            wxString::FromUTF8(WriteReceptors("b.gen", C3(), Ids({2, 1}))), false, false);
    EXPECT_EQ(crossover->GetTitle(), "Crossover analysis - a.gen");
    ASSERT_NE(crossover->GetAnalysis(), nullptr);
    EXPECT_EQ(Entries(*crossover).front(), "b.gen");
    EXPECT_TRUE(crossover->GetReloadButton()->IsEnabled());

    // The constructor itself reports the unreadable file, so the answer has to be ready before the
    // window is created.
    prompt.PressReturn();
    auto* broken = new CrossoverWindow(nullptr, wxString::FromUTF8(folder.File("missing.gen")),
                                       wxString::FromUTF8(WriteReceptors("c.gen", C3(), {1})), false, false);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_TRUE(prompt.messages[0].text.StartsWith("missing.gen can't be read: "));
    // The title falls back to a general name when the window's own genome could not be read, even
    // though the partner file is fine.
    EXPECT_EQ(broken->GetTitle(), "Crossover analysis - This genome");
    EXPECT_EQ(broken->GetSummaryText(), "This window has no genome to check.");
}
