/*
 * Holds the field definitions of the gene classes and answers lookups by class name, key and
 * generation. Initialize runs the class registrations once, each filling two parallel maps: the
 * ordered definitions of a class, and an index from key to position in that list. Queries then
 * read these maps without locking, so they rely on Initialize having finished. The formatted
 * listing and its count share one filter, which keeps them in step.
 */
#include "registry/GeneFieldRegistry.h"

#include <algorithm>

#include "model/GameVersion.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "registry/StoredValueCheck.h"
#include "utils/Log.h"

namespace
{

// Set while this thread fills the registry: the help checks and the registrations may reach
// code that asks for an initialised registry, and waiting on our own fill would never end.
thread_local bool fillingOnThisThread = false;

// Clears the flag on every way out, including a registration that throws. Left set, it would make
// later Initialize calls on this thread return without filling anything.
class FillingScope
{
public:
    FillingScope() { fillingOnThisThread = true; }
    ~FillingScope() { fillingOnThisThread = false; }
    FillingScope(const FillingScope&) = delete;
    FillingScope& operator=(const FillingScope&) = delete;
};

// Their bits are shown in the text of "mutability".
bool IsHeaderFlagField(std::string_view key)
{
    return key == "is_mutable" || key == "is_duplicable" || key == "is_removable" || key == "is_male_only" ||
           key == "is_female_only" || key == "is_ignored";
}

} // namespace

GeneFieldRegistry& GeneFieldRegistry::Instance()
{
    // The language guarantees that a function-local static is constructed once, even when several
    // threads arrive together.
    static GeneFieldRegistry registry;
    return registry;
}

void GeneFieldRegistry::Initialize()
{
    // This test must stay ahead of std::call_once, which would deadlock if entered again for the
    // same flag from inside its own callback. The flag is per thread, so other threads go on to
    // call_once and wait there until the fill is complete.
    if (fillingOnThisThread)
        return;
    std::call_once(fillOnce,
                   [this]
                   {
                       const FillingScope filling;
                       RegisterBrainLobeFields();
                       RegisterBrainOrganFields();
                       RegisterBrainTractFields();
                       RegisterReceptorFields();
                       RegisterEmitterFields();
                       RegisterReactionFields();
                       RegisterHalfLivesFields();
                       RegisterInitialConcentrationFields();
                       RegisterNeuroEmitterFields();
                       RegisterStimulusFields();
                       RegisterGenusFields();
                       RegisterAppearanceFields();
                       RegisterPoseFields();
                       RegisterGaitFields();
                       RegisterInstinctFields();
                       RegisterPigmentFields();
                       RegisterPigmentBleedFields();
                       RegisterOrganFields();
                       RegisterFacialExpressionFields();
                       // What a user sets must be what the saved genome holds.
                       for (auto& [className, list] : fields)
                       {
                           // Runs after all the class registrations, so that no definition misses
                           // it, and works on the stored definitions in place.
                           for (GeneFieldDefinition& definition : list)
                               RefuseValuesTheDnaCannotHold(definition);
                       }
                       // Last: its records are checked against the fields of every class.
                       RegisterAllFieldDocumentation();
                   });
}

void GeneFieldRegistry::BeginGeneClass(const std::string& className)
{
    // A class begun twice keeps the fields it already has.
    if (fields.contains(className))
        return;
    fields.emplace(className, std::vector<GeneFieldDefinition>{});
    keyIndex.emplace(className, std::map<std::string, std::size_t, std::less<>>{});
}

void GeneFieldRegistry::RegisterField(const std::string& className, const GeneFieldDefinition& definition)
{
    std::vector<GeneFieldDefinition>& list = fields[className];
    // The size before push_back is the position the new definition will get, so these two lines
    // must keep their order. If a key is registered at position 3 and again at 14, the index names
    // 14 while both definitions stay in the list.
    keyIndex[className].insert_or_assign(definition.key, list.size());
    list.push_back(definition);
}

std::span<const GeneFieldDefinition> GeneFieldRegistry::GetClassFields(std::string_view className) const
{
    // The maps compare with std::less<>, so a string_view is looked up without building a string.
    // The returned span views the stored vector and would dangle if a later RegisterField made
    // that vector grow.
    const auto it = fields.find(className);
    if (it == fields.end())
        return {};
    return it->second;
}

std::vector<GeneFieldDefinition> GeneFieldRegistry::GetFields(const Gene* gene) const
{
    if (!gene)
        return {};
    const std::span<const GeneFieldDefinition> all = GetClassFields(gene->GetClassName());
    return {all.begin(), all.end()};
}

std::vector<GeneFieldDefinition> GeneFieldRegistry::GetFieldsForGame(const Gene* gene,
                                                                     const GameVersion* version) const
{
    if (!gene)
        return {};
    return GetFieldsForVersion(gene->GetClassName(), version ? version->GetVersionNumber() : 3);
}

std::vector<GeneFieldDefinition> GeneFieldRegistry::GetFieldsForVersion(const std::string& className,
                                                                        int generation) const
{
    std::vector<GeneFieldDefinition> list;
    for (const GeneFieldDefinition& definition : GetClassFields(className))
    {
        // Both ends of the range count: a field from 2 to 2 is listed for generation 2 alone, one
        // from 1 to 999 for generations 1, 2 and 3.
        if (definition.ExistsIn(generation))
            list.push_back(definition);
    }
    return list;
}

const GeneFieldDefinition* GeneFieldRegistry::FindField(const std::string& className,
                                                        const std::string& key) const
{
    const auto classKeys = keyIndex.find(className);
    const auto classFields = fields.find(className);
    if (classKeys == keyIndex.end() || classFields == fields.end())
        return nullptr;
    const auto position = classKeys->second.find(key);
    if (position == classKeys->second.end() || position->second >= classFields->second.size())
        return nullptr;
    // Points into the stored list, so it can be kept only once registration has ended.
    return &classFields->second[position->second];
}

bool GeneFieldRegistry::HasFieldIn(const std::string& className, std::string_view key, int generation) const
{
    // Scans the list instead of using the key index, which knows just the last definition of a
    // key. With one key registered for generation 1 and again for 2 to 999, the index finds the
    // second, while this scan also answers true for generation 1.
    for (const GeneFieldDefinition& definition : GetClassFields(className))
    {
        if (definition.key == key && definition.ExistsIn(generation))
            return true;
    }
    return false;
}

namespace
{

// The one filter behind both the count and the listing; a condition added to just one of them
// would make their numbers disagree.
bool IsFormattedField(const GeneFieldDefinition& definition, int generation)
{
    return definition.ExistsIn(generation) && !IsHeaderFlagField(definition.key) && definition.compared &&
           definition.getter;
}

const GameVersion* VersionOf(const Gene& gene)
{
    const Genome* genome = gene.GetGenome();
    return genome ? genome->GetGameVersion() : nullptr;
}

} // namespace

std::size_t GeneFieldRegistry::CountFormattedFields(const Gene* gene) const
{
    const GameVersion* version = gene ? VersionOf(*gene) : nullptr;
    if (!version)
        return 0;
    const int generation = version->GetVersionNumber();
    const auto fields = GetClassFields(gene->GetClassName());
    const auto listed = std::count_if(fields.begin(), fields.end(),
                                      [generation](const GeneFieldDefinition& definition)
                                      { return IsFormattedField(definition, generation); });
    // The class's own additions count here but are not part of what GetFormattedFields returns: 12
    // listed fields and 2 added ones give 14.
    return static_cast<std::size_t>(listed) + gene->CountFormattedFieldsAdded();
}

std::vector<std::pair<std::string, std::string>> GeneFieldRegistry::GetFormattedFields(const Gene* gene) const
{
    if (!gene)
        return {};
    const Genome* genome = gene->GetGenome();
    const GameVersion* version = VersionOf(*gene);
    // A null gene returns silently above, whereas a gene without a version is logged, with a note
    // on whether the genome or only its version is absent.
    if (!version)
    {
        std::string text = "ERROR: GetFormattedFields() called on gene without version information\n"
                           "  Gene type: " +
                           gene->GetClassName() + "\n  Has parent genome: " + (genome ? "yes" : "no");
        if (genome)
            text += "\n  Parent genome has version: no";
        LogWarning(text);
        return {};
    }

    const int generation = version->GetVersionNumber();
    std::vector<std::pair<std::string, std::string>> list;
    for (const GeneFieldDefinition& definition : GetClassFields(gene->GetClassName()))
    {
        if (!IsFormattedField(definition, generation))
            continue;
        // Getters do not check the gene's class; taking the list by the gene's own class name is
        // what makes them fit. Exceptions from a getter or formatter reach the caller, unlike in
        // the details text.
        const std::any value = definition.getter(gene);
        // A field without a formatter still gets a row, so the list length matches the count.
        list.emplace_back(definition.displayName,
                          definition.formatter ? definition.formatter(value, gene) : std::string("N/A"));
    }
    return list;
}
