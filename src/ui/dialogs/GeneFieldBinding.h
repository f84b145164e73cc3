#pragma once

#include <stdexcept>
#include <string>

#include <wx/string.h>

class DialogCacheManager;
class Gene;
struct GeneFieldDefinition;
class wxWindow;

// The layer between one registry field and one dialog control: its label, a control that suits
// its control kind, and the moves of its value between gene and control. Drop-downs of byte
// numbers and enumerations keep a stored value their list cannot show as an entry of its own,
// and a drop-down without a selection writes nothing.

// Thrown once the user has been told that a field definition is missing, so that the dialog
// factory does not tell again.
class MissingFieldDefinition final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The field's label; a missing definition or an empty label says so in a message box titled
// "Gene Field Unavailable" and then throws MissingFieldDefinition with the same text.
wxString GetFieldLabel(const std::string& geneClassName, const std::string& fieldKey);
wxString GetFieldShortLabel(const std::string& geneClassName, const std::string& fieldKey);
// A field of the common gene header, which every gene class registers alike; fills the registry
// first when it is still empty.
wxString GetHeaderFieldLabel(const std::string& fieldKey);
// The label with one ":" at its end; an empty label stays empty.
wxString EnsureTrailingColon(const wxString& label);

// Null for a control kind without a generic control.
wxWindow* CreateControlForField(wxWindow* parent, const GeneFieldDefinition& field, const Gene* gene,
                                DialogCacheManager* cache);
// Errors are logged as one line each, for standard output, and leave the control or gene as they
// were left.
void UpdateControlFromGene(wxWindow* control, const GeneFieldDefinition& field, const Gene* gene);
// A value the field refuses passes on as FieldValueRefused, whose text names the field and says
// why, with the gene as it was; other errors are logged like those of UpdateControlFromGene.
void SaveControlToGene(wxWindow* control, const GeneFieldDefinition& field, Gene* gene);
