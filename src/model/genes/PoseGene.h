#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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
    bool DeserializeFromGenome(GeneByteReader& reader) override;
    void SerializeToGenome(GeneByteWriter& writer) const override;

    // 15 characters before DNA3, 16 from then on.
    static std::size_t GetPoseLength(int versionNumber);
    // The text with every character folded into 32..90 and, at positions 0 to 14, replaced by
    // "X" when the version does not allow it there.
    static std::string GetAllowedCharacters(int versionNumber, const std::string& text);

    std::uint8_t GetPoseNumber() const { return poseNumber; }
    void SetPoseNumber(std::uint8_t value) { SetField(poseNumber, value); }
    std::string GetPoseString() const { return std::string(poseText.View()); }
    void SetPoseString(const std::string& value)
    {
        poseText.Assign(value);
        SetUnchangedSinceLoad(false);
    }

private:
    // The pose string, held in the gene itself up to the longest length a generation has, so
    // that a pose gene needs no heap block; only a longer string set from outside takes one, and
    // as that is rare it is held out of line.
    class PoseText
    {
    public:
        static constexpr std::size_t HeldLength = 16;

        PoseText() = default;
        PoseText(const PoseText& other);
        PoseText& operator=(const PoseText&) = delete;

        std::string_view View() const
        {
            return longText ? std::string_view(*longText) : std::string_view(characters.data(), length);
        }
        void Assign(std::string_view text);

    private:
        std::array<char, HeldLength> characters{'X', 'X', 'X', 'X', 'X', 'X', 'X', 'X',
                                                'X', 'X', 'X', 'X', 'X', 'X', 'X', 'X'};
        std::uint8_t length = HeldLength;
        std::unique_ptr<std::string> longText;
    };

    // The string cut, or padded with "X", to the generation's length.
    std::string FitPoseString(int versionNumber) const;

    std::uint8_t poseNumber = 0;
    PoseText poseText;
};
