#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analysis/GeneExpression.h"
#include "analysis/ValidationIssue.h"

class EmitterGene;
class InitialConcentrationGene;
class ReactionGene;
class ReceptorGene;
class ValidationRun;

// A reaction proportion of 0 or above 16 is outside what the engines use.
void CheckReactionProportion(const std::string& name, std::uint8_t value, ReactionGene& reaction,
                             ValidationIssueList& issues);

// The biochemistry checks of one validation run: values that the engines accept but that make a gene
// do nothing. Whether a "Current Reaction" receptor finds its reaction, and a reaction its receptor,
// is answered per kind of creature from position lists built on first use, so each answer costs a
// binary search rather than a walk over the organ's genes.
class BiochemistryChecks
{
public:
    explicit BiochemistryChecks(ValidationRun& run);

    // Receptors and emitters on the current organ: a locus the organ lacks.
    void CheckCurrentOrganLocus(ReceptorGene& receptor, ValidationIssueList& issues);
    void CheckCurrentOrganLocus(EmitterGene& emitter, ValidationIssueList& issues);
    // A "Current Reaction" receptor with no reaction of its stage above it in its organ.
    void CheckReceptorWithoutReaction(ReceptorGene& receptor, ValidationIssueList& issues);
    // The four proportions, then the rate.
    void CheckReaction(ReactionGene& reaction, ValidationIssueList& issues);
    // DNA2 Initial Concentration genes that switch on after Embryo.
    void CheckUnusedInitialConcentration(InitialConcentrationGene& gene, ValidationIssueList& issues);
    // Kinds of creature in which no Half-Lives gene acts from Embryo on.
    void CheckHalfLivesAtBirth(ValidationIssueList& issues);

private:
    // Positions, ascending, of the genes that end or answer the searches in one kind of creature.
    struct Positions
    {
        // Organ genes (3, 0).
        std::vector<std::int32_t> organs;
        // Genes with the reaction header (1, 2), by effective stage.
        std::array<std::vector<std::int32_t>, LifeStageCount> reactionHeaders;
        // Reaction genes and "Current Reaction" receptor genes, by effective stage; true for a receptor.
        std::array<std::vector<std::pair<std::int32_t, bool>>, LifeStageCount> rateTakers;
    };

    // A gene that can end or answer a search, with what it is; the same in every kind of creature.
    struct SearchGene
    {
        std::int32_t position;
        bool organ;
        bool reactionHeader;
        // A reaction gene or a "Current Reaction" receptor gene, and which of the two.
        bool takesRate;
        bool receptor;
    };

    const std::vector<SearchGene>& GetSearchGenes();
    const Positions& GetPositions(const ExpressionCombination& combination);
    bool HasReactionAbove(std::int32_t position, int stage, const ExpressionCombination& combination);
    bool HasRateReceptorBelow(std::int32_t position, int stage, const ExpressionCombination& combination);
    void CheckReactionRate(ReactionGene& reaction, ValidationIssueList& issues);

    ValidationRun& run;
    // How many loci the current organ has for receptors and for emitters.
    std::size_t organReceptorLoci;
    std::size_t organEmitterLoci;
    std::optional<std::vector<SearchGene>> searchGenes;
    std::map<std::size_t, Positions> positions;
};
