/*
 * Drives the brain lobe editor inside a test main window and checks what the genome holds
 * afterwards. A typical test opens a genome, picks lobes by position, opens a single or batch
 * dialog, changes controls, then presses OK or Cancel. Results are mostly judged by comparing the
 * serialized genome before and after, with undo as the way back to the earlier bytes. Answers to
 * prompts and nested dialogs are queued before the click that raises them, because that click does
 * not return until they are answered. The fixture's genome pointer is shared by its helpers and
 * has to be set again after each open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>

#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/colordlg.h>
#include <wx/image.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/GenomeWriter.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/BrainOrganGene.h"
#include "model/genes/BrainTractGene.h"
#include "support/Fixtures.h"
#include "support/MainWindowFixture.h"
#include "support/SelectiveBatchTesting.h"
#include "support/WindowTesting.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/FieldSelectionPanel.h"
#include "ui/dialogs/BrainDialogManager.h"
#include "ui/dialogs/BrainLobeDialog.h"
#include "ui/dialogs/C1C2SVRuleEditorDialog.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/dialogs/GeneDialogOpening.h"
#include "ui/dialogs/SVRuleDialog.h"
#include "undo/CommandHistory.h"
#include "undo/commands/DeleteGeneCommand.h"
#include "undo/commands/ReplaceGeneCommand.h"

namespace
{

// Counts open lobe editors by walking wxWidgets' global list of top-level windows. A closed dialog
// can stay in that list until its deferred deletion runs, so the liveness check is needed as well
// as the type check. Many waits in these tests end when this count reaches 0.
std::size_t LiveLobeDialogs()
{
    std::size_t count = 0;
    for (wxWindow* window : wxTopLevelWindows)
        count += dynamic_cast<BrainLobeDialog*>(window) && IsLiveTopLevelWindow(window) ? 1 : 0;
    return count;
}

// Titles in page order, so comparing the vector checks the order of the tabs as well as their
// names.
std::vector<std::string> TabTitles(const BrainLobeDialog& dialog)
{
    std::vector<std::string> titles;
    for (std::size_t page = 0; page < dialog.GetNotebook()->GetPageCount(); ++page)
        titles.push_back(dialog.GetNotebook()->GetPageText(page).utf8_string());
    return titles;
}

// Gives null both when no child has the id and when the child is of another type, so a caller that
// dereferences the result directly relies on the id and the type being right.
template <typename Control> Control* Find(wxWindow& dialog, int id)
{
    return dynamic_cast<Control*>(dialog.FindWindow(id));
}

// Hands a button event straight to the control's handler. No mouse input is involved, so a
// disabled button would react too; tests that care about the enabled state check it separately.
// The id must exist in the dialog, as the found window is dereferenced.
void Click(wxWindow& dialog, int id)
{
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(dialog.FindWindow(id));
    dialog.FindWindow(id)->GetEventHandler()->ProcessEvent(event);
}

// Setting a wxSpinCtrl from code sends no wxEVT_SPINCTRL, so the event is sent by hand; without it
// the dialog's handlers would not learn of the new value.
void SetSpin(wxWindow& dialog, int id, int value)
{
    auto* spin = Find<wxSpinCtrl>(dialog, id);
    spin->SetValue(value);
    wxSpinEvent event(wxEVT_SPINCTRL, id);
    event.SetEventObject(spin);
    spin->GetEventHandler()->ProcessEvent(event);
}

// Selects an entry and then sends the choice event with the same index, so handlers that react to
// a selection, such as the one showing the custom ID box, run as they do for a user.
void Choose(wxControl* choice, int index)
{
    ChoiceControlUtils::SetSelection(choice, index);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(index);
    choice->GetEventHandler()->ProcessEvent(event);
}

// Base of the tests here: it finds lobes by gene position, opens their dialogs, and takes byte
// snapshots of the genome. Positions are only good until a gene is inserted or deleted, so a test
// that changes the gene count has to locate its genes again, for example by unique ID.
class BrainLobeDialogTest : public MainWindowFixture
{
protected:
    void OpenFixture(const char* relativePath)
    {
        const auto path = FindFixture(relativePath);
        // A fatal assertion inside a helper leaves only the helper. The calling test goes on with
        // the genome it had before.
        ASSERT_TRUE(path) << relativePath;
        // An edited genome makes the window ask about saving before it opens another one. The
        // answer is queued only in that case, because an answer nobody asks for would make a later
        // check that all answers were used fail.
        if (genome && genome->IsModified())
            prompt.Answer(PromptAnswer::No, "Save changes to the current genome first?");
        Open(path->string());
        // The window's current genome is looked up after each open, since a pointer taken before
        // it refers to the earlier document.
        genome = window->GetGenome();
    }

    // Positions come out in ascending order. Tests rely on this when they take the first two or
    // three lobes, and a batch built from them is led by the lobe that stands first in the genome.
    std::vector<std::size_t> LobePositions() const
    {
        std::vector<std::size_t> positions;
        for (std::size_t position = 0; position < genome->GetGeneCount(); ++position)
        {
            if (genome->GetGene(position)->HasTypeOf(GetGeneTypeInfo<BrainLobeGene>()))
                positions.push_back(position);
        }
        return positions;
    }

    // Goes through the same open-or-raise route as the main window and casts the result. Null
    // means no dialog came back or one for another gene type, which is why callers assert on it.
    BrainLobeDialog* OpenLobe(std::size_t position)
    {
        return dynamic_cast<BrainLobeDialog*>(
            OpenOrRaiseGeneDialog(window, genome->GetGene(position), genome, position));
    }

    // Builds the gene list in step with the positions, so entry i of both describes the same gene.
    // With selectedFields set, the dialog offers a check box per field; without it, the editable
    // fields are open at once.
    BrainLobeDialog* OpenBatch(const std::vector<std::size_t>& positions, bool selectedFields)
    {
        std::vector<Gene*> genes;
        for (const std::size_t position : positions)
            genes.push_back(genome->GetGene(position));
        return dynamic_cast<BrainLobeDialog*>(
            OpenBatchGeneDialog(MakeBatchDialogContext(window, genes, positions, selectedFields)));
    }

    // Serializes the whole genome afresh on each call, in the format of its own game version.
    // Equal results before and after an action therefore mean that no stored byte of any gene
    // changed.
    ByteVector Bytes() const { return GenomeWriter(genome->GetGameVersion()).Serialize(*genome); }

    // Presses OK and runs events until no lobe editor is left. It suits only an OK that is
    // expected to close the dialog; a test of a refused OK uses Click and checks that the dialog
    // is still there.
    void ClickOK(BrainLobeDialog* dialog)
    {
        Click(*dialog, wxID_OK);
        RunEventsUntil([] { return LiveLobeDialogs() == 0; });
    }

    // Collects the tracts that have the lobe ID at either end. A tract with the ID at both ends is
    // listed once, so the size counts tracts and not references.
    std::vector<BrainTractGene*> TractsNaming(const std::string& id) const
    {
        std::vector<BrainTractGene*> tracts;
        for (Gene* gene : genome->GetGenesOfClass<BrainTractGene>())
        {
            auto* tract = static_cast<BrainTractGene*>(gene);
            if (tract->sourceLobeId == id || tract->destinationLobeId == id)
                tracts.push_back(tract);
        }
        return tracts;
    }

    // A failed assertion can leave a dialog open. The list of top-level windows is global to the
    // process, so a survivor would be counted by the next test's LiveLobeDialogs; hence the close
    // and the wait.
    void TearDown() override
    {
        window->GetGeneDialogs()->CloseAll();
        RunEventsUntil([] { return LiveLobeDialogs() == 0; });
    }

    // The check on a 4 by 4 lobe and two new genes of each brain type, per generation.
    void CheckEachTypeOfEachGeneration(void (*check)(MainWindow&, Genome&, const std::string&))
    {
        const GeneTypeInfo* const types[] = {&GetGeneTypeInfo<BrainLobeGene>(),
                                             &GetGeneTypeInfo<BrainOrganGene>(),
                                             &GetGeneTypeInfo<BrainTractGene>()};
        int files = 0;
        for (const GameVersion* version : {C1(), C2(), C3()})
            for (const GeneTypeInfo* type : types)
            {
                // A gene type introduced in a later generation cannot be stored in this version,
                // so the pair is left out. For example, a type whose first generation is 3 is
                // checked only in the C3 round.
                if (type->firstGeneration > version->GetVersionNumber())
                    continue;
                Genome made;
                made.SetGameVersion(version);
                // A lobe of known size gives each file 4 * 4 = 16 neurons, whatever the gene type
                // under test. The two genes added after it are what the single and batch checks
                // can work on.
                auto lobe = std::make_unique<BrainLobeGene>();
                lobe->width = 4;
                lobe->height = 4;
                made.AddGene(std::move(lobe));
                made.AddGene(MakeGeneWithoutDrawnValues(*type));
                made.AddGene(MakeGeneWithoutDrawnValues(*type));
                // The running number gives each version and type pair a file of its own:
                // brain1.gen, brain2.gen and so on.
                const std::string path = folder.File("brain" + std::to_string(++files) + ".gen");
                WriteGenomeFile(path, made);
                if (genome && genome->IsModified())
                    prompt.Answer(PromptAnswer::No, "Save changes to the current genome first?");
                Open(path);
                genome = window->GetGenome();
                check(*window, *genome, std::string(type->className));
            }
    }

    // Borrowed from the main window and null until a test opens a file. It is set again after each
    // open.
    Genome* genome = nullptr;
};

// Each box of a selective batch enables its controls; a control given a new value writes exactly
// its field into every gene of the batch.
TEST_F(BrainLobeDialogTest, every_ticked_field_of_a_selective_batch_writes_that_field_alone)
{
    CheckEachTypeOfEachGeneration(CheckEveryTickedFieldWritesItself);
}

// A control of a single gene given a new value writes exactly its field into that gene.
TEST_F(BrainLobeDialogTest, every_control_of_a_single_gene_writes_its_field_alone)
{
    CheckEachTypeOfEachGeneration(CheckEveryFieldControlOfASingleGeneWritesItself);
}

// Opens each lobe of three genomes and presses OK without touching a control. Any value that a
// control rounds, clamps or cannot show would alter the bytes if the dialog wrote its controls
// back blindly, so this guards against silent loss on values found in real genomes.
TEST_F(BrainLobeDialogTest, every_lobe_of_the_shared_genomes_keeps_its_bytes_through_an_untouched_ok)
{
    const struct
    {
        const char* fixture;
        const char* name;
        std::vector<std::string> tabs;
    } cases[] = {
        {"genomes/c1-mum1.gen",
         "c1",
         {"General", "Cell Body", "D0 growth", "D0 dynamics", "D1 growth", "D1 dynamics"}},
        {"genomes/c2-export.gen",
         "c2",
         {"General", "Cell Body", "D0 growth", "D0 dynamics", "D1 growth", "D1 dynamics"}},
        {"genomes/c3-lilo.gen", "c3", {"General", "Processing", "Initialization Rule", "Update Rule"}},
    };
    for (const auto& c : cases)
    {
        // GTEST_SKIP returns from the test body, so one absent fixture also ends the rounds that
        // would follow it in the list.
        if (!FindFixture(c.fixture))
            GTEST_SKIP() << c.fixture;
        OpenFixture(c.fixture);
        const ByteVector before = Bytes();
        const std::vector<std::size_t> lobes = LobePositions();
        ASSERT_FALSE(lobes.empty());
        for (const std::size_t position : lobes)
        {
            BrainLobeDialog* dialog = OpenLobe(position);
            ASSERT_NE(dialog, nullptr) << c.name << " " << position;
            EXPECT_EQ(TabTitles(*dialog), c.tabs);
            // Screenshots are taken for the second lobe only, one per tab. The dialog has to be
            // shown first, and the yield after each page change lets the new page be laid out and
            // painted before it is captured.
            if (position == lobes[1])
            {
                RunEventsUntil([&] { return dialog->IsShown(); });
                for (std::size_t page = 0; page < c.tabs.size(); ++page)
                {
                    dialog->GetNotebook()->SetSelection(page);
                    wxYield();
                    SaveScreenshot(*dialog,
                                   std::string("brain-lobe-") + c.name + "-" + std::to_string(page) + ".png");
                }
            }
            // Checked before OK: filling the controls from the gene must not itself count as an
            // edit.
            EXPECT_FALSE(dialog->HasUnappliedEdits()) << c.name << " " << position;
            ClickOK(dialog);
        }
        // Compared once after all lobes of the file, so a change made by any one of the OK presses
        // shows up here.
        EXPECT_EQ(Bytes(), before) << c.name;
        EXPECT_TRUE(prompt.AllAnswersUsed()) << c.name;
    }
}

// Renaming a lobe has to follow through to the tracts that refer to it by ID, and resizing it has
// to reset the neuron ranges of those tracts. Both are part of the same edit, so a single undo
// must bring back the lobe and the tracts together.
TEST_F(BrainLobeDialogTest, a_renamed_and_resized_dna3_lobe_carries_its_tracts_and_one_undo_restores_them)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c3-lilo.gen");
    OpenFixture("genomes/c3-lilo.gen");
    const ByteVector before = Bytes();
    std::size_t position = 0;
    std::string oldId;
    // Stops at the first lobe that a tract refers to. If none is referred to, the loop ends on the
    // last lobe with zero tracts, and the assertion below stops the test instead of letting it
    // pass on nothing.
    for (const std::size_t lobe : LobePositions())
    {
        oldId = static_cast<BrainLobeGene*>(genome->GetGene(lobe))->lobeId;
        position = lobe;
        if (!TractsNaming(oldId).empty())
            break;
    }
    const std::size_t named = TractsNaming(oldId).size();
    ASSERT_GT(named, 0u);

    BrainLobeDialog* dialog = OpenLobe(position);
    ASSERT_NE(dialog, nullptr);
    auto* custom = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName("customLobeId", dialog));
    ASSERT_NE(custom, nullptr);
    // Entry 10 of the lobe ID choice is the custom one, which brings the free text box into view.
    Choose(Find<wxControl>(*dialog, 999), 10);
    EXPECT_TRUE(custom->IsShown());
    // ChangeValue sends no text event, so this also shows that the box is read when OK is pressed.
    // The ID is stored trimmed, in lower case and padded to four characters: \" Ab \" becomes \"ab
    // \".
    custom->ChangeValue(" Ab ");
    SetSpin(*dialog, 1002, 5);
    SetSpin(*dialog, 1003, 4);
    // Changing the height must not have put the width back to its loaded value.
    EXPECT_EQ(Find<wxSpinCtrl>(*dialog, 1002)->GetValue(), 5);
    ClickOK(dialog);

    const auto* lobe = static_cast<BrainLobeGene*>(genome->GetGene(position));
    EXPECT_EQ(lobe->lobeId, "ab  ");
    EXPECT_TRUE(TractsNaming(oldId).empty());
    const std::vector<BrainTractGene*> tracts = TractsNaming("ab  ");
    // The same number of tracts as before now carries the new ID, and none carries the old one, so
    // no reference was dropped or left behind.
    ASSERT_EQ(tracts.size(), named);
    for (const BrainTractGene* tract : tracts)
    {
        // Each end is checked on its own, since a tract may name the lobe as source, destination
        // or both. The lobe now has 5 * 4 = 20 neurons, numbered 0 to 19, so the range covers all
        // of them.
        if (tract->sourceLobeId == "ab  ")
        {
            EXPECT_EQ(tract->sourceLowerBound, 0);
            EXPECT_EQ(tract->sourceUpperBound, 19);
        }
        if (tract->destinationLobeId == "ab  ")
        {
            EXPECT_EQ(tract->destinationLowerBound, 0);
            EXPECT_EQ(tract->destinationUpperBound, 19);
        }
    }
    EXPECT_EQ(window->GetCommandHistory()->GetUndoLabel(), "Undo Edit Brain Lobe Gene");
    window->GetCommandHistory()->Undo();
    EXPECT_EQ(Bytes(), before);
}

TEST_F(BrainLobeDialogTest, the_dna3_general_tab_shows_tokens_custom_ids_and_the_neuron_count)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c3-lilo.gen");
    OpenFixture("genomes/c3-lilo.gen");
    const std::size_t position = LobePositions().front();
    auto* gene = static_cast<BrainLobeGene*>(genome->GetGene(position));
    // The gene is changed directly, with no command, so that the dialog loads an ID its choice
    // knows. The custom box must then stay hidden.
    gene->lobeId = "verb";
    BrainLobeDialog* dialog = OpenLobe(position);
    ASSERT_NE(dialog, nullptr);
    auto* choice = Find<wxControl>(*dialog, 999);
    auto* custom = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName("customLobeId", dialog));
    EXPECT_EQ(ChoiceControlUtils::GetStringSelection(choice), "verb");
    EXPECT_FALSE(custom->IsShown());
    SetSpin(*dialog, 1002, 5);
    SetSpin(*dialog, 1003, 4);
    EXPECT_NE(wxWindow::FindWindowByLabel("20 neurons", dialog), nullptr);
    // A 1 by 1 lobe checks the singular wording of the neuron count as well as the arithmetic.
    SetSpin(*dialog, 1002, 1);
    SetSpin(*dialog, 1003, 1);
    EXPECT_NE(wxWindow::FindWindowByLabel("1 neuron", dialog), nullptr);
    Click(*dialog, wxID_CANCEL);
    RunEventsUntil([] { return LiveLobeDialogs() == 0; });

    // This ID is not among the entries of the choice, so the dialog has to fall back to
    // \"Custom...\" and show the ID in the text box.
    gene->lobeId = "abcd";
    dialog = OpenLobe(position);
    choice = Find<wxControl>(*dialog, 999);
    custom = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName("customLobeId", dialog));
    EXPECT_EQ(ChoiceControlUtils::GetStringSelection(choice), "Custom...");
    EXPECT_TRUE(custom->IsShown());
    EXPECT_EQ(custom->GetValue(), "abcd");
    custom->SetInsertionPointEnd();
    // The box already holds four characters, the full length of a lobe ID, so a fifth must be
    // refused rather than cut off later.
    custom->WriteText("e");
    EXPECT_EQ(custom->GetValue(), "abcd");
    // Capitals the user did not touch stay.
    gene->lobeId = "Verb";
    // The dialog is already open, so it has to be told to load the ID that was just put into the
    // gene. OK then writes nothing the user did not edit, which keeps the capital letter that a
    // typed ID would lose.
    dialog->ReloadFromGene();
    ClickOK(dialog);
    EXPECT_EQ(static_cast<BrainLobeGene*>(genome->GetGene(position))->lobeId, "Verb");
}

// A gene can vanish while a batch dialog is open on it. OK then asks first, writes to the genes
// that are left, and puts all of that into one undo step on top of the deletion's own step.
TEST_F(BrainLobeDialogTest, a_batch_with_a_deleted_gene_asks_and_applies_to_the_rest_in_one_undo_step)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c3-lilo.gen");
    OpenFixture("genomes/c3-lilo.gen");
    const ByteVector before = Bytes();
    const std::vector<std::size_t> lobes = LobePositions();
    ASSERT_GE(lobes.size(), 3u);
    const std::vector<std::size_t> chosen{lobes[0], lobes[1], lobes[2]};
    BrainLobeDialog* dialog = OpenBatch(chosen, false);
    ASSERT_NE(dialog, nullptr);
    // Notes, rules and the lobe ID belong to a single gene, so a batch dialog disables their
    // controls and explains the notes and rule buttons in a tooltip.
    auto* notes = Find<wxButton>(*dialog, 2000);
    EXPECT_FALSE(notes->IsEnabled());
    EXPECT_EQ(notes->GetToolTipText(), "Open a single gene to edit its notes.");
    EXPECT_FALSE(Find<wxButton>(*dialog, 1017)->IsEnabled());
    EXPECT_EQ(Find<wxButton>(*dialog, 1018)->GetToolTipText(), "SVRules cannot be batch edited");
    EXPECT_FALSE(Find<wxControl>(*dialog, 999)->IsEnabled());

    const auto* second = static_cast<BrainLobeGene*>(genome->GetGene(lobes[1]));
    const auto* third = static_cast<BrainLobeGene*>(genome->GetGene(lobes[2]));
    // The ID and the unique key are copied out before the deletion. Deleting the first lobe moves
    // the later genes down by one position, so the second lobe is found again by its key and not
    // by lobes[1].
    const std::string thirdId = third->lobeId;
    const std::uint64_t secondKey = second->GetUniqueID();
    SetSpin(*dialog, 1002, 3);
    SetSpin(*dialog, 1003, 2);
    window->GetCommandHistory()->Execute(
        std::make_unique<DeleteGeneCommand>(window->GetGenome(), lobes[0], false));
    prompt.Answer(PromptAnswer::Yes);
    // The snapshot after the deletion is what the first undo must return to. It differs from the
    // first snapshot by the deleted gene.
    const ByteVector afterDelete = Bytes();
    ClickOK(dialog);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, "1 of 3 genes are no longer available. Apply changes to the rest?");
    EXPECT_EQ(window->GetCommandHistory()->GetUndoLabel(), "Undo Edit 2 Brain Lobe Genes");
    const auto* edited = static_cast<BrainLobeGene*>(genome->FindGeneByUniqueID(secondKey));
    EXPECT_EQ(edited->width, 3);
    EXPECT_EQ(edited->height, 2);
    // The batch made the third lobe 3 * 2 = 6 neurons, numbered 0 to 5. Tracts that name it must
    // have their upper bound at 5, just as with a single-gene edit.
    for (const BrainTractGene* tract : TractsNaming(thirdId))
    {
        if (tract->sourceLobeId == thirdId)
        {
            EXPECT_EQ(tract->sourceUpperBound, 5);
        }
        if (tract->destinationLobeId == thirdId)
        {
            EXPECT_EQ(tract->destinationUpperBound, 5);
        }
    }
    // The history now holds the deletion and then the batch edit. The first undo takes back both
    // edited lobes at once, and the second brings back the deleted gene.
    window->GetCommandHistory()->Undo();
    EXPECT_EQ(Bytes(), afterDelete);
    window->GetCommandHistory()->Undo();
    EXPECT_EQ(Bytes(), before);
}

namespace
{

// The Notes box of the DNA3 rule page that holds the Edit Rule button of that id.
wxTextCtrl* RuleNotesBox(BrainLobeDialog& dialog, int editRuleId)
{
    wxWindow* button = dialog.FindWindow(editRuleId);
    if (!button)
        return nullptr;
    // The notes sit in an inner notebook next to the button, so the search covers the siblings of
    // the button. Another notebook there is passed over unless its first page is titled \"Notes\".
    for (wxWindow* child : button->GetParent()->GetChildren())
    {
        if (auto* pages = dynamic_cast<wxNotebook*>(child); pages && pages->GetPageText(0) == "Notes")
        {
            const std::vector<wxWindow*> onNotes = Descendants(pages->GetPage(0));
            for (wxWindow* control : onNotes)
            {
                if (auto* box = dynamic_cast<wxTextCtrl*>(control))
                    return box;
            }
        }
    }
    return nullptr;
}

} // namespace

// A rule and its notes belong to one gene, so a batch locks both rule pages' Edit Rule buttons and
// Notes boxes; a single gene's notes are typed in.
TEST_F(BrainLobeDialogTest, a_batch_locks_the_rules_and_notes_of_both_rule_pages)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c3-lilo.gen");
    OpenFixture("genomes/c3-lilo.gen");
    const std::vector<std::size_t> lobes = LobePositions();
    ASSERT_GE(lobes.size(), 2u);
    // The single-gene row is the control case: the same expectations are turned around by the
    // batch flag, so a dialog that locked its rules for everyone would fail there.
    const struct
    {
        const char* name;
        std::vector<std::size_t> lobes;
        bool selectedFields;
    } cases[] = {
        {"a single gene", {lobes[0]}, false},
        {"a batch of all fields", {lobes[0], lobes[1]}, false},
        {"a batch of selected fields", {lobes[0], lobes[1]}, true},
    };
    for (const auto& entry : cases)
    {
        const bool batch = entry.lobes.size() > 1;
        BrainLobeDialog* dialog =
            batch ? OpenBatch(entry.lobes, entry.selectedFields) : OpenLobe(entry.lobes[0]);
        ASSERT_NE(dialog, nullptr);
        for (const int editRule : {1017, 1018})
        {
            SCOPED_TRACE(std::string(entry.name) + ", rule page of button " + std::to_string(editRule));
            auto* button = Find<wxButton>(*dialog, editRule);
            wxTextCtrl* notes = RuleNotesBox(*dialog, editRule);
            ASSERT_TRUE(button && notes);
            EXPECT_EQ(button->IsEnabled(), !batch);
            // Comparing the tooltip match with the flag covers both directions: a batch must show
            // the reason, and a single gene must not.
            EXPECT_EQ(button->GetToolTipText() == "SVRules cannot be batch edited", batch);
            EXPECT_EQ(notes->IsEditable(), !batch);
            // Read-only rather than disabled, so that its reason shows under the pointer.
            EXPECT_TRUE(notes->IsEnabled());
            EXPECT_EQ(notes->GetToolTipText() == "Rule notes cannot be batch edited", batch)
                << notes->GetToolTipText();
        }
        Click(*dialog, wxID_CANCEL);
        RunEventsUntil([] { return LiveLobeDialogs() == 0; });
    }
}

// In a selective batch, a field's check box both enables its control and decides whether OK writes
// the field. Width is ticked and height is not, and then both controls are changed, so the two
// fields show the two outcomes side by side.
TEST_F(BrainLobeDialogTest, batch_edit_selected_fields_enables_only_the_ticked_fields)
{
    for (const char* fixture : {"genomes/c3-lilo.gen", "genomes/c2-export.gen"})
    {
        if (!FindFixture(fixture))
            GTEST_SKIP() << fixture;
        OpenFixture(fixture);
        const std::vector<std::size_t> lobes = LobePositions();
        BrainLobeDialog* dialog = OpenBatch({lobes[0], lobes[1]}, true);
        ASSERT_NE(dialog, nullptr);
        std::vector<FieldSelectionPanel*> panels;
        // A page holds its selection panel as a direct child. Pages are visited in order, so the
        // first panel found is that of the General tab.
        for (std::size_t page = 0; page < dialog->GetNotebook()->GetPageCount(); ++page)
        {
            for (wxWindow* child : dialog->GetNotebook()->GetPage(page)->GetChildren())
            {
                if (auto* panel = dynamic_cast<FieldSelectionPanel*>(child))
                    panels.push_back(panel);
            }
        }
        ASSERT_FALSE(panels.empty());
        FieldSelectionPanel* general = panels.front();
        auto* width = Find<wxSpinCtrl>(*dialog, 1002);
        EXPECT_FALSE(width->IsEnabled());
        wxCheckBox* tick = general->GetCheckBox("width");
        ASSERT_NE(tick, nullptr);
        // Setting a wxCheckBox from code sends no event, so the event that enables the width
        // control is sent separately.
        tick->SetValue(true);
        wxCommandEvent event(wxEVT_CHECKBOX, tick->GetId());
        event.SetEventObject(tick);
        event.SetInt(1);
        tick->GetEventHandler()->ProcessEvent(event);
        EXPECT_TRUE(width->IsEnabled());
        EXPECT_FALSE(Find<wxSpinCtrl>(*dialog, 1003)->IsEnabled());
        // The two games have different General tabs. The DNA3 panel offers position, size and
        // colour and no visible box for the lobe ID, while the DNA2 panel has a box for the
        // perceptible field.
        if (std::string(fixture) == "genomes/c3-lilo.gen")
        {
            for (const char* key : {"x_position", "y_position", "width", "height", "red", "green", "blue"})
                EXPECT_NE(general->GetCheckBox(key), nullptr) << key;
            EXPECT_TRUE(!general->GetCheckBox("lobe_id") || !general->GetCheckBox("lobe_id")->IsShown());
            EXPECT_FALSE(Find<wxSlider>(*dialog, 1004)->IsEnabled());
        }
        else
            EXPECT_NE(general->GetCheckBox("perceptible"), nullptr);
        SetSpin(*dialog, 1002, 4);
        // The height control is disabled, but its value can still be set from code. The 9 must not
        // reach the genes, because the height box was not ticked.
        SetSpin(*dialog, 1003, 9);
        // Taken from the second lobe, which is not the one that fills the dialog. This shows that
        // the other genes of the batch keep their own height too.
        const std::uint8_t height = static_cast<BrainLobeGene*>(genome->GetGene(lobes[1]))->height;
        ClickOK(dialog);
        EXPECT_EQ(static_cast<BrainLobeGene*>(genome->GetGene(lobes[1]))->width, 4);
        EXPECT_EQ(static_cast<BrainLobeGene*>(genome->GetGene(lobes[1]))->height, height);
    }
}

TEST_F(BrainLobeDialogTest, a_custom_source_lobe_that_is_no_number_refuses_ok)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c2-export.gen");
    OpenFixture("genomes/c2-export.gen");
    const ByteVector before = Bytes();
    BrainLobeDialog* dialog = OpenLobe(LobePositions().front());
    ASSERT_NE(dialog, nullptr);
    // Page 2 of a DNA2 lobe dialog is the D0 growth tab.
    wxPanel* growth = static_cast<wxPanel*>(dialog->GetNotebook()->GetPage(2));
    wxControl* source = nullptr;
    wxTextCtrl* custom = nullptr;
    // The source lobe choice is recognised by its nine entries and the custom box as the first
    // text box on the page, since neither is looked up by an ID here. Adding an entry to the
    // choice or a text box ahead of it would break this search.
    for (wxWindow* child : Descendants(growth))
    {
        if (!source && ChoiceControlUtils::GetCount(dynamic_cast<wxControl*>(child)) == 9)
            source = static_cast<wxControl*>(child);
        if (auto* text = dynamic_cast<wxTextCtrl*>(child); text && !custom)
            custom = text;
    }
    ASSERT_NE(source, nullptr);
    ASSERT_NE(custom, nullptr);
    // Entry 8, the last of the nine, is the custom one.
    Choose(source, 8);
    EXPECT_TRUE(custom->IsShown());
    // SetValue, unlike ChangeValue, sends a text event, so the range tooltip appears while typing
    // and not only on OK. 256 is one past the largest value a byte can hold.
    custom->SetValue("256");
    EXPECT_EQ(custom->GetToolTipText(), "Valid lobe range: 0-255 (genome file format limit)");
    custom->SetValue("abc");
    prompt.Answer(PromptAnswer::Ok);
    // Click is used here because the dialog is expected to stay open, while ClickOK would wait for
    // it to go. The text cannot be read as a number, so OK shows one message and writes nothing.
    Click(*dialog, wxID_OK);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_NE(prompt.messages[0].text.Find("is not a lobe number"), wxNOT_FOUND);
    EXPECT_EQ(LiveLobeDialogs(), 1u);
    EXPECT_EQ(Bytes(), before);
}

// A new gene has no old name that tracts could refer to. It starts with the ID of an existing lobe
// and is renamed in the dialog; if that counted as a rename, the tracts of the existing lobe would
// be pulled over to the new one.
TEST_F(BrainLobeDialogTest, a_new_lobe_renames_no_tract_and_its_placement_undoes_with_the_insert)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c3-lilo.gen");
    OpenFixture("genomes/c3-lilo.gen");
    const ByteVector before = Bytes();
    const std::size_t genes = genome->GetGeneCount();
    const auto* existing = static_cast<BrainLobeGene*>(genome->GetGene(LobePositions().front()));
    const std::string existingId = existing->lobeId;
    const std::size_t named = TractsNaming(existingId).size();
    std::unique_ptr<Gene> created = std::make_unique<BrainLobeGene>();
    static_cast<BrainLobeGene&>(*created).lobeId = existingId;
    auto* dialog = dynamic_cast<BrainLobeDialog*>(
        OpenNewGeneDialog(window, created, genome, DialogContext::NoPosition, "Fresh Lobe"));
    ASSERT_NE(dialog, nullptr);
    SetSpin(*dialog, 1002, 3);
    Choose(Find<wxControl>(*dialog, 999), 10);
    static_cast<wxTextCtrl*>(wxWindow::FindWindowByName("customLobeId", dialog))->ChangeValue("newl");
    // Turns on the update sequence and picks the first placement and the first anchor. The
    // controls are set without events, so the dialog has to read them when OK is pressed. A place
    // in the sequence means an update time other than 0, which is checked below.
    Find<wxCheckBox>(*dialog, 1012)->SetValue(true);
    Find<wxRadioButton>(*dialog, 1013)->SetValue(true);
    ChoiceControlUtils::SetSelection(Find<wxControl>(*dialog, 1016), 0);
    ClickOK(dialog);

    ASSERT_EQ(genome->GetGeneCount(), genes + 1);
    // Without a given position the gene goes to the end, so its index equals the gene count from
    // before the insert.
    const auto* inserted = static_cast<BrainLobeGene*>(genome->GetGene(genes));
    EXPECT_EQ(inserted->lobeId, "newl");
    EXPECT_EQ(inserted->width, 3);
    EXPECT_NE(inserted->updateTime, 0);
    EXPECT_EQ(TractsNaming(existingId).size(), named);
    EXPECT_TRUE(TractsNaming("newl").empty());
    // Placing the new lobe may alter the update times of other lobes. One undo has to take back
    // the insert and the placement together, which the byte comparison confirms.
    window->GetCommandHistory()->Undo();
    EXPECT_EQ(genome->GetGeneCount(), genes);
    EXPECT_EQ(Bytes(), before);
}

// Some controls are coarser than the byte they stand for. An untouched control must leave the
// exact byte alone, while a moved one writes its own step; the same goes for the bits of a flag
// byte that share it with a check box.
TEST_F(BrainLobeDialogTest, dna2_rates_flags_and_fanout_keep_what_the_user_left_alone)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c2-export.gen");
    OpenFixture("genomes/c2-export.gen");
    const std::size_t position = LobePositions().front();
    auto* gene = static_cast<BrainLobeGene*>(genome->GetGene(position));
    // 71 does not fall on a step of the slider, which counts in eights: 71 / 8 = 8.875 is shown as
    // step 8. Writing step 8 back would store 64, so the OK without edits has to keep 71.
    gene->leakage = 71;
    // 0xA5 is 1010 0101 in binary. The \"Winner Takes All\" box stands for the lowest bit, and the
    // other bits that are set show whether saving keeps what the box does not cover.
    gene->cellFlags = 0xA5;
    gene->dendrites[0].fanWidth = 2;
    gene->wiringFlags = {0, 0};
    // Looks for the four-character tag of the wiring block anywhere in the serialized genome. It
    // serializes anew on each call, so the same lambda serves before and after the edit.
    const auto hasExtension = [this]
    {
        const ByteVector bytes = Bytes();
        const std::string tag = "gext";
        return std::search(bytes.begin(), bytes.end(), tag.begin(), tag.end()) != bytes.end();
    };
    // Only this lobe could bring the block in.
    if (hasExtension())
        GTEST_SKIP() << "the genome already carries a wiring block";

    BrainLobeDialog* dialog = OpenLobe(position);
    ASSERT_NE(dialog, nullptr);
    // Returns the first descendant on the page that meets the condition, or null. Sliders are told
    // apart by their maximum: 31 for the rate on the cell body tab, 255 for the fan-out on the
    // growth tab.
    const auto pageControl = [&](std::size_t page, auto predicate) -> wxWindow*
    {
        for (wxWindow* child : Descendants(dialog->GetNotebook()->GetPage(page)))
        {
            if (predicate(child))
                return child;
        }
        return nullptr;
    };
    auto* leakage = static_cast<wxSlider*>(
        pageControl(1, [](wxWindow* w)
                    { return dynamic_cast<wxSlider*>(w) && static_cast<wxSlider*>(w)->GetMax() == 31; }));
    ASSERT_NE(leakage, nullptr);
    EXPECT_EQ(leakage->GetValue(), 8);
    auto* wta = dynamic_cast<wxCheckBox*>(wxWindow::FindWindowByLabel("Winner Takes All (WTA)", dialog));
    ASSERT_NE(wta, nullptr);
    EXPECT_TRUE(wta->GetValue());
    ClickOK(dialog);
    // Fetched again from the genome, so the check reads what the genome holds now even if OK put
    // another gene object in that position.
    gene = static_cast<BrainLobeGene*>(genome->GetGene(position));
    EXPECT_EQ(gene->leakage, 71);
    EXPECT_EQ(gene->cellFlags, 0xA5);

    dialog = OpenLobe(position);
    leakage = static_cast<wxSlider*>(
        pageControl(1, [](wxWindow* w)
                    { return dynamic_cast<wxSlider*>(w) && static_cast<wxSlider*>(w)->GetMax() == 31; }));
    // One step up from the loaded 8. A moved slider writes its step times eight, 9 * 8 = 72, and
    // the remainder of the old 71 is gone.
    leakage->SetValue(9);
    wxCommandEvent stepped(wxEVT_SLIDER, leakage->GetId());
    stepped.SetEventObject(leakage);
    stepped.SetInt(9);
    leakage->GetEventHandler()->ProcessEvent(stepped);
    dynamic_cast<wxCheckBox*>(wxWindow::FindWindowByLabel("Winner Takes All (WTA)", dialog))->SetValue(false);
    auto* fanout = static_cast<wxSlider*>(
        pageControl(2, [](wxWindow* w)
                    { return dynamic_cast<wxSlider*>(w) && static_cast<wxSlider*>(w)->GetMax() == 255; }));
    ASSERT_NE(fanout, nullptr);
    EXPECT_EQ(fanout->GetValue(), 2);
    // The search is limited to this page, so a notice with the same text on the other growth tab
    // cannot be found by mistake.
    auto* notice = dynamic_cast<wxStaticText*>(wxWindow::FindWindowByLabel(
        "Requires Creatures 2 Ostrand Edition build 19+", dialog->GetNotebook()->GetPage(2)));
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->IsShown());
    // At a fan-out of 2 the gene needs no wiring block and the notice stays hidden. At 9 the
    // notice appears, and the saved genome must carry the block.
    fanout->SetValue(9);
    wxCommandEvent moved(wxEVT_SLIDER, fanout->GetId());
    moved.SetEventObject(fanout);
    moved.SetInt(9);
    fanout->GetEventHandler()->ProcessEvent(moved);
    EXPECT_TRUE(notice->IsShown());
    ClickOK(dialog);
    gene = static_cast<BrainLobeGene*>(genome->GetGene(position));
    EXPECT_EQ(gene->leakage, 72);
    // Only the lowest bit was cleared: 0xA5 becomes 0xA4, and the other seven bits are as they
    // were.
    EXPECT_EQ(gene->cellFlags, 0xA4);
    EXPECT_EQ(gene->dendrites[0].fanWidth, 9);
    EXPECT_TRUE(hasExtension());
}

wxCheckBox* CheckBoxOn(wxWindow* page, const wxString& label)
{
    return dynamic_cast<wxCheckBox*>(wxWindow::FindWindowByLabel(label, page));
}

// Flips the box and sends the event a user's click would send. Calling it twice brings the box
// back, so a test has to know the state it starts from.
void Tick(wxCheckBox* box)
{
    box->SetValue(!box->GetValue());
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(box->GetValue() ? 1 : 0);
    box->GetEventHandler()->ProcessEvent(event);
}

// Interleave cannot stand alone: ticking it also ticks sequential dendrites and per-axis scaling,
// and clearing sequential dendrites clears it again. The second half checks that each selection
// box of a batch enables only its own group.
TEST_F(BrainLobeDialogTest, dna2_wiring_flags_follow_each_other_and_batch_ticks_enable_their_field)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c2-export.gen");
    OpenFixture("genomes/c2-export.gen");
    const std::vector<std::size_t> lobes = LobePositions();
    auto* gene = static_cast<BrainLobeGene*>(genome->GetGene(lobes.front()));
    gene->wiringFlags = {0, 0};
    BrainLobeDialog* dialog = OpenLobe(lobes.front());
    ASSERT_NE(dialog, nullptr);
    wxWindow* growth = dialog->GetNotebook()->GetPage(2);
    wxCheckBox* interleave = CheckBoxOn(growth, "Interleave");
    ASSERT_NE(interleave, nullptr);
    Tick(interleave);
    EXPECT_TRUE(CheckBoxOn(growth, "Sequential dendrites")->GetValue());
    EXPECT_TRUE(CheckBoxOn(growth, "Per-axis scaling")->GetValue());
    Tick(CheckBoxOn(growth, "Sequential dendrites"));
    EXPECT_FALSE(interleave->GetValue());
    Click(*dialog, wxID_CANCEL);
    RunEventsUntil([] { return LiveLobeDialogs() == 0; });

    dialog = OpenBatch({lobes[0], lobes[1]}, true);
    ASSERT_NE(dialog, nullptr);
    growth = dialog->GetNotebook()->GetPage(2);
    FieldSelectionPanel* panel = nullptr;
    std::vector<wxRadioButton*> migration;
    // The search covers nested windows too, because the radio buttons need not be direct children
    // of the page. Exactly three radios are expected, so an extra group on the tab would be
    // noticed.
    for (wxWindow* child : Descendants(growth))
    {
        if (auto* found = dynamic_cast<FieldSelectionPanel*>(child))
            panel = found;
        if (auto* radio = dynamic_cast<wxRadioButton*>(child))
            migration.push_back(radio);
    }
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(migration.size(), 3u);
    for (const wxRadioButton* radio : migration)
        EXPECT_FALSE(radio->IsEnabled());
    Tick(panel->GetCheckBox("den0_migration"));
    for (const wxRadioButton* radio : migration)
        EXPECT_TRUE(radio->IsEnabled());
    // The migration tick has opened the radios but must leave the wiring flags locked until their
    // own box is ticked.
    EXPECT_FALSE(CheckBoxOn(growth, "Interleave")->IsEnabled());
    Tick(panel->GetCheckBox("den0_wiring_flags"));
    EXPECT_TRUE(CheckBoxOn(growth, "Interleave")->IsEnabled());
}

// A row of a dynamics tab that its check box switches: the box, the slider row and the row's
// "If..." button (the LTW gain rate has none).
struct DynamicsRow
{
    wxCheckBox* check = nullptr;
    wxSlider* slider = nullptr;
    wxTextCtrl* text = nullptr;
    wxButton* rule = nullptr;
};

// Finds a row by its label text. The pages alternate between growth and dynamics, so D0 dynamics
// is page 3 and D1 dynamics is page 3 + 2 = 5. Missing parts stay null, and callers assert on them
// before use.
DynamicsRow FindDynamicsRow(BrainLobeDialog& dialog, int type, const wxString& label, int ruleOffset)
{
    const std::vector<wxWindow*> controls = Descendants(dialog.GetNotebook()->GetPage(3 + 2 * type));
    const auto named =
        std::find_if(controls.begin(), controls.end(),
                     [&](wxWindow* control)
                     { return dynamic_cast<wxStaticText*>(control) && control->GetLabel() == label; });
    DynamicsRow row;
    if (named == controls.end())
        return row;
    // Walks back from the label to the nearest check box. This relies on the box being created
    // ahead of its label; a row without a box of its own would pick up that of an earlier row.
    for (auto before = named; before != controls.begin() && !row.check;)
        row.check = dynamic_cast<wxCheckBox*>(*--before);
    // Walks forward to the slider and looks for a text box only after it has been found, so a text
    // box standing before the slider would not be taken for the row's value.
    for (auto after = named; after != controls.end() && !row.text; ++after)
    {
        if (!row.slider)
            row.slider = dynamic_cast<wxSlider*>(*after);
        else
            row.text = dynamic_cast<wxTextCtrl*>(*after);
    }
    if (ruleOffset >= 0)
        row.rule = Find<wxButton>(dialog, 1020 + 6 * type + ruleOffset);
    return row;
}

// Checked, slider and text at the value, and everything enabled exactly when checked; the
// "If..." button also only in a single-gene dialog.
void ExpectDynamicsRow(const DynamicsRow& row, bool on, int value, bool singleGene = true)
{
    EXPECT_EQ(row.check->GetValue(), on);
    EXPECT_EQ(row.slider->GetValue(), value);
    EXPECT_EQ(row.text->GetValue(), std::to_string(value));
    EXPECT_EQ(row.slider->IsEnabled(), on);
    EXPECT_EQ(row.text->IsEnabled(), on);
    if (row.rule)
    {
        EXPECT_EQ(row.rule->IsEnabled(), on && singleGene);
    }
}

struct DynamicsRowCase
{
    const char* label;
    int ruleOffset;
    // A pointer to the member, so that one test body can read and write a different byte of the
    // dendrite for each row.
    std::uint8_t BrainLobeDendriteData::*field;
};

constexpr DynamicsRowCase DynamicsRowCases[] = {
    {"LTW gain rate", -1, &BrainLobeDendriteData::ltwRate},
    {"Gain every", 2, &BrainLobeDendriteData::gainStrength},
    {"Lose every", 3, &BrainLobeDendriteData::loseStrength},
};

// Unchecked means the value 0: unchecking writes 0, checking from 0 writes 1, and a value the
// slider already holds stays. Each OK changes that one byte and undoes as one step.
TEST_F(BrainLobeDialogTest, a_dynamics_check_box_switches_its_row_and_ok_writes_what_the_row_shows)
{
    for (const char* fixture : {"genomes/c1-mum1.gen", "genomes/c2-export.gen"})
    {
        if (!FindFixture(fixture))
            GTEST_SKIP() << fixture;
        OpenFixture(fixture);
        const std::size_t position = LobePositions().front();
        for (const int type : {0, 1})
            for (const DynamicsRowCase& c : DynamicsRowCases)
            {
                SCOPED_TRACE(std::string(fixture) + " D" + std::to_string(type) + " " + c.label);
                // Looks the gene up on each call, so the reference is not carried across an OK or
                // an undo that might put another gene object at this position.
                const auto byte = [&]() -> std::uint8_t&
                { return static_cast<BrainLobeGene*>(genome->GetGene(position))->dendrites[type].*c.field; };
                // Written directly into the gene and so not an undo step. The snapshot is taken
                // after it, which makes 77 the state the two undos must return to.
                byte() = 77;
                const ByteVector before = Bytes();

                BrainLobeDialog* dialog = OpenLobe(position);
                ASSERT_NE(dialog, nullptr);
                DynamicsRow row = FindDynamicsRow(*dialog, type, c.label, c.ruleOffset);
                ASSERT_TRUE(row.check && row.slider && row.text && (row.rule || c.ruleOffset < 0));
                ExpectDynamicsRow(row, true, 77);
                Tick(row.check);
                ExpectDynamicsRow(row, false, 0);
                ClickOK(dialog);
                EXPECT_EQ(byte(), 0);
                // Putting 77 back and comparing with the snapshot proves that OK changed this byte
                // and no other. The 0 is then restored, so that the genome again matches what the
                // command left.
                byte() = 77;
                EXPECT_EQ(Bytes(), before) << "another byte changed";
                byte() = 0;

                dialog = OpenLobe(position);
                ASSERT_NE(dialog, nullptr);
                row = FindDynamicsRow(*dialog, type, c.label, c.ruleOffset);
                ExpectDynamicsRow(row, false, 0);
                Tick(row.check);
                ExpectDynamicsRow(row, true, 1);
                // Unticks the row, which shows 0 again, and sets the slider to 40 without an event
                // while the row is off. Ticking must then keep 40 and not put in the 1 that it
                // uses for an empty row.
                Tick(row.check);
                row.slider->SetValue(40);
                Tick(row.check);
                ExpectDynamicsRow(row, true, 40);
                ClickOK(dialog);
                EXPECT_EQ(byte(), 40);

                // Two edits are in the history, 77 to 0 and 0 to 40. The first undo gives 0, and
                // the second gives 77 and the full snapshot.
                window->GetCommandHistory()->Undo();
                EXPECT_EQ(byte(), 0);
                window->GetCommandHistory()->Undo();
                EXPECT_EQ(Bytes(), before);
            }
    }
}

// A batch dialog switches its rows the same way, but keeps the "If..." buttons off: their rule is
// each gene's own.
TEST_F(BrainLobeDialogTest, a_batch_dynamics_check_box_switches_its_row_but_no_rule_button)
{
    for (const char* fixture : {"genomes/c1-mum1.gen", "genomes/c2-export.gen"})
    {
        if (!FindFixture(fixture))
            GTEST_SKIP() << fixture;
        OpenFixture(fixture);
        const std::vector<std::size_t> lobes = LobePositions();
        ASSERT_GE(lobes.size(), 2u);
        for (const int type : {0, 1})
            for (const DynamicsRowCase& c : DynamicsRowCases)
            {
                SCOPED_TRACE(std::string(fixture) + " D" + std::to_string(type) + " " + c.label);
                const auto byte = [&](std::size_t lobe) -> std::uint8_t&
                { return static_cast<BrainLobeGene*>(genome->GetGene(lobe))->dendrites[type].*c.field; };
                // The two lobes start with different values. The dialog shows the 9 of the first
                // one, and after OK both must hold the value shown.
                byte(lobes[0]) = 9;
                byte(lobes[1]) = 0;
                BrainLobeDialog* dialog = OpenBatch({lobes[0], lobes[1]}, false);
                ASSERT_NE(dialog, nullptr);
                const DynamicsRow row = FindDynamicsRow(*dialog, type, c.label, c.ruleOffset);
                ASSERT_TRUE(row.check && row.slider && row.text && (row.rule || c.ruleOffset < 0));
                ExpectDynamicsRow(row, true, 9, false);
                Tick(row.check);
                ExpectDynamicsRow(row, false, 0, false);
                // Off and on again passes through 0, so the row comes back with 1 and not with the
                // 9 it started from.
                Tick(row.check);
                ExpectDynamicsRow(row, true, 1, false);
                ClickOK(dialog);
                EXPECT_EQ(byte(lobes[0]), 1);
                EXPECT_EQ(byte(lobes[1]), 1);
                // One undo has to give each gene its own earlier value, 9 and 0, rather than one
                // value for the whole batch.
                window->GetCommandHistory()->Undo();
                EXPECT_EQ(byte(lobes[0]), 9);
                EXPECT_EQ(byte(lobes[1]), 0);
            }
    }
}

// The control that follows the label on a growth tab, with the row's text box for a slider.
template <typename Control> Control* GrowthControl(BrainLobeDialog& dialog, int type, const wxString& label)
{
    const std::vector<wxWindow*> controls = Descendants(dialog.GetNotebook()->GetPage(2 + 2 * type));
    auto named = std::find_if(controls.begin(), controls.end(),
                              [&](wxWindow* control) {
                                  return dynamic_cast<wxStaticText*>(control) && control->GetLabel() == label;
                              });
    for (; named != controls.end(); ++named)
    {
        if (auto* control = dynamic_cast<Control*>(*named))
            return control;
    }
    return nullptr;
}

// Setting a wxSlider from code sends no event, so the move is reported by hand with the new
// position in the event.
void MoveSlider(wxSlider* slider, int value)
{
    slider->SetValue(value);
    wxCommandEvent moved(wxEVT_SLIDER, slider->GetId());
    moved.SetEventObject(slider);
    moved.SetInt(value);
    slider->GetEventHandler()->ProcessEvent(moved);
}

// Typing changes the text, then the focus moves on to another control.
void TypeAndLeave(wxTextCtrl* text, const wxString& value)
{
    text->SetValue(value);
    // The focus is not really moved. The handler gets the event it would get on leaving the box,
    // which is when a typed value is taken over.
    wxFocusEvent leave(wxEVT_KILL_FOCUS, text->GetId());
    leave.SetEventObject(text);
    text->GetEventHandler()->ProcessEvent(leave);
}

// Takes the control itself, because the spin controls of the growth tabs are found by label.
// Unlike SetSpin, it also puts the new value into the event.
void ChangeSpin(wxSpinCtrl* spin, int value)
{
    spin->SetValue(value);
    wxSpinEvent changed(wxEVT_SPINCTRL, spin->GetId());
    changed.SetEventObject(spin);
    changed.SetInt(value);
    spin->GetEventHandler()->ProcessEvent(changed);
}

// One move of one bound. It gives the starting values of both, the new value of the moved one, and
// the value the other must have afterwards. For example, minimum 50 and maximum 100 with the
// minimum moved to 200 ends with both at 200.
struct RangePairCase
{
    const char* name;
    const char* moved;
    const char* other;
    std::uint8_t BrainLobeDendriteData::*movedField;
    std::uint8_t BrainLobeDendriteData::*otherField;
    bool typed; // in the text box and left, rather than on the slider
    int from;
    int otherFrom;
    int to;
    int otherAfter;
};

constexpr RangePairCase RangePairCases[] = {
    {"Min LTW moved above Max LTW", "Min LTW", "Max LTW", &BrainLobeDendriteData::initialLtwMin,
     &BrainLobeDendriteData::initialLtwMax, false, 50, 100, 200, 200},
    {"Max. Strength moved below Min. Strength", "Max. Strength", "Min. Strength",
     &BrainLobeDendriteData::initialStrengthMax, &BrainLobeDendriteData::initialStrengthMin, false, 150, 100,
     50, 50},
    {"Max LTW typed below Min LTW", "Max LTW", "Min LTW", &BrainLobeDendriteData::initialLtwMax,
     &BrainLobeDendriteData::initialLtwMin, true, 150, 100, 30, 30},
    {"Min. Strength typed above Max. Strength", "Min. Strength", "Max. Strength",
     &BrainLobeDendriteData::initialStrengthMin, &BrainLobeDendriteData::initialStrengthMax, true, 10, 100,
     120, 120},
    {"Min LTW moved within the range", "Min LTW", "Max LTW", &BrainLobeDendriteData::initialLtwMin,
     &BrainLobeDendriteData::initialLtwMax, false, 50, 100, 60, 100},
    {"Max. Strength typed within the range", "Max. Strength", "Min. Strength",
     &BrainLobeDendriteData::initialStrengthMax, &BrainLobeDendriteData::initialStrengthMin, true, 150, 100,
     120, 100},
};

// The initial weight and strength ranges stay ordered: the bound moved past the other drags it
// along, slider and text, and OK writes both. The dendrite counts are the user's to order.
TEST_F(BrainLobeDialogTest, a_growth_range_bound_moved_past_the_other_drags_it_but_the_counts_stay)
{
    for (const char* fixture : {"genomes/c1-mum1.gen", "genomes/c2-export.gen"})
    {
        if (!FindFixture(fixture))
            GTEST_SKIP() << fixture;
        OpenFixture(fixture);
        const std::size_t position = LobePositions().front();
        // Looks the gene up each time, as OK may change what is stored at this position between
        // two uses.
        const auto dendrite = [&](int type) -> BrainLobeDendriteData&
        { return static_cast<BrainLobeGene*>(genome->GetGene(position))->dendrites[type]; };
        for (const int type : {0, 1})
        {
            for (const RangePairCase& c : RangePairCases)
            {
                SCOPED_TRACE(std::string(fixture) + " D" + std::to_string(type) + " " + c.name);
                // Both bounds are set directly before each case, so no case depends on the values
                // that the one before it saved.
                dendrite(type).*c.movedField = static_cast<std::uint8_t>(c.from);
                dendrite(type).*c.otherField = static_cast<std::uint8_t>(c.otherFrom);
                BrainLobeDialog* dialog = OpenLobe(position);
                ASSERT_NE(dialog, nullptr);
                wxSlider* moved = GrowthControl<wxSlider>(*dialog, type, c.moved);
                wxTextCtrl* movedText = GrowthControl<wxTextCtrl>(*dialog, type, c.moved);
                wxSlider* other = GrowthControl<wxSlider>(*dialog, type, c.other);
                wxTextCtrl* otherText = GrowthControl<wxTextCtrl>(*dialog, type, c.other);
                ASSERT_TRUE(moved && movedText && other && otherText);
                // The labels lead to the controls, and the loaded values confirm that these are
                // the right ones before anything is moved.
                ASSERT_EQ(moved->GetValue(), c.from);
                ASSERT_EQ(other->GetValue(), c.otherFrom);
                if (c.typed)
                    TypeAndLeave(movedText, std::to_string(c.to));
                else
                    MoveSlider(moved, c.to);
                EXPECT_EQ(moved->GetValue(), c.to);
                EXPECT_EQ(movedText->GetValue().utf8_string(), std::to_string(c.to));
                EXPECT_EQ(other->GetValue(), c.otherAfter);
                EXPECT_EQ(otherText->GetValue().utf8_string(), std::to_string(c.otherAfter));
                ClickOK(dialog);
                EXPECT_EQ(dendrite(type).*c.movedField, c.to);
                EXPECT_EQ(dendrite(type).*c.otherField, c.otherAfter);
            }

            SCOPED_TRACE(std::string(fixture) + " D" + std::to_string(type) + " counts out of order");
            dendrite(type).minCount = 5;
            dendrite(type).maxCount = 5;
            BrainLobeDialog* dialog = OpenLobe(position);
            ASSERT_NE(dialog, nullptr);
            auto* minimum = GrowthControl<wxSpinCtrl>(*dialog, type, "Minimum #");
            auto* maximum = GrowthControl<wxSpinCtrl>(*dialog, type, "Maximum #");
            // The two must differ: if the label search ran past the first row, both names could
            // end on the same spin control, and the checks below would mean nothing.
            ASSERT_TRUE(minimum && maximum && minimum != maximum);
            // Minimum 9 with maximum 5, then maximum 3 with minimum 9: in neither case may the
            // other count follow, and OK stores the pair as it stands.
            ChangeSpin(minimum, 9);
            EXPECT_EQ(maximum->GetValue(), 5);
            ChangeSpin(maximum, 3);
            EXPECT_EQ(minimum->GetValue(), 9);
            ClickOK(dialog);
            EXPECT_EQ(dendrite(type).minCount, 9);
            EXPECT_EQ(dendrite(type).maxCount, 3);
        }
    }
}

} // namespace

namespace
{

// Searches level by level through all windows below the dialog for a text box with exactly this
// content. The list of children is a copy, so taking entries off it leaves the dialog's own list
// alone.
wxTextCtrl* TextShowing(wxWindow& dialog, const wxString& text)
{
    wxWindowList pending = dialog.GetChildren();
    while (!pending.empty())
    {
        wxWindow* window = pending.front();
        pending.pop_front();
        if (auto* box = dynamic_cast<wxTextCtrl*>(window); box && box->GetValue() == text)
            return box;
        for (wxWindow* child : window->GetChildren())
            pending.push_back(child);
    }
    return nullptr;
}

} // namespace

// Two levels of confirmation are involved. The rule editor's OK changes only the lobe dialog's
// working copy, and the lobe dialog's OK changes the gene. Cancelling the editor must leave the
// rule as it was shown.
TEST_F(BrainLobeDialogTest, a_dna2_rule_button_edits_the_working_copy_which_ok_saves_and_cancel_leaves)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c2-export.gen");
    OpenFixture("genomes/c2-export.gen");
    const ByteVector before = Bytes();
    const std::size_t position = LobePositions().front();
    BrainLobeDialog* dialog = OpenLobe(position);
    ASSERT_NE(dialog, nullptr);

    // Queued before the button is pressed, because the editor is modal: the click below returns
    // only after this function has dealt with it. The pick is made and then cancelled, so an
    // editor that saved on each change would be caught.
    prompt.AnswerDialog(
        [](wxDialog& editor)
        {
            EXPECT_EQ(editor.GetTitle(), "Edit D1 Gain Strength Rule");
            ChoiceControlUtils::SetSelection(dynamic_cast<C1C2SVRuleEditorDialog&>(editor).GetChoices()[0],
                                             9);
            Click(editor, wxID_CANCEL);
            return editor.GetReturnCode();
        });
    Click(*dialog, 1028);
    // The rule must still be shown as it was loaded. A rule whose text is \"(empty)\" appears as
    // \"<undefined>\" in the dialog.
    const std::string loaded =
        static_cast<BrainLobeGene*>(genome->GetGene(position))->dendrites[1].gainStrengthRule.ToString();
    EXPECT_NE(
        TextShowing(*dialog, loaded == "(empty)" ? wxString("<undefined>") : wxString::FromUTF8(loaded)),
        nullptr);

    // Filled by the function below while the editor is open. Capturing it by reference is sound
    // because that function runs inside the click that follows, well within the life of this
    // variable.
    ByteVector chosen;
    prompt.AnswerDialog(
        [&chosen](wxDialog& editor)
        {
            auto& rules = dynamic_cast<C1C2SVRuleEditorDialog&>(editor);
            EXPECT_EQ(rules.GetChoices().size(), 12u);
            const int picks[] = {9, 31, 2, 0};
            for (std::size_t i = 0; i < 4; ++i)
                ChoiceControlUtils::SetSelection(rules.GetChoices()[i], picks[i]);
            // All twelve tokens are set, the rest to 0, so the expected rule does not depend on
            // what the gene held before.
            for (std::size_t i = 4; i < 12; ++i)
                ChoiceControlUtils::SetSelection(rules.GetChoices()[i], 0);
            chosen = {9, 31, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
            Click(editor, wxID_OK);
            return editor.GetReturnCode();
        });
    Click(*dialog, 1028);
    // Builds the same rule from the chosen tokens to get the text that the lobe dialog should
    // show.
    C1C2SVRule expected;
    for (std::size_t i = 0; i < chosen.size(); ++i)
        expected.SetToken(i, chosen[i]);
    EXPECT_NE(TextShowing(*dialog, wxString::FromUTF8(expected.ToString())), nullptr) << expected.ToString();
    EXPECT_EQ(Bytes(), before) << "the gene waits for OK";
    ClickOK(dialog);
    EXPECT_EQ(
        static_cast<BrainLobeGene*>(genome->GetGene(position))->dendrites[1].gainStrengthRule.GetTokens(),
        chosen);
    window->GetCommandHistory()->Undo();
    EXPECT_EQ(Bytes(), before);
}

// One edit in the rule editor covers both a rule line and its note. The gene keeps its old rule
// while the lobe dialog is open, and its OK stores the rule in the gene and the note in the
// genome's rule notes.
TEST_F(BrainLobeDialogTest, a_dna3_edit_rule_button_opens_the_rule_editor_and_ok_saves_rule_and_line_notes)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c3-lilo.gen");
    OpenFixture("genomes/c3-lilo.gen");
    const ByteVector before = Bytes();
    const std::size_t position = LobePositions().front();
    BrainLobeDialog* dialog = OpenLobe(position);
    ASSERT_NE(dialog, nullptr);
    const SVRule loaded = static_cast<BrainLobeGene*>(genome->GetGene(position))->updateRule;
    prompt.AnswerDialog(
        [](wxDialog& editor)
        {
            // The controls of a rule line have consecutive IDs, so adding 15 reaches the sixteenth
            // line, which has index 15.
            auto* note = dynamic_cast<wxTextCtrl*>(editor.FindWindow(SVRuleDialog::NoteId + 15));
            note->SetValue("last line");
            auto* opcode = dynamic_cast<wxControl*>(editor.FindWindow(SVRuleDialog::OpcodeId + 15));
            // The opcode control gets a mouse press before the selection, in the order in which a
            // user's click would reach it.
            wxMouseEvent press(wxEVT_LEFT_DOWN);
            press.SetEventObject(opcode);
            opcode->GetEventHandler()->ProcessEvent(press);
            Choose(opcode, 30);
            Click(editor, wxID_OK);
            return editor.GetReturnCode();
        });
    Click(*dialog, 1018);
    EXPECT_EQ(static_cast<BrainLobeGene*>(genome->GetGene(position))->updateRule.GetBytes(),
              loaded.GetBytes());
    ClickOK(dialog);
    // The edited line is read back under the same index 15. The notes are kept by the gene's type,
    // subtype and ID, and the 1 at the end picks those of the update rule, which button 1018
    // edits.
    const auto* lobe = static_cast<BrainLobeGene*>(genome->GetGene(position));
    EXPECT_EQ(lobe->updateRule.lines[15].opcode, 30);
    EXPECT_EQ(
        genome->GetRuleNotes().GetNote(lobe->GetType(), lobe->GetSubtype(), lobe->GetId(), 1).lineNotes[15],
        "last line");
    window->GetCommandHistory()->Undo();
    EXPECT_EQ(Bytes(), before);
}

namespace
{

// A control brought in by a show lies inside every window that holds it, as the screen shows
// them, and covers none of its shown siblings.
void ExpectLaidOut(wxWindow* control, const std::string& what)
{
    SCOPED_TRACE(what);
    ASSERT_TRUE(control->IsShownOnScreen());
    const wxRect rect = control->GetScreenRect();
    EXPECT_GT(rect.GetWidth(), 0);
    EXPECT_GT(rect.GetHeight(), 0);
    // Holders are compared in screen coordinates, because each window measures its children from
    // its own origin. The walk ends at the dialog itself, so controls cut off at any level in
    // between are found.
    for (wxWindow* holder = control->GetParent(); holder; holder = holder->GetParent())
    {
        const wxRect client(holder->ClientToScreen(wxPoint(0, 0)), holder->GetClientSize());
        EXPECT_TRUE(client.Contains(rect)) << holder->GetClassInfo()->GetClassName();
        if (holder->IsTopLevel())
            break;
    }
    // Siblings share a parent, so their plain rectangles can be compared directly. Hidden ones
    // take no room on screen and are left out.
    for (wxWindow* sibling : control->GetParent()->GetChildren())
    {
        if (sibling != control && sibling->IsShown() && !sibling->IsTopLevel())
        {
            EXPECT_FALSE(sibling->GetRect().Intersects(control->GetRect()))
                << sibling->GetLabel() << " " << sibling->GetRect().x << "," << sibling->GetRect().y << " "
                << control->GetRect().x << "," << control->GetRect().y;
        }
    }
}

// Positions mean nothing before the window is on screen with a real size. The extra yield lets
// pending layout work finish before anything is measured.
void WaitUntilShown(wxWindow& dialog)
{
    RunEventsUntil([&] { return dialog.IsShownOnScreen() && dialog.GetSize().GetWidth() > 0; });
    wxYield();
}

} // namespace

// Controls that appear later need a new layout, or they are drawn at a wrong place or over a
// neighbour. Three such cases are measured: the custom ID box, the selection boxes of a batch, and
// the build notice on a growth tab.
TEST_F(BrainLobeDialogTest, a_shown_control_lies_inside_its_row_and_covers_no_neighbour)
{
    BRANNOCK_REQUIRE_FIXTURE(c3, "genomes/c3-lilo.gen");
    BRANNOCK_REQUIRE_FIXTURE(c2, "genomes/c2-export.gen");
    OpenFixture("genomes/c3-lilo.gen");
    BrainLobeDialog* dialog = OpenLobe(LobePositions().front());
    ASSERT_NE(dialog, nullptr);
    WaitUntilShown(*dialog);
    Choose(Find<wxControl>(*dialog, 999), 10);
    wxYield();
    ExpectLaidOut(wxWindow::FindWindowByName("customLobeId", dialog), "custom lobe ID");
    Click(*dialog, wxID_CANCEL);
    RunEventsUntil([] { return LiveLobeDialogs() == 0; });

    // The DNA2 genome comes last on purpose for what follows: the check after the loop uses the
    // genome that is still open and needs its growth tab.
    for (const char* fixture : {"genomes/c3-lilo.gen", "genomes/c2-export.gen"})
    {
        OpenFixture(fixture);
        const std::vector<std::size_t> lobes = LobePositions();
        dialog = OpenBatch({lobes[0], lobes[1]}, true);
        ASSERT_NE(dialog, nullptr);
        WaitUntilShown(*dialog);
        FieldSelectionPanel* panel = nullptr;
        for (wxWindow* child : dialog->GetNotebook()->GetPage(0)->GetChildren())
            if (auto* found = dynamic_cast<FieldSelectionPanel*>(child))
                panel = found;
        ASSERT_NE(panel, nullptr) << fixture;
        for (const char* key : {"x_position", "width", "height"})
            ExpectLaidOut(panel->GetCheckBox(key), std::string(fixture) + " " + key);
        Click(*dialog, wxID_CANCEL);
        RunEventsUntil([] { return LiveLobeDialogs() == 0; });
    }

    // A build notice on a DNA2 growth tab leaves the last migration rule in view.
    dialog = OpenLobe(LobePositions().front());
    ASSERT_NE(dialog, nullptr);
    // The page has to be the selected one, since controls on a hidden page are not shown on screen
    // and could not be measured.
    dialog->GetNotebook()->SetSelection(2);
    WaitUntilShown(*dialog);
    auto* flag = dynamic_cast<wxCheckBox*>(wxWindow::FindWindowByLabel("Interleave", dialog));
    ASSERT_NE(flag, nullptr);
    flag->SetValue(true);
    wxCommandEvent tick(wxEVT_CHECKBOX, flag->GetId());
    tick.SetEventObject(flag);
    tick.SetInt(1);
    flag->GetEventHandler()->ProcessEvent(tick);
    wxYield();
    ExpectLaidOut(wxWindow::FindWindowByLabel("Migrate all dendrites if ANY is loose", dialog),
                  "third migration rule");
}

namespace
{

// The update sequence controls of a DNA3 lobe dialog's processing tab.
struct UpdateSequenceControls
{
    wxCheckBox* updateLobe = nullptr;
    std::array<wxRadioButton*, 3> placements{};
    wxControl* anchor = nullptr;

    // Takes the pointers once by ID. They belong to the dialog, so this object is of use only
    // while it is open. A missing control gives a null pointer, which has to be checked before
    // ExpectPlacementEnabled is called.
    explicit UpdateSequenceControls(BrainLobeDialog& dialog)
        : updateLobe(Find<wxCheckBox>(dialog, 1012)), placements{Find<wxRadioButton>(dialog, 1013),
                                                                 Find<wxRadioButton>(dialog, 1014),
                                                                 Find<wxRadioButton>(dialog, 1015)},
          anchor(Find<wxControl>(dialog, 1016))
    {
    }

    // The radios and the anchor all enabled, or all disabled.
    void ExpectPlacementEnabled(bool enabled) const
    {
        for (const wxRadioButton* radio : placements)
            EXPECT_EQ(radio->IsEnabled(), enabled) << radio->GetLabel();
        EXPECT_EQ(anchor->IsEnabled(), enabled);
    }
};

} // namespace

// "Update Lobe" says whether the lobe takes part in the update sequence, and the placement and
// anchor that say where only count while it does. A batch cannot place several lobes at once.
TEST_F(BrainLobeDialogTest, update_lobe_switches_the_placement_controls_and_a_batch_locks_them)
{
    BRANNOCK_REQUIRE_FIXTURE(lilo, "genomes/c3-lilo.gen");
    Open(folder.WritableCopy(lilo, "lilo.gen"));
    genome = window->GetGenome();
    const std::vector<std::size_t> lobes = LobePositions();
    ASSERT_GE(lobes.size(), 2u);
    const auto lobe = [&](std::size_t position)
    { return static_cast<BrainLobeGene*>(genome->GetGene(position)); };
    const std::size_t unscheduled = lobes[0];
    const std::size_t scheduled = lobes[1];
    // An update time of 0 means that the lobe is outside the sequence. One lobe is put into that
    // state by hand, and the other is required to have a time, so both starting states are
    // covered.
    lobe(unscheduled)->updateTime = 0;
    ASSERT_NE(lobe(scheduled)->updateTime, 0);

    const struct
    {
        const char* name;
        std::size_t position;
        bool ticked;
    } singles[] = {
        {"a lobe without an update time", unscheduled, false},
        {"a lobe with one", scheduled, true},
    };
    for (const auto& entry : singles)
    {
        SCOPED_TRACE(entry.name);
        // Taken after the direct change above, so that the undo at the end of each round has this
        // state to return to.
        const ByteVector before = Bytes();
        const std::string undoBefore = window->GetCommandHistory()->GetUndoLabel();
        BrainLobeDialog* dialog = OpenLobe(entry.position);
        ASSERT_NE(dialog, nullptr);
        const UpdateSequenceControls controls(*dialog);
        ASSERT_TRUE(controls.updateLobe && controls.placements[0] && controls.placements[1] &&
                    controls.placements[2] && controls.anchor);
        EXPECT_EQ(controls.updateLobe->GetLabel(), "Update Lobe");
        EXPECT_TRUE(controls.updateLobe->IsEnabled());
        EXPECT_EQ(controls.updateLobe->GetValue(), entry.ticked);
        controls.ExpectPlacementEnabled(entry.ticked);

        // Ticking must switch the placement controls at once, yet neither the genome nor the undo
        // history may change before OK.
        Tick(controls.updateLobe);
        controls.ExpectPlacementEnabled(!entry.ticked);
        EXPECT_EQ(Bytes(), before) << "the genome waits for OK";
        EXPECT_EQ(window->GetCommandHistory()->GetUndoLabel(), undoBefore);
        ClickOK(dialog);
        EXPECT_EQ(lobe(entry.position)->updateTime != 0, !entry.ticked);
        window->GetCommandHistory()->Undo();
        EXPECT_EQ(Bytes(), before);
    }

    // The order of the two lobes decides what the locked box shows: a batch displays the state of
    // its first gene.
    const struct
    {
        const char* name;
        std::vector<std::size_t> lobes;
        bool ticked;
    } batches[] = {
        {"a batch led by a lobe without an update time", {unscheduled, scheduled}, false},
        {"a batch led by a lobe with one", {scheduled, unscheduled}, true},
    };
    for (const auto& entry : batches)
    {
        SCOPED_TRACE(entry.name);
        BrainLobeDialog* dialog = OpenBatch(entry.lobes, false);
        ASSERT_NE(dialog, nullptr);
        const UpdateSequenceControls controls(*dialog);
        EXPECT_FALSE(controls.updateLobe->IsEnabled());
        EXPECT_EQ(controls.updateLobe->GetToolTipText(), "Update sequence cannot be batch edited");
        EXPECT_EQ(controls.updateLobe->GetValue(), entry.ticked);
        controls.ExpectPlacementEnabled(false);
        // The fields a batch can edit stay open.
        EXPECT_TRUE(Find<wxCheckBox>(*dialog, 1011)->IsEnabled());
        // The tissue ID is the processing tab's one text box.
        const std::vector<wxWindow*> controlsOnPage = Descendants(dialog->GetNotebook()->GetPage(1));
        const auto tissue =
            std::find_if(controlsOnPage.begin(), controlsOnPage.end(),
                         [](wxWindow* control) { return dynamic_cast<wxTextCtrl*>(control) != nullptr; });
        ASSERT_NE(tissue, controlsOnPage.end());
        EXPECT_TRUE((*tissue)->IsEnabled());
        Click(*dialog, wxID_CANCEL);
        RunEventsUntil([] { return LiveLobeDialogs() == 0; });
    }
}

// The update order cannot pass 65535: a placement that would push a slot past it is refused
// with a message, and the rest of the edit goes in.
TEST_F(BrainLobeDialogTest, a_placement_needing_an_update_time_past_65535_is_refused_and_the_rest_applied)
{
    // A genome with just two lobes: one at the largest update time a 16-bit field can hold, and
    // one outside the sequence. Placing the second by the first leaves no free number, as the next
    // one would be 65536.
    Genome made;
    made.SetGameVersion(C3());
    for (const auto& [id, time] : {std::pair{"last", 65535}, std::pair{"free", 0}})
    {
        auto lobe = std::make_unique<BrainLobeGene>();
        lobe->lobeId = id;
        lobe->updateTime = static_cast<std::uint16_t>(time);
        made.AddGene(std::move(lobe));
    }
    const std::string path = folder.File("late.gen");
    WriteGenomeFile(path, made);
    Open(path);
    genome = window->GetGenome();
    const auto lobe = [&](std::size_t position)
    { return static_cast<const BrainLobeGene*>(genome->GetGene(position)); };

    BrainLobeDialog* dialog = OpenLobe(1);
    ASSERT_NE(dialog, nullptr);
    const UpdateSequenceControls controls(*dialog);
    Tick(controls.updateLobe);
    controls.placements[0]->SetValue(true);
    ChoiceControlUtils::SetSelection(controls.anchor, 0);
    // An ordinary field is changed in the same edit. The width must be saved although the
    // placement is refused.
    SetSpin(*dialog, 1002, 3);
    // The message is answered before OK is pressed. The dialog still closes afterwards, because
    // only the placement is dropped and not the edit.
    prompt.Answer(PromptAnswer::Ok, "Update Schedule");
    ClickOK(dialog);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Update Schedule");
    EXPECT_EQ(prompt.messages[0].text,
              "This update order needs an update time past 65535, the largest a gene "
              "can hold, so the update schedule is unchanged.");
    // Neither lobe's time may move: a partly applied placement would leave the sequence in a state
    // nobody asked for.
    EXPECT_EQ(lobe(0)->updateTime, 65535);
    EXPECT_EQ(lobe(1)->updateTime, 0);
    EXPECT_EQ(lobe(1)->width, 3);
    EXPECT_EQ(window->GetCommandHistory()->GetUndoLabel(), "Undo Edit Brain Lobe Gene");
}

// An open lobe editor is known to the gene dialog manager and the brain dialog manager, and it
// adds one entry to the Genes menu. Closing it has to undo all three, or a later open could find a
// dialog that no longer exists.
TEST_F(BrainLobeDialogTest, a_closed_lobe_editor_leaves_both_managers_and_the_genes_menu)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c3-lilo.gen");
    OpenFixture("genomes/c3-lilo.gen");
    const std::size_t position = LobePositions().front();
    const std::uint64_t key = genome->GetGene(position)->GetUniqueID();
    const auto menuEntries = [&] { return MainWindowTesting::GenesMenu(*window)->GetMenuItemCount(); };
    // Counted before opening, so the test does not depend on how many fixed entries the menu has.
    const std::size_t entriesBefore = menuEntries();
    BrainLobeDialog* dialog = OpenLobe(position);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(window->GetBrainDialogs()->GetGeneKeys(), std::vector<std::uint64_t>{key});
    EXPECT_EQ(window->GetGeneDialogs()->FindDialog(key), dialog);
    EXPECT_EQ(menuEntries(), entriesBefore + 1);

    // The close box: gone from both before the dialog is destroyed.
    dialog->Close();
    // Checked right after Close, before any events run. The window object may still exist at this
    // point, but neither manager may still list it.
    EXPECT_TRUE(window->GetBrainDialogs()->GetGeneKeys().empty());
    EXPECT_EQ(window->GetGeneDialogs()->FindDialog(key), nullptr);
    EXPECT_EQ(menuEntries(), entriesBefore);
    EXPECT_TRUE(RunEventsUntil([] { return LiveLobeDialogs() == 0; }));
}

// A batch gene whose key now holds another kind of gene leaves nothing a lobe batch may write.
TEST_F(BrainLobeDialogTest, a_batch_whose_gene_is_no_longer_a_lobe_fails_and_changes_nothing)
{
    BRANNOCK_REQUIRE_FIXTURE(lilo, "genomes/c3-lilo.gen");
    Open(folder.WritableCopy(lilo, "lilo.gen"));
    genome = window->GetGenome();
    const std::vector<std::size_t> lobes = LobePositions();
    ASSERT_GE(lobes.size(), 2u);
    BrainLobeDialog* dialog = OpenBatch({lobes[0], lobes[1]}, false);
    ASSERT_NE(dialog, nullptr);
    const std::vector<Gene*> tracts = genome->GetGenesOfClass<BrainTractGene>();
    ASSERT_FALSE(tracts.empty());
    // Puts a copy of a tract at the second lobe's position while the batch dialog is open on it.
    // This is an undo step of its own, so the snapshot and the label used for comparison are taken
    // after it.
    window->GetCommandHistory()->Execute(
        std::make_unique<ReplaceGeneCommand>(window->GetGenome(), lobes[1], tracts.front()->Clone()));
    const ByteVector before = Bytes();
    const std::string undoBefore = window->GetCommandHistory()->GetUndoLabel();
    // The replacement itself must not have closed the dialog, or the steps below would use a
    // destroyed window.
    ASSERT_TRUE(IsLiveTopLevelWindow(dialog));
    SetSpin(*dialog, 1002, 3);
    prompt.Answer(PromptAnswer::Ok, "Batch Edit Failed");
    ClickOK(dialog);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Batch Edit Failed");
    EXPECT_EQ(prompt.messages[0].text,
              "None of the selected genes can still be edited. No changes were applied.");
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(window->GetCommandHistory()->GetUndoLabel(), undoBefore);
    EXPECT_EQ(LiveLobeDialogs(), 0u);
}

namespace
{

// Plain integers let slider values, colour bytes and the -1 of a failed drawing be compared with
// one another. The stream operator below gives GoogleTest readable values when a comparison fails.
struct Rgb
{
    int red;
    int green;
    int blue;
    bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb& colour)
{
    return out << colour.red << ", " << colour.green << ", " << colour.blue;
}

Rgb RgbOf(const wxColour& colour)
{
    return {colour.Red(), colour.Green(), colour.Blue()};
}

// The colour at the middle of the window as drawn.
Rgb DrawnMiddle(wxWindow& window)
{
    const wxImage drawn = DrawWindow(window);
    // No real colour has -1 in it, so a window that could not be drawn fails the comparison
    // instead of matching black by chance.
    if (!drawn.IsOk())
        return {-1, -1, -1};
    const int x = drawn.GetWidth() / 2;
    const int y = drawn.GetHeight() / 2;
    return {drawn.GetRed(x, y), drawn.GetGreen(x, y), drawn.GetBlue(x, y)};
}

} // namespace

// A click on the swatch opens the colour dialog on the shown colour; OK gives the sliders and
// the swatch the chosen colour, Cancel leaves both as they were.
TEST_F(BrainLobeDialogTest, the_colour_swatch_takes_the_colour_chosen_in_its_dialog)
{
    BRANNOCK_REQUIRE_FIXTURE(lilo, "genomes/c3-lilo.gen");
    Open(folder.WritableCopy(lilo, "lilo.gen"));
    genome = window->GetGenome();
    const std::size_t position = LobePositions().front();
    auto* gene = static_cast<BrainLobeGene*>(genome->GetGene(position));
    gene->red = 10;
    gene->green = 20;
    gene->blue = 30;
    const ByteVector before = Bytes();
    BrainLobeDialog* dialog = OpenLobe(position);
    ASSERT_NE(dialog, nullptr);
    WaitUntilShown(*dialog);
    // The swatch has ID 1010. The IDs before it alternate between a slider and its text box for
    // red, green and blue, from 1004 to 1009.
    auto* swatch = dialog->FindWindow(1010);
    ASSERT_NE(swatch, nullptr);
    const std::array<wxSlider*, 3> sliders{Find<wxSlider>(*dialog, 1004), Find<wxSlider>(*dialog, 1006),
                                           Find<wxSlider>(*dialog, 1008)};
    const std::array<wxTextCtrl*, 3> texts{Find<wxTextCtrl>(*dialog, 1005), Find<wxTextCtrl>(*dialog, 1007),
                                           Find<wxTextCtrl>(*dialog, 1009)};
    // A colour is shown in four places: sliders, text boxes, the swatch's background property and
    // its painted pixels. The last is checked separately because a changed property does not prove
    // that the window draws it.
    const auto expectShown = [&](const Rgb& colour)
    {
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((Rgb{sliders[0]->GetValue(), sliders[1]->GetValue(), sliders[2]->GetValue()}), colour);
        EXPECT_EQ(texts[0]->GetValue(), std::to_string(colour.red));
        EXPECT_EQ(texts[1]->GetValue(), std::to_string(colour.green));
        EXPECT_EQ(texts[2]->GetValue(), std::to_string(colour.blue));
        EXPECT_EQ(RgbOf(swatch->GetBackgroundColour()), colour);
        EXPECT_EQ(DrawnMiddle(*swatch), colour);
    };
    expectShown({10, 20, 30});

    // Cancel comes first, so the second round also proves that the dialog is opened on the old
    // colour and not on the one just rejected.
    const struct
    {
        const char* name;
        int button;
        Rgb seeded;
        Rgb shown;
    } cases[] = {
        {"Cancel", wxID_CANCEL, {10, 20, 30}, {10, 20, 30}},
        {"pure red", wxID_OK, {10, 20, 30}, {255, 0, 0}},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        // Checks the colour the dialog was opened with, then puts red into its data in both
        // rounds. Only the returned button differs, so Cancel has to be what keeps the red out.
        prompt.AnswerDialog(
            [&](wxDialog& opened) -> int
            {
                auto* colours = dynamic_cast<wxColourDialog*>(&opened);
                EXPECT_NE(colours, nullptr);
                if (!colours)
                    return wxID_CANCEL;
                EXPECT_EQ(colours->GetParent(), dialog);
                EXPECT_EQ(RgbOf(colours->GetColourData().GetColour()), entry.seeded);
                colours->GetColourData().SetColour(wxColour(255, 0, 0));
                return entry.button;
            });
        // A left press in the middle of the swatch. The call returns once the colour dialog has
        // been answered, so the results can be checked right after it.
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.SetEventObject(swatch);
        press.SetPosition(wxPoint(swatch->GetSize().GetWidth() / 2, swatch->GetSize().GetHeight() / 2));
        swatch->GetEventHandler()->ProcessEvent(press);
        EXPECT_TRUE(prompt.AllAnswersUsed());
        expectShown(entry.shown);
    }
    EXPECT_EQ(Bytes(), before) << "the gene waits for OK";
    ClickOK(dialog);
    gene = static_cast<BrainLobeGene*>(genome->GetGene(position));
    EXPECT_EQ((Rgb{gene->red, gene->green, gene->blue}), (Rgb{255, 0, 0}));
}

namespace
{

// Keys for the text, one after another, as the display delivers them to the focused control.
void TypeKeys(wxWindow& topLevel, const std::string& text)
{
    // Works one byte at a time, which suits plain ASCII text only. The cast keeps a char that is
    // signed from turning into a huge code.
    for (const char character : text)
        PressKeyIn(topLevel, gdk_unicode_to_keyval(static_cast<unsigned char>(character)));
}

// The control as the user's click on it leaves it: focused, its text selected. A control just
// shown takes keys once the display has it.
bool FocusAndSelect(wxTextCtrl* text)
{
    // False means that the control was not mapped or did not get the focus. The caller then stops,
    // as keys would go to some other control.
    if (!RunEventsUntil([text] { return gtk_widget_get_mapped(text->GetHandle()); }))
        return false;
    text->SetFocus();
    if (!RunEventsUntil([text] { return wxWindow::FindFocus() == text; }))
        return false;
    text->SelectAll();
    return true;
}

// Null when the id is missing or belongs to another kind of control. The result goes to
// ClickButton, while Click works from the id alone.
wxButton* ButtonOf(wxWindow& dialog, int id)
{
    return dynamic_cast<wxButton*>(dialog.FindWindow(id));
}

} // namespace

// A new lobe whose update schedule is left alone goes in as it was made, with its name, at its
// place; one undo takes it out. Every new Creatures 1 or 2 lobe takes this way.
TEST_F(BrainLobeDialogTest, a_new_lobe_left_on_its_schedule_goes_in_as_made_and_undoes_in_one_step)
{
    for (const char* fixture : {"genomes/c1-mum1.gen", "genomes/c2-export.gen", "genomes/c3-lilo.gen"})
    {
        if (!FindFixture(fixture))
            GTEST_SKIP() << fixture;
        SCOPED_TRACE(fixture);
        OpenFixture(fixture);
        const ByteVector before = Bytes();
        const std::size_t genes = genome->GetGeneCount();
        // Covers the end of the genome and a place among the existing genes. In the second case
        // the genes from position 2 on move up by one, and undo has to move them back.
        for (const std::size_t at : {DialogContext::NoPosition, std::size_t{2}})
        {
            SCOPED_TRACE(at == DialogContext::NoPosition ? "at the end" : "at position 2");
            std::unique_ptr<Gene> created = std::make_unique<BrainLobeGene>();
            auto* dialog =
                dynamic_cast<BrainLobeDialog*>(OpenNewGeneDialog(window, created, genome, at, "Fresh Lobe"));
            ASSERT_NE(dialog, nullptr);
            SetSpin(*dialog, 1002, 5);
            ASSERT_NE(ButtonOf(*dialog, wxID_OK), nullptr);
            ClickButton(*ButtonOf(*dialog, wxID_OK));
            RunEventsUntil([] { return LiveLobeDialogs() == 0; });

            ASSERT_EQ(genome->GetGeneCount(), genes + 1);
            // At the end, the new gene's index equals the old gene count; otherwise it is the
            // requested position.
            const std::size_t position = at == DialogContext::NoPosition ? genes : at;
            const auto* inserted = dynamic_cast<BrainLobeGene*>(genome->GetGene(position));
            ASSERT_NE(inserted, nullptr);
            EXPECT_EQ(inserted->width, 5);
            // The name given when the dialog was opened is stored as the caption of the gene's
            // note, which is found by type, subtype and ID.
            EXPECT_EQ(genome->GetAnnotations()
                          .GetNote(inserted->GetType(), inserted->GetSubtype(), inserted->GetId())
                          .caption,
                      "Fresh Lobe");
            window->GetCommandHistory()->Undo();
            EXPECT_EQ(genome->GetGeneCount(), genes);
            EXPECT_EQ(Bytes(), before);
        }
    }
}

// One value typed into a rate box. The slider has steps 0 to 31 and the box shows the step times
// eight. So 13 / 8 = 1.625 goes to step 2 and shows 16, 4 goes up to step 1 and shows 8, and 3
// goes down to 0. Values outside are limited: -20 gives step 0, while 300 and 500 give step 31,
// shown as 248.
struct RateBoxCase
{
    const char* row;
    int page;
    bool enter; // else the focus leaves the box
    const char* typed;
    int position;
    const char* shown;
};

constexpr RateBoxCase RateBoxCases[] = {
    {"Leakage rate", 1, false, "13", 2, "16"},
    {"Leakage rate", 1, true, "13", 2, "16"},
    {"Leakage rate", 1, false, "-20", 0, "0"},
    {"Leakage rate", 1, true, "500", 31, "248"},
    {"Relax Susceptibility", 3, true, "13", 2, "16"},
    {"Relax Susceptibility", 3, false, "300", 31, "248"},
    {"Relax STW", 3, true, "4", 1, "8"},
    {"Relax STW", 3, false, "13", 2, "16"},
    {"Relax Susceptibility", 5, false, "3", 0, "0"},
    {"Relax Susceptibility", 5, true, "13", 2, "16"},
    {"Relax STW", 5, false, "13", 2, "16"},
    {"Relax STW", 5, true, "300", 31, "248"},
};

// A rate typed into its box is taken on Enter or when the focus leaves the box: the box shows the
// nearest step and the slider moves to it, before any OK.
TEST_F(BrainLobeDialogTest, a_rate_typed_in_its_box_is_taken_on_enter_and_on_leaving_the_box)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c2-export.gen");
    OpenFixture("genomes/c2-export.gen");
    const std::size_t position = LobePositions().front();
    // Set up before the dialog is opened. The test sends real key presses, so it waits until the
    // window is mapped.
    MapWatch mapping;
    BrainLobeDialog* dialog = OpenLobe(position);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(mapping.WaitUntilMapped(*dialog));
    for (const RateBoxCase& c : RateBoxCases)
    {
        SCOPED_TRACE(std::string(c.row) + " on page " + std::to_string(c.page) +
                     (c.enter ? ", Enter " : ", left ") + c.typed);
        dialog->GetNotebook()->SetSelection(static_cast<std::size_t>(c.page));
        const std::vector<wxWindow*> controls = Descendants(dialog->GetNotebook()->GetPage(c.page));
        // The row is found by its label on this page, because the same label appears on both
        // dynamics pages. The slider and then the text box are the next ones after it.
        const auto label =
            std::find_if(controls.begin(), controls.end(),
                         [&](wxWindow* control)
                         { return dynamic_cast<wxStaticText*>(control) && control->GetLabel() == c.row; });
        ASSERT_NE(label, controls.end());
        wxSlider* slider = nullptr;
        wxTextCtrl* text = nullptr;
        for (auto after = label; after != controls.end() && !text; ++after)
        {
            if (!slider)
                slider = dynamic_cast<wxSlider*>(*after);
            else
                text = dynamic_cast<wxTextCtrl*>(*after);
        }
        ASSERT_TRUE(slider && text);
        ASSERT_EQ(slider->GetMax(), 31);
        // A step no case ends on.
        slider->SetValue(9);
        // Matches step 9, as 9 * 8 = 72, so slider and box agree at the start. ChangeValue sends
        // no event, and so the value is not taken as typed.
        text->ChangeValue("72");
        ASSERT_TRUE(FocusAndSelect(text));
        TypeKeys(*dialog, c.typed);
        // Proves that the keys arrived in this box and replaced the selected text before the value
        // is taken over.
        ASSERT_EQ(text->GetValue(), c.typed) << "typed as keys";
        if (c.enter)
            PressKeyIn(*dialog, GDK_KEY_Return);
        else
        {
            // Moves the real focus to the slider, so the box loses it as it does when a user
            // clicks elsewhere. The slider's position must come from the typed value and not from
            // gaining the focus.
            slider->SetFocus();
            EXPECT_TRUE(RunEventsUntil([slider] { return wxWindow::FindFocus() == slider; }))
                << "the focus moves on";
        }
        EXPECT_EQ(slider->GetValue(), c.position);
        EXPECT_EQ(text->GetValue(), c.shown);
        // In a dialog, Enter can press the default button. Here it must only take the value, so
        // the editor has to be open still.
        EXPECT_EQ(LiveLobeDialogs(), 1u) << "Enter stays in the box";
    }
}

struct RuleButtonCase
{
    int id;
    int page;
    const char* title;
    // Gives access to the rule this button edits. It returns a reference, so the test can both
    // read the rule and put another one in its place.
    C1C2SVRule& (*rule)(BrainLobeGene&);
};

// Button 1019 belongs to the cell state rule. After it come six IDs for D0 on page 3 and six for
// D1 on page 5, in the same order of rules.
const RuleButtonCase RuleButtonCases[] = {
    {1019, 1, "Edit Cell State Rule", [](BrainLobeGene& g) -> C1C2SVRule& { return g.stateRule; }},
    {1020, 3, "Edit D0 Susceptibility Rule",
     [](BrainLobeGene& g) -> C1C2SVRule& { return g.dendrites[0].susceptibilityRule; }},
    {1021, 3, "Edit D0 Reinforcement Rule",
     [](BrainLobeGene& g) -> C1C2SVRule& { return g.dendrites[0].reinforcementRule; }},
    {1022, 3, "Edit D0 Gain Strength Rule",
     [](BrainLobeGene& g) -> C1C2SVRule& { return g.dendrites[0].gainStrengthRule; }},
    {1023, 3, "Edit D0 Lose Strength Rule",
     [](BrainLobeGene& g) -> C1C2SVRule& { return g.dendrites[0].loseStrengthRule; }},
    {1024, 3, "Edit D0 Back Propagation Rule",
     [](BrainLobeGene& g) -> C1C2SVRule& { return g.dendrites[0].chargeBackRule; }},
    {1025, 3, "Edit D0 Forward Propagation Rule",
     [](BrainLobeGene& g) -> C1C2SVRule& { return g.dendrites[0].chargeForwardRule; }},
    {1026, 5, "Edit D1 Susceptibility Rule",
     [](BrainLobeGene& g) -> C1C2SVRule& { return g.dendrites[1].susceptibilityRule; }},
    {1027, 5, "Edit D1 Reinforcement Rule",
     [](BrainLobeGene& g) -> C1C2SVRule& { return g.dendrites[1].reinforcementRule; }},
    {1028, 5, "Edit D1 Gain Strength Rule",
     [](BrainLobeGene& g) -> C1C2SVRule& { return g.dendrites[1].gainStrengthRule; }},
    {1029, 5, "Edit D1 Lose Strength Rule",
     [](BrainLobeGene& g) -> C1C2SVRule& { return g.dendrites[1].loseStrengthRule; }},
    {1030, 5, "Edit D1 Back Propagation Rule",
     [](BrainLobeGene& g) -> C1C2SVRule& { return g.dendrites[1].chargeBackRule; }},
    {1031, 5, "Edit D1 Forward Propagation Rule",
     [](BrainLobeGene& g) -> C1C2SVRule& { return g.dendrites[1].chargeForwardRule; }},
};

// Each rule button opens the editor of its own rule, which its text box shows once accepted, and
// OK writes that rule alone.
TEST_F(BrainLobeDialogTest, each_rule_button_edits_its_own_rule_and_ok_writes_that_rule_alone)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c2-export.gen");
    OpenFixture("genomes/c2-export.gen");
    const std::size_t position = LobePositions().front();
    const auto lobe = [&]() -> BrainLobeGene&
    { return *static_cast<BrainLobeGene*>(genome->GetGene(position)); };
    // The "If..." buttons are on while their strength is.
    for (BrainLobeDendriteData& dendrite : lobe().dendrites)
    {
        dendrite.gainStrength = 3;
        dendrite.loseStrength = 3;
    }
    // One snapshot serves all thirteen buttons, because each round ends by undoing its edit. A
    // round that left something behind would make the next ones fail as well.
    const ByteVector before = Bytes();
    for (const RuleButtonCase& c : RuleButtonCases)
    {
        SCOPED_TRACE(c.title);
        // A copy and not a reference, since it is put back into the gene after OK has changed it.
        const C1C2SVRule loaded = c.rule(lobe());
        BrainLobeDialog* dialog = OpenLobe(position);
        ASSERT_NE(dialog, nullptr);
        dialog->GetNotebook()->SetSelection(static_cast<std::size_t>(c.page));
        wxButton* button = ButtonOf(*dialog, c.id);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->IsEnabled());
        C1C2SVRule chosen;
        // Picks the same first four entries and 0 for the rest, and records each token in the rule
        // that is later expected in the dialog and the gene.
        prompt.AnswerDialog(
            [&chosen](wxDialog& editor)
            {
                const std::vector<wxControl*>& choices =
                    dynamic_cast<C1C2SVRuleEditorDialog&>(editor).GetChoices();
                const int picks[] = {9, 31, 2, 0};
                for (std::size_t i = 0; i < choices.size(); ++i)
                {
                    const int pick = i < 4 ? picks[i] : 0;
                    ChoiceControlUtils::SetSelection(choices[i], pick);
                    chosen.SetToken(i, static_cast<std::uint8_t>(pick));
                }
                ClickButton(*dynamic_cast<wxButton*>(editor.FindWindow(wxID_OK)));
                return editor.GetReturnCode();
            });
        ClickButton(*button);
        ASSERT_TRUE(prompt.AllAnswersUsed());
        // If the gene already held this rule, the checks below would pass even when nothing was
        // written.
        ASSERT_NE(loaded.GetTokens(), chosen.GetTokens()) << "the rule the editor gives must be new";
        EXPECT_EQ(prompt.dialogTitles.back(), c.title);
        EXPECT_NE(TextShowing(*dialog, wxString::FromUTF8(chosen.ToString())), nullptr) << chosen.ToString();
        ClickButton(*ButtonOf(*dialog, wxID_OK));
        RunEventsUntil([] { return LiveLobeDialogs() == 0; });
        EXPECT_EQ(c.rule(lobe()).GetTokens(), chosen.GetTokens());
        // With the loaded rule put back, the genome must equal the snapshot, which proves that OK
        // wrote this rule alone. The chosen rule is then restored, so that undo starts from the
        // state the command left.
        c.rule(lobe()) = loaded;
        EXPECT_EQ(Bytes(), before) << "another byte changed";
        c.rule(lobe()) = chosen;
        window->GetCommandHistory()->Undo();
        EXPECT_EQ(Bytes(), before);
    }
}

// The custom source lobe box turns red with the range as its tip for a number past 0 to 255, and
// back with the field's tip for one inside; a text that is no number yet changes neither.
TEST_F(BrainLobeDialogTest, a_custom_source_lobe_typed_into_range_again_gets_its_colour_and_tip_back)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c2-export.gen");
    OpenFixture("genomes/c2-export.gen");
    MapWatch mapping;
    BrainLobeDialog* dialog = OpenLobe(LobePositions().front());
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(mapping.WaitUntilMapped(*dialog));
    for (const int type : {0, 1})
    {
        SCOPED_TRACE("D" + std::to_string(type));
        dialog->GetNotebook()->SetSelection(static_cast<std::size_t>(2 + 2 * type));
        wxControl* source = nullptr;
        wxTextCtrl* custom = nullptr;
        for (wxWindow* child : Descendants(dialog->GetNotebook()->GetPage(2 + 2 * type)))
        {
            // The first choice with nine entries is the source lobe, and its entry 8 is the custom
            // one that shows the text box.
            if (!source && ChoiceControlUtils::GetCount(dynamic_cast<wxControl*>(child)) == 9)
                source = static_cast<wxControl*>(child);
            if (auto* text = dynamic_cast<wxTextCtrl*>(child); text && !custom)
                custom = text;
        }
        ASSERT_TRUE(source && custom);
        Choose(source, 8);
        ASSERT_TRUE(custom->IsShown());
        // The tip is noted before anything is typed, as this is the text that must come back once
        // the number is in range.
        const wxString fieldTip = custom->GetToolTipText();
        ASSERT_FALSE(fieldTip.empty());
        const wxString rangeTip = "Valid lobe range: 0-255 (genome file format limit)";
        // The steps build on one another, so their order matters. \"256\" turns the box red, and
        // Backspace and 5 make it 255 and clear it. A lone minus changes nothing, \"-1\" turns it
        // red, and both \"-1a\" and the empty box stay red because neither is a number. Typing 0
        // clears it at last.
        const struct
        {
            const char* what;
            bool fromScratch;
            std::vector<unsigned> keys;
            const char* shown;
            bool red;
        } steps[] = {
            {"256", true, {GDK_KEY_2, GDK_KEY_5, GDK_KEY_6}, "256", true},
            {"255 after it", false, {GDK_KEY_BackSpace, GDK_KEY_5}, "255", false},
            {"a minus alone", true, {GDK_KEY_minus}, "-", false},
            {"-1", false, {GDK_KEY_1}, "-1", true},
            {"a letter after the digits", false, {GDK_KEY_a}, "-1a", true},
            {"an empty box", true, {GDK_KEY_BackSpace}, "", true},
            {"0", false, {GDK_KEY_0}, "0", false},
        };
        ASSERT_TRUE(FocusAndSelect(custom));
        for (const auto& step : steps)
        {
            SCOPED_TRACE(step.what);
            // Selecting everything makes the next key replace the whole text. Without it, the keys
            // are added to what the step before left.
            if (step.fromScratch)
                custom->SelectAll();
            for (const unsigned key : step.keys)
                PressKeyIn(*dialog, key);
            ASSERT_EQ(custom->GetValue(), step.shown);
            // Asks whether a background colour of its own is set, so a box back to normal has
            // really dropped the red and was not just painted in another colour.
            EXPECT_EQ(custom->UseBackgroundColour(), step.red);
            if (step.red)
            {
                EXPECT_EQ(custom->GetBackgroundColour(), wxColour(255, 0, 0));
            }
            EXPECT_EQ(custom->GetToolTipText(), step.red ? rangeTip : fieldTip);
        }
    }
}
