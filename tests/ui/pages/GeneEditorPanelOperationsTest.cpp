/*
 * Runs the gene list page's commands in a real main window and checks what they do to the genome,
 * the selection, the undo history and the dialogs. A test usually saves a small genome to a file,
 * opens it, selects rows, then calls a page handler or clicks a button. Answers to dialogs and
 * message boxes are queued on the prompt before the command that asks for them. Many checks end
 * with an undo, which shows that the change was one step and gives the next check the starting
 * order again.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/srchctrl.h>
#include <wx/textdlg.h>

#include "app/Preferences.h"
#include "model/Gene.h"
#include "model/GeneFactory.h"
#include "model/Genome.h"
#include "support/GameVersions.h"
#include "support/MainWindowFixture.h"
#include "support/WindowTesting.h"
#include "ui/dialogs/BulkHeaderEditDialog.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/dialogs/NewGeneDialog.h"
#include "ui/dialogs/StandardGeneDialog.h"
#include "ui/pages/GeneEditorPanel.h"
#include "undo/CommandHistory.h"
#include "view/geneeditor/GeneListColumns.h"

namespace
{
// One gene to create, written in test tables as {type, subtype, ID}; undo labels show the same
// three numbers, so {1, 0, 3} appears there as 1.0.3.
struct Kind
{
    int type;
    int subtype;
    int id;
};

// Gives the tests an opened genome whose order can be read back as text, so a move is checked by
// comparing two short strings.
class GeneOperationsPageTest : public MainWindowFixture
{
protected:
    // Opens a genome of these genes and shows its gene list.
    GeneEditorPanel& OpenGenes(const std::vector<Kind>& kinds, const GameVersion* version = C3())
    {
        // This genome only serves to write the file. The window loads its own from there, so tests
        // must read the result through window->GetGenome().
        Genome genome;
        genome.SetGameVersion(version);
        for (const Kind& kind : kinds)
        {
            std::unique_ptr<Gene> gene = CreateGene(kind.type, kind.subtype);
            // IDs are stored in one byte, so a table entry should stay within 0 to 255; 256 would
            // become 0.
            gene->SetId(static_cast<std::uint8_t>(kind.id));
            genome.AddGene(std::move(gene));
        }
        const std::string path = folder.File("genes.gen");
        WriteGenomeFile(path, genome);
        window->Show();
        window->SetSize(1000, 700);
        Open(path);
        window->ShowGeneEditorPage();
        auto* page = dynamic_cast<GeneEditorPanel*>(window->GetGeneList());
        page->RebuildGeneList(false);
        return *page;
    }

    // Ten genes with the Genus gene first; each gene's ID is its starting position.
    GeneEditorPanel& OpenTenGenes()
    {
        // Position 0 is the Genus gene and positions 1 to 9 start as 1.0 genes with IDs 1 to 9.
        std::vector<Kind> kinds{{2, 1, 0}};
        for (int id = 1; id < 10; ++id)
            kinds.push_back({1, 0, id});
        // Position 4 gets another kind of gene, so that mixed selections can be tested. Its ID is
        // 1 and not 4, which is why undo labels call it 2.4.1 and why Order() has to treat it
        // apart.
        kinds[4] = {2, 4, 1};
        return OpenGenes(kinds);
    }

    // The starting positions (gene IDs) of the ten genes in their current order.
    std::string Order() const
    {
        std::string text;
        const Genome* genome = window->GetGenome();
        for (std::size_t position = 0; position < genome->GetGeneCount(); ++position)
        {
            const Gene* gene = genome->GetGene(position);
            // The 2.4 gene is known by its type and subtype, since its ID of 1 would make it look
            // like the 1.0 gene that started at position 1. Every other gene is printed by its ID,
            // so an ID changed by a test shows up in the string too.
            const int start = gene->GetType() == 2 && gene->GetSubtype() == 4 ? 4 : gene->GetId();
            text += (text.empty() ? "" : ",") + std::to_string(start);
        }
        return text;
    }

    // Queues the text and OK for a text entry dialog, so call it before the command that opens the
    // dialog. The text is captured by value because the answer runs after this method has
    // returned. If another kind of dialog comes up, the reference cast throws.
    void AnswerText(const wxString& text)
    {
        prompt.AnswerDialog(
            [text](wxDialog& dialog)
            {
                dynamic_cast<wxTextEntryDialog&>(dialog).SetValue(text);
                return wxID_OK;
            });
    }

    // Calls the page's handler directly, without going through a menu. The ID matters to handlers
    // that serve several commands, such as OnMoveCommand and OnMoveToOrgan, which tell them apart
    // by it.
    static void Run(GeneEditorPanel& page, void (GeneEditorPanel::*handler)(wxCommandEvent&), int id = 0)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        (page.*handler)(event);
    }

    CommandHistory& History() { return *window->GetCommandHistory(); }
};

TEST_F(GeneOperationsPageTest, moves_put_the_selection_where_each_starter_says)
{
    GeneEditorPanel& page = OpenTenGenes();
    // The command is either a menu command ID or the ID of a sidebar button. The label names a
    // single moved gene by its numbers and several by their count.
    struct MoveCase
    {
        std::vector<std::size_t> selected;
        int command;
        std::string order;
        std::vector<std::size_t> selectedAfter;
        std::string label;
    };
    // Long moves stop at the ends: 3 moved down by 10 lands at 9, and 5 moved up by 10 lands at 1,
    // just behind the Genus gene. With 0 and 3 selected only gene 3 moves, so the label names one
    // gene and the selection afterwards is {9}.
    const MoveCase cases[] = {
        {{2, 3}, GeneEditorPanel::MoveToBottomCommandId, "0,1,4,5,6,7,8,9,2,3", {8, 9}, "Undo Move 2 Genes"},
        {{4}, GeneEditorPanel::MoveUpCommandId, "0,1,2,4,3,5,6,7,8,9", {3}, "Undo Move Gene 2.4.1"},
        {{5, 6, 7},
         GeneEditorPanel::MoveToTopCommandId,
         "0,5,6,7,1,2,3,4,8,9",
         {1, 2, 3},
         "Undo Move 3 Genes"},
        // The Genus gene never moves, also when it is selected.
        {{0, 3}, GeneEditorPanel::MoveDown10CommandId, "0,1,2,4,5,6,7,8,9,3", {9}, "Undo Move Gene 1.0.3"},
        {{5}, GeneEditorPanel::MoveUp10CommandId, "0,5,1,2,3,4,6,7,8,9", {1}, "Undo Move Gene 1.0.5"},
        // The sidebar's four move buttons, clicked.
        {{4}, GeneEditorPanel::MoveUpSlowButtonId, "0,1,2,4,3,5,6,7,8,9", {3}, "Undo Move Gene 2.4.1"},
        {{4}, GeneEditorPanel::MoveDownSlowButtonId, "0,1,2,3,5,4,6,7,8,9", {5}, "Undo Move Gene 2.4.1"},
        {{7}, GeneEditorPanel::MoveUpFastButtonId, "0,7,1,2,3,4,5,6,8,9", {1}, "Undo Move Gene 1.0.7"},
        {{2}, GeneEditorPanel::MoveDownFastButtonId, "0,1,3,4,5,6,7,8,9,2", {9}, "Undo Move Gene 1.0.2"},
    };
    // Picks the way a case is run. It relies on the four button IDs lying between these two and on
    // the menu command IDs lying outside them.
    const auto isButton = [](int id)
    { return id >= GeneEditorPanel::MoveUpSlowButtonId && id <= GeneEditorPanel::MoveDownFastButtonId; };
    // The title must start without the star, or finding it after the first move would prove
    // nothing.
    ASSERT_FALSE(window->GetTitle().EndsWith("*"));
    for (const MoveCase& entry : cases)
    {
        SCOPED_TRACE(entry.label);
        page.SelectGenes(entry.selected, false);
        if (isButton(entry.command))
        {
            auto* button = dynamic_cast<wxButton*>(page.FindWindow(entry.command));
            ASSERT_NE(button, nullptr);
            // The buttons have to be enabled by the selection made just before.
            ASSERT_TRUE(button->IsEnabled());
            ClickButton(*button);
        }
        else
        {
            Run(page, &GeneEditorPanel::OnMoveCommand, entry.command);
        }
        EXPECT_EQ(Order(), entry.order);
        // The window hears the move: the genome is modified and its title says so.
        EXPECT_TRUE(window->GetGenome()->IsModified());
        EXPECT_TRUE(window->GetTitle().EndsWith("*"));
        EXPECT_EQ(page.GetSelectedGeneIndices(), entry.selectedAfter);
        EXPECT_EQ(History().GetUndoLabel(), entry.label);
        // Brings back the starting order, on which the positions in the next case depend. One undo
        // has to be enough, also for a move of several genes.
        History().Undo();
        EXPECT_EQ(Order(), "0,1,2,3,4,5,6,7,8,9");
    }
}

TEST_F(GeneOperationsPageTest, a_move_that_cannot_move_records_nothing_and_leaves_the_genome_unmodified)
{
    GeneEditorPanel& page = OpenTenGenes();
    struct StayCase
    {
        std::vector<std::size_t> selected;
        int command;
    };
    // A selection stays put as a whole when one of its genes is blocked: in {2, 9} gene 9 is
    // already last, so gene 2 does not move down either. Gene 1 cannot go up past the Genus gene,
    // {1, 2} and {8, 9} are already where they are sent, and the Genus gene itself does not move.
    const StayCase cases[] = {
        {{2, 9}, GeneEditorPanel::MoveDownCommandId},  {{1}, GeneEditorPanel::MoveUpCommandId},
        {{1, 2}, GeneEditorPanel::MoveToTopCommandId}, {{8, 9}, GeneEditorPanel::MoveToBottomCommandId},
        {{0}, GeneEditorPanel::MoveDownCommandId},
    };
    for (const StayCase& entry : cases)
    {
        page.SelectGenes(entry.selected, false);
        Run(page, &GeneEditorPanel::OnMoveCommand, entry.command);
        // No undo is needed between these cases, since none of them may record anything. The
        // command ID is printed to tell which case failed.
        EXPECT_FALSE(History().CanUndo()) << entry.command;
        EXPECT_FALSE(window->GetGenome()->IsModified()) << entry.command;
    }
    EXPECT_EQ(Order(), "0,1,2,3,4,5,6,7,8,9");
}

TEST_F(GeneOperationsPageTest, move_to_position_leaves_the_gene_at_the_typed_position)
{
    GeneEditorPanel& page = OpenTenGenes();
    page.SelectGenes({2}, false);
    // The typed number is the gene's final position, counted with the gene already taken out of
    // its old place. Moving 2 to 5 shifts 3, 4 and 5 up by one and gives 0,1,3,4,5,2; inserting
    // before the old position 5 would have left it at 4.
    AnswerText("5");
    Run(page, &GeneEditorPanel::OnMoveToPosition);
    EXPECT_EQ(prompt.dialogTitles.back(), "Move to Position");
    EXPECT_EQ(Order(), "0,1,3,4,5,2,6,7,8,9");

    // The way back goes towards the front, where nothing before the target shifts, and restores
    // the starting order.
    page.SelectGenes({5}, false);
    AnswerText("2");
    Run(page, &GeneEditorPanel::OnMoveToPosition);
    EXPECT_EQ(Order(), "0,1,2,3,4,5,6,7,8,9");

    // With ten genes, 10 is one past the last position, -1 lies below the first, and 3x starts
    // with a valid number but has a character left over.
    for (const char* bad : {"10", "-1", "3x"})
    {
        AnswerText(bad);
        // Each bad entry needs two answers: the text for the entry dialog, then OK for the error
        // message that follows.
        prompt.Answer(PromptAnswer::Ok);
        Run(page, &GeneEditorPanel::OnMoveToPosition);
        ASSERT_FALSE(prompt.messages.empty());
        EXPECT_EQ(prompt.messages.back().text, "Invalid position. Please enter a number between 0 and 9.");
        EXPECT_EQ(prompt.messages.back().caption, "Invalid Input");
    }

    // Several genes selected: nothing is asked.
    const std::size_t asked = prompt.dialogTitles.size();
    page.SelectGenes({3, 4}, false);
    Run(page, &GeneEditorPanel::OnMoveToPosition);
    EXPECT_EQ(prompt.dialogTitles.size(), asked);
}

TEST_F(GeneOperationsPageTest, move_to_organ_puts_the_genes_last_in_that_organ)
{
    // Organs at 1 and 4, the second one not expressed and so no target; a third at 6.
    GeneEditorPanel& page =
        OpenGenes({{2, 1, 0}, {3, 0, 1}, {1, 0, 2}, {1, 0, 3}, {3, 0, 4}, {1, 0, 5}, {3, 0, 6}, {1, 0, 7}});
    Genome* genome = window->GetGenome();
    // Sets the bit that marks the organ as not expressed and keeps the gene's other flags.
    genome->GetGene(4)->SetFlags(genome->GetGene(4)->GetFlags() | 32);
    // Lists the IDs in their current order. They are single digits here, so no separator is
    // needed.
    const auto ids = [&]
    {
        std::string text;
        for (std::size_t p = 0; p < genome->GetGeneCount(); ++p)
            text += std::to_string(genome->GetGene(p)->GetId());
        return text;
    };
    page.SelectGenes({7}, false);
    // The first entry stands for the organ at 1. Because the organ at 4 does not count, that organ
    // reaches up to the one at 6, so gene 7 lands after gene 5 and right before organ 6.
    Run(page, &GeneEditorPanel::OnMoveToOrgan, GeneEditorPanel::FirstMoveToOrganCommandId);
    EXPECT_EQ(ids(), "01234576");
    page.SelectGenes({2}, false);
    // The second entry is therefore organ 6 and not organ 4. Taking gene 2 out of 01234576 leaves
    // 0134576, and organ 6 is last there, so the gene goes to the very end.
    Run(page, &GeneEditorPanel::OnMoveToOrgan, GeneEditorPanel::FirstMoveToOrganCommandId + 1);
    EXPECT_EQ(ids(), "01345762");
    // An entry past the organs does nothing.
    Run(page, &GeneEditorPanel::OnMoveToOrgan, GeneEditorPanel::FirstMoveToOrganCommandId + 2);
    EXPECT_EQ(ids(), "01345762");
}

TEST_F(GeneOperationsPageTest, rename_records_a_new_caption_and_ignores_the_unchanged_name)
{
    GeneEditorPanel& page = OpenTenGenes();
    Genome* genome = window->GetGenome();
    page.SelectGenes({3}, false);
    const wxString before = page.GetGeneDisplayName(genome->GetGene(3));

    // The dialog must open with the name now shown. Confirming it unchanged has to count as no
    // rename, as does the empty text that follows.
    prompt.AnswerDialog(
        [&](wxDialog& dialog)
        {
            EXPECT_EQ(dynamic_cast<wxTextEntryDialog&>(dialog).GetValue(), before);
            return wxID_OK;
        });
    Run(page, &GeneEditorPanel::OnRenameGene);
    AnswerText("");
    Run(page, &GeneEditorPanel::OnRenameGene);
    EXPECT_FALSE(History().CanUndo());

    AnswerText("Pain receptor");
    Run(page, &GeneEditorPanel::OnRenameGene);
    EXPECT_EQ(History().GetUndoLabel(), "Undo Rename Gene 1.0.3");
    EXPECT_EQ(page.GetGeneDisplayName(genome->GetGene(3)), "Pain receptor");
    // The name must also reach the row's description cell in the list, not just the page's lookup
    // of display names.
    EXPECT_EQ(page.GetList()->GetItemText(3, GeneListColumn::Description), "Pain receptor");
    History().Undo();
    EXPECT_EQ(page.GetGeneDisplayName(genome->GetGene(3)), before);
}

TEST_F(GeneOperationsPageTest, batch_edit_refuses_mixed_kinds_and_needs_two_genes)
{
    GeneEditorPanel& page = OpenTenGenes();
    // Positions 3 and 4 hold a 1.0 and a 2.4 gene, so the selection mixes two kinds.
    page.SelectGenes({3, 4}, false);
    prompt.Answer(PromptAnswer::Ok);
    Run(page, &GeneEditorPanel::OnBatchEditAllFields);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Cannot Batch Edit");
    // Only the first line of the message is compared; what follows it is left open.
    EXPECT_EQ(prompt.messages[0].text.BeforeFirst('\n'),
              "All selected genes must be of the same type for batch editing.");

    // A single gene is turned down silently: the message count stays at one and no dialog is
    // answered here.
    page.SelectGenes({3}, false);
    Run(page, &GeneEditorPanel::OnBatchEditSelectedFields);
    EXPECT_EQ(prompt.messages.size(), 1u);
}

TEST_F(GeneOperationsPageTest, new_gene_here_inserts_after_the_row_as_one_step_with_the_next_free_id)
{
    // The 1.0 genes use IDs 1, 2 and 4, which leaves 3 as the first gap and 5 as the next free ID
    // after it.
    GeneEditorPanel& page = OpenGenes({{2, 1, 1}, {1, 0, 1}, {1, 0, 2}, {1, 0, 4}});
    page.SetContextRow(1);
    Run(page, &GeneEditorPanel::OnNewGeneAfter, GeneEditorPanel::NewGeneHereCommandId);
    // The handler returns no dialog, so it is looked up among the open top-level windows. It stays
    // open while the test goes on.
    NewGeneDialog* dialog = nullptr;
    for (wxWindow* topLevel : wxTopLevelWindows)
        if (auto* found = dynamic_cast<NewGeneDialog*>(topLevel))
            dialog = found;
    ASSERT_NE(dialog, nullptr);
    // The context row is 1, so a gene put in after it takes position 2.
    EXPECT_EQ(dialog->GetInsertPosition(), 2u);
    EXPECT_EQ(dialog->GetGeneTypes().size(), 19u);
    dialog->GetTypeChoice()->SetStringSelection("Receptor");

    // Create twice: the second gene never gets the first one's ID. Each opens in its editor,
    // whose OK puts it in.
    const auto createAndConfirm = [&](bool close)
    {
        // Answers the caption prompt that creating a gene brings up, leaving its text as offered.
        prompt.AnswerDialog([](wxDialog&) { return wxID_OK; });
        auto* button = dynamic_cast<wxButton*>(
            dialog->FindWindow(close ? NewGeneDialog::CreateAndCloseId : NewGeneDialog::CreateId));
        ASSERT_NE(button, nullptr);
        ClickButton(*button);
        for (wxWindow* topLevel : wxTopLevelWindows)
        {
            auto* editor = dynamic_cast<StandardGeneDialog*>(topLevel);
            // Passes over editors of genes already in the genome and windows that are on their way
            // out, so that OK reaches just the editor of the new gene.
            if (!editor || !editor->GetContext().IsNewGene() || !IsLiveTopLevelWindow(editor))
                continue;
            wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
            ok.SetEventObject(editor);
            editor->ProcessWindowEvent(ok);
        }
    };
    createAndConfirm(false);
    createAndConfirm(false);
    const Genome* genome = window->GetGenome();
    ASSERT_EQ(genome->GetGeneCount(), 6u);
    // The first gene gets ID 3 and the second ID 5. Both go in at position 2, so the second pushes
    // the first down to position 3, and the IDs read 5, then 3.
    EXPECT_EQ(genome->GetGene(2)->GetId(), 5);
    EXPECT_EQ(genome->GetGene(3)->GetId(), 3);
    EXPECT_EQ(page.GetGeneDisplayName(genome->GetGene(3)), "003 <no caption> - Receptor");
    EXPECT_EQ(History().GetUndoLabel(), "Undo Insert Gene");
    // Each inserted gene is a step of its own, so one undo takes the count from 6 to 5 and not
    // back to 4.
    History().Undo();
    EXPECT_EQ(genome->GetGeneCount(), 5u);

    // A cancelled caption creates nothing; "Create and Close" closes the dialog.
    prompt.AnswerDialog([](wxDialog&) { return wxID_CANCEL; });
    // The dialog must survive a cancelled caption even when asked to close after creating, since
    // the next step clicks its button again.
    dialog->CreateGene(true);
    EXPECT_EQ(genome->GetGeneCount(), 5u);
    createAndConfirm(true);
    EXPECT_EQ(genome->GetGeneCount(), 6u);
    // A destroyed top-level window is deleted later, in pending work, so that has to run before
    // checking that the dialog is gone.
    FlushPendingWork();
    for (wxWindow* topLevel : wxTopLevelWindows)
        EXPECT_EQ(dynamic_cast<NewGeneDialog*>(topLevel), nullptr);
}

TEST_F(GeneOperationsPageTest, new_gene_dialog_offers_the_generation_types_and_holds_pending_ids_back)
{
    // A genome of its own, apart from the window's, lets the test keep created genes out of it.
    // IDs 1, 2 and 4 leave a gap at 3.
    Genome genome;
    genome.SetGameVersion(C1());
    for (std::uint8_t id : {1, 2, 4})
    {
        std::unique_ptr<Gene> gene = CreateGene(1, 0);
        gene->SetId(id);
        genome.AddGene(std::move(gene));
    }
    std::vector<std::unique_ptr<Gene>> pending;
    // The callback takes each created gene from the dialog and owns it in pending, never adding it
    // to the genome.
    auto* dialog = new NewGeneDialog(
        window, &genome, [&](Gene*, NewGeneDialog* from) { pending.push_back(from->TakeCreatedGene()); });
    wxItemContainerImmutable* choice = dialog->GetTypeChoice();
    // The choice depends on the game version: 13 types for this genome, against 19 for a C3 one.
    ASSERT_EQ(choice->GetCount(), 13u);
    EXPECT_EQ(choice->GetString(0), "Lobe");
    EXPECT_EQ(choice->GetString(12), "Pigment");
    EXPECT_EQ(choice->GetSelection(), 0);

    choice->SetStringSelection("Receptor");
    // Two genes are created below, and each asks for a caption once.
    for (int i = 0; i < 2; ++i)
        prompt.AnswerDialog([](wxDialog&) { return wxID_OK; });
    dialog->CreateGene(false);
    dialog->CreateGene(false);
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0]->GetId(), 3);
    // Neither gene is in the genome yet, and still the second one gets an ID of its own.
    EXPECT_EQ(pending[1]->GetId(), 5);
    EXPECT_EQ(dialog->GetCaption(), "005 <no caption> - Receptor");

    // Fills the genome up to the limit, so that the next creation has to be refused before any
    // gene reaches the callback. No caption answer is queued for it.
    while (genome.GetGeneCount() < 2000)
        genome.AddGene(CreateGene(2, 0));
    prompt.Answer(PromptAnswer::Ok);
    dialog->CreateGene(false);
    ASSERT_FALSE(prompt.messages.empty());
    EXPECT_EQ(prompt.messages.back().text, "Reached the limit of 2000 genes.");
    EXPECT_EQ(prompt.messages.back().caption, "Error");
    EXPECT_EQ(prompt.messages.back().parent, dialog);
    EXPECT_EQ(pending.size(), 2u);
    dialog->Destroy();
}
TEST_F(GeneOperationsPageTest, header_edit_of_the_selection_is_one_undo_step)
{
    GeneEditorPanel& page = OpenTenGenes();
    Genome* genome = window->GetGenome();
    const std::uint8_t before = genome->GetGene(3)->GetFlags();
    page.SelectGenes({3, 5}, false);
    prompt.AnswerDialog(
        [](wxDialog& dialog)
        {
            auto& headers = dynamic_cast<BulkHeaderEditDialog&>(dialog);
            EXPECT_EQ(headers.GetTitle(), "Edit Headers (2 genes selected)");
            wxCheckBox* sex = headers.GetFieldCheckBox(BulkHeaderEditDialog::SexField);
            // SetValue changes the box without sending an event, so the click event is sent by
            // hand to let the dialog react as it would to the user.
            sex->SetValue(true);
            wxCommandEvent click(wxEVT_CHECKBOX, sex->GetId());
            sex->ProcessWindowEvent(click);
            headers.GetSexButton(1)->SetValue(true);
            // Closes with OK only if applying the fields worked, so a failed Apply counts as a
            // cancelled dialog and the checks below fail.
            return headers.Apply() ? wxID_OK : wxID_CANCEL;
        });
    Run(page, &GeneEditorPanel::OnEditHeaders);
    EXPECT_EQ(History().GetUndoLabel(), "Undo Edit 2 gene headers");
    // Masks both sex bits and expects just 8, so 8 must be set and 16 clear in each gene.
    for (std::size_t position : {3u, 5u})
        EXPECT_EQ(genome->GetGene(position)->GetFlags() & (8 | 16), 8) << position;
    // Gene 4 lies between the two selected ones; it must stay untouched, which shows that the edit
    // follows the selection and not the range.
    EXPECT_EQ(genome->GetGene(4)->GetFlags() & 8, 0);
    History().Undo();
    EXPECT_EQ(genome->GetGene(3)->GetFlags(), before);

    // Cancelled, nothing is recorded.
    prompt.AnswerDialog([](wxDialog&) { return wxID_CANCEL; });
    Run(page, &GeneEditorPanel::OnEditHeaders);
    // The header edit was already undone, so an empty history shows both that it was one step and
    // that the cancelled dialog added none.
    EXPECT_FALSE(History().CanUndo());
}

// The sidebar's buttons and a double click on a row, as the list and the buttons report them.
TEST_F(GeneOperationsPageTest, the_sidebar_buttons_and_a_double_click_act_on_the_selected_gene)
{
    GeneEditorPanel& page = OpenTenGenes();
    Genome* genome = window->GetGenome();
    GeneDialogManager& dialogs = *window->GetGeneDialogs();
    // A failed ASSERT here leaves only the lambda, and the test goes on with its next line.
    const auto click = [&page](int id)
    {
        auto* button = dynamic_cast<wxButton*>(page.FindWindow(id));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->IsEnabled());
        ClickButton(*button);
    };

    page.SelectGenes({3}, false);
    click(GeneEditorPanel::EditButtonId);
    EXPECT_NE(dialogs.FindDialog(genome->GetGene(3)->GetUniqueID()), nullptr);
    // Closing this editor lets the count of open ones below prove that the double click opened
    // exactly one.
    dialogs.CloseAll();

    // A double click opens the row's gene, which the click selected.
    page.SelectGenes({5}, false);
    // The event carries the row in its item index, as the list control reports an activated item.
    wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, page.GetList()->GetId());
    activated.SetEventObject(page.GetList());
    activated.m_itemIndex = 5;
    page.GetList()->GetEventHandler()->ProcessEvent(activated);
    EXPECT_NE(dialogs.FindDialog(genome->GetGene(5)->GetUniqueID()), nullptr);
    EXPECT_EQ(dialogs.GetGeneKeys().size(), 1u);
    dialogs.CloseAll();

    page.SelectGenes({3}, false);
    AnswerText("42");
    click(GeneEditorPanel::ChangeIdButtonId);
    EXPECT_EQ(genome->GetGene(3)->GetId(), 42);
    // Gene 3 needs its old ID back, because Order() prints IDs and would otherwise show 42 in its
    // place after the undone deletion.
    History().Undo();

    prompt.Answer(PromptAnswer::Yes, "Delete gene 3 (");
    click(GeneEditorPanel::DeleteButtonId);
    EXPECT_EQ(Order(), "0,1,2,4,5,6,7,8,9");
    History().Undo();
    ASSERT_EQ(Order(), "0,1,2,3,4,5,6,7,8,9");

    // New Gene opens the window's new-gene dialog, at the end when the user says so. The settings
    // outlive the test: its insertion mode goes back whatever happens.
    Preferences& settings = *app.GetPreferences();
    // Restores the setting in its destructor, which also runs when a failed ASSERT leaves the test
    // early.
    struct KeptMode
    {
        Preferences& settings;
        int mode;
        ~KeptMode() { settings.newGeneInsertionMode = mode; }
    } const kept{settings, settings.newGeneInsertionMode};
    // With this mode the button asks where the gene goes. The No queued next means the end of the
    // genome and not the place after gene 3.
    settings.newGeneInsertionMode = 0;
    prompt.Answer(PromptAnswer::No, "Insert new gene after gene #3");
    click(GeneEditorPanel::NewButtonId);
    NewGeneDialog* created = nullptr;
    for (wxWindow* topLevel : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<NewGeneDialog*>(topLevel); dialog && !dialog->IsBeingDeleted())
            created = dialog;
    ASSERT_NE(created, nullptr);
    // The position is the AtEnd marker and not a row number.
    EXPECT_EQ(created->GetInsertPosition(), NewGeneDialog::AtEnd);
    created->Destroy();
    EXPECT_TRUE(prompt.AllAnswersUsed());
    // Opening the dialog alone must record nothing; the ID change and the deletion before it were
    // undone.
    EXPECT_FALSE(History().CanUndo());
}

// The filter bar's close button hides it, and its field's cancel button empties the field.
TEST_F(GeneOperationsPageTest, the_filter_bars_close_and_cancel_buttons_hide_it_and_clear_its_field)
{
    GeneEditorPanel& page = OpenTenGenes();
    page.ToggleFilterBar();
    ASSERT_TRUE(page.IsFilterBarShown());
    wxSearchCtrl* field = nullptr;
    wxButton* close = nullptr;
    // The field is found by its control type and the close button by its label "x", so a changed
    // label would break this search.
    for (wxWindow* child : Descendants(&page))
    {
        if (auto* search = dynamic_cast<wxSearchCtrl*>(child))
            field = search;
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == "x")
            close = button;
    }
    ASSERT_NE(field, nullptr);
    ASSERT_NE(close, nullptr);
    // The field needs some text first, or finding it empty after the cancel event would prove
    // nothing.
    field->SetValue("1.0.3");
    wxCommandEvent cancel(wxEVT_SEARCHCTRL_CANCEL_BTN, field->GetId());
    cancel.SetEventObject(field);
    field->ProcessWindowEvent(cancel);
    EXPECT_EQ(field->GetValue(), "");
    ClickButton(*close);
    EXPECT_FALSE(page.IsFilterBarShown());
}

} // namespace
