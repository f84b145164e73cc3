#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <wx/textdlg.h>

#include "analysis/AnalysisGenomes.h"
#include "analysis/DependencyReport.h"
#include "app/ProcessorCheckEntry.h"
#include "io/GeneClipboardText.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "model/VersionNameData.h"
#include "support/Fixtures.h"
#include "support/MainWindowFixture.h"
#include "ui/SmartPasteDialog.h"
#include "ui/mainwindow/MenuCommandIds.h"
#include "ui/pages/GeneEditorPanel.h"
#include "undo/CommandHistory.h"
#include "undo/commands/DeleteGeneCommand.h"
#include "utils/DataDirectoryManager.h"
#include "view/AutoSave.h"

namespace fs = std::filesystem;

namespace
{

class QuestionDefaultsTest : public MainWindowFixture
{
protected:
    void RunCommand(int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(window);
        window->ProcessWindowEvent(command);
    }

    // A saved genome of three genes, open and edited since; a file of its own, so that no
    // recovery set of an earlier edit is offered.
    std::string OpenEdited()
    {
        const std::string path = Genome3("edited" + std::to_string(++edited) + ".gen", 3);
        Open(path);
        window->GetCommandHistory()->Execute(std::make_unique<DeleteGeneCommand>(window, 2, false));
        return path;
    }

    // The real lilo genome on the gene editor page with the first genes of the class selected; the
    // first lobe is one that tracts read from.
    template <typename GeneClass> GeneEditorPanel* LiloSelecting(std::size_t count)
    {
        if (!window->GetGenome() || window->GetGenome()->GetGeneCount() < 10)
        {
            const auto lilo = FindFixture("genomes/c3-lilo.gen");
            if (!lilo)
                return nullptr;
            window->Show();
            Open(lilo->string());
        }
        window->ShowGeneEditorPage();
        auto* page = dynamic_cast<GeneEditorPanel*>(window->GetGeneEditorPage());
        page->RebuildGeneList(false);
        const Genome& genome = *window->GetGenome();
        std::vector<std::size_t> positions;
        for (std::size_t p = 0; p < genome.GetGeneCount() && positions.size() < count; ++p)
            if (genome.GetGene(p)->HasTypeOf(GetGeneTypeInfo<GeneClass>()))
                positions.push_back(p);
        page->SelectGenes(positions, false);
        return page;
    }

    // Answers No to what the page's operation asks about the genes.
    template <typename GeneClass> void RefuseOnLilo(std::size_t count, void (GeneEditorPanel::*operation)())
    {
        GeneEditorPanel* page = LiloSelecting<GeneClass>(count);
        prompt.Answer(PromptAnswer::No);
        (page->*operation)();
    }

    int edited = 0;
};

struct Question
{
    const char* caption;
    PromptButtons buttons;
    // What Return answers: No wherever Yes could lose data.
    bool noIsDefault;
    // Asks the question; the answer given ends it without a change where it can.
    std::function<void()> ask;
};

} // namespace

TEST_F(QuestionDefaultsTest, every_question_defaults_to_no_where_yes_risks_data)
{
    if (!FindFixture("genomes/c3-lilo.gen"))
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    const Question questions[] = {
        {"Delete Genes - Dependency Warning", PromptButtons::YesNo, true,
         [this] { RefuseOnLilo<BrainLobeGene>(1, &GeneEditorPanel::DeleteSelectedGenes); }},
        {"Delete Gene", PromptButtons::YesNo, false,
         [this] { RefuseOnLilo<StimulusGene>(1, &GeneEditorPanel::DeleteSelectedGenes); }},
        {"Delete Genes", PromptButtons::YesNo, false,
         [this] { RefuseOnLilo<StimulusGene>(2, &GeneEditorPanel::DeleteSelectedGenes); }},
        {"Cut Genes - Dependency Warning", PromptButtons::YesNo, true,
         [this] { RefuseOnLilo<BrainLobeGene>(1, &GeneEditorPanel::CutSelectedGenes); }},
        {"Duplicate ID", PromptButtons::YesNo, true,
         [this]
         {
             GeneEditorPanel* page = LiloSelecting<StimulusGene>(2);
             const std::vector<std::size_t> stimuli = page->GetSelectedGeneIndices();
             const int taken = window->GetGenome()->GetGene(stimuli[1])->GetId();
             page->SelectGenes({stimuli[0]}, false);
             prompt.AnswerDialog(
                 [taken](wxDialog& dialog)
                 {
                     dynamic_cast<wxTextEntryDialog&>(dialog).SetValue(wxString::Format("%d", taken));
                     return wxID_OK;
                 });
             prompt.Answer(PromptAnswer::No);
             page->ChangeSelectedGeneId();
         }},
        {"Confirm Paste Without Dependencies", PromptButtons::YesNo, true,
         [this]
         {
             auto source = MakeGenome(C3());
             AddLobe(*source, "verb", 1);
             AddLobe(*source, "driv", 2);
             AddTract(*source, "driv", "verb");
             ClipboardGeneData data;
             data.CaptureSelection({2}, source.get(), false);
             auto target = MakeGenome(C3());
             const DependencyReport report =
                 CheckPasteDependencies({data.genes[0].get()}, data.sourceGenome.get(), target.get());
             auto* dialog = new SmartPasteDialog(window, data, report, target.get());
             prompt.Answer(PromptAnswer::No);
             wxCommandEvent press(wxEVT_BUTTON, wxID_IGNORE);
             press.SetEventObject(dialog->FindWindow(wxID_IGNORE));
             dialog->FindWindow(wxID_IGNORE)->GetEventHandler()->ProcessEvent(press);
             dialog->Destroy();
         }},
        {"Insert Location", PromptButtons::YesNoCancel, false,
         [this]
         {
             LiloSelecting<StimulusGene>(1);
             app.GetPreferences()->newGeneInsertionMode = 0;
             prompt.Answer(PromptAnswer::Cancel);
             window->CreateNewGene();
         }},
        // Yes replaces the species' existing default.
        {"Save Default Captions for Species", PromptButtons::YesNo, true,
         [this]
         {
             LiloSelecting<StimulusGene>(0);
             prompt.Answer(PromptAnswer::No);
             RunCommand(IdToolsSaveDefaultCaptions);
         }},
        {"File changed on disk", PromptButtons::YesNo, true,
         [this]
         {
             const std::string path = OpenEdited();
             ByteVector changed = ReadFileBytes(path);
             changed.back() ^= 1;
             WriteFileBytes(path, changed);
             prompt.Answer(PromptAnswer::No);
             RunCommand(IdFileSave);
         }},
        {"Revert to Saved", PromptButtons::YesNo, true,
         [this]
         {
             OpenEdited();
             prompt.Answer(PromptAnswer::No);
             RunCommand(IdFileRevert);
         }},
        // Yes saves, so it risks nothing.
        {"Brannock", PromptButtons::YesNoCancel, false,
         [this]
         {
             OpenEdited();
             prompt.Answer(PromptAnswer::Cancel);
             window->Close();
         }},
        // Yes brings the work back; No would delete it.
        {"Recover Unsaved Work?", PromptButtons::YesNo, false,
         [this]
         {
             const std::string path = Genome3("crashed.gen", 2);
             const std::string set =
                 AutoSavePathFor(DataDirectoryManager::Instance().GetRecoveryFolder(), path, "");
             fs::create_directories(fs::path(set).parent_path());
             WriteAutoSave({ReadFileBytes(path), {}, set, path, "then", ""});
             prompt.Answer(PromptAnswer::No);
             Open(path);
         }},
        {"Crash Report", PromptButtons::YesNo, false,
         [this]
         {
             Preferences& preferences = *app.GetPreferences();
             const std::string lastShown = preferences.ReadLastShownCrashReport();
             const fs::path report = fs::path(DataDirectoryManager::Instance().GetCrashReportsFolder()) /
                                     "Brannock_crash_29991231_000000.txt";
             fs::create_directories(report.parent_path());
             std::ofstream(report) << "report";
             prompt.Answer(PromptAnswer::No);
             app.ShowCrashReportNotice();
             preferences.WriteLastShownCrashReport(lastShown);
             fs::remove(report);
         }},
        {"Brannock", PromptButtons::YesNo, false,
         [this]
         {
             prompt.Answer(PromptAnswer::No);
             AskAboutUnsuitableProcessor(prompt);
         }},
        // Last: a window that failed to ask would close.
        {"Brannock", PromptButtons::YesNoCancel, false,
         [this]
         {
             Open(Genome3("names.gen", 2));
             VersionNameDataStore& names = VersionNameDataStore::Instance();
             names.GetVersionData(C3()).chemicalsModified = true;
             prompt.Answer(PromptAnswer::Cancel);
             window->Close();
             names.GetVersionData(C3()).chemicalsModified = false;
         }},
    };
    for (const Question& question : questions)
    {
        SCOPED_TRACE(question.caption);
        // Each question starts from a window with nothing to lose.
        if (window->GetGenome())
            window->GetGenome()->SetModified(false);
        prompt.messages.clear();
        question.ask();
        ASSERT_EQ(prompt.messages.size(), 1u);
        const PromptMessage& asked = prompt.messages[0];
        EXPECT_EQ(asked.caption, question.caption);
        EXPECT_EQ(asked.buttons, question.buttons);
        EXPECT_EQ(asked.noIsDefault, question.noIsDefault);
        EXPECT_TRUE(prompt.AllAnswersUsed());
    }
}

TEST_F(QuestionDefaultsTest, delete_then_return_keeps_a_lobe_that_tracts_read_from)
{
    GeneEditorPanel* page = LiloSelecting<BrainLobeGene>(1);
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    const std::size_t count = window->GetGenome()->GetGeneCount();
    prompt.PressReturn();
    page->DeleteSelectedGenes();
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Delete Genes - Dependency Warning");
    EXPECT_EQ(window->GetGenome()->GetGeneCount(), count);
    EXPECT_FALSE(window->GetCommandHistory()->CanUndo());
}
