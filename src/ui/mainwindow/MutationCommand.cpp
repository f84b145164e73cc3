/*
 * Runs a mutation from the parameter dialog to an undoable change of the open genome. MutateGenome
 * picks the source, either the edited genome or a fresh copy read from disk, prepares it once,
 * then repeats run and preview until the user accepts or stops. Each run writes to a genome of its
 * own, so the document stays unchanged until ApplyMutation hands a before and an after state to
 * the history. Failures on the way are reported and end the command without a change.
 */
#include "ui/mainwindow/MutationCommand.h"

#include <memory>
#include <optional>

#include "model/Genome.h"
#include "ui/GenomeFileKinds.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/dialogs/BrainDialogManager.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/mainwindow/MenuCommandIds.h"
#include "ui/mutation/GenomeMutator.h"
#include "ui/pages/GeneEditorPanel.h"
#include "undo/CommandHistory.h"
#include "undo/commands/MutateGenomeCommand.h"
#include "view/GenomeSession.h"
#include "view/pages/PanelLayout.h"

MutationCommand::MutationCommand(PageHost& host, const GenomeSession& session) : host(host), session(session)
{
    // The binding stores this object's address, so the object must stay alive and in place for as
    // long as the frame can send the command.
    host.GetFrame()->Bind(wxEVT_MENU, &MutationCommand::OnMutate, this, IdToolsMutate);
}

void MutationCommand::OnMutate(wxCommandEvent&)
{
    MutateGenome(false);
}

void MutationCommand::MutateGenome(bool preferSelectedGenes)
{
    Genome* genome = host.GetDocument().GetGenome();
    if (!genome)
    {
        ShowMessageBox(nullptr, "No Genome Loaded", "Please open a genome first", PromptIcon::Information);
        return;
    }
    wxWindow* frame = host.GetFrame();
    const bool offerSavedGenome = session.OffersSavedGenome();
    // The cast gives null if there is no such page or it is of another type; the selection is then
    // treated as empty.
    const auto* list = dynamic_cast<const GeneEditorPanel*>(host.GetPage(PanelKind::GeneEditor));
    const std::vector<std::size_t> selected =
        list ? list->GetSelectedGeneIndices() : std::vector<std::size_t>();
    GenomeMutator& mutator = GetGenomeMutator();
    MutationChoice choice;
    // A wish to start on the selection is dropped when nothing is selected. A false result ends
    // the command before anything is read or mutated.
    if (!mutator.AskParameters(frame, *genome, selected, preferSelectedGenes && !selected.empty(),
                               offerSavedGenome, host.GetDocument().GetFilePath(), choice))
        return;

    // Declared outside the block because source refers to this genome through all runs and into
    // ApplyMutation. It stays null when the edited genome is the source.
    std::unique_ptr<Genome> saved;
    if (offerSavedGenome && choice.startFromSavedGenome)
    {
        saved = std::make_unique<Genome>();
        // A value in the optional is the failure; an empty one means the file was read.
        if (const std::optional<ReadProblem> problem = session.ReadSavedGenome(*saved))
        {
            ShowMessageBox(nullptr, "Error",
                           "Failed to reload genome from disk:\n" + wxString::FromUTF8(problem->text) +
                               FromEightBitText(problem->readerDetail),
                           PromptIcon::Error);
            return;
        }
        // ApplyMutation takes captions and rule notes from the source, so the saved genome needs
        // its own loaded before it can serve as one.
        session.LoadCaptionsInto(*saved);
    }
    const Genome& source = saved ? *saved : *genome;
    // Prepared once outside the loop: every retry starts from the same unmutated source, not from
    // the previous result.
    const MutationContext context = PrepareMutationContext(source);
    if (!context.error.empty())
    {
        ShowMessageBox(frame, "Mutate Genome",
                       "Brannock could not prepare the genome for mutation.\n\n" +
                           wxString::FromUTF8(context.error),
                       PromptIcon::Error);
        return;
    }
    const std::size_t selectedGeneCount = context.CountSelectedGenes(choice.parameters);
    while (true)
    {
        // A new genome for each round, so nothing from a rejected run carries over into the next.
        Genome mutated;
        const MutationResult run = mutator.Run(context, choice.parameters, mutated);
        if (!run.error.empty())
        {
            ShowMessageBox(frame, "Mutate Genome", wxString::FromUTF8(run.error), PromptIcon::Error);
            return;
        }
        const GenomeMutator::PreviewChoice answer = mutator.Preview(frame, run, selectedGeneCount);
        // Trying again keeps the chosen parameters and does not reopen the parameter dialog. Any
        // answer other than this and Accept leaves without applying the run.
        if (answer == GenomeMutator::PreviewChoice::TryAgain)
            continue;
        if (answer == GenomeMutator::PreviewChoice::Accept)
            ApplyMutation(source, mutated, run.totalMutations);
        return;
    }
}

void MutationCommand::ApplyMutation(const Genome& source, const Genome& mutated, int totalMutations)
{
    // The genome being replaced, which differs from source when the run started from disk. The
    // before state must come from here: if the edited genome has 905 genes and the saved one 900,
    // before still holds the 905.
    Genome* genome = host.GetDocument().GetGenome();
    // Gene and brain dialogs are closed first, so none of them is open on the old genes while the
    // command runs.
    host.GetGeneDialogs()->CloseAll();
    host.GetBrainDialogs()->CloseAll();
    GenomeState before;
    GenomeState after;
    for (std::size_t position = 0; position < genome->GetGeneCount(); ++position)
        before.genes.push_back(genome->GetGene(position)->Clone());
    for (std::size_t position = 0; position < mutated.GetGeneCount(); ++position)
        after.genes.push_back(mutated.GetGene(position)->Clone());
    before.captions = genome->GetAnnotations();
    before.ruleNotes = genome->GetRuleNotes();
    // Captions and rule notes come from the source, while genes and genetic errors come from the
    // mutated result.
    after.captions = source.GetAnnotations();
    after.ruleNotes = source.GetRuleNotes();
    before.geneticErrors = genome->GetGeneticErrors();
    after.geneticErrors = mutated.GetGeneticErrors();
    // The states are moved, so the command takes over the clones; neither state may be used here
    // afterwards.
    host.GetDocument().history->Execute(
        std::make_unique<MutateGenomeCommand>(genome, std::move(before), std::move(after), totalMutations));
}
