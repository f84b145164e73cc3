#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "analysis/crossover/CrossoverStrand.h"
#include "view/crossover/CrossoverColours.h"

class Genome;

// What the lists, the diagram and the texts call one strand gene.
struct GeneLabel
{
    std::string label;
    // Empty for bytes that are no genome gene of their own.
    std::string typeName;
    RgbColour colour;
    // The genome gene that starts where this strand gene starts; npos when none does.
    std::size_t genomePosition = static_cast<std::size_t>(-1);
};

// One side of a crossover check: this genome or the partner.
struct CrossoverSide
{
    std::string title;
    Crossover::Strand strand;
    // Exactly one per strand gene, in strand order.
    std::vector<GeneLabel> labels;
    std::string path;
    std::string containerName;
    bool openFlag = false;
    std::string digest;
};

// The colour a gene type is drawn in, with the user's colours and the theme applied.
using GeneColourLookup = std::function<RgbColour(const std::string& typeName)>;

inline constexpr RgbColour LeadingBytesColour{150, 150, 150};

// Writes the genome as the game reads it, splits it into the strand and labels every strand gene.
// A strand gene takes its caption and type from the genome gene that starts at the same byte, so
// a body that happens to spell "gene" never shifts the labels. False with the reason in error.
bool BuildCrossoverSide(const Genome& genome, const std::string& title, CrossoverSide& side,
                        std::string& error, const GeneColourLookup& colourOf);

// "Creatures 1", "Creatures 2", "Creatures 3", else "DNA version <n>".
std::string DescribeDnaVersion(int version);
