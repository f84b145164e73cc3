// The "Gene Compare" window's own commands, from its menus and its toolbar, on real files.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>

#include "io/CaptionFileStorage.h"
#include "model/genes/ReceptorGene.h"
#include "support/GameVersions.h"
#include "support/MainWindowFixture.h"
#include "support/TempFolder.h"
#include "support/WindowTesting.h"
#include "ui/comparison/ComparisonWindow.h"

namespace
{

class ComparisonCommandsTest : public MainWindowFixture
{
protected:
    // Receptors of the game with the ids in order, and the first one's caption when given.
    static std::unique_ptr<Genome> Receptors(const std::vector<int>& ids, const std::string& caption = {})
    {
        auto held = std::make_unique<Genome>();
        Genome& genome = *held;
        genome.SetGameVersion(C3());
        for (int id : ids)
        {
            auto gene = std::make_unique<ReceptorGene>();
            gene->SetId(static_cast<std::uint8_t>(id));
            genome.AddGene(std::move(gene));
        }
        if (!caption.empty())
        {
            const Gene& first = *genome.GetGenes().front();
            genome.GetAnnotations().SetNote(first.GetType(), first.GetSubtype(), first.GetId(), caption, "");
        }
        return held;
    }

    std::string Write(const std::string& name, const Genome& genome)
    {
        const std::string path = folder.File(name);
        WriteGenomeFile(path, genome);
        return path;
    }

    ComparisonWindow* Compare(const std::string& left, const std::string& right)
    {
        return new ComparisonWindow(nullptr, wxString::FromUTF8(left), wxString::FromUTF8(right), false,
                                    false);
    }

    // The command as the window's menu sends it.
    static void Choose(ComparisonWindow& comparison, int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(&comparison);
        comparison.GetEventHandler()->ProcessEvent(command);
    }

    static std::string FirstCaption(const Genome& genome)
    {
        const Gene& first = *genome.GetGenes().front();
        return genome.GetAnnotations().GetNote(first.GetType(), first.GetSubtype(), first.GetId()).caption;
    }
};

wxButton* ButtonOf(wxWindow& window, int id)
{
    for (wxWindow* child : Descendants(&window))
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetId() == id)
            return button;
    return nullptr;
}

} // namespace

// Refresh, from the toolbar button or the menu, reads both files again as they are now.
TEST_F(ComparisonCommandsTest, refresh_reads_both_files_again)
{
    const std::string left = Write("left.gen", *Receptors({1, 2}));
    const std::string right = Write("right.gen", *Receptors({1, 2}));
    ComparisonWindow* comparison = Compare(left, right);
    ASSERT_EQ(comparison->GetResult().rightGeneCount, 2);
    wxButton* refresh = ButtonOf(*comparison, IdCompareRefresh);
    ASSERT_TRUE(refresh);

    Write("right.gen", *Receptors({1, 2, 3}));
    ClickButton(*refresh);
    EXPECT_EQ(comparison->GetResult().rightGeneCount, 3) << "the button";
    Write("left.gen", *Receptors({1}));
    Choose(*comparison, IdCompareRefresh);
    EXPECT_EQ(comparison->GetResult().leftGeneCount, 1) << "the menu";
    comparison->Destroy();
}

// A captions file loaded for one side replaces that genome's captions until the overrides are
// cleared, which reads both genomes again with their own; a file that is no captions file leaves
// none and records nothing.
TEST_F(ComparisonCommandsTest, loaded_captions_stay_until_the_overrides_are_cleared)
{
    const std::string left = Write("left.gen", *Receptors({1, 2}));
    const std::string right = Write("right.gen", *Receptors({1, 2}));
    ASSERT_EQ(SaveCaptionFileForGenome(left, *Receptors({1, 2}, "Own caption")), CaptionSaveResult::Written);
    ASSERT_EQ(SaveCaptionFileForGenome(folder.File("other.gen"), *Receptors({1, 2}, "Loaded caption")),
              CaptionSaveResult::Written);
    const std::string notCaptions = folder.File("garbage.gno");
    WriteFileBytes(notCaptions, {'n', 'o', 't'});
    ComparisonWindow* comparison = Compare(left, right);
    ASSERT_EQ(FirstCaption(*comparison->GetResult().leftGenome), "Own caption");

    prompt.AnswerFile(wxString::FromUTF8(folder.File("other.gno")));
    Choose(*comparison, IdCompareLoadLeftCaptions);
    EXPECT_EQ(FirstCaption(*comparison->GetResult().leftGenome), "Loaded caption");
    EXPECT_EQ(comparison->GetSource(true).captionOverridePath, wxString::FromUTF8(folder.File("other.gno")));
    EXPECT_TRUE(prompt.messages.empty());

    Choose(*comparison, IdCompareClearCaptionOverrides);
    EXPECT_EQ(FirstCaption(*comparison->GetResult().leftGenome), "Own caption") << "read again";
    EXPECT_TRUE(comparison->GetSource(true).captionOverridePath.empty());

    prompt.AnswerFile(wxString::FromUTF8(notCaptions));
    prompt.Answer(PromptAnswer::Ok, "Failed to load the selected captions file.");
    Choose(*comparison, IdCompareLoadRightCaptions);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Error");
    EXPECT_TRUE(comparison->GetSource(false).captionOverridePath.empty());
    comparison->Destroy();
}

// Open Left Genome and Open Right Genome open that side's file in the main window; File > Close
// closes the comparison.
TEST_F(ComparisonCommandsTest, open_genome_opens_that_sides_file_and_close_closes_the_window)
{
    const std::string left = Write("left.gen", *Receptors({1, 2}));
    const std::string right = Write("right.gen", *Receptors({1, 2, 3}));
    ComparisonWindow* comparison = Compare(left, right);

    Choose(*comparison, IdCompareOpenRightGenome);
    ASSERT_TRUE(WaitForLoad(*window));
    EXPECT_EQ(window->GetFilePath(), wxString::FromUTF8(right));
    Choose(*comparison, IdCompareOpenLeftGenome);
    ASSERT_TRUE(WaitForLoad(*window));
    EXPECT_EQ(window->GetFilePath(), wxString::FromUTF8(left));

    Choose(*comparison, wxID_CLOSE);
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(comparison)) << "closed";
}
