#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/ListedBodyGene.h"

// Sets a locus of an organ's tissue from the concentration of one chemical. The body is the
// same eight DNA bytes in every generation; only the organ range grows with the generation.
class ReceptorGene final : public ListedBodyGene<ReceptorGene>
{
public:
    // The body, in DNA and image order.
    static std::span<const BodyField<ReceptorGene>> GetBodyFields();
    static constexpr std::int32_t BodySize = 17;

    std::string GetSummary() const override;
    bool IsValid() const override { return true; }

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
    float GetNominal() const { return nominal; }
    void SetNominal(float value) { SetField(nominal, value); }
    float GetGain() const { return gain; }
    void SetGain(float value) { SetField(gain, value); }
    // Bit 0: output reduces with stimulation; bit 1: digital mode; other bits kept as read.
    std::uint8_t GetReceptorFlags() const { return receptorFlags; }
    void SetReceptorFlags(std::uint8_t value) { SetField(receptorFlags, value); }

private:
    // The bytes together, so that the gene takes no padding between them.
    std::uint8_t organ = 0;
    std::uint8_t tissue = 0;
    std::uint8_t locus = 0;
    std::uint8_t chemical = 0;
    std::uint8_t receptorFlags = 0;
    float threshold = 0.0f;
    float nominal = 0.0f;
    float gain = 1.0f;
};
