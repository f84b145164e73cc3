/*
 * Runs the checks on one genome and gathers their findings into one list. ValidateGenome builds
 * one ValidationRun and one BiochemistryChecks, which the checks share; some checks write straight
 * into the list, others return a list that Append moves onto its end. The two gene passes here
 * walk the genome by position, filter by category and dispatch on the gene's type. Receptors and
 * emitters must first pass IsActive, then their organ number decides which locus check they get.
 */
#include "analysis/GenomeValidator.h"

#include "analysis/BiochemistryChecks.h"
#include "analysis/BrainGeneChecks.h"
#include "analysis/BrainLocusChecks.h"
#include "analysis/CreatureLocusChecks.h"
#include "analysis/PoseGaitChecks.h"
#include "analysis/ReceptorAttachmentChecks.h"
#include "analysis/StructureChecks.h"
#include "analysis/ValidationRun.h"
#include "model/Genome.h"
#include "model/genes/EmitterGene.h"
#include "model/genes/GaitGene.h"
#include "model/genes/InitialConcentrationGene.h"
#include "model/genes/PoseGene.h"
#include "model/genes/ReactionGene.h"
#include "model/genes/ReceptorGene.h"

namespace
{

constexpr std::uint8_t BrainOrgan = 0;
constexpr std::uint8_t CreatureOrgan = 1;
constexpr std::uint8_t CurrentOrgan = 2;
constexpr std::uint8_t CurrentReaction = 3;

// The second list is taken by value so that its issues can be moved rather than copied; callers
// pass temporaries.
void Append(ValidationIssueList& issues, ValidationIssueList more)
{
    issues.insert(issues.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// Receptors and emitters are judged only where some creature expresses them in its life.
bool IsActive(ValidationRun& run, const Gene& gene)
{
    const int generation = run.GetGeneration();
    // Generation 0 makes no receptor or emitter active, so their locus checks are skipped
    // altogether.
    if (generation == 0)
        return false;
    // The flag counts from generation 2 on; a generation 1 gene that has it set is still judged.
    if (generation >= 2 && (gene.GetFlags() & GeneFlags::DoNotExpress) != 0)
        return false;
    // Valid stages run from 0 to LifeStageCount - 1, so a larger one means the gene does not
    // switch on during life.
    if (GetEffectiveSwitchOnStage(gene, generation) >= LifeStageCount)
        return false;
    return !run.GetExpressionCombinations(gene).empty();
}

void CheckReceptor(ValidationRun& run, BiochemistryChecks& biochemistry, ReceptorGene& receptor,
                   ValidationIssueList& issues)
{
    if (!IsActive(run, receptor))
        return;
    switch (receptor.GetOrgan())
    {
    case BrainOrgan:
        CheckBrainReceptorLocus(run, receptor, receptor.GetTissue(), receptor.GetLocus(), issues);
        break;
    case CreatureOrgan:
        CheckCreatureReceptorLocus(run, receptor, receptor.GetTissue(), receptor.GetLocus(), issues);
        break;
    case CurrentOrgan:
        biochemistry.CheckCurrentOrganLocus(receptor, issues);
        break;
    case CurrentReaction:
        biochemistry.CheckReceptorWithoutReaction(receptor, issues);
        break;
    // An organ number of 4 or more matches no case and gives no finding here.
    default:
        break;
    }
}

void CheckEmitter(ValidationRun& run, BiochemistryChecks& biochemistry, EmitterGene& emitter,
                  ValidationIssueList& issues)
{
    if (!IsActive(run, emitter))
        return;
    switch (emitter.GetOrgan())
    {
    case BrainOrgan:
        CheckBrainEmitterLocus(run, emitter, issues);
        break;
    case CreatureOrgan:
        CheckCreatureEmitterLocus(run, emitter, issues);
        break;
    case CurrentOrgan:
        biochemistry.CheckCurrentOrganLocus(emitter, issues);
        break;
    // Unlike a receptor, an emitter with organ number 3 ends up here too, since only receptors
    // have a case for CurrentReaction.
    default:
        break;
    }
}

// One pass in genome order, so the findings of different gene types come out interleaved by
// position, not grouped by type.
ValidationIssueList CheckBiochemistryGenes(ValidationRun& run, BiochemistryChecks& biochemistry)
{
    ValidationIssueList issues;
    const Genome* genome = run.GetGenome();
    for (std::size_t p = 0; p < genome->GetGeneCount(); ++p)
    {
        Gene* gene = genome->GetGene(p);
        if (gene->GetType() != GeneCategory::Biochemistry)
            continue;
        // HasTypeOf chooses the branch and the cast confirms the C++ class. A gene that reports
        // the type but is an object of another class is passed over without a finding, and does
        // not fall through to the later branches.
        if (gene->HasTypeOf(GetGeneTypeInfo<ReceptorGene>()))
        {
            if (auto* receptor = dynamic_cast<ReceptorGene*>(gene))
                CheckReceptor(run, biochemistry, *receptor, issues);
        }
        else if (gene->HasTypeOf(GetGeneTypeInfo<EmitterGene>()))
        {
            if (auto* emitter = dynamic_cast<EmitterGene*>(gene))
                CheckEmitter(run, biochemistry, *emitter, issues);
        }
        else if (gene->HasTypeOf(GetGeneTypeInfo<ReactionGene>()))
        {
            if (auto* reaction = dynamic_cast<ReactionGene*>(gene))
                biochemistry.CheckReaction(*reaction, issues);
        }
        else if (gene->HasTypeOf(GetGeneTypeInfo<InitialConcentrationGene>()))
        {
            if (auto* concentration = dynamic_cast<InitialConcentrationGene*>(gene))
                biochemistry.CheckUnusedInitialConcentration(*concentration, issues);
        }
    }
    return issues;
}

// Needs only the genome, not the run: CheckPoseString takes the generation from the gene's own
// game version.
ValidationIssueList CheckCreatureGenes(const Genome& genome)
{
    ValidationIssueList issues;
    for (std::size_t p = 0; p < genome.GetGeneCount(); ++p)
    {
        Gene* gene = genome.GetGene(p);
        if (gene->GetType() != GeneCategory::Creature)
            continue;
        if (gene->HasTypeOf(GetGeneTypeInfo<GaitGene>()))
        {
            if (auto* gait = dynamic_cast<GaitGene*>(gene))
                CheckEmptyGait(*gait, issues);
        }
        else if (gene->HasTypeOf(GetGeneTypeInfo<PoseGene>()))
        {
            if (auto* pose = dynamic_cast<PoseGene*>(gene))
                CheckPoseString(*pose, issues);
        }
    }
    return issues;
}

} // namespace

ValidationIssueList ValidateGenome(const ValidationContext& context)
{
    ValidationIssueList issues;
    // Must come before the run is built, because the genome is dereferenced further down. The
    // issue carries a null gene, as there is none to point at.
    if (!context.genome)
    {
        issues.emplace_back(ValidationSeverity::Error, "General", "No genome loaded", nullptr);
        return issues;
    }
    // Declared before biochemistry, which is built from it; locals are destroyed in reverse order,
    // so the run also outlives it.
    ValidationRun run(context);
    BiochemistryChecks biochemistry(run);
    // Nothing sorts the list afterwards, so moving one of these calls moves its findings in the
    // output.
    CheckDuplicateIds(run, issues);
    CheckDependencies(run, issues);
    Append(issues, CheckBiochemistryGenes(run, biochemistry));
    Append(issues, CheckBrainAndOrganGenes(run));
    CheckRequiredGenes(run, issues);
    biochemistry.CheckHalfLivesAtBirth(issues);
    Append(issues, CheckCreatureGenes(*context.genome));
    Append(issues, CheckReceptorAttachments(run));
    CheckBrainLobeCount(run, issues);
    return issues;
}
