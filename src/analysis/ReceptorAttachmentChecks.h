#pragma once

#include "analysis/ValidationIssue.h"

class ValidationRun;

// Receptors of one organ that set the same value through different attachments: the engine averages
// the receptors of one attachment, but each attachment sets the value in turn, so only the last one
// counts. Judged for every kind of creature of a DNA2 or DNA3 genome; one warning per receptor of
// each finding. Empty for DNA1, for a genome without a game version and for no genome.
ValidationIssueList CheckReceptorAttachments(const Genome* genome);
ValidationIssueList CheckReceptorAttachments(ValidationRun& run);
