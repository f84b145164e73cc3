#pragma once

#include <cstdint>
#include <string>
#include <vector>

class GameVersion;
class Gene;
class Genome;

// The organ view's tree as plain nodes: the genome's receptors, emitters and reactions grouped
// under the nearest organ gene before them ("Body" for those before the first), with counts.
enum class OrganTreeIcon
{
    Organ = 0,
    Emitter = 1,
    Receptor = 2,
    Reaction = 3,
    Information = 4,
};

struct OrganTreeNode
{
    std::string text;
    OrganTreeIcon icon = OrganTreeIcon::Information;
    // The gene behind an organ or gene item; 0 for "Body", headers and summary lines.
    std::uint64_t geneUniqueId = 0;
    bool isOrgan = false;
    std::vector<OrganTreeNode> children;
};

struct OrganTree
{
    std::vector<OrganTreeNode> topLevel; // the groups, then the summary item
    std::size_t genesInOrgans = 0;
    std::size_t groups = 0;
    std::string statusText = "No genome loaded";
};

OrganTree BuildOrganTree(const Genome* genome);

// "[007] - F [Chem = Glucose] Gene 4" and the like; position is the gene's place in the genome.
std::string FormatGeneItemText(const Genome* genome, const Gene& gene, std::size_t position);
std::string FormatReactionTerm(const GameVersion* version, int chemical, int amount);
std::string FormatOrganSummary(std::size_t emitters, std::size_t receptors, std::size_t reactions);
