/*
 * Writes one set of header values to many genes and can put the old headers back. Genes are held
 * by unique ID and looked up again at each step, so a gene that has moved is still found and one
 * that has gone is skipped. The old headers are captured at construction, so the operation must be
 * created before the genes are changed. Execute and Undo both end by describing the edit in
 * lastEdit and notifying the genome.
 */
#include "undo/BulkHeaderEditOperation.h"

#include "model/Gene.h"
#include "model/Genome.h"

namespace
{

// The bit argument may hold several bits at once: clearing 3 from 7 leaves 4.
std::uint8_t WithBit(std::uint8_t flags, std::uint8_t bit, bool set)
{
    return static_cast<std::uint8_t>(set ? flags | bit : flags & ~bit);
}

} // namespace

// Positions past the end are dropped. The capture comes last because it reads the IDs gathered
// here.
BulkHeaderEditOperation::BulkHeaderEditOperation(Genome* genome, const std::vector<std::size_t>& positions,
                                                 const BulkHeaderEditValues& values)
    : genome(genome), values(values)
{
    if (genome)
        for (std::size_t position : positions)
            if (position < genome->GetGeneCount())
                geneIDs.push_back(genome->GetGene(position)->GetUniqueID());
    CaptureOldHeaders();
}

void BulkHeaderEditOperation::CaptureOldHeaders()
{
    savedHeaders.clear();
    if (!genome)
        return;
    for (std::uint64_t uniqueID : geneIDs)
        if (const Gene* gene = genome->FindGeneByUniqueID(uniqueID))
            savedHeaders.push_back(SavedGeneHeader{uniqueID, gene->GetSwitchOn(), gene->GetFlags(),
                                                   gene->GetMutabilityDegree(), gene->GetVariant()});
}

void BulkHeaderEditOperation::ApplyValues()
{
    if (!genome)
        return;
    // Flags are written only if at least one of them is to be applied; bits not chosen keep each
    // gene's own value.
    const bool anyFlag = values.applyDuplicable || values.applyMutable || values.applyRemovable ||
                         values.applySex || values.applyDoNotExpress;
    for (std::uint64_t uniqueID : geneIDs)
    {
        Gene* gene = genome->FindGeneByUniqueID(uniqueID);
        if (!gene)
            continue;
        if (values.applySwitchOn)
            gene->SetSwitchOn(values.switchOn);
        if (anyFlag)
        {
            std::uint8_t flags = gene->GetFlags();
            if (values.applyDuplicable)
                flags = WithBit(flags, GeneFlags::Duplicable, values.duplicable);
            if (values.applyMutable)
                flags = WithBit(flags, GeneFlags::Mutable, values.isMutable);
            if (values.applyRemovable)
                flags = WithBit(flags, GeneFlags::Removable, values.removable);
            if (values.applyDoNotExpress)
                flags = WithBit(flags, GeneFlags::DoNotExpress, values.doNotExpress);
            if (values.applySex)
            {
                // Both bits go first, so a male-only gene given sex 2 ends up female-only and not
                // both. A value other than 1 or 2 leaves neither set.
                flags = WithBit(flags, GeneFlags::MaleOnly | GeneFlags::FemaleOnly, false);
                if (values.sex == 1)
                    flags = WithBit(flags, GeneFlags::MaleOnly, true);
                else if (values.sex == 2)
                    flags = WithBit(flags, GeneFlags::FemaleOnly, true);
            }
            gene->SetFlags(flags);
        }
        if (values.applyMutabilityWeighting)
            gene->SetMutabilityDegree(values.mutabilityWeighting);
        if (values.applyVariant)
            gene->SetVariant(values.variant);
    }
}

// lastEdit is complete before the genome notifies, so a listener can already read it. One
// notification covers all the genes.
void BulkHeaderEditOperation::AnnounceChange()
{
    lastEdit = {};
    for (std::uint64_t uniqueID : geneIDs)
        lastEdit.dialogUpdates.push_back({uniqueID, GeneDialogRefresh::RefreshHeader});
    lastEdit.geneChanges = {GeneChange::Modified};
    lastEdit.refreshWindow = true;
    if (genome)
        genome->NotifyChange(Genome::ChangeType::GeneChanged, Genome::AnyPosition);
}

void BulkHeaderEditOperation::Execute()
{
    ApplyValues();
    AnnounceChange();
    executed = true;
}

// Restores all four header values, including ones Execute did not touch. lastEdit is cleared
// first, so an undo with nothing to do reports no change.
void BulkHeaderEditOperation::Undo()
{
    lastEdit = {};
    if (!executed || !genome)
        return;
    for (const SavedGeneHeader& saved : savedHeaders)
    {
        Gene* gene = genome->FindGeneByUniqueID(saved.uniqueID);
        if (!gene)
            continue;
        gene->SetSwitchOn(saved.switchOn);
        gene->SetFlags(saved.flags);
        gene->SetMutabilityDegree(saved.mutabilityWeighting);
        gene->SetVariant(saved.variant);
    }
    AnnounceChange();
}

std::string BulkHeaderEditOperation::GetDescription() const
{
    if (geneIDs.size() == 1)
        return "Edit gene header";
    return "Edit " + std::to_string(geneIDs.size()) + " gene headers";
}
