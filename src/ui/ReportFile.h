#pragma once

#include <string>

#include <wx/string.h>

class wxWindow;

// Writes an exported report through the atomic writer and says how it went: the success message,
// or the failure message with the cause, so a failed write or close is never reported as done.
bool WriteReportFile(wxWindow* parent, const wxString& path, const std::string& text,
                     const wxString& failureText, const wxString& successText);
