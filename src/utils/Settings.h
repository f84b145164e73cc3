#pragma once

#include <map>
#include <string>
#include <string_view>

// Keys of the user settings that core code reads; the settings file stores them under these
// names, so they must not change.
namespace SettingsKeys
{
// Fractions are shown as the bytes 0..255 the genes store instead of three-decimal numbers.
inline constexpr std::string_view DisplayBytesInsteadOfFloats = "UI/DisplayBytesInsteadOfFloats";
} // namespace SettingsKeys

// What core code may read of the user's settings. The application's preferences implement it;
// tests use InMemorySettings.
class SettingsReader
{
public:
    virtual ~SettingsReader() = default;
    virtual bool ReadBool(std::string_view key, bool defaultValue) const = 0;
};

class InMemorySettings final : public SettingsReader
{
public:
    void SetBool(std::string_view key, bool value);
    bool ReadBool(std::string_view key, bool defaultValue) const override;

private:
    std::map<std::string, bool, std::less<>> bools;
};

// The settings that core code reads, or null while there are none (early start-up, tests,
// tools without the application): every reader then takes its default. The caller keeps the
// object alive while it is installed.
const SettingsReader* GetActiveSettings();
void SetActiveSettings(const SettingsReader* settings);

// The setting as it stands now; the default while no settings are installed.
bool ReadActiveBoolSetting(std::string_view key, bool defaultValue);
