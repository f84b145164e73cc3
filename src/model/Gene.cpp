/*
 * Hands out gene identities, names genes, checks them against a game version and converts them to
 * and from the internal byte image. Names follow the stored type and subtype, not the gene's
 * class. The image is the header handled here followed by the body that the class supplies.
 */
#include "model/Gene.h"

#include <atomic>

#include "model/GameVersion.h"
#include "model/GeneKey.h"
#include "model/GeneTypes.h"

namespace
{

// Genes are made on the load thread and the GUI thread alike; 0 is never handed out.
std::atomic<std::uint64_t> nextGeneUniqueID{1};

std::uint64_t TakeGeneUniqueID()
{
    // Only the uniqueness of the number matters and no other data is published with it, so relaxed
    // order is enough.
    return nextGeneUniqueID.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

Gene::Gene() : uniqueID(TakeGeneUniqueID()) {}

void Gene::AssignFreshUniqueID()
{
    uniqueID = TakeGeneUniqueID();
}

int Gene::GetGenomeVersionNumber(int fallback) const
{
    const GameVersion* version = GetGameVersion();
    return version ? version->GetVersionNumber() : fallback;
}

std::string Gene::GetShortTypeName() const
{
    const GeneTypeInfo* info = FindGeneTypeInfo(type, subtype);
    return std::string(info ? info->shortName : "Unknown");
}

GeneKey GeneKey::Of(const Gene& gene)
{
    return GeneKey{gene.GetType(), gene.GetSubtype(), gene.GetId()};
}

std::string FormatGeneKey(std::uint8_t type, std::uint8_t subtype, std::uint8_t id, char separator)
{
    return std::to_string(type) + separator + std::to_string(subtype) + separator + std::to_string(id);
}

std::string Gene::GetTypeName() const
{
    const GeneTypeInfo* info = FindGeneTypeInfo(type, subtype);
    return std::string(info ? info->displayName : "Unknown");
}

std::string Gene::CheckGameVersionSupport(const GameVersion* version) const
{
    if (!version)
        return "No game version specified";
    // Type 2 with subtype 7 fails for DNA1, which has 7 subtypes there, and passes for DNA2, which
    // has 8.
    if (type < version->GetGeneTypeCount() && subtype < version->GetSubtypeCount(type))
        return "";
    const int first = GetMinimumGameVersion();
    if (first > version->GetVersionNumber())
    {
        return GetTypeName() + " genes are only supported in Creatures " + std::to_string(first) +
               " and later (current genome is " + version->GetShortName() + ")";
    }
    // Reached when the class exists in this generation but the stored pair is out of its range.
    return GetTypeName() + " genes are not supported in " + version->GetDisplayName();
}

void Gene::WriteInternalHeader(ByteVector& bytes) const
{
    // ReadInternalHeader takes the fields in this same order, so the two lists must change
    // together, along with InternalHeaderSize.
    bytes.insert(bytes.end(), {type, subtype, id, generation, switchOn, flags, mutabilityDegree, variant});
}

ByteVector Gene::ToInternalBytes() const
{
    ByteVector bytes;
    WriteInternalHeader(bytes);
    const ByteVector body = GetBodyBytes();
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

bool Gene::ReadInternalHeader(const ByteVector& bytes, std::size_t& position)
{
    // The loop below writes through pointers and bypasses SetField, so the mark is cleared here,
    // before a short image can cause an early return.
    SetUnchangedSinceLoad(false);
    for (std::uint8_t* field :
         {&type, &subtype, &id, &generation, &switchOn, &flags, &mutabilityDegree, &variant})
    {
        if (position >= bytes.size())
            return false;
        *field = bytes[position++];
    }
    return true;
}

bool Gene::FromInternalBytes(const ByteVector& bytes)
{
    std::size_t position = 0;
    // The body is read only after a whole header, starting at the position the header reader left,
    // which is 8. On failure the fields already read keep their new values.
    return ReadInternalHeader(bytes, position) && SetBodyBytes(bytes, position);
}
