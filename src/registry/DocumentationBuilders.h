#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "registry/GeneFieldDocumentation.h"

class GeneFieldRegistry;

// What the help tables of the gene classes share: the masks they are written with, texts that
// more than one class uses, and the helpers that fill in the repeated parts of their records.
namespace FieldHelp
{

inline constexpr std::uint8_t C1 = 1;
inline constexpr std::uint8_t C2 = 2;
inline constexpr std::uint8_t C3 = 4;
inline constexpr std::uint8_t C1C2 = C1 | C2;
inline constexpr std::uint8_t C1C3 = C1 | C3;
inline constexpr std::uint8_t C2C3 = C2 | C3;
inline constexpr std::uint8_t AllGames = C1 | C2 | C3;
inline constexpr std::uint8_t AllTargets = 7;

inline constexpr std::string_view BrainOrganUnusedText = "C3/DS doesn't use Brain Organ genes.";
inline constexpr std::string_view UpdateOrderText =
    "Lobes and tracts update one at a time, using changes made by earlier components. 'With' shares an "
    "update slot, where their order isn't guaranteed.";
inline constexpr std::string_view UpdateSlotText =
    "Slots are listed from earliest to latest. An unused update slot has no lobe or tract scheduled in it.";

// The pieces end to end, nothing added between them.
std::string Join(std::initializer_list<std::string_view> pieces);

// "den0_" + suffix, then "den1_" + suffix: one brain lobe field of both dendrite types.
std::vector<std::string> DendriteTypeKeys(std::string_view suffix);

std::string GaitSelectionText(std::string_view leadIn);
std::string ColorBleedExtensionText(std::string_view name);
// The game byte is the single game of the record being built (2 or 4).
std::string PigmentBleedCombinationText(std::string_view fieldKey, std::uint8_t game);

// Registers a record, its C1 part as a record of its own that ends with the bound sentence.
class RegisterWithC1Sentence
{
public:
    RegisterWithC1Sentence(const std::string& sentence, GeneFieldRegistry& registry,
                           const std::string& className);
    void operator()(GeneFieldDocumentation record) const;

private:
    const std::string& sentence;
    GeneFieldRegistry& registry;
    const std::string& className;
};

// A "Locus" record for all targets under the bound section; the receptor names the key by what
// follows "locus/", the emitter by the whole key.
class RegisterReceptorLocusRecord
{
public:
    RegisterReceptorLocusRecord(GeneFieldRegistry& registry, const std::string& className,
                                const std::string& section);
    void operator()(std::uint8_t games, std::string_view suffix, std::string_view note,
                    std::string_view text) const;

private:
    GeneFieldRegistry& registry;
    const std::string& className;
    const std::string& section;
};

class RegisterEmitterLocusRecord
{
public:
    RegisterEmitterLocusRecord(GeneFieldRegistry& registry, const std::string& className,
                               const std::string& section);
    void operator()(std::uint8_t games, std::string_view key, std::string_view note,
                    std::string_view text) const;

private:
    GeneFieldRegistry& registry;
    const std::string& className;
    const std::string& section;
};

// The texts of one end of a brain tract, so that source and destination get the same records.
struct TractEndTexts
{
    std::string keyPrefix;
    std::string section;
    std::string lobeIdText;
    std::string connectionsText;
    std::string ngfStateText;
};

} // namespace FieldHelp
