#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/TypedGene.h"

// One organ of the creature: five rates held as fractions 0..1 and stored as one byte each.
class OrganGene : public TypedGene<OrganGene>
{
public:
    static constexpr std::int32_t InternalBodySize = 20;

    // Draws the initial clock afresh, so that new organs usually differ in it.
    OrganGene();

    ByteVector GetBodyBytes() const override;
    bool SetBodyBytes(const ByteVector& bytes, std::size_t& position) override;
    std::string GetSummary() const override;
    bool IsValid() const override { return true; }
    std::int32_t GetBodySize() const override { return InternalBodySize; }
    bool DeserializeFromGenome(GeneByteReader& reader) override;
    void SerializeToGenome(GeneByteWriter& writer) const override;

    float GetClockRate() const { return rates[ClockRate]; }
    void SetClockRate(float value) { SetField(rates[ClockRate], value); }
    float GetRepairRate() const { return rates[RepairRate]; }
    void SetRepairRate(float value) { SetField(rates[RepairRate], value); }
    float GetLifeForce() const { return rates[LifeForce]; }
    void SetLifeForce(float value) { SetField(rates[LifeForce], value); }
    float GetInitClock() const { return rates[InitClock]; }
    void SetInitClock(float value) { SetField(rates[InitClock], value); }
    float GetZeroEnergyDamage() const { return rates[ZeroEnergyDamage]; }
    void SetZeroEnergyDamage(float value) { SetField(rates[ZeroEnergyDamage], value); }

private:
    // Places of the fields in DNA order.
    enum Rate : std::size_t
    {
        ClockRate,
        RepairRate,
        LifeForce,
        InitClock,
        ZeroEnergyDamage,
        RateCount,
    };

    std::array<float, RateCount> rates;
};
