#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "model/BrainUpdateOrder.h"

class Gene;
class Genome;
class wxControl;

// The anchor list of a brain lobe or tract dialog and the component's place in the update order:
// every slot of the order but one the component holds alone. A tract at time 65535 makes the list
// 65,535 entries long, so it is the program's own drop-down, which draws only the rows in view,
// and it is worked out again only when the schedule changed: most genome changes leave every lobe
// and tract time and name as they were. "No other brain components" when there is none.
class BrainUpdateAnchorList
{
public:
    // The list on the control; true when the schedule had changed and the list was refilled.
    bool Refresh(wxControl* choice, const Genome* genome, const Gene* component);
    const BrainUpdatePlacementDetails& GetDetails() const { return details; }

private:
    // Each lobe and tract with its time and name, in gene order.
    using Schedule = std::vector<std::tuple<const Gene*, std::int32_t, std::string>>;

    Schedule schedule;
    const Gene* shownComponent = nullptr;
    const Genome* shownGenome = nullptr;
    bool filled = false;
    BrainUpdatePlacementDetails details;
};
