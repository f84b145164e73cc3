#pragma once

#include <string>

class Gene;
struct GeneTextContext;

// The header (the context's block, or a short one without a context) followed by every listed
// field of the gene's class, grouped under headings sorted by group name. Empty for a null gene.
std::string FormatGeneDetailsText(const Gene* gene, const GeneTextContext* context = nullptr);

// The plain-text description copies and reports show: the details text, then what the gene's
// class adds to it; context may be null.
std::string GetDetailsText(const Gene& gene, const GeneTextContext* context);
