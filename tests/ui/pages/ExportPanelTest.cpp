/*
 * Exercises the export page and its egg dialog from button press to result: eggs laid, creatures
 * made and removed, scripts run, and egg files written. The fixtures open a genome in a main
 * window over a scripted game, or over an engine listening on a TCP port, and record each script
 * the game receives. A test usually connects, forgets what was sent so far, queues the dialog
 * answers, presses a button, and then compares the page's text, the messages shown and the scripts
 * recorded. Settings changed along the way are put back and saved, as they outlast a test.
 */
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/tooltip.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include "connection/ConnectionManager.h"
#include "connection/ExportScripts.h"
#include "connection/GameScriptPatches.h"
#include "connection/LiveGameScripts.h"
#include "io/containers/EggFile.h"
#include "io/containers/PrayGenomes.h"
#include "model/GeneFactory.h"
#include "model/GenomeWriter.h"
#include "model/genes/GenusGene.h"
#include "support/ExportPageFixture.h"
#include "support/GameVersions.h"
#include "support/MainWindowFixture.h"
#include "support/ScopedTestingHook.h"
#include "support/ScriptedGame.h"
#include "support/WindowTesting.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/dialogs/EggExportDialog.h"
#include "ui/mainwindow/MenuCommandIds.h"
#include "ui/pages/ExportPanel.h"
#include "utils/SystemRegistry.h"
#include "utils/UserRegistry.h"

using CreatureConnection::ConnectionType;

// Gives the tests the dialog's own boxes and handlers. It stands outside the unnamed namespace,
// where another file can name it to grant that access.
struct EggExportDialogTesting
{
    static wxString EggName(const EggExportDialog& dialog) { return dialog.eggNameBox->GetValue(); }
    static wxString GeneticsName(const EggExportDialog& dialog) { return dialog.geneticsNameBox->GetValue(); }
    static void SetEggName(EggExportDialog& dialog, const wxString& text)
    {
        dialog.eggNameBox->SetValue(text);
    }
    // Calls the handler with an empty event. It returns after the dialogs it opens are done, so
    // their answers have to be queued first.
    static void ChooseFather(EggExportDialog& dialog)
    {
        wxCommandEvent event;
        dialog.OnChooseFather(event);
    }
    static void Save(EggExportDialog& dialog)
    {
        wxCommandEvent event;
        dialog.OnSave(event);
    }
    static wxTextCtrl* GeneticsNameBox(const EggExportDialog& dialog) { return dialog.geneticsNameBox; }
    static wxTextCtrl* AnimationBox(const EggExportDialog& dialog) { return dialog.animationBox; }
    static wxControl* IconChoice(const EggExportDialog& dialog) { return dialog.iconChoice; }
    static wxCheckBox* CrossoverBox(const EggExportDialog& dialog) { return dialog.crossoverBox; }
    static wxButton* FatherButton(const EggExportDialog& dialog) { return dialog.fatherButton; }
    static wxButton* FemaleImageButton(const EggExportDialog& dialog) { return dialog.femaleImageButton; }
    // Fills the inputs used for a Hatchery egg. A sex of -1 leaves the choice without a selection,
    // which one test below relies on.
    static void SetHatcheryInputs(EggExportDialog& dialog, int sex, int image, const wxString& description)
    {
        ChoiceControlUtils::SetSelection(dialog.sexChoice, sex);
        dialog.hatcheryImageSpin->SetValue(image);
        dialog.descriptionBox->SetValue(description);
    }
};

namespace
{

using ExportFixture = ExportPageFixture<ScriptedGameInstalled>;
using ExportOverTcpFixture = ExportPageFixture<TcpEngineInstalled>;

// How a running Creatures Village comes to the page.
struct VillageArrival
{
    // Names the test instance, so it may hold letters, digits and underscores alone.
    const char* row;
    // Asked its name as it was found, the game gave none; it answers once a genome is open.
    bool nameLate;
};

// A Creatures Village running before the program starts, with the cot scripts the page can patch.
class VillageInstalled : public ScriptedGameInstalled, public testing::WithParamInterface<VillageArrival>
{
protected:
    // Runs before the application starts. The parameter is already set when the constructor runs,
    // so the game can be silent about its name from the very first connection.
    VillageInstalled()
    {
        game->gameName = "Creatures Village";
        game->answersName = !GetParam().nameLate;
        // The two cot scripts as an unpatched game gives them: neither has the ov90 line or the
        // _p2_ mark found in the test of a cot that carries the patch, so the page has to ask.
        game->replies["outs sorc 2 14 6 5"] = "seta va16 targ\nsetv va00 3\nmesg wrt+ targ 256 va00 0 0\n";
        game->replies["outs sorc 2 3 11 256"] = "inst\nnewc 4 targ 1 va80 _p1_\nendm";
    }
};

using VillageFixture = ExportPageFixture<VillageInstalled>;

// A right click on the row of the list, and the entry of the context menu it opens chosen as a
// user would: once the menu is on screen, the entry is run and the menu closed.
void ChooseFromRowMenu(wxListView& list, long row, const wxString& entry)
{
    // Climbs to the page, because the menu event is caught there. A failed assertion here leaves
    // this helper alone; the calling test goes on.
    wxWindow* page = list.GetParent();
    while (page && !dynamic_cast<ExportPanel*>(page))
        page = page->GetParent();
    ASSERT_TRUE(page);
    struct Choice
    {
        // The menu is gone once the right click's handling has returned.
        bool menuOpen = true;
        bool queued = false;
        bool chosen = false;
    };
    // Shared with the queued work, which may run after this function has returned.
    const auto choice = std::make_shared<Choice>();
    const auto choose = [choice, entry](wxMenuEvent& event)
    {
        // Passed on, so that other handlers of the event still see it.
        event.Skip();
        wxMenu* menu = event.GetMenu();
        // Queues the choice once, however many menu events arrive while the menu is up.
        if (!menu || choice->queued)
            return;
        choice->queued = true;
        // Put off until the menu's own event loop runs; at the time of this event the menu is
        // still being opened.
        wxTheApp->CallAfter(
            [choice, menu, entry]
            {
                // Guards the menu pointer, which must not be used once the right click has been
                // handled.
                if (!choice->menuOpen)
                    return;
                const int id = menu->FindItem(entry);
                if (id != wxNOT_FOUND)
                    menu->SendEvent(id);
                choice->chosen = id != wxNOT_FOUND;
                // Closes the menu even when the entry was not found. The popup does not return
                // while it is open, so the test would hang here instead of failing.
                gtk_menu_popdown(GTK_MENU(menu->m_menu));
            });
    };
    page->Bind(wxEVT_MENU_OPEN, choose);
    wxListEvent click(wxEVT_LIST_ITEM_RIGHT_CLICK, list.GetId());
    click.SetEventObject(&list);
    click.m_itemIndex = row;
    // Does not return until the menu has been closed by the work queued above.
    list.GetEventHandler()->ProcessEvent(click);
    choice->menuOpen = false;
    // Has to be given the same functor object as Bind, which is why the handler has a name.
    page->Unbind(wxEVT_MENU_OPEN, choose);
    EXPECT_TRUE(choice->chosen) << "\"" << entry << "\" was not chosen from the menu";
}

} // namespace

TEST_P(VillageFixture, a_male_egg_is_laid_in_the_nestery_after_asking_to_patch_the_cot)
{
    ConnectionManager& manager = *ConnectionManager::Instance();
    // Found at start-up: the page then opens no connection of its own.
    ASSERT_TRUE(RunEventsUntil([&] { return manager.IsConnected(3); }));
    OpenAndConnect(Genome3("Alpha.gen"));
    // From here on the game tells its name. This matters to the late arrival, which had no answer
    // until now.
    game->AnswerName(true);
    ExportPanelTesting::Choose(Page(), 1, 0);
    const auto namesAsked = [this] { return std::ranges::count(game->Sent(), std::string("outs gnam")); };
    // Taken before Forget empties the record, so that the row with a known name can show that it
    // was not asked at any time.
    const auto namesAskedBefore = namesAsked();
    game->Forget();
    // One answer for one question. The name must be known by then, because the cot patch is for
    // the nestery games alone.
    prompt.Answer(PromptAnswer::Yes);
    Press(7501);
    // A late name has to be asked exactly once more by the press; a known name is asked neither
    // before it nor by it.
    if (GetParam().nameLate)
        EXPECT_EQ(namesAsked(), 1) << "a name the game did not give is asked again";
    else
        EXPECT_EQ(namesAskedBefore + namesAsked(), 0) << "the game gave its name as it was found";

    EXPECT_EQ(ExportPanelTesting::Busy(Page()), "Egg laid in the nestery basket.");
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Patch the Cot?");
    const std::vector<std::string> sent = game->Sent();
    ASSERT_FALSE(sent.empty());
    // The egg is the last script, after the reading and patching of the cot.
    EXPECT_TRUE(sent.back().starts_with("inst\n")) << sent.back();
    // The male sex chosen above travels in ov90, which is what the cot patch is there to take up.
    EXPECT_NE(sent.back().find("setv ov90 1\n"), std::string::npos) << "the egg carries its sex";
    EXPECT_EQ(sent.back().find("new: simp 3 4 1 \"eggs\""), std::string::npos) << "no Docking Station egg";
}

INSTANTIATE_TEST_SUITE_P(Arrivals, VillageFixture,
                         testing::Values(VillageArrival{"found_at_start_up", false},
                                         VillageArrival{"name_failing_at_connection_then_answered", true}),
                         [](const testing::TestParamInfo<VillageArrival>& info) { return info.param.row; });

TEST_F(ExportFixture, the_page_without_a_genome_offers_no_egg_pictures_and_names_the_game_it_waits_for)
{
    ExportPanel& page = Page();
    EXPECT_EQ(ChoiceControlUtils::GetString(ExportPanelTesting::EggGraphics(page), 0), "No genome loaded");
    EXPECT_TRUE(ExportPanelTesting::ReconnectEnabled(page));
    // The search for a game may already be under way or done, and the status then reads
    // differently, so the text is checked in the remaining case alone.
    if (!ExportPanelTesting::Connected(page) && !ConnectionManager::Instance()->IsConnecting(3))
    {
        EXPECT_EQ(ExportPanelTesting::Status(page), "Game not detected (Creatures 3 / Docking Station)");
    }
}

TEST_F(ExportFixture, laying_an_egg_in_docking_station_sends_the_script_and_removes_the_placed_genome)
{
    OpenAndConnect(Genome3("Alpha.gen"));
    ExportPanel& page = Page();
    game->Forget();
    // Repeats the connected notice by hand; what the page asks in return is recorded after the
    // Forget above.
    page.OnConnectionStateChanged(3, 2, "");
    EXPECT_FALSE(page.IsVillageFamilyGame());
    // The page goes by the name the game gave on connecting, and asks it nothing for it.
    EXPECT_EQ(std::ranges::count(game->Sent(), std::string("outs gnam")), 0);
    // Empties the record again, so that the scripts below come from the press alone.
    game->Forget();
    Press(7501);
    EXPECT_EQ(ExportPanelTesting::Busy(page), "Egg laid successfully");
    const std::vector<std::string> sent = game->Sent();
    // Other scripts may go out around the egg, so it is found by its opening.
    const auto egg =
        std::ranges::find_if(sent, [](const std::string& script) { return script.starts_with("inst\n"); });
    ASSERT_NE(egg, sent.end());
    EXPECT_TRUE(egg->starts_with("inst\nnew: simp 3 4 1 \"eggs\" 8 0 2000\n")) << *egg;
    // The egg loads the genome under the name placed for it: "bk_" and the file's name without its
    // ending, so Alpha.gen gives bk_Alpha.
    EXPECT_NE(egg->find("gene load targ 1 \"bk_Alpha\"\n"), std::string::npos);
    // Nothing is left in the genetics folder: the genome placed there for the egg is taken away
    // once the script has run.
    EXPECT_TRUE(FolderEntryNames(genetics.Path()).empty());
    EXPECT_TRUE(ExportPanelTesting::Status(page).EndsWith(" (TCP port 20001)"))
        << ExportPanelTesting::Status(page);
}

TEST_F(ExportFixture, a_nestery_game_offers_its_own_egg_pictures)
{
    // Here the name ends in a line feed, and in the next test it does not; the game has to be
    // recognised either way.
    ConnectAs("Creatures Village\n");
    OpenAndConnect(Genome3("Alpha.gen"));
    // The nestery lists its own five egg pictures.
    EXPECT_EQ(ChoiceControlUtils::GetString(ExportPanelTesting::EggGraphics(Page()), 0), "Random");
    EXPECT_TRUE(Page().IsVillageFamilyGame());
}

// The nestery takes Norn eggs only; the disabled button alone tells it.
TEST_F(ExportFixture, a_grendel_egg_for_a_nestery_game_only_disables_lay_egg)
{
    ConnectAs("Creatures Village");
    Genome grendel;
    grendel.SetGameVersion(C3());
    // The gene is changed through a cast while this pointer still owns it, and is handed to the
    // genome afterwards.
    std::unique_ptr<Gene> genus = CreateGene(2, 1);
    dynamic_cast<GenusGene&>(*genus).SetGenus(1);
    grendel.AddGene(std::move(genus));
    const std::string path = folder.File("grendel.gen");
    WriteGenomeFile(path, grendel);
    OpenAndConnect(path);
    // Noted before the press, so the test can show that the text has not changed.
    const wxString busy = ExportPanelTesting::Busy(Page());
    game->Forget();
    // Pressed all the same: the press must leave no message, no script and no genome file behind.
    Press(7501);
    EXPECT_FALSE(Page().FindWindow(7501)->IsEnabled());
    EXPECT_EQ(ExportPanelTesting::Busy(Page()), busy);
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_TRUE(game->Sent().empty());
    EXPECT_TRUE(FolderEntryNames(genetics.Path()).empty());
}

// The engine's reply to the creature script tells the nestery's full selector bubbles; only a game
// of the Creatures Village family says so.
TEST_F(ExportFixture, a_creature_made_in_the_later_engine_reports_by_the_game_and_its_reply)
{
    Open(Genome3("Alpha.gen"));
    // Both replies are tried with both kinds of game. "no bubble" changes the text in one of the
    // four rows, and an empty reply means success in either game.
    const struct
    {
        const char* game;
        const char* reply;
        const char* busy;
    } rows[] = {
        {"Docking Station", "", "Creature created successfully"},
        {"Docking Station", "no bubble", "Creature created successfully"},
        {"Creatures Village", "no bubble", "Creature created but all selector bubbles are in use."},
        {"Creatures Village", "", "Creature created successfully"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::string(row.game) + " replying \"" + row.reply + "\"");
        ConnectAs(row.game);
        ASSERT_TRUE(RunEventsUntil([this] { return ExportPanelTesting::Connected(Page()); }));
        // The key is the opening of the creature script and not its whole text. Each row
        // overwrites the reply of the row before, including with an empty one.
        game->replies["inst\n"] = row.reply;
        game->Forget();
        Press(7502);
        EXPECT_EQ(ExportPanelTesting::Busy(Page()), row.busy);
        const std::vector<std::string> sent = game->Sent();
        ASSERT_FALSE(sent.empty());
        // The last script is the creature; the name of a connecting game or other questions may
        // come before it.
        EXPECT_NE(sent.back().find("new: crea 4 pntr 1 "), std::string::npos) << sent.back();
        EXPECT_TRUE(FolderEntryNames(genetics.Path()).empty()) << "the placed genome is removed";
    }
}

TEST_F(ExportFixture, a_nestery_whose_cot_carries_the_patch_is_not_asked_again)
{
    ConnectAs("Creatures Village");
    // Both scripts as a patched cot gives them, one with the ov90 line and the other with the _p2_
    // mark, and each on a single line.
    game->replies["outs sorc 2 14 6 5"] = "inst seta va16 targ setv va17 ov90 endm";
    game->replies["outs sorc 2 3 11 256"] = "inst setv va80 _p2_ endm";
    OpenAndConnect(Genome3("Alpha.gen"));
    ExportPanelTesting::Choose(Page(), 1, 0);
    game->Forget();
    Press(7501);
    EXPECT_EQ(ExportPanelTesting::Busy(Page()), "Egg laid in the nestery basket.");
    const std::vector<std::string> sent = game->Sent();
    // Two readings and the egg. A patch would have added scripts of its own between them, and a
    // question would have shown in the messages.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], "outs sorc 2 14 6 5");
    EXPECT_EQ(sent[1], "outs sorc 2 3 11 256");
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(ExportFixture, a_chosen_variant_patches_the_egg_hatching_scripts_after_asking)
{
    // The one hatching script that the game can give. It ends its creature line with a 0, which is
    // the part the patch replaces.
    game->replies["outs sorc 3 4 0 1000\n"] = "scrp 3 4 0 1000\ninst\nnewc 4 targ 1 ov01 0\nendm\n";
    OpenAndConnect(Genome3("Alpha.gen"));
    // The fourth entry of the variants, index 3; that number reappears in the egg's script below.
    ExportPanelTesting::Choose(Page(), 0, 3);
    game->Forget();
    // The answers are taken in the order in which the page asks: first the permission to patch,
    // then the two notices.
    prompt.Answer(PromptAnswer::Yes);
    // The other two scripts cannot be read; each says so and the egg is laid all the same.
    prompt.Answer(PromptAnswer::Ok);
    prompt.Answer(PromptAnswer::Ok);
    Press(7501);
    EXPECT_EQ(ExportPanelTesting::Busy(Page()), "Egg laid successfully");
    const std::vector<std::string> sent = game->Sent();
    // The script sent back: "newc 4 targ 1 ov01 0" is broken after newc 4, the 0 has become the
    // name variable bk_variant, and the closing endm is gone.
    EXPECT_NE(std::ranges::find(sent, "scrp 3 4 0 1000\ninst\nnewc 4\ntarg 1 ov01 name \"bk_variant\""),
              sent.end());
    // One question and two notices; the egg is still laid although two of the scripts could not be
    // patched.
    ASSERT_EQ(prompt.messages.size(), 3u);
    EXPECT_EQ(prompt.messages[0].caption, "Modify Egg Scripts?");
    EXPECT_EQ(prompt.messages[1].text, "Could not read norn egg timer script 3 4 1 9");
    // The egg carries the chosen variant 3 under the name that the patched script reads.
    EXPECT_NE(sent.back().find("setv name \"bk_variant\" 3\n"), std::string::npos);
}

// The creature is the one the user picked in the game: the button removes it without a question.
TEST_F(ExportFixture, removing_the_selected_creature_sends_the_two_lines_whatever_the_headstone_says)
{
    OpenAndConnect(Genome3("Alpha.gen"));
    ExportPanel& page = Page();
    // The result is not needed. Calling it before the first Forget keeps any question it puts to
    // the game out of the records compared below.
    page.IsVillageFamilyGame();
    auto& remove = dynamic_cast<wxButton&>(*page.FindWindow(7504));
    for (const bool headstone : {false, true})
    {
        SCOPED_TRACE(headstone ? "with a headstone" : "without a headstone");
        // Set without an event, so the box changes for this press while no handler is told of it.
        ExportPanelTesting::AddHeadstoneBox(page)->SetValue(headstone);
        game->Forget();
        ClickButton(remove);
        EXPECT_TRUE(prompt.messages.empty());
        EXPECT_EQ(game->Sent(), std::vector<std::string>{"targ norn\nkill targ"});
        EXPECT_EQ(ExportPanelTesting::Busy(page), "Selected creature removed");
    }
    // Whatever the engine answers is shown in place of the success.
    game->replies["targ norn"] = "No creature is selected";
    ClickButton(remove);
    EXPECT_EQ(ExportPanelTesting::Busy(page), "No creature is selected");
}

namespace
{

// A genome of the generation whose only Genus gene has the genus (0 Norn, 1 Grendel).
void WriteGenusGenome(const std::string& path, const GameVersion* version, int genus)
{
    Genome genome;
    genome.SetGameVersion(version);
    std::unique_ptr<Gene> gene = CreateGene(2, 1);
    // The gene made for type 2 and subtype 1 is the Genus gene; the cast to a reference throws if
    // it is not.
    dynamic_cast<GenusGene&>(*gene).SetGenus(static_cast<std::uint8_t>(genus));
    genome.AddGene(std::move(gene));
    WriteGenomeFile(path, genome);
}

// A click on the check box as the toolkit reports one.
void ClickCheckBox(wxCheckBox& box)
{
    // Lets the toolkit toggle the box and report it, so the page's handler runs. SetValue would
    // change the box without an event.
    gtk_button_clicked(GTK_BUTTON(box.GetHandle()));
}

// The text typed key by key into the field of the page, as the display delivers the keys to its
// window: the page is brought up, as by a click on its tab, and the field given the focus.
void TypeInto(wxTextCtrl& field, const std::string& text)
{
    wxWindow* page = field.GetParent();
    while (page && !dynamic_cast<ExportPanel*>(page))
        page = page->GetParent();
    ASSERT_TRUE(page);
    auto* notebook = dynamic_cast<wxNotebook*>(page->GetParent());
    ASSERT_TRUE(notebook);
    // The field can take the focus when its page is the one shown, so the page is selected first.
    notebook->SetSelection(notebook->FindPage(page));
    field.SetFocus();
    // Without the focus the keys would go elsewhere and the field's text would say nothing about
    // its limits.
    ASSERT_TRUE(gtk_widget_is_focus(field.GetHandle()));
    // Typed after what it holds, as after a click at its end.
    field.SetInsertionPointEnd();
    // One key for each byte, so the text has to be plain ASCII.
    for (const char letter : text)
        PressKeyIn(*wxGetTopLevelParent(&field), static_cast<unsigned char>(letter));
}

} // namespace

// Only a Creatures 2 egg of another genus is offered as a Norn egg: the incubator there takes Norn
// eggs alone.
TEST_F(ExportFixture, lay_as_a_norn_egg_is_offered_for_a_creatures_2_egg_of_another_genus_only)
{
    // Each row differs from the first in the genus or in the generation, so either one alone must
    // be enough to hide the box.
    const struct
    {
        const char* what;
        const GameVersion* version;
        int genus;
        bool offered;
    } rows[] = {
        {"a Creatures 2 Grendel", C2(), 1, true},
        {"a Creatures 2 Norn", C2(), 0, false},
        {"a Creatures 1 Grendel", C1(), 1, false},
        {"a Creatures 3 Grendel", C3(), 1, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        const std::string path = folder.File(std::string(row.what) + ".gen");
        WriteGenusGenome(path, row.version, row.genus);
        Open(path);
        // Refreshed by hand, so that the box follows the genome just opened.
        Page().ForceRefresh();
        // IsShown reads the box's own flag and does not ask whether the page around it is visible.
        EXPECT_EQ(ExportPanelTesting::LayAsNornEggBox(Page())->IsShown(), row.offered);
    }
}

TEST_F(ExportFixture, the_parent_moniker_is_typed_only_for_a_birth_of_two_parents_and_holds_32_characters)
{
    Open(Genome3("Alpha.gen"));
    ExportPanel& page = Page();
    page.ForceRefresh();
    wxCheckBox& virgin = *ExportPanelTesting::VirginBirthBox(page);
    wxTextCtrl& parent = *ExportPanelTesting::ParentMonikerField(page);
    // The field's disabled state below means something because the box starts checked.
    ASSERT_TRUE(virgin.GetValue());
    EXPECT_FALSE(parent.IsEnabled());
    ClickCheckBox(virgin);
    EXPECT_FALSE(virgin.GetValue());
    EXPECT_TRUE(parent.IsEnabled()) << "a birth of two parents names the other";
    // Emptied, so the 32 characters counted below are all typed ones: 40 go in and the last 8 are
    // not taken.
    parent.Clear();
    TypeInto(parent, std::string(40, 'm'));
    EXPECT_EQ(parent.GetValue(), wxString(32, 'm'));
    ClickCheckBox(virgin);
    EXPECT_FALSE(parent.IsEnabled());
}

// A Creatures Village family game offers a headstone for a removed creature, and keeps names to 8
// characters: a longer one typed before the game came is cut.
TEST_F(ExportFixture, a_nestery_game_offers_the_headstone_and_cuts_the_name_to_eight)
{
    OpenAndConnect(Genome3("Alpha.gen"));
    ExportPanel& page = Page();
    EXPECT_FALSE(ExportPanelTesting::AddHeadstoneBox(page)->IsShown());
    wxTextCtrl& name = *ExportPanelTesting::NameField(page);
    ASSERT_TRUE(name.IsEnabled());
    // Ten characters fit as long as no nestery game is connected.
    TypeInto(name, "Abcdefghij");
    ASSERT_EQ(name.GetValue(), "Abcdefghij");

    ConnectAs("Creatures Village");
    ASSERT_TRUE(RunEventsUntil([&page] { return ExportPanelTesting::Connected(page); }));
    ASSERT_TRUE(page.IsVillageFamilyGame());
    wxCheckBox& headstone = *ExportPanelTesting::AddHeadstoneBox(page);
    EXPECT_TRUE(headstone.IsShown());
    // The ten letters are cut after the eighth, when the kind of game becomes known and not when
    // the name is used.
    EXPECT_EQ(name.GetValue(), "Abcdefgh");
    TypeInto(name, "k");
    EXPECT_EQ(name.GetValue(), "Abcdefgh") << "no ninth character";

    // The choice is kept for the next run at once, and the removal raises the headstone.
    Preferences& preferences = *app.GetPreferences();
    // Kept to be put back at the end, because the click below writes the user's choice to the
    // settings.
    const bool before = preferences.addHeadstone;
    // Cleared without an event first, so that the click is sure to end in a checked box whatever
    // the settings held.
    headstone.SetValue(false);
    ClickCheckBox(headstone);
    ASSERT_TRUE(headstone.GetValue());
    EXPECT_TRUE(preferences.addHeadstone);
    // A restocking script that counts a population. The page reads it from the game to find out
    // which genus the removal has to deal with.
    const std::string restock = "doif totl 4 3 0 ge 4\n  stop\nendi\n";
    game->replies["outs sorc 2 14 6 5"] = restock;
    game->Forget();
    ClickButton(dynamic_cast<wxButton&>(*page.FindWindow(7504)));
    const std::vector<std::string> sent = game->Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], "outs sorc 2 14 6 5");
    // The expected text is built from the same reply with the same functions, so what is checked
    // is that the page passes on the headstone choice and the genus it found.
    EXPECT_EQ(sent[1], CreatureConnection::BuildRemoveCreatureScript(
                           true, CreatureConnection::FindPopulationCheckGenus(restock)));
    preferences.addHeadstone = before;
    preferences.Save();
}

// The egg agent needs no game: the button opens the dialog with the genome's file name, or says a
// genome must be opened first.
TEST_F(ExportFixture, create_egg_agent_names_the_egg_after_the_genome_file_or_asks_for_a_genome)
{
    auto& button = dynamic_cast<wxButton&>(*Page().FindWindow(7503));
    // Answers the notice shown while no genome is open.
    prompt.Answer(PromptAnswer::Ok);
    ClickButton(button);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Information");
    EXPECT_EQ(prompt.messages[0].text, "Please open a genome before creating an egg.");
    EXPECT_EQ(prompt.messages[0].icon, PromptIcon::Information);

    Open(Genome3("Alpha.gen"));
    wxString offered;
    // Reads what the dialog offers and cancels it, so no agent is written. The local variable may
    // be captured by reference because the dialog is answered during the click below.
    prompt.AnswerDialog(
        [&offered](wxDialog& dialog)
        {
            offered = EggExportDialogTesting::EggName(dynamic_cast<EggExportDialog&>(dialog));
            return wxID_CANCEL;
        });
    ClickButton(button);
    EXPECT_TRUE(prompt.AllAnswersUsed());
    // The file name Alpha.gen without its ending.
    EXPECT_EQ(offered, "Alpha");
    // Still the one notice from before; the second click showed none.
    EXPECT_EQ(prompt.messages.size(), 1u);
}

TEST_F(ExportFixture, a_creature_made_in_creatures_2_keeps_its_genome_file)
{
    // Makes the scripted game answer as game 2, to match the generation of the genome written
    // below.
    game->connectedGame = 2;
    const std::string path = folder.File("Alpha.gen");
    WriteGenomeFile(path, C2());
    OpenAndConnect(path);
    ASSERT_EQ(Page().GetGameType(), 2);
    game->Forget();
    Press(7502);
    EXPECT_EQ(ExportPanelTesting::Busy(Page()), "Creature created successfully");
    // The whole script on a single line, with the genome named by its token 9EJY.
    EXPECT_EQ(game->Sent(),
              std::vector<std::string>{"inst new: crea tokn 9EJY 0 drea 100 mcrt 4900 800 dde: live "
                                       "evnt targ slim setv grav 1 setv norn targ endm"});
    // Unlike in the later engine, the file stays, and its name is the token that the script gave
    // the game.
    EXPECT_EQ(FolderEntryNames(genetics.Path()), std::vector<std::string>{"9EJY.gen"});
}

TEST_F(ExportFixture, auto_scripts_are_kept_in_the_settings_and_show_their_last_result)
{
    OpenAndConnect(Genome3("Alpha.gen"));
    ExportPanel& page = Page();
    wxListView* list = ExportPanelTesting::AutoScripts(page);
    // The settings of the test run may hold the scripts of earlier tests.
    const long first = list->GetItemCount();
    for (const char* name : {"one", "two", "three"})
    {
        // Two dialogs follow each press, the first for the name and the second for the script;
        // "one" gets the script "outv one".
        for (const std::string& text : {std::string(name), std::string("outv ") + name})
            prompt.AnswerDialog(
                [text](wxDialog& dialog)
                {
                    dynamic_cast<wxTextEntryDialog&>(dialog).SetValue(wxString::FromUTF8(text));
                    return wxID_OK;
                });
        Press(7506);
    }
    game->Forget();
    ASSERT_EQ(list->GetItemCount(), first + 3);
    // Removes the row named "two", so "three" moves up into its place.
    list->Select(first + 1);
    Press(7507);
    Preferences& preferences = *app.GetPreferences();
    // The settings follow the list: three were added and one was removed.
    ASSERT_EQ(preferences.autoScripts.size(), static_cast<std::size_t>(first + 2));
    EXPECT_EQ(preferences.autoScripts.back().name, "three");
    EXPECT_EQ(preferences.autoScripts.back().script, "outv three");

    // The one script with a reply. The other is answered with nothing, for which the list shows
    // "Success".
    game->replies["outv one"] = "42";
    list->Select(first);
    Press(7508);
    EXPECT_EQ(list->GetItemText(first, 2), "42");
    // The list can hold several selected rows, and the press runs the selected ones; without this
    // the first script would be sent again.
    list->Select(first, false);
    list->Select(first + 1);
    Press(7508);
    EXPECT_EQ(list->GetItemText(first + 1, 2), "Success");
    EXPECT_EQ(game->Sent(), (std::vector<std::string>{"outv one", "outv three"}));

    // "Clear Result" empties the result of the row clicked alone.
    ChooseFromRowMenu(*list, first, "Clear Result");
    EXPECT_EQ(list->GetItemText(first, 2), "");
    EXPECT_EQ(list->GetItemText(first + 1, 2), "Success");
    // Emptied and saved, so that these scripts do not reach later tests through the settings.
    preferences.autoScripts.clear();
    preferences.Save();
}

TEST_F(ExportFixture, enter_in_the_one_shot_field_injects_its_script_as_the_button_does)
{
    OpenAndConnect(Genome3("Alpha.gen"));
    ExportPanel& page = Page();
    game->replies["outv 7"] = "7";
    struct KeyCase
    {
        const char* script;
        int key;
        // The message shown, none when the key passes on.
        const char* caption;
        const char* text;
        PromptIcon icon;
    };
    // An empty script is refused with an error, both Enter keys run a script, and a letter or the
    // tab key does not. "outv 8" has no reply of its own and so gives "Success".
    const KeyCase cases[] = {
        {"", WXK_RETURN, "Error", "Please enter a script to inject", PromptIcon::Error},
        {"outv 7", WXK_RETURN, "One Shot Script Result", "7", PromptIcon::Information},
        {"outv 7", WXK_NUMPAD_ENTER, "One Shot Script Result", "7", PromptIcon::Information},
        {"outv 8", WXK_NUMPAD_ENTER, "One Shot Script Result", "Success", PromptIcon::Information},
        {"outv 7", 'A', nullptr, nullptr, PromptIcon::Information},
        {"outv 7", WXK_TAB, nullptr, nullptr, PromptIcon::Information},
    };
    for (const KeyCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.script) + " key " + std::to_string(c.key));
        ExportPanelTesting::SetOneShotScript(page, c.script);
        game->Forget();
        prompt.messages.clear();
        // Queued for the rows that show a message alone; an answer left over would be taken by the
        // next row.
        if (c.caption)
            prompt.Answer(PromptAnswer::Ok);
        wxTextCtrl* field = ExportPanelTesting::OneShotField(page);
        // The hook event comes before the field's own key handling, which is where Enter can be
        // caught.
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = c.key;
        key.SetEventObject(field);
        field->GetEventHandler()->ProcessEvent(key);
        if (!c.caption)
        {
            EXPECT_TRUE(prompt.messages.empty());
            EXPECT_TRUE(game->Sent().empty());
            continue;
        }
        ASSERT_EQ(prompt.messages.size(), 1u);
        EXPECT_EQ(prompt.messages[0].caption, c.caption);
        EXPECT_EQ(prompt.messages[0].text, c.text);
        EXPECT_EQ(prompt.messages[0].icon, c.icon);
        // The empty script must not reach the game at all, while a full one is sent once and
        // unchanged.
        EXPECT_EQ(game->Sent(), *c.script ? std::vector<std::string>{c.script} : std::vector<std::string>{});
        EXPECT_EQ(field->GetValue(), c.script) << "the field keeps its text";
    }
}

TEST_F(ExportFixture, the_egg_agent_dialog_checks_its_inputs_and_writes_an_agent_with_the_genome)
{
    Open(Genome3("Alpha.gen"));
    Genome* genome = window->GetGenome();
    {
        // Opened without a file name, which brings up the dialog's own names for the egg and its
        // genetics.
        EggExportDialog dialog(window, genome, "");
        EXPECT_EQ(EggExportDialogTesting::EggName(dialog), "My Egg");
        EXPECT_EQ(EggExportDialogTesting::GeneticsName(dialog), "brannock_egg");

        // Three bytes are too few for a genome, so the chosen father has to be refused when it is
        // read.
        WriteFileBytes(folder.Path() / "short.gen", {'d', 'n', 'a'});
        prompt.AnswerFile(wxString::FromUTF8(folder.File("short.gen")));
        prompt.Answer(PromptAnswer::Ok);
        EggExportDialogTesting::ChooseFather(dialog);
        // Checked first, because back() on an empty list is undefined.
        ASSERT_FALSE(prompt.messages.empty());
        EXPECT_EQ(prompt.messages.back().text, "Could not read the selected genome file.");

        // Blanks count as no name.
        EggExportDialogTesting::SetEggName(dialog, "   ");
        prompt.Answer(PromptAnswer::Ok);
        EggExportDialogTesting::Save(dialog);
        EXPECT_EQ(prompt.messages.back().text, "Please enter an egg name.");
    }
    EggExportDialog dialog(window, genome, "Alpha");
    const std::string agent = folder.File("Alpha.agents");
    prompt.AnswerFile(wxString::FromUTF8(agent));
    prompt.Answer(PromptAnswer::Ok);
    EggExportDialogTesting::Save(dialog);
    EXPECT_TRUE(prompt.messages.back().text.StartsWith("Egg agent created successfully:\n"));
    std::string error;
    ByteVector stored;
    // The agent holds the genome under its file name, and unpacked it must match the open genome
    // byte for byte.
    ASSERT_TRUE(ReadAgentsFileChunk(error, agent, "Alpha.gen", stored)) << error;
    EXPECT_EQ(stored, SerializeGenomeDNA(*genome));
}

namespace
{

// The dialog's Save... button, pressed as the user presses it.
int PressSave(EggExportDialog& dialog)
{
    wxWindow* button = dialog.FindWindow(wxID_OK);
    wxCommandEvent press(wxEVT_BUTTON, wxID_OK);
    press.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(press);
    return dialog.GetReturnCode();
}

} // namespace

// A Creatures 1 genome laid as a Hatchery egg through the "Create Egg" dialog, with no folders of
// the game in the registry: only the egg's own folder is scanned for monikers in use.
TEST_F(MainWindowFixture, the_hatchery_egg_dialog_offers_its_file_name_and_writes_the_egg)
{
    // Declared before the hook, so it is destroyed after it and the hook does not point to a
    // registry that is gone.
    InMemoryUserRegistry registry;
    const ScopedTestingHook noGameFolders(SetUserRegistryForTesting, &registry);
    Open(Genome1("my norn.gen"));
    Genome* genome = window->GetGenome();
    // The bytes that every egg written below has to carry as its mother's genome.
    const ByteVector dna = SerializeGenomeDNA(*genome);
    {
        // A genome without a file name offers egg.egg; a cancel leaves the dialog open.
        EggExportDialog dialog(window, genome, "");
        // An empty path stands for a cancelled file dialog.
        prompt.AnswerFile("");
        EXPECT_NE(PressSave(dialog), wxID_OK);
        ASSERT_EQ(prompt.fileChoices.size(), 1u);
        const FileChoice& offered = prompt.fileChoices[0];
        EXPECT_EQ(offered.message, "Save Egg");
        EXPECT_EQ(offered.fileName, "egg.egg");
        EXPECT_EQ(offered.folder, "");
        EXPECT_EQ(offered.wildcard, "Egg files (*.egg)|*.egg");
        EXPECT_TRUE(offered.save);
        EXPECT_TRUE(prompt.messages.empty());
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "egg.egg"));
    }

    // Through the File menu. Saving over the first egg keeps its moniker, as the target is left out
    // of the scan; another file of the folder takes another.
    const struct
    {
        const char* file;
        int sexSelection;
        int sex;
        int image;
        const char* description;
        bool firstMoniker;
    } rows[] = {
        {"first.egg", 1, 1, 5, "A test egg", true},
        {"first.egg", -1, 0, 16, "", true},
        {"second.egg", 2, 2, 0, "Another", false},
    };
    std::string firstMoniker;
    for (const auto& row : rows)
    {
        const std::string egg = folder.File(row.file);
        int closedWith = wxID_NONE;
        // Runs while the menu command has the dialog open: it fills in the inputs, presses Save
        // and reports how the dialog closed. The file and message answers below are used up inside
        // that press.
        prompt.AnswerDialog(
            [&](wxDialog& dialog)
            {
                auto& eggDialog = dynamic_cast<EggExportDialog&>(dialog);
                EggExportDialogTesting::SetHatcheryInputs(eggDialog, row.sexSelection, row.image,
                                                          row.description);
                closedWith = PressSave(eggDialog);
                return closedWith;
            });
        prompt.AnswerFile(wxString::FromUTF8(egg));
        prompt.Answer(PromptAnswer::Ok);
        prompt.messages.clear();
        // Returns once the dialog and its messages are done, so the queue has to be full by now.
        RunCommand(*window, IdFileCreateEgg);
        EXPECT_EQ(closedWith, wxID_OK) << row.file;
        // Made from the genome's file name, my norn.gen, with the blank turned into an underscore;
        // the egg saved before has no influence on it.
        EXPECT_EQ(prompt.fileChoices.back().fileName, "my_norn.egg");
        ASSERT_EQ(prompt.messages.size(), 1u) << row.file;
        EXPECT_EQ(prompt.messages[0].caption, "Create Egg");
        EXPECT_EQ(prompt.messages[0].text, "Egg created successfully:\n" + wxString::FromUTF8(egg));
        EXPECT_EQ(prompt.messages[0].icon, PromptIcon::Information);

        // The egg is read back from the disk, so the checks cover what was stored and not what the
        // dialog held.
        EggFileInfo info;
        std::vector<std::string> labels;
        ASSERT_TRUE(ReadEggFileInfo(info, egg, labels)) << info.errorText;
        EXPECT_EQ(info.sex, row.sex) << row.file;
        EXPECT_EQ(info.hatcheryImage, row.image) << row.file;
        EXPECT_EQ(info.description, row.description) << row.file;
        EXPECT_FALSE(info.hasFather);
        ByteVector mother;
        ASSERT_TRUE(ReadEggMotherGenome(info, egg, mother)) << info.errorText;
        EXPECT_EQ(mother, dna) << row.file;
        ASSERT_EQ(info.motherMoniker.size(), 4u);
        // The first row sets the moniker that the later rows are compared with. The comparison of
        // the two truth values then demands the same one for the second row and a different one
        // for the third.
        if (firstMoniker.empty())
            firstMoniker = info.motherMoniker;
        EXPECT_EQ(info.motherMoniker == firstMoniker, row.firstMoniker)
            << row.file << " " << info.motherMoniker;
    }
    // Fails when a dialog that was expected did not come up.
    EXPECT_TRUE(prompt.AllAnswersUsed());
}

namespace
{

// A click of a dialog's button or check box, as the user gives it; a check box is toggled first.
void Click(wxControl& control)
{
    auto* box = dynamic_cast<wxCheckBox*>(&control);
    // Toggled before the event is sent, as a real click does, so that a handler finds the new
    // state in the box as well as in the event.
    if (box)
        box->SetValue(!box->GetValue());
    wxCommandEvent click(box ? wxEVT_CHECKBOX : wxEVT_BUTTON, control.GetId());
    click.SetEventObject(&control);
    click.SetInt(box && box->GetValue() ? 1 : 0);
    control.GetEventHandler()->ProcessEvent(click);
}

void ChooseFromDropDown(wxControl& control, int index)
{
    ChoiceControlUtils::SetSelection(&control, index);
    // The drop-down may be built as a choice or as a combo box, and each reports a selection with
    // its own event type.
    wxCommandEvent choice(dynamic_cast<wxChoice*>(&control) ? wxEVT_CHOICE : wxEVT_COMBOBOX, control.GetId());
    choice.SetEventObject(&control);
    choice.SetInt(index);
    control.GetEventHandler()->ProcessEvent(choice);
}

// The value of a text tag of an egg agent's "EGGS" block, which is stored uncompressed: the tag's
// name and value follow each other, each after its length; empty when the agent has no such tag.
std::string EggTextTag(const std::string& agent, const std::string& name)
{
    const ByteVector bytes = ReadFileBytes(agent);
    const std::string file(bytes.begin(), bytes.end());
    const auto withLength = [](const std::string& text)
    {
        // The length takes four bytes, lowest first. "Egg Animation String" has 20 characters, so
        // it is preceded by the bytes 20, 0, 0, 0.
        std::string prefixed(4, '\0');
        for (std::size_t i = 0; i < 4; ++i)
            prefixed[i] = static_cast<char>((text.size() >> (8 * i)) & 0xFF);
        return prefixed + text;
    };
    // Searching for the name with its length in front avoids a hit inside a longer text that
    // happens to contain the name.
    const std::size_t at = file.find(withLength(name));
    if (at == std::string::npos)
        return {};
    // The value's own length follows the name. For a name of 20 characters it starts 24 bytes
    // after the hit, and the value's text starts 28 bytes after it.
    const std::size_t value = at + 4 + name.size();
    std::size_t length = 0;
    // Each byte goes through unsigned char; a plain char above 127 could be negative and would
    // fill the upper bits of the length.
    for (std::size_t i = 0; i < 4; ++i)
        length |= static_cast<std::size_t>(static_cast<unsigned char>(file[value + i])) << (8 * i);
    return file.substr(value + 4, length);
}

} // namespace

// What the egg agent dialog passes on: the file names it derives from its boxes, the animation
// frame, and the father only while the crossover box is checked.
TEST_F(ExportFixture, the_egg_agent_dialog_names_the_files_and_passes_the_father_only_when_crossing)
{
    Open(Genome3("Alpha.gen"));
    Genome* genome = window->GetGenome();
    // A folder of its own, so that the father can have the same file name as the mother without
    // overwriting her.
    TempFolder fathers;
    const std::string father = fathers.File("Alpha.gen");
    WriteGenomeFile(father, C3(), 2);
    const struct
    {
        const char* label;
        const char* eggName;
        const char* geneticsName;
        const char* animation;
        bool chooseFather;
        bool uncheckAfterChoosing;
        const char* offeredFile;
        std::vector<std::string> genomeBlocks;
        const char* fatherTag;
        const char* animationTag;
    } rows[] = {
        {"father named as the mother",
         "Alpha",
         "Alpha",
         "0",
         true,
         false,
         "Alpha.agents",
         {"Alpha.gen", "Alpha_father.gen"},
         "Alpha_father",
         "0"},
        {"typed ending dropped",
         "My Egg",
         "norn.alpha",
         "8",
         false,
         false,
         "My_Egg.agents",
         {"norn.gen"},
         "",
         "8"},
        {"empty animation frame",
         "Alpha",
         "Alpha",
         "  ",
         false,
         false,
         "Alpha.agents",
         {"Alpha.gen"},
         "",
         "0"},
        {"crossover unchecked after a father",
         "Alpha",
         "Alpha",
         "0",
         true,
         true,
         "Alpha.agents",
         {"Alpha.gen"},
         "",
         "0"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.label);
        // Cleared for each row, since the offered file name is read from the last dialog recorded.
        prompt.messages.clear();
        prompt.fileChoices.clear();
        EggExportDialog dialog(window, genome, "Alpha");
        EggExportDialogTesting::SetEggName(dialog, row.eggName);
        EggExportDialogTesting::GeneticsNameBox(dialog)->SetValue(row.geneticsName);
        EggExportDialogTesting::AnimationBox(dialog)->SetValue(row.animation);
        if (row.chooseFather)
        {
            // The box is checked before the father is chosen, as crossing is what makes him count.
            Click(*EggExportDialogTesting::CrossoverBox(dialog));
            prompt.AnswerFile(wxString::FromUTF8(father));
            Click(*EggExportDialogTesting::FatherButton(dialog));
            if (row.uncheckAfterChoosing)
                Click(*EggExportDialogTesting::CrossoverBox(dialog));
        }
        const std::string agent = folder.File(std::string(row.label) + ".agents");
        prompt.AnswerFile(wxString::FromUTF8(agent));
        // The text given here is what the message is expected to contain or begin with.
        prompt.Answer(PromptAnswer::Ok, "Egg agent created successfully");
        EXPECT_EQ(PressSave(dialog), wxID_OK);
        ASSERT_FALSE(prompt.fileChoices.empty());
        EXPECT_EQ(prompt.fileChoices.back().fileName, row.offeredFile);

        std::string error;
        std::vector<std::string> blocks;
        ASSERT_TRUE(ListAgentsFileChunks(error, agent, blocks)) << error;
        EXPECT_EQ(blocks, row.genomeBlocks);
        // An absent tag and an empty one both read as empty here, and either will do for an egg
        // without a father.
        EXPECT_EQ(EggTextTag(agent, "Father Genetics File"), row.fatherTag);
        EXPECT_EQ(EggTextTag(agent, "Egg Animation String"), row.animationTag);
    }
    EXPECT_TRUE(prompt.AllAnswersUsed());
}

TEST_F(ExportFixture, custom_egg_images_without_a_male_image_are_refused_even_with_a_female_one)
{
    Open(Genome3("Alpha.gen"));
    EggExportDialog dialog(window, window->GetGenome(), "Alpha");
    // Picks the option for the user's own images, which is what makes the male image necessary.
    ChooseFromDropDown(*EggExportDialogTesting::IconChoice(dialog), 1);
    const std::string image = folder.File("female.c16");
    // Just three bytes, as this test stops at the absent male image and not at the contents of the
    // female one.
    WriteFileBytes(image, {'C', '1', '6'});
    prompt.AnswerFile(wxString::FromUTF8(image));
    Click(*EggExportDialogTesting::FemaleImageButton(dialog));
    prompt.Answer(PromptAnswer::Ok, "Please choose a male egg image");
    EXPECT_NE(PressSave(dialog), wxID_OK);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Create Egg Agent");
    EXPECT_EQ(prompt.messages[0].text, "Please choose a male egg image, or pick a different icon option.");
    EXPECT_EQ(prompt.messages[0].icon, PromptIcon::Warning);
    // The one dialog recorded is that for the female image; the refusal comes before a target file
    // is asked for.
    EXPECT_EQ(prompt.fileChoices.size(), 1u) << "no file to save was asked for";
    EXPECT_TRUE(prompt.AllAnswersUsed());
}

TEST(ExportPanelWithoutConnection, says_the_connection_is_unavailable_and_cannot_reconnect)
{
    ScriptedPrompt prompt;
    StartedApp started({});
    // Taken down after the start and before the page is made, so the page finds no manager from
    // its first moment.
    ConnectionManager::Shutdown();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "export");
    auto* page = new ExportPanel(frame);
    EXPECT_EQ(ExportPanelTesting::Status(*page), "The game connection is unavailable.");
    EXPECT_FALSE(ExportPanelTesting::ReconnectEnabled(*page));
    // A script run without a manager gives a failure and the same text as the status, so callers
    // need no check of their own.
    const ScriptRunResult result = page->RunScript("outs gnam");
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.text, "The game connection is unavailable.");
    // Takes the page with it, as the frame owns its children.
    frame->Destroy();
}

TEST_F(ExportOverTcpFixture, an_egg_laid_over_the_tcp_script_port_reaches_the_engine_whole)
{
    // If the port could not be opened, the later checks would fail for a reason that has nothing
    // to do with the page.
    ASSERT_TRUE(engine.Listening());
    OpenAndConnect(Genome3("Alpha.gen"));
    ExportPanel& page = Page();
    Press(7501);
    EXPECT_EQ(ExportPanelTesting::Busy(page), "Egg laid successfully");
    const std::vector<std::string> requests = engine.Requests();
    const auto egg =
        std::ranges::find_if(requests, [](const std::string& request)
                             { return request.starts_with("inst\nnew: simp 3 4 1 \"eggs\" 8 0 2000\n"); });
    ASSERT_NE(egg, requests.end());
    // The closing rscr line marks the end of a request on the port; finding it here shows that the
    // script was not cut short on the way.
    EXPECT_TRUE(egg->ends_with("\nrscr\n")) << *egg;
    EXPECT_NE(egg->find("gene load targ 1 \"bk_Alpha\"\n"), std::string::npos) << *egg;
    // The port is taken from the engine and not written out, as it need not be the one the
    // scripted game shows.
    EXPECT_TRUE(
        ExportPanelTesting::Status(page).EndsWith(" (TCP port " + std::to_string(engine.Port()) + ")"))
        << ExportPanelTesting::Status(page);
}

TEST_F(ExportOverTcpFixture, a_script_the_engine_refuses_in_band_is_reported_as_a_failure_with_its_text)
{
    ASSERT_TRUE(engine.Listening());
    OpenAndConnect(Genome3("Alpha.gen"));
    ExportPanel& page = Page();
    const std::string refusal = "### EXCEPTION: unknown command 'bogs'";
    // From now on the engine answers scripts with this text, which is its only sign of a refusal.
    AnswerScriptsWith(refusal);
    // The refusal comes as ordinary reply text without a number, so it is shown with the code -1.
    const wxString shown = wxString::FromUTF8("CAOS error -1: " + refusal);

    Press(7501);
    EXPECT_EQ(ExportPanelTesting::Busy(page), shown);

    ExportPanelTesting::SetOneShotScript(page, "bogs");
    prompt.Answer(PromptAnswer::Ok);
    // The same refusal by another road: the one shot script shows it in a message with the error
    // icon, and not in the page's status text.
    Press(7505);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "One Shot Script Result");
    EXPECT_EQ(prompt.messages[0].text, shown);
    EXPECT_EQ(prompt.messages[0].icon, PromptIcon::Error);
    // The engine is still there: a refused script is the script's failure, not the connection's.
    EXPECT_TRUE(ExportPanelTesting::Connected(page));
}

// Reconnect connects the page's game anew: the name the game gives as it connects is read again.
TEST_F(ExportFixture, reconnect_connects_the_game_anew)
{
    OpenAndConnect(Genome3("Alpha.gen"));
    ConnectionManager& manager = *ConnectionManager::Instance();
    // The manager keeps the name it was given on connecting, so the new one must not be known
    // until the page has connected again.
    game->Rename("Renamed Game");
    ASSERT_NE(manager.GetReportedGameName(3), "Renamed Game");
    auto* reconnect = dynamic_cast<wxButton*>(Page().FindWindow(7500));
    ASSERT_TRUE(reconnect);
    ClickButton(*reconnect);
    // Both are awaited: the old connection may still count as connected before the new name has
    // been read.
    EXPECT_TRUE(RunEventsUntil(
        [&] { return manager.IsConnected(3) && manager.GetReportedGameName(3) == "Renamed Game"; }));
}

// A script's row menu renames it and edits its script, both kept in the settings, and shows or
// copies its last result; a double click runs it, and the pointer over its result shows it whole.
TEST_F(ExportFixture, a_script_row_is_renamed_edited_run_by_a_double_click_and_shows_its_result)
{
    OpenAndConnect(Genome3("Alpha.gen"));
    ExportPanel& page = Page();
    wxListView* list = ExportPanelTesting::AutoScripts(page);
    Preferences& preferences = *app.GetPreferences();
    // The new script goes to the end of the list, so the count before adding it is its row.
    const long row = list->GetItemCount();
    for (const char* text : {"one", "outv 1"})
        prompt.AnswerDialog(
            [text](wxDialog& dialog)
            {
                dynamic_cast<wxTextEntryDialog&>(dialog).SetValue(text);
                return wxID_OK;
            });
    Press(7506);
    ASSERT_EQ(list->GetItemCount(), row + 1);

    // Each dialog offers what it replaces.
    const auto replaceWith = [this](const wxString& text, const std::shared_ptr<wxString>& offered)
    {
        prompt.AnswerDialog(
            [text, offered](wxDialog& dialog)
            {
                auto& entry = dynamic_cast<wxTextEntryDialog&>(dialog);
                *offered = dialog.GetTitle() + "|" + entry.GetValue();
                entry.SetValue(text);
                return wxID_OK;
            });
    };
    const auto offered = std::make_shared<wxString>();
    // Queued before the menu entry is chosen, because the dialog opens and closes while the entry
    // is handled.
    replaceWith("first", offered);
    ChooseFromRowMenu(*list, row, "Change Name...");
    EXPECT_EQ(*offered, "Change Script Name|one");
    EXPECT_EQ(list->GetItemText(row, 0), "first");
    replaceWith("outv 2", offered);
    ChooseFromRowMenu(*list, row, "Edit Script...");
    EXPECT_EQ(*offered, "Edit Script|outv 1");
    EXPECT_EQ(list->GetItemText(row, 1), "outv 2");
    // Read from the settings and not from the list, so both changes must have been stored without
    // a further press.
    ASSERT_EQ(preferences.autoScripts.size(), static_cast<std::size_t>(row + 1));
    EXPECT_EQ(preferences.autoScripts.back().name, "first") << "kept at once";
    EXPECT_EQ(preferences.autoScripts.back().script, "outv 2") << "kept at once";

    game->replies["outv 2"] = "a reply of the game";
    game->Forget();
    list->Select(row);
    wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
    activated.SetEventObject(list);
    activated.m_itemIndex = row;
    list->GetEventHandler()->ProcessEvent(activated);
    // The edited script is sent, and sent once.
    EXPECT_EQ(game->Sent(), std::vector<std::string>{"outv 2"});
    EXPECT_EQ(list->GetItemText(row, 2), "a reply of the game");

    prompt.Answer(PromptAnswer::Ok, "a reply of the game");
    ChooseFromRowMenu(*list, row, "Show Result");
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Result for: first");
    EXPECT_EQ(prompt.messages[0].text, "a reply of the game");
    ChooseFromRowMenu(*list, row, "Copy Result");
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTextDataObject copied;
    const bool read = wxTheClipboard->GetData(copied);
    // Closed before the result is asserted, so that a failed read does not leave the clipboard
    // open.
    wxTheClipboard->Close();
    ASSERT_TRUE(read);
    EXPECT_EQ(copied.GetText(), "a reply of the game");

    // The page shown, its list on the screen under the pointer.
    window->SetSize(window->FromDIP(wxSize(1100, 760)));
    window->Show();
    window->Raise();
    wxNotebook* notebook = window->GetNotebook();
    // Finds the page's place in the notebook by comparing pointers, since the selection is made by
    // index.
    for (std::size_t index = 0; index < notebook->GetPageCount(); ++index)
        if (notebook->GetPage(index) == &page)
            notebook->SetSelection(index);
    ASSERT_TRUE(RunEventsUntil([list] { return list->IsShownOnScreen(); }));
    // Scrolls first; the rectangles taken below would be out of place if the list moved
    // afterwards.
    list->EnsureVisible(row);
    wxRect name;
    wxRect result;
    ASSERT_TRUE(list->GetSubItemRect(row, 0, name));
    ASSERT_TRUE(list->GetSubItemRect(row, 2, result));
    const auto tip = [list] { return list->GetToolTip() ? list->GetToolTip()->GetTip() : wxString(); };
    // Moves the real pointer, so the tip has to come from the toolkit's own motion events. This is
    // why the window has to be on the screen.
    wxUIActionSimulator simulator;
    const auto moveTo = [&simulator, list](const wxRect& cell)
    {
        // Four pixels into the cell and halfway down, in screen coordinates.
        const wxPoint point = list->ClientToScreen(wxPoint(cell.x + 4, cell.y + cell.height / 2));
        simulator.MouseMove(point);
        return RunEventsUntil([point] { return wxGetMousePosition() == point; });
    };
    // The result cell comes first, so that the empty tip over the name shows that a tip was
    // cleared and not that none had been set yet.
    ASSERT_TRUE(moveTo(result));
    EXPECT_TRUE(RunEventsUntil([&] { return tip() == "a reply of the game"; })) << tip();
    ASSERT_TRUE(moveTo(name));
    EXPECT_TRUE(RunEventsUntil([&] { return tip().empty(); })) << "no result shown over the name";
    // Leaves the settings without the scripts of this test.
    preferences.autoScripts.clear();
    preferences.Save();
}
