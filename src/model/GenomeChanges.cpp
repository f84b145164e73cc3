// Change recording, listeners and batch updates of Genome.
#include "model/Genome.h"

#include <algorithm>

#include "utils/Prefetch.h"

// The unique ID index is left alone here, since a gene keeps its ID wherever it moves. The error
// list gives genes by position, so it goes stale too, unless no gene has errors.
void Genome::MarkLookupIndexesStale()
{
    positionIndexValid = false;
    typeIndexesValid = false;
    geneticErrorsValid = errorsByGene.empty();
}

void Genome::Renumber(std::size_t from)
{
    // A position field is written only when it differs, so genes already in place are read but not
    // touched.
    for (std::size_t p = from; p < genes.size(); ++p)
    {
        if (p + PrefetchDistance < genes.size())
            Prefetch(&genes[p + PrefetchDistance]->position);
        const auto position = static_cast<std::int32_t>(p);
        if (genes[p]->position != position)
            genes[p]->position = position;
    }
}

// Outside a batch the genes are renumbered and listeners called at once. In a batch both wait for
// EndBatchUpdate, unless renumberInBatch asks for the positions now; the counter still rises with
// each change.
void Genome::RecordStructuralChange(ChangeType type, std::uint64_t position, std::size_t firstMoved,
                                    bool renumberInBatch)
{
    if (batchDepth == 0 || renumberInBatch)
    {
        Renumber(firstMoved);
    }
    else
    {
        // The lowest start wins: changes from 7 and then from 3 leave 3, so one pass covers both.
        pendingRenumberFrom = pendingRenumber ? std::min(pendingRenumberFrom, firstMoved) : firstMoved;
        pendingRenumber = true;
    }
    MarkLookupIndexesStale();
    modified = true;
    ++changeCounter;
    if (batchDepth > 0)
    {
        pendingNotify = true;
        pendingChangeType = type;
    }
    else
    {
        CallListeners(type, position);
    }
}

void Genome::CallListeners(ChangeType type, std::uint64_t position)
{
    // Listeners may add or remove listeners, so walk a snapshot of the IDs and look each one
    // up again; the callable is copied because removing it would destroy it mid-call.
    std::vector<std::uint64_t> ids;
    ids.reserve(changeListeners.size());
    for (const auto& entry : changeListeners)
        ids.push_back(entry.first);
    for (std::uint64_t id : ids)
    {
        const auto it = changeListeners.find(id);
        // An earlier listener may have removed this one, and calling an empty function would
        // throw. A listener added during the walk is not in the snapshot and first hears of the
        // next change.
        if (it == changeListeners.end() || !it->second)
            continue;
        ChangeListener listener = it->second;
        listener(type, position);
    }
}

std::uint64_t Genome::AddChangeListener(ChangeListener listener)
{
    const std::uint64_t id = nextListenerId++;
    changeListeners.emplace(id, std::move(listener));
    return id;
}

void Genome::RemoveChangeListener(std::uint64_t listenerId)
{
    changeListeners.erase(listenerId);
}

// Leaves the modified flag and the lookup indexes as they are; only the counter moves.
void Genome::NotifyChange(ChangeType type, std::uint64_t position)
{
    ++changeCounter;
    CallListeners(type, position);
}

void Genome::BeginBatchUpdate()
{
    ++batchDepth;
}

void Genome::EndBatchUpdate()
{
    if (batchDepth <= 0)
        return;
    // Only the outermost end does the pending work, so nested batches count as one.
    if (--batchDepth > 0)
        return;
    // Positions must be right before the listeners run, as they may look genes up.
    if (pendingRenumber)
    {
        Renumber(pendingRenumberFrom);
        pendingRenumber = false;
    }
    if (pendingNotify)
    {
        MarkLookupIndexesStale();
        ++changeCounter;
        // The pending state is reset before the call, so a listener that opens its own batch
        // starts afresh. Of several changes, the kind of the last one is sent.
        pendingNotify = false;
        const ChangeType type = pendingChangeType;
        pendingChangeType = ChangeType::GeneChanged;
        CallListeners(type, AnyPosition);
    }
}
