#pragma once

#include <vector>

#include "analysis/GenomeComparison.h"

// What the comparison window's summary and details pages ask of the window that holds them.
class ComparisonViewHost
{
public:
    // The differences left after the window's hide options, in the result's order.
    virtual const std::vector<GeneDifference>& GetFilteredDifferences() = 0;
    virtual const ComparisonResult& GetResult() const = 0;
    // Opens the selected gene, else the gene at position (when not negative), in one side's genome.
    virtual void OpenInGenome(bool leftSide, int position) = 0;

protected:
    ~ComparisonViewHost() = default;
};
