#include "model/BrainUpdateOrder.h"

#include <cstdint>
#include <optional>

#include "model/Gene.h"
#include "model/Genome.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/BrainTractGene.h"

namespace
{

constexpr std::uint8_t BrainType = 0;
constexpr std::uint8_t LobeSubtype = 0;
constexpr std::uint8_t TractSubtype = 2;

// The update time of a lobe or tract; nothing for any other gene.
std::optional<int> UpdateTimeOf(const Gene* gene)
{
    if (!gene || gene->GetType() != BrainType)
        return std::nullopt;
    if (gene->GetSubtype() == LobeSubtype)
    {
        if (const auto* lobe = dynamic_cast<const BrainLobeGene*>(gene))
            return lobe->updateTime;
    }
    else if (gene->GetSubtype() == TractSubtype)
    {
        if (const auto* tract = dynamic_cast<const BrainTractGene*>(gene))
            return tract->updateTime;
    }
    return std::nullopt;
}

} // namespace

int GetBrainUpdatePlacement(const Gene* component)
{
    const std::optional<int> time = UpdateTimeOf(component);
    if (!time || *time == 0)
        return BrainUpdatePlacement::NotScheduled;
    const Genome* genome = component->GetGenome();
    if (!genome)
        return BrainUpdatePlacement::Alone;
    bool shares = false;
    bool others = false;
    for (const std::uint8_t subtype : {LobeSubtype, TractSubtype})
    {
        for (const Gene* gene : genome->GetGenesByTypeAndSubtype(BrainType, subtype))
        {
            if (gene == component)
                continue;
            const std::optional<int> otherTime = UpdateTimeOf(gene);
            if (!otherTime || *otherTime == 0)
                continue;
            others = true;
            shares = shares || *otherTime == *time;
        }
    }
    if (shares)
        return BrainUpdatePlacement::With;
    if (!others)
        return BrainUpdatePlacement::Alone;
    return *time == 1 ? BrainUpdatePlacement::JustBefore : BrainUpdatePlacement::JustAfter;
}
