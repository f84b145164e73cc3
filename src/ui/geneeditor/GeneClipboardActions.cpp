/*
 * Cuts genes out of a genome: the Genus guard and the dependency question come first, and the
 * clipboard and the history are touched only after both have let the cut through.
 */
#include "ui/geneeditor/GeneClipboardActions.h"

#include "analysis/DependencyReport.h"
#include "model/Genome.h"
#include "ui/Prompt.h"
#include "ui/geneeditor/GeneOperations.h"
#include "undo/CommandHistory.h"
#include "view/geneeditor/GeneCopying.h"
#include "view/geneeditor/GeneEditRules.h"

bool CutGenesAsked(Genome* genome, CommandHistory& history, std::vector<std::size_t> positions,
                   wxWindow* page)
{
    if (!genome || positions.empty())
        return false;
    if (!PassesGenusGuard(*genome, positions, page))
        return false;
    const std::vector<Gene*> genes = GenesAtPositions(*genome, positions);
    if (genes.empty())
        return false;
    if (const std::vector<Gene*> affectedGenes = FindGenesBrokenByDeletion(genes, genome);
        !affectedGenes.empty())
    {
        PromptMessage question;
        question.parent = page;
        question.caption = "Cut Genes - Dependency Warning";
        question.text = wxString::FromUTF8(FormatDependencyWarning(affectedGenes));
        question.icon = PromptIcon::Warning;
        question.buttons = PromptButtons::YesNo;
        question.noIsDefault = true;
        if (GetPrompt().ShowMessage(question) != PromptAnswer::Yes)
            return false;
    }

    // The copy finds its genes by position, so it has to run while they are still in the genome.
    // The deletion below also takes the positions by move, which leaves the vector unfit for
    // further use.
    CopyGenes(genome, positions, true);
    return history.Execute(MakeGeneDeletion(*genome, std::move(positions), "Cut Genes"));
}
