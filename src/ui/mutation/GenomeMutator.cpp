/*
 * Takes one mutation through three overridable steps: ask for the settings, run the engine into a
 * separate genome, and show the result for an answer. The steps share no state, so the caller
 * carries the choice and the result from one to the next. GetGenomeMutator decides which object
 * does the work.
 */
#include "ui/mutation/GenomeMutator.h"

#include "ui/Prompt.h"
#include "ui/mutation/MutateGenomeDialog.h"
#include "ui/mutation/MutationPreviewDialog.h"

namespace
{

GenomeMutator* installedMutator = nullptr;

} // namespace

bool GenomeMutator::AskParameters(wxWindow* parent, const Genome& genome,
                                  const std::vector<std::size_t>& selectedGenes, bool preferSelectedGenes,
                                  bool offerSavedGenome, const wxString& documentPath, MutationChoice& choice)
{
    MutateGenomeDialog dialog(parent, &genome);
    dialog.SetSelectedGenes(std::vector<std::uint64_t>(selectedGenes.begin(), selectedGenes.end()));
    // PreferSelectedGenes does nothing while the choice is disabled, so the selection has to be
    // set first.
    if (preferSelectedGenes)
        dialog.PreferSelectedGenes();
    dialog.SetSavedFileOption(offerSavedGenome, documentPath);
    // Only the dialog's own Mutate Genome button counts as a yes.
    if (GetPrompt().ShowModalDialog(dialog) != wxID_OK || !dialog.WasAccepted())
        return false;
    // choice is written after both checks, so a cancelled dialog leaves the caller's value as it
    // was.
    choice.parameters = dialog.GetParameters();
    choice.startFromSavedGenome = dialog.StartsFromSavedGenome();
    return true;
}

MutationResult GenomeMutator::Run(const MutationContext& context, const MutationParameters& parameters,
                                  Genome& mutated)
{
    return MutateGenomeBytes(context, parameters, mutated);
}

GenomeMutator::PreviewChoice GenomeMutator::Preview(wxWindow* parent, const MutationResult& run,
                                                    std::size_t selectedGeneCount)
{
    MutationPreviewDialog preview(parent, run, selectedGeneCount);
    // The modal code is ignored because Accept and Try Again both end with wxID_OK; GetChoice
    // tells them apart.
    GetPrompt().ShowModalDialog(preview);
    switch (preview.GetChoice())
    {
    case MutationPreviewDialog::Accept:
        return PreviewChoice::Accept;
    case MutationPreviewDialog::TryAgain:
        return PreviewChoice::TryAgain;
    default:
        return PreviewChoice::Cancel;
    }
}

GenomeMutator& GetGenomeMutator()
{
    static GenomeMutator engine;
    // The installed pointer is checked on each call, so setting it to null returns callers to the
    // static engine.
    return installedMutator ? *installedMutator : engine;
}

void SetGenomeMutatorForTesting(GenomeMutator* mutator)
{
    installedMutator = mutator;
}
