#pragma once

#include <string>
#include <vector>

#include "model/svrules/SVRule.h"

class GameVersion;

// The texts a DNA3 rule is shown in. Variables and chemicals are named for the game version,
// which may be null; bytes outside the opcode or operand table are marked, never refused.

std::string FormatSVRuleInstruction(const SVRuleInstruction& instruction, const GameVersion* version);
// The instructions up to the first stop, joined by "; "; empty when line 1 is a stop.
std::string FormatSVRule(const SVRule& rule, const GameVersion* version);
// Always 16 texts; every stop line reads "stop".
std::vector<std::string> FormatSVRuleLines(const SVRule& rule, const GameVersion* version);
