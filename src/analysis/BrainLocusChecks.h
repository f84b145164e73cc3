#pragma once

#include <cstddef>
#include <vector>

#include "analysis/GeneExpression.h"
#include "analysis/ValidationIssue.h"

class EmitterGene;
class ReceptorGene;
class ValidationRun;

// The lobes a DNA1/DNA2 tissue number reaches: one entry per combination that builds any lobe,
// in combination order, and how many combinations build none.
struct TissueLobeResolution
{
    std::vector<LobeEntry> entries;
    std::size_t missing = 0;
};

TissueLobeResolution ResolveTissueLobes(ValidationRun& run, int tissue,
                                        const std::vector<ExpressionCombination>& combinations);

// Receptors and emitters on the brain, for an expressed gene: whether every kind of creature builds
// the lobe the tissue names, and whether the locus addresses a cell (DNA1, DNA2) or neuron (DNA3)
// that the stock engine and the Ostrand Edition build. Appends at most two issues.
void CheckBrainReceptorLocus(ValidationRun& run, ReceptorGene& receptor, int tissue, int locus,
                             ValidationIssueList& issues);
void CheckBrainEmitterLocus(ValidationRun& run, EmitterGene& emitter, ValidationIssueList& issues);
