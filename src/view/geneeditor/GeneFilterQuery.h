#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class BrainLobeGene;
class Gene;
class Genome;
class GeneReferenceResolver;

// The gene list's filter: one optional key and one value. Kind 0 is plain text, searched by the
// list itself; kinds 1 to 21 are the keys below.
namespace GeneFilterKind
{
enum : int
{
    PlainText = 0,
    ChemicalRef = 1,
    OrganRef = 2,
    LobeRef = 3,
    PoseRef = 4,
    NeuronRef = 5,
    Chemical = 6,
    Organ = 7,
    Lobe = 8,
    Pose = 9,
    Type = 10,
    Subtype = 11,
    Stage = 12,
    Sex = 13,
    Generation = 14,
    Id = 15,
    Mutability = 16,
    Flags = 17,
    Variant = 18,
    Tissue = 19,
    Depends = 20,
    Requires = 21,
};
} // namespace GeneFilterKind

struct GeneFilterQuery
{
    int kind = GeneFilterKind::PlainText;
    // The lower-cased value after the key's colon, trimmed; empty for plain text.
    std::string text;
    int number = -1;
    // The neuron of "neuron_ref:".
    int secondNumber = -1;
    int rangeMinimum = -1;
    int rangeMaximum = -1;
    std::uint8_t requiredFlags = 0;
    std::uint8_t forbiddenFlags = 0;
    // "organ_ref:": per organ gene ID, the positions of the organ and of the receptors, emitters
    // and reactions that follow it, in genome order.
    std::map<std::uint8_t, std::vector<std::size_t>> organMembership;
    // "requires:" and "depends:": the genes the gene at the position needs, or that need it.
    std::unordered_set<const Gene*> dependencyGenes;
};

// The keys the filter bar's key choice offers, after "(All)".
extern const std::vector<std::string_view> GeneFilterChoiceKeys;

// Lower-cases the text and reads its key and value; versionNumber is the page genome's game
// version number (0 for none), which decides the life-stage names of "stage:".
GeneFilterQuery ParseGeneFilterQuery(std::string_view filterText, int versionNumber);
// The hint line of a key text such as "organ_ref:"; " " for anything that is no key.
std::string GetGeneFilterHint(std::string_view keyText);

// Fills the tables the keys "organ_ref:", "requires:" and "depends:" read, once per parse.
void PrepareGeneFilterQuery(GeneFilterQuery& query, const Genome* genome, GeneReferenceResolver& resolver);

// Decides the keyed kinds for the genes of one page genome, resolving references through the one
// resolver it is given for the whole pass. The display names come from the callback so that the
// page's cache serves them.
class GeneFilterMatcher
{
public:
    using DisplayNameSource = std::function<std::string(const Gene&)>;

    GeneFilterMatcher(const Genome* genome, GeneReferenceResolver& resolver, DisplayNameSource displayName);

    bool Matches(const Gene& gene, const GeneFilterQuery& query) const;

private:
    bool MatchesChemicalRef(const Gene& gene, const GeneFilterQuery& query) const;
    bool MatchesOrganRef(const Gene& gene, const GeneFilterQuery& query) const;
    bool MatchesLobeRef(const Gene& gene, const GeneFilterQuery& query) const;
    // Whether a lobe of that lobe number has a name holding the upper-cased text; each number is
    // looked at once per text.
    bool LobeNumberNameContains(int lobe, const std::string& upperText) const;
    bool MatchesPoseRef(const Gene& gene, const GeneFilterQuery& query) const;
    bool MatchesNeuronRef(const Gene& gene, const GeneFilterQuery& query) const;
    bool MatchesTissue(const Gene& gene, const GeneFilterQuery& query) const;
    bool DisplayNameContains(const Gene& gene, const std::string& lowerText) const;
    bool IsDna3() const { return versionNumber == 0 || versionNumber >= 3; }

    const Genome* genome;
    GeneReferenceResolver& resolver;
    DisplayNameSource displayName;
    int versionNumber;
    mutable std::vector<BrainLobeGene*> lobeOrder;
    mutable std::string lobeNamesText;
    mutable std::unordered_map<int, bool> lobeNameMatches;
};

// The whole text as a 32-bit decimal integer: leading space and a sign allowed, nothing after it.
bool ReadWholeDecimal(std::string_view text, long& value);

// The chemicals a gene names, in field order with repetitions (all 256 for half-lives).
std::vector<int> CollectGeneChemicals(const Gene& gene);
