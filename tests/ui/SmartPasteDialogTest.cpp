/*
 * Opens the dialog on a copied tract and the lobes it depends on, then plays the user by sending
 * button and check events straight to the controls. The fixture captures the selection, runs the
 * dependency check against a target without those lobes and shows the dialog modelessly, so a test
 * keeps control between presses. The results are read back from the dialog's return code, paste
 * mode and list of genes to paste. The last test builds its own dialogs, to check how lobe ids
 * appear in the list.
 */
#include "ui/SmartPasteDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>

#include <gtest/gtest.h>

#include "analysis/AnalysisGenomes.h"
#include "io/GeneClipboardText.h"
#include "support/ScriptedPrompt.h"

namespace
{

// One copied tract whose two lobes only the source genome has.
class SmartPasteDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        auto genome = MakeGenome(C3());
        AddLobe(*genome, "verb", 1);
        AddLobe(*genome, "driv", 2);
        AddTract(*genome, "driv", "verb");
        // The lobes were added first, so index 2 is the tract; the lobes themselves are not
        // selected and must be found through the source genome.
        data.CaptureSelection({2}, genome.get(), false);
        target = MakeGenome(C3());
        report = CheckPasteDependencies({data.genes[0].get()}, data.sourceGenome.get(), target.get());
        dialog = new SmartPasteDialog(nullptr, data, report, target.get());
        dialog->Show();
    }
    // Destroy and not delete, since wxWidgets may still hold queued events for a top-level window.
    void TearDown() override { dialog->Destroy(); }

    void Press(int id)
    {
        // ProcessEvent runs the handler before it returns, so a test can check the result on its
        // next line.
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(dialog->FindWindow(id));
        dialog->FindWindow(id)->GetEventHandler()->ProcessEvent(event);
    }
    void Toggle(unsigned int line, bool checked)
    {
        // Check changes the mark without sending an event, so the event a real click would cause
        // is sent by hand, with the line in its int.
        dialog->GetGeneList()->Check(line, checked);
        wxCommandEvent event(wxEVT_CHECKLISTBOX, dialog->GetGeneList()->GetId());
        event.SetInt(static_cast<int>(line));
        event.SetEventObject(dialog->GetGeneList());
        dialog->GetGeneList()->GetEventHandler()->ProcessEvent(event);
    }

    // The expected pointers in the tests come from data.genes, so it has to stay unchanged while
    // they are compared.
    ClipboardGeneData data;
    std::unique_ptr<Genome> target;
    DependencyReport report;
    SmartPasteDialog* dialog = nullptr;
};

} // namespace

TEST_F(SmartPasteDialogTest, lists_the_tract_and_its_lobes_checked_and_pastes_all_lobes_first)
{
    EXPECT_EQ(dialog->GetTitle(), "Dependency Check");
    ASSERT_EQ(dialog->GetGeneList()->GetCount(), 3u);
    for (unsigned int k = 0; k < 3; ++k)
        EXPECT_TRUE(dialog->GetGeneList()->IsChecked(k));
    EXPECT_TRUE(dialog->GetGeneList()->GetString(2).EndsWith(" (required dependency)"));
    EXPECT_TRUE(dialog->GetSelectAll()->GetValue());
    EXPECT_NE(dialog->FindWindow(wxID_IGNORE), nullptr);
    EXPECT_EQ(dialog->GetWarnings(), nullptr);

    Press(wxID_OK);
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    const std::vector<Gene*> genes = dialog->GetGenesToPaste();
    ASSERT_EQ(genes.size(), 3u);
    // Being last of three puts the tract after both lobes it names.
    EXPECT_EQ(genes.back(), data.genes[0].get());
}

TEST_F(SmartPasteDialogTest, check_marks_drive_select_all_and_paste_selected)
{
    // One unchecked line of three is enough to clear the select-all box; only with no line left is
    // there nothing to apply.
    Toggle(1, false);
    EXPECT_FALSE(dialog->GetSelectAll()->GetValue());
    for (unsigned int k = 0; k < 3; ++k)
        Toggle(k, false);
    EXPECT_FALSE(dialog->FindWindow(wxID_APPLY)->IsEnabled());
    // SetValue sends no event either, so the checkbox event follows by hand.
    dialog->GetSelectAll()->SetValue(true);
    wxCommandEvent event(wxEVT_CHECKBOX, dialog->GetSelectAll()->GetId());
    event.SetEventObject(dialog->GetSelectAll());
    dialog->GetSelectAll()->GetEventHandler()->ProcessEvent(event);
    EXPECT_TRUE(dialog->FindWindow(wxID_APPLY)->IsEnabled());
    EXPECT_TRUE(dialog->GetGeneList()->IsChecked(2));
}

TEST_F(SmartPasteDialogTest, paste_without_dependencies_asks_first)
{
    ScriptedPrompt prompt;
    // Each press uses up one answer: after No the mode is still Cancel and the dialog can be
    // pressed again, after Yes only the tract is pasted.
    prompt.Answer(PromptAnswer::No);
    Press(wxID_IGNORE);
    EXPECT_EQ(dialog->GetPasteMode(), SmartPasteMode::Cancel);
    prompt.Answer(PromptAnswer::Yes);
    Press(wxID_IGNORE);
    ASSERT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(prompt.messages[0].caption, "Confirm Paste Without Dependencies");
    EXPECT_EQ(dialog->GetGenesToPaste(), std::vector<Gene*>{data.genes[0].get()});
}

TEST(SmartPasteDialogText, lobe_ids_of_any_bytes_show_on_the_lines)
{
    struct Case
    {
        const char* id;
        const char* shown;
    };
    // The first id is valid UTF-8 and shows as it is; in the second, E9 is followed by a plain
    // letter, which is not valid UTF-8, so the byte shows as the four characters \xE9.
    const Case cases[] = {{"v\xC3\xA9r", "v\xC3\xA9r"}, {"d\xE9iv", "d\\xE9iv"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shown);
        auto source = MakeGenome(C3());
        AddLobe(*source, c.id, 1);
        // The tract names the same lobe at both ends, so the list has two lines, the tract and one
        // lobe, and each must show the id.
        AddTract(*source, c.id, c.id);
        ClipboardGeneData data;
        data.CaptureSelection({1}, source.get(), false);
        const auto target = MakeGenome(C3());
        const DependencyReport report =
            CheckPasteDependencies({data.genes[0].get()}, data.sourceGenome.get(), target.get());
        auto* dialog = new SmartPasteDialog(nullptr, data, report, target.get());
        const wxCheckListBox& lines = *dialog->GetGeneList();
        ASSERT_EQ(lines.GetCount(), 2u);
        for (unsigned int k = 0; k < lines.GetCount(); ++k)
            EXPECT_NE(lines.GetString(k).utf8_string().find(c.shown), std::string::npos) << k;
        dialog->Destroy();
    }
}
