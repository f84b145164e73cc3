#pragma once

class ChromosomeMapDialog;
class GenomePages;
class PageHost;
class wxCommandEvent;
class wxUpdateUIEvent;

// The View menu of a genome window: the game a DNA3 genome is checked for, the window's one
// chromosome map, and the notes of every gene.
class ViewCommands
{
public:
    // Binds the View menu's items on the host's frame. The map slot is the window's: null while
    // its map is closed.
    ViewCommands(PageHost& host, GenomePages& pages, ChromosomeMapDialog*& chromosomeMap);

    // The game the genome's checks and reports are for (a TargetGame number); the menus follow.
    void SetTargetGame(int target);
    // Shows the window's one chromosome map, opening it when the genome has genes.
    void ShowChromosomeMap();

private:
    void OnTargetGame(wxCommandEvent& event);
    void OnUpdateTargetGame(wxUpdateUIEvent& event);
    void OnChromosomeMap(wxCommandEvent& event);
    // A new notes viewer on the genome each time.
    void OnAllNotes(wxCommandEvent& event);

    PageHost& host;
    GenomePages& pages;
    // The window's one map; the map empties it as it closes.
    ChromosomeMapDialog*& chromosomeMap;
};
