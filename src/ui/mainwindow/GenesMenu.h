#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <wx/string.h>

class PageHost;
class wxActivateEvent;
class wxCommandEvent;
class wxFrame;
class wxMenu;

// One entry of the Genes menu as last shown.
struct GenesMenuEntry
{
    wxString label;
    std::uint64_t geneKey;

    bool operator==(const GenesMenuEntry&) const = default;
};

// The Genes menu: Close All, then an entry for each gene dialog the window owns, which raises it.
class GenesMenu final
{
public:
    // The menu goes into the frame's menu bar, which owns it; its commands reach the frame.
    GenesMenu(wxFrame& frame, PageHost& host);
    // Unbinds from the frame, which outlives the menu's owner.
    ~GenesMenu();
    GenesMenu(const GenesMenu&) = delete;
    GenesMenu& operator=(const GenesMenu&) = delete;

    wxMenu* Menu() const { return menu; }
    // Lists the window's open gene dialogs again; the menu is left alone while the list is the same.
    void Rebuild();

private:
    void OnEntry(wxCommandEvent& event);
    void OnCloseAll(wxCommandEvent& event);
    void OnActivate(wxActivateEvent& event);

    wxFrame& frame;
    PageHost& host;
    wxMenu* menu;
    std::map<int, std::uint64_t> entryGeneKeys; // menu id -> gene dialog key
    std::vector<GenesMenuEntry> entries;
};
