#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <wx/colour.h>

#include "utils/Settings.h"
#include "view/preferences/GeneHeaderDefaults.h"

// One script of the export page's list.
struct AutoScript
{
    std::string name;
    std::string script;
    std::string lastResult; // the reply of the last run, kept while the program runs
};

// The gene library window's place, size (device-independent pixels), on-top state and tab.
struct GeneLibraryWindowSettings
{
    int x = -1;
    int y = -1;
    int width = 900;
    int height = 600;
    bool alwaysOnTop = false;
    int versionTab = 2;
};

// The user settings as the windows, pages and dialogs see them: plain members they read and
// change directly, and the few operations on them. The application's preferences are the one
// implementation; a window hands them to its pages and dialogs (PageHost::GetSettings), which
// never reach for the application themselves. Whoever changes a member calls Save. GUI thread only.
class SettingsView : public SettingsReader
{
public:
    // Writes every setting to the file atomically; false when the file could not be written, with
    // the cause (naming the file) in the failure text when asked for.
    virtual bool Save(std::string* failure = nullptr) = 0;
    // Every setting read again from the file; the last folders are emptied, script results too.
    virtual void Load() = 0;
    // The built-in values in memory, except the recent files, window rectangle, auto scripts,
    // headstone option and last folders.
    virtual void ResetToDefaults() = 0;

    // The invalid colour for a name that is not one of the 19 gene type names.
    virtual wxColour GetGeneColor(const std::string& geneTypeName) const = 0;
    // The built-in colour of each of the 19 gene types.
    virtual void SetGeneColorDefaults() = 0;
    virtual void AddRecentFile(const std::string& path) = 0;
    // game 1, 2 or 3 (Creatures 3 / Docking Station); any other value: the first folder found.
    virtual std::string GetGeneticsFolder(int game) const = 0;
    virtual std::string GetFirstAvailableGeneticsFolder() const = 0;
    // The folder auto-discovery finds for the game, whatever is configured; may be empty.
    virtual std::string GetDiscoveredGeneticsFolder(int game) const = 0;
    virtual bool GetKeybinding(const std::string& commandId, std::string& accelerator) const = 0;
    // Whether a column of a comparison view ("Summary", "Details") is shown; a change is written
    // to the file at once.
    virtual bool ReadCompareColumnSetting(const std::string& view, const std::string& column,
                                          bool shownByDefault) const = 0;
    virtual void WriteCompareColumnSetting(const std::string& view, const std::string& column,
                                           bool shown) = 0;
    // None when no settings file is open; writing then does nothing.
    virtual std::optional<GeneLibraryWindowSettings> ReadLibraryWindowSettings() const = 0;
    virtual void WriteLibraryWindowSettings(const GeneLibraryWindowSettings& settings) = 0;

    // Start folders of the open and save dialogs, never stored.
    std::string lastOpenFolder;
    std::string lastSaveFolder;

    // Empty means the automatic folder.
    std::string geneticsFolderC1;
    std::string geneticsFolderC2;
    std::string geneticsFolderC3;

    std::vector<std::string> recentFiles; // most recent first

    int windowX = -1;
    int windowY = -1;
    int windowWidth = 516;
    int windowHeight = 461;

    std::vector<AutoScript> autoScripts;
    bool addHeadstone = false;

    // Set by the implementation from its table of simple settings.
    bool alternatingRowBackgrounds;
    bool displayGeneBadge;
    bool showMutationReportAfterLoad;
    int sidebarStartupMode;
    int pasteDuplicateAction;
    int pasteNonDuplicateAction;
    int newGeneInsertionMode;
    int geneCompareOpenMode;
    bool relativeDragDrop;
    bool deleteQuietly;
    bool useDefaultCaptionFilesOnly;
    bool useDefaultCaptionsAsFallback;
    bool displayBytesInsteadOfFloats;
    bool showGeneValueTooltips;
    bool preserveCaptionsOnReplace;
    bool autoUpdatePastedGeneIDs;
    int theme; // 1 light, 2 dark, anything else follows the system
    int comboBoxImplementation;
    int portConfigMode;
    int customPortNumber;
    bool autoRecoveryEnabled;
    bool geneColoringEnabled;

    std::map<std::string, wxColour> geneColors; // always exactly the 19 gene type names
    GeneHeaderDefaults defaultGeneHeader;
    std::map<std::string, GeneHeaderDefaults> geneHeadersByType;
    std::map<std::string, std::string> keybindings; // command id -> accelerator; empty = no shortcut
};
