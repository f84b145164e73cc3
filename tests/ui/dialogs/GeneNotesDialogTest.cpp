/*
 * Drives the gene notes dialog by sending events to its child windows and reading the result back
 * as RTF, which ReadRtf turns into paragraphs and styled runs to compare. Calls to
 * ShowGeneNotesDialog need an answer queued on a ScriptedPrompt beforehand; the other tests build
 * a GeneNotesDialog on the stack and never run it modally. Formatting tests place the selection or
 * caret first, because the toolbar acts on whatever the editor has selected at that moment. The
 * backspace test also shows the window, since its key presses need keyboard focus.
 */
#include "ui/dialogs/GeneNotesDialog.h"

#include <set>
#include <string>

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/tglbtn.h>

#include "io/GenomeNotesFiles.h"
#include "io/RtfReader.h"
#include "io/RtfWriter.h"
#include "model/Genome.h"
#include "support/Fixtures.h"
#include "support/GameVersions.h"
#include "support/ScriptedPrompt.h"
#include "support/TempFolder.h"
#include "support/WindowTesting.h"
#include "ui/controls/ChoiceControlUtils.h"

namespace
{

// The colour table starts with an empty entry, so \cf1 is red and \cf0 the default: the note reads
// as a bold red "Sugar" followed by a plain " note". Of the two spaces after \cf0 the first ends
// the control word and the second is text.
constexpr const char* BoldRedNote =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0 {\\fonttbl{\\f0 \\fswiss Times New "
    "Roman;}}{\\colortbl;\\red255\\green0\\blue0;}\\b \\cf1 Sugar\\b0 \\cf0  note}";

// The handlers have run by the time this returns, so a test can check the dialog on the next line.
// The id must belong to a child of the dialog, as the window found is used without a check.
void Press(wxDialog& dialog, int id)
{
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(dialog.FindWindow(id));
    dialog.FindWindow(id)->ProcessWindowEvent(click);
}

// Picks the entry with that text in the list, as a user's choice does.
void Choose(wxDialog& dialog, int id, const wxString& text)
{
    auto* list = static_cast<wxControl*>(dialog.FindWindow(id));
    // Text the list lacks is added first, so a test can choose a size the dialog doesn't offer or
    // a face the machine doesn't have.
    if (ChoiceControlUtils::FindString(list, text) < 0)
        ChoiceControlUtils::Append(list, text);
    ChoiceControlUtils::SetSelection(list, ChoiceControlUtils::FindString(list, text));
    // The event carries neither index nor text, so the control must already hold the choice when a
    // handler reads it.
    wxCommandEvent choice(wxEVT_CHOICE, id);
    choice.SetEventObject(list);
    list->ProcessWindowEvent(choice);
}

void Toggle(wxDialog& dialog, int id)
{
    auto* toggle = static_cast<wxToggleButton*>(dialog.FindWindow(id));
    // SetValue sends no event of its own. The new state is set before the event goes out, as with
    // a real click, so a handler sees the button already flipped.
    toggle->SetValue(!toggle->GetValue());
    wxCommandEvent click(wxEVT_TOGGLEBUTTON, id);
    click.SetEventObject(toggle);
    toggle->ProcessWindowEvent(click);
}

const RichTextRun& FirstRun(const std::string& rtf)
{
    // Static so that the returned reference outlives the call. The next call overwrites the
    // document, so use one result before asking for another.
    static RichTextDocument read;
    read = ReadRtf(rtf);
    // With no paragraph or no run, at() throws and the test fails there instead of reading past
    // the end.
    return read.paragraphs.at(0).runs.at(0);
}

} // namespace

TEST(GeneNotesDialog, untouched_notes_end_with_ok_and_unmodified)
{
    ScriptedPrompt prompt;
    // Covers the three kinds of input: plain text with a line break, RTF, and no note at all.
    for (const std::string& note :
         {std::string("A plain note\nof two lines"), std::string(BoldRedNote), std::string()})
    {
        prompt.AnswerDialog(
            [](wxDialog& dialog)
            {
                Press(dialog, wxID_OK);
                return dialog.GetReturnCode();
            });
        // OK on an untouched note gives nullopt, the same result as a cancel, so the caller sees
        // no new text to store.
        EXPECT_EQ(ShowGeneNotesDialog(nullptr, note), std::nullopt) << note;

        // ShowGeneNotesDialog keeps its dialog to itself, so a second one is built here to look at
        // the title, the text and the modified state.
        GeneNotesDialog dialog(nullptr, note);
        EXPECT_EQ(dialog.GetTitle(), "Gene Notes");
        EXPECT_EQ(dialog.GetEditor()->GetValue().utf8_string(), RtfToPlainText(note)) << note;
        Press(dialog, wxID_OK);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
        EXPECT_FALSE(dialog.IsModified()) << note;
    }
    GeneNotesDialog rtf(nullptr, BoldRedNote);
    // Even untouched, the notes come out in the writer's form, which need not match the original
    // characters. The expected text therefore takes the same trip through ReadRtf and WriteRtf.
    EXPECT_EQ(rtf.GetNotesRtf(), WriteRtf(ReadRtf(BoldRedNote)));
}

TEST(GeneNotesDialog, every_note_of_the_norn_notes_file_closes_unmodified)
{
    BRANNOCK_REQUIRE_FIXTURE(fixture, "notes/c1c2-norn.gno");
    TempFolder folder;
    // The bytes are stored as norn.gno, while the loader below is given norn.gen: it takes the
    // genome's path and finds the notes file beside it.
    WriteFileBytes(folder.File("norn.gno"), ReadFixtureBytes(fixture));
    Genome genome;
    genome.SetGameVersion(C2());
    ASSERT_TRUE(LoadGenomeNotesFile(genome, folder.File("norn.gen")));
    // A set, so that a text shared by several records opens just one dialog.
    std::set<std::string> notes;
    for (const GeneNoteRecord& record : genome.GetAnnotations().GetRecords())
        notes.insert(record.annotation);
    for (const std::string& note : notes)
    {
        GeneNotesDialog dialog(nullptr, note);
        // Looser than the equality in the test above: the editor may hold more after the expected
        // text, but must begin with it.
        EXPECT_TRUE(dialog.GetEditor()->GetValue().utf8_string().starts_with(RtfToPlainText(note))) << note;
        Press(dialog, wxID_OK);
        EXPECT_FALSE(dialog.IsModified()) << note;
    }
}

TEST(GeneNotesDialog, typing_and_deleting_a_character_leaves_it_modified)
{
    GeneNotesDialog dialog(nullptr, "note");
    wxRichTextCtrl* editor = dialog.GetEditor();
    editor->SetInsertionPointEnd();
    editor->WriteText("x");
    EXPECT_TRUE(dialog.IsModified());
    // The end of the range is excluded. "note" fills positions 0 to 3, so 4 to 5 is exactly the
    // typed "x".
    editor->Remove(4, 5);
    EXPECT_EQ(editor->GetValue(), "note");
    Press(dialog, wxID_OK);
    // The text is "note" again, yet the dialog still counts as modified: the state follows the
    // edits made and not a comparison of the text.
    EXPECT_TRUE(dialog.IsModified());
    EXPECT_EQ(dialog.GetNotesRtf(), WriteRtf(ReadNoteText("note")));

    editor->Clear();
    // An emptied editor gives an empty string and not an RTF document without text, so a cleared
    // note can be told from a written one.
    EXPECT_EQ(dialog.GetNotesRtf(), "");
}

TEST(GeneNotesDialog, cancel_and_the_close_box_end_with_cancel)
{
    ScriptedPrompt prompt;
    prompt.AnswerDialog(
        [](wxDialog& dialog)
        {
            // The prompt hands over a plain wxDialog. The cast holds because ShowGeneNotesDialog
            // is what opens it.
            static_cast<GeneNotesDialog&>(dialog).GetEditor()->WriteText("typed");
            Press(dialog, wxID_CANCEL);
            return dialog.GetReturnCode();
        });
    EXPECT_EQ(ShowGeneNotesDialog(nullptr, "old"), std::nullopt);
    prompt.AnswerDialog(
        [](wxDialog& dialog)
        {
            static_cast<GeneNotesDialog&>(dialog).GetEditor()->WriteText("typed");
            dialog.Close();
            return dialog.GetReturnCode();
        });
    EXPECT_EQ(ShowGeneNotesDialog(nullptr, "old"), std::nullopt);
    // A call that returned nullopt without opening a dialog would pass the checks above; this
    // shows that both dialogs really came up.
    EXPECT_TRUE(prompt.AllAnswersUsed());
}

TEST(GeneNotesDialog, the_toolbar_formats_the_selection)
{
    ScriptedPrompt prompt;
    GeneNotesDialog dialog(nullptr, "Sugar receptor");
    wxRichTextCtrl* editor = dialog.GetEditor();
    // Positions 0 to 5, end excluded, cover "Sugar". Size, bold and colour below all land on this
    // one selection.
    editor->SetSelection(0, 5);
    Choose(dialog, GeneNotesDialog::IdSize, "72");
    Toggle(dialog, wxID_BOLD);
    // Must be queued before the press, which opens the colour chooser and needs the answer while
    // it runs.
    prompt.AnswerColour(wxColour(255, 0, 0));
    Press(dialog, GeneNotesDialog::IdColour);
    EXPECT_TRUE(dialog.IsModified());

    const RichTextDocument notes = ReadRtf(dialog.GetNotesRtf());
    ASSERT_EQ(notes.paragraphs.size(), 1u);
    // "Sugar" and " receptor": the formatting splits the text once, at the end of the selection.
    ASSERT_EQ(notes.paragraphs[0].runs.size(), 2u);
    const RichTextStyle& sugar = notes.paragraphs[0].runs[0].style;
    EXPECT_EQ(notes.paragraphs[0].runs[0].text, "Sugar");
    EXPECT_EQ(sugar.pointSize, 72);
    EXPECT_TRUE(sugar.bold);
    EXPECT_EQ(sugar.colour, (RichTextColour{255, 0, 0}));
    EXPECT_EQ(notes.paragraphs[0].runs[1].style, RichTextStyle());
    // The colour chooser starts from the colour at the caret.
    ASSERT_EQ(prompt.colourStarts.size(), 1u);
    EXPECT_EQ(prompt.colourStarts[0], *wxBLACK);
}

TEST(GeneNotesDialog, a_face_given_to_a_selection_takes_the_rest_of_the_style_at_its_caret_end)
{
    // \fs counts half points, so \fs28 is 14 points. The text is "big small", nine characters, and
    // the selection below covers all of it.
    GeneNotesDialog dialog(nullptr, "{\\rtf1{\\fonttbl{\\f0 Times New Roman;}}\\b big\\b0 \\fs28  small}");
    wxRichTextCtrl* editor = dialog.GetEditor();
    // The selection's caret end lies in the plain 14-point word.
    editor->SetSelection(0, 9);
    Choose(dialog, GeneNotesDialog::IdFace, "Arial");
    const RichTextDocument notes = ReadRtf(dialog.GetNotesRtf());
    // The whole style is replaced and not just the face: "big" loses its bold and takes 14 points,
    // so both words end up alike and come back as a single run.
    ASSERT_EQ(notes.paragraphs.at(0).runs.size(), 1u);
    const RichTextStyle& style = notes.paragraphs[0].runs[0].style;
    EXPECT_EQ(style.face, "Arial");
    EXPECT_EQ(style.pointSize, 14);
    EXPECT_FALSE(style.bold);
}

TEST(GeneNotesDialog, sizes_it_does_not_offer_change_nothing_and_cancelled_colours_neither)
{
    ScriptedPrompt prompt;
    GeneNotesDialog dialog(nullptr, "text");
    dialog.GetEditor()->SetSelection(0, 4);
    // Choose adds both entries to the list, so the dialog does receive them: one is a number, the
    // other isn't.
    Choose(dialog, GeneNotesDialog::IdSize, "5");
    Choose(dialog, GeneNotesDialog::IdSize, "abc");
    // An empty answer stands for a colour chooser that was cancelled.
    prompt.AnswerColour(std::nullopt);
    Press(dialog, GeneNotesDialog::IdColour);
    EXPECT_FALSE(dialog.IsModified());
    EXPECT_EQ(FirstRun(dialog.GetNotesRtf()).style, RichTextStyle());
}

TEST(GeneNotesDialog, a_face_chosen_with_nothing_selected_is_the_face_of_what_is_typed_next)
{
    // With no text there is nothing to format, so the chosen face can only show up in what is
    // typed afterwards.
    GeneNotesDialog dialog(nullptr, "");
    wxRichTextCtrl* editor = dialog.GetEditor();
    const wxString face = "Arial";
    Choose(dialog, GeneNotesDialog::IdFace, face);
    editor->WriteText("typed");
    EXPECT_EQ(FirstRun(dialog.GetNotesRtf()).style.face, "Arial");
}

TEST(GeneNotesDialog, each_toggle_flips_its_own_attribute_on_the_selection_or_on_what_is_typed_next)
{
    struct Case
    {
        const char* name;
        int id;
        // A pointer to member lets one loop body set and compare a different attribute for each
        // button.
        bool RichTextStyle::*attribute;
    };
    const Case cases[] = {
        {"bold", wxID_BOLD, &RichTextStyle::bold},
        {"italic", wxID_ITALIC, &RichTextStyle::italic},
        {"underline", wxID_UNDERLINE, &RichTextStyle::underline},
    };
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        GeneNotesDialog dialog(nullptr, "Sugar receptor");
        wxRichTextCtrl* editor = dialog.GetEditor();
        auto* toggle = static_cast<wxToggleButton*>(dialog.FindWindow(entry.id));
        editor->SetSelection(0, 5);
        Toggle(dialog, entry.id);
        EXPECT_TRUE(dialog.IsModified());
        RichTextStyle formatted;
        formatted.*entry.attribute = true;
        RichTextDocument notes = ReadRtf(dialog.GetNotesRtf());
        ASSERT_EQ(notes.paragraphs.at(0).runs.size(), 2u);
        EXPECT_EQ(notes.paragraphs[0].runs[0].style, formatted) << "only its own attribute";
        EXPECT_EQ(notes.paragraphs[0].runs[1].style, RichTextStyle());

        // The toggle shows the selection's state.
        editor->SetSelection(6, 14);
        // The buttons take their state from update events, which normally arrive when the event
        // loop is idle. No loop runs here, so they are sent by hand, down to the child windows.
        dialog.UpdateWindowUI(wxUPDATE_UI_RECURSE);
        EXPECT_FALSE(toggle->GetValue());
        editor->SetSelection(0, 5);
        dialog.UpdateWindowUI(wxUPDATE_UI_RECURSE);
        EXPECT_TRUE(toggle->GetValue());
        Toggle(dialog, entry.id);
        EXPECT_EQ(FirstRun(dialog.GetNotesRtf()).style, RichTextStyle()) << "a second press takes it off";

        editor->SelectNone();
        editor->SetInsertionPointEnd();
        Toggle(dialog, entry.id);
        editor->WriteText("s");
        notes = ReadRtf(dialog.GetNotesRtf());
        // The second press left the old text one plain run again, so the typed "s" makes the
        // second.
        ASSERT_EQ(notes.paragraphs.at(0).runs.size(), 2u);
        EXPECT_EQ(notes.paragraphs[0].runs[1].text, "s");
        EXPECT_EQ(notes.paragraphs[0].runs[1].style, formatted) << "what is typed next";
    }
}

TEST(GeneNotesDialog, after_a_backspace_typing_goes_on_in_the_style_before_the_caret)
{
    struct Case
    {
        const char* name;
        const char* notes;
        // Bold pressed with nothing selected, a style waiting for what is typed next.
        bool boldWaiting;
        bool typedBold;
    };
    // In the first case backspace removes the plain x, the caret then follows the bold B, and y
    // comes out bold. In the second it removes x from plain text while bold is waiting: the
    // waiting style is dropped and y stays plain.
    const Case cases[] = {
        {"the style of the character before the caret", "{\\rtf1 {\\b AB}x}", false, true},
        {"the editor's own style at the start", "Ax", true, false},
    };
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        GeneNotesDialog dialog(nullptr, entry.notes);
        dialog.Show();
        wxRichTextCtrl* editor = dialog.GetEditor();
        editor->SetFocus();
        // Focus arrives through the event loop, and the key presses below are meant for the
        // editor.
        ASSERT_TRUE(RunEventsUntil([editor] { return wxWindow::FindFocus() == editor; }));
        editor->SetInsertionPointEnd();
        if (entry.boldWaiting)
            Toggle(dialog, wxID_BOLD);
        PressKeyIn(dialog, GDK_KEY_BackSpace);
        // The rule runs once the key has been handled.
        bool ran = false;
        // Queued calls run in order, so this one comes after those queued during the backspace.
        // Without the wait, y could be typed before the style is settled.
        dialog.CallAfter([&ran] { ran = true; });
        ASSERT_TRUE(RunEventsUntil([&ran] { return ran; }));
        PressKeyIn(dialog, GDK_KEY_y);
        const RichTextDocument notes = ReadRtf(dialog.GetNotesRtf());
        ASSERT_FALSE(notes.paragraphs.at(0).runs.empty());
        // The y may join the run before it, as in "ABy", so the check looks at how the last run
        // ends and not at its whole text.
        const RichTextRun& last = notes.paragraphs[0].runs.back();
        EXPECT_TRUE(last.text.ends_with("y")) << last.text;
        EXPECT_EQ(last.style.bold, entry.typedBold);
        dialog.Hide();
    }
}
