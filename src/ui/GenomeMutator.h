#pragma once

#include <cstddef>
#include <string>
#include <vector>

class Genome;
class wxWindow;

// What the user chose in the mutation dialog, as far as the window needs it.
struct MutationChoice
{
    bool startFromSavedGenome = false;
    // Genes the preview counts as selected.
    std::size_t selectedGeneCount = 0;
};

struct MutationRun
{
    int totalMutations = 0;
    // Not empty when the run failed.
    std::string error;
};

// The mutation engine with its parameter and preview dialogs, as the Mutate command drives them.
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
                               bool offerSavedGenome, MutationChoice& choice) = 0;
    // Readies the engine for runs on the genome; an error text when it cannot be mutated.
    virtual std::string Prepare(const Genome& source) = 0;
    // One run from the prepared genome into an empty one.
    virtual MutationRun Run(Genome& mutated) = 0;
    virtual PreviewChoice Preview(wxWindow* parent, const MutationRun& run,
                                  std::size_t selectedGeneCount) = 0;
};

GenomeMutator& GetGenomeMutator();
// Not owned; null brings the built-in one back.
void SetGenomeMutatorForTesting(GenomeMutator* mutator);
