#pragma once

class GenomeSession;
class PageHost;
class wxCommandEvent;
class wxUpdateUIEvent;
enum class PanelKind : int;

// The File menu's commands that make or export a genome rather than open or save it: New Genome
// with its choice of game, the name lists, Create Egg, and whether Revert is offered.
class GenomeFileCommands
{
public:
    // Binds these items of the File menu on the host's frame.
    GenomeFileCommands(PageHost& host, GenomeSession& session);

private:
    void OnNew(wxCommandEvent& event);
    void SaveNameList(PanelKind kind);
    void OnCreateEgg(wxCommandEvent& event);
    void OnUpdateRevert(wxUpdateUIEvent& event);

    PageHost& host;
    GenomeSession& session;
};
