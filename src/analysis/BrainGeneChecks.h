#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "analysis/ValidationIssue.h"

class BrainLobeGene;
class BrainTractGene;
class ValidationRun;

// Whether the engine builds the organs, neuro-emitters, tracts, brain organs and lobes as their genes
// describe them, and whether their values are plausible. Issues stand in gene order.
ValidationIssueList CheckBrainAndOrganGenes(const ValidationContext& context);
ValidationIssueList CheckBrainAndOrganGenes(ValidationRun& run);

// The last lobe gene of each lobe ID, in genome order; the lobe a tract end is judged against.
using LastLobeById = std::unordered_map<std::string, const BrainLobeGene*>;
LastLobeById FindLastLobeById(const ValidationContext& context);

// One end of a tract ("source" or "destination") against the last lobe gene with its lobe ID:
// appends an error when the end takes no neuron of that lobe.
void CheckTractEndNeurons(const ValidationContext& context, ValidationIssueList& issues,
                          BrainTractGene& tract, const std::string& endName, const std::string& lobeId,
                          std::uint16_t startNeuron, std::uint16_t endNeuron);
void CheckTractEndNeurons(const LastLobeById& lobes, ValidationIssueList& issues, BrainTractGene& tract,
                          const std::string& endName, const std::string& lobeId, std::uint16_t startNeuron,
                          std::uint16_t endNeuron);
