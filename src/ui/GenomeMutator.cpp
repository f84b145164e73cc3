/*
 * Hands out the mutator that the Mutate command drives: the installed one if there is one, else a
 * built-in one that refuses and leaves the genome as it is.
 */
#include "ui/GenomeMutator.h"

#include "ui/Prompt.h"

namespace
{

// Until the mutation engine lands the command says so and runs nothing.
class UnavailableMutator final : public GenomeMutator
{
public:
    bool AskParameters(wxWindow* parent, const Genome&, const std::vector<std::size_t>&, bool, bool,
                       MutationChoice&) override
    {
        PromptMessage message;
        message.parent = parent;
        message.caption = "Mutate Genome";
        message.text = "Mutating genomes is not available in this version.";
        GetPrompt().ShowMessage(message);
        return false;
    }
    std::string Prepare(const Genome&) override
    {
        return "Mutating genomes is not available in this version.";
    }
    // Zero mutations with an error text is how a run reports failure.
    MutationRun Run(Genome&) override { return {0, "Mutating genomes is not available in this version."}; }
    PreviewChoice Preview(wxWindow*, const MutationRun&, std::size_t) override
    {
        return PreviewChoice::Cancel;
    }
};

// A plain pointer that owns nothing, so the installed object must outlive its use here or be
// replaced by null first.
GenomeMutator* installedMutator = nullptr;

} // namespace

GenomeMutator& GetGenomeMutator()
{
    static UnavailableMutator unavailable;
    return installedMutator ? *installedMutator : unavailable;
}

void SetGenomeMutatorForTesting(GenomeMutator* mutator)
{
    installedMutator = mutator;
}
