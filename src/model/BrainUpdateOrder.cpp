/*
 * Turns the update times stored in lobe and tract genes into a list of numbered slots, and turns a
 * chosen mode and anchor back into times. The choice list links the two directions:
 * GetBrainUpdatePlacementDetails returns a position in it, and ApplyBrainUpdatePlacement rebuilds
 * it from the genes to resolve that position, so the times must not change in between. Genes are
 * read and written through a BrainComponentAccess, which decides what counts as a component. No
 * schedule is kept between calls: the times in the genes are the only state.
 */
#include "model/BrainUpdateOrder.h"

#include <algorithm>
#include <map>
#include <utility>

#include "model/Gene.h"
#include "model/Genome.h"
#include "model/TypedGene.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/BrainTractGene.h"

namespace
{

// 64 bits wide like the working times it is compared with, which may pass the 16-bit range before
// they are checked.
constexpr std::int64_t HighestSlot = 65535;
// The two modes that open a new slot, with the values of BrainUpdatePlacement. The value between
// them, 1, shares the anchor's slot and shifts nothing, so it needs no constant here.
constexpr int ModeJustBefore = 0;
constexpr int ModeJustAfter = 2;

// A null gene counts as no component, so list entries and the edited gene can be passed unchecked.
bool IsComponent(const Gene* gene, const BrainComponentAccess& access)
{
    return gene && access.IsComponent(*gene);
}

// Names keep the order of genes. A null left leaves nobody out; with A, B and C in the list and B
// as left the result is "A, C".
std::string JoinNames(const std::vector<Gene*>& genes, const Gene* left, const BrainComponentAccess& access)
{
    std::string label;
    for (const Gene* gene : genes)
    {
        if (gene == left)
            continue;
        if (!label.empty())
            label += ", ";
        label += access.GetLabelName(*gene);
    }
    return label;
}

struct OtherTimes
{
    // Another component has the same time.
    bool shares = false;
    // Another component is scheduled.
    bool others = false;
};

// Takes one more gene into the comparison; false once nothing further can change the answer (in
// a brain repeated many times every component meets its twin early).
bool CompareWithOther(OtherTimes& result, const Gene* component, std::int32_t time, const Gene* gene,
                      const BrainComponentAccess& access)
{
    if (gene == component || !IsComponent(gene, access))
        return true;
    const std::int32_t other = access.GetUpdateTime(*gene);
    result.shares = result.shares || other == time;
    result.others = result.others || other != 0;
    // With a non-zero time a twin sets both flags at once, because its own time is non-zero too,
    // so the first twin ends the search. Without a twin every gene has to be looked at.
    return !(result.shares && result.others);
}

// time must not be 0: unscheduled components would then count as sharing a slot. The callers deal
// with 0 first.
OtherTimes CompareWithOthers(const Gene* component, std::int32_t time, const std::vector<Gene*>& genes,
                             const BrainComponentAccess& access)
{
    OtherTimes result;
    for (const Gene* gene : genes)
    {
        if (!CompareWithOther(result, component, time, gene, access))
            break;
    }
    return result;
}

// Brain lobes and tracts are the components; both keep a 16-bit update time.
class LobeAndTractAccess final : public BrainComponentAccess
{
public:
    bool IsComponent(const Gene& gene) const override
    {
        return GeneOfClass<BrainLobeGene>(&gene) || GeneOfClass<BrainTractGene>(&gene);
    }
    std::int32_t GetUpdateTime(const Gene& gene) const override
    {
        if (const auto* lobe = GeneOfClass<BrainLobeGene>(&gene))
            return lobe->updateTime;
        if (const auto* tract = GeneOfClass<BrainTractGene>(&gene))
            return tract->updateTime;
        return 0;
    }
    void SetUpdateTime(Gene& gene, std::int32_t time) const override
    {
        // Keeps the low 16 bits only: 65536 would turn into 0, which means not scheduled.
        // ApplyBrainUpdatePlacement refuses such times before it writes.
        const auto value = static_cast<std::uint16_t>(time);
        if (auto* lobe = GeneOfClass<BrainLobeGene>(&gene))
            lobe->updateTime = value;
        else if (auto* tract = GeneOfClass<BrainTractGene>(&gene))
            tract->updateTime = value;
    }
    std::string GetLabelName(const Gene& gene) const override
    {
        if (const auto* lobe = GeneOfClass<BrainLobeGene>(&gene))
            return lobe->lobeId;
        if (const auto* tract = GeneOfClass<BrainTractGene>(&gene))
            return tract->sourceLobeId + "->" + tract->destinationLobeId;
        return {};
    }
    // From the genome's index by gene kind, in place: a genome of tens of thousands of genes has a
    // few thousand brain genes, and each asks about the others. A component's twin in a brain
    // repeated many times is of its own kind: looking there first finds it after one copy.
    void VisitCandidates(const Genome& genome, const Gene& component,
                         const std::function<bool(const Gene*)>& visit) const override
    {
        const GeneTypeInfo* kinds[] = {&GetGeneTypeInfo<BrainLobeGene>(), &GetGeneTypeInfo<BrainTractGene>()};
        if (GeneOfClass<BrainTractGene>(&component))
            std::swap(kinds[0], kinds[1]);
        for (const GeneTypeInfo* kind : kinds)
        {
            // A false result ends the whole visit, so that the second kind is not handed out after
            // the first was cut short.
            if (!genome.VisitGenesByTypeAndSubtype(kind->type, kind->subtype, visit))
                return;
        }
    }
};

} // namespace

// Hands over genes of every kind in genome order, so visit itself has to pass over those that are
// no components, as CompareWithOther does.
void BrainComponentAccess::VisitCandidates(const Genome& genome, const Gene&,
                                           const std::function<bool(const Gene*)>& visit) const
{
    for (std::size_t p = 0; p < genome.GetGeneCount(); ++p)
    {
        if (!visit(genome.GetGene(p)))
            return;
    }
}

const BrainComponentAccess& DefaultBrainComponentAccess()
{
    // Built on first use and kept until the program ends, so the returned reference stays valid.
    // The object has no fields.
    static const LobeAndTractAccess access;
    return access;
}

std::vector<BrainUpdateSlot> BuildBrainUpdateSlots(const std::vector<Gene*>& genes,
                                                   const BrainComponentAccess& access)
{
    // Sorted by slot number, so the last key is the highest slot in use.
    std::map<int, std::vector<Gene*>> groups;
    for (Gene* gene : genes)
    {
        if (!IsComponent(gene, access))
            continue;
        const std::int32_t time = access.GetUpdateTime(*gene);
        // The slot is the low 16 bits of the time, since an access may deliver 32-bit values:
        // 65539 lands in slot 3.
        if (time != 0)
            groups[static_cast<int>(static_cast<std::uint32_t>(time) & 0xFFFF)].push_back(gene);
    }
    std::vector<BrainUpdateSlot> slots;
    if (groups.empty())
        return slots;
    const int highest = groups.rbegin()->first;
    slots.reserve(static_cast<std::size_t>(highest));
    // Gaps get an entry too: times 1 and 3 give three slots, the second one unused. Slot n is
    // therefore at position n - 1.
    for (int i = 1; i <= highest; ++i)
    {
        BrainUpdateSlot& slot = slots.emplace_back();
        slot.slotNumber = static_cast<std::uint16_t>(i);
        const auto group = groups.find(i);
        if (group == groups.end())
        {
            slot.label = "unused update slot";
            continue;
        }
        slot.occupied = true;
        slot.components = group->second;
        slot.label = JoinNames(slot.components, nullptr, access);
    }
    return slots;
}

std::vector<BrainUpdatePlacementChoice> BuildBrainUpdatePlacementChoices(const std::vector<Gene*>& genes,
                                                                         const Gene* component,
                                                                         const BrainComponentAccess& access)
{
    std::vector<BrainUpdatePlacementChoice> choices;
    for (const BrainUpdateSlot& slot : BuildBrainUpdateSlots(genes, access))
    {
        // A slot the component holds alone is left out, because it disappears when the component
        // moves. With A=1, B=2 and C=2, A is offered only slot 2 as "B, C", while B is offered
        // slot 1 as "A" and slot 2 as "C". A position in the choices is thus not always slotNumber
        // - 1.
        const bool holds =
            std::find(slot.components.begin(), slot.components.end(), component) != slot.components.end();
        if (!holds)
            choices.push_back({slot.slotNumber, slot.label});
        else if (slot.components.size() > 1)
            choices.push_back({slot.slotNumber, JoinNames(slot.components, component, access)});
    }
    return choices;
}

// Positions match those of BuildBrainUpdatePlacementChoices, so an anchorIndex also selects the
// right text here.
std::vector<std::string> GetBrainUpdateOrderLabels(const std::vector<Gene*>& genes, const Gene* component,
                                                   const BrainComponentAccess& access)
{
    std::vector<std::string> labels;
    for (BrainUpdatePlacementChoice& choice : BuildBrainUpdatePlacementChoices(genes, component, access))
        labels.push_back(std::move(choice.label));
    return labels;
}

BrainUpdatePlacementDetails GetBrainUpdatePlacementDetails(const Gene* component,
                                                           const std::vector<Gene*>& genes,
                                                           const BrainComponentAccess& access)
{
    return GetBrainUpdatePlacementDetails(component, genes,
                                          IsComponent(component, access)
                                              ? BuildBrainUpdatePlacementChoices(genes, component, access)
                                              : std::vector<BrainUpdatePlacementChoice>(),
                                          access);
}

// choices must have been built for this component from the same genes and times, or anchorIndex
// will point at another slot.
BrainUpdatePlacementDetails
GetBrainUpdatePlacementDetails(const Gene* component, const std::vector<Gene*>& genes,
                               const std::vector<BrainUpdatePlacementChoice>& choices,
                               const BrainComponentAccess& access)
{
    BrainUpdatePlacementDetails details;
    if (!IsComponent(component, access))
        return details;
    const std::int32_t time = access.GetUpdateTime(*component);
    details.scheduled = time != 0;
    if (time == 0)
        return details;
    const OtherTimes others = CompareWithOthers(component, time, genes, access);
    std::int64_t anchor = time;
    // A component alone in its slot does not find that slot among the choices, so a neighbour
    // describes it: time 5 becomes "just after 4". Time 1 has no slot before it and becomes "just
    // before 2". A shared slot is among the choices and keeps the default mode, With.
    if (others.others && !others.shares)
    {
        details.mode = time == 1 ? ModeJustBefore : ModeJustAfter;
        anchor = time == 1 ? 2 : static_cast<std::int64_t>(time) - 1;
    }
    const auto found =
        std::find_if(choices.begin(), choices.end(),
                     [&](const BrainUpdatePlacementChoice& choice) { return choice.slotNumber == anchor; });
    if (found != choices.end())
        details.anchorIndex = static_cast<int>(found - choices.begin());
    return details;
}

// Works in three steps: copy the times of the other components, renumber the copies, and write
// them to the genes once all of them fit. An early return therefore leaves the genes as they were.
bool ApplyBrainUpdatePlacement(Gene* component, const std::vector<Gene*>& genes, bool scheduled, int mode,
                               int anchorIndex, const BrainComponentAccess& access)
{
    if (!IsComponent(component, access))
        return true;
    const std::int32_t storedTime = access.GetUpdateTime(*component);
    const std::int64_t time = storedTime;
    // Only a component without a twin empties its slot when it leaves, and only then may the later
    // slots move down.
    const bool alone = time != 0 && !CompareWithOthers(component, storedTime, genes, access).shares;

    struct Entry
    {
        Gene* gene;
        std::int64_t time;
    };
    std::vector<Entry> others;
    for (Gene* gene : genes)
    {
        if (gene != component && IsComponent(gene, access))
            others.push_back({gene, access.GetUpdateTime(*gene)});
    }
    // Moves the scheduled times from the given slot on, or those after it when inclusive is false.
    // Unscheduled entries stay at 0, or the renumbering would schedule them.
    const auto shift = [&](std::int64_t from, bool inclusive, std::int64_t by)
    {
        for (Entry& entry : others)
        {
            if (entry.time != 0 && (inclusive ? entry.time >= from : entry.time > from))
                entry.time += by;
        }
    };

    std::int64_t placed = 0;
    if (scheduled)
    {
        const auto choices = BuildBrainUpdatePlacementChoices(genes, component, access);
        if (choices.empty())
        {
            // No choices and a non-zero time mean the component already holds slot 1 alone. With
            // time 0 nothing is scheduled yet, and the component opens the order at slot 1.
            if (time != 0)
                return true;
            placed = 1;
        }
        else
        {
            if (anchorIndex < 0 || static_cast<std::size_t>(anchorIndex) >= choices.size())
                return true;
            placed = choices[static_cast<std::size_t>(anchorIndex)].slotNumber;
            if (alone)
            {
                // Close the gap the component leaves behind.
                shift(time, false, -1);
                // An anchor above the gap has moved down with the rest. Moving A just after C in
                // A=1, B=2, C=3: B and C become 1 and 2, the anchor goes from 3 to 2, and A ends
                // at 3.
                if (placed > time)
                    --placed;
            }
            if (mode == ModeJustAfter)
            {
                ++placed;
                shift(placed, true, 1);
            }
            else if (mode == ModeJustBefore)
            {
                // The component takes the anchor's own number and pushes the anchor up with
                // everything behind it. Moving C just before A in A=1, B=2, C=3 gives C=1, A=2,
                // B=3.
                shift(placed, true, 1);
            }
            // The component is not among the others, so its new time needs its own check.
            if (placed > HighestSlot)
                return false;
        }
    }
    else
    {
        if (time == 0)
            return true;
        // A shared slot stays in use after the component leaves, so nothing moves then. placed is
        // still 0, which takes the component out of the order.
        if (alone)
            shift(time, false, -1);
    }
    if (std::any_of(others.begin(), others.end(),
                    [](const Entry& entry) { return entry.time > HighestSlot; }))
        return false;

    for (const Entry& entry : others)
    {
        // Genes whose time stays the same are not written to.
        if (entry.time != access.GetUpdateTime(*entry.gene))
            access.SetUpdateTime(*entry.gene, static_cast<std::int32_t>(entry.time));
    }
    access.SetUpdateTime(*component, static_cast<std::int32_t>(placed));
    return true;
}

BrainUpdatePlacement GetBrainUpdatePlacement(const Gene* component, const BrainComponentAccess& access)
{
    if (!IsComponent(component, access))
        return BrainUpdatePlacement::NotScheduled;
    const std::int32_t time = access.GetUpdateTime(*component);
    if (time == 0)
        return BrainUpdatePlacement::NotScheduled;
    const Genome* genome = component->GetGenome();
    // Without a genome there are no other components to compare with.
    if (!genome)
        return BrainUpdatePlacement::Alone;
    // Visited in place: copying the lobes and tracts for every one of them would grow with their
    // square.
    OtherTimes others;
    access.VisitCandidates(*genome, *component,
                           [&](const Gene* gene)
                           { return CompareWithOther(others, component, time, gene, access); });
    if (others.shares)
        return BrainUpdatePlacement::With;
    if (!others.others)
        return BrainUpdatePlacement::Alone;
    // The same split as in GetBrainUpdatePlacementDetails: a component alone in slot 1 stands
    // before the rest, in a later slot after its predecessor.
    return time == 1 ? BrainUpdatePlacement::JustBefore : BrainUpdatePlacement::JustAfter;
}
