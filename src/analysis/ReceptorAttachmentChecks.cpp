/*
 * Finds receptors of one organ that set the same value through separate attachments, where only
 * the last one's result is used. For each expression combination a CombinationPass splits the
 * genome into organ groups, collects each group's receptors by life stage, gathers them into
 * attachments and looks for attachments with the same target. The passes share one map keyed by
 * message text, so a clash that recurs in several combinations stays one finding.
 * CheckReceptorAttachments then words each finding by how widely it holds and puts a warning on
 * every receptor involved.
 */
#include "analysis/ReceptorAttachmentChecks.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "analysis/ValidationRun.h"
#include "model/GameTables.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "model/LocusNames.h"
#include "model/genes/ReceptorGene.h"

namespace
{

constexpr int BrainOrgan = 0;
constexpr int CurrentOrgan = 2;
constexpr int CurrentReaction = 3;
constexpr int FirstBrainCellLocus = 19;
// What one organ of the engine holds at most.
constexpr int MaximumReceptors = 128;
constexpr int MaximumReactions = 127;

// A receptor that takes part in an organ, with its genome position and the life stage at which it
// joins.
struct CollectedReceptor
{
    std::size_t position;
    int stage;
    // Genome position of the reaction it follows within its stage; -1 if there is none, or outside
    // generation 3.
    std::int32_t reactionPosition;
};

// Receptors with equal keys share an attachment. KeyOf puts -1 into a field that does not matter
// for the case, so that it cannot separate two keys.
struct ReceptorAttachmentKey
{
    std::int32_t organ;
    std::int32_t tissue;
    std::int32_t reactionPosition;
    std::int32_t locus;

    bool operator==(const ReceptorAttachmentKey&) const = default;
};

// Has at least one receptor once Run has built it, which is why AddFindings may call front() on
// the list.
struct ReceptorAttachment
{
    ReceptorAttachmentKey key;
    std::vector<CollectedReceptor> receptors;
};

// The positions follow the order in which the attachments set the value. The combination indexes
// are appended pass by pass, so they ascend.
struct ReplacementFinding
{
    std::vector<std::size_t> positions;
    std::vector<std::size_t> combinations;
};

std::vector<std::size_t> PositionsOf(const ReceptorAttachment& attachment)
{
    std::vector<std::size_t> positions;
    for (const CollectedReceptor& receptor : attachment.receptors)
        positions.push_back(receptor.position);
    return positions;
}

bool IsOrganGene(const Gene& gene)
{
    return gene.HasTypeOf(GetGeneTypeInfo<OrganGene>());
}

// One combination's pass over the genome: organ groups, the receptors collected in each, their
// attachments and the findings of attachments that set the same value.
class CombinationPass
{
public:
    // The locus names and receptor flags are kept as references and must outlive the pass; the
    // combination is copied.
    CombinationPass(ValidationRun& run, const ExpressionCombination& combination,
                    const std::vector<std::string>& organLoci, const std::vector<std::string>& brainLoci,
                    const std::vector<bool>& receptorGenes)
        : run(run), combination(combination), organLoci(organLoci), brainLoci(brainLoci),
          receptorGenes(receptorGenes), generation(run.GetGeneration())
    {
    }

    // Adds this combination's messages to the findings; returns the positions it collected.
    std::unordered_set<std::size_t> Run(std::size_t combinationIndex,
                                        std::map<std::string, ReplacementFinding>& findings)
    {
        std::unordered_set<std::size_t> collected;
        for (const std::vector<std::size_t>& group : BuildOrganGroups())
        {
            std::vector<ReceptorAttachment> attachments;
            for (const CollectedReceptor& receptor : CollectReceptors(group))
            {
                // Receptors without any clash are recorded too: the caller needs to know where all
                // receptors of a finding were present, not just where they clashed.
                collected.insert(receptor.position);
                const ReceptorAttachmentKey key = KeyOf(receptor);
                auto found = std::find_if(attachments.begin(), attachments.end(),
                                          [&](const ReceptorAttachment& a) { return a.key == key; });
                // New attachments go to the end, so the list keeps the order of first appearance,
                // which AddFindings reads as the order of setting. Inserting can move the storage,
                // hence the iterator is taken anew.
                if (found == attachments.end())
                    found = attachments.insert(attachments.end(), ReceptorAttachment{key, {}});
                found->receptors.push_back(receptor);
            }
            AddFindings(attachments, combinationIndex, findings);
        }
        return collected;
    }

private:
    // The cast is unchecked. It holds because CollectReceptors admits only positions flagged in
    // receptorGenes.
    const ReceptorGene& ReceptorAt(std::size_t position) const
    {
        return static_cast<const ReceptorGene&>(*run.GetGenome()->GetGene(position));
    }

    std::vector<std::vector<std::size_t>> BuildOrganGroups() const
    {
        const Genome* genome = run.GetGenome();
        // The first group exists from the start for genes that stand before any organ gene, so
        // back() is valid. A receptor, an expressed organ gene and another receptor give the
        // groups {0} and {2}.
        std::vector<std::vector<std::size_t>> groups(1);
        bool organExpressed = true;
        for (std::size_t p = 0; p < genome->GetGeneCount(); ++p)
        {
            const Gene& gene = *genome->GetGene(p);
            const bool expressed = IsExpressedIn(gene, combination, generation);
            if (IsOrganGene(gene))
            {
                // DNA2 starts an organ at every organ gene and skips an organ its creature lacks;
                // DNA3 leaves the genes of an absent organ in the organ before it.
                if (generation == 2)
                {
                    // The group is opened even for an organ that is not expressed; organExpressed
                    // then keeps it empty until the next organ gene.
                    groups.emplace_back();
                    organExpressed = expressed;
                }
                else if (expressed)
                    groups.emplace_back();
                continue;
            }
            // Only biochemistry genes take part in an organ's receptors.
            if (organExpressed && expressed && gene.GetType() == GeneCategory::Biochemistry)
                groups.back().push_back(p);
        }
        return groups;
    }

    // Orders receptors by stage first and genome position second: one at position 9 in stage 0
    // comes before one at position 4 in stage 1.
    std::vector<CollectedReceptor> CollectReceptors(const std::vector<std::size_t>& group)
    {
        const Genome* genome = run.GetGenome();
        for (std::vector<std::size_t>& stage : byStage)
            stage.clear();
        for (const std::size_t p : group)
        {
            const int stage = GetEffectiveSwitchOnStage(*genome->GetGene(p), generation);
            // Without this test a gene that does not switch on would index past the end of
            // byStage.
            if (stage < LifeStageCount)
                byStage[static_cast<std::size_t>(stage)].push_back(p);
        }
        std::vector<CollectedReceptor> receptors;
        // Counts reactions over all stages, since the limit is for the whole organ.
        int reactionsSeen = 0;
        for (int stage = 0; stage < LifeStageCount; ++stage)
        {
            // Starts anew with each stage, so a receptor is not tied to a reaction from an earlier
            // one.
            std::int32_t currentReaction = -1;
            for (const std::size_t p : byStage[static_cast<std::size_t>(stage)])
            {
                const Gene& gene = *genome->GetGene(p);
                // Comparing the subtype alone is enough, because BuildOrganGroups lets in only
                // biochemistry genes.
                if (generation == 3 && gene.GetSubtype() == GetGeneTypeInfo<ReactionGene>().subtype)
                {
                    // Leaves only the loop over this stage: its remaining genes are dropped,
                    // receptors included, while later stages are still visited.
                    if (reactionsSeen == MaximumReactions)
                        break;
                    ++reactionsSeen;
                    currentReaction = static_cast<std::int32_t>(p);
                }
                else if (gene.GetSubtype() == GetGeneTypeInfo<ReceptorGene>().subtype && receptorGenes[p] &&
                         receptors.size() < MaximumReceptors)
                    receptors.push_back({p, stage, generation == 3 ? currentReaction : -1});
            }
        }
        return receptors;
    }

    // Two current-organ receptors at the same locus share an attachment if both have tissue 1, but
    // not if one has tissue 2. For reaction receptors of generation 3 the tissue is ignored and
    // the reaction takes its place.
    ReceptorAttachmentKey KeyOf(const CollectedReceptor& collected) const
    {
        const ReceptorGene& receptor = ReceptorAt(collected.position);
        const int organ = receptor.GetOrgan();
        if (generation == 3 && organ == CurrentReaction)
            return {organ, -1, collected.reactionPosition, receptor.GetLocus()};
        return {organ, receptor.GetTissue(), -1, receptor.GetLocus()};
    }

    // The value the attachment sets, or empty for one that takes no part in the check.
    std::string TargetName(const ReceptorAttachmentKey& key)
    {
        // The locus is left out of the name, so loci 0 and 1 on the reaction at position 12 count
        // as setting the same rate.
        if (key.organ == CurrentReaction && generation == 3)
            return key.reactionPosition < 0 ? ""
                                            : "the rate of reaction #" + std::to_string(key.reactionPosition);
        // Here the tissue is left out instead; a locus beyond the name table takes no part.
        if (key.organ == CurrentOrgan)
            return static_cast<std::size_t>(key.locus) < organLoci.size()
                       ? "Current Organ > " + organLoci[static_cast<std::size_t>(key.locus)]
                       : "";
        if (key.organ != BrainOrgan || generation != 2)
            return "";
        const std::vector<LobeEntry>& lobes = run.GetLobeEntries(combination);
        // Also keeps the modulo below from dividing by zero.
        if (lobes.empty())
            return "";
        // The tissue wraps around the lobe list: with 10 lobes, tissues 2 and 12 both mean entry 2
        // and so share a target.
        const LobeEntry& lobe = lobes[static_cast<std::size_t>(key.tissue) % lobes.size()];
        // Loci from 19 on need a matching ostrand: locus 21 takes part only if the lobe has at
        // least three.
        if (key.locus >= FirstBrainCellLocus && key.locus - FirstBrainCellLocus >= lobe.ostrandCount)
            return "";
        if (static_cast<std::size_t>(key.locus) >= brainLoci.size())
            return "";
        return std::string("Brain > ") + (lobe.lobeGene ? "lobe #" : "default lobe #") +
               std::to_string(lobe.lobeNumber) + " > " + brainLoci[static_cast<std::size_t>(key.locus)];
    }

    void AddFindings(const std::vector<ReceptorAttachment>& attachments, std::size_t combinationIndex,
                     std::map<std::string, ReplacementFinding>& findings)
    {
        // Target name -> the attachments that set it, names in order of first appearance.
        std::vector<std::pair<std::string, std::vector<const ReceptorAttachment*>>> targets;
        for (const ReceptorAttachment& attachment : attachments)
        {
            std::string name = TargetName(attachment.key);
            if (name.empty())
                continue;
            auto found =
                std::find_if(targets.begin(), targets.end(), [&](const auto& t) { return t.first == name; });
            if (found == targets.end())
                found = targets.insert(targets.end(), {std::move(name), {}});
            // The pointers stay valid because the attachment list no longer grows at this point.
            found->second.push_back(&attachment);
        }
        for (const auto& [name, setters] : targets)
        {
            // A lone attachment replaces nothing, however many receptors it holds.
            if (setters.size() < 2)
                continue;
            // The first setter can speak for all, as reaction, organ and brain targets have names
            // that begin differently. The field named is the one that kept the keys apart.
            const bool byLocus = setters.front()->key.organ == CurrentReaction;
            const std::string field = byLocus ? "Locus" : "Tissue";
            std::string joined;
            std::vector<std::size_t> positions;
            for (const ReceptorAttachment* attachment : setters)
            {
                const std::vector<std::size_t> own = PositionsOf(*attachment);
                if (!joined.empty())
                    joined += ", then ";
                joined += FormatGeneNumberList(own) + " (" + field + " " +
                          std::to_string(byLocus ? attachment->key.locus : attachment->key.tissue) + ")";
                positions.insert(positions.end(), own.begin(), own.end());
            }
            // Attachments appear in stage order, so the front has the earliest first receptor and
            // the back the latest. Stages 0 and 2 add a "from" part naming stage 2; equal stages
            // add nothing.
            const int firstStage = setters.front()->receptors.front().stage;
            const int lastStage = setters.back()->receptors.front().stage;
            const std::string stagePart =
                firstStage < lastStage ? "from " + GetLifeStageName(generation, lastStage) + ", " : "";
            // Begins in lower case so that the caller can put a qualifier in front of it.
            const std::string message = "receptors " + joined + ", set " + name +
                                        " in this organ. Different '" + field +
                                        "' values give them separate attachments, which don't average. Each "
                                        "attachment sets the value in turn, so " +
                                        stagePart + "only the result of " +
                                        FormatGeneNumberList(PositionsOf(*setters.back())) + " is used.";
            // The text is the key: the same clash in another combination finds this entry and only
            // adds its index, while other receptors or another order give a different text and an
            // entry of their own.
            ReplacementFinding& finding = findings[message];
            finding.positions = std::move(positions);
            finding.combinations.push_back(combinationIndex);
        }
    }

    ValidationRun& run;
    ExpressionCombination combination;
    const std::vector<std::string>& organLoci;
    const std::vector<std::string>& brainLoci;
    // Which positions hold a ReceptorGene.
    const std::vector<bool>& receptorGenes;
    int generation;
    // The organ's biochemistry genes by the stage at which they take part, in genome order; kept
    // from organ to organ so that its buffers are reused.
    std::array<std::vector<std::size_t>, LifeStageCount> byStage;
};

} // namespace

// Builds a run of its own for a caller that has only a genome; the overload below does the work.
ValidationIssueList CheckReceptorAttachments(const Genome* genome)
{
    ValidationRun run(ValidationContext{genome});
    return CheckReceptorAttachments(run);
}

ValidationIssueList CheckReceptorAttachments(ValidationRun& run)
{
    ValidationIssueList issues;
    const int generation = run.GetGeneration();
    // The passes tell only generations 2 and 3 apart, so others must not reach them.
    if (generation != 2 && generation != 3)
        return issues;
    const Genome* genome = run.GetGenome();
    const GameVersion* version = genome->GetGameVersion();
    const std::vector<std::string> organLoci = GetLocusNames(CurrentOrgan, 0, LocusKind::Receptor, version);
    // Brain targets are named only in generation 2, so generation 3 leaves the list empty.
    const std::vector<std::string> brainLoci =
        generation == 2 ? GetLocusNames(BrainOrgan, 0, LocusKind::Receptor, version)
                        : std::vector<std::string>{};

    const std::vector<ExpressionCombination>& combinations = run.GetCombinations();
    // Worked out once per gene here, so that the casts are not repeated for each combination.
    std::vector<bool> receptorGenes(genome->GetGeneCount());
    for (std::size_t p = 0; p < genome->GetGeneCount(); ++p)
        receptorGenes[p] = dynamic_cast<const ReceptorGene*>(genome->GetGene(p)) != nullptr;
    // An ordered map, so findings come out sorted by message text.
    std::map<std::string, ReplacementFinding> findings;
    // Entry c belongs to combination c.
    std::vector<std::unordered_set<std::size_t>> collected;
    for (std::size_t c = 0; c < combinations.size(); ++c)
        collected.push_back(
            CombinationPass(run, combinations[c], organLoci, brainLoci, receptorGenes).Run(c, findings));

    for (const auto& [message, finding] : findings)
    {
        const std::vector<std::size_t>& involved = finding.positions;
        // Counts the combinations in which every receptor of the finding was collected, with or
        // without the clash.
        const auto complete =
            std::count_if(collected.begin(), collected.end(),
                          [&](const std::unordered_set<std::size_t>& positions)
                          {
                              return std::all_of(involved.begin(), involved.end(),
                                                 [&](std::size_t p) { return positions.contains(p); });
                          });
        std::string description;
        // True if some combination has all these receptors but not this finding. Present in two
        // and reported in one, it gets a qualifier; receptors present only in males and clashing
        // there give one and one, so the plain text is used.
        if (finding.combinations.size() < static_cast<std::size_t>(complete))
        {
            // In generation 2 the first reporting combination decides which sex is named.
            const bool male = combinations[finding.combinations.front()].sex == 1;
            description = (generation == 3 ? "For some sexes or Variants, "
                           : male          ? "In males, "
                                           : "In females, ") +
                          message;
        }
        else
        {
            description = message;
            // Turns the leading "receptors" into "Receptors", as nothing stands before it here.
            description[0] = 'R';
        }
        // Each receptor gets the same text, so the finding can be reached from any gene involved.
        for (const std::size_t p : finding.positions)
            AddWarning(issues, "Receptors Replace Each Other", description, genome->GetGene(p));
    }
    return issues;
}
