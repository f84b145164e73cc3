/*
 * Sends menu commands to a real main window and checks the genome, the undo history, the pages and
 * the messages that result. Dialogs and message boxes do not wait for a user: answers are queued
 * with the scripted prompt beforehand, and it records what was asked. A queued dialog answer is a
 * function that gets the real dialog and may work its controls. Preferences, name tables and key
 * bindings are shared by the whole application, so a test that changes them has to put them back.
 * Closing and loading partly happen in later events, which the tests flush or wait for.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/numdlg.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/srchctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include "app/Preferences.h"
#include "io/GeneClipboard.h"
#include "model/GeneFactory.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/GenomeWriter.h"
#include "model/MutationRun.h"
#include "model/VersionNameData.h"
#include "model/genes/BrainTractGene.h"
#include "model/genes/GenusGene.h"
#include "model/genes/ReceptorGene.h"
#include "support/DataFolders.h"
#include "support/Fixtures.h"
#include "support/GameVersions.h"
#include "support/MainWindowFixture.h"
#include "support/MemoryTextClipboard.h"
#include "support/ScopedNeuronNames.h"
#include "ui/KeybindingRegistry.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/dialogs/BrainDialogManager.h"
#include "ui/dialogs/BrainOrganDialog.h"
#include "ui/dialogs/BrainTractDialog.h"
#include "ui/dialogs/BulkHeaderEditDialog.h"
#include "ui/dialogs/DialogLifetime.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/dialogs/GeneHelpWindow.h"
#include "ui/dialogs/NewGeneDialog.h"
#include "ui/dialogs/PreferencesDialog.h"
#include "ui/mainwindow/MenuCommandIds.h"
#include "ui/mutation/GenomeMutator.h"
#include "ui/pages/GeneEditorPanel.h"
#include "undo/CommandHistory.h"
#include "undo/commands/RenameGeneCommand.h"
#include "utils/DataDirectoryManager.h"
#include "view/geneeditor/GeneListColumns.h"

namespace fs = std::filesystem;

namespace
{

// Runs its call as the test ends, also when an assertion ends it early.
struct OnScopeExit
{
    // Called from the destructor, so it must not throw: destructors are noexcept by default, and
    // an exception would end the program.
    std::function<void()> call;
    ~OnScopeExit() { call(); }
};

// Asks the window, as the toolkit does before it shows a menu, whether a command is enabled and
// what its label is. Handlers write their answer into the event, which is then read back.
std::pair<bool, wxString> UpdateOf(MainWindow& window, int id)
{
    wxUpdateUIEvent update(id);
    update.SetEventObject(&window);
    window.ProcessWindowEvent(update);
    return {update.GetEnabled(), update.GetText()};
}

// Requires the window to have its Gene Editor page; the cast is not checked.
GeneEditorPanel& GeneList(MainWindow& window)
{
    return *dynamic_cast<GeneEditorPanel*>(window.GetPage(PanelKind::GeneEditor));
}

// A genome file of these (type, subtype) genes, each made by the gene factory.
std::string WriteGenes(const std::string& path, const std::vector<std::pair<int, int>>& genes)
{
    // The version is set before the genes are added and the file written, since the writer takes
    // its format from the genome.
    Genome genome;
    genome.SetGameVersion(C3());
    for (const auto& [type, subtype] : genes)
        genome.AddGene(CreateGene(type, subtype));
    WriteGenomeFile(path, genome);
    return path;
}

} // namespace

// Walks through selections that allow different batch edits: genes with fields to choose from,
// genes without, and genes of unlike types.
TEST_F(MainWindowFixture, delete_and_batch_edit_follow_the_selection_on_the_gene_list)
{
    // Positions 0 and 3 hold one type, 1 and 2 another, and 4 shares the main type of 1 and 2 but
    // not the subtype.
    Open(WriteGenes(folder.File("mixed.gen"), {{2, 1}, {1, 3}, {1, 3}, {2, 1}, {1, 2}}));
    EXPECT_EQ(UpdateOf(*window, 6044), std::make_pair(false, wxString("&Delete Gene")));
    window->ShowGeneAt(1);
    EXPECT_EQ(UpdateOf(*window, 6044), std::make_pair(true, wxString("&Delete Gene")));
    // The label counts the selected genes as soon as there are two or more.
    GeneList(*window).SelectGenes({1, 2}, false);
    EXPECT_EQ(UpdateOf(*window, 6044), std::make_pair(true, wxString("&Delete 2 Genes")));
    // Two Half-Lives genes: all fields together, but no selection of fields.
    EXPECT_TRUE(UpdateOf(*window, 6047).first);
    EXPECT_FALSE(UpdateOf(*window, 6048).first);
    GeneList(*window).SelectGenes({0, 3}, false);
    EXPECT_TRUE(UpdateOf(*window, 6047).first);
    EXPECT_FALSE(UpdateOf(*window, 6048).first);
    // Genes 3 and 4 differ in type, so no common batch edit is offered.
    GeneList(*window).SelectGenes({3, 4}, false);
    EXPECT_FALSE(UpdateOf(*window, 6047).first);

    // Leaving the gene list turns the commands off though its selection is still there.
    window->GetNotebook()->SetSelection(0);
    EXPECT_EQ(UpdateOf(*window, 6044), std::make_pair(false, wxString("&Delete Gene")));
    EXPECT_FALSE(UpdateOf(*window, 6047).first);
}

// The question comes up over the Gene Editor page, which stays whatever the answer; OK lists the
// whole genome again and selects the gene typed.
TEST_F(MainWindowFixture, jump_to_gene_asks_over_the_gene_editor_and_ok_selects_the_number_typed)
{
    // Run before a genome is open: a message takes the place of the number dialog, as the empty
    // list of titles shows.
    prompt.Answer(PromptAnswer::Ok);
    RunCommand(*window, IdEditJumpToGene);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Jump to Gene");
    EXPECT_EQ(prompt.messages[0].text, "Open a genome that contains genes.");
    EXPECT_EQ(prompt.messages[0].icon, PromptIcon::Warning);
    EXPECT_EQ(prompt.messages[0].parent, nullptr);
    EXPECT_TRUE(prompt.dialogTitles.empty());

    Open(Genome3("norn.gen", 30));
    wxWindow* geneEditor = window->GetPage(PanelKind::GeneEditor);
    ASSERT_NE(geneEditor, nullptr);
    const struct
    {
        const char* name;
        int button;
        std::vector<std::size_t> selected;
        // The filter in force after the command. Cancel keeps "zzz", while OK has to drop it,
        // since it hides the gene to be selected.
        const char* filterAfter;
    } cases[] = {
        {"cancelled", wxID_CANCEL, {}, "zzz"},
        {"ok", wxID_OK, {17}, ""},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        window->GetNotebook()->SetSelection(0);
        ASSERT_NE(window->GetNotebook()->GetCurrentPage(), geneEditor);
        // Matches no gene, so the list is empty and gene 17 cannot be selected without lifting the
        // filter.
        GeneList(*window).SetFilterQuery("zzz");
        ASSERT_EQ(GeneList(*window).GetRowCount(), 0);
        prompt.AnswerDialog(
            [&](wxDialog& dialog) -> int
            {
                // Checked inside the answer, while the dialog is open, to show that the page
                // changes before the question is put.
                EXPECT_EQ(window->GetNotebook()->GetCurrentPage(), geneEditor);
                wxString texts;
                wxSpinCtrl* number = nullptr;
                for (wxWindow* child : Descendants(&dialog))
                {
                    if (auto* text = dynamic_cast<wxStaticText*>(child))
                        texts += text->GetLabel() + "\n";
                    // The spin control has no getter to reach it by, so the dialog's children are
                    // searched for it.
                    if (auto* spin = dynamic_cast<wxSpinCtrl*>(child))
                        number = spin;
                }
                EXPECT_TRUE(texts.Contains("Enter gene number (0-29):\n")) << texts;
                EXPECT_TRUE(texts.Contains("Jump to Gene:\n")) << texts;
                EXPECT_NE(number, nullptr);
                if (!number)
                    return wxID_CANCEL;
                EXPECT_EQ(number->GetMin(), 0);
                // Thirty genes are numbered from 0, so the last is 29.
                EXPECT_EQ(number->GetMax(), 29);
                EXPECT_EQ(number->GetValue(), 0);
                number->SetValue(17);
                auto* button = dynamic_cast<wxButton*>(dialog.FindWindow(entry.button));
                // Queued first and run by the modal loop that ShowModal starts on the next line; a
                // click made directly would come before there was a loop to end.
                dialog.CallAfter([button] { ClickButton(*button); });
                return dialog.ShowModal();
            });
        RunCommand(*window, IdEditJumpToGene);
        ASSERT_EQ(prompt.dialogTitles.size(), 1u);
        EXPECT_EQ(prompt.dialogTitles[0], "Gene Number");
        // Cleared, so the next case again expects exactly one title.
        prompt.dialogTitles.clear();
        EXPECT_EQ(window->GetNotebook()->GetCurrentPage(), geneEditor);
        EXPECT_EQ(GeneList(*window).GetFilterInForce(), entry.filterAfter);
        EXPECT_EQ(GeneList(*window).GetSelectedGeneIndices(), entry.selected);
    }
    EXPECT_TRUE(prompt.AllAnswersUsed());
}

// Close Window takes the gene dialogs one a command, the focused one first, else the first
// opened, and only then the window.
TEST_F(MainWindowFixture, close_window_closes_the_gene_dialogs_one_a_command_and_then_the_window)
{
    // A second window, because this test closes it for good.
    MainWindow* second = app.OpenWindow(wxString::FromUTF8(Genome3("norn.gen", 30)), false);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(WaitForLoad(*second));
    // Weak references become null when their dialog is destroyed, so asking about a closed dialog
    // is harmless.
    std::vector<wxWeakRef<wxWindow>> dialogs;
    for (const std::size_t position : {5u, 10u, 20u})
    {
        second->ShowGeneAt(position);
        RunCommand(*second, IdEditEditGene);
        // The dialog manager finds a gene's dialog by the gene's unique ID, which does not depend
        // on its position.
        dialogs.emplace_back(
            second->GetGeneDialogs()->FindDialog(second->GetGenome()->GetGene(position)->GetUniqueID()));
        ASSERT_TRUE(IsLiveTopLevelWindow(dialogs.back())) << position;
    }
    const auto openDialogs = [&]
    {
        // Gives the indices of the dialogs still open, 0 to 2 in the order of opening.
        std::vector<std::size_t> open;
        for (std::size_t index = 0; index < dialogs.size(); ++index)
            if (IsLiveTopLevelWindow(dialogs[index]))
                open.push_back(index);
        return open;
    };
    const auto focusOn = [](wxWindow* target)
    {
        target->SetFocus();
        // Setting the focus may take effect later, so it is awaited for up to two seconds.
        return RunEventsUntil([&] { return wxWindow::FindFocus() == target; }, 2000);
    };
    // Without keyboard focus the order of closing cannot be tested, so the test is skipped and not
    // failed.
    if (!focusOn(second->GetGeneList()->GetList()))
        GTEST_SKIP() << "the display gives no keyboard focus";
    // The focus is in the main window and in no gene dialog, so the oldest dialog, index 0, goes.
    RunCommand(*second, IdFileClose);
    EXPECT_EQ(openDialogs(), (std::vector<std::size_t>{1, 2}));
    // Focusing a button inside dialog 2 puts it ahead of dialog 1, which is older.
    ASSERT_TRUE(focusOn(dialogs[2]->FindWindow(wxID_OK)));
    RunCommand(*second, IdFileClose);
    EXPECT_EQ(openDialogs(), (std::vector<std::size_t>{1}));
    RunCommand(*second, IdFileClose);
    EXPECT_TRUE(openDialogs().empty());
    FlushPendingWork();
    // The last dialog has closed and the window is still there; it takes one more command.
    EXPECT_TRUE(IsLiveTopLevelWindow(second));
    RunCommand(*second, IdFileClose);
    // The window leaves the toolkit's list only when it is really deleted, and that happens in a
    // later event.
    EXPECT_TRUE(RunEventsUntil([&] { return !wxTopLevelWindows.Find(second); }));
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(MainWindowFixture, revert_is_offered_only_for_a_file_on_disk_that_is_no_live_genome)
{
    // No genome is open yet, so there is no file to go back to.
    EXPECT_FALSE(UpdateOf(*window, 6012).first);
    const std::string path = Genome3();
    Open(path);
    EXPECT_TRUE(UpdateOf(*window, 6012).first);
    // The genome stays loaded. The command looks for the file on disk each time it is asked, so it
    // turns off with no reload.
    fs::remove(path);
    EXPECT_FALSE(UpdateOf(*window, 6012).first);

    // The second argument marks the genome as that of a living creature. Its file exists, so the
    // mark alone turns the command off.
    MainWindow* live = app.OpenWindow(wxString::FromUTF8(Genome3("live.gen")), true);
    ASSERT_TRUE(WaitForLoad(*live));
    EXPECT_FALSE(UpdateOf(*live, 6012).first);
    // Nor is a living creature's genome written over by Save.
    EXPECT_FALSE(UpdateOf(*live, 6004).first);
}

// Goes through the insertion modes one by one: mode 0 asks, and mode 2 opens the dialog with no
// question.
TEST_F(MainWindowFixture, a_new_gene_goes_after_the_first_selected_row_when_the_user_says_so)
{
    Open(Genome3("norn.gen", 12));
    // The preferences outlive the test.
    const OnScopeExit restoreMode{[this, kept = app.GetPreferences()->newGeneInsertionMode]
                                  { app.GetPreferences()->newGeneInsertionMode = kept; }};
    app.GetPreferences()->newGeneInsertionMode = 0;
    window->ShowGeneEditorPage();
    GeneList(*window).SelectGenes({7}, false);
    // Yes stands for "After Selection" here, as the button labels checked below show.
    prompt.Answer(PromptAnswer::Yes);
    RunCommand(*window, 6045);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, "Insert new gene after gene #7, or at the end of the genome?");
    EXPECT_EQ(prompt.messages[0].yesLabel, "After Selection");
    EXPECT_EQ(prompt.messages[0].noLabel, "At End");
    std::vector<NewGeneDialog*> dialogs;
    for (wxWindow* topLevel : wxTopLevelWindows)
    {
        if (auto* dialog = dynamic_cast<NewGeneDialog*>(topLevel))
            dialogs.push_back(dialog);
    }
    ASSERT_EQ(dialogs.size(), 1u);
    // The new gene goes in behind gene 7, so its position is 7 + 1 = 8.
    EXPECT_EQ(dialogs[0]->GetInsertPosition(), 8u);

    // The second question is cancelled; the count of two further down contains it and nothing from
    // mode 2.
    prompt.Answer(PromptAnswer::Cancel);
    RunCommand(*window, 6045);
    app.GetPreferences()->newGeneInsertionMode = 2;
    RunCommand(*window, 6045);
    EXPECT_EQ(prompt.messages.size(), 2u);

    // Another genome closes the new-gene dialogs of the old one.
    Open(Genome3("other.gen"));
    FlushPendingWork();
    // The cast gives null for a window of another kind, so this passes only when no new-gene
    // dialog is left.
    for (wxWindow* topLevel : wxTopLevelWindows)
        EXPECT_EQ(dynamic_cast<NewGeneDialog*>(topLevel), nullptr);
}

// Uses a genus value beyond the known species to show that the file name and the question fall
// back to "Species7".
TEST_F(MainWindowFixture, default_captions_are_saved_for_the_species_of_the_genus_gene)
{
    Open(Genome3("odd.gen"));
    // Genus bytes past Geat only come from edited genomes; the reader folds them when it loads.
    dynamic_cast<GenusGene&>(*window->GetGenome()->GetGene(0)).SetGenus(7);
    // Gives gene 0 a caption, so there is something to save.
    window->GetCommandHistory()->Execute(
        std::make_unique<RenameGeneCommand>(window->GetGenome(), 0, "Odd one"));

    // Two answers in the order they are used: Yes to the question, then OK to the report of
    // success.
    prompt.Answer(PromptAnswer::Yes);
    prompt.Answer(PromptAnswer::Ok);
    RunCommand(*window, 6065);
    ASSERT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(prompt.messages[0].text,
              "Save these captions and notes as the default for Species7?\n\nThis replaces any "
              "existing default for that species.");
    // The path is built from the user data folder, the game version and the species name.
    const fs::path saved = fs::path(DataDirectoryManager::Instance().GetUserDataFolder()) / "data" / "C3" /
                           "default_species7.gno";
    EXPECT_TRUE(fs::exists(saved));
    EXPECT_EQ(prompt.messages[1].caption, "Success");
}

// Tells apart an apply that changes the caption settings, which asks before it reloads, and one
// that does not, which leaves the notes alone.
TEST_F(MainWindowFixture, applied_caption_settings_reload_the_notes_only_when_the_user_agrees)
{
    Open(Genome3("captions.gen"));
    Genome& genome = *window->GetGenome();
    const Gene& gene = *genome.GetGene(0);
    // Reads the note from the genome at each call, so it sees what a reload has done.
    const auto captionOf = [&]
    { return genome.GetAnnotations().GetNote(gene.GetType(), gene.GetSubtype(), gene.GetId()).caption; };
    const auto apply = [&]
    {
        // Sends the window the command that the Apply button of the preferences leads to, with no
        // dialog open.
        wxCommandEvent applied(wxEVT_MENU, wxID_APPLY);
        window->GetEventHandler()->ProcessEvent(applied);
    };

    // Unchanged caption settings never touch the notes, edited or not.
    genome.GetAnnotations().SetNote(gene.GetType(), gene.GetSubtype(), gene.GetId(), "Unsaved", "");
    // Puts the caption change into the undo history as well, so there is an edit that a reload
    // would lose.
    window->GetCommandHistory()->Execute(
        std::make_unique<RenameGeneCommand>(window->GetGenome(), 0, "Unsaved"));
    apply();
    EXPECT_TRUE(prompt.messages.empty());

    SettingsView& settings = *app.GetPreferences();
    // Flips the setting, whatever it was, so that it differs from the one the notes were loaded
    // with.
    settings.useDefaultCaptionFilesOnly = !settings.useDefaultCaptionFilesOnly;
    prompt.Answer(PromptAnswer::No);
    apply();
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Caption Files");
    EXPECT_TRUE(prompt.messages[0].noIsDefault) << "the question can lose edits";
    EXPECT_EQ(captionOf(), "Unsaved");

    // No left the settings the notes were loaded with, so the next apply asks again.
    prompt.Answer(PromptAnswer::Yes);
    apply();
    ASSERT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(captionOf(), "") << "the file has no caption for the gene";
    // The notes now match the setting, so a further apply asks nothing and the count stays at two.
    apply();
    EXPECT_EQ(prompt.messages.size(), 2u);
    // Flipped back, as the preferences are shared with the tests that follow.
    settings.useDefaultCaptionFilesOnly = !settings.useDefaultCaptionFilesOnly;
}

// The tool tip's text has to be remembered while tips are off, as it is not given a second time.
TEST_F(MainWindowFixture, applied_settings_take_value_tool_tips_away_and_bring_them_back)
{
    auto* control = new wxButton(window, wxID_ANY, "value");
    GeneValueTooltips::Set(control, "What the value does");
    EXPECT_EQ(control->GetToolTipText(), "What the value does");
    SettingsView& settings = *app.GetPreferences();
    // Off first and then on, which also leaves the preference switched on at the end.
    for (const bool shown : {false, true})
    {
        settings.showGeneValueTooltips = shown;
        wxCommandEvent applied(wxEVT_MENU, wxID_APPLY);
        // The preference alone changes nothing on screen; the applied event makes the window go
        // over its controls.
        window->GetEventHandler()->ProcessEvent(applied);
        EXPECT_EQ(control->GetToolTipText(), shown ? "What the value does" : "") << shown;
    }
    control->Destroy();
}

// The same command has two targets. While a text field has the focus Undo belongs to the field,
// even if the field has nothing to undo.
TEST_F(MainWindowFixture, undo_in_a_focused_text_field_never_undoes_the_genome)
{
    Open(Genome3());
    // Gives the genome history one step that a misdirected Undo would take back.
    window->GetCommandHistory()->Execute(
        std::make_unique<RenameGeneCommand>(window->GetGenome(), 0, "Mother"));
    auto* field = new wxTextCtrl(window, wxID_ANY);
    field->SetFocus();
    if (wxWindow::FindFocus() != field)
        GTEST_SKIP() << "the display gives no keyboard focus";
    RunCommand(*window, wxID_UNDO);
    EXPECT_TRUE(window->GetCommandHistory()->CanUndo());
    // Takes the focus away together with the field, so the next Undo reaches the genome.
    field->Destroy();
    RunCommand(*window, wxID_UNDO);
    EXPECT_FALSE(window->GetCommandHistory()->CanUndo());
}

// The choice of target game applies to DNA3 genomes alone; a first-generation genome turns the
// item off.
TEST_F(MainWindowFixture, the_target_game_items_follow_a_dna3_genome)
{
    Open(Genome3());
    EXPECT_TRUE(UpdateOf(*window, 6056).first);
    // The command changes the genome's target and the status bar follows at once.
    RunCommand(*window, 6057);
    EXPECT_EQ(window->GetGenome()->GetTargetGame(), TargetGame::CreaturesAdventures);
    EXPECT_EQ(window->GetStatusBar()->GetStatusText(0), "DNA3 (Creatures Adventures) | Genome: norn");
    Open(Genome1());
    EXPECT_FALSE(UpdateOf(*window, 6056).first);
}

// Reads the tab names from the dialog handed to the answer and compares them as one string, so the
// order counts too.
TEST_F(MainWindowFixture, tools_options_opens_the_preferences_with_its_seven_tabs)
{
    wxString pages;
    prompt.AnswerDialog(
        [&pages](wxDialog& dialog)
        {
            // Looks at the direct children only, so the notebook has to lie right on the dialog.
            for (wxWindow* child : dialog.GetChildren())
            {
                if (auto* notebook = dynamic_cast<wxNotebook*>(child))
                {
                    for (std::size_t page = 0; page < notebook->GetPageCount(); ++page)
                        pages += notebook->GetPageText(page) + ";";
                }
            }
            // Cancel, so opening the dialog leaves the preferences unchanged.
            return wxID_CANCEL;
        });
    RunCommand(*window, 6058);
    EXPECT_EQ(prompt.dialogTitles, (std::vector<wxString>{"Preferences"}));
    EXPECT_EQ(pages, "General;User Interface;Default Headers;Gene Colors;Keyboard Shortcuts;Advanced;Paths;");
}

// Follows a shortcut from the key press through OK to the menu label, the saved preferences and
// back to the default.
TEST_F(MainWindowFixture, a_shortcut_changed_in_the_preferences_works_in_the_menu_at_once)
{
    prompt.AnswerDialog(
        [](wxDialog& dialog)
        {
            auto& preferences = dynamic_cast<PreferencesDialog&>(dialog);
            wxButton* button = preferences.GetShortcutButton("file.open");
            // The click makes the button wait for a key; the next key the dialog receives becomes
            // the shortcut.
            wxCommandEvent click(wxEVT_BUTTON, button->GetId());
            click.SetEventObject(button);
            button->ProcessWindowEvent(click);
            wxKeyEvent key(wxEVT_CHAR_HOOK);
            key.m_keyCode = WXK_F6;
            // Called directly, because a made-up key event does not come from the keyboard and has
            // no focused window to arrive at.
            preferences.OnCharHook(key);
            wxCommandEvent ok;
            preferences.OnOK(ok);
            return wxID_OK;
        });
    RunCommand(*window, 6058);
    // wxWidgets keeps the shortcut in the item's label behind a tab, so the text after the tab is
    // what the menu uses.
    EXPECT_EQ(window->GetMenuBar()->FindItem(6003)->GetItemLabel().AfterFirst('\t'), "F6");
    EXPECT_EQ(app.GetPreferences()->keybindings["file.open"], "F6");
    // Restores the binding in the registry and then in the preferences; done in one alone, the two
    // would disagree in later tests.
    KeybindingRegistry::Instance().SetAccelerator("file.open", "Ctrl+O");
    KeybindingRegistry::Instance().SaveToPreferences(*app.GetPreferences());
}

// Ticks a single field in the dialog, so that field is written to all three genes and goes into
// one undo step.
TEST_F(MainWindowFixture, reset_headers_changes_the_ticked_field_of_every_gene_in_one_step)
{
    Open(Genome3("three.gen", 3));
    prompt.AnswerDialog(
        [](wxDialog& dialog)
        {
            auto& headers = dynamic_cast<BulkHeaderEditDialog&>(dialog);
            EXPECT_EQ(headers.GetTitle(), "Reset All Headers (3 genes)");
            wxCheckBox* sex = headers.GetFieldCheckBox(BulkHeaderEditDialog::SexField);
            // A field is applied only when its box is ticked, so choosing a value alone would not
            // be enough.
            sex->SetValue(true);
            headers.GetSexButton(1)->SetValue(true);
            // Apply makes the change itself and answers whether it could; the returned OK only
            // closes the question.
            EXPECT_TRUE(headers.Apply());
            return wxID_OK;
        });
    RunCommand(*window, 6059);
    // The mask 24 keeps the two bits for sex. Choice 1 is stored shifted up by three, and 1
    // shifted by 3 is 8.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(window->GetGenome()->GetGene(i)->GetFlags() & 24, 8);
    EXPECT_EQ(window->GetCommandHistory()->GetUndoLabel(), "Undo Edit 3 gene headers");
}

namespace
{

// Mutates by dropping the last gene; the previews answer from a script.
class ScriptedMutator final : public GenomeMutator
{
public:
    // Puts itself in the place of the real mutator as long as it lives and takes itself out in the
    // destructor, so two must not overlap.
    ScriptedMutator() { SetGenomeMutatorForTesting(this); }
    ~ScriptedMutator() override { SetGenomeMutatorForTesting(nullptr); }

    bool AskParameters(wxWindow*, const Genome&, const std::vector<std::size_t>& selectedGenes,
                       bool preferSelectedGenes, bool offerSavedGenome, const wxString&,
                       MutationChoice& choice) override
    {
        // Records what the window passed in, and then agrees to run without showing a dialog.
        selection = selectedGenes;
        preferred = preferSelectedGenes;
        offered = offerSavedGenome;
        choice.startFromSavedGenome = startFromSavedGenome;
        return true;
    }
    MutationResult Run(const MutationContext& context, const MutationParameters&, Genome& mutated) override
    {
        // Counted before the scripted error, so a failed run counts as well.
        ++runs;
        if (!runError.empty())
        {
            MutationResult failed;
            failed.error = runError;
            return failed;
        }
        GenomeReader reader;
        // Starts from the bytes in the context and not from the open genome, so the result shows
        // which of the two images the window handed over.
        EXPECT_TRUE(reader.LoadFromBytes(context.savedBytes, mutated));
        // Needs at least one gene, as the unsigned count would wrap round below zero.
        mutated.RemoveGene(mutated.GetGeneCount() - 1);
        GeneticErrorList errors;
        // One made-up error, so a test can see the error list arrive with the mutation and go
        // again with the undo.
        errors.Add(0, "Creature", "Genus", GeneticError{});
        mutated.SetGeneticErrors(errors);
        MutationResult result;
        // An invented total that appears in the undo label as "(3 mutations)"; it has nothing to
        // do with the one gene removed.
        result.totalMutations = 3;
        return result;
    }
    PreviewChoice Preview(wxWindow*, const MutationResult&, std::size_t) override
    {
        // Takes the answers from the front, one for each preview. The list must not run out, since
        // front() on an empty vector is undefined.
        const PreviewChoice answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }

    int runs = 0;
    std::vector<PreviewChoice> answers;
    bool startFromSavedGenome = false;
    // When not empty, each run fails with this text and leaves the genome it was given untouched.
    std::string runError;
    std::vector<std::size_t> selection;
    bool preferred = false;
    bool offered = false;
};

// The engine's own dialogs and runs, seeded so that every test run sees the same mutations, each
// run's count kept.
class CountingMutator final : public GenomeMutator
{
public:
    // Replaces only the run itself; the parameter and preview dialogs remain those of the base
    // class.
    CountingMutator() { SetGenomeMutatorForTesting(this); }
    ~CountingMutator() override { SetGenomeMutatorForTesting(nullptr); }

    MutationResult Run(const MutationContext& context, const MutationParameters& parameters,
                       Genome& mutated) override
    {
        // The number of earlier runs is part of the seed, so each run mutates differently while
        // the whole series repeats exactly.
        const MutationSeed seed{static_cast<std::uint32_t>(counts.size()), 51};
        MutationResult result = MutateGenomeBytes(context, parameters, mutated, seed);
        // Kept for each run, because the undo label must name the count of the accepted run and
        // not a sum.
        counts.push_back(result.totalMutations);
        return result;
    }

    std::vector<int> counts;
};

// Makes an answer that presses one button of a dialog without running its modal loop.
ScriptedPrompt::DialogAnswer PressButton(int id)
{
    return [id](wxDialog& dialog) -> int
    {
        wxWindow* button = dialog.FindWindow(id);
        EXPECT_NE(button, nullptr) << id;
        // The expectation above does not stop the function, so a missing button ends in Cancel and
        // not in a null pointer.
        if (!button)
            return wxID_CANCEL;
        wxCommandEvent press(wxEVT_BUTTON, id);
        press.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(press);
        // The button's handler has set the return code by now, so the caller gets what a user's
        // click would have given.
        return dialog.GetReturnCode();
    };
}

} // namespace

// Runs a cancelled series and then an accepted one. Nothing reaches the genome until a preview is
// accepted.
TEST_F(MainWindowFixture, a_mutation_is_previewed_until_accepted_and_undone_in_one_step)
{
    Open(Genome3("norn.gen", 4));
    ScriptedMutator mutator;
    using Choice = GenomeMutator::PreviewChoice;
    // Each Try Again asks for a new run, so three of them and the first run make four.
    mutator.answers = {Choice::TryAgain, Choice::TryAgain, Choice::TryAgain, Choice::Cancel};
    RunCommand(*window, 6064);
    EXPECT_EQ(mutator.runs, 4);
    EXPECT_EQ(window->GetGenome()->GetGeneCount(), 4u);
    EXPECT_FALSE(window->GetCommandHistory()->CanUndo());
    // Four runs and a cancel leave no trace: not the modified mark either.
    EXPECT_FALSE(window->GetGenome()->IsModified());

    mutator.answers = {Choice::Accept};
    RunCommand(*window, 6064);
    // The scripted run drops one gene of four.
    EXPECT_EQ(window->GetGenome()->GetGeneCount(), 3u);
    EXPECT_EQ(window->GetGenome()->GetGeneticErrors().GetTotalCount(), 1);
    EXPECT_EQ(window->GetCommandHistory()->GetUndoLabel(), "Undo Mutate Genome (3 mutations)");
    EXPECT_EQ(window->GetTitle(), TitleOf(*window, " norn*"));
    window->GetCommandHistory()->Undo();
    EXPECT_EQ(window->GetGenome()->GetGeneCount(), 4u);
    // The undo brings back the error list of the old genome together with its genes.
    EXPECT_EQ(window->GetGenome()->GetGeneticErrors().GetTotalCount(), 0);
}

// The choice to start from the saved file is offered only while the open genome has unsaved edits.
// The gene counts tell which image was used.
TEST_F(MainWindowFixture, a_mutation_starts_from_the_saved_genome_only_when_it_has_unsaved_edits)
{
    const std::string path = Genome3("norn.gen", 4);
    Open(path);
    ScriptedMutator mutator;
    using Choice = GenomeMutator::PreviewChoice;
    // Chosen by the script in both rounds, though the first offers no such choice.
    mutator.startFromSavedGenome = true;
    mutator.answers = {Choice::Cancel};
    RunCommand(*window, 6064);
    EXPECT_FALSE(mutator.offered);

    // With unsaved edits the run starts from the six genes on disk, not the four open ones.
    WriteGenomeFile(path, C3(), 6);
    // Marks the genome as edited without editing it; the mark alone decides whether the choice is
    // offered.
    window->GetGenome()->SetModified(true);
    mutator.answers = {Choice::Accept};
    RunCommand(*window, 6064);
    EXPECT_TRUE(mutator.offered);
    // The file's six genes less the one the run drops give five; from the four open genes it would
    // have been three.
    EXPECT_EQ(window->GetGenome()->GetGeneCount(), 5u);
    window->GetCommandHistory()->Undo();
    // The undo goes back to the four genes that were open, not to the six in the file.
    EXPECT_EQ(window->GetGenome()->GetGeneCount(), 4u);

    // A saved file that no longer reads is reported, and nothing runs.
    {
        // Lives in a block of its own, so the stream is flushed and closed before the command
        // reads the file.
        std::ofstream broken(path, std::ios::binary | std::ios::trunc);
        broken << "not a genome";
    }
    prompt.Answer(PromptAnswer::Ok);
    // Remembered, so that the check shows that no further run was made.
    const int runs = mutator.runs;
    RunCommand(*window, 6064);
    EXPECT_EQ(mutator.runs, runs);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Error");
    // Only the start is compared, because the reader's own reason follows it.
    EXPECT_TRUE(prompt.messages[0].text.StartsWith("Failed to reload genome from disk:\n"));
    EXPECT_EQ(prompt.messages[0].icon, PromptIcon::Error);
    EXPECT_EQ(window->GetGenome()->GetGeneCount(), 4u);
}

// Two failures at different points: a run that reports an error, and a genome that cannot be
// turned into an image, so that no run takes place.
TEST_F(MainWindowFixture, a_mutation_that_cannot_start_or_run_says_why_and_changes_nothing)
{
    Open(Genome3("norn.gen", 3));
    ScriptedMutator mutator;
    mutator.runError = "The mutated genome didn't load: broken";
    prompt.Answer(PromptAnswer::Ok);
    RunCommand(*window, 6064);
    EXPECT_EQ(mutator.runs, 1);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Mutate Genome");
    EXPECT_EQ(prompt.messages[0].text, "The mutated genome didn't load: broken");
    EXPECT_EQ(prompt.messages[0].icon, PromptIcon::Error);

    // A genome with no genes gives no image to mutate.
    const std::string empty = folder.File("empty.gen");
    {
        // The file signature followed directly by the end mark: a file that opens and holds no
        // genes.
        std::ofstream file(empty, std::ios::binary);
        file << "dna3gend";
    }
    Open(empty);
    ASSERT_EQ(window->GetGenome()->GetGeneCount(), 0u);
    // The expected reason is taken from the writer itself, so its wording is not repeated here.
    std::string writerError;
    SerializeGenomeDNA(*window->GetGenome(), &writerError);
    prompt.Answer(PromptAnswer::Ok);
    RunCommand(*window, 6064);
    // Still one, from the first half: the second command stopped before the run.
    EXPECT_EQ(mutator.runs, 1);
    ASSERT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(prompt.messages[1].caption, "Mutate Genome");
    EXPECT_EQ(prompt.messages[1].text,
              "Brannock could not prepare the genome for mutation.\n\n" + wxString::FromUTF8(writerError));
    EXPECT_FALSE(window->GetCommandHistory()->CanUndo());
}

// Both ways in pass the selection along; they differ in whether the dialog should start with it
// preferred.
TEST_F(MainWindowFixture, mutating_from_the_gene_list_prefers_its_selection)
{
    Open(Genome3("norn.gen", 4));
    ScriptedMutator mutator;
    using Choice = GenomeMutator::PreviewChoice;
    window->ShowGeneAt(1);
    GeneList(*window).SelectGenes({1, 3}, false);
    // Two answers, as each of the two commands below leads to one preview.
    mutator.answers = {Choice::Cancel, Choice::Cancel};
    window->MutateGenome(true);
    EXPECT_EQ(mutator.selection, (std::vector<std::size_t>{1, 3}));
    EXPECT_TRUE(mutator.preferred);
    RunCommand(*window, 6064);
    EXPECT_EQ(mutator.selection, (std::vector<std::size_t>{1, 3}));
    EXPECT_FALSE(mutator.preferred);
}

// Uses the real engine and its dialogs on a genome of each generation. The exact bytes before and
// after show that cancelling changes nothing and that undo restores everything.
TEST_F(MainWindowFixture, a_fixture_genome_of_each_generation_mutates_through_the_dialogs_and_undoes)
{
    for (const char* name : {"genomes/c1-mum1.gen", "genomes/c2-export.gen", "genomes/c3-lilo.gen"})
    {
        SCOPED_TRACE(name);
        BRANNOCK_REQUIRE_FIXTURE(path, name);
        Open(path.string());
        // The serialized bytes are the yardstick for "unchanged" throughout this round.
        const ByteVector before = SerializeGenomeDNA(*window->GetGenome());
        // Made anew for each file, so its counts and with them the seeds start from zero each
        // time.
        CountingMutator mutator;

        // Cancel in the parameter dialog runs nothing; Cancel in the preview changes nothing.
        prompt.AnswerDialog(PressButton(wxID_CANCEL));
        RunCommand(*window, 6064);
        // OK starts the first run, the preview's 6002 asks for a second, and Cancel gives it up:
        // two runs in all.
        prompt.AnswerDialog(PressButton(wxID_OK));
        prompt.AnswerDialog(PressButton(6002));
        prompt.AnswerDialog(PressButton(wxID_CANCEL));
        RunCommand(*window, 6064);
        EXPECT_EQ(mutator.counts.size(), 2u);
        EXPECT_EQ(SerializeGenomeDNA(*window->GetGenome()), before);
        EXPECT_FALSE(window->GetCommandHistory()->CanUndo());
        EXPECT_FALSE(window->GetGenome()->IsModified());

        // One OK and two further tries make three runs, so the total goes from 2 to 5; 6001 then
        // accepts the last one.
        prompt.AnswerDialog(PressButton(wxID_OK));
        prompt.AnswerDialog(PressButton(6002));
        prompt.AnswerDialog(PressButton(6002));
        prompt.AnswerDialog(PressButton(6001));
        RunCommand(*window, 6064);
        ASSERT_EQ(mutator.counts.size(), 5u);
        EXPECT_TRUE(prompt.AllAnswersUsed());
        EXPECT_EQ(prompt.dialogTitles.back(), "Mutation Preview");
        // The count of the accepted run alone.
        const int accepted = mutator.counts.back();
        EXPECT_EQ(window->GetCommandHistory()->GetUndoLabel(),
                  wxString::Format("Undo Mutate Genome (%d mutations)", accepted));
        EXPECT_TRUE(window->GetGenome()->IsModified());
        const ByteVector after = SerializeGenomeDNA(*window->GetGenome());
        int differing = 0;
        // Compares as far as both images reach, so that neither is read past its end.
        for (std::size_t k = 0; k < std::min(before.size(), after.size()); ++k)
            differing += before[k] != after[k] ? 1 : 0;
        // Each mutation shows as one differing byte. This holds because the fixed seeds give the
        // same result each time, with no two mutations on one byte.
        EXPECT_EQ(differing, accepted);

        window->GetCommandHistory()->Undo();
        EXPECT_EQ(SerializeGenomeDNA(*window->GetGenome()), before);
        EXPECT_FALSE(window->GetCommandHistory()->CanUndo());
        prompt.dialogTitles.clear();
        // The next file opens without asking about the modified one.
        window->GetGenome()->SetModified(false);
    }
}

// GTK fires the accelerators of menu items it shows disabled: on another page none may touch the
// genes selected on the hidden gene list.
TEST_F(MainWindowFixture, gene_commands_do_nothing_while_another_page_is_shown)
{
    Open(Genome3("norn.gen", 4));
    window->ShowGeneAt(1);
    RunCommand(*window, 6037);
    // Gene 1 remains selected on the list that is now hidden, so a command that ignored the page
    // would find a target.
    window->GetNotebook()->SetSelection(0);
    for (int id : {6036, 6038, 6039, 6040, 6041, 6042, 6044, 6045, 6046, 6047, 6048})
    {
        SCOPED_TRACE(id);
        RunCommand(*window, id);
        // A command might also act later through a queued event, so the queue is emptied before
        // the checks.
        FlushPendingWork();
        EXPECT_EQ(window->GetGenome()->GetGeneCount(), 4u);
        EXPECT_FALSE(window->GetCommandHistory()->CanUndo());
        EXPECT_TRUE(prompt.messages.empty());
    }

    // On the gene list itself Cut still cuts.
    window->ShowGeneEditorPage();
    // The same command that did nothing above takes a gene here, 4 to 3, which shows that the page
    // made the difference.
    RunCommand(*window, 6036);
    EXPECT_EQ(window->GetGenome()->GetGeneCount(), 3u);
}

// The names are in a table shared by the application and not in the genome, so no genome change
// tells the list to redraw.
TEST_F(MainWindowFixture, changed_chemical_names_show_on_the_gene_list_of_an_unchanged_genome)
{
    Open(WriteGenes(folder.File("receptor.gen"), {{1, 0}}));
    window->ShowGeneEditorPage();
    const Genome& genome = *window->GetGenome();
    const int chemical = dynamic_cast<const ReceptorGene&>(*genome.GetGene(0)).GetChemical();
    // A reference into the shared table: assigning to it renames the chemical for the whole
    // application.
    std::string& name = VersionNameDataStore::Instance()
                            .GetChemicalNames(genome.GetGameVersion())
                            .at(static_cast<std::size_t>(chemical));
    // A copy and not a reference, as the original is about to be overwritten.
    const std::string kept = name;
    const wxString before = GeneList(*window).GetList()->GetItemText(0, GeneListColumn::Type);
    name = "Zorbium";
    window->RefreshGeneListNames();
    const wxString after = GeneList(*window).GetList()->GetItemText(0, GeneListColumn::Type);
    // Put back before the expectations, so that the table is right again whatever they find.
    name = kept;
    EXPECT_NE(before.find(wxString::FromUTF8(kept)), wxString::npos) << before;
    EXPECT_NE(after.find("(Zorbium)"), wxString::npos) << after;
}

// A save that fails reports itself, and the window adds no success box to it.
TEST_F(MainWindowFixture, the_file_menu_saves_a_name_list_or_shows_only_its_error)
{
    // The folders the saved lists go to during this test.
    DataFolders folders;
    // Drops names left over from earlier tests, so that they are read again from these folders.
    VersionNameDataStore::Instance().Reset();
    Open(Genome3());
    const struct
    {
        int id;
        const char* caption;
        const char* text;
        // The place the list is expected at, and with saved below whether a regular file must be
        // there afterwards.
        fs::path file;
        bool saved;
    } cases[] = {
        {6006, "Save Chemical List", "Chemical list saved successfully.", folders.User("C3", "chemicals.txt"),
         true},
        {6009, "Error", "Failed to save neuron names to file.", folders.User("C3", "neuron_names.txt"),
         false},
    };
    // A folder where the neuron names should go makes their write fail.
    const ScopedNeuronNames names(C3(), "verb", {{0, "three"}});
    // The directory takes the very name of the file, so opening it for writing fails.
    fs::create_directories(folders.User("C3", "neuron_names.txt"));
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.id);
        prompt.messages.clear();
        prompt.Answer(PromptAnswer::Ok, entry.text);
        RunCommand(*window, entry.id);
        // Exactly one message: either the report of success or the error, never both.
        ASSERT_EQ(prompt.messages.size(), 1u);
        EXPECT_EQ(prompt.messages[0].caption, entry.caption);
        EXPECT_EQ(prompt.messages[0].text, entry.text);
        // False for a directory, so the case that fails is not mistaken for a saved file.
        EXPECT_EQ(fs::is_regular_file(entry.file), entry.saved);
    }
    // The failed save leaves the names marked as changed; the mark is cleared so that it does not
    // reach other tests.
    NeuronNamesRegistry::Instance().ClearModified(C3());
    VersionNameDataStore::Instance().Reset();
}

// On a page without a search of its own Find shows the gene list with its filter bar, or takes a
// shown one away with its filter; on the gene list it only puts the focus into the filter.
TEST_F(MainWindowFixture, find_elsewhere_toggles_the_gene_filter_and_on_the_gene_list_only_focuses_it)
{
    Open(Genome3("norn.gen", 4));
    wxNotebook* notebook = window->GetNotebook();
    GeneEditorPanel& list = GeneList(*window);
    const struct
    {
        const char* name;
        PanelKind from;
        bool filtered;
        const char* filterAfter;
    } cases[] = {
        {"Neurology, no filter bar", PanelKind::Neurology, false, ""},
        {"Neurology, a filter", PanelKind::Neurology, true, ""},
        {"Gene Editor, a filter", PanelKind::GeneEditor, true, "zzz"},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        window->ShowGeneEditorPage();
        // Sets the starting state whatever the case before left behind: a filter brings its bar
        // along, and a bar without a filter is toggled away.
        if (entry.filtered)
            list.SetFilterQuery("zzz");
        else if (list.IsFilterBarShown())
            list.ToggleFilterBar();
        ASSERT_EQ(list.IsFilterBarShown(), entry.filtered);
        // FindPage gives the page's index, which SetSelection needs as an unsigned number.
        notebook->SetSelection(static_cast<std::size_t>(notebook->FindPage(window->GetPage(entry.from))));
        RunCommand(*window, IdEditFind);
        EXPECT_EQ(notebook->GetCurrentPage(), &list);
        // Shown after Find if it was hidden before, or if Find was used on the gene list. The
        // second case, filtered and from Neurology, is the one where it goes away.
        EXPECT_EQ(list.IsFilterBarShown(), !entry.filtered || entry.from == PanelKind::GeneEditor);
        EXPECT_EQ(list.GetFilterInForce(), entry.filterAfter);
    }
}

// The prompt records the data for the about box instead of showing it, so the test can read it
// field by field.
TEST_F(MainWindowFixture, about_shows_the_toolkit_about_box_with_name_version_and_description)
{
    RunCommand(*window, wxID_ABOUT);
    ASSERT_EQ(prompt.aboutBoxes.size(), 1u);
    const wxAboutDialogInfo& info = prompt.aboutBoxes[0];
    EXPECT_EQ(info.GetName(), "Brannock");
    EXPECT_EQ(info.GetVersion(), "1.9.19");
    EXPECT_FALSE(info.GetDescription().empty());
    // The platform's simple about box cannot show a web site or a licence everywhere, so neither
    // may be set.
    EXPECT_FALSE(info.HasWebSite());
    EXPECT_FALSE(info.HasLicence());
    EXPECT_TRUE(prompt.messages.empty());
}

namespace
{

// Genus, then receptors with IDs 1 and 5.
std::string WriteReceptors(const std::string& path)
{
    // Three genes in all, with the receptors at positions 1 and 2; the tests below rely on these
    // positions.
    Genome genome;
    genome.SetGameVersion(C3());
    genome.AddGene(CreateGene(2, 1));
    for (int id : {1, 5})
    {
        auto gene = CreateGene(1, 0);
        // The factory does not number the genes, so the IDs that tell the two receptors apart are
        // set here.
        gene->SetId(static_cast<std::uint8_t>(id));
        genome.AddGene(std::move(gene));
    }
    WriteGenomeFile(path, genome);
    return path;
}

int ChemicalAt(const Genome& genome, std::size_t position)
{
    const auto* receptor = dynamic_cast<const ReceptorGene*>(genome.GetGene(position));
    // The cast gives null when the gene is of another type, and -1 then matches no chemical a test
    // expects.
    return receptor ? receptor->GetChemical() : -1;
}

wxSearchCtrl* SearchFieldOf(wxWindow* page)
{
    // Takes the first search field in the page's window tree, or null if there is none.
    for (wxWindow* child : Descendants(page))
        if (auto* field = dynamic_cast<wxSearchCtrl*>(child))
            return field;
    return nullptr;
}

bool HasFocus(wxWindow* window)
{
    wxWindow* focus = wxWindow::FindFocus();
    // A search control may hold its text field as a child window, and that child then has the
    // focus, so descendants count as well.
    return focus && (focus == window || window->IsDescendant(focus));
}

} // namespace

// Cut, Copy, Paste and Select All work on the text of a focused field and leave the genes alone;
// without one they go to the gene list.
TEST_F(MainWindowFixture, text_commands_go_to_the_focused_field_and_else_to_the_gene_list)
{
    // Replaces the system clipboard for this test, so nothing the user or another program copies
    // gets in between.
    ScopedMemoryClipboard system;
    Open(WriteReceptors(folder.File("receptors.gen")));
    window->ShowGeneAt(1);
    GeneEditorPanel& list = GeneList(*window);
    // Opens the filter and puts the focus into it; gene 1 stays selected, so a command that went
    // astray would show.
    list.FocusFilterBar();
    wxSearchCtrl* field = SearchFieldOf(&list);
    ASSERT_NE(field, nullptr);
    if (!RunEventsUntil([field] { return HasFocus(field); }))
        GTEST_SKIP() << "the display gives no keyboard focus";
    // ChangeValue sends no text event, so the word does not filter the list and the gene selection
    // is not disturbed.
    field->ChangeValue("sensor");

    RunCommand(*window, IdEditSelectAll);
    long from = 0, to = 0;
    field->GetSelection(&from, &to);
    // "sensor" has six characters, so the whole text runs from 0 to 6.
    EXPECT_EQ(std::make_pair(from, to), std::make_pair(0L, 6L));
    EXPECT_EQ(list.GetSelectedGeneIndices(), std::vector<std::size_t>{1});
    RunCommand(*window, IdEditCopy);
    // The copied text must not count as genes.
    EXPECT_FALSE(HasClipboardGenes());
    RunCommand(*window, IdEditCut);
    EXPECT_EQ(field->GetValue(), "");
    EXPECT_EQ(window->GetGenome()->GetGeneCount(), 3u);
    RunCommand(*window, IdEditPaste);
    // The paste may be finished by a later event, so its text is waited for.
    EXPECT_TRUE(RunEventsUntil([field] { return field->GetValue() == "sensor"; })) << field->GetValue();
    // All the editing so far took place in the field; the genome has nothing to undo.
    EXPECT_FALSE(window->GetCommandHistory()->CanUndo());

    // From here on the focus is on the list, and the same commands mean genes.
    list.GetList()->SetFocus();
    ASSERT_TRUE(RunEventsUntil([&list] { return HasFocus(list.GetList()); }));
    RunCommand(*window, IdEditSelectAll);
    EXPECT_EQ(list.GetSelectedGeneIndices(), (std::vector<std::size_t>{0, 1, 2}));
    list.SelectGenes({2}, false);
    RunCommand(*window, IdEditCopy);
    ASSERT_TRUE(HasClipboardGenes());
    EXPECT_EQ(GetClipboardGenes().genes.size(), 1u);
    RunCommand(*window, IdEditCut);
    // One of the three genes is cut, where the cut in the field left all three.
    EXPECT_EQ(window->GetGenome()->GetGeneCount(), 2u);
    // A cut gene's paste asks where it goes.
    wxString asked;
    prompt.AnswerDialog(
        [&asked](wxDialog& dialog)
        {
            // The title is kept and checked after the command, which also fails if no dialog came
            // up at all.
            asked = dialog.GetTitle();
            return static_cast<int>(wxID_CANCEL);
        });
    RunCommand(*window, IdEditPaste);
    EXPECT_EQ(asked, "Choose Paste Location");
}

// The four paste variants go to the gene list even while a text field has the focus.
TEST_F(MainWindowFixture, each_paste_variant_of_the_edit_menu_pastes_genes_its_own_way)
{
    ScopedMemoryClipboard system;
    Open(WriteReceptors(folder.File("receptors.gen")));
    // A separate genome, so the gene to be pasted does not come from the one it goes into.
    Genome source;
    source.SetGameVersion(C3());
    auto copied = CreateGene(1, 0);
    // The same ID as the receptor at position 1, which is what a paste that replaces matching
    // genes looks for.
    copied->SetId(1);
    // Marks the pasted gene, so it can be recognised by its chemical wherever it lands.
    dynamic_cast<ReceptorGene&>(*copied).SetChemical(42);
    source.AddGene(std::move(copied));
    const struct
    {
        int id;
        std::vector<std::size_t> selected;
        std::size_t count;
        // Replacing by match hits position 1 although gene 2 is selected; replacing the selection
        // hits 2. Pasted as new the gene goes to the end, position 3, and after selected gene 1 it
        // goes to 2.
        std::size_t pastedAt;
        const char* undo;
    } cases[] = {
        {IdEditPasteReplace, {2}, 3, 1, "Undo Paste and Replace Matching Genes"},
        {IdEditPasteReplaceSelected, {2}, 3, 2, "Undo Paste and Replace Selected Genes"},
        {IdEditPasteAsNew, {1}, 4, 3, "Undo Insert Gene"},
        {IdEditPasteAfterSelection, {1}, 4, 2, "Undo Insert Gene"},
    };
    GeneEditorPanel& list = GeneList(*window);
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.id);
        window->ShowGeneEditorPage();
        // Filled again for each case, so a paste does not depend on what the one before did with
        // the clipboard.
        CopyGenesToClipboard({0}, &source, false);
        list.SelectGenes(entry.selected, false);
        // Puts the focus into a text field, where a plain Paste would insert text.
        list.FocusFilterBar();
        RunCommand(*window, entry.id);
        const Genome& genome = *window->GetGenome();
        EXPECT_EQ(genome.GetGeneCount(), entry.count);
        EXPECT_EQ(ChemicalAt(genome, entry.pastedAt), 42);
        EXPECT_EQ(window->GetCommandHistory()->GetUndoLabel(), entry.undo);
        // Brings back the three genes, so every case starts from the same genome; the check after
        // it shows that the paste was a single step.
        window->GetCommandHistory()->Undo();
        EXPECT_FALSE(window->GetCommandHistory()->CanUndo());
    }
}

// Delete and both batch edits act on the genes selected on the gene list.
TEST_F(MainWindowFixture, delete_and_the_batch_edits_of_the_edit_menu_act_on_the_selected_genes)
{
    Open(WriteReceptors(folder.File("receptors.gen")));
    window->ShowGeneEditorPage();
    GeneEditorPanel& list = GeneList(*window);
    const Genome& genome = *window->GetGenome();
    // Unique IDs are read first, since the dialogs are found by them.
    const std::uint64_t first = genome.GetGene(1)->GetUniqueID();
    const std::uint64_t second = genome.GetGene(2)->GetUniqueID();
    const auto tickBoxes = [](wxWindow* dialog)
    {
        std::size_t count = 0;
        // Adds 1 for each descendant that is a tick box, as the comparison converts to 0 or 1.
        for (wxWindow* child : Descendants(dialog))
            count += dynamic_cast<wxCheckBox*>(child) != nullptr;
        return count;
    };
    std::size_t boxes[2] = {};
    for (int id : {IdEditBatchEditAll, IdEditBatchEditSelective})
    {
        SCOPED_TRACE(id);
        list.SelectGenes({1, 2}, false);
        RunCommand(*window, id);
        wxWindow* batch = window->GetGeneDialogs()->FindDialog(first);
        ASSERT_NE(batch, nullptr);
        // One dialog serves both genes, so it has to be found under either ID.
        EXPECT_EQ(window->GetGeneDialogs()->FindDialog(second), batch);
        EXPECT_TRUE(batch->GetLabel().EndsWith("Batch Edit 2 Genes - Biochemistry: Receptor"))
            << batch->GetLabel();
        // The comparison serves as the index: 0 for the batch edit of all fields, 1 for the
        // selective one.
        boxes[id == IdEditBatchEditSelective] = tickBoxes(batch);
        // Closed before the next round, so the dialog found there is the new one.
        window->GetGeneDialogs()->CloseAll();
    }
    // Only the selective batch offers a box for each field.
    EXPECT_GT(boxes[1], boxes[0]);

    list.SelectGenes({1, 2}, false);
    prompt.Answer(PromptAnswer::Yes, "Delete 2 selected genes?");
    RunCommand(*window, IdEditDelete);
    // Only the gene at position 0 remains of three, and both deletions go into one undo step.
    EXPECT_EQ(genome.GetGeneCount(), 1u);
    EXPECT_EQ(window->GetCommandHistory()->GetUndoLabel(), "Undo Delete Multiple Genes");
}

// Find on the poses and chemicals pages shows their own search, and a second Find hides it.
TEST_F(MainWindowFixture, find_on_a_name_list_page_shows_and_hides_its_own_search)
{
    Open(Genome3());
    wxNotebook* notebook = window->GetNotebook();
    for (PanelKind kind : {PanelKind::Poses, PanelKind::Biochemistry})
    {
        SCOPED_TRACE(static_cast<int>(kind));
        wxWindow* page = window->GetPage(kind);
        ASSERT_NE(page, nullptr);
        notebook->SetSelection(static_cast<std::size_t>(notebook->FindPage(page)));
        wxSearchCtrl* search = SearchFieldOf(page);
        // Each of these pages has to have a search field of its own, even while it is hidden.
        ASSERT_NE(search, nullptr);
        // The field lies on a bar, and the bar is what is shown and hidden, so the parent is
        // asked.
        ASSERT_FALSE(search->GetParent()->IsShown());
        RunCommand(*window, IdEditFind);
        EXPECT_TRUE(search->GetParent()->IsShown());
        EXPECT_EQ(notebook->GetCurrentPage(), page);
        RunCommand(*window, IdEditFind);
        EXPECT_FALSE(search->GetParent()->IsShown());
        // Find must not reach through to the gene list's filter from a page that has its own
        // search.
        EXPECT_FALSE(GeneList(*window).IsFilterBarShown());
    }
}

namespace
{

// Takes only a dialog whose parent belongs to the given window, as several main windows may have
// one open, and passes over those about to be deleted. Gives null if there is none.
NewGeneDialog* OpenNewGeneDialogOf(const MainWindow& window)
{
    for (wxWindow* topLevel : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<NewGeneDialog*>(topLevel);
            dialog && !dialog->IsBeingDeleted() && wxGetTopLevelParent(dialog->GetParent()) == &window)
            return dialog;
    return nullptr;
}

// The first open dialog of the type, whichever window it belongs to, or null. Good enough where a
// test opens one at a time.
template <typename Dialog> Dialog* OpenDialogOf()
{
    for (wxWindow* topLevel : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<Dialog*>(topLevel); dialog && !dialog->IsBeingDeleted())
            return dialog;
    return nullptr;
}

// Picks the type in the dialog's list, clicks Create and takes the name it offers.
void CreateThrough(ScriptedPrompt& prompt, NewGeneDialog& dialog, int type, int subtype)
{
    // Queued before the click, because Create asks for the name while it is handled.
    prompt.AnswerDialog(
        [](wxDialog& asked)
        {
            EXPECT_EQ(asked.GetTitle(), "Name Gene");
            return static_cast<int>(wxID_OK);
        });
    const auto& types = dialog.GetGeneTypes();
    // Searches by type and subtype, so the test does not depend on where the dialog lists the
    // gene.
    const auto entry = std::find_if(types.begin(), types.end(),
                                    [&](const NewGeneTypeEntry& candidate)
                                    { return candidate.type == type && candidate.subtype == subtype; });
    // Ends the helper if the type is missing, before the end position could be used as a
    // selection.
    ASSERT_NE(entry, types.end());
    // The list shows the types in the order of GetGeneTypes, so the distance from the start is the
    // index to select.
    ChoiceControlUtils::SetSelection(dynamic_cast<wxControl*>(dialog.GetTypeChoice()),
                                     static_cast<int>(entry - types.begin()));
    ClickButton(*dynamic_cast<wxButton*>(dialog.FindWindow(NewGeneDialog::CreateId)));
}

} // namespace

// The refusal comes as a message, and no dialog is left open behind it.
TEST_F(MainWindowFixture, new_gene_without_a_genome_says_to_open_one_first)
{
    window->ShowGeneEditorPage();
    prompt.Answer(PromptAnswer::Ok, "Open a genome first.");
    RunCommand(*window, IdEditNewGene);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "No Genome");
    EXPECT_EQ(OpenNewGeneDialogOf(*window), nullptr);
}

// A created brain tract opens an editor the brain dialogs know of, and OK inserts it after the
// selected gene without a question; a brain organ's editor is no brain dialog's business.
TEST_F(MainWindowFixture, a_gene_made_in_the_new_gene_dialog_opens_its_editor_and_goes_in_on_ok)
{
    Open(WriteReceptors(folder.File("receptors.gen")));
    // The settings are saved as the application ends and read by the next test's.
    const OnScopeExit restoreMode{[this, kept = app.GetPreferences()->newGeneInsertionMode]
                                  { app.GetPreferences()->newGeneInsertionMode = kept; }};
    // Mode 1 inserts after the selection without asking, so gene 1 gives position 2 and no
    // message.
    app.GetPreferences()->newGeneInsertionMode = 1;
    window->ShowGeneAt(1);
    RunCommand(*window, IdEditNewGene);
    EXPECT_TRUE(prompt.messages.empty());
    NewGeneDialog* dialog = OpenNewGeneDialogOf(*window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetInsertPosition(), 2u);

    CreateThrough(prompt, *dialog, 0, 2);
    auto* tract = OpenDialogOf<BrainTractDialog>();
    ASSERT_NE(tract, nullptr);
    // The brain dialogs keep a key for each gene they have an editor for; the new tract counts
    // although it is in no genome yet.
    ASSERT_EQ(window->GetBrainDialogs()->GetGeneKeys().size(), 1u);
    // The brain dialogs know the tract is not in the genome yet: an edit leaves its editor open.
    const wxWeakRef<wxWindow> tractEditor(tract);
    // An unrelated edit, after which an editor whose gene is not found in the genome might be
    // closed.
    window->GetCommandHistory()->Execute(
        std::make_unique<RenameGeneCommand>(window->GetGenome(), 0, "Mother"));
    FlushPendingWork();
    ASSERT_TRUE(IsLiveTopLevelWindow(tractEditor.get()));
    // OK is what puts the gene in: three genes become four, with the tract at position 2 as the
    // dialog promised.
    ClickButton(*dynamic_cast<wxButton*>(tract->FindWindow(wxID_OK)));
    const Genome& genome = *window->GetGenome();
    ASSERT_EQ(genome.GetGeneCount(), 4u);
    EXPECT_TRUE(genome.GetGene(2)->HasTypeOf(GetGeneTypeInfo<BrainTractGene>()));
    EXPECT_EQ(window->GetCommandHistory()->GetUndoLabel(), "Undo Insert Gene");
    FlushPendingWork();

    // The new-gene dialog stays open after the first gene, so it is used again for the second.
    CreateThrough(prompt, *dialog, 0, 1);
    auto* organ = OpenDialogOf<BrainOrganDialog>();
    ASSERT_NE(organ, nullptr);
    EXPECT_TRUE(window->GetBrainDialogs()->GetGeneKeys().empty());
    // Destroyed without OK, so the organ never gets into the genome.
    organ->Destroy();
    dialog->Destroy();
}

namespace
{

// The toolkit keeps a list's row attribute protected; a member pointer formed in a derived class
// reaches it on any list.
struct RowAttributeReader : wxListCtrl
{
    // Naming the member through the derived class is what the access rules allow. The pointer's
    // type still belongs to the class that declares the member, so it can be used on an ordinary
    // list control.
    static constexpr auto RowAttr = &RowAttributeReader::OnGetItemAttr;
};

// The background the list gives the row as it draws it.
wxColour RowBackground(const wxListCtrl& list, long row)
{
    // A call through a pointer to a virtual member still reaches the override of the list's real
    // class, so this is the attribute used for drawing.
    const wxItemAttr* attr = (list.*RowAttributeReader::RowAttr)(row);
    // A list may give no attribute for a row; the default colour returned then answers false to
    // IsOk.
    return attr ? attr->GetBackgroundColour() : wxColour();
}

// A colour chosen in the picker as the user does: it shows the colour and says it changed.
void PickColour(wxColourPickerCtrl& picker, const wxColour& colour)
{
    // SetColour changes the picker without an event, so the dialog would not learn of it without
    // the one sent below.
    picker.SetColour(colour);
    wxColourPickerEvent changed(&picker, picker.GetId(), colour);
    picker.GetEventHandler()->ProcessEvent(changed);
}

} // namespace

// A colour picked in the preferences shows in the gene list only once applied; the tab's reset
// given up with Cancel leaves the colours as they were.
TEST_F(MainWindowFixture, gene_colours_reach_the_gene_list_on_apply_and_a_cancelled_reset_keeps_them)
{
    Preferences& settings = *app.GetPreferences();
    // The settings file outlives the test: what it changes goes back whatever happens.
    const OnScopeExit restore{
        [&settings, colours = settings.geneColors, colouring = settings.geneColoringEnabled]
        {
            settings.geneColors = colours;
            settings.geneColoringEnabled = colouring;
            settings.Save();
        }};
    // Rows carry a gene colour only while colouring is on, whatever the stored settings say.
    settings.geneColoringEnabled = true;
    settings.Save();
    Open(Genome3());
    window->ShowGeneEditorPage();
    const wxListCtrl& list = *GeneList(*window).GetList();
    const wxColour before = RowBackground(list, 0);
    // Without a valid colour to begin with, the comparisons below would prove nothing.
    ASSERT_TRUE(before.IsOk());
    // Two colours unlike each other, so the row shows whether it follows the last one applied or
    // the last one picked.
    const wxColour applied(11, 22, 33);
    const wxColour chosen(44, 55, 66);

    prompt.AnswerDialog(
        [&](wxDialog& dialog)
        {
            auto& preferences = dynamic_cast<PreferencesDialog&>(dialog);
            PickColour(*preferences.GetColourPicker("Genus"), applied);
            // Picked but not applied: the row still has its old colour.
            EXPECT_EQ(RowBackground(list, 0), before);
            ClickButton(*dynamic_cast<wxButton*>(dialog.FindWindow(wxID_APPLY)));
            EXPECT_EQ(RowBackground(list, 0), applied);
            PickColour(*preferences.GetColourPicker("Genus"), chosen);
            // The second pick does not show either, until OK applies it.
            EXPECT_EQ(RowBackground(list, 0), applied);
            ClickButton(*dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK)));
            // The real return code, set by the handler of the OK button.
            return dialog.GetReturnCode();
        });
    RunCommand(*window, 6058);
    EXPECT_EQ(RowBackground(list, 0), chosen);
    // A copy taken after OK, to compare with what is there after the cancelled reset.
    const std::map<std::string, wxColour> stored = settings.geneColors;
    EXPECT_EQ(stored.at("Genus"), chosen);

    prompt.AnswerDialog(
        [&](wxDialog& dialog)
        {
            auto& preferences = dynamic_cast<PreferencesDialog&>(dialog);
            ClickButton(*dynamic_cast<wxButton*>(dialog.FindWindow(1007)));
            // The reset has changed the picker, so there is something for Cancel to give up.
            EXPECT_NE(preferences.GetColourPicker("Genus")->GetColour(), chosen);
            // Queued from inside the dialog's answer, just before the Cancel button that raises
            // the question.
            prompt.Answer(PromptAnswer::Yes, "You have unsaved changes. Discard them?");
            ClickButton(*dynamic_cast<wxButton*>(dialog.FindWindow(wxID_CANCEL)));
            return dialog.GetReturnCode();
        });
    RunCommand(*window, 6058);
    EXPECT_TRUE(prompt.AllAnswersUsed());
    // Neither the stored colours nor the row in the list may show anything of the reset.
    EXPECT_EQ(settings.geneColors, stored);
    EXPECT_EQ(RowBackground(list, 0), chosen);
}
