#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/ListedBodyGene.h"

// Emits one chemical from what a locus of an organ's tissue holds, sampled at its rate. The
// body is the same eight DNA bytes in every generation; DNA1 knows only organs 0 and 1.
class EmitterGene final : public ListedBodyGene<EmitterGene>
{
public:
    // The body, in DNA and image order.
    static std::span<const BodyField<EmitterGene>> GetBodyFields();
    static constexpr std::int32_t BodySize = 14;

    std::string GetSummary() const override;
    bool IsValid() const override;

    std::uint8_t GetOrgan() const { return organ; }
    void SetOrgan(std::uint8_t value) { SetField(organ, value); }
    std::uint8_t GetTissue() const { return tissue; }
    void SetTissue(std::uint8_t value) { SetField(tissue, value); }
    std::uint8_t GetLocus() const { return locus; }
    void SetLocus(std::uint8_t value) { SetField(locus, value); }
    std::uint8_t GetChemical() const { return chemical; }
    void SetChemical(std::uint8_t value) { SetField(chemical, value); }
    float GetThreshold() const { return threshold; }
    void SetThreshold(float value) { SetField(threshold, value); }
    // Sample rate, 1..255 in DNA.
    std::uint8_t GetRate() const { return rate; }
    void SetRate(std::uint8_t value) { SetField(rate, value); }
    float GetGain() const { return gain; }
    void SetGain(float value) { SetField(gain, value); }
    // Bit 0: clear the source after reading; bit 1: digital mode; bit 2: invert the input;
    // other bits kept as read.
    std::uint8_t GetEmitterFlags() const { return emitterFlags; }
    void SetEmitterFlags(std::uint8_t value) { SetField(emitterFlags, value); }

private:
    // The bytes together, so that the gene takes no padding between them.
    std::uint8_t organ = 0;
    std::uint8_t tissue = 0;
    std::uint8_t locus = 0;
    std::uint8_t chemical = 0;
    std::uint8_t rate = 1;
    std::uint8_t emitterFlags = 0;
    float threshold = 0.0f;
    float gain = 1.0f;
};
