#pragma once

#include <functional>

#include <wx/string.h>

class CrossoverWindow;
class PageHost;
class wxCommandEvent;

// The Tools menu's checks and windows on the genome: default captions for its species, a
// comparison with another file, resetting every header, validation, every gene's details, the
// crossover check, and the Live menu's world map.
class ToolCommands
{
public:
    // Binds these items on the host's frame.
    ToolCommands(PageHost& host, std::function<wxString()> genomeDialogStartFolder,
                 CrossoverWindow*& crossoverWindow);

    // Opens this window's crossover check, once per window, with a partner file when given.
    void ShowCrossoverWindow(const wxString& partnerPath, bool partnerOpenFlag);

private:
    void OnSaveDefaultCaptions(wxCommandEvent& event);
    void OnCompare(wxCommandEvent& event);
    void OnResetHeaders(wxCommandEvent& event);
    void OnValidate(wxCommandEvent& event);
    void OnShowAllGeneDetails(wxCommandEvent& event);
    void OnLiveWorldMap(wxCommandEvent& event);

    PageHost& host;
    // Where the comparison's file dialog starts.
    std::function<wxString()> genomeDialogStartFolder;
    // The window's one crossover window; the window empties it as the crossover window closes.
    CrossoverWindow*& crossoverWindow;
};
