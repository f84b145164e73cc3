/*
 * Supplies the decisions behind creating a gene: which types a game generation offers, which ID is
 * free, and what the new gene's caption, body and header hold. The type entry chosen from the list
 * is later passed to the header writer, where its key finds the preferences for that type. The
 * functions share no state; the caller carries the entry, the ID and the generation from one to
 * the next. The genome is read but not changed here, and adding the finished gene to it is left to
 * the caller.
 */
#include "view/geneeditor/NewGeneChoices.h"

#include <array>
#include <cstdio>

#include "model/GameVersion.h"
#include "model/Gene.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/InstinctGene.h"
#include "model/genes/StimulusGene.h"
#include "view/preferences/GeneHeaderDefaults.h"

namespace
{
// An offered type with the first and last generation that have it, both included: {2, 3} is left
// out for generation 1.
struct OfferedType
{
    NewGeneTypeEntry entry;
    int firstGeneration;
    int lastGeneration;
};

// clang-format off
constexpr std::array<OfferedType, 19> OfferedTypes{{
    {{3, 0, "Organ", "Organ"}, 2, 3},
    {{0, 1, "Brain Organ", "BrainOrgan"}, 2, 3},
    {{0, 0, "Lobe", "Lobe"}, 1, 3},
    {{0, 2, "Tract", "Tract"}, 3, 3},
    {{1, 0, "Receptor", "Receptor"}, 1, 3},
    {{1, 1, "Emitter", "Emitter"}, 1, 3},
    {{1, 5, "Neuroemitter", "Neuroemitter"}, 3, 3},
    {{1, 2, "Reaction", "Reaction"}, 1, 3},
    {{1, 3, "Halflives", "Halflives"}, 1, 3},
    {{1, 4, "Chemical Initial Concentrations", "InitialConcentration"}, 1, 3},
    {{2, 0, "Stimulus", "Stimulus"}, 1, 3},
    {{2, 1, "Genus", "Genus"}, 1, 3},
    {{2, 2, "Appearance", "Appearance"}, 1, 3},
    {{2, 8, "Facial Expression", "FacialExpression"}, 3, 3},
    {{2, 3, "Pose", "Pose"}, 1, 3},
    {{2, 4, "Gait", "Gait"}, 1, 3},
    {{2, 5, "Instinct", "Instinct"}, 1, 3},
    {{2, 6, "Pigment", "Pigment"}, 1, 3},
    {{2, 7, "Pigment Bleed", "PigmentBleed"}, 2, 3},
}};
// clang-format on
} // namespace

std::vector<NewGeneTypeEntry> ListNewGeneTypes(int versionNumber)
{
    // Anything outside 1 to 3, negative numbers included, is treated as generation 3.
    const int generation = versionNumber <= 0 || versionNumber > 3 ? 3 : versionNumber;
    std::vector<NewGeneTypeEntry> entries;
    for (const OfferedType& offered : OfferedTypes)
        if (generation >= offered.firstGeneration && generation <= offered.lastGeneration)
            entries.push_back(offered.entry);
    return entries;
}

std::variant<std::uint8_t, std::string> ChooseNewGeneId(const Genome* genome, std::uint8_t type,
                                                        std::uint8_t subtype,
                                                        const std::set<std::uint8_t>& heldBack)
{
    if (!genome)
        return std::string("No genome available for gene creation.");
    // The limit counts genes of all types, so a full genome is refused even when this type has
    // free IDs.
    if (genome->GetGeneCount() >= MaximumGeneCount)
        return "Reached the limit of " + std::to_string(MaximumGeneCount) + " genes.";
    // One flag per possible ID. Marking both the genome's genes and the held-back IDs first makes
    // duplicates harmless and the search below a single pass.
    std::array<bool, 256> used{};
    for (const Gene* gene : genome->GetGenesByTypeAndSubtype(type, subtype))
        used[gene->GetId()] = true;
    for (std::uint8_t id : heldBack)
        used[id] = true;
    // With 1, 2 and 4 used the answer is 3. The counter is an int because an 8-bit one would wrap
    // from 255 to 0 and the loop could not end. ID 0 is tried last.
    for (int id = 1; id < 256; ++id)
        if (!used[static_cast<std::size_t>(id)])
            return static_cast<std::uint8_t>(id);
    if (!used[0])
        return std::uint8_t{0};
    return std::string(
        "Every ID from 0 to 255 is already used by a gene of this type, so a new one can't have its own ID.");
}

std::string FormatNewGeneCaption(std::uint8_t id, const std::string& answer, std::string_view label)
{
    // An ID has at most three digits, so the text and its closing zero fit.
    char number[8];
    std::snprintf(number, sizeof number, "%03d", static_cast<int>(id));
    return std::string(number) + " " + answer + " - " + std::string(label);
}

void PrepareNewGeneBody(Gene& gene, const GameVersion* version)
{
    const int generation = GetVersionNumberOrLatest(version);
    // Without a version the gene is treated as a later one, whatever number the fallback gives.
    const bool early = version && generation < 3;
    // A lobe of either era ends in this branch; instincts and stimuli are touched just for early
    // versions, and other classes keep their defaults.
    if (auto* lobe = dynamic_cast<BrainLobeGene*>(&gene))
    {
        if (early)
            lobe->SetGameGeneration(generation);
        else
            lobe->tissue = 255;
    }
    else if (auto* instinct = dynamic_cast<InstinctGene*>(&gene); instinct && early)
    {
        instinct->SetReinforcementDrive(0);
    }
    else if (auto* stimulus = dynamic_cast<StimulusGene*>(&gene); stimulus && early)
    {
        for (std::size_t chemical = 0; chemical < 4; ++chemical)
            stimulus->SetChemical(chemical, 0);
    }
}

void WriteNewGeneHeader(Gene& gene, const NewGeneTypeEntry* entry, std::uint8_t id, int generation,
                        const GeneHeaderDefaults& general,
                        const std::map<std::string, GeneHeaderDefaults>& byType)
{
    const std::uint8_t type = entry ? entry->type : 0;
    const std::uint8_t subtype = entry ? entry->subtype : 0;
    const GeneHeaderDefaults* record = &general;
    if (entry)
    {
        // A record kept for the type counts only while its useCustom is set; otherwise the general
        // record stays in force.
        if (const auto found = byType.find(std::string(entry->key));
            found != byType.end() && found->second.useCustom)
            record = &found->second;
    }
    gene.SetType(type);
    gene.SetSubtype(subtype);
    gene.SetSwitchOn(record->switchOn);
    gene.SetGeneration(0);
    gene.SetMutabilityDegree(record->mutabilityWeighting);
    // The remainder keeps the variant within 0 to 8, so a stored 10 becomes 1. Generations before
    // 3 get 0 whatever the preference says.
    gene.SetVariant(generation < 3 ? 0 : static_cast<std::uint8_t>(record->variant % 9));

    std::uint8_t flags = (record->isMutable ? GeneFlags::Mutable : 0) |
                         (record->duplicable ? GeneFlags::Duplicable : 0) |
                         (record->removable ? GeneFlags::Removable : 0);
    // Values other than 1 and 2 set neither flag, leaving the gene to both sexes.
    if (record->sex == 1)
        flags |= GeneFlags::MaleOnly;
    else if (record->sex == 2)
        flags |= GeneFlags::FemaleOnly;
    const bool genus =
        type == GetGeneTypeInfo<GenusGene>().type && subtype == GetGeneTypeInfo<GenusGene>().subtype;
    // Comparing addresses tells which record was chosen, so a Genus gene with its own custom
    // record keeps the flags set there. DoNotExpress is withheld from generation 1.
    if (genus && record == &general)
        flags = 0;
    else if (generation >= 2 && record->doNotExpress)
        flags |= GeneFlags::DoNotExpress;
    gene.SetFlags(flags);
    gene.SetId(id);
}
