#include "ui/ReportFile.h"

#include <cstdint>
#include <span>

#include "io/AtomicFile.h"
#include "ui/Prompt.h"

bool WriteReportFile(wxWindow* parent, const wxString& path, const std::string& text,
                     const wxString& failureText, const wxString& successText)
{
    std::string failure;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    if (!WriteFileAtomically(std::string(path.fn_str()), std::span<const std::uint8_t>(bytes, text.size()),
                             &failure))
    {
        ShowMessageBox(parent, "Export Error", failureText + "\n\n" + wxString::FromUTF8(failure),
                       PromptIcon::Error);
        return false;
    }
    ShowMessageBox(parent, "Export Complete", successText, PromptIcon::Information);
    return true;
}
