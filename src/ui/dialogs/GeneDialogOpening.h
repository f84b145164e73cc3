#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "ui/dialogs/DialogContext.h"

class BaseGeneDialog;
class Gene;
class Genome;
class wxWindow;

// The only ways a gene dialog comes into being. A gene has at most one open editor: asking again
// raises it. All return null when no dialog could be made (no dialog for the gene's type, a gene
// that left the genome, a genome replaced since); they report nothing themselves except a dialog
// that failed while it was built.

// The editor of an existing gene at its position in the genome.
BaseGeneDialog* OpenOrRaiseGeneDialog(wxWindow* parent, Gene* gene, Genome* genome, std::size_t position);
// The editor of a gene not yet in the genome; it goes in at the position on OK. Without a gene or
// genome the caller keeps the gene; otherwise the dialog, or nothing, owns it.
BaseGeneDialog* OpenNewGeneDialog(wxWindow* parent, std::unique_ptr<Gene>& newGene, Genome* genome,
                                  std::size_t insertPosition, const std::string& name);
// One editor for the genes of a batch context; asks before it closes the editors open on them.
BaseGeneDialog* OpenBatchGeneDialog(DialogContext context);
// Registers a new single-gene dialog with its window's managers and shows it.
void RegisterAndSetupDialog(BaseGeneDialog* dialog, const Gene* gene, wxWindow* parent);
