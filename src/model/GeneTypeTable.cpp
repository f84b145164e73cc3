// What GeneTypes.h declares, answered from the table of gene types, which knows every gene class:
// it sits above the classes, which know only the declarations.
#include "model/GeneTypes.h"

#include <array>
#include <cstdlib>

#include "model/GameTables.h"
#include "model/genes/AppearanceGene.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/BrainOrganGene.h"
#include "model/genes/BrainTractGene.h"
#include "model/genes/EmitterGene.h"
#include "model/genes/FacialExpressionGene.h"
#include "model/genes/GaitGene.h"
#include "model/genes/GenusGene.h"
#include "model/genes/HalfLivesGene.h"
#include "model/genes/InitialConcentrationGene.h"
#include "model/genes/InstinctGene.h"
#include "model/genes/NeuroEmitterGene.h"
#include "model/genes/OrganGene.h"
#include "model/genes/PigmentBleedGene.h"
#include "model/genes/PigmentGene.h"
#include "model/genes/PoseGene.h"
#include "model/genes/ReactionGene.h"
#include "model/genes/ReceptorGene.h"
#include "model/genes/StimulusGene.h"

namespace
{

// Each instantiation has its own address, which serves twice: GeneTypeInfo::make calls it to
// create a gene, and FindRowMadeBy compares it to tell which class a row belongs to.
template <typename GeneClass> std::unique_ptr<Gene> Make()
{
    return std::make_unique<GeneClass>();
}

using namespace GeneCategory;

// Columns: type, subtype, class name, short name, display name, header defaults key, subtype
// name, dialog name, first generation, maker.
// clang-format off
constexpr std::array<GeneTypeInfo, 19> GeneTypeTable{{
    {Brain, 0, "BrainLobeGene", "Lobe", "Brain Lobe", "Lobe", "Lobe", "Brain Lobe", 1, Make<BrainLobeGene>},
    {Brain, 1, "BrainOrganGene", "Organ", "Brain Organ", "BrainOrgan", "Brain Organ", "Brain Organ", 2, Make<BrainOrganGene>},
    {Brain, 2, "BrainTractGene", "Tract", "Brain Tract", "Tract", "Brain Tract", "Brain Tract", 3, Make<BrainTractGene>},
    {Biochemistry, 0, "ReceptorGene", "Receptor", "Receptor", "Receptor", "Chemical Receptor", "Receptor", 1, Make<ReceptorGene>},
    {Biochemistry, 1, "EmitterGene", "Emitter", "Emitter", "Emitter", "Chemical Emitter", "Emitter", 1, Make<EmitterGene>},
    {Biochemistry, 2, "ReactionGene", "Reaction", "Reaction", "Reaction", "Chemical Reaction", "Reaction", 1, Make<ReactionGene>},
    {Biochemistry, 3, "HalfLivesGene", "Half-Lives", "Half Lives", "Halflives", "Chemical Half-Lives", "Half-Lives", 1, Make<HalfLivesGene>},
    {Biochemistry, 4, "InitialConcentrationGene", "Initial Concentration", "Initial Concentration", "InitialConcentration", "Chemical Initial Concentration", "Initial Concentration", 1, Make<InitialConcentrationGene>},
    {Biochemistry, 5, "NeuroEmitterGene", "Neuro Emitter", "Neuro Emitter", "Neuroemitter", "NeuroEmitter", "Neuro-Emitter", 3, Make<NeuroEmitterGene>},
    {Creature, 0, "StimulusGene", "Stimulus", "Stimulus", "Stimulus", "Stimulus", "Stimulus", 1, Make<StimulusGene>},
    {Creature, 1, "GenusGene", "Genus", "Genus", "Genus", "Genus", "Genus", 1, Make<GenusGene>},
    {Creature, 2, "AppearanceGene", "Appearance", "Appearance", "Appearance", "Appearance", "Appearance", 1, Make<AppearanceGene>},
    {Creature, 3, "PoseGene", "Pose", "Pose", "Pose", "Pose", "Pose", 1, Make<PoseGene>},
    {Creature, 4, "GaitGene", "Gait", "Gait", "Gait", "Gait", "Gait", 1, Make<GaitGene>},
    {Creature, 5, "InstinctGene", "Instinct", "Instinct", "Instinct", "Instinct", "Instinct", 1, Make<InstinctGene>},
    {Creature, 6, "PigmentGene", "Pigment", "Pigment", "Pigment", "Pigment", "Pigment", 1, Make<PigmentGene>},
    {Creature, 7, "PigmentBleedGene", "Pigment Bleed", "Pigment Bleed", "PigmentBleed", "Pigment Bleed", "Pigment Bleed", 2, Make<PigmentBleedGene>},
    {Creature, 8, "FacialExpressionGene", "Facial Expression", "Facial Expression", "FacialExpression", "Facial Expression", "Facial Expression", 3, Make<FacialExpressionGene>},
    {Organ, 0, "OrganGene", "Organ", "Organ", "Organ", "Organ", "Organ", 2, Make<OrganGene>},
}};
// clang-format on

const GeneTypeInfo& FindRowMadeBy(std::unique_ptr<Gene> (*make)())
{
    // A linear search is enough here, since GetGeneTypeInfo keeps the result and so searches once
    // per class.
    for (const GeneTypeInfo& info : GeneTypeTable)
        if (info.make == make)
            return info;
    // Reached only when no row names this maker. The function returns a reference, so it has no
    // null to answer with, and the program ends instead.
    std::abort();
}

} // namespace

std::span<const GeneTypeInfo> GetGeneTypeTable()
{
    // The span views the constant table itself, so it and the rows in it stay valid for the whole
    // run.
    return GeneTypeTable;
}

const GeneTypeInfo* FindGeneTypeInfo(std::uint8_t type, std::uint8_t subtype)
{
    // Asked for every gene read, so the table is indexed by the pair.
    constexpr std::size_t MaxSubtypes = 9;
    // Built on the first call and then only read. Initialisation of a function's static is
    // thread-safe, so genomes read on several threads can share it. The pointers lead into the
    // constant table and never go stale.
    static const auto byPair = []
    {
        // The braces set each entry to null, and a pair without a row keeps that null. Type 3 has
        // only subtype 0, so entries 1 to 8 of its line stay null.
        std::array<std::array<const GeneTypeInfo*, MaxSubtypes>, 4> index{};
        // The indexing is unchecked: a new row needs a type below 4 and a subtype below 9, or both
        // array sizes must grow with it. The largest subtype now is 8, the facial expression row.
        for (const GeneTypeInfo& info : GeneTypeTable)
            index[info.type][info.subtype] = &info;
        return index;
    }();
    // Both bytes can be as large as 255, so they are tested before they index. The pair (2, 8)
    // gives a row, (0, 3) lies inside the index but gives null, and (4, 0) is stopped by the test.
    return type < byPair.size() && subtype < MaxSubtypes ? byPair[type][subtype] : nullptr;
}

// Other source files see only the declaration, so the body is compiled here for the classes
// instantiated below. A class that is used with it but not listed there fails at link time.
template <typename GeneClass> const GeneTypeInfo& GetGeneTypeInfo()
{
    // Each class finds its row by its maker, so the pair is written in the table alone.
    static const GeneTypeInfo& row = FindRowMadeBy(Make<GeneClass>);
    // Each instantiation has its own static, so every class keeps a reference to its own row after
    // the first call.
    return row;
}

// One instantiation for each row of the table, in the table's order. A new gene class needs a row
// above and a line here.
template const GeneTypeInfo& GetGeneTypeInfo<BrainLobeGene>();
template const GeneTypeInfo& GetGeneTypeInfo<BrainOrganGene>();
template const GeneTypeInfo& GetGeneTypeInfo<BrainTractGene>();
template const GeneTypeInfo& GetGeneTypeInfo<ReceptorGene>();
template const GeneTypeInfo& GetGeneTypeInfo<EmitterGene>();
template const GeneTypeInfo& GetGeneTypeInfo<ReactionGene>();
template const GeneTypeInfo& GetGeneTypeInfo<HalfLivesGene>();
template const GeneTypeInfo& GetGeneTypeInfo<InitialConcentrationGene>();
template const GeneTypeInfo& GetGeneTypeInfo<NeuroEmitterGene>();
template const GeneTypeInfo& GetGeneTypeInfo<StimulusGene>();
template const GeneTypeInfo& GetGeneTypeInfo<GenusGene>();
template const GeneTypeInfo& GetGeneTypeInfo<AppearanceGene>();
template const GeneTypeInfo& GetGeneTypeInfo<PoseGene>();
template const GeneTypeInfo& GetGeneTypeInfo<GaitGene>();
template const GeneTypeInfo& GetGeneTypeInfo<InstinctGene>();
template const GeneTypeInfo& GetGeneTypeInfo<PigmentGene>();
template const GeneTypeInfo& GetGeneTypeInfo<PigmentBleedGene>();
template const GeneTypeInfo& GetGeneTypeInfo<FacialExpressionGene>();
template const GeneTypeInfo& GetGeneTypeInfo<OrganGene>();

bool IsOrganMemberGene(std::uint8_t type, std::uint8_t subtype)
{
    // Relies on receptor, emitter and reaction holding biochemistry subtypes 0, 1 and 2, with
    // reaction the last of them. So (1, 2) is a member and (1, 3), the half-lives gene, is not. A
    // type inserted before the reaction row would become a member too.
    return type == GeneCategory::Biochemistry && subtype <= GetGeneTypeInfo<ReactionGene>().subtype;
}

std::string_view GetGeneCategoryName(std::uint8_t type)
{
    // Type 3 is the last category, so a byte such as 4 from an unknown gene gets the fallback
    // instead of reading past the names.
    return type < GeneTypeNames.size() ? GeneTypeNames[type] : std::string_view("Unknown");
}
