/*
 * Owns the ordered list of genes and carries out the edits on it. An edit that brings in genes
 * from outside first checks them against the game version, then ties them to this genome, changes
 * the list and records the change; genes read from DNA skip the check. Reordering only moves
 * ownership between slots, so pointers to the genes stay valid. Genetic errors are kept by a
 * gene's unique ID and turned back into positions on demand, which lets them follow a gene that
 * moves.
 */
#include "model/Genome.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "model/GameVersion.h"

namespace
{

// Genomes are made on worker threads too; the first genome of a run is number 1.
std::atomic<std::uint64_t> nextGenomeInstanceNumber{1};

// The pair of GenusGene in the gene type table.
constexpr std::uint8_t GenusType = 2;
constexpr std::uint8_t GenusSubtype = 1;

} // namespace

// Relaxed order is enough: the increment is atomic, so no two genomes get the same number, and no
// other data is published through it.
Genome::Genome() : instanceNumber(nextGenomeInstanceNumber.fetch_add(1, std::memory_order_relaxed)) {}

Genome::~Genome() = default;

// Rebuilds the position-keyed list from errorsByGene when the cached one is out of date. The
// returned reference is to the cache, so its contents change with the next rebuild.
const GeneticErrorList& Genome::GetGeneticErrors() const
{
    if (geneticErrorsValid)
        return geneticErrors;
    geneticErrors.Clear();
    for (std::size_t p = 0; p < genes.size(); ++p)
    {
        // Walking the genes rather than the stored errors gives current positions and passes over
        // errors whose gene is not in the list.
        const auto found = errorsByGene.find(genes[p]->GetUniqueID());
        if (found == errorsByGene.end())
            continue;
        for (const GeneticError& error : found->second.errors)
            geneticErrors.Add(p, found->second.categoryName, found->second.typeName, error);
    }
    geneticErrorsValid = true;
    return geneticErrors;
}

// Positions are translated to unique IDs against the present list, so the genes must already be in
// place. A group whose position lies past the end is dropped. Passing the genome's own list works,
// because it is read in full before the rebuild clears it.
void Genome::SetGeneticErrors(const GeneticErrorList& errors)
{
    errorsByGene.clear();
    for (const auto& [position, group] : errors.GetGroups())
    {
        if (position < genes.size())
            errorsByGene.insert_or_assign(genes[position]->GetUniqueID(), group);
    }
    // Rebuilt at once: a dialog that shows the list reads it without asking the genome again.
    geneticErrorsValid = false;
    GetGeneticErrors();
}

void Genome::SetGameVersion(const GameVersion* version)
{
    // Setting the same version again leaves the change counter alone.
    if (version == gameVersion)
        return;
    gameVersion = version;
    ++changeCounter;
}

void Genome::SetTargetGame(TargetGame game)
{
    if (game == targetGame)
        return;
    targetGame = game;
    ++changeCounter;
}

void Genome::SetUnparsedBytes(ByteVector leading, ByteVector trailing)
{
    leadingBytes = std::move(leading);
    trailingBytes = std::move(trailing);
    ++changeCounter;
}

// The genome keeps ownership; a pointer is good only while its gene stays in the genome.
std::vector<Gene*> Genome::GetGenes() const
{
    std::vector<Gene*> list;
    list.reserve(genes.size());
    for (const auto& gene : genes)
        list.push_back(gene.get());
    return list;
}

std::vector<std::size_t> Genome::GetActiveOrganGeneIndices() const
{
    // DNA1 and DNA2 engines express every organ gene, carried or not.
    const bool carryCounts = !gameVersion || gameVersion->GetVersionNumber() >= 3;
    std::vector<std::size_t> positions;
    for (std::size_t p = 0; p < genes.size(); ++p)
    {
        const Gene& gene = *genes[p];
        if (!gene.HasTypeOf(GetGeneTypeInfo<OrganGene>()))
            continue;
        if (!carryCounts || (gene.GetFlags() & GeneFlags::DoNotExpress) == 0)
            positions.push_back(p);
    }
    return positions;
}

// Drops position 0 when a genus gene stands there, so 0, 3, 5 becomes 3, 5. A genus gene further
// down is not treated specially.
std::vector<std::size_t> Genome::ExcludeLeadingGenusGene(const std::vector<std::size_t>& positions) const
{
    std::vector<std::size_t> kept = positions;
    if (!genes.empty() && genes[0]->GetType() == GenusType && genes[0]->GetSubtype() == GenusSubtype)
        kept.erase(std::remove(kept.begin(), kept.end(), std::size_t{0}), kept.end());
    return kept;
}

// Throws when the genome's version has no such gene. Callers run it before they touch the list or
// the ID index, so a refused gene leaves the genome as it was.
void Genome::CheckAdmission(const Gene& gene, Admission admission) const
{
    if (!gameVersion)
        return;
    // The type is tested first, so the subtype count is asked only for a type the version has.
    if (gene.GetType() < gameVersion->GetGeneTypeCount() &&
        gene.GetSubtype() < gameVersion->GetSubtypeCount(gene.GetType()))
        return;
    // A gene whose source bytes were read with this same version number is admitted even when the
    // version's counts do not cover its pair.
    const auto& source = gene.GetSourceBytes();
    if (source && source->GetDnaVersion() == gameVersion->GetVersionNumber())
        return;
    const char* prefix = admission == Admission::Add      ? "Cannot add gene: "
                         : admission == Admission::Insert ? "Cannot insert gene: "
                                                          : "Cannot replace gene: ";
    throw std::runtime_error(prefix + gene.CheckGameVersionSupport(gameVersion));
}

void Genome::TakeGene(Gene& gene)
{
    gene.SetGenome(this);
    MapUniqueID(gene);
}

// Does nothing while the index is invalid. When another gene already holds the ID, the newer gene
// takes the entry and uniqueIDsShared records that one entry now stands for several genes.
void Genome::MapUniqueID(Gene& gene)
{
    if (!uniqueIDIndexValid)
        return;
    auto [it, inserted] = uniqueIDIndex.try_emplace(gene.GetUniqueID(), &gene);
    if (!inserted)
    {
        if (it->second != &gene)
            uniqueIDsShared = true;
        it->second = &gene;
    }
}

void Genome::UnmapUniqueID(const Gene& gene)
{
    if (!uniqueIDIndexValid)
        return;
    if (uniqueIDsShared)
    {
        // Another gene may carry this ID; let the next lookup find it again.
        uniqueIDIndexValid = false;
        return;
    }
    const auto it = uniqueIDIndex.find(gene.GetUniqueID());
    // The entry is removed only if it leads to this very gene.
    if (it != uniqueIDIndex.end() && it->second == &gene)
        uniqueIDIndex.erase(it);
}

void Genome::AddGene(std::unique_ptr<Gene> gene)
{
    if (!gene)
        return;
    CheckAdmission(*gene, Admission::Add);
    TakeGene(*gene);
    // Read before the push, when the count equals the index the new gene will get.
    const std::size_t position = genes.size();
    genes.push_back(std::move(gene));
    RecordStructuralChange(ChangeType::GeneAdded, position, position, false);
}

// Appends a run of genes without an admission check and records it as one change. Entries must not
// be null, since each is dereferenced.
void Genome::AppendGenesReadFromDna(std::vector<std::unique_ptr<Gene>> read)
{
    if (read.empty())
        return;
    for (const std::unique_ptr<Gene>& gene : read)
        TakeGene(*gene);
    const std::size_t first = genes.size();
    if (genes.empty())
        genes = std::move(read);
    else
        genes.insert(genes.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    // Gives back the spare capacity that reading or inserting may have left.
    genes.shrink_to_fit();
    RecordStructuralChange(ChangeType::GeneAdded, first, first, false);
}

void Genome::InsertGene(std::unique_ptr<Gene> gene, std::size_t position)
{
    if (!gene)
        return;
    CheckAdmission(*gene, Admission::Insert);
    TakeGene(*gene);
    // A position past the end appends: with 10 genes, 15 becomes 10.
    position = std::min(position, genes.size());
    genes.insert(genes.begin() + static_cast<std::ptrdiff_t>(position), std::move(gene));
    RecordStructuralChange(ChangeType::GeneAdded, position, position, false);
}

void Genome::RemoveGene(std::size_t position)
{
    if (position >= genes.size())
        return;
    // Must precede the erase, which destroys the gene whose ID is looked up.
    UnmapUniqueID(*genes[position]);
    genes.erase(genes.begin() + static_cast<std::ptrdiff_t>(position));
    RecordStructuralChange(ChangeType::GeneRemoved, position, position, false);
}

// Merges the new genes in one pass, with the result of calling InsertGene for each in turn when
// positions ascend. A position counts the genes inserted before it: X at 1 and Y at 2 turn A B C
// into A X Y B C. A position lower than the place already reached puts the gene right after the
// previous one.
void Genome::InsertGenes(std::vector<std::pair<std::size_t, std::unique_ptr<Gene>>> placed)
{
    std::erase_if(placed, [](const auto& entry) { return !entry.second; });
    if (placed.empty())
        return;
    // The whole set is checked before any gene moves, so one refusal leaves the genome unchanged.
    for (const auto& entry : placed)
        CheckAdmission(*entry.second, Admission::Insert);

    std::vector<std::unique_ptr<Gene>> merged;
    merged.reserve(genes.size() + placed.size());
    const std::size_t first = std::min(placed.front().first, genes.size());
    std::size_t kept = 0;
    for (auto& [position, gene] : placed)
    {
        // Clamped to the count the genome would have at this gene's turn, as InsertGene clamps.
        const std::size_t at =
            std::max(std::min(position, genes.size() + (merged.size() - kept)), merged.size());
        // Existing genes fill the gap up to the new gene's place. The clamp above keeps that place
        // within reach of the genes still left, so kept cannot run past the end.
        while (merged.size() < at)
            merged.push_back(std::move(genes[kept++]));
        TakeGene(*gene);
        merged.push_back(std::move(gene));
    }
    while (kept < genes.size())
        merged.push_back(std::move(genes[kept++]));
    genes = std::move(merged);
    // The entries are still in placed, though their genes have moved out, so its size gives the
    // number inserted. Only a single insertion reports an exact position.
    RecordStructuralChange(ChangeType::GeneAdded, placed.size() == 1 ? first : AnyPosition, first, false);
}

void Genome::RemoveGenes(const std::vector<std::size_t>& positions)
{
    std::vector<bool> removing(genes.size(), false);
    std::size_t first = genes.size();
    std::size_t count = 0;
    for (const std::size_t position : positions)
    {
        // Positions out of range and repeats are passed over, so count is the number of genes that
        // really go.
        if (position >= genes.size() || removing[position])
            continue;
        removing[position] = true;
        first = std::min(first, position);
        ++count;
    }
    if (count == 0)
        return;
    // Closes the gaps in place, leaving genes before the first removed one alone. Removing 1 and 3
    // of six moves gene 2 to slot 1, 4 to 2 and 5 to 3, then cuts the list to four. Since kept
    // never passes p, a removed gene is still in its slot when its ID is unmapped.
    std::size_t kept = first;
    for (std::size_t p = first; p < genes.size(); ++p)
    {
        if (removing[p])
            UnmapUniqueID(*genes[p]);
        else
            genes[kept++] = std::move(genes[p]);
    }
    genes.resize(kept);
    RecordStructuralChange(ChangeType::GeneRemoved, count == 1 ? first : AnyPosition, first, false);
}

bool Genome::ReplaceGene(std::size_t position, std::unique_ptr<Gene> gene)
{
    if (position >= genes.size() || !gene)
        return false;
    CheckAdmission(*gene, Admission::Replace);
    // Unmapping comes first so that a replacement with the same unique ID does not look like a
    // second gene sharing it.
    UnmapUniqueID(*genes[position]);
    TakeGene(*gene);
    genes[position] = std::move(gene);
    RecordStructuralChange(ChangeType::GeneReplaced, position, position, true);
    return true;
}

// Gathers the listed genes into one block before the gene now at target; a target equal to the
// gene count means the end. Returns false for invalid input and true when the order already fits.
bool Genome::MoveGenes(const std::vector<std::size_t>& positions, std::size_t target)
{
    if (positions.empty() || target > genes.size())
        return false;
    // Sorting makes the block keep genome order whatever order the caller lists, and repeats count
    // once.
    std::vector<std::size_t> sorted = positions;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    if (sorted.back() >= genes.size())
        return false;

    const std::size_t first = sorted.front();
    const std::size_t count = sorted.size();
    const bool contiguous = sorted.back() - first + 1 == count;
    // Genes 2 and 3 sent to target 2 or 4 would end up where they are, so no change is recorded.
    if (contiguous && target - (target > first ? count : 0) == first)
        return true;

    std::vector<bool> listed(genes.size(), false);
    for (std::size_t p : sorted)
        listed[p] = true;
    const std::size_t listedBelowTarget =
        static_cast<std::size_t>(std::lower_bound(sorted.begin(), sorted.end(), target) - sorted.begin());
    // Listed genes below the target leave the list, so the target shifts down by their number.
    // Moving B and D of A B C D E to target 4 leaves two unlisted genes, A and C, before the
    // block: A C B D E.
    const std::size_t blockBefore = target - listedBelowTarget;

    std::vector<std::unique_ptr<Gene>> reordered;
    reordered.reserve(genes.size());
    std::size_t unlistedSeen = 0;
    const auto appendBlock = [&]
    {
        for (std::size_t p : sorted)
            reordered.push_back(std::move(genes[p]));
    };
    for (std::size_t p = 0; p < genes.size(); ++p)
    {
        if (listed[p])
            continue;
        if (unlistedSeen == blockBefore)
            appendBlock();
        reordered.push_back(std::move(genes[p]));
        ++unlistedSeen;
    }
    // A block that belongs after the last unlisted gene is never met in the loop, whose test runs
    // before the increment.
    if (unlistedSeen == blockBefore)
        appendBlock();
    genes = std::move(reordered);
    RecordStructuralChange(ChangeType::GeneChanged, AnyPosition, std::min(first, blockBefore), false);
    return true;
}

// Sends each listed gene to its new position and lets the others fill the remaining slots in their
// old order. Moving 3 to 0 turns A B C D into D A B C.
bool Genome::PlaceGenes(const std::vector<std::pair<std::size_t, std::size_t>>& moves, ChangeType type)
{
    const std::size_t count = genes.size();
    std::vector<bool> leaving(count, false);
    std::vector<bool> arriving(count, false);
    std::size_t firstChange = count;
    for (const auto& [from, to] : moves)
    {
        // A gene listed twice or two genes sent to one slot are refused here, before anything has
        // moved.
        if (from >= count || to >= count || leaving[from] || arriving[to])
            return false;
        leaving[from] = true;
        arriving[to] = true;
        if (from != to)
            firstChange = std::min({firstChange, from, to});
    }
    // Every listed gene stays where it is, and so then does every other gene.
    if (firstChange == count)
        return true;

    std::vector<std::unique_ptr<Gene>> placed(count);
    for (const auto& [from, to] : moves)
        placed[to] = std::move(genes[from]);
    std::size_t free = 0;
    for (std::size_t p = 0; p < count; ++p)
    {
        if (leaving[p])
            continue;
        // Sources and destinations are both distinct, so there are as many free slots as unlisted
        // genes and the search ends within the list.
        while (arriving[free])
            ++free;
        placed[free++] = std::move(genes[p]);
    }
    genes = std::move(placed);
    RecordStructuralChange(type, AnyPosition, firstChange, true);
    return true;
}

void Genome::ReplaceAllGenes(std::vector<std::unique_ptr<Gene>> newGenes)
{
    std::erase(newGenes, nullptr);
    // Checked while the old genes are still in place, so a refusal keeps them.
    for (const auto& gene : newGenes)
        CheckAdmission(*gene, Admission::Add);
    if (genes.empty() && newGenes.empty())
        return;
    genes = std::move(newGenes);
    // The index still points at the genes just destroyed. It is dropped as a whole, so the new
    // genes need only SetGenome and not the mapping in TakeGene.
    uniqueIDIndexValid = false;
    for (const auto& gene : genes)
        gene->SetGenome(this);
    // Recorded as removing every gene and then adding the new ones would be.
    const ChangeType type = genes.empty() ? ChangeType::GeneRemoved : ChangeType::GeneAdded;
    RecordStructuralChange(type, AnyPosition, 0, true);
}

void Genome::SwapGenes(std::size_t position, std::size_t neighbour)
{
    if (position >= genes.size() || neighbour >= genes.size())
        return;
    std::swap(genes[position], genes[neighbour]);
    // Keep both cached positions right; every other gene stays where it was.
    genes[position]->position = static_cast<std::int32_t>(position);
    genes[neighbour]->position = static_cast<std::int32_t>(neighbour);
    modified = true;
    MarkLookupIndexesStale();
    ++changeCounter;
    // Within a batch the swap is only noted as pending, replacing any type noted before, and its
    // position is not kept. Outside one the listeners hear of it at once.
    if (batchDepth > 0)
    {
        pendingNotify = true;
        pendingChangeType = ChangeType::GenesSwapped;
    }
    else
    {
        CallListeners(ChangeType::GenesSwapped, position);
    }
}

void Genome::Clear()
{
    genes.clear();
    leadingBytes.clear();
    trailingBytes.clear();
    modified = true;
    MarkLookupIndexesStale();
    // The index would otherwise keep pointers to destroyed genes.
    uniqueIDIndexValid = false;
    ++changeCounter;
}

std::unique_ptr<Genome> Genome::Clone() const
{
    auto clone = std::make_unique<Genome>();
    // Set before the genes are added, because AddGene checks each copy against the clone's
    // version. The clone gets its own instance number, and the genetic errors are not copied here.
    clone->gameVersion = gameVersion;
    clone->targetGame = targetGame;
    clone->leadingBytes = leadingBytes;
    clone->trailingBytes = trailingBytes;
    for (const auto& gene : genes)
        clone->AddGene(gene->Clone());
    return clone;
}

// Beside the genome rather than the gene, since the genome holds the genes.
const GameVersion* Gene::GetGameVersion() const
{
    // A gene that belongs to no genome has no version, and callers get null.
    return genome ? genome->GetGameVersion() : nullptr;
}
