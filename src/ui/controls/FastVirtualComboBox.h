#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <wx/event.h>
#include <wx/font.h>
#include <wx/odcombo.h>

#include "view/dialogs/ChoiceRules.h"

class DialogCacheManager;
class GameVersion;

// The program's own read-only drop-down for long lists: rows of plain text of one height,
// measured once per font, drawn only when visible. While its list is open, a letter selects the
// next entry beginning with it (the same letter within a second goes on from the last match),
// Escape closes only the list and Enter chooses the highlighted entry.
class FastVirtualComboBox : public wxOwnerDrawnComboBox, public wxEventFilter
{
public:
    FastVirtualComboBox() = default;
    FastVirtualComboBox(wxWindow* parent, wxWindowID id, const wxArrayString& items, int selection);
    ~FastVirtualComboBox() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxArrayString& items, int selection);
    // The type-ahead's key, as the event filter hands it on while the list is open.
    void TypeAhead(int keyCode);

    void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;
    wxCoord OnMeasureItem(size_t item) const override;
    int FilterEvent(wxEvent& event) override;

private:
    void InstallFilter(bool install);

    TypeAheadSearch typeAhead;
    bool filterInstalled = false;
    mutable wxCoord itemHeight = -1;
    mutable wxFont measuredFont;
};

// A drop-down whose entry n is chemical n.
class FastChemicalComboBox final : public FastVirtualComboBox
{
public:
    // Without a cache the labels are built from the names without a game version.
    bool Create(wxWindow* parent, wxWindowID id, int selection, DialogCacheManager* cache);
};

// "<name> (<n>)" for the 256 chemicals.
wxArrayString BuildChemicalChoiceLabels(const GameVersion* version);
FastChemicalComboBox* CreateChemicalComboBox(wxWindow* parent, wxWindowID id, int selection,
                                             DialogCacheManager* cache);
// -1 without a selection or for a control that is no chemical list.
int GetChemicalSelection(wxWindow* control);
void SetChemicalSelection(wxWindow* control, int chemical);

// The type-ahead's clock in milliseconds; an empty one brings the real clock back.
void SetTypeAheadClockForTesting(std::function<std::uint32_t()> clock);
