#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/ListedBodyGene.h"

// The amount of one chemical a creature starts with, as a fraction of 255. The two-byte body is
// the same in every generation.
class InitialConcentrationGene final : public ListedBodyGene<InitialConcentrationGene>
{
public:
    // The body, in DNA and image order.
    static std::span<const BodyField<InitialConcentrationGene>> GetBodyFields();
    static constexpr std::int32_t BodySize = 5;

    std::string GetSummary() const override;
    bool IsValid() const override { return true; }

    std::uint8_t GetChemical() const { return chemical; }
    void SetChemical(std::uint8_t value) { SetField(chemical, value); }
    float GetAmount() const { return amount; }
    void SetAmount(float value) { SetField(amount, value); }

private:
    std::uint8_t chemical = 0;
    float amount = 0.0f;
};
