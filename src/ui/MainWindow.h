#pragma once

#include <wx/frame.h>

// Stand-in until the main window lands: a frame with the main window's title and close handling
// and its place in the application's window list. It holds no genome, so it never has unsaved
// changes and never vetoes a close.
class MainWindow : public wxFrame
{
public:
    // An empty path gives a window without a genome file. liveGenome marks a living creature's
    // genome, which the window will not write over.
    MainWindow(const wxString& genomePath, int windowNumber, bool liveGenome);
    ~MainWindow() override;

    // Same file (compared as normalised absolute paths) and, for ".agents" and ".egg" containers,
    // the same genome inside it.
    bool IsShowingFile(const wxString& path, const wxString& genomeName) const;
    void UpdateTitle();

    int GetWindowNumber() const { return windowNumber; }
    bool IsLiveGenome() const { return liveGenome; }

private:
    void OnClose(wxCloseEvent& event);

    wxString filePath;
    wxString containerGenomeName;
    int windowNumber;
    bool liveGenome;
};
