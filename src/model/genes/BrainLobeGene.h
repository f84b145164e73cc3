#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/TypedGene.h"
#include "model/svrules/C1C2SVRule.h"
#include "model/svrules/SVRule.h"

// One dendrite type of a DNA1/DNA2 lobe. The fourteen value bytes come first, in DNA order.
struct BrainLobeDendriteData
{
    std::uint8_t source = 0;
    std::uint8_t minCount = 0;
    std::uint8_t maxCount = 0;
    std::uint8_t spread = 0;
    // 0..8 in the body byte; wider fans travel in the DNA2 wiring block.
    std::uint8_t fanWidth = 0;
    std::uint8_t initialLtwMin = 0;
    std::uint8_t initialLtwMax = 0;
    std::uint8_t initialStrengthMin = 0;
    std::uint8_t initialStrengthMax = 0;
    std::uint8_t migration = 0;
    std::uint8_t relaxSusceptibility = 0;
    std::uint8_t relaxStw = 0;
    std::uint8_t ltwRate = 0;
    std::uint8_t gainStrength = 0;
    C1C2SVRule gainStrengthRule;
    std::uint8_t loseStrength = 0;
    C1C2SVRule loseStrengthRule;
    C1C2SVRule susceptibilityRule;
    C1C2SVRule reinforcementRule;
    // DNA2 only.
    C1C2SVRule chargeBackRule;
    C1C2SVRule chargeForwardRule;

    bool operator==(const BrainLobeDendriteData&) const = default;
};

// A DNA2 lobe extension block that is not the wiring block, kept to be written back.
struct LobeExtensionRecord
{
    std::uint8_t version = 0;
    ByteVector data;

    bool operator==(const LobeExtensionRecord&) const = default;
};

// Gene type 0, subtype 0: a rectangle of neurons on the brain grid. One class holds the fields of
// all three generations side by side; the game version of the genome being read, the writer or
// the gene's own genome decides which of them DNA and the internal image carry.
//
// DNA1/DNA2 rules keep the length of the generation they were last sized for, but every DNA body
// and image emits exactly the target generation's rule length, so a rule of the wrong size can
// never shift the genes after it.
class BrainLobeGene : public TypedGene<BrainLobeGene>
{
public:
    // Its fields are public.
    bool SeesEveryChange() const override { return false; }
    static constexpr std::size_t DendriteTypeCount = 2;

    BrainLobeGene();

    ByteVector GetBodyBytes() const override;
    bool SetBodyBytes(const ByteVector& bytes, std::size_t& position) override;
    std::string GetSummary() const override;
    bool IsValid() const override;
    std::int32_t GetBodySize() const override;
    // Raises std::runtime_error when the reader fills no genome or the genome has no game version.
    bool DeserializeFromGenome(GeneByteReader& reader) override;
    // Raises std::runtime_error when the writer has no game version.
    void SerializeToGenome(GeneByteWriter& writer) const override;
    bool HasSVRules() const override { return true; }
    // One row per differing line of each DNA3 rule ("Init Rule Line 3") after the base rows.
    void AdjustFieldDifferences(std::vector<FieldDifference>& rows, const Gene& other) const override;

    // Cut to four characters, or padded with blanks to four. A text of blanks leaves a lobe that
    // has no ID as it is, so that a copy made from the field values keeps the stored form.
    void SetLobeID(const std::string& text);
    // Sizes every DNA1/DNA2 rule for the generation: 8 tokens for 1, 12 for any other.
    void SetGameGeneration(int generation);

    std::uint8_t GetTissue() const { return tissue; }

    // Every generation.
    std::int32_t xPosition = 0;
    std::int32_t yPosition = 0;
    std::uint8_t width = 8;
    std::uint8_t height = 8;

    // DNA1 and DNA2: the neuron cell body and the dendrites.
    std::uint8_t perceptible = 0;
    std::uint8_t threshold = 0;
    std::uint8_t leakage = 0;
    std::uint8_t restState = 0;
    std::uint8_t attenuation = 0;
    C1C2SVRule stateRule;
    std::uint8_t cellFlags = 0;
    std::array<BrainLobeDendriteData, DendriteTypeCount> dendrites{};
    // DNA2, carried by the wiring extension block.
    std::array<std::uint8_t, DendriteTypeCount> wiringFlags{};
    std::vector<LobeExtensionRecord> extensionRecords;

    // DNA3. The reserved values live only in the internal image.
    std::uint32_t reservedNumber = 0;
    // Empty when DNA holds four blanks or four zero bytes.
    std::string lobeId = "UNKN";
    // While the ID is empty: it was four zero bytes, not four blanks, and DNA and the image write
    // it so again, as the tracts that name the lobe hold it so.
    bool lobeIdIsZeroBytes = false;
    // 0: the lobe is not updated.
    std::uint16_t updateTime = 0;
    std::array<bool, 3> reservedFlags{};
    std::uint8_t red = 128;
    std::uint8_t green = 128;
    std::uint8_t blue = 128;
    std::uint8_t winnerTakesAll = 0;
    // In a DNA3 genome the lobe's number.
    std::uint8_t tissue = 0;
    bool initRuleRunsAlways = false;
    SVRule initRule;
    SVRule updateRule;
    std::array<std::uint8_t, 7> spareBytes{};

private:
    // A lobe ID text as four characters: its first four, padded with blanks.
    static std::string ToFourCharacters(const std::string& text);
    // The ID as DNA and the image hold it.
    std::string StoredLobeId() const;
    // Takes the ID from the four bytes DNA or the image holds.
    void TakeStoredLobeId(std::string stored);

    void ReadDNA3Body(GeneByteReader& reader);
    void WriteDNA3Body(GeneByteWriter& writer) const;
    void ReadDNA12Body(GeneByteReader& reader, int generation);
    void ReadExtensionBlocks(GeneByteReader& reader);
    void WriteDNA12Body(GeneByteWriter& writer, int generation) const;
    // The fixed part shared by the DNA1/DNA2 body and image; only DNA limits the fan widths to 8.
    void WriteDNA12Fields(GeneByteWriter& writer, int generation, bool limitFanWidth) const;

    void AppendDNA3Image(ByteVector& bytes) const;
    bool ReadDNA3Image(const ByteVector& bytes, std::size_t& position);
    void AppendDNA12Image(ByteVector& bytes, int generation) const;
    bool ReadDNA12Image(const ByteVector& bytes, std::size_t& position, int generation);

    // The DNA2 wiring block is needed: a wiring flag is set or a fan is wider than a body byte holds.
    bool NeedsWiringBlock() const;
    // The fan width beyond the body byte's 8, or 0 when the body byte holds it.
    std::uint8_t GetExtendedFanWidth(std::size_t dendriteType) const;
};
