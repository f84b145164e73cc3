/*
 * Answers questions about a genome window from the objects around it: the document behind it, the
 * parents above it and the file it shows.
 */
#include "ui/PageHost.h"

#include <wx/filename.h>
#include <wx/window.h>

#include "ui/GenomeFileKinds.h"
#include "view/GenomeDocument.h"

Genome* WindowDocument::GetGenome() const
{
    return document.GetGenome();
}

wxString WindowDocument::GetFilePath() const
{
    return wxString::FromUTF8(document.GetFilePath());
}

// The walk starts at the window itself, so a host passed in is its own answer, and the nearest
// host wins.
PageHost* ContainingPageHost(const wxWindow* window)
{
    // The host is the window's surroundings, not part of its state.
    for (auto* current = const_cast<wxWindow*>(window); current; current = current->GetParent())
        if (auto* host = dynamic_cast<PageHost*>(current))
            return host;
    return nullptr;
}

SettingsView* ContainingSettings(const wxWindow* window)
{
    PageHost* host = ContainingPageHost(window);
    return host ? host->GetSettings() : nullptr;
}

bool DocumentShowsFile(const GenomeDocument& document, const wxString& path, const wxString& genomeName)
{
    const wxString shown = wxString::FromUTF8(document.GetShownPath());
    if (shown.empty() || path.empty())
        return false;
    // Compared as file names, not text, so two spellings of one path match.
    if (!wxFileName(shown).SameAs(wxFileName(path)))
        return false;
    // The name counts only for a container; for other files it is ignored.
    return !IsMultiGenomeContainer(shown) ||
           wxString::FromUTF8(document.GetContainerGenomeName()) == genomeName;
}
