#pragma once

#include <memory>

class Gene;

// A new gene of the class a (type, subtype) pair makes, with that class's defaults and the pair
// in its header; null for a pair that has no class. Only the low 8 bits of each argument count.
std::unique_ptr<Gene> CreateGene(int type, int subtype);

// The default makers of the creature genes, with their class defaults. Only the gait and instinct
// makers set the header pair; the others leave it at 0 for their callers to set.
std::unique_ptr<Gene> MakeStimulusGene();
std::unique_ptr<Gene> MakeGenusGene();
std::unique_ptr<Gene> MakeAppearanceGene();
std::unique_ptr<Gene> MakeGaitGene();
std::unique_ptr<Gene> MakeInstinctGene();
std::unique_ptr<Gene> MakePigmentGene();
std::unique_ptr<Gene> MakePigmentBleedGene();
std::unique_ptr<Gene> MakeFacialExpressionGene();
