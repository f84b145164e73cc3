/*
 * Opens the notes viewer through the main window's menu command and drives its two lists, one for
 * gene notes and one for rule notes, with list events made by hand. Tests that need notes put them
 * into the genome before they open the viewer. Edits run through GeneNotesDialog, answered by the
 * prompt that the window fixture supplies, so an answer has to be queued before the event that
 * opens the dialog. Results are then checked in the genome, in the refilled list and in the
 * window's command history.
 */
#include "ui/dialogs/NotesViewerDialog.h"

#include <algorithm>
#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/richtext/richtextctrl.h>

#include "io/RtfReader.h"
#include "model/GeneFactory.h"
#include "model/Genome.h"
#include "support/MainWindowFixture.h"
#include "support/MemoryTextClipboard.h"
#include "support/WindowTesting.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/dialogs/GeneNotesDialog.h"
#include "ui/mainwindow/MenuCommandIds.h"
#include "ui/pages/GeneEditorPanel.h"
#include "undo/CommandHistory.h"

// The rows the menu acts on, as right clicks leave them.
struct NotesViewerTesting
{
    // Sets both rows without opening a menu. -1 stands for a list in which no row was
    // right-clicked.
    static void SetContextRows(NotesViewerDialog& viewer, long geneRow, long ruleRow)
    {
        viewer.geneContextRow = geneRow;
        viewer.ruleContextRow = ruleRow;
    }
};

namespace
{

// Adds to the main window fixture a genome with a known note and ways to open the viewer and
// activate its rows.
class NotesViewerTest : public MainWindowFixture
{
protected:
    // A window on a Genus gene and a receptor gene 1.0.7 with a note.
    void OpenWithNote(const std::string& note)
    {
        Open(Genome3("norn.gen", 1));
        genome = window->GetGenome();
        auto receptor = CreateGene(1, 0);
        receptor->SetId(7);
        // The genome takes ownership and the local pointer is empty afterwards, so tests fetch the
        // gene again by index. The genome already held one gene, which puts the receptor at index
        // 1.
        genome->AddGene(std::move(receptor));
        // Notes are filed under type, subtype and id and not under the gene object, so these three
        // numbers must match the gene added above.
        genome->GetAnnotations().SetNote(1, 0, 7, "Header", note);
    }

    // Sends the menu command and then searches the open top-level windows, since the command hands
    // nothing back. A viewer already on its way out is passed over; null means that none was
    // opened.
    NotesViewerDialog* OpenViewer()
    {
        wxCommandEvent command(wxEVT_MENU, IdViewAllNotes);
        window->ProcessWindowEvent(command);
        for (wxWindow* topLevel : wxTopLevelWindows)
            if (auto* viewer = dynamic_cast<NotesViewerDialog*>(topLevel);
                viewer && !viewer->IsBeingDeleted())
                return viewer;
        return nullptr;
    }

    // Only the packed key is put in the event, not a row. A test can therefore pass a key that
    // belongs to no gene.
    static void Activate(NotesViewerDialog& viewer, wxUIntPtr packedKey)
    {
        wxListItem item;
        item.SetData(packedKey);
        wxListEvent event(wxEVT_LIST_ITEM_ACTIVATED, NotesViewerDialog::IdGeneNotes);
        event.SetItem(item);
        event.SetEventObject(viewer.GetGeneNotesList());
        viewer.GetGeneNotesList()->ProcessWindowEvent(event);
    }

    // Null until a test has opened a genome. It follows the window's genome at that time, so after
    // opening another one it must be fetched again.
    Genome* genome = nullptr;
};

// Right-clicks the row and picks the item with the label from the menu that opens, as a user does;
// false when the menu had no such item.
bool ChooseFromRowMenu(NotesViewerDialog& viewer, DarkModeListCtrl& list, long row, const wxString& label)
{
    const std::vector<wxString> offered = ChooseFromMenuPoppedBy(
        viewer,
        [&list, row]
        {
            wxListEvent click(wxEVT_LIST_ITEM_RIGHT_CLICK, list.GetId());
            click.SetEventObject(&list);
            // The menu works on the row named in the event, so the index has to be filled in by
            // hand.
            click.m_itemIndex = row;
            list.GetEventHandler()->ProcessEvent(click);
        },
        label);
    // The labels offered are searched afterwards, so a missing item shows up as false and not as a
    // silent pass.
    return std::find(offered.begin(), offered.end(), label) != offered.end();
}

int CountViewers()
{
    // A closed window can stay in the list until its deletion is carried out, so those being
    // deleted are left out of the count.
    int viewers = 0;
    for (wxWindow* topLevel : wxTopLevelWindows)
        if (dynamic_cast<NotesViewerDialog*>(topLevel) && !topLevel->IsBeingDeleted())
            ++viewers;
    return viewers;
}

} // namespace

TEST_F(NotesViewerTest, lists_the_notes_and_edits_one_as_a_single_history_entry)
{
    // Longer than the 1000 characters the list shows of a note, so that the cell is cut and ends
    // in "...".
    OpenWithNote(std::string(1200, 'n'));
    NotesViewerDialog* viewer = OpenViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->GetTitle(), "View All Notes");
    DarkModeListCtrl* list = viewer->GetGeneNotesList();
    // Just the receptor has a note; the Genus gene without one gets no row.
    ASSERT_EQ(list->GetItemCount(), 1);
    EXPECT_EQ(list->GetItemText(0, 1), "1");
    EXPECT_EQ(list->GetItemText(0, 3), wxString(1000, 'n') + "...");
    EXPECT_EQ(viewer->GetRuleNotesList()->GetItemCount(), 0);

    const Gene* gene = genome->GetGene(1);
    // Queued before Activate, because the notes dialog opens and closes inside that call.
    prompt.AnswerDialog(
        [](wxDialog& dialog)
        {
            wxRichTextCtrl* editor = static_cast<GeneNotesDialog&>(dialog).GetEditor();
            editor->Clear();
            editor->WriteText("Edited");
            wxCommandEvent close(wxEVT_BUTTON, wxID_OK);
            dialog.FindWindow(wxID_OK)->ProcessWindowEvent(close);
            return dialog.GetReturnCode();
        });
    Activate(*viewer, list->GetItemData(0));
    EXPECT_TRUE(prompt.AllAnswersUsed());
    const std::string edited =
        genome->GetAnnotations().GetNote(gene->GetType(), gene->GetSubtype(), gene->GetId()).annotation;
    // The note was plain text before; an edit stores it as RTF, while the list goes on showing the
    // plain words.
    EXPECT_TRUE(edited.starts_with("{\\rtf1")) << edited;
    // The edit replaces the annotation alone, and the caption stored beside it stays.
    EXPECT_EQ(genome->GetAnnotations().GetNote(gene->GetType(), gene->GetSubtype(), gene->GetId()).caption,
              "Header");
    EXPECT_EQ(list->GetItemText(0, 3), "Edited");
    // The row is still selected after the list has taken in the new text.
    EXPECT_EQ(list->GetItemState(0, wxLIST_STATE_SELECTED), wxLIST_STATE_SELECTED);
    CommandHistory* history = window->GetCommandHistory();
    EXPECT_EQ(history->GetUndoLabel(), wxString::Format("Undo Edit Notes of Gene %d.%d.%d", gene->GetType(),
                                                        gene->GetSubtype(), gene->GetId())
                                           .utf8_string());
    // A single undo restores all 1200 characters, not the shortened text of the cell. Nothing is
    // left to undo after it, so clearing and typing in the dialog counted as one step.
    history->Undo();
    EXPECT_EQ(genome->GetAnnotations().GetNote(gene->GetType(), gene->GetSubtype(), gene->GetId()).annotation,
              std::string(1200, 'n'));
    EXPECT_FALSE(history->CanUndo());
}

TEST_F(NotesViewerTest, a_cancelled_edit_records_nothing_and_a_missing_gene_is_reported)
{
    OpenWithNote("plain");
    NotesViewerDialog* viewer = OpenViewer();
    ASSERT_NE(viewer, nullptr);
    prompt.AnswerDialog(
        [](wxDialog& dialog)
        {
            static_cast<GeneNotesDialog&>(dialog).GetEditor()->WriteText("x");
            // No button is pressed here: the returned code alone makes the edit a cancelled one,
            // although text was typed.
            return wxID_CANCEL;
        });
    Activate(*viewer, viewer->GetGeneNotesList()->GetItemData(0));
    EXPECT_FALSE(window->GetCommandHistory()->CanUndo());
    EXPECT_EQ(genome->GetAnnotations().GetNote(1, 0, 7).annotation, "plain");

    prompt.Answer(PromptAnswer::Ok);
    // A key that matches no gene. The viewer reports this in a message, whose answer is queued
    // above, and opens no dialog.
    Activate(*viewer, 0xFFFFFF);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, "Could not find gene");
    EXPECT_EQ(prompt.messages[0].caption, "Error");
    EXPECT_EQ(prompt.messages[0].icon, PromptIcon::Error);
}

TEST_F(NotesViewerTest, rule_rows_show_and_copy_their_instruction_notes)
{
    Open(Genome3("norn.gen", 1));
    genome = window->GetGenome();
    auto lobe = CreateGene(0, 0);
    lobe->SetId(9);
    genome->AddGene(std::move(lobe));
    SVNoteStruct notes;
    // Two instructions have notes and the general note stays empty, which decides what the row
    // shows.
    notes.lineNotes[2] = "two";
    notes.lineNotes[5] = "five";
    // The last number picks the rule within the gene; rule 1 is the one the list calls "Update".
    genome->GetRuleNotes().SetNote(0, 0, 9, 1, notes);
    NotesViewerDialog* viewer = OpenViewer();
    ASSERT_NE(viewer, nullptr);
    DarkModeListCtrl* rules = viewer->GetRuleNotesList();
    ASSERT_EQ(rules->GetItemCount(), 1);
    EXPECT_EQ(rules->GetItemText(0, 2), "Update");
    // With no general note the cell falls back to the first instruction that has one, here number
    // 2.
    EXPECT_EQ(rules->GetItemText(0, 3), "two");

    wxListItem item;
    item.SetData(rules->GetItemData(0));
    item.SetId(0);
    wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, NotesViewerDialog::IdRuleNotes);
    selected.SetItem(item);
    rules->ProcessWindowEvent(selected);
    // Each note is shown with its own index, 2 and 5, and the instructions without a note are left
    // out.
    EXPECT_EQ(viewer->GetRuleNotePreview()->GetValue(), "Instruction Notes:\n  [2] two\n  [5] five\n");

    ScopedMemoryClipboard clipboard;
    // ChangeSelection turns the page without sending page events. The copy below concerns the rule
    // page, so that page has to be in front.
    viewer->GetNotebook()->ChangeSelection(1);
    wxCommandEvent copy(wxEVT_MENU, NotesViewerDialog::IdCopyNoteText);
    viewer->ProcessWindowEvent(copy);
    EXPECT_FALSE(clipboard.clipboard.text) << "no row was right-clicked";
    NotesViewerTesting::SetContextRows(*viewer, -1, 0);
    viewer->ProcessWindowEvent(copy);
    // The copy has the same lines as the preview, but without its heading and indentation.
    EXPECT_EQ(clipboard.clipboard.text, "[2] two\n[5] five\n");
}

TEST_F(NotesViewerTest, the_viewer_closes_when_the_genome_is_replaced)
{
    OpenWithNote("note");
    ASSERT_NE(OpenViewer(), nullptr);
    EXPECT_EQ(CountViewers(), 1);
    // The added gene left the genome changed: its changes are dropped.
    prompt.Answer(PromptAnswer::No, "Save changes to the current genome first?");
    Open(Genome3("other.gen", 2));
    // The viewer's deletion may wait for the event loop, so events are run until it is gone or two
    // seconds have passed.
    RunEventsUntil([] { return CountViewers() == 0; }, 2000);
    EXPECT_EQ(CountViewers(), 0);
}

TEST_F(NotesViewerTest, without_genes_the_viewer_is_refused)
{
    // No genome is opened in this test. The refusal appears as a message inside OpenViewer, so its
    // answer must be waiting by then.
    prompt.Answer(PromptAnswer::Ok);
    EXPECT_EQ(OpenViewer(), nullptr);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, "Open a genome that contains genes.");
    EXPECT_EQ(prompt.messages[0].caption, "View All Notes");
}

TEST_F(NotesViewerTest, the_row_menu_and_a_rule_rows_activation_act_on_the_rows_gene)
{
    OpenWithNote("receptor note");
    auto lobe = CreateGene(0, 0);
    lobe->SetId(9);
    genome->AddGene(std::move(lobe));
    SVNoteStruct notes;
    notes.generalNote = "lobe rule";
    // Rule 0 with a general note this time. The lobe gene has no note of its own yet, which the
    // last case relies on.
    genome->GetRuleNotes().SetNote(0, 0, 9, 0, notes);
    // Index 0 is the gene the genome came with, so the receptor is 1 and the lobe gene 2, the same
    // numbers the selection checks use.
    const Gene* receptor = genome->GetGene(1);
    const Gene* lobeGene = genome->GetGene(2);
    NotesViewerDialog* viewer = OpenViewer();
    ASSERT_NE(viewer, nullptr);
    auto& geneList = *dynamic_cast<GeneEditorPanel*>(window->GetPage(PanelKind::GeneEditor));
    // Only queues the answer: the dialog opens later, when the case's menu item or activation
    // runs.
    const auto answerNote = [this](const char* text)
    {
        prompt.AnswerDialog(
            [text](wxDialog& dialog)
            {
                wxRichTextCtrl* editor = static_cast<GeneNotesDialog&>(dialog).GetEditor();
                editor->Clear();
                editor->WriteText(text);
                wxCommandEvent close(wxEVT_BUTTON, wxID_OK);
                dialog.FindWindow(wxID_OK)->ProcessWindowEvent(close);
                return dialog.GetReturnCode();
            });
    };
    const auto onGeneEditorPage = [this]
    { return window->GetNotebook()->GetCurrentPage() == window->GetPage(PanelKind::GeneEditor); };
    // Read from the genome afresh on each call, so a check sees the note as it stands after the
    // action.
    const auto noteOf = [this](const Gene* gene) {
        return genome->GetAnnotations()
            .GetNote(gene->GetType(), gene->GetSubtype(), gene->GetId())
            .annotation;
    };
    struct Case
    {
        const char* name;
        int page;
        // Empty: the row is activated instead.
        const char* item;
        // May be empty for a case that opens no notes dialog; the loop tests for that before
        // calling it.
        std::function<void()> before;
        std::function<void()> check;
    };
    // The cases share one genome and one viewer, so edits carry over from case to case. The last
    // one gives the lobe gene its own note, which adds a second row to the gene list.
    const std::vector<Case> cases{
        {"Edit Note", 0, "Edit Note", [&] { answerNote("edited receptor"); },
         [&]
         {
             EXPECT_EQ(RtfToPlainText(noteOf(receptor)), "edited receptor");
             EXPECT_EQ(viewer->GetGeneNotesList()->GetItemText(0, 3), "edited receptor")
                 << "the list filled again";
             EXPECT_TRUE(window->GetCommandHistory()->CanUndo());
         }},
        {"Edit Gene",
         0,
         "Edit Gene",
         {},
         [&]
         {
             EXPECT_TRUE(onGeneEditorPage());
             // Gene dialogs are found by the gene's unique id, so this shows that the dialog
             // opened belongs to the receptor and not to another gene.
             EXPECT_NE(window->GetGeneDialogs()->FindDialog(receptor->GetUniqueID()), nullptr);
         }},
        {"Show in Gene Editor",
         0,
         "Show in Gene Editor",
         {},
         [&]
         {
             EXPECT_TRUE(onGeneEditorPage());
             EXPECT_EQ(geneList.GetSelectedGeneIndices(), std::vector<std::size_t>{1});
         }},
        {"Show in Gene Editor from a rule row",
         1,
         "Show in Gene Editor",
         {},
         [&]
         {
             EXPECT_TRUE(onGeneEditorPage());
             EXPECT_EQ(geneList.GetSelectedGeneIndices(), std::vector<std::size_t>{2});
         }},
        {"a rule row activated edits its gene's own note", 1, "", [&] { answerNote("lobe note"); },
         [&]
         {
             EXPECT_EQ(RtfToPlainText(noteOf(lobeGene)), "lobe note");
             // The rule note was only the way to the gene: the text typed goes to the gene's note
             // and the rule's stays as it was.
             EXPECT_EQ(genome->GetRuleNotes().GetNote(0, 0, 9, 0).generalNote, "lobe rule");
             EXPECT_EQ(viewer->GetGeneNotesList()->GetItemCount(), 2) << "the list filled again";
         }},
    };
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        // Puts back what a case may have changed: the page, the open gene dialogs and the
        // selection. Gene 0 is the expected gene of no case, so a selection left from before can't
        // satisfy a check.
        window->GetNotebook()->SetSelection(0);
        window->GetGeneDialogs()->CloseAll();
        geneList.SelectGenes({0}, false);
        viewer->GetNotebook()->ChangeSelection(static_cast<std::size_t>(entry.page));
        DarkModeListCtrl& list = entry.page == 0 ? *viewer->GetGeneNotesList() : *viewer->GetRuleNotesList();
        if (entry.before)
            entry.before();
        // An empty string starts with its terminating zero, which sends the case to the activation
        // branch.
        if (*entry.item)
            EXPECT_TRUE(ChooseFromRowMenu(*viewer, list, 0, entry.item));
        else
        {
            // Here the row is given along with its key, and the event goes to the list of the
            // case's page, while Activate serves the gene list alone.
            wxListItem item;
            item.SetId(0);
            item.SetData(list.GetItemData(0));
            wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, list.GetId());
            activated.SetItem(item);
            activated.SetEventObject(&list);
            list.ProcessWindowEvent(activated);
        }
        // For a case that queued a note, this shows that the action really opened the dialog; for
        // the others it holds at once.
        EXPECT_TRUE(prompt.AllAnswersUsed());
        entry.check();
    }
    window->GetGeneDialogs()->CloseAll();
}
