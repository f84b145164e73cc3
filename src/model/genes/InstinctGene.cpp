/*
 * Converts three inputs, a decision script, a drive and an amount between nine DNA bytes and a
 * nine-byte internal body. The DNA methods translate lobes according to the version, while the
 * internal body holds them just as they are in memory. The amount is a single byte in both forms
 * and its coding also depends on the version, so an internal body should be read back under the
 * same generation it was built for.
 */
#include "model/genes/InstinctGene.h"

#include <algorithm>

#include "model/FractionBytes.h"
#include "model/GeneByteReader.h"
#include "model/GeneByteWriter.h"
#include "utils/NumberText.h"

namespace
{

int MaxDecision(int versionNumber)
{
    // Versions 1 and 2 have their own limits; every other number allows the full byte.
    return versionNumber == 1 ? 15 : versionNumber == 2 ? 16 : 255;
}

std::uint8_t AmountToByte(float amount, int versionNumber)
{
    // Must split at the same version as ByteToAmount and DeserializeFromGenome, or an amount would
    // not come back as it was written.
    return versionNumber < 3 ? UnitFractionToByte(amount) : SignedFractionToByte(amount);
}

float ByteToAmount(std::uint8_t value, int versionNumber)
{
    return versionNumber < 3 ? ByteToUnitFraction(value) : ByteToSignedFraction(value);
}

} // namespace

bool InstinctGene::DeserializeFromGenome(GeneByteReader& reader)
{
    const int version = reader.GetVersionNumber(3);
    for (std::size_t i = 0; i < InputCount; ++i)
    {
        const auto lobeLabel = [i] { return "Input " + std::to_string(i + 1) + " Lobe"; };
        if (version < 3)
        {
            const int lobe = reader.ReadByteInRangeLabelledOnError(0, 7, lobeLabel);
            // Lobes 1 to 7 are kept as stored and only 0 is replaced. DNA byte 5 therefore stays 5
            // here but becomes 4 in the branch for version 3.
            inputs[i].lobe = lobe == 0 ? NoInput : static_cast<std::uint8_t>(lobe);
        }
        else
        {
            // Zero-based in memory, so DNA's 0 (no input) becomes 255.
            inputs[i].lobe =
                static_cast<std::uint8_t>(reader.ReadByteInRangeLabelledOnError(0, 255, lobeLabel) - 1);
        }
        // The neuron is read even for an input without a lobe, because its byte is present in DNA
        // regardless.
        inputs[i].neuron = static_cast<std::uint8_t>(reader.ReadByteInRangeLabelledOnError(
            0, 255, [i] { return "Input " + std::to_string(i + 1) + " Neuron ID"; }));
    }
    decisionScript =
        static_cast<std::uint8_t>(reader.ReadByteInRange(0, MaxDecision(version), "Decision Script ID"));
    reinforcementDrive = static_cast<std::uint8_t>(reader.ReadByteInRange(0, 255, "Reinforcement Drive ID"));
    if (version < 3)
        reinforcementAmount = ByteToUnitFraction(
            static_cast<std::uint8_t>(reader.ReadByteInRange(0, 255, "Reinforcement Amount")));
    else
        reinforcementAmount = reader.ReadByteAsFraction("Reinforcement Amount");
    return true;
}

void InstinctGene::SerializeToGenome(GeneByteWriter& writer) const
{
    const int version = writer.GetVersionNumber(3);
    for (const Input& input : inputs)
    {
        // Reverses the reading. Below version 3, NoInput becomes 0 and a lobe such as 12 is
        // lowered to 7. From version 3 on, NoInput needs no case of its own: 255 + 1 is cut to 0
        // by the cast, and lobe 4 becomes 5.
        if (version < 3)
            writer.WriteByte(input.lobe == NoInput ? 0 : std::min<std::uint8_t>(input.lobe, 7));
        else
            writer.WriteByte(static_cast<std::uint8_t>(input.lobe + 1));
        writer.WriteByte(input.neuron);
    }
    // A script too high for the generation is lowered in the output: 40 is written as 16 for
    // version 2 and stays 40 for version 3.
    writer.WriteByte(static_cast<std::uint8_t>(std::min<int>(decisionScript, MaxDecision(version))));
    writer.WriteByte(reinforcementDrive);
    writer.WriteByte(AmountToByte(reinforcementAmount, version));
}

ByteVector InstinctGene::GetBodyBytes() const
{
    ByteVector body;
    for (const Input& input : inputs)
        body.insert(body.end(), {input.lobe, input.neuron});
    // These three bytes follow the six input bytes, in the order SetBodyBytes takes them.
    body.insert(body.end(), {decisionScript, reinforcementDrive,
                             AmountToByte(reinforcementAmount, GetGenomeVersionNumber(3))});
    return body;
}

bool InstinctGene::SetBodyBytes(const ByteVector& bytes, std::size_t& position)
{
    // The position is tested first so that the unsigned subtraction cannot wrap. Nothing is stored
    // and position stays put when fewer than nine bytes remain.
    if (position > bytes.size() || bytes.size() - position < static_cast<std::size_t>(GetBodySize()))
        return false;
    for (Input& input : inputs)
    {
        input.lobe = bytes[position++];
        input.neuron = bytes[position++];
    }
    decisionScript = bytes[position++];
    reinforcementDrive = bytes[position++];
    reinforcementAmount = ByteToAmount(bytes[position++], GetGenomeVersionNumber(3));
    return true;
}

std::string InstinctGene::GetSummary() const
{
    std::string summary = "Instinct Gene - Decision: " + std::to_string(decisionScript) +
                          ", Drive: " + std::to_string(reinforcementDrive) +
                          ", Amount: " + FormatFixed(reinforcementAmount, 6) + " - Inputs: ";
    for (std::size_t i = 0; i < InputCount; ++i)
    {
        if (inputs[i].lobe == NoInput)
            continue;
        // The separator stands before inputs 2 and 3 even when no earlier input is shown.
        if (i > 0)
            summary += ", ";
        // Shows the lobe as held in memory, so DNA byte 5 appears as "Lobe 5" below version 3 and
        // as "Lobe 4" from there on.
        summary += "Lobe " + std::to_string(inputs[i].lobe) + "/Neuron " + std::to_string(inputs[i].neuron);
    }
    return summary;
}
