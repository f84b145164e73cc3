/*
 * Runs the gene edits that may need a question or a refusal first: deleting genes and giving a
 * gene another ID. Each edit checks its input, puts its questions through the shared prompt, and
 * hands a command to ExecutePageCommand, which runs it through the history and turns an exception
 * into a message. A false result covers a declined question, a refusal, an edit that would change
 * nothing and a failed command alike.
 */
#include "ui/geneeditor/GeneOperations.h"

#include <exception>

#include "analysis/DependencyReport.h"
#include "analysis/FindingText.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "ui/SettingsView.h"
#include "undo/CommandHistory.h"
#include "undo/commands/ChangeIDCommand.h"
#include "view/geneeditor/GeneNames.h"

namespace
{
// Gene texts may hold DNA bytes that are no UTF-8, which would empty the whole message.
wxString FromUtf8(const std::string& text)
{
    return wxString::FromUTF8(EscapeInvalidLines(text));
}

} // namespace

bool ExecutePageCommand(CommandHistory& history, std::unique_ptr<Command> command, wxWindow* page)
{
    if (!command)
        return false;
    // Read before the move, because the catch block still needs the description once the command
    // belongs to the history.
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

bool PassesGenusGuard(const Genome& genome, const std::vector<std::size_t>& positions, wxWindow* page)
{
    const std::optional<GenusRefusal> refusal = FindGenusDeletionRefusal(genome, positions);
    // No refusal means the positions may go. Otherwise the refusal brings its own caption and
    // text, and the caller has to stop.
    if (!refusal)
        return true;
    PromptMessage message;
    message.parent = page;
    message.caption = wxString::FromUTF8(refusal->caption);
    message.text = wxString::FromUTF8(refusal->text);
    message.icon = PromptIcon::Warning;
    GetPrompt().ShowMessage(message);
    return false;
}

bool DeleteGenesAsked(Genome* genome, CommandHistory& history, std::vector<std::size_t> positions,
                      bool skipPrompt, wxWindow* page)
{
    if (!genome || positions.empty())
        return false;
    if (!PassesGenusGuard(*genome, positions, page))
        return false;
    const std::vector<Gene*> genes = GenesAtPositions(*genome, positions);
    // Every line the check would report belongs to an affected gene, so the genes tell it all.
    const std::vector<Gene*> affectedGenes = FindGenesBrokenByDeletion(genes, genome);
    const bool nothingBreaks = affectedGenes.empty();

    // skipPrompt drops only the plain question. When a gene would break, the warning appears even
    // with skipPrompt set; without it, one of the three questions below is asked.
    if (!skipPrompt || !nothingBreaks)
    {
        PromptMessage question;
        question.buttons = PromptButtons::YesNo;
        if (!affectedGenes.empty())
        {
            question.caption = "Delete Genes - Dependency Warning";
            question.text = wxString::FromUTF8(FormatDependencyWarning(affectedGenes));
            question.icon = PromptIcon::Warning;
            question.noIsDefault = true;
        }
        else if (positions.size() == 1)
        {
            const std::size_t position = positions.front();
            // The question names the gene, so it needs one that exists. Position 5 in a genome of
            // five genes (0 to 4) ends the call here, with nothing asked.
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
                              MakeGeneDeletion(*genome, std::move(positions), "Delete Multiple Genes"), page);
}

bool ChangeGeneIdAsked(Genome* genome, CommandHistory& history, std::size_t position, std::string_view text,
                       bool renumberCaption, wxWindow* page)
{
    // Empty text counts as no change and returns silently, while text that is present but gives no
    // ID gets the message below.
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
    // Typing the ID the gene already has ends here, so no empty undo step is recorded and no
    // question about duplicates comes up.
    if (gene->GetId() == *id)
        return false;
    for (std::size_t other = 0; other < genome->GetGeneCount(); ++other)
    {
        const Gene* candidate = genome->GetGene(other);
        // A clash needs the same type, subtype and ID in another gene. Giving gene 1.0.5 the ID 7
        // asks when a 1.0.7 exists, but not for a 1.1.7 or a 2.0.7.
        if (other == position || candidate->GetType() != gene->GetType() ||
            candidate->GetSubtype() != gene->GetSubtype() || candidate->GetId() != *id)
            continue;
        PromptMessage question;
        question.parent = page;
        question.caption = "Duplicate ID";
        question.icon = PromptIcon::Warning;
        question.buttons = PromptButtons::YesNo;
        question.noIsDefault = true;
        // The ID is cast to long in both places to match %ld in the format.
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
        // One agreed question is enough: further genes with the same ID are not asked about.
        break;
    }
    // The ID is narrowed to one byte here, where a larger value would wrap (256 would become 0),
    // so its range has to be settled when the text is read.
    return ExecutePageCommand(
        history,
        std::make_unique<ChangeIDCommand>(genome, position, static_cast<std::uint8_t>(*id), renumberCaption),
        page);
}
