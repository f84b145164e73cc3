/*
 * Drives the main window by menu id and checks the genome, the command history and the recorded
 * prompts afterwards. UpdateOf asks the window how an item should look, and RunCommand sends the
 * command itself, so an item's state and its action are tested apart. Answers to questions have to
 * be queued on the scripted prompt before the command that asks them. ScriptedMutator stands in
 * for the real mutator for as long as an instance lives, which lets the preview loop run without
 * dialogs.
 */
#include <filesystem>

#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include "app/Preferences.h"
#include "model/GeneFactory.h"
#include "model/Genome.h"
#include "model/VersionNameData.h"
#include "model/genes/GenusGene.h"
#include "model/genes/ReceptorGene.h"
#include "support/GameVersions.h"
#include "support/MainWindowFixture.h"
#include "ui/GenomeMutator.h"
#include "ui/dialogs/NewGeneDialog.h"
#include "ui/pages/GeneEditorPanel.h"
#include "undo/CommandHistory.h"
#include "undo/commands/RenameGeneCommand.h"
#include "utils/DataDirectoryManager.h"
#include "view/geneeditor/GeneListColumns.h"

namespace fs = std::filesystem;

namespace
{

// Returns the enabled state and label that the window's update handler puts into the event. The
// event is handled synchronously, so both can be read as soon as ProcessWindowEvent returns.
std::pair<bool, wxString> UpdateOf(MainWindow& window, int id)
{
    wxUpdateUIEvent update(id);
    update.SetEventObject(&window);
    window.ProcessWindowEvent(update);
    return {update.GetEnabled(), update.GetText()};
}

// Sends the menu event straight to the window, past the menu itself, so the handler runs even when
// the item would be shown disabled. The test of gene commands on another page depends on that.
void RunCommand(MainWindow& window, int id)
{
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(&window);
    window.ProcessWindowEvent(command);
}

// The gene editor page has to exist already: the result of the cast is dereferenced without a
// check.
GeneEditorPanel& GeneList(MainWindow& window)
{
    return *dynamic_cast<GeneEditorPanel*>(window.GetPage(PanelKind::GeneEditor));
}

// A genome file of these (type, subtype) genes, each made by the gene factory.
std::string WriteGenes(const std::string& path, const std::vector<std::pair<int, int>>& genes)
{
    Genome genome;
    genome.SetGameVersion(C3());
    for (const auto& [type, subtype] : genes)
        genome.AddGene(CreateGene(type, subtype));
    WriteGenomeFile(path, genome);
    return path;
}

} // namespace

TEST_F(MainWindowFixture, delete_and_batch_edit_follow_the_selection_on_the_gene_list)
{
    // Positions matter below: 0 and 3 hold (2, 1), 1 and 2 hold (1, 3), and 4 holds (1, 2). So {1,
    // 2} and {0, 3} are pairs of one type, while {3, 4} mixes two.
    Open(WriteGenes(folder.File("mixed.gen"), {{2, 1}, {1, 3}, {1, 3}, {2, 1}, {1, 2}}));
    // Before any gene is shown the item is disabled and falls back to the singular label.
    EXPECT_EQ(UpdateOf(*window, 6044), std::make_pair(false, wxString("&Delete Gene")));
    window->ShowGeneAt(1);
    EXPECT_EQ(UpdateOf(*window, 6044), std::make_pair(true, wxString("&Delete Gene")));
    GeneList(*window).SelectGenes({1, 2}, false);
    // The label carries a number only from two genes up; a single gene keeps the plain text.
    EXPECT_EQ(UpdateOf(*window, 6044), std::make_pair(true, wxString("&Delete 2 Genes")));
    // Two Half-Lives genes: all fields together, but no selection of fields.
    EXPECT_TRUE(UpdateOf(*window, 6047).first);
    EXPECT_FALSE(UpdateOf(*window, 6048).first);
    GeneList(*window).SelectGenes({0, 3}, false);
    EXPECT_TRUE(UpdateOf(*window, 6047).first);
    EXPECT_FALSE(UpdateOf(*window, 6048).first);
    GeneList(*window).SelectGenes({3, 4}, false);
    // Genes 3 and 4 differ in type, (2, 1) against (1, 2), so they have no common set of fields to
    // edit together.
    EXPECT_FALSE(UpdateOf(*window, 6047).first);

    // The selection of two genes is not cleared here. If the update handler still looked at the
    // hidden list, the label would read "&Delete 2 Genes".
    window->GetNotebook()->SetSelection(0);
    EXPECT_EQ(UpdateOf(*window, 6044), std::make_pair(false, wxString("&Delete Gene")));
    EXPECT_FALSE(UpdateOf(*window, 6047).first);
}

TEST_F(MainWindowFixture, revert_is_offered_only_for_a_file_on_disk_that_is_no_live_genome)
{
    // Nothing has been opened yet, so there is no file to go back to.
    EXPECT_FALSE(UpdateOf(*window, 6012).first);
    const std::string path = Genome3();
    Open(path);
    EXPECT_TRUE(UpdateOf(*window, 6012).first);
    // The genome stays open while its file goes away. The item can only turn off if the handler
    // looks at the disk on each update instead of remembering the state from loading.
    fs::remove(path);
    EXPECT_FALSE(UpdateOf(*window, 6012).first);

    // This file does exist on disk, so what disables the item is that the window was opened for a
    // live genome.
    MainWindow* live = app.OpenWindow(wxString::FromUTF8(Genome3("live.gen")), true);
    ASSERT_TRUE(WaitForLoad(*live));
    EXPECT_FALSE(UpdateOf(*live, 6012).first);
    // Nor is a living creature's genome written over by Save.
    EXPECT_FALSE(UpdateOf(*live, 6004).first);
}

TEST_F(MainWindowFixture, a_new_gene_goes_after_the_first_selected_row_when_the_user_says_so)
{
    Open(Genome3("norn.gen", 12));
    // Mode 0 makes the command ask where the gene goes. Mode 2, set further down, puts no
    // question.
    app.GetPreferences()->newGeneInsertionMode = 0;
    window->ShowGeneEditorPage();
    // Position 7 counts from zero and appears in the question as gene #7; the row after it is
    // therefore insert position 8.
    GeneList(*window).SelectGenes({7}, false);
    prompt.Answer(PromptAnswer::Yes);
    RunCommand(*window, 6045);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, "Insert new gene after gene #7, or at the end of the genome?");
    EXPECT_EQ(prompt.messages[0].yesLabel, "After Selection");
    EXPECT_EQ(prompt.messages[0].noLabel, "At End");
    std::vector<NewGeneDialog*> dialogs;
    // The command has returned with its dialog still open, so the dialog is looked up among the
    // top-level windows.
    for (wxWindow* topLevel : wxTopLevelWindows)
    {
        if (auto* dialog = dynamic_cast<NewGeneDialog*>(topLevel))
            dialogs.push_back(dialog);
    }
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->GetInsertPosition(), 8u);

    // Cancel adds the second message. The run in mode 2 asks nothing, so the count is still 2 at
    // the end.
    prompt.Answer(PromptAnswer::Cancel);
    RunCommand(*window, 6045);
    app.GetPreferences()->newGeneInsertionMode = 2;
    RunCommand(*window, 6045);
    EXPECT_EQ(prompt.messages.size(), 2u);

    // Another genome closes the new-gene dialogs of the old one.
    Open(Genome3("other.gen"));
    // Destroying a top-level window only queues its deletion, so the list is searched after the
    // pending work has run.
    FlushPendingWork();
    for (wxWindow* topLevel : wxTopLevelWindows)
        EXPECT_EQ(dynamic_cast<NewGeneDialog*>(topLevel), nullptr);
}

TEST_F(MainWindowFixture, default_captions_are_saved_for_the_species_of_the_genus_gene)
{
    Open(Genome3("odd.gen"));
    // Genus bytes past Geat only come from edited genomes; the reader folds them when it loads.
    dynamic_cast<GenusGene&>(*window->GetGenome()->GetGene(0)).SetGenus(7);
    window->GetCommandHistory()->Execute(std::make_unique<RenameGeneCommand>(window, 0, "Odd one"));

    // Answers are used in the order they are queued: Yes for the question, then Ok for the notice
    // of success.
    prompt.Answer(PromptAnswer::Yes);
    prompt.Answer(PromptAnswer::Ok);
    RunCommand(*window, 6065);
    ASSERT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(prompt.messages[0].text,
              "Save these captions and notes as the default for Species7?\n\nThis replaces any "
              "existing default for that species.");
    // The genus number set above reaches both texts: 7 gives "Species7" in the question and
    // "species7" in the file name.
    const fs::path saved = fs::path(DataDirectoryManager::Instance().GetUserDataFolder()) / "data" / "C3" /
                           "default_species7.gno";
    EXPECT_TRUE(fs::exists(saved));
    EXPECT_EQ(prompt.messages[1].caption, "Success");

    // A genome without a genus gene gets the name "unknown", and its game version picks the
    // folder.
    Genome dna1;
    dna1.SetGameVersion(C1());
    EXPECT_EQ(DefaultCaptionFilePath(dna1, "/u"), "/u/data/C1/default_unknown.gno");
    // With no game version set either, the path falls back to the C3 folder.
    Genome none;
    EXPECT_EQ(DefaultCaptionFilePath(none, "/u"), "/u/data/C3/default_unknown.gno");
}

TEST_F(MainWindowFixture, undo_in_a_focused_text_field_never_undoes_the_genome)
{
    Open(Genome3());
    // Leaves exactly one step on the history, so CanUndo tells whether an undo command reached the
    // genome.
    window->GetCommandHistory()->Execute(std::make_unique<RenameGeneCommand>(window, 0, "Mother"));
    auto* field = new wxTextCtrl(window, wxID_ANY);
    field->SetFocus();
    if (wxWindow::FindFocus() != field)
        GTEST_SKIP() << "the display gives no keyboard focus";
    // The field has the focus, so the undo belongs to it and the rename must stay undoable, even
    // though the field is empty and has nothing to undo.
    RunCommand(*window, wxID_UNDO);
    EXPECT_TRUE(window->GetCommandHistory()->CanUndo());
    // A child control is deleted at once by Destroy, unlike a top-level window, so the next undo
    // no longer finds a text field in focus and goes to the genome.
    field->Destroy();
    RunCommand(*window, wxID_UNDO);
    EXPECT_FALSE(window->GetCommandHistory()->CanUndo());
}

TEST_F(MainWindowFixture, the_target_game_items_follow_a_dna3_genome)
{
    Open(Genome3());
    EXPECT_TRUE(UpdateOf(*window, 6056).first);
    // Choosing a target changes the genome and the first field of the status bar in the same step,
    // with no update event needed in between.
    RunCommand(*window, 6057);
    EXPECT_EQ(window->GetGenome()->GetTargetGame(), TargetGame::CreaturesAdventures);
    EXPECT_EQ(window->GetStatusBar()->GetStatusText(0), "DNA3 (Creatures Adventures) | Genome: norn");
    Open(Genome1());
    EXPECT_FALSE(UpdateOf(*window, 6056).first);
}

namespace
{

// Mutates by dropping the last gene and renaming the first; the previews answer from a script.
class ScriptedMutator final : public GenomeMutator
{
public:
    // Registers itself as the mutator the window uses, and the destructor clears that again. Keep
    // one instance at a time, alive for as long as mutate commands are run.
    ScriptedMutator() { SetGenomeMutatorForTesting(this); }
    ~ScriptedMutator() override { SetGenomeMutatorForTesting(nullptr); }

    bool AskParameters(wxWindow*, const Genome&, const std::vector<std::size_t>&, bool, bool,
                       MutationChoice&) override
    {
        return true;
    }
    std::string Prepare(const Genome& genome) override
    {
        // Only the address is kept. Run reads through it, so Prepare has to come first and the
        // genome has to outlive the run.
        source = &genome;
        return {};
    }
    MutationRun Run(Genome& mutated) override
    {
        // Counts every run, including those whose result is thrown away.
        ++runs;
        mutated.SetGameVersion(source->GetGameVersion());
        // Written as position + 1 < count because the count is unsigned: count - 1 would wrap
        // round for an empty genome. With four genes it copies 0, 1 and 2 and leaves out the last.
        for (std::size_t position = 0; position + 1 < source->GetGeneCount(); ++position)
            mutated.AddGene(source->GetGene(position)->Clone());
        GeneticErrorList errors;
        // One error is added so that a test can see the errors arrive with the accepted genome and
        // leave again on undo.
        errors.Add(0, "Creature", "Genus", GeneticError{});
        mutated.SetGeneticErrors(errors);
        // The 3 is a fixed figure, not a count of what changed here; it comes back in the undo
        // label as "(3 mutations)".
        return {3, {}};
    }
    PreviewChoice Preview(wxWindow*, const MutationRun&, std::size_t) override
    {
        // Takes the answers from front to back. There must be one for each preview, since front()
        // on an empty vector is undefined.
        const PreviewChoice answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }

    const Genome* source = nullptr;
    int runs = 0;
    std::vector<PreviewChoice> answers;
};

} // namespace

TEST_F(MainWindowFixture, a_mutation_is_previewed_until_accepted_and_undone_in_one_step)
{
    Open(Genome3("norn.gen", 4));
    ScriptedMutator mutator;
    using Choice = GenomeMutator::PreviewChoice;
    // Each TryAgain leads to another run and another preview, so three of them and the final
    // Cancel make four runs.
    mutator.answers = {Choice::TryAgain, Choice::TryAgain, Choice::TryAgain, Choice::Cancel};
    RunCommand(*window, 6064);
    EXPECT_EQ(mutator.runs, 4);
    // The runs filled a genome of their own, so cancelling leaves the open one with its four
    // genes, no undo step and no modified mark.
    EXPECT_EQ(window->GetGenome()->GetGeneCount(), 4u);
    EXPECT_FALSE(window->GetCommandHistory()->CanUndo());
    EXPECT_FALSE(window->GetGenome()->IsModified());

    mutator.answers = {Choice::Accept};
    RunCommand(*window, 6064);
    EXPECT_EQ(window->GetGenome()->GetGeneCount(), 3u);
    EXPECT_EQ(window->GetGenome()->GetGeneticErrors().GetTotalCount(), 1);
    EXPECT_EQ(window->GetCommandHistory()->GetUndoLabel(), "Undo Mutate Genome (3 mutations)");
    EXPECT_EQ(window->GetTitle(), TitleOf(*window, " norn*"));
    // A single undo brings back the dropped gene and removes the error together: 3 genes become 4,
    // and 1 error becomes 0.
    window->GetCommandHistory()->Undo();
    EXPECT_EQ(window->GetGenome()->GetGeneCount(), 4u);
    EXPECT_EQ(window->GetGenome()->GetGeneticErrors().GetTotalCount(), 0);
}

// GTK fires the accelerators of menu items it shows disabled: on another page none may touch the
// genes selected on the hidden gene list.
TEST_F(MainWindowFixture, gene_commands_do_nothing_while_another_page_is_shown)
{
    Open(Genome3("norn.gen", 4));
    // Leaves gene 1 selected, so that a command wrongly acting on the hidden list would have
    // something to change.
    window->ShowGeneAt(1);
    RunCommand(*window, 6037);
    window->GetNotebook()->SetSelection(0);
    for (int id : {6036, 6038, 6039, 6040, 6041, 6042, 6044, 6045, 6046, 6047, 6048})
    {
        SCOPED_TRACE(id);
        RunCommand(*window, id);
        // Work that a handler posted for later would otherwise slip past the checks of this id and
        // show up under the next one.
        FlushPendingWork();
        EXPECT_EQ(window->GetGenome()->GetGeneCount(), 4u);
        EXPECT_FALSE(window->GetCommandHistory()->CanUndo());
        EXPECT_TRUE(prompt.messages.empty());
    }

    // On the gene list itself Cut still cuts.
    window->ShowGeneEditorPage();
    // The same id did nothing inside the loop. Gene 1 is still selected, so now it takes one gene
    // out, 4 to 3.
    RunCommand(*window, 6036);
    EXPECT_EQ(window->GetGenome()->GetGeneCount(), 3u);
}

TEST_F(MainWindowFixture, edit_gene_says_a_gene_type_without_its_editor_has_none_yet)
{
    Open(WriteGenes(folder.File("pose.gen"), {{2, 1}, {2, 3}}));
    // Selects the (2, 3) gene, the one whose editor the notice calls Pose.
    window->ShowGeneAt(1);
    prompt.Answer(PromptAnswer::Ok);
    RunCommand(*window, 6046);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Edit Gene");
    EXPECT_EQ(prompt.messages[0].text, "The Pose editor is not available yet.");
}

TEST_F(MainWindowFixture, changed_chemical_names_show_on_the_gene_list_of_an_unchanged_genome)
{
    Open(WriteGenes(folder.File("receptor.gen"), {{1, 0}}));
    window->ShowGeneEditorPage();
    const Genome& genome = *window->GetGenome();
    const int chemical = dynamic_cast<const ReceptorGene&>(*genome.GetGene(0)).GetChemical();
    // A reference into the shared store, not a copy: assigning to it changes the name for every
    // user of this game version until it is put back.
    std::string& name = VersionNameDataStore::Instance()
                            .GetChemicalNames(genome.GetGameVersion())
                            .at(static_cast<std::size_t>(chemical));
    const std::string kept = name;
    const wxString before = GeneList(*window).GetList()->GetItemText(0, GeneListColumn::Type);
    name = "Zorbium";
    // Assigning to a string notifies nobody, and the genome has not changed either, so the list
    // has to be told to read the names again.
    window->RefreshGeneListNames();
    const wxString after = GeneList(*window).GetList()->GetItemText(0, GeneListColumn::Type);
    // Put back before the checks, so the shared store is whole again whatever they report.
    name = kept;
    EXPECT_NE(before.find(wxString::FromUTF8(kept)), wxString::npos) << before;
    EXPECT_NE(after.find("(Zorbium)"), wxString::npos) << after;
}

TEST_F(MainWindowFixture, a_name_list_whose_page_is_not_built_is_never_saved)
{
    Open(Genome3());
    const std::string userFile =
        BuildDataFilePath("C3/chemicals.txt", DataDirectoryManager::Instance().GetUserDataFolder());
    prompt.Answer(PromptAnswer::Ok);
    RunCommand(*window, 6006);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Save Chemical List");
    EXPECT_EQ(
        prompt.messages[0].text,
        "The Biochemistry page is not available in this version, so there is no chemical list to save.");
    // Holds only if the test's user data folder starts without a chemical list.
    EXPECT_FALSE(fs::exists(userFile));
}

TEST_F(MainWindowFixture, about_shows_the_toolkit_about_box_with_name_version_and_description)
{
    RunCommand(*window, wxID_ABOUT);
    // The scripted prompt keeps the details it was given, apart from the messages, so they can be
    // checked without showing a box.
    ASSERT_EQ(prompt.aboutBoxes.size(), 1u);
    const wxAboutDialogInfo& info = prompt.aboutBoxes[0];
    EXPECT_EQ(info.GetName(), "Brannock");
    EXPECT_EQ(info.GetVersion(), "1.9.19");
    EXPECT_FALSE(info.GetDescription().empty());
    EXPECT_FALSE(info.HasWebSite());
    EXPECT_FALSE(info.HasLicence());
    EXPECT_TRUE(prompt.messages.empty());
}
