#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The creatures of a running game as the cover page lists them, and the scripts and replies
// that read them. Texts are the game's 8-bit strings.
struct LiveCreatureRecord
{
    std::string moniker;
    std::string name;
    std::string motherMoniker;
    std::string fatherMoniker;
};

// The later engine: every creature with a genome, as "moniker|name codes|".
std::string BuildCreatureListScript();
// False, with no creatures, for an odd field count, an empty moniker or undecodable name codes.
bool ParseCreatureListReply(const std::string& reply, std::vector<LiveCreatureRecord>& creatures);

// One block per creature asking for both parents; a moniker that could break out of the script's
// string gets a block that answers "no parents" in its place.
std::string BuildParentScript(const std::vector<LiveCreatureRecord>& creatures);
void ApplyParentReply(const std::string& reply, std::vector<LiveCreatureRecord>& creatures);

// Creatures 1 and 2: one world record ("data") per creature; false when it lists no creature.
bool ParseC1C2CreatureRecord(int game, const std::string& record, LiveCreatureRecord& creature);
// Eight hexadecimal characters give four bytes, last pair first; other texts stay as they are.
std::string DecodeC1Moniker(const std::string& text);

// A moniker the game reports is made into a file path only when it is a short run of letters,
// digits, "_" and "-".
bool IsPathSafeMoniker(const std::string& moniker);

// What reading the creatures asks of one running game. The connection manager answers in the
// program; tests script it. Calls may come from a worker thread.
class LiveCreatureSource
{
public:
    virtual ~LiveCreatureSource() = default;
    // 1 or 2 for Creatures 1 and 2; anything else is the later engine.
    virtual int GetConnectedGame() = 0;
    virtual bool IsConnected() = 0;
    // Asks the game for its world's name, which the genome file lookup uses later.
    virtual void RefreshWorldName() = 0;
    // False with the error text in place of the reply.
    virtual bool RunScript(const std::string& script, std::string& reply) = 0;
    virtual bool ListCreatureIds(std::vector<std::int32_t>& ids) = 0;
    virtual bool ReadCreatureRecord(std::int32_t id, std::string& record) = 0;
};

struct LiveCreatureReading
{
    std::vector<LiveCreatureRecord> creatures;
    // A request failed and the game no longer counts as connected.
    bool connectionLost = false;
};

// The creatures of the game with their parents: the later engine in two scripts whatever the
// number of creatures, Creatures 1 and 2 one record per creature. Failures leave the creatures
// read so far; cancelled stops between requests.
LiveCreatureReading ReadLiveCreatures(LiveCreatureSource& source, const std::atomic<bool>& cancelled);

// The source over the program's connection manager, for one game type.
class ConnectionManagerCreatureSource final : public LiveCreatureSource
{
public:
    explicit ConnectionManagerCreatureSource(int gameType) : gameType(gameType) {}
    int GetConnectedGame() override;
    bool IsConnected() override;
    void RefreshWorldName() override;
    bool RunScript(const std::string& script, std::string& reply) override;
    bool ListCreatureIds(std::vector<std::int32_t>& ids) override;
    bool ReadCreatureRecord(std::int32_t id, std::string& record) override;

private:
    int gameType;
};

// Where the genome files of live creatures are looked for: the Genetics folder of Creatures 1
// or 2 (ending in its separator) when that game is connected, else the running world's folders.
struct LiveGenomeFolders
{
    int connectedGame = 0;
    std::string c1c2GeneticsFolder;
    // The found file of the moniker in the running world, or empty.
    std::function<std::string(const std::string& moniker)> findInWorld;
};
// The existing genome files, in moniker order; monikers that are no safe file names find nothing.
std::vector<std::string> FindLiveCreatureGenomeFiles(const std::vector<std::string>& monikers,
                                                     const LiveGenomeFolders& folders);

// The cover page's load button for the selected recent files and creature entries.
std::string LoadButtonLabel(std::size_t selectedFiles, std::size_t selectedCreatureItems);

// The compare and crossover texts for the candidate paths and the window's own genome.
struct GenomeChoiceLabels
{
    bool pairComplete = false;
    std::string first;
    std::string second;
};
GenomeChoiceLabels ChooseGenomeLabels(const std::vector<std::string>& paths, bool genomeOpen,
                                      const std::string& genomeFilePath);
