/*
 * Lists the genome's brain components in gene order with their update times and names, and
 * compares that with the copy kept from the last fill. Only a difference rebuilds the placement
 * choices, the details derived from them and the control's rows.
 */
#include "ui/dialogs/BrainUpdateAnchors.h"

#include <wx/arrstr.h>
#include <wx/control.h>

#include "model/Genome.h"
#include "ui/controls/ChoiceControlUtils.h"

bool BrainUpdateAnchorList::Refresh(wxControl* choice, const Genome* genome, const Gene* component)
{
    if (!choice)
        return false;
    Schedule current;
    if (genome)
    {
        const BrainComponentAccess& access = DefaultBrainComponentAccess();
        for (std::size_t position = 0; position < genome->GetGeneCount(); ++position)
        {
            const Gene* gene = genome->GetGene(position);
            if (gene && access.IsComponent(*gene))
                current.emplace_back(gene, access.GetUpdateTime(*gene), access.GetLabelName(*gene));
        }
    }
    // Without the filled flag, a first call with no genome and no component would match the empty
    // defaults and leave the control without its "No genome available" row. Kept gene pointers are
    // only compared here, not followed.
    if (filled && current == schedule && component == shownComponent && genome == shownGenome)
        return false;
    schedule = std::move(current);
    shownComponent = component;
    shownGenome = genome;
    filled = true;

    wxArrayString labels;
    details = {};
    if (!genome)
        labels.push_back("No genome available");
    else if (!component)
        labels.push_back("No gene available");
    else
    {
        const std::vector<Gene*> genes = genome->GetGenes();
        const std::vector<BrainUpdatePlacementChoice> choices =
            BuildBrainUpdatePlacementChoices(genes, component);
        details = GetBrainUpdatePlacementDetails(component, genes, choices);
        labels.reserve(choices.size());
        for (const BrainUpdatePlacementChoice& choice : choices)
            labels.push_back(wxString::FromUTF8(choice.label));
        if (labels.empty())
            labels.push_back("No other brain components");
    }
    ChoiceControlUtils::SetItems(choice, labels);
    return true;
}
