/*
 * Walks through the questions the program asks before a risky step and checks for each one its
 * caption, its buttons and whether Return means No. Every row of the table brings about its own
 * situation, queues an answer that ends the question without a change where it can, and triggers
 * the command. The rows run one after another in the same window, so what one leaves open or
 * selected is what the next one starts from. A last test follows one default through to its
 * effect: pressing Return on a dependency warning keeps the gene.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/textdlg.h>

#include "analysis/AnalysisGenomes.h"
#include "analysis/DependencyReport.h"
#include "app/ProcessorCheckEntry.h"
#include "io/GeneClipboardText.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "model/VersionNameData.h"
#include "support/ExportPageFixture.h"
#include "support/Fixtures.h"
#include "support/ScriptedGame.h"
#include "support/WorldMapWindowTesting.h"
#include "ui/SmartPasteDialog.h"
#include "ui/dialogs/PreferencesDialog.h"
#include "ui/mainwindow/MenuCommandIds.h"
#include "ui/pages/GeneEditorPanel.h"
#include "undo/CommandHistory.h"
#include "undo/commands/DeleteGeneCommand.h"
#include "utils/DataDirectoryManager.h"
#include "view/AutoSave.h"
#include "view/worldmap/WorldMapText.h"

namespace fs = std::filesystem;

namespace
{

// Helpers that set up a situation and queue the refusal before triggering the question, since the
// prompt is answered while the command is still running.
class QuestionDefaultsTest : public ExportPageFixture<ScriptedGameInstalled>
{
protected:
    void RunCommand(int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(window);
        window->ProcessWindowEvent(command);
    }

    // Sends the click straight to the button, so it works in a dialog that was never shown.
    static void Click(wxButton* button)
    {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }

    // Lays an egg of the sex and variant in the named game over a genome of its own and answers
    // No to what the page asks about the world's scripts.
    void LayEggRefusingPatches(const std::string& gameName, int sex, int variant)
    {
        ConnectAs(gameName);
        // The counter gives each egg a new file name, so no earlier file or its recovery data gets
        // in the way.
        OpenAndConnect(Genome3("egg" + std::to_string(++edited) + ".gen"));
        ExportPanelTesting::Choose(Page(), sex, variant);
        prompt.Answer(PromptAnswer::No);
        Press(7501);
    }

    // Answers No to the world map's question before its command on a creature.
    void RefuseOnWorldMap(int command)
    {
        auto* map = new WorldMapWindow(window, 3);
        CreatureConnection::WorldObject creature;
        // A hand-made creature is enough here: the refusal comes before the command would act on
        // it.
        creature.kind = CreatureConnection::WorldObjectKind::Creature;
        creature.moniker = "CRE1";
        prompt.Answer(PromptAnswer::No);
        WorldMapWindowTesting::Run(*map, command, creature);
        map->Destroy();
    }

    // A saved genome of three genes, open and edited since; a file of its own, so that no
    // recovery set of an earlier edit is offered.
    std::string OpenEdited()
    {
        const std::string path = Genome3("edited" + std::to_string(++edited) + ".gen", 3);
        Open(path);
        // Removes the last of the three genes through the history, which leaves the genome
        // modified as a user's edit would.
        window->GetCommandHistory()->Execute(
            std::make_unique<DeleteGeneCommand>(window->GetGenome(), 2, false));
        return path;
    }

    // The real lilo genome on the gene editor page with the first genes of the class selected; the
    // first lobe is one that tracts read from.
    template <typename GeneClass> GeneEditorPanel* LiloSelecting(std::size_t count)
    {
        // Other rows open genomes of two to four genes, so fewer than 10 means that lilo is not
        // the open one and has to be loaded. Otherwise it is used again without a reload.
        if (!window->GetGenome() || window->GetGenome()->GetGeneCount() < 10)
        {
            const auto lilo = FindFixture("genomes/c3-lilo.gen");
            // Null tells the caller that the fixture is missing.
            if (!lilo)
                return nullptr;
            window->Show();
            Open(lilo->string());
        }
        window->ShowGeneEditorPage();
        auto* page = dynamic_cast<GeneEditorPanel*>(window->GetGeneList());
        page->RebuildGeneList(false);
        const Genome& genome = *window->GetGenome();
        std::vector<std::size_t> positions;
        // Takes the first genes of the class in genome order and stops at count. Fewer are
        // selected if the genome has fewer, and a count of 0 selects none.
        for (std::size_t p = 0; p < genome.GetGeneCount() && positions.size() < count; ++p)
            if (genome.GetGene(p)->HasTypeOf(GetGeneTypeInfo<GeneClass>()))
                positions.push_back(p);
        page->SelectGenes(positions, false);
        return page;
    }

    // Answers No to what the page's operation asks about the genes.
    template <typename GeneClass> void RefuseOnLilo(std::size_t count, void (GeneEditorPanel::*operation)())
    {
        // The page is used unchecked, so the calling test has to skip beforehand when the lilo
        // fixture is missing.
        GeneEditorPanel* page = LiloSelecting<GeneClass>(count);
        prompt.Answer(PromptAnswer::No);
        (page->*operation)();
    }

    // Shared by the egg and the edited genomes, so it only ever goes up.
    int edited = 0;
};

struct Question
{
    // Not unique: several rows have the program's name as caption and differ in situation or
    // buttons.
    const char* caption;
    PromptButtons buttons;
    // What Return answers: No wherever Yes could lose data or take a creature out of a running
    // world; Yes where Yes is the step the user asked for.
    bool noIsDefault;
    // Asks the question; the answer given ends it without a change where it can.
    std::function<void()> ask;
};

} // namespace

TEST_F(QuestionDefaultsTest, every_question_defaults_to_no_where_yes_risks_data)
{
    // Checked once for the whole table, because many rows work on lilo.
    if (!FindFixture("genomes/c3-lilo.gen"))
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    const Question questions[] = {
        {"Delete Genes - Dependency Warning", PromptButtons::YesNo, true,
         [this] { RefuseOnLilo<BrainLobeGene>(1, &GeneEditorPanel::DeleteSelectedGenes); }},
        {"Delete Gene", PromptButtons::YesNo, false,
         [this] { RefuseOnLilo<StimulusGene>(1, &GeneEditorPanel::DeleteSelectedGenes); }},
        {"Delete Genes", PromptButtons::YesNo, false,
         [this] { RefuseOnLilo<StimulusGene>(2, &GeneEditorPanel::DeleteSelectedGenes); }},
        {"Cut Genes - Dependency Warning", PromptButtons::YesNo, true,
         [this] { RefuseOnLilo<BrainLobeGene>(1, &GeneEditorPanel::CutSelectedGenes); }},
        {"Duplicate ID", PromptButtons::YesNo, true,
         [this]
         {
             // Two genes are selected just to learn their positions. The second one lends its id,
             // then the first alone is selected and given that id, which forces a duplicate.
             GeneEditorPanel* page = LiloSelecting<StimulusGene>(2);
             const std::vector<std::size_t> stimuli = page->GetSelectedGeneIndices();
             const int taken = window->GetGenome()->GetGene(stimuli[1])->GetId();
             page->SelectGenes({stimuli[0]}, false);
             // Fills in the dialog that asks for the id. It comes before the question, and OK is
             // what lets the command go on to find the clash.
             prompt.AnswerDialog(
                 [taken](wxDialog& dialog)
                 {
                     dynamic_cast<wxTextEntryDialog&>(dialog).SetValue(wxString::Format("%d", taken));
                     return wxID_OK;
                 });
             prompt.Answer(PromptAnswer::No);
             page->ChangeSelectedGeneId();
         }},
        {"Confirm Paste Without Dependencies", PromptButtons::YesNo, true,
         [this]
         {
             auto source = MakeGenome(C3());
             AddLobe(*source, "verb", 1);
             AddLobe(*source, "driv", 2);
             AddTract(*source, "driv", "verb");
             ClipboardGeneData data;
             // The lobes were added first and second, so position 2 is the tract. It is copied
             // without the two lobes it connects, and the target has neither, so the report has
             // dependencies to warn about.
             data.CaptureSelection({2}, source.get(), false);
             auto target = MakeGenome(C3());
             const DependencyReport report =
                 CheckPasteDependencies({data.genes[0].get()}, data.sourceGenome.get(), target.get());
             auto* dialog = new SmartPasteDialog(window, data, report, target.get());
             prompt.Answer(PromptAnswer::No);
             // wxID_IGNORE is the button that pastes in spite of the missing dependencies, which
             // is what brings up the question.
             wxCommandEvent press(wxEVT_BUTTON, wxID_IGNORE);
             press.SetEventObject(dialog->FindWindow(wxID_IGNORE));
             dialog->FindWindow(wxID_IGNORE)->GetEventHandler()->ProcessEvent(press);
             dialog->Destroy();
         }},
        {"Insert Location", PromptButtons::YesNoCancel, false,
         [this]
         {
             LiloSelecting<StimulusGene>(1);
             // Only mode 0 asks for the place, and the selected gene gives the question a place to
             // offer.
             app.GetPreferences()->newGeneInsertionMode = 0;
             prompt.Answer(PromptAnswer::Cancel);
             window->CreateNewGene();
         }},
        // Yes replaces the species' existing default.
        {"Save Default Captions for Species", PromptButtons::YesNo, true,
         [this]
         {
             // A count of 0 still brings up lilo, whose species the captions would be saved for,
             // but leaves no gene selected.
             LiloSelecting<StimulusGene>(0);
             prompt.Answer(PromptAnswer::No);
             RunCommand(IdToolsSaveDefaultCaptions);
         }},
        {"File changed on disk", PromptButtons::YesNo, true,
         [this]
         {
             const std::string path = OpenEdited();
             ByteVector changed = ReadFileBytes(path);
             // Flips the lowest bit of the last byte, so the file differs from what was loaded
             // although its length is the same.
             changed.back() ^= 1;
             WriteFileBytes(path, changed);
             // No keeps the changed file, and the genome stays unsaved.
             prompt.Answer(PromptAnswer::No);
             RunCommand(IdFileSave);
         }},
        {"Revert to Saved", PromptButtons::YesNo, true,
         [this]
         {
             OpenEdited();
             prompt.Answer(PromptAnswer::No);
             RunCommand(IdFileRevert);
         }},
        // Yes saves, so it risks nothing.
        {"Brannock", PromptButtons::YesNoCancel, false,
         [this]
         {
             OpenEdited();
             // Cancel keeps the window open, which the rows after this one need.
             prompt.Answer(PromptAnswer::Cancel);
             window->Close();
         }},
        // Yes brings the work back; No would delete it.
        {"Recover Unsaved Work?", PromptButtons::YesNo, false,
         [this]
         {
             const std::string path = Genome3("crashed.gen", 2);
             // Built from the same folder and path that opening the file goes by, so the set
             // written here is found as left over from a crash.
             const std::string set =
                 AutoSavePathFor(DataDirectoryManager::Instance().GetRecoveryFolder(), path, "");
             fs::create_directories(fs::path(set).parent_path());
             WriteAutoSave({ReadFileBytes(path), {}, set, path, "then", ""});
             prompt.Answer(PromptAnswer::No);
             Open(path);
         }},
        {"Crash Report", PromptButtons::YesNo, false,
         [this]
         {
             Preferences& preferences = *app.GetPreferences();
             // Kept and written back at the end, so the made-up report does not count as the last
             // one shown.
             const std::string lastShown = preferences.ReadLastShownCrashReport();
             const fs::path report = fs::path(DataDirectoryManager::Instance().GetCrashReportsFolder()) /
                                     "Brannock_crash_29991231_000000.txt";
             fs::create_directories(report.parent_path());
             // The temporary stream is closed at the end of this statement, so the report is
             // complete on disk before the notice looks for it.
             std::ofstream(report) << "report";
             prompt.Answer(PromptAnswer::No);
             app.ShowCrashReportNotice();
             preferences.WriteLastShownCrashReport(lastShown);
             // Removed so that a later start does not come across it.
             fs::remove(report);
         }},
        {"Brannock", PromptButtons::YesNo, false,
         [this]
         {
             prompt.Answer(PromptAnswer::No);
             // A question only when the build names a download page.
             AskAboutUnsuitableProcessor(prompt, "https://brannock.test/download");
         }},
        // The chosen sex or variant needs the world's scripts patched.
        {"Patch the Cot?", PromptButtons::YesNo, false,
         [this]
         {
             // The scripted game looks up its reply by the request's text. These two stand for
             // scripts in the world that do not yet allow for the sex chosen below.
             game->replies["outs sorc 2 14 6 5"] =
                 "seta va16 targ\nsetv va00 3\nmesg wrt+ targ 256 va00 0 0\n";
             game->replies["outs sorc 2 3 11 256"] = "inst\nnewc 4 targ 1 va80 _p1_\nendm";
             LayEggRefusingPatches("Creatures Village", 1, 0);
         }},
        {"Modify Egg Scripts?", PromptButtons::YesNo, false,
         [this]
         {
             // The key includes the line break at its end, unlike the keys of the row above.
             game->replies["outs sorc 3 4 0 1000\n"] = "scrp 3 4 0 1000\ninst\nnewc 4 targ 1 ov01 0\nendm\n";
             LayEggRefusingPatches("Docking Station", 0, 3);
         }},
        // The user asked for the new shortcut, or for the defaults.
        {"Shortcut Conflict", PromptButtons::YesNo, false,
         [this]
         {
             PreferencesDialog dialog(window, app.GetPreferences());
             // Starts the recording of a new shortcut for file.open, so the next key goes to it
             // instead of to the dialog.
             Click(dialog.GetShortcutButton("file.open"));
             wxKeyEvent taken(wxEVT_CHAR_HOOK);
             // Ctrl+N already belongs to another command, hence the conflict.
             taken.m_keyCode = 'N';
             taken.SetControlDown(true);
             prompt.Answer(PromptAnswer::No);
             dialog.OnCharHook(taken);
         }},
        {"Reset All Shortcuts", PromptButtons::YesNo, false,
         [this]
         {
             PreferencesDialog dialog(window, app.GetPreferences());
             // The button is found by its label. If none matched, no question would come up and
             // the check for one message below would fail.
             for (wxWindow* child : Descendants(&dialog))
                 if (auto* button = dynamic_cast<wxButton*>(child);
                     button && button->GetLabel() == "Reset All Shortcuts")
                 {
                     prompt.Answer(PromptAnswer::No);
                     Click(button);
                 }
         }},
        // Yes takes the creature out of the running world.
        {"Export Creature", PromptButtons::YesNo, true,
         [this] { RefuseOnWorldMap(WorldMapText::CommandExportCreature); }},
        {"Remove creature", PromptButtons::YesNo, true,
         [this] { RefuseOnWorldMap(WorldMapText::CommandRemove); }},
        // Last: a window that failed to ask would close.
        {"Brannock", PromptButtons::YesNoCancel, false,
         [this]
         {
             Open(Genome3("names.gen", 2));
             VersionNameDataStore& names = VersionNameDataStore::Instance();
             // Set by hand without changing a name: the flag alone makes closing ask, as the
             // genome just opened has no edits. It is cleared afterwards so that closing at the
             // end of the test asks nothing.
             names.GetVersionData(C3()).chemicalsModified = true;
             prompt.Answer(PromptAnswer::Cancel);
             window->Close();
             names.GetVersionData(C3()).chemicalsModified = false;
         }},
    };
    for (const Question& question : questions)
    {
        SCOPED_TRACE(question.caption);
        // Each question starts from a window with nothing to lose.
        if (window->GetGenome())
            window->GetGenome()->SetModified(false);
        // Dropped so that the count below covers this question alone.
        prompt.messages.clear();
        question.ask();
        // Stops the whole test rather than this row, since later rows would start from an unknown
        // state and meet answers meant for this one.
        ASSERT_EQ(prompt.messages.size(), 1u);
        const PromptMessage& asked = prompt.messages[0];
        EXPECT_EQ(asked.caption, question.caption);
        EXPECT_EQ(asked.buttons, question.buttons);
        EXPECT_EQ(asked.noIsDefault, question.noIsDefault);
        // An answer left over would be given to the next row's question.
        EXPECT_TRUE(prompt.AllAnswersUsed());
    }
}

TEST_F(QuestionDefaultsTest, delete_then_return_keeps_a_lobe_that_tracts_read_from)
{
    GeneEditorPanel* page = LiloSelecting<BrainLobeGene>(1);
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    // Taken before the command, to compare with afterwards.
    const std::size_t count = window->GetGenome()->GetGeneCount();
    // Gives no answer of its own but accepts the default, which is No for this warning.
    prompt.PressReturn();
    page->DeleteSelectedGenes();
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Delete Genes - Dependency Warning");
    EXPECT_EQ(window->GetGenome()->GetGeneCount(), count);
    // The count alone could also match after a delete and a restore; an empty history shows that
    // no delete was carried out.
    EXPECT_FALSE(window->GetCommandHistory()->CanUndo());
}
