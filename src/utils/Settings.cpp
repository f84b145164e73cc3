/*
 * Keeps one process-wide pointer to the settings in use, and answers typed reads from values held
 * as text. The release store pairs with the acquire load, so a thread that sees the pointer also
 * sees what was written to the object before. Nothing here extends that object's life.
 */
#include "utils/Settings.h"

#include <atomic>
#include <charconv>

#include "utils/AsciiText.h"

namespace
{

std::atomic<SettingsReader*> activeSettings{nullptr};

} // namespace

SettingsReader* GetActiveSettings()
{
    return activeSettings.load(std::memory_order_acquire);
}

void SetActiveSettings(SettingsReader* settings)
{
    activeSettings.store(settings, std::memory_order_release);
}

bool InMemorySettings::ReadBool(const std::string& key, bool fallback) const
{
    const auto it = values.find(key);
    if (it == values.end())
        return fallback;
    const std::string value = ToLowerAscii(it->second);
    // A key that is present with other text gives false, not the fallback.
    return value == "1" || value == "true" || value == "yes" || value == "on";
}

std::int64_t InMemorySettings::ReadInt(const std::string& key, std::int64_t fallback) const
{
    const auto it = values.find(key);
    if (it == values.end())
        return fallback;
    std::int64_t value = fallback;
    const std::string& text = it->second;
    // Only leading digits count, so "12px" gives 12; no number or one out of range gives the
    // fallback.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? value : fallback;
}

std::string InMemorySettings::ReadString(const std::string& key, const std::string& fallback) const
{
    const auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
}

bool ReadActiveBoolSetting(std::string_view key, bool fallback)
{
    const SettingsReader* settings = GetActiveSettings();
    return settings ? settings->ReadBool(std::string(key), fallback) : fallback;
}
