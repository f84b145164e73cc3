/*
 * Decides which view an object belongs to; the list filter and the off-map test both rest on that
 * one rule, so they cannot disagree.
 */
#include "connection/WorldSnapshot.h"

#include <algorithm>

namespace CreatureConnection
{

bool IsObjectInView(const WorldObject& object, std::int32_t metaroomId)
{
    // Being carried outweighs the position: an object carried in metaroom 3 appears here and not
    // in view 3.
    if (metaroomId == kOffMapMetaroomId)
        return object.carried || object.metaroomId < 0;
    return !object.carried && object.metaroomId == metaroomId;
}

std::vector<WorldObject> ObjectsInView(const std::vector<WorldObject>& objects, std::int32_t metaroomId)
{
    std::vector<WorldObject> shown;
    for (const WorldObject& object : objects)
        if (IsObjectInView(object, metaroomId))
            shown.push_back(object);
    return shown;
}

bool NeedsOffMapEntry(const std::vector<WorldObject>& objects)
{
    return std::any_of(objects.begin(), objects.end(),
                       [](const WorldObject& object) { return IsObjectInView(object, kOffMapMetaroomId); });
}

} // namespace CreatureConnection
