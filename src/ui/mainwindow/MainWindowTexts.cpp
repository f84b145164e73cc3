/*
 * Builds the window title, status texts, Recent Files items and file dialog filter purely from the
 * arguments, without touching a window or keeping state. Even the check whether a file exists is
 * passed in by the caller. Title and status share one helper for the name, so both show a genome
 * file the same way.
 */
#include "ui/mainwindow/MainWindowTexts.h"

#include <algorithm>

#include <wx/filename.h>

#include "model/GameVersion.h"
#include "model/Genome.h"
#include "ui/mainwindow/MenuCommandIds.h"
#include "utils/BuildSettings.h"

namespace
{

// Counts list positions, not items shown: if two of the first ten files are missing, eight items
// result and the eleventh path is not pulled in.
constexpr std::size_t RecentFilesShown = 10;

wxString DocumentName(const wxString& filePath)
{
    // Drops the folder and the last extension: "/genomes/norn.v2.gen" becomes "norn.v2".
    return wxFileName(filePath).GetName();
}

wxString TargetGameLabel(TargetGame game)
{
    switch (game)
    {
    case TargetGame::CreaturesAdventures:
        return "Creatures Adventures";
    case TargetGame::CreaturesVillagePlayground:
        return "Creatures Village / Playground";
    default:
        return "Creatures 3 / Docking Station";
    }
}

} // namespace

wxString FormatWindowTitle(int windowNumber, const wxString& filePath, bool modified)
{
    // The length is passed along with the data, so the conversion does not depend on a terminating
    // zero.
    wxString title = wxString::FromUTF8(ProductName.data(), ProductName.size());
    if (windowNumber > 0)
        title << wxString::Format(" - [%d]", windowNumber);
    // The asterisk depends on a path: number 2, "/genomes/norn.gen" and modified give " - [2]
    // norn*" after the product name, while an empty path gives no asterisk even if modified. A
    // number of zero or less leaves out the brackets.
    if (!filePath.empty())
    {
        title << " " << DocumentName(filePath);
        if (modified)
            title << "*";
    }
    return title;
}

wxString FormatDocumentStatus(const Genome* genome, const wxString& filePath)
{
    if (!genome)
        return "No genome loaded";
    wxString game = "Unknown";
    if (const GameVersion* version = genome->GetGameVersion())
    {
        game = wxString::FromUTF8(version->GetDnaName());
        // The target game is added for version 3 alone; a genome without a version stays
        // "Unknown".
        if (version->GetVersionNumber() == 3)
            game << " (" << TargetGameLabel(genome->GetTargetGame()) << ")";
    }
    const wxString name = filePath.empty() ? wxString("Untitled") : DocumentName(filePath);
    return wxString::Format("%s | Genome: %s", game, name);
}

wxString FormatGeneticErrorStatus(int errorCount)
{
    // Zero and negative counts give an empty text; 1 gives "1 genetic error detected" and 3 gives
    // "3 genetic errors detected", each followed by the click hint.
    if (errorCount < 1)
        return {};
    return wxString::Format("%d genetic error%s detected (click for details)", errorCount,
                            errorCount == 1 ? "" : "s");
}

std::vector<RecentFileItem> BuildRecentFileItems(const std::vector<std::string>& recentFiles,
                                                 const std::function<bool(const std::string&)>& fileExists)
{
    std::vector<RecentFileItem> items;
    const std::size_t count = std::min(recentFiles.size(), RecentFilesShown);
    for (std::size_t position = 0; position < count; ++position)
    {
        const std::string& path = recentFiles[position];
        if (path.empty() || !fileExists(path))
            continue;
        const wxString fullPath = wxString::FromUTF8(path);
        // Id and label both come from the list position, so a handler can find the path again by
        // subtracting IdFileRecentFirst. With the second of three files missing, the ids are 6013
        // and 6015 and the labels start with "&1" and "&3".
        items.push_back({IdFileRecentFirst + static_cast<int>(position),
                         wxString::Format("&%zu %s", position + 1, wxFileName(fullPath).GetFullName()),
                         wxString::Format("Open %s", fullPath)});
    }
    return items;
}

wxString GenomeFileWildcard()
{
    // wxWidgets reads this as pairs of description and pattern separated by bars, with semicolons
    // between the patterns of one entry; an unpaired part would shift those after it.
    return "All genome files|*.gen;*.creature;*.agents;*.exp;*.exp2;*.egg|Genome files (*.gen)|*.gen|"
           "Exported creatures (*.creature)|*.creature|Agent files (*.agents)|*.agents|"
           "C1/C2 Exports (*.exp;*.exp2)|*.exp;*.exp2|C2 Eggs (*.egg)|*.egg";
}
