// The gene library window as a user works in it, with every question answered by the script.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choicdlg.h>
#include <wx/dnd.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/srchctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/treectrl.h>

#include "analysis/AnalysisGenomes.h"
#include "io/GeneClipboardText.h"
#include "io/GeneLibrary.h"
#include "io/SnippetClipboard.h"
#include "io/SnippetFile.h"
#include "model/GeneFactory.h"
#include "model/GeneSnippet.h"
#include "model/genes/ReceptorGene.h"
#include "support/LibraryWindowFixture.h"
#include "support/MainWindowFixture.h"
#include "support/MemoryTextClipboard.h"
#include "ui/CrossWindowGeneDataObject.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/library/EditSnippetDialog.h"
#include "ui/library/GeneLibraryWindow.h"
#include "ui/library/SnippetCheckWindow.h"
#include "ui/library/TagFilterBar.h"
#include "ui/library/TagInputWidget.h"
#include "ui/mainwindow/MenuCommandIds.h"
#include "undo/CommandHistory.h"

namespace
{

// Tests call the window's handlers directly through Run and Tick and let the queued prompt answers
// stand in for the user. The helpers keep no state of their own: they work on the library, bar or
// dialog passed in, or on the fixture's prompt.
class GeneLibraryWindowTest : public LibraryWindowFixture
{
protected:
    // The snippet's gene data made a genome without genes, as a file from elsewhere may hold: the
    // store writes none.
    static void EmptyGeneData(const std::string& path)
    {
        // The length is stored lowest byte first at offsets 8 to 11, so the bytes 44, 1, 0, 0 mean
        // 44 + 256 = 300, and the gene data then starts at 312.
        ByteVector bytes = ReadFileBytes(path);
        // The magic, the format version and the metadata's length come before the metadata.
        const std::size_t metadataSize =
            bytes.at(8) | bytes.at(9) << 8 | bytes.at(10) << 16 | bytes.at(11) << 24;
        // Everything after the metadata goes, then a genome with a head and an end mark but no
        // gene between them is put in its place. The metadata is untouched, so the snippet is
        // still listed under its name and version.
        bytes.resize(12 + metadataSize);
        const std::string genes = "dna3gend";
        bytes.insert(bytes.end(), genes.begin(), genes.end());
        WriteFileBytes(path, bytes);
        GeneLibrary::Instance().Scan();
    }

    static std::vector<std::string> Listed(const GeneLibraryWindow& library)
    {
        std::vector<std::string> names;
        for (unsigned i = 0; i < library.GetSnippetList()->GetCount(); ++i)
            names.push_back(std::string(library.GetSnippetList()->GetString(i).utf8_str()));
        return names;
    }

    // Applies a waiting search at once by calling the timer's handler, so a test need not wait for
    // the delay.
    static void Tick(GeneLibraryWindow& library)
    {
        wxTimer timer;
        wxTimerEvent tick(timer);
        library.OnSearchTimer(tick);
    }

    // Calls a button's or menu's handler with an empty event. A disabled button doesn't stop it,
    // so a test that cares about that checks IsEnabled itself.
    static void Run(GeneLibraryWindow& library, void (GeneLibraryWindow::*handler)(wxCommandEvent&))
    {
        wxCommandEvent event;
        (library.*handler)(event);
    }

    static void Toggle(TagFilterBar& bar, const std::string& key)
    {
        wxToggleButton* button = bar.FindButton(key);
        ASSERT_NE(button, nullptr) << key;
        // wxToggleButton::SetValue sends no event, so one is made by hand. The value is changed
        // first because a handler may read the button's new state.
        button->SetValue(!button->GetValue());
        wxCommandEvent event(wxEVT_TOGGLEBUTTON, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }

    // The New Snippet dialog answered with the name and tags.
    void AnswerSnippetDialog(const wxString& name, const std::string& tag = "")
    {
        // The handler runs later, when the dialog opens, so name and tag are captured by value.
        // The cast to a reference throws if some other dialog comes up.
        prompt.AnswerDialog(
            [name, tag](wxDialog& dialog)
            {
                auto& edit = dynamic_cast<EditSnippetDialog&>(dialog);
                edit.GetNameField()->SetValue(name);
                if (!tag.empty())
                    edit.GetTagInput()->AddTag(tag);
                return wxID_OK;
            });
    }

    // In the shown dialog: a name, then a tag typed until the suggestions drop down, and Escape
    // twice, which hides them and then cancels the dialog.
    static void TypeTagAndPressEscapeTwice(EditSnippetDialog& dialog)
    {
        dialog.GetNameField()->SetValue("Mine");
        TagInputWidget& tags = *dialog.GetTagInput();
        wxTextCtrl* field = tags.GetInputField();
        field->SetFocus();
        ASSERT_TRUE(RunEventsUntil([field] { return wxWindow::FindFocus() == field; }));
        // The watch has to exist before the text is typed, or the drop-down could be mapped before
        // anything looked for it.
        MapWatch watch;
        field->AppendText("pa");
        ASSERT_TRUE(tags.IsSuggestionPopupShown());
        ASSERT_TRUE(watch.WaitUntilMapped(*tags.GetSuggestionList()->GetParent()));

        PressEscapeIn(dialog);
        EXPECT_TRUE(dialog.IsModal()) << "the first Escape is the suggestions'";
        EXPECT_FALSE(tags.IsSuggestionPopupShown());
        EXPECT_EQ(field->GetValue(), "pa");
        EXPECT_EQ(dialog.GetNameField()->GetValue(), "Mine");
        // If the first Escape closed the dialog by mistake, there is nothing left to press the
        // second in.
        if (!dialog.IsModal())
            return;
        PressEscapeIn(dialog);
        EXPECT_FALSE(dialog.IsModal()) << "the second cancels the dialog";
    }

    std::vector<wxString> Captions() const
    {
        std::vector<wxString> captions;
        for (const PromptMessage& message : prompt.messages)
            captions.push_back(message.caption);
        return captions;
    }

    ScopedMemoryClipboard system;
};

} // namespace

TEST_F(GeneLibraryWindowTest, one_window_per_process_that_hides_on_close_and_ctrl_w)
{
    Save("Eyes", "C3", {"abc"});
    GeneLibraryWindow* library = ShowGeneLibraryWindow(window);
    EXPECT_TRUE(library->IsShown());
    EXPECT_EQ(library->GetTitle(), "Gene Library");
    EXPECT_EQ(ShowGeneLibraryWindow(window), library);
    // A second main window gets the same library window, which then belongs to the window that
    // asked last.
    MainWindow* second = app.OpenWindow(wxString(), false);
    EXPECT_EQ(ShowGeneLibraryWindow(second), library);
    EXPECT_EQ(library->GetMainWindow(), second);

    // A close with a search still waiting applies it first.
    library->GetSearchBox()->SetValue("zzz");
    // SetValue counts as typing and starts the delay; the list has not changed yet.
    EXPECT_TRUE(library->IsSearchPending());
    library->Close();
    EXPECT_FALSE(library->IsShown());
    EXPECT_FALSE(library->IsSearchPending());
    EXPECT_TRUE(Listed(*library).empty());
    EXPECT_EQ(library->GetEmptyListText()->GetLabel(), "No snippets match the search");
    EXPECT_EQ(ShowGeneLibraryWindow(window), library) << "closing only hid it";
    // The hidden window keeps its state, so the search text is still there when it comes back.
    EXPECT_EQ(library->GetSearchBox()->GetValue(), "zzz");

    // Ctrl+W arrives as the wxID_CLOSE command and hides the window just as Close does.
    wxCommandEvent close(wxEVT_MENU, wxID_CLOSE);
    library->GetEventHandler()->ProcessEvent(close);
    EXPECT_FALSE(library->IsShown());
}

TEST_F(GeneLibraryWindowTest, the_window_restores_what_it_saved_when_it_was_destroyed)
{
    GeneLibraryWindowSettings saved;
    // 599 is not accepted as a width and gives way to 900, while the height of 450 is kept: the
    // two are judged apart.
    saved.width = 599;
    saved.height = 450;
    saved.x = -1;
    saved.y = 5;
    saved.versionTab = 1;
    saved.alwaysOnTop = true;
    app.GetPreferences()->WriteLibraryWindowSettings(saved);
    Save("Old", "C2", {});
    GeneLibraryWindow* library = ShowGeneLibraryWindow(window);
    EXPECT_EQ(library->ToDIP(library->GetSize()), wxSize(900, 450));
    EXPECT_EQ(library->GetVersionNotebook()->GetSelection(), 1);
    EXPECT_EQ(library->GetVersionCode(), "c2");
    // There is one snippet list, which moves to the page of the chosen version, so the parent
    // tells which tab it is on.
    EXPECT_EQ(library->GetSnippetList()->GetParent(), library->GetVersionNotebook()->GetPage(1));
    EXPECT_EQ(Listed(*library), std::vector<std::string>{"Old"});
    EXPECT_TRUE(library->GetAlwaysOnTopBox()->GetValue());

    library->GetVersionNotebook()->SetSelection(0);
    library->SetSize(library->FromDIP(wxSize(700, 500)));
    // The settings are written when the window is destroyed, so it is deleted rather than closed
    // before they are read back.
    delete library;
    const GeneLibraryWindowSettings written = app.GetPreferences()->ReadLibraryWindowSettings().value();
    EXPECT_EQ(written.versionTab, 0);
    EXPECT_EQ(std::make_pair(written.width, written.height), std::make_pair(700, 500));
    EXPECT_TRUE(written.alwaysOnTop);
}

TEST_F(GeneLibraryWindowTest, search_words_tags_and_version_tabs_decide_the_list)
{
    // Alpha alone carries the text xyz, and beta alone has both tags. Other and other differ in
    // case but count as one tag, hence the 2 on its button; the snippet saved as C2 belongs to
    // another tab and is not in All (3).
    Save("Alpha", "C3", {"abc"}, {1}, "has xyz");
    Save("beta", "C3", {"abc", "Other"});
    Save("alpha2", "C3", {"other"});
    Save("Gamma", "C2", {"abc"});
    GeneLibraryWindow* library = ShowGeneLibraryWindow(window);
    ASSERT_EQ(Listed(*library), (std::vector<std::string>{"Alpha", "alpha2", "beta"}));
    TagFilterBar& bar = *library->GetTagFilterBar();
    ASSERT_NE(bar.FindButton("other"), nullptr);
    EXPECT_EQ(bar.FindButton("")->GetLabel(), "All (3)");
    EXPECT_EQ(bar.FindButton("other")->GetLabel(), "other (2)");

    // A word with # is a tag, and the rest is text that must match too. The bar follows the typing
    // at once, the list on the timer: abc leaves Alpha and beta, xyz then leaves Alpha.
    library->GetSearchBox()->SetValue("#abc xyz");
    EXPECT_EQ(bar.GetActiveTags(), std::set<std::string>{"abc"});
    EXPECT_TRUE(bar.FindButton("abc")->GetValue());
    EXPECT_FALSE(bar.FindButton("")->GetValue());
    EXPECT_EQ(Listed(*library).size(), 3u) << "the list waits for the timer";
    Tick(*library);
    EXPECT_EQ(Listed(*library), std::vector<std::string>{"Alpha"});

    // A tag pressed in the bar replaces the typed words.
    Toggle(bar, "other");
    // The button adds its tag to the active abc, and the search text is written anew from the
    // tags, which drops xyz. Both tags are required, so beta is left.
    EXPECT_EQ(library->GetSearchBox()->GetValue(), "#abc #other");
    EXPECT_EQ(Listed(*library), std::vector<std::string>{"beta"});
    Toggle(bar, "");
    EXPECT_EQ(library->GetSearchBox()->GetValue(), "");
    EXPECT_TRUE(bar.FindButton("")->GetValue());
    EXPECT_EQ(Listed(*library).size(), 3u);

    library->GetSearchBox()->SetValue("nothing here");
    Tick(*library);
    EXPECT_TRUE(library->GetEmptyLibraryPanel()->IsShown());
    EXPECT_FALSE(library->GetPreviewPanel()->IsShown());
    EXPECT_EQ(library->GetEmptyListText()->GetLabel(), "No snippets match the search");

    // Changing the tab clears the search, otherwise Gamma would stay hidden behind the words typed
    // for the other tab.
    library->GetVersionNotebook()->SetSelection(1);
    EXPECT_EQ(library->GetSearchBox()->GetValue(), "");
    EXPECT_EQ(Listed(*library), std::vector<std::string>{"Gamma"});
    EXPECT_EQ(library->GetSnippetList()->GetParent(), library->GetVersionNotebook()->GetPage(1));
    EXPECT_TRUE(library->GetPreviewPanel()->IsShown());
    // No snippet here is saved as C1, and without a search text the message speaks of an empty
    // library instead of a failed search. The first 22 characters are its first sentence.
    library->GetVersionNotebook()->SetSelection(0);
    EXPECT_TRUE(Listed(*library).empty());
    EXPECT_EQ(library->GetEmptyListText()->GetLabel().substr(0, 22), "Your library is empty.");
}

TEST_F(GeneLibraryWindowTest, the_preview_shows_the_first_selected_snippet_and_its_genes_on_demand)
{
    GeneSnippet snippet;
    snippet.name = "Vision";
    snippet.gameVersion = "C3";
    auto genome = MakeGenome(C3());
    AddLobe(*genome, "visn")->SetId(3);
    genome->AddGene(CreateGene(3, 0));
    // The note goes to type 0, subtype 0, ID 3, which is the lobe. Its caption and its notes end
    // up in the tree as "Vision [notes]"; the second gene has no note and shows its kind alone.
    genome->GetAnnotations().SetNote(0, 0, 3, "Vision", "notes");
    TakeGenomeGenes(snippet, *genome, {genome->GetGene(0), genome->GetGene(1)});
    std::string path;
    ASSERT_TRUE(GeneLibrary::Instance().SaveSnippet(snippet, path));
    Save("Other", "C3", {"eyes", "red"});

    GeneLibraryWindow* library = ShowGeneLibraryWindow(window);
    EXPECT_FALSE(library->GetInsertButton()->IsEnabled());
    library->SelectRows({1});
    EXPECT_EQ(library->GetNameValue()->GetLabel(), "Vision");
    EXPECT_EQ(library->GetGenesValue()->GetLabel(), "2");
    EXPECT_EQ(library->GetTagsValue()->GetLabel(), "(none)");
    EXPECT_EQ(library->GetGeneDetailsLabel()->GetLabel(), "Gene Details (saved C3 values):");
    EXPECT_TRUE(library->GetEditButton()->IsEnabled());
    wxTreeCtrl* tree = library->GetGeneTree();
    wxTreeItemIdValue cookie;
    const wxTreeItemId first = tree->GetFirstChild(tree->GetRootItem(), cookie);
    EXPECT_EQ(tree->GetItemText(first), "Brain - Lobe (ID: 3) - Vision [notes]");
    EXPECT_EQ(tree->GetItemText(tree->GetNextChild(tree->GetRootItem(), cookie)), "Organ");
    // The fields are added on the first expansion, so until then the tree holds one row per gene.
    EXPECT_EQ(tree->GetChildrenCount(first, false), 0u) << "fields wait for the expansion";
    tree->Expand(first);
    const std::size_t fields = tree->GetChildrenCount(first, false);
    EXPECT_GT(fields, 0u);
    tree->Collapse(first);
    tree->Expand(first);
    EXPECT_EQ(tree->GetChildrenCount(first, false), fields) << "listed once";
    Run(*library, &GeneLibraryWindow::OnCollapseAll);
    EXPECT_FALSE(tree->IsExpanded(first));
    Run(*library, &GeneLibraryWindow::OnExpandAll);
    EXPECT_TRUE(tree->IsExpanded(first));

    // With two rows selected the preview takes the upper one, Other. Editing needs a single
    // snippet and is off, while deleting works on several.
    library->SelectRows({0, 1});
    EXPECT_EQ(library->GetTagsValue()->GetLabel(), "eyes, red");
    EXPECT_FALSE(library->GetEditButton()->IsEnabled());
    EXPECT_TRUE(library->GetDeleteButton()->IsEnabled());

    // The file goes while the row stays. The gene count is known from the listing, so the tree can
    // still give it although the details cannot be read.
    std::filesystem::remove(path);
    library->SelectRows({1});
    const wxTreeItemId gone = tree->GetFirstChild(tree->GetRootItem(), cookie);
    EXPECT_EQ(tree->GetItemText(gone), "Contains 2 genes");
    EXPECT_EQ(tree->GetItemText(tree->GetNextChild(tree->GetRootItem(), cookie)), "(Failed to load details)");
}

// The preview keeps the one snippet it read while the file's time and size stay as they were.
TEST_F(GeneLibraryWindowTest, the_preview_reads_a_snippet_again_only_when_its_file_changed)
{
    const std::string eyes = Save("Eyes", "C3", {}, {1});
    const std::string ears = Save("Ears", "C3", {}, {5});
    // The snippet's file with receptors of the ids in place of its genes, under its old time.
    const auto rewrite = [](const std::string& path, const std::vector<int>& ids)
    {
        // The time is taken before the write and put back after it, so a change in the genes can
        // be seen from the size alone.
        const auto time = std::filesystem::last_write_time(path);
        const std::unique_ptr<GeneSnippet> snippet = GeneLibrary::Instance().LoadSnippet(path);
        ASSERT_TRUE(snippet);
        std::vector<std::unique_ptr<Gene>> genes = Receptors(ids);
        snippet->SetGenes(genes);
        ASSERT_TRUE(WriteSnippetFile(*snippet, path)) << snippet->error;
        std::filesystem::last_write_time(path, time);
    };
    const auto receptor = [](int id)
    { return "Biochemistry - Chemical Receptor (ID: " + std::to_string(id) + ")"; };

    GeneLibraryWindow* library = ShowGeneLibraryWindow(window);
    // The genes the preview lists for the named snippet, selected after a refresh of the list.
    const auto preview = [library](const std::string& name)
    {
        library->RefreshSnippetList();
        const std::vector<std::string> listed = Listed(*library);
        const auto row = std::find(listed.begin(), listed.end(), name);
        library->SelectRows({row == listed.end() ? -1 : static_cast<int>(row - listed.begin())});
        wxTreeCtrl* tree = library->GetGeneTree();
        std::vector<std::string> shown;
        if (!tree->GetRootItem().IsOk())
            return shown;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = tree->GetFirstChild(tree->GetRootItem(), cookie); item.IsOk();
             item = tree->GetNextChild(tree->GetRootItem(), cookie))
            shown.push_back(tree->GetItemText(item).utf8_string());
        return shown;
    };
    ASSERT_EQ(preview("Eyes"), std::vector<std::string>{receptor(1)});

    // The steps build on each other: each starts from the files, times and stored preview that
    // went before, so their order cannot be changed.
    const struct
    {
        const char* what;
        std::function<void()> change;
        const char* previewed;
        std::vector<std::string> genes;
    } steps[] = {
        {"the same size under the old time",
         [&]
         {
             // Receptor 2 takes as many bytes as receptor 1. With size and time both unchanged the
             // preview can't tell, and still shows 1.
             const std::uintmax_t size = std::filesystem::file_size(eyes);
             rewrite(eyes, {2});
             ASSERT_EQ(std::filesystem::file_size(eyes), size);
         },
         "Eyes",
         {receptor(1)}},
        {"the file touched",
         [&]
         {
             // The new time alone makes the preview read the file, and the 2 written in the step
             // before appears.
             std::filesystem::last_write_time(eyes, std::filesystem::last_write_time(eyes) +
                                                        std::chrono::seconds(10));
         },
         "Eyes",
         {receptor(2)}},
        {"a gene more under the old time",
         [&] {
             rewrite(eyes, {3, 4});
         },
         "Eyes",
         {receptor(3), receptor(4)}},
        {"another snippet of the same time and size",
         [&]
         {
             // Ears gets the time and size of Eyes. If the stored snippet were known by these two
             // alone, the genes 3 and 4 would be shown here.
             rewrite(ears, {5, 6});
             std::filesystem::last_write_time(ears, std::filesystem::last_write_time(eyes));
             ASSERT_EQ(std::filesystem::file_size(ears), std::filesystem::file_size(eyes));
         },
         "Ears",
         {receptor(5), receptor(6)}},
        {"the first one changed meanwhile under its old time and size",
         [&] {
             // One snippet is kept, and that is now Ears, so Eyes is read from its file although
             // its time and size match what was seen earlier.
             rewrite(eyes, {7, 8});
         },
         "Eyes",
         {receptor(7), receptor(8)}},
        // Within one second however a whole-second time is rounded.
        {"the file touched to the middle of a second",
         [&]
         {
             // Starts from a whole second plus 300 ms. The next step's extra millisecond makes
             // .301, which falls in the same second whether the time is cut or rounded, so a
             // comparison in whole seconds would miss it.
             std::filesystem::last_write_time(
                 eyes, std::chrono::floor<std::chrono::seconds>(std::filesystem::last_write_time(eyes)) +
                           std::chrono::milliseconds(300));
         },
         "Eyes",
         {receptor(7), receptor(8)}},
        {"the same size a millisecond later",
         [&]
         {
             const auto time = std::filesystem::last_write_time(eyes);
             const std::uintmax_t size = std::filesystem::file_size(eyes);
             rewrite(eyes, {6, 9});
             ASSERT_EQ(std::filesystem::file_size(eyes), size);
             // The size is the same again and the time differs by 1 ms, so the preview has to
             // compare times more finely than by the second.
             std::filesystem::last_write_time(eyes, time + std::chrono::milliseconds(1));
         },
         "Eyes",
         {receptor(6), receptor(9)}},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(preview(step.previewed), step.genes);
    }
}

TEST_F(GeneLibraryWindowTest, importing_deleting_and_editing_report_what_happened)
{
    const std::string first = Save("One", "C3", {});
    const std::string second = Save("Two", "C3", {});
    const std::string bad = folder.File("bad.snippet");
    std::ofstream(bad) << "not a snippet";
    const std::string outside = folder.File("one.snippet");
    std::filesystem::copy_file(first, outside);
    GeneLibraryWindow* library = ShowGeneLibraryWindow(window);

    // The unreadable file stands between two good ones, to show that its failure does not end the
    // import. The last one already lies in the library and is imported as a further copy, which is
    // why Two is listed twice.
    prompt.AnswerFiles({wxString::FromUTF8(outside), wxString::FromUTF8(bad), wxString::FromUTF8(second)});
    prompt.Answer(PromptAnswer::Ok);
    prompt.Answer(PromptAnswer::Ok);
    Run(*library, &GeneLibraryWindow::OnImport);
    ASSERT_EQ(Captions(), (std::vector<wxString>{"Import Error", "Import Complete"}));
    EXPECT_TRUE(prompt.messages[0].text.StartsWith("Failed to import " + wxString::FromUTF8(bad) + ":\n"));
    EXPECT_EQ(prompt.messages[1].text, "Imported 2 snippets.");
    EXPECT_EQ(Listed(*library), (std::vector<std::string>{"One", "One", "Two", "Two"}));

    prompt.messages.clear();
    // The list reads One, One, Two, Two, so this takes a One and a Two. With the file of the One
    // gone beforehand, one deletion succeeds and one fails.
    library->SelectRows({0, 2});
    std::filesystem::remove(first);
    prompt.Answer(PromptAnswer::Yes);
    prompt.Answer(PromptAnswer::Ok);
    Run(*library, &GeneLibraryWindow::OnDelete);
    ASSERT_EQ(Captions(), (std::vector<wxString>{"Confirm Delete", "Delete Results"}));
    EXPECT_EQ(prompt.messages[0].text, "Delete 2 selected snippets?\n\nThis cannot be undone.");
    EXPECT_TRUE(prompt.messages[0].noIsDefault);
    EXPECT_EQ(prompt.messages[1].text, "Deleted 1 snippet(s), 1 failed to delete.");
    // The row whose file was missing is gone as well: the list follows the folder and not the
    // count of successful deletions.
    EXPECT_EQ(Listed(*library), (std::vector<std::string>{"One", "Two"}));

    // Renaming keeps the file and selects the edited snippet again.
    prompt.messages.clear();
    const std::string kept = library->GetListedEntries()[1]->path;
    library->SelectRows({1});
    prompt.AnswerDialog(
        [](wxDialog& dialog)
        {
            auto& edit = dynamic_cast<EditSnippetDialog&>(dialog);
            EXPECT_EQ(edit.GetNameField()->GetValue(), "Two");
            edit.GetNameField()->SetValue("Alpha  ");
            return wxID_OK;
        });
    Run(*library, &GeneLibraryWindow::OnEdit);
    // The spaces typed at the end are trimmed. Alpha sorts before One, so the snippet moves from
    // row 1 to row 0, and the selection has to follow it there.
    EXPECT_EQ(Listed(*library), (std::vector<std::string>{"Alpha", "One"}));
    ASSERT_NE(library->GetSelectedEntry(), nullptr);
    EXPECT_EQ(library->GetSelectedEntry()->path, kept);
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(GeneLibraryWindowTest, a_folder_export_never_writes_one_file_twice)
{
    Save("Same", "C3", {});
    Save("Same", "C3", {});
    const std::string out = folder.File("out");
    std::filesystem::create_directory(out);
    // The folder already has a file with the name both snippets want. It must stay as it is, so
    // they become Same_1 and Same_2.
    std::ofstream(out + "/Same.snippet") << "keep me";
    GeneLibraryWindow* library = ShowGeneLibraryWindow(window);
    library->SelectRows({0, 1});
    prompt.AnswerFolder(wxString::FromUTF8(out));
    prompt.Answer(PromptAnswer::Ok);
    Run(*library, &GeneLibraryWindow::OnExport);
    EXPECT_EQ(prompt.messages.back().text, "Successfully exported 2 snippet(s).");
    std::ifstream kept(out + "/Same.snippet");
    std::string text;
    std::getline(kept, text);
    EXPECT_EQ(text, "keep me");
    EXPECT_TRUE(std::filesystem::exists(out + "/Same_1.snippet"));
    EXPECT_TRUE(std::filesystem::exists(out + "/Same_2.snippet"));
}

TEST_F(GeneLibraryWindowTest, insert_is_refused_by_another_generation_and_is_one_undo_step_in_a_chosen_window)
{
    Save("Receptors", "C3", {}, {7, 8});
    // This genome has one gene and is of another generation than the snippet, so the paste is
    // refused after the copy has already been made.
    Open(Genome1());
    GeneLibraryWindow* library = ShowGeneLibraryWindow(window);
    library->SelectRows({0});
    prompt.Answer(PromptAnswer::Ok);
    Run(*library, &GeneLibraryWindow::OnInsert);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_TRUE(
        prompt.messages[0].text.StartsWith("Cannot paste genes from a Creatures 3 genome into a Creatures 1"))
        << prompt.messages[0].text;
    EXPECT_EQ(window->GetGenome()->GetGeneCount(), 1u);
    ASSERT_EQ(GetProcessGeneClipboard().genes.size(), 2u) << "the genes stay on the clipboard";
    EXPECT_TRUE(system.clipboard.text && HasGeneClipboardMagic(*system.clipboard.text));

    MainWindow* target = app.OpenWindow(wxString::FromUTF8(Genome3("target.gen")), false);
    ASSERT_TRUE(WaitForLoad(*target));
    // Text that is no longer the library's genes must not be what goes in.
    system.clipboard.text = "stale text";
    prompt.AnswerDialog(
        [](wxDialog& dialog)
        {
            auto& choice = dynamic_cast<wxSingleChoiceDialog&>(dialog);
            // With two genomes open the insert asks for the window. The first is offered, and the
            // second, the new one, is taken instead.
            EXPECT_EQ(choice.GetSelection(), 0);
            choice.SetSelection(1);
            return wxID_OK;
        });
    Run(*library, &GeneLibraryWindow::OnInsert);
    // One gene of its own and the two inserted; receptor 8 is at index 2, so the snippet's genes
    // follow at the end in their order.
    ASSERT_EQ(target->GetGenome()->GetGeneCount(), 3u);
    EXPECT_EQ(target->GetGenome()->GetGene(2)->GetId(), 8);
    // A single Undo in the target's own history removes both genes.
    target->GetCommandHistory()->Undo();
    EXPECT_EQ(target->GetGenome()->GetGeneCount(), 1u);
    EXPECT_EQ(window->GetGenome()->GetGeneCount(), 1u);
}

TEST_F(GeneLibraryWindowTest, selected_genes_become_a_snippet_with_the_dependencies_offered)
{
    auto genome = MakeGenome(C3());
    // Gene 0 is the verb lobe with ID 4, gene 1 the driv lobe with ID 0, and gene 2 the tract that
    // joins them and so depends on both.
    AddLobe(*genome, "verb", 1)->SetId(4);
    AddLobe(*genome, "driv", 2)->SetId(0);
    AddTract(*genome, "driv", "verb")->SetId(9);
    const std::string path = folder.File("brain.gen");
    WriteGenomeFile(path, *genome);
    Open(path);
    GeneLibraryWindow* library = ShowGeneLibraryWindow(window);

    // The question about dependencies comes first and the dialog second, so the answers are queued
    // in that order.
    prompt.Answer(PromptAnswer::Yes);
    AnswerSnippetDialog("Tract", "  Brain ");
    library->SaveGenesAsSnippet(*window, {2});
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Include Dependencies?");
    // An ID of 0 is left out of the text, which is why the second lobe is named without one.
    EXPECT_NE(prompt.messages[0].text.Find("  - Brain (ID: 4)\n  - Brain\n"), wxNOT_FOUND)
        << prompt.messages[0].text;
    ASSERT_EQ(Listed(*library), std::vector<std::string>{"Tract"});
    const auto saved = GeneLibrary::Instance().LoadSnippet(library->GetListedEntries()[0]->path);
    ASSERT_EQ(saved->genes.size(), 3u);
    EXPECT_EQ(saved->genes[0]->GetSubtype(), 2) << "the tract first, then the lobes";
    EXPECT_EQ(saved->genes[1]->GetId(), 4);
    // The tag was typed with spaces and a capital letter and is saved trimmed and in lower case.
    EXPECT_EQ(saved->tags, std::vector<std::string>{"brain"});
    EXPECT_EQ(saved->gameVersion, "C3");

    prompt.messages.clear();
    // No dialog answer is queued, as Cancel ends it before the New Snippet dialog.
    prompt.Answer(PromptAnswer::Cancel);
    library->SaveGenesAsSnippet(*window, {2});
    EXPECT_EQ(Listed(*library).size(), 1u) << "Cancel saves nothing";
}

TEST_F(GeneLibraryWindowTest, dropped_genes_need_a_game_version_to_become_a_snippet)
{
    GeneLibraryWindow* library = ShowGeneLibraryWindow(window);
    // The game version comes from the source genome, which is not set here, so the genes alone are
    // refused.
    auto dropped = std::make_shared<ClipboardGeneData>();
    dropped->genes.push_back(CreateGene(1, 0));
    prompt.Answer(PromptAnswer::Ok);
    library->SaveDroppedGenes(dropped);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text,
              "These genes don't say which game version they are from, so they can't be saved as a snippet.");

    dropped->sourceGenome = MakeGenome(C2());
    AnswerSnippetDialog("Dropped");
    library->SaveDroppedGenes(dropped);
    EXPECT_EQ(prompt.dialogTitles.back(), "New Snippet from Dropped Genes");
    library->GetVersionNotebook()->SetSelection(1);
    EXPECT_EQ(Listed(*library), std::vector<std::string>{"Dropped"});
}

TEST_F(GeneLibraryWindowTest, copy_says_why_nothing_was_copied_and_passes_over_what_has_no_genes_or_file)
{
    // Four snippets in different conditions: one without genes, one good, and two whose files are
    // deleted during the cases. A deleted file stays gone, so the list gets shorter as the cases
    // run.
    EmptyGeneData(Save("Empty", "C3", {}, {3}));
    Save("Genes", "C3", {}, {4});
    const std::string gone = Save("Gone", "C3", {}, {5});
    const std::string lost = Save("Lost", "C3", {}, {6});
    GeneLibraryWindow* library = ShowGeneLibraryWindow(window);
    struct Case
    {
        const char* what;
        std::vector<std::string> selected;
        // The files deleted outside the program once the rows are selected.
        std::vector<std::string> deleted;
        // The message shown, none when empty.
        wxString caption;
        wxString text;
        PromptIcon icon;
        std::vector<int> copiedIds;
    };
    const Case cases[] = {
        {"no genes alone",
         {"Empty"},
         {},
         "Error",
         "Selected snippets contain no genes.",
         PromptIcon::Error,
         {}},
        {"no genes beside genes", {"Empty", "Genes"}, {}, "", "", PromptIcon::Information, {4}},
        {"one file deleted", {"Genes", "Gone"}, {gone}, "", "", PromptIcon::Information, {4}},
        {"every file deleted",
         {"Lost"},
         {lost},
         "Snippets Not Found",
         "The selected snippets no longer exist on disk.",
         PromptIcon::Warning,
         {}},
    };
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(entry.what);
        prompt.messages.clear();
        // Both clipboards are emptied, so what is found after the copy was put there by this case.
        GetProcessGeneClipboard().Clear();
        system.clipboard.text.reset();
        // The rows are looked up by name in each case, since an earlier one may have taken a
        // snippet out of the list.
        const std::vector<std::string> listed = Listed(*library);
        std::vector<int> rows;
        for (const std::string& name : entry.selected)
            rows.push_back(static_cast<int>(std::find(listed.begin(), listed.end(), name) - listed.begin()));
        library->SelectRows(rows);
        for (const std::string& path : entry.deleted)
            std::filesystem::remove(path);
        if (!entry.caption.empty())
            prompt.Answer(PromptAnswer::Ok, entry.caption);
        Run(*library, &GeneLibraryWindow::OnCopyToClipboard);
        EXPECT_TRUE(prompt.AllAnswersUsed());
        if (!entry.caption.empty() && prompt.messages.size() == 1)
        {
            EXPECT_EQ(prompt.messages[0].text, entry.text);
            EXPECT_EQ(prompt.messages[0].icon, entry.icon);
        }
        std::vector<int> copied;
        for (const auto& gene : GetProcessGeneClipboard().genes)
            copied.push_back(gene->GetId());
        EXPECT_EQ(copied, entry.copiedIds);
        EXPECT_EQ(system.clipboard.text.has_value(), !entry.copiedIds.empty());
        EXPECT_EQ(Listed(*library).size(), listed.size() - entry.deleted.size())
            << "the list goes without the missing";
    }

    // Insert copies first: with every file gone it stops there, asking for no genome and pasting
    // nothing of what an earlier copy left.
    Open(Genome3());
    ASSERT_EQ(Listed(*library), (std::vector<std::string>{"Empty", "Genes"}));
    library->SelectRows({1});
    Run(*library, &GeneLibraryWindow::OnCopyToClipboard);
    ASSERT_EQ(GetProcessGeneClipboard().genes.size(), 1u);
    // The earlier copy has left a gene on the process clipboard, so a paste that went ahead would
    // show as a second gene in the window.
    std::filesystem::remove(library->GetSelectedEntry()->path);
    prompt.messages.clear();
    prompt.Answer(PromptAnswer::Ok, "Snippets Not Found");
    Run(*library, &GeneLibraryWindow::OnInsert);
    EXPECT_TRUE(prompt.AllAnswersUsed());
    EXPECT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(window->GetGenome()->GetGeneCount(), 1u);
}

TEST_F(GeneLibraryWindowTest, escape_in_the_tag_field_hides_the_suggestions_before_it_cancels_the_dialog)
{
    // The tag painful is what makes typing pa bring up a suggestion. Other has no tags, so editing
    // it leaves that suggestion available.
    Save("Pain", "C3", {"painful"});
    Save("Other", "C3", {});
    Open(Genome3());
    GeneLibraryWindow* library = ShowGeneLibraryWindow(window);
    struct Case
    {
        const char* title;
        std::function<void()> open;
    };
    const std::vector<Case> cases{
        {"New Snippet", [&] { library->SaveGenesAsSnippet(*window, {0}); }},
        {"New Snippet from Dropped Genes",
         [&]
         {
             auto dropped = std::make_shared<ClipboardGeneData>();
             dropped->genes.push_back(CreateGene(1, 0));
             dropped->sourceGenome = MakeGenome(C3());
             library->SaveDroppedGenes(dropped);
         }},
        {"Edit Snippet",
         [&]
         {
             // "Other": a snippet's own tags are never suggested.
             library->SelectRows({0});
             Run(*library, &GeneLibraryWindow::OnEdit);
         }},
    };
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(entry.title);
        prompt.AnswerDialog(
            [](wxDialog& dialog)
            {
                // The work is queued before ShowModal and runs inside its event loop; called
                // directly, it would come before the dialog was modal and IsModal would be false.
                dialog.CallAfter(
                    [&dialog]
                    {
                        TypeTagAndPressEscapeTwice(dynamic_cast<EditSnippetDialog&>(dialog));
                        // A failed check can leave the dialog open, and ShowModal would then not
                        // return, so it is closed here.
                        if (dialog.IsModal())
                            dialog.EndModal(wxID_CANCEL);
                    });
                return dialog.ShowModal();
            });
        entry.open();
        EXPECT_EQ(prompt.dialogTitles.back(), entry.title);
        EXPECT_EQ(Listed(*library), (std::vector<std::string>{"Other", "Pain"})) << "nothing was saved";
    }
    EXPECT_TRUE(prompt.AllAnswersUsed());
}

// Enter in the tag field takes the suggestion picked with the arrows, or else the typed text, and
// never presses the dialog's OK.
TEST_F(GeneLibraryWindowTest, the_tag_fields_arrows_pick_a_suggestion_and_its_enter_stays_in_the_field)
{
    // Both tags match pa, which gives a list of two: painful in row 0 and pale in row 1.
    Save("Pain", "C3", {"painful", "pale"});
    Open(Genome3());
    GeneLibraryWindow* library = ShowGeneLibraryWindow(window);
    prompt.AnswerDialog(
        [](wxDialog& dialog)
        {
            dialog.CallAfter(
                [&dialog]
                {
                    auto& editor = dynamic_cast<EditSnippetDialog&>(dialog);
                    editor.GetNameField()->SetValue("Mine");
                    TagInputWidget& tags = *editor.GetTagInput();
                    wxTextCtrl* field = tags.GetInputField();
                    wxListBox* suggestions = tags.GetSuggestionList();
                    field->SetFocus();
                    EXPECT_TRUE(RunEventsUntil([field] { return wxWindow::FindFocus() == field; }));
                    // Types the text and reports whether the suggestions came up and reached the
                    // screen. It returns a result instead of asserting, because a fatal assertion
                    // would leave the function before the dialog is ended.
                    const auto typeShowingSuggestions = [&](const wxString& text)
                    {
                        MapWatch watch;
                        field->AppendText(text);
                        return tags.IsSuggestionPopupShown() &&
                               watch.WaitUntilMapped(*suggestions->GetParent());
                    };
                    // The selection starts at none, goes to 0 and 1 and stops at either end
                    // instead of wrapping round: a third Down stays on 1 and a second Up stays on
                    // 0.
                    const struct
                    {
                        unsigned key;
                        int selected;
                    } arrows[] = {{GDK_KEY_Down, 0}, {GDK_KEY_Down, 1}, {GDK_KEY_Down, 1},
                                  {GDK_KEY_Up, 0},   {GDK_KEY_Up, 0},   {GDK_KEY_Down, 1}};
                    if (typeShowingSuggestions("pa"))
                    {
                        EXPECT_EQ(suggestions->GetCount(), 2u);
                        EXPECT_EQ(suggestions->GetSelection(), wxNOT_FOUND) << "none picked yet";
                        for (const auto& arrow : arrows)
                        {
                            PressKeyIn(dialog, arrow.key);
                            EXPECT_EQ(suggestions->GetSelection(), arrow.selected)
                                << (arrow.key == GDK_KEY_Down ? "Down" : "Up");
                            EXPECT_TRUE(field->HasFocus()) << "the arrows stay in the field";
                        }
                        // The arrows ended on row 1, so Enter adds pale and not the typed pa, then
                        // empties the field for the next tag.
                        PressKeyIn(dialog, GDK_KEY_Return);
                        EXPECT_TRUE(dialog.IsModal()) << "the picked suggestion's Enter";
                        EXPECT_EQ(tags.GetTags(), std::vector<std::string>{"pale"});
                        EXPECT_TRUE(field->IsEmpty());
                        EXPECT_FALSE(tags.IsSuggestionPopupShown());
                    }
                    else
                        ADD_FAILURE() << "no suggestions for pa";

                    // Shown but none picked: Enter takes what was typed.
                    if (dialog.IsModal() && typeShowingSuggestions("pa"))
                    {
                        PressKeyIn(dialog, GDK_KEY_Return);
                        EXPECT_TRUE(dialog.IsModal()) << "Enter with no suggestion picked";
                        EXPECT_EQ(tags.GetTags(), (std::vector<std::string>{"pale", "pa"}));
                    }
                    if (dialog.IsModal())
                    {
                        // No known tag begins this way, so Enter acts without a drop-down. The tag
                        // is trimmed and put in lower case.
                        field->AppendText("Zebra ");
                        EXPECT_FALSE(tags.IsSuggestionPopupShown());
                        PressKeyIn(dialog, GDK_KEY_Return);
                        EXPECT_TRUE(dialog.IsModal()) << "Enter with no suggestions";
                        EXPECT_EQ(tags.GetTags(), (std::vector<std::string>{"pale", "pa", "zebra"}));
                        EXPECT_TRUE(field->IsEmpty());
                    }
                    if (dialog.IsModal())
                        dialog.EndModal(wxID_CANCEL);
                });
            return dialog.ShowModal();
        });
    library->SaveGenesAsSnippet(*window, {0});
    EXPECT_EQ(prompt.dialogTitles.back(), "New Snippet");
    EXPECT_EQ(Listed(*library), std::vector<std::string>{"Pain"}) << "nothing was saved";
    EXPECT_TRUE(prompt.AllAnswersUsed());
}

TEST_F(GeneLibraryWindowTest,
       snippets_dragged_out_past_three_pixels_carry_their_genes_and_drop_nowhere_inside)
{
    Save("Alpha", "C1", {}, {1});
    // Listed with the first game's snippets, but its genes are of the third: it cannot join them.
    const std::string beta = Save("Beta", "C3", {}, {2});
    {
        std::ifstream in(beta, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        // C3 and C1 have the same length, so the replacement doesn't move the gene data, and the
        // metadata length stored in the file stays right.
        const std::string c3 = "\"game_version\": \"C3\"";
        const std::size_t at = bytes.find(c3);
        ASSERT_NE(at, std::string::npos);
        bytes.replace(at, c3.size(), "\"game_version\": \"C1\"");
        in.close();
        std::ofstream(beta, std::ios::binary | std::ios::trunc) << bytes;
    }
    GeneLibrary::Instance().Scan();
    GeneLibraryWindow* library = ShowGeneLibraryWindow(window);
    library->GetVersionNotebook()->SetSelection(0);
    ASSERT_EQ(Listed(*library), (std::vector<std::string>{"Alpha", "Beta"}));
    wxListBox* list = library->GetSnippetList();
    // A point on the row, as the list hit-tests it.
    const auto pointOf = [list](int row)
    {
        for (int y = 0; y < list->GetClientSize().y; ++y)
            if (list->HitTest(wxPoint(10, y)) == row)
                return wxPoint(10, y + 2);
        return wxPoint(-1, -1);
    };
    ASSERT_TRUE(RunEventsUntil([&pointOf] { return pointOf(1).y >= 0; })) << "the rows are laid out";
    // Makes a mouse event at a point in the list and hands it to its handlers. A made event has no
    // button state, so the left button is marked as down for the press and the move and as up for
    // the release.
    const auto mouse = [list](wxEventType type, wxPoint point)
    {
        wxMouseEvent event(type);
        event.SetPosition(point);
        event.SetEventObject(list);
        event.m_leftDown = type != wxEVT_LEFT_UP;
        list->GetEventHandler()->ProcessEvent(event);
    };
    const std::vector<std::string> listed = Listed(*library);
    const auto rowOf = [&listed](const std::string& name)
    { return static_cast<int>(std::find(listed.begin(), listed.end(), name) - listed.begin()); };

    struct DragCase
    {
        const char* what;
        std::vector<std::string> selected;
        // How far the pointer moves while the button is down; 0 releases it where it was pressed.
        wxPoint moved;
        // The genes the drag carries, none when no drag runs.
        std::size_t dragged;
        bool betaSkipped;
    };
    // A drag starts past three pixels in one direction: (3, -3) is still a click, while 4 across,
    // up or left is enough. Alpha leads the mixed selection, so Beta's genes are left out, but
    // Beta alone can be dragged.
    const DragCase cases[] = {
        {"pressed and released", {"Alpha", "Beta"}, wxPoint(0, 0), 0, false},
        {"moved three pixels", {"Alpha", "Beta"}, wxPoint(3, -3), 0, false},
        {"moved four pixels across", {"Alpha", "Beta"}, wxPoint(4, 0), 1, true},
        {"moved four pixels up", {"Alpha"}, wxPoint(0, -4), 1, false},
        {"moved four pixels left alone", {"Beta"}, wxPoint(-4, 2), 1, false},
    };
    for (const DragCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        prompt.messages.clear();
        std::vector<int> rows;
        for (const std::string& name : c.selected)
            rows.push_back(rowOf(name));
        library->SelectRows(rows);
        std::size_t dragged = 0;
        wxDragResult entered = wxDragCopy;
        bool dropped = true;
        // Takes the place of the real drag, which would wait for a pointer. It reads the payload
        // back into genes and then acts as a drop on the library itself. It refers to locals of
        // this pass, so it is taken out again before they end.
        GeneLibraryWindow::SetSnippetDragRunner(
            [&](CrossWindowGeneDataObject& data, wxWindow*)
            {
                ClipboardGeneData genes;
                ASSERT_TRUE(ParseGeneClipboardText(data.GetPayload(), genes));
                dragged = genes.genes.size();
                // Over the library and let go there.
                wxDropTarget* target = library->GetDropTarget();
                // The offer is a copy and the answer must be none. The variables start as a copy
                // and as true, so a target that was not asked can't look like a refusal.
                entered = target->OnEnter(20, 20, wxDragCopy);
                dropped = target->OnDrop(20, 20);
            });
        if (c.betaSkipped)
            prompt.Answer(PromptAnswer::Ok);
        // The press is on the first selected row, which must not reduce a selection of two to that
        // row.
        const wxPoint pressed = pointOf(rows.front());
        mouse(wxEVT_LEFT_DOWN, pressed);
        if (c.moved != wxPoint(0, 0))
            mouse(wxEVT_MOTION, pressed + c.moved);
        mouse(wxEVT_LEFT_UP, pressed + c.moved);
        GeneLibraryWindow::SetSnippetDragRunner({});
        FlushPendingWork();

        EXPECT_EQ(dragged, c.dragged);
        if (c.dragged)
        {
            EXPECT_EQ(entered, wxDragNone) << "the library takes no drag of its own";
            EXPECT_FALSE(dropped);
        }
        if (c.betaSkipped)
        {
            ASSERT_EQ(prompt.messages.size(), 1u);
            EXPECT_EQ(prompt.messages[0].caption, "Snippets Skipped");
            EXPECT_TRUE(
                prompt.messages[0].text.StartsWith("Some snippets can't be dragged:\n\n'Beta' is from "))
                << prompt.messages[0].text;
            EXPECT_EQ(prompt.messages[0].icon, PromptIcon::Warning);
        }
        else
        {
            EXPECT_TRUE(prompt.messages.empty());
        }
        EXPECT_EQ(library->GetSelectedEntries().size(), c.selected.size()) << "the selection stays";
        EXPECT_EQ(Listed(*library), listed) << "nothing new in the library";
    }
    EXPECT_TRUE(prompt.AllAnswersUsed());

    // A snippet whose file went meanwhile gives nothing to drag; the list then goes without it.
    library->SelectRows({rowOf("Beta")});
    std::filesystem::remove(beta);
    bool ran = false;
    // The runner now just notes that it was called; a move of four pixels would start a drag if
    // there were genes for it.
    GeneLibraryWindow::SetSnippetDragRunner([&ran](CrossWindowGeneDataObject&, wxWindow*) { ran = true; });
    const wxPoint pressed = pointOf(rowOf("Beta"));
    mouse(wxEVT_LEFT_DOWN, pressed);
    mouse(wxEVT_MOTION, pressed + wxPoint(4, 4));
    GeneLibraryWindow::SetSnippetDragRunner({});
    EXPECT_FALSE(ran);
    EXPECT_EQ(Listed(*library), std::vector<std::string>{"Alpha"});
}

TEST_F(GeneLibraryWindowTest, a_genome_is_checked_against_a_chosen_snippet_from_either_window)
{
    const auto runCheck = [this]
    {
        wxCommandEvent command(wxEVT_MENU, IdToolsCheckAgainstSnippet);
        window->GetEventHandler()->ProcessEvent(command);
    };
    // Finds the open check windows among the top-level windows. Destroy puts a window on a list to
    // be deleted later, so one already closed may still be found and has to be passed over.
    const auto checkWindows = []
    {
        std::vector<SnippetCheckWindow*> found;
        for (wxWindow* topLevel : wxTopLevelWindows)
            if (auto* check = dynamic_cast<SnippetCheckWindow*>(topLevel);
                check && !wxTheApp->IsScheduledForDestruction(check))
                found.push_back(check);
        return found;
    };
    // Three refusals in turn: no genome in this window, no genome open for the library, and then a
    // genome but no snippet. Each shows a message and needs its own answer queued.
    prompt.Answer(PromptAnswer::Ok);
    runCheck();
    EXPECT_EQ(prompt.messages.back().caption, "No Genome Loaded");

    GeneLibraryWindow* library = ShowGeneLibraryWindow(window);
    prompt.Answer(PromptAnswer::Ok);
    Run(*library, &GeneLibraryWindow::OnCheckGenome);
    EXPECT_EQ(prompt.messages.back().caption, "No Genome Open");

    Open(Genome3("mum.gen"));
    prompt.Answer(PromptAnswer::Ok);
    runCheck();
    EXPECT_EQ(prompt.messages.back().caption, "Empty Library");

    // The version is saved in lower case, yet the snippet is offered for the genome and shown as
    // (C3).
    Save("Receptors", "c3", {}, {1, 200});
    prompt.AnswerDialog(
        [](wxDialog& dialog)
        {
            auto& choice = dynamic_cast<wxSingleChoiceDialog&>(dialog);
            EXPECT_EQ(choice.GetSelection(), 0);
            return wxID_OK;
        });
    runCheck();
    ASSERT_EQ(checkWindows().size(), 1u);
    SnippetCheckWindow* check = checkWindows().front();
    // A window without a parent isn't destroyed along with the one that opened it.
    EXPECT_EQ(check->GetParent(), nullptr);
    EXPECT_TRUE(check->GetSummary()->GetLabel().StartsWith("'Receptors' (C3) vs. mum.gen ("))
        << check->GetSummary()->GetLabel();
    EXPECT_EQ(check->GetGeneList()->GetItemCount(), 2);
    check->Destroy();

    // From the library the selected snippet is used, so no choice dialog is queued, and the
    // summary says (open genome) instead of naming the file.
    library->SelectRows({0});
    Run(*library, &GeneLibraryWindow::OnCheckGenome);
    ASSERT_EQ(checkWindows().size(), 1u);
    check = checkWindows().front();
    EXPECT_NE(check->GetSummary()->GetLabel().Find("vs. (open genome) ("), wxNOT_FOUND);
    // After the library window is gone the refresh compares nothing.
    delete library;
    // The handler is called directly. With its source gone it must empty the list rather than keep
    // the old rows.
    wxCommandEvent press;
    check->OnRefresh(press);
    EXPECT_EQ(check->GetGeneList()->GetItemCount(), 0);
    check->Destroy();
}

// A key in the search field lays out the field alone; the search it starts lays the window out once
// and draws the list once, also where it leaves the selected snippet out and the buttons follow.
TEST_F(GeneLibraryWindowTest, a_search_key_lays_out_its_field_alone_and_the_search_the_window_once)
{
    for (int number = 0; number < 40; ++number)
        Save("Snippet " + std::to_string(number), "C3", {"abc"});
    GeneLibraryWindow* library = ShowGeneLibraryWindow(window);
    // A row is selected first so that the search has a selection to drop and buttons to disable.
    library->SelectRows({1});
    ASSERT_TRUE(library->GetInsertButton()->IsEnabled());
    // The panel that holds the field, the tag bar and the splitter with the list.
    wxWindow* content = library->GetTagFilterBar()->GetParent();
    // Counted by the GTK signal handlers through a pointer, so the struct must stay in place until
    // both are disconnected.
    struct Counts
    {
        int layouts = 0;
        int listDraws = 0;
    } counts;
    // The plus turns the lambda into a plain function pointer, which G_CALLBACK can cast. GTK
    // sends size-allocate when it gives the panel its place, so this counts layouts of the whole
    // content and not of the field inside.
    const gulong layouts = g_signal_connect(content->GetHandle(), "size-allocate",
                                            G_CALLBACK(+[](GtkWidget*, GdkRectangle*, gpointer counted)
                                                       { ++static_cast<Counts*>(counted)->layouts; }),
                                            &counts);
    const gulong draws = g_signal_connect(library->GetSnippetList()->GetHandle(), "draw",
                                          G_CALLBACK(+[](GtkWidget*, cairo_t*, gpointer counted) -> gboolean
                                                     {
                                                         ++static_cast<Counts*>(counted)->listDraws;
                                                         // FALSE lets the list go on to draw itself; TRUE
                                                         // would stop the signal here.
                                                         return FALSE;
                                                     }),
                                          &counts);
    PaintWatch painted(*content);
    wxSearchCtrl* search = library->GetSearchBox();
    struct KeyCase
    {
        const char* name;
        std::function<void()> type;
        int layouts;
        int listDraws;
    };
    // ChangeValue sets the text without an event, so no search starts, while AppendText sends one.
    // The second case adds to the S left by the first, so the order counts.
    const KeyCase cases[] = {
        // The field sets its clear icon again; the search waits for the next key.
        {"the key alone", [search] { search->ChangeValue("S"); }, 0, 0},
        // The list is filled anew, its selection gone and the buttons disabled.
        {"a key that searches",
         [search, library]
         {
             search->AppendText("n");
             ASSERT_TRUE(RunEventsUntil([library] { return !library->IsSearchPending(); }));
         },
         1, 1},
    };
    for (const KeyCase& entry : cases)
    {
        // Layout and drawing come later than the call that causes them. The counts are read when
        // painting has settled, before and after the key, so the difference belongs to this case.
        ASSERT_TRUE(painted.WaitUntilSettled()) << entry.name;
        const Counts before = counts;
        entry.type();
        ASSERT_TRUE(painted.WaitUntilSettled()) << entry.name;
        EXPECT_EQ(counts.layouts - before.layouts, entry.layouts) << entry.name;
        EXPECT_EQ(counts.listDraws - before.listDraws, entry.listDraws) << entry.name;
    }
    EXPECT_FALSE(library->GetInsertButton()->IsEnabled());
    // The handlers hold the address of a local, so they are removed before it goes out of scope.
    g_signal_handler_disconnect(library->GetSnippetList()->GetHandle(), draws);
    g_signal_handler_disconnect(content->GetHandle(), layouts);
}
