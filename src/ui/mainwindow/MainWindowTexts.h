#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/string.h>

class Genome;

// The texts of a genome window that follow from its state alone.

// "Brannock - [n]", then the file's name and "*" while a titled genome is modified.
wxString FormatWindowTitle(int windowNumber, const wxString& filePath, bool modified);
// Status field 0: the game and the genome's name, or "No genome loaded".
wxString FormatDocumentStatus(const Genome* genome, const wxString& filePath);
// Status field 1: empty without genetic errors.
wxString FormatGeneticErrorStatus(int errorCount);

// One item of the Recent Files submenu.
struct RecentFileItem
{
    int id;
    wxString label;
    wxString help;
};

// The first ten recent files whose file exists, numbered by their place in the list. Missing
// files keep their number, so labels and ids then skip it.
std::vector<RecentFileItem> BuildRecentFileItems(const std::vector<std::string>& recentFiles,
                                                 const std::function<bool(const std::string&)>& fileExists);

// The open dialogs' choice of genome files: every kind together, then each kind alone.
wxString GenomeFileWildcard();
