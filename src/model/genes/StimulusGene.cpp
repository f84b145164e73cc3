/*
 * Moves a stimulus gene between its members and two byte forms: a raw body, copied unchanged, and
 * DNA, where the version sets the ranges. All four transfer methods use one order, five single
 * bytes and then four pairs of chemical and amount, so a change to that order has to be made in
 * each of them.
 */
#include "model/genes/StimulusGene.h"

#include <algorithm>

#include "model/GeneByteReader.h"
#include "model/GeneByteWriter.h"
#include "model/InternalBodyBytes.h"

namespace
{

// The largest amount the later engines read.
constexpr std::uint8_t MaximumDna3Amount = 248;

// Versions other than 1 and 2 get 98, including the 0 that DeserializeFromGenome uses for a reader
// without a version.
int GetMaximumStimulus(int versionNumber)
{
    return versionNumber == 1 ? 35 : versionNumber == 2 ? 45 : 98;
}

} // namespace

ByteVector StimulusGene::GetBodyBytes() const
{
    ByteVector bytes{stimulus, significance, sensoryNeuron, intensity, features};
    for (std::size_t i = 0; i < ChemicalCount; ++i)
        bytes.insert(bytes.end(), {chemicals[i], amounts[i]});
    return bytes;
}

bool StimulusGene::SetBodyBytes(const ByteVector& bytes, std::size_t& position)
{
    // Checked for all 13 bytes before the first is taken, so a short input leaves the members
    // unchanged.
    if (!HasBytesLeft(bytes, position, BodySize))
        return false;
    // The list has to follow the order of GetBodyBytes, because the bytes are taken one after
    // another.
    for (std::uint8_t* field : {&stimulus, &significance, &sensoryNeuron, &intensity, &features})
        *field = TakeByte(bytes, position);
    for (std::size_t i = 0; i < ChemicalCount; ++i)
    {
        chemicals[i] = TakeByte(bytes, position);
        amounts[i] = TakeByte(bytes, position);
    }
    return true;
}

std::string StimulusGene::GetSummary() const
{
    return "Stimulus - Type:" + std::to_string(stimulus) + " Significance:" + std::to_string(significance) +
           " Neu:" + std::to_string(sensoryNeuron) + " Intensity:" + std::to_string(intensity) +
           " Features:" + std::to_string(features);
}

bool StimulusGene::IsValid() const
{
    // Looks at the amounts alone: 248 passes and 249 fails, while the stimulus number is not
    // checked against a generation here.
    return std::all_of(amounts.begin(), amounts.end(),
                       [](std::uint8_t amount) { return amount <= MaximumDna3Amount; });
}

bool StimulusGene::DeserializeFromGenome(GeneByteReader& reader)
{
    // Without a version the stimulus gets the widest range but the amounts are not limited.
    const int version = reader.GetVersionNumber(0);
    const auto readByte = [&reader](int maximum, std::string_view label)
    { return static_cast<std::uint8_t>(reader.ReadByteInRange(0, maximum, label)); };
    stimulus = readByte(GetMaximumStimulus(version), "Stimulus Type");
    significance = readByte(255, "Significance Level");
    sensoryNeuron = readByte(255, "Sensory Neuron");
    intensity = readByte(255, "Intensity Level");
    features = readByte(255, "Feature Flags");
    // For versions below 3 the whole byte range is allowed, so an amount of 250 is kept as read.
    const int maximumAmount = version >= 3 ? MaximumDna3Amount : 255;
    for (std::size_t i = 0; i < ChemicalCount; ++i)
    {
        chemicals[i] = static_cast<std::uint8_t>(reader.ReadByteInRangeLabelledOnError(
            0, 255, [i] { return "Drive ID " + std::to_string(i + 1); }));
        amounts[i] = static_cast<std::uint8_t>(reader.ReadByteInRangeLabelledOnError(
            0, maximumAmount, [i] { return "Amount " + std::to_string(i + 1); }));
    }
    return true;
}

void StimulusGene::SerializeToGenome(GeneByteWriter& writer) const
{
    // A writer without a version counts as version 3. Values over the maximum are capped, not
    // folded: stimulus 60 is written as 45 for version 2, and the member keeps 60.
    writer.WriteByte(
        static_cast<std::uint8_t>(std::min<int>(stimulus, GetMaximumStimulus(writer.GetVersionNumber(3)))));
    for (std::uint8_t value : {significance, sensoryNeuron, intensity, features})
        writer.WriteByte(value);
    for (std::size_t i = 0; i < ChemicalCount; ++i)
    {
        writer.WriteByte(chemicals[i]);
        writer.WriteByte(amounts[i]);
    }
}
