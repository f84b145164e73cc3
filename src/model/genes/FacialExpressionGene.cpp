/*
 * Converts an expression gene between its DNA form, its internal body and a line of text. Both
 * binary forms hold the same order: expression, spare, overall weighting, then four drive and
 * weight pairs. DNA spends one byte on each value, 11 in all, while the internal body stores the
 * five weights as floats, giving 2 + 4 + 4 * (1 + 4) = 26 bytes. The genome's target game plays no
 * part in either conversion; it only selects the names and limits used by the summary and the
 * validity check.
 */
#include "model/genes/FacialExpressionGene.h"

#include <string_view>

#include "model/FractionBytes.h"
#include "model/GameTables.h"
#include "model/GeneByteReader.h"
#include "model/GeneByteWriter.h"
#include "model/Genome.h"
#include "model/InternalBodyBytes.h"
#include "model/TargetGame.h"
#include "utils/NumberText.h"

namespace
{

// Labels only a weight out of range needs.
constexpr std::string_view DriveWeightLabels[FacialExpressionGene::SlotCount] = {
    "Drive Weight 1", "Drive Weight 2", "Drive Weight 3", "Drive Weight 4"};

// Creatures Adventures knows the drives up to Comfort only.
constexpr std::size_t AdventuresDriveLimit = 15;

} // namespace

std::int32_t FacialExpressionGene::GetTargetGameNumber() const
{
    return GetGenome() ? static_cast<std::int32_t>(GetGenome()->GetTargetGame()) : 0;
}

bool FacialExpressionGene::DeserializeFromGenome(GeneByteReader& reader)
{
    expressionId = static_cast<std::uint8_t>(reader.ReadByteInRange(0, 255, "Expression"));
    spare = static_cast<std::uint8_t>(reader.ReadByteInRange(0, 255, "Spare"));
    // The overall weighting is an unsigned fraction, unlike the signed slot weights below, so the
    // two need different conversions here and in SerializeToGenome.
    expressionWeighting = ByteToUnitFraction(reader.ReadByte());
    // Counts from 1 because the number appears in the labels: slots[0] is reported as "Drive ID
    // 1".
    for (std::size_t n = 1; n <= SlotCount; ++n)
    {
        Slot& slot = slots[n - 1];
        slot.drive = static_cast<std::uint8_t>(
            reader.ReadByteInRangeLabelledOnError(0, 255, [n] { return "Drive ID " + std::to_string(n); }));
        slot.weight = reader.ReadByteAsFraction(DriveWeightLabels[n - 1]);
    }
    return true;
}

void FacialExpressionGene::SerializeToGenome(GeneByteWriter& writer) const
{
    writer.WriteByte(expressionId);
    writer.WriteByte(spare);
    writer.WriteByte(UnitFractionToByte(expressionWeighting));
    for (const Slot& slot : slots)
    {
        writer.WriteByte(slot.drive);
        writer.WriteByte(SignedFractionToByte(slot.weight));
    }
}

ByteVector FacialExpressionGene::GetBodyBytes() const
{
    ByteVector body{expressionId, spare};
    body.reserve(InternalBodySize);
    AppendFloat(body, expressionWeighting);
    for (const Slot& slot : slots)
    {
        body.push_back(slot.drive);
        AppendFloat(body, slot.weight);
    }
    return body;
}

bool FacialExpressionGene::SetBodyBytes(const ByteVector& bytes, std::size_t& position)
{
    // The whole body is checked for before the first field is taken, so a short buffer leaves the
    // gene as it was.
    if (!HasBytesLeft(bytes, position, static_cast<std::size_t>(InternalBodySize)))
        return false;
    expressionId = TakeByte(bytes, position);
    spare = TakeByte(bytes, position);
    expressionWeighting = TakeFloat(bytes, position);
    for (Slot& slot : slots)
    {
        slot.drive = TakeByte(bytes, position);
        slot.weight = TakeFloat(bytes, position);
    }
    return true;
}

std::string FacialExpressionGene::GetSummary() const
{
    const std::int32_t target = GetTargetGameNumber();
    const auto names = GetFacialExpressionNames(target);
    // The remainder keeps the index inside the table, which must not be empty. With ten names,
    // expression 12 would show name 2, while the number in brackets stays 12.
    std::string summary = "Facial Expression Gene - " + std::string(names[expressionId % names.size()]) +
                          " (" + std::to_string(expressionId) +
                          "), Weight: " + FormatFixed(expressionWeighting, 6);
    // The limit also guards the index into C3DriveNames. For Creatures Adventures drive 14 is
    // still listed and drive 15 is not.
    const std::size_t driveLimit = target == static_cast<std::int32_t>(TargetGame::CreaturesAdventures)
                                       ? AdventuresDriveLimit
                                       : C3DriveNames.size();
    for (const Slot& slot : slots)
    {
        // A slot beyond the limit is left out together with its weight, so fewer than four may
        // appear.
        if (slot.drive < driveLimit)
            summary += ", " + std::string(C3DriveNames[slot.drive]) + ": " + FormatFixed(slot.weight, 6);
    }
    return summary;
}

bool FacialExpressionGene::IsValid() const
{
    // Nothing wraps here as it does in the summary: an expression equal to the table size is
    // already invalid.
    return expressionId < GetFacialExpressionNames(GetTargetGameNumber()).size();
}
