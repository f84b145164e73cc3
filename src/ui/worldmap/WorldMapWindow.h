#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "connection/WorldSnapshot.h"
#include "io/images/BackgroundPyramid.h"
#include "ui/worldmap/WorldMapHost.h"

class WorldMapCanvas;
class WorldMapOverview;
class WorldMapStrip;
class wxCheckBox;
class wxCommandEvent;
class wxControl;
class wxStaticText;

// The live map of one running game's world: its metarooms (a strip of thumbnails for the later
// engine, one wrapping picture with an overview for Creatures 1 and 2), every creature and egg
// on it, and their actions. It reads the world when it opens, on Refresh, when hidden metarooms
// are toggled and after the actions that change the world; between reads it shows the last one.
class WorldMapWindow : public wxFrame, public WorldMapHost
{
public:
    // 1 Creatures 1, 2 Creatures 2, 3 the later engine. Shown by the opener; the first read is
    // queued to run after that.
    WorldMapWindow(wxWindow* parent, int gameType);

    // Reads the world again.
    void RefreshWorld();
    // The engine's reply, or why the script could not run.
    std::string RunWorldScript(const std::string& script, bool& ok);
    void ClearCompareAnchor();
    void ShowMetaroom(int metaroomId) override;

    // What the canvas does with a click on a marker.
    void OnMarkerLeftClick(const CreatureConnection::WorldObject& object, bool shift) override;
    void ShowObjectMenu(wxWindow* host, const CreatureConnection::WorldObject& object,
                        const wxPoint& position) override;
    void ShowCanvasArea(double originX, double originY, double visibleWidth, double visibleHeight) override;

    // Where a moniker's genome file is, instead of the game's folders (tests); null restores them.
    using GenomeFileFinder =
        std::function<std::string(const std::string& moniker, bool* ownFile, std::string* locations)>;
    static void SetGenomeFileFinderForTesting(GenomeFileFinder finder);

    int GetGameType() const { return gameType; }
    WorldMapCanvas* GetCanvas() const override { return canvas; }

private:
    friend struct WorldMapWindowTesting;

    struct BackgroundCacheEntry
    {
        std::string key;
        BackgroundPyramid levels;
        wxString message;
    };

    bool IsC1C2() const { return gameType == 1 || gameType == 2; }
    bool QueryC2eWorld(wxString& error);
    void LoadC1C2World();
    void RebuildMetaroomStrip();
    wxBitmap GetMetaroomThumbnail(const std::string& gallery, int metaroomId, bool highlighted);
    void FillObjectChoice(const std::vector<CreatureConnection::WorldObject>& shown);
    void OnObjectChoice(wxCommandEvent& event);

    std::string FindGenomeFile(const std::string& moniker, bool* ownFile, std::string* locations) const;
    void OpenObjectGenome(const CreatureConnection::WorldObject& object);
    void RunObjectCommand(int command, const CreatureConnection::WorldObject& object);
    std::string RunObjectScript(const CreatureConnection::WorldObject& object, const std::string& actionLines,
                                bool& ok);
    void SaveEgg(const CreatureConnection::WorldObject& object);
    void SaveGenome(const CreatureConnection::WorldObject& object);
    void ExportCreature(const CreatureConnection::WorldObject& object);
    void HatchEgg(const CreatureConnection::WorldObject& object);
    void RemoveObject(const CreatureConnection::WorldObject& object);

    const int gameType;
    WorldMapStrip* strip = nullptr;
    WorldMapOverview* overview = nullptr;
    WorldMapCanvas* canvas = nullptr;
    wxStaticText* titleLabel = nullptr;
    wxStaticText* statusLabel = nullptr;
    wxControl* objectChoice = nullptr;
    wxCheckBox* showHiddenCheck = nullptr;
    std::vector<CreatureConnection::WorldMetaroom> metarooms;
    std::vector<CreatureConnection::WorldObject> objects;
    int selectedMetaroomId = CreatureConnection::kNoMetaroom;
    bool showHiddenMetarooms = false;
    std::map<std::string, wxBitmap> thumbnailCache;
    std::map<int, BackgroundCacheEntry> backgroundCache;
    std::string inventorySprite;
    wxImage inventoryImage;
    std::string inventoryImageKey;
    std::vector<CreatureConnection::WorldObject> choiceObjects;
    int c1c2WorldWidth = 0;
    int c1c2WorldHeight = 0;
    BackgroundPyramid c1c2BackgroundLevels;
    std::string c1c2BackgroundKey;
    wxString c1c2BackgroundMessage;
    bool compareAnchorSet = false;
    CreatureConnection::WorldObject compareAnchor;
    wxString statusText;
};

// The placeholder thumbnail of a metaroom without a sprite: its id (or "..." for
// "Off-map / Inventory") in a framed square.
wxBitmap RenderMetaroomPlaceholder(wxWindow* window, int metaroomId, bool highlighted);
