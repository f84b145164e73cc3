#pragma once

#include "analysis/ValidationIssue.h"

class ValidationRun;

// Checks of the genome as a whole. Each appends its issues to the list in the order it finds them.

// Genes that share type, subtype and ID, as the engine reads them from the saved genome, but stand
// in more than one block of neighbours.
void CheckDuplicateIds(ValidationRun& run, ValidationIssueList& issues);
// References that nothing satisfies, from the genome integrity check.
void CheckDependencies(ValidationRun& run, ValidationIssueList& issues);
// A genome without any Genus gene.
void CheckRequiredGenes(ValidationRun& run, ValidationIssueList& issues);
// DNA2 brains that a sex builds with fewer lobe genes than the engines need.
void CheckBrainLobeCount(ValidationRun& run, ValidationIssueList& issues);
