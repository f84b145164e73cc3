/*
 * Runs a table of windows, each row saying how to open one and which ways of closing it has, and
 * tries every such way in a fresh pass. A pass notes the top-level windows, opens the row's
 * window, closes it, then runs events until no new window remains. A modal dialog blocks its
 * opener, so its closing is queued beforehand as an answer to the scripted prompt; a modeless one
 * is found by comparing the window list. Whatever a failed pass leaves is destroyed, so that it
 * does not disturb the next. A separate test covers the instinct editor, which ignores Ctrl+W.
 */
#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include "model/GeneFactory.h"
#include "model/Genome.h"
#include "support/MainWindowFixture.h"
#include "ui/dialogs/DialogLifetime.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/mainwindow/MenuCommandIds.h"
#include "ui/pages/GeneEditorPanel.h"

// Every window and dialog the menus and pages open leaves on each way a user closes a window:
// the window manager's close request, its Close or Cancel button and, for dialogs, Escape; and
// once it has gone no window of it is left behind, shown or hidden.
namespace
{

// The close request is tried on every row; the other three only where the row allows them.
enum class Way
{
    CloseRequest,
    Button,
    Escape,
    CtrlW,
};

const char* NameOf(Way way)
{
    switch (way)
    {
    case Way::CloseRequest:
        return "close request";
    case Way::Button:
        return "button";
    case Way::Escape:
        return "Escape";
    case Way::CtrlW:
        return "Ctrl+W";
    }
    return "";
}

// Returns the first match among the descendants, or null. GetLabelText drops the mnemonic marks,
// so "&Close" is found as "Close".
wxButton* FindButton(wxWindow& window, const wxString& label)
{
    for (wxWindow* child : Descendants(&window))
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabelText() == label)
            return button;
    return nullptr;
}

// Closes the window the way given; false when the way is missing from it.
bool CloseBy(Way way, wxWindow& window, const char* buttonLabel)
{
    // Only the button way reads the label, so it may be null for the others, and only that way can
    // report failure.
    switch (way)
    {
    case Way::CloseRequest:
        SendWindowManagerClose(window);
        return true;
    case Way::Button:
        if (wxButton* button = FindButton(window, buttonLabel))
        {
            ClickButton(*button);
            return true;
        }
        return false;
    case Way::Escape:
        PressEscapeIn(window);
        return true;
    case Way::CtrlW:
        PressCtrlWIn(window);
        return true;
    }
    return false;
}

// The wxWidgets list also holds hidden windows and ones already being destroyed, so both are
// filtered out; liveness is tested before visibility.
std::vector<wxWindow*> ShownTopLevels()
{
    std::vector<wxWindow*> shown;
    for (wxWindow* topLevel : wxTopLevelWindows)
        if (IsLiveTopLevelWindow(topLevel) && topLevel->IsShown())
            shown.push_back(topLevel);
    return shown;
}

class WindowClosingTest : public MainWindowFixture
{
protected:
    // One gene of every kind that has a dialog and a second stimulus to edit with the first, in a
    // genome of its own.
    void OpenSmallGenome()
    {
        // The order matters: the first stimulus lands at index 9 and the second at 19, the last,
        // and BatchEdit relies on the 9.
        Genome genome;
        genome.SetGameVersion(C3());
        for (const auto& [type, subtype] : std::vector<std::pair<int, int>>{
                 {0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 0},
                 {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 8}, {3, 0}, {2, 0}})
            genome.AddGene(CreateGene(type, subtype));
        const std::string path = folder.File("small.gen");
        WriteGenomeFile(path, genome);
        // The pigment's channel past blue, a genetic error to report.
        ByteVector bytes = ReadFileBytes(path);
        // The copy is a string so that find can search it; its length is stored, so zero bytes in
        // the file do not end the search.
        const std::string image(bytes.begin(), bytes.end());
        // A gene starts with the marker "gene", then its type and subtype; 2 and 6 are the
        // pigment's. The byte changed below lies 12 past the start of that marker.
        const std::size_t pigment = image.find(std::string("gene") + char(2) + char(6));
        ASSERT_NE(pigment, std::string::npos);
        bytes[pigment + 12] = 5;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        Open(path);
    }

    // Both stimuli in one dialog, all fields or those chosen.
    void BatchEdit(bool selectedFieldsOnly)
    {
        // The gene list is used through its page, so the page is brought up first.
        window->ShowGeneEditorPage();
        // The two indices are 9 and 19 in the genome of 20 genes. If a gene is added to
        // OpenSmallGenome ahead of the first stimulus, the 9 has to move with it.
        const std::size_t last = window->GetGenome()->GetGeneCount() - 1;
        window->GetGeneList()->BatchEditSelectedGenes({9, last}, selectedFieldsOnly);
    }

    // Returns the first gene of the kind, or null: for (2, 0) that is index 9, not the second
    // stimulus at the end.
    Gene* GeneOf(int type, int subtype)
    {
        Genome* genome = window->GetGenome();
        for (std::size_t index = 0; index < genome->GetGeneCount(); ++index)
            if (Gene* gene = genome->GetGene(index); gene->GetType() == type && gene->GetSubtype() == subtype)
                return gene;
        return nullptr;
    }
};

using Opener = std::function<void(wxWindow* from)>;

// Rows are written with designated initializers, which must keep the order of the fields here, so
// a new field has to go where the rows expect it.
struct WindowCase
{
    // What its title holds.
    const char* name;
    // Opens the window as its menu item, page or the window given by "from" does.
    Opener open;
    // The label of its Close or Cancel button; null when it has none.
    const char* button = nullptr;
    // False leaves the key untried; it does not check that the window stays open on it.
    bool escape = false;
    bool ctrlW = false;
    // Shown modally through the prompt rather than left open.
    bool modal = false;
    // A close only hides it, so that the next opening finds it as it was.
    bool hides = false;
    // Opens the window it is opened from, closed again after the row; none when the window's own
    // menu opens it.
    std::function<void()> from = {};
    // Answers the modal dialogs shown before it.
    std::function<void()> before = {};
};

// The assertions return from this function only, so a caller carries on after a failed click and
// needs its own check that something opened.
void Click(wxWindow* window, const wxString& label)
{
    ASSERT_NE(window, nullptr);
    wxButton* button = FindButton(*window, label);
    ASSERT_NE(button, nullptr) << label;
    ClickButton(*button);
}

} // namespace

TEST_F(WindowClosingTest, every_window_closes_on_each_way_a_user_closes_it)
{
    OpenSmallGenome();
    // Without an error in the loaded genome the error report row would have nothing to show.
    ASSERT_GT(window->GetGenome()->GetGeneticErrors().GetTotalCount(), 0);
    // The returned function keeps the id by value, since the parameter is gone by the time the row
    // runs.
    const auto Menu = [this](int id) { return [this, id](wxWindow*) { RunCommand(*window, id); }; };
    // Takes no argument, so it serves directly as a row's "from". The gene is looked up when the
    // function runs and not when the table is built, so no gene pointer is kept from one pass to
    // the next.
    const auto GeneDialog = [this](int type, int subtype)
    {
        return [this, type, subtype]
        {
            Gene* gene = GeneOf(type, subtype);
            ASSERT_NE(gene, nullptr);
            window->OpenGeneEditor(gene);
        };
    };
    // Adapts GeneDialog to the opener's signature. The inner function is moved into the capture,
    // because a reference to it would dangle once Editor returned.
    const auto Editor = [&](int type, int subtype)
    { return [open = GeneDialog(type, subtype)](wxWindow*) { open(); }; };
    const auto ClickIn = [](const char* label) { return [label](wxWindow* from) { Click(from, label); }; };
    // Each row gives one pass per way it names, plus the close request. The lobe editor, with a
    // button and Escape, gets three passes; the stimulus editor, with Ctrl+W too, gets four; the
    // gene library, with neither button nor keys, gets one.
    const std::vector<WindowCase> cases = {
        {.name = "(Brain: Lobe)", .open = Editor(0, 0), .button = "Cancel", .escape = true},
        {.name = "(Brain: Organ)", .open = Editor(0, 1), .button = "Cancel", .escape = true},
        {.name = "(Brain: Tract)", .open = Editor(0, 2), .button = "Cancel", .escape = true},
        {.name = "(Biochemistry: Receptor)", .open = Editor(1, 0), .button = "Cancel", .escape = true},
        {.name = "(Biochemistry: Emitter)", .open = Editor(1, 1), .button = "Cancel", .escape = true},
        {.name = "(Biochemistry: Reaction)", .open = Editor(1, 2), .button = "Cancel", .escape = true},
        {.name = "(Biochemistry: Halflives)", .open = Editor(1, 3), .button = "Cancel", .escape = true},
        {.name = "(Biochemistry: Initial Concentration)",
         .open = Editor(1, 4),
         .button = "Cancel",
         .escape = true},
        {.name = "(Biochemistry: Neuroemitter)", .open = Editor(1, 5), .button = "Cancel", .escape = true},
        {.name = "(Creature: Stimulus)",
         .open = Editor(2, 0),
         .button = "Cancel",
         .escape = true,
         .ctrlW = true},
        {.name = "(Creature: Genus)",
         .open = Editor(2, 1),
         .button = "Cancel",
         .escape = true,
         .ctrlW = true},
        {.name = "(Creature: Appearance)",
         .open = Editor(2, 2),
         .button = "Cancel",
         .escape = true,
         .ctrlW = true},
        {.name = "(Creature: Pose)", .open = Editor(2, 3), .button = "Cancel", .escape = true, .ctrlW = true},
        {.name = "(Creature: Gait)", .open = Editor(2, 4), .button = "Cancel", .escape = true, .ctrlW = true},
        {.name = "(Creature: Instinct)", .open = Editor(2, 5), .button = "Cancel", .escape = true},
        {.name = "(Creature: Pigment)",
         .open = Editor(2, 6),
         .button = "Cancel",
         .escape = true,
         .ctrlW = true},
        {.name = "(Creature: Pigment Bleed)",
         .open = Editor(2, 7),
         .button = "Cancel",
         .escape = true,
         .ctrlW = true},
        {.name = "(Creature: Facial Expression)",
         .open = Editor(2, 8),
         .button = "Cancel",
         .escape = true,
         .ctrlW = true},
        {.name = "(Organ: Organ)", .open = Editor(3, 0), .button = "Cancel", .escape = true, .ctrlW = true},
        {.name = "Batch",
         .open = [this](wxWindow*) { BatchEdit(false); },
         .button = "Cancel",
         .escape = true},
        {.name = "Batch", .open = [this](wxWindow*) { BatchEdit(true); }, .button = "Cancel", .escape = true},
        {.name = "Brannock - [2]", .open = Menu(IdFileNewWindow)},
        {.name = "Gene Notes",
         .open = ClickIn("Notes"),
         .button = "Cancel",
         .escape = true,
         .modal = true,
         .from = GeneDialog(2, 0)},
        {.name = "Stimulus", .open = ClickIn("Help"), .from = GeneDialog(2, 0)},
        {.name = "State Variable Rule",
         .open = [](wxWindow* from) { ClickButton(*dynamic_cast<wxButton*>(from->FindWindow(1017))); },
         .button = "Cancel",
         .escape = true,
         .modal = true,
         .from = GeneDialog(0, 0)},
        {.name = "New Gene",
         .open =
             [this](wxWindow*)
         {
             // The command is sent with the gene editor page in front.
             window->ShowGeneEditorPage();
             RunCommand(*window, IdEditNewGene);
         },
         .button = "Cancel",
         .escape = true},
        {.name = "View All Notes", .open = Menu(IdViewAllNotes), .button = "Close", .escape = true},
        {.name = "Chromosome Map", .open = Menu(IdViewChromosomeMap), .button = "Close"},
        {.name = "All Gene Details", .open = Menu(IdToolsAllGeneDetails)},
        {.name = "Gene Library", .open = Menu(IdToolsGeneLibrary), .hides = true},
        {.name = "Crossover analysis", .open = Menu(IdToolsCrossover), .ctrlW = true},
        {.name = "Crossover analysis: folder",
         .open =
             [this](wxWindow* from)
         {
             // The folder is queued before the click, because the click asks for it and takes the
             // answer at once.
             prompt.AnswerFolder(wxString::FromUTF8(folder.Path().string()));
             Click(from, "Compare Folder...");
         },
         .button = "Close",
         .escape = true,
         .from = [this] { RunCommand(*window, IdToolsCrossover); }},
        {.name = "World Map", .open = Menu(IdLiveWorldMap)},
        {.name = "Gene Compare",
         .open =
             [this](wxWindow*)
         {
             // As with the folder, the file answer has to be waiting before the command asks for
             // it.
             prompt.AnswerFile(wxString::FromUTF8(Genome3("other.gen")));
             RunCommand(*window, IdToolsCompare);
         }},
        {.name = "Genome Validation Results",
         .open = Menu(IdToolsValidate),
         .button = "Close",
         .escape = true,
         .modal = true},
        {.name = "Genetic Errors Report",
         .open = [this](wxWindow*) { window->ShowGeneticErrors(); },
         .button = "Close",
         .escape = true,
         .modal = true},
        {.name = "Preferences",
         .open = Menu(IdToolsOptions),
         .button = "Cancel",
         .escape = true,
         .modal = true},
        {.name = "Reset All Headers",
         .open = Menu(IdToolsResetHeaders),
         .button = "Cancel",
         .escape = true,
         .modal = true},
        {.name = "Mutate Genome",
         .open = Menu(IdToolsMutate),
         .button = "Cancel",
         .escape = true,
         .modal = true},
        {.name = "Mutation Preview",
         .open = Menu(IdToolsMutate),
         .button = "Cancel",
         .escape = true,
         .modal = true,
         .before =
             [this]
         {
             // The menu item shows the mutation dialog first and the preview second. This answer
             // is queued ahead of the one the loop adds for the preview, and the answers are taken
             // in that order.
             prompt.AnswerDialog(
                 [](wxDialog& dialog)
                 {
                     // The click is deferred because ShowModal blocks: the queued call runs inside
                     // the modal loop, when the dialog can react to its button.
                     dialog.CallAfter([&dialog] { Click(&dialog, "Mutate Genome"); });
                     return dialog.ShowModal();
                 });
         }},
        {.name = "Create Egg",
         .open = Menu(IdFileCreateEgg),
         .button = "Cancel",
         .escape = true,
         .modal = true},
        {.name = "Gene Number",
         .open = Menu(IdEditJumpToGene),
         .button = "Cancel",
         .escape = true,
         .modal = true},
        {.name = "New Genome", .open = Menu(IdFileNew), .button = "Cancel", .escape = true, .modal = true},
    };
    for (const WindowCase& row : cases)
    {
        for (const Way way : {Way::CloseRequest, Way::Button, Way::Escape, Way::CtrlW})
        {
            // A way the row lacks is passed over before anything is opened.
            if ((way == Way::Button && !row.button) || (way == Way::Escape && !row.escape) ||
                (way == Way::CtrlW && !row.ctrlW))
                continue;
            SCOPED_TRACE(std::string(row.name) + ", " + NameOf(way));
            wxWindow* from = nullptr;
            if (row.from)
            {
                // The opener returns no window, so the one it opened is found as the one shown now
                // but not before.
                const std::vector<wxWindow*> shownBefore = ShownTopLevels();
                row.from();
                for (wxWindow* topLevel : ShownTopLevels())
                    if (std::find(shownBefore.begin(), shownBefore.end(), topLevel) == shownBefore.end())
                        from = topLevel;
                if (!from)
                {
                    ADD_FAILURE() << "the window it is opened from did not open";
                    continue;
                }
            }
            // Taken after the "from" window has opened, so that window counts as old and is not
            // mistaken for the one under test or for a leftover. This list includes hidden
            // windows, the next only shown ones.
            const std::vector<wxWindow*> before(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
            const std::vector<wxWindow*> shownBefore = ShownTopLevels();
            // Opened, or a hidden window shown again.
            const auto isNew = [&](wxWindow* topLevel)
            {
                // Windows noted earlier may be gone by now; their pointers are only compared,
                // never followed. Visibility is read from the window being asked about.
                return std::find(before.begin(), before.end(), topLevel) == before.end() ||
                       (topLevel->IsShown() &&
                        std::find(shownBefore.begin(), shownBefore.end(), topLevel) == shownBefore.end());
            };
            bool closed = false;
            if (row.before)
                row.before();
            if (row.modal)
            {
                // Queued before the row is opened, since opening a modal dialog does not return
                // until the dialog has ended.
                prompt.AnswerDialog(
                    [&](wxDialog& dialog)
                    {
                        EXPECT_NE(dialog.GetTitle().utf8_string().find(row.name), std::string::npos)
                            << dialog.GetTitle().utf8_string();
                        // Made before ShowModal, so that the watch is already in place when the
                        // dialog is mapped.
                        MapWatch mapping;
                        // Runs from within the modal loop below. The references it captures stay
                        // valid, because the handler is still waiting in ShowModal.
                        dialog.CallAfter(
                            [&]
                            {
                                EXPECT_TRUE(mapping.WaitUntilMapped(dialog));
                                if (!CloseBy(way, dialog, row.button))
                                    ADD_FAILURE() << "no button " << row.button;
                                // The close may take effect only after further events, so the loop
                                // runs until the dialog leaves its modal state or the time is up.
                                closed = RunEventsUntil([&] { return !dialog.IsModal(); }, 5000);
                                // A dialog that ignored the close would keep ShowModal from
                                // returning and hang the whole run, so it is ended by force;
                                // closed stays false and the pass still fails below.
                                if (!closed)
                                    dialog.EndModal(wxID_NONE);
                            });
                        return dialog.ShowModal();
                    });
                row.open(from);
                // An unused answer means the command never brought up its dialog, which would
                // otherwise look the same as one that stayed open.
                EXPECT_TRUE(prompt.AllAnswersUsed()) << "the dialog did not show";
                EXPECT_TRUE(closed) << "the dialog stayed open";
            }
            else
            {
                // As in the modal branch, the watch has to exist before the window does.
                MapWatch mapping;
                row.open(from);
                wxWindow* opened = nullptr;
                // A window may appear only after some events, so the list is compared again on
                // each turn until a new one is shown.
                const bool shown = RunEventsUntil(
                    [&]
                    {
                        for (wxWindow* topLevel : ShownTopLevels())
                            if (isNew(topLevel))
                                opened = topLevel;
                        return opened != nullptr;
                    });
                if (!shown)
                {
                    ADD_FAILURE() << "the window did not open";
                    continue;
                }
                // For a top-level window the label is its title; the row's name need only be a
                // part of it, as with editors whose titles hold more text.
                EXPECT_NE(opened->GetLabel().utf8_string().find(row.name), std::string::npos)
                    << opened->GetLabel().utf8_string();
                // Closing waits for the window to be on screen, so that the key or click goes to a
                // window that is really there.
                EXPECT_TRUE(mapping.WaitUntilMapped(*opened));
                if (!CloseBy(way, *opened, row.button))
                    ADD_FAILURE() << "no button " << row.button;
            }
            // Computed anew at each call. A hidden window counts as left behind too, unless the
            // row says that closing merely hides it.
            const auto leftOpen = [&]
            {
                std::vector<wxWindow*> left;
                for (wxWindow* topLevel : wxTopLevelWindows)
                    if (isNew(topLevel) && (!row.hides || topLevel->IsShown()))
                        left.push_back(topLevel);
                return left;
            };
            // Top-level windows are deleted from the event loop and not at once, so the check
            // keeps running events before it reports anything.
            EXPECT_TRUE(RunEventsUntil([&] { return leftOpen().empty(); }, 5000));
            for (wxWindow* left : leftOpen())
            {
                ADD_FAILURE() << "left: \"" << left->GetLabel().utf8_string() << "\""
                              << (left->IsShown() ? " shown" : " hidden");
                // Removed after the failure is noted, so that one stuck window fails its own pass
                // and not the ones after it.
                left->Destroy();
            }
            // Destroy only schedules the deletion, so events run again until the leftovers are off
            // the list.
            RunEventsUntil([&] { return leftOpen().empty(); });
            if (from)
            {
                // The parent window goes last, as the row's window was opened from it. The true
                // argument forces the close, so a handler cannot veto it. The wait then looks the
                // pointer up in the list without following it, as the window may already be
                // deleted.
                from->Close(true);
                EXPECT_TRUE(RunEventsUntil([&] { return !wxTopLevelWindows.Find(from); }));
            }
        }
    }
}

// Its Cancel button and Escape close it, but Ctrl+W does not.
TEST_F(WindowClosingTest, the_instinct_editor_stays_open_on_ctrl_w)
{
    OpenSmallGenome();
    Gene* instinct = GeneOf(2, 5);
    ASSERT_NE(instinct, nullptr);
    // Made before the editor opens, so that its mapping is not missed.
    MapWatch mapping;
    window->OpenGeneEditor(instinct);
    // The weak reference turns null when the window is deleted, so it can be tested after a close
    // where a plain pointer would dangle.
    wxWeakRef<wxWindow> dialog = window->GetGeneDialogs()->FindDialog(instinct->GetUniqueID());
    ASSERT_TRUE(IsLiveTopLevelWindow(dialog));
    ASSERT_TRUE(mapping.WaitUntilMapped(*dialog));
    PressCtrlWIn(*dialog);
    // A close started by the key could still be waiting in the queue; handling it first keeps the
    // next check from passing too early.
    FlushPendingWork();
    // Closed, the reference is empty: nothing below may use it.
    ASSERT_TRUE(IsLiveTopLevelWindow(dialog));
    // Ctrl+W left the editor open, so it is closed by force here, and the wait lasts until it has
    // really been deleted.
    dialog->Close(true);
    EXPECT_TRUE(RunEventsUntil([&] { return !dialog; }));
}
