/*
 * Turns a filter text such as "chem_ref:35" into a query and tests genes against it.
 * ParseGeneFilterQuery picks the kind by its key and reads the value into numbers, flag masks or
 * lower-case text; PrepareGeneFilterQuery then walks the genome once for the kinds that need
 * whole-genome knowledge; GeneFilterMatcher finally answers for one gene at a time. The organ_ref,
 * requires and depends filters match nothing unless the preparation has run, and its results hold
 * positions and gene pointers, so it must run again after the genome changes. A number of -1 means
 * that the value was no usable number, and many filters then search names for the text instead.
 */
#include "view/geneeditor/GeneFilterQuery.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

#include "analysis/GeneReferenceResolver.h"
#include "analysis/GeneReferences.h"
#include "model/BrainLobeHelpers.h"
#include "model/GameTables.h"
#include "model/GameVersion.h"
#include "model/Gene.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "model/VersionNameData.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/BrainTractGene.h"
#include "model/genes/EmitterGene.h"
#include "model/genes/GaitGene.h"
#include "model/genes/InitialConcentrationGene.h"
#include "model/genes/InstinctGene.h"
#include "model/genes/NeuroEmitterGene.h"
#include "model/genes/PoseGene.h"
#include "model/genes/ReactionGene.h"
#include "model/genes/ReceptorGene.h"
#include "model/genes/StimulusGene.h"
#include "model/svrules/SVRule.h"
#include "utils/AsciiText.h"
#include "view/geneeditor/GeneNames.h"
#include "view/geneeditor/TextCase.h"

namespace
{
// One spelling of a filter key. The colon is part of the key, so no key is a prefix of another:
// "chem:" does not catch "chemical:" and "gen:" does not catch "generation:". An empty hint marks
// an alias.
struct KeyEntry
{
    std::string_view key;
    int kind;
    std::string_view hint;
};

// The order in which the parser tests the keys; an alias follows its key.
constexpr KeyEntry Keys[] = {
    {"chemical_ref:", GeneFilterKind::ChemicalRef, "Genes that reference this chemical"},
    {"chem_ref:", GeneFilterKind::ChemicalRef, {}},
    {"chemical:", GeneFilterKind::Chemical, "Initial Concentration and Half-Lives genes"},
    {"chem:", GeneFilterKind::Chemical, {}},
    {"organ_ref:", GeneFilterKind::OrganRef, "Genes that belong to this organ"},
    {"organ:", GeneFilterKind::Organ, "Organ definition genes"},
    {"lobe_ref:", GeneFilterKind::LobeRef, "Genes that reference this lobe"},
    {"neuron_ref:", GeneFilterKind::NeuronRef,
     "Genes that reference this neuron (format: lobeId:neuronIndex)"},
    {"lobe:", GeneFilterKind::Lobe, "Brain lobe definition genes"},
    {"pose_ref:", GeneFilterKind::PoseRef, "Genes that reference this pose"},
    {"pose:", GeneFilterKind::Pose, "Pose definition genes"},
    {"type:", GeneFilterKind::Type, "Genes of this type (brain/biochemistry/creature/organ)"},
    {"subtype:", GeneFilterKind::Subtype, "Genes of this subtype"},
    {"stage:", GeneFilterKind::Stage, "Genes that switch on at this life stage"},
    {"sex:", GeneFilterKind::Sex, "Genes with this sex restriction"},
    {"gen:", GeneFilterKind::Generation, "Genes from this generation"},
    {"generation:", GeneFilterKind::Generation, {}},
    {"id:", GeneFilterKind::Id, "Genes with this ID or ID range"},
    {"mut:", GeneFilterKind::Mutability, "Genes with this mutation degree"},
    {"mutability:", GeneFilterKind::Mutability, {}},
    {"flags:", GeneFilterKind::Flags, "Genes with these M/D/C flags (e.g. m-c, dc, !m)"},
    {"variant:", GeneFilterKind::Variant, "Genes with this variant number"},
    {"var:", GeneFilterKind::Variant, {}},
    {"tissue:", GeneFilterKind::Tissue, "Genes with this tissue type"},
    {"requires:", GeneFilterKind::Requires, "Genes required by this gene (dependencies)"},
    {"depends:", GeneFilterKind::Depends, "Genes that depend on this gene"},
};

} // namespace

// Reads the whole text as one decimal number that fits an int, and leaves value untouched on
// failure. Callers rely on that limit when they cast the result to int.
bool ReadWholeDecimal(std::string_view text, long& value)
{
    // strtol needs a terminated string, which a string_view does not promise.
    std::string copy(text);
    if (copy.empty())
        return false;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would make
    // a good number look too large.
    errno = 0;
    char* end = nullptr;
    const long read = std::strtol(copy.c_str(), &end, 10);
    // The four cases are no digits at all, characters left over as in "12a", a value too large for
    // long, and one that fits a 64-bit long but not an int.
    if (end == copy.c_str() || *end != '\0' || errno == ERANGE || read < INT_MIN || read > INT_MAX)
        return false;
    value = read;
    return true;
}

namespace
{

// Returns -1 for anything unreadable or out of range, so the minimum must not be negative or the
// result would be ambiguous.
int ReadNumberInRange(std::string_view text, long minimum, long maximum)
{
    long value = 0;
    return ReadWholeDecimal(text, value) && value >= minimum && value <= maximum ? static_cast<int>(value)
                                                                                 : -1;
}

// Accepts two notations. Exactly three characters with each letter or a dash in its own place form
// a full pattern: "m-c" requires M and C and forbids D. Anything else is a list of letters, in
// which "!" negates just the next one: "dc" requires D and C and ignores M, and "!md" forbids M
// and requires D.
void ReadFlags(std::string_view value, GeneFilterQuery& query)
{
    if (value.empty())
        return;
    constexpr std::array<std::uint8_t, 3> Bits{GeneFlags::Mutable, GeneFlags::Duplicable,
                                               GeneFlags::Removable};
    constexpr std::string_view Letters = "mdc";
    if (value.size() == 3)
    {
        bool positional = true;
        for (std::size_t i = 0; i < 3; ++i)
            positional = positional && (value[i] == Letters[i] || value[i] == '-');
        if (positional)
        {
            for (std::size_t i = 0; i < 3; ++i)
                (value[i] == '-' ? query.forbiddenFlags : query.requiredFlags) |= Bits[i];
            return;
        }
    }
    // A text of three characters that fails the positional test also lands here, so "cdm" still
    // works as a list.
    bool negate = false;
    for (char character : value)
    {
        const auto letter = Letters.find(character);
        if (character == '!' && !negate)
            negate = true;
        else if (letter != std::string_view::npos)
        {
            (negate ? query.forbiddenFlags : query.requiredFlags) |= Bits[letter];
            negate = false;
        }
        else
        {
            // One bad character voids the whole value, including the letters already read. With
            // both masks at zero the matcher accepts no gene, so a typing error does not show a
            // half-applied filter.
            query.requiredFlags = query.forbiddenFlags = 0;
            return;
        }
    }
    // A "!" at the end has no letter to negate, so "m!" is treated as invalid as well.
    if (negate)
        query.requiredFlags = query.forbiddenFlags = 0;
}

// The value must already be in lower case, since only the table's names are folded here. A name
// gives its index in the stage table of the version; other text has to be a number, which may lie
// beyond the named stages.
int ReadStage(std::string_view value, int versionNumber)
{
    const bool dna1 = versionNumber == 1;
    const auto names = dna1 ? std::span<const std::string_view>(C1LifeStageNames)
                            : std::span<const std::string_view>(C2C3LifeStageNames);
    for (std::size_t index = 0; index < names.size(); ++index)
        if (FoldToLowerCase(names[index]) == value)
            return static_cast<int>(index);
    return ReadNumberInRange(value, 0, 255);
}

int ReadTypeWord(std::string_view value)
{
    if (value == "brain")
        return 0;
    if (value == "biochemistry" || value == "biochem")
        return 1;
    if (value == "creature")
        return 2;
    if (value == "organ")
        return 3;
    return ReadNumberInRange(value, 0, 3);
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

bool IsPair(const Gene& gene, int type, int subtype)
{
    return gene.GetType() == type && gene.GetSubtype() == subtype;
}

// Collects the chemical operands of one rule up to its first instruction with opcode 0. Operands
// stored behind that instruction are not collected, and duplicates are kept.
void AddRuleChemicals(const SVRule& rule, std::vector<int>& chemicals)
{
    for (const SVRuleInstruction& line : rule.lines)
    {
        if (line.opcode == 0)
            break;
        // Source chemical, chemical and destination chemical operands.
        if (line.operand >= 6 && line.operand <= 8)
            chemicals.push_back(line.index);
    }
}

// Gives 0 when the gene has no game version. Code that tests for versions 1 and 2 therefore
// handles such a gene like the later ones.
int GeneVersionNumber(const Gene& gene)
{
    const GameVersion* version = gene.GetGameVersion();
    return version ? version->GetVersionNumber() : 0;
}

// The DNA3 verb lobe's neurons in the decision lobe's order.
constexpr std::array<int, 14> VerbNeuronOfDecision{0, 1, 5, 13, 6, 8, 2, 3, 9, 10, 11, 12, 4, 7};
} // namespace

// The keys without their aliases. Each must be spelled exactly as in Keys, or the parser would not
// know it and GetGeneFilterHint would find no hint.
const std::vector<std::string_view> GeneFilterChoiceKeys{
    "chemical:", "chemical_ref:", "organ:", "organ_ref:", "lobe:",   "lobe_ref:", "neuron_ref:",
    "pose:",     "pose_ref:",     "type:",  "subtype:",   "stage:",  "sex:",      "gen:",
    "id:",       "mut:",          "flags:", "variant:",   "tissue:", "requires:", "depends:"};

GeneFilterQuery ParseGeneFilterQuery(std::string_view filterText, int versionNumber)
{
    GeneFilterQuery query;
    // The whole text is folded, value included, so query.text is in lower case. Matchers have to
    // fold a name the same way before searching it, or fold both sides to upper case as for lobe
    // IDs.
    const std::string lowered = FoldToLowerCase(filterText);
    const auto key = std::find_if(std::begin(Keys), std::end(Keys),
                                  [&](const KeyEntry& entry) { return lowered.starts_with(entry.key); });
    // Text without a known key comes back with the query's initial kind and no text set.
    if (key == std::end(Keys))
        return query;
    query.kind = key->kind;
    // The first colon is the one that ends the key, so "neuron_ref:3:12" leaves "3:12" as the
    // value. The view points into lowered, which is why query.text takes its own copy.
    const std::string_view value = TrimAsciiSpace(std::string_view(lowered).substr(lowered.find(':') + 1));
    query.text = std::string(value);

    switch (query.kind)
    {
    case GeneFilterKind::ChemicalRef:
    case GeneFilterKind::Chemical:
    case GeneFilterKind::OrganRef:
    case GeneFilterKind::Organ:
    case GeneFilterKind::LobeRef:
    case GeneFilterKind::Lobe:
    case GeneFilterKind::PoseRef:
    case GeneFilterKind::Pose:
    case GeneFilterKind::Tissue:
    case GeneFilterKind::Mutability:
        // The text is kept beside the number. "chem:300" is out of range and gives -1, so the
        // filter goes on to search for names that contain "300".
        query.number = ReadNumberInRange(value, 0, 255);
        break;
    case GeneFilterKind::NeuronRef:
        // "3:12" gives lobe 3 and neuron 12. Without a second colon just the lobe is set, and
        // MatchesNeuronRef wants both numbers. The second is not read when the first is invalid.
        if (const auto colon = value.find(':'); colon != std::string_view::npos)
        {
            query.number = ReadNumberInRange(value.substr(0, colon), 0, 255);
            if (query.number >= 0)
                query.secondNumber = ReadNumberInRange(value.substr(colon + 1), 0, 255);
        }
        else
            query.number = ReadNumberInRange(value, 0, 255);
        break;
    case GeneFilterKind::Type:
        query.number = ReadTypeWord(value);
        break;
    case GeneFilterKind::Stage:
        query.number = ReadStage(value, versionNumber);
        break;
    case GeneFilterKind::Generation:
    case GeneFilterKind::Variant:
    case GeneFilterKind::Requires:
    case GeneFilterKind::Depends:
        query.number = ReadNumberInRange(value, 0, INT_MAX);
        break;
    case GeneFilterKind::Id:
        // "10-20" sets both ends of the range and leaves the single number alone. Both sides must
        // be readable, so "10-" and "-20" set neither end.
        if (const auto dash = value.find('-'); dash != std::string_view::npos)
        {
            long minimum = 0;
            long maximum = 0;
            if (ReadWholeDecimal(value.substr(0, dash), minimum) &&
                ReadWholeDecimal(value.substr(dash + 1), maximum))
            {
                query.rangeMinimum = static_cast<int>(minimum);
                query.rangeMaximum = static_cast<int>(maximum);
            }
        }
        else
            query.number = ReadNumberInRange(value, 0, INT_MAX);
        break;
    case GeneFilterKind::Flags:
        ReadFlags(value, query);
        break;
    default:
        break;
    }
    return query;
}

// Looks for the exact key in lower case with its colon. An alias such as "chem:" has no hint and
// gets the single space, like an unknown key.
std::string GetGeneFilterHint(std::string_view keyText)
{
    for (const KeyEntry& entry : Keys)
        if (!entry.hint.empty() && entry.key == keyText)
            return std::string(entry.hint);
    return " ";
}

void PrepareGeneFilterQuery(GeneFilterQuery& query, const Genome* genome, GeneReferenceResolver& resolver)
{
    // Clearing comes before every early return, so a query prepared again never keeps results of
    // another genome or of an earlier state.
    query.organMembership.clear();
    query.dependencyGenes.clear();
    if (!genome)
        return;
    if (query.kind == GeneFilterKind::OrganRef)
    {
        const GameVersion* version = genome->GetGameVersion();
        // A missing version is treated like version 3 and later here.
        const bool carryCounts = !version || version->GetVersionNumber() >= 3;
        std::uint8_t organ = 255;
        bool inside = false;
        for (std::size_t position = 0; position < genome->GetGeneCount(); ++position)
        {
            const Gene* gene = genome->GetGene(position);
            if (!gene)
                continue;
            // Each organ gene opens a section that runs to the next one, and the member genes in
            // between belong to it. Member genes ahead of the first organ gene are left out, since
            // inside is still false.
            if (IsPair(*gene, 3, 0))
            {
                // From version 3 on, an organ gene marked DoNotExpress opens no section. The genes
                // behind it then stay with the organ before it, or with none if there was none.
                if (carryCounts && (gene->GetFlags() & GeneFlags::DoNotExpress))
                    continue;
                organ = gene->GetId();
                // Organs are keyed by gene ID, so two organ genes with the same ID share one list.
                // Positions are appended as the walk moves forward, which keeps the lists sorted
                // for the binary search in MatchesOrganRef. The organ gene is a member of its own
                // list.
                query.organMembership[organ].push_back(position);
                inside = true;
            }
            else if (inside && IsOrganMemberGene(gene->GetType(), gene->GetSubtype()))
                query.organMembership[organ].push_back(position);
        }
    }
    else if (query.kind == GeneFilterKind::Requires || query.kind == GeneFilterKind::Depends)
    {
        // The number is a position in the genome, not a gene ID. A position past the end leaves
        // the set empty, and nothing matches.
        if (query.number < 0 || static_cast<std::size_t>(query.number) >= genome->GetGeneCount())
            return;
        const Gene* subject = genome->GetGene(static_cast<std::size_t>(query.number));
        if (!subject)
            return;
        const std::vector<Gene*> genes = query.kind == GeneFilterKind::Requires
                                             ? resolver.FindDependencies(subject)
                                             : resolver.FindDependents(subject);
        // The subject is left out even if it refers to itself.
        for (const Gene* gene : genes)
            if (gene != subject)
                query.dependencyGenes.insert(gene);
    }
}

// Lists the chemical numbers a gene works with, translated from the gene's own encoding where that
// differs by version. Duplicates may occur, which does no harm to callers that just search the
// list.
std::vector<int> CollectGeneChemicals(const Gene& gene)
{
    std::vector<int> chemicals;
    const auto add = [&](int chemical)
    {
        // Chemical 0 stands for an unused slot in these fields, so it is not reported as a
        // reference.
        if (chemical != 0)
            chemicals.push_back(chemical);
    };
    const int version = GeneVersionNumber(gene);
    const bool early = version == 1 || version == 2;
    if (const auto* receptor = dynamic_cast<const ReceptorGene*>(&gene))
        add(receptor->GetChemical());
    else if (const auto* emitter = dynamic_cast<const EmitterGene*>(&gene))
        add(emitter->GetChemical());
    else if (const auto* reaction = dynamic_cast<const ReactionGene*>(&gene))
    {
        add(reaction->GetReactant1Chemical());
        add(reaction->GetReactant2Chemical());
        add(reaction->GetProduct1Chemical());
        add(reaction->GetProduct2Chemical());
    }
    else if (IsPair(gene, 1, 3))
    {
        // This gene type concerns the whole chemical table, so it matches any chemical number, 0
        // included.
        for (int chemical = 0; chemical < 256; ++chemical)
            chemicals.push_back(chemical);
    }
    else if (const auto* initial = dynamic_cast<const InitialConcentrationGene*>(&gene))
        add(initial->GetChemical());
    else if (const auto* neuroEmitter = dynamic_cast<const NeuroEmitterGene*>(&gene))
    {
        for (std::size_t index = 0; index < 4; ++index)
            add(neuroEmitter->GetChemical(index));
    }
    else if (const auto* lobe = dynamic_cast<const BrainLobeGene*>(&gene))
    {
        AddRuleChemicals(lobe->initRule, chemicals);
        AddRuleChemicals(lobe->updateRule, chemicals);
    }
    else if (const auto* tract = dynamic_cast<const BrainTractGene*>(&gene))
    {
        AddRuleChemicals(tract->initRule, chemicals);
        AddRuleChemicals(tract->updateRule, chemicals);
    }
    else if (const auto* instinct = dynamic_cast<const InstinctGene*>(&gene))
    {
        // In versions 1 and 2 the field holds the chemical number itself. Otherwise it is a drive
        // index that maps to two separate blocks: 0 to 14 become 148 to 162, and 15 to 19 become
        // 199 to 203. Larger values name no chemical.
        const int drive = instinct->GetReinforcementDrive();
        if (early)
            add(drive);
        else if (drive <= 14)
            chemicals.push_back(148 + drive);
        else if (drive <= 19)
            chemicals.push_back(184 + drive);
    }
    else if (const auto* stimulus = dynamic_cast<const StimulusGene*>(&gene))
    {
        for (std::size_t index = 0; index < 4; ++index)
        {
            const int value = stimulus->GetChemical(index);
            // 255 marks an empty slot and has to be tested before the conversion, which would turn
            // it into chemical 148.
            if (value == 255)
                continue;
            if (early)
                add(value);
            else
                chemicals.push_back(value < 108 ? value + 148 : value - 107);
        }
    }
    return chemicals;
}

// Keeps the genome pointer and the resolver for later calls, so both must outlive the matcher. A
// null genome is allowed and gives version 0.
GeneFilterMatcher::GeneFilterMatcher(const Genome* genome, GeneReferenceResolver& resolver,
                                     DisplayNameSource displayName)
    : genome(genome), resolver(resolver), displayName(std::move(displayName)),
      versionNumber(genome && genome->GetGameVersion() ? genome->GetGameVersion()->GetVersionNumber() : 0)
{
    // The parameter of the same name has been moved from by now, so the test has to go through
    // this->.
    if (!this->displayName)
        this->displayName = [genome](const Gene& gene) { return FormatGeneDisplayName(&gene, genome); };
}

bool GeneFilterMatcher::DisplayNameContains(const Gene& gene, const std::string& lowerText) const
{
    return Contains(FoldToLowerCase(displayName(gene)), lowerText);
}

// Tests one gene against a parsed query. Kinds that need more than a comparison have their own
// method; the others first check that the gene is of the right type and then use the number if
// there is one, or the text if not.
bool GeneFilterMatcher::Matches(const Gene& gene, const GeneFilterQuery& query) const
{
    const bool hasNumber = query.number >= 0;
    switch (query.kind)
    {
    case GeneFilterKind::ChemicalRef:
        return MatchesChemicalRef(gene, query);
    case GeneFilterKind::OrganRef:
        return MatchesOrganRef(gene, query);
    case GeneFilterKind::LobeRef:
        return MatchesLobeRef(gene, query);
    case GeneFilterKind::PoseRef:
        return MatchesPoseRef(gene, query);
    case GeneFilterKind::NeuronRef:
        return MatchesNeuronRef(gene, query);
    case GeneFilterKind::Chemical:
        if (!IsPair(gene, 1, 3) && !IsPair(gene, 1, 4))
            return false;
        if (hasNumber)
        {
            // With a number, just an initial concentration gene can match; the other accepted pair
            // covers all chemicals and is found by its display name alone.
            const auto* initial = dynamic_cast<const InitialConcentrationGene*>(&gene);
            return initial && initial->GetChemical() == query.number;
        }
        // Every name contains an empty text, so a bare "chem:" lists all genes of the two accepted
        // pairs. The reference filters reject an empty text instead.
        return DisplayNameContains(gene, query.text);
    case GeneFilterKind::Organ:
        if (!IsPair(gene, 0, 1) && !IsPair(gene, 3, 0))
            return false;
        return hasNumber ? gene.GetId() == query.number : DisplayNameContains(gene, query.text);
    case GeneFilterKind::Lobe:
    {
        const auto* lobe = dynamic_cast<const BrainLobeGene*>(&gene);
        if (!lobe || !IsPair(gene, 0, 0))
            return false;
        if (hasNumber)
            return GetLobeIndexOfGene(genome, &gene) == query.number;
        // Display names are compared in lower case and lobe IDs in upper case; either hit is
        // enough.
        return DisplayNameContains(gene, query.text) ||
               Contains(FoldToUpperCase(lobe->lobeId), FoldToUpperCase(query.text));
    }
    case GeneFilterKind::Pose:
    {
        const auto* pose = dynamic_cast<const PoseGene*>(&gene);
        if (!pose || !IsPair(gene, 2, 3))
            return false;
        return hasNumber ? pose->GetPoseNumber() == query.number : DisplayNameContains(gene, query.text);
    }
    case GeneFilterKind::Type:
        return hasNumber && gene.GetType() == query.number;
    case GeneFilterKind::Subtype:
        return Contains(FoldToLowerCase(FormatGeneTypeLabel(gene, false)), query.text);
    case GeneFilterKind::Stage:
    {
        if (!hasNumber)
            return false;
        const int stage = gene.GetSwitchOn();
        // In DNA3 genomes a switch-on value above the number of named stages wraps around. If the
        // table has 7 names, a value of 9 also matches stage 2.
        const int stageCount = static_cast<int>(C2C3LifeStageNames.size());
        return stage == query.number ||
               (IsDna3() && stage > stageCount && stage % stageCount == query.number);
    }
    case GeneFilterKind::Sex:
    {
        // A gene with both sex bits set counts as unrestricted, the same as one with neither, so
        // "sex:m" finds just the genes whose male bit stands alone.
        const int bits = gene.GetFlags() & (GeneFlags::MaleOnly | GeneFlags::FemaleOnly);
        if (query.text == "m" || query.text == "male")
            return bits == GeneFlags::MaleOnly;
        if (query.text == "f" || query.text == "female")
            return bits == GeneFlags::FemaleOnly;
        if (query.text == "both" || query.text == "neutral" || query.text == "-")
            return bits == 0 || bits == (GeneFlags::MaleOnly | GeneFlags::FemaleOnly);
        return false;
    }
    case GeneFilterKind::Generation:
        return hasNumber && gene.GetGeneration() == query.number;
    case GeneFilterKind::Id:
        // Both ends are inclusive. A reversed range such as "20-10" matches nothing.
        if (query.rangeMinimum >= 0 || query.rangeMaximum >= 0)
            return query.rangeMinimum <= gene.GetId() && gene.GetId() <= query.rangeMaximum;
        return hasNumber && gene.GetId() == query.number;
    case GeneFilterKind::Mutability:
        return hasNumber && gene.GetMutabilityDegree() == query.number;
    case GeneFilterKind::Flags:
        // Two empty masks mean that the value was empty or invalid. Without this check the
        // comparison below would be true for every gene.
        if (query.requiredFlags == 0 && query.forbiddenFlags == 0)
            return false;
        // Bits in neither mask are ignored, so "m" finds mutable genes whatever their other flags
        // are.
        return (gene.GetFlags() & query.requiredFlags) == query.requiredFlags &&
               (gene.GetFlags() & query.forbiddenFlags) == 0;
    case GeneFilterKind::Variant:
        return hasNumber && gene.GetVariant() == query.number;
    case GeneFilterKind::Tissue:
        return MatchesTissue(gene, query);
    case GeneFilterKind::Requires:
    case GeneFilterKind::Depends:
        // dependencyGenes is compared by address, so the gene must come from the same genome that
        // the query was prepared with.
        return genome && hasNumber && static_cast<std::size_t>(query.number) < genome->GetGeneCount() &&
               query.dependencyGenes.contains(&gene);
    default:
        return false;
    }
}

bool GeneFilterMatcher::MatchesChemicalRef(const Gene& gene, const GeneFilterQuery& query) const
{
    const std::vector<int> chemicals = CollectGeneChemicals(gene);
    // A number decides alone: with "chem_ref:35" the names are not looked at, even if one contains
    // "35".
    if (query.number >= 0)
        return std::find(chemicals.begin(), chemicals.end(), query.number) != chemicals.end();
    if (query.text.empty())
        return false;
    const GameVersion* version = gene.GetGameVersion();
    return std::any_of(chemicals.begin(), chemicals.end(),
                       [&](int chemical)
                       { return Contains(FoldToLowerCase(GetChemicalName(chemical, version)), query.text); });
}

// Needs the organ lists from PrepareGeneFilterQuery. The gene is looked up by its position, so a
// gene that is not in this genome never matches.
bool GeneFilterMatcher::MatchesOrganRef(const Gene& gene, const GeneFilterQuery& query) const
{
    if (!genome)
        return false;
    const std::int32_t found = genome->FindGeneIndex(&gene);
    if (found < 0)
        return false;
    const auto position = static_cast<std::size_t>(found);
    // Each organ's positions are listed in genome order.
    const auto holds = [&](const std::vector<std::size_t>& positions)
    { return std::binary_search(positions.begin(), positions.end(), position); };
    if (query.number >= 0)
    {
        // The parser limits the number to 0 to 255, so the cast to the key type loses nothing.
        const auto entry = query.organMembership.find(static_cast<std::uint8_t>(query.number));
        return entry != query.organMembership.end() && holds(entry->second);
    }
    if (query.text.empty())
        return false;
    for (const auto& [organ, positions] : query.organMembership)
        if (holds(positions) && Contains(FoldToLowerCase(genome->GetGeneCaption(3, 0, organ)), query.text))
            return true;
    return false;
}

bool GeneFilterMatcher::MatchesLobeRef(const Gene& gene, const GeneFilterQuery& query) const
{
    std::vector<int> lobes;
    const auto addLobe = [&](int lobe)
    {
        if (lobe != 255 && std::find(lobes.begin(), lobes.end(), lobe) == lobes.end())
            lobes.push_back(lobe);
    };
    // A lobe gene counts as a reference to itself, so "lobe_ref:" shows the lobe together with the
    // genes that use it.
    const auto* ownLobe = IsPair(gene, 0, 0) ? dynamic_cast<const BrainLobeGene*>(&gene) : nullptr;
    if (ownLobe)
        addLobe(GetLobeIndexOfGene(genome, &gene));
    for (const GeneReference& reference : CollectGeneReferences(&gene))
    {
        // Pose references come in the same list but name no lobe, so they must not reach the lobe
        // resolver.
        if (reference.kind == GeneReferenceKind::PoseByNumber)
            continue;
        for (const int lobe : resolver.ResolveLobeIndices(reference))
            addLobe(lobe);
    }
    if (query.number >= 0)
        return std::find(lobes.begin(), lobes.end(), query.number) != lobes.end();
    if (query.text.empty() || !genome)
        return false;
    // The query text is in lower case, while LobeNumberNameContains expects upper case.
    const std::string wanted = FoldToUpperCase(query.text);
    if (ownLobe && Contains(FoldToUpperCase(ownLobe->lobeId), wanted))
        return true;
    return std::any_of(lobes.begin(), lobes.end(),
                       [this, &wanted](int lobe) { return LobeNumberNameContains(lobe, wanted); });
}

// Tells whether a lobe with this number has an ID containing the text, and remembers the answer,
// since many genes refer to the same few lobes. The caller must have ruled out a null genome.
bool GeneFilterMatcher::LobeNumberNameContains(int lobe, const std::string& upperText) const
{
    // The remembered answers hold for one text only, so a new text discards them all.
    if (upperText != lobeNamesText)
    {
        lobeNameMatches.clear();
        lobeNamesText = upperText;
    }
    const auto [entry, added] = lobeNameMatches.try_emplace(lobe, false);
    if (!added)
        return entry->second;
    // The lobe order does not depend on the text and is kept when the text changes. It is not
    // refreshed here, so the answers follow the lobe genes as they were when it was filled.
    if (lobeOrder.empty() && !IsDna3())
        lobeOrder = GetBrainLobeGenes(genome);
    // In DNA3 the number is a tissue, which several lobe genes may share, and one matching ID is
    // enough. Otherwise it is an index into the lobe order, and a number past the end has no name
    // and gives false.
    const std::vector<BrainLobeGene*> named =
        IsDna3() ? genome->GetLobeGenesByTissue(static_cast<std::uint8_t>(lobe))
                 : (static_cast<std::size_t>(lobe) < lobeOrder.size()
                        ? std::vector<BrainLobeGene*>{lobeOrder[static_cast<std::size_t>(lobe)]}
                        : std::vector<BrainLobeGene*>{});
    entry->second = std::any_of(named.begin(), named.end(),
                                [&upperText](const BrainLobeGene* candidate)
                                { return Contains(FoldToUpperCase(candidate->lobeId), upperText); });
    return entry->second;
}

bool GeneFilterMatcher::MatchesPoseRef(const Gene& gene, const GeneFilterQuery& query) const
{
    std::vector<int> poses;
    // A pose gene counts as a reference to its own number, so it is listed along with the gaits
    // that use it.
    if (const auto* pose = dynamic_cast<const PoseGene*>(&gene); pose && IsPair(gene, 2, 3))
        poses.push_back(pose->GetPoseNumber());
    else if (const auto* gait = dynamic_cast<const GaitGene*>(&gene); gait && IsPair(gene, 2, 4))
    {
        // Gait poses are numbered from 1. A 0 ends the sequence while 255 merely skips one place:
        // 4, 255, 7, 0, 9 yields poses 4 and 7.
        for (int number = 1; number <= GaitGene::PoseCount; ++number)
        {
            const int value = gait->GetPose(number);
            if (value == 0)
                break;
            if (value != 255)
                poses.push_back(value);
        }
    }
    if (query.number >= 0)
        return std::find(poses.begin(), poses.end(), query.number) != poses.end();
    if (query.text.empty())
        return false;
    const GameVersion* version = gene.GetGameVersion();
    return std::any_of(poses.begin(), poses.end(),
                       [&](int pose)
                       { return Contains(FoldToLowerCase(GetPoseName(pose, version)), query.text); });
}

// Gathers the lobe and neuron pairs the gene refers to and looks for the wanted one. There is no
// search by name, so both numbers are needed.
bool GeneFilterMatcher::MatchesNeuronRef(const Gene& gene, const GeneFilterQuery& query) const
{
    if (query.number < 0 || query.secondNumber < 0)
        return false;
    std::vector<std::pair<int, int>> pairs;
    if (const auto* instinct = dynamic_cast<const InstinctGene*>(&gene))
    {
        for (std::size_t input = 0; input < InstinctGene::InputCount; ++input)
        {
            const int lobe = instinct->GetLobe(input);
            int neuron = instinct->GetNeuron(input);
            if (lobe == 255)
                continue;
            if (!IsDna3())
            {
                pairs.emplace_back(lobe, neuron);
                continue;
            }
            // In DNA3 the stored lobe value has to be resolved to a lobe gene first. The pair then
            // uses that gene's tissue, the same numbering as for receptors and emitters below.
            const BrainLobeGene* resolved = FindBrainLobeGene(genome, lobe, true);
            if (!resolved)
                continue;
            if (resolved->lobeId == "verb")
            {
                // The stored neuron follows the decision lobe's order and is translated for the
                // verb lobe: 3 becomes 13 and 12 becomes 4. The bound check must come first, since
                // the table has just 14 entries.
                if (neuron >= static_cast<int>(VerbNeuronOfDecision.size()))
                    continue;
                neuron = VerbNeuronOfDecision[static_cast<std::size_t>(neuron)];
            }
            pairs.emplace_back(resolved->GetTissue(), neuron);
        }
    }
    else if (const auto* neuroEmitter = dynamic_cast<const NeuroEmitterGene*>(&gene))
    {
        for (std::size_t input = 0; input < 3; ++input)
            if (neuroEmitter->GetLobe(input) != 255)
                pairs.emplace_back(neuroEmitter->GetLobe(input), neuroEmitter->GetNeuron(input));
    }
    else
    {
        const auto* receptor = dynamic_cast<const ReceptorGene*>(&gene);
        const auto* emitter = dynamic_cast<const EmitterGene*>(&gene);
        // The -1 for other gene types also protects the next block: organ can be 0 only if one of
        // the two pointers is set, so emitter may be used there when receptor is null.
        const int organ = receptor ? receptor->GetOrgan() : emitter ? emitter->GetOrgan() : -1;
        if (organ == 0)
        {
            const int tissue = receptor ? receptor->GetTissue() : emitter->GetTissue();
            const int locus = receptor ? receptor->GetLocus() : emitter->GetLocus();
            if (IsDna3())
                pairs.emplace_back(tissue, locus / 4);
            else
            {
                int neuron = -1;
                // Version 1 has 16 neuron loci, 17 to 32 for receptors and 3 to 18 for emitters,
                // each mapped to neurons 0 to 15. In the other case the range is open at the top
                // and receptors start at 19. Loci outside these ranges do not address a neuron and
                // leave -1.
                if (versionNumber == 1)
                    neuron = receptor ? (locus >= 17 && locus <= 32 ? locus - 17 : -1)
                                      : (locus >= 3 && locus <= 18 ? locus - 3 : -1);
                else
                    neuron = receptor ? (locus >= 19 ? locus - 19 : -1) : (locus >= 3 ? locus - 3 : -1);
                if (neuron >= 0)
                {
                    // Tissue numbers past the last lobe wrap around: with 10 lobes, tissue 12
                    // means lobe 2. A genome without lobes keeps the number as it is, which also
                    // avoids a division by zero.
                    const std::size_t lobeCount = ComputeLobeLayout(genome, nullptr, false).size();
                    pairs.emplace_back(lobeCount == 0 ? tissue : tissue % static_cast<int>(lobeCount),
                                       neuron);
                }
            }
        }
    }
    return std::find(pairs.begin(), pairs.end(), std::make_pair(query.number, query.secondNumber)) !=
           pairs.end();
}

// Finds lobe genes by tissue number, or by the ID of a lobe on the same tissue. The text search is
// not available in versions 1 and 2.
bool GeneFilterMatcher::MatchesTissue(const Gene& gene, const GeneFilterQuery& query) const
{
    const auto* lobe = IsPair(gene, 0, 0) ? dynamic_cast<const BrainLobeGene*>(&gene) : nullptr;
    if (!lobe)
        return false;
    if (query.number >= 0)
        return lobe->GetTissue() == query.number;
    if (query.text.empty() || versionNumber == 1 || versionNumber == 2)
        return false;
    const std::string wanted = FoldToUpperCase(query.text);
    if (Contains(FoldToUpperCase(lobe->lobeId), wanted))
        return true;
    if (!genome)
        return false;
    // The lobe's own ID did not match, so the others on its tissue are tried. If two lobes share a
    // tissue, searching for either ID lists both.
    for (const BrainLobeGene* other : genome->GetLobeGenesByTissue(lobe->GetTissue()))
        if (Contains(FoldToUpperCase(other->lobeId), wanted))
            return true;
    return false;
}
