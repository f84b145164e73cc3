#pragma once

#include <cstdint>

#include "model/ListedBodyGene.h"

// A colour rotation and a colour swap; 128 is neutral in both.
class PigmentBleedGene : public ListedBodyGene<PigmentBleedGene>
{
public:
    // The body, in DNA and image order.
    static std::span<const BodyField<PigmentBleedGene>> GetBodyFields();
    std::string GetSummary() const override;
    bool IsValid() const override { return true; }

    std::uint8_t GetRotation() const { return rotation; }
    void SetRotation(std::uint8_t value) { SetField(rotation, value); }
    std::uint8_t GetSwap() const { return swap; }
    void SetSwap(std::uint8_t value) { SetField(swap, value); }

private:
    std::uint8_t rotation = 128;
    std::uint8_t swap = 128;
};
