#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/SVRuleNotesManager.h"
#include "undo/Command.h"
#include "undo/commands/GeneNotesSnapshot.h"

class Gene;
class Genome;

// One confirmed edit of one gene in its dialog, recorded as complete copies of the gene before
// and after. An edit of a brain gene may rewrite other lobes and tracts and the gene's rule
// notes, so for brain genes those are recorded too, keeping only the lobes and tracts the edit
// changed.
//
// The dialog begins the transaction before it writes anything into the gene, commits it once it
// has, and hands it to the history; a transaction never committed changes nothing.
class DialogTransaction : public Command
{
public:
    DialogTransaction(Genome* genome, const Gene& gene, std::size_t position);
    ~DialogTransaction() override;

    // Takes the before state.
    void Begin();
    // Takes the after state.
    void Commit();

    void Execute() override;
    void Undo() override;
    std::string GetDescription() const override { return description; }
    GenomeEdit GetLastEdit() const override { return lastEdit; }

private:
    using DependentList = std::vector<std::pair<std::uint64_t, std::unique_ptr<Gene>>>;
    using RuleNotesPair = std::array<std::optional<SVNoteStruct>, 2>;

    Gene* FindGene() const;
    void SnapshotDependentsBefore();
    void SnapshotDependentsAfter();
    RuleNotesPair SnapshotRuleNotes() const;
    // False when a full store turned notes away.
    bool RestoreRuleNotes(const RuleNotesPair& notes);
    void Apply(const Gene* gene, const DependentList& dependents, const CaptionRecord& caption,
               const RuleNotesPair& ruleNotes);
    Genome* GetGenome() const { return genome; }

    // Not owned.
    Genome* genome;
    // Set by each Execute and Undo.
    GenomeEdit lastEdit;
    std::string description;
    std::size_t position;
    std::uint64_t uniqueID;
    std::uint8_t type;
    std::uint8_t subtype;
    std::uint8_t id;
    std::unique_ptr<Gene> beforeGene;
    std::unique_ptr<Gene> afterGene;
    bool captionsChanged = false;
    CaptionRecord beforeCaption;
    CaptionRecord afterCaption;
    DependentList beforeDependents;
    DependentList afterDependents;
    bool ruleNotesChanged = false;
    RuleNotesPair beforeRuleNotes;
    RuleNotesPair afterRuleNotes;
};

// A transaction with its before state taken; null without a genome or a gene of it.
std::unique_ptr<DialogTransaction> BeginDialogTransaction(Genome* genome, const Gene* gene);

// "Edit <type name> Gene", with the type names the gene dialogs use.
std::string DescribeDialogEdit(std::uint8_t type, std::uint8_t subtype);
