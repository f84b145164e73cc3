#pragma once

#include <cstddef>
#include <vector>

#include "utils/Bytes.h"

class Genome;

// The DNA the writer makes of a genome, with the offset of every gene's marker in it.
struct ChromosomeImage
{
    ByteVector bytes;
    std::vector<std::size_t> geneStarts;
};

// The gene starts are where reading the image back begins each gene, so a gene body that happens
// to spell the marker adds none. Empty bytes when the genome cannot be written.
ChromosomeImage SerializeChromosome(const Genome& genome);
