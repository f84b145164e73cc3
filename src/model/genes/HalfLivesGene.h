#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/TypedGene.h"

class GameVersion;

// The decay rate of each of the 256 chemicals, each a fraction of 255 (1.0, byte 255, by
// default). The body is 256 DNA bytes in every generation.
class HalfLivesGene final : public TypedGene<HalfLivesGene>
{
public:
    static constexpr std::size_t ChemicalCount = 256;
    static constexpr std::int32_t BodySize = 4 * ChemicalCount;

    HalfLivesGene();

    ByteVector GetBodyBytes() const override;
    bool SetBodyBytes(const ByteVector& bytes, std::size_t& position) override;
    std::string GetSummary() const override;
    bool IsValid() const override { return true; }
    std::int32_t GetBodySize() const override { return BodySize; }
    bool DeserializeFromGenome(GeneByteReader& reader) override;
    void SerializeToGenome(GeneByteWriter& writer) const override;
    // A chemistry section of the half-life list.
    std::string GetDetailsTextAddition() const override;
    // The half-life list after the registry's list.
    void AdjustFormattedFields(std::vector<std::pair<std::string, std::string>>& fields) const override;
    std::size_t CountFormattedFieldsAdded() const override;
    // After the registry's rows, one row per chemical below the default in either gene, or the
    // single unchanged row ("Chemical Half-Lives", "All at default (255)").
    void AdjustFieldDifferences(std::vector<FieldDifference>& rows, const Gene& other) const override;

    const std::array<float, ChemicalCount>& GetHalfLives() const { return halfLives; }
    float GetHalfLife(std::uint8_t chemical) const { return halfLives[chemical]; }
    void SetHalfLife(std::uint8_t chemical, float value) { SetField(halfLives[chemical], value); }

    // (chemical label, byte) for each chemical whose byte is below 255, or the single pair
    // ("Chemical Half-Lives", "All at default (255)") when there is none.
    std::vector<std::pair<std::string, std::string>> GetHalfLifeEntries() const;
    // "Chemical " + number + " (" + the chemical's name in that version + ")".
    static std::string GetChemicalLabel(int chemical, const GameVersion* version);

private:
    std::array<float, ChemicalCount> halfLives;
};
