#pragma once

#include <string>

// Stand-in until the engine connection's folder lookup lands: the folder that Creatures 1 (game 1)
// or Creatures 2 (any other game) registered under valueName for the current user, with a trailing
// backslash, or empty. The registry is empty on Linux, so the answer here is the one the full
// lookup gives on this platform as well.
inline std::string GetC1C2RegistryDirectory(int /*game*/, const std::string& /*valueName*/)
{
    return {};
}
