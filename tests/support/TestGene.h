#pragma once

#include <memory>
#include <string>

#include "model/Gene.h"
#include "model/GenomeReader.h"
#include "model/GenomeWriter.h"

// A gene of any (type, subtype) with a one-byte body, for tests of the gene base and the genome
// that must not depend on a real gene class.
class TestGene final : public Gene
{
public:
    TestGene(std::uint8_t geneType, std::uint8_t geneSubtype, std::int32_t minimumVersion = 1,
             std::string label = "")
        : minimumVersion(minimumVersion), label(std::move(label))
    {
        SetType(geneType);
        SetSubtype(geneSubtype);
    }

    ByteVector GetBodyBytes() const override { return {value}; }
    // Takes one byte and moves position past it, so calls can follow one another through a buffer.
    // At the end of the bytes it returns false and leaves value and position as they were.
    bool SetBodyBytes(const ByteVector& bytes, std::size_t& position) override
    {
        if (position >= bytes.size())
            return false;
        value = bytes[position++];
        return true;
    }
    std::string GetSummary() const override { return label; }
    bool IsValid() const override { return true; }
    // The copy constructor is private, so make_unique could not reach it.
    std::unique_ptr<Gene> Clone() const override { return std::unique_ptr<Gene>(new TestGene(*this)); }
    // Must agree with the one byte that GetBodyBytes returns.
    std::int32_t GetBodySize() const override { return 1; }
    std::string GetClassName() const override { return "TestGene"; }
    bool DeserializeFromGenome(GeneByteReader& reader) override
    {
        value = reader.ReadByte();
        return true;
    }
    void SerializeToGenome(GeneByteWriter& writer) const override { writer.WriteByte(value); }
    std::int32_t GetMinimumGameVersion() const override { return minimumVersion; }

    const std::string& GetLabel() const { return label; }
    std::uint8_t value = 0;

private:
    TestGene(const TestGene&) = default;

    std::int32_t minimumVersion;
    std::string label;
};

inline std::unique_ptr<TestGene> MakeTestGene(std::string label, std::uint8_t type = 2,
                                              std::uint8_t subtype = 4)
{
    return std::make_unique<TestGene>(type, subtype, 1, std::move(label));
}
