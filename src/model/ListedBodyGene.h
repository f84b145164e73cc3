#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "model/FractionBytes.h"
#include "model/GeneByteReader.h"
#include "model/GeneByteWriter.h"
#include "model/InternalBodyBytes.h"
#include "model/TypedGene.h"

// A unit fraction byte of a DNA body. DNA1 and DNA2 read it over 0..255 under a label and the
// later engine takes it plainly; no byte lies outside 0..255, so every generation, and a genome
// without one, reads it as the plain byte / 255 and records nothing.
inline float ReadUnitFraction(GeneByteReader& reader)
{
    return ByteToUnitFraction(reader.ReadByte());
}

// A run of unit fractions, read and written one byte each.
inline void ReadUnitFractions(GeneByteReader& reader, std::span<float> fractions)
{
    for (float& fraction : fractions)
        fraction = ReadUnitFraction(reader);
}

inline void WriteUnitFractions(GeneByteWriter& writer, std::span<const float> fractions)
{
    for (float fraction : fractions)
        writer.WriteByte(UnitFractionToByte(fraction));
}

// One field of a body that is a flat list of bytes and unit fractions. A byte is one byte in DNA
// and in the internal image; a fraction is one byte in DNA and a float in the image.
template <typename GeneClass> struct BodyField
{
    std::string_view label{};
    std::uint8_t GeneClass::*byte = nullptr;
    float GeneClass::*fraction = nullptr;
    // The range a byte is read in: the minimum, and the maximum of DNA1, DNA2 and DNA3 (also of
    // a genome without a version). A value outside it is folded and recorded by the reader.
    std::uint8_t minimum = 0;
    std::array<std::uint8_t, 3> maximum{255, 255, 255};
    // The range a byte is limited to when written, the nearest values an engine accepts.
    std::uint8_t writtenMinimum = 0;
    std::uint8_t writtenMaximum = 255;
};

template <typename GeneClass>
constexpr BodyField<GeneClass> ByteField(std::string_view label, std::uint8_t GeneClass::*member)
{
    return BodyField<GeneClass>{.label = label, .byte = member};
}

template <typename GeneClass> constexpr BodyField<GeneClass> FractionField(float GeneClass::*member)
{
    return BodyField<GeneClass>{.fraction = member};
}

// The base of the gene classes whose body is such a list: GeneClass::GetBodyFields() drives the
// DNA reading and writing and both directions of the internal image, so they cannot drift apart.
template <typename GeneClass> class ListedBodyGene : public TypedGene<GeneClass>
{
public:
    std::int32_t GetBodySize() const final
    {
        std::int32_t size = 0;
        for (const BodyField<GeneClass>& field : GeneClass::GetBodyFields())
            size += field.byte ? 1 : 4;
        return size;
    }

    ByteVector GetBodyBytes() const final
    {
        ByteVector bytes;
        bytes.reserve(static_cast<std::size_t>(GetBodySize()));
        for (const BodyField<GeneClass>& field : GeneClass::GetBodyFields())
        {
            if (field.byte)
                bytes.push_back(Self().*field.byte);
            else
                AppendFloat(bytes, Self().*field.fraction);
        }
        return bytes;
    }

    bool SetBodyBytes(const ByteVector& bytes, std::size_t& position) final
    {
        if (!HasBytesLeft(bytes, position, static_cast<std::size_t>(GetBodySize())))
            return false;
        for (const BodyField<GeneClass>& field : GeneClass::GetBodyFields())
        {
            if (field.byte)
                Self().*field.byte = TakeByte(bytes, position);
            else
                Self().*field.fraction = TakeFloat(bytes, position);
        }
        return true;
    }

    bool DeserializeFromGenome(GeneByteReader& reader) final
    {
        const std::size_t generation =
            static_cast<std::size_t>(std::clamp(reader.GetVersionNumber(3), 1, 3)) - 1;
        for (const BodyField<GeneClass>& field : GeneClass::GetBodyFields())
        {
            if (field.byte)
            {
                const int value =
                    reader.ReadByteInRange(field.minimum, field.maximum[generation], field.label);
                // A value the writer limits is not written back as it was stored.
                if (value < field.writtenMinimum || value > field.writtenMaximum)
                    reader.NoteValueNotKeptAsStored();
                Self().*field.byte = static_cast<std::uint8_t>(value);
            }
            else
                Self().*field.fraction = ReadUnitFraction(reader);
        }
        return true;
    }

    void SerializeToGenome(GeneByteWriter& writer) const final
    {
        for (const BodyField<GeneClass>& field : GeneClass::GetBodyFields())
        {
            if (field.byte)
                writer.WriteByte(std::clamp(Self().*field.byte, field.writtenMinimum, field.writtenMaximum));
            else
                writer.WriteByte(UnitFractionToByte(Self().*field.fraction));
        }
    }

private:
    GeneClass& Self() { return static_cast<GeneClass&>(*this); }
    const GeneClass& Self() const { return static_cast<const GeneClass&>(*this); }
};
