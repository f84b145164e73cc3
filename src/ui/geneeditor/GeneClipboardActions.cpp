#include "ui/geneeditor/GeneClipboardActions.h"

#include "analysis/DependencyReport.h"
#include "analysis/FindingText.h"
#include "io/GeneClipboard.h"
#include "model/Gene.h"
#include "model/GeneDetailsText.h"
#include "model/Genome.h"
#include "ui/Prompt.h"
#include "ui/geneeditor/GeneOperations.h"
#include "undo/CommandHistory.h"
#include "undo/EditHost.h"
#include "view/geneeditor/GeneNames.h"

namespace
{

std::vector<std::uint64_t> ClipboardPositions(const std::vector<std::size_t>& positions)
{
    return std::vector<std::uint64_t>(positions.begin(), positions.end());
}

} // namespace

void CopyGenes(const Genome* genome, const std::vector<std::size_t>& positions)
{
    if (!genome || positions.empty())
        return;
    CopyGenesToClipboard(ClipboardPositions(positions), genome, false);
}

bool CutGenesAsked(EditHost& window, CommandHistory& history, std::vector<std::size_t> positions,
                   wxWindow* page)
{
    Genome* genome = window.GetGenome();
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

    CopyGenesToClipboard(ClipboardPositions(positions), genome, true);
    return history.Execute(MakeGeneDeletion(window, std::move(positions), "Cut Genes"));
}

std::string FormatGenesAsText(const Genome& genome, const std::vector<std::size_t>& positions)
{
    static const std::string Separator = "\n" + std::string(60, '-') + "\n\n";
    std::string text;
    bool first = true;
    for (const std::size_t position : positions)
    {
        const Gene* gene = position < genome.GetGeneCount() ? genome.GetGene(position) : nullptr;
        if (!gene)
            continue;
        if (!first)
            text += Separator;
        first = false;
        const GeneTextContext context{&genome, static_cast<std::int32_t>(position),
                                      FormatGeneDisplayName(gene, &genome), GetGeneTypeCategoryName(gene)};
        // DNA bytes that are no UTF-8 (a lobe ID holding 0xE9) would leave the clipboard empty.
        text += EscapeInvalidLines(gene->GetDetailsText(&context));
    }
    return text;
}

void CopyGenesAsText(const Genome* genome, const std::vector<std::size_t>& positions)
{
    if (!genome || positions.empty())
        return;
    PutTextOnSystemClipboard(FormatGenesAsText(*genome, positions));
}
