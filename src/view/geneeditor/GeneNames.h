#pragma once

#include <cstdint>
#include <string>

class Gene;
class Genome;

// The names of one gene shown to the user. All texts are UTF-8.

// The name made from the gene's ID and kind, "0007 Brain Lobe"; used when it has no caption.
std::string FormatGeneratedGeneName(const Gene& gene);
// The caption the genome holds for the gene's (type, subtype, ID) when there is one, else the
// generated name; "Unknown gene" for a null gene. The caption is looked up in the given genome,
// which may be another than the gene's own, or null.
std::string FormatGeneDisplayName(const Gene* gene, const Genome* genome);
// "Brain: Lobe", "Biochemistry: Halflives"; "Unknown" for a null gene.
std::string GetGeneTypeCategoryName(const Gene* gene);
// "Biochemistry: Receptor", with detail followed by the chemical or pose the gene is about.
std::string FormatGeneTypeLabel(const Gene& gene, bool withDetail);
// Genes of one genome with equal keys have equal detailed type labels: the key holds the type,
// the subtype and the chemical or pose the label names.
std::uint32_t GetGeneTypeLabelKey(const Gene& gene);
// Genes of one genome with equal keys have equal display names: the key is the type, subtype and
// ID that name and caption are made from.
std::uint32_t GetGeneDisplayNameKey(const Gene& gene);
// The name of the gene's switch-on stage in its genome's generation (DNA3 outside a genome).
std::string GetGeneSwitchOnText(const Gene& gene);
