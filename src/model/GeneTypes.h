#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

class Gene;
class AppearanceGene;
class BrainLobeGene;
class BrainOrganGene;
class BrainTractGene;
class EmitterGene;
class FacialExpressionGene;
class GaitGene;
class GenusGene;
class HalfLivesGene;
class InitialConcentrationGene;
class InstinctGene;
class NeuroEmitterGene;
class OrganGene;
class PigmentBleedGene;
class PigmentGene;
class PoseGene;
class ReactionGene;
class ReceptorGene;
class StimulusGene;

// The gene categories, the type byte of a gene header.
namespace GeneCategory
{
constexpr std::uint8_t Brain = 0;
constexpr std::uint8_t Biochemistry = 1;
constexpr std::uint8_t Creature = 2;
constexpr std::uint8_t Organ = 3;
} // namespace GeneCategory

// One of the nineteen gene classes a (type, subtype) pair makes. Everything that names or makes
// a gene class by its pair reads it from this row.
struct GeneTypeInfo
{
    std::uint8_t type;
    std::uint8_t subtype;
    // Also the class key of the gene field registry.
    std::string_view className;
    std::string_view shortName;
    // Also the key of the gene's colour in the preferences.
    std::string_view displayName;
    // The key of the class's own header defaults in the preferences.
    std::string_view headerDefaultsKey;
    // The subtype's name in the games' own vocabulary.
    std::string_view subtypeName;
    // The word of the gene's dialog title and of its edit's description.
    std::string_view dialogName;
    // The first DNA generation whose genomes have this pair.
    std::int32_t firstGeneration;
    // A new gene of the class with its defaults.
    std::unique_ptr<Gene> (*make)();

    bool Matches(std::uint8_t geneType, std::uint8_t geneSubtype) const
    {
        return geneType == type && geneSubtype == subtype;
    }
};

// Every row, ordered by type and then subtype.
std::span<const GeneTypeInfo> GetGeneTypeTable();

// Null for a pair that has no gene class.
const GeneTypeInfo* FindGeneTypeInfo(std::uint8_t type, std::uint8_t subtype);

// The row of a gene class; only the nineteen classes of the table have one.
template <typename GeneClass> const GeneTypeInfo& GetGeneTypeInfo();

// Receptors, emitters and reactions: the genes that belong to the organ gene before them.
bool IsOrganMemberGene(std::uint8_t type, std::uint8_t subtype);

// "Brain", "Biochemistry", "Creature" or "Organ" for types 0 to 3, else "Unknown".
std::string_view GetGeneCategoryName(std::uint8_t type);
