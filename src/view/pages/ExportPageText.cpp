/*
 * Supplies the egg graphic choices for an export and the sentence that describes the game
 * connection. Both functions work from their arguments alone, and the order of their checks
 * decides which case wins.
 */
#include "view/pages/ExportPageText.h"

#include "connection/IConnection.h"

EggGraphicList MakeEggGraphicList(int generation, int genus, bool village)
{
    // The village list is chosen before generation and genus are looked at.
    if (village)
        return {{"Random", "Silver-blue", "Pale blue speckled", "Green", "Yellow with blue patches"}, 0};
    const std::vector<std::string> creatures1{
        "Light blue swirly", "Light green speckled", "Green",
        "Purple speckled",   "Red with yellow bits", "Light blue spotty"};
    if (generation == 1)
        return {creatures1, 0};
    EggGraphicList list{{"Light green with pale blue patches", "Chicken egg", "Orange and yellow patterned",
                         "Planet earth texture", "Dairy cow patterned", "Yellow, red and magenta patterned",
                         "White with red freckles", "Polished shiney blue and murkey green",
                         "Bright blue with white swirls", "Polished marble", "Checker board"},
                        0};
    // These six follow the eleven entries above and take indexes 11 to 16, with a suffix that
    // tells them apart.
    for (const std::string& entry : creatures1)
        list.entries.push_back(entry + " (C1)");
    if (generation == 2)
        return list;
    list.entries.push_back("Grendel Egg");
    list.entries.push_back("Ettin Egg");
    // The two eggs just added sit at 17 and 18, so a new entry before them would shift both
    // defaults.
    list.defaultIndex = genus == 1 ? 17 : genus == 2 ? 18 : 0;
    return list;
}

std::string ExportConnectionStatus(const ConnectionStatusInputs& inputs)
{
    if (!inputs.managerExists)
        return "The game connection is unavailable.";
    // An open connection takes precedence over an attempt in progress if both flags are set.
    if (inputs.connected)
    {
        std::string status = "Connected to: " + inputs.gameName;
        if (!inputs.transport.empty())
            status += " (" + inputs.transport + ")";
        return status;
    }
    if (inputs.connecting)
        return "Connecting to " + CreatureConnection::GameTypeName(inputs.gameType) + "...";
    return "Game not detected (" + CreatureConnection::GameTypeName(inputs.gameType) + ")";
}
