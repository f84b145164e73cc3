#pragma once

#include <map>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/TargetGame.h"
#include "registry/GeneFieldDefinition.h"
#include "registry/GeneFieldDocumentation.h"

class GameVersion;
class Gene;

// The one schema of every editable field of every gene class, keyed by the class name a gene
// reports. Filled once by Initialize (the class registrations, then the help records, which are
// checked against the fields) and read-only from then on, so any thread may read it without a
// lock. Pointers and spans it hands out stay valid until exit.
class GeneFieldRegistry
{
public:
    static GeneFieldRegistry& Instance();

    // Fills the registry on the first call, from whichever thread comes first; later calls and
    // calls made by the filling itself return at once.
    void Initialize();

    // Throws std::logic_error naming the class and the record's title when the record does not
    // fit the registered fields or explains a key another record already explains.
    void RegisterFieldDocumentation(const std::string& className, GeneFieldDocumentation record);
    std::vector<const GeneFieldDocumentation*> GetFieldDocumentation(const std::string& className,
                                                                     int generation, TargetGame target) const;
    std::vector<const GeneFieldDocumentation*> GetFieldDocumentationForGene(const Gene* gene) const;
    // The first record valid for generation and target whose keys hold exactly this key.
    const GeneFieldDocumentation* FindFieldDocumentation(const std::string& className, const std::string& key,
                                                         int generation, TargetGame target) const;
    const GeneFieldDocumentation* FindFieldDocumentationForGene(const Gene* gene,
                                                                const std::string& key) const;

    // Copies of the definitions, in registration order.
    std::vector<GeneFieldDefinition> GetFields(const Gene* gene) const;
    // Generation 3 when the version is null.
    std::vector<GeneFieldDefinition> GetFieldsForGame(const Gene* gene, const GameVersion* version) const;
    std::vector<GeneFieldDefinition> GetFieldsForVersion(const std::string& className, int generation) const;
    // All definitions of a class in registration order, whatever their generations, without
    // copying them; for the code that walks every gene of a genome.
    std::span<const GeneFieldDefinition> GetClassFields(std::string_view className) const;

    // (display name, value text) of the gene's compared fields for its own generation; empty,
    // with a diagnostic on standard output, for a gene without genome or game version.
    std::vector<std::pair<std::string, std::string>> GetFormattedFields(const Gene* gene) const;
    // How many fields GetFormattedFields lists for the gene and its class adds to them, without
    // formatting them; 0 where it lists none.
    std::size_t CountFormattedFields(const Gene* gene) const;

    // The definition the key names (the later one of a key registered twice), or null.
    const GeneFieldDefinition* FindField(const std::string& className, const std::string& key) const;

    GeneFieldRegistry(const GeneFieldRegistry&) = delete;
    GeneFieldRegistry& operator=(const GeneFieldRegistry&) = delete;

private:
    // Tests and benchmarks register gene classes of their own through it.
    friend class GeneFieldRegistryTestAccess;

    GeneFieldRegistry() = default;

    void BeginGeneClass(const std::string& className);
    // The 14 header fields every class list begins with.
    void RegisterCommonHeaderFields(const std::string& className);
    void RegisterField(const std::string& className, const GeneFieldDefinition& definition);

    // One registration per gene class, each in its own file; Initialize runs them in a fixed
    // order, then the help records.
    void RegisterBrainLobeFields();
    void RegisterBrainOrganFields();
    void RegisterBrainTractFields();
    void RegisterReceptorFields();
    void RegisterEmitterFields();
    void RegisterGenusFields();
    void RegisterAppearanceFields();

    // The help records: one registration per gene class, each in its own file, then the gene
    // header's records of every class.
    void RegisterAllFieldDocumentation();
    void RegisterBrainLobeDocumentation();
    void RegisterStimulusDocumentation();
    void RegisterGenusDocumentation();
    void RegisterAppearanceDocumentation();
    void RegisterPoseDocumentation();
    void RegisterGaitDocumentation();
    void RegisterInstinctDocumentation();
    void RegisterPigmentDocumentation();
    void RegisterPigmentBleedDocumentation();
    void RegisterFacialExpressionDocumentation();
    void RegisterOrganDocumentation();
    void RegisterBrainOrganDocumentation();
    void RegisterBrainTractDocumentation();
    void RegisterReceptorDocumentation();
    void RegisterEmitterDocumentation();
    void RegisterReactionDocumentation();
    void RegisterHalfLivesDocumentation();
    void RegisterInitialConcentrationDocumentation();
    void RegisterNeuroEmitterDocumentation();
    void RegisterHeaderDocumentation(const std::string& className);

    // One per gene class: the class, its header fields, then its own fields in the order that
    // dialogs, listings and comparisons meet them.
    void RegisterReactionFields();
    void RegisterHalfLivesFields();
    void RegisterInitialConcentrationFields();
    void RegisterNeuroEmitterFields();
    void RegisterStimulusFields();
    void RegisterPoseFields();
    void RegisterGaitFields();
    void RegisterInstinctFields();
    void RegisterPigmentFields();
    void RegisterPigmentBleedFields();
    void RegisterOrganFields();
    void RegisterFacialExpressionFields();

    bool HasFieldIn(const std::string& className, std::string_view key, int generation) const;

    std::map<std::string, std::vector<GeneFieldDefinition>, std::less<>> fields;
    std::map<std::string, std::map<std::string, std::size_t, std::less<>>, std::less<>> keyIndex;
    std::map<std::string, std::vector<GeneFieldDocumentation>, std::less<>> documentation;
    std::once_flag fillOnce;
};
