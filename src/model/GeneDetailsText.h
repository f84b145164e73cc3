#pragma once

#include <cstdint>
#include <string>

class Gene;
class Genome;

// Where a described gene stands, as the gene list shows it.
struct GeneTextContext
{
    const Genome* genome = nullptr;
    // Negative when not known.
    std::int32_t position = -1;
    // The gene's caption or numbered type name, UTF-8; may be empty.
    std::string displayName;
    // "Brain: Lobe" form; not part of the texts below.
    std::string categoryName;
};

// The opening block of a gene's detailed text: a title with position, class, display name and id,
// then the header fields the gene's generation has. Empty for a null gene.
std::string FormatGeneHeaderText(const GeneTextContext& context, const Gene* gene,
                                 const std::string& className);

// The header of a gene described without a context: category and id, the flags, the sex
// restriction and whether the gene is ignored.
std::string FormatGeneShortHeaderText(const Gene& gene);

// What the organ that owns a gene tells about it. An organ owns the genes that follow it: the
// owner of the gene at a position is the nearest organ gene at or before it. A carried organ
// gene (flag bit 32) owns genes only in DNA1 and DNA2 genomes; later engines pass over it.

// The owner of the gene at the position; null when no organ gene owns it.
const Gene* FindOwningOrgan(const Genome& genome, std::int32_t position);

// The owner's clock rate as a fraction of 255 (its DNA byte); the generation's default rate
// without an owner, and -1.0 (not known) when a DNA1/DNA2 owner is carried.
double GetOwningOrganClockRate(const Genome* genome, std::int32_t position);

// The owner's id in three digits and its caption ("007 Heart"), "007 Organ" without a caption;
// "[no organ]" when no organ gene owns the position.
std::string DescribeOwningOrgan(const Genome* genome, std::int32_t position, bool withId, bool withCaption);
