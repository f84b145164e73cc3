#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/Gene.h"

// The amount of one chemical a creature starts with, as a fraction of 255. The two-byte body is
// the same in every generation.
class InitialConcentrationGene final : public Gene
{
public:
    static constexpr std::int32_t BodySize = 5;

    InitialConcentrationGene();

    ByteVector GetBodyBytes() const override;
    bool SetBodyBytes(const ByteVector& bytes, std::size_t& position) override;
    std::string GetSummary() const override;
    bool IsValid() const override { return true; }
    std::unique_ptr<Gene> Clone() const override;
    std::int32_t GetBodySize() const override { return BodySize; }
    std::string GetClassName() const override { return "InitialConcentrationGene"; }
    bool DeserializeFromGenome(GenomeReader& reader) override;
    void SerializeToGenome(GenomeWriter& writer) const override;
    std::int32_t GetMinimumGameVersion() const override { return 1; }

    std::uint8_t GetChemical() const { return chemical; }
    void SetChemical(std::uint8_t value) { chemical = value; }
    float GetAmount() const { return amount; }
    void SetAmount(float value) { amount = value; }

private:
    std::uint8_t chemical = 0;
    float amount = 0.0f;
};
