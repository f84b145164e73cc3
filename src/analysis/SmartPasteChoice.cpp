/*
 * Turns the result of a paste's dependency check into lines to choose from, the texts shown beside
 * them and, finally, the list of genes to paste. BuildSmartPasteEntries makes the lines from the
 * clipboard and the report, and GetSmartPasteGenes later filters those same lines by mode, so the
 * checked flags carry the choice from one to the other. The text functions keep no state: they
 * read the report or the lines anew at each call, so warnings about unchecked dependencies follow
 * the current flags.
 */
#include "analysis/SmartPasteChoice.h"

#include <array>
#include <string_view>

#include "analysis/FindingText.h"
#include "analysis/GeneReferenceResolver.h"
#include "io/GeneClipboardText.h"
#include "model/Gene.h"

// The lines borrow their gene pointers, so the clipboard data and the genes named by the report
// must outlive them.
std::vector<SmartPasteEntry> BuildSmartPasteEntries(const ClipboardGeneData& data,
                                                    const DependencyReport& report)
{
    std::vector<SmartPasteEntry> entries;
    for (const std::unique_ptr<Gene>& gene : data.genes)
        entries.push_back(SmartPasteEntry{gene.get(), false, true});
    for (Gene* gene : report.genesToAdd)
        entries.push_back(SmartPasteEntry{gene, true, true});
    return entries;
}

// The tag is looked up by type first, then by using the subtype as an index, so the order of names
// in each table is significant. For example, type 1 with subtype 3 gives "[Half-lives] ". A
// subtype past the end of its table, or a type above 3, gives the summary without a tag.
std::string FormatGeneWithTypeTag(const Gene* gene)
{
    if (!gene)
        return "Unknown Gene";
    static constexpr std::array<std::string_view, 3> Brain = {"[Brain Lobe] ", "[Brain Organ] ",
                                                              "[Brain Tract] "};
    static constexpr std::array<std::string_view, 6> Biochemistry = {
        "[Receptor] ", "[Emitter] ", "[Reaction] ", "[Half-lives] ", "[Initial Conc] ", "[NeuroEmitter] "};
    static constexpr std::array<std::string_view, 9> Creature = {
        "[Stimulus] ", "[Genus] ",   "[Appearance] ",    "[Pose] ",      "[Gait] ",
        "[Instinct] ", "[Pigment] ", "[Pigment Bleed] ", "[Expression] "};
    const std::size_t subtype = gene->GetSubtype();
    std::string_view tag;
    switch (gene->GetType())
    {
    case 0:
        tag = subtype < Brain.size() ? Brain[subtype] : "";
        break;
    case 1:
        tag = subtype < Biochemistry.size() ? Biochemistry[subtype] : "";
        break;
    case 2:
        tag = subtype < Creature.size() ? Creature[subtype] : "";
        break;
    case 3:
        // Organ genes get one tag whatever their subtype.
        tag = "[Organ] ";
        break;
    default:
        break;
    }
    return std::string(tag) + EscapeInvalidText(gene->GetSummary());
}

std::string SmartPasteEntryText(const SmartPasteEntry& entry)
{
    return FormatGeneWithTypeTag(entry.gene) + (entry.dependency ? " (required dependency)" : "");
}

std::string SmartPasteSummary(std::size_t copiedCount, const DependencyReport& report)
{
    const std::string pasting =
        "Pasting " + std::to_string(copiedCount) + (copiedCount == 1 ? " gene. " : " genes. ");
    // Both lists must be empty before success is claimed: a dependency that can't be found adds no
    // gene, only a message.
    if (report.genesToAdd.empty() && report.messages.empty())
        return pasting + "All dependencies are satisfied.";
    // Genes that can be added take precedence: with 2 genes to add and 1 message, the text says
    // "Found 2 missing dependencies." and leaves the message to SmartPasteWarnings.
    if (!report.genesToAdd.empty())
    {
        const std::size_t missing = report.genesToAdd.size();
        return pasting + "Found " + std::to_string(missing) +
               (missing == 1 ? " missing dependency." : " missing dependencies.");
    }
    return pasting + "Some genes they depend on could not be found.";
}

std::string SmartPasteWarnings(const DependencyReport& report, const std::vector<SmartPasteEntry>& entries)
{
    std::string text;
    for (const std::string& message : report.messages)
        text += "- " + message + "\n";
    if (!report.affectedGenes.empty())
    {
        text += "\nThe following genes would have broken dependencies:\n";
        for (const Gene* gene : report.affectedGenes)
            text += "- " + (gene ? gene->GetSummary() : std::string("Unknown Gene")) + "\n";
    }
    bool headed = false;
    for (const SmartPasteEntry& entry : entries)
    {
        // Leaving out a copied gene is the user's plain choice; a dependency left out is what
        // deserves a warning.
        if (!entry.dependency || entry.checked)
            continue;
        // The heading is written just before the first unchecked dependency, so it doesn't appear
        // when there are none.
        if (!headed)
            text += "\nWarning: The selected genes depend on the unchecked genes listed below.\n";
        headed = true;
        text += "- " + FormatGeneWithTypeTag(entry.gene) + "\n";
    }
    return text;
}

std::string SmartPasteConfirmation(const DependencyReport& report)
{
    std::string text = "Are you sure you want to paste without dependencies?\n\n";
    if (!report.genesToAdd.empty())
        text += "The required dependencies are available but will not be included.\n";
    else if (!report.messages.empty())
        text += "The required dependencies cannot be found in the source genome.\n";
    return text +
           "This may result in broken gene references and unexpected behavior.\n\nFor example, brain tracts "
           "may connect to the wrong lobes.";
}

// Cancel matches none of the conditions and so gives an empty list. WithoutDependencies ignores
// the checked flags: an unchecked copied gene is still pasted in that mode, while Selected goes by
// the flag alone.
std::vector<Gene*> GetSmartPasteGenes(SmartPasteMode mode, const std::vector<SmartPasteEntry>& entries,
                                      const Genome* sourceGenome)
{
    std::vector<Gene*> genes;
    for (const SmartPasteEntry& entry : entries)
    {
        const bool wanted = mode == SmartPasteMode::All ||
                            (mode == SmartPasteMode::WithoutDependencies && !entry.dependency) ||
                            (mode == SmartPasteMode::Selected && entry.checked);
        if (wanted)
            genes.push_back(entry.gene);
    }
    // Ordering needs the source genome. Without one the genes keep the order of the lines, copied
    // genes before their dependencies.
    if (!genes.empty() && sourceGenome)
        genes = OrderGenesByDependencies(genes, sourceGenome);
    return genes;
}
