#pragma once

class Genome;
class PageHost;
class GenomeSession;
class wxCommandEvent;

// Tools > Mutate Genome: mutates the genome as breeding does, from the edited or the saved
// genome, with a preview of every run, and records the accepted run as one undoable step.
class MutationCommand
{
public:
    // Binds the menu item on the host's frame.
    MutationCommand(PageHost& host, const GenomeSession& session);

    // preferSelectedGenes starts the dialog on the gene list's selection.
    void MutateGenome(bool preferSelectedGenes);

private:
    void OnMutate(wxCommandEvent& event);
    void ApplyMutation(const Genome& source, const Genome& mutated, int totalMutations);

    PageHost& host;
    const GenomeSession& session;
};
