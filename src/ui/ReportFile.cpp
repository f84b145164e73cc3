/*
 * Exports a report through a temporary file that takes its final place on commit, then tells the
 * user the outcome. The text overload wraps its string as a single piece and uses the streaming
 * one.
 */
#include "ui/ReportFile.h"

#include <cstdint>
#include <span>

#include "io/AtomicFile.h"
#include "ui/Prompt.h"

bool WriteReportFile(wxWindow* parent, const wxString& path, const ReportPieces& pieces,
                     const wxString& failureText, const wxString& successText)
{
    std::string failure;
    bool written = false;
    {
        // Gone before any message shows: an export that failed leaves no temporary file behind.
        TemporaryFile file(std::string(path.fn_str()));
        const auto sink = [&file](std::string_view piece)
        {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(piece.data());
            return file.Write(std::span<const std::uint8_t>(bytes, piece.size()));
        };
        // Each step runs only if the one before succeeded, so a refused piece means Commit is not
        // called.
        written = file.IsOpen() && pieces(sink) && file.Commit();
        // Copied out here because the message is shown after the file object is gone.
        failure = file.GetFailure();
    }
    if (!written)
    {
        ShowMessageBox(parent, "Export Error", failureText + "\n\n" + wxString::FromUTF8(failure),
                       PromptIcon::Error);
        return false;
    }
    ShowMessageBox(parent, "Export Complete", successText, PromptIcon::Information);
    return true;
}

bool WriteReportFile(wxWindow* parent, const wxString& path, const std::string& text,
                     const wxString& failureText, const wxString& successText)
{
    // The lambda's reference to the text is good because the call finishes before this function
    // returns.
    return WriteReportFile(
        parent, path, [&text](const std::function<bool(std::string_view)>& sink) { return sink(text); },
        failureText, successText);
}
