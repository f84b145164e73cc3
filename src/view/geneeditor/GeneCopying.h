#pragma once

#include <cstddef>
#include <string>
#include <vector>

class Genome;

// Copies of the genes at the positions, in the order the rows show them.

// Fills the gene clipboard, marked as a cut when asCut; the genome and the history stay as they are.
void CopyGenes(const Genome* genome, const std::vector<std::size_t>& positions, bool asCut = false);

// Each gene's details text as the list places and names it, with a line of 60 hyphens between two.
std::string FormatGenesAsText(const Genome& genome, const std::vector<std::size_t>& positions);
// Puts that text on the system clipboard; the gene clipboard is not touched.
void CopyGenesAsText(const Genome* genome, const std::vector<std::size_t>& positions);
