#pragma once

#include "analysis/ValidationIssue.h"

// Judges a genome the way the engines will read it and returns every finding, the checks always in
// one fixed order, so that one genome always gives the same list. Only reads the genome; a null
// genome gives the single error "No genome loaded".
ValidationIssueList ValidateGenome(const ValidationContext& context);
