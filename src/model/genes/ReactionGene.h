/*
 * Holds a reaction as eight bytes and a float, and declares its conversions to DNA, to a body
 * image and to text. The fields can hold values outside the ranges a reaction allows, so validity
 * is a separate question put to IsValid. The defaults already form a valid gene, with no chemicals
 * on either side.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/TypedGene.h"

// One chemical reaction: up to two reactants into up to two products, each a chemical (0 for
// none) with a proportion 1..16, at a rate 0..1. DNA3 stores the rate byte inverted; the rate
// keeps its meaning in every generation.
class ReactionGene final : public TypedGene<ReactionGene>
{
public:
    // Eight single bytes plus a 4-byte float: the size of the image, not of the DNA form, which
    // has 9 bytes because its rate takes only one.
    static constexpr std::int32_t BodySize = 12;

    ByteVector GetBodyBytes() const override;
    // Takes proportions and rate unchecked. On success the position ends up behind the body; a
    // false return means too few bytes were left.
    bool SetBodyBytes(const ByteVector& bytes, std::size_t& position) override;
    std::string GetSummary() const override;
    // Looks at the held values: a proportion of 0 is invalid here, although the DNA writer would
    // emit it as 1.
    bool IsValid() const override;
    std::int32_t GetBodySize() const override { return BodySize; }
    bool DeserializeFromGenome(GeneByteReader& reader) override;
    // Proportions are held to 1..16 on writing.
    void SerializeToGenome(GeneByteWriter& writer) const override;

    std::uint8_t GetReactant1Proportion() const { return reactant1Proportion; }
    void SetReactant1Proportion(std::uint8_t value) { reactant1Proportion = value; }
    std::uint8_t GetReactant1Chemical() const { return reactant1Chemical; }
    void SetReactant1Chemical(std::uint8_t value) { reactant1Chemical = value; }
    std::uint8_t GetReactant2Proportion() const { return reactant2Proportion; }
    void SetReactant2Proportion(std::uint8_t value) { reactant2Proportion = value; }
    std::uint8_t GetReactant2Chemical() const { return reactant2Chemical; }
    void SetReactant2Chemical(std::uint8_t value) { reactant2Chemical = value; }
    std::uint8_t GetProduct1Proportion() const { return product1Proportion; }
    void SetProduct1Proportion(std::uint8_t value) { product1Proportion = value; }
    std::uint8_t GetProduct1Chemical() const { return product1Chemical; }
    void SetProduct1Chemical(std::uint8_t value) { product1Chemical = value; }
    std::uint8_t GetProduct2Proportion() const { return product2Proportion; }
    void SetProduct2Proportion(std::uint8_t value) { product2Proportion = value; }
    std::uint8_t GetProduct2Chemical() const { return product2Chemical; }
    void SetProduct2Chemical(std::uint8_t value) { product2Chemical = value; }
    float GetRate() const { return rate; }
    void SetRate(float value) { SetField(rate, value); }

private:
    // Proportions start at 1, not 0, because an empty slot must still have a proportion in range
    // to be valid.
    std::uint8_t reactant1Proportion = 1;
    std::uint8_t reactant1Chemical = 0;
    std::uint8_t reactant2Proportion = 1;
    std::uint8_t reactant2Chemical = 0;
    std::uint8_t product1Proportion = 1;
    std::uint8_t product1Chemical = 0;
    std::uint8_t product2Proportion = 1;
    std::uint8_t product2Chemical = 0;
    float rate = 0.5f;
};
