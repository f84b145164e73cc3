#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "connection/WorldSnapshot.h"

// The texts and orders of the world map that need no toolkit: labels of places and metarooms,
// the strip's entries, the creature and egg list's rows, tool tips, status lines, the context
// menu of an object and the script that acts on an object by its moniker. All texts are UTF-8.
namespace WorldMapText
{

using CreatureConnection::WorldMetaroom;
using CreatureConnection::WorldObject;

// The place sprite's name less "fav_place_", underscores as blanks; "metaroom" for none.
std::string FormatPlaceLabel(const std::string& gallery);
std::string FormatMetaroomLabel(const WorldMetaroom& metaroom);
// The window's title for a shown metaroom.
std::string MetaroomTitle(const WorldMetaroom& metaroom);

// One entry of the metaroom strip before its thumbnails are made.
struct StripEntry
{
    std::int32_t metaroomId = 0;
    // The place's sprite; empty for a metaroom without places and for "Off-map / Inventory".
    std::string gallery;
    std::string label;
};
// One entry per place and per metaroom without places, by rank (equal ranks in list order), and
// "Off-map / Inventory" last.
std::vector<StripEntry> BuildStripEntries(const std::vector<WorldMetaroom>& metarooms);

std::string GenusWord(std::int32_t genus);
// The tool tip of a marker.
std::string DescribeMarker(const WorldObject& object);
// The short name in messages: "egg " and the moniker, or the creature's name or moniker.
std::string DescribeObject(const WorldObject& object);
// The creature's or egg's name in confirmations: its name, else its moniker.
std::string DisplayName(const WorldObject& object);
std::string KindWord(const WorldObject& object);
// A row of the creature and egg list.
std::string ObjectChoiceRow(const WorldObject& object);
inline constexpr const char* ObjectChoicePrompt = "Select a creature or egg...";

std::string LaterEngineStatus(std::size_t metaroomCount, int eggs, int creatures);
std::string C1C2Status(int eggs, int creatures, int belowMap);

// The commands of an object's context menu, in order; id 0 is a separator.
enum ObjectCommand : int
{
    CommandSeparator = 0,
    CommandOpenGenome = 1,
    CommandSaveEgg = 2,
    CommandExportCreature = 3,
    CommandSaveGenome = 4,
    CommandCopyMoniker = 5,
    CommandHatch = 6,
    CommandRemove = 7,
};
struct MenuEntry
{
    int id = CommandSeparator;
    std::string label;
};
std::vector<MenuEntry> BuildObjectMenu(int gameType, const WorldObject& object);

// The script that finds the egg or creature by its moniker and runs the action lines with it as
// target; it answers -1 when the object is gone, else what the action stored in va01.
std::string BuildObjectScript(const WorldObject& object, const std::string& actionLines);

inline constexpr const char* HatchActionLines = "  pose 3\n  tick 1\n  setv va01 0\n";
inline constexpr const char* KillActionLines = "  kill targ\n  setv va01 0\n";
inline constexpr const char* ExportActionLines =
    "  sets name \"Pray Extra Moniker\" gtos 0\n  setv va01 pray expo \"DSEX\"\n";

// Creatures 1 and 2 name the genome file of the world's own creatures and eggs by a moniker of a
// digit and three capitals; any other is one of the game's own files.
bool IsC1C2WorldMoniker(const std::string& moniker);

} // namespace WorldMapText
