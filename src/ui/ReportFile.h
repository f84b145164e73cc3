#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <wx/string.h>

class wxWindow;

// Hands a report to the sink it is given a piece at a time, in order; false when the sink refused
// a piece.
using ReportPieces = std::function<bool(const std::function<bool(std::string_view)>& sink)>;

// Writes an exported report through the atomic writer and says how it went: the success message,
// or the failure message with the cause, so a failed write or close is never reported as done.
// The pieces go to the file as they come, so a large report is never held whole; a failed write
// leaves no part of it in place of the file that was there.
bool WriteReportFile(wxWindow* parent, const wxString& path, const ReportPieces& pieces,
                     const wxString& failureText, const wxString& successText);
// The same for a report already written out.
bool WriteReportFile(wxWindow* parent, const wxString& path, const std::string& text,
                     const wxString& failureText, const wxString& successText);
