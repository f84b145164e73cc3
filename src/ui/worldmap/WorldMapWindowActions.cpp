// What the world map does to one creature or egg: its genome (opened, saved, made into an egg),
// the engine actions (export, hatch, kill, remove), its moniker, and comparing two of them.

#include <filesystem>
#include <memory>

#include <wx/clipbrd.h>
#include <wx/menu.h>
#include <wx/stattext.h>

#include "connection/C1C2InstallationFolders.h"
#include "connection/ConnectionManager.h"
#include "connection/LiveWorldFiles.h"
#include "connection/WorldMapFiles.h"
#include "io/AtomicFile.h"
#include "io/images/GameImages.h"
#include "model/Genome.h"
#include "ui/ApplicationAccess.h"
#include "ui/ApplicationServices.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/comparison/ComparisonWindow.h"
#include "ui/dialogs/EggExportDialog.h"
#include "ui/worldmap/WorldMapCanvas.h"
#include "ui/worldmap/WorldMapWindow.h"
#include "utils/AsciiText.h"
#include "view/GenomeFileRead.h"
#include "view/worldmap/WorldMapText.h"

using CreatureConnection::WorldObject;
using CreatureConnection::WorldObjectKind;

namespace
{

// The length is passed along, so the text is converted to its end rather than to the first zero
// byte.
wxString FromUtf8(const std::string& text)
{
    return wxString::FromUTF8(text.data(), text.size());
}

// Uses the error-code form, so a path that cannot be examined counts as not found instead of
// throwing. A folder of that name is not a regular file and fails too.
bool IsFound(const std::string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// Holds the one replacement finder that all windows share, built on first use. The reference
// serves both to read and to replace it, and while the finder is empty the normal lookup runs.
WorldMapWindow::GenomeFileFinder& GenomeFileFinderOverride()
{
    static WorldMapWindow::GenomeFileFinder finder;
    return finder;
}

wxString NotFoundText(const WorldObject& object, const std::string& locations)
{
    return FromUtf8("Could not find the genome file for this " + WorldMapText::KindWord(object) +
                    ".\nMoniker: " + object.moniker + "\n\nLocations checked:\n" + locations);
}

} // namespace

void WorldMapWindow::SetGenomeFileFinderForTesting(GenomeFileFinder finder)
{
    GenomeFileFinderOverride() = std::move(finder);
}

// Gives the path for a moniker, but a path that comes back does not prove the file exists, so
// callers test it with IsFound. Both out-parameters may be null. ownFile tells whether the genome
// belongs to this world's creature or egg rather than to the game's shared files, and it is
// cleared first so each failing path leaves it false.
std::string WorldMapWindow::FindGenomeFile(const std::string& moniker, bool* ownFile,
                                           std::string* locations) const
{
    if (ownFile)
        *ownFile = false;
    // A replacement finder takes over completely: it has to fill ownFile and locations itself, and
    // neither game's folders are searched.
    if (GenomeFileFinderOverride())
        return GenomeFileFinderOverride()(moniker, ownFile, locations);
    if (IsC1C2())
    {
        // For a moniker ABCD the file looked for is ABCD.gen. When no folder has it, the first
        // path tried is returned with ownFile still false.
        std::string firstTried;
        const std::string found =
            CreatureConnection::FindFileInFolders(CreatureConnection::FindC1C2GeneticsDirectories(gameType),
                                                  moniker + ".gen", locations, &firstTried);
        if (found.empty())
            return firstTried;
        // Here the moniker alone decides ownership; the folder where the file turned up plays no
        // part.
        if (ownFile)
            *ownFile = WorldMapText::IsC1C2WorldMoniker(moniker);
        return found;
    }
    // Without a connection manager the lookup still runs, with an empty world name.
    ConnectionManager* manager = ConnectionManager::Instance();
    const std::string worldName = manager ? manager->GetStoredWorldName() : std::string();
    const CreatureConnection::GenomeFileLookup lookup =
        CreatureConnection::FindCreatureGenomeFile(moniker, worldName, locations);
    // Both conditions are needed, since a file found outside the world folder is a shared one.
    if (ownFile)
        *ownFile = lookup.found && lookup.inWorldFolder;
    return lookup.path;
}

// Three ways to open: a creature in a genome window, an egg with its own file in a waiting-egg
// window, and an egg on a shared genome in a genome window followed by a warning about saving.
void WorldMapWindow::OpenObjectGenome(const WorldObject& object)
{
    bool ownFile = false;
    std::string locations;
    const std::string path = FindGenomeFile(object.moniker, &ownFile, &locations);
    if (!IsFound(path))
    {
        ShowMessageBox(this, "World Map", NotFoundText(object, locations), PromptIcon::Warning);
        return;
    }
    // Tested before ownFile, so a creature opens the same way wherever its file was found.
    if (object.kind == WorldObjectKind::Creature)
    {
        OpenGenomeWindow(FromUtf8(path), true);
        return;
    }
    if (ownFile)
    {
        OpenWaitingEggWindow(FromUtf8(path), object.moniker, gameType);
        return;
    }
    // The warning follows only a window that did open, because it speaks about the edits to be
    // made there.
    if (!OpenGenomeWindow(FromUtf8(path), true))
        return;
    ShowMessageBox(this, "World Map",
                   IsC1C2()
                       ? FromUtf8("WARNING: This egg uses one of the game's own genome files (" +
                                  object.moniker + ".gen) and can't be saved back.")
                       : wxString("WARNING: This starter egg uses a shared genome. Use Save As to save your "
                                  "edits to a new file."),
                   PromptIcon::Warning);
}

// Position is relative to host, which may be the canvas or the choice control. The popup and the
// command it starts can both run an event loop, so object must stay alive until this returns;
// OnObjectChoice passes its own copy.
void WorldMapWindow::ShowObjectMenu(wxWindow* host, const WorldObject& object, const wxPoint& position)
{
    wxMenu menu;
    for (const auto& entry : WorldMapText::BuildObjectMenu(gameType, object))
    {
        if (entry.id == WorldMapText::CommandSeparator)
            menu.AppendSeparator();
        else
            menu.Append(entry.id, FromUtf8(entry.label));
    }
    // Blocks until the menu closes and yields wxID_NONE when it is dismissed. The command
    // therefore runs after the menu has gone, and any dialog it opens does not compete with it.
    const int chosen = host->GetPopupMenuSelectionFromUser(menu, position);
    if (chosen != wxID_NONE)
        RunObjectCommand(chosen, object);
}

// Entry ids from BuildObjectMenu arrive here unchanged, so a new menu entry needs a case here too;
// an unknown id does nothing.
void WorldMapWindow::RunObjectCommand(int command, const WorldObject& object)
{
    switch (command)
    {
    case WorldMapText::CommandOpenGenome:
        OpenObjectGenome(object);
        return;
    case WorldMapText::CommandSaveEgg:
        SaveEgg(object);
        return;
    case WorldMapText::CommandSaveGenome:
        SaveGenome(object);
        return;
    case WorldMapText::CommandExportCreature:
        ExportCreature(object);
        return;
    case WorldMapText::CommandCopyMoniker:
        // Opening can fail while another program holds the clipboard, and then nothing is copied.
        if (wxTheClipboard->Open())
        {
            // The clipboard takes ownership of the data object, so it must not be deleted here.
            wxTheClipboard->SetData(new wxTextDataObject(FromUtf8(object.moniker)));
            wxTheClipboard->Close();
        }
        return;
    case WorldMapText::CommandHatch:
        HatchEgg(object);
        return;
    case WorldMapText::CommandRemove:
        RemoveObject(object);
        return;
    default:
        return;
    }
}

// When ok is false the returned text is the problem to show the user; otherwise it is the script's
// reply. Callers trim that reply before comparing it.
std::string WorldMapWindow::RunObjectScript(const WorldObject& object, const std::string& actionLines,
                                            bool& ok)
{
    return RunWorldScript(WorldMapText::BuildObjectScript(object, actionLines), ok);
}

// The genome is read and checked before the dialog opens, so an unreadable file ends in a message
// and not in an empty dialog. Ownership of the file does not matter here, hence the null.
void WorldMapWindow::SaveEgg(const WorldObject& object)
{
    std::string locations;
    const std::string path = FindGenomeFile(object.moniker, nullptr, &locations);
    if (!IsFound(path))
    {
        ShowMessageBox(this, "World Map", NotFoundText(object, locations), PromptIcon::Warning);
        return;
    }
    const GenomeFileRead read = ReadGenomeFromFile(path, std::nullopt);
    if (!read.genome)
    {
        ShowMessageBox(this, "World Map", "Failed to read the genome file:\n" + FromUtf8(read.problem),
                       PromptIcon::Warning);
        return;
    }
    // The dialog borrows the genome through a plain pointer. It is declared after read, so it is
    // destroyed first and the pointer stays valid throughout.
    EggExportDialog dialog(this, read.genome.get(), FromUtf8(object.moniker));
    GetPrompt().ShowModalDialog(dialog);
}

// Copies the file byte for byte without parsing it, so unlike SaveEgg it does not depend on the
// genome being readable as one.
void WorldMapWindow::SaveGenome(const WorldObject& object)
{
    std::string locations;
    const std::string path = FindGenomeFile(object.moniker, nullptr, &locations);
    if (!IsFound(path))
    {
        ShowMessageBox(this, "World Map",
                       FromUtf8("Could not find the genome file.\nMoniker: " + object.moniker +
                                "\n\nLocations checked:\n" + locations),
                       PromptIcon::Warning);
        return;
    }
    FileChoice choice;
    choice.parent = this;
    choice.message = "Export Genome";
    choice.fileName = FromUtf8(object.moniker + ".gen");
    choice.wildcard = "Genome files (*.gen)|*.gen";
    choice.save = true;
    // An empty choice means there is no target, and the method ends without a message.
    const wxString target = GetPrompt().ChooseFile(choice);
    if (target.empty())
        return;
    // Through a temporary file, so a failed copy leaves a file already there as it was.
    ByteVector bytes;
    std::string error;
    // The write is tried only after a complete read, so a source that cannot be read leaves the
    // target untouched.
    if (ReadAssetFile(path, bytes, error) && WriteFileAtomically(PathBytes(target), bytes))
        ShowMessageBox(this, "World Map", "Genome exported:\n" + target, PromptIcon::Information);
    else
        ShowMessageBox(this, "World Map", "Failed to write the genome file.", PromptIcon::Error);
}

// Asks first, because a successful export also takes the creature out of the world.
void WorldMapWindow::ExportCreature(const WorldObject& object)
{
    const wxString name = FromUtf8(WorldMapText::DisplayName(object));
    if (!AskYesNo(
            this, "Export Creature",
            "Export " + name +
                " as a .creature file?\n\nExporting removes the creature from this world and saves it to "
                "Docking Station's creature export folder.",
            PromptIcon::Warning))
        return;
    bool ok = false;
    const std::string reply = RunObjectScript(object, WorldMapText::ExportActionLines, ok);
    if (!ok)
    {
        ShowMessageBox(this, "World Map", "Failed to run the export:\n" + FromUtf8(reply), PromptIcon::Error);
        return;
    }
    const std::string answer(TrimAsciiSpace(reply));
    // A reply such as "0" with a line break after it is trimmed to "0" and counts as success. "-1"
    // means the creature was gone, and everything else is reported as a refusal.
    if (answer == "-1")
        ShowMessageBox(this, "Export Creature", "That creature is no longer in the world.",
                       PromptIcon::Information);
    else if (answer == "0")
        ShowMessageBox(
            this, "Export Creature",
            name + " was exported and removed from the world.\n\nFind it in Docking Station's creature "
                   "import screen.",
            PromptIcon::Information);
    else
        ShowMessageBox(this, "Export Creature",
                       "The creature could not be exported (it may already be on disk).",
                       PromptIcon::Warning);
    // Runs after every answered script, refusals included, since a "-1" shows that the map is out
    // of date. A script that failed to run has returned earlier.
    RefreshWorld();
}

// Needs no confirmation and does not refresh, as the egg hatches some time after the reply. Any
// reply other than "-1" counts as accepted.
void WorldMapWindow::HatchEgg(const WorldObject& object)
{
    bool ok = false;
    const std::string reply = RunObjectScript(object, WorldMapText::HatchActionLines, ok);
    if (!ok)
        ShowMessageBox(this, "World Map", "Failed to run the command:\n" + FromUtf8(reply),
                       PromptIcon::Error);
    else if (TrimAsciiSpace(reply) == "-1")
        ShowMessageBox(this, "World Map", "That egg is no longer in the world.", PromptIcon::Information);
    else
        ShowMessageBox(this, "World Map",
                       "The egg will hatch shortly (subject to the world's breeding limit).",
                       PromptIcon::Information);
}

// Asks first, since the removal is permanent. Success has no message of its own: the refreshed map
// shows it.
void WorldMapWindow::RemoveObject(const WorldObject& object)
{
    const std::string kind = WorldMapText::KindWord(object);
    if (!AskYesNo(this, FromUtf8("Remove " + kind),
                  FromUtf8("Permanently remove this " + kind + " from the world?\n\n" +
                           WorldMapText::DisplayName(object)),
                  PromptIcon::Warning))
        return;
    bool ok = false;
    const std::string reply = RunObjectScript(object, WorldMapText::KillActionLines, ok);
    if (!ok)
    {
        ShowMessageBox(this, "World Map", "Failed to run the command:\n" + FromUtf8(reply),
                       PromptIcon::Error);
        return;
    }
    // The object had already gone, so the user is told, and the refresh below still runs to drop
    // its marker.
    if (TrimAsciiSpace(reply) == "-1")
        ShowMessageBox(this, "World Map", FromUtf8("That " + kind + " is no longer in the world."),
                       PromptIcon::Information);
    RefreshWorld();
}

// A plain click opens the genome. Shift-clicks work in pairs: the first stores an anchor, the
// second compares with it. Shift-clicking A and then B compares A on the left with B on the right,
// while shift-clicking A twice cancels.
void WorldMapWindow::OnMarkerLeftClick(const WorldObject& object, bool shift)
{
    if (!shift)
    {
        OpenObjectGenome(object);
        return;
    }
    if (!compareAnchorSet)
    {
        // Stored as a copy, so the anchor does not depend on the object list between the two
        // clicks.
        compareAnchor = object;
        compareAnchorSet = true;
        if (canvas->GetHighlightedMoniker() != object.moniker)
        {
            canvas->SetHighlightedMoniker(object.moniker);
            canvas->Refresh();
        }
        statusLabel->SetLabel("Shift-click another creature or egg to compare with " +
                              FromUtf8(WorldMapText::DescribeObject(object)) + ".");
        return;
    }
    // Objects are matched by moniker, so the same creature is recognised even when its position
    // has changed since the first click.
    if (compareAnchor.moniker == object.moniker)
    {
        ClearCompareAnchor();
        return;
    }
    // Copied before clearing, because the anchor is still needed for the lookup and the message.
    // Clearing now also means the next shift-click starts a new pair, even if a file is missing.
    const WorldObject anchor = compareAnchor;
    ClearCompareAnchor();
    const std::string left = FindGenomeFile(anchor.moniker, nullptr, nullptr);
    const std::string right = FindGenomeFile(object.moniker, nullptr, nullptr);
    if (IsFound(left) && IsFound(right))
    {
        auto* comparison = new ComparisonWindow(nullptr, FromUtf8(left), FromUtf8(right), true, true);
        comparison->ShowUnlessClosed();
        return;
    }
    // Names only the side that is missing, or both.
    wxString text = "Could not find the genome file(s) to compare:";
    if (!IsFound(left))
        text += "\n  " + FromUtf8(WorldMapText::DescribeObject(anchor));
    if (!IsFound(right))
        text += "\n  " + FromUtf8(WorldMapText::DescribeObject(object));
    ShowMessageBox(this, "World Map", text, PromptIcon::Warning);
}
