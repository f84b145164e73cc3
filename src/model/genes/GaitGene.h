#pragma once

#include <array>
#include <cstdint>

#include "model/TypedGene.h"

// One gait: its number and the poses of its walking animation. A pose 0 ends the animation,
// so poses after the first 0 are carried but not part of the gait.
class GaitGene : public TypedGene<GaitGene>
{
public:
    static constexpr int PoseCount = 8;

    ByteVector GetBodyBytes() const override;
    bool SetBodyBytes(const ByteVector& bytes, std::size_t& position) override;
    std::string GetSummary() const override;
    bool IsValid() const override;
    std::int32_t GetBodySize() const override { return 1 + PoseCount; }
    bool DeserializeFromGenome(GeneByteReader& reader) override;
    void SerializeToGenome(GeneByteWriter& writer) const override;

    std::uint8_t GetGaitNumber() const { return gaitNumber; }
    void SetGaitNumber(std::uint8_t value) { SetField(gaitNumber, value); }
    // Poses are numbered 1 to PoseCount, as their field keys are; other numbers read as 0 and
    // are not stored.
    std::uint8_t GetPose(int number) const;
    void SetPose(int number, std::uint8_t value);

private:
    std::uint8_t gaitNumber = 0;
    std::array<std::uint8_t, PoseCount> poses{};
};
