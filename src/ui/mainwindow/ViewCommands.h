#pragma once

class CommandHost;
class PageHost;
class wxCommandEvent;
class wxUpdateUIEvent;

// The View menu of a genome window: the game a DNA3 genome is checked for, the window's one
// chromosome map, and the notes of every gene.
class ViewCommands
{
public:
    // Binds the View menu's items on the host's frame.
    ViewCommands(PageHost& host, CommandHost& window);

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
    CommandHost& window;
};
