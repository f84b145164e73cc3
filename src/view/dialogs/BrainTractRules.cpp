/*
 * Moves a brain tract gene's fields into a value struct and back, and holds the rules for its
 * lobes, neuron ranges and place in the update schedule. LoadTractValues fills the struct and
 * SaveTractValues writes back the fields its callback accepts, using the keys SavedFieldKeys
 * lists. LobeMaxNeuronIndex supplies the last neuron that FitLoadedBounds and RowsForChosenLobe
 * take as a limit. PlaceNewComponent tries a placement on clones and hands over those whose update
 * time moved.
 */
#include "view/dialogs/BrainTractRules.h"

#include <algorithm>
#include <cctype>

#include "model/Gene.h"
#include "model/GeneTypes.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/BrainTractGene.h"
#include "registry/GeneFieldRegistry.h"

namespace BrainTractRules
{

const char* const LeftScheduleMessage = "This tract was removed from the update schedule. Set both a source "
                                        "and destination lobe to schedule it.";

TractValues LoadTractValues(const BrainTractGene& tract)
{
    TractValues values;
    values.initRuleRunsAlways = tract.initRuleRunsAlways;
    values.srcConnections = tract.sourceConnectionCount;
    values.dstConnections = tract.destinationConnectionCount;
    values.srcLowerBound = tract.sourceLowerBound;
    values.srcUpperBound = tract.sourceUpperBound;
    values.dstLowerBound = tract.destinationLowerBound;
    values.dstUpperBound = tract.destinationUpperBound;
    values.randomDendrites = tract.randomDendrites;
    values.connectionsRandom = tract.randomConnectionCount;
    values.srcNgfState = tract.sourceNgfStateVar;
    values.dstNgfState = tract.destinationNgfStateVar;
    values.srcLobeId = tract.sourceLobeId;
    values.dstLobeId = tract.destinationLobeId;
    return values;
}

// These keys must match the ones SaveTractValues passes to its callback, so a field added to one
// has to be added to the other.
const std::vector<std::string>& SavedFieldKeys()
{
    static const std::vector<std::string> keys = {"init_rule_runs_always",
                                                  "src_no_connections",
                                                  "dst_no_connections",
                                                  "src_lower_bound",
                                                  "src_upper_bound",
                                                  "dst_lower_bound",
                                                  "dst_upper_bound",
                                                  "migration",
                                                  "connection_count",
                                                  "src_ngf_state",
                                                  "dst_ngf_state",
                                                  "src_lobe_id",
                                                  "dst_lobe_id"};
    return keys;
}

void SaveTractValues(BrainTractGene& tract, const TractValues& values,
                     const std::function<bool(const std::string&)>& writes)
{
    // The lambda is generic because the fields differ in type. A key the callback refuses leaves
    // the gene's own value in place.
    const auto write = [&](const char* key, auto& field, const auto& value)
    {
        if (writes(key))
            field = value;
    };
    write("init_rule_runs_always", tract.initRuleRunsAlways, values.initRuleRunsAlways);
    write("src_no_connections", tract.sourceConnectionCount, values.srcConnections);
    write("dst_no_connections", tract.destinationConnectionCount, values.dstConnections);
    write("src_lower_bound", tract.sourceLowerBound, values.srcLowerBound);
    write("src_upper_bound", tract.sourceUpperBound, values.srcUpperBound);
    write("dst_lower_bound", tract.destinationLowerBound, values.dstLowerBound);
    write("dst_upper_bound", tract.destinationUpperBound, values.dstUpperBound);
    // Two keys differ from the field names: "migration" stands for randomDendrites and
    // "connection_count" for randomConnectionCount.
    write("migration", tract.randomDendrites, values.randomDendrites);
    write("connection_count", tract.randomConnectionCount, values.connectionsRandom);
    write("src_ngf_state", tract.sourceNgfStateVar, values.srcNgfState);
    write("dst_ngf_state", tract.destinationNgfStateVar, values.dstNgfState);
    // An unset ID leaves the gene's lobe as it is, and the callback is then not asked about that
    // key.
    if (values.srcLobeId && writes("src_lobe_id"))
        tract.sourceLobeId = *values.srcLobeId;
    if (values.dstLobeId && writes("dst_lobe_id"))
        tract.destinationLobeId = *values.dstLobeId;
}

// Reads an optional sign and digits with nothing around them, so blanks are refused. Numbers out
// of range are held at the nearest limit instead of being refused.
std::optional<std::uint16_t> ParseConnections(std::string_view text)
{
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    // Catches both empty text and a sign standing alone.
    if (at == text.size())
        return std::nullopt;
    // Counted in a wider type and held at the top once past it, so that no length of digits wraps.
    long long number = 0;
    for (; at < text.size(); ++at)
    {
        if (!std::isdigit(static_cast<unsigned char>(text[at])))
            return std::nullopt;
        // "70000" reaches 65536 at its last digit and is returned as 65535; further digits would
        // be capped at 65536 again.
        number = std::min<long long>(number * 10 + (text[at] - '0'), 65536);
    }
    // Decided after the digits were checked, so "-5" gives 0 while "-x" still gives nothing.
    if (negative)
        return std::uint16_t{0};
    return static_cast<std::uint16_t>(std::min<long long>(number, 65535));
}

std::vector<std::string> LobeChoices(const std::vector<Gene*>& genes)
{
    std::vector<std::string> ids;
    for (const Gene* gene : genes)
    {
        // Lobes are listed in gene order; one without an ID is left out, and an ID used twice
        // appears twice.
        if (gene && gene->HasTypeOf(GetGeneTypeInfo<BrainLobeGene>()))
        {
            const std::string& id = static_cast<const BrainLobeGene*>(gene)->lobeId;
            if (!id.empty())
                ids.push_back(id);
        }
    }
    return ids;
}

// The first lobe carrying the ID decides. A result of 0 can mean no ID, no such lobe, no neurons
// or a single neuron, and the row functions below cannot tell these apart.
std::uint32_t LobeMaxNeuronIndex(const std::vector<Gene*>& genes, const std::string& lobeId)
{
    if (lobeId.empty())
        return 0;
    for (const Gene* gene : genes)
    {
        if (!gene || !gene->HasTypeOf(GetGeneTypeInfo<BrainLobeGene>()))
            continue;
        const auto* lobe = static_cast<const BrainLobeGene*>(gene);
        if (lobe->lobeId != lobeId)
            continue;
        const std::uint32_t neurons = std::uint32_t{lobe->width} * lobe->height;
        // The arithmetic is unsigned, so subtracting 1 from an empty lobe would wrap to a huge
        // index. A 16 x 10 lobe gives 159.
        return neurons == 0 ? 0 : neurons - 1;
    }
    return 0;
}

NeuronRows FitLoadedBounds(std::uint32_t lastNeuron, int lower, int upper)
{
    NeuronRows rows;
    const int limit = lastNeuron != 0 ? static_cast<int>(lastNeuron) : 255;
    // The limits are widened to take in the loaded bounds, so showing a tract does not alter it.
    // With last neuron 159, lower 200 and upper 100, the maximum becomes 200 and the end minimum
    // 100. A last neuron of 0 falls back to 255.
    rows.maximum = std::max({limit, lower, upper});
    rows.endMinimum = std::min(lower, upper);
    rows.lower = lower;
    rows.upper = upper;
    return rows;
}

NeuronRows RowsForChosenLobe(std::uint32_t lastNeuron)
{
    NeuronRows rows;
    // Without a usable last neuron the rows keep their default values. Otherwise the end goes to
    // the last neuron, and no loaded bounds are kept as FitLoadedBounds does.
    if (lastNeuron == 0)
        return rows;
    rows.maximum = static_cast<int>(lastNeuron);
    rows.upper = rows.maximum;
    return rows;
}

std::pair<int, int> StartMoved(int start, int end)
{
    // The row just moved wins and pushes the other: start 50 with end 20 gives 50 and 50 here,
    // whereas EndMoved gives 20 and 20.
    return {start, std::max(start, end)};
}

std::pair<int, int> EndMoved(int start, int end)
{
    return {std::min(start, end), end};
}

bool ScheduleChanged(const BrainUpdatePlacementDetails& loaded, const BrainUpdatePlacementDetails& shown)
{
    if (shown.scheduled != loaded.scheduled)
        return true;
    // Mode and anchor count only for a scheduled tract; differences in them are ignored while it
    // is unscheduled before and after.
    return shown.scheduled && (shown.mode != loaded.mode || shown.anchorIndex != loaded.anchorIndex);
}

bool PlaceNewComponent(const std::vector<Gene*>& genes, Gene& component,
                       const BrainUpdatePlacementDetails& placement,
                       std::vector<std::pair<std::size_t, std::unique_ptr<Gene>>>& changed)
{
    const BrainComponentAccess& access = DefaultBrainComponentAccess();
    std::vector<std::pair<std::size_t, std::unique_ptr<Gene>>> copies;
    std::vector<Gene*> components;
    for (std::size_t position = 0; position < genes.size(); ++position)
    {
        if (!genes[position] || !access.IsComponent(*genes[position]))
            continue;
        // Placement runs on clones, so the genes in the list keep their update times whatever the
        // outcome. The raw pointers stay valid as the vector grows, because it moves the
        // unique_ptrs and not the genes.
        copies.emplace_back(position, genes[position]->Clone());
        components.push_back(copies.back().second.get());
    }
    // On failure nothing has been added to changed, and the clones are destroyed on return.
    if (!ApplyBrainUpdatePlacement(&component, components, placement.scheduled, placement.mode,
                                   placement.anchorIndex))
        return false;
    for (auto& [position, copy] : copies)
    {
        // Hands over just the clones whose update time differs from their original; position
        // indexes genes, so it tells the caller which gene each one replaces.
        if (access.GetUpdateTime(*copy) != access.GetUpdateTime(*genes[position]))
            changed.emplace_back(position, std::move(copy));
    }
    return true;
}

bool MustLeaveSchedule(const BrainTractGene& tract, bool scheduled)
{
    // True only for a tract that is scheduled now and lacks a lobe on either side; one already off
    // the schedule has nothing to leave.
    return scheduled && (tract.sourceLobeId.empty() || tract.destinationLobeId.empty());
}

std::vector<FieldChoice> ConnectivitySelectionEntries()
{
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.Initialize();
    std::vector<FieldChoice> entries;
    for (const GeneFieldDefinition& field : registry.GetClassFields("BrainTractGene"))
    {
        if (field.key.starts_with("src_"))
            entries.emplace_back(field.key, "Source " + field.displayName);
        else if (field.key.starts_with("dst_"))
            entries.emplace_back(field.key, "Destination " + field.displayName);
    }
    // These two keys carry neither prefix, so the loop passes over them and they are added by
    // hand. They are the same keys that SaveTractValues asks its callback about.
    entries.emplace_back("migration", "Migration (Random/Ordered Dendrites)");
    entries.emplace_back("connection_count", "Connection Count (Random/Exact)");
    return entries;
}

} // namespace BrainTractRules
