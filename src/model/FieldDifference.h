#pragma once

#include <string>

// One row of a field-by-field comparison of two genes.
struct FieldDifference
{
    std::string fieldName;
    // The value text of the gene the comparison was called on.
    std::string leftValue;
    // The value text of the other gene.
    std::string rightValue;
    // Set when the two texts differ: values that differ but read the same do not count.
    bool differs = false;
    // The field exists in the game version of only one of the two genes.
    bool onlyInOneVersion = false;
};
