#include "ui/geneeditor/GeneOperations.h"

#include <algorithm>
#include <exception>

#include "analysis/DependencyReport.h"
#include "analysis/FindingText.h"
#include "model/Gene.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "ui/SettingsView.h"
#include "undo/CommandHistory.h"
#include "undo/EditHost.h"
#include "undo/commands/ChangeIDCommand.h"
#include "undo/commands/DeleteGeneCommand.h"
#include "view/geneeditor/BatchGeneCommand.h"
#include "view/geneeditor/GeneFilterQuery.h"
#include "view/geneeditor/GeneNames.h"

namespace
{
bool IsGenus(const Gene* gene)
{
    return gene && gene->HasTypeOf(GetGeneTypeInfo<GenusGene>());
}

// Gene texts may hold DNA bytes that are no UTF-8, which would empty the whole message.
wxString FromUtf8(const std::string& text)
{
    return wxString::FromUTF8(EscapeInvalidLines(text));
}

constexpr const char* GenusMustRemain =
    "At least one genus gene must remain to define the creature's species.";
} // namespace

bool ExecutePageCommand(CommandHistory& history, std::unique_ptr<Command> command, wxWindow* page)
{
    if (!command)
        return false;
    const std::string description = command->GetDescription();
    try
    {
        return history.Execute(std::move(command));
    }
    catch (const std::exception& error)
    {
        // Both texts are arguments, never the format.
        ShowMessageBox(page, "Error",
                       wxString::Format("%s could not be done, and nothing was changed.\n\n%s",
                                        FromUtf8(description), FromUtf8(error.what())),
                       PromptIcon::Error);
        return false;
    }
}

bool RenumbersGeneIdCaptions(const SettingsView* settings)
{
    return !settings || settings->autoUpdatePastedGeneIDs;
}

const char* const InvalidGeneIdMessage = "Invalid ID. Please enter a number between 0 and 255.";

std::optional<PromptMessage> CheckGenusDeletion(const Genome& genome,
                                                const std::vector<std::size_t>& positions)
{
    const std::size_t allGenus = genome.GetGenesOfClass<GenusGene>().size();
    std::vector<std::size_t> sorted = positions;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    const std::size_t selectedGenus = static_cast<std::size_t>(std::count_if(
        sorted.begin(), sorted.end(),
        [&](std::size_t p) { return p < genome.GetGeneCount() && IsGenus(genome.GetGene(p)); }));

    PromptMessage message;
    message.icon = PromptIcon::Warning;
    if (selectedGenus > 0 && selectedGenus == allGenus)
    {
        message.caption = "Cannot Delete Last Genus Gene";
        message.text = allGenus == 1 ? wxString("Cannot delete the last genus gene. ") + GenusMustRemain
                                     : wxString::Format("Cannot delete all %zu genus genes. ", allGenus) +
                                           GenusMustRemain;
        return message;
    }
    if (genome.GetGeneCount() > 0 && IsGenus(genome.GetGene(0)) &&
        std::binary_search(sorted.begin(), sorted.end(), 0u))
    {
        std::size_t successor = 1;
        while (std::binary_search(sorted.begin(), sorted.end(), successor))
            ++successor;
        if (successor < genome.GetGeneCount() && !IsGenus(genome.GetGene(successor)))
        {
            message.caption = "Cannot Delete First Genus Gene";
            message.text =
                "Cannot delete the Genus gene at the top of the genome unless another Genus gene takes "
                "its place. The engines read the genus from the first gene and write the parents' "
                "monikers into it at conception.";
            return message;
        }
    }
    return std::nullopt;
}

bool PassesGenusGuard(const Genome& genome, const std::vector<std::size_t>& positions, wxWindow* page)
{
    std::optional<PromptMessage> refusal = CheckGenusDeletion(genome, positions);
    if (!refusal)
        return true;
    refusal->parent = page;
    GetPrompt().ShowMessage(*refusal);
    return false;
}

std::vector<Gene*> GenesAtPositions(const Genome& genome, const std::vector<std::size_t>& positions)
{
    std::vector<Gene*> genes;
    for (std::size_t position : positions)
        if (position < genome.GetGeneCount() && genome.GetGene(position))
            genes.push_back(genome.GetGene(position));
    return genes;
}

wxString FormatDependencyWarning(const std::vector<Gene*>& affectedGenes)
{
    constexpr std::size_t Listed = 5;
    wxString text = "WARNING: Deleting the selection will break references from the genes listed below.\n\n";
    for (std::size_t i = 0; i < affectedGenes.size() && i < Listed; ++i)
        text += "- " + FromUtf8(EscapeInvalidText(affectedGenes[i]->GetSummary())) + "\n";
    if (affectedGenes.size() > Listed)
        text += wxString::Format("... and %d more\n", static_cast<int>(affectedGenes.size() - Listed));
    text += "\nDelete the selection anyway?";
    return text;
}

bool DeleteGenesAsked(EditHost& window, CommandHistory& history, std::vector<std::size_t> positions,
                      bool skipPrompt, wxWindow* page)
{
    Genome* genome = window.GetGenome();
    if (!genome || positions.empty())
        return false;
    if (!PassesGenusGuard(*genome, positions, page))
        return false;
    const std::vector<Gene*> genes = GenesAtPositions(*genome, positions);
    // Every line the check would report belongs to an affected gene, so the genes tell it all.
    const std::vector<Gene*> affectedGenes = FindGenesBrokenByDeletion(genes, genome);
    const bool nothingBreaks = affectedGenes.empty();

    if (!skipPrompt || !nothingBreaks)
    {
        PromptMessage question;
        question.buttons = PromptButtons::YesNo;
        if (!affectedGenes.empty())
        {
            question.caption = "Delete Genes - Dependency Warning";
            question.text = FormatDependencyWarning(affectedGenes);
            question.icon = PromptIcon::Warning;
            question.noIsDefault = true;
        }
        else if (positions.size() == 1)
        {
            const std::size_t position = positions.front();
            if (position >= genome->GetGeneCount() || !genome->GetGene(position))
                return false;
            question.caption = "Delete Gene";
            // The caption is an argument, never the format.
            question.text =
                wxString::Format("Delete gene %zu (%s)?", position,
                                 FromUtf8(FormatGeneDisplayName(genome->GetGene(position), genome)));
        }
        else
        {
            question.caption = "Delete Genes";
            question.text = wxString::Format("Delete %zu selected genes?", positions.size());
        }
        if (GetPrompt().ShowMessage(question) != PromptAnswer::Yes)
            return false;
    }

    return ExecutePageCommand(history,
                              MakeGeneDeletion(window, std::move(positions), "Delete Multiple Genes"), page);
}

std::unique_ptr<Command> MakeGeneDeletion(EditHost& window, std::vector<std::size_t> positions,
                                          const std::string& batchDescription)
{
    if (positions.size() == 1)
        return std::make_unique<DeleteGeneCommand>(&window, positions.front(), false);
    std::sort(positions.begin(), positions.end(), std::greater<>());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    auto batch = MakeBatchGeneCommand(batchDescription, &window);
    for (const std::size_t position : positions)
        batch->AddGeneDeletion(position);
    return batch;
}

std::optional<int> ReadGeneIdText(std::string_view text)
{
    long value = 0;
    if (!ReadWholeDecimal(text, value) || value < 0 || value > 255)
        return std::nullopt;
    return static_cast<int>(value);
}

bool ChangeGeneIdAsked(EditHost& window, CommandHistory& history, std::size_t position, std::string_view text,
                       bool renumberCaption, wxWindow* page)
{
    Genome* genome = window.GetGenome();
    if (!genome || position >= genome->GetGeneCount() || text.empty())
        return false;
    const std::optional<int> id = ReadGeneIdText(text);
    if (!id)
    {
        PromptMessage refusal;
        refusal.caption = "Invalid Input";
        refusal.text = InvalidGeneIdMessage;
        refusal.icon = PromptIcon::Error;
        GetPrompt().ShowMessage(refusal);
        return false;
    }
    const Gene* gene = genome->GetGene(position);
    if (gene->GetId() == *id)
        return false;
    for (std::size_t other = 0; other < genome->GetGeneCount(); ++other)
    {
        const Gene* candidate = genome->GetGene(other);
        if (other == position || candidate->GetType() != gene->GetType() ||
            candidate->GetSubtype() != gene->GetSubtype() || candidate->GetId() != *id)
            continue;
        PromptMessage question;
        question.parent = page;
        question.caption = "Duplicate ID";
        question.icon = PromptIcon::Warning;
        question.buttons = PromptButtons::YesNo;
        question.noIsDefault = true;
        question.text = wxString::Format("Gene #%zu (%s) already has ID %ld.\n\nGenes of one type that share "
                                         "an ID share one caption and one "
                                         "set of rule notes, so this gene would show that gene's and lose "
                                         "its own.\n\nWhen creatures breed, "
                                         "the engines line the parents' genomes up by gene type, subtype and "
                                         "ID, so two genes sharing an ID "
                                         "that aren't next to each other can make offspring repeat or lose "
                                         "the genes between them.\n\nGive "
                                         "this gene ID %ld anyway?",
                                         other, FromUtf8(FormatGeneDisplayName(candidate, genome)),
                                         static_cast<long>(*id), static_cast<long>(*id));
        if (GetPrompt().ShowMessage(question) != PromptAnswer::Yes)
            return false;
        break;
    }
    return ExecutePageCommand(
        history,
        std::make_unique<ChangeIDCommand>(&window, position, static_cast<std::uint8_t>(*id), renumberCaption),
        page);
}
