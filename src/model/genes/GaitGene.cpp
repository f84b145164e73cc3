/*
 * Stores a gait number followed by eight poses, in the same nine-byte order in DNA and in the
 * internal body. The internal body carries the bytes as they are, whereas the DNA methods apply
 * the bounds of the generation, as a permitted range when reading and as a cap when writing.
 */
#include "model/genes/GaitGene.h"

#include <algorithm>

#include "model/GeneByteReader.h"
#include "model/GeneByteWriter.h"

namespace
{

// Value bounds of one DNA generation.
struct GaitBounds
{
    int maxGaitNumber;
    int maxPose;
};

GaitBounds BoundsFor(int versionNumber)
{
    // Only version 1 has the narrow bounds; every other number gets the wide ones.
    return versionNumber == 1 ? GaitBounds{7, 99} : GaitBounds{15, 255};
}

} // namespace

std::uint8_t GaitGene::GetPose(int number) const
{
    // Number 1 is poses[0] and number 8 is poses[7]. The range test comes first because 0 would
    // otherwise turn into a huge unsigned index.
    return number >= 1 && number <= PoseCount ? poses[static_cast<std::size_t>(number - 1)] : 0;
}

void GaitGene::SetPose(int number, std::uint8_t value)
{
    if (number >= 1 && number <= PoseCount)
        poses[static_cast<std::size_t>(number - 1)] = value;
    SetUnchangedSinceLoad(false);
}

ByteVector GaitGene::GetBodyBytes() const
{
    ByteVector bytes(static_cast<std::size_t>(GetBodySize()));
    bytes[0] = gaitNumber;
    std::copy(poses.begin(), poses.end(), bytes.begin() + 1);
    return bytes;
}

bool GaitGene::SetBodyBytes(const ByteVector& bytes, std::size_t& position)
{
    const auto size = static_cast<std::size_t>(GetBodySize());
    // The position is compared first because the subtraction is unsigned: position 12 in a 10-byte
    // buffer would wrap to a huge remainder and pass.
    if (position > bytes.size() || bytes.size() - position < size)
        return false;
    gaitNumber = bytes[position];
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(position + 1), PoseCount, poses.begin());
    // Moves on only after success, so a failed call leaves position where it was.
    position += size;
    return true;
}

std::string GaitGene::GetSummary() const
{
    std::string summary = "Gait Gene " + std::to_string(gaitNumber) + " - Poses: ";
    // Stops at the first 0, so poses 3, 5, 0, 7 are shown as "3, 5".
    for (std::size_t i = 0; i < poses.size() && poses[i] != 0; ++i)
    {
        if (i > 0)
            summary += ", ";
        summary += std::to_string(poses[i]);
    }
    return summary;
}

bool GaitGene::IsValid() const
{
    return gaitNumber < 16;
}

bool GaitGene::DeserializeFromGenome(GeneByteReader& reader)
{
    const GaitBounds bounds = BoundsFor(reader.GetVersionNumber(3));
    gaitNumber = static_cast<std::uint8_t>(reader.ReadByteInRange(0, bounds.maxGaitNumber, "Gait Number"));
    for (int number = 1; number <= PoseCount; ++number)
    {
        const int pose = reader.ReadByteInRangeLabelledOnError(
            0, bounds.maxPose, [number] { return "Pose " + std::to_string(number); });
        poses[static_cast<std::size_t>(number - 1)] = static_cast<std::uint8_t>(pose);
    }
    return true;
}

void GaitGene::SerializeToGenome(GeneByteWriter& writer) const
{
    const GaitBounds bounds = BoundsFor(writer.GetVersionNumber(3));
    // Values too large for the generation are lowered in the output only. For version 1, gait 12
    // is written as 7 and pose 120 as 99, while the gene keeps both.
    writer.WriteByte(static_cast<std::uint8_t>(std::min<int>(gaitNumber, bounds.maxGaitNumber)));
    for (std::uint8_t pose : poses)
        writer.WriteByte(static_cast<std::uint8_t>(std::min<int>(pose, bounds.maxPose)));
}
