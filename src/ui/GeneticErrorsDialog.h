#pragma once

#include <wx/dialog.h>

#include "model/GeneticErrorList.h"

// Until the genetic errors report lands: the "Genetic Errors Report" as a plain list of lines,
// one per stored value the game reads differently. Shown modally by its caller.
class GeneticErrorsDialog final : public wxDialog
{
public:
    GeneticErrorsDialog(wxWindow* parent, const GeneticErrorList& errors);
};

// One line per error: the gene's position and type, the field and how the game reads it.
wxString FormatGeneticErrorLines(const GeneticErrorList& errors);
