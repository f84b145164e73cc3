#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Prompt.h"

class Command;
class CommandHistory;
class EditHost;
class Gene;
class Genome;
class SettingsView;

// Runs the command through the history as one undo step. A command that fails leaves nothing
// applied; its error is shown over the page here instead of escaping into the event loop. False
// when nothing was recorded.
bool ExecutePageCommand(CommandHistory& history, std::unique_ptr<Command> command, wxWindow* page);

// Why the Genus guard refuses deleting the positions, or nothing when the deletion may go on:
// at least one Genus gene must remain, and a Genus gene at the top may go only when another
// Genus gene takes its place.
std::optional<PromptMessage> CheckGenusDeletion(const Genome& genome,
                                                const std::vector<std::size_t>& positions);
// The guard as delete and cut run it: false, after the refusal shows over the page, when the
// positions may not go.
bool PassesGenusGuard(const Genome& genome, const std::vector<std::size_t>& positions, wxWindow* page);
// The genes at the positions the genome holds, in the positions' order.
std::vector<Gene*> GenesAtPositions(const Genome& genome, const std::vector<std::size_t>& positions);

// One undo step that deletes the genes at the positions: a single deletion, or a batch under the
// description that deletes from the highest position down.
std::unique_ptr<Command> MakeGeneDeletion(EditHost& window, std::vector<std::size_t> positions,
                                          const std::string& batchDescription);

// The question before deleting genes whose references would break: five summaries at most.
wxString FormatDependencyWarning(const std::vector<Gene*>& affectedGenes);

// Deletes the genes at the positions as one undo step after the guard and the question (none
// when skipPrompt is set and nothing would break). False when nothing was deleted.
bool DeleteGenesAsked(EditHost& window, CommandHistory& history, std::vector<std::size_t> positions,
                      bool skipPrompt, wxWindow* page);

// A whole decimal gene ID from 0 to 255.
std::optional<int> ReadGeneIdText(std::string_view text);
extern const char* const InvalidGeneIdMessage;

// Whether a gene given another ID, by hand or by a paste, has the ID prefix of its caption
// renumbered: the setting, on without settings.
bool RenumbersGeneIdCaptions(const SettingsView* settings);

// Gives the gene at the position the typed ID as one undo step: a bad number is refused with
// its message, an ID another gene of the kind holds is asked about first. False when unchanged.
bool ChangeGeneIdAsked(EditHost& window, CommandHistory& history, std::size_t position, std::string_view text,
                       bool renumberCaption, wxWindow* page);
