/*
 * Drives the brain tract, lobe and organ dialogs of a real main window and checks what they write
 * into the genome. A typical test loads a small genome from disk, opens dialogs by gene position,
 * changes controls by numeric ID, sends OK and then compares gene fields, serialised bytes,
 * messages and undo labels. The free helpers stand in for the user by sending the events wxWidgets
 * would send; the fixture owns the way in through files and dialog managers. Message answers have
 * to be queued before the click that raises the message, since the handler runs inside that click.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "model/Genome.h"
#include "model/GenomeWriter.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/BrainOrganGene.h"
#include "model/genes/BrainTractGene.h"
#include "support/DnaImages.h"
#include "support/Fixtures.h"
#include "support/MainWindowFixture.h"
#include "support/WindowTesting.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/FastVirtualComboBox.h"
#include "ui/controls/FieldSelectionPanel.h"
#include "ui/dialogs/BrainDialogManager.h"
#include "ui/dialogs/BrainLobeDialog.h"
#include "ui/dialogs/BrainOrganDialog.h"
#include "ui/dialogs/BrainTractDialog.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/dialogs/GeneDialogOpening.h"
#include "ui/dialogs/SVRuleDialog.h"
#include "undo/CommandHistory.h"
#include "undo/commands/DeleteGeneCommand.h"
#include "undo/commands/InsertGeneCommand.h"
#include "undo/commands/MoveGeneCommand.h"
#include "undo/commands/RenameGeneCommand.h"
#include "undo/commands/ReplaceGeneCommand.h"

namespace
{

// Gives null for an ID that is not there as well as for a control of another class. Drop-downs are
// looked up as plain wxControl because their class can differ with the combo box preference;
// ChoiceControlUtils then works on any of them.
template <typename Control> Control* Find(wxWindow& dialog, int id)
{
    return dynamic_cast<Control*>(dialog.FindWindow(id));
}

// Hands the event straight to the dialog's handler without touching the button, so the handler has
// finished when this returns. It reaches only handlers bound on the dialog; a button that handles
// its own press needs the event sent to itself, as the rule editor test does.
void Click(wxWindow& dialog, int id)
{
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(&dialog);
    dialog.GetEventHandler()->ProcessEvent(click);
}

// Selecting by code does not tell the dialog anything, so the event a user's pick would cause is
// sent by hand after the selection is set. It starts at the control and, being a command event,
// travels up to the dialog if not handled there. The entry is a zero-based index.
void Choose(wxWindow& dialog, int id, int entry)
{
    auto* choice = Find<wxControl>(dialog, id);
    ChoiceControlUtils::SetSelection(choice, entry);
    wxCommandEvent event(wxEVT_CHOICE, id);
    event.SetInt(entry);
    event.SetEventObject(choice);
    choice->GetEventHandler()->ProcessEvent(event);
}

// wxCheckBox::SetValue sends no event, so handlers that enable or reload other controls would not
// run without the one built here. The int carries the new state, which is what IsChecked() on the
// event reads.
void Tick(wxWindow& dialog, int id, bool on)
{
    auto* box = Find<wxCheckBox>(dialog, id);
    box->SetValue(on);
    wxCommandEvent event(wxEVT_CHECKBOX, id);
    event.SetInt(on ? 1 : 0);
    event.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(event);
}

// Ticks a field of a selective batch by its key. With an unknown key the assertion leaves this
// helper but not the calling test, which runs on with the failure recorded.
void TickField(FieldSelectionPanel& panel, const std::string& key)
{
    wxCheckBox* box = panel.GetCheckBox(key);
    ASSERT_NE(box, nullptr) << key;
    box->SetValue(true);
    wxCommandEvent tick(wxEVT_CHECKBOX, box->GetId());
    tick.SetEventObject(box);
    tick.SetInt(1);
    box->GetEventHandler()->ProcessEvent(tick);
}

// Reads the list in display order as UTF-8. Lobe IDs keep their padding, so a three-letter ID
// shows up as "big " with its trailing space.
std::vector<std::string> Entries(wxWindow& dialog, int id)
{
    const auto* choice = Find<wxControl>(dialog, id);
    std::vector<std::string> entries;
    for (unsigned i = 0; i < ChoiceControlUtils::GetCount(choice); ++i)
        entries.push_back(ChoiceControlUtils::GetString(choice, static_cast<int>(i)).utf8_string());
    return entries;
}

// Collects the panels at any depth below the dialog, using a stack in place of recursion. Because
// the last child pushed is the first one popped, the result does not follow the layout order;
// callers with more than one panel have to tell them apart by their field keys.
std::vector<FieldSelectionPanel*> Panels(wxWindow& dialog)
{
    std::vector<FieldSelectionPanel*> panels;
    std::vector<wxWindow*> pending{&dialog};
    while (!pending.empty())
    {
        wxWindow* window = pending.back();
        pending.pop_back();
        if (auto* panel = dynamic_cast<FieldSelectionPanel*>(window))
            panels.push_back(panel);
        for (wxWindow* child : window->GetChildren())
            pending.push_back(child);
    }
    return panels;
}

// The lobe has width times height neurons, numbered from 0: 4 by 5 gives 0 to 19. IDs are passed
// with their full four characters, padding included.
std::unique_ptr<BrainLobeGene> Lobe(const std::string& id, std::uint8_t width, std::uint8_t height,
                                    std::uint16_t time)
{
    auto lobe = std::make_unique<BrainLobeGene>();
    lobe->lobeId = id;
    lobe->width = width;
    lobe->height = height;
    lobe->updateTime = time;
    return lobe;
}

// The bounds are chosen against the lobes of OpenBrain: 19 is the last neuron of the 4x5 lobe,
// while 255 lies well past the 50 neurons of the 10x5 one, which lets a test see how an
// out-of-range stored bound is treated. The other fields keep the gene's defaults.
std::unique_ptr<BrainTractGene> Tract(const std::string& source, const std::string& destination,
                                      std::uint16_t time)
{
    auto tract = std::make_unique<BrainTractGene>();
    tract->sourceLobeId = source;
    tract->destinationLobeId = destination;
    tract->sourceUpperBound = 19;
    tract->destinationLowerBound = 3;
    tract->destinationUpperBound = 255;
    tract->updateTime = time;
    return tract;
}

// Positions of the brain genes the tests make.
constexpr std::size_t VerbLobe = 0;
// These hold only while no gene in front is added or removed. After BigLobe is deleted the first
// tract sits at FirstTract - 1, and after an insert at 0 it sits at FirstTract + 1.
constexpr std::size_t BigLobe = 1;
constexpr std::size_t FirstTract = 2;
constexpr std::size_t SecondTract = 3;
constexpr std::size_t ThirdTract = 4;
constexpr std::size_t FirstOrgan = 5;
constexpr std::size_t SecondOrgan = 6;

// Shared ground for the tests: it loads a genome into the main window, opens dialogs on genes by
// position and reads back the result. Positions are looked up at the moment of each call, so they
// have to match the genome as it is then.
class BrainGeneDialogs : public MainWindowFixture
{
protected:
    // wxWidgets puts off deleting a top-level window after it is closed, so events are run until
    // the dialogs are really gone. Otherwise one could still be around when the next test starts.
    void TearDown() override
    {
        window->GetGeneDialogs()->CloseAll();
        RunEventsUntil([] { return !AnyDialogLeft(); });
    }

    // Static, so that the lambdas without captures given to RunEventsUntil can call it. Windows
    // that IsLiveTopLevelWindow turns down do not count, which keeps a dialog merely waiting for
    // deletion from holding up the wait.
    static bool AnyDialogLeft()
    {
        for (wxWindow* top : wxTopLevelWindows)
            if ((dynamic_cast<BrainTractDialog*>(top) || dynamic_cast<BrainOrganDialog*>(top) ||
                 dynamic_cast<BrainLobeDialog*>(top)) &&
                IsLiveTopLevelWindow(top))
                return true;
        return false;
    }

    void OpenPath(const std::string& path)
    {
        // The answer is queued only when the genome on screen has changes, for instance in the
        // second round of a loop. Queued without need, it would stay behind and be taken by a
        // later message.
        if (genome && genome->IsModified())
            prompt.Answer(PromptAnswer::No, "Save changes to the current genome first?");
        Open(path);
        genome = window->GetGenome();
        // Starts the message list afresh, so that tests can count from zero and the save question
        // does not appear in their numbers.
        prompt.messages.clear();
    }

    // Lobes "verb" (4x5, slot 1) and "big " (10x5, slot 2), three tracts in slots 3, 4 and 5, and
    // three brain organs.
    void OpenBrain()
    {
        Genome made;
        made.SetGameVersion(C3());
        made.AddGene(Lobe("verb", 4, 5, 1));
        made.AddGene(Lobe("big ", 10, 5, 2));
        made.AddGene(Tract("verb", "big ", 3));
        made.AddGene(Tract("big ", "verb", 4));
        made.AddGene(Tract("verb", "verb", 5));
        for (int organ = 0; organ < 3; ++organ)
        {
            auto gene = std::make_unique<BrainOrganGene>();
            gene->clockRate = 128;
            // Gives the organs life forces of 0, 10 and 20, so a test can tell which organ it has
            // after one was removed and whether a batch copied the first organ's value.
            gene->lifeForce = static_cast<std::uint8_t>(10 * organ);
            made.AddGene(std::move(gene));
        }
        // Goes through a file so that the genome under test is the one the window loaded and owns;
        // the one built here ends with this method.
        const std::string path = folder.File("brain.gen");
        WriteGenomeFile(path, made);
        OpenPath(path);
    }

    // Null when what opens is not a DialogClass, for instance when the position holds another kind
    // of gene. Tests assert on the result before they use it.
    template <typename DialogClass> DialogClass* OpenAt(std::size_t position)
    {
        return dynamic_cast<DialogClass*>(
            OpenOrRaiseGeneDialog(window, genome->GetGene(position), genome, position));
    }

    // Genes and positions run in parallel, and the first one supplies the values the dialog starts
    // with. With selected set, the dialog has a tick box per field and writes the ticked ones;
    // without it, the values shown go into all genes of the batch apart from what cannot be batch
    // edited.
    template <typename DialogClass>
    DialogClass* OpenBatch(const std::vector<std::size_t>& positions, bool selected)
    {
        std::vector<Gene*> genes;
        for (const std::size_t position : positions)
            genes.push_back(genome->GetGene(position));
        return dynamic_cast<DialogClass*>(
            OpenBatchGeneDialog(MakeBatchDialogContext(window, genes, positions, selected)));
    }

    // The cast is unchecked, so the position has to hold a tract at the time of the call. Tests
    // also write through the reference to set up states that bypass the undo history.
    BrainTractGene& TractAt(std::size_t position)
    {
        return static_cast<BrainTractGene&>(*genome->GetGene(position));
    }
    BrainOrganGene& OrganAt(std::size_t position)
    {
        return static_cast<BrainOrganGene&>(*genome->GetGene(position));
    }
    // The whole genome as it would be written. Comparing two of these catches a change to any
    // stored field or to the gene order, not just to the fields a test thinks of.
    ByteVector Bytes() const { return GenomeWriter(genome->GetGameVersion()).Serialize(*genome); }
    // Label of the command that Undo would take back next, which also shows how an edit was
    // recorded: one label for one step.
    std::string History() { return window->GetCommandHistory()->GetUndoLabel(); }

    // Shows the dialog, visits each page and saves files such as "brain-tract-c3-0.png". The yield
    // lets a page paint before it is captured. It ends on page 0 and leaves the dialog open, so
    // the test can go on with it.
    void Screenshots(BrainTractDialog& dialog, const std::string& name)
    {
        dialog.Show();
        RunEventsUntil([&] { return dialog.IsShown(); });
        for (std::size_t page = 0; page < dialog.GetNotebook()->GetPageCount(); ++page)
        {
            dialog.GetNotebook()->SetSelection(page);
            wxYield();
            SaveScreenshot(dialog, "brain-tract-" + name + "-" + std::to_string(page) + ".png");
        }
        dialog.GetNotebook()->SetSelection(0);
    }

    // Borrowed from the window and null until OpenPath sets it. Opening another genome makes it
    // stale, which is why OpenPath fetches it again each time.
    Genome* genome = nullptr;
};

// Opens and confirms the dialog of each tract and brain organ without touching a control. Any
// value a control rounds, clamps or fails to show would come back different and change the bytes.
TEST_F(BrainGeneDialogs,
       every_tract_and_brain_organ_of_the_shared_genomes_keeps_its_bytes_through_an_untouched_ok)
{
    const struct
    {
        const char* fixture;
        const char* name;
    } cases[] = {{"genomes/c2-export.gen", "c2"}, {"genomes/c3-lilo.gen", "c3"}};
    for (const auto& c : cases)
    {
        const auto path = FindFixture(c.fixture);
        // The skip leaves the whole test, so a missing first fixture also means the second one is
        // not tried.
        if (!path)
            GTEST_SKIP() << c.fixture;
        SCOPED_TRACE(c.name);
        OpenPath(path->string());
        const ByteVector before = Bytes();
        bool tractShown = false;
        bool organShown = false;
        for (std::size_t position = 0; position < genome->GetGeneCount(); ++position)
        {
            const Gene* gene = genome->GetGene(position);
            if (gene->HasTypeOf(GetGeneTypeInfo<BrainTractGene>()))
            {
                auto* dialog = OpenAt<BrainTractDialog>(position);
                ASSERT_NE(dialog, nullptr) << position;
                // One set of pictures per genome is enough; the genes after the first are just
                // confirmed.
                if (!tractShown)
                    Screenshots(*dialog, c.name);
                tractShown = true;
                Click(*dialog, wxID_OK);
            }
            else if (gene->HasTypeOf(GetGeneTypeInfo<BrainOrganGene>()))
            {
                auto* dialog = OpenAt<BrainOrganDialog>(position);
                ASSERT_NE(dialog, nullptr) << position;
                if (!organShown)
                {
                    dialog->Show();
                    RunEventsUntil([&] { return dialog->IsShown(); });
                    wxYield();
                    SaveScreenshot(*dialog, std::string("brain-organ-") + c.name + ".png");
                }
                organShown = true;
                Click(*dialog, wxID_OK);
            }
        }
        // Lets the confirmed dialogs disappear before the next genome is opened in the same
        // window.
        RunEventsUntil([] { return !AnyDialogLeft(); });
        EXPECT_TRUE(organShown);
        // Of the two genomes only the "c3" one holds tracts. The check works both ways: it fails
        // if no tract was found there and also if one turns up in the "c2" genome.
        EXPECT_EQ(tractShown, std::string(c.name) == "c3");
        EXPECT_EQ(Bytes(), before);
        EXPECT_TRUE(prompt.messages.empty());
    }
}

// Follows one tract through its slider limits, a change of source lobe and out-of-range connection
// counts, then checks that OK stores what the dialog showed and that one undo takes all of it
// back.
TEST_F(BrainGeneDialogs, neuron_ranges_follow_the_lobes_and_connection_counts_are_clamped)
{
    OpenBrain();
    auto* dialog = OpenAt<BrainTractDialog>(FirstTract);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Entries(*dialog, 2020), (std::vector<std::string>{"verb", "big "}));
    EXPECT_EQ(ChoiceControlUtils::GetStringSelection(Find<wxControl>(*dialog, 2020)), "verb");
    EXPECT_EQ(Entries(*dialog, 2022).size(), 8u);
    // A 4x5 source lobe with stored bounds 0 and 19.
    auto* srcStart = Find<wxSlider>(*dialog, 2014);
    auto* srcEnd = Find<wxSlider>(*dialog, 2016);
    // 4 x 5 is 20 neurons, so the last one is 19. The end slider's minimum is the start bound,
    // here 0.
    EXPECT_EQ(srcStart->GetMax(), 19);
    EXPECT_EQ(srcEnd->GetMax(), 19);
    EXPECT_EQ(srcEnd->GetMin(), 0);
    // Destination bounds 3 and 255 in a lobe of 50 neurons: the stored end stays reachable.
    auto* dstEnd = Find<wxSlider>(*dialog, 2017);
    // The lobe alone would end at 49, but cutting the slider there would alter the stored 255 on
    // an untouched OK. The maximum is therefore the larger of the two, and the minimum is the
    // start bound of 3.
    EXPECT_EQ(dstEnd->GetMax(), 255);
    EXPECT_EQ(dstEnd->GetMin(), 3);
    EXPECT_EQ(Find<wxTextCtrl>(*dialog, 2013)->GetValue(), "255");

    // Entry 1 is "big " with 10 x 5 neurons. The limit goes to 49 and the end moves with it from
    // 19 to 49, in the slider, the text box and the values that OK would save.
    Choose(*dialog, 2020, 1);
    EXPECT_EQ(srcStart->GetMax(), 49);
    EXPECT_EQ(srcEnd->GetValue(), 49);
    EXPECT_EQ(Find<wxTextCtrl>(*dialog, 2012)->GetValue(), "49");
    EXPECT_EQ(dialog->GetValues().srcUpperBound, 49);

    auto* connections = Find<wxTextCtrl>(*dialog, 2024);
    // SetValue on a text box sends a text event, unlike ChangeValue, and that event sets off the
    // clamping. The count is a 16-bit field: 70000 becomes 65535, and -3 below becomes 0.
    connections->SetValue("70000");
    EXPECT_EQ(connections->GetValue(), "65535");
    EXPECT_EQ(dialog->GetValues().srcConnections, 65535);
    auto* dstConnections = Find<wxTextCtrl>(*dialog, 2025);
    dstConnections->SetValue("-3");
    EXPECT_EQ(dstConnections->GetValue(), "0");
    // Text that is not a plain number must not be read by its leading digits: "4x" counts as 0
    // here, not as 4.
    dstConnections->SetValue("4x");
    EXPECT_EQ(dialog->GetValues().dstConnections, 0);
    Screenshots(*dialog, "edited");

    Click(*dialog, wxID_OK);
    const BrainTractGene& tract = TractAt(FirstTract);
    EXPECT_EQ(tract.sourceLobeId, "big ");
    EXPECT_EQ(tract.sourceUpperBound, 49);
    EXPECT_EQ(tract.sourceConnectionCount, 65535);
    EXPECT_EQ(tract.destinationConnectionCount, 0);
    EXPECT_EQ(tract.destinationUpperBound, 255);
    EXPECT_EQ(History(), "Undo Edit Brain Tract Gene");
    window->GetCommandHistory()->Undo();
    EXPECT_EQ(TractAt(FirstTract).sourceLobeId, "verb");
}

// A bound typed past the other one of its side takes that one along; the connectivity radios
// clicked are what OK writes.
TEST_F(BrainGeneDialogs, a_bound_typed_past_the_other_moves_it_and_the_clicked_radios_are_saved)
{
    OpenBrain();
    auto* dialog = OpenAt<BrainTractDialog>(FirstTract);
    ASSERT_NE(dialog, nullptr);
    // The end is lowered to 5 first, so that a start of 10 lies past it and has to push it up to
    // 10. The destination side then tries the other direction: with the start at 40, an end of 20
    // pulls the start down to 20.
    Find<wxTextCtrl>(*dialog, 2012)->SetValue("5");
    Find<wxTextCtrl>(*dialog, 2010)->SetValue("10");
    EXPECT_EQ(Find<wxSlider>(*dialog, 2016)->GetValue(), 10) << "the source end follows its start";
    EXPECT_EQ(Find<wxTextCtrl>(*dialog, 2012)->GetValue(), "10");
    Find<wxTextCtrl>(*dialog, 2011)->SetValue("40");
    Find<wxTextCtrl>(*dialog, 2013)->SetValue("20");
    EXPECT_EQ(Find<wxSlider>(*dialog, 2015)->GetValue(), 20) << "the destination start follows its end";
    EXPECT_EQ(Find<wxTextCtrl>(*dialog, 2011)->GetValue(), "20");

    wxNotebook& notebook = *dialog->GetNotebook();
    // The page is found by its title, and it has to be in front because the radios below are
    // clicked with the real pointer.
    for (std::size_t page = 0; page < notebook.GetPageCount(); ++page)
        if (notebook.GetPageText(page) == "Connectivity")
            notebook.SetSelection(page);
    dialog->Show();
    wxUIActionSimulator simulator;
    // Uses true mouse clicks, so that the radio group and its events behave as they do for a user.
    // A result of (-1, -1) means the pointer did not get onto the radio. The wait is needed
    // because a simulated click is handled later, by the event loop. The assertions leave the
    // lambda, not the test.
    const auto clickRadio = [&](int id)
    {
        auto* radio = Find<wxRadioButton>(*dialog, id);
        ASSERT_NE(radio, nullptr);
        ASSERT_NE(
            MovePointerOnto(*radio, [radio]
                            { return radio->ClientToScreen(wxPoint(8, radio->GetClientSize().y / 2)); }),
            wxPoint(-1, -1));
        simulator.MouseClick(wxMOUSE_BTN_LEFT);
        ASSERT_TRUE(RunEventsUntil([radio] { return radio->GetValue(); }));
    };
    // The tract is made with ordered migration and an exact count: each click changes it.
    clickRadio(2040);
    clickRadio(2042);
    EXPECT_EQ(dialog->GetValues().randomDendrites, 255);
    EXPECT_EQ(dialog->GetValues().connectionsRandom, 255);
    // 2040 and 2041 are two choices for the same field, so the second click turns the 255 back to
    // 0. The count choice made with 2042 is independent and stays at 255, as the saved gene shows.
    clickRadio(2041);
    EXPECT_EQ(dialog->GetValues().randomDendrites, 0);

    Click(*dialog, wxID_OK);
    const BrainTractGene& tract = TractAt(FirstTract);
    EXPECT_EQ(tract.sourceLowerBound, 10);
    EXPECT_EQ(tract.sourceUpperBound, 10);
    EXPECT_EQ(tract.destinationLowerBound, 20);
    EXPECT_EQ(tract.destinationUpperBound, 20);
    EXPECT_EQ(tract.randomDendrites, 0);
    EXPECT_EQ(tract.randomConnectionCount, 255);
}

// An open dialog has to follow a deletion made elsewhere: its lobe lists lose the entry, but the
// tract's own ID must outlive an OK even though the list can no longer show it.
TEST_F(BrainGeneDialogs, a_deleted_lobe_leaves_its_drop_down_empty_and_the_tract_its_id)
{
    OpenBrain();
    auto* dialog = OpenAt<BrainTractDialog>(FirstTract);
    ASSERT_NE(dialog, nullptr);
    dialog->SelectTab(BrainTractRules::UpdateRuleTab);
    EXPECT_EQ(dialog->GetNotebook()->GetSelection(), BrainTractRules::UpdateRuleTab);
    // Asking for tab 5 leaves the selection where it was.
    dialog->SelectTab(5);
    EXPECT_EQ(dialog->GetNotebook()->GetSelection(), BrainTractRules::UpdateRuleTab);

    // Runs through the command history as a deletion in the main window would, so the open dialog
    // hears of it and reloads its lists.
    window->GetCommandHistory()->Execute(
        std::make_unique<DeleteGeneCommand>(window->GetGenome(), BigLobe, false));
    EXPECT_EQ(Entries(*dialog, 2021), (std::vector<std::string>{"verb"}));
    // -1 is no selection. Falling back to the first entry would make OK redirect the tract to
    // "verb" without the user asking for it.
    EXPECT_EQ(ChoiceControlUtils::GetSelection(Find<wxControl>(*dialog, 2021)), -1);
    EXPECT_EQ(ChoiceControlUtils::GetStringSelection(Find<wxControl>(*dialog, 2020)), "verb");
    Click(*dialog, wxID_OK);
    // The deleted lobe stood in front of the tract, so the tract has moved down by one position.
    EXPECT_EQ(TractAt(FirstTract - 1).destinationLobeId, "big ");
}

// Opens a tract and a lobe dialog under each value of the combo box preference and checks that the
// anchor list is the same class of control throughout.
TEST_F(BrainGeneDialogs, the_update_anchor_lists_are_the_programs_own_in_every_drop_down_style)
{
    // They hold a place for each update time up to 65535, which the native lists take minutes to
    // fill and open.
    const int keptStyle = app.GetPreferences()->comboBoxImplementation;
    OpenBrain();
    for (const int style : {1, 2, 3, 0})
    {
        SCOPED_TRACE(style);
        app.GetPreferences()->comboBoxImplementation = style;
        auto* tract = OpenAt<BrainTractDialog>(FirstTract);
        auto* lobe = OpenAt<BrainLobeDialog>(BigLobe);
        ASSERT_NE(tract, nullptr);
        ASSERT_NE(lobe, nullptr);
        EXPECT_NE(dynamic_cast<FastVirtualComboBox*>(Find<wxControl>(*tract, 2034)), nullptr);
        EXPECT_NE(dynamic_cast<FastVirtualComboBox*>(Find<wxControl>(*lobe, 1016)), nullptr);
        // Both dialogs have to go before the next round; a dialog still open for the gene would be
        // the one built under the previous style.
        window->GetGeneDialogs()->CloseAll();
        RunEventsUntil([] { return !AnyDialogLeft(); });
    }
    app.GetPreferences()->comboBoxImplementation = keptStyle;
}

// Placing a tract behind the last possible slot has no valid result, since 65535 is the largest
// 16-bit time. The schedule is then left as it was with a message, while the other edits of the
// same OK still go in.
TEST_F(BrainGeneDialogs, a_placement_past_the_last_update_time_changes_no_time_but_saves_the_rest)
{
    OpenBrain();
    // The tract shares its slot, so that leaving it frees no time.
    static_cast<BrainLobeGene&>(*genome->GetGene(BigLobe)).updateTime = 65535;
    // SecondTract is at 4 too. If the tract were alone in its slot, taking it out would close the
    // gap, move "big " to 65534 and leave room behind it.
    TractAt(FirstTract).updateTime = 4;
    auto* dialog = OpenAt<BrainTractDialog>(FirstTract);
    ASSERT_NE(dialog, nullptr);
    // The list has a row per update time, empty ones included, so its length follows the highest
    // time and not the number of genes. Its last row is slot 65535, which holds "big ".
    const unsigned anchors = ChoiceControlUtils::GetCount(Find<wxControl>(*dialog, 2034));
    ASSERT_GT(anchors, 65000u);
    EXPECT_EQ(ChoiceControlUtils::GetString(Find<wxControl>(*dialog, 2034), static_cast<int>(anchors - 1)),
              "big ");
    // Asks for a place behind the chosen anchor, which would need time 65536.
    Find<wxRadioButton>(*dialog, 2033)->SetValue(true);
    Choose(*dialog, 2034, static_cast<int>(anchors - 1));
    Find<wxTextCtrl>(*dialog, 2024)->SetValue("7");
    prompt.Answer(PromptAnswer::Ok);
    Click(*dialog, wxID_OK);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Update Schedule");
    EXPECT_EQ(TractAt(FirstTract).updateTime, 4);
    EXPECT_EQ(static_cast<BrainLobeGene&>(*genome->GetGene(BigLobe)).updateTime, 65535);
    EXPECT_EQ(TractAt(FirstTract).sourceConnectionCount, 7);
}

// A tract that lacks one of its lobes cannot stay scheduled. OK sets its time to 0, says so, and
// closes the gap it leaves.
TEST_F(BrainGeneDialogs, a_tract_without_a_destination_leaves_the_schedule_with_a_message)
{
    OpenBrain();
    // Cleared straight in the genome before the dialog opens, so the dialog loads a tract that is
    // scheduled at 3 but has nowhere to go. The schedule box is still ticked at that point.
    TractAt(FirstTract).destinationLobeId.clear();
    auto* dialog = OpenAt<BrainTractDialog>(FirstTract);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Find<wxCheckBox>(*dialog, 2030)->GetValue());
    prompt.Answer(PromptAnswer::Ok);
    Click(*dialog, wxID_OK);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Invalid Schedule Configuration");
    EXPECT_EQ(prompt.messages[0].text,
              "This tract was removed from the update schedule. Set both a source and "
              "destination lobe to schedule it.");
    EXPECT_EQ(TractAt(FirstTract).updateTime, 0);
    // Was 4; with slot 3 given up, the later times move down by one.
    EXPECT_EQ(TractAt(SecondTract).updateTime, 3);
}

TEST_F(BrainGeneDialogs, a_lobe_id_of_four_zero_bytes_in_the_file_is_no_id)
{
    // Written with a stand-in ID whose bytes the file then holds as zero bytes.
    const std::string standIn = "ZZZZ";
    Genome made;
    made.SetGameVersion(C3());
    made.AddGene(Lobe("verb", 4, 5, 1));
    made.AddGene(Lobe(standIn, 10, 5, 2));
    made.AddGene(Tract("verb", standIn, 3));
    made.AddGene(Tract(standIn, "verb", 4));
    const std::string path = folder.File("zero-ids.gen");
    WriteGenomeFile(path, made);
    ByteVector file = ReadFileBytes(path);
    ASSERT_EQ(ZeroEveryRunOf(file, standIn), 3u);
    WriteFileBytes(path, file);
    OpenPath(path);
    // Four zero bytes load as an empty string, not as a string of four zero characters, so a test
    // for an empty ID also works for genes read from a file.
    EXPECT_EQ(static_cast<BrainLobeGene&>(*genome->GetGene(1)).lobeId, "");
    EXPECT_EQ(TractAt(2).destinationLobeId, "");
    EXPECT_EQ(TractAt(3).sourceLobeId, "");

    // Naming the lobe that has no ID rewires no tract that has none.
    auto* lobe = OpenAt<BrainLobeDialog>(1);
    ASSERT_NE(lobe, nullptr);
    // The entry is searched by its text because its place depends on how many IDs the list offers.
    const std::vector<std::string> ids = Entries(*lobe, 999);
    const auto custom = std::ranges::find(ids, "Custom...");
    ASSERT_NE(custom, ids.end());
    Choose(*lobe, 999, static_cast<int>(custom - ids.begin()));
    // Passing the dialog as parent limits the search to it, so a window of that name elsewhere
    // cannot be found instead.
    auto* box = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName("customLobeId", lobe));
    ASSERT_NE(box, nullptr);
    box->ChangeValue("new");
    Click(*lobe, wxID_OK);
    // Three letters are padded with a space to the four an ID takes up.
    EXPECT_EQ(static_cast<BrainLobeGene&>(*genome->GetGene(1)).lobeId, "new ");
    EXPECT_EQ(TractAt(2).destinationLobeId, "");
    EXPECT_EQ(TractAt(3).sourceLobeId, "");

    // A scheduled tract to no lobe leaves the schedule with the message.
    auto* tract = OpenAt<BrainTractDialog>(3);
    ASSERT_NE(tract, nullptr);
    prompt.Answer(PromptAnswer::Ok);
    Click(*tract, wxID_OK);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Invalid Schedule Configuration");
    // A time of 0 means that the tract is not in the schedule.
    EXPECT_EQ(TractAt(3).updateTime, 0);
}

// Moves one tract to the front of the schedule, which forces other genes to new times. Both the
// tract's edit and the shifts have to come back with a single undo, and a second open dialog has
// to show each new order.
TEST_F(BrainGeneDialogs, a_placement_that_moves_other_components_is_one_undo_step_and_other_dialogs_follow)
{
    OpenBrain();
    const ByteVector before = Bytes();
    auto* other = OpenAt<BrainTractDialog>(SecondTract);
    auto* dialog = OpenAt<BrainTractDialog>(FirstTract);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(dialog, nullptr);
    // The list leaves out the dialog's own tract, "big ->verb" in slot 4, as a gene cannot be
    // placed relative to itself. The other four appear in schedule order.
    const std::vector<std::string> otherAnchors = Entries(*other, 2034);
    EXPECT_EQ(otherAnchors, (std::vector<std::string>{"verb", "big ", "verb->big ", "verb->verb"}));
    // Just before the first slot, "verb".
    Find<wxRadioButton>(*dialog, 2031)->SetValue(true);
    Choose(*dialog, 2034, 0);
    Click(*dialog, wxID_OK);
    // The tract goes from 3 to 1, so "verb" moves from 1 to 2 and "big " from 2 to 3. That fills
    // the slot the tract left, and the second tract stays at 4.
    EXPECT_EQ(TractAt(FirstTract).updateTime, 1);
    EXPECT_EQ(static_cast<BrainLobeGene&>(*genome->GetGene(VerbLobe)).updateTime, 2);
    EXPECT_EQ(static_cast<BrainLobeGene&>(*genome->GetGene(BigLobe)).updateTime, 3);
    EXPECT_EQ(TractAt(SecondTract).updateTime, 4);
    EXPECT_EQ(Entries(*other, 2034), (std::vector<std::string>{"verb->big ", "verb", "big ", "verb->verb"}));
    EXPECT_EQ(History(), "Undo Edit Brain Tract Gene");
    // One undo has to bring back all three times. The other dialog is checked as well, since it
    // must reload on an undo just as it does on the edit.
    window->GetCommandHistory()->Undo();
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(Entries(*other, 2034), otherAnchors);
}

// A gene still outside the genome is edited and placed in the schedule at once. Inserting it and
// shifting the others must form one command, so that undo cannot leave a shifted schedule behind.
TEST_F(BrainGeneDialogs, a_new_tract_goes_in_with_its_placement_as_one_undo_step)
{
    OpenBrain();
    const ByteVector before = Bytes();
    const std::size_t count = genome->GetGeneCount();
    std::unique_ptr<Gene> created = std::make_unique<BrainTractGene>();
    auto* dialog = dynamic_cast<BrainTractDialog*>(
        OpenNewGeneDialog(window, created, genome, DialogContext::NoPosition, "Fresh Tract"));
    ASSERT_NE(dialog, nullptr);
    Screenshots(*dialog, "new");
    Choose(*dialog, 2020, 0);
    Choose(*dialog, 2021, 1);
    // Ticking the schedule box brings up 2032 as the preset placement; the test then switches to
    // 2031, the one in front of the anchor.
    Tick(*dialog, 2030, true);
    EXPECT_TRUE(Find<wxRadioButton>(*dialog, 2032)->GetValue());
    Find<wxRadioButton>(*dialog, 2031)->SetValue(true);
    // Anchor 1 is "big " in slot 2. The new tract takes 2 and "big " moves to 3.
    Choose(*dialog, 2034, 1);
    Click(*dialog, wxID_OK);
    ASSERT_EQ(genome->GetGeneCount(), count + 1);
    const BrainTractGene& inserted = TractAt(count);
    EXPECT_EQ(inserted.sourceLobeId, "verb");
    EXPECT_EQ(inserted.destinationLobeId, "big ");
    // The destination range ends at the last neuron of the chosen 10x5 lobe, 49, although nobody
    // typed a bound.
    EXPECT_EQ(inserted.destinationUpperBound, 49);
    EXPECT_EQ(inserted.updateTime, 2);
    EXPECT_EQ(static_cast<BrainLobeGene&>(*genome->GetGene(BigLobe)).updateTime, 3);
    EXPECT_EQ(History(), "Undo Insert Gene");
    window->GetCommandHistory()->Undo();
    EXPECT_EQ(genome->GetGeneCount(), count);
    EXPECT_EQ(Bytes(), before);
}

// Here the genome position and the update time shift together: the lobe goes in at position 0 and
// in front of the first slot, so each gene behind it moves by one in both. Mixing up old and new
// positions while renumbering would put times on the wrong genes.
TEST_F(BrainGeneDialogs, a_new_lobe_in_front_of_the_brain_renumbers_the_lobes_and_tracts_behind_it)
{
    OpenBrain();
    const ByteVector before = Bytes();
    std::unique_ptr<Gene> created = std::make_unique<BrainLobeGene>();
    static_cast<BrainLobeGene&>(*created).lobeId = "newl";
    auto* dialog =
        dynamic_cast<BrainLobeDialog*>(OpenNewGeneDialog(window, created, genome, 0, "Fresh Lobe"));
    ASSERT_NE(dialog, nullptr);
    Find<wxCheckBox>(*dialog, 1012)->SetValue(true);
    Find<wxRadioButton>(*dialog, 1013)->SetValue(true);
    ChoiceControlUtils::SetSelection(Find<wxControl>(*dialog, 1016), 0);
    Click(*dialog, wxID_OK);
    ASSERT_EQ(static_cast<BrainLobeGene&>(*genome->GetGene(0)).lobeId, "newl");
    EXPECT_EQ(static_cast<BrainLobeGene&>(*genome->GetGene(0)).updateTime, 1);
    const auto& verb = static_cast<BrainLobeGene&>(*genome->GetGene(VerbLobe + 1));
    EXPECT_EQ(verb.lobeId, "verb");
    EXPECT_EQ(verb.updateTime, 2);
    EXPECT_EQ(static_cast<BrainLobeGene&>(*genome->GetGene(BigLobe + 1)).lobeId, "big ");
    // The first tract goes from 3 to 4 and the third from 5 to 6, each read one position further
    // back than before.
    EXPECT_EQ(TractAt(FirstTract + 1).updateTime, 4);
    EXPECT_EQ(TractAt(ThirdTract + 1).updateTime, 6);
    EXPECT_EQ(TractAt(ThirdTract + 1).sourceLobeId, "verb");
    EXPECT_TRUE(genome->GetGene(FirstOrgan + 1)->HasTypeOf(GetGeneTypeInfo<BrainOrganGene>()));
    window->GetCommandHistory()->Undo();
    EXPECT_EQ(Bytes(), before);
}

// The first half is a full batch that loses a gene while its dialog is open; the second is a
// selective batch, where a changed but unticked control must not reach any gene.
TEST_F(BrainGeneDialogs, tract_batches_skip_gone_genes_and_a_selective_batch_writes_only_its_ticked_field)
{
    OpenBrain();
    auto* dialog = OpenBatch<BrainTractDialog>({FirstTract, SecondTract, ThirdTract}, false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Find<wxCheckBox>(*dialog, 2030)->IsEnabled());
    EXPECT_EQ(Find<wxCheckBox>(*dialog, 2030)->GetToolTipText(), "Update sequence cannot be batch edited");
    EXPECT_FALSE(Find<wxWindow>(*dialog, 2100)->IsEnabled());
    EXPECT_EQ(Find<wxWindow>(*dialog, 2101)->GetToolTipText(), "SVRules cannot be batch edited");
    EXPECT_FALSE(Find<wxWindow>(*dialog, 2000)->IsEnabled());
    Screenshots(*dialog, "batch");
    // The entry index is also the value stored, so the genes should hold 6 afterwards.
    Choose(*dialog, 2022, 6);
    // Removed without the dialog being told, to make it notice at OK. The third tract lies behind
    // the other two, so their positions stay valid.
    genome->RemoveGene(ThirdTract);
    prompt.Answer(PromptAnswer::Yes);
    Click(*dialog, wxID_OK);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Some Genes Invalid");
    EXPECT_EQ(prompt.messages[0].text, "1 of 3 genes are no longer available. Apply changes to the rest?");
    // The label counts the genes written, not the three the dialog was opened with.
    EXPECT_EQ(History(), "Undo Edit 2 Tracts");
    EXPECT_EQ(TractAt(FirstTract).sourceNgfStateVar, 6);
    EXPECT_EQ(TractAt(SecondTract).sourceNgfStateVar, 6);
    // The first tract's values went into the second, its schedule did not.
    EXPECT_EQ(TractAt(SecondTract).sourceLobeId, "verb");
    EXPECT_EQ(TractAt(SecondTract).updateTime, 4);
    window->GetCommandHistory()->Undo();

    // Taken after the undo, so it holds the second tract as it was loaded. The comparison at the
    // end relies on that.
    const ByteVector secondBefore = TractAt(SecondTract).GetBodyBytes();
    dialog = OpenBatch<BrainTractDialog>({FirstTract, SecondTract}, true);
    ASSERT_NE(dialog, nullptr);
    const std::vector<FieldSelectionPanel*> panels = Panels(*dialog);
    ASSERT_EQ(panels.size(), 2u);
    // Panels gives no dependable order, so the two are told apart by a key that just one of them
    // has.
    FieldSelectionPanel* connectivity = panels[0]->GetCheckBox("src_ngf_state") ? panels[0] : panels[1];
    FieldSelectionPanel* general = connectivity == panels[0] ? panels[1] : panels[0];
    EXPECT_NE(general->GetCheckBox("init_rule_runs_always"), nullptr);
    EXPECT_EQ(connectivity->GetCheckBox("src_lobe_id")->GetLabel(), "Source Lobe ID");
    EXPECT_NE(connectivity->GetCheckBox("connection_count"), nullptr);
    EXPECT_FALSE(Find<wxWindow>(*dialog, 2022)->IsEnabled());
    EXPECT_FALSE(Find<wxWindow>(*dialog, 2035)->IsEnabled());
    Screenshots(*dialog, "selected");
    TickField(*connectivity, "src_ngf_state");
    EXPECT_TRUE(Find<wxWindow>(*dialog, 2022)->IsEnabled());
    Choose(*dialog, 2022, 7);
    // The source lobe is changed but its field is not ticked, so this choice must be dropped at
    // OK.
    Choose(*dialog, 2020, 1);
    Click(*dialog, wxID_OK);
    EXPECT_EQ(History(), "Undo Edit 2 Tracts");
    BrainTractGene& second = TractAt(SecondTract);
    EXPECT_EQ(second.sourceNgfStateVar, 7);
    // Puts back the one field that was meant to change. If the body then equals the earlier bytes,
    // the batch touched nothing else, including fields this test does not name.
    second.sourceNgfStateVar = 0;
    EXPECT_EQ(second.GetBodyBytes(), secondBefore);
}

// Covers a dialog that outlives its gene. OK must find out that the gene is gone, report it and
// leave the undo history empty.
TEST_F(BrainGeneDialogs, ok_on_a_tract_or_organ_that_left_the_genome_says_nothing_was_saved)
{
    OpenBrain();
    auto* tract = OpenAt<BrainTractDialog>(FirstTract);
    auto* organ = OpenAt<BrainOrganDialog>(FirstOrgan);
    ASSERT_NE(tract, nullptr);
    ASSERT_NE(organ, nullptr);
    // The managers forget the dialogs first, so that they do not close them when the genes go.
    for (const std::size_t position : {FirstOrgan, FirstTract})
    {
        const std::uint64_t key = genome->GetGene(position)->GetUniqueID();
        window->GetGeneDialogs()->UnregisterGene(key);
        window->GetBrainDialogs()->Unregister(key);
        genome->RemoveGene(position);
    }
    // One answer per dialog. The messages arrive in click order, the organ's first.
    prompt.Answer(PromptAnswer::Ok);
    prompt.Answer(PromptAnswer::Ok);
    Click(*organ, wxID_OK);
    Click(*tract, wxID_OK);
    ASSERT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(prompt.messages[0].text, "This brain organ is no longer in the genome, so nothing was saved.");
    EXPECT_EQ(prompt.messages[1].text, "This tract is no longer in the genome, so nothing was saved.");
    EXPECT_FALSE(window->GetCommandHistory()->CanUndo());
}

// Goes through the single, full batch and selective batch forms of the organ dialog in turn, each
// working on what the one before left in the genome.
TEST_F(BrainGeneDialogs, brain_organ_bytes_show_as_fractions_and_batches_write_what_they_should)
{
    OpenBrain();
    auto* dialog = OpenAt<BrainOrganDialog>(FirstOrgan);
    ASSERT_NE(dialog, nullptr);
    // A byte is shown as a part of 255: 128 / 255 is 0.50196, shown as 0.502. Typing 0.5 gives
    // 127.5, which rounds back to 128, and a 2 in the next row is held at the top value of 255.
    EXPECT_EQ(dialog->GetRow(0).textBox->GetValue(), "0.502");
    dialog->GetRow(0).textBox->SetValue("0.5");
    EXPECT_EQ(dialog->GetRow(0).slider->GetValue(), 128);
    dialog->GetRow(1).textBox->SetValue("2");
    EXPECT_EQ(dialog->GetRow(1).slider->GetValue(), 255);
    Click(*dialog, wxID_OK);
    EXPECT_EQ(History(), "Undo Edit Brain Organ Gene");
    EXPECT_EQ(OrganAt(FirstOrgan).longTermRateChange, 255);

    dialog = OpenBatch<BrainOrganDialog>({FirstOrgan, FirstOrgan + 1, FirstOrgan + 2}, false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->FindWindow(2000)->GetToolTipText(), "Open a single gene to edit its notes.");
    dialog->GetRow(4).slider->SetValue(99);
    // The third organ moves up into this position, so FirstOrgan + 1 means the one made with life
    // force 20 from here on.
    genome->RemoveGene(FirstOrgan + 1);
    prompt.Answer(PromptAnswer::Yes);
    Click(*dialog, wxID_OK);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Some Genes Invalid");
    EXPECT_EQ(History(), "Undo Edit 2 Brain Organs");
    EXPECT_EQ(OrganAt(FirstOrgan + 1).atpDamageCoefficient, 99);
    // The batch took the first organ's values.
    EXPECT_EQ(OrganAt(FirstOrgan + 1).lifeForce, 0);
    // The 20 coming back shows that the batch had overwritten it with the first organ's 0.
    window->GetCommandHistory()->Undo();
    EXPECT_EQ(OrganAt(FirstOrgan + 1).lifeForce, 20);

    dialog = OpenBatch<BrainOrganDialog>({FirstOrgan, FirstOrgan + 1}, true);
    ASSERT_NE(dialog, nullptr);
    const std::vector<FieldSelectionPanel*> panels = Panels(*dialog);
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_FALSE(dialog->GetRow(2).slider->IsEnabled());
    TickField(*panels[0], "clock_rate");
    EXPECT_TRUE(dialog->GetRow(0).slider->IsEnabled());
    dialog->GetRow(0).slider->SetValue(7);
    // This row is not ticked. Code can still move its disabled slider, which lets the test show
    // that OK goes by the ticks and not by what the sliders hold.
    dialog->GetRow(2).slider->SetValue(7);
    dialog->Show();
    RunEventsUntil([&] { return dialog->IsShown(); });
    wxYield();
    SaveScreenshot(*dialog, "brain-organ-selected.png");
    Click(*dialog, wxID_OK);
    EXPECT_EQ(OrganAt(FirstOrgan).clockRate, 7);
    EXPECT_EQ(OrganAt(FirstOrgan + 1).clockRate, 7);
    EXPECT_EQ(OrganAt(FirstOrgan + 1).lifeForce, 20);
}

// The radio of the update placement a dialog shows, counted from its first.
int ShownPlacement(wxWindow& dialog, int firstPlacementId)
{
    // Relies on the three radios having consecutive IDs: 1013 to 1015 in the lobe dialog, 2031 to
    // 2033 in the tract dialog. With none set the result is -1, which the callers rule out before
    // they count on from it.
    for (int mode = 0; mode < 3; ++mode)
    {
        if (Find<wxRadioButton>(dialog, firstPlacementId + mode)->GetValue())
            return mode;
    }
    return -1;
}

// An open lobe or tract dialog writes the genome's schedule over the one shown only when an edit
// can have changed it, so a placement the user chose and has not applied yet stays through a
// move, a replacement or another gene's OK, and through their undo and redo.
TEST_F(BrainGeneDialogs, an_unapplied_schedule_stays_unless_an_edit_can_change_the_update_order)
{
    using Edit = std::function<void()>;
    // Wraps a function that makes the command instead of a finished command. The rows are built
    // before any genome is open, so the command has to be made when its row runs, against the
    // genome loaded by then.
    const auto execute = [this](std::function<std::unique_ptr<Command>(Genome*)> make) -> Edit
    { return [this, make] { window->GetCommandHistory()->Execute(make(window->GetGenome())); }; };
    // Each row is one edit made while two dialogs hold an unapplied placement. The last field says
    // whether those dialogs should reload the schedule and so drop the choice.
    const struct
    {
        const char* edit;
        Edit make;
        const char* undoLabel;
        bool refreshes;
    } rows[] = {
        {"a move up",
         execute(
             [](Genome* genome) {
                 return std::make_unique<MoveGeneCommand>(genome, std::vector<std::size_t>{SecondOrgan}, -1);
             }),
         "Undo Move Gene", false},
        {"a replacement",
         execute(
             [](Genome* genome)
             {
                 // A copy of the present organ with one value changed, so the replacement has no
                 // bearing on the schedule.
                 auto organ = std::make_unique<BrainOrganGene>(
                     static_cast<BrainOrganGene&>(*genome->GetGene(SecondOrgan)));
                 organ->lifeForce = 99;
                 return std::make_unique<ReplaceGeneCommand>(genome, SecondOrgan, std::move(organ));
             }),
         "Undo Replace Gene", false},
        {"an OK in the dialog of another gene",
         [this]
         {
             auto* organ = OpenAt<BrainOrganDialog>(SecondOrgan);
             // Leaves just this lambda on failure; the label check after the row then fails as
             // well, because no command was recorded.
             ASSERT_NE(organ, nullptr);
             organ->GetRow(4).slider->SetValue(99);
             Click(*organ, wxID_OK);
         },
         "Undo Edit Brain Organ Gene", false},
        {"an OK in a batch dialog of other genes",
         [this]
         {
             auto* organs = OpenBatch<BrainOrganDialog>({FirstOrgan, SecondOrgan}, false);
             ASSERT_NE(organs, nullptr);
             organs->GetRow(4).slider->SetValue(99);
             Click(*organs, wxID_OK);
         },
         "Undo Edit 2 Brain Organs", false},
        {"an added gene",
         execute(
             [](Genome* genome)
             {
                 // The gene added is an organ, as are those in the next two rows, so no schedule
                 // time changes. The dialogs are still expected to reload for these kinds of edit.
                 std::vector<GeneInsertItem> items(1);
                 items[0].gene = std::make_unique<BrainOrganGene>();
                 return std::make_unique<InsertGeneCommand>(genome, items, genome->GetGeneCount());
             }),
         "Undo Insert Gene", true},
        {"a removed gene",
         execute([](Genome* genome)
                 { return std::make_unique<DeleteGeneCommand>(genome, SecondOrgan, false); }),
         "Undo Delete Gene", true},
        {"a renamed gene",
         execute([](Genome* genome)
                 { return std::make_unique<RenameGeneCommand>(genome, SecondOrgan, "Renamed"); }),
         "Undo Rename Gene", true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.edit);
        // Each row starts from a newly loaded genome. The changes of the row before are given up
        // through the answer that OpenPath queues.
        OpenBrain();
        auto* lobe = OpenAt<BrainLobeDialog>(VerbLobe);
        auto* tract = OpenAt<BrainTractDialog>(SecondTract);
        ASSERT_TRUE(lobe && tract);
        const int lobeLoaded = ShownPlacement(*lobe, 1013);
        const int tractLoaded = ShownPlacement(*tract, 2031);
        ASSERT_GE(lobeLoaded, 0);
        ASSERT_GE(tractLoaded, 0);
        // Picks a placement other than the loaded one, wrapping round: 0 gives 1, and 2 gives 0.
        // Without a difference, keeping the choice and reloading would look alike.
        const int lobeChosen = (lobeLoaded + 1) % 3;
        const int tractChosen = (tractLoaded + 1) % 3;
        Find<wxRadioButton>(*lobe, 1013 + lobeChosen)->SetValue(true);
        Find<wxRadioButton>(*tract, 2031 + tractChosen)->SetValue(true);

        row.make();
        // Tests for a label that begins with the expected text, as some labels may go on after it.
        // It also proves that the edit was really carried out.
        ASSERT_EQ(History().rfind(row.undoLabel, 0), 0u) << History();
        const int lobeExpected = row.refreshes ? lobeLoaded : lobeChosen;
        const int tractExpected = row.refreshes ? tractLoaded : tractChosen;
        EXPECT_EQ(ShownPlacement(*lobe, 1013), lobeExpected);
        EXPECT_EQ(ShownPlacement(*tract, 2031), tractExpected);
        // After a reload the user's choice is gone, so there is nothing left for undo and redo to
        // keep.
        if (row.refreshes)
            continue;
        window->GetCommandHistory()->Undo();
        EXPECT_EQ(ShownPlacement(*lobe, 1013), lobeChosen) << "after the undo";
        EXPECT_EQ(ShownPlacement(*tract, 2031), tractChosen) << "after the undo";
        window->GetCommandHistory()->Redo();
        EXPECT_EQ(ShownPlacement(*lobe, 1013), lobeChosen) << "after the redo";
        EXPECT_EQ(ShownPlacement(*tract, 2031), tractChosen) << "after the redo";
    }
}
} // namespace

// Follows a rule edit through two stages: OK in the rule editor passes it to the tract dialog, and
// OK there writes it to the gene. The line note takes the same way but ends up in the genome's
// rule notes, not in the gene.
TEST_F(BrainGeneDialogs, a_tract_rule_edited_in_the_rule_editor_is_saved_with_its_line_note_on_ok)
{
    OpenBrain();
    const ByteVector before = Bytes();
    BrainTractDialog* dialog = OpenAt<BrainTractDialog>(FirstTract);
    ASSERT_NE(dialog, nullptr);
    // A copy by value, so it still holds the old rule when the gene is compared with it later.
    const SVRule loaded = TractAt(FirstTract).updateRule;
    // The editor is modal and would block the test, so what to do in it is queued first and runs
    // while it is open. Control IDs there are a base plus the line index; 15 is the line edited
    // here.
    prompt.AnswerDialog(
        [](wxDialog& editor)
        {
            Find<wxTextCtrl>(editor, SVRuleDialog::NoteId + 15)->SetValue("last line");
            auto* opcode = Find<wxControl>(editor, SVRuleDialog::OpcodeId + 15);
            // The program's own drop-down fills its list when pressed.
            wxMouseEvent press(wxEVT_LEFT_DOWN);
            press.SetEventObject(opcode);
            opcode->GetEventHandler()->ProcessEvent(press);
            Choose(editor, SVRuleDialog::OpcodeId + 15, 30);
            Click(editor, wxID_OK);
            return editor.GetReturnCode();
        });
    // The button handles its own press.
    wxWindow* editRule = dialog->FindWindow(2101);
    ASSERT_NE(editRule, nullptr);
    wxCommandEvent press(wxEVT_BUTTON, 2101);
    press.SetEventObject(editRule);
    editRule->GetEventHandler()->ProcessEvent(press);
    // Shows that the editor did open and the queued steps ran. Without this, an unchanged gene in
    // the next check would prove nothing.
    EXPECT_TRUE(prompt.AllAnswersUsed());
    EXPECT_EQ(TractAt(FirstTract).updateRule.GetBytes(), loaded.GetBytes()) << "the gene waits for OK";
    Click(*dialog, wxID_OK);
    const BrainTractGene& tract = TractAt(FirstTract);
    EXPECT_EQ(tract.updateRule.lines[15].opcode, 30);
    EXPECT_EQ(
        genome->GetRuleNotes().GetNote(tract.GetType(), tract.GetSubtype(), tract.GetId(), 1).lineNotes[15],
        "last line");
    window->GetCommandHistory()->Undo();
    EXPECT_EQ(Bytes(), before);
}
