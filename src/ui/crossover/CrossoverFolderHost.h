#pragma once

#include <memory>

#include <wx/string.h>

#include "analysis/crossover/CrossoverOffspring.h"
#include "analysis/crossover/CrossoverStrand.h"

// What the folder check dialog asks of the crossover window it checks for.
class CrossoverFolderHost
{
public:
    virtual Crossover::SimulationOptions CurrentSimulationOptions() const = 0;
    // This genome for a starting folder check: a copy of its strand and its title; false when it
    // cannot be checked. Runs a pending check first.
    virtual bool GetFolderCheckInput(std::shared_ptr<const Crossover::Strand>& strand, wxString& name) = 0;
    virtual void SetPartnerFile(const wxString& path, bool openFlag) = 0;

protected:
    ~CrossoverFolderHost() = default;
};
