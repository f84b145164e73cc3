#pragma once

#include <cstddef>
#include <vector>

#include <wx/string.h>

#include "model/MutationContext.h"
#include "model/MutationRun.h"

class Genome;
class wxWindow;

// What the user chose in the mutation dialog.
struct MutationChoice
{
    MutationParameters parameters;
    bool startFromSavedGenome = false;
};

// The mutation dialog, the engine's runs and the preview, as the Mutate command drives them; tests
// put in their own to repeat runs.
class GenomeMutator
{
public:
    enum class PreviewChoice
    {
        Accept = 0,
        TryAgain = 1,
        Cancel = 2,
    };

    virtual ~GenomeMutator() = default;
    // The parameter dialog; false unless the user asked for a mutation.
    virtual bool AskParameters(wxWindow* parent, const Genome& genome,
                               const std::vector<std::size_t>& selectedGenes, bool preferSelectedGenes,
                               bool offerSavedGenome, const wxString& documentPath, MutationChoice& choice);
    // One run from the prepared genome into an empty one.
    virtual MutationResult Run(const MutationContext& context, const MutationParameters& parameters,
                               Genome& mutated);
    virtual PreviewChoice Preview(wxWindow* parent, const MutationResult& run, std::size_t selectedGeneCount);
};

GenomeMutator& GetGenomeMutator();
// Not owned; null brings the built-in one back.
void SetGenomeMutatorForTesting(GenomeMutator* mutator);
