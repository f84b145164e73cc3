#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/Gene.h"
#include "model/GenomeReader.h"
#include "model/GenomeWriter.h"

// A gene that lists the (label, value) pairs it is given as its formatted fields, or throws when
// asked for them, for tests of what is built from those lists.
class FieldsGene final : public Gene
{
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    FieldsGene(std::uint8_t geneType, std::uint8_t geneSubtype, Fields fields, bool throws = false)
        : fields(std::move(fields)), throws(throws)
    {
        SetType(geneType);
        SetSubtype(geneSubtype);
    }

    void AdjustFormattedFields(Fields& listed) const override
    {
        if (throws)
            throw std::runtime_error("no fields");
        listed = fields;
    }
    ByteVector GetBodyBytes() const override { return {}; }
    bool SetBodyBytes(const ByteVector&, std::size_t&) override { return true; }
    std::string GetSummary() const override { return "Fields"; }
    bool IsValid() const override { return true; }
    std::unique_ptr<Gene> Clone() const override { return std::make_unique<FieldsGene>(*this); }
    std::int32_t GetBodySize() const override { return 0; }
    std::string GetClassName() const override { return "FieldsGene"; }
    bool DeserializeFromGenome(GeneByteReader&) override { return true; }
    void SerializeToGenome(GeneByteWriter&) const override {}
    std::int32_t GetMinimumGameVersion() const override { return 1; }

    FieldsGene(const FieldsGene&) = default;

private:
    Fields fields;
    bool throws;
};
