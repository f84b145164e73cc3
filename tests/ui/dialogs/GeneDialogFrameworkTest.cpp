/*
 * Exercises the shared machinery of the gene dialogs: opening and raising, batches, the Genes
 * menu, titles, catching up with genome changes, unapplied edits, the header box and the keyboard.
 * GeneDialogFramework registers a TestGeneDialog for genus genes, whose counters show whether an
 * edit led to a reload or to a header refresh, while GeneDialogKeys opens the real dialogs on a
 * fixture genome. Dialogs are found by the unique ID of their gene, and a closed one leaves that
 * lookup at once although its window is destroyed later. The tests therefore ask for live windows
 * and pump events before they count what is left.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combo.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include "model/GeneFactory.h"
#include "model/GenomeWriter.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/GenusGene.h"
#include "registry/GeneFieldRegistry.h"
#include "support/Fixtures.h"
#include "support/MainWindowFixture.h"
#include "support/TestGeneDialog.h"
#include "support/WindowTesting.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/FastVirtualComboBox.h"
#include "ui/dialogs/BrainDialogManager.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/dialogs/GeneDialogOpening.h"
#include "ui/dialogs/GeneFieldBinding.h"
#include "ui/dialogs/GeneHeaderUtils.h"
#include "ui/dialogs/GeneHelpWindow.h"
#include "ui/dialogs/GeneNotesDialog.h"
#include "ui/dialogs/UnappliedEdits.h"
#include "undo/CommandHistory.h"
#include "undo/commands/DeleteGeneCommand.h"
#include "undo/commands/RenameGeneCommand.h"
#include "view/geneeditor/GeneNames.h"

namespace
{

// A closed dialog can stay in wxTopLevelWindows until its pending destruction runs, so being in
// that list is not enough and IsLiveTopLevelWindow has to agree.
std::size_t LiveTestDialogs()
{
    std::size_t count = 0;
    for (wxWindow* window : wxTopLevelWindows)
        count += dynamic_cast<TestGeneDialog*>(window) && IsLiveTopLevelWindow(window) ? 1 : 0;
    return count;
}

// True for a text control that leaves Enter to its dialog. One with wxTE_PROCESS_ENTER handles the
// key itself, as a multi-line one does to break the line. A window of another kind fails the cast
// and gives false.
bool IsOneLineText(wxWindow* window)
{
    const auto* text = dynamic_cast<wxTextCtrl*>(window);
    return text && !text->IsMultiLine() && !text->HasFlag(wxTE_PROCESS_ENTER);
}

// The null test comes first because callers pass weak references, which turn null once the dialog
// has been destroyed.
bool IsOpen(wxWindow* dialog)
{
    return dialog && IsLiveTopLevelWindow(dialog);
}

// Builds the event that wxWidgets offers to a window's handlers before the focused control gets
// the key. Handing it to ProcessEvent runs those handlers alone, so no native control reacts to
// it.
wxKeyEvent KeyPress(int key, bool control = false, bool shift = false)
{
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = key;
    event.m_controlDown = control;
    event.m_shiftDown = shift;
    return event;
}

// Gives each test a new C3 genome of twelve genes in a main window, with genus genes opening as
// TestGeneDialog.
class GeneDialogFramework : public MainWindowFixture
{
protected:
    // The counter gives each genome its own file, genes1.gen for the one from SetUp and genes2.gen
    // for the next. The member genome has to be read again afterwards, because the window now
    // shows another object and the old pointer must not be used.
    void OpenGenome(const GameVersion* version, std::size_t genes)
    {
        const std::string path = folder.File("genes" + std::to_string(++files) + ".gen");
        WriteGenomeFile(path, version, genes);
        Open(path);
        genome = window->GetGenome();
    }

    // Null means either that nothing opened or that the dialog is not a TestGeneDialog, so tests
    // that expect one check the result before they use it.
    TestGeneDialog* OpenAt(std::size_t position)
    {
        return dynamic_cast<TestGeneDialog*>(
            OpenOrRaiseGeneDialog(window, genome->GetGene(position), genome, position));
    }

    GeneDialogManager& Dialogs() { return *window->GetGeneDialogs(); }
    // Two entries of the menu are not editors and are taken off, so the count is 0 when no gene
    // dialog is open.
    std::size_t GenesMenuEntries() { return MainWindowTesting::GenesMenu(*window)->GetMenuItemCount() - 2; }

    void SetUp() override { OpenGenome(C3(), 12); }
    // Destruction is deferred, so events are pumped until the test dialogs are gone, while the
    // window and the registration they came from still exist.
    void TearDown() override
    {
        Dialogs().CloseAll();
        RunEventsUntil([] { return LiveTestDialogs() == 0; });
    }

    // As a member it is constructed before SetUp runs and lasts until the fixture is destroyed,
    // which covers the dialogs a test opens.
    RegisteredTestDialog genusDialog{GetGeneTypeInfo<GenusGene>()};
    // Owned by the window, and valid until another genome is opened there.
    Genome* genome = nullptr;
    int files = 0;
};

TEST_F(GeneDialogFramework, opening_a_gene_twice_raises_its_one_dialog_under_its_title)
{
    TestGeneDialog* first = OpenAt(5);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(OpenAt(5), first);
    EXPECT_EQ(LiveTestDialogs(), 1u);
    EXPECT_TRUE(first->IsShown());
    const Gene* gene = genome->GetGene(5);
    // The number in the title is the position counted from zero: position 5 gives "(#5)". The
    // batch banner tested further down counts from one.
    EXPECT_EQ(first->GetTitle(), wxString::Format("[%d] (#5) %s (%s)", window->GetWindowNumber(),
                                                  window->GetGeneDisplayName(gene),
                                                  wxString::FromUTF8(GetGeneTypeCategoryName(gene))));
    // The dialog needs a size, and then a chance to paint, before its picture is taken.
    RunEventsUntil([&] { return first->GetSize().GetWidth() > 0; });
    wxYield();
    SaveScreenshot(*first, "gene-dialog-framework-test-dialog.png");
}

TEST_F(GeneDialogFramework, the_genes_menu_lists_open_editors_and_a_closed_one_leaves_it)
{
    TestGeneDialog* first = OpenAt(1);
    OpenAt(2);
    EXPECT_EQ(GenesMenuEntries(), 2u);
    first->Close();
    // Close removes the dialog from the lookup and the menu right away, without any events being
    // pumped. That lets the same gene be opened again while the old window still waits to be
    // destroyed.
    EXPECT_EQ(Dialogs().FindDialog(genome->GetGene(1)->GetUniqueID()), nullptr);
    EXPECT_EQ(GenesMenuEntries(), 1u);

    // A second close of the old dialog, still waiting to be destroyed, leaves the newer editor.
    TestGeneDialog* reopened = OpenAt(1);
    ASSERT_NE(reopened, first);
    first->Close();
    // Guards against unregistering by key alone: the old dialog has the same gene ID, so its
    // second close has to see that the entry belongs to another window.
    EXPECT_EQ(Dialogs().FindDialog(genome->GetGene(1)->GetUniqueID()), reopened);
    EXPECT_EQ(GenesMenuEntries(), 2u);
}

TEST_F(GeneDialogFramework, a_batch_over_open_editors_asks_before_it_closes_them)
{
    TestGeneDialog* one = OpenAt(1);
    TestGeneDialog* three = OpenAt(3);
    std::vector<Gene*> genes;
    std::vector<std::size_t> positions;
    for (std::size_t position = 0; position < 5; ++position)
    {
        genes.push_back(genome->GetGene(position));
        positions.push_back(position);
    }
    prompt.Answer(PromptAnswer::No);
    EXPECT_EQ(OpenBatchGeneDialog(MakeBatchDialogContext(window, genes, positions, false)), nullptr);
    ASSERT_EQ(prompt.messages.size(), 1u);
    // Genes 0 to 4 are selected and 1 and 3 have editors, hence the 2. The comparison covers the
    // 43 characters of that first sentence and leaves the rest of the wording open.
    EXPECT_EQ(prompt.messages[0].text.utf8_string().substr(0, 43),
              "2 of the selected genes have editors open. ");
    EXPECT_TRUE(IsLiveTopLevelWindow(one) && IsLiveTopLevelWindow(three));

    prompt.Answer(PromptAnswer::Yes);
    BaseGeneDialog* batch = OpenBatchGeneDialog(MakeBatchDialogContext(window, genes, positions, false));
    ASSERT_NE(batch, nullptr);
    EXPECT_FALSE(IsLiveTopLevelWindow(one) || IsLiveTopLevelWindow(three));
    // One batch window is registered under the ID of each of its genes, so a lookup by any of the
    // five finds it.
    for (const Gene* gene : genes)
        EXPECT_EQ(Dialogs().FindDialog(gene->GetUniqueID()), batch);
    EXPECT_TRUE(batch->GetTitle().EndsWith("Batch Edit 5 Genes - Creature: Genus"));

    // Its name field edits no names; its Notes button does nothing.
    const auto& header = static_cast<TestGeneDialog*>(batch)->GetHeaderControls();
    EXPECT_EQ(header.nameText, nullptr);
    // Sent to the dialog itself under the identifier, so the handler is reached whether or not
    // such a button was created.
    wxCommandEvent notes(wxEVT_BUTTON, 2000);
    batch->ProcessWindowEvent(notes);

    // The batch keeps its snapshot until its last key goes.
    Dialogs().UnregisterGene(genes[2]->GetUniqueID());
    EXPECT_TRUE(Dialogs().HasSnapshot(batch));
    for (const Gene* gene : genes)
        Dialogs().UnregisterGene(gene->GetUniqueID());
    EXPECT_FALSE(Dialogs().HasSnapshot(batch));
    // By now no key points to the batch, so closing it has nothing left to unregister.
    batch->Close();

    // Another batch open on two of them counts once for each, and goes on Yes.
    BaseGeneDialog* pair =
        OpenBatchGeneDialog(MakeBatchDialogContext(window, {genes[1], genes[3]}, {1, 3}, false));
    ASSERT_NE(pair, nullptr);
    prompt.Answer(PromptAnswer::Yes, "Batch Edit");
    BaseGeneDialog* wider = OpenBatchGeneDialog(MakeBatchDialogContext(window, genes, positions, false));
    ASSERT_NE(wider, nullptr);
    // The No, the first Yes and this Yes make three. Opening the pair asked nothing, because the
    // first batch had given up its keys.
    ASSERT_EQ(prompt.messages.size(), 3u);
    // The pair is a single window but covers two of the selected genes: the message counts genes,
    // not dialogs.
    EXPECT_EQ(prompt.messages[2].text.utf8_string().substr(0, 43),
              "2 of the selected genes have editors open. ");
    EXPECT_FALSE(IsLiveTopLevelWindow(pair));
    for (const Gene* gene : genes)
        EXPECT_EQ(Dialogs().FindDialog(gene->GetUniqueID()), wider);
}

TEST_F(GeneDialogFramework, a_gene_whose_type_and_subtype_have_no_editor_opens_nothing)
{
    // The gene stays a genus object, whose class has a dialog: only its pair counts.
    Gene* gene = genome->GetGene(2);
    for (const auto& [type, subtype] : {std::pair{1, 6}, std::pair{3, 1}, std::pair{4, 0}})
    {
        SCOPED_TRACE(std::to_string(type) + "," + std::to_string(subtype));
        gene->SetType(static_cast<std::uint8_t>(type));
        gene->SetSubtype(static_cast<std::uint8_t>(subtype));
        EXPECT_EQ(OpenOrRaiseGeneDialog(window, gene, genome, 2), nullptr);
        // The second gene does have an editor, which does not help: a batch with such a gene in it
        // opens nothing either.
        EXPECT_EQ(
            OpenBatchGeneDialog(MakeBatchDialogContext(window, {gene, genome->GetGene(3)}, {2, 3}, false)),
            nullptr);
        EXPECT_EQ(Dialogs().FindDialog(gene->GetUniqueID()), nullptr);
        EXPECT_EQ(LiveTestDialogs(), 0u);
        EXPECT_EQ(GenesMenuEntries(), 0u);
    }
    // Refused without a message, for the single form and the batch form alike.
    EXPECT_TRUE(prompt.messages.empty());
    // Puts back the pair of a genus gene, the same 2 and 1 that CreateGene is given further down.
    gene->SetType(2);
    gene->SetSubtype(1);
}

TEST_F(GeneDialogFramework, a_dialog_catches_up_only_with_what_changed_under_it)
{
    TestGeneDialog* dialog = OpenAt(2);
    const Gene* gene = genome->GetGene(2);
    window->GetCommandHistory()->Execute(
        std::make_unique<RenameGeneCommand>(window->GetGenome(), 2, "Renamed"));
    // A rename touches what the header shows and not the values, so the fields are left alone and
    // anything typed there would survive.
    EXPECT_EQ(dialog->headerRefreshes, 1);
    EXPECT_EQ(dialog->reloads, 0);
    EXPECT_EQ(dialog->GetHeaderControls().nameText->GetValue(), "Renamed");

    // Changed directly, with no command and so no edit announced. CatchUpWithGenome has to notice
    // the difference by itself, and answers it with a full reload.
    static_cast<GenusGene*>(genome->GetGene(2))->SetGenus(3);
    Dialogs().CatchUpWithGenome();
    EXPECT_EQ(dialog->reloads, 1);
    window->GetCommandHistory()->Undo();
    EXPECT_EQ(dialog->headerRefreshes, 2);

    // A reorder changes no gene's contents, so neither counter moves, not even when a catch-up
    // follows.
    GenomeEdit reorder;
    reorder.orderOnly = true;
    reorder.geneChanges = {GeneChange::Moved};
    Dialogs().OnGenomeEdited(reorder);
    Dialogs().CatchUpWithGenome();
    EXPECT_EQ(dialog->reloads, 1);
    EXPECT_EQ(dialog->headerRefreshes, 2);

    // A brain lobe's new update time alone reloads nothing.
    RegisteredTestDialog lobeDialog{GetGeneTypeInfo<BrainLobeGene>()};
    // Added at the end, so the positions of the other genes, and the dialog open on gene 2, are
    // not disturbed.
    genome->AddGene(std::make_unique<BrainLobeGene>());
    TestGeneDialog* lobe = OpenAt(genome->GetGeneCount() - 1);
    ASSERT_NE(lobe, nullptr);
    static_cast<BrainLobeGene*>(genome->GetGene(genome->GetGeneCount() - 1))->updateTime = 7;
    Dialogs().CatchUpWithGenome();
    // The sum is zero only if neither kind of refresh took place, since both counters start at
    // zero and count upwards.
    EXPECT_EQ(lobe->reloads + lobe->headerRefreshes, 0);
    EXPECT_EQ(dialog->GetGene(), gene);
}

TEST_F(GeneDialogFramework, deleting_a_gene_closes_its_dialog_once_the_window_hears_the_edit)
{
    const std::size_t before = LiveTestDialogs();
    TestGeneDialog* dialog = OpenAt(2);
    ASSERT_TRUE(IsOpen(dialog));
    ASSERT_EQ(LiveTestDialogs(), before + 1);
    // The key is read while the gene exists. After the deletion it is the one handle left for
    // asking about the dialog or the gene.
    const std::uint64_t key = genome->GetGene(2)->GetUniqueID();
    window->GetCommandHistory()->Execute(std::make_unique<DeleteGeneCommand>(window->GetGenome(), 2, false));
    FlushPendingWork();
    EXPECT_EQ(Dialogs().FindDialog(key), nullptr);
    EXPECT_EQ(LiveTestDialogs(), before);

    // The gene comes back and goes again with no dialog left to reach.
    window->GetCommandHistory()->Undo();
    // Undo brings the gene back under the same unique ID, but its dialog stays closed, so the redo
    // below has to manage without one.
    EXPECT_NE(genome->FindGeneByUniqueID(key), nullptr);
    window->GetCommandHistory()->Redo();
    FlushPendingWork();
    EXPECT_EQ(genome->FindGeneByUniqueID(key), nullptr);
    EXPECT_EQ(LiveTestDialogs(), before);
}

// What the window's edits name reaches the dialogs once each, heard through the session's edit listeners.
TEST_F(GeneDialogFramework, an_edit_closes_reloads_and_retitles_the_dialogs_it_names)
{
    TestGeneDialog* closing = OpenAt(2);
    TestGeneDialog* reloading = OpenAt(3);
    TestGeneDialog* header = OpenAt(4);
    ASSERT_TRUE(closing && reloading && header);
    const std::uint64_t closingKey = genome->GetGene(2)->GetUniqueID();
    // The edit is made up by hand and the genome stays as it is. What happens to the dialogs
    // therefore comes from the lists in the edit and not from a comparison of the genes.
    GenomeEdit edit;
    edit.removedGenes = {closingKey};
    edit.dialogUpdates = {{genome->GetGene(3)->GetUniqueID(), GeneDialogRefresh::ReloadFromGene},
                          {genome->GetGene(4)->GetUniqueID(), GeneDialogRefresh::RefreshHeader}};
    Dialogs().OnGenomeEdited(edit);
    EXPECT_EQ(Dialogs().FindDialog(closingKey), nullptr);
    // The closed dialog can still be read here because its destruction waits for the event loop,
    // and no events have been pumped since.
    EXPECT_EQ(closing->reloads + closing->headerRefreshes, 0) << "closed before anything reached it";
    EXPECT_EQ(reloading->reloads, 1);
    EXPECT_EQ(header->headerRefreshes, 1);
    // Nothing else changed under them, so neither catches up twice.
    EXPECT_EQ(reloading->headerRefreshes, 0);
    EXPECT_EQ(header->reloads, 0);

    // Positions show in the titles: a reorder or an edit that says so retitles them.
    const struct
    {
        const char* edit;
        bool orderOnly;
        bool refreshWindow;
        bool retitleDialogs;
        bool retitled;
    } rows[] = {
        {"nothing to catch up with", false, false, false, false},
        {"a reorder", true, false, false, true},
        {"genes changed", false, true, false, false},
        {"genes changed where titles show", false, true, true, true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.edit);
        // Swapping 4 and 5 moves this dialog's gene from position 4 to 5, so an updated title goes
        // from "(#4)" to "(#5)". Where the row expects no retitling, the old number has to stay.
        const wxString before = header->GetTitle();
        genome->SwapGenes(4, 5);
        GenomeEdit heard;
        heard.orderOnly = row.orderOnly;
        // A window refresh alone leaves the titles as they are; retitleDialogs is what asks for
        // them here. An order-only edit needs no such flag.
        heard.refreshWindow = row.refreshWindow;
        heard.retitleDialogs = row.retitleDialogs;
        Dialogs().OnGenomeEdited(heard);
        EXPECT_EQ(header->GetTitle() != before, row.retitled);
        // Undoes the swap and brings the titles back in line, so that the next row starts from
        // "(#4)" whatever this one did.
        genome->SwapGenes(4, 5);
        Dialogs().UpdateAllTitles();
    }
}

TEST_F(GeneDialogFramework, values_typed_but_not_applied_are_asked_about_before_the_window_closes)
{
    TestGeneDialog* dialog = OpenAt(2);
    // Lets the work left over from opening run first, so the next line judges a dialog that has
    // settled.
    FlushPendingWork();
    EXPECT_FALSE(dialog->HasUnappliedEdits());
    // What the program shows again is no edit of the user's.
    window->GetCommandHistory()->Execute(
        std::make_unique<RenameGeneCommand>(window->GetGenome(), 2, "Renamed"));
    EXPECT_FALSE(dialog->HasUnappliedEdits());
    // With nothing typed, the answer is true at once and no question is shown.
    EXPECT_TRUE(ConfirmDroppingUnappliedEdits(*window));
    EXPECT_TRUE(prompt.messages.empty());

    // Setting the control's value from outside stands in for typing: unlike the refresh after the
    // rename, it counts as an edit by the user.
    dialog->GetHeaderControls().nameText->SetValue("Typed");
    ASSERT_TRUE(dialog->HasUnappliedEdits());
    prompt.Answer(PromptAnswer::No);
    // Close(false) lets the window refuse, and the No makes it do so. The checks after the flush
    // confirm that no delayed step closes the window or drops the typed name.
    EXPECT_FALSE(window->Close(false));
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Unapplied Changes");
    EXPECT_EQ(prompt.messages[0].text, "\"" + dialog->GetTitle() +
                                           "\" has values you haven't applied with OK. Closing the window "
                                           "will discard them.\n\nClose anyway?");
    EXPECT_TRUE(prompt.messages[0].noIsDefault);
    FlushPendingWork();
    EXPECT_FALSE(window->IsBeingDeleted());
    EXPECT_TRUE(IsLiveTopLevelWindow(dialog));
    EXPECT_EQ(dialog->GetHeaderControls().nameText->GetValue(), "Typed");

    prompt.Answer(PromptAnswer::Yes);
    // This asks the question without closing anything, so the dialog is still there for the reload
    // below.
    EXPECT_TRUE(ConfirmDroppingUnappliedEdits(*window));

    // A reload replaces what was typed, so nothing is left to lose.
    static_cast<GenusGene*>(genome->GetGene(2))->SetGenus(3);
    Dialogs().CatchUpWithGenome();
    EXPECT_EQ(dialog->reloads, 1);
    EXPECT_FALSE(dialog->HasUnappliedEdits());
}

TEST_F(GeneDialogFramework, contexts_resolve_their_genes_by_key_in_the_window_genome)
{
    Gene* fourth = genome->GetGene(4);
    std::vector<Gene*> batchGenes = {genome->GetGene(4), genome->GetGene(0), genome->GetGene(9)};
    // A context remembers the key of its gene and the genome it came from, and looks the gene up
    // again on every ResolveGene.
    DialogContext single = MakeDialogContext(window, fourth, 4);
    DialogContext batch = MakeBatchDialogContext(window, batchGenes, {4, 0, 9}, false);
    EXPECT_EQ(single.ResolveGene(), fourth);
    genome->RemoveGene(0);
    // The removed gene drops out and the other two keep the order of the selection. Removing gene
    // 0 also moved their positions down by one, which shows that the lookup does not go by
    // position.
    EXPECT_EQ(batch.GetBatchGenes(), (std::vector<Gene*>{batchGenes[0], batchGenes[2]}));

    // Another genome in the window resolves to nothing, even where it holds the same key.
    std::unique_ptr<Gene> sameKey = fourth->Clone();
    genome->SetModified(false);
    // Replaces the genome that owned the genes, so the earlier pointers must not be followed from
    // here on. The clone was taken beforehand for that reason.
    OpenGenome(C3(), 3);
    genome->AddGene(std::move(sameKey));
    EXPECT_EQ(single.ResolveGene(), nullptr);
    EXPECT_TRUE(batch.GetBatchGenes().empty());

    // A new gene goes with its context, and only with the context that holds it.
    DialogContext made =
        MakeNewGeneDialogContext(window, CreateGene(2, 1), genome, DialogContext::NoPosition);
    DialogContext moved(std::move(made));
    // The new gene belongs to its context until it is added to a genome. After the move the source
    // no longer holds it and stops counting as new.
    EXPECT_FALSE(made.IsNewGene());
    EXPECT_TRUE(moved.IsNewGene());
    // AfterFirst skips the window number in brackets, which is followed by the first space. A new
    // gene has no position, so the title has NEW where the number would be.
    EXPECT_EQ(FormatDialogTitle(moved, "Genus").AfterFirst(' '),
              "NEW - " + window->GetGeneDisplayName(moved.ResolveGene()) + " (Creature: Genus)");
}

// Fails in its constructor in one of two ways: an empty key throws a plain exception, any other
// key asks for the label of a field. The base class is complete by then, so a window has to be
// cleaned up.
class FailingDialog final : public StandardGeneDialog
{
public:
    FailingDialog(DialogContext context, const GeneTypeInfo& type, const std::string& missingKey)
        : StandardGeneDialog(std::move(context), type)
    {
        if (missingKey.empty())
            throw std::runtime_error("The dialog broke.");
        GetFieldLabel("GenusGene", missingKey);
    }

private:
    void CreateControls(wxWindow*, wxBoxSizer*) override {}
    void LoadFromGene() override {}
};

TEST_F(GeneDialogFramework, a_dialog_that_fails_to_build_is_destroyed_and_reported_once)
{
    for (const std::string missingKey : {"", "no_such_key"})
    {
        const std::size_t windows = wxTopLevelWindows.GetCount();
        // Takes the place of the fixture's genus dialog for this pass of the loop. The factory
        // returns through a new expression that throws, so the caller gets no pointer to the
        // half-built dialog.
        RegisteredTestDialog failing(
            "GenusGene",
            [missingKey](DialogContext context) -> BaseGeneDialog*
            { return new FailingDialog(std::move(context), GetGeneTypeInfo<GenusGene>(), missingKey); });
        prompt.Answer(PromptAnswer::Ok);
        EXPECT_EQ(OpenAt(1), nullptr);
        ASSERT_EQ(prompt.messages.size(), 1u);
        // The exception's own text is shown as it is, while a missing field definition gets its
        // own caption and a message naming the key and the class.
        if (missingKey.empty())
            EXPECT_EQ(prompt.messages[0].text, "The dialog broke.");
        else
        {
            EXPECT_EQ(prompt.messages[0].caption, "Gene Field Unavailable");
            EXPECT_EQ(prompt.messages[0].text, "Brannock could not display 'no_such_key' because its field "
                                               "definition is missing for 'GenusGene'.");
        }
        EXPECT_EQ(Dialogs().FindDialog(genome->GetGene(1)->GetUniqueID()), nullptr);
        // The failed window may still be waiting for its destruction, so the count is compared
        // after events have run. An equal count shows that nothing was left behind.
        RunEventsUntil([&] { return wxTopLevelWindows.GetCount() == windows; });
        EXPECT_EQ(wxTopLevelWindows.GetCount(), windows);
        // The next pass expects exactly one message again.
        prompt.messages.clear();
    }
}

TEST_F(GeneDialogFramework, a_dialog_that_fails_to_catch_up_is_closed_with_a_message_and_the_genome_kept)
{
    TestGeneDialog* renamed = OpenAt(2);
    TestGeneDialog* changed = OpenAt(3);
    ASSERT_NE(renamed, nullptr);
    ASSERT_NE(changed, nullptr);
    // Set after opening, so building the dialog succeeds and the next refresh is what fails.
    renamed->failure = "The header broke.";
    const std::uint64_t renamedKey = genome->GetGene(2)->GetUniqueID();
    const std::uint64_t changedKey = genome->GetGene(3)->GetUniqueID();

    // The header's refresh after a command, and the values' reload after a change in the genome.
    prompt.Answer(PromptAnswer::Ok);
    window->GetCommandHistory()->Execute(
        std::make_unique<RenameGeneCommand>(window->GetGenome(), 2, "Renamed"));
    changed->failure = "The values broke.";
    prompt.Answer(PromptAnswer::Ok);
    static_cast<GenusGene*>(genome->GetGene(3))->SetGenus(3);
    Dialogs().CatchUpWithGenome();

    ASSERT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(prompt.messages[0].text,
              "The header broke.\n\nThe dialog could not show the gene and has been closed.");
    EXPECT_EQ(prompt.messages[1].text,
              "The values broke.\n\nThe dialog could not show the gene and has been closed.");
    EXPECT_EQ(Dialogs().FindDialog(renamedKey), nullptr);
    EXPECT_EQ(Dialogs().FindDialog(changedKey), nullptr);
    EXPECT_TRUE(RunEventsUntil([] { return LiveTestDialogs() == 0; }));
    // The rename and the new genus both stand, and the command is on the undo stack: a failure to
    // display a change does not roll it back.
    EXPECT_EQ(window->GetGeneDisplayName(genome->GetGene(2)), "Renamed");
    EXPECT_EQ(static_cast<GenusGene*>(genome->GetGene(3))->GetGenus(), 3);
    EXPECT_TRUE(window->GetCommandHistory()->GetUndoLabel().starts_with("Undo Rename Gene"));
    // Both dialogs have left the lookup, so another catch-up reaches neither and adds no third
    // message.
    Dialogs().CatchUpWithGenome();
    EXPECT_EQ(prompt.messages.size(), 2u);
}

TEST_F(GeneDialogFramework, escape_and_ctrl_w_cancel_but_shift_ctrl_w_does_not)
{
    // The pass with Shift comes second and leaves its dialog open. It is closed by hand at the end
    // of the loop, so the last pass gets a new one.
    for (const auto& [key, control, shift, closes] :
         {std::tuple{int(WXK_ESCAPE), false, false, true}, std::tuple{int('W'), true, true, false},
          std::tuple{int('W'), true, false, true}})
    {
        TestGeneDialog* dialog = OpenAt(3);
        ASSERT_NE(dialog, nullptr);
        // Puts the focus on a plain button. The wait is limited and its result is not checked, so
        // the key is sent even if the focus never arrives.
        dialog->FindWindow(wxID_OK)->SetFocus();
        RunEventsUntil([&] { return wxWindow::FindFocus() == dialog->FindWindow(wxID_OK); }, 2000);
        wxKeyEvent press = KeyPress(key, control, shift);
        press.SetEventObject(dialog);
        dialog->GetEventHandler()->ProcessEvent(press);
        EXPECT_EQ(!IsLiveTopLevelWindow(dialog), closes) << key << control << shift;
        if (!closes)
            dialog->Close();
    }
}

TEST_F(GeneDialogFramework, the_header_box_follows_the_generation_and_keeps_what_it_cannot_show)
{
    OpenGenome(C1(), 2);
    TestGeneDialog* old = OpenAt(1);
    ASSERT_NE(old, nullptr);
    const GeneHeaderUtils::GeneHeaderControls& c1 = old->GetHeaderControls();
    // Null pointers mark the controls a generation does not have: C1 shows no degree, carry flag
    // or variant, C2 adds the degree, and C3 the variant as well. Code that reads these controls
    // has to test them first.
    EXPECT_EQ(c1.degreeText, nullptr);
    EXPECT_EQ(c1.carryCheck, nullptr);
    EXPECT_EQ(c1.variantText, nullptr);
    EXPECT_NE(c1.sexFemaleRadio, nullptr);

    OpenGenome(C2(), 2);
    Gene* gene = genome->GetGene(1);
    gene->SetSwitchOn(200);
    // Both sex limits at once is a state the radio buttons cannot show, and Both is selected for
    // it. Saving untouched controls must still keep the two flags.
    gene->SetFlags(GeneFlags::MaleOnly | GeneFlags::FemaleOnly | GeneFlags::Mutable);
    TestGeneDialog* dialog = OpenAt(1);
    ASSERT_NE(dialog, nullptr);
    const GeneHeaderUtils::GeneHeaderControls& c2 = dialog->GetHeaderControls();
    EXPECT_NE(c2.degreeText, nullptr);
    EXPECT_EQ(c2.variantText, nullptr);
    EXPECT_EQ(ChoiceControlUtils::GetStringSelection(c2.switchOnChoice), "Never (200)");
    EXPECT_TRUE(c2.sexBothRadio->GetValue());

    std::unique_ptr<Gene> saved = gene->Clone();
    // Out-of-range numbers go to the nearest limit: 300 is stored as 255, and -4 further down as
    // 0.
    c2.degreeText->SetValue("300");
    GeneHeaderUtils::SaveHeader(saved.get(), c2);
    EXPECT_EQ(saved->GetSwitchOn(), 200);
    EXPECT_EQ(saved->GetMutabilityDegree(), 255);
    EXPECT_EQ(saved->GetFlags(), gene->GetFlags());
    c2.degreeText->SetValue("-4");
    ChoiceControlUtils::SetSelection(c2.switchOnChoice, 4);
    GeneHeaderUtils::SaveHeader(saved.get(), c2);
    EXPECT_EQ(saved->GetMutabilityDegree(), 0);
    EXPECT_EQ(saved->GetSwitchOn(), 4);
    c2.sexMaleRadio->SetValue(true);
    GeneHeaderUtils::SaveHeader(saved.get(), c2);
    // Once the user picks a sex, the stored pair gives way: MaleOnly stays and FemaleOnly is
    // cleared.
    EXPECT_EQ(saved->GetFlags() & (GeneFlags::MaleOnly | GeneFlags::FemaleOnly), GeneFlags::MaleOnly);

    // Nothing changed: nothing goes into the caption store.
    DialogContext& context = const_cast<DialogContext&>(dialog->GetContext());
    const std::int32_t notes = genome->GetAnnotations().GetCount();
    // An unchanged name counts as success, and the number of annotations shows that no entry was
    // written for it.
    EXPECT_TRUE(GeneHeaderUtils::SaveName(c2, context));
    EXPECT_EQ(genome->GetAnnotations().GetCount(), notes);

    // A variant out of its range, or none, keeps the stored one.
    genome->SetModified(false);
    OpenGenome(C3(), 2);
    genome->GetGene(1)->SetVariant(3);
    TestGeneDialog* dna3 = OpenAt(1);
    ASSERT_NE(dna3, nullptr);
    const GeneHeaderUtils::GeneHeaderControls& c3 = dna3->GetHeaderControls();
    ASSERT_NE(c3.variantText, nullptr);
    EXPECT_EQ(c3.variantText->GetValue(), "3");
    std::unique_ptr<Gene> varied = genome->GetGene(1)->Clone();
    // All three texts are saved into the same clone, so the order matters: 9 and the empty text
    // leave the 3 it started with, and 8 then replaces it. With 8 first, the other two would be
    // expected to keep 8.
    for (const auto& [text, stored] : {std::pair{"9", 3}, std::pair{"", 3}, std::pair{"8", 8}})
    {
        c3.variantText->SetValue(text);
        GeneHeaderUtils::SaveHeader(varied.get(), c3);
        EXPECT_EQ(varied->GetVariant(), stored) << "\"" << text << "\"";
    }
}

TEST_F(GeneDialogFramework, one_help_window_opens_per_dialog_and_another_target_game_replaces_it)
{
    // A class of the test's own, so that no gene of the other tests gains a help text.
    static const bool registered = []
    {
        GeneFieldDocumentation topic;
        topic.section = "Framework";
        topic.title = "Help Window";
        topic.games = 4;
        topic.targets = 7;
        topic.extraKeys = {"framework/help"};
        topic.text = "Shown beside the gene dialog it belongs to.";
        GeneFieldRegistry::Instance().RegisterFieldDocumentation("FrameworkHelpTest", topic);
        return true;
    }();
    ASSERT_TRUE(registered);
    TestGeneDialog* dialog = OpenAt(2);
    ASSERT_NE(dialog, nullptr);
    // Replaced windows can remain children of the dialog until they are destroyed, so the live
    // ones alone are counted.
    const auto helpWindows = [dialog]
    {
        std::vector<GeneHelpWindow*> found;
        for (wxWindow* child : dialog->GetChildren())
            if (auto* help = dynamic_cast<GeneHelpWindow*>(child); help && IsLiveTopLevelWindow(help))
                found.push_back(help);
        return found;
    };
    // The second call has the same target and must not add a window; the third has another target
    // and replaces the first window. One window with the third target is left.
    for (const TargetGame target : {TargetGame{}, TargetGame{}, TargetGame::CreaturesVillagePlayground})
        ShowGeneHelpWindow(dialog, "FrameworkHelpTest", 3, target, "Framework Help (C3)");
    ASSERT_EQ(helpWindows().size(), 1u);
    GeneHelpWindow* help = helpWindows().front();
    EXPECT_EQ(help->GetTargetGame(), TargetGame::CreaturesVillagePlayground);
    RunEventsUntil([&] { return help->IsShown() && help->GetSize().GetWidth() > 0; });
    wxYield();
    SaveScreenshot(*help, "gene-dialog-framework-help-window.png");
    help->Destroy();
}

TEST_F(GeneDialogFramework, a_batch_dialog_shows_the_banner_instead_of_the_header_box)
{
    std::vector<Gene*> genes = {genome->GetGene(4), genome->GetGene(0), genome->GetGene(9)};
    BaseGeneDialog* batch = OpenBatchGeneDialog(MakeBatchDialogContext(window, genes, {4, 0, 9}, false));
    ASSERT_NE(batch, nullptr);
    // The banner counts from one and keeps the order of the selection: positions 4, 0 and 9 read
    // as 5, 1, 10.
    EXPECT_NE(batch->FindWindowByLabel("Editing genes: 5, 1, 10"), nullptr);
    RunEventsUntil([&] { return batch->IsShown() && batch->GetSize().GetWidth() > 0; });
    wxYield();
    SaveScreenshot(*batch, "gene-dialog-framework-batch-banner.png");
}

// The real dialogs of a real genome, none replaced by a test dialog.
class GeneDialogKeys : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        const auto path = FindFixture("genomes/c3-lilo.gen");
        // Skipping leaves SetUp early with genome still null. GoogleTest runs TearDown all the
        // same, so that uses the window and not the genome.
        if (!path)
            GTEST_SKIP() << "genomes/c3-lilo.gen";
        Open(path->string());
        genome = window->GetGenome();
    }
    void TearDown() override
    {
        window->GetGeneDialogs()->CloseAll();
        // Waits for every pending deletion, since the dialogs here are of many classes and
        // LiveTestDialogs would not count them.
        RunEventsUntil([] { return !wxPendingDelete.GetCount(); });
    }

    Genome* genome = nullptr;
};

TEST_F(GeneDialogKeys, enter_presses_ok_in_every_gene_dialog_and_its_batch_forms_but_not_on_cancel_or_help)
{
    // The serialised genome is the yardstick: equal bytes before and after show that no edit was
    // taken in.
    GenomeWriter writer(genome->GetGameVersion());
    // Enter from a check box, a spin, a slider, a list or a one-line text, none of which takes
    // Enter itself.
    const auto pressEnter = [](BaseGeneDialog* dialog)
    {
        RunEventsUntil([&] { return dialog->IsShownOnScreen(); }, 2000);
        for (wxWindow* child : Descendants(dialog))
        {
            const bool leavesEnter = dynamic_cast<wxCheckBox*>(child) || dynamic_cast<wxSpinCtrl*>(child) ||
                                     dynamic_cast<wxSlider*>(child) || dynamic_cast<wxComboCtrl*>(child) ||
                                     dynamic_cast<wxChoice*>(child) || IsOneLineText(child);
            if (leavesEnter && child->IsShownOnScreen() && child->IsEnabled())
            {
                child->SetFocus();
                RunEventsUntil([&] { return wxWindow::FindFocus() == child; }, 2000);
                break;
            }
        }
        wxKeyEvent enter = KeyPress(WXK_RETURN);
        enter.SetEventObject(dialog);
        dialog->GetEventHandler()->ProcessEvent(enter);
    };
    for (const GeneTypeInfo& type : GetGeneTypeTable())
    {
        std::vector<Gene*> genes;
        std::vector<std::size_t> positions;
        // Two genes per type are enough: the first for the single dialog and both for the batches.
        for (std::size_t position = 0; position < genome->GetGeneCount() && genes.size() < 2; ++position)
            if (genome->GetGene(position)->HasTypeOf(type))
            {
                genes.push_back(genome->GetGene(position));
                positions.push_back(position);
            }
        // The fixture genome has to contain every type of the table, otherwise a type would pass
        // without being tested.
        ASSERT_FALSE(genes.empty()) << type.className;
        const ByteVector before = writer.Serialize(*genome);
        // A weak reference, because OK destroys the dialog while events are pumped and a plain
        // pointer would then dangle in the IsOpen checks.
        wxWeakRef<BaseGeneDialog> single = OpenOrRaiseGeneDialog(window, genes[0], genome, positions[0]);
        ASSERT_TRUE(IsOpen(single)) << type.className;
        EXPECT_EQ(single->GetDefaultItem(), single->FindWindow(wxID_OK)) << type.className;

        // Enter on a focused Cancel or Help button is that button's: OK does not take an edit in.
        // The key sent here reaches no native button, so the dialog stays open.
        wxCheckBox* duplicable = nullptr;
        std::vector<wxWindow*> buttons{single->FindWindow(wxID_CANCEL)};
        for (wxWindow* child : Descendants(single))
        {
            if (auto* box = dynamic_cast<wxCheckBox*>(child); box && box->GetLabel() == "Dup")
                duplicable = box;
            if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == "Help")
                buttons.push_back(button);
        }
        ASSERT_NE(duplicable, nullptr) << type.className;
        // Leaves an unapplied edit in the dialog. Were Enter on Cancel or Help to trigger OK, this
        // flag would be written and the bytes compared below would differ.
        duplicable->SetValue(!duplicable->GetValue());
        for (wxWindow* button : buttons)
        {
            button->SetFocus();
            ASSERT_TRUE(RunEventsUntil([&] { return wxWindow::FindFocus() == button; }, 2000))
                << type.className << " " << button->GetLabel();
            wxKeyEvent enter = KeyPress(WXK_RETURN);
            enter.SetEventObject(button);
            single->GetEventHandler()->ProcessEvent(enter);
            EXPECT_EQ(writer.Serialize(*genome), before) << type.className << " " << button->GetLabel();
            ASSERT_TRUE(IsOpen(single)) << type.className << " " << button->GetLabel();
        }
        // Flipped back, so that the OK which follows applies the original values and the genome
        // has to serialise to the same bytes.
        duplicable->SetValue(!duplicable->GetValue());
        pressEnter(single);
        RunEventsUntil([&] { return !IsOpen(single); });
        EXPECT_FALSE(IsOpen(single)) << type.className;

        EXPECT_EQ(writer.Serialize(*genome), before) << type.className;
        // Runs both batch forms, the one with and the one without selected fields. A type with a
        // single gene in the fixture has no batch and is passed over.
        for (const bool selectedFields : {false, true})
        {
            if (genes.size() < 2)
                break;
            // Each OK may write a brain gene back as a new object, even untouched.
            for (std::size_t i = 0; i < genes.size(); ++i)
                genes[i] = genome->GetGene(positions[i]);
            wxWeakRef<BaseGeneDialog> batch =
                OpenBatchGeneDialog(MakeBatchDialogContext(window, genes, positions, selectedFields));
            ASSERT_TRUE(IsOpen(batch)) << type.className << selectedFields;
            pressEnter(batch);
            RunEventsUntil([&] { return !IsOpen(batch); });
            EXPECT_FALSE(IsOpen(batch)) << type.className << selectedFields;
        }
    }
}

TEST_F(GeneDialogKeys, enter_stays_in_a_slider_text_box_and_an_open_list_takes_escape_and_enter)
{
    // The default drop-down style: the program's own owner-drawn list.
    app.GetPreferences()->comboBoxImplementation = 1;
    // The search has no upper bound and relies on the fixture holding a brain lobe gene.
    std::size_t lobe = 0;
    while (!genome->GetGene(lobe)->HasTypeOf(GetGeneTypeInfo<BrainLobeGene>()))
        ++lobe;
    wxWeakRef<BaseGeneDialog> dialog = OpenOrRaiseGeneDialog(window, genome->GetGene(lobe), genome, lobe);
    ASSERT_TRUE(IsOpen(dialog));
    RunEventsUntil([&] { return dialog->IsShown() && dialog->GetSize().GetWidth() > 0; });

    // The colour row's text box commits on Enter and keeps the dialog open.
    auto* redText = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(1005));
    ASSERT_NE(redText, nullptr);
    redText->SetFocus();
    // Which control owns the key depends on the focus, so the check is left out when the focus
    // cannot be had within two seconds.
    if (RunEventsUntil([&] { return wxWindow::FindFocus() == redText; }, 2000))
    {
        wxKeyEvent enter = KeyPress(WXK_RETURN);
        enter.SetEventObject(redText);
        dialog->GetEventHandler()->ProcessEvent(enter);
        EXPECT_TRUE(IsOpen(dialog));
    }

    // An open list: Escape closes the list and leaves the dialog, Enter chooses and leaves it.
    // The Gene Notes dialog cancels on Escape by the toolkit's own dialog keys.
    auto* notes = new GeneNotesDialog(window, "A typed note");
    notes->Show();
    // In the gene dialog the list is picked by its identifier, 999; in the notes dialog wxID_ANY
    // accepts the first list found.
    const std::vector<std::pair<wxDialog*, int>> lists = {{dialog.get(), 999}, {notes, wxID_ANY}};
    for (const auto& [owner, id] : lists)
    {
        FastVirtualComboBox* list = nullptr;
        for (wxWindow* child : Descendants(owner))
            if (auto* combo = dynamic_cast<FastVirtualComboBox*>(child);
                combo && (id == wxID_ANY || combo->GetId() == id))
            {
                list = combo;
                break;
            }
        ASSERT_NE(list, nullptr) << owner->GetTitle();
        for (const int key : {int(WXK_ESCAPE), int(WXK_RETURN)})
        {
            // Opened anew for each key, since both Escape and Enter close it.
            list->Popup();
            ASSERT_TRUE(RunEventsUntil([&] { return list->IsPopupShown(); }, 5000)) << owner->GetTitle();
            wxKeyEvent press = KeyPress(key);
            press.SetEventObject(list);
            owner->GetEventHandler()->ProcessEvent(press);
            // Fatal, because the next pass and the wait below still use the owner and its list.
            ASSERT_TRUE(IsLiveTopLevelWindow(owner)) << owner->GetTitle() << key;
            // The list may close a little after the key was handled, so this waits for it and does
            // not check at once.
            EXPECT_TRUE(RunEventsUntil([&] { return !list->IsPopupShown(); }, 5000))
                << owner->GetTitle() << key;
        }
    }
    notes->Destroy();
}

} // namespace
