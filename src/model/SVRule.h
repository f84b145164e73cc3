#pragma once

#include <string>

class GameVersion;

// Stand-in until the DNA3 state-variable rules are built: a rule with no lines, whose text is
// that of a rule that stops at once.
class SVRule
{
};

// The one-line text of a rule; empty when its first line stops.
std::string FormatSVRule(const SVRule& rule, const GameVersion* version);
