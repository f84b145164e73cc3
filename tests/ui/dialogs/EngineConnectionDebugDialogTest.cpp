/*
 * Drives the engine diagnostics dialog against QuietSystem, an in-memory set of answers, so that
 * the listed results don't depend on the machine running the tests. The dialog starts its checks
 * by itself, so a test builds it, pumps events through WaitForRows until the rows are in, and then
 * reads the list, the report or the clipboard. Message boxes and the modal opening from the
 * preferences are answered by a ScriptedPrompt whose answer has to be queued before the click that
 * leads to them.
 */
#include "ui/dialogs/EngineConnectionDebugDialog.h"

#include <gtest/gtest.h>
#include <wx/button.h>

#include "support/MemoryTextClipboard.h"
#include "support/ScriptedPrompt.h"
#include "support/WindowTesting.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/dialogs/PreferencesDialog.h"

using namespace CreatureConnection;

namespace
{

// A machine with no game on it at all, or only a leftover block of Docking Station.
class QuietSystem final : public DiagnosticsSystem
{
public:
    std::vector<std::string> KnownGameNames() override { return {"Docking Station", "Creatures 3"}; }
    bool IsEngineRunning() override { return false; }
    // With leftoverBlock set, the block of Docking Station maps but holds 24 letters x, which the
    // dialog lists as an invalid magic cookie. Creatures 3 is reported as not found in both modes.
    SharedBlockProbe ProbeSharedBlock(const std::string& game) override
    {
        if (leftoverBlock && game == "Docking Station")
            return {SharedBlockProbe::Outcome::Mapped, 0, ByteVector(24, 'x')};
        return {SharedBlockProbe::Outcome::NotFound, 2, {}};
    }
    int OpenNamedObject(const std::string&) override { return 2; }
    bool IsProcessRunning(std::uint32_t) override { return false; }
    std::string ProcessImagePath(std::uint32_t) override { return {}; }
    // The optional holds an empty list: the processes could be listed and there were none.
    // Returning {} here would instead mean that there is no list at all, as it does in
    // DescribePlayerDataLayout.
    std::optional<std::vector<ProcessEntry>> ListProcesses() override { return std::vector<ProcessEntry>{}; }
    std::vector<GameProcessInfo> FindRunningGameProcesses(int) override { return {}; }
    std::string DescribeProcessElevation(std::uint32_t) override { return "not running as administrator"; }
    std::uint32_t OwnProcessId() override { return 1; }
    ScriptProbe RunEngineScript(const std::string&) override { return {false, 0, "", "No engine"}; }
    GameProbe ProbeC1C2Game(int) override { return {false, 0, "", "Not available", 0}; }
    std::string ReadClassesRootDefaultValue(const std::string&, RegistryView) override { return {}; }
    std::string ReadCompatibilityLayers(CompatibilityRoot, const std::string&) override { return {}; }
    bool PathExists(const std::string&) override { return false; }
    std::vector<RunningEngineInfo> ListRunningEngines() override { return {}; }
    std::optional<PlayerDataLayout> DescribePlayerDataLayout(const std::string&) override { return {}; }
    std::string GetConfiguredDirectory(const std::string&, const std::string&) override { return {}; }
    std::string GetGameDirectory(const std::string&, const std::string&) override { return {}; }
    std::string LocalTimeText() override { return "2026-12-31 16:00:00"; }

    // Set this before the system is handed to a dialog, since the checks start without a further
    // call from the test.
    bool leftoverBlock = false;
};

// Both conditions are needed: rows alone could be a partial list, and an idle dialog without rows
// may not have begun. The result is false when the wait gives up, so callers assert on it.
bool WaitForRows(EngineConnectionDebugDialog& dialog)
{
    return RunEventsUntil([&dialog]
                          { return !dialog.IsRunningTests() && dialog.GetList()->GetItemCount() > 0; });
}

// The event is handled before this returns, including any message box the handler shows, so
// results can be checked on the next line.
void Click(wxButton* button)
{
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}

} // namespace

TEST(EngineConnectionDebugDialog, ListsEveryCheckInItsColour)
{
    EngineConnectionDebugDialog dialog(nullptr, std::make_shared<QuietSystem>());
    EXPECT_EQ(dialog.GetTitle(), "Engine Connection Diagnostics");
    // Holds because the constructor returns before the checks have finished; the events that
    // finish them are pumped in WaitForRows.
    EXPECT_FALSE(dialog.GetCopyButton()->IsEnabled()) << "nothing to copy before the checks are done";
    ASSERT_TRUE(WaitForRows(dialog));
    DarkModeListCtrl* list = dialog.GetList();
    ASSERT_EQ(list->GetColumnCount(), 3);
    const char* headings[] = {"Test", "Status", "Details"};
    for (int column = 0; column < 3; ++column)
    {
        wxListItem heading;
        // GetColumn fills in the fields that the mask asks for, so without this the heading text
        // would not be fetched.
        heading.SetMask(wxLIST_MASK_TEXT);
        list->GetColumn(column, heading);
        EXPECT_EQ(heading.GetText(), headings[column]);
    }
    // Fatal on a mismatch, because the loop below reads rows 0 to 10.
    ASSERT_EQ(list->GetItemCount(), 11);
    bool searchListed = false;
    for (long row = 0; row < 11; ++row)
    {
        // On the quiet machine the platform check in row 0 is the one that passes; the other ten
        // find nothing and fail.
        const bool passes = row == 0;
        EXPECT_EQ(list->GetItemText(row, 1), passes ? "PASS" : "FAIL") << row;
        EXPECT_EQ(list->GetItemTextColour(row), passes ? wxColour(0, 128, 0) : wxColour(192, 0, 0)) << row;
        // The process search is looked for in every row, so its position is left open while rows 0
        // to 10 have fixed results.
        searchListed = searchListed || list->GetItemText(row, 0) == "C3/DS Engine Process Search";
    }
    EXPECT_EQ(list->GetItemText(0, 0), "Platform Detection");
    EXPECT_TRUE(searchListed);
    EXPECT_TRUE(dialog.GetCopyButton()->IsEnabled());
}

TEST(EngineConnectionDebugDialog, ShowsALeftoverBlockWithABadCookie)
{
    auto system = std::make_shared<QuietSystem>();
    system->leftoverBlock = true;
    EngineConnectionDebugDialog dialog(nullptr, system);
    ASSERT_TRUE(WaitForRows(dialog));
    DarkModeListCtrl* list = dialog.GetList();
    // One row fewer than on the machine without a block: finding one changes which checks are
    // listed. Rows 2 and 3 show both halves of the case, a block that was found and contents that
    // were rejected.
    ASSERT_EQ(list->GetItemCount(), 10);
    EXPECT_EQ(list->GetItemText(2, 0), "C3/DS Shared Memory Check");
    EXPECT_EQ(list->GetItemText(2, 2), "Found: Docking Station");
    EXPECT_EQ(list->GetItemText(3, 2), "Invalid magic cookie");
}

TEST(EngineConnectionDebugDialog, CopyResultsPutsExactlyTheReportOnTheClipboard)
{
    ScriptedPrompt prompt;
    ScopedMemoryClipboard memory;
    // The dialog gets a bare pointer to the clipboard, so memory is declared first and outlives
    // it.
    EngineConnectionDebugDialog dialog(nullptr, std::make_shared<QuietSystem>(), &memory.clipboard);
    ASSERT_TRUE(WaitForRows(dialog));
    prompt.Answer(PromptAnswer::Ok);
    Click(dialog.GetCopyButton());
    ASSERT_TRUE(memory.clipboard.text);
    EXPECT_EQ(*memory.clipboard.text, dialog.GenerateReport());
    // The same tally as in the list: one pass, Platform Detection, out of eleven rows.
    EXPECT_NE(memory.clipboard.text->find("Passed: 1/11\n"), std::string::npos);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages.back().caption, "Success");
    EXPECT_EQ(prompt.messages.back().text, "Diagnostic report copied to clipboard");

    memory.clipboard.opens = false;
    // Drops the text of the first copy, so that the check below proves that a clipboard that fails
    // to open receives nothing.
    memory.clipboard.text.reset();
    prompt.Answer(PromptAnswer::Ok);
    Click(dialog.GetCopyButton());
    EXPECT_FALSE(memory.clipboard.text);
    // The prompt keeps its earlier messages: the success box is the first and this error the
    // second.
    ASSERT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(prompt.messages.back().caption, "Error");
    EXPECT_EQ(prompt.messages.back().text, "Failed to open clipboard");
}

TEST(EngineConnectionDebugDialog, OpensFromTheAdvancedTabOfThePreferences)
{
    ScriptedPrompt prompt;
    PreferencesDialog preferences(nullptr, nullptr);
    auto* diagnose =
        dynamic_cast<wxButton*>(wxWindow::FindWindowByLabel("Diagnose Engine Connection...", &preferences));
    ASSERT_NE(diagnose, nullptr);
    bool checked = false;
    // The callback runs in place of the modal display and its return value stands for the button
    // that closed it. The flag starts false, so a dialog that is never shown fails the test as
    // well.
    prompt.AnswerDialog(
        [&checked](wxDialog& dialog)
        {
            auto* diagnostics = dynamic_cast<EngineConnectionDebugDialog*>(&dialog);
            EXPECT_NE(diagnostics, nullptr);
            // The null test is repeated because the EXPECT above does not stop the callback. No
            // QuietSystem is passed on this route, so the results belong to the real machine and
            // just a lower bound on the rows can be checked.
            checked =
                diagnostics && WaitForRows(*diagnostics) && diagnostics->GetList()->GetItemCount() >= 10;
            return wxID_CLOSE;
        });
    Click(diagnose);
    EXPECT_TRUE(checked);
    EXPECT_EQ(prompt.dialogTitles, (std::vector<wxString>{"Engine Connection Diagnostics"}));
}

// Close ends the modal dialog with its own identifier.
TEST(EngineConnectionDebugDialog, CloseEndsTheModalDialog)
{
    EngineConnectionDebugDialog dialog(nullptr, std::make_shared<QuietSystem>());
    ASSERT_TRUE(WaitForRows(dialog));
    auto* close = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_CLOSE));
    ASSERT_NE(close, nullptr);
    // Queued before ShowModal because that call blocks; the lambda then runs inside the modal
    // loop. The fallback ends the loop with wxID_NONE, so a broken Close button gives a failed
    // comparison and not a hanging test.
    dialog.CallAfter(
        [&dialog, close]
        {
            ClickButton(*close);
            // Ended here when the button did not end it.
            if (dialog.IsModal())
                dialog.EndModal(wxID_NONE);
        });
    EXPECT_EQ(dialog.ShowModal(), wxID_CLOSE);
}
