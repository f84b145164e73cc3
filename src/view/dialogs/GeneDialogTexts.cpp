/*
 * Puts together the titles, questions and messages shown around the gene dialogs. The functions
 * work only from their arguments and keep no state. FormatDialogTitle has the most cases: a window
 * number may lead any title, a batch title ends early, and a title for one gene falls back to the
 * type word when it has nothing else to show.
 */
#include "view/dialogs/GeneDialogTexts.h"

#include "model/Gene.h"
#include "model/GeneTypes.h"

const char* const MissingFieldCaption = "Gene Field Unavailable";

std::string FormatDialogTitle(const DialogTitleParts& parts, const std::string& typeWord)
{
    std::string title;
    // A window number of 0 or less adds no prefix.
    if (parts.windowNumber > 0)
        title += "[" + std::to_string(parts.windowNumber) + "] ";
    if (parts.batchGeneCount > 0)
    {
        title += "Batch Edit " + std::to_string(parts.batchGeneCount) + " Genes";
        if (!parts.geneTypeLabel.empty())
            title += " - " + parts.geneTypeLabel;
        return title;
    }
    // Remembers where the gene's own part begins, so that the check at the end can disregard the
    // window prefix.
    const std::size_t prefixLength = title.size();
    if (parts.isNewGene)
        title += "NEW - ";
    // The position is printed as given, unlike in FormatBatchGeneList, which adds 1.
    if (parts.genePosition != DialogTitleParts::NoPosition)
        title += "(#" + std::to_string(parts.genePosition) + ") ";
    title += parts.geneName;
    if (!parts.geneTypeLabel.empty())
        title += " (" + parts.geneTypeLabel + ")";
    // This view points into title and is valid only until title changes, so it is compared before
    // typeWord is appended.
    const std::string_view ownPart = std::string_view(title).substr(prefixLength);
    // A new gene without position, name or label in window 2 has "[2] NEW - " so far; its own part
    // is just "NEW - ", so typeWord completes it.
    if (title.empty() || (parts.isNewGene && ownPart == "NEW - "))
        title += typeWord;
    return title;
}

std::string FormatBatchBannerTitle(std::size_t geneCount)
{
    return "Batch Editing " + std::to_string(geneCount) + " Genes";
}

std::string FormatBatchGeneList(const std::vector<std::size_t>& positions)
{
    constexpr std::size_t Shown = 20;
    std::string text = "Editing genes: ";
    for (std::size_t index = 0; index < positions.size() && index < Shown; ++index)
    {
        if (index > 0)
            text += ", ";
        // Positions count from 0 and are shown from 1, so 0 and 4 read "1, 5".
        text += std::to_string(positions[index] + 1);
    }
    // With 25 positions the first 20 are listed, followed by ", ... (5 more)"; with exactly 20
    // nothing is added.
    if (positions.size() > Shown)
        text += ", ... (" + std::to_string(positions.size() - Shown) + " more)";
    return text;
}

std::string FormatOpenEditorsQuestion(std::size_t openEditors)
{
    // The shared middle and end keep both forms alike; only the count and "that window" or "those
    // windows" differ.
    const std::string tail = " Starting the batch edit will close ";
    const std::string end = " and discard any edits you haven't applied with OK.\n\nStart the batch edit?";
    if (openEditors == 1)
        return "One of the selected genes has an editor open." + tail + "that window" + end;
    return std::to_string(openEditors) + " of the selected genes have editors open." + tail +
           "those windows" + end;
}

std::string FormatGeneHelpTitle(const std::string& typeName, const std::string& versionShortName)
{
    return typeName + " Help (" + versionShortName + ")";
}

std::string FormatMissingFieldMessage(const std::string& fieldKey, const std::string& geneClassName)
{
    return "Brannock could not display '" + fieldKey + "' because its field definition is missing for '" +
           geneClassName + "'.";
}

std::string FormatEditorNotAvailable(const Gene& gene)
{
    const GeneTypeInfo* info = FindGeneTypeInfo(gene.GetType(), gene.GetSubtype());
    // A type and subtype without a table entry have no dialog name to show, hence the general
    // sentence.
    if (!info)
        return "There is no editor for this gene type.";
    return "The " + std::string(info->dialogName) + " editor is not available yet.";
}
