/*
 * Moves an organ's five rates between three forms: one byte each in DNA, floats in the body image,
 * and a line of text. The methods all walk the same array in the order of the Rate enum, so the
 * image, the DNA and the labels agree only as long as that order is kept everywhere. The
 * constructor fills the array first, so a gene is usable before anything is read into it.
 */
#include "model/genes/OrganGene.h"

#include <array>
#include <mutex>
#include <random>
#include <string_view>

#include "model/FractionBytes.h"
#include "model/GeneByteReader.h"
#include "model/GeneByteWriter.h"
#include "model/InternalBodyBytes.h"
#include "model/ListedBodyGene.h"
#include "utils/NumberText.h"

namespace
{

// Indexed by Rate: a label moved here without its enum entry would name the wrong value.
constexpr std::array<std::string_view, 5> SummaryLabels{"ClockRate", "RepairRate", "LifeForce", "InitClock",
                                                        "ZeroEnergyDamage"};

// Organ genes are made on the load thread and the GUI thread alike: one generator, seeded once,
// whose draws are taken one at a time.
std::uint8_t DrawInitialClockByte()
{
    static std::mutex guard;
    static std::mt19937 generator{std::random_device{}()};
    const std::lock_guard lock(guard);
    // 256 divides the generator's 32-bit range evenly, so each byte value is equally likely.
    return static_cast<std::uint8_t>(generator() % 256);
}

} // namespace

// The values stand in Rate order, so the random draw lands in InitClock.
OrganGene::OrganGene()
    : rates{ByteToUnitFraction(128), ByteToUnitFraction(20), ByteToUnitFraction(128),
            ByteToUnitFraction(DrawInitialClockByte()), ByteToUnitFraction(128)}
{
}

bool OrganGene::DeserializeFromGenome(GeneByteReader& reader)
{
    ReadUnitFractions(reader, rates);
    return true;
}

void OrganGene::SerializeToGenome(GeneByteWriter& writer) const
{
    WriteUnitFractions(writer, rates);
}

ByteVector OrganGene::GetBodyBytes() const
{
    ByteVector body;
    body.reserve(InternalBodySize);
    for (float rate : rates)
        AppendFloat(body, rate);
    return body;
}

bool OrganGene::SetBodyBytes(const ByteVector& bytes, std::size_t& position)
{
    // Five floats of 4 bytes make the 20 asked for; checking them up front means a short image
    // changes no rate.
    if (!HasBytesLeft(bytes, position, static_cast<std::size_t>(InternalBodySize)))
        return false;
    for (float& rate : rates)
        rate = TakeFloat(bytes, position);
    return true;
}

std::string OrganGene::GetSummary() const
{
    std::string summary = "Organ Gene - ";
    for (std::size_t i = 0; i < RateCount; ++i)
    {
        if (i > 0)
            summary += ", ";
        summary += std::string(SummaryLabels[i]) + ": " + FormatFixed(rates[i], 6);
    }
    return summary;
}
