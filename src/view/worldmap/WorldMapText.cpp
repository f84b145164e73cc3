/*
 * Produces the world map's wording: metaroom labels, the strip of places, marker descriptions,
 * status lines, the object menu and the script that acts on one object. The functions are
 * stateless and build on each other, with the place label feeding the metaroom labels and the
 * strip. Most texts split on whether the object is an egg, and the menu also on the game type.
 * Missing names are replaced by a moniker or a placeholder.
 */
#include "view/worldmap/WorldMapText.h"

#include <algorithm>

#include "connection/LiveGameScripts.h"

namespace WorldMapText
{

namespace
{

constexpr const char* HelpSentence = "      Drag or scroll the map to move and zoom. Hold Shift and click "
                                     "two creatures or eggs to compare them.";

std::string ParentText(const std::string& name, const std::string& moniker)
{
    // With a moniker but no name the result is "unknown (moniker)", so the parent can still be
    // identified.
    std::string text = name.empty() ? "unknown" : name;
    if (!moniker.empty())
        text += " (" + moniker + ")";
    return text;
}

} // namespace

std::string FormatPlaceLabel(const std::string& gallery)
{
    if (gallery.empty())
        return "metaroom";
    // The 10 is the length of the prefix and must change with it: "fav_place_norn_home" becomes
    // "norn home".
    std::string label = gallery.starts_with("fav_place_") ? gallery.substr(10) : gallery;
    std::replace(label.begin(), label.end(), '_', ' ');
    return label;
}

std::string FormatMetaroomLabel(const WorldMetaroom& metaroom)
{
    // Any negative ID counts as off the map here, while MetaroomTitle and the strip compare with
    // the one constant.
    if (metaroom.id < 0)
        return "Off-map / Inventory";
    if (metaroom.places.empty())
        return "Metaroom " + std::to_string(metaroom.id);
    std::string label;
    // A metaroom with several places lists them all, joined by " / ".
    for (const auto& place : metaroom.places)
    {
        const std::string part = FormatPlaceLabel(place.gallery);
        if (!label.empty())
            label += " / ";
        label += part;
    }
    return label;
}

std::string MetaroomTitle(const WorldMetaroom& metaroom)
{
    // Answered first, so the off-map title carries no metaroom number.
    if (metaroom.id == CreatureConnection::kOffMapMetaroomId)
        return "Off-map / Inventory";
    return FormatMetaroomLabel(metaroom) + "  (metaroom " + std::to_string(metaroom.id) + ")";
}

// Makes one entry per place, so a metaroom with three places appears three times under the same
// ID. Entries are gathered with a rank, sorted, and then stripped of it.
std::vector<StripEntry> BuildStripEntries(const std::vector<WorldMetaroom>& metarooms)
{
    struct Candidate
    {
        std::int64_t rank;
        StripEntry entry;
    };
    std::vector<Candidate> candidates;
    bool offMap = false;
    for (const auto& metaroom : metarooms)
    {
        if (metaroom.id == CreatureConnection::kOffMapMetaroomId)
        {
            offMap = true;
            continue;
        }
        // Without places there is no order to go by, so the ID shifted by a base serves as rank
        // and keeps these metarooms in ID order among themselves. The ID is widened first, so the
        // sum is made in 64 bits.
        if (metaroom.places.empty())
            candidates.push_back({std::int64_t{metaroom.id} + CreatureConnection::kUnorderedPlaceBase,
                                  {metaroom.id, "", "Metaroom " + std::to_string(metaroom.id)}});
        for (const auto& place : metaroom.places)
            candidates.push_back(
                {place.order, {metaroom.id, place.gallery, FormatPlaceLabel(place.gallery)}});
    }
    // Stable, so places of equal rank keep the order in which they came in.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; });
    std::vector<StripEntry> entries;
    for (auto& candidate : candidates)
        entries.push_back(std::move(candidate.entry));
    // Added after the sort, so it stands last whatever the ranks are, and once at most.
    if (offMap)
        entries.push_back({CreatureConnection::kOffMapMetaroomId, "", "Off-map / Inventory"});
    return entries;
}

std::string GenusWord(std::int32_t genus)
{
    switch (genus)
    {
    case 1:
        return "Norn";
    case 2:
        return "Grendel";
    case 3:
        return "Ettin";
    default:
        return "Unknown";
    }
}

std::string DescribeMarker(const WorldObject& object)
{
    if (object.kind == CreatureConnection::WorldObjectKind::Egg)
    {
        std::string text = "Egg (" + object.moniker + ")";
        // Without known parents both lines are left out, rather than showing two unknown ones.
        if (object.parentsKnown)
            text += "\nMother: " + ParentText(object.motherName, object.motherMoniker) +
                    "\nFather: " + ParentText(object.fatherName, object.fatherMoniker);
        return text;
    }
    std::string text = (object.name.empty() ? "(unnamed)" : object.name) + " (" + object.moniker + ")\n" +
                       GenusWord(object.genus);
    // Any other value adds nothing, so the text ends with the genus.
    if (object.sex == 1 || object.sex == 2)
        text += object.sex == 1 ? ", male" : ", female";
    return text;
}

std::string DescribeObject(const WorldObject& object)
{
    if (object.kind == CreatureConnection::WorldObjectKind::Egg)
        return "egg " + object.moniker;
    return DisplayName(object);
}

std::string DisplayName(const WorldObject& object)
{
    // The fallback is the moniker, where the marker text and the choice list write "(unnamed)"
    // because they show the moniker anyway.
    return object.name.empty() ? object.moniker : object.name;
}

std::string KindWord(const WorldObject& object)
{
    return object.kind == CreatureConnection::WorldObjectKind::Egg ? "egg" : "creature";
}

std::string ObjectChoiceRow(const WorldObject& object)
{
    if (object.kind == CreatureConnection::WorldObjectKind::Creature)
        return (object.name.empty() ? "(unnamed)" : object.name) + " [" + GenusWord(object.genus) + "] " +
               object.moniker;
    std::string row = "Egg " + object.moniker;
    // One known parent is enough for the brackets, with a question mark for the other: "Egg
    // <moniker> (Ann x ?)".
    if (!object.motherName.empty() || !object.fatherName.empty())
        row += " (" + (object.motherName.empty() ? std::string("?") : object.motherName) + " x " +
               (object.fatherName.empty() ? std::string("?") : object.fatherName) + ")";
    return row;
}

std::string LaterEngineStatus(std::size_t metaroomCount, int eggs, int creatures)
{
    return std::to_string(metaroomCount) + " metarooms | " + std::to_string(eggs) + " eggs | " +
           std::to_string(creatures) + " creatures" + HelpSentence;
}

std::string C1C2Status(int eggs, int creatures, int belowMap)
{
    std::string status = std::to_string(eggs) + " eggs | " + std::to_string(creatures) + " creatures";
    // The note appears only when something lies below the map; the count is shown as passed in and
    // not subtracted from the others.
    if (belowMap > 0)
        status += " (" + std::to_string(belowMap) + " below the map, available in the creature and egg list)";
    return status + HelpSentence;
}

std::vector<MenuEntry> BuildObjectMenu(int gameType, const WorldObject& object)
{
    // Game types 1 and 2 get a shorter menu, without export, hatching or removal, and another
    // wording for saving an egg.
    const bool c1c2 = gameType == 1 || gameType == 2;
    const bool egg = object.kind == CreatureConnection::WorldObjectKind::Egg;
    std::vector<MenuEntry> menu = {{CommandOpenGenome, "Open Genome"},
                                   {CommandSeparator, ""},
                                   {CommandSaveEgg, c1c2 ? "Save Hatchery Egg..." : "Save Egg Agent..."},
                                   {CommandSaveGenome, "Save Genome (.gen)..."}};
    if (!egg && !c1c2)
        menu.push_back({CommandExportCreature, "Export (.creature)..."});
    menu.push_back({CommandSeparator, ""});
    menu.push_back({CommandCopyMoniker, "Copy Moniker"});
    // The separator belongs to this group, so the shorter menu does not end in one.
    if (!c1c2)
    {
        menu.push_back({CommandSeparator, ""});
        if (egg)
            menu.push_back({CommandHatch, "Hatch Now"});
        menu.push_back({CommandRemove, egg ? "Remove Egg" : "Kill Creature"});
    }
    return menu;
}

// Builds a CAOS script that finds the object by its moniker and runs the action lines on it. The
// loop only remembers the match in va10; the action runs after it, with the object as targ, so it
// cannot disturb the enumeration. va01 starts at -1 and is printed at the end, so -1 comes back
// when nothing matched; the action lines have to set it to report anything else. They must also
// end in a line break, as "endi" follows directly.
std::string BuildObjectScript(const WorldObject& object, const std::string& actionLines)
{
    // Eggs and creatures differ both in the classifier that is enumerated and in the gene slot the
    // moniker is read from, so the two choices must change together.
    const bool egg = object.kind == CreatureConnection::WorldObjectKind::Egg;
    // The moniker came from the world: as a quoted literal it cannot end the string or add commands.
    return std::string("setv va01 -1\nseta va10 null\n") + (egg ? "enum 3 4 0\n" : "enum 4 0 0\n") +
           "  sets va00 " + (egg ? "gtos 1" : "gtos 0") +
           "\n  doif va00 = " + CreatureConnection::QuoteCaosString(object.moniker) +
           "\n    seta va10 targ\n  endi\nnext\ndoif va10 <> null\n  targ va10\n" + actionLines +
           "endi\noutv va01\n";
}

bool IsC1C2WorldMoniker(const std::string& moniker)
{
    // A digit and three capital letters: "1ABC" passes, "1abc" and "ABCD" do not. The length is
    // tested first, so an empty text never reaches the character accesses.
    return moniker.size() == 4 && moniker[0] >= '0' && moniker[0] <= '9' &&
           std::all_of(moniker.begin() + 1, moniker.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

} // namespace WorldMapText
