#pragma once

#include <string>
#include <vector>

// The texts and lists of the export page that follow the game and the genome.

struct EggGraphicList
{
    std::vector<std::string> entries;
    int defaultIndex = 0;
};

// The egg pictures offered for a genome of the generation and genus; village lists the nestery's.
EggGraphicList MakeEggGraphicList(int generation, int genus, bool village);

struct ConnectionStatusInputs
{
    bool managerExists = false;
    bool connected = false;
    bool connecting = false;
    int gameType = 3;
    // The running game's name and how it is reached ("TCP port 20001"), when connected.
    std::string gameName;
    std::string transport;
};
std::string ExportConnectionStatus(const ConnectionStatusInputs& inputs);
