#pragma once

class CommandHost;
class PageHost;
class SavedGenomeSource;
class wxCommandEvent;

// Tools > Options, and what every window does once the preferences are applied: the gene lists,
// colours and tool tips follow them, and the captions reload when their settings changed.
class PreferencesCommands
{
public:
    // Binds the menu item and the preferences' apply event on the host's frame.
    PreferencesCommands(PageHost& host, CommandHost& window, const SavedGenomeSource& savedGenome);

private:
    void OnOptions(wxCommandEvent& event);
    void OnPreferencesApplied(wxCommandEvent& event);

    PageHost& host;
    CommandHost& window;
    const SavedGenomeSource& savedGenome;
};
