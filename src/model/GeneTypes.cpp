/*
 * Answers two questions about a gene's header bytes: which row describes a type and subtype pair,
 * and what its category is called. The rows are constant, and the first lookup builds an index
 * over them that later lookups share.
 */
#include "model/GeneTypes.h"

#include <array>

#include "model/GameTables.h"

namespace
{

// Type and subtype double as array indexes in FindGeneTypeInfo, so a row needs a type below 4 and
// a subtype below 9.
constexpr std::array<GeneTypeInfo, 19> GeneTypeTable{{
    {0, 0, "BrainLobeGene", "Lobe", "Brain Lobe", 1},
    {0, 1, "BrainOrganGene", "Organ", "Brain Organ", 2},
    {0, 2, "BrainTractGene", "Tract", "Brain Tract", 3},
    {1, 0, "ReceptorGene", "Receptor", "Receptor", 1},
    {1, 1, "EmitterGene", "Emitter", "Emitter", 1},
    {1, 2, "ReactionGene", "Reaction", "Reaction", 1},
    {1, 3, "HalfLivesGene", "Half-Lives", "Half Lives", 1},
    {1, 4, "InitialConcentrationGene", "Initial Concentration", "Initial Concentration", 1},
    {1, 5, "NeuroEmitterGene", "Neuro Emitter", "Neuro Emitter", 3},
    {2, 0, "StimulusGene", "Stimulus", "Stimulus", 1},
    {2, 1, "GenusGene", "Genus", "Genus", 1},
    {2, 2, "AppearanceGene", "Appearance", "Appearance", 1},
    {2, 3, "PoseGene", "Pose", "Pose", 1},
    {2, 4, "GaitGene", "Gait", "Gait", 1},
    {2, 5, "InstinctGene", "Instinct", "Instinct", 1},
    {2, 6, "PigmentGene", "Pigment", "Pigment", 1},
    {2, 7, "PigmentBleedGene", "Pigment Bleed", "Pigment Bleed", 2},
    {2, 8, "FacialExpressionGene", "Facial Expression", "Facial Expression", 3},
    {3, 0, "OrganGene", "Organ", "Organ", 2},
}};

} // namespace

const GeneTypeInfo* FindGeneTypeInfo(std::uint8_t type, std::uint8_t subtype)
{
    // Asked for every gene read, so the table is indexed by the pair.
    constexpr std::size_t MaxSubtypes = 9;
    static const auto byPair = []
    {
        // Starts as nulls, which remain for pairs without a row, such as (0, 3).
        std::array<std::array<const GeneTypeInfo*, MaxSubtypes>, 4> index{};
        for (const GeneTypeInfo& info : GeneTypeTable)
            index[info.type][info.subtype] = &info;
        return index;
    }();
    // The bounds are tested before indexing: (3, 0) finds the organ row, while (4, 0) and (0, 9)
    // give null.
    return type < byPair.size() && subtype < MaxSubtypes ? byPair[type][subtype] : nullptr;
}

std::string_view GetGeneCategoryName(std::uint8_t type)
{
    return type < GeneTypeNames.size() ? GeneTypeNames[type] : std::string_view("Unknown");
}
