#pragma once

#include "analysis/ValidationIssue.h"

class EmitterGene;
class ReceptorGene;
class ValidationRun;

// Receptors and emitters on the creature's body, for an expressed gene: loci that do not exist,
// ageing receptors that switch on too late, special gaits without a usable Gait gene (DNA1, DNA2),
// sensorimotor loci the C3/DS engine does not set, and emitters on the death signal. Each appends
// at most one warning.
void CheckCreatureReceptorLocus(ValidationRun& run, ReceptorGene& receptor, unsigned tissue, unsigned locus,
                                ValidationIssueList& issues);
void CheckCreatureEmitterLocus(ValidationRun& run, EmitterGene& emitter, ValidationIssueList& issues);
