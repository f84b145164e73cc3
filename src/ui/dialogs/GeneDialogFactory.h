#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "ui/dialogs/DialogContext.h"

class BaseGeneDialog;
class Gene;
class Genome;
struct GeneTypeInfo;
class wxWindow;

// Builds the dialog of one gene class from a context moved in; the dialog is built hidden and
// throws std::runtime_error (or any standard exception) when it cannot be built.
using GeneDialogBuilder = std::function<BaseGeneDialog*(DialogContext)>;

// The builder of the gene type table's row, or an empty one while the class has no dialog yet.
GeneDialogBuilder FindGeneDialogBuilder(const GeneTypeInfo& geneType);
// True when the gene's type has a dialog.
bool HasGeneDialog(const Gene* gene);
// Puts a builder in place of a class's own, or takes it out again with an empty one.
void SetGeneDialogBuilderForTesting(const std::string& className, GeneDialogBuilder builder);

// The factory: the dialog of the context's gene, or null. An exception while the dialog is built
// is caught here: the half-built dialog is destroyed, the message shown once, and null returned.
// The context is gone when it returns; a new gene it still owned goes with it.
BaseGeneDialog* CreateDialogForGeneType(DialogContext context);
// A new dialog for an existing gene, neither registered nor shown.
BaseGeneDialog* CreateGeneDialog(wxWindow* parent, Gene* gene, std::size_t position);
