#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/TypedGene.h"

// The creature's genus and its parents' monikers. Each moniker is kept twice: the text users see
// and edit, and the exact bytes last read. While a text still equals the text read, the bytes go
// back out unchanged, so bytes behind a zero terminator survive a load and save.
class GenusGene : public TypedGene<GenusGene>
{
public:
    static constexpr std::size_t InternalMonikerSize = 32;
    static constexpr std::int32_t InternalBodySize = 1 + 2 * static_cast<std::int32_t>(InternalMonikerSize);

    ByteVector GetBodyBytes() const override;
    bool SetBodyBytes(const ByteVector& bytes, std::size_t& position) override;
    std::string GetSummary() const override;
    bool IsValid() const override;
    // The internal body is the same in every generation.
    std::int32_t GetBodySize() const override { return InternalBodySize; }
    bool DeserializeFromGenome(GeneByteReader& reader) override;
    void SerializeToGenome(GeneByteWriter& writer) const override;

    // The DNA body of the gene's genome's generation: 9 bytes before DNA3, else 65 (also without
    // a genome or game version).
    std::int32_t GetDnaBodySize() const;

    // Exactly size bytes: the bytes read when the text is unchanged since, else the text cut or
    // zero-filled to size.
    static ByteVector BuildMonikerField(const std::string& text, const std::string& textAsRead,
                                        const ByteVector& bytesAsRead, std::size_t size);

    std::uint8_t GetGenus() const { return genus; }
    void SetGenus(std::uint8_t value) { SetField(genus, value); }
    const std::string& GetMum() const { return mum; }
    void SetMum(std::string value) { SetField(mum, std::move(value)); }
    const std::string& GetDad() const { return dad; }
    void SetDad(std::string value) { SetField(dad, std::move(value)); }

private:
    // What was last read of one parent's moniker.
    struct Moniker
    {
        ByteVector bytesAsRead;
        std::string textAsRead;
    };

    static void TakeMonikerBytes(Moniker& moniker, std::string& text, ByteVector bytes);

    std::uint8_t genus = 0;
    std::string mum = "EVE_";
    std::string dad = "ADAM";
    Moniker mumAsRead;
    Moniker dadAsRead;
};
