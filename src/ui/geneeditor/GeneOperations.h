#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Prompt.h"
#include "view/geneeditor/GeneEditRules.h"

class Command;
class CommandHistory;
class Gene;
class Genome;
class SettingsView;

// Runs the command through the history as one undo step. A command that fails leaves nothing
// applied; its error is shown over the page here instead of escaping into the event loop. False
// when nothing was recorded.
bool ExecutePageCommand(CommandHistory& history, std::unique_ptr<Command> command, wxWindow* page);

// The guard as delete and cut run it: false, after the refusal shows over the page, when the
// positions may not go.
bool PassesGenusGuard(const Genome& genome, const std::vector<std::size_t>& positions, wxWindow* page);

// Deletes the genes of the window's genome (null: none) at the positions as one undo step after the guard and
// the question (none when skipPrompt is set and nothing would break). False when nothing was deleted.
bool DeleteGenesAsked(Genome* genome, CommandHistory& history, std::vector<std::size_t> positions,
                      bool skipPrompt, wxWindow* page);

// Whether a gene given another ID, by hand or by a paste, has the ID prefix of its caption
// renumbered: the setting, on without settings.
bool RenumbersGeneIdCaptions(const SettingsView* settings);

// Gives the gene at the position the typed ID as one undo step: a bad number is refused with
// its message, an ID another gene of the kind holds is asked about first. False when unchanged.
bool ChangeGeneIdAsked(Genome* genome, CommandHistory& history, std::size_t position, std::string_view text,
                       bool renumberCaption, wxWindow* page);
