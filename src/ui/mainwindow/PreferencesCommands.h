#pragma once

class GenomePages;
class GenomeSession;
class PageHost;
class SettingsView;
class wxCommandEvent;
struct CaptionChoices;

// The caption settings among the preferences.
CaptionChoices CaptionChoicesOf(const SettingsView& settings);
// Captions are saved with the genome unless the settings keep to the default caption files.
bool WritesCaptions(const SettingsView* settings);

// Tools > Options, and what every window does once the preferences are applied: the gene lists,
// colours and tool tips follow them, and the captions reload when their settings changed.
class PreferencesCommands
{
public:
    // Binds the menu item and the preferences' apply event on the host's frame.
    PreferencesCommands(PageHost& host, GenomeSession& session, GenomePages& pages);

private:
    void OnOptions(wxCommandEvent& event);
    void OnPreferencesApplied(wxCommandEvent& event);

    PageHost& host;
    GenomeSession& session;
    GenomePages& pages;
};
