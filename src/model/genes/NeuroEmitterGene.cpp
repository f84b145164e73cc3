/*
 * Converts an emitter between DNA and its internal body and describes it as inputs leading to
 * outputs. Both forms hold the lobe and neuron pairs first, then the tick rate, then the chemical
 * and amount pairs. DNA packs the rate and amounts into one byte each, while the internal body
 * stores them as floats. Lobes are shifted by one in DNA only; the internal body carries the
 * number used in memory.
 */
#include "model/genes/NeuroEmitterGene.h"

#include <algorithm>

#include "model/FractionBytes.h"
#include "model/GeneByteReader.h"
#include "model/GeneByteWriter.h"
#include "model/InternalBodyBytes.h"
#include "utils/NumberText.h"

ByteVector NeuroEmitterGene::GetBodyBytes() const
{
    ByteVector bytes;
    for (std::size_t i = 0; i < InputCount; ++i)
        bytes.insert(bytes.end(), {lobes[i], neurons[i]});
    // The rate stands between inputs and outputs, and SetBodyBytes relies on that place.
    AppendFloat(bytes, bioTickRate);
    for (std::size_t i = 0; i < OutputCount; ++i)
    {
        bytes.push_back(chemicals[i]);
        AppendFloat(bytes, amounts[i]);
    }
    return bytes;
}

bool NeuroEmitterGene::SetBodyBytes(const ByteVector& bytes, std::size_t& position)
{
    // Checked once for the whole body, so the takes below need no checks and a short buffer
    // changes no field.
    if (!HasBytesLeft(bytes, position, BodySize))
        return false;
    for (std::size_t i = 0; i < InputCount; ++i)
    {
        lobes[i] = TakeByte(bytes, position);
        neurons[i] = TakeByte(bytes, position);
    }
    bioTickRate = TakeFloat(bytes, position);
    for (std::size_t i = 0; i < OutputCount; ++i)
    {
        chemicals[i] = TakeByte(bytes, position);
        amounts[i] = TakeFloat(bytes, position);
    }
    return true;
}

std::string NeuroEmitterGene::GetSummary() const
{
    std::string inputs;
    for (std::size_t i = 0; i < InputCount; ++i)
    {
        if (lobes[i] == NoLobe)
            continue;
        // Tests the text rather than the index, so skipped inputs leave no stray comma in front of
        // the first one shown.
        if (!inputs.empty())
            inputs += ", ";
        // Lobe 3 with neuron 7 reads "L3N7".
        inputs.append("L").append(std::to_string(lobes[i])).append("N").append(std::to_string(neurons[i]));
    }
    std::string outputs;
    for (std::size_t i = 0; i < OutputCount; ++i)
    {
        // An output is listed only when its amount is above zero; the negated test also leaves out
        // NaN. A chemical with amount 0 is therefore not shown.
        if (!(amounts[i] > 0.0f))
            continue;
        if (!outputs.empty())
            outputs += ", ";
        outputs.append("C")
            .append(std::to_string(chemicals[i]))
            .append("(")
            .append(FormatFloatDefault(amounts[i]))
            .append(")");
    }
    return "NeuroEmitter: " + (inputs.empty() ? "no inputs" : inputs) + " -> " +
           (outputs.empty() ? "no outputs" : outputs);
}

bool NeuroEmitterGene::IsValid() const
{
    // The rate must be above zero, but an amount of exactly zero is accepted: it is an unused
    // output rather than an error.
    return bioTickRate > 0.0f &&
           std::none_of(amounts.begin(), amounts.end(), [](float amount) { return amount < 0.0f; });
}

bool NeuroEmitterGene::DeserializeFromGenome(GeneByteReader& reader)
{
    for (std::size_t i = 0; i < InputCount; ++i)
    {
        const auto label = [i](const char* name) { return name + std::to_string(i + 1); };
        const int lobe =
            reader.ReadByteInRangeLabelledOnError(0, 255, [&label] { return label("Lobe ID "); });
        // DNA 1 is lobe 0 and DNA 254 is lobe 253. The case for 255 is essential, since
        // subtracting one would turn it into lobe 254.
        lobes[i] = lobe == 0 || lobe == 255 ? NoLobe : static_cast<std::uint8_t>(lobe - 1);
        // No input is written as 255.
        if (lobe == 0)
            reader.NoteValueNotKeptAsStored();
        neurons[i] = static_cast<std::uint8_t>(
            reader.ReadByteInRangeLabelledOnError(0, 255, [&label] { return label("Neuron ID "); }));
    }
    bioTickRate = ByteToUnitFraction(reader.ReadByte());
    for (std::size_t i = 0; i < OutputCount; ++i)
    {
        chemicals[i] = static_cast<std::uint8_t>(reader.ReadByteInRangeLabelledOnError(
            0, 255, [i] { return "Chemical " + std::to_string(i + 1); }));
        amounts[i] = ByteToUnitFraction(reader.ReadByte());
    }
    return true;
}

void NeuroEmitterGene::SerializeToGenome(GeneByteWriter& writer) const
{
    for (std::size_t i = 0; i < InputCount; ++i)
    {
        // Lobe 254 has no DNA form either and also becomes no input.
        writer.WriteByte(lobes[i] == NoLobe ? NoLobe : static_cast<std::uint8_t>(lobes[i] + 1));
        // Written even when the input has no lobe, which keeps the later bytes in place and
        // preserves the neuron number.
        writer.WriteByte(neurons[i]);
    }
    // The rate and the amounts use the reverse of the conversion applied when reading, so the two
    // methods must change together.
    writer.WriteByte(UnitFractionToByte(bioTickRate));
    for (std::size_t i = 0; i < OutputCount; ++i)
    {
        writer.WriteByte(chemicals[i]);
        writer.WriteByte(UnitFractionToByte(amounts[i]));
    }
}
