#pragma once

#include <cstdint>

#include "model/Gene.h"

// Stand-in until the brain lobe gene is built: what the genome's tissue index reads of it.
class BrainLobeGene : public Gene
{
public:
    std::uint8_t GetTissue() const { return tissue; }

protected:
    std::uint8_t tissue = 0;
};
