#pragma once

#include <string>
#include <vector>

#include "analysis/DependencyReport.h"

struct ClipboardGeneData;
class Gene;
class Genome;

// The choice the dependency check of a paste offers: the copied genes and the source genes they
// need, each on a line that can be unchecked.
enum class SmartPasteMode
{
    Cancel = 0,
    All = 1,
    Selected = 2,
    WithoutDependencies = 3,
};

struct SmartPasteEntry
{
    // Owned by the clipboard data (copied genes) or its source genome (dependencies).
    Gene* gene = nullptr;
    bool dependency = false;
    bool checked = true;
};

// The copied genes in clipboard order, then the genes to add in the report's order, all checked.
std::vector<SmartPasteEntry> BuildSmartPasteEntries(const ClipboardGeneData& data,
                                                    const DependencyReport& report);

// "[Brain Tract] " and the like, then the gene's one-line summary with its DNA bytes kept valid
// UTF-8; "Unknown Gene" for none.
std::string FormatGeneWithTypeTag(const Gene* gene);
std::string SmartPasteEntryText(const SmartPasteEntry& entry);
std::string SmartPasteSummary(std::size_t copiedCount, const DependencyReport& report);
// The report's messages, its broken genes and the unchecked dependencies.
std::string SmartPasteWarnings(const DependencyReport& report, const std::vector<SmartPasteEntry>& entries);
std::string SmartPasteConfirmation(const DependencyReport& report);

// The genes of the mode's lines, dependencies before the genes that need them.
std::vector<Gene*> GetSmartPasteGenes(SmartPasteMode mode, const std::vector<SmartPasteEntry>& entries,
                                      const Genome* sourceGenome);
