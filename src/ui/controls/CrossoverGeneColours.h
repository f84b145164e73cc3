#pragma once

#include "view/crossover/CrossoverSide.h"

class SettingsView;

// The user's gene colours for the crossover sides, light grey where a type has none, darkened in
// dark mode. Without settings every gene is the grey.
GeneColourLookup CrossoverGeneColours(const SettingsView* settings);
