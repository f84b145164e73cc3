/*
 * Moves a brain tract gene between its fields, its DNA and its internal byte image, and prepares
 * its field lists for display and comparison. DNA and image share one field order: update time,
 * source side, destination side, single bytes, spare bytes, then the init and update rules. The
 * two readers and two writers each spell that order out, so a change to one must be made in all
 * four. The DNA reader asks for a range on each number, while the image reader takes any value and
 * fails only when bytes run out.
 */
#include "model/genes/BrainTractGene.h"

#include <span>

#include "model/GeneByteReader.h"
#include "model/GeneByteWriter.h"
#include "model/Genome.h"

namespace
{

constexpr std::size_t LobeIdLength = 4;

// Low byte first, as SetBodyBytes expects: 0x1234 becomes 34 12.
void AppendUInt16(ByteVector& bytes, std::uint16_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Appends exactly four bytes, whatever the length of the ID: "ab" becomes 61 62 00 00, and a fifth
// character is dropped. The fields behind it depend on this fixed width.
void AppendLobeId(ByteVector& bytes, const std::string& id)
{
    for (std::size_t i = 0; i < LobeIdLength; ++i)
        bytes.push_back(i < id.size() ? static_cast<std::uint8_t>(id[i]) : 0);
}

} // namespace

std::string BrainTractGene::AddSideToLabel(const std::string& label, std::set<std::string>& seenLabels)
{
    static const std::set<std::string> sharedLabels = {"Lobe ID", "Start Neuron", "End Neuron",
                                                       "Connections Per Neuron", "NGF State"};
    if (!sharedLabels.contains(label))
        return label;
    // insert reports true only the first time a label is met. Any later meeting gives
    // "Destination: ", so each walk over a list needs a set that starts empty.
    return (seenLabels.insert(label).second ? "Source: " : "Destination: ") + label;
}

// The label is bound by reference, so the caller's list is changed in place; the texts stay as
// they are.
void BrainTractGene::AdjustFormattedFields(std::vector<std::pair<std::string, std::string>>& fields) const
{
    std::set<std::string> seenLabels;
    for (auto& [label, text] : fields)
        label = AddSideToLabel(label, seenLabels);
}

// A gene of another type leaves the rows untouched, since there are no tract rules to compare
// with. Otherwise the existing rows are relabelled first and the rule rows are added behind them.
void BrainTractGene::AdjustFieldDifferences(std::vector<FieldDifference>& rows, const Gene& other) const
{
    const auto* tract = dynamic_cast<const BrainTractGene*>(&other);
    if (!tract)
        return;
    std::set<std::string> seenLabels;
    for (FieldDifference& row : rows)
        row.fieldName = AddSideToLabel(row.fieldName, seenLabels);
    const GameVersion* version = GetGameVersion();
    AppendSVRuleDifferences(rows, "Init Dendrite Rule ", initRule, tract->initRule, version);
    AppendSVRuleDifferences(rows, "Update Dendrite Rule ", updateRule, tract->updateRule, version);
}

std::string BrainTractGene::GetSummary() const
{
    return "Brain Tract Gene - Src: " + sourceLobeId + " Dst: " + destinationLobeId +
           " Update: " + std::to_string(updateTime);
}

// An update time of 32767 passes and 32768 does not. IDs shorter than four characters are valid
// because the writers pad them. State variable indexes, flags and bounds are not looked at.
bool BrainTractGene::IsValid() const
{
    return updateTime < 32768 && sourceLobeId.size() <= LobeIdLength &&
           destinationLobeId.size() <= LobeIdLength;
}

// The order of the reads is the format itself, so none can be moved. The result is true in every
// case and tells the caller nothing about the data.
bool BrainTractGene::DeserializeFromGenome(GeneByteReader& reader)
{
    // The range asked for is that of the target type, so the narrowing cast loses nothing from a
    // value within it.
    const auto read16 = [&reader](const char* label)
    { return static_cast<std::uint16_t>(reader.ReadUInt16InRange(0, 65535, label)); };
    const auto read = [&reader](int maximum, const char* label)
    { return static_cast<std::uint8_t>(reader.ReadByteInRange(0, maximum, label)); };
    updateTime = read16("Update Time");
    sourceLobeId = reader.ReadLobeId();
    sourceLowerBound = read16("Source Lower Bound");
    sourceUpperBound = read16("Source Upper Bound");
    sourceConnectionCount = read16("Source Connection Count");
    destinationLobeId = reader.ReadLobeId();
    destinationLowerBound = read16("Destination Lower Bound");
    destinationUpperBound = read16("Destination Upper Bound");
    destinationConnectionCount = read16("Destination Connection Count");
    randomDendrites = read(255, "Random Dendrites");
    randomConnectionCount = read(255, "Random Connection Count");
    // The limit of 7 applies to DNA only; SetBodyBytes stores whatever byte the image holds.
    sourceNgfStateVar = read(7, "Source NGF State Var Index");
    destinationNgfStateVar = read(7, "Destination NGF State Var Index");
    initRuleRunsAlways = read(1, "Initialization Rule Runs Always");
    // Indexed together with spareBytes, so the list needs one label for each of its five elements.
    static const char* const spareLabels[] = {"Spare 3", "Spare 4", "Spare 5", "Spare 6", "Spare 7"};
    for (std::size_t i = 0; i < spareBytes.size(); ++i)
        spareBytes[i] = read(255, spareLabels[i]);
    initRule.ReadFromGenome(reader, "Init Rule");
    updateRule.ReadFromGenome(reader, "Update Rule");
    return true;
}

// Writes in the order DeserializeFromGenome reads, handing each field to the writer as it is held,
// without consulting IsValid.
void BrainTractGene::SerializeToGenome(GeneByteWriter& writer) const
{
    writer.WriteUInt16(updateTime);
    writer.WriteFixedString4(sourceLobeId);
    for (std::uint16_t value : {sourceLowerBound, sourceUpperBound, sourceConnectionCount})
        writer.WriteUInt16(value);
    writer.WriteFixedString4(destinationLobeId);
    for (std::uint16_t value : {destinationLowerBound, destinationUpperBound, destinationConnectionCount})
        writer.WriteUInt16(value);
    for (std::uint8_t value : {randomDendrites, randomConnectionCount, sourceNgfStateVar,
                               destinationNgfStateVar, initRuleRunsAlways})
        writer.WriteByte(value);
    for (std::uint8_t spare : spareBytes)
        writer.WriteByte(spare);
    initRule.WriteToGenome(writer);
    updateRule.WriteToGenome(writer);
}

// The part before the rules takes 2 + (4 + 6) + (4 + 6) + 5 + 5 = 32 bytes, which leaves 96 of the
// 128 in GetBodySize for the two rules. A field added here changes that constant as well.
ByteVector BrainTractGene::GetBodyBytes() const
{
    ByteVector bytes;
    bytes.reserve(128);
    AppendUInt16(bytes, updateTime);
    AppendLobeId(bytes, sourceLobeId);
    for (std::uint16_t value : {sourceLowerBound, sourceUpperBound, sourceConnectionCount})
        AppendUInt16(bytes, value);
    AppendLobeId(bytes, destinationLobeId);
    for (std::uint16_t value : {destinationLowerBound, destinationUpperBound, destinationConnectionCount})
        AppendUInt16(bytes, value);
    bytes.insert(bytes.end(), {randomDendrites, randomConnectionCount, sourceNgfStateVar,
                               destinationNgfStateVar, initRuleRunsAlways});
    bytes.insert(bytes.end(), spareBytes.begin(), spareBytes.end());
    for (const SVRule* rule : {&initRule, &updateRule})
    {
        const ByteVector ruleBytes = rule->GetBytes();
        bytes.insert(bytes.end(), ruleBytes.begin(), ruleBytes.end());
    }
    return bytes;
}

// Values are stored without a range check, so an update time of 40000 loads successfully and only
// IsValid rejects it afterwards.
bool BrainTractGene::SetBodyBytes(const ByteVector& bytes, std::size_t& position)
{
    // Yields 0 for a position at or past the end, where the subtraction would wrap. The three
    // readers below test it before they touch the bytes, so a failed read does not move the
    // position.
    const auto remaining = [&] { return position < bytes.size() ? bytes.size() - position : 0; };
    const auto read16 = [&](std::uint16_t& value)
    {
        if (remaining() < 2)
            return false;
        value = static_cast<std::uint16_t>(bytes[position] | (bytes[position + 1] << 8));
        position += 2;
        return true;
    };
    const auto readId = [&](std::string& id)
    {
        if (remaining() < LobeIdLength)
            return false;
        // The span has a fixed length of four and does no checking of its own; the test above is
        // what keeps it inside the vector.
        id = LobeIdFromStoredBytes(
            std::span<const std::uint8_t, LobeIdLength>(bytes.data() + position, LobeIdLength));
        position += LobeIdLength;
        return true;
    };
    const auto readByte = [&](std::uint8_t& value)
    {
        if (remaining() < 1)
            return false;
        value = bytes[position++];
        return true;
    };
    // Evaluation runs left to right and stops at the first shortfall, so the fields are filled in
    // image order and those after the gap keep their old values.
    if (!read16(updateTime) || !readId(sourceLobeId) || !read16(sourceLowerBound) ||
        !read16(sourceUpperBound) || !read16(sourceConnectionCount) || !readId(destinationLobeId) ||
        !read16(destinationLowerBound) || !read16(destinationUpperBound) ||
        !read16(destinationConnectionCount))
        return false;
    for (std::uint8_t* field : {&randomDendrites, &randomConnectionCount, &sourceNgfStateVar,
                                &destinationNgfStateVar, &initRuleRunsAlways})
    {
        if (!readByte(*field))
            return false;
    }
    for (std::uint8_t& spare : spareBytes)
    {
        if (!readByte(spare))
            return false;
    }
    // The update rule starts where the init rule left the position, so it is read only if the init
    // rule succeeded.
    return initRule.ReadBytes(bytes, position) && updateRule.ReadBytes(bytes, position);
}
