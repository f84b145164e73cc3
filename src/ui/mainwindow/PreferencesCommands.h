#pragma once

class CommandHost;
class GenomeSession;
class PageHost;
class SettingsView;
class wxCommandEvent;
struct CaptionChoices;

// The caption settings among the preferences.
CaptionChoices CaptionChoicesOf(const SettingsView& settings);

// Tools > Options, and what every window does once the preferences are applied: the gene lists,
// colours and tool tips follow them, and the captions reload when their settings changed.
class PreferencesCommands
{
public:
    // Binds the menu item and the preferences' apply event on the host's frame.
    PreferencesCommands(PageHost& host, CommandHost& window, GenomeSession& session);

private:
    void OnOptions(wxCommandEvent& event);
    void OnPreferencesApplied(wxCommandEvent& event);

    PageHost& host;
    CommandHost& window;
    GenomeSession& session;
};
