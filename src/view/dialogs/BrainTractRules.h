#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/BrainUpdateOrder.h"
#include "view/controls/FieldSelection.h"

class BrainTractGene;
class Gene;

// What the brain tract dialog decides without its controls: the values it edits and how they go
// back into a tract, the connection counts as typed, the lobes a tract can name and the neuron
// ranges their sizes allow, when its update schedule changes, and the batch panels' entries.
namespace BrainTractRules
{

enum Tab : int
{
    GeneralTab = 0,
    ConnectivityTab = 1,
    InitRuleTab = 2,
    UpdateRuleTab = 3,
};

// The dialog's working copy of a tract's fields. The lobe IDs are those chosen in the drop-downs;
// none while a drop-down shows no lobe, which leaves the tract's own ID.
struct TractValues
{
    std::uint8_t initRuleRunsAlways = 0;
    std::uint16_t srcConnections = 1;
    std::uint16_t dstConnections = 1;
    std::uint16_t srcLowerBound = 0;
    std::uint16_t srcUpperBound = 0;
    std::uint16_t dstLowerBound = 0;
    std::uint16_t dstUpperBound = 0;
    std::uint8_t randomDendrites = 0;
    std::uint8_t connectionsRandom = 0;
    std::uint8_t srcNgfState = 0;
    std::uint8_t dstNgfState = 0;
    std::optional<std::string> srcLobeId;
    std::optional<std::string> dstLobeId;
};

TractValues LoadTractValues(const BrainTractGene& tract);
// The batch panel keys in the order they are written; "init_rule_runs_always" sits on the general
// tab's panel, the others on the connectivity tab's.
const std::vector<std::string>& SavedFieldKeys();
// Writes the fields whose key `writes` accepts, in the order of SavedFieldKeys.
void SaveTractValues(BrainTractGene& tract, const TractValues& values,
                     const std::function<bool(const std::string&)>& writes);

// A connection count as typed: a whole decimal number, clamped to 0..65535; none when the text
// is no number, which leaves the count as it was.
std::optional<std::uint16_t> ParseConnections(std::string_view text);

// The IDs of the genome's lobes in gene order, duplicates kept, empty IDs left out.
std::vector<std::string> LobeChoices(const std::vector<Gene*>& genes);
// The last neuron of the first lobe with the ID: width x height - 1; 0 for a lobe not found
// and for a lobe of at most one neuron.
std::uint32_t LobeMaxNeuronIndex(const std::vector<Gene*>& genes, const std::string& lobeId);

// The ranges of one side's start and end neuron sliders and their values.
struct NeuronRows
{
    int maximum = 255;
    // The end slider's lowest value; the start slider's is always 0.
    int endMinimum = 0;
    int lower = 0;
    int upper = 0;
};
// As a tract loads: the lobe's range, widened so that no stored bound is cut off, with the end
// starting at the stored start.
NeuronRows FitLoadedBounds(std::uint32_t lastNeuron, int lower, int upper);
// As the user picks a lobe: its whole range, or 0..0 within 0..255 for a lobe not found.
NeuronRows RowsForChosenLobe(std::uint32_t lastNeuron);
// The row the user moved wins; the other bound follows it. (start, end).
std::pair<int, int> StartMoved(int start, int end);
std::pair<int, int> EndMoved(int start, int end);

// Whether the placement shown differs from the one loaded: the anchor and placement of a tract
// that stays unscheduled do not count.
bool ScheduleChanged(const BrainUpdatePlacementDetails& loaded, const BrainUpdatePlacementDetails& shown);
// Places a component that is not in the genome yet: it gets its time, and copies of the genome's
// lobes and tracts whose times the placement moves come back with their positions. False, with
// nothing changed, when a time would pass 65535.
bool PlaceNewComponent(const std::vector<Gene*>& genes, Gene& component,
                       const BrainUpdatePlacementDetails& placement,
                       std::vector<std::pair<std::size_t, std::unique_ptr<Gene>>>& changed);
// A tract that lacks a source or destination lobe cannot be updated.
bool MustLeaveSchedule(const BrainTractGene& tract, bool scheduled);
extern const char* const LeftScheduleMessage;

// The connectivity tab's batch entries: each side's five fields, "Source " or "Destination "
// and the registry's label, then the two radio groups.
std::vector<FieldChoice> ConnectivitySelectionEntries();

} // namespace BrainTractRules
