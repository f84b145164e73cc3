// The gene list's right-click menu and keys, driven as the user does: a right click on a row pops
// the menu up and an item of it is clicked; a key goes to the focused list through the display.
#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/textdlg.h>

#include <gdk/gdk.h>
#include <gdk/gdkkeysyms.h>

#include "io/GeneClipboard.h"
#include "model/GeneFactory.h"
#include "model/genes/ReceptorGene.h"
#include "support/DataFolders.h"
#include "support/MainWindowFixture.h"
#include "support/MemoryTextClipboard.h"
#include "support/WindowTesting.h"
#include "ui/dialogs/DialogLifetime.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/library/GeneLibraryWindow.h"
#include "ui/pages/GeneEditorPanel.h"
#include "undo/CommandHistory.h"

namespace
{

class GeneEditorPanelMenuTest : public MainWindowFixture
{
protected:
    // Genus, then receptors with IDs 1 and 5.
    GeneEditorPanel& OpenReceptors()
    {
        Genome genome;
        genome.SetGameVersion(C3());
        genome.AddGene(CreateGene(2, 1));
        for (int id : {1, 5})
        {
            auto gene = CreateGene(1, 0);
            gene->SetId(static_cast<std::uint8_t>(id));
            genome.AddGene(std::move(gene));
        }
        const std::string path = folder.File("receptors.gen");
        WriteGenomeFile(path, genome);
        Open(path);
        window->ShowGeneEditorPage();
        auto& page = *dynamic_cast<GeneEditorPanel*>(window->GetGeneList());
        page.RebuildGeneList(false);
        return page;
    }

    // A right click on the row and a click on the menu item of that label; the labels offered.
    std::vector<wxString> Choose(GeneEditorPanel& page, long row, const wxString& label)
    {
        wxListCtrl& list = *page.GetList();
        return ChooseFromMenuPoppedBy(
            page,
            [&list, row]
            {
                wxListEvent click(wxEVT_LIST_ITEM_RIGHT_CLICK, list.GetId());
                click.SetEventObject(&list);
                click.m_itemIndex = row;
                list.GetEventHandler()->ProcessEvent(click);
            },
            label);
    }

    // Answers the next text entry dialog with the text, noting its title.
    void AnswerText(const wxString& text, wxString& title)
    {
        prompt.AnswerDialog(
            [text, &title](wxDialog& dialog)
            {
                title = dialog.GetTitle();
                dynamic_cast<wxTextEntryDialog&>(dialog).SetValue(text);
                return static_cast<int>(wxID_OK);
            });
    }

    Genome& Shown() { return *window->GetGenome(); }
    CommandHistory& History() { return *window->GetCommandHistory(); }

    ScopedMemoryClipboard system;
};

int ChemicalOf(const Genome& genome, std::size_t position)
{
    return dynamic_cast<const ReceptorGene&>(*genome.GetGene(position)).GetChemical();
}

} // namespace

TEST_F(GeneEditorPanelMenuTest, f2_in_the_list_asks_for_the_new_name_and_renames_in_one_step)
{
    GeneEditorPanel& page = OpenReceptors();
    page.SelectGenes({2}, false);
    page.GetList()->SetFocus();
    if (!RunEventsUntil(
            [&page] { return wxWindow::FindFocus() && page.GetList()->IsDescendant(wxWindow::FindFocus()); }))
        GTEST_SKIP() << "the display gives no keyboard focus";
    wxString title;
    AnswerText("Salt sensor", title);
    PressKeyIn(*window, GDK_KEY_F2);
    EXPECT_TRUE(prompt.AllAnswersUsed());
    EXPECT_EQ(title, "Rename");
    EXPECT_EQ(page.GetGeneDisplayName(Shown().GetGene(2)), "Salt sensor");
    History().Undo();
    EXPECT_NE(page.GetGeneDisplayName(Shown().GetGene(2)), "Salt sensor");
}

// Each item acts on the row clicked, which the click selects.
TEST_F(GeneEditorPanelMenuTest, the_rows_menu_runs_each_gene_command_on_the_row_clicked)
{
    DataFolders folders;
    GeneEditorPanel& page = OpenReceptors();
    const std::uint64_t clickedKey = Shown().GetGene(2)->GetUniqueID();

    // Edit Gene opens the gene's own editor.
    Choose(page, 2, "Edit Gene");
    wxWindow* editor = window->GetGeneDialogs()->FindDialog(clickedKey);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(IsLiveTopLevelWindow(editor));
    window->GetGeneDialogs()->CloseAll();

    wxString title;
    AnswerText("9", title);
    Choose(page, 2, "Change ID...");
    EXPECT_EQ(title, "Change Gene ID");
    EXPECT_EQ(Shown().GetGene(2)->GetId(), 9);
    History().Undo();
    ASSERT_EQ(Shown().GetGene(2)->GetId(), 5);

    Choose(page, 2, "Copy Gene as Text");
    ASSERT_TRUE(system.clipboard.text.has_value());
    EXPECT_EQ(system.clipboard.text->rfind("#2: ReceptorGene - 0005 Receptor", 0), 0u)
        << *system.clipboard.text;
    EXPECT_FALSE(HasClipboardGenes());

    Choose(page, 1, "Copy Gene");
    ASSERT_TRUE(HasClipboardGenes());
    EXPECT_EQ(GetClipboardGenes().genes.size(), 1u);
    EXPECT_FALSE(History().CanUndo());

    Choose(page, 1, "Cut Gene");
    EXPECT_EQ(Shown().GetGeneCount(), 2u);
    EXPECT_EQ(Shown().GetGene(1)->GetUniqueID(), clickedKey);
    History().Undo();
    ASSERT_EQ(Shown().GetGeneCount(), 3u);

    // Add to Library opens the library and asks for the new snippet's name.
    wxString snippetTitle;
    prompt.AnswerDialog(
        [&snippetTitle](wxDialog& dialog)
        {
            snippetTitle = dialog.GetTitle();
            return static_cast<int>(wxID_CANCEL);
        });
    Choose(page, 1, "Add Gene to Library...");
    EXPECT_EQ(snippetTitle, "New Snippet");
    for (wxWindow* topLevel : wxTopLevelWindows)
        if (auto* library = dynamic_cast<GeneLibraryWindow*>(topLevel))
            library->Destroy();
    EXPECT_TRUE(prompt.AllAnswersUsed());
}

// The copied gene goes where the selected one was, with its ID, as one step.
TEST_F(GeneEditorPanelMenuTest, paste_and_replace_selected_puts_the_copy_in_the_selected_genes_place)
{
    GeneEditorPanel& page = OpenReceptors();
    Genome source;
    source.SetGameVersion(C3());
    auto copied = CreateGene(1, 0);
    copied->SetId(1);
    dynamic_cast<ReceptorGene&>(*copied).SetChemical(42);
    source.AddGene(std::move(copied));
    CopyGenesToClipboard({0}, &source, false);
    ASSERT_NE(ChemicalOf(Shown(), 2), 42);
    const std::uint64_t keptKey = Shown().GetGene(1)->GetUniqueID();

    const std::vector<wxString> offered = Choose(page, 2, "Paste and Replace Selected Gene");
    EXPECT_NE(std::find(offered.begin(), offered.end(), "Paste and Replace Selected Gene"), offered.end());
    ASSERT_EQ(Shown().GetGeneCount(), 3u);
    EXPECT_EQ(ChemicalOf(Shown(), 2), 42);
    EXPECT_EQ(Shown().GetGene(2)->GetId(), 5);
    EXPECT_EQ(Shown().GetGene(1)->GetUniqueID(), keptKey);
    EXPECT_EQ(History().GetUndoLabel(), "Undo Paste and Replace Selected Genes");
    History().Undo();
    EXPECT_NE(ChemicalOf(Shown(), 2), 42);
    EXPECT_FALSE(History().CanUndo());
}

// Keys pressed through the display with the focus in the list: Enter and Ctrl+Down are the list's
// own; Ctrl+C, Ctrl+X and Ctrl+A are the Edit menu's accelerators, which take the key first.
TEST_F(GeneEditorPanelMenuTest, the_lists_keys_open_copy_cut_select_and_move_through_the_display)
{
    GeneEditorPanel& page = OpenReceptors();
    page.GetList()->SetFocus();
    if (!RunEventsUntil(
            [&page] { return wxWindow::FindFocus() && page.GetList()->IsDescendant(wxWindow::FindFocus()); }))
        GTEST_SKIP() << "the display gives no keyboard focus";
    const std::uint64_t second = Shown().GetGene(2)->GetUniqueID();

    page.SelectGenes({2}, false);
    PressKeyIn(*window, GDK_KEY_Return);
    EXPECT_NE(window->GetGeneDialogs()->FindDialog(second), nullptr);
    window->GetGeneDialogs()->CloseAll();
    page.GetList()->SetFocus();
    ASSERT_TRUE(RunEventsUntil([&page] { return page.GetList()->IsDescendant(wxWindow::FindFocus()); }));

    PressKeyIn(*window, GDK_KEY_c, GDK_CONTROL_MASK);
    EXPECT_TRUE(HasClipboardGenes() && GetClipboardGenes().genes.size() == 1u);
    PressKeyIn(*window, GDK_KEY_x, GDK_CONTROL_MASK);
    EXPECT_EQ(Shown().GetGeneCount(), 2u);
    History().Undo();
    ASSERT_EQ(Shown().GetGeneCount(), 3u);

    PressKeyIn(*window, GDK_KEY_a, GDK_CONTROL_MASK);
    EXPECT_EQ(page.GetSelectedGeneIndices(), (std::vector<std::size_t>{0, 1, 2}));
    page.SelectGenes({1}, false);
    PressKeyIn(*window, GDK_KEY_Down, GDK_CONTROL_MASK);
    EXPECT_EQ(Shown().GetGene(2)->GetId(), 1);
    EXPECT_EQ(History().GetUndoLabel(), "Undo Move Gene 1.0.1");
}

// Mutate from the row's menu asks how to mutate the genes selected.
TEST_F(GeneEditorPanelMenuTest, mutate_gene_from_the_rows_menu_asks_the_mutation_settings)
{
    GeneEditorPanel& page = OpenReceptors();
    wxString title;
    prompt.AnswerDialog(
        [&title](wxDialog& dialog)
        {
            title = dialog.GetTitle();
            return static_cast<int>(wxID_CANCEL);
        });
    const std::vector<wxString> offered = Choose(page, 2, "Mutate Gene...");
    EXPECT_NE(std::find(offered.begin(), offered.end(), "Mutate Gene..."), offered.end());
    EXPECT_TRUE(prompt.AllAnswersUsed());
    EXPECT_FALSE(title.empty());
    EXPECT_FALSE(History().CanUndo());
}

// Paste from the row's menu asks where the copied gene goes; Cancel leaves the genome as it was.
TEST_F(GeneEditorPanelMenuTest, paste_gene_from_the_rows_menu_asks_where_the_copied_gene_goes)
{
    GeneEditorPanel& page = OpenReceptors();
    Genome source;
    source.SetGameVersion(C3());
    auto copied = CreateGene(1, 0);
    copied->SetId(7);
    source.AddGene(std::move(copied));
    CopyGenesToClipboard({0}, &source, false);
    wxString asked;
    prompt.AnswerDialog(
        [&asked](wxDialog& dialog)
        {
            asked = dialog.GetTitle();
            return static_cast<int>(wxID_CANCEL);
        });
    const std::vector<wxString> offered = Choose(page, 1, "Paste Gene");
    EXPECT_NE(std::find(offered.begin(), offered.end(), "Paste Gene"), offered.end());
    EXPECT_EQ(asked, "Choose Paste Location");
    EXPECT_EQ(Shown().GetGeneCount(), 3u);
    EXPECT_FALSE(History().CanUndo());
}
