#pragma once

#include <string>
#include <utility>
#include <vector>

#include "registry/GeneFieldDefinition.h"

// (field key, label) of a field one batch edit can write to several genes.
using FieldChoice = std::pair<std::string, std::string>;

// The fields a batch edit may offer, in the order given: header and location fields, read-only
// ones, composite values and fields without both accessors are left out; when onlyKeys is not
// empty only those keys stay. The extras go in front, unfiltered.
std::vector<FieldChoice> SelectableFields(const std::vector<GeneFieldDefinition>& definitions,
                                          const std::vector<FieldChoice>& extras,
                                          const std::vector<std::string>& onlyKeys);

// The definitions of the class for the generation, or all of them for a generation of 0 or less.
std::vector<GeneFieldDefinition> FieldDefinitionsFor(const std::string& className, int generation);

// Columns of the grid that shows count boxes with at most maxColumns columns.
int FieldGridColumns(int maxColumns, int count);
