#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What one read of a running world found: its metarooms with the favourite places that name and
// rank them, and its creatures and eggs. Coordinates are the engine's world pixels; texts are
// UTF-8. Only the two loaders (the later engine's query, the Creatures 1 and 2 reader) fill one,
// and they build it whole before it replaces the last.
namespace CreatureConnection
{

enum class WorldObjectKind : std::uint8_t
{
    Creature = 0,
    Egg = 1,
};

struct WorldObject
{
    WorldObjectKind kind = WorldObjectKind::Creature;
    // Never empty in a loaded snapshot.
    std::string moniker;
    std::string name;
    double x = 0;
    double y = 0;
    // -1: the engine found no metaroom at the position.
    std::int32_t metaroomId = -1;
    // 1 Norn, 2 Grendel, 3 Ettin; 0 for eggs.
    std::int32_t genus = 0;
    // 1 male, 2 female.
    std::int32_t sex = 0;
    // Held by the inventory agent (1 2 11).
    bool carried = false;
    // False only for Creatures 1 and 2 objects below the map.
    bool onMap = true;
    // False for Creatures 1 and 2 eggs, whose parents the reader cannot know.
    bool parentsKnown = true;
    std::string motherMoniker;
    std::string motherName;
    std::string fatherMoniker;
    std::string fatherName;
};

struct WorldPlace
{
    std::int32_t species = 0;
    // The place agent's sprite file name.
    std::string gallery;
    // Its rank: the "ov50" of the agent 1 4 of the same species, else the metaroom's id plus
    // kUnorderedPlaceBase.
    std::int32_t order = 0;
};

struct WorldMetaroom
{
    // kOffMapMetaroomId only for the "Off-map / Inventory" entry.
    std::int32_t id = 0;
    // All four read from the engine, or all four 0.
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // The first background the engine lists; empty when it lists none.
    std::string background;
    std::vector<WorldPlace> places;
};

struct WorldSnapshot
{
    // Ranked; the "Off-map / Inventory" entry, when there is one, is last.
    std::vector<WorldMetaroom> metarooms;
    // Every creature, then every egg, each in the engine's order.
    std::vector<WorldObject> objects;
    // The sprite of the first inventory agent that has one.
    std::string inventorySprite;
};

inline constexpr std::int32_t kOffMapMetaroomId = -1;
inline constexpr std::int32_t kUnorderedPlaceBase = 1000000;
inline constexpr std::int32_t kNoMetaroom = -1000000;

// Whether the view of a metaroom shows the object: a carried object or one off every metaroom
// belongs to "Off-map / Inventory", any other to the metaroom it stands in.
bool IsObjectInView(const WorldObject& object, std::int32_t metaroomId);
// The objects of the view, in list order.
std::vector<WorldObject> ObjectsInView(const std::vector<WorldObject>& objects, std::int32_t metaroomId);
// Whether the world needs an "Off-map / Inventory" entry.
bool NeedsOffMapEntry(const std::vector<WorldObject>& objects);

} // namespace CreatureConnection
