#pragma once

#include <cstdint>

#include "model/ListedBodyGene.h"

// Gene type 0, subtype 1 (DNA2 and DNA3): five parameters of the organ that holds the brain. The
// body is the same five bytes in DNA and in the internal image, none of them ever out of range.
class BrainOrganGene : public ListedBodyGene<BrainOrganGene>
{
public:
    // Its fields are public.
    bool SeesEveryChange() const override { return false; }
    // The body, in DNA and image order.
    static std::span<const BodyField<BrainOrganGene>> GetBodyFields();
    // Every construction, clones included, draws the biotick start value from one process-wide
    // generator.
    BrainOrganGene();

    std::string GetSummary() const override;
    bool IsValid() const override { return true; }

    std::uint8_t clockRate = 128;
    std::uint8_t longTermRateChange = 10;
    std::uint8_t lifeForce = 128;
    std::uint8_t biotickStart = 0;
    std::uint8_t atpDamageCoefficient = 2;
};
