#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/FieldDifference.h"
#include "model/GeneMemory.h"
#include "model/GeneSourceBytes.h"
#include "model/GeneTypes.h"
#include "utils/Bytes.h"

class GameVersion;
class Genome;
class GeneByteReader;
class GeneByteWriter;

// Header flag bits of a gene.
namespace GeneFlags
{
constexpr std::uint8_t Mutable = 1;
constexpr std::uint8_t Duplicable = 2;
constexpr std::uint8_t Removable = 4;
constexpr std::uint8_t MaleOnly = 8;
constexpr std::uint8_t FemaleOnly = 16;
// Carried but not expressed; meaningful from DNA2 on.
constexpr std::uint8_t DoNotExpress = 32;
} // namespace GeneFlags

// The abstract gene: identity, the eight header bytes every gene carries and the link to its
// genome. Body fields belong to the gene classes, which read and write their DNA bodies for
// every generation and their internal body images.
//
// The internal byte image is the header (type, subtype, id, generation, switch-on, flags,
// mutability degree, variant) followed by the class's body bytes, with no marker, length or
// version; it carries no identity, so a restored gene keeps its own unique ID.
class Gene
{
public:
    static constexpr std::size_t InternalHeaderSize = 8;

    virtual ~Gene() = default;

    // Genes are cut from shared chunks rather than given a heap block each.
    static void* operator new(std::size_t size) { return GeneMemory::Allocate(size); }
    static void operator delete(void* pointer, std::size_t size) noexcept
    {
        GeneMemory::Release(pointer, size);
    }

    virtual ByteVector GetBodyBytes() const = 0;
    // Reads the internal body at position and advances past it; false when the bytes do not
    // hold a whole body.
    virtual bool SetBodyBytes(const ByteVector& bytes, std::size_t& position) = 0;
    virtual std::string GetSummary() const = 0;
    virtual bool IsValid() const = 0;
    // Same class, unique ID, shared source bytes, header and body; not linked to a genome.
    virtual std::unique_ptr<Gene> Clone() const = 0;
    virtual std::int32_t GetBodySize() const = 0;
    // Also the class key of the gene field registry.
    virtual std::string GetClassName() const = 0;
    // What the class changes in the (display name, value text) list the field registry makes of it.
    virtual void AdjustFormattedFields(std::vector<std::pair<std::string, std::string>>&) const {}
    // How many entries AdjustFormattedFields adds to the list.
    virtual std::size_t CountFormattedFieldsAdded() const { return 0; }
    // Reads the DNA body from the reader's position, folding out-of-range values.
    virtual bool DeserializeFromGenome(GeneByteReader& reader) = 0;
    virtual void SerializeToGenome(GeneByteWriter& writer) const = 0;
    virtual bool HasSVRules() const { return false; }
    // What the class changes in the rows the field registry makes of it against a gene of its class.
    virtual void AdjustFieldDifferences(std::vector<FieldDifference>&, const Gene&) const {}
    // What the class's plain-text description adds after the registry's fields.
    virtual std::string GetDetailsTextAddition() const { return {}; }
    // The first DNA generation whose genomes have this gene type.
    virtual std::int32_t GetMinimumGameVersion() const = 0;
    // The gene type table's row of the gene's class; null for a class outside the table.
    virtual const GeneTypeInfo* GetClassTypeInfo() const { return nullptr; }
    // False for a gene whose fields anyone may change in place, which therefore cannot tell when
    // it changed: it never counts as unchanged since load.
    virtual bool SeesEveryChange() const { return true; }

    std::string GetShortTypeName() const;
    std::string GetTypeName() const;
    // Empty when the version supports the gene's (type, subtype), else the reason.
    std::string CheckGameVersionSupport(const GameVersion* version) const;
    // Ten rows, less those of the fields that both genes' generations lack.
    std::vector<FieldDifference> GetHeaderDifferences(const Gene& other) const;

    void WriteInternalHeader(ByteVector& bytes) const;
    ByteVector ToInternalBytes() const;
    // A short image leaves the bytes read so far stored and the position just after them.
    bool ReadInternalHeader(const ByteVector& bytes, std::size_t& position);
    bool FromInternalBytes(const ByteVector& bytes);

    std::uint64_t GetUniqueID() const { return uniqueID; }
    // Pasted and inserted copies must not share the identity of the gene they were copied from.
    void AssignFreshUniqueID();
    // A replacement gene takes over the identity of the gene it stands in for.
    void AdoptUniqueID(const Gene& other) { uniqueID = other.uniqueID; }

    const std::shared_ptr<const GeneSourceBytes>& GetSourceBytes() const { return sourceBytes; }
    void SetSourceBytes(std::shared_ptr<const GeneSourceBytes> bytes)
    {
        SetField(sourceBytes, std::move(bytes));
    }
    // True while the gene still writes as its source's load serialisation, so that a save copies
    // its stored bytes without writing it. Set by the reader for genes that see every change; the
    // header and body setters, the internal byte readers and every copy clear it.
    bool IsUnchangedSinceLoad() const { return unchangedSinceLoad.value; }
    void SetUnchangedSinceLoad(bool value) { unchangedSinceLoad.value = value; }

    std::int32_t GetPosition() const { return position; }

    // Whether the header holds the pair of the row (the class itself may differ).
    bool HasTypeOf(const GeneTypeInfo& info) const { return info.Matches(type, subtype); }

    std::uint8_t GetType() const { return type; }
    void SetType(std::uint8_t value) { SetField(type, value); }
    std::uint8_t GetSubtype() const { return subtype; }
    void SetSubtype(std::uint8_t value) { SetField(subtype, value); }
    std::uint8_t GetSwitchOn() const { return switchOn; }
    void SetSwitchOn(std::uint8_t value) { SetField(switchOn, value); }
    std::uint8_t GetFlags() const { return flags; }
    void SetFlags(std::uint8_t value) { SetField(flags, value); }
    std::uint8_t GetId() const { return id; }
    void SetId(std::uint8_t value) { SetField(id, value); }
    std::uint8_t GetGeneration() const { return generation; }
    void SetGeneration(std::uint8_t value) { SetField(generation, value); }
    std::uint8_t GetMutabilityDegree() const { return mutabilityDegree; }
    void SetMutabilityDegree(std::uint8_t value) { SetField(mutabilityDegree, value); }
    std::uint8_t GetVariant() const { return variant; }
    void SetVariant(std::uint8_t value) { SetField(variant, value); }

    Genome* GetGenome() const { return genome; }
    // The game version of the gene's genome; null outside a genome or for a genome without one.
    const GameVersion* GetGameVersion() const;
    // Set by the genome when it takes the gene, or beforehand on a gene restored for a genome.
    void SetGenome(Genome* owner) { genome = owner; }

    Gene& operator=(const Gene&) = delete;

protected:
    Gene();

    // Every setter changes its field through this, so that the gene no longer counts as unchanged
    // since load.
    template <typename Field, typename Value> void SetField(Field& field, Value&& value)
    {
        field = std::forward<Value>(value);
        unchangedSinceLoad.value = false;
    }

    Gene(const Gene&) = default;

    // The copy Clone returns: everything but the genome link.
    template <typename GeneClass> static std::unique_ptr<Gene> CloneOf(const GeneClass& gene)
    {
        auto copy = std::make_unique<GeneClass>(gene);
        copy->SetGenome(nullptr);
        return copy;
    }

    // Version number of the gene's genome, or fallback when it has no genome or game version.
    int GetGenomeVersionNumber(int fallback) const;

private:
    friend class Genome;

    // The small fields come last, so that a gene class may put its first small fields in the
    // padding after them.
    std::uint64_t uniqueID;
    std::shared_ptr<const GeneSourceBytes> sourceBytes;
    Genome* genome = nullptr;
    // Index in the genome's gene list, kept current by the genome.
    std::int32_t position = 0;
    std::uint8_t type = 0;
    std::uint8_t subtype = 0;
    std::uint8_t switchOn = 0;
    std::uint8_t flags = GeneFlags::Mutable | GeneFlags::Duplicable | GeneFlags::Removable;
    std::uint8_t id = 0;
    std::uint8_t generation = 0;
    std::uint8_t mutabilityDegree = 128;
    std::uint8_t variant = 0;
    // A copy is made to be changed, so it never counts as unchanged since load.
    struct NotCopiedMark
    {
        NotCopiedMark() = default;
        NotCopiedMark(const NotCopiedMark&) {}
        NotCopiedMark& operator=(const NotCopiedMark&) = delete;
        bool value = false;
    };
    NotCopiedMark unchangedSinceLoad;
};
