#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/FieldDifference.h"

class Gene;
class Genome;
struct GeneSnippet;

enum class SnippetCheckStatus : std::int32_t
{
    Matched = 0,
    Changed = 1,
    Missing = 2,
};

struct FieldChange
{
    std::string fieldName;
    std::string snippetValue;
    std::string genomeValue;
};

struct SnippetCheckEntry
{
    SnippetCheckStatus status = SnippetCheckStatus::Missing;
    // Zeros for an empty slot of the snippet.
    std::uint8_t geneType = 0;
    std::uint8_t geneSubtype = 0;
    std::int32_t geneId = 0;
    std::string caption;
    // -1 when no gene of the genome was chosen.
    std::int32_t genomePosition = -1;
    // Only for Changed, and only when fields were compared.
    std::vector<FieldChange> fieldChanges;
};

// Holds no pointers into the genome or the snippet.
struct SnippetCheckResult
{
    std::vector<SnippetCheckEntry> entries;
    std::int32_t matchedCount = 0;
    std::int32_t changedCount = 0;
    std::int32_t missingCount = 0;
    // The snippet names a known version of another generation than the genome's.
    bool versionMismatch = false;
    std::string snippetName;
    std::string snippetGameVersion;
};

// Which genes of the snippet the genome holds unchanged, changed or not at all. A "Generation"
// difference alone does not make a gene changed.
SnippetCheckResult CheckGenomeAgainstSnippet(const Genome& genome, const GeneSnippet& snippet);

// Field by field (without the "Generation" header field) when compareFields is set, else 1 or 0
// by body bytes. The fields go to the list when one is given.
std::int32_t CountSnippetDifferences(const Gene& snippetGene, const Gene& genomeGene, bool compareFields,
                                     std::vector<FieldDifference>* fields = nullptr);
void FillSnippetEntry(SnippetCheckEntry& entry, const Gene& snippetGene, const Gene& genomeGene,
                      std::int32_t genomePosition, bool compareFields);
