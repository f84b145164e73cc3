#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "model/TypedGene.h"

// How the creature takes in one stimulus: the sensory neuron concerned, significance and
// intensity, and four chemicals (drives) with their amounts. The 13-byte body is the same in
// every generation; the largest stimulus number and amount are not.
class StimulusGene final : public TypedGene<StimulusGene>
{
public:
    static constexpr std::size_t ChemicalCount = 4;
    static constexpr std::int32_t BodySize = 13;

    ByteVector GetBodyBytes() const override;
    bool SetBodyBytes(const ByteVector& bytes, std::size_t& position) override;
    std::string GetSummary() const override;
    bool IsValid() const override;
    std::int32_t GetBodySize() const override { return BodySize; }
    bool DeserializeFromGenome(GeneByteReader& reader) override;
    // Only the stimulus number is held to the writer's generation.
    void SerializeToGenome(GeneByteWriter& writer) const override;

    std::uint8_t GetStimulus() const { return stimulus; }
    void SetStimulus(std::uint8_t value) { SetField(stimulus, value); }
    std::uint8_t GetSignificance() const { return significance; }
    void SetSignificance(std::uint8_t value) { SetField(significance, value); }
    std::uint8_t GetSensoryNeuron() const { return sensoryNeuron; }
    void SetSensoryNeuron(std::uint8_t value) { SetField(sensoryNeuron, value); }
    std::uint8_t GetIntensity() const { return intensity; }
    void SetIntensity(std::uint8_t value) { SetField(intensity, value); }
    // Bits 0..3: modulate, offset neuron, detected asleep, OE response; bits 4..7: chemical
    // 1..4 silent.
    std::uint8_t GetFeatures() const { return features; }
    void SetFeatures(std::uint8_t value) { SetField(features, value); }
    // Index 0..3 for chemical 1..4.
    std::uint8_t GetChemical(std::size_t index) const { return chemicals.at(index); }
    void SetChemical(std::size_t index, std::uint8_t value) { SetField(chemicals.at(index), value); }
    std::uint8_t GetAmount(std::size_t index) const { return amounts.at(index); }
    void SetAmount(std::size_t index, std::uint8_t value) { SetField(amounts.at(index), value); }

private:
    std::uint8_t stimulus = 0;
    std::uint8_t significance = 0;
    std::uint8_t sensoryNeuron = 0;
    std::uint8_t intensity = 0;
    std::uint8_t features = 0;
    std::array<std::uint8_t, ChemicalCount> chemicals{255, 255, 255, 255};
    std::array<std::uint8_t, ChemicalCount> amounts{124, 124, 124, 124};
};
