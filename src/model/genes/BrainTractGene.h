#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "model/TypedGene.h"
#include "model/svrules/SVRule.h"

// Gene type 0, subtype 2 (DNA3 only): dendrites joining neurons of a source lobe to neurons of
// a destination lobe, with the two rules run on each dendrite. The body is the same 128 bytes in
// every generation.
class BrainTractGene : public TypedGene<BrainTractGene>
{
public:
    // Its fields are public.
    bool SeesEveryChange() const override { return false; }
    ByteVector GetBodyBytes() const override;
    // A shortfall may leave a mix of old and new values.
    bool SetBodyBytes(const ByteVector& bytes, std::size_t& position) override;
    std::string GetSummary() const override;
    bool IsValid() const override;
    std::int32_t GetBodySize() const override { return 128; }
    bool DeserializeFromGenome(GeneByteReader& reader) override;
    void SerializeToGenome(GeneByteWriter& writer) const override;
    bool HasSVRules() const override { return true; }
    // Adds the side to the labels both sides share.
    void AdjustFormattedFields(std::vector<std::pair<std::string, std::string>>& fields) const override;
    // Adds the side to the shared labels, then one row per differing line of each rule ("Update
    // Dendrite Rule Line 3").
    void AdjustFieldDifferences(std::vector<FieldDifference>& rows, const Gene& other) const override;

    // Both sides of a tract share five field labels ("Lobe ID", "Start Neuron", "End Neuron",
    // "Connections Per Neuron", "NGF State"). Walked over a field list in order, the first of each
    // becomes "Source: " + label and the next "Destination: " + label, since the source fields
    // come first; seenLabels carries the shared labels met so far. Other labels come back as they are.
    static std::string AddSideToLabel(const std::string& label, std::set<std::string>& seenLabels);

    // 0: the tract is not updated; 32768 and above is invalid.
    std::uint16_t updateTime = 0;
    // A lobe ID has four characters, or none for four zero bytes; only the first four are ever
    // written, and a shorter ID is filled up with zero bytes.
    std::string sourceLobeId;
    std::uint16_t sourceLowerBound = 0;
    std::uint16_t sourceUpperBound = 0;
    std::uint16_t sourceConnectionCount = 1;
    std::string destinationLobeId;
    std::uint16_t destinationLowerBound = 0;
    std::uint16_t destinationUpperBound = 0;
    std::uint16_t destinationConnectionCount = 1;
    std::uint8_t randomDendrites = 0;
    std::uint8_t randomConnectionCount = 0;
    // 0..7 in DNA.
    std::uint8_t sourceNgfStateVar = 0;
    std::uint8_t destinationNgfStateVar = 0;
    // 0..1 in DNA.
    std::uint8_t initRuleRunsAlways = 0;
    // Spare bytes 3 to 7, carried unchanged.
    std::array<std::uint8_t, 5> spareBytes{};
    SVRule initRule;
    SVRule updateRule;
};
