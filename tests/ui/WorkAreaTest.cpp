/*
 * Checks that windows are kept within the work area WorkAreaFor reports for them. One test calls
 * FitInsideWorkArea on a plain frame and reads the geometry straight after, another opens the main
 * window, the batch gene dialog and the crossover window and only tests containment, and the last
 * one registers FitInsideWorkAreaOnceShown before the frame is shown. That last path finishes
 * while events run, so its test polls the GTK size instead of reading it once.
 */
#include "ui/WorkArea.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>
#include <wx/frame.h>

#include "model/genes/BrainLobeGene.h"
#include "support/Fixtures.h"
#include "support/MainWindowFixture.h"
#include "support/WindowTesting.h"
#include "ui/crossover/CrossoverWindow.h"
#include "ui/dialogs/BaseGeneDialog.h"
#include "ui/dialogs/DialogContext.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/dialogs/GeneDialogOpening.h"

namespace
{

bool Inside(const wxRect& window, const wxRect& area)
{
    return area.Contains(window);
}

} // namespace

TEST(WorkArea, a_window_larger_than_the_screen_is_shrunk_inside_it_with_its_minimum_size)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Large");
    const wxRect area = WorkAreaFor(frame);
    frame->SetSize(area.x - 150, area.y - 100, area.width + 300, area.height + 200);
    // Only the width of this minimum exceeds the area, so only the width is cut: area.width + 100
    // becomes area.width and the height stays 50.
    frame->SetMinSize(wxSize(area.width + 100, 50));
    FitInsideWorkArea(frame);
    EXPECT_TRUE(Inside(frame->GetRect(), area)) << frame->GetRect().width << "x" << frame->GetRect().height;
    EXPECT_EQ(frame->GetSize(), area.GetSize());
    EXPECT_EQ(frame->GetMinSize(), wxSize(area.width, 50));

    // One that fits keeps its place and its size.
    const wxRect fitting(area.x + 20, area.y + 30, area.width / 2, area.height / 2);
    // The minimum width left from above equals the whole area, which would hold the frame wider
    // than the half-width rectangle set next.
    frame->SetMinSize(wxDefaultSize);
    frame->SetSize(fitting);
    FitInsideWorkArea(frame);
    EXPECT_EQ(frame->GetRect(), fitting);
    frame->Destroy();
}

TEST_F(MainWindowFixture, the_windows_that_outgrew_a_laptop_screen_open_inside_the_work_area)
{
    const wxRect area = WorkAreaFor(window);
    EXPECT_TRUE(Inside(window->GetRect(), area));

    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c2-export.gen");
    Open(path.string());
    Genome* genome = window->GetGenome();
    std::vector<Gene*> lobes;
    std::vector<std::size_t> positions;
    // Stops at the second lobe or at the genome's end; positions[i] stays the index of lobes[i].
    for (std::size_t position = 0; position < genome->GetGeneCount() && lobes.size() < 2; ++position)
    {
        if (genome->GetGene(position)->HasTypeOf(GetGeneTypeInfo<BrainLobeGene>()))
        {
            lobes.push_back(genome->GetGene(position));
            positions.push_back(position);
        }
    }
    ASSERT_EQ(lobes.size(), 2u);
    BaseGeneDialog* batch = OpenBatchGeneDialog(MakeBatchDialogContext(window, lobes, positions, true));
    ASSERT_NE(batch, nullptr);
    EXPECT_TRUE(Inside(batch->GetRect(), area)) << batch->GetRect().width << "x" << batch->GetRect().height;
    window->GetGeneDialogs()->CloseAll();

    auto* crossover = new CrossoverWindow(window);
    EXPECT_TRUE(Inside(crossover->GetRect(), area));
    crossover->Destroy();
}

// A window whose size is set only as it is mapped (a file chooser takes its size from the
// desktop's settings then) is fitted inside the work area once shown.
TEST(WorkArea, a_window_mapped_larger_than_the_screen_is_fitted_once_shown)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Mapped large");
    const wxRect area = WorkAreaFor(frame);
    FitInsideWorkAreaOnceShown(frame);
    frame->SetSize(area.x, area.y, area.width + 300, area.height + 200);
    // Created before Show so that the mapping cannot happen unwatched.
    MapWatch mapped;
    frame->Show();
    ASSERT_TRUE(mapped.WaitUntilMapped(*frame));
    GtkWindow* shown = GTK_WINDOW(frame->GetHandle());
    EXPECT_TRUE(RunEventsUntil(
        [shown, area]
        {
            int width = 0;
            int height = 0;
            gtk_window_get_size(shown, &width, &height);
            return width <= area.width && height <= area.height;
        }));
    frame->Destroy();
}
