#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/TypedGene.h"

// An expression the creature shows in response to up to four drives, with a weight that sets its
// priority over other expressions. Which expression numbers and drives mean something depends on
// the target game of the genome; the engine-read analysis reports how each game reads them.
class FacialExpressionGene : public TypedGene<FacialExpressionGene>
{
public:
    static constexpr std::size_t SlotCount = 4;
    static constexpr std::uint8_t NoDrive = 255;
    static constexpr std::int32_t InternalBodySize = 26;

    ByteVector GetBodyBytes() const override;
    bool SetBodyBytes(const ByteVector& bytes, std::size_t& position) override;
    std::string GetSummary() const override;
    // The expression is one the target game of the gene's genome names.
    bool IsValid() const override;
    std::int32_t GetBodySize() const override { return InternalBodySize; }
    bool DeserializeFromGenome(GeneByteReader& reader) override;
    void SerializeToGenome(GeneByteWriter& writer) const override;

    std::uint8_t GetExpressionId() const { return expressionId; }
    void SetExpressionId(std::uint8_t value) { SetField(expressionId, value); }
    std::uint8_t GetSpare() const { return spare; }
    void SetSpare(std::uint8_t value) { SetField(spare, value); }
    // 0..1.
    float GetExpressionWeighting() const { return expressionWeighting; }
    void SetExpressionWeighting(float value) { SetField(expressionWeighting, value); }
    // Slots are numbered 0 to 3.
    std::uint8_t GetDrive(std::size_t slot) const { return slots.at(slot).drive; }
    void SetDrive(std::size_t slot, std::uint8_t value) { SetField(slots.at(slot).drive, value); }
    // -1..1.
    float GetDriveWeight(std::size_t slot) const { return slots.at(slot).weight; }
    void SetDriveWeight(std::size_t slot, float value) { SetField(slots.at(slot).weight, value); }

private:
    struct Slot
    {
        std::uint8_t drive = NoDrive;
        float weight = 0.0f;
    };

    // Target game 0 for a gene outside a genome.
    std::int32_t GetTargetGameNumber() const;

    std::uint8_t expressionId = 0;
    std::uint8_t spare = 0;
    float expressionWeighting = 0.0f;
    std::array<Slot, SlotCount> slots;
};
