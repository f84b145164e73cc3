#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/CaptionFile.h"
#include "model/Gene.h"
#include "model/GeneAnnotationManager.h"
#include "model/GeneTypes.h"
#include "model/GeneticErrorList.h"
#include "model/SVRuleNotesManager.h"
#include "model/TargetGame.h"
#include "utils/Bytes.h"

class GameVersion;
class BrainLobeGene;

// One creature genome: its genes in file order, exclusively owned, with the game version that
// decides how its DNA is read and written. Lookups answer from hash indexes that edits mark
// stale and the next lookup rebuilds; listeners hear of every recorded change, once per batch
// inside batch updates. Not synchronised: built on one thread, then used on the GUI thread.
class Genome
{
public:
    enum class ChangeType : std::int32_t
    {
        GeneAdded = 0,
        GeneChanged = 1,
        GeneRemoved = 2,
        GenesSwapped = 3,
        GeneReplaced = 4,
    };
    // Sent as the position when any genes may have changed.
    static constexpr std::uint64_t AnyPosition = static_cast<std::uint64_t>(-1);
    using ChangeListener = std::function<void(ChangeType, std::uint64_t)>;

    Genome();
    ~Genome();
    Genome(const Genome&) = delete;
    Genome& operator=(const Genome&) = delete;

    const GameVersion* GetGameVersion() const { return gameVersion; }
    void SetGameVersion(const GameVersion* version);
    TargetGame GetTargetGame() const { return targetGame; }
    void SetTargetGame(TargetGame game);
    bool IsModified() const { return modified; }
    void SetModified(bool value) { modified = value; }
    std::uint64_t GetInstanceNumber() const { return instanceNumber; }
    std::uint64_t GetChangeCounter() const { return changeCounter; }

    const ByteVector& GetLeadingBytes() const { return leadingBytes; }
    const ByteVector& GetTrailingBytes() const { return trailingBytes; }
    void SetUnparsedBytes(ByteVector leading, ByteVector trailing);

    // The errors under their genes' present positions: an error belongs to its gene, so it moves
    // with the gene and goes when the gene is removed.
    const GeneticErrorList& GetGeneticErrors() const;
    // Errors by the positions of the genes as they stand now; those of no gene are dropped.
    void SetGeneticErrors(const GeneticErrorList& errors);

    std::size_t GetGeneCount() const { return genes.size(); }
    // Callers keep the position below the count.
    Gene* GetGene(std::size_t position) const { return genes[position].get(); }
    std::vector<Gene*> GetGenes() const;
    std::vector<std::size_t> GetActiveOrganGeneIndices() const;
    std::vector<std::size_t> ExcludeLeadingGenusGene(const std::vector<std::size_t>& positions) const;

    // The genome refuses a gene its generation lacks unless the gene was read from DNA of that
    // generation; a refused gene is deleted and a std::runtime_error says why.
    void AddGene(std::unique_ptr<Gene> gene);
    // Appends genes that a reader made from DNA of the genome's own generation, which the
    // generation always takes, as one change; the gene list keeps no room to spare.
    void AppendGenesReadFromDna(std::vector<std::unique_ptr<Gene>> read);
    void InsertGene(std::unique_ptr<Gene> gene, std::size_t position);
    void RemoveGene(std::size_t position);
    // Inserts the genes where InsertGene, called for each in turn, would put them, with one pass
    // over the genes; the positions ascend. All pass the version check before any goes in.
    void InsertGenes(std::vector<std::pair<std::size_t, std::unique_ptr<Gene>>> placed);
    // Removes the genes at the positions, in any order, with one pass over the genes; positions
    // outside the list and repeats are ignored.
    void RemoveGenes(const std::vector<std::size_t>& positions);
    bool ReplaceGene(std::size_t position, std::unique_ptr<Gene> gene);
    bool MoveGenes(const std::vector<std::size_t>& positions, std::size_t target);
    // Puts the gene at each move's first position at its second; the other genes fill the
    // remaining places in their old order. False, changing nothing, when a position lies outside
    // the list or is named twice; the change is recorded as the given kind.
    bool PlaceGenes(const std::vector<std::pair<std::size_t, std::size_t>>& moves, ChangeType type);
    // Takes the given genes in place of all genes, after every one has passed the version check
    // that AddGene makes, so a refused gene leaves the genome as it was.
    void ReplaceAllGenes(std::vector<std::unique_ptr<Gene>> newGenes);
    // Exchanges a gene with its neighbour.
    void SwapGenes(std::size_t position, std::size_t neighbour);
    // Empties the genes and unparsed bytes; keeps listeners, version and errors; notifies nobody.
    void Clear();
    std::unique_ptr<Genome> Clone() const;

    // -1 for no gene or one that is not in this genome.
    std::int32_t FindGeneIndex(const Gene* gene) const;
    Gene* FindGeneByUniqueID(std::uint64_t uniqueID) const;
    bool HasGeneWithUniqueID(std::uint64_t uniqueID) const;
    std::vector<Gene*> GetGenesByTypeAndSubtype(std::uint8_t type, std::uint8_t subtype) const;
    // Hands visit the genes of that pair in genome order until it returns false, without copying
    // the list; the genome must not change meanwhile. False when visit stopped it.
    bool VisitGenesByTypeAndSubtype(std::uint8_t type, std::uint8_t subtype,
                                    const std::function<bool(Gene*)>& visit) const;
    // The genes whose pair is that of the gene class.
    template <typename GeneClass> std::vector<Gene*> GetGenesOfClass() const
    {
        const GeneTypeInfo& info = GetGeneTypeInfo<GeneClass>();
        return GetGenesByTypeAndSubtype(info.type, info.subtype);
    }
    std::vector<BrainLobeGene*> GetLobeGenesByTissue(std::uint8_t tissue) const;
    // The first lobe gene in genome order with that lobe ID; null when none has it.
    BrainLobeGene* FindFirstLobeGeneWithId(const std::string& lobeId) const;

    // Listener IDs start at 1 and are never reused; listeners may add or remove listeners
    // while they are called.
    std::uint64_t AddChangeListener(ChangeListener listener);
    void RemoveChangeListener(std::uint64_t listenerId);
    std::size_t GetChangeListenerCount() const { return changeListeners.size(); }
    // Calls the listeners at once, also inside a batch.
    void NotifyChange(ChangeType type, std::uint64_t position);
    void BeginBatchUpdate();
    void EndBatchUpdate();
    bool IsBatchUpdating() const { return batchDepth > 0; }

    // Captions and notes travel with the genome but are no part of its DNA: editing them records
    // no change. They are keyed by (type, subtype, id), so they follow a gene wherever it moves.
    CaptionFile& GetCaptionFile() { return captionFile; }
    const CaptionFile& GetCaptionFile() const { return captionFile; }
    GeneAnnotationManager& GetAnnotations() { return annotations; }
    const GeneAnnotationManager& GetAnnotations() const { return annotations; }
    SVRuleNotesManager& GetRuleNotes() { return ruleNotes; }
    const SVRuleNotesManager& GetRuleNotes() const { return ruleNotes; }
    std::string GetGeneCaption(std::uint8_t type, std::uint8_t subtype, std::uint8_t id) const;
    // Removes the notes on every rule of the gene key.
    void RemoveGeneRuleNotes(std::uint8_t type, std::uint8_t subtype, std::uint8_t id);
    void CopyAnnotationsFrom(const Genome& other);

    // Adds how the target game reads the genes as they were read from DNA; nothing when a gene
    // has no source bytes.
    void AddEngineReadIssues(GeneticErrorList& errors) const;
    // Adds how the target game reads the DNA image made of one byte list per gene (each from its
    // "gene" marker), the end marker and the trailing bytes. Only DNA3 genomes are read
    // differently, and nothing is added unless there is one list per gene.
    void DescribeEngineReads(const std::vector<ByteVector>& geneBytes, const ByteVector& trailing,
                             GeneticErrorList& errors) const;
    // Replaces the list with what a fresh read of the genome's saved DNA finds, engine reads
    // included; when the genome cannot be saved, keeps the list's own load errors.
    void AnalyseSavedGenome(GeneticErrorList& errors) const;

private:
    enum class Admission
    {
        Add,
        Insert,
        Replace,
    };

    void CheckAdmission(const Gene& gene, Admission admission) const;
    void TakeGene(Gene& gene);
    void MapUniqueID(Gene& gene);
    void UnmapUniqueID(const Gene& gene);
    // Genes before firstMoved kept their places, so renumbering starts there.
    void RecordStructuralChange(ChangeType type, std::uint64_t position, std::size_t firstMoved,
                                bool renumberInBatch);
    void MarkLookupIndexesStale();
    void Renumber(std::size_t from);
    void CallListeners(ChangeType type, std::uint64_t position);

    void RebuildPositionIndex() const;
    void RebuildUniqueIDIndex() const;
    void RebuildTypeIndexes() const;

    std::vector<std::unique_ptr<Gene>> genes;
    bool modified = false;
    std::unordered_map<std::uint64_t, ChangeListener> changeListeners;
    std::uint64_t nextListenerId = 1;
    // Each gene's errors, by the gene's unique ID.
    std::unordered_map<std::uint64_t, GeneticErrorGroup> errorsByGene;
    const GameVersion* gameVersion = nullptr;
    TargetGame targetGame = TargetGame::Creatures3DockingStation;
    ByteVector leadingBytes;
    ByteVector trailingBytes;
    CaptionFile captionFile;
    GeneAnnotationManager annotations;
    SVRuleNotesManager ruleNotes;
    std::uint64_t instanceNumber;
    std::uint64_t changeCounter = 0;
    int batchDepth = 0;
    bool pendingRenumber = false;
    std::size_t pendingRenumberFrom = 0;
    bool pendingNotify = false;
    ChangeType pendingChangeType = ChangeType::GeneChanged;

    // Lazily rebuilt lookups; mutable because the const lookups rebuild them.
    mutable std::unordered_map<const Gene*, std::size_t> positionIndex;
    mutable bool positionIndexValid = false;
    mutable std::unordered_map<std::uint32_t, std::vector<Gene*>> typeSubtypeIndex;
    mutable std::unordered_map<std::uint8_t, std::vector<BrainLobeGene*>> lobesByTissueIndex;
    mutable std::unordered_map<std::string, BrainLobeGene*> firstLobeByIdIndex;
    mutable bool typeIndexesValid = false;
    mutable std::unordered_map<std::uint64_t, Gene*> uniqueIDIndex;
    mutable bool uniqueIDIndexValid = false;
    mutable GeneticErrorList geneticErrors;
    mutable bool geneticErrorsValid = true;
    // Two genes of this genome carry one unique ID, so dropping one gene's entry could lose the
    // other's: removals then leave the index to be rebuilt.
    mutable bool uniqueIDsShared = false;
};

// Keeps the genome in one batch for its lifetime, ended also through an exception.
class GenomeBatchUpdateScope
{
public:
    explicit GenomeBatchUpdateScope(Genome* genome) : genome(genome)
    {
        if (genome)
            genome->BeginBatchUpdate();
    }
    ~GenomeBatchUpdateScope()
    {
        if (genome)
            genome->EndBatchUpdate();
    }
    GenomeBatchUpdateScope(const GenomeBatchUpdateScope&) = delete;
    GenomeBatchUpdateScope& operator=(const GenomeBatchUpdateScope&) = delete;

private:
    Genome* genome;
};
