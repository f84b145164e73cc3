#pragma once

#include <string>

#include "model/SVRuleNotesManager.h"

class Gene;

enum class RuleNotesStoring
{
    Unchanged,
    Stored,
    // A new record would not fit: the store already holds its capacity of rule notes.
    StoreFull,
};

// Stores one rule's notes for the gene's type, subtype and id when they differ from the store's;
// a rule without a record and with all 17 texts empty gets no record.
RuleNotesStoring StoreChangedRuleNotes(SVRuleNotesManager& store, const Gene& gene, unsigned ruleIndex,
                                       const SVNoteStruct& notes);

// The per-line comments, one line each so that comment i stands beside instruction i, with
// trailing white space trimmed.
std::string FormatRuleComments(const SVNoteStruct& notes);
