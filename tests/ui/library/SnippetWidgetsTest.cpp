// The tag widgets and the snippet check window.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

#include "support/WindowTesting.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/library/SnippetCheckWindow.h"
#include "ui/library/TagFilterBar.h"
#include "ui/library/TagInputWidget.h"

namespace
{

// Gives each test a host frame of its own. Widgets made as its children are destroyed with it, so
// the tests never delete them; the check window is made without a parent, and its test destroys it
// itself.
class SnippetWidgetsTest : public testing::Test
{
protected:
    SnippetWidgetsTest() : frame(new wxFrame(nullptr, wxID_ANY, "host")) {}
    // The windows go now, with the handlers that hold the test's locals, rather than when the
    // toolkit is next idle, in another test.
    ~SnippetWidgetsTest() override
    {
        // Destroy() on a frame puts it on the toolkit's list of objects to delete later. The two
        // calls after it let the application work through that list here.
        frame->Destroy();
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }

    // A raw pointer, because a wxWidgets top-level window must go through Destroy() and not
    // through delete.
    wxFrame* frame;
};

// Builds a result with one changed gene and one changed field, enough for a row in each list of
// the check window. The mismatch flag is the one thing the caller varies; it decides whether the
// warning shows.
SnippetCheckResult ResultWith(bool mismatch)
{
    SnippetCheckResult result;
    result.snippetName = "Eyes";
    result.snippetGameVersion = "c3";
    result.versionMismatch = mismatch;
    SnippetCheckEntry changed;
    changed.status = SnippetCheckStatus::Changed;
    // Type 1 with ID 2 is what the gene list later shows as "Biochemistry - Chemical Receptor (ID:
    // 2)"; the subtype keeps its default.
    changed.geneType = 1;
    changed.geneId = 2;
    changed.genomePosition = 0;
    // The field's name comes first, then two values. The last one, "2", is what the test reads
    // back from column 2 of the field list.
    changed.fieldChanges = {{"Chemical", "1", "2"}};
    result.entries.push_back(changed);
    // Set by hand to agree with the single entry above, since the summary text prints the counts:
    // "0 matched, 1 changed, 0 missing".
    result.changedCount = 1;
    return result;
}

} // namespace

// Takes a tag in by three ways, typed text, a direct AddTag and an accepted suggestion, and then
// removes one through its chip. GetTags keeps the order in which they were added.
TEST_F(SnippetWidgetsTest, tags_typed_or_suggested_become_chips_that_remove_themselves)
{
    // The frame owns the widget from here on, as the parent of a wxWidgets child window does.
    auto* input = new TagInputWidget(frame, wxID_ANY);
    input->SetSuggestions({"Age", "gene", "genetics"});
    // Committing trims the ends and lowers the case but keeps the inner space, so "  Gene Pool "
    // becomes "gene pool".
    input->GetInputField()->SetValue("  Gene Pool ");
    EXPECT_TRUE(input->CommitPendingInput());
    EXPECT_EQ(input->GetTags(), std::vector<std::string>{"gene pool"});
    ASSERT_NE(input->FindChip("gene pool"), nullptr);
    // The chip is found by its tag, while its label carries an extra " x" to show that a click
    // removes it.
    EXPECT_EQ(input->FindChip("gene pool")->GetLabel(), "gene pool x");
    EXPECT_TRUE(input->GetInputField()->IsEmpty());

    // Text of blanks alone is no tag: the commit answers false and leaves the field as it was,
    // where a successful one empties it.
    input->GetInputField()->SetValue("   ");
    EXPECT_FALSE(input->CommitPendingInput());
    EXPECT_EQ(input->GetInputField()->GetValue(), "   ");

    // Taken as a tag first, so that the suggestions have one to leave out.
    input->AddTag("gene");
    // SetValue sends a text event, as typing does, and that brings the popup up. Of the three
    // suggestions "Age" does not begin with "ge", "gene" is already a tag, and "genetics" alone
    // remains; the capital in "Ge" makes no difference.
    input->GetInputField()->SetValue("Ge");
    EXPECT_TRUE(input->IsSuggestionPopupShown());
    // An assertion and not an expectation, because the next lines read and accept entry 0.
    ASSERT_EQ(input->GetSuggestionList()->GetCount(), 1u);
    EXPECT_EQ(input->GetSuggestionList()->GetString(0), "genetics");
    input->AcceptSuggestion(0);
    EXPECT_EQ(input->GetTags(), (std::vector<std::string>{"gene pool", "gene", "genetics"}));
    EXPECT_FALSE(input->IsSuggestionPopupShown());

    // The click takes this chip out of the widget, so the pointer is not used after the event; the
    // last check looks the chip up again.
    wxButton* chip = input->FindChip("gene");
    wxCommandEvent click(wxEVT_BUTTON, chip->GetId());
    // An event made by hand has no sender until it is given one, and a handler shared by several
    // chips could not tell them apart without it.
    click.SetEventObject(chip);
    chip->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(input->GetTags(), (std::vector<std::string>{"gene pool", "genetics"}));
    EXPECT_EQ(input->FindChip("gene"), nullptr);
}

// Goes through the ways the popup can lose its reason to show: Escape, the focus moving to another
// control, and the focus moving into the popup itself, which must not hide it. The typed text
// grows from "ge" to "gen" to "gene" and is never turned into a tag.
TEST_F(SnippetWidgetsTest, escape_and_the_focus_leaving_hide_the_suggestions_and_keep_the_text)
{
    auto* input = new TagInputWidget(frame, wxID_ANY);
    // Gives the focus somewhere to go that does not belong to the tag input.
    auto* other = new wxButton(frame, wxID_ANY, "Other");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(input, 0, wxEXPAND);
    sizer->Add(other);
    frame->SetSizer(sizer);
    // A window must be shown before it can take the keyboard focus.
    frame->Show();
    input->SetSuggestions({"genetics", "gene pool"});
    wxTextCtrl* field = input->GetInputField();
    // The popup is reached through its list, whose parent it is; the wait for it to appear on
    // screen needs that window.
    wxWindow* popup = input->GetSuggestionList()->GetParent();
    const auto focus = [](wxWindow* window)
    {
        // The focus may arrive only after the display has answered, so the result is awaited and
        // not read straight after the request.
        window->SetFocus();
        return RunEventsUntil([window] { return wxWindow::FindFocus() == window; });
    };
    // Typed as a user types: the popup is on screen before the next key.
    const auto type = [&](const wxString& text)
    {
        // Created before the text changes, because the change is what shows the popup.
        MapWatch watch;
        // AppendText sends a text event too, and unlike SetValue it adds to what is there, as a
        // further key would.
        field->AppendText(text);
        return input->IsSuggestionPopupShown() && watch.WaitUntilMapped(*popup);
    };
    // Runs the calls queued so far, the focus check of a focus change among them.
    const auto settle = []
    {
        bool ran = false;
        wxTheApp->CallAfter([&ran] { ran = true; });
        return RunEventsUntil([&ran] { return ran; });
    };
    ASSERT_TRUE(focus(field));
    ASSERT_TRUE(type("ge"));

    // Sent to the frame and not to the field.
    PressEscapeIn(*frame);
    EXPECT_FALSE(input->IsSuggestionPopupShown());
    EXPECT_EQ(field->GetValue(), "ge");
    EXPECT_TRUE(type("n")) << "another character shows it again";

    // Both suggestions still match "gen", so the popup is showing when the focus leaves. The
    // decision to hide it comes in a queued call, hence the settling before the checks.
    ASSERT_TRUE(focus(other));
    ASSERT_TRUE(settle());
    EXPECT_FALSE(input->IsSuggestionPopupShown());
    EXPECT_EQ(field->GetValue(), "gen");
    EXPECT_TRUE(input->GetTags().empty()) << "leaving the field takes no tag";

    ASSERT_TRUE(focus(field));
    ASSERT_TRUE(type("e"));
    ASSERT_TRUE(focus(input->GetSuggestionList()));
    // Without a window manager the display does not tell the field it lost the focus to another
    // top-level window: the field hears it as it would with one.
    wxFocusEvent left(wxEVT_KILL_FOCUS, field->GetId());
    // In a kill-focus event this is the window that receives the focus, here the suggestion list.
    left.SetWindow(input->GetSuggestionList());
    left.SetEventObject(field);
    field->GetEventHandler()->ProcessEvent(left);
    ASSERT_TRUE(settle());
    // Hiding here would take the list away before the user could choose from it.
    EXPECT_TRUE(input->IsSuggestionPopupShown()) << "the focus went to the suggestions";
    EXPECT_TRUE(input->GetTags().empty());
}

// Separates changes made by the program from those made by the user: SetActiveTags stays silent,
// while a toggled button and ClearActiveTags call the callback with the whole new set.
TEST_F(SnippetWidgetsTest, the_tag_bar_reports_the_changes_the_user_makes)
{
    auto* bar = new TagFilterBar(frame, wxID_ANY);
    std::vector<std::set<std::string>> reported;
    bar->SetActiveTagsChanged([&](const std::set<std::string>& tags) { reported.push_back(tags); });
    // The bar has no buttons, not even All, until it is given counts.
    EXPECT_EQ(bar->FindButton(""), nullptr);
    // The second argument is the number on the All button.
    bar->SetTagCounts({{"chem", 1}, {"eyes", 2}}, 3);
    EXPECT_EQ(bar->FindButton("")->GetLabel(), "All (3)");
    EXPECT_TRUE(bar->FindButton("")->GetValue());

    // "missing" has no count and so no button, yet it stays in the active set; the report further
    // down still contains it.
    bar->SetActiveTags({"eyes", "missing"});
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(bar->FindButton("eyes")->GetValue());
    // All is pressed exactly while no tag is active, so it comes up as soon as "eyes" goes down.
    EXPECT_FALSE(bar->FindButton("")->GetValue());

    wxToggleButton* chem = bar->FindButton("chem");
    // SetValue on a toggle button sends no event, so the state is set first and the event a click
    // would send follows by hand.
    chem->SetValue(true);
    wxCommandEvent toggled(wxEVT_TOGGLEBUTTON, chem->GetId());
    toggled.SetEventObject(chem);
    chem->GetEventHandler()->ProcessEvent(toggled);
    ASSERT_EQ(reported.size(), 1u);
    // The report holds all active tags and not just the one toggled: "chem" joins "eyes" and
    // "missing".
    EXPECT_EQ(reported[0], (std::set<std::string>{"chem", "eyes", "missing"}));

    // New counts rebuild the buttons, which is why "chem" is looked up again and not read through
    // the earlier pointer.
    bar->SetTagCounts({{"chem", 1}}, 1);
    EXPECT_TRUE(bar->FindButton("chem")->GetValue()) << "the active tags outlive a rebuild";
    // Clearing reports too, here an empty set, and presses All again.
    bar->ClearActiveTags();
    EXPECT_EQ(reported.back(), std::set<std::string>{});
    EXPECT_TRUE(bar->FindButton("")->GetValue());
}

// Checks the order of the buttons and then the run of reports that a series of clicks gives.
TEST_F(SnippetWidgetsTest, the_tag_bar_lists_tags_in_byte_order_and_all_comes_back_with_the_last_release)
{
    auto* bar = new TagFilterBar(frame, wxID_ANY);
    std::vector<std::set<std::string>> reported;
    bar->SetActiveTagsChanged([&](const std::set<std::string>& tags) { reported.push_back(tags); });
    // Given out of order on purpose. By first byte "2" (0x32) comes before "C" (0x43), "e" (0x65)
    // and the accented letter (0xC3). The counts add up to 5 while All shows 4, so the total is
    // taken as given and not summed.
    bar->SetTagCounts({{"eyes", 2}, {"Chem", 1}, {"2x", 1}, {"\xC3\xA9t\xC3\xA9", 1}}, 4);
    std::vector<wxString> labels;
    // The toggle buttons are collected in the order the window tree yields them, with All in
    // front.
    for (wxWindow* child : Descendants(bar))
        if (auto* button = dynamic_cast<wxToggleButton*>(child))
            labels.push_back(button->GetLabel());
    EXPECT_EQ(labels, (std::vector<wxString>{"All (4)", "2x (1)", "Chem (1)", "eyes (2)",
                                             wxString::FromUTF8("\xC3\xA9t\xC3\xA9 (1)")}));

    const auto click = [](wxToggleButton* button)
    {
        // Flips the button as a mouse click would before its event is sent.
        button->SetValue(!button->GetValue());
        wxCommandEvent toggled(wxEVT_TOGGLEBUTTON, button->GetId());
        toggled.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(toggled);
    };
    // The four clicks report {eyes}, {Chem, eyes}, {eyes} and the empty set. Each looks its button
    // up afresh.
    click(bar->FindButton("eyes"));
    click(bar->FindButton("Chem"));
    click(bar->FindButton("Chem"));
    // "eyes" is still active after "Chem" was pressed and released, so All must stay up.
    EXPECT_FALSE(bar->FindButton("")->GetValue());
    click(bar->FindButton("eyes"));
    EXPECT_TRUE(bar->FindButton("")->GetValue()) << "releasing the last tag presses All";
    EXPECT_EQ(reported, (std::vector<std::set<std::string>>{{"eyes"}, {"Chem", "eyes"}, {"eyes"}, {}}));
}

// The arrows exist from the start and are shown, hidden, enabled or disabled according to the
// strip's width and position. The test first fits two tags, then adds thirty and walks to both
// ends.
TEST_F(SnippetWidgetsTest, the_tag_bars_arrows_show_only_when_the_tags_do_not_fit_and_stop_at_the_ends)
{
    auto* bar = new TagFilterBar(frame, wxID_ANY);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(bar, 0, wxEXPAND);
    frame->SetSizer(sizer);
    // A fixed width in device-independent pixels: enough for three short buttons, far too little
    // for thirty, on a display of whatever scale.
    frame->SetClientSize(frame->FromDIP(wxSize(400, 100)));
    frame->Show();
    wxButton* left = nullptr;
    wxButton* right = nullptr;
    wxScrolledWindow* strip = nullptr;
    for (wxWindow* child : Descendants(bar))
    {
        // The cast tells the arrows from the tags, since wxToggleButton does not derive from
        // wxButton.
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == "<")
            left = button;
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == ">")
            right = button;
        if (auto* scrolled = dynamic_cast<wxScrolledWindow*>(child))
            strip = scrolled;
    }
    ASSERT_TRUE(left && right && strip);
    const auto viewStart = [strip]
    {
        // The view start counts in scroll units and not in pixels; the vertical part is not
        // needed.
        int x = 0;
        int y = 0;
        strip->GetViewStart(&x, &y);
        return x;
    };

    bar->SetTagCounts({{"chem", 1}, {"eyes", 1}}, 2);
    // Until the strip has its width: before, it may seem not to fit.
    EXPECT_TRUE(RunEventsUntil([left, right] { return !left->IsShown() && !right->IsShown(); }))
        << "all fit: no arrows";

    // Thirty names of equal length, "tag number 00" to "tag number 29", together much wider than
    // the frame.
    std::map<std::string, int> many;
    for (int i = 0; i < 30; ++i)
        many[wxString::Format("tag number %02d", i).utf8_string()] = 1;
    bar->SetTagCounts(many, 30);
    // The strip's layout follows in later events, so the arrows are waited for.
    ASSERT_TRUE(RunEventsUntil([left] { return left->IsShown(); }));
    EXPECT_TRUE(right->IsShown());
    EXPECT_FALSE(left->IsEnabled()) << "at the left end";
    EXPECT_TRUE(right->IsEnabled());

    // The bound of 100 ends the loop if the button never becomes disabled, so the test fails
    // instead of hanging.
    for (int clicks = 0; clicks < 100 && right->IsEnabled(); ++clicks)
        ClickButton(*right);
    EXPECT_FALSE(right->IsEnabled()) << "at the right end";
    EXPECT_TRUE(left->IsEnabled());
    const int end = viewStart();
    ClickButton(*left);
    // One click moves 100 device-independent pixels in units of 10, so at normal scale the view
    // goes back by 100 / 10 = 10 units.
    EXPECT_EQ(viewStart(), end - bar->FromDIP(100) / bar->FromDIP(10));
    for (int clicks = 0; clicks < 100 && left->IsEnabled(); ++clicks)
        ClickButton(*left);
    EXPECT_EQ(viewStart(), 0);
    EXPECT_TRUE(right->IsEnabled());
}

// Compares the window before and after a refresh, then makes a second one without a refresh
// function.
TEST_F(SnippetWidgetsTest, the_check_window_shows_the_result_and_refreshes_it)
{
    int refreshes = 0;
    auto* check = new SnippetCheckWindow(nullptr, ResultWith(true), "mum.gen",
                                         [&refreshes]
                                         {
                                             ++refreshes;
                                             // Everything but the label stays at its default, so
                                             // the refreshed window has to drop the old row, the
                                             // counts and the warning.
                                             SnippetCheckRefresh fresh;
                                             fresh.genomeLabel = "(open genome)";
                                             return fresh;
                                         });
    EXPECT_EQ(check->GetTitle(), "Compare with Library Snippet - Eyes");
    // The version is stored as "c3" and shown in capitals.
    EXPECT_EQ(check->GetSummary()->GetLabel(), "'Eyes' (C3) vs. mum.gen (0 matched, 1 changed, 0 missing)");
    EXPECT_TRUE(check->GetWarning()->IsShown());
    EXPECT_EQ(check->GetGeneList()->GetItemText(0, 0), "Changed");
    EXPECT_EQ(check->GetGeneList()->GetItemText(0, 1), "Biochemistry - Chemical Receptor (ID: 2)");
    EXPECT_EQ(check->GetFieldList()->GetItemCount(), 1);
    EXPECT_EQ(check->GetFieldList()->GetItemText(0, 2), "2");
    EXPECT_TRUE(check->GetRefreshButton()->IsEnabled());

    // The handler is called directly, so the event needs no sender or ID.
    wxCommandEvent press;
    check->OnRefresh(press);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(check->GetSummary()->GetLabel(), "'' vs. (open genome) (0 matched, 0 changed, 0 missing)");
    EXPECT_FALSE(check->GetWarning()->IsShown());
    EXPECT_EQ(check->GetGeneList()->GetItemCount(), 0);
    // With no parent frame to take it along, the window has to be destroyed here.
    check->Destroy();

    // An empty function leaves nothing to call, and the Refresh button is disabled for it.
    auto* fixed = new SnippetCheckWindow(nullptr, ResultWith(false), "mum.gen", {});
    EXPECT_FALSE(fixed->GetRefreshButton()->IsEnabled());
    EXPECT_FALSE(fixed->GetWarning()->IsShown());
    fixed->Destroy();
}
