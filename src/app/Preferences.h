#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <wx/colour.h>

#include "app/AtomicFileConfig.h"
#include "utils/Settings.h"

class wxConfigBase;

// The header values a newly created gene gets.
struct GeneHeaderDefaults
{
    std::uint8_t switchOn = 0;
    bool duplicable = true;
    bool isMutable = true;
    bool removable = true;
    std::uint8_t mutabilityWeighting = 128;
    std::uint8_t sex = 0; // 0 both, 1 male only, 2 female only
    bool doNotExpress = false;
    std::uint8_t variant = 0;
    bool useCustom = false; // per-type entries only: they replace the default while this is set
};

// One script of the export page's list.
struct AutoScript
{
    std::string name;
    std::string script;
    std::string lastResult; // the reply of the last run, kept while the program runs
};

struct GeneLibraryWindowSettings
{
    int x = -1;
    int y = -1;
    int width = 900;
    int height = 600;
    bool alwaysOnTop = false;
    int versionTab = 2;
};

// Every user setting, held in plain members that other parts read and change directly, and kept
// in "preferences.ini" of the per-user folder. Whoever changes a member calls Save. While it
// lives, the object is the settings core code reads (SetActiveSettings). GUI thread only.
class Preferences final : public SettingsReader
{
public:
    // On the per-user "preferences.ini".
    Preferences();
    explicit Preferences(const std::string& path);
    ~Preferences() override;
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    void Load();
    // Writes every setting to the file atomically; false when the file could not be written, with
    // the cause (naming the file) in the failure text when asked for.
    bool Save(std::string* failure = nullptr);
    // Back to the built-in values, except the recent files, window rectangle, auto scripts and
    // headstone option; the file changes only with the next Save.
    void ResetToDefaults();
    // Moves the gene library window settings of older releases out of the registry, once.
    void MigrateGeneLibraryRegistryKeys();

    bool ReadCompareColumnSetting(const std::string& view, const std::string& column,
                                  bool shownByDefault) const;
    void WriteCompareColumnSetting(const std::string& view, const std::string& column, bool shown);
    std::string ReadLastShownCrashReport() const;
    void WriteLastShownCrashReport(const std::string& fileName);

    // The invalid colour for a name that is not one of the 19 gene type names.
    wxColour GetGeneColor(const std::string& geneTypeName) const;
    void SetGeneColorDefaults();
    void AddRecentFile(const std::string& path);
    // game 1, 2 or 3 (Creatures 3 / Docking Station); any other value: the first folder found.
    std::string GetGeneticsFolder(int game) const;
    std::string GetFirstAvailableGeneticsFolder() const;
    bool GetKeybinding(const std::string& commandId, std::string& accelerator) const;

    bool ReadBool(const std::string& key, bool fallback) const override;
    std::int64_t ReadInt(const std::string& key, std::int64_t fallback) const override;
    std::string ReadString(const std::string& key, const std::string& fallback) const override;

    static constexpr std::size_t MaximumRecentFiles = 64;
    // A bound on an edited "AutoScripts/Count", far above any list a user keeps.
    static constexpr long MaximumAutoScripts = 10000;

    // Used directly for the keys not held below (the gene library window, comparison columns).
    std::unique_ptr<AtomicFileConfig> config;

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

    // Set from the table of simple settings (Preferences.cpp) in the constructor, by Load and by
    // ResetToDefaults.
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

private:
    void ResetSimpleSettings();
};

GeneLibraryWindowSettings ReadGeneLibraryWindowSettings(const wxConfigBase& config);
// True when every entry was written and the configuration flushed.
bool WriteGeneLibraryWindowSettings(wxConfigBase& config, const GeneLibraryWindowSettings& settings);
