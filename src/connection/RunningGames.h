#pragma once

#include <string>

namespace CreatureConnection
{

// The display name of the game of an installation of the later engine, from its machine.cfg (the
// running engine's for an empty path): its "Game Name", else a name its folders give away, else
// "Creatures Evolution Engine".
std::string GetEngineGameName(const std::string& machineCfgPath);

} // namespace CreatureConnection
