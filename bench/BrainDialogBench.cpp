// One genome change with five brain lobe dialogs open while a tract sits at update time 65535:
// each dialog hears of it and keeps its place in the update order and its anchor list of 65,535
// slots up to date; the target is one change under 100 ms. The second benchmark moves the tract
// between two times, so that every dialog works its list out again. Needs a display: run it under
// xvfb-run.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/init.h>

#include "BenchmarkMain.h"
#include "model/BrainUpdateOrder.h"
#include "model/GameVersionRegistry.h"
#include "model/Genome.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/BrainTractGene.h"
#include "ui/controls/FastVirtualComboBox.h"
#include "ui/dialogs/BrainDialogManager.h"
#include "ui/dialogs/BrainUpdateAnchors.h"
#include "ui/dialogs/GeneEditDialogInterface.h"

namespace
{

// What a lobe dialog does when the brain manager tells it the update order changed.
class AnchorDialog final : public wxDialog, public BrainComponentDialog
{
public:
    AnchorDialog(wxWindow* parent, Genome& genome, const Gene& lobe)
        : wxDialog(parent, wxID_ANY, "lobe"), genome(genome), lobe(lobe)
    {
        anchors = new FastVirtualComboBox(this, wxID_ANY, wxArrayString(), -1);
    }

    void RefreshUpdateSequence() override
    {
        if (anchorList.Refresh(anchors, &genome, &lobe))
            anchors->SetSelection(anchorList.GetDetails().anchorIndex);
    }
    // The dialog has one page.
    void SelectTab(int) override {}

private:
    Genome& genome;
    const Gene& lobe;
    FastVirtualComboBox* anchors;
    BrainUpdateAnchorList anchorList;
};

void BM_GenomeChangeWithFiveLobeDialogs(benchmark::State& state)
{
    Genome genome;
    genome.SetGameVersion(GameVersionRegistry::Instance().GetC3());
    for (int index = 0; index < 5; ++index)
    {
        auto lobe = std::make_unique<BrainLobeGene>();
        lobe->updateTime = static_cast<std::uint16_t>(index + 1);
        genome.AddGene(std::move(lobe));
    }
    auto tract = std::make_unique<BrainTractGene>();
    tract->updateTime = 65535;
    genome.AddGene(std::move(tract));

    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    BrainDialogManager dialogs;
    dialogs.SetGenome(&genome);
    for (std::size_t index = 0; index < 5; ++index)
    {
        auto* dialog = new AnchorDialog(frame, genome, *genome.GetGene(index));
        dialog->Show();
        dialogs.RegisterLobeDialog(genome.GetGene(index), dialog, false);
    }
    dialogs.RefreshAll();
    std::uint8_t width = 1;
    auto* scheduled = static_cast<BrainTractGene*>(genome.GetGene(5));
    for (auto _ : state)
    {
        if (state.range(0) == 0)
            // A lobe's size changes: every open lobe dialog hears of it.
            static_cast<BrainLobeGene*>(genome.GetGene(0))->width = ++width;
        else
            scheduled->updateTime = scheduled->updateTime == 65535 ? 65534 : 65535;
        genome.NotifyChange(Genome::ChangeType::GeneChanged, 0);
    }
    dialogs.CloseAll();
    dialogs.SetGenome(nullptr);
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
}
BENCHMARK(BM_GenomeChangeWithFiveLobeDialogs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The toolkit sees only the program name: the benchmark's own options are not its.
    int toolkitArgc = 1;
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(toolkitArgc, argv) || !wxTheApp->CallOnInit())
        return 1;
    const int result = RunBenchmarks(argc, argv);
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
