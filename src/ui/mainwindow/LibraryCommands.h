#pragma once

class PageHost;
class wxCommandEvent;

// The Tools menu's gene library: the library window, and checking the genome against one of
// its snippets.
class LibraryCommands
{
public:
    // Binds these items on the host's frame.
    explicit LibraryCommands(PageHost& host);

private:
    void OnGeneLibrary(wxCommandEvent& event);
    void OnCheckAgainstSnippet(wxCommandEvent& event);

    PageHost& host;
};
