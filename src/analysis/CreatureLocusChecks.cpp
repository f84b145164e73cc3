/*
 * Checks a receptor or emitter attached to the creature itself rather than to an organ or the
 * brain. Each public check first asks FindLocusNames whether the tissue and locus exist for the
 * genome's game version, and stops after its warning if they don't. What follows depends on tissue
 * and generation: ageing and special gait rules for receptors, unset loci and death signals for
 * emitters. The gait rules ask GaitDefinitions whether the genome's Gait genes cover each sex in
 * which the receptor is expressed. Findings go to the caller's list as warnings.
 */
#include "analysis/CreatureLocusChecks.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "analysis/ValidationRun.h"
#include "model/GameTables.h"
#include "model/Genome.h"
#include "model/LocusNames.h"
#include "model/genes/EmitterGene.h"
#include "model/genes/GaitGene.h"
#include "model/genes/ReceptorGene.h"

namespace
{

constexpr std::uint8_t CreatureOrgan = 1;
constexpr unsigned SomaticTissue = 0;
constexpr unsigned ImmuneTissue = 3;
constexpr unsigned SensorimotorTissue = 4;
// Gait numbers are the locus minus 8, so this locus is special gait 1.
constexpr unsigned FirstSpecialGaitLocus = 9;
// Only DNA1 needs this bound: there a gait also depends on the next one, and gait 7 has no next
// one to look for.
constexpr int LastDna1SpecialGait = 7;
constexpr std::uint8_t ClearSourceFlag = 1;
constexpr std::uint8_t InvertInputFlag = 4;
// The sensorimotor emitter loci that C3/DS never sets.
constexpr std::array<unsigned, 8> DeprecatedEmitterLoci{2, 3, 4, 6, 7, 8, 12, 13};

std::string GaitName(int gait)
{
    return "Special gait " + std::to_string(gait);
}

bool AppliesToSex(const Gene& gene, std::uint8_t sex)
{
    // Sex 0 is female. A gene with neither flag applies to both sexes, and so does one with both
    // flags, because the flag of the asked sex is then set. A gene marked MaleOnly alone fails for
    // sex 0.
    const std::uint8_t flags = gene.GetFlags() & (GeneFlags::MaleOnly | GeneFlags::FemaleOnly);
    return flags == 0 || (flags & (sex == 0 ? GeneFlags::FemaleOnly : GeneFlags::MaleOnly)) != 0;
}

// The Gait genes that define the gait for the sex: they apply to it and switch on, and in DNA2 are
// not carried. A first pose of 0 leaves the gait without a usable gene for the Ostrand Edition.
class GaitDefinitions
{
public:
    // Keeps a reference to the run's own list, so the run must outlive this object. The rules
    // below create it as a local for that reason.
    GaitDefinitions(ValidationRun& run) : gaits(run.GetGaitGenes()), generation(run.GetGeneration()) {}

    // With needsFirstPose set, a gene whose first pose is 0 no longer counts. A gait that fails
    // with true but passes with false is therefore defined only by such empty genes. The DNA2 rule
    // uses this pair of calls to choose its text.
    bool Defines(int gait, std::uint8_t sex, bool needsFirstPose) const
    {
        return std::any_of(
            gaits.begin(), gaits.end(),
            [&](const GaitGene* gene)
            {
                return gene->GetGaitNumber() == gait && AppliesToSex(*gene, sex) && gene->GetSwitchOn() < 7 &&
                       (generation != 2 || (gene->GetFlags() & GeneFlags::DoNotExpress) == 0) &&
                       (!needsFirstPose || gene->GetPose(1) != 0);
            });
    }

private:
    const std::vector<const GaitGene*>& gaits;
    int generation;
};

void AddGaitIssue(ReceptorGene& receptor, std::string description, ValidationIssueList& issues)
{
    AddWarning(issues, "Gait Receptor Without Gait", std::move(description), &receptor);
}

// Asks for a usable gene for each combination and adds at most one warning for all that lack it.
// If the receptor is expressed in both sexes and only females lack the gene, failing is 1 of 2 and
// the text ends in "for one sex".
void ApplyDna2GaitRule(ValidationRun& run, ReceptorGene& receptor, int gait, ValidationIssueList& issues)
{
    const std::vector<ExpressionCombination> combinations = run.GetExpressionCombinations(receptor);
    const GaitDefinitions definitions(run);
    std::size_t failing = 0;
    bool emptyGene = false;
    for (const ExpressionCombination& combination : combinations)
    {
        if (definitions.Defines(gait, combination.sex, true))
            continue;
        ++failing;
        // Reached only for a combination without a usable gene, so a hit here means that a gene
        // exists but its first pose is 0. One such combination is enough to select the empty-gene
        // wording.
        emptyGene = emptyGene || definitions.Defines(gait, combination.sex, false);
    }
    if (failing == 0)
        return;
    AddGaitIssue(
        receptor,
        GaitName(gait) + " has no applicable Gait gene" + (emptyGene ? " with a nonzero first pose" : "") +
            (failing == combinations.size() ? "." : " for one sex.") +
            (emptyGene ? " The original engine accepts an empty gene. The Ostrand Edition won't select this "
                         "gait in those creatures."
                       : " Neither engine selects this gait in those creatures."),
        issues);
}

// In DNA1 the original engine also needs a gene for the next gait, and for that one an empty gene
// is enough. Each combination therefore has two answers, and three of the four outcomes have their
// own message. For gait 3 with a usable gene but no gene for gait 4, the message names gait 4 as
// the missing one.
void ApplyDna1GaitRule(ValidationRun& run, ReceptorGene& receptor, int gait, ValidationIssueList& issues)
{
    const std::vector<ExpressionCombination> combinations = run.GetExpressionCombinations(receptor);
    const GaitDefinitions definitions(run);
    const std::string name = GaitName(gait);
    const std::string next = GaitName(gait + 1);
    // (sex, message) for each sex with a message, in combination order.
    std::vector<std::pair<std::uint8_t, std::string>> messages;
    for (const ExpressionCombination& combination : combinations)
    {
        const bool found = definitions.Defines(gait, combination.sex, true);
        // The last gait passes without a lookup, so the name built for the gait after it doesn't
        // appear in a message.
        const bool successor =
            gait == LastDna1SpecialGait || definitions.Defines(gait + 1, combination.sex, false);
        if (found && successor)
            continue;
        if (successor)
            messages.emplace_back(combination.sex,
                                  name + " has no applicable Gait gene with a nonzero first pose. The "
                                         "original engine can still choose the gait, without a "
                                         "usable walking animation. The Ostrand Edition won't select "
                                         "it.");
        else if (found)
            messages.emplace_back(combination.sex, "No applicable Gait gene defines " + next +
                                                       ", which the original engine needs before it uses " +
                                                       name + ". The Ostrand Edition doesn't need it.");
        else
            messages.emplace_back(combination.sex,
                                  name +
                                      " has no applicable Gait gene with a nonzero first pose, and no "
                                      "applicable Gait gene defines " +
                                      next + ". Neither engine selects this gait.");
    }
    if (messages.empty())
        return;
    // A sex is named only when it matters: one of two combinations has a problem, or the two have
    // different ones. Equal messages for both are merged into one without a prefix. If the
    // receptor has a single combination, there is no other sex to tell apart.
    if (combinations.size() > 1 &&
        (messages.size() == 1 || messages.front().second != messages.back().second))
    {
        std::string description;
        for (const auto& [sex, message] : messages)
        {
            // The line break goes between messages only, so the description neither starts nor
            // ends with one.
            if (!description.empty())
                description += "\n";
            description += (sex == 0 ? "Females: " : "Males: ") + message;
        }
        AddGaitIssue(receptor, std::move(description), issues);
    }
    else
        AddGaitIssue(receptor, messages.front().second, issues);
}

// Here the locus number is also the life stage in which the locus acts. A receptor that switches
// on at stage 3 is too late for locus 2 and gets the warning, while locus 3 passes because equal
// stages are in time.
void ApplyAgeingRule(ValidationRun& run, ReceptorGene& receptor, unsigned locus,
                     const std::vector<std::string>& names, ValidationIssueList& issues)
{
    const int generation = run.GetGeneration();
    if (GetEffectiveSwitchOnStage(receptor, generation) <= static_cast<int>(locus))
        return;
    // Indexing names is within range because FindLocusNames has already compared the locus with
    // the list's size.
    AddWarning(issues, "Late Ageing Receptor",
               "'" + names[locus] + "' acts only while the creature is at " +
                   GetLifeStageName(generation, static_cast<int>(locus)) +
                   ", but this receptor switches on later, at " +
                   GetLifeStageName(generation, receptor.GetSwitchOn()) +
                   ". It can't trigger that age change.",
               &receptor);
}

// The names of the tissue's loci; empty, after a warning, for a tissue or locus the creature lacks.
std::vector<std::string> FindLocusNames(const Genome& genome, Gene& gene, unsigned tissue, unsigned locus,
                                        LocusKind kind, ValidationIssueList& issues)
{
    // One function serves both gene types; the kind selects the category, the ending and the list
    // of names.
    const bool receptor = kind == LocusKind::Receptor;
    const char* category = receptor ? "Unknown Receptor Locus" : "Unknown Emitter Locus";
    const char* ending =
        receptor ? ". This receptor can't control a body value." : ". This emitter can't read a body value.";
    std::vector<std::string> names =
        GetLocusNames(CreatureOrgan, static_cast<int>(tissue), kind, genome.GetGameVersion());
    // An empty list means the tissue doesn't exist, so this is tested first. The locus test below
    // would also fail on it, but would then blame the locus and ask for the name of a tissue that
    // isn't there.
    if (names.empty())
    {
        AddWarning(issues, category, "Creature has no tissue " + std::to_string(tissue) + ending, &gene);
        return names;
    }
    if (locus >= names.size())
    {
        AddWarning(issues, category,
                   "Creature > " + GetTissueName(CreatureOrgan, static_cast<std::uint8_t>(tissue), &genome) +
                       " has no locus " + std::to_string(locus) + ending,
                   &gene);
        // Gives back an empty list although the tissue has names, so that callers need one test
        // for both failures.
        return {};
    }
    return names;
}

} // namespace

void CheckCreatureReceptorLocus(ValidationRun& run, ReceptorGene& receptor, unsigned tissue, unsigned locus,
                                ValidationIssueList& issues)
{
    const int generation = run.GetGeneration();
    const std::vector<std::string> names =
        FindLocusNames(*run.GetGenome(), receptor, tissue, locus, LocusKind::Receptor, issues);
    // The warning has already been added, so this must not report again. Past this point the locus
    // is a valid index into names.
    if (names.empty())
        return;
    // The ageing rule applies in every generation, the gait rules only in DNA1 and DNA2. Locus 9
    // of the sensorimotor tissue is passed on as gait 1. Other tissues and lower sensorimotor loci
    // need no more than the name check.
    if (tissue == SomaticTissue)
        ApplyAgeingRule(run, receptor, locus, names, issues);
    else if (tissue == SensorimotorTissue && locus >= FirstSpecialGaitLocus && generation == 2)
        ApplyDna2GaitRule(run, receptor, static_cast<int>(locus) - 8, issues);
    else if (tissue == SensorimotorTissue && locus >= FirstSpecialGaitLocus && generation == 1)
        ApplyDna1GaitRule(run, receptor, static_cast<int>(locus) - 8, issues);
}

void CheckCreatureEmitterLocus(ValidationRun& run, EmitterGene& emitter, ValidationIssueList& issues)
{
    const int generation = run.GetGeneration();
    const unsigned tissue = emitter.GetTissue();
    const unsigned locus = emitter.GetLocus();
    const std::vector<std::string> names =
        FindLocusNames(*run.GetGenome(), emitter, tissue, locus, LocusKind::Emitter, issues);
    if (names.empty())
        return;
    if (tissue == SensorimotorTissue && generation == 3)
    {
        // The array holds unsigned numbers like the locus, so the search compares values of the
        // same type. Its order has no effect on the result.
        if (std::find(DeprecatedEmitterLoci.begin(), DeprecatedEmitterLoci.end(), locus) !=
            DeprecatedEmitterLoci.end())
            AddWarning(
                issues, "Deprecated Emitter Locus",
                "C3/DS doesn't set '" + names[locus] +
                    "'. This emitter reads a shared placeholder, normally zero. Receptors at unsupported "
                    "attachments can change it.",
                &emitter);
        // Returns whether or not the locus was listed, as the death rule below concerns another
        // tissue.
        return;
    }
    // Emitters that invert their input are left out, since the texts below describe a response to
    // a signal that is set. DNA1 has no such finding either.
    if (tissue != ImmuneTissue || (generation != 2 && generation != 3) ||
        (emitter.GetEmitterFlags() & InvertInputFlag) != 0)
        return;
    const bool clearsSource = (emitter.GetEmitterFlags() & ClearSourceFlag) != 0;
    std::string description = "'" + names[locus] + "'";
    // The generations differ in what the locus reads, a death flag in DNA2 and a chemical signal
    // in DNA3, so the effect of clearing it is also described separately.
    if (generation == 2)
        description +=
            std::string(" reads the death flag. Regular biochemistry stops at death, but loading a dead "
                        "creature runs one emitter check. This can't provide ongoing post-mortem "
                        "chemistry.") +
            (clearsSource ? " This emitter also clears the creature's death flag when it responds." : "");
    else
        description +=
            std::string(" reads the 'Die if non-zero!' signal. A positive value causes death after "
                        "biochemistry updates, unless it is cleared first. This can't provide post-mortem "
                        "chemistry.") +
            (clearsSource ? " This emitter can prevent receptor-triggered death if its organ runs after "
                            "the receptor's."
                          : "");
    AddWarning(issues, "Emitter After Death", description, &emitter);
}
