#pragma once

#include <cstdint>

#include "model/TypedGene.h"

// A colour rotation and a colour swap; 128 is neutral in both.
class PigmentBleedGene : public TypedGene<PigmentBleedGene>
{
public:
    ByteVector GetBodyBytes() const override { return {rotation, swap}; }
    bool SetBodyBytes(const ByteVector& bytes, std::size_t& position) override;
    std::string GetSummary() const override;
    bool IsValid() const override { return true; }
    std::int32_t GetBodySize() const override { return 2; }
    bool DeserializeFromGenome(GenomeReader& reader) override;
    void SerializeToGenome(GenomeWriter& writer) const override;

    std::uint8_t GetRotation() const { return rotation; }
    void SetRotation(std::uint8_t value) { rotation = value; }
    std::uint8_t GetSwap() const { return swap; }
    void SetSwap(std::uint8_t value) { swap = value; }

private:
    std::uint8_t rotation = 128;
    std::uint8_t swap = 128;
};
