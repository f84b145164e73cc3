/*
 * Converts a reaction between its DNA form, its 12-byte body image and a readable formula. Both
 * binary forms put the eight proportion and chemical bytes first, in the same order, and the rate
 * last. They differ in the rate, a float in the image and a single byte in DNA, and in strictness:
 * DNA reading and writing hold proportions to 1..16, while the image carries them as they are and
 * leaves the verdict to IsValid.
 */
#include "model/genes/ReactionGene.h"

#include <algorithm>

#include "model/FractionBytes.h"
#include "model/GeneByteReader.h"
#include "model/GeneByteWriter.h"
#include "model/InternalBodyBytes.h"

namespace
{

constexpr int MaximumProportion = 16;

bool IsProportionValid(std::uint8_t proportion)
{
    return proportion >= 1 && proportion <= MaximumProportion;
}

// 0 becomes 1 and 200 becomes 16.
std::uint8_t LimitProportion(std::uint8_t proportion)
{
    return std::clamp<std::uint8_t>(proportion, 1, MaximumProportion);
}

// "2C5 + C7"; a pair without chemical is left out, and a side without any is "nothing".
std::string DescribeSide(std::uint8_t proportion1, std::uint8_t chemical1, std::uint8_t proportion2,
                         std::uint8_t chemical2)
{
    std::string side;
    for (const auto& [proportion, chemical] :
         {std::pair{proportion1, chemical1}, std::pair{proportion2, chemical2}})
    {
        // Chemical 0 means an empty slot, so its proportion is ignored whatever it holds.
        if (chemical == 0)
            continue;
        // Tests the text rather than the slot, so a side with only its second pair filled does not
        // start with a plus.
        if (!side.empty())
            side += " + ";
        if (proportion > 1)
            side += std::to_string(proportion);
        side += 'C';
        side += std::to_string(chemical);
    }
    return side.empty() ? "nothing" : side;
}

} // namespace

ByteVector ReactionGene::GetBodyBytes() const
{
    ByteVector bytes{reactant1Proportion, reactant1Chemical, reactant2Proportion, reactant2Chemical,
                     product1Proportion,  product1Chemical,  product2Proportion,  product2Chemical};
    AppendFloat(bytes, rate);
    return bytes;
}

bool ReactionGene::SetBodyBytes(const ByteVector& bytes, std::size_t& position)
{
    // Checked for the whole body before the first field is taken, so a short image leaves the gene
    // unchanged.
    if (!HasBytesLeft(bytes, position, BodySize))
        return false;
    // This order must match GetBodyBytes, or an image would come back with its fields swapped.
    for (std::uint8_t* field :
         {&reactant1Proportion, &reactant1Chemical, &reactant2Proportion, &reactant2Chemical,
          &product1Proportion, &product1Chemical, &product2Proportion, &product2Chemical})
        *field = TakeByte(bytes, position);
    rate = TakeFloat(bytes, position);
    return true;
}

std::string ReactionGene::GetSummary() const
{
    return "Reaction: " +
           DescribeSide(reactant1Proportion, reactant1Chemical, reactant2Proportion, reactant2Chemical) +
           " -> " + DescribeSide(product1Proportion, product1Chemical, product2Proportion, product2Chemical);
}

bool ReactionGene::IsValid() const
{
    // A rate that is not a number fails both comparisons and makes the gene invalid.
    return IsProportionValid(reactant1Proportion) && IsProportionValid(reactant2Proportion) &&
           IsProportionValid(product1Proportion) && IsProportionValid(product2Proportion) && rate >= 0.0f &&
           rate <= 1.0f;
}

bool ReactionGene::DeserializeFromGenome(GeneByteReader& reader)
{
    const auto readProportion = [&reader](const char* label)
    { return static_cast<std::uint8_t>(reader.ReadByteInRange(1, MaximumProportion, label)); };
    const auto readChemical = [&reader](const char* label)
    { return static_cast<std::uint8_t>(reader.ReadByteInRange(0, 255, label)); };
    reactant1Proportion = readProportion("Reactant 1 Proportion");
    reactant1Chemical = readChemical("Reactant 1 ID");
    reactant2Proportion = readProportion("Reactant 2 Proportion");
    reactant2Chemical = readChemical("Reactant 2 ID");
    product1Proportion = readProportion("Product 1 Proportion");
    product1Chemical = readChemical("Product 1 ID");
    product2Proportion = readProportion("Product 2 Proportion");
    product2Chemical = readChemical("Product 2 ID");
    // From DNA3 on a higher byte means a slower reaction. Turning it round here lets the rest of
    // the class ignore the version, and the writer has to apply the same test in reverse.
    if (reader.GetVersionNumber(0) > 2)
        rate = 1.0f - ByteToUnitFraction(reader.ReadByte());
    else
        rate = ByteToUnitFraction(static_cast<std::uint8_t>(reader.ReadByteInRange(0, 255, "Rate")));
    return true;
}

void ReactionGene::SerializeToGenome(GeneByteWriter& writer) const
{
    // Only the written values are limited; the gene keeps its own proportions.
    for (std::uint8_t value :
         {LimitProportion(reactant1Proportion), reactant1Chemical, LimitProportion(reactant2Proportion),
          reactant2Chemical, LimitProportion(product1Proportion), product1Chemical,
          LimitProportion(product2Proportion), product2Chemical})
        writer.WriteByte(value);
    writer.WriteByte(UnitFractionToByte(writer.GetVersionNumber(0) > 2 ? 1.0f - rate : rate));
}
