#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "model/TypedGene.h"

// Samples up to three brain neurons at a fixed rate and emits up to four chemicals. DNA3 only;
// the DNA holds each lobe as its number plus 1 (0 for no input), the gene the number itself
// with NoLobe for no input.
class NeuroEmitterGene final : public TypedGene<NeuroEmitterGene>
{
public:
    static constexpr std::size_t InputCount = 3;
    static constexpr std::size_t OutputCount = 4;
    static constexpr std::uint8_t NoLobe = 255;
    static constexpr std::int32_t BodySize = 30;

    ByteVector GetBodyBytes() const override;
    bool SetBodyBytes(const ByteVector& bytes, std::size_t& position) override;
    std::string GetSummary() const override;
    bool IsValid() const override;
    std::int32_t GetBodySize() const override { return BodySize; }
    bool DeserializeFromGenome(GeneByteReader& reader) override;
    void SerializeToGenome(GeneByteWriter& writer) const override;

    // Index 0..2 for input 1..3.
    std::uint8_t GetLobe(std::size_t index) const { return lobes.at(index); }
    void SetLobe(std::size_t index, std::uint8_t value) { SetField(lobes.at(index), value); }
    std::uint8_t GetNeuron(std::size_t index) const { return neurons.at(index); }
    void SetNeuron(std::size_t index, std::uint8_t value) { SetField(neurons.at(index), value); }
    float GetBioTickRate() const { return bioTickRate; }
    void SetBioTickRate(float value) { SetField(bioTickRate, value); }
    // Index 0..3 for output 1..4.
    std::uint8_t GetChemical(std::size_t index) const { return chemicals.at(index); }
    void SetChemical(std::size_t index, std::uint8_t value) { SetField(chemicals.at(index), value); }
    float GetAmount(std::size_t index) const { return amounts.at(index); }
    void SetAmount(std::size_t index, float value) { SetField(amounts.at(index), value); }

private:
    std::array<std::uint8_t, InputCount> lobes{NoLobe, NoLobe, NoLobe};
    std::array<std::uint8_t, InputCount> neurons{};
    float bioTickRate = 1.0f;
    std::array<std::uint8_t, OutputCount> chemicals{};
    std::array<float, OutputCount> amounts{};
};
