// The buttons, row menus and double clicks of the chemicals, variables and neurology pages, clicked
// as a user does.
#include <filesystem>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dataview.h>
#include <wx/listctrl.h>
#include <wx/srchctrl.h>
#include <wx/textdlg.h>

#include "model/NeuronNamesRegistry.h"
#include "model/VersionNameData.h"
#include "support/DataFolders.h"
#include "support/MainWindowFixture.h"
#include "support/WindowTesting.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/pages/BiochemistryPanel.h"
#include "ui/pages/GeneEditorPanel.h"
#include "ui/pages/NeurologyPanel.h"
#include "ui/pages/VariablesPanel.h"

namespace fs = std::filesystem;

namespace
{

// A window on a fresh C3 genome, with private data folders and name records read anew.
class NamePageButtonsTest : public MainWindowFixture
{
protected:
    NamePageButtonsTest()
    {
        // The folders member is already in place when this body runs, so the reset store reads its
        // names from the private folders. It must happen before Open, which may already use them.
        VersionNameDataStore::Instance().Reset();
        const std::string path = folder.File("names.gen");
        WriteGenomeFile(path, C3());
        Open(path);
    }
    ~NamePageButtonsTest() override
    {
        // The store and the registry are shared by the whole process, so names left here would
        // reach the next test. The modified mark is cleared last, after the lobes have been
        // emptied.
        VersionNameDataStore::Instance().Reset();
        NeuronNamesRegistry& registry = NeuronNamesRegistry::Instance();
        for (const std::string& lobe : registry.GetNamedLobeIds(C3()))
            registry.SetLobeNeuronNames(C3(), lobe, {});
        registry.ClearModified(C3());
    }

    template <typename Page> Page& PageOf(PanelKind kind)
    {
        auto* page = dynamic_cast<Page*>(window->GetPage(kind));
        EXPECT_NE(page, nullptr);
        // Pages built on BasePanel are brought up to date here. A test that changes names after
        // this call has to refresh the page itself.
        if (auto* base = dynamic_cast<BasePanel*>(page))
            base->ForceRefresh();
        return *page;
    }

    // Answers the next text dialog with the text, noting its title.
    void Type(const wxString& text)
    {
        // The answer waits in a queue, so Type must come before the click that opens the dialog.
        // The text is captured by value because the handler runs after this call has returned.
        prompt.AnswerDialog(
            [this, text](wxDialog& dialog)
            {
                titles.push_back(dialog.GetTitle());
                // The cast to a reference throws if some other kind of dialog opens.
                dynamic_cast<wxTextEntryDialog&>(dialog).SetValue(text);
                return wxID_OK;
            });
    }

    static void Click(wxWindow& page, const wxString& label)
    {
        for (wxWindow* child : Descendants(&page))
            if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == label)
            {
                // Returning after the first match keeps a second button with the same label from
                // being clicked too.
                ClickButton(*button);
                return;
            }
        ADD_FAILURE() << "no button " << label;
    }

    static void Select(wxListCtrl& list, long row)
    {
        // The second argument is the mask of the state bits to change; the first gives their new
        // values.
        list.SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                          wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    }

    static void SendListEvent(wxListCtrl& list, wxEventType type, long row)
    {
        wxListEvent event(type, list.GetId());
        event.SetEventObject(&list);
        event.m_itemIndex = row;
        // ProcessEvent runs the handlers before it returns, so a test can check the result on the
        // next line.
        list.GetEventHandler()->ProcessEvent(event);
    }

    std::vector<wxString> titles;
    DataFolders folders;
};

} // namespace

// Each button acts on the selected chemical; Save writes the names and says so.
TEST_F(NamePageButtonsTest, the_chemical_buttons_rename_describe_delete_add_and_save)
{
    auto& page = PageOf<BiochemistryPanel>(PanelKind::Biochemistry);
    DarkModeListCtrl& list = *page.GetList();
    // The name is set after PageOf has refreshed the page, so the rows need another refresh to
    // show it.
    VersionNameDataStore::Instance().SetChemicalName(C3(), 5, "Starch");
    page.RefreshDisplay();
    Select(list, 5);

    Type("Glucose");
    Click(page, "Rename");
    EXPECT_EQ(page.GetCellText(5, 1), "Glucose");
    Type("a sugar");
    Click(page, "Edit Description");
    EXPECT_EQ(page.GetCellText(5, 2), "a sugar");
    prompt.Answer(PromptAnswer::Yes, "Are you sure you wish to delete 'Glucose'?");
    Click(page, "Delete");
    // A chemical without a name shows its number, so the cell falls back to "5".
    EXPECT_EQ(page.GetCellText(5, 1), "5");

    // Add Here fills the selected slot.
    Select(list, 7);
    // Adding asks twice, for a name and then a description; the empty text answers the second.
    Type("Fructose");
    Type("");
    Click(page, "Add Here");
    EXPECT_EQ(page.GetCellText(7, 1), "Fructose");

    prompt.Answer(PromptAnswer::Ok, "Save Complete");
    Click(page, "Save");
    ASSERT_FALSE(prompt.messages.empty());
    EXPECT_EQ(prompt.messages.back().caption, "Save Complete");
    EXPECT_FALSE(VersionNameDataStore::Instance().GetVersionData(C3()).chemicalsModified);
    EXPECT_TRUE(prompt.AllAnswersUsed());
    // Rename, Edit Description and the two questions of Add Here make four text dialogs. The
    // delete and save prompts are message boxes and note no title.
    EXPECT_EQ(titles.size(), 4u);
}

// Typing in the search box filters the rows once the typing settles.
TEST_F(NamePageButtonsTest, typing_in_a_name_pages_search_filters_its_rows_when_the_typing_settles)
{
    auto& page = PageOf<BiochemistryPanel>(PanelKind::Biochemistry);
    VersionNameDataStore::Instance().SetChemicalName(C3(), 5, "Zymase");
    page.RefreshDisplay();
    page.ToggleSearch();
    wxSearchCtrl* search = nullptr;
    for (wxWindow* child : Descendants(&page))
        if ((search = dynamic_cast<wxSearchCtrl*>(child)))
            break;
    ASSERT_NE(search, nullptr);
    // The full count first shows that the later drop to one row comes from the filter.
    ASSERT_EQ(page.GetRows().size(), 256u);
    // Lower case still finds "Zymase", so the match ignores case. The filter runs after a delay,
    // which is why the events are pumped until the row count changes.
    search->SetValue("zymase");
    EXPECT_TRUE(RunEventsUntil([&page] { return page.GetRows().size() == 1; })) << page.GetRows().size();
    EXPECT_EQ(page.GetRows(), std::vector<int>{5});
}

// The variables' row menu, a double click and the buttons rename and save.
TEST_F(NamePageButtonsTest, a_variables_row_menu_double_click_and_buttons_rename_and_save)
{
    auto& page = PageOf<VariablesPanel>(PanelKind::Variables);
    page.RefreshDisplay();
    wxListCtrl& list = *page.GetList();
    ASSERT_EQ(list.GetItemCount(), 16);

    Select(list, 2);
    Type("Fear");
    // The rename text is queued before the menu opens, because choosing Rename asks for it at
    // once. The empty entry in the list offered is the separator.
    const std::vector<wxString> offered = ChooseFromMenuPoppedBy(
        page, [&] { SendListEvent(list, wxEVT_LIST_ITEM_RIGHT_CLICK, 2); }, "Rename");
    EXPECT_EQ(offered, (std::vector<wxString>{"Rename", "", "Save Variable Names"}));
    EXPECT_EQ(list.GetItemText(2, 1), "Fear");

    Select(list, 3);
    Type("Hope");
    // An activated item is how the list control reports a double click.
    SendListEvent(list, wxEVT_LIST_ITEM_ACTIVATED, 3);
    EXPECT_EQ(list.GetItemText(3, 1), "Hope");
    Type("Joy");
    Click(page, "Rename");
    EXPECT_EQ(list.GetItemText(3, 1), "Joy");

    ChooseFromMenuPoppedBy(
        page, [&] { SendListEvent(list, wxEVT_LIST_ITEM_RIGHT_CLICK, 3); }, "Save Variable Names");
    EXPECT_TRUE(fs::exists(folders.User("C3", "VariableName.txt")));
    EXPECT_TRUE(prompt.messages.empty()) << "the menu's save says nothing";
    // One more rename follows the menu's save, so the button saves a new change. Unlike the menu,
    // the button reports success, and its answer is queued first.
    Type("Calm");
    Click(page, "Rename");
    prompt.Answer(PromptAnswer::Ok, "Variable names saved successfully.");
    Click(page, "Save");
    EXPECT_EQ(titles.size(), 4u);
    EXPECT_TRUE(prompt.AllAnswersUsed());
}

// The lobe chooser shows the lobe chosen; the buttons clear a neuron's name and save.
TEST_F(NamePageButtonsTest, neurologys_lobe_chooser_and_buttons_change_the_names_shown_and_save)
{
    // Two lobes get names so that there is one to switch to, whichever the page shows first.
    NeuronNamesRegistry::Instance().SetLobeNeuronNames(C3(), "verb", {{0, "Eat"}, {1, "Drink"}});
    NeuronNamesRegistry::Instance().SetLobeNeuronNames(C3(), "noun", {{0, "Toy"}});
    auto& page = PageOf<NeurologyPanel>(PanelKind::Neurology);
    page.PopulateLobes();
    wxControl* chooser = nullptr;
    // The chooser is found by its window id and used as a plain wxControl through
    // ChoiceControlUtils, so the test does not depend on its exact class.
    for (wxWindow* child : Descendants(&page))
        if (child->GetId() == 8131)
            chooser = dynamic_cast<wxControl*>(child);
    ASSERT_NE(chooser, nullptr);
    // The lobe not shown yet, and the name of its first neuron.
    const bool verbShown = page.GetCurrentLobe() == "verb";
    const wxString other = verbShown ? "noun" : "verb";
    int entry = wxNOT_FOUND;
    for (unsigned index = 0; index < ChoiceControlUtils::GetCount(chooser); ++index)
        if (ChoiceControlUtils::GetString(chooser, static_cast<int>(index)).Contains(other))
            entry = static_cast<int>(index);
    ASSERT_NE(entry, wxNOT_FOUND);
    ChoiceControlUtils::SetSelection(chooser, entry);
    // Setting the selection from code does not announce a user's choice, so the event is sent by
    // hand to make the page switch lobes.
    wxCommandEvent chosen(wxEVT_CHOICE, chooser->GetId());
    chosen.SetEventObject(chooser);
    chooser->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_EQ(page.GetCurrentLobe(), other);
    wxDataViewListCtrl& neurons = *page.GetNeuronList();
    ASSERT_GE(neurons.GetItemCount(), 1u);
    // The first neuron tells the lobes apart: "Toy" belongs to noun and "Eat" to verb.
    EXPECT_EQ(neurons.GetTextValue(0, 1), verbShown ? "Toy" : "Eat");

    neurons.SelectRow(0);
    Click(page, "Clear Neuron");
    EXPECT_EQ(neurons.GetTextValue(0, 1), "");
    // Clearing changes the names in memory and marks the page as unsaved; Save then writes the
    // file and drops the mark.
    EXPECT_TRUE(page.HasUnsavedChanges());
    prompt.Answer(PromptAnswer::Ok, "Neuron names saved successfully.");
    Click(page, "Save");
    EXPECT_TRUE(prompt.AllAnswersUsed());
    EXPECT_FALSE(page.HasUnsavedChanges());
    EXPECT_TRUE(fs::exists(folders.User("C3", "neuron_names.txt")));
}
