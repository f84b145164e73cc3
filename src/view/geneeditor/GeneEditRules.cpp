/*
 * Decides whether a deletion of genes may go ahead, builds the command that carries it out and
 * words the messages around it. FindGenusDeletionRefusal and MakeGeneDeletion take the same kind
 * of position list, but neither calls the other, so the refusal has to be asked for before the
 * command is built. Positions are indexes into the genome as it stands at the call, and they may
 * come unsorted or with duplicates. The gene ID reader shares its decimal parsing with the gene
 * filter.
 */
#include "view/geneeditor/GeneEditRules.h"

#include <algorithm>
#include <functional>

#include "analysis/FindingText.h"
#include "model/Gene.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "undo/commands/DeleteGeneCommand.h"
#include "view/geneeditor/BatchGeneCommand.h"
#include "view/geneeditor/GeneFilterQuery.h"

namespace
{

bool IsGenus(const Gene* gene)
{
    return gene && gene->HasTypeOf(GetGeneTypeInfo<GenusGene>());
}

constexpr const char* GenusMustRemain =
    "At least one genus gene must remain to define the creature's species.";

} // namespace

const char* const InvalidGeneIdMessage = "Invalid ID. Please enter a number between 0 and 255.";

std::optional<GenusRefusal> FindGenusDeletionRefusal(const Genome& genome,
                                                     const std::vector<std::size_t>& positions)
{
    const std::size_t allGenus = genome.GetGenesOfClass<GenusGene>().size();
    // Duplicates must go before counting. With two genus genes in the genome, positions {0, 0}
    // would otherwise count as two selected and be refused as if both were going.
    std::vector<std::size_t> sorted = positions;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    const std::size_t selectedGenus = static_cast<std::size_t>(std::count_if(
        sorted.begin(), sorted.end(),
        [&](std::size_t p) { return p < genome.GetGeneCount() && IsGenus(genome.GetGene(p)); }));

    // Without the test for more than zero, a genome that has no genus gene would be refused every
    // deletion, since 0 equals 0.
    if (selectedGenus > 0 && selectedGenus == allGenus)
    {
        return GenusRefusal{"Cannot Delete Last Genus Gene",
                            (allGenus == 1
                                 ? std::string("Cannot delete the last genus gene. ")
                                 : "Cannot delete all " + std::to_string(allGenus) + " genus genes. ") +
                                GenusMustRemain};
    }
    if (genome.GetGeneCount() > 0 && IsGenus(genome.GetGene(0)) &&
        std::binary_search(sorted.begin(), sorted.end(), 0u))
    {
        // Finds the gene that will be on top afterwards, the first position not selected. With
        // genus genes at 0 and 3, positions {0, 1} leave gene 2 on top and are refused, while {0,
        // 1, 2} bring gene 3 to the top and pass.
        std::size_t successor = 1;
        while (std::binary_search(sorted.begin(), sorted.end(), successor))
            ++successor;
        if (successor < genome.GetGeneCount() && !IsGenus(genome.GetGene(successor)))
            return GenusRefusal{
                "Cannot Delete First Genus Gene",
                "Cannot delete the Genus gene at the top of the genome unless another Genus gene "
                "takes its place. The engines read the genus from the first gene and write the "
                "parents' monikers into it at conception."};
    }
    return std::nullopt;
}

std::vector<Gene*> GenesAtPositions(const Genome& genome, const std::vector<std::size_t>& positions)
{
    std::vector<Gene*> genes;
    for (std::size_t position : positions)
        if (position < genome.GetGeneCount() && genome.GetGene(position))
            genes.push_back(genome.GetGene(position));
    return genes;
}

std::unique_ptr<Command> MakeGeneDeletion(Genome& genome, std::vector<std::size_t> positions,
                                          const std::string& batchDescription)
{
    if (positions.size() == 1)
        return std::make_unique<DeleteGeneCommand>(&genome, positions.front(), false);
    // Highest position first, because each removal shifts the genes behind it. Deleting 2 before 5
    // would move gene 5 to position 4, and the second deletion would hit its neighbour.
    std::sort(positions.begin(), positions.end(), std::greater<>());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    auto batch = MakeBatchGeneCommand(batchDescription, &genome, BatchSelection::ClearAfterDeletion);
    batch->AddGeneDeletions(positions);
    return batch;
}

std::string FormatDependencyWarning(const std::vector<Gene*>& affectedGenes)
{
    // Seven affected genes give five lines followed by "... and 2 more".
    constexpr std::size_t Listed = 5;
    std::string text =
        "WARNING: Deleting the selection will break references from the genes listed below.\n\n";
    // Gene texts may hold DNA bytes that are no UTF-8, which would empty the whole message.
    for (std::size_t i = 0; i < affectedGenes.size() && i < Listed; ++i)
        text += "- " + EscapeInvalidLines(EscapeInvalidText(affectedGenes[i]->GetSummary())) + "\n";
    if (affectedGenes.size() > Listed)
        text += "... and " + std::to_string(affectedGenes.size() - Listed) + " more\n";
    text += "\nDelete the selection anyway?";
    return text;
}

std::optional<int> ReadGeneIdText(std::string_view text)
{
    long value = 0;
    // Text such as "256", "-1" or "12a" yields no value; nothing is clamped into the range.
    if (!ReadWholeDecimal(text, value) || value < 0 || value > 255)
        return std::nullopt;
    return static_cast<int>(value);
}
