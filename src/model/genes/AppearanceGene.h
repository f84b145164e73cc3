#pragma once

#include <cstdint>

#include "model/TypedGene.h"

// The look of one body region: which variety of its parts grows and, from DNA2 on, from which
// species they are taken. The DNA body has no genus byte in DNA1, but the internal body always
// carries all three fields so that images travel between generations unchanged.
class AppearanceGene : public TypedGene<AppearanceGene>
{
public:
    ByteVector GetBodyBytes() const override;
    bool SetBodyBytes(const ByteVector& bytes, std::size_t& position) override;
    std::string GetSummary() const override;
    bool IsValid() const override;
    // The DNA body size of the gene's genome's generation.
    std::int32_t GetBodySize() const override;
    bool DeserializeFromGenome(GeneByteReader& reader) override;
    void SerializeToGenome(GeneByteWriter& writer) const override;

    // 0 head, 1 body, 2 legs, 3 arms, 4 tail, 5 hair.
    std::uint8_t GetRegion() const { return region; }
    void SetRegion(std::uint8_t value) { SetField(region, value); }
    std::uint8_t GetVariety() const { return variety; }
    void SetVariety(std::uint8_t value) { SetField(variety, value); }
    // 0 Norn, 1 Grendel, 2 Ettin, 3 Geat, 4 the generation's extra choice.
    std::uint8_t GetGenus() const { return genus; }
    void SetGenus(std::uint8_t value) { SetField(genus, value); }

private:
    std::uint8_t region = 0;
    std::uint8_t variety = 0;
    std::uint8_t genus = 0;
};
