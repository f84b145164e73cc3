#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The scripts that lay an egg, hatch a creature and remove a creature in the nestery games
// ("Creatures Village", "Creatures Playground", "Creatures Adventures"). Each is CAOS text, one
// command a line, beginning with "inst".
namespace CreatureConnection
{

// The names of the genomes in the game's genetics folder; father is empty for a virgin birth.
struct ParentGenomeNames
{
    std::string mother;
    std::string father;
};

// A CAOS string literal of any text: quotes, apostrophes and backslashes escaped, tab, line feed
// and carriage return written as escapes, other control bytes dropped, so no text can end the
// string early.
std::string QuoteCaosString(const std::string& text);

// The commands that load the genome (or cross the mother's and father's) into the agent.
void AppendGeneLoadCommands(std::string& script, const std::string& agent, const ParentGenomeNames& names);

// An egg image of 0 to 3 is that image; any other is a random one.
std::string BuildEggPlacementScript(const ParentGenomeNames& names, std::uint32_t eggImage,
                                    bool storeSexAndVariant, std::int32_t sex, std::int32_t variant);
// An empty name makes the game pick one from its name catalogues.
std::string BuildHatchCreatureScript(const ParentGenomeNames& names, std::int32_t sex, std::int32_t variant,
                                     const std::string& creatureName);
std::string BuildRemoveCreatureScript(bool headstone, std::optional<std::int32_t> restockGenus);

} // namespace CreatureConnection
