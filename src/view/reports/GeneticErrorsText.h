#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/GeneticErrorList.h"
#include "model/TargetGame.h"

// The explanation under the genetic errors dialog's heading, also written into its report.
inline constexpr std::string_view GeneticErrorsExplanation =
    "The game reads these fields differently from how they are stored.\n"
    "Brannock saves the original bytes for fields you leave unchanged.";

// The target game as the dialog's choice names it.
std::string_view GeneticErrorsTargetGameName(TargetGame game);
// "1 genetic error for <game>" / "No genetic errors for <game>" when the genome is checked for a
// target game (DNA3), else "<n> genetic errors detected during genome loading".
std::string FormatGeneticErrorsSummary(std::int32_t count, std::optional<TargetGame> target);
// The "Gene" cell: "#7 - Creature (Pose)".
std::string FormatGeneticErrorGene(const GeneticErrorGroup& group);
// The "Description" cell: the error's own note, else a word on what the field holds.
std::string GeneticErrorDescription(const GeneticError& error);
// The report: title, the summary, the explanation and one block of lines per gene; LF line ends.
std::string FormatGeneticErrorsReport(const std::string& summary, const GeneticErrorList& errors);
