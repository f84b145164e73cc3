#pragma once

#include <cstddef>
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
