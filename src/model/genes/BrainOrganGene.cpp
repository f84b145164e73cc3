#include "model/genes/BrainOrganGene.h"

#include <mutex>
#include <random>

#include "io/GenomeReader.h"
#include "io/GenomeWriter.h"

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

bool BrainOrganGene::DeserializeFromGenome(GenomeReader& reader)
{
    for (auto [field, label] : {std::pair{&clockRate, "Clock Rate"},
                                {&longTermRateChange, "Long-term Rate Change"},
                                {&lifeForce, "Life Force"},
                                {&biotickStart, "Biotick Start Value"},
                                {&atpDamageCoefficient, "ATP Damage Coefficient"}})
        *field = static_cast<std::uint8_t>(reader.ReadByteInRange(0, 255, label));
    return true;
}

void BrainOrganGene::SerializeToGenome(GenomeWriter& writer) const
{
    for (std::uint8_t value : {clockRate, longTermRateChange, lifeForce, biotickStart, atpDamageCoefficient})
        writer.WriteByte(value);
}

ByteVector BrainOrganGene::GetBodyBytes() const
{
    return {clockRate, longTermRateChange, lifeForce, biotickStart, atpDamageCoefficient};
}

bool BrainOrganGene::SetBodyBytes(const ByteVector& bytes, std::size_t& position)
{
    if (position > bytes.size() || bytes.size() - position < 5)
        return false;
    for (std::uint8_t* field :
         {&clockRate, &longTermRateChange, &lifeForce, &biotickStart, &atpDamageCoefficient})
        *field = bytes[position++];
    return true;
}
