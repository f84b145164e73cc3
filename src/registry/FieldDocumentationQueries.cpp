// The help records of GeneFieldRegistry: their registration checks and queries.
#include "registry/GeneFieldRegistry.h"

#include <algorithm>
#include <stdexcept>

#include "registry/GeneContext.h"

namespace
{

// The bits 1, 2 and 4 together, the highest mask a record may carry for its generations or its
// targets.
constexpr std::uint8_t AllBits = 7;

// Every target other than the two named here shares bit 1, so a record cannot tell those targets
// apart.
std::uint8_t TargetGameBit(TargetGame target)
{
    switch (target)
    {
    case TargetGame::CreaturesVillagePlayground:
        return 2;
    case TargetGame::CreaturesAdventures:
        return 4;
    default:
        return 1;
    }
}

// Zero for a generation outside 1 to 3, which no record covers.
std::uint8_t GenerationBit(int generation)
{
    // Generations 1, 2 and 3 give the bits 1, 2 and 4.
    return generation >= 1 && generation <= 3 ? static_cast<std::uint8_t>(1u << (generation - 1))
                                              : std::uint8_t{0};
}

// Keys are compared whole, including anything after a slash, so a record listing "a" does not
// explain "a/b".
bool Explains(const GeneFieldDocumentation& record, std::string_view key)
{
    const auto equalsKey = [key](const std::string& entry) { return entry == key; };
    return std::ranges::any_of(record.fieldKeys, equalsKey) ||
           std::ranges::any_of(record.extraKeys, equalsKey);
}

bool IsValidFor(const GeneFieldDocumentation& record, std::uint8_t generationBit, std::uint8_t targetBit)
{
    return (record.games & generationBit) != 0 && (record.targets & targetBit) != 0;
}

// The part before the first slash: "a/b" gives "a". Without a slash, find returns npos and substr
// keeps the whole key. The result is a view into the key and must not outlive it.
std::string_view FieldPart(std::string_view key)
{
    return key.substr(0, key.find('/'));
}

} // namespace

// Checks a help record against the class's registered fields and its earlier records, then stores
// it. Any failed check throws std::logic_error naming the class and the record's title, and the
// record is not added. The fields have to be registered first, because field keys are looked up
// among them. The checks also leave at most one record per key for a given generation and target,
// which FindFieldDocumentation relies on.
void GeneFieldRegistry::RegisterFieldDocumentation(const std::string& className,
                                                   GeneFieldDocumentation record)
{
    const auto fail = [&](const std::string& message)
    { throw std::logic_error(className + " help \"" + record.title + "\": " + message); };

    if (record.games < 1 || record.games > AllBits)
        fail("invalid games");
    if (record.targets < 1 || record.targets > AllBits)
        fail("invalid targets");
    std::vector<GeneFieldDocumentation>& records = documentation[className];

    const std::span<const GeneFieldDefinition> classFields = GetClassFields(className);
    const auto classKeys = keyIndex.find(className);
    // True when the class has fields and its key index knows this one; a class without fields
    // therefore refuses every field key.
    const auto isFieldKey = [&](std::string_view field)
    { return !classFields.empty() && classKeys != keyIndex.end() && classKeys->second.contains(field); };

    for (const std::string& key : record.fieldKeys)
    {
        const std::string_view field = FieldPart(key);
        if (!isFieldKey(field))
            fail("no field for key " + key);
        // The field must exist in each generation the record claims: a mask of 5 is checked
        // against generations 1 and 3, and generation 2 is skipped.
        for (int generation = 1; generation <= 3; ++generation)
        {
            if ((record.games & GenerationBit(generation)) != 0 && !HasFieldIn(className, field, generation))
                fail(key + " is not in C" + std::to_string(generation));
        }
    }
    for (const std::string& key : record.extraKeys)
    {
        // Extra keys are for things that are not fields, so one whose part before the slash names
        // a field is refused.
        if (isFieldKey(FieldPart(key)))
            fail(key + " belongs in field keys");
    }

    // Shared by both key lists, so a key may not appear in the field keys and again in the extra
    // keys. It holds views into the record's own strings, so the record may be moved away only
    // after the checks.
    std::vector<std::string_view> seen;
    const auto checkKey = [&](const std::string& key)
    {
        if (key.empty() || std::ranges::find(seen, key) != seen.end())
            fail("empty or repeated key " + key);
        seen.push_back(key);
        for (const GeneFieldDocumentation& earlier : records)
        {
            // Two records clash when they share both a generation and a target. Masks 1 and 2 for
            // the generations may explain the same key, while masks 3 and 2 with a common target
            // may not.
            if ((earlier.games & record.games) != 0 && (earlier.targets & record.targets) != 0 &&
                Explains(earlier, key))
                fail(key + " is already explained by \"" + earlier.title + "\"");
        }
    };
    std::ranges::for_each(record.fieldKeys, checkKey);
    std::ranges::for_each(record.extraKeys, checkKey);

    records.push_back(std::move(record));
}

// Gives the matching records in the order they were registered, or an empty list for an unknown
// class or a generation outside 1 to 3. The pointers lead into the registry's vector, so
// registering another record for the class can invalidate them.
std::vector<const GeneFieldDocumentation*>
GeneFieldRegistry::GetFieldDocumentation(const std::string& className, int generation,
                                         TargetGame target) const
{
    std::vector<const GeneFieldDocumentation*> list;
    const auto it = documentation.find(className);
    const std::uint8_t generationBit = GenerationBit(generation);
    if (it == documentation.end() || generationBit == 0)
        return list;
    for (const GeneFieldDocumentation& record : it->second)
    {
        if (IsValidFor(record, generationBit, TargetGameBit(target)))
            list.push_back(&record);
    }
    return list;
}

std::vector<const GeneFieldDocumentation*>
GeneFieldRegistry::GetFieldDocumentationForGene(const Gene* gene) const
{
    // Without a version there is no generation to filter by, so the list is empty. The gene and
    // its genome are dereferenced below, which relies on a version being found only when both
    // exist.
    const GameVersion* version = GameVersionOf(gene);
    if (!version)
        return {};
    return GetFieldDocumentation(gene->GetClassName(), version->GetVersionNumber(),
                                 gene->GetGenome()->GetTargetGame());
}

const GeneFieldDocumentation* GeneFieldRegistry::FindFieldDocumentation(const std::string& className,
                                                                        const std::string& key,
                                                                        int generation,
                                                                        TargetGame target) const
{
    const auto it = documentation.find(className);
    const std::uint8_t generationBit = GenerationBit(generation);
    if (it == documentation.end() || generationBit == 0)
        return nullptr;
    // The first match is the only one, since registration refuses a second record for the same
    // key, generation and target.
    for (const GeneFieldDocumentation& record : it->second)
    {
        if (IsValidFor(record, generationBit, TargetGameBit(target)) && Explains(record, key))
            return &record;
    }
    return nullptr;
}

const GeneFieldDocumentation* GeneFieldRegistry::FindFieldDocumentationForGene(const Gene* gene,
                                                                               const std::string& key) const
{
    if (!gene)
        return nullptr;
    const Genome* genome = gene->GetGenome();
    // A gene without a genome still gets an answer here, with Creatures3DockingStation as its
    // target, which maps to bit 1.
    return FindFieldDocumentation(gene->GetClassName(), key, GenerationOf(gene),
                                  genome ? genome->GetTargetGame() : TargetGame::Creatures3DockingStation);
}
