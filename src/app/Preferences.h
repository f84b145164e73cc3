#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/colour.h>

#include "app/AtomicFileConfig.h"
#include "ui/SettingsView.h"

class wxConfigBase;

// Every user setting, held in the plain members of the settings view that other parts read and
// change directly, and kept in "preferences.ini" of the per-user folder. Whoever changes a member
// calls Save. While it lives, the object is the settings core code reads (SetActiveSettings).
// GUI thread only.
class Preferences final : public SettingsView
{
public:
    // On the per-user "preferences.ini".
    Preferences();
    explicit Preferences(const std::string& path);
    ~Preferences() override;
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    void Load() override;
    bool Save(std::string* failure = nullptr) override;
    // Back to the built-in values, except the recent files, window rectangle, auto scripts and
    // headstone option; the file changes only with the next Save.
    void ResetToDefaults() override;
    // Moves the gene library window settings of older releases out of the registry, once.
    void MigrateGeneLibraryRegistryKeys();

    bool ReadCompareColumnSetting(const std::string& view, const std::string& column,
                                  bool shownByDefault) const override;
    void WriteCompareColumnSetting(const std::string& view, const std::string& column, bool shown) override;
    std::optional<GeneLibraryWindowSettings> ReadLibraryWindowSettings() const override;
    void WriteLibraryWindowSettings(const GeneLibraryWindowSettings& settings) override;
    std::string ReadLastShownCrashReport() const;
    void WriteLastShownCrashReport(const std::string& fileName);

    wxColour GetGeneColor(const std::string& geneTypeName) const override;
    void SetGeneColorDefaults() override;
    void AddRecentFile(const std::string& path) override;
    std::string GetGeneticsFolder(int game) const override;
    std::string GetFirstAvailableGeneticsFolder() const override;
    std::string GetDiscoveredGeneticsFolder(int game) const override;
    bool GetKeybinding(const std::string& commandId, std::string& accelerator) const override;

    bool ReadBool(const std::string& key, bool fallback) const override;
    std::int64_t ReadInt(const std::string& key, std::int64_t fallback) const override;
    std::string ReadString(const std::string& key, const std::string& fallback) const override;

    static constexpr std::size_t MaximumRecentFiles = 64;
    // A bound on an edited "AutoScripts/Count", far above any list a user keeps.
    static constexpr long MaximumAutoScripts = 10000;

    // Used directly for the keys not held in members (the gene library window, comparison columns).
    std::unique_ptr<AtomicFileConfig> config;

private:
    void ResetSimpleSettings();
};

// Every entry of the group and its subgroups ("/" for all), in UTF-8, a subgroup's entries named
// with their path below the group ("Sub/Name"), as a command id holding "/" is stored.
std::map<std::string, std::string> ReadSettingsEntries(wxConfigBase& config, const wxString& group);

GeneLibraryWindowSettings ReadGeneLibraryWindowSettings(const wxConfigBase& config);
// True when every entry was written and the configuration flushed.
bool WriteGeneLibraryWindowSettings(wxConfigBase& config, const GeneLibraryWindowSettings& settings);
