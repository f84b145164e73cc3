#include "model/genes/BrainOrganGene.h"

#include <mutex>
#include <random>

namespace
{

// Brain organ genes are made on the load thread and the GUI thread alike, and a Mersenne Twister
// is not safe to draw from concurrently: every draw takes the lock.
std::uint8_t DrawBiotickStart()
{
    static std::mutex mutex;
    static std::mt19937 generator{std::random_device{}()};
    const std::lock_guard lock(mutex);
    return static_cast<std::uint8_t>(generator() >> 24);
}

} // namespace

BrainOrganGene::BrainOrganGene() : biotickStart(DrawBiotickStart()) {}

std::string BrainOrganGene::GetSummary() const
{
    return "Brain Organ: ClockRate=" + std::to_string(clockRate) +
           ", LTRate=" + std::to_string(longTermRateChange) + ", LifeForce=" + std::to_string(lifeForce) +
           ", Biotick=" + std::to_string(biotickStart) + ", ATP=" + std::to_string(atpDamageCoefficient);
}

std::span<const BodyField<BrainOrganGene>> BrainOrganGene::GetBodyFields()
{
    static constexpr std::array<BodyField<BrainOrganGene>, 5> fields{{
        ByteField("Clock Rate", &BrainOrganGene::clockRate),
        ByteField("Long-term Rate Change", &BrainOrganGene::longTermRateChange),
        ByteField("Life Force", &BrainOrganGene::lifeForce),
        ByteField("Biotick Start Value", &BrainOrganGene::biotickStart),
        ByteField("ATP Damage Coefficient", &BrainOrganGene::atpDamageCoefficient),
    }};
    return fields;
}
