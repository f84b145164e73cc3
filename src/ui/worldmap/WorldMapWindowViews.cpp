// The world map window's views: the metaroom strip, the metaroom and inventory views with their
// backgrounds, the creature and egg list, and the Creatures 1 and 2 world.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include <wx/busyinfo.h>
#include <wx/dcmemory.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "connection/C1C2InstallationFolders.h"
#include "connection/C1C2WorldReader.h"
#include "connection/RunningEngines.h"
#include "connection/WorldMapFiles.h"
#include "ui/DpiScaling.h"
#include "ui/ToolkitPngDecoder.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/worldmap/WorldMapCanvas.h"
#include "ui/worldmap/WorldMapOverview.h"
#include "ui/worldmap/WorldMapStrip.h"
#include "ui/worldmap/WorldMapWindow.h"
#include "view/worldmap/WorldMapText.h"

using CreatureConnection::kOffMapMetaroomId;
using CreatureConnection::WorldObject;
using CreatureConnection::WorldObjectKind;

namespace
{

// In unscaled pixels; ScaleForDpi turns it into the real height for the window's display.
constexpr int ThumbnailHeight = 44;

wxString FromUtf8(const std::string& text)
{
    return wxString::FromUTF8(text.data(), text.size());
}

} // namespace

// Draws a bordered square with the metaroom id in it, or dots for the off-map entry. Sizes follow
// the scaled side: a side of 66 gives a scale of 1.5, an inset of 2, a border of 3 and a rectangle
// of 62 by 62. The lower limits of 1 keep small scales from rounding to nothing.
wxBitmap RenderMetaroomPlaceholder(wxWindow* window, int metaroomId, bool highlighted)
{
    const int side = std::max(1, ScaleForDpi(ThumbnailHeight, window));
    const double scale = side / 44.0;
    const int inset = std::max(1, static_cast<int>(std::lround(scale)));
    const int border = std::max(1, static_cast<int>(std::lround(2 * scale)));
    wxBitmap bitmap(side, side);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(highlighted ? wxColour(92, 98, 140) : wxColour(55, 55, 62)));
    dc.Clear();
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(highlighted ? wxColour(180, 205, 255) : wxColour(140, 146, 160), border));
    dc.DrawRectangle(inset, inset, side - 2 * inset, side - 2 * inset);
    wxFont font = dc.GetFont();
    font.SetPointSize(std::max(1, static_cast<int>(std::lround(font.GetPointSize() * scale))));
    dc.SetFont(font);
    dc.SetTextForeground(*wxWHITE);
    const wxString text =
        metaroomId == kOffMapMetaroomId ? wxString("...") : wxString::Format("%d", metaroomId);
    // Measured after the scaled font is set, or the text would be off centre.
    const wxSize extent = dc.GetTextExtent(text);
    dc.DrawText(text, (side - extent.x) / 2, (side - extent.y) / 2);
    // The bitmap has to be released from the drawing context before others may use it.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

// Normal and highlighted pictures of a gallery are cached separately, under the gallery name with
// #n or #a added. An entry without a gallery has no usable key, so its placeholder is drawn anew
// each time.
wxBitmap WorldMapWindow::GetMetaroomThumbnail(const std::string& gallery, int metaroomId, bool highlighted)
{
    if (gallery.empty())
        return RenderMetaroomPlaceholder(this, metaroomId, highlighted);
    const std::string key = gallery + (highlighted ? "#a" : "#n");
    if (const auto cached = thumbnailCache.find(key); cached != thumbnailCache.end())
        return cached->second;
    // Stays invalid unless every step below succeeds, so the single IsOk check covers a missing
    // file, a failed decode and an empty picture alike.
    wxBitmap bitmap;
    const std::string path = CreatureConnection::FindGameDirectoryFile("Images Directory", gallery, ".c16");
    std::vector<SpriteFrame> frames;
    std::string error;
    if (!path.empty() && LoadC16Sprite(error, path, frames) && !frames.empty())
    {
        // Frame 2 is the highlighted one and frame 1 the normal one, limited to the last frame
        // present. With two frames both states use frame 1, and with one frame both use frame 0.
        const SpriteFrame& frame = frames[std::min<std::size_t>(highlighted ? 2 : 1, frames.size() - 1)];
        const wxImage image = ImageFromSpriteFrame(frame);
        if (image.IsOk() && image.GetHeight() > 0)
        {
            // The height is fixed and the width keeps the proportions: a 100 by 50 picture at
            // height 44 becomes 88 wide.
            const int height = std::max(1, ScaleForDpi(ThumbnailHeight, this));
            const int width =
                std::max(1, static_cast<int>(std::lround(static_cast<double>(height) * image.GetWidth() /
                                                         image.GetHeight())));
            bitmap = wxBitmap(image.Scale(width, height, wxIMAGE_QUALITY_HIGH));
        }
    }
    if (!bitmap.IsOk())
        bitmap = RenderMetaroomPlaceholder(this, metaroomId, highlighted);
    // The fallback is stored as well, so a file that failed is not searched for and decoded again
    // at each rebuild.
    thumbnailCache[key] = bitmap;
    return bitmap;
}

// Fetches both pictures for each entry up front, so changing the selection needs no loading. The
// cache keeps repeated rebuilds cheap.
void WorldMapWindow::RebuildMetaroomStrip()
{
    std::vector<StripItem> items;
    for (const auto& entry : WorldMapText::BuildStripEntries(metarooms))
        items.push_back({GetMetaroomThumbnail(entry.gallery, entry.metaroomId, false),
                         GetMetaroomThumbnail(entry.gallery, entry.metaroomId, true), entry.metaroomId,
                         FromUtf8(entry.label)});
    strip->SetItems(std::move(items), selectedMetaroomId);
    strip->SetSelectedMetaroom(selectedMetaroomId);
}

// Switches the canvas, strip, object choice and title to one metaroom. There are three kinds of
// view: the inventory picture for the off-map entry, a bare picture view for a metaroom without a
// usable size, and otherwise the map with its background. An unknown id leaves the present view
// alone.
void WorldMapWindow::ShowMetaroom(int metaroomId)
{
    const auto found = std::find_if(metarooms.begin(), metarooms.end(),
                                    [&](const auto& metaroom) { return metaroom.id == metaroomId; });
    if (found == metarooms.end())
        return;
    // A copy: the lists stay as they are while the view is built, but the record is read throughout.
    const CreatureConnection::WorldMetaroom metaroom = *found;
    selectedMetaroomId = metaroomId;
    strip->SetSelectedMetaroom(metaroomId);
    const std::vector<WorldObject> shown = CreatureConnection::ObjectsInView(objects, metaroomId);
    if (metaroomId == kOffMapMetaroomId)
    {
        canvas->SetDiagnostics("");
        const std::string path =
            inventorySprite.empty()
                ? std::string()
                : CreatureConnection::FindGameDirectoryFile("Images Directory", inventorySprite, ".c16");
        const std::string key = CreatureConnection::MakeFileCacheKey(path);
        // The sprite is decoded only when its file key differs from the last one. The key is
        // stored before the decode, so a failed file is not retried until the key changes.
        if (key != inventoryImageKey)
        {
            inventoryImageKey = key;
            // Emptied first, so a failed load cannot leave the previous picture on show.
            inventoryImage = wxImage();
            std::vector<SpriteFrame> frames;
            std::string error;
            if (!path.empty() && LoadC16Sprite(error, path, frames) && !frames.empty())
                inventoryImage = ImageFromSpriteFrame(frames.front());
        }
        // Set on each call even if the picture is unchanged, because the objects may have changed.
        canvas->SetPictureView(inventoryImage, shown);
    }
    else if (metaroom.width < 1 || metaroom.height < 1)
    {
        // A width or height below 1 gives no area to map, so the objects are shown without a
        // background.
        canvas->SetDiagnostics("");
        canvas->SetPictureView(wxImage(), shown);
    }
    else
    {
        const wxBusyCursor busy;
        // Gathered on each visit, but it reaches the user only if the background has to be loaded
        // and that fails.
        std::string diagnostics = "Metaroom " + std::to_string(metaroom.id) + "  (mloc " +
                                  std::to_string(metaroom.x) + "," + std::to_string(metaroom.y) + "  " +
                                  std::to_string(metaroom.width) + "x" + std::to_string(metaroom.height) +
                                  ")\n";
        diagnostics += "engine path: '" + CreatureConnection::FindRunningEngineDirectory() + "'\n";
        diagnostics += "bkds name: '" + metaroom.background + "'  (bytes:";
        // Lists the name byte by byte, which exposes characters that do not show in the quoted
        // text.
        for (const char byte : metaroom.background)
        {
            char hex[8];
            // The step through unsigned char matters where char is signed: byte E9 would otherwise
            // be widened as a negative number and print as FFFFFFE9.
            std::snprintf(hex, sizeof hex, " %02X", static_cast<unsigned>(static_cast<unsigned char>(byte)));
            diagnostics += hex;
        }
        diagnostics += ")\n";
        std::string path;
        if (!metaroom.background.empty())
        {
            path = CreatureConnection::FindGameDirectoryFile("Backgrounds Directory", metaroom.background,
                                                             ".blk32", &diagnostics);
            // The .blk form is searched only when no .blk32 exists, so the latter wins if both are
            // present.
            if (path.empty())
                path = CreatureConnection::FindGameDirectoryFile("Backgrounds Directory", metaroom.background,
                                                                 ".blk", &diagnostics);
            if (path.empty())
                diagnostics += "result: .blk32/.blk not found in any backgrounds folder";
        }
        else
        {
            diagnostics += "(the engine reported no background for this metaroom)";
        }
        // One entry for each metaroom id, created empty on the first visit. The reference lets the
        // code below update the cache in place.
        BackgroundCacheEntry& entry = backgroundCache[metaroom.id];
        const std::string key = metaroom.background + "|" + CreatureConnection::MakeFileCacheKey(path);
        // The key joins the background name and the file key, so a change in either one reloads
        // the picture. Otherwise the stored levels, or the stored failure message, are used again.
        if (key != entry.key)
        {
            entry.key = key;
            entry.levels = BackgroundPyramid();
            if (!path.empty())
            {
                auto image = std::make_shared<RgbImage>();
                std::string error;
                if (LoadBlkBackground(error, path, *image, DecodePngWithToolkit))
                    entry.levels = BuildBackgroundPyramid(std::move(image));
                else
                    diagnostics += "decode failed: " + error;
            }
            // Empty levels are the sign of failure, whether the file was missing or did not
            // decode. On success the message is cleared, which also clears the canvas diagnostics
            // below.
            entry.message = entry.levels.empty() ? FromUtf8(diagnostics) : wxString();
        }
        canvas->SetDiagnostics(entry.message);
        canvas->SetMetaroomView({metaroom.x, metaroom.y, metaroom.width, metaroom.height, false},
                                entry.levels, shown);
    }
    // Receives the same list as the canvas, so the choice control offers just the objects in this
    // view.
    FillObjectChoice(shown);
    titleLabel->SetLabel(FromUtf8(WorldMapText::MetaroomTitle(metaroom)));
}

// Passes the visible part of the canvas on to the overview, which only the Creatures 1 and 2 world
// uses; it may also be absent, hence the second check.
void WorldMapWindow::ShowCanvasArea(double originX, double originY, double visibleWidth, double visibleHeight)
{
    if (IsC1C2() && overview)
        overview->SetView(originX, originY, visibleWidth, visibleHeight);
}

// Row 0 is the prompt, so row n stands for choiceObjects[n - 1]. The list and the rows must be
// replaced together, or OnObjectChoice would pick the wrong object.
void WorldMapWindow::FillObjectChoice(const std::vector<WorldObject>& shown)
{
    choiceObjects = shown;
    wxArrayString rows;
    rows.Add(WorldMapText::ObjectChoicePrompt);
    for (const WorldObject& object : shown)
        rows.Add(FromUtf8(WorldMapText::ObjectChoiceRow(object)));
    ChoiceControlUtils::Clear(objectChoice);
    ChoiceControlUtils::AppendItems(objectChoice, rows);
    ChoiceControlUtils::SetSelection(objectChoice, 0);
    objectChoice->Enable(!shown.empty());
}

// Treats the choice control as a way to reach an object's menu: it brings the object into view,
// opens the menu at its marker if that can be seen, and then returns to the prompt.
void WorldMapWindow::OnObjectChoice(wxCommandEvent&)
{
    const int row = ChoiceControlUtils::GetSelection(objectChoice);
    // Row 0 is the prompt and a negative row means no selection.
    if (row <= 0)
        return;
    if (static_cast<std::size_t>(row) <= choiceObjects.size())
    {
        // A copy, because a menu command can refresh the world and so replace choiceObjects while
        // the menu code is still using the object.
        const WorldObject object = choiceObjects[static_cast<std::size_t>(row) - 1];
        MapView& view = canvas->GetView();
        if (object.onMap && canvas->GetMode() == WorldMapCanvas::Mode::Metaroom && view.zoom > 0)
        {
            // Centres the object: for x 1000, a client width of 800 and zoom 2, half the visible
            // width is 200, so the origin becomes 800 and the view runs to 1200.
            view.originX = object.x - view.clientWidth / 2.0 / view.zoom;
            view.originY = object.y - view.clientHeight / 2.0 / view.zoom;
            // Clamping comes after both origins are set, so an object near an edge may end up off
            // centre.
            view.Clamp();
            canvas->Refresh();
            if (IsC1C2())
                canvas->SyncOverview();
            // Repaints at once, since the menu opened below blocks and the map would otherwise
            // still show its old place.
            canvas->Update();
        }
        if (canvas->GetMode() == WorldMapCanvas::Mode::Picture)
            canvas->FitPicture();
        const auto& shown = canvas->GetObjects();
        // The canvas has its own list, so the object is found again by moniker to get the index
        // that GetMarkerPosition expects.
        const auto match =
            std::find_if(shown.begin(), shown.end(),
                         [&](const WorldObject& candidate) { return candidate.moniker == object.moniker; });
        // Without a match the point lies far outside the client area; the match is tested below in
        // any case.
        const wxPoint position =
            match != shown.end() ? canvas->GetMarkerPosition(static_cast<std::size_t>(match - shown.begin()))
                                 : wxPoint(-1000, -1000);
        // A marker that is missing or scrolled out of sight cannot carry the menu, which then
        // opens just under the choice control.
        if (match != shown.end() && wxRect(canvas->GetClientSize()).Contains(position))
            ShowObjectMenu(canvas, object, position);
        else
            ShowObjectMenu(objectChoice, object, wxPoint(0, objectChoice->GetSize().y));
    }
    ChoiceControlUtils::SetSelection(objectChoice, 0);
}

// Works in two stages: the world file and its background are read under a busy notice, then the
// objects are converted and shown. If the world cannot be read, only the status text changes, and
// the earlier objects and view remain.
void WorldMapWindow::LoadC1C2World()
{
    CreatureConnection::C1C2World world;
    std::string error;
    bool read = false;
    {
        // The cursor and the notice last for this block only, so both are gone before the status
        // and the views are updated.
        const wxBusyCursor busy;
        const wxBusyInfo notice("Loading world...", this);
        read = CreatureConnection::ReadC1C2World(gameType, world, error);
        if (read)
        {
            c1c2WorldWidth = world.width;
            c1c2WorldHeight = world.height;
            const std::string backgroundName = gameType == 1 ? "Back.spr" : "Back.S16";
            std::string diagnostics;
            const std::string background = CreatureConnection::FindFileInFolders(
                CreatureConnection::FindC1C2ImageDirectories(gameType), backgroundName, &diagnostics);
            std::string palette;
            // Only game type 1 needs a palette file. For the other type the path stays empty and
            // does not count as a problem.
            if (gameType == 1)
                palette = CreatureConnection::FindFileInFolders(
                    CreatureConnection::FindC1C2PaletteDirectories(), "PALETTE.DTA", &diagnostics);
            // The world size belongs to the key because both decoders are given it, so the same
            // file is decoded again for a world of another size.
            const std::string key = CreatureConnection::MakeFileCacheKey(background) + "|" +
                                    CreatureConnection::MakeFileCacheKey(palette) + "|" +
                                    std::to_string(world.width) + "x" + std::to_string(world.height);
            // Unlike the metaroom cache, this one tries again whenever there are no levels, so a
            // file that failed is retried on the next load.
            if (background.empty() || key != c1c2BackgroundKey || c1c2BackgroundLevels.empty())
            {
                c1c2BackgroundKey = key;
                c1c2BackgroundLevels = BackgroundPyramid();
                // Old levels and message go first, so that afterwards there is either a picture or
                // a reason for its absence.
                c1c2BackgroundMessage.clear();
                if (background.empty())
                {
                    c1c2BackgroundMessage =
                        FromUtf8(diagnostics + "result: " + backgroundName + " not found");
                }
                else if (gameType == 1 && palette.empty())
                {
                    c1c2BackgroundMessage = FromUtf8(diagnostics + "result: PALETTE.DTA not found");
                }
                else
                {
                    auto image = std::make_shared<RgbImage>();
                    std::string decodeError;
                    const bool decoded = gameType == 1 ? LoadC1Background(decodeError, background, palette,
                                                                          world.width, world.height, *image)
                                                       : LoadC2Background(decodeError, background,
                                                                          world.width, world.height, *image);
                    if (decoded)
                        c1c2BackgroundLevels = BuildBackgroundPyramid(std::move(image));
                    else
                        c1c2BackgroundMessage = FromUtf8(diagnostics + "decode failed: " + decodeError);
                }
            }
        }
    }
    if (!read)
    {
        statusLabel->SetLabel("Could not read the world: " + FromUtf8(error));
        return;
    }
    std::vector<WorldObject> loaded;
    for (const auto& creature : world.creatures)
    {
        WorldObject object;
        object.moniker = creature.moniker;
        object.name = creature.name;
        object.x = creature.x;
        object.y = creature.y;
        // There are no metarooms in these games, so all objects share one id and one view.
        object.metaroomId = 0;
        object.genus = creature.genus;
        object.sex = creature.species;
        // Decides whether the object can be centred on the map, and feeds the count of objects
        // outside it below.
        object.onMap = creature.insideWorld;
        loaded.push_back(std::move(object));
    }
    for (const auto& egg : world.eggs)
    {
        WorldObject object;
        object.kind = WorldObjectKind::Egg;
        object.moniker = egg.moniker;
        object.x = egg.x;
        object.y = egg.y;
        object.metaroomId = 0;
        object.onMap = egg.insideWorld;
        object.parentsKnown = false;
        loaded.push_back(std::move(object));
    }
    // With this list empty, ShowMetaroom finds no id and returns, so it cannot replace the world
    // view.
    metarooms.clear();
    objects = std::move(loaded);
    canvas->SetDiagnostics(c1c2BackgroundMessage);
    // The whole world is given as a single area starting at 0,0. The message is empty when the
    // background loaded.
    canvas->SetMetaroomView({0, 0, c1c2WorldWidth, c1c2WorldHeight, true}, c1c2BackgroundLevels, objects);
    // Takes the same levels and objects as the canvas, so the two pictures agree.
    overview->SetWorld(c1c2BackgroundLevels, c1c2WorldWidth, c1c2WorldHeight, objects);
    FillObjectChoice(objects);
    titleLabel->SetLabel(gameType == 1 ? "Creatures 1" : "Creatures 2");
    // Everything that is not a creature counts as an egg, and creatures are the remainder: 10
    // objects with 3 eggs give 7 creatures. The count below covers both kinds.
    const auto eggs = static_cast<int>(std::count_if(objects.begin(), objects.end(),
                                                     [](const WorldObject& object)
                                                     { return object.kind != WorldObjectKind::Creature; }));
    const auto below = static_cast<int>(std::count_if(
        objects.begin(), objects.end(), [](const WorldObject& object) { return !object.onMap; }));
    statusText = FromUtf8(WorldMapText::C1C2Status(eggs, static_cast<int>(objects.size()) - eggs, below));
    statusLabel->SetLabel(statusText);
}
