#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/TypedGene.h"

// The amount of one chemical a creature starts with, as a fraction of 255. The two-byte body is
// the same in every generation.
class InitialConcentrationGene final : public TypedGene<InitialConcentrationGene>
{
public:
    static constexpr std::int32_t BodySize = 5;

    ByteVector GetBodyBytes() const override;
    bool SetBodyBytes(const ByteVector& bytes, std::size_t& position) override;
    std::string GetSummary() const override;
    bool IsValid() const override { return true; }
    std::int32_t GetBodySize() const override { return BodySize; }
    bool DeserializeFromGenome(GenomeReader& reader) override;
    void SerializeToGenome(GenomeWriter& writer) const override;

    std::uint8_t GetChemical() const { return chemical; }
    void SetChemical(std::uint8_t value) { chemical = value; }
    float GetAmount() const { return amount; }
    void SetAmount(float value) { amount = value; }

private:
    std::uint8_t chemical = 0;
    float amount = 0.0f;
};
