#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Gene;
class Genome;

// The genotype page's sixteen gene categories: one (type, subtype) each, then the genes whose
// header flags hold a bit.
struct GenotypeCategory
{
    const char* title;
    int type;              // -1 for the flag categories
    int subtype;           // -1 for the flag categories
    std::uint8_t flag;     // 0 for the type categories
    unsigned releaseCount; // genes of this category in the released Creatures 3 genome
};

inline constexpr std::size_t kGenotypeCategoryCount = 16;
const std::array<GenotypeCategory, kGenotypeCategoryCount>& GenotypeCategories();

struct GenotypeRow
{
    std::string title;
    unsigned count = 0;
    std::string countText;
    std::string differenceText; // "-" when the genome is not of the later engine or holds none
};

struct GenotypeSummary
{
    std::vector<GenotypeRow> rows;
    std::string totalLine;
};

// Rows for no genome read "0" and "-" with "0 genes total.".
GenotypeSummary SummariseGenotype(const Genome* genome);

// The genes of one category, in genome order.
std::vector<Gene*> GenotypeCategoryGenes(const Genome& genome, std::size_t category);

// A gene row's text without the first gene-type ending it carries (" - Chemical Emitter" ...).
std::string StripGenotypeSuffix(std::string_view text);
