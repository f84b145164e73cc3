#pragma once

#include <memory>

class Gene;

// A new gene of the class a (type, subtype) pair makes, with that class's defaults and the pair
// in its header; null for a pair that has no class. Only the low 8 bits of each argument count.
std::unique_ptr<Gene> CreateGene(int type, int subtype);

std::unique_ptr<Gene> MakeStimulusGene();
std::unique_ptr<Gene> MakeAppearanceGene();
std::unique_ptr<Gene> MakeGaitGene();
