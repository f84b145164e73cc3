#pragma once

#include <string_view>

namespace CreatureConnection
{

// A number as C's atoi reads it (leading blanks, a sign, digits; 0 when none), which is how the
// engines' configuration and the CAOS servers' numbers are read. Beyond the int range it stops at
// the nearest limit.
int ReadLeadingInteger(std::string_view text);

} // namespace CreatureConnection
