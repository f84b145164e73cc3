#pragma once

#include <cstdint>
#include <string>

#include "model/TypedGene.h"

// One numbered pose: a character per body part position, each from a small per-position set.
// The string is read the way the engines read it, so a character outside its set becomes "X".
class PoseGene : public TypedGene<PoseGene>
{
public:
    // The number and the string fitted to the generation's length, as the DNA writer emits them.
    ByteVector GetBodyBytes() const override;
    bool SetBodyBytes(const ByteVector& bytes, std::size_t& position) override;
    std::string GetSummary() const override;
    // The string has the length of the genome's generation and only characters 32 to 90.
    bool IsValid() const override;
    std::int32_t GetBodySize() const override;
    bool DeserializeFromGenome(GenomeReader& reader) override;
    void SerializeToGenome(GenomeWriter& writer) const override;

    // 15 characters before DNA3, 16 from then on.
    static std::size_t GetPoseLength(int versionNumber);
    // The text with every character folded into 32..90 and, at positions 0 to 14, replaced by
    // "X" when the version does not allow it there.
    static std::string GetAllowedCharacters(int versionNumber, const std::string& text);

    std::uint8_t GetPoseNumber() const { return poseNumber; }
    void SetPoseNumber(std::uint8_t value) { poseNumber = value; }
    const std::string& GetPoseString() const { return poseString; }
    void SetPoseString(std::string value) { poseString = std::move(value); }

private:
    // The string cut, or padded with "X", to the generation's length.
    std::string FitPoseString(int versionNumber) const;

    std::uint8_t poseNumber = 0;
    std::string poseString = std::string(16, 'X');
};
