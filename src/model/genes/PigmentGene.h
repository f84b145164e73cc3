#pragma once

#include <cstdint>

#include "model/TypedGene.h"

// One colour channel and its intensity (128 is neutral). In DNA1 genomes the body may go on with
// the colour bleed extension: the tag "gext", a rotation and a swap byte, which the later
// generations keep in a gene of its own.
class PigmentGene : public TypedGene<PigmentGene>
{
public:
    ByteVector GetBodyBytes() const override;
    // The extension is taken from the image whatever the gene's generation.
    bool SetBodyBytes(const ByteVector& bytes, std::size_t& position) override;
    std::string GetSummary() const override;
    bool IsValid() const override { return color < 3; }
    std::int32_t GetBodySize() const override { return hasBleedExtension ? 8 : 2; }
    bool DeserializeFromGenome(GeneByteReader& reader) override;
    // Only a DNA1 writer emits the extension; the fields stay in the gene for the others.
    void SerializeToGenome(GeneByteWriter& writer) const override;

    // 0 red, 1 green, 2 blue.
    std::uint8_t GetColor() const { return color; }
    void SetColor(std::uint8_t value) { SetField(color, value); }
    std::uint8_t GetAmount() const { return amount; }
    void SetAmount(std::uint8_t value) { SetField(amount, value); }
    bool HasBleedExtension() const { return hasBleedExtension; }
    void SetBleedExtension(bool value) { SetField(hasBleedExtension, value); }
    std::uint8_t GetBleedRotation() const { return bleedRotation; }
    void SetBleedRotation(std::uint8_t value) { SetField(bleedRotation, value); }
    std::uint8_t GetBleedSwap() const { return bleedSwap; }
    void SetBleedSwap(std::uint8_t value) { SetField(bleedSwap, value); }

private:
    std::uint8_t color = 0;
    std::uint8_t amount = 128;
    bool hasBleedExtension = false;
    std::uint8_t bleedRotation = 128;
    std::uint8_t bleedSwap = 128;
};
