#pragma once

#include <cstdint>

#include "model/TypedGene.h"

// Gene type 0, subtype 1 (DNA2 and DNA3): five parameters of the organ that holds the brain. The
// body is the same five bytes in DNA and in the internal image, none of them ever out of range.
class BrainOrganGene : public TypedGene<BrainOrganGene>
{
public:
    // Every construction, clones included, draws the biotick start value from one process-wide
    // generator.
    BrainOrganGene();

    ByteVector GetBodyBytes() const override;
    // Fewer than five bytes left: false, and neither the gene nor the position changes.
    bool SetBodyBytes(const ByteVector& bytes, std::size_t& position) override;
    std::string GetSummary() const override;
    bool IsValid() const override { return true; }
    std::int32_t GetBodySize() const override { return 5; }
    bool DeserializeFromGenome(GenomeReader& reader) override;
    void SerializeToGenome(GenomeWriter& writer) const override;

    std::uint8_t clockRate = 128;
    std::uint8_t longTermRateChange = 10;
    std::uint8_t lifeForce = 128;
    std::uint8_t biotickStart = 0;
    std::uint8_t atpDamageCoefficient = 2;
};
