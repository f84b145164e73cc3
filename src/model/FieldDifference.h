#pragma once

#include <string>
#include <utility>

// Stand-in until the gene comparison is built: one row of a field-by-field comparison.
struct FieldDifference
{
    // A changed row: differs follows the two texts, so values whose texts come out equal do not differ.
    FieldDifference(std::string name, std::string left, std::string right)
        : fieldName(std::move(name)), leftValue(std::move(left)), rightValue(std::move(right)),
          differs(leftValue != rightValue)
    {
    }
    // An unchanged row shows one text on both sides.
    FieldDifference(std::string name, const std::string& value)
        : fieldName(std::move(name)), leftValue(value), rightValue(value)
    {
    }

    std::string fieldName;
    std::string leftValue;
    std::string rightValue;
    bool differs = false;
    bool onlyInOneVersion = false;
};
