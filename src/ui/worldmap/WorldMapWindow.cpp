/*
 * Builds the map window and reads the world of the connected game into metarooms and objects.
 * RefreshWorld drops the compare selection, then goes one of three ways: LoadC1C2World for game
 * types 1 and 2, QueryC2eWorld for the later engine, or an emptied window when there is no
 * connection. QueryC2eWorld sends its script through RunWorldScript and replaces the stored world
 * only once the reply has parsed without an error. The constructor just queues the first read.
 */
#include "ui/worldmap/WorldMapWindow.h"

#include <algorithm>

#include <wx/busyinfo.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "connection/ConnectionManager.h"
#include "connection/WorldQuery.h"
#include "ui/DpiScaling.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/worldmap/WorldMapCanvas.h"
#include "ui/worldmap/WorldMapOverview.h"
#include "ui/worldmap/WorldMapStrip.h"
#include "view/worldmap/WorldMapText.h"

using CreatureConnection::WorldObjectKind;

namespace
{

wxString FromUtf8(const std::string& text)
{
    // FromUTF8 gives an empty string when the bytes are not valid UTF-8, so such text shows as
    // blank.
    return wxString::FromUTF8(text.data(), text.size());
}

} // namespace

WorldMapWindow::WorldMapWindow(wxWindow* parent, int gameType)
    : wxFrame(parent, wxID_ANY, "World Map", wxDefaultPosition,
              parent ? parent->GetSize() : wxSize(900, 680)),
      gameType(gameType)
{
    auto* panel =
        new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
    auto* column = new wxBoxSizer(wxVERTICAL);

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    titleLabel = new wxStaticText(panel, wxID_ANY, "World Map");
    wxFont bold = titleLabel->GetFont();
    bold.SetNumericWeight(wxFONTWEIGHT_BOLD);
    titleLabel->SetFont(bold);
    top->Add(titleLabel, 1, wxALIGN_CENTER_VERTICAL | wxLEFT, 8);
    objectChoice = ChoiceControlUtils::CreateChoiceControl(panel, wxID_ANY, wxArrayString(), -1);
    objectChoice->SetMinSize(wxSize(ScaleForDpi(210, this), -1));
    objectChoice->SetMaxSize(wxSize(ScaleForDpi(210, this), -1));
    top->Add(objectChoice, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    showHiddenCheck = new wxCheckBox(panel, wxID_ANY, "Show hidden metarooms");
    showHiddenCheck->SetToolTip(
        "Include the engine's system metarooms (world picker, agent preview) in case your "
        "world uses them as real rooms");
    top->Add(showHiddenCheck, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    auto* refreshButton = new wxButton(panel, wxID_ANY, "Refresh");
    top->Add(refreshButton, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    column->Add(top, 0, wxEXPAND | wxTOP | wxBOTTOM, 6);

    // Strip, overview and canvas are created for every game type and only hidden where they don't
    // apply, so RefreshWorld can use them without null checks.
    strip = new WorldMapStrip(panel, this);
    column->Add(strip, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
    overview = new WorldMapOverview(panel, this);
    column->Add(overview, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
    canvas = new WorldMapCanvas(panel, this);
    column->Add(canvas, 1, wxEXPAND | wxALL, 6);
    statusLabel = new wxStaticText(panel, wxID_ANY, "");
    column->Add(statusLabel, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    panel->SetSizer(column);

    if (IsC1C2())
    {
        strip->Hide();
        showHiddenCheck->Hide();
        overview->Show();
        canvas->SetMessage("");
    }
    else
    {
        strip->Show();
        showHiddenCheck->Show();
        overview->Hide();
        canvas->SetMessage("Select a metaroom above.");
    }
    canvas->Refresh();
    // Sizers leave out hidden windows, so the layout has to follow the choice of views above.
    panel->Layout();

    refreshButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RefreshWorld(); });
    showHiddenCheck->Bind(wxEVT_CHECKBOX,
                          [this](wxCommandEvent& event)
                          {
                              showHiddenMetarooms = event.IsChecked();
                              RefreshWorld();
                          });
    // objectChoice is held as a plain wxControl, so both the event of a choice and that of a combo
    // box are bound to the same handler.
    objectChoice->Bind(wxEVT_CHOICE, &WorldMapWindow::OnObjectChoice, this);
    objectChoice->Bind(wxEVT_COMBOBOX, &WorldMapWindow::OnObjectChoice, this);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Destroy(); });

    statusLabel->SetLabel("Loading world...");
    // Runs from the event loop once the constructor has returned, because the read can block for a
    // while and works on the finished window.
    CallAfter(&WorldMapWindow::RefreshWorld);
}

void WorldMapWindow::RefreshWorld()
{
    // The anchor belongs to the previous read, so it goes even if the new read fails.
    // ClearCompareAnchor isn't used because it would also put the old status text back.
    compareAnchorSet = false;
    compareAnchor = CreatureConnection::WorldObject();
    if (!canvas->GetHighlightedMoniker().empty())
    {
        canvas->SetHighlightedMoniker("");
        canvas->Refresh();
    }
    ConnectionManager* manager = ConnectionManager::Instance();
    if (manager && manager->IsConnected(gameType))
    {
        if (IsC1C2())
        {
            LoadC1C2World();
            return;
        }
        wxString error;
        // The inner block ends the busy cursor and the notice before an error or the new world is
        // shown.
        bool read = false;
        {
            const wxBusyCursor busy;
            const wxBusyInfo notice("Loading world...", this);
            read = QueryC2eWorld(error);
        }
        // A failed read leaves the previous metarooms and objects in place; only the status line
        // tells of the error.
        if (!read)
        {
            statusLabel->SetLabel("Could not read the world: " + error);
            return;
        }
        // Drops backgrounds whose metaroom is no longer listed: with 1, 2 and 5 cached and 1 and 5
        // listed, 2 goes. Erasing invalidates the iterator, so the loop continues from the one
        // erase returns.
        for (auto entry = backgroundCache.begin(); entry != backgroundCache.end();)
        {
            const bool listed =
                std::any_of(metarooms.begin(), metarooms.end(),
                            [&](const auto& metaroom) { return metaroom.id == entry->first; });
            entry = listed ? std::next(entry) : backgroundCache.erase(entry);
        }
        RebuildMetaroomStrip();
        if (!metarooms.empty())
        {
            // Keeps the user's metaroom across a refresh and falls back to the first one when it
            // is gone. The check for an empty list above makes front() valid.
            const bool kept =
                std::any_of(metarooms.begin(), metarooms.end(),
                            [&](const auto& metaroom) { return metaroom.id == selectedMetaroomId; });
            ShowMetaroom(kept ? selectedMetaroomId : metarooms.front().id);
        }
        // Whatever is not a creature counts as an egg: 12 objects with 9 creatures give 3 eggs,
        // and the subtraction below gives the 9 back.
        const auto eggs = static_cast<int>(
            std::count_if(objects.begin(), objects.end(),
                          [](const auto& object) { return object.kind != WorldObjectKind::Creature; }));
        // Kept in a member so that ClearCompareAnchor can put it back.
        statusText = FromUtf8(
            WorldMapText::LaterEngineStatus(metarooms.size(), eggs, static_cast<int>(objects.size()) - eggs));
        statusLabel->SetLabel(statusText);
        return;
    }
    // Unlike a failed read, a missing connection empties the window. The lists are cleared first
    // because the choice control is then filled from objects.
    metarooms.clear();
    objects.clear();
    selectedMetaroomId = CreatureConnection::kNoMetaroom;
    canvas->Clear();
    overview->Clear();
    RebuildMetaroomStrip();
    FillObjectChoice(objects);
    statusLabel->SetLabel("Not connected to " + FromUtf8(CreatureConnection::GameTypeName(gameType)) +
                          ". Connect from the Cover page, then press Refresh.");
}

// The ok flag tells whether the returned string is the engine's reply or an error text. It starts
// as false, so each early return counts as a failure.
std::string WorldMapWindow::RunWorldScript(const std::string& script, bool& ok)
{
    ok = false;
    ConnectionManager* manager = ConnectionManager::Instance();
    // Checked again here, although RefreshWorld has already done so, because this method is public
    // and can be called without it.
    if (!manager || !manager->IsConnected(gameType))
        return "Not connected to " + CreatureConnection::GameTypeName(gameType) + ".";
    const CaosResult result = manager->Execute(gameType, script);
    if (result.success)
    {
        ok = true;
        return result.reply;
    }
    // An empty error message gets a general text, so the caller has something to display.
    return result.errorMessage.empty() ? std::string("Communication failed") : result.errorMessage;
}

bool WorldMapWindow::QueryC2eWorld(wxString& error)
{
    bool ok = false;
    const std::string reply = RunWorldScript(CreatureConnection::BuildWorldQueryScript(), ok);
    if (!ok)
    {
        error = FromUtf8(reply);
        return false;
    }
    // Hidden metarooms are sorted out while parsing, not while drawing, which is why toggling the
    // check box reads the world again.
    CreatureConnection::WorldQueryReply parsed =
        CreatureConnection::ParseWorldQueryReply(reply, showHiddenMetarooms);
    // Passed on before the error check, so a reply whose other parts failed still updates the
    // world name.
    if (parsed.worldNameRead)
        if (ConnectionManager* manager = ConnectionManager::Instance())
            manager->SetWorldName(parsed.worldName);
    if (!parsed.error.empty())
    {
        error = FromUtf8(parsed.error);
        return false;
    }
    // Moved only after both error checks, so a failure above leaves the stored world whole.
    metarooms = std::move(parsed.snapshot.metarooms);
    objects = std::move(parsed.snapshot.objects);
    inventorySprite = std::move(parsed.snapshot.inventorySprite);
    return true;
}

// Ends a comparison without reading the world: the anchor and its flag are reset together, the
// highlight is removed, and the status line returns to the stored statusText. The canvas is
// repainted only if something was highlighted.
void WorldMapWindow::ClearCompareAnchor()
{
    compareAnchorSet = false;
    compareAnchor = CreatureConnection::WorldObject();
    if (!canvas->GetHighlightedMoniker().empty())
    {
        canvas->SetHighlightedMoniker("");
        canvas->Refresh();
    }
    statusLabel->SetLabel(statusText);
}
