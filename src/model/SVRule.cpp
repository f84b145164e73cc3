/*
 * Yields an empty string for any rule and any version.
 */
#include "model/SVRule.h"

std::string FormatSVRule(const SVRule&, const GameVersion*)
{
    return {};
}
