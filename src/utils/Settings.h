#pragma once

#include <cstdint>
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

// The user settings as core code reads them. The application's preferences implement it; core
// code asks GetActiveSettings, which is null while no settings exist (early start-up, tools,
// tests that set none), and then uses its own defaults.
class SettingsReader
{
public:
    virtual ~SettingsReader() = default;
    virtual bool ReadBool(const std::string& key, bool fallback) const = 0;
    virtual std::int64_t ReadInt(const std::string& key, std::int64_t fallback) const = 0;
    virtual std::string ReadString(const std::string& key, const std::string& fallback) const = 0;
};

// Settings held in memory, for tests and tools.
class InMemorySettings final : public SettingsReader
{
public:
    void Set(const std::string& key, const std::string& value) { values[key] = value; }
    bool ReadBool(const std::string& key, bool fallback) const override;
    std::int64_t ReadInt(const std::string& key, std::int64_t fallback) const override;
    std::string ReadString(const std::string& key, const std::string& fallback) const override;

private:
    std::map<std::string, std::string> values;
};

// Not owned; the holder clears it before the settings go away.
SettingsReader* GetActiveSettings();
void SetActiveSettings(SettingsReader* settings);
// The active setting, or the fallback while no settings are active.
bool ReadActiveBoolSetting(std::string_view key, bool fallback);

// Makes settings active for one scope (tests), restoring the previous ones afterwards.
class ScopedActiveSettings
{
public:
    explicit ScopedActiveSettings(SettingsReader* settings) : previous(GetActiveSettings())
    {
        SetActiveSettings(settings);
    }
    ~ScopedActiveSettings() { SetActiveSettings(previous); }
    ScopedActiveSettings(const ScopedActiveSettings&) = delete;
    ScopedActiveSettings& operator=(const ScopedActiveSettings&) = delete;

private:
    SettingsReader* previous;
};
