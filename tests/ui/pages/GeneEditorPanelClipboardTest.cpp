// Copy, cut and paste on the gene editor page, with the system clipboard in memory and every
// question answered by script.
#include <array>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/stattext.h>

#include "analysis/AnalysisGenomes.h"
#include "io/GeneClipboard.h"
#include "model/GeneFactory.h"
#include "model/genes/ReceptorGene.h"
#include "registry/GeneComparison.h"
#include "support/MainWindowFixture.h"
#include "support/MemoryTextClipboard.h"
#include "support/PageTesting.h"
#include "ui/CrossWindowGeneDataObject.h"
#include "ui/mainwindow/MenuCommandIds.h"
#include "ui/pages/GeneEditorPanel.h"
#include "undo/CommandHistory.h"

namespace
{

using GeneKeyTriple = std::array<int, 3>;

// Builds a genome with one gene per triple, in the order of the list, so a gene's position is the
// index of its triple. The tests use these indexes for selecting and copying.
std::unique_ptr<Genome> GenomeOf(const GameVersion* version, const std::vector<GeneKeyTriple>& keys)
{
    auto genome = MakeGenome(version);
    for (const auto& [type, subtype, id] : keys)
    {
        auto gene = CreateGene(type, subtype);
        // The cast keeps the low eight bits, so IDs in the triples have to stay within 0 to 255;
        // 256 would become 0.
        gene->SetId(static_cast<std::uint8_t>(id));
        genome->AddGene(std::move(gene));
    }
    return genome;
}

// Writes the genes in genome order as type.subtype.id with a space between, so one string
// comparison checks count, order and IDs together: {2, 1, 0} and {1, 0, 3} give "2.1.0 1.0.3".
// What else a gene holds does not show here, so tests that care about it compare it separately.
std::string Keys(const Genome& genome)
{
    std::string keys;
    for (std::size_t p = 0; p < genome.GetGeneCount(); ++p)
    {
        const Gene& gene = *genome.GetGene(p);
        // The parentheses are needed because + binds tighter than the conditional. The space goes
        // in front of each gene but the first, and an empty genome gives an empty string.
        keys += (p ? " " : "") + std::to_string(gene.GetType()) + "." + std::to_string(gene.GetSubtype()) +
                "." + std::to_string(gene.GetId());
    }
    return keys;
}

// Looks at the dialog's direct children in the order it keeps them, so a comparison with an
// expected list also checks the order of the buttons. A button nested inside a panel would not be
// found.
std::vector<wxString> ButtonLabels(wxDialog& dialog)
{
    std::vector<wxString> labels;
    for (wxWindow* child : dialog.GetChildren())
        if (auto* button = dynamic_cast<wxButton*>(child))
            labels.push_back(button->GetLabel());
    return labels;
}

// Takes the first static text among the direct children, so the question has to come before any
// other text in the dialog. Without one the result is empty and the comparison in the test fails.
wxString MessageOf(wxDialog& dialog)
{
    for (wxWindow* child : dialog.GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child))
            return text->GetLabel();
    return {};
}

// A dialog answer that presses the button with the label and gives the code the dialog ends with.
ScriptedPrompt::DialogAnswer Press(const wxString& label)
{
    // The label is captured by value because the answer runs later, when the dialog opens. By then
    // the temporary string made for a call such as Press("Replace") is gone.
    return [label](wxDialog& dialog)
    {
        for (wxWindow* child : dialog.GetChildren())
            if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == label)
            {
                // The event is processed at once and not queued, so the button's handler has
                // finished by the time the return code is read.
                wxCommandEvent press(wxEVT_BUTTON, button->GetId());
                press.SetEventObject(button);
                button->GetEventHandler()->ProcessEvent(press);
                return dialog.GetReturnCode();
            }
        // This records a failure without ending the function, which still has to return a code for
        // the dialog; Cancel lets the paste end without a choice.
        ADD_FAILURE() << "no button " << label.utf8_string();
        return static_cast<int>(wxID_CANCEL);
    };
}

// Sends the command through the window's own event handling, as a menu click would, and returns
// when the handler is done. Dialogs it opens are answered inside this call, so their answers have
// to be scripted before it.
void RunMenuCommand(MainWindow& window, int id)
{
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(&window);
    window.ProcessWindowEvent(command);
}

// Keeps the in-memory clipboard for the length of a test and opens small genomes made by GenomeOf.
// The page, genome and history all belong to the window; the tests hold references to them.
class GeneEditorPanelClipboardTest : public MainWindowFixture
{
protected:
    // The settings are saved when the application ends and read by the next test's.
    ~GeneEditorPanelClipboardTest() override
    {
        // With zero in both settings the tests get the paste questions; the tests that want none
        // set 1 or 2. Without this reset such a value would reach the next test and its scripted
        // dialog would not open.
        app.GetPreferences()->pasteDuplicateAction = 0;
        app.GetPreferences()->pasteNonDuplicateAction = 0;
    }

    // Saves the genome to a file and opens that, so the window works on its own loaded genome and
    // the argument may be a temporary. Repeated calls in one test write over the same file.
    GeneEditorPanel& OpenGenome(const Genome& genome)
    {
        const std::string path = folder.File("target.gen");
        WriteGenomeFile(path, genome);
        Open(path);
        window->ShowGeneEditorPage();
        auto& page = *dynamic_cast<GeneEditorPanel*>(window->GetGeneList());
        page.RebuildGeneList(false);
        return page;
    }

    // Both ask the window at each call and keep no pointer, so they still give the current genome
    // and history after another OpenGenome in the same test.
    Genome& Shown() { return *window->GetGenome(); }
    CommandHistory& History() { return *window->GetCommandHistory(); }

    // Tests read its text to see what a copy or cut wrote; no value means the clipboard is empty.
    ScopedMemoryClipboard system;
};

} // namespace

// Goes through the conflict question twice: once cancelled with one copied gene and a selection,
// once answered with three copied genes and nothing selected.
TEST_F(GeneEditorPanelClipboardTest,
       copies_matching_genome_genes_ask_first_and_go_in_at_the_end_with_free_ids)
{
    // Receptor IDs 0, 1 and 3 are taken, so three new copies have to fill the gap at 2 first and
    // then go on with 4 and 5.
    GeneEditorPanel& page = OpenGenome(*GenomeOf(C3(), {{2, 1, 0}, {1, 0, 0}, {1, 0, 1}, {1, 0, 3}}));
    // The caption starts with the gene's own ID, which lets the test see that a copy's caption is
    // renumbered along with the copy.
    Shown().GetAnnotations().SetNote(1, 0, 1, "001 Hunger receptor", "");

    page.SelectGenes({3}, false);
    page.CopySelectedGenes();
    EXPECT_FALSE(History().CanUndo());
    prompt.AnswerDialog(
        [](wxDialog& dialog)
        {
            EXPECT_EQ(dialog.GetTitle(), "Paste Conflicts Found");
            EXPECT_EQ(MessageOf(dialog), "1 copied gene matches a gene in this genome. Replace the match or "
                                         "insert the copy as a new gene?");
            const std::vector<wxString> buttons{"Replace", "Insert at End", "Insert After Selection",
                                                "Cancel"};
            EXPECT_EQ(ButtonLabels(dialog), buttons);
            return static_cast<int>(wxID_CANCEL);
        });
    page.PasteGenes();
    EXPECT_EQ(Shown().GetGeneCount(), 4u);
    EXPECT_FALSE(History().CanUndo());

    page.SelectGenes({1, 2, 3}, false);
    page.CopySelectedGenes();
    // Copying is done, so clearing the selection leaves the copied genes alone and only changes
    // which buttons the question offers.
    page.SelectGenes({}, false);
    prompt.AnswerDialog(
        [](wxDialog& dialog)
        {
            EXPECT_EQ(MessageOf(dialog), "3 copied genes match genes in this genome. Replace the matches or "
                                         "insert the copies as new genes?");
            // Nothing selected: no place after the selection to offer.
            const std::vector<wxString> buttons{"Replace", "Insert at End", "Cancel"};
            EXPECT_EQ(ButtonLabels(dialog), buttons);
            return Press("Insert at End")(dialog);
        });
    page.PasteGenes();
    EXPECT_EQ(Keys(Shown()), "2.1.0 1.0.0 1.0.1 1.0.3 1.0.2 1.0.4 1.0.5");
    // The copies of 1.0.0, 1.0.1 and 1.0.3 got IDs 2, 4 and 5 in that order. The note of 1.0.1
    // therefore belongs to 1.0.4, and its "001" became "004".
    EXPECT_EQ(Shown().GetAnnotations().GetNote(1, 0, 4).caption, "004 Hunger receptor");
    EXPECT_EQ(page.GetSelectedGeneIndices(), (std::vector<std::size_t>{4, 5, 6}));
    EXPECT_EQ(History().GetUndoLabel(), "Undo Insert 3 Genes");
    // One undo has to take out all three genes, since they went in as a single step.
    History().Undo();
    EXPECT_EQ(Keys(Shown()), "2.1.0 1.0.0 1.0.1 1.0.3");
    EXPECT_TRUE(prompt.AllAnswersUsed());
}

// Two copied genes share the key 1.0.5, but the genome has one gene to match. The first copy takes
// that gene's place and the second goes in at the end as a new gene.
TEST_F(GeneEditorPanelClipboardTest, two_copies_of_one_key_replace_its_gene_and_add_one_in_one_step)
{
    GeneEditorPanel& page = OpenGenome(*GenomeOf(C3(), {{2, 1, 0}, {1, 0, 5}, {1, 1, 0}}));
    auto source = GenomeOf(C3(), {{1, 0, 5}, {1, 0, 5}});
    // Both copies have the same key, so the chemicals 11 and 22 are what tells them apart after
    // the paste.
    dynamic_cast<ReceptorGene&>(*source->GetGene(0)).SetChemical(11);
    dynamic_cast<ReceptorGene&>(*source->GetGene(1)).SetChemical(22);
    CopyGenesToClipboard({0, 1}, source.get(), false);

    prompt.AnswerDialog(Press("Replace"));
    page.PasteGenes();
    // The second copy gets ID 1, although 0 is free as well: the expected result is 1.0.1, not
    // 1.0.0.
    EXPECT_EQ(Keys(Shown()), "2.1.0 1.0.5 1.1.0 1.0.1");
    EXPECT_EQ(dynamic_cast<ReceptorGene&>(*Shown().GetGene(1)).GetChemical(), 11);
    EXPECT_EQ(dynamic_cast<ReceptorGene&>(*Shown().GetGene(3)).GetChemical(), 22);
    EXPECT_EQ(History().GetUndoLabel(), "Undo Paste and Replace Matching Genes");
    History().Undo();
    EXPECT_EQ(Keys(Shown()), "2.1.0 1.0.5 1.1.0");
    // The test did not set the replaced gene's chemical itself, so it checks that the pasted value
    // is gone and not for a particular old one.
    EXPECT_NE(dynamic_cast<ReceptorGene&>(*Shown().GetGene(1)).GetChemical(), 11);
    EXPECT_FALSE(History().CanUndo());
}

// The copied 1.1.7 has no match in the genome, so the conflict question is skipped and the
// location question comes instead. The gene keeps its ID 7.
TEST_F(GeneEditorPanelClipboardTest, new_genes_go_where_the_location_question_says)
{
    GeneEditorPanel& page = OpenGenome(*GenomeOf(C3(), {{2, 1, 0}, {1, 0, 1}, {1, 0, 2}}));
    auto source = GenomeOf(C3(), {{1, 1, 7}});
    CopyGenesToClipboard({0}, source.get(), false);

    page.SelectGenes({}, false);
    prompt.AnswerDialog(
        [](wxDialog& dialog)
        {
            EXPECT_EQ(dialog.GetTitle(), "Choose Paste Location");
            EXPECT_EQ(MessageOf(dialog), "Where would you like to paste the genes?");
            const std::vector<wxString> buttons{"Insert at End", "Cancel"};
            EXPECT_EQ(ButtonLabels(dialog), buttons);
            return Press("Cancel")(dialog);
        });
    page.PasteGenes();
    EXPECT_FALSE(History().CanUndo());

    // The cancelled paste left the clipboard as it was, so the same copy can be pasted again, now
    // with position 1 selected and a third button on offer.
    page.SelectGenes({1}, false);
    prompt.AnswerDialog(
        [](wxDialog& dialog)
        {
            const std::vector<wxString> buttons{"Insert at End", "Insert After Selection", "Cancel"};
            EXPECT_EQ(ButtonLabels(dialog), buttons);
            return Press("Insert After Selection")(dialog);
        });
    page.PasteGenes();
    EXPECT_EQ(Keys(Shown()), "2.1.0 1.0.1 1.1.7 1.0.2");
    EXPECT_EQ(page.GetSelectedGeneIndices(), std::vector<std::size_t>{2});
    EXPECT_TRUE(prompt.AllAnswersUsed());
}

TEST_F(GeneEditorPanelClipboardTest, a_cut_pastes_once)
{
    GeneEditorPanel& page = OpenGenome(*GenomeOf(C3(), {{2, 1, 0}, {1, 0, 1}, {1, 0, 2}}));
    page.SelectGenes({1}, false);
    page.CutSelectedGenes();
    EXPECT_EQ(Keys(Shown()), "2.1.0 1.0.2");
    EXPECT_EQ(History().GetUndoLabel(), "Undo Delete Gene 1.0.1");

    // The cut has already removed 1.0.1, so pasting it back finds no match and this setting
    // applies. The value 2 puts it at the end without a question.
    app.GetPreferences()->pasteNonDuplicateAction = 2;
    page.PasteGenes();
    EXPECT_EQ(Keys(Shown()), "2.1.0 1.0.2 1.0.1");
    // Pasting genes that were cut empties the clipboard, which is why the two further pastes below
    // add nothing and show no message.
    EXPECT_FALSE(system.clipboard.text.has_value());
    page.PasteGenes();
    page.PasteAtEnd();
    EXPECT_EQ(Keys(Shown()), "2.1.0 1.0.2 1.0.1");
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(GeneEditorPanelClipboardTest, a_cut_the_genus_guard_refuses_keeps_the_clipboard_and_the_genome)
{
    GeneEditorPanel& page = OpenGenome(*GenomeOf(C3(), {{2, 1, 0}, {1, 0, 1}}));
    page.SelectGenes({1}, false);
    // Fills the clipboard with a receptor first, so that a refused cut which still wrote to the
    // clipboard would be noticed.
    page.CopySelectedGenes();
    const std::optional<std::string> copied = system.clipboard.text;

    page.SelectGenes({0}, false);
    // The refusal is a message box shown during the cut, so its answer has to be ready beforehand.
    prompt.Answer(PromptAnswer::Ok);
    page.CutSelectedGenes();
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(Keys(Shown()), "2.1.0 1.0.1");
    EXPECT_FALSE(History().CanUndo());
    EXPECT_EQ(system.clipboard.text, copied);
    // The genes are held in the process as well as in the system clipboard's text, so both are
    // checked. A cut of the Genus gene would also leave one gene here; the isCut flag tells it
    // from the earlier copy.
    ASSERT_EQ(GetProcessGeneClipboard().genes.size(), 1u);
    EXPECT_FALSE(GetProcessGeneClipboard().isCut);
}

namespace
{

// One row of the refusal table: what is copied from which version, what the page shows and has
// selected, which paste is run, and the exact message expected.
struct RefusalCase
{
    const char* name;
    const GameVersion* (*sourceVersion)();
    std::vector<GeneKeyTriple> copied;
    // Genes of the shown genome after its leading Genus gene; all receptors when empty.
    std::vector<GeneKeyTriple> shown;
    // Positions in the shown genome, where the Genus gene is 0, so 1 is the first gene of the
    // shown list.
    std::vector<std::size_t> selected;
    // A pointer to a member function, so that one loop can run the three different paste commands.
    void (GeneEditorPanel::*paste)();
    const char* caption;
    std::string text;
};

// Gives 256 receptors with IDs 0 to 255, which leaves none free for a pasted receptor. The counter
// is an int because an eight-bit one would wrap to 0 and the loop would not end.
std::vector<GeneKeyTriple> EveryReceptorId()
{
    std::vector<GeneKeyTriple> keys;
    for (int id = 0; id < 256; ++id)
        keys.push_back({1, 0, id});
    return keys;
}

} // namespace

TEST_F(GeneEditorPanelClipboardTest, refused_pastes_say_why_and_change_nothing)
{
    const RefusalCase cases[] = {
        {"other generation",
         C2,
         {{1, 0, 1}},
         {},
         {},
         &GeneEditorPanel::PasteGenes,
         "DNA Version Mismatch",
         "Cannot paste genes from a Creatures 2 genome into a Creatures 3 genome.\n\nGenes can only be "
         "copied "
         "and pasted between genomes of the same DNA version."},
        {"no free id",
         C3,
         {{1, 0, 7}},
         EveryReceptorId(),
         {},
         &GeneEditorPanel::PasteAtEnd,
         "Cannot Paste",
         "Every ID from 0 to 255 is already used by a gene of type \"Biochemistry: Chemical Receptor\" in "
         "this genome or "
         "among the genes being pasted, so a pasted one can't have its own ID. Nothing was pasted."},
        {"replace count",
         C3,
         {{1, 0, 1}, {1, 0, 2}},
         {{1, 0, 1}, {1, 0, 2}, {1, 0, 3}},
         {1, 2, 3},
         &GeneEditorPanel::PasteAndReplaceSelected,
         "Cannot Paste and Replace",
         "Select one gene to replace for each copied gene. 2 genes were copied and 3 genes are selected."},
        {"replace kind",
         C3,
         {{1, 1, 1}},
         {{1, 0, 1}},
         {1},
         &GeneEditorPanel::PasteAndReplaceSelected,
         "Cannot Paste and Replace",
         "The copied genes replace the selected genes in the order they are listed, and each copied gene "
         "must "
         "be the same kind as the gene it replaces.\n\nGene 1 is Biochemistry: Chemical Receptor, but the "
         "copied "
         "gene that would replace it is Biochemistry: Chemical Emitter."},
    };
    for (const RefusalCase& refusal : cases)
    {
        SCOPED_TRACE(refusal.name);
        // The Genus gene comes first in each case; an empty shown list adds nothing, and the
        // genome is then this one gene.
        std::vector<GeneKeyTriple> shownKeys{{2, 1, 0}};
        shownKeys.insert(shownKeys.end(), refusal.shown.begin(), refusal.shown.end());
        GeneEditorPanel& page = OpenGenome(*GenomeOf(C3(), shownKeys));
        const std::string before = Keys(Shown());
        auto source = GenomeOf(refusal.sourceVersion(), refusal.copied);
        std::vector<std::uint64_t> all;
        for (std::size_t p = 0; p < refusal.copied.size(); ++p)
            all.push_back(p);
        CopyGenesToClipboard(all, source.get(), false);
        page.SelectGenes(refusal.selected, false);

        // Messages pile up over the cases. Clearing them makes the count and messages[0] below
        // belong to this case alone.
        prompt.messages.clear();
        prompt.Answer(PromptAnswer::Ok);
        (page.*refusal.paste)();
        ASSERT_EQ(prompt.messages.size(), 1u);
        EXPECT_EQ(prompt.messages[0].caption, refusal.caption);
        EXPECT_EQ(prompt.messages[0].text.utf8_string(), refusal.text);
        EXPECT_EQ(Keys(Shown()), before);
        EXPECT_FALSE(History().CanUndo());
        // An unmodified genome also lets the next case open its file without a question about
        // unsaved changes.
        EXPECT_FALSE(Shown().IsModified());
    }
}

// The copied tract joins the lobes "driv" and "verb", and the shown genome has neither. Paste All
// brings both lobes in ahead of the tract; the other button asks for a confirmation and then
// inserts the tract alone.
TEST_F(GeneEditorPanelClipboardTest, a_tract_without_its_lobes_asks_for_them_before_it_goes_in)
{
    struct Case
    {
        const char* button;
        // True where the button leads to a further yes or no question, which then needs an answer
        // of its own.
        bool confirm;
        const char* keys;
        const char* undo;
    };
    const Case cases[] = {
        {"Paste All", false, "2.1.0 0.0.0 0.0.1 0.2.0", "Undo Insert 3 Genes"},
        {"Paste Without Dependencies", true, "2.1.0 0.2.0", "Undo Insert Gene"},
    };
    for (const Case& answer : cases)
    {
        SCOPED_TRACE(answer.button);
        GeneEditorPanel& page = OpenGenome(*GenomeOf(C3(), {{2, 1, 0}}));
        auto source = MakeGenome(C3());
        AddLobe(*source, "verb", 1)->SetId(0);
        AddLobe(*source, "driv", 2)->SetId(1);
        AddTract(*source, "driv", "verb");
        // The note is on a lobe that is not itself copied, since only position 2 is. Paste All has
        // to bring the note along with the lobe.
        source->GetAnnotations().SetNote(0, 0, 1, "1 Drive lobe", "note");
        CopyGenesToClipboard({2}, source.get(), false);

        if (answer.confirm)
            prompt.Answer(PromptAnswer::Yes);
        prompt.AnswerDialog(
            [&](wxDialog& dialog)
            {
                EXPECT_EQ(dialog.GetTitle(), "Dependency Check");
                return Press(answer.button)(dialog);
            });
        page.PasteGenes();
        EXPECT_EQ(Keys(Shown()), answer.keys);
        EXPECT_EQ(History().GetUndoLabel(), answer.undo);
        if (!answer.confirm)
        {
            EXPECT_EQ(Shown().GetAnnotations().GetNote(0, 0, 1).caption, "1 Drive lobe");
        }
        // In the second case this also proves that the confirmation was asked, because its Yes
        // would otherwise be left over.
        EXPECT_TRUE(prompt.AllAnswersUsed());
        Shown().SetModified(false); // so that the next case opens without a question
    }
}

TEST_F(GeneEditorPanelClipboardTest, matching_copies_skip_the_dependency_check)
{
    auto source = MakeGenome(C3());
    AddLobe(*source, "verb", 1)->SetId(0);
    AddLobe(*source, "driv", 2)->SetId(1);
    AddTract(*source, "driv", "verb");
    // The genome has a tract with the copied key 0.2.0 but no lobes. The copy therefore counts as
    // a match and goes in as 0.2.1 without the dependency question.
    GeneEditorPanel& page = OpenGenome(*GenomeOf(C3(), {{2, 1, 0}, {0, 2, 0}}));
    CopyGenesToClipboard({2}, source.get(), false);
    app.GetPreferences()->pasteDuplicateAction = 1;
    app.GetPreferences()->pasteNonDuplicateAction = 2;
    page.PasteGenes();
    EXPECT_EQ(Keys(Shown()), "2.1.0 0.2.0 0.2.1");
    EXPECT_TRUE(prompt.dialogTitles.empty());
}

// A drop whose bytes come from another program.
class OtherProgramsDrop final : public GeneEditorPanel::GeneDropTarget
{
public:
    using GeneDropTarget::GeneDropTarget;
    // Hands the text to the drop's data object as raw bytes, without a closing zero, and reports
    // whether the object accepted them.
    bool GetData() override { return GetGeneData().SetData(text.size(), text.data()); }
    std::string text;
};

TEST_F(GeneEditorPanelClipboardTest,
       genes_dropped_by_another_program_paste_there_and_leave_the_clipboard_alone)
{
    GeneEditorPanel& page = OpenGenome(*GenomeOf(C3(), {{2, 1, 0}, {1, 0, 1}}));
    page.SelectGenes({1}, false);
    page.CopySelectedGenes();
    const std::optional<std::string> copied = system.clipboard.text;

    // Marked as a cut: the paste may clear the clipboard, and clears only the dropped genes.
    auto other = GenomeOf(C3(), {{1, 1, 9}});
    ClipboardGeneData dropped;
    dropped.CaptureSelection({0}, other.get(), true);
    OtherProgramsDrop target(&page);
    target.text = FormatGeneClipboardText(dropped);
    // Dropped on the first row: after it, without a question.
    EXPECT_EQ(target.OnData(0, 0, wxDragCopy), wxDragCopy);
    EXPECT_EQ(Keys(Shown()), "2.1.0 1.1.9 1.0.1");
    EXPECT_EQ(page.GetSelectedGeneIndices(), std::vector<std::size_t>{1});
    EXPECT_EQ(History().GetUndoLabel(), "Undo Insert Gene");
    EXPECT_FALSE(page.GetDropLocation());
    EXPECT_EQ(system.clipboard.text, copied);
    ASSERT_EQ(GetProcessGeneClipboard().genes.size(), 1u);
    // The copied receptor has subtype 0 and the dropped gene subtype 1, so this shows that the
    // drop did not take over the process clipboard.
    EXPECT_EQ(GetProcessGeneClipboard().genes[0]->GetSubtype(), 0);
    EXPECT_TRUE(prompt.dialogTitles.empty());
}

// Copy three genes of a real genome in one window and paste them into a new genome in another.
TEST_F(GeneEditorPanelClipboardTest, genes_copied_in_one_window_paste_into_a_new_genome_of_another)
{
    const auto lilo = FindFixture("genomes/c3-lilo.gen");
    if (!lilo)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    prompt.Answer(PromptAnswer::Ok); // a warning about the file, if it has any
    Open(lilo->string());
    prompt.messages.clear();
    window->ShowGeneEditorPage();
    auto& from = *dynamic_cast<GeneEditorPanel*>(window->GetGeneList());
    from.RebuildGeneList(false);
    // Three pigment genes: they refer to no other gene, so no dependency question comes up.
    std::vector<std::size_t> pigments;
    // Stops at the third pigment gene, so the positions are in rising order and match the order of
    // the genes after the paste.
    for (std::size_t p = 0; p < Shown().GetGeneCount() && pigments.size() < 3; ++p)
        if (Shown().GetGene(p)->GetType() == 2 && Shown().GetGene(p)->GetSubtype() == 6)
            pigments.push_back(p);
    ASSERT_EQ(pigments.size(), 3u);
    from.SelectGenes(pigments, false);
    RunMenuCommand(*window, IdEditCopy);

    MainWindow* second = app.OpenWindow(wxString(), false);
    ASSERT_NE(second, nullptr);
    prompt.AnswerDialog(
        [](wxDialog& dialog)
        {
            EXPECT_EQ(dialog.GetTitle(), "New Genome");
            return static_cast<int>(wxID_OK); // the DNA3 choice, preselected
        });
    RunMenuCommand(*second, IdFileNew);
    ASSERT_NE(second->GetGenome(), nullptr);
    ASSERT_EQ(second->GetGenome()->GetGameVersion()->GetVersionNumber(), 3);
    second->ShowGeneEditorPage();
    // The new genome may already hold genes, so the checks below count from here and compare the
    // genes behind this position.
    const std::size_t before = second->GetGenome()->GetGeneCount();
    // The location question is the one expected here, as none of the copied genes has a match in
    // the new genome.
    prompt.AnswerDialog(
        [](wxDialog& dialog)
        {
            EXPECT_EQ(dialog.GetTitle(), "Choose Paste Location");
            return Press("Insert at End")(dialog);
        });
    RunMenuCommand(*second, IdEditPaste);

    const Genome& pasted = *second->GetGenome();
    ASSERT_EQ(pasted.GetGeneCount(), before + 3);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_TRUE(Equals(*pasted.GetGene(before + k), *Shown().GetGene(pigments[k]))) << k;
    second->GetCommandHistory()->Undo();
    EXPECT_EQ(pasted.GetGeneCount(), before);
    // Each window has its own history: the paste was undone in the second one, and the copy left
    // nothing to undo in the first.
    EXPECT_FALSE(window->GetCommandHistory()->CanUndo());
    const std::vector<wxString> dialogs{"New Genome", "Choose Paste Location"};
    EXPECT_EQ(prompt.dialogTitles, dialogs);
}
