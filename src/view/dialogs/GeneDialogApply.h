#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CommandHistory;
class EditHost;
class Gene;
class Genome;
struct GeneTypeInfo;

// What OK does with the values of a gene dialog, for one gene, a new gene or a batch: each path
// ends in one command of the window's history, so that one undo takes the whole edit back.

// "Edit 3 Receptor Genes".
std::string FormatBatchEditDescription(std::size_t geneCount, std::string_view typeName);
// "2 of 5 genes are no longer available. Apply changes to the rest?"
std::string FormatPartialBatchQuestion(std::size_t missing, std::size_t total);

extern const char* const PartialBatchCaption;
extern const char* const BatchEditFailedCaption;
extern const char* const BatchEditFailedMessage;
extern const char* const NoGenomeMessage;

enum class BatchEditOutcome
{
    Applied,
    // None of the batch's genes is left, or one is of another class: nothing applied.
    NoGenesLeft,
    // The user chose not to edit what is left.
    Declined,
};

// Writes the dialog into a copy of every gene and replaces the genes by their copies as one batch
// command. genes are those still in the window's genome, keyCount the size of the batch; when
// some are gone, confirmRest is asked the question and true goes on.
BatchEditOutcome ApplyBatchGeneEdit(EditHost* window, CommandHistory& history, const GeneTypeInfo& geneType,
                                    const std::vector<Gene*>& genes, std::size_t keyCount,
                                    const std::function<void(Gene&)>& saveInto,
                                    const std::function<bool(const std::string&)>& confirmRest);

// Writes the dialog into its gene inside a dialog transaction handed to the history. A gene that
// left the window's genome, or a window without history, gets nothing written.
void ApplySingleGeneEdit(EditHost* window, CommandHistory* history, Gene* gene,
                         const std::function<void()>& save);

// Inserts a new gene at the position (NoPosition: at the end) with its caption and notes, as one
// command; without a history it is only appended. The gene is released once it went in; it stays
// when there is no genome (false) or the genome refused it (the exception passes on).
bool ApplyNewGeneEdit(EditHost* window, CommandHistory* history, Genome* genome, std::unique_ptr<Gene>& gene,
                      const std::string& caption, const std::string& notes, std::size_t insertPosition);
