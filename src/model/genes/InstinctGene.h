#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/TypedGene.h"

// Up to three brain inputs linked to an action, with the drive and amount that reinforce the
// link. A lobe holds what the generation it was read for stores: the DNA lobe byte in DNA1 and
// DNA2, a zero-based lobe index in DNA3; 255 is no input in all of them.
class InstinctGene : public TypedGene<InstinctGene>
{
public:
    static constexpr std::size_t InputCount = 3;
    static constexpr std::uint8_t NoInput = 255;

    // The amount byte follows the generation of the gene's genome (DNA3 without one).
    ByteVector GetBodyBytes() const override;
    bool SetBodyBytes(const ByteVector& bytes, std::size_t& position) override;
    std::string GetSummary() const override;
    bool IsValid() const override { return true; }
    std::int32_t GetBodySize() const override { return 9; }
    bool DeserializeFromGenome(GeneByteReader& reader) override;
    void SerializeToGenome(GeneByteWriter& writer) const override;

    // Inputs are numbered 0 to 2.
    std::uint8_t GetLobe(std::size_t input) const { return inputs.at(input).lobe; }
    void SetLobe(std::size_t input, std::uint8_t value) { SetField(inputs.at(input).lobe, value); }
    std::uint8_t GetNeuron(std::size_t input) const { return inputs.at(input).neuron; }
    void SetNeuron(std::size_t input, std::uint8_t value) { SetField(inputs.at(input).neuron, value); }
    std::uint8_t GetDecisionScript() const { return decisionScript; }
    void SetDecisionScript(std::uint8_t value) { SetField(decisionScript, value); }
    std::uint8_t GetReinforcementDrive() const { return reinforcementDrive; }
    void SetReinforcementDrive(std::uint8_t value) { SetField(reinforcementDrive, value); }
    // 0..1 in DNA1 and DNA2 genomes, -1..1 in DNA3 genomes.
    float GetReinforcementAmount() const { return reinforcementAmount; }
    void SetReinforcementAmount(float value) { SetField(reinforcementAmount, value); }

private:
    struct Input
    {
        std::uint8_t lobe = NoInput;
        std::uint8_t neuron = 0;
    };

    std::array<Input, InputCount> inputs;
    std::uint8_t decisionScript = 0;
    std::uint8_t reinforcementDrive = 255;
    float reinforcementAmount = 0.0f;
};
