/*
 * Checks, compares, reads and writes brain lobe genes, whose DNA body has one layout for DNA1 and
 * DNA2 and another for DNA3. Reading and writing take the generation from the reader or writer and
 * branch on it: up to 2 goes to the DNA12 functions, anything later to the DNA3 functions here.
 * The lobe ID passes through a pair of helpers that remember which of two empty forms it had, so
 * that it is written back as it was read.
 */
#include "model/genes/BrainLobeGene.h"

#include <algorithm>
#include <stdexcept>

#include "model/GeneByteReader.h"
#include "model/GeneByteWriter.h"
#include "model/Genome.h"

namespace
{

// Input Gain Hi Lo, Nominal Threshold, Leakage Rate, Rest State, Persistence and Signal Noise
// from values, then Winner Takes All and stop.
SVRule MakeDefaultNeuronRule()
{
    SVRule rule;
    const SVRuleInstruction lines[] = {
        {0x27, 0x0B, 0xF8}, {0x24, 0x0B, 0x00}, {0x25, 0x0B, 0x00}, {0x26, 0x0B, 0x00},
        {0x28, 0x0B, 0x00}, {0x29, 0x0B, 0x00}, {0x2A, 0x00, 0x00},
    };
    // Fills the first seven lines; the rest of the rule keeps what its constructor set.
    std::copy(std::begin(lines), std::end(lines), rule.lines.begin());
    return rule;
}

constexpr int MaximumOldGridCoordinate = 63;

} // namespace

// Copying initRule is sound because the class declares it before updateRule, and members are built
// in declaration order. Swapping the declarations would copy a rule not yet built.
BrainLobeGene::BrainLobeGene() : initRule(MakeDefaultNeuronRule()), updateRule(initRule) {}

std::string BrainLobeGene::GetSummary() const
{
    return "Brain Lobe: " + lobeId + " (" + std::to_string(width) + "x" + std::to_string(height) + ") at (" +
           std::to_string(xPosition) + "," + std::to_string(yPosition) + ")";
}

// The gene is judged by its genome's generation, so the same lobe can be valid in DNA3 and invalid
// in DNA2, for example at x = 100.
bool BrainLobeGene::IsValid() const
{
    if (!FindGeneTypeInfo(GetType(), GetSubtype()))
        return false;
    if (GetSwitchOn() > 6)
        return false;
    if (width == 0 || height == 0)
        return false;
    // DNA1 and DNA2 keep position and size in one byte each on a 64 x 64 grid.
    if (GetGenomeVersionNumber(3) <= 2)
    {
        const auto onGrid = [](std::int32_t value)
        { return value >= 0 && value <= MaximumOldGridCoordinate; };
        // The positions are signed and need both bounds; width and height are unsigned and already
        // known not to be 0.
        if (!onGrid(xPosition) || !onGrid(yPosition) || width > MaximumOldGridCoordinate ||
            height > MaximumOldGridCoordinate)
            return false;
    }
    return initRule.IsValid() && updateRule.IsValid();
}

// "AB" becomes "AB" and two blanks, "ABCDE" becomes "ABCD".
std::string BrainLobeGene::ToFourCharacters(const std::string& text)
{
    std::string four = text.substr(0, 4);
    four.resize(4, ' ');
    return four;
}

// The zero-byte flag counts only while the ID is empty. An empty ID without it is padded to four
// blanks.
std::string BrainLobeGene::StoredLobeId() const
{
    return lobeId.empty() && lobeIdIsZeroBytes ? std::string(4, '\0') : ToFourCharacters(lobeId);
}

// An empty text stands for the four zero bytes here. The flag has to be taken before the text is
// moved away.
void BrainLobeGene::TakeStoredLobeId(std::string stored)
{
    // Four blanks and four zero bytes are both no ID.
    lobeIdIsZeroBytes = stored.empty();
    lobeId = stored == "    " ? std::string() : std::move(stored);
}

void BrainLobeGene::SetLobeID(const std::string& text)
{
    std::string four = ToFourCharacters(text);
    // Storing four blanks here would make the ID non-empty, and a lobe read with zero bytes would
    // then be written with blanks.
    if (lobeId.empty() && four == "    ")
        return;
    lobeId = std::move(four);
}

// Adds rows only when the other gene is a brain lobe too; any other class leaves the list as it
// was.
void BrainLobeGene::AdjustFieldDifferences(std::vector<FieldDifference>& rows, const Gene& other) const
{
    const auto* lobe = dynamic_cast<const BrainLobeGene*>(&other);
    if (!lobe)
        return;
    const GameVersion* version = GetGameVersion();
    AppendSVRuleDifferences(rows, "Init Rule ", initRule, lobe->initRule, version);
    AppendSVRuleDifferences(rows, "Update Rule ", updateRule, lobe->updateRule, version);
}

// Covers the state rule and the six rules of each dendrite type. The DNA3 rules initRule and
// updateRule are not touched.
void BrainLobeGene::SetGameGeneration(int generation)
{
    stateRule.SetGameGeneration(generation);
    for (BrainLobeDendriteData& dendrite : dendrites)
    {
        for (C1C2SVRule* rule :
             {&dendrite.gainStrengthRule, &dendrite.loseStrengthRule, &dendrite.susceptibilityRule,
              &dendrite.reinforcementRule, &dendrite.chargeBackRule, &dendrite.chargeForwardRule})
            rule->SetGameGeneration(generation);
    }
}

bool BrainLobeGene::DeserializeFromGenome(GeneByteReader& reader)
{
    // A lobe's body layout is its generation's; without one there is nothing to read it by.
    if (!reader.GetTargetGenome() || !reader.GetGameVersion())
        throw std::runtime_error("BrainLobeGene::DeserializeFromGenome - No genome context available");
    const int generation = reader.GetVersionNumber(3);
    if (generation <= 2)
        ReadDNA12Body(reader, generation);
    else
        ReadDNA3Body(reader);
    return true;
}

void BrainLobeGene::SerializeToGenome(GeneByteWriter& writer) const
{
    if (!writer.GetGameVersion())
        throw std::runtime_error("BrainLobeGene::SerializeToGenome - No DNA version available");
    const int generation = writer.GetVersionNumber(3);
    if (generation <= 2)
        WriteDNA12Body(writer, generation);
    else
        WriteDNA3Body(writer);
}

// The order of the calls is the byte layout and must match WriteDNA3Body step for step, or every
// later field shifts.
void BrainLobeGene::ReadDNA3Body(GeneByteReader& reader)
{
    TakeStoredLobeId(reader.ReadLobeId());
    updateTime = static_cast<std::uint16_t>(reader.ReadUInt16InRange(0, 65535, "Update Time"));
    xPosition = reader.ReadUInt16InRange(0, 65535, "X");
    yPosition = reader.ReadUInt16InRange(0, 65535, "Y");
    // The table pairs each field with its label in DNA order, so reordering the entries changes
    // the format.
    for (auto [field, label] : {std::pair{&width, "Width"},
                                {&height, "Height"},
                                {&red, "Red"},
                                {&green, "Green"},
                                {&blue, "Blue"},
                                {&winnerTakesAll, "Winner Takes All"},
                                {&tissue, "Tissue"}})
        *field = static_cast<std::uint8_t>(reader.ReadByteInRange(0, 255, label));
    initRuleRunsAlways = reader.ReadByteInRange(0, 1, "Initialization Rule Runs Always") != 0;
    // Kept as read, so that writing the gene again gives the same bytes.
    for (std::uint8_t& spare : spareBytes)
        spare = reader.ReadByte();
    initRule.ReadFromGenome(reader, "Init Rule");
    updateRule.ReadFromGenome(reader, "Update Rule");
}

void BrainLobeGene::WriteDNA3Body(GeneByteWriter& writer) const
{
    writer.WriteFixedString4(StoredLobeId());
    writer.WriteUInt16(updateTime);
    // The position is a 32-bit value and only its low 16 bits are written: 65536 would go out as
    // 0.
    writer.WriteUInt16(static_cast<std::uint16_t>(xPosition));
    writer.WriteUInt16(static_cast<std::uint16_t>(yPosition));
    for (std::uint8_t value : {width, height, red, green, blue, winnerTakesAll, tissue})
        writer.WriteByte(value);
    writer.WriteBool(initRuleRunsAlways);
    for (std::uint8_t spare : spareBytes)
        writer.WriteByte(spare);
    initRule.WriteToGenome(writer);
    updateRule.WriteToGenome(writer);
}
