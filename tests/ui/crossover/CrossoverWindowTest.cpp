// The crossover window on genomes of open windows and files, with every question answered by the script.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include "app/Preferences.h"
#include "io/CaptionFileStorage.h"
#include "io/GenomeFile.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/genes/GenusGene.h"
#include "model/genes/ReceptorGene.h"
#include "support/Fixtures.h"
#include "support/MainWindowFixture.h"
#include "support/PrayImages.h"
#include "support/ScopedTestingHook.h"
#include "support/WindowTesting.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/CrossoverDiagram.h"
#include "ui/controls/CrossoverLegend.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/controls/WrappedTextPanel.h"
#include "ui/crossover/CrossoverWindow.h"
#include "ui/crossover/MatchFrame.h"
#include "ui/crossover/ThousandsSeparator.h"
#include "ui/pages/GeneEditorPanel.h"
#include "utils/Sha256.h"

namespace
{
// Runs the crossover window from choosing a partner to breeding a child, on small receptor genomes
// whose order decides what the check finds, and on a real genome. Most tests write files, open one
// in the main window, give the crossover window a partner and compare its texts, lists and diagram
// model with expected values. Events are mostly sent straight to the handlers, while questions to
// the user are answered by a prompt script that must be filled before the action that asks. Work
// that is queued, timed or done by workers needs the event loop run, or a tick sent by hand,
// before its result can be read.
class CrossoverWindowTest : public MainWindowFixture
{
protected:
    ~CrossoverWindowTest() override
    {
        // Tests leave their crossover windows open, also those made with new and no main window,
        // so the windows are looked up among the top-level ones. A forced close can't be vetoed,
        // and the events it queues are handled while the base fixture still exists.
        for (wxWindow* topLevel : wxTopLevelWindows)
            if (auto* crossover = dynamic_cast<CrossoverWindow*>(topLevel))
                crossover->Close(true);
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
            // One byte holds the id, so the lists given must stay within 0 to 255.
            gene->SetId(static_cast<std::uint8_t>(id));
            genome.AddGene(std::move(gene));
        }
        // The file goes into the fixture's folder, and writing the same name again replaces the
        // earlier genome. Tests use that to change a partner's file behind the window's back.
        const std::string path = folder.File(name);
        WriteGenomeFile(path, genome);
        return path;
    }

    // Puts the same twelve receptors, ids 20 to 31, before the ids given, so two genomes made with
    // it differ only from position 12 on. Ids({1, 3, 2, 4}) has 16 genes, with id 3 at position
    // 13. Without this run in front, the differing genes would lie among the first ten, where no
    // crossover happens.
    static std::vector<int> Ids(std::initializer_list<int> tail)
    {
        std::vector<int> ids;
        for (int id = 20; id < 32; ++id)
            ids.push_back(id);
        ids.insert(ids.end(), tail);
        return ids;
    }

    // Reads entries by index until an empty text comes back, which marks the end of the list. An
    // entry with an empty label would therefore cut the result short.
    static std::vector<wxString> Entries(const CrossoverWindow& crossover)
    {
        std::vector<wxString> entries;
        for (int i = 0; !ChoiceControlUtils::GetString(crossover.GetPartnerChooser(), i).empty(); ++i)
            entries.push_back(ChoiceControlUtils::GetString(crossover.GetPartnerChooser(), i));
        return entries;
    }

    // Selects the entry, counted from 0, and then sends the events a user's choice would cause.
    // Both the choice and the combo box event are sent, so the window hears of it whichever of the
    // two its chooser uses.
    static void Choose(CrossoverWindow& crossover, int entry)
    {
        ChoiceControlUtils::SetSelection(crossover.GetPartnerChooser(), entry);
        wxCommandEvent chosen(wxEVT_CHOICE, crossover.GetPartnerChooser()->GetId());
        chosen.SetEventObject(crossover.GetPartnerChooser());
        crossover.GetPartnerChooser()->GetEventHandler()->ProcessEvent(chosen);
        wxCommandEvent combo(wxEVT_COMBOBOX, crossover.GetPartnerChooser()->GetId());
        combo.SetEventObject(crossover.GetPartnerChooser());
        crossover.GetPartnerChooser()->GetEventHandler()->ProcessEvent(combo);
    }

    // Calls the button's handler directly, so it works in a window that was never shown and
    // returns once the handler is done. It also reaches a disabled button, so whether a button is
    // enabled has to be checked separately.
    static void Click(wxWindow* button)
    {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }

    // A button of the top row that the window keeps no pointer to.
    static wxButton* ButtonLabelled(const CrossoverWindow& crossover, const wxString& label)
    {
        // Searches only the children of the window's first child; a button placed deeper or
        // elsewhere gives null.
        for (wxWindow* child : crossover.GetChildren().front()->GetChildren())
            if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == label)
                return button;
        return nullptr;
    }

    // wxCheckBox::SetValue sends no event, so the event is built here. The new value is set first
    // and also put into the event, so a handler reads the same state from either.
    static void Toggle(wxCheckBox* box)
    {
        box->SetValue(!box->GetValue());
        wxCommandEvent toggled(wxEVT_CHECKBOX, box->GetId());
        toggled.SetEventObject(box);
        toggled.SetInt(box->GetValue() ? 1 : 0);
        box->GetEventHandler()->ProcessEvent(toggled);
    }

    // Joins the panel's paragraphs with nothing between them, so it can be compared with a
    // description as one string.
    static wxString DetailText(const CrossoverWindow& crossover)
    {
        wxString text;
        for (const WrappedTextPanel::Paragraph& paragraph : crossover.GetDetailPanel()->GetParagraphs())
            text += paragraph.text;
        return text;
    }

    // Two children are the same when both their segments and their crossover events are equal; the
    // tests use this to tell which draw of a random generator a child came from.
    static bool SameChild(const Crossover::Offspring& one, const Crossover::Offspring& other)
    {
        return one.segments == other.segments && one.events == other.events;
    }

    // A null menu gives an empty list. The texts come without mnemonics and accelerators, so
    // expected labels are written as the user reads them.
    static std::vector<wxString> MenuLabels(const wxMenu* menu)
    {
        std::vector<wxString> labels;
        if (menu)
            for (const wxMenuItem* item : menu->GetMenuItems())
                labels.push_back(item->GetItemLabelText());
        return labels;
    }

    // Stands in for the refresh timer running out, so that no test has to wait for it. The timer
    // itself isn't touched, so if it has stopped afterwards, the window's handler stopped it.
    static void Tick(CrossoverWindow& crossover)
    {
        wxTimerEvent tick(crossover.GetRefreshTimer());
        crossover.GetEventHandler()->ProcessEvent(tick);
    }

    // The texts of every row, for a digest taken before a change to how a list is filled.
    static std::string ListDigest(DarkModeListCtrl* list)
    {
        std::string texts;
        // Cells are parted by tabs and rows ended by line breaks: two rows of two cells become
        // "a\tb\nc\td\n". The digest thus changes with the text of a cell, the order of rows or
        // columns, and the number of either.
        for (long row = 0; row < list->GetItemCount(); ++row)
            for (int column = 0; column < list->GetColumnCount(); ++column)
                texts += list->GetItemText(row, column).utf8_string() +
                         (column + 1 == list->GetColumnCount() ? "\n" : "\t");
        return Sha256Hex(reinterpret_cast<const std::uint8_t*>(texts.data()), texts.size());
    }

    // This window's genome against a second window's, which has two genes swapped.
    CrossoverWindow* CheckAgainstSecondWindow(MainWindow*& second)
    {
        // The two genomes agree except at positions 13 and 14, where ids 2 and 3 are swapped.
        Open(WriteReceptors("mum.gen", C3(), Ids({1, 2, 3, 4})));
        second =
            app.OpenWindow(wxString::FromUTF8(WriteReceptors("dad.gen", C3(), Ids({1, 3, 2, 4}))), false);
        // The partner has to be loaded before the choices are refreshed and it is chosen.
        EXPECT_TRUE(WaitForLoad(*second));
        window->ShowCrossoverWindow();
        CrossoverWindow* crossover = window->GetCrossoverWindow();
        crossover->RefreshPartnerChoices();
        // Entry 0 is still "(No partner chosen)" here, so the second window is entry 1. Once a
        // partner is chosen that first entry goes away, and the window's own entry moves to 0.
        Choose(*crossover, 1);
        return crossover;
    }
};
} // namespace

TEST_F(CrossoverWindowTest, a_fresh_window_waits_for_a_genome_and_a_partner)
{
    // Made directly instead of by the main window's command, so it hasn't been given a genome. It
    // is closed before the main window makes its own crossover window below.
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

    // A Creatures 2 genome, because the Ostrand Edition box is hidden in a window without a genome
    // and must appear for this game.
    Open(WriteReceptors("c2.gen", C2(), {1, 2, 3}));
    window->ShowCrossoverWindow();
    CrossoverWindow* crossover = window->GetCrossoverWindow();
    ASSERT_NE(crossover, nullptr);
    EXPECT_EQ(crossover->GetTitle(), "Crossover analysis - c2.gen");
    EXPECT_EQ(crossover->GetSummaryText(), "Choose a second genome to run the crossover check.");
    EXPECT_EQ(Entries(*crossover), std::vector<wxString>{"(No partner chosen)"});
    EXPECT_TRUE(crossover->GetOstrandEditionCheck()->IsShown());
    // Both values changed with the genome: the box was disabled and cleared in the fresh window,
    // and is enabled and ticked here. Breeding still needs a partner as well.
    EXPECT_TRUE(crossover->GetRandomEventsCheck()->IsEnabled());
    EXPECT_TRUE(crossover->GetRandomEventsCheck()->GetValue());
    EXPECT_FALSE(crossover->GetBreedButton()->IsEnabled());
    // A second request shows the same window.
    window->ShowCrossoverWindow();
    EXPECT_EQ(window->GetCrossoverWindow(), crossover);

    // A partner of another game is kept as the choice but not analysed. Reload becomes available
    // while the analysis stays null, and the summary names both games.
    crossover->SetPartnerFile(wxString::FromUTF8(WriteReceptors("c3.gen", C3(), {1, 2, 3})), false);
    EXPECT_EQ(crossover->GetSummaryText(),
              "This genome is from Creatures 2; the partner is from Creatures 3. "
              "Choose two genomes from the same game.");
    EXPECT_EQ(crossover->GetAnalysis(), nullptr);
    EXPECT_TRUE(crossover->GetReloadButton()->IsEnabled());
}

// Follows one partner window through its life: checked, bred with, checked again, then closed.
// After the close the entry and the last analysis stay, and only Reload complains.
TEST_F(CrossoverWindowTest, a_partner_window_is_checked_bred_with_and_remembered_when_closed)
{
    MainWindow* second = nullptr;
    CrossoverWindow* crossover = CheckAgainstSecondWindow(second);
    // Read now because the entry and the message below still name this number after the window has
    // closed.
    const int number = second->GetWindowNumber();
    ASSERT_NE(crossover->GetAnalysis(), nullptr);
    EXPECT_EQ(Entries(*crossover), std::vector<wxString>{wxString::Format("Window %d: dad.gen", number)});
    EXPECT_EQ(crossover->GetStatistics().simulations, 10000);
    EXPECT_TRUE(crossover->GetBreedButton()->IsEnabled());
    EXPECT_FALSE(crossover->GetLinkRows().empty());
    EXPECT_EQ(crossover->GetGeneOrderList()->GetItemCount(),
              static_cast<int>(crossover->GetLinkRows().size()));

    crossover->Breed();
    EXPECT_FALSE(crossover->GetOffspring().segments.empty());
    // A copy, taken before the next run replaces the figures it is compared with.
    const Crossover::OffspringStatistics before = crossover->GetStatistics();
    // Statistics repeat for the same pair.
    crossover->RunAnalysis(false);
    EXPECT_EQ(crossover->GetStatistics(), before);
    // A new run drops the child bred from the earlier one, so a child on show belongs to the
    // current analysis.
    EXPECT_TRUE(crossover->GetOffspring().segments.empty());

    second->Close(true);
    wxTheApp->ProcessPendingEvents();
    crossover->RefreshPartnerChoices();
    EXPECT_EQ(Entries(*crossover),
              std::vector<wxString>{wxString::Format("Window %d: dad.gen (no longer open)", number)});
    // The analysis outlives the partner's window, so the results can still be read.
    EXPECT_NE(crossover->GetAnalysis(), nullptr);
    // The answer must be scripted before Reload is sent, because the message comes up while the
    // event is being handled.
    prompt.PressReturn();
    wxCommandEvent reload(wxEVT_BUTTON, crossover->GetReloadButton()->GetId());
    crossover->GetReloadButton()->GetEventHandler()->ProcessEvent(reload);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, wxString::Format("Window %d is no longer open.", number));
    // A reload that fails leaves the earlier analysis in place instead of emptying the window.
    EXPECT_NE(crossover->GetAnalysis(), nullptr);
}

// An edit only marks the analysis stale and starts the timer; the run comes with the tick, or
// earlier if Breed needs current results. The run count tells these apart.
TEST_F(CrossoverWindowTest, edits_rerun_the_check_once_on_the_timer_and_breed_reruns_a_pending_one)
{
    MainWindow* second = nullptr;
    CrossoverWindow* crossover = CheckAgainstSecondWindow(second);
    const int runs = crossover->GetRunCount();
    // Ten edits must add up to one run: the count stays the same through the loop and goes up by
    // one at the tick.
    for (int edit = 0; edit < 10; ++edit)
        window->GetGenome()->AddGene(std::make_unique<ReceptorGene>());
    EXPECT_EQ(crossover->GetRunCount(), runs);
    EXPECT_TRUE(crossover->IsAnalysisStale());
    EXPECT_TRUE(crossover->GetRefreshTimer().IsRunning());
    Tick(*crossover);
    EXPECT_EQ(crossover->GetRunCount(), runs + 1);
    EXPECT_FALSE(crossover->GetRefreshTimer().IsRunning());
    EXPECT_FALSE(crossover->IsAnalysisStale());

    window->GetGenome()->AddGene(std::make_unique<ReceptorGene>());
    // Breeding from a stale analysis would describe a genome that no longer exists, so Breed first
    // does the pending run. The count is runs + 2: one run from the tick, one from here.
    crossover->Breed();
    EXPECT_EQ(crossover->GetRunCount(), runs + 2);
    EXPECT_FALSE(crossover->GetOffspring().segments.empty());

    // Closing the window tells its main window, whose next command opens a new one.
    crossover->Close(true);
    EXPECT_EQ(window->GetCrossoverWindow(), nullptr);
}

TEST_F(CrossoverWindowTest, genomes_inside_containers)
{
    Open(WriteReceptors("mum.gen", C3(), Ids({1, 2})));
    window->ShowCrossoverWindow();
    CrossoverWindow* crossover = window->GetCrossoverWindow();

    // Listing and reading of containers are replaced by functions that give chosen names and
    // bytes, so what the container files really hold doesn't matter. The source is set again after
    // each change made to it below.
    ContainerGenomeSource source;
    source.listAgentsGenomes = [](std::string&, const ContainerSource&, std::vector<std::string>& names)
    {
        // Success with no names is a container without a genome, which is reported in its own
        // words and not as a read error.
        names = {};
        return true;
    };
    SetContainerGenomeSourceForTesting(source);
    // The extension is in capitals on purpose: the file must be taken for a container whatever its
    // case. Its content is a plain genome, so treating it as an ordinary file would load it
    // instead of giving the message.
    const std::string empty = folder.File("toys.AGENTS");
    std::filesystem::copy_file(WriteReceptors("x.gen", C3(), {1}), empty);
    prompt.PressReturn();
    crossover->SetPartnerFile(wxString::FromUTF8(empty), false);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, "toys.AGENTS does not contain a genome.");
    EXPECT_EQ(prompt.messages[0].caption, "Crossover analysis");

    const ByteVector bytes = ReadFixtureBytes(WriteReceptors("dad.gen", C3(), Ids({2, 1})));
    source.listAgentsGenomes = [](std::string&, const ContainerSource&, std::vector<std::string>& names)
    {
        names = {"a.gen", "b.gen"};
        return true;
    };
    source.readAgentsGenome =
        [bytes](std::string&, const ContainerSource&, const std::string&, ByteVector& out)
    {
        // Gives the same bytes whatever name is asked for; the name only shows up in the partner's
        // entry.
        out = bytes;
        return true;
    };
    SetContainerGenomeSourceForTesting(source);
    const std::string two = folder.File("pair.agents");
    std::filesystem::copy_file(empty, two);
    wxString title;
    // With two genomes inside, the user has to pick one. Cancelling is no error: no message is
    // added to the one already counted, and there is no analysis.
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
    source.listAgentsGenomes = [](std::string&, const ContainerSource&, std::vector<std::string>& names)
    {
        // With a single genome there is nothing to pick, so no dialog is scripted for the call
        // below.
        names = {"b.gen"};
        return true;
    };
    SetContainerGenomeSourceForTesting(source);
    crossover->SetPartnerFile(wxString::FromUTF8(two), false);
    ASSERT_NE(crossover->GetAnalysis(), nullptr);
    EXPECT_EQ(Entries(*crossover).front(), "pair.agents (b.gen)");
    // The number of files in the folder is the same as before the genome was read, so nothing was
    // unpacked beside the container.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), before);
}

TEST_F(CrossoverWindowTest, the_cover_page_window_checks_two_files)
{
    // There is no main window here: the parent is null and both genomes come from files, so this
    // genome's title is taken from its path as well.
    auto* crossover =
        new CrossoverWindow(nullptr, wxString::FromUTF8(WriteReceptors("a.gen", C3(), Ids({1, 2}))),
                            wxString::FromUTF8(WriteReceptors("b.gen", C3(), Ids({2, 1}))), false, false);
    EXPECT_EQ(crossover->GetTitle(), "Crossover analysis - a.gen");
    ASSERT_NE(crossover->GetAnalysis(), nullptr);
    EXPECT_EQ(Entries(*crossover).front(), "b.gen");
    EXPECT_TRUE(crossover->GetReloadButton()->IsEnabled());

    prompt.PressReturn();
    // If this genome's file can't be read, the window still opens. It shows the message, falls
    // back to a general title and has nothing to check, although the partner's file is good.
    auto* broken = new CrossoverWindow(nullptr, wxString::FromUTF8(folder.File("missing.gen")),
                                       wxString::FromUTF8(WriteReceptors("c.gen", C3(), {1})), false, false);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_TRUE(prompt.messages[0].text.StartsWith("missing.gen can't be read: "));
    EXPECT_EQ(broken->GetTitle(), "Crossover analysis - This genome");
    EXPECT_EQ(broken->GetSummaryText(), "This window has no genome to check.");
}

TEST_F(CrossoverWindowTest, a_folder_check_lists_every_genome_file_and_takes_a_double_clicked_one_as_partner)
{
    Open(WriteReceptors("mum.gen", C3(), Ids({1, 2, 3, 4})));
    window->ShowCrossoverWindow();
    CrossoverWindow* crossover = window->GetCrossoverWindow();
    TempFolder genomes;
    // Writes the genome into the fixture's folder and copies it over, so the folder to be checked
    // gets just the files named here. The copy throws if the name is already there, so each name
    // can be used once.
    const auto write = [&](const std::string& name, const GameVersion* version, const std::vector<int>& ids)
    { std::filesystem::copy_file(WriteReceptors(name, version, ids), genomes.Path() / name); };
    // Four of the files count: GENOME.GEN in spite of its capitals, b.gen, c2.gen and broken.gen.
    // The .bak file, the hidden file and the one in the subfolder must be left out.
    write("GENOME.GEN", C3(), Ids({1, 3, 2, 4}));
    write("b.gen", C3(), Ids({4, 3, 2, 1}));
    write("c2.gen", C2(), {1, 2});
    write("a.gen.bak", C3(), {1});
    write(".hidden.gen", C3(), {1});
    std::filesystem::create_directory(genomes.Path() / "sub");
    write("x.gen", C3(), {1});
    // Moved from the top level into the subfolder, so this is a good genome left out only for
    // where it lies.
    std::filesystem::rename(genomes.Path() / "x.gen", genomes.Path() / "sub" / "x.gen");
    // Three bytes are too few for a genome. The file still counts as found and finished, and is
    // reported as unreadable.
    WriteFileBytes(genomes.Path() / "broken.gen", {'d', 'n', 'a'});

    wxButton* compare = ButtonLabelled(*crossover, "Compare Folder...");
    ASSERT_NE(compare, nullptr);
    prompt.AnswerFolder(wxString::FromUTF8(genomes.Path().string()));
    Click(compare);
    CrossoverFolderDialog* dialog = crossover->GetFolderDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetTitle(), "Crossover analysis: folder");
    EXPECT_EQ(dialog->GetHeaderText(),
              "Comparing mum.gen with .gen files in " + genomes.Path().string() + ".");
    ASSERT_EQ(dialog->GetPaths().size(), 4u);
    // Files that were skipped count as finished too, so the number reaches 4 although only two
    // were simulated.
    ASSERT_TRUE(RunEventsUntil([&] { return dialog->GetFinishedCount() == 4; }));
    EXPECT_FALSE(dialog->AreWorkersRunning());
    EXPECT_FALSE(dialog->GetStopButton()->IsEnabled());
    EXPECT_EQ(dialog->GetProgressGauge()->GetValue(), 4);
    // The separator in 10 000 follows the interface's language, so it is asked for instead of
    // written out.
    EXPECT_EQ(
        dialog->GetSummaryText().utf8_string(),
        "Finished checking 4 files. 1 file was from another game and was skipped. 1 file could not be read "
        "and was skipped. Each file was tested in 10" +
            InterfaceThousandsSeparator() +
            "000 simulations. Includes random gene deletions and "
            "duplications. Byte mutations are excluded.");
    DarkModeListCtrl* list = dialog->GetResultsList();
    ASSERT_EQ(list->GetItemCount(), 4);
    // Checked files first, the more often affected first; then the others in file order.
    EXPECT_EQ(list->GetItemText(2, 0), "broken.gen");
    // Only the start is compared, since the reason after it depends on the reader. The two checked
    // files are in rows 0 and 1, and their order isn't fixed here because it follows from the
    // simulated figures.
    EXPECT_TRUE(list->GetItemText(2, 2).StartsWith("Can't read: "));
    EXPECT_EQ(list->GetItemText(3, 0), "c2.gen");
    EXPECT_EQ(list->GetItemText(3, 2), "From Creatures 2");
    // A copy, because the next start fills the dialog's results anew and both sets are compared
    // below.
    const std::vector<FolderCheckResult> first = dialog->GetResults();

    // A row of another game is never taken; a checked one becomes the partner.
    wxListEvent activate(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
    activate.m_itemIndex = 3;
    list->GetEventHandler()->ProcessEvent(activate);
    EXPECT_EQ(crossover->GetAnalysis(), nullptr);
    activate.m_itemIndex = 0;
    // Read before the row is activated, so the expected name comes from the row as the user saw
    // it.
    const wxString chosen = list->GetItemText(0, 0);
    list->GetEventHandler()->ProcessEvent(activate);
    ASSERT_NE(crossover->GetAnalysis(), nullptr);
    EXPECT_EQ(Entries(*crossover).front(), chosen);

    // Check Again gives the same figures; a second Compare Folder closes the first dialog and
    // starts in the folder chosen before.
    dialog->Start();
    ASSERT_TRUE(RunEventsUntil([&] { return dialog->GetFinishedCount() == 4; }));
    // Compared index by index. Equal figures mean that they depend neither on which worker took a
    // file nor on the order in which the workers finished.
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(dialog->GetResults()[i].statistics, first[i].statistics);
    // An empty answer is a cancelled folder choice: the first dialog must stay, and the prompt
    // must have started in the folder chosen before.
    prompt.AnswerFolder(wxString());
    Click(compare);
    ASSERT_EQ(prompt.folderChoices.size(), 2u);
    EXPECT_EQ(prompt.folderChoices[1].folder, wxString::FromUTF8(genomes.Path().string()));
    EXPECT_EQ(crossover->GetFolderDialog(), dialog);
    prompt.AnswerFolder(wxString::FromUTF8(genomes.Path().string()));
    // Started again so that the first dialog is replaced while its workers may still be busy.
    dialog->Start();
    const wxWeakRef<CrossoverFolderDialog> firstDialog(dialog);
    Click(compare);
    // Checked first, because the weak reference may already be null on the next line, and
    // comparing null with null would then say nothing about a new dialog.
    EXPECT_NE(crossover->GetFolderDialog(), nullptr);
    EXPECT_NE(crossover->GetFolderDialog(), firstDialog.get());
    ASSERT_TRUE(RunEventsUntil([&firstDialog] { return !firstDialog; }));
    // Closing while workers run joins them; their late results go nowhere.
    crossover->Close(true);
    wxTheApp->ProcessPendingEvents();
}

// Tells a folder without genome files from one that can't be opened: both end at once without
// workers, but with different texts.
TEST_F(CrossoverWindowTest, an_empty_folder_has_nothing_to_check)
{
    Open(WriteReceptors("mum.gen", C3(), Ids({1})));
    window->ShowCrossoverWindow();
    CrossoverWindow* crossover = window->GetCrossoverWindow();
    TempFolder empty;
    auto* dialog =
        new CrossoverFolderDialog(crossover, *crossover, wxString::FromUTF8(empty.Path().string()));
    dialog->Start();
    EXPECT_EQ(dialog->GetSummaryText(), "This folder has no .gen files.");
    EXPECT_FALSE(dialog->AreWorkersRunning());
    EXPECT_FALSE(dialog->GetStopButton()->IsEnabled());
    // With no files the range is 1 and not 0, so the gauge has a valid range.
    EXPECT_EQ(dialog->GetProgressGauge()->GetRange(), 1);
    // The path is inside the empty folder but was never created.
    auto* missing = new CrossoverFolderDialog(crossover, *crossover, wxString::FromUTF8(empty.File("gone")));
    missing->Start();
    EXPECT_EQ(missing->GetSummaryText(), "This folder can't be opened.");
}

TEST_F(CrossoverWindowTest, parent_matches_of_a_child_whose_parents_are_beside_it)
{
    // Writes a genome whose first gene names its parents, so the receptors start at position 1,
    // and returns its path. The parents are found by these names as files beside the child.
    const auto write = [&](const std::string& name, const GameVersion* version, const std::string& mum,
                           const std::string& dad, const std::vector<int>& ids)
    {
        Genome genome;
        genome.SetGameVersion(version);
        auto genus = std::make_unique<GenusGene>();
        genus->SetMum(mum);
        genus->SetDad(dad);
        genome.AddGene(std::move(genus));
        for (int id : ids)
        {
            auto gene = std::make_unique<ReceptorGene>();
            gene->SetId(static_cast<std::uint8_t>(id));
            genome.AddGene(std::move(gene));
        }
        WriteGenomeFile(folder.File(name), genome);
        return folder.File(name);
    };
    write("mum1.gen", C3(), "a", "b", {1, 2, 5});
    write("dad1.gen", C3(), "c", "d", {1, 3});
    // Against a mother with ids 1, 2, 5 and a father with 1, 3, the child's id 1 is in both, 2
    // only in the mother, 3 only in the father and 9 in neither. That gives the four counts of 1
    // in the summary. The parentage gene has a row but isn't counted.
    Open(write("child.gen", C3(), "mum1", "dad1", {1, 2, 3, 9}));
    window->ShowCrossoverWindow();
    CrossoverWindow* crossover = window->GetCrossoverWindow();
    EXPECT_TRUE(crossover->GetParentMatchesButton()->IsShown());
    Click(crossover->GetParentMatchesButton());
    MatchFrame* matches = nullptr;
    for (wxWindow* child : crossover->GetChildren())
        if (auto* frame = dynamic_cast<MatchFrame*>(child))
            matches = frame;
    // The window isn't returned by the click, so it is looked up among the crossover window's
    // children.
    ASSERT_NE(matches, nullptr);
    EXPECT_EQ(matches->GetTitle(), "Parent Matches");
    EXPECT_EQ(matches->GetSummaryText(), "Mother: 1   Father: 1   Both: 1   No exact match: 1");
    DarkModeListCtrl* list = matches->GetMatchList();
    ASSERT_EQ(list->GetItemCount(), 5);
    EXPECT_EQ(list->GetItemText(0, 0), "#0");
    EXPECT_EQ(list->GetItemText(0, 2), "Parentage header");
    EXPECT_EQ(list->GetItemText(0, 3), "--");
    EXPECT_EQ(list->GetItemText(1, 2), "Both");
    EXPECT_EQ(list->GetItemText(1, 3), "#1");
    EXPECT_EQ(list->GetItemText(3, 2), "Father");
    // Id 3 is gene #3 in the child but #2 in the father, who lacks id 2. The column shows the
    // position in the parent.
    EXPECT_EQ(list->GetItemText(3, 4), "#2");
    // A click on the far right band selects the last row.
    wxPanel* bands = matches->GetBandsPanel();
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    // One pixel inside the right edge, which is in the last of the five bands, so row 4 is
    // selected.
    press.m_x = bands->GetClientSize().GetWidth() - 1;
    bands->GetEventHandler()->ProcessEvent(press);
    EXPECT_EQ(list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 4);

    // A parent of another game is named with both games; no window opens.
    write("dad1.gen", C2(), "c", "d", {1, 3});
    prompt.PressReturn();
    ShowParentMatches(window, crossover);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Parent Matches Unavailable");
    EXPECT_EQ(prompt.messages[0].text,
              "The parent file could not be loaded as the child's genome version:\n" +
                  wxString::FromUTF8(folder.File("dad1.gen")) +
                  "\nThe file is from Creatures 2; the child is from Creatures 3.");
    // The button depends on the parents' files being there, so with the father's file gone a
    // refresh hides it.
    std::filesystem::remove(folder.File("dad1.gen"));
    crossover->RefreshPartnerChoices();
    EXPECT_FALSE(crossover->GetParentMatchesButton()->IsShown());
}

TEST_F(CrossoverWindowTest, the_gene_menu_opens_genes_only_of_the_genomes_that_were_checked)
{
    Open(WriteReceptors("mum.gen", C3(), Ids({1, 2, 3, 4})));
    window->ShowCrossoverWindow();
    CrossoverWindow* crossover = window->GetCrossoverWindow();
    const std::string partner = WriteReceptors("dad.gen", C3(), Ids({1, 3, 2, 4}));
    crossover->SetPartnerFile(wxString::FromUTF8(partner), false);
    ASSERT_NE(crossover->GetAnalysis(), nullptr);
    ASSERT_FALSE(crossover->GetLinkRows().empty());
    // A list row leads to an index into the analysis' matches, not to a gene. The reference points
    // into the analysis, so it may be used only until another run replaces it; after the partner
    // is changed below, it isn't used again.
    const Crossover::Match& match =
        crossover->GetAnalysis()->matches[static_cast<std::size_t>(crossover->GetLinkRows().front())];
    // The verb follows what opening a gene does: show it, open its editor, or both.
    struct ModeCase
    {
        int mode;
        std::vector<wxString> labels;
    };
    const ModeCase modes[] = {{0, {"Show This Gene", "Show Partner Gene"}},
                              {1, {"Open This Gene", "Open Partner Gene"}},
                              {2, {"Open This Gene", "Open Partner Gene"}}};
    // The preference belongs to the application and not to this test, so it is kept here and put
    // back after the loop.
    const int openMode = app.GetPreferences()->geneCompareOpenMode;
    for (const ModeCase& entry : modes)
    {
        app.GetPreferences()->geneCompareOpenMode = entry.mode;
        EXPECT_EQ(MenuLabels(crossover->BuildOpenGeneMenu(match.thisPosition, match.partnerPosition).get()),
                  entry.labels)
            << entry.mode;
    }
    app.GetPreferences()->geneCompareOpenMode = openMode;
    // The largest size_t value stands for "no gene on this side". That side's entry is left out,
    // and with neither gene there is no menu at all.
    EXPECT_EQ(
        MenuLabels(crossover->BuildOpenGeneMenu(static_cast<std::size_t>(-1), match.partnerPosition).get()),
        std::vector<wxString>{"Open Partner Gene"});
    EXPECT_EQ(crossover->BuildOpenGeneMenu(static_cast<std::size_t>(-1), static_cast<std::size_t>(-1)),
              nullptr);

    // The partner's file changed on disk: nothing opens, the user is told.
    WriteReceptors("dad.gen", C3(), Ids({1, 2}));
    prompt.PressReturn();
    // The first argument is the side, 1 for the partner. The file now has 14 genes instead of the
    // 16 that were checked, so the position could name another gene or none.
    crossover->OpenGeneAt(1, match.partnerPosition);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, "dad.gen has changed.\n\nClick Reload to check the current version.");
    // Counted after the refusal, so that exactly one window more means the second attempt opened
    // it.
    const std::size_t windows = app.GetMainWindows().size();

    // As it was checked, it opens in a main window of its own.
    WriteReceptors("dad.gen", C3(), Ids({1, 3, 2, 4}));
    // The file was written again with the genes that were checked, and it is accepted although it
    // was replaced on disk in between.
    crossover->OpenGeneAt(1, match.partnerPosition);
    ASSERT_TRUE(RunEventsUntil([&] { return app.GetMainWindows().size() == windows + 1; }));
    // The window appears before its genome is in, so the load is waited for before the test goes
    // on.
    ASSERT_TRUE(WaitForLoad(*app.GetMainWindows().back()));
    EXPECT_EQ(prompt.messages.size(), 1u);

    // A partner that was never saved is gone with its window.
    MainWindow* untitled = app.OpenWindow(wxString(), false);
    // The command for a new genome asks in a dialog, so the acceptance is scripted before the
    // command is sent.
    prompt.AnswerDialog([](wxDialog&) { return wxID_OK; });
    wxCommandEvent newGenome(wxEVT_MENU, 6001);
    untitled->GetEventHandler()->ProcessEvent(newGenome);
    ASSERT_NE(untitled->GetGenome(), nullptr);
    crossover->RefreshPartnerChoices();
    const std::vector<wxString> entries = Entries(*crossover);
    // Looked up by its label, because the list also holds the earlier partner and the window
    // opened above, so its index isn't known beforehand.
    const auto listed =
        std::find(entries.begin(), entries.end(),
                  wxString::Format("Window %d: Untitled genome", untitled->GetWindowNumber()));
    ASSERT_NE(listed, entries.end());
    Choose(*crossover, static_cast<int>(listed - entries.begin()));
    ASSERT_NE(crossover->GetAnalysis(), nullptr);
    // The analysis made with this genome is still there, but the genome lived only in the window
    // now closing. There is no file to open it from again.
    untitled->Close(true);
    wxTheApp->ProcessPendingEvents();
    prompt.PressReturn("That genome's window has closed");
    crossover->OpenGeneAt(1, 0);
    ASSERT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(prompt.messages[1].text,
              "That genome's window has closed, and the genome was never saved, so it can't be reopened.");
}

TEST_F(CrossoverWindowTest, deselecting_the_only_row_clears_the_selection_once_events_are_in)
{
    MainWindow* second = nullptr;
    CrossoverWindow* crossover = CheckAgainstSecondWindow(second);
    ASSERT_FALSE(crossover->GetLinkRows().empty());
    DarkModeListCtrl* list = crossover->GetGeneOrderList();
    // The check selects the first row by itself, and the deselection below depends on that.
    ASSERT_EQ(list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 0);
    list->SetItemState(0, 0, wxLIST_STATE_SELECTED);
    wxListEvent deselected(wxEVT_LIST_ITEM_DESELECTED, list->GetId());
    deselected.m_itemIndex = 0;
    list->GetEventHandler()->ProcessEvent(deselected);
    // Still selected until the queued check runs.
    EXPECT_GE(crossover->GetDiagram()->GetModel().selectedLink, 0);
    // A negative index means that no link is selected. It is waited for, since the clearing comes
    // with a later event.
    ASSERT_TRUE(RunEventsUntil([&] { return crossover->GetDiagram()->GetModel().selectedLink < 0; }));
}

TEST_F(CrossoverWindowTest, genomes_inside_eggs_and_agents_files_take_their_own_captions)
{
    Open(WriteReceptors("mum.gen", C3(), Ids({1, 2})));
    window->ShowCrossoverWindow();
    CrossoverWindow* crossover = window->GetCrossoverWindow();
    Genome captioned;
    captioned.SetGameVersion(C3());
    for (int id : Ids({2, 1}))
    {
        auto gene = std::make_unique<ReceptorGene>();
        gene->SetId(static_cast<std::uint8_t>(id));
        captioned.AddGene(std::move(gene));
    }
    // Position 12 is the first receptor after the common twelve. It only lends its type and
    // subtype; the note is stored under id 1, so it captions the receptor at position 13, while
    // this one has id 2.
    const Gene* first = captioned.GetGene(12);
    captioned.GetAnnotations().SetNote(first->GetType(), first->GetSubtype(), 1, "Mother's receptor", "");
    const std::string egg = folder.File("clutch.egg");
    WriteFileBytes(egg, {0});
    // Captions for an egg lie beside it, one file for each parent, with the parent's name added to
    // the egg's whole file name. The father's genome has no captions, so no file is written for
    // him.
    ASSERT_EQ(SaveCaptionFileForGenome(egg + ".mother", captioned), CaptionSaveResult::Written);
    ASSERT_EQ(SaveCaptionFileForGenome(egg + ".father", Genome()), CaptionSaveResult::NothingToWrite);

    const ByteVector bytes = ReadFixtureBytes(WriteReceptors("dad.gen", C3(), Ids({2, 1})));
    ContainerGenomeSource source;
    source.listEggGenomes = [](std::string&, const ContainerSource&, std::vector<std::string>& names)
    {
        // The entry begins with the parent, and this is what must lead to the mother's captions.
        names = {"Mother (MUM1)"};
        return true;
    };
    source.readEggGenome = [bytes](std::string&, const ContainerSource&, const std::string&, ByteVector& out)
    {
        out = bytes;
        return true;
    };
    SetContainerGenomeSourceForTesting(source);
    crossover->SetPartnerFile(wxString::FromUTF8(egg), false);
    ASSERT_NE(crossover->GetAnalysis(), nullptr);
    EXPECT_EQ(Entries(*crossover).front(), "clutch.egg (Mother (MUM1))");
    std::vector<wxString> partnerGenes;
    // Column 1 holds the partner's gene names. Without the caption file they would show the
    // receptors' usual names.
    for (int row = 0; row < crossover->GetGeneOrderList()->GetItemCount(); ++row)
        partnerGenes.push_back(crossover->GetGeneOrderList()->GetItemText(row, 1));
    EXPECT_NE(std::find(partnerGenes.begin(), partnerGenes.end(), "Mother's receptor"), partnerGenes.end());

    // An agents file keeps the captions of its genome in a block of its own, read from memory.
    SetContainerGenomeSourceForTesting({});
    ASSERT_EQ(SaveCaptionFileForGenome(folder.File("kid.gen"), captioned), CaptionSaveResult::Written);
    const std::string agents = folder.File("kid.agents");
    // The container holds the genome and its captions as two blocks with the same base name. The
    // caption file was saved only to get the bytes for the second block.
    WriteFileBytes(agents, PrayImage()
                               .Plain("FILE", "kid.gen", bytes)
                               .Plain("FILE", "kid.gno", ReadFileBytes(folder.File("kid.gno")))
                               .Build());
    // Removed so that the captions can come only from the block in the container. The folder is
    // counted after this, so the removal doesn't affect the comparison.
    std::filesystem::remove(folder.File("kid.gno"));
    const auto before = std::distance(std::filesystem::directory_iterator(folder.Path()), {});
    crossover->SetPartnerFile(wxString::FromUTF8(agents), false);
    ASSERT_NE(crossover->GetAnalysis(), nullptr);
    EXPECT_EQ(Entries(*crossover).front(), "kid.agents (kid.gen)");
    ASSERT_GT(crossover->GetGeneOrderList()->GetItemCount(), 0);
    EXPECT_EQ(crossover->GetGeneOrderList()->GetItemText(0, 1), "Mother's receptor");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), before);
}

TEST_F(CrossoverWindowTest, the_gene_order_rows_of_a_real_genome_read_as_they_always_have)
{
    BRANNOCK_REQUIRE_FIXTURE(lilo, "genomes/c3-lilo.gen");
    // Against itself twice over, so that keys repeat and many pairs are out of order.
    const ByteVector bytes = ReadFixtureBytes(lilo);
    // The first copy goes in without its last four bytes and the second without its first four, so
    // the joined file has one beginning and one end. A file of 100 bytes would give 96 + 96 = 192.
    ByteVector doubled(bytes.begin(), bytes.end() - 4);
    doubled.insert(doubled.end(), bytes.begin() + 4, bytes.end());
    const std::string partner = folder.File("lilo-twice.gen");
    WriteFileBytes(partner, doubled);
    auto* crossover = new CrossoverWindow(window, wxString::FromUTF8(lilo.string()),
                                          wxString::FromUTF8(partner), false, false);
    const auto rowsDigest = [crossover] { return ListDigest(crossover->GetGeneOrderList()); };
    // Each row of the list stands for one entry of the link rows, which lead from a row to its
    // link.
    ASSERT_EQ(crossover->GetGeneOrderList()->GetItemCount(),
              static_cast<int>(crossover->GetLinkRows().size()));
    EXPECT_EQ(crossover->GetGeneOrderList()->GetItemCount(), 812);
    // Stands for the text of all 812 rows in their order, so it must be taken anew whenever a
    // column's wording, the order or the fixture changes on purpose.
    EXPECT_EQ(rowsDigest(), "d832cbbe054cfeb8151085deedcb94f20ce1bb67d5e7cd994af88b36031124b9");
    // Sorted by the partner's gene name, selection kept.
    const std::int32_t selected = crossover->GetDiagram()->GetModel().selectedLink;
    DarkModeListCtrl* list = crossover->GetGeneOrderList();
    wxListEvent click(wxEVT_LIST_COL_CLICK, list->GetId());
    click.SetEventObject(list);
    click.m_col = 1;
    list->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(rowsDigest(), "55f0e690283c8fad5258ca0259640dc577ae37f7d98962ad4fce385bd4e699e5");
    EXPECT_EQ(crossover->GetDiagram()->GetModel().selectedLink, selected);
    // Sorting moves the selected link to another row, so the row is asked for again. The link rows
    // must have been put in the same order as the list, or this row would lead to a different
    // link.
    const long shown = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    ASSERT_GE(shown, 0);
    EXPECT_EQ(crossover->GetLinkRows()[static_cast<std::size_t>(shown)], selected);
}

TEST_F(CrossoverWindowTest, the_effects_of_crossovers_in_a_real_genome_read_as_they_always_have)
{
    BRANNOCK_REQUIRE_FIXTURE(lilo, "genomes/c3-lilo.gen");
    // A gene moved far down in the partner: crossovers between skip or double the genes passed.
    Genome moved;
    GenomeReader reader;
    ASSERT_TRUE(LoadGenomeFile(reader, lilo.string(), moved));
    // Copied first, because the genome owns the gene and removing it would leave nothing to
    // insert.
    std::unique_ptr<Gene> gene = moved.GetGene(100)->Clone();
    moved.RemoveGene(100);
    // The position counts after the removal. The genes that were at 101 to 600 have moved up to
    // 100 to 599, so the moved gene comes after all 500 of them.
    moved.InsertGene(std::move(gene), 600);
    const std::string partner = folder.File("lilo-moved.gen");
    WriteGenomeFile(partner, moved);
    auto* crossover = new CrossoverWindow(window, wxString::FromUTF8(lilo.string()),
                                          wxString::FromUTF8(partner), false, false);
    // The moved gene's pair is the one out of order, selected after the check.
    ASSERT_EQ(crossover->GetGeneOrderList()->GetItemCount(), 1);
    DarkModeListCtrl* effects = crossover->GetEffectsList();
    EXPECT_EQ(effects->GetItemCount(), 1000);
    EXPECT_EQ(effects->GetItemText(0, 0), "Here");
    EXPECT_EQ(effects->GetItemText(0, 1), "Skipped");
    EXPECT_EQ(ListDigest(effects), "727ff6636c1badc5c73223f25787b98a8cfa64564a4ddc6e8f8175fedf228100");
}

// Every sizer that lays the window out again sends the diagram the size it already has; drawing
// the links of a large genome again for each of those doubled the time to a usable window.
TEST_F(CrossoverWindowTest, the_diagram_is_drawn_again_only_when_its_size_changes)
{
    MainWindow* second = nullptr;
    CrossoverWindow* crossover = CheckAgainstSecondWindow(second);
    CrossoverDiagram* diagram = crossover->GetDiagram();
    // The count outlives this test, since the window goes only when the toolkit is idle.
    const auto paints = std::make_shared<int>(0);
    // Skipping the event lets the diagram's own paint handler run after the counting; otherwise
    // the diagram would never be drawn.
    diagram->Bind(wxEVT_PAINT,
                  [paints](wxPaintEvent& event)
                  {
                      ++*paints;
                      event.Skip();
                  });
    // The first painting has to be over before anything is counted, or it would be taken for an
    // answer to the resize.
    ASSERT_TRUE(RunEventsUntil(
        [&]
        {
            diagram->Update();
            return *paints > 0;
        }));
    // A refreshed window paints in Update.
    const auto paintsAfterResize = [&](wxSize size)
    {
        *paints = 0;
        wxSizeEvent resized(size, diagram->GetId());
        resized.SetEventObject(diagram);
        diagram->GetEventHandler()->ProcessEvent(resized);
        diagram->Update();
        return *paints;
    };
    // An event with the size the diagram already has must leave nothing to paint, so the update
    // draws nothing.
    EXPECT_EQ(paintsAfterResize(diagram->GetSize()), 0);
    // Narrower by 20 pixels. The size is read again on the next line, so the event carries the new
    // one.
    diagram->SetSize(diagram->GetSize() + wxSize(-20, 0));
    EXPECT_GT(paintsAfterResize(diagram->GetSize()), 0);
}

TEST_F(CrossoverWindowTest, a_sort_or_a_row_chosen_in_the_gene_order_list_paints_the_list_once)
{
    BRANNOCK_REQUIRE_FIXTURE(lilo, "genomes/c3-lilo.gen");
    // Against itself twice over: hundreds of rows out of order, each with effects to list.
    const ByteVector bytes = ReadFixtureBytes(lilo);
    ByteVector doubled(bytes.begin(), bytes.end() - 4);
    doubled.insert(doubled.end(), bytes.begin() + 4, bytes.end());
    const std::string partner = folder.File("lilo-twice.gen");
    WriteFileBytes(partner, doubled);
    auto* crossover = new CrossoverWindow(window, wxString::FromUTF8(lilo.string()),
                                          wxString::FromUTF8(partner), false, false);
    crossover->SetSize(1200, 900);
    crossover->Show();
    DarkModeListCtrl* list = crossover->GetGeneOrderList();
    // The case below selects row 5, so there have to be enough rows.
    ASSERT_GT(list->GetItemCount(), 10);
    const auto sortBy = [list](int column)
    {
        wxListEvent click(wxEVT_LIST_COL_CLICK, list->GetId());
        click.SetEventObject(list);
        click.m_col = column;
        list->GetEventHandler()->ProcessEvent(click);
    };
    // Changes the state of the row and also sends the selection event, so the window's handler
    // runs whether or not the list reports the change itself.
    const auto choose = [list](long row)
    {
        list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                           wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, list->GetId());
        selected.SetEventObject(list);
        selected.m_itemIndex = row;
        list->GetEventHandler()->ProcessEvent(selected);
    };
    struct ActionCase
    {
        const char* name;
        std::function<void()> action;
    };
    // A chosen row lists its effects beside, which lays that list out anew.
    const ActionCase cases[] = {
        {"a sort by the partner's genes", [&] { sortBy(1); }},
        {"the same sort reversed", [&] { sortBy(1); }},
        {"another row chosen", [&] { choose(5); }},
    };
    {
        // The inner block ends the watch on the rows before the window that owns them is
        // destroyed.
        PaintWatch rows(*list->GetRowsWindow());
        for (const ActionCase& entry : cases)
        {
            const auto paintedBeforeIdle = [&]
            {
                entry.action();
                // Painted before the toolkit is idle, as after mouse input.
                list->GetRowsWindow()->Update();
            };
            // Exactly one: none would mean the change isn't on the screen, and two would mean the
            // rows were drawn in a state that was replaced at once.
            EXPECT_EQ(rows.CountPaints(paintedBeforeIdle), 1) << entry.name;
        }
    }
    // Gone before the next test: a shown window is deleted only once the toolkit is idle.
    crossover->Destroy();
    ASSERT_TRUE(RunEventsUntil(
        [crossover]
        {
            // The pointer is only compared here and never followed, since the window may already
            // be deleted.
            return std::find(wxTopLevelWindows.begin(), wxTopLevelWindows.end(), crossover) ==
                   wxTopLevelWindows.end();
        }));
}

TEST_F(CrossoverWindowTest, breed_tells_of_its_child_and_draws_from_one_generator_until_an_option_changes)
{
    const auto seeds = std::make_shared<int>(0);
    // Breed gets the seed 7 each time it asks for one, and the count tells how often it asked. A
    // generator made here with the same seed can therefore foretell the children.
    const ScopedTestingHook seed(SetBreedSeedSourceForTesting,
                                 [seeds]
                                 {
                                     ++*seeds;
                                     return 7u;
                                 });
    // Long enough for a child to cross over several times; two pairs swapped far apart.
    std::vector<int> mine;
    for (int id = 0; id < 150; ++id)
        mine.push_back(id);
    std::vector<int> theirs = mine;
    // The genomes have 150 receptors each. Ids 30 and 100 change places, and so do 60 and 130,
    // which leaves long runs in which the two genomes agree.
    std::swap(theirs[30], theirs[100]);
    std::swap(theirs[60], theirs[130]);
    Open(WriteReceptors("mum.gen", C3(), mine));
    window->ShowCrossoverWindow();
    CrossoverWindow* crossover = window->GetCrossoverWindow();
    crossover->SetPartnerFile(wxString::FromUTF8(WriteReceptors("dad.gen", C3(), theirs)), false);
    ASSERT_NE(crossover->GetAnalysis(), nullptr);
    // Refers to the window's current analysis, so it is used only before the options are changed
    // below. The children are copies and can be compared after that too.
    const Crossover::Analysis& analysis = *crossover->GetAnalysis();
    const Crossover::SimulationOptions options = crossover->CurrentSimulationOptions();
    std::mt19937 engine(7);
    // Drawn in the order in which Breed will draw them: the second child depends on how far the
    // first one moved the generator on.
    const Crossover::Offspring first = analysis.SimulateOffspring(engine, options);
    const Crossover::Offspring next = analysis.SimulateOffspring(engine, options);
    ASSERT_FALSE(first.events.empty());
    // If the two draws were alike, the test couldn't tell a generator that goes on from one that
    // was seeded again.
    ASSERT_FALSE(SameChild(first, next));

    // The detail panel says what is going on, then each crossover as the band reaches it, then
    // what the child got.
    Click(crossover->GetBreedButton());
    EXPECT_TRUE(SameChild(crossover->GetOffspring(), first));
    EXPECT_EQ(DetailText(*crossover), "Simulating offspring...");
    CrossoverDiagram* diagram = crossover->GetDiagram();
    std::vector<wxString> crossoverTexts;
    // The animation is moved on by hand until it ends, so no timer has to be waited for. The text
    // is noted only when a tick reveals another crossover; the tick that ends the animation is
    // left out, because the final description is then on show.
    while (diagram->IsAnimating())
    {
        const std::size_t reached = diagram->GetModel().revealedEvents;
        diagram->AnimationTick();
        if (diagram->GetModel().revealedEvents != reached && diagram->IsAnimating())
            crossoverTexts.push_back(DetailText(*crossover));
    }
    ASSERT_FALSE(crossoverTexts.empty());
    EXPECT_EQ(crossoverTexts.front(),
              wxString::FromUTF8(DescribeOffspringCrossover(analysis, first.events[0])));
    EXPECT_EQ(DetailText(*crossover), wxString::FromUTF8(DescribeOffspring(analysis, first, options)));

    // A second Breed goes on with the same generator.
    Click(crossover->GetBreedButton());
    EXPECT_TRUE(SameChild(crossover->GetOffspring(), next));
    // Still one seed after two children, so the second came from the same generator.
    EXPECT_EQ(*seeds, 1);

    // Either box changed and changed back reruns the check each time and seeds a new generator.
    struct OptionCase
    {
        const char* name;
        wxCheckBox* box;
    };
    const OptionCase cases[] = {{"random events", crossover->GetRandomEventsCheck()},
                                {"C2 Ostrand Edition", crossover->GetOstrandEditionCheck()}};
    for (const OptionCase& option : cases)
    {
        const int runs = crossover->GetRunCount();
        // Changing a box twice brings back the options the children were foretold with, but each
        // change is a run, so the count rises by two.
        Toggle(option.box);
        Toggle(option.box);
        EXPECT_EQ(crossover->GetRunCount(), runs + 2) << option.name;
        EXPECT_TRUE(crossover->GetOffspring().segments.empty()) << option.name;
        const int seeded = *seeds;
        Click(crossover->GetBreedButton());
        EXPECT_EQ(*seeds, seeded + 1) << option.name;
        // The new generator has the seed 7 again and the options are as before, so the first child
        // comes back. If the old generator had gone on, this would be a third draw.
        EXPECT_TRUE(SameChild(crossover->GetOffspring(), first)) << option.name;
    }
}

TEST_F(CrossoverWindowTest,
       a_partner_file_is_chosen_again_from_its_own_folder_and_new_windows_show_on_activation)
{
    Open(WriteReceptors("mum.gen", C3(), Ids({1, 2})));
    window->ShowCrossoverWindow();
    CrossoverWindow* crossover = window->GetCrossoverWindow();
    wxButton* chooseFile = ButtonLabelled(*crossover, "Choose File...");
    ASSERT_NE(chooseFile, nullptr);
    // Apart from the folder of this window's genome, so the folder offered the second time can
    // only come from the partner chosen before.
    TempFolder elsewhere;
    const std::string partner = (elsewhere.Path() / "dad.gen").string();
    std::filesystem::copy_file(WriteReceptors("dad.gen", C3(), Ids({2, 1})), partner);
    prompt.AnswerFile(wxString::FromUTF8(partner));
    Click(chooseFile);
    ASSERT_EQ(prompt.fileChoices.size(), 1u);
    EXPECT_EQ(prompt.fileChoices[0].message, "Choose a partner genome file.");
    ASSERT_NE(crossover->GetAnalysis(), nullptr);
    EXPECT_EQ(Entries(*crossover).front(), "dad.gen");
    // The same file again is read again.
    const int runs = crossover->GetRunCount();
    prompt.AnswerFile(wxString::FromUTF8(partner));
    Click(chooseFile);
    ASSERT_EQ(prompt.fileChoices.size(), 2u);
    EXPECT_EQ(prompt.fileChoices[1].folder, wxString::FromUTF8(elsewhere.Path().string()));
    // Choosing the same path again isn't ignored: the file may have changed, so the check runs
    // once more.
    EXPECT_EQ(crossover->GetRunCount(), runs + 1);

    MainWindow* second =
        app.OpenWindow(wxString::FromUTF8(WriteReceptors("other.gen", C3(), Ids({1}))), false);
    ASSERT_TRUE(WaitForLoad(*second));
    // Sent in place of a real change of focus. The list is not refreshed by the test itself, so
    // the new window's entry must come from the activation.
    wxActivateEvent activated(wxEVT_ACTIVATE, true, crossover->GetId());
    activated.SetEventObject(crossover);
    crossover->GetEventHandler()->ProcessEvent(activated);
    EXPECT_EQ(Entries(*crossover),
              (std::vector<wxString>{"dad.gen",
                                     wxString::Format("Window %d: other.gen", second->GetWindowNumber())}));
}

TEST_F(CrossoverWindowTest, a_double_click_on_this_genome_s_gene_shows_it_in_the_owner_window)
{
    MainWindow* second = nullptr;
    CrossoverWindow* crossover = CheckAgainstSecondWindow(second);
    ASSERT_NE(crossover->GetAnalysis(), nullptr);
    CrossoverDiagram* diagram = crossover->GetDiagram();
    // Columns are placed by the diagram's width, so the layout is taken only after the window has
    // a real size.
    ASSERT_TRUE(RunEventsUntil([diagram] { return diagram->GetClientSize().GetWidth() > 100; }));
    // Starts on another page, so that a switch to the genes can be seen.
    window->GetNotebook()->SetSelection(0);
    const DiagramLayout layout = diagram->CurrentLayout();
    const std::size_t gene = 14;
    const auto doubleClick = [&](int side)
    {
        wxMouseEvent click(wxEVT_LEFT_DCLICK);
        click.SetEventObject(diagram);
        // The analysis gives the gene's row on its side and the model turns that into a horizontal
        // position. The vertical one is five pixels below the top of that side's strip, so side 0
        // clicks on this genome and side 1 on the partner.
        click.m_x = static_cast<int>(diagram->GetModel().ColumnCentre(
            crossover->GetAnalysis()->rowOfGene[static_cast<std::size_t>(side)][gene], layout));
        click.m_y = static_cast<int>((side == 0 ? layout.thisStripTop : layout.partnerStripTop) + 5);
        diagram->ProcessWindowEvent(click);
    };
    auto& genes = *dynamic_cast<GeneEditorPanel*>(window->GetPage(PanelKind::GeneEditor));
    // The partner's genes are not this window's.
    doubleClick(1);
    EXPECT_NE(window->GetNotebook()->GetCurrentPage(), &genes);
    // Comes after the partner's gene, while the notebook is still on its first page. Gene 14 is
    // the receptor with id 3.
    doubleClick(0);
    EXPECT_EQ(window->GetNotebook()->GetCurrentPage(), &genes);
    EXPECT_EQ(genes.GetSelectedGeneIndices(), std::vector<std::size_t>{gene});
}

// A click on a link of the diagram selects its row in the gene order list, and a legend entry the
// pointer rests on lights its items in the diagram.
TEST_F(CrossoverWindowTest, a_clicked_link_selects_its_row_and_a_pointed_legend_entry_lights_the_diagram)
{
    MainWindow* second = nullptr;
    CrossoverWindow* crossover = CheckAgainstSecondWindow(second);
    ASSERT_NE(crossover->GetAnalysis(), nullptr);
    // Real pointer movements and clicks go to whatever window is on top, so this one must be in
    // front.
    crossover->Raise();
    CrossoverDiagram* diagram = crossover->GetDiagram();
    ASSERT_TRUE(RunEventsUntil([diagram] { return diagram->GetClientSize().GetWidth() > 100; }));
    // A reference to the live model, so the conditions below see changes as events are handled.
    const CrossoverDiagramModel& model = diagram->GetModel();
    DarkModeListCtrl& rows = *crossover->GetGeneOrderList();
    // Nothing selected in either, so that the click alone selects.
    for (long row = 0; row < rows.GetItemCount(); ++row)
        rows.SetItemState(row, 0, wxLIST_STATE_SELECTED);
    diagram->SelectLink(-1);
    // Clearing the list's selection is followed by a queued check, which must be over before the
    // click or it could undo what the click selects.
    ASSERT_TRUE(RunEventsUntil(
        [&] {
            return model.selectedLink == -1 &&
                   rows.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) < 0;
        }));
    CrossoverLegend* legend = nullptr;
    for (wxWindow* child : Descendants(crossover))
        if (auto* found = dynamic_cast<CrossoverLegend*>(child))
            legend = found;
    ASSERT_NE(legend, nullptr);
    ASSERT_FALSE(legend->GetLegendLayout().regions.empty());
    // A copy, so it stays as it is if the legend is laid out again while the pointer moves.
    const LegendRegion entry = legend->GetLegendLayout().regions.front();
    // The target is given as a function that works out the screen position when it is called, so
    // it still fits if the window moves in the meantime. It aims at the middle of the entry.
    const wxPoint onEntry =
        MovePointerOnto(*legend,
                        [legend, &entry]
                        {
                            return legend->ClientToScreen(wxPoint(entry.rect.x + entry.rect.width / 2,
                                                                  entry.rect.y + entry.rect.height / 2));
                        });
    ASSERT_NE(onEntry, wxPoint(-1, -1));
    // The pointer put there may come in with no motion inside; a user's always moves on within it.
    wxUIActionSimulator simulator;
    simulator.MouseMove(onEntry + wxPoint(2, 0));
    EXPECT_TRUE(RunEventsUntil([&] { return model.legendHighlight == entry.item; })) << entry.label;

    // Where the curve of the first link starts straight down.
    const wxPoint onLink =
        MovePointerOnto(*diagram,
                        [diagram, &model]
                        {
                            const DiagramLayout layout = diagram->CurrentLayout();
                            // Three pixels below the start of the curve, the stroke is still at
                            // its upper x position, so the point is on the link.
                            const LinkStroke link = model.EveryLinkStroke(layout).front();
                            return diagram->ClientToScreen(
                                wxPoint(static_cast<int>(link.thisX), static_cast<int>(layout.curveTop) + 3));
                        });
    ASSERT_NE(onLink, wxPoint(-1, -1));
    simulator.MouseClick(wxMOUSE_BTN_LEFT);
    ASSERT_TRUE(RunEventsUntil([&model] { return model.selectedLink >= 0; }));
    const long selected = rows.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    ASSERT_GE(selected, 0);
    // The row and the diagram must mean the same link; comparing the row number alone would be
    // wrong, since rows can be sorted.
    EXPECT_EQ(crossover->GetLinkRows()[static_cast<std::size_t>(selected)], model.selectedLink);
}

TEST_F(CrossoverWindowTest, a_first_click_on_a_gene_order_column_sorts_by_its_key)
{
    // Two genes swapped in the first ten, where no crossover happens; a pair and a gene that
    // this genome holds twice and the partner once, and the reverse; four genes reordered.
    const std::vector<int> mine = {1,  2,  20, 21, 22, 23, 24, 25, 26, 27, 40, 41, 40, 41, 50, 80, 81,
                                   82, 83, 84, 85, 86, 87, 88, 89, 70, 71, 72, 73, 90, 91, 92, 93};
    // Ids 40 and 41 are twice in the other genome and once here, while 50 is once there and twice
    // here. The run 70, 71, 72, 73 is in the order 72, 71, 73, 70.
    const std::vector<int> theirs = {2,  1,  20, 21, 22, 23, 24, 25, 26, 27, 40, 41, 50, 60, 50, 80, 81,
                                     82, 83, 84, 85, 86, 87, 88, 89, 72, 71, 73, 70, 90, 91, 92, 93};
    const std::string path = WriteReceptors("mum.gen", C3(), mine);
    Genome captioned;
    GenomeReader reader;
    ASSERT_TRUE(LoadGenomeFile(reader, path, captioned));
    const std::pair<int, const char*> captions[] = {{1, "banana"}, {2, "Apple"},     {40, "cherry"},
                                                    {41, "Date"},  {50, "elder"},    {70, "Fig"},
                                                    {71, "grape"}, {72, "Honeydew"}, {73, "iris"}};
    const Gene& receptor = *captioned.GetGene(0);
    // The captions mix capitals and small letters, so that an order that minds the case differs
    // from one that doesn't: "Apple" and "Date" would both come before "banana".
    for (const auto& [id, caption] : captions)
        captioned.GetAnnotations().SetNote(receptor.GetType(), receptor.GetSubtype(), id, caption, "");
    // Saved before the window is made, which reads the captions along with the genome.
    ASSERT_EQ(SaveCaptionFileForGenome(path, captioned), CaptionSaveResult::Written);
    auto* crossover =
        new CrossoverWindow(window, wxString::FromUTF8(path),
                            wxString::FromUTF8(WriteReceptors("dad.gen", C3(), theirs)), false, false);
    DarkModeListCtrl* list = crossover->GetGeneOrderList();
    const auto column = [list](int at)
    {
        std::vector<wxString> cells;
        for (long row = 0; row < list->GetItemCount(); ++row)
            cells.push_back(list->GetItemText(row, at));
        return cells;
    };
    // "12.5%" becomes 12.5; a cell without a percent sign counts as 0. The number is read with a
    // point as its decimal sign, whatever the language.
    const auto percent = [](const wxString& cell)
    {
        double value = 0;
        cell.BeforeLast('%').ToCDouble(&value);
        return value;
    };
    // Ranks the texts for the comparison: "No crossover" is 2, "Too early" is 1 and anything else
    // is 0, "None" included.
    const auto pointRank = [](const wxString& cell) {
        return cell == "No crossover" ? 2 : cell == "Too early" ? 1 : 0;
    };
    struct SortCase
    {
        int column;
        const char* order;
        // Returns nothing, because the ASSERT macros of GoogleTest can be used only in functions
        // without a return value.
        std::function<void(const std::vector<wxString>&)> check;
    };
    const SortCase cases[] = {
        {6, "highest first",
         [&](const std::vector<wxString>& cells)
         {
             // If all the values were equal, any order would pass as sorted.
             ASSERT_NE(percent(cells.front()), percent(cells.back()));
             EXPECT_TRUE(std::is_sorted(cells.begin(), cells.end(),
                                        [&](const wxString& a, const wxString& b)
                                        { return percent(a) > percent(b); }));
         }},
        {0, "A to Z whatever the case",
         [](const std::vector<wxString>& cells)
         {
             // By plain comparison the cells must be out of order, which shows that the case was
             // really ignored and the next check isn't passed by a sort that minds it.
             EXPECT_FALSE(std::is_sorted(cells.begin(), cells.end()));
             EXPECT_TRUE(std::is_sorted(cells.begin(), cells.end(),
                                        [](const wxString& a, const wxString& b)
                                        { return a.CmpNoCase(b) < 0; }));
         }},
        {4, "real crossovers, then too early, then none",
         [&](const std::vector<wxString>& cells)
         {
             // All three texts must occur, or the order between their groups would go untested.
             for (const char* cell : {"None", "Too early", "No crossover"})
                 EXPECT_NE(std::find(cells.begin(), cells.end(), cell), cells.end()) << cell;
             EXPECT_TRUE(std::is_sorted(cells.begin(), cells.end(),
                                        [&](const wxString& a, const wxString& b)
                                        { return pointRank(a) < pointRank(b); }));
         }},
    };
    // Each case is a different column from the one before, so each click is the first on its
    // column and gives that column's starting direction.
    for (const SortCase& entry : cases)
    {
        wxListEvent click(wxEVT_LIST_COL_CLICK, list->GetId());
        click.SetEventObject(list);
        click.m_col = entry.column;
        list->GetEventHandler()->ProcessEvent(click);
        ASSERT_GT(list->GetItemCount(), 2);
        // Names the expected order in the message of a failure, which would otherwise point only
        // into the check's own lines.
        SCOPED_TRACE(entry.order);
        entry.check(column(entry.column));
    }
}
