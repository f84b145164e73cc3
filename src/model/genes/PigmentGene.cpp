/*
 * Reads, writes and describes a colour channel with its intensity, plus the optional bleed
 * extension marked by a tag. The DNA path asks for the genome version before it touches the
 * extension, while the body image path goes by the tag or the flag alone. An image is therefore 2
 * bytes long, or 8 with the extension: 2 + 4 for the tag + 2 values.
 */
#include "model/genes/PigmentGene.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "model/GeneByteReader.h"
#include "model/GeneByteWriter.h"

namespace
{

constexpr std::array<std::uint8_t, 4> BleedTag{'g', 'e', 'x', 't'};
constexpr std::array<std::string_view, 3> ChannelNames{"Red", "Green", "Blue"};

bool HasBleedTagAt(std::span<const std::uint8_t> bytes, std::size_t position)
{
    // The position is compared first because the sizes are unsigned: past the end, the subtraction
    // would wrap to a huge count.
    return position <= bytes.size() && bytes.size() - position >= BleedTag.size() &&
           std::equal(BleedTag.begin(), BleedTag.end(),
                      bytes.begin() + static_cast<std::ptrdiff_t>(position));
}

std::string_view StrengthWord(std::uint8_t amount)
{
    // 0 to 63 is faint, 64 to 191 normal and 192 to 255 strong, so the neutral 128 reads as
    // normal.
    if (amount <= 63)
        return "Faint";
    return amount <= 191 ? "Normal" : "Strong";
}

} // namespace

bool PigmentGene::DeserializeFromGenome(GeneByteReader& reader)
{
    color = static_cast<std::uint8_t>(reader.ReadByteInRange(0, 2, "Pigment Channel"));
    amount = static_cast<std::uint8_t>(reader.ReadByteInRange(0, 255, "Intensity"));
    // Only DNA1 keeps colour bleed here; in later genomes the bytes that follow are not ours.
    if (reader.GetVersionNumber(0) != 1 || !HasBleedTagAt(reader.GetData(), reader.GetReadPosition()))
        return true;
    // Step over the tag, which was only looked at so far, so that the next reads get rotation and
    // swap.
    reader.SetReadPosition(reader.GetReadPosition() + BleedTag.size());
    hasBleedExtension = true;
    bleedRotation = static_cast<std::uint8_t>(reader.ReadByteInRange(0, 255, "Color Rotation"));
    bleedSwap = static_cast<std::uint8_t>(reader.ReadByteInRange(0, 255, "Color Swap"));
    return true;
}

void PigmentGene::SerializeToGenome(GeneByteWriter& writer) const
{
    // The image may bring in any channel byte, but DNA gets at most 2: a 7 is written as 2.
    writer.WriteByte(std::min<std::uint8_t>(color, 2));
    writer.WriteByte(amount);
    if (writer.GetVersionNumber(0) != 1 || !hasBleedExtension)
        return;
    writer.WriteFixedString4("gext");
    writer.WriteByte(bleedRotation);
    writer.WriteByte(bleedSwap);
}

ByteVector PigmentGene::GetBodyBytes() const
{
    ByteVector body{color, amount};
    if (hasBleedExtension)
    {
        body.insert(body.end(), BleedTag.begin(), BleedTag.end());
        body.insert(body.end(), {bleedRotation, bleedSwap});
    }
    return body;
}

bool PigmentGene::SetBodyBytes(const ByteVector& bytes, std::size_t& position)
{
    // A failed check leaves both the gene and the position as they were.
    if (position > bytes.size() || bytes.size() - position < 2)
        return false;
    color = bytes[position];
    amount = bytes[position + 1];
    position += 2;
    // The image is the whole state: without the tag there is no extension.
    hasBleedExtension = bytes.size() - position >= 6 && HasBleedTagAt(bytes, position);
    if (hasBleedExtension)
    {
        bleedRotation = bytes[position + 4];
        bleedSwap = bytes[position + 5];
        position += 6;
    }
    return true;
}

std::string PigmentGene::GetSummary() const
{
    // A channel above 2 can be held, so the index is checked before the name is looked up.
    const std::string_view channel = color < ChannelNames.size() ? ChannelNames[color] : "Unknown";
    std::string summary = "Pigment Gene - " + std::string(channel) + " channel, " +
                          std::string(StrengthWord(amount)) + " (" + std::to_string(amount) + ")";
    if (hasBleedExtension)
        summary +=
            " [gext: Rot=" + std::to_string(bleedRotation) + " Swap=" + std::to_string(bleedSwap) + "]";
    return summary;
}
