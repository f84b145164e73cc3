#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class GameVersion;
class Gene;
class Genome;
struct GeneHeaderDefaults;

// One gene type the New Gene dialog offers.
struct NewGeneTypeEntry
{
    std::uint8_t type;
    std::uint8_t subtype;
    std::string_view label;
    // The gene type name under which the preferences keep a header default.
    std::string_view key;
};

constexpr std::size_t MaximumGeneCount = 2000;

// The types the generation has, in the dialog's order; DNA3 for version 0 (none).
std::vector<NewGeneTypeEntry> ListNewGeneTypes(int versionNumber);

// The lowest free ID of 1 to 255 among the genome's genes of the type, else 0 when free; an
// error text when the genome is full or every ID is used. IDs handed out to new genes that are
// not in the genome yet are held back, so two pending genes never share one.
std::variant<std::uint8_t, std::string> ChooseNewGeneId(const Genome* genome, std::uint8_t type,
                                                        std::uint8_t subtype,
                                                        const std::set<std::uint8_t>& heldBack = {});

// "007 <no caption> - Lobe".
std::string FormatNewGeneCaption(std::uint8_t id, const std::string& answer, std::string_view label);

// The body values a new gene starts with where its class default does not suit the generation:
// DNA1/DNA2 lobes get rules of their size, instincts no drive and stimuli no chemicals; a later
// lobe gets tissue 255. The generation is the version's, 3 without one.
void PrepareNewGeneBody(Gene& gene, const GameVersion* version);

// Writes the new gene's header: the entry's kind, the ID, and the header default that the
// preferences keep for the entry's key while it is in use, else the general one. A Genus gene
// made from the general default has no flags. A null entry makes a gene of type 0, subtype 0.
void WriteNewGeneHeader(Gene& gene, const NewGeneTypeEntry* entry, std::uint8_t id, int generation,
                        const GeneHeaderDefaults& general,
                        const std::map<std::string, GeneHeaderDefaults>& byType);
