#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The live world of a running Creatures 1 or 2, read through the game's DDE macro scripts: its
// size, its creatures and eggs, the creatures' identifiers and variables, and whether an egg is
// still waiting. Every script runs through the connection manager for the game type (1 or 2).
// Failures return false (or status 3) and leave a message in the error text.
namespace CreatureConnection
{

struct C1C2CreatureInfo
{
    // Four bytes.
    std::string moniker;
    // UTF-8, as the game sent it.
    std::string name;
    std::int32_t genus = 0;
    std::int32_t species = 0;
    // 0 to the world's width, wrapped.
    double x = 0;
    double y = 0;
    bool insideWorld = false;
};

struct C1C2EggInfo
{
    std::string moniker;
    double x = 0;
    double y = 0;
    bool insideWorld = false;
};

struct C1C2World
{
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<C1C2CreatureInfo> creatures;
    std::vector<C1C2EggInfo> eggs;
};

enum class EggState
{
    Waiting = 0,
    Gone = 1,
    // Creatures 1 only: the egg is there but a creature is on its way out of it.
    Hatching = 2,
    Unknown = 3,
};

bool ReadC1C2World(int gameType, C1C2World& world, std::string& error);
bool ListC1C2CreatureIds(int gameType, std::vector<std::int32_t>& ids, std::string& error);
bool ReadC1C2CreatureRecord(int gameType, std::int32_t creatureId, const std::string& variable,
                            std::string& reply, std::string& error);
EggState FindC1C2Moniker(int gameType, const std::string& moniker, std::string& error);

// The building blocks, for tests.
bool ExecuteC1C2Script(int gameType, const std::string& script, std::string& reply, std::string& error);
bool SplitFramedReply(const std::string& reply, std::vector<std::string>& values, std::string& error);
bool EnumerateC1C2Objects(int gameType, const std::string& classTriple, const std::string& idVariable,
                          const std::string& fieldScript, int fieldCount, int replyBudget,
                          std::vector<std::vector<std::string>>& records, std::string& error);
bool ParseReplyInteger(const std::string& token, std::int32_t& value);
bool IsPrintableMoniker(std::uint32_t moniker);
std::string MonikerText(std::uint32_t moniker);
std::uint32_t MonikerValue(const std::string& moniker);

} // namespace CreatureConnection
