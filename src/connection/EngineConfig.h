#pragma once

#include <istream>
#include <map>
#include <optional>
#include <string>

// "machine.cfg" and "user.cfg" of an installation of the later engine: lines of a key and a
// value, each bare or quoted, with "#" comments. Text is taken byte for byte.
namespace CreatureConnection
{

using EngineConfig = std::map<std::string, std::string>;

// Empties the map and parses the stream into it. False at the first malformed line (the lines
// before it stay) or on a read error.
bool ParseEngineConfig(std::istream& input, EngineConfig& config);

// The whole text of a file of the engine's (machine.cfg, user.cfg) when it is a regular file that
// could be read; nothing otherwise.
std::optional<std::string> ReadConfigFileText(const std::string& path);

// The file at the path, or the running engine's machine.cfg for an empty path. False, with the
// map untouched, when there is no such file.
bool ReadEngineConfigFile(EngineConfig& config, const std::string& path);

// The folder, the separator and "machine.cfg"; for an empty folder, the running engine's, or
// empty when no engine runs.
std::string GetMachineCfgPath(const std::string& folder, char separator = '/');

// A numeric value as C's atoi reads it; 0 for a missing key.
int ReadConfigInteger(const EngineConfig& config, const std::string& key);

} // namespace CreatureConnection
