#pragma once

#include <memory>
#include <optional>
#include <string>

#include <wx/string.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include "ui/PageHost.h"
#include "view/GenomeFileRead.h"

class Genome;
class wxWindow;

// One side of a genome comparison: a genome file (a genome inside a container named by
// genomeName) or the genome of an open main window, held weakly, with the copy of it that the
// last comparison read, so that a refresh after the window closed still has it.
struct ComparisonSource
{
    ComparisonSource() = default;
    ComparisonSource(ComparisonSource&&) = default;
    ComparisonSource& operator=(ComparisonSource&&) = default;
    ComparisonSource(const ComparisonSource&) = delete;
    ComparisonSource& operator=(const ComparisonSource&) = delete;

    bool IsWindowSource() const { return frame || snapshot; }
    // The genome window compared, while it is open; null for a file.
    PageHost* GetWindow() const { return dynamic_cast<PageHost*>(frame.get()); }

    wxString path;
    wxString genomeName;
    // Passed on to every main window that opens the file, which then never saves over it.
    bool isLiveCreature = false;
    // The frame of the genome window compared.
    wxWeakRef<wxWindow> frame;
    std::unique_ptr<Genome> snapshot;
    wxString captionOverridePath;
    std::string digest;
    bool hasUnsavedChanges = false;
};

// "UI/GeneCompareOpenMode": how a gene opened from a comparison shows; 2 without preferences.
long GeneCompareOpenMode();
// The genome read from the source's file with its captions (or the one already taken out of its
// container) as the comparison uses it; false (and no genome) when it does not load.
bool LoadSourceGenome(const ComparisonSource& source, std::optional<GenomeFileRead> taken,
                      std::unique_ptr<Genome>& genome);
// The file name, or "Untitled", with " (unsaved changes)" for a changed window's genome.
wxString GetSourceDisplayName(const ComparisonSource& source, bool withExtension);
// A closed window whose genome was never saved: says so, and true.
bool ReportClosedUntitledSource(wxWindow* parent, const ComparisonSource& source);

// Shared with the crossover window: open a gene of a window's genome, or a genome file in a
// main window with one of its genes, as "UI/GeneCompareOpenMode" says.
void OpenGeneInMainWindow(PageHost& window, std::int32_t position);
void OpenGenomeFileInMainWindow(const wxString& path, const wxString& genomeName, bool isLiveCreature,
                                std::int32_t position);
