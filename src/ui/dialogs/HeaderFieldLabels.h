#pragma once

#include <string>

#include <wx/string.h>

// The label of a common header field as the gene field registry names it (the same for every gene
// class); filling the registry first if needed. Throws std::runtime_error, after saying so, when
// the field is missing.
wxString HeaderFieldLabel(const std::string& key);
// The label followed by ":", unless it is empty or has one already.
wxString LabelWithColon(const wxString& label);
