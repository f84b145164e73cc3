#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "connection/WorldSnapshot.h"

// The later engine's whole world in one request: the script that asks for the world name, the
// metarooms, the favourite places, the creatures, the eggs, the places' ranks and the inventory
// agent's sprite, and the reader of its reply. The reply is framed in seven sections of records;
// a record that does not fit is skipped, a whole reply that does not fit fails.
namespace CreatureConnection
{

std::string BuildWorldQueryScript();

struct WorldQueryReply
{
    // Read before anything else, so it is there even when the rest fails.
    std::string worldName;
    bool worldNameRead = false;
    WorldSnapshot snapshot;
    // Empty on success.
    std::string error;
};

// Unless hidden metarooms are wanted, the engine's system metarooms (5, 6, 9, 14, and 0 while it
// shows a splash screen) are left out.
WorldQueryReply ParseWorldQueryReply(std::string_view reply, bool showHiddenMetarooms);

// Every piece between the separators, empty ones and the one after the last included.
std::vector<std::string> SplitBySeparator(std::string_view text, std::string_view separator);
// The text without leading and trailing control characters, blanks of every width and the
// byte-order mark.
std::string TrimWhitespace(std::string_view text);

} // namespace CreatureConnection
