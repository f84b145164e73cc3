#pragma once

#include <string>
#include <vector>

class Gene;
class Genome;

// What one user action would break or need: genes to bring along, message lines in the order
// found, and the genes whose references break. A report with all three lists empty has nothing to
// ask. The genes stay owned by their genomes.
struct DependencyReport
{
    // Paste: genes of the source genome; export: genes outside the selection; in dependency order.
    std::vector<Gene*> genesToAdd;
    std::vector<std::string> messages;
    // Delete: genes whose references break; integrity: genes with unsatisfied references.
    std::vector<Gene*> affectedGenes;
};

// Genes about to be pasted (possibly copies, matched to the source by unique number): the source
// genes they need that the target lacks, and the references that neither genome satisfies.
DependencyReport CheckPasteDependencies(const std::vector<Gene*>& genes, const Genome* sourceGenome,
                                        const Genome* targetGenome);
// Genes about to be deleted: the remaining genes that refer to them, or whose DNA1/DNA2 lobe
// numbers would name another lobe afterwards.
DependencyReport CheckLobeRenumbering(const std::vector<Gene*>& genes, const Genome* genome);
// The affected genes of CheckLobeRenumbering alone, without its message lines: all a question
// before a deletion needs.
std::vector<Gene*> FindGenesBrokenByDeletion(const std::vector<Gene*>& genes, const Genome* genome);
// A selection about to be saved on its own: the genes outside it that it depends on.
DependencyReport CheckExportCompleteness(const std::vector<Gene*>& genes, const Genome* genome);
// The whole genome: the genes with references that nothing satisfies, or the success line.
DependencyReport CheckGenomeIntegrity(const Genome* genome);

// The integrity check's line when every reference is satisfied.
extern const char* const GenomeIntegrityPassedMessage;
