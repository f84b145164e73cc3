#pragma once

#include "registry/GeneFieldDefinition.h"

// Makes the definition's setter take only values that the gene's DNA holds in the gene's
// generation (DNA3 for a gene without one): the value is set on a copy of the gene, the copy is
// written as that generation's DNA and read back, and the gene takes the value only when it
// reads back as the copy held it and the read finds no value out of range that the gene itself
// read without. Otherwise the setter raises FieldValueRefused, naming what the DNA holds or what
// the value would become, and the gene stays as it was. Fractions within half a DNA step are
// taken as the DNA byte gives them back. A value of the wrong type still raises
// std::bad_any_cast first.
void RefuseValuesTheDnaCannotHold(GeneFieldDefinition& definition);
