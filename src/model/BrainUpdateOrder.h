#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Gene;
class Genome;

// The update order of a DNA3 brain. Every lobe and tract gene carries an update time: 0 means
// not scheduled, any other number is its slot, and components of one slot update together. The
// brain dialogs place a component just before, with or just after another slot, and the renumbering
// keeps the schedule dense while every other component keeps its relative place. Slots are 16-bit:
// no time above 65535 is ever written. Genes of other kinds are ignored throughout.

struct BrainUpdateSlot
{
    std::uint16_t slotNumber = 0;
    // The component names joined with ", ", or "unused update slot".
    std::string label;
    bool occupied = false;
    // The genes scheduled in the slot, in the order of the gene list.
    std::vector<Gene*> components;
};

struct BrainUpdatePlacementChoice
{
    int slotNumber = 0;
    std::string label;
};

enum class BrainUpdatePlacement : int
{
    NotScheduled = -1,
    JustBefore = 0,
    With = 1,
    JustAfter = 2,
    // No other component is scheduled.
    Alone = 3,
};

struct BrainUpdatePlacementDetails
{
    bool scheduled = false;
    // JustBefore, With or JustAfter, as an int.
    int mode = 1;
    // A position in the list of BuildBrainUpdatePlacementChoices.
    int anchorIndex = 0;
};

// How the update order reads and writes the lobe and tract genes.
class BrainComponentAccess
{
public:
    virtual ~BrainComponentAccess() = default;
    // A lobe (type 0, subtype 0) or tract (type 0, subtype 2) gene.
    virtual bool IsComponent(const Gene& gene) const = 0;
    // A lobe's 32-bit time; a tract's 16-bit one.
    virtual std::int32_t GetUpdateTime(const Gene& gene) const = 0;
    virtual void SetUpdateTime(Gene& gene, std::int32_t time) const = 0;
    // A lobe's id; a tract's source id, "->" and destination id.
    virtual std::string GetLabelName(const Gene& gene) const = 0;
    // Hands visit the genome's genes that may be components until it returns false: all of them
    // unless the access knows where its components are kept, and then those of the component's
    // own kind first.
    virtual void VisitCandidates(const Genome& genome, const Gene& component,
                                 const std::function<bool(const Gene*)>& visit) const;
};

const BrainComponentAccess& DefaultBrainComponentAccess();

// Every slot from 1 to the highest one in use; empty when nothing is scheduled.
std::vector<BrainUpdateSlot>
BuildBrainUpdateSlots(const std::vector<Gene*>& genes,
                      const BrainComponentAccess& access = DefaultBrainComponentAccess());
// Every slot except one the component holds alone; labels never name the component itself.
std::vector<BrainUpdatePlacementChoice>
BuildBrainUpdatePlacementChoices(const std::vector<Gene*>& genes, const Gene* component,
                                 const BrainComponentAccess& access = DefaultBrainComponentAccess());
std::vector<std::string>
GetBrainUpdateOrderLabels(const std::vector<Gene*>& genes, const Gene* component,
                          const BrainComponentAccess& access = DefaultBrainComponentAccess());
// The controls that reproduce the component's current time when applied unchanged.
BrainUpdatePlacementDetails
GetBrainUpdatePlacementDetails(const Gene* component, const std::vector<Gene*>& genes,
                               const BrainComponentAccess& access = DefaultBrainComponentAccess());
// The same from the component's choices, already built, so that a list of every slot is worked
// out once.
BrainUpdatePlacementDetails
GetBrainUpdatePlacementDetails(const Gene* component, const std::vector<Gene*>& genes,
                               const std::vector<BrainUpdatePlacementChoice>& choices,
                               const BrainComponentAccess& access = DefaultBrainComponentAccess());
// Renumbers the brain for the new placement, all or nothing. False, changing nothing, when a time
// would pass 65535; an anchor outside the choices changes nothing and is no failure.
bool ApplyBrainUpdatePlacement(Gene* component, const std::vector<Gene*>& genes, bool scheduled, int mode,
                               int anchorIndex,
                               const BrainComponentAccess& access = DefaultBrainComponentAccess());
// Where the component stands among the other components of its own genome.
BrainUpdatePlacement
GetBrainUpdatePlacement(const Gene* component,
                        const BrainComponentAccess& access = DefaultBrainComponentAccess());
