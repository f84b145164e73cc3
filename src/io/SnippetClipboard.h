#pragma once

#include <vector>

class Gene;
class Genome;
struct ClipboardGeneData;
struct GeneSnippet;

// Copies of the genes into the snippet, with one caption entry and one rule-notes list per gene
// as the genome keeps them.
void TakeGenomeGenes(GeneSnippet& snippet, const Genome& genome, const std::vector<const Gene*>& genes);
// The same from dropped genes, whose texts the collection keeps by gene position.
void TakeClipboardGenes(GeneSnippet& snippet, const ClipboardGeneData& data);
